#pragma once
// Pai Gow at the stud table: seven cards to each of the four seats and the
// dealer, one hand banking (the dealer, or a human who takes the bank when
// the table allows it), each hand split into five high and two low cards,
// and every other hand settled against the banker's. A win pays 95 % of
// the stake; a tie in either hand goes to the banker. The Fortune table
// adds a side bet on the seven cards and an envy bonus for the other
// seats' bonus hands.
//
// Every walk over the table goes 3, 1, 0, 2, then the dealer (4). Bets are
// PaiGowBets: index seat * 3 + kind (main, Fortune, the Fortune copy kept
// for the envy step). The dealer's own stake against a human banker is
// held here, charged to nobody.

#include <cstdint>
#include <memory>

#include "games/paigow/PaiGowAI.h"
#include "games/paigow/PaiGowSetup.h"
#include "games/paigow/PaiGowTableView.h"
#include "games/studtable/rules/StudBet.h"
#include "games/studtable/rules/StudState.h"

// Results of a hand against the banker.
constexpr int kPaiGowLoses = 0;
constexpr int kPaiGowWins = 1;
constexpr int kPaiGowPush = 2;

class PaiGowBet : public StudBet {
public:
    PaiGowBet(StudState& state, int index) : StudBet(state, index) {}
    // The main bet against the banker: a win pays 95 % of the stake (the
    // banker, when a player, pays the full stake), a loss goes to a player
    // banker less 5 %, a push returns the stake. Credits go through the
    // capped bank and the nets book what it took.
    void Payout(int seat, int result, int banker);
};

// A win's 95 %, rounded up to the cent.
Money PaiGowCommissioned(Money stake);
// What PaiGowBet::Payout puts into the seat's bank for a main bet of
// `stake` with `result`: the stake and 95 % for a win, the stake for a
// push, nothing for a loss.
Money PaiGowMainReturn(Money stake, int result);
// What PaiGowState::PayoutBonus puts into the bank: the Fortune stake with
// `payout` to one (nothing when the hand pays none, payout below 0), and
// the envy bonus of `envyDollars`, owed only on a Fortune bet of $5 or more.
Money PaiGowFortuneReturn(Money fortune, int payout);
Money PaiGowEnvyReturn(Money fortune, int envyDollars);

class PaiGowState : public StudState, public PaiGowTableView {
public:
    PaiGowState(StudTable& table, int variation);

    int GetVariation() const { return variation_; }
    bool IsFortune() const { return variation_ == kPaiGowFortuneVariation; }
    PaiGowAI& AI() { return ai_; }

    void Init() override;
    void ResetForNewGame() override;

    // ---- Options (the host's block; the rules below override them) -----------------------
    bool ShouldShowDoneWithLowHandButton() const;
    void SetShouldShowDoneWithLowHandButton(bool on);
    // Always in force in or while entering a tournament.
    bool ShouldConsiderLowStraightAsSecondHighest() const override;
    void SetShouldConsiderLowStraightAsSecondHighest(bool on);
    // Never in a tournament, at a $100 table or at the Fortune table.
    bool ShouldAllowHumanBankers() const;
    void SetShouldAllowHumanBankers(bool on);

    // ---- The table view of the computer player ---------------------------------------------
    CardValue GetPlayerCard(int seat, int i) const override { return StudState::GetPlayerCard(seat, i); }
    void ReadSevenCards(int seat, CardValue* seven) const override;
    bool PlayerInGame(int seat) const override;
    CardValue GetLowCard(int seat, int which) const override;

    // ---- The banker ------------------------------------------------------------------------------
    int GetBanker() const { return banker_; }
    void SetBanker(int seat) { banker_ = seat; }
    bool PlayerBanks() const { return banker_ >= 0 && banker_ < kStudSeats; }
    int GetFirstHandDealt() const { return firstHand_; }
    // The seat the banker's token marks: the one offered the bank while
    // players may bank, whoever took it; -1 hides the token.
    int bankerMarkerSeat = -1;
    void RandomlySetFirstPlayerToDealTo();
    // For a stacked table (tests, tools): the hand dealt first.
    void SetFirstHandDealt(int hand) { firstHand_ = hand; }
    int GetOfferPosition() const { return offerPosition_; }
    // The seat at the offer position of the walk.
    int GetPossibleBankerID() const;
    // Advances the offer one place and names the seat offered; -1 (and no
    // move) when human bankers are not allowed.
    int GetNextPlayerToOfferBankershipTo();
    bool CanBeTheBanker(int seat) const;
    // The table maximum for every other seat able to bet, and one more for
    // the dealer's own hand.
    int64_t GetAmountOfMoneyBankerMustBeAbleToCover(int seat) const;
    // Seats held by the seat's human player.
    int GetNumberOfSeatsPlayerIsIn(int seat) const;

