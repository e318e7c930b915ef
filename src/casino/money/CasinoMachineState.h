#pragma once
// The common base of the coin machines' state: the credit meter, the
// credits bet on the current play and the number of simultaneous bets. It
// converts credits and money at the machine's denomination (read at every
// call) and moves every amount between the machine and the bank of seat 0,
// booking in the net only what the bank took.

#include <cstdint>

#include "engine/core/zebObject.h"
#include "shell/Money.h"

constexpr int kMaxMeterCredits = 999999;

// Where a machine's current play stands, for leaving it mid-round.
enum class MachineRoundPhase {
    NothingBet,         // no credit bet on this play
    BetWithoutOutcome,  // credits bet, nothing decided yet: they go back to the meter
    OutcomeDecided,     // the result is fixed: the play is finished and paid
};

class CasinoMachineState : public zebObject {
public:
    CasinoMachineState();

    // Each machine's largest number of credits per bet.
    virtual int GetMaxCreditsCanBetForThisMachine() = 0;

    void SetNumBets(int n) { numBets = n; }
    int GetCreditsBet() const { return creditsBet; }
    int GetCredits() const { return credits; }
    int GetNumBets() const { return numBets; }

    // By the denomination index 0 to 11; any other asserts and gives 0.
    int GetCentValueOfOneCredit();
    // The same for a given index, without asserting.
    static int CentsPerCredit(int denominationIndex);
    int GetDollarValueOfOneCredit();
    // Whole credits that the money buys, counted in 64 bits and saturated
    // to the int range.
    int GetCreditsFromMoney(Money m);
    Money GetMoneyFromCredits(int64_t n);
    bool HasEnoughMoneyToCoverCredits(int64_t n);
    Money GetTotalMoneyInMachine();

    // Adds to seat 0's bank, then books what the bank took in its net; that
    // amount is returned ({0, 0} without a seat-0 player).
    Money AddToPlayersBank(Money m);
    Money GetBank();
    int GetBankDollars() { return GetBank().dollars; }
    int GetBankCents() { return GetBank().cents; }

    // More than the meter holds goes to the bank, as far as the bank takes
    // it; the rest is kept owed.
    void SetCredits(int64_t n);
    // What is held for the player, what is owed and the meter into the bank;
    // credits the bank cannot take stay on the meter (or owed).
    void CashOut();
    // Credits won past a full meter that the bank could not take yet: paid
    // into it as soon as it takes them (every meter change and cash-out
    // tries), never dropped.
    int64_t GetOwedCredits() const { return owedCredits; }
    // Buys up to n credits from the bank; returns the money moved.
    Money AddCredits(int n);
    // One more credit on the single bet, from the meter, else from the bank:
    // false, changing nothing, when the bank does not cover it.
    bool BetOne();
    bool BetOneCreditOnMultipleBets();
    void BetMaxCreditsOnMultipleBets();
    void BetMax();

    // Leaving (a room change, a machine switched from the menus, a quit):
    // credits bet without an outcome go back to the meter, a decided play is
    // finished and paid by FinishDecidedRound, without the display.
    virtual MachineRoundPhase GetRoundPhase();
    void SettleRoundForLeaving();
    // SettleRoundForLeaving, then CashOut; credits the bank cannot take are
    // held for the player (CasinoPlayer::HoldForBank), the meter left empty,
    // unless the player stays at the machine (`holdTheRest` false).
    void LeaveMachine(bool holdTheRest = true);

protected:
    // The machine's own end of a decided play (pay the win, reset pools,
    // clear the bet). The base only logs: a machine that decides outcomes
    // overrides it.
    virtual void FinishDecidedRound();
    // The credits bet go back to the meter (each of the numBets bets).
    void ReturnBetToMeter();

    // A trial run of the machine's own play on a copy of it (what leaving
    // would pay): what it would move to or from the bank is only counted.
    void CountBankMovesOnly() { bankMovesCounted_ = true; }
    Money BankMovesCounted() const { return bankMoved_; }

    // Whole credits the bank can still take below its ceiling.
    int64_t CreditsBankCanTake();
    // Pays what is owed as far as the bank takes it.
    void PayOwedCredits();

    int32_t credits = 0;
    int32_t creditsBet = 0;
    int32_t numBets = 1;
    int64_t owedCredits = 0;

private:
    bool bankMovesCounted_ = false;
    Money bankMoved_{0, 0};
};
