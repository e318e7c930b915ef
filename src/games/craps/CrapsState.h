#pragma once
// The craps table: its 76 bet spots, the point, the dice, the shooter,
// whose turn it is, the remembered last bets, the rules for putting chips
// down and taking them back, and the decision of every bet on a roll.

#include <memory>

#include "games/craps/CrapsBet.h"
#include "games/craps/CrapsSettings.h"
#include "games/craps/CrapsTableHooks.h"
#include "shell/Money.h"

class CasinoPlayer;

class CrapsState {
public:
    explicit CrapsState(CrapsTableHooks& hooks);
    ~CrapsState();

    void Init();
    void ResetForNewGame();
    void SetCurPlayerIndex(int seat, bool chips);
    int GetCurPlayerIndex() const { return curPlayer; }
    CasinoPlayer* GetCurPlayer();
    CasinoPlayer* GetPlayer(int seat);
    CrapsTableHooks& Hooks() { return hooks_; }

    // ---- Spots ----
    CrapsBet* GetBet(int slot);
    // First slot of the kind; -1 (asserted) when there is none.
    int GetIndexOfBetFromID(int id);
    // First spot of the kind, or null.
    CrapsBet* GetBetFromID(int id);
    bool MadeThisBet(int seat, int id);
    bool AnyPlayerMadeThisBet(int id);
    bool HasMoneyOnTheTable(int seat);
    bool MadeComeNumberBet(int seat);
    bool MadeDontComeNumberBet(int seat);
    bool CheckOddsBetAndFlash(int seat, int bet, int odds, bool flash, bool ignoreOdds);
    bool CheckForComeOddsBets(int seat, bool flash, bool ignoreOdds);
    bool CheckForDontComeOddsBets(int seat, bool flash, bool ignoreOdds);
    void ClearAllBets(int seat);
    // Every stake still the seat's (`StakesStillOut`) back to its bank, with
    // any buy or lay commission, and the seat's spots emptied. A seat not yet
    // settled on dice already thrown is settled on them first.
    void ReturnBetsToPlayer(int seat);
    // The seat's stakes not yet decided this roll (a buy or lay stake with
    // its commission, which comes back with it), and its won place bets,
    // which stay up. Once the dice are at rest, what they decide for a seat
    // not yet settled is no longer counted here but by DecidedReturn.
    Money StakesStillOut(int seat);
    // From the dice at rest until the seat is settled on them: what the
    // stakes they decide bring to its bank (`back`) and what was staked on
    // them (a won place bet's stake stays up: its win only).
    void DecidedReturn(int seat, Money& back, Money& staked);
    // What the seat could take down now back to its bank, with any
    // commission; contract bets stay.
    void TakeDownRemovableBets(int seat);
    int GetMaxOdds(int seat, int slot);
    bool IsNoLimitTable();
    bool CanPlaceABetHere(CrapsBet* bet);
    bool IsOpenToBetChanges(CrapsBet* bet);
    bool CanRemoveABetHere(CrapsBet* bet);
    void SaveLastBets();
    void PlaceLastBet(int seat);
    bool LastBetValid(int seat);
    bool IsBetBelowMinimum(int seat);
    bool NotShowingBets(int seat);
    bool PreGame();
    void ClearWonAndReturnedBets();
    // Sweeps the stakes of the seats that lost this roll.
    void ClearLostBets();
    bool AnyLosingBets();

    // ---- Settings (the host's block; tournaments override two) ----
    CrapsSettings GetCrapsSettings(int seat);
    int GetFreeOdds();
    bool UseMaxOdds();
    bool ShowBigDice();
    bool IsDealerVoiceOptionOn();
    bool UseAutoRoll();
    bool ShouldShowContinueButton();
    bool MakeAllBetsActive();
    void SetFreeOdds(int choice);
    void SetUseMaxOdds(bool on);
    void SetShowBigDice(bool on);
    void SetDealerVoiceOption(bool on);
    void SetUseAutoRoll(bool on);
    void SetShouldShowContinueButton(bool on);
    void SetMakeAllBetsActive(bool on);

