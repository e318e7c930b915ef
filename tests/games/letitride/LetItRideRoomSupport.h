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
        LetItRideSeatSettlement settlement;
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
        o.settlement = SettleLetItRideSeat(hand, stakes, 0);
        return o;
    }
    Money SettledBankChange(const StudLedgerSeat& seat, const CardValue* community) override {
        const LirOutcome o = LirSettle(seat, community);
        return o.settlement.toBank + o.takenBack;
    }
    Money SettledNetChange(const StudLedgerSeat& seat, const CardValue* community) override {
        return LirSettle(seat, community).settlement.net;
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
