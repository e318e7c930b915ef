#pragma once
// The roulette table's model: the 161 bet spots with every seat's stakes,
// the winning pocket, each seat's last bets, the board of the last 26
// pockets, the lines a computer bet may prompt, and the rules that decide
// who bets and who is settled next. Seats 0 to 3; 4 is the croupier.

#include <array>
#include <cstdint>
#include <memory>

#include "cards/Situations.h"
#include "casino/money/CasinoBet.h"
#include "engine/core/zebObject.h"
#include "games/roulette/RouletteRules.h"
#include "games/roulette/RouletteTable.h"
#include "shell/Money.h"

class CasinoPlayer;
class RouletteState;

constexpr int kRouletteSeats = 4;
constexpr int kRouletteCroupier = 4;
constexpr int kRouletteHistory = 26;
constexpr int kRouletteBetLines = 5;
constexpr int kRouletteNotSettled = 2;

// Speech situations of a computer bet, in betLines order.
constexpr SituationNumber kRouletteBetLineSituations[kRouletteBetLines] = {
    ROULETTE_I_BET_RED, ROULETTE_I_BET_BLACK, ROULETTE_I_BET_EVEN, ROULETTE_I_BET_ODD, ROULETTE_I_BET_SOME_NUMBERS};

class RouletteBet : public CasinoBet {
public:
    RouletteBet(RouletteState& state, int bet);

    bool CanPlaceABet() override;
    void AddToBet(Money& amount, int spot, bool checkLimits) override;
    void DisplayBet(int seat, int spot) override;
    // Result 1 pays the stake at numerator:denominator, result 0 charges
    // it; anything else changes nothing, and so does a bank at its ceiling.
    // A credit goes through the capped bank and the net books what the bank
    // took. True when the bet was settled.
    bool Payout(int seat, int spot, int result, int numerator, int denominator);

    int32_t outcome = kRouletteNotSettled;

private:
    RouletteState& state_;
};

struct RouletteBetLineEntry {
    bool flag = false;
    int32_t situation = 0;
};

class RouletteState : public zebObject {
public:
    explicit RouletteState(RouletteTable& table);
    ~RouletteState() override;

    void Init();
    void ResetForNewGame();

    // ---- Options ---------------------------------------------------------------------
    RouletteOptions GetRouletteSettings(int seat) const;
    void SetDealerVoiceOptionOn(bool on);
    bool IsDealerVoiceOptionOn() const;
    void SetWantsToShowContinueButton(bool on);
    bool WantsToShowContinueButton() const;

    // ---- Seats -----------------------------------------------------------------------
    CasinoPlayer* GetPlayer(int seat) const;
    bool IsPresent(int seat) const;
    CasinoPlayer* GetCurPlayer() const { return GetPlayer(curPlayerIndex); }
    int GetCurPlayerIndex() const { return curPlayerIndex; }
    void SetCurPlayerIndex(int seat, bool chipButtonsOn);
    int GetNextPlayerToBet() const;
    int GetNextPlayerToResolveBetsFor() const;
    bool PreGame() const;

    // ---- The wheel --------------------------------------------------------------------
    int GetWinningNumber() const;
    // An override of the application ini replaces n when it names a
    // pocket; any other value of it is ignored with one log line.
    void SetWinningNumber(int n);
    bool IsTimeToSpinTheWheel() const;
    // The round's pocket is known and betting is over: every stake on the
    // table is won or lost, paid or not.
    bool IsOutcomeKnown() const;
    bool IsAWinningBet(int bet) const;
    static int GetPayoutMultiplier(int bet) { return RoulettePayoutMultiplier(bet); }
    void UpdateHistory(bool add);
    int GetHistory(int place) const;

    // ---- Bets --------------------------------------------------------------------------
    RouletteBet& GetBet(int bet);
    // True when the bet was settled (see RouletteBet::Payout).
    bool Payout(int seat, int bet, int result);
    bool HasMoneyOnTheTable(int seat) const;
    bool AnyLosingBets() const;
    bool WasALosingBet(int bet) const;
    bool IsBetBelowMinimum(int seat) const;
    // The seat's stakes on all spots of all bets.
    Money GetTotalStake(int seat) const;
    // The seat's stakes while the wheel has yet to give their outcome.
    Money StakesStillOut(int seat) const;
    // What the seat's bets bring once the pocket is known, until they are
    // settled: `back` the stakes and winnings of the winners, `staked` every
    // stake.
    void DecidedReturn(int seat, Money& back, Money& staked) const;
    // What one stake on the bet brings on the pocket drawn (nothing lost).
    Money AmountBack(int bet, Money stake) const;
    // Gives the seat its stakes still out and clears its chips; a seat
    // whose stakes are decided keeps them for its settlement.
    void ReturnBets(int seat);

    // ---- Table and tournament ------------------------------------------------------------
    bool IsRunningOutOfMoney(int seat) const;
    bool IsNoLimitTable() const;
    bool IsLastBettingRound() const;
    bool IsPlayerBehind(int seat) const;
    int FindBiggestOverallLoser() const;
    int FindBiggestOverallWinner() const;
    int GetPlayerThatWonMostMoney() const;
    int GetPlayerThatLostMostMoney() const;

    // ---- Last bets ------------------------------------------------------------------------
    void SaveLastBets(int seat);
    // Once laid in a turn, the last bets are not laid again in that turn:
    // a second P would double every stake unasked.
    bool CanPlaceLastBets(int seat) const;
    void RestoreLastBets(int seat);
    int GetLastBet(int seat, int bet) const;

    RouletteTable& GetTable() { return table_; }

    std::array<std::array<RouletteBetLineEntry, kRouletteBetLines>, kRouletteSeats> betLines{};
    int32_t lineEvent = -1;
    int32_t lineSeat = -1;
    int32_t chipFilterSeat = -1;
    int32_t spinStarted = 0;

private:
    static bool ValidSeat(int seat) { return seat >= 0 && seat < kRouletteSeats; }
    RouletteOptions HostOptions() const;
    void StoreHostOptions(const RouletteOptions& options);

    RouletteTable& table_;
    std::unique_ptr<RouletteBet> bets_[kRouletteBets];
    int32_t lastBets_[kRouletteSeats][kRouletteBets] = {};
    int32_t curPlayerIndex = -1;
    // The seat whose last bets were laid in its current turn, or -1.
    int32_t lastBetsLaidSeat_ = -1;
    int32_t winningNumber = -1;
    int32_t history_[kRouletteHistory];
};