    // ---- Dice and decisions ----
    void SetupDieValues();
    void RollTheDice();
    int GetDiceCount() const { return die0 + die1; }
    bool IsHardWay() const { return die0 == die1; }
    bool IsNatural() const;
    bool IsCraps() const;
    bool HitPoint() const;
    bool IsSevenOut() const;
    bool WasANewPointJustRolled() const;
    bool WonFieldBet() const;
    bool IsBetActive(int id);
    int ResolveBet(int id);
    int GetNumerator(int id) const;
    int GetDenominator(int id) const;
    void SetNextPlayerToRollTheDice();
    bool IsRightBettor(int seat);

    // ---- Winner tests ----
    bool AnyPassLineWinner();
    bool AnyDontPassWinner();
    bool AnyComeBetWinner();
    bool AnyDontComeWinner();
    bool AnyComeNumberWinner();
    bool AnyComeNumberWinners();
    bool AnyDontComeNumberWinner();
    bool AnyDontComeNumberWinners();
    bool AnyFieldWinner();
    bool AnyHardWayWinner();
    bool AnyCrapsWinner();
    bool AnyCrapsTwoWinner();
    bool AnyCrapsThreeWinner();
    bool AnyCrapsTwelveWinner();
    bool AnyElevenWinner();
    bool AnyBigRedWinner();
    bool AnyBigSixWinner();
    bool AnyBigEightWinner();
    bool AnyHornBetWinner();
    bool AnyPlaceBetWinner();
    bool AnyBuyBetWinner();
    bool AnyLayBetWinner();
    bool AnyRightNumberBets();
    bool AnyWrongSevenWinner();
    bool AnyWrongTwoWinner();
    bool AnyWrongThreeWinner();
    bool AnyOddsReturned();

    // ---- The round ----
    // First seat in the order 0, 3, 2, 1 in the game that has neither
    // finished betting nor sits out; -1 when betting is over.
    int GetNextPlayerToBet();
    // First seat in the order 3, 2, 1, 0 in the game with a stake on the
    // table and not yet settled; -1 when all are.
    int GetNextPlayerToResolveBetsFor();
    // Settles each of the seat's stakes on the roll and marks the seat
    // settled; the number of stakes won or lost.
    int SettleSeat(int seat);
    bool IsTimeToRollTheDice() const { return diceRolled == 0; }
    // Among players in the game who just won (lost), the largest (smallest)
    // last net; -1 for none.
    int GetPlayerThatWonMostMoney();
    int GetPlayerThatLostMostMoney();
    bool IsRunningOutOfMoney(int seat);
    bool ChoseBadPlay(int seat);
    // The tutorial panel's betting and strategy advice for the current seat.
    void SetTutorialText(bool afterBetting);
    // Players in the game with a stake on the table or the minimum in the bank.
    int GetNumActivePlayers();
    // The call of the first entry after a random start whose test holds; -1
    // when none does.
    int TryToFindWinner(const struct CrapsWinningLines* tier, int count);
    // The seat has had its stakes settled this roll.
    bool settled[kCrapsSeats] = {};

    // ---- Table state ----
    Money lastBets[kCrapsSeats][kCrapsSlots];
    int roller = -1;
    int lastShooter = 1;
    int rollCount = 0;
    int shooterChosen = 0;
    int point = 0;
    int die0 = 1;
    int die1 = 1;
    int diceRolled = 0;
    // The dice thrown this roll have come to rest: the roll is decided.
    int diceShown = 0;
    int tutorialShown = 0;
    int curPlayer = -1;
    int shooterStreak = 0;
    int focusSeat = -1;
    int speechEvent = -1;
    int speechSpeaker = -1;
    int lastOutcome = 0;

private:
    // Seats 0-3 holding the first spot of the kind.
    int CountHolders(int id);
    void StoreHostSettings(const CrapsSettings& settings);
    // One on/off field of the host's block, stored at once.
    void SetHostSwitch(int32_t CrapsSettings::*field, bool on);

    CrapsTableHooks& hooks_;
    std::unique_ptr<CrapsBet> bets_[kCrapsSlots];
};

#include "games/craps/CrapsGame.h"
