#pragma once
// A seat's money at the blackjack table: spot h is the stake of hand h; spot
// 1 holds the insurance until it is settled, before any split.

#include "casino/money/CasinoBet.h"

class BlackjackState;

class BlackjackBet : public CasinoBet {
public:
    BlackjackBet(BlackjackState& state, int seat);

    bool CanPlaceABet() override;
    void DisplayBet(int seat, int spot) override;
    // Pays (seat, hand) as result `code` at num:den: 1 win, 2 push, 0 lose;
    // any other code does nothing. A win steps the streak only when
    // `countsAsStreak` (insurance does not).
    void Payout(int seat, int hand, int code, int num, int den, bool countsAsStreak = true);
    // What Payout brings to the bank for that result: stake and winnings
    // for a win, the stake for a push, nothing for a loss.
    Money AmountBack(int seat, int hand, int code, int num, int den) const;

protected:
    // The display spot whose chips a lost hand clears.
    virtual int ChipSpot(int hand) const { return hand; }

private:
    BlackjackState& state_;
};
