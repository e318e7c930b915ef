#pragma once
// Let It Ride's room on the stud round driver: the kernel's settlement for
// the ledger (the community cards lie in the dealer's row; each seat takes
// back the bets the advice says, as every seat here plays by it), the
// advice for the scripted human, and the game's numbers.

#include <memory>

#include "StudRoundDriver.h"
#include "games/letitride/LetItRideAdvice.h"
#include "games/letitride/LetItRideGlobals.h"
#include "games/letitride/LetItRideRoom.h"
#include "games/letitride/LetItRideRoomInterface.h"
#include "games/letitride/LetItRideRules.h"
#include "games/letitride/LetItRideSetup.h"
#include "games/letitride/LetItRideState.h"

class LirRoomFixture : public StudRoomRoundDriver {
protected:
    LirRoomFixture()
        : StudRoomRoundDriver(LetItRideSetup(), [] { return std::make_unique<LetItRideRoomInterface>(); }) {}

    struct LirOutcome {
        Money toBank{0, 0};  // the bets settled: stake and winnings of each paying one
        Money net{0, 0};
        Money takenBack{0, 0};
    };
    // A bet taken back was never settled: its result is still unsettled
    // while the round lies on the table; after the table clears, the seat
    // is taken to have followed the advice.
    LirOutcome LirSettle(const StudLedgerSeat& seat, const CardValue* community) {
        const int index = static_cast<int>(&seat - ledger);
        CardValue hand[kLetItRideHandSize] = {seat.hand[0], seat.hand[1], seat.hand[2], community[0], community[1]};
        LetItRideSeatStakes stakes;
        for (int k = 0; k < kLetItRideBetsPerSeat; ++k) stakes.bet[k] = seat.stake[k];
        const bool settled = RoomPtr() && State().GetBetResult(LetItRideBetNumber(index, kLetItRideLastBet)) !=
                                              kStudBetUnsettled;
        bool back[2] = {!LetItRideWantsToRide(hand, 3), !LetItRideWantsToRide(hand, 4)};
        if (settled)
            for (int k = 0; k < 2; ++k)
                back[k] = State().GetBetResult(LetItRideBetNumber(index, k)) == kStudBetUnsettled;
        LirOutcome o;
        for (int k = 0; k < 2; ++k)
            if (back[k]) o.takenBack = o.takenBack + TakeBackLetItRideBet(stakes, k);
        // Every bet left pays the same odds; the stakes here are far from the caps.
        const int odds = LetItRidePayOdds(LetItRideHandValue(hand));
        for (const Money& stake : stakes.bet) {
            if (!stake.dollars && !stake.cents) continue;
            Money back{0, 0};
            if (odds > 0) back = MoneyFromCents(stake.Cents() * (odds + 1));
            o.toBank = o.toBank + back;
            o.net = o.net + back - stake;
        }
        return o;
    }
    Money SettledBankChange(const StudLedgerSeat& seat, const CardValue* community) override {
        const LirOutcome o = LirSettle(seat, community);
        return o.toBank + o.takenBack;
    }
    Money SettledNetChange(const StudLedgerSeat& seat, const CardValue* community) override {
        return LirSettle(seat, community).net;
    }
    int Advice(int seat) override {
        CardValue hand[kLetItRideHandSize];
        const int n = LirState().GetFullHand(seat, hand);
        return LetItRideWantsToRide(hand, n) ? kLetItRideRide : kLetItRideTakeBack;
    }

    // The human's one click: `dollars` on each of the three bets.
    static StudHumanPlan LirPlan(int dollars) {
        StudHumanPlan plan;
        plan.dollars[kLetItRideFirstBet] = dollars;
        return plan;
    }
    LetItRideState& LirState() { return static_cast<LetItRideState&>(State()); }
};