    // ---- Betting -------------------------------------------------------------------------------------
    // The walk without the banker; the dealer while it owes its stake
    // against a player banker.
    int GetNextPlayerToBet() const;
    bool PreGame() const override;
    // The dealer's stake against a player banker: the table minimum.
    void PlaceDealerStake();
    bool DealerStakePlaced() const { return dealerStakePlaced_; }
    bool DealerStakeSettled() const { return dealerStakeSettled_; }
    Money GetDealerStake() const { return dealerStake_; }
    // A computer seat's main bet and, when asked, a Fortune bet of the
    // table minimum if its bank keeps twice the minimum after the main.
    void PlaceComputerBets(int seat, int mainDollars, bool wantsFortune);
    // The Fortune table's finished-betting button.
    void FinishedBetting(int seat);
    bool MadeBonusBet(int seat) const;
    bool EnvyLight(int seat) const;
    bool HasMoneyOnTheTable(int seat) const;
    // Each seat that finished betting keeps its main (and Fortune) bet; a
    // seat that did not gets zeros; the banker's records stay.
    void SaveLastBets();
    bool LastBetValid(int seat) const;
    // Adds the last bets to whatever chips are already down, finishes the
    // seat's betting and cues. False when nothing was placed.
    bool PlaceLastBet(int seat);
    // Every unresolved seat's main and Fortune stakes back once, then
    // every circle cleared; the dealer's stake is nobody's.
    void ReturnAllBetsToPlayers();
    // A human outside a tournament without the table minimum: true for the
    // first seat of that person; a later seat of the same person sits out.
    bool ShouldShowOutOfMoneyDialog(int seat);

    // ---- Dealing ---------------------------------------------------------------------------------------
    int GetNextPlayerToBeDealtACard() const override;
    // Every hand sorted high to low, the joker first.
    void DealFinished() override;
    int GetIndexOfCardInHand(int seat, CardValue card) const;

    // ---- Setting the hands -----------------------------------------------------------------------
    int GetNextPlayerToSplitTheirHand() const;
    // The human seat whose turn it is to set its hand, its seven cards
    // face up and not yet split; -1 while nobody sets one.
    int SeatSettingHand() const;
    bool IsHandSet(int seat) const;
    bool IsCardSelected(int seat, CardValue card) const;
    int GetNumSelectedCards(int seat) const;
    // A chosen card leaves the low hand; else it fills the first empty of
    // the two (nothing when both are chosen).
    void SelectCard(int seat, CardValue card);
    void SetCardSelected(int seat, CardValue card);
    void UnSelectCard(int seat, CardValue card);
    void ClearLowHand(int seat);
    // The chosen split is legal.
    bool IsLowHandValid(int seat);
    bool MadeBestSuggestedPlay(int seat);
    // The house way's split for a computer seat or the dealer; an illegal
    // one is never kept: the best legal split replaces it.
    void SetHouseWay(int seat);
    // The split is final: hint cleared, a human's hand face down again.
    void TakeSplit(int seat);
    int hintSeat = -1;
    int hintPositions[2] = {-1, -1};
    void ClearHint();

    // ---- Settlement -------------------------------------------------------------------------------------
    // The walk without the banker; the dealer's hand last, when it staked.
    int GetNextPlayerToResolveBetsFor() const;
    // Both hands against the banker's; ties go to the banker.
    void JudgeHand(int seat);
    bool LowHandWon(int seat) const;
    bool HighHandWon(int seat) const;
    // 1 both won, 0 both lost, 2 one of each; -1 before it is judged.
    int GetHandResult(int seat) const;
    void Payout(int seat) override;
    // The main bet is decided once its hand and the banker's are set; the
    // Fortune bet and the envy bonus once every hand holds its cards. The
    // envy bonus stays decided after the seat's settlement until its own
    // step. A human banker's takings from the other hands count once
    // decided while they are in its favour. Each brings what its payout
    // will pay.
    StudSeatMoney SeatMoney(int seat) override;
    // Fortune (step 0) or envy (step 1) for the seat.
    void PayoutBonus(int seat, int step);
    // Once every main bet is settled: the next Fortune bettor without its
    // envy step.
    int GetNextPlayerToResolveBonusFor() const;
    bool EnvyStepDone(int seat) const;
    int64_t GetRecordedStake() const { return recordedStake_; }
    // Pai Gow asks no decisions of the action dialog.
    void ApplyDecision(int, int) override {}
    // The Fortune copy is the envy step's note of the stake, never money of
    // its own: giving bets back clears it and pays nobody.
    void ReturnSideStake(int seat, bool giveBack) override;

protected:
    std::unique_ptr<StudBet> MakeBet(int index) override;

private:
    // The hand's two halves against the banker's on the splits set now.
    struct Judgement {
        bool lowWon = false;
        bool highWon = false;
    };
    Judgement JudgeWith(PaiGowAI& ai, int seat);
    static int ResultOf(const Judgement& j);
    // The hand's result against the banker once both splits are set, else -1.
    int DecidedResult(int seat);
    // Every hand in the game holds its seven cards.
    bool AllCardsOut() const;
    // The hand's bank for the round: the human banker, else the dealer.
    int BankerHand() const { return banker_ >= 0 ? banker_ : kStudDealerSeat; }
    // What a human banker gains or pays on the hands whose results are known.
    Money BankerTakings();
    PaiGowBet& GetPaiGowBet(int seat, int kind);
    void BookBanker(Money amount);
    bool InGameHand(int seat) const;
    void SplitChanged(int seat);

    int variation_;
    PaiGowAI ai_;
    // Values the hands for the money on the table, so that counting it
    // never changes the analyses the play keeps.
    PaiGowAI judge_;
    CardValue low_[kStudHands][2] = {};
    int32_t handSet_[kStudHands] = {};
    int32_t judged_[kStudHands] = {};
    int32_t lowWon_[kStudHands] = {};
    int32_t highWon_[kStudHands] = {};
    int32_t fortuneMade_[kStudSeats] = {};
    int32_t envyLight_[kStudSeats] = {};
    int32_t envyDone_[kStudSeats] = {};
    int32_t firstHand_ = -1;
    int32_t banker_ = -1;
    int32_t offerPosition_ = 0;
    bool dealerStakePlaced_ = false;
    bool dealerStakeSettled_ = false;
    Money dealerStake_{0, 0};
    int64_t recordedStake_ = 0;
};
