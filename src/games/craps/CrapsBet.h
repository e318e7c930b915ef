#pragma once
// One bet spot of the craps table: the stake of each seat on it, the flat
// stake the free odds are reckoned from, and the result of its last
// settlement. Its table rules (when chips may go down or come off, how a
// request becomes a stake) are the table state's.

#include "casino/money/CasinoBet.h"
#include "games/craps/CrapsBetTable.h"

class CrapsState;

class CrapsBet : public CasinoBet {
public:
    CrapsBet(CrapsState& state, int slot, int id);

    bool CanPlaceABet() override;
    bool CanRemoveABet() override;
    void SetBet(Money amount, int seat, int spot) override;
    void ClearBet(int seat, int spot) override;
    void DisplayBet(int seat, int spot) override;
    void AddToBet(Money& delta, int spot, bool checkLimits) override;

    // Settles the seat's stake with a decision code. A bank at its ceiling
    // can take nothing, so then nothing is settled and the stake stays.
    void Payout(int seat, int code);
    // What settling the seat's stake with a decision code brings to its bank:
    // stake and win, only the win for a won place bet (its stake stays up),
    // the stake when returned, nothing when lost.
    Money AmountBack(int seat, int code) const;
    // The seat's decision on this spot this roll (-1 while undecided).
    int SeatResult(int seat) const;
    // Every seat's and the spot's decision back to undecided.
    void ResetResults();
    // The part of the seat's stake that is still its own on the table: an
    // undecided stake, or a won place bet's, which stays up.
    Money StakeStillOut(int seat) const;
    // Empties the stakes of the seats decided with this code.
    void ClearStakesDecided(int code);
    // The flat stake behind this spot (for odds, that of the bet they back).
    Money GetInitialBet(int seat) const;
    // The seat's stake here; zero for seats outside 0-4.
    Money GetStake(int seat) const { return GetBet(seat, 0); }
    bool HasStake(int seat) const { return HasABetPlacedHere(seat, 0); }
    int GetSlot() const { return slot_; }
    // What a stake here paid the house on top (buy and lay only): given back
    // with the stake when it comes down.
    Money CommissionOn(Money stake) const {
        return IsBuyBet(GetID()) || IsLayBet(GetID()) ? Commission(stake) : Money{0, 0};
    }
    // What raising a stake from `before` to `after` costs in commission: the
    // commission is always that of the whole stake, so it comes back whole.
    Money CommissionForRaise(Money before, Money after) const { return CommissionOn(after) - CommissionOn(before); }

    // -1 none, 0 lost, 1 won, 3 returned.
    int result = kCrapsNoDecision;

private:
    // The commission of a buy or lay stake: 5 % of the stake (buy) or of its
    // win (lay), rounded up to the cent.
    Money Commission(Money stake) const;
    friend class CrapsAI;

    CrapsState& state_;
    int slot_;
    Money initialBet_[kCrapsSeats];
    int seatResult_[kCrapsSeats] = {kCrapsNoDecision, kCrapsNoDecision, kCrapsNoDecision, kCrapsNoDecision};
};
