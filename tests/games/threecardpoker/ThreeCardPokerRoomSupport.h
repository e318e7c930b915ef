#pragma once
// Three Card Poker's room on the stud round driver: the kernel's
// settlement for the ledger, the advice for the scripted human, and the
// game's numbers.

#include <memory>

#include "StudRoundDriver.h"
#include "games/threecardpoker/ThreeCardPokerAdvice.h"
#include "games/threecardpoker/ThreeCardPokerGlobals.h"
#include "games/threecardpoker/ThreeCardPokerRoom.h"
#include "games/threecardpoker/ThreeCardPokerRoomInterface.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"
#include "games/threecardpoker/ThreeCardPokerState.h"

class TcpRoomFixture : public StudRoomRoundDriver {
protected:
    TcpRoomFixture()
        : StudRoomRoundDriver(ThreeCardPokerSetup(), [] { return std::make_unique<ThreeCardPokerRoomInterface>(); }) {}

    static ThreeCardPokerStakes TcpStakes(const StudLedgerSeat& seat) {
        ThreeCardPokerStakes stakes;
        stakes.ante = seat.stake[kThreeCardPokerAnteBet];
        stakes.pairPlus = seat.stake[kThreeCardPokerPairPlusBet];
        // Playing matches the ante.
        stakes.play = seat.folded ? Money{0, 0} : stakes.ante;
        return stakes;
    }
    Money SettledBankChange(const StudLedgerSeat& seat, const CardValue* dealer) override {
        const ThreeCardPokerStakes stakes = TcpStakes(seat);
        return SettleThreeCardPokerSeat(seat.hand, dealer, stakes, seat.folded).toBank - stakes.play;
    }
    Money SettledNetChange(const StudLedgerSeat& seat, const CardValue* dealer) override {
        return SettleThreeCardPokerSeat(seat.hand, dealer, TcpStakes(seat), seat.folded).net;
    }
    int Advice(int seat) override {
        return ThreeCardPokerShouldFold(State().GetHand(seat)) ? kThreeCardPokerFold : kThreeCardPokerPlay;
    }

    // The human antes `ante` and puts `pairPlus` on Pair Plus; decisions by advice.
    static StudHumanPlan TcpPlan(int ante, int pairPlus = 0) {
        StudHumanPlan plan;
        plan.dollars[kThreeCardPokerAnteBet] = ante;
        plan.dollars[kThreeCardPokerPairPlusBet] = pairPlus;
        return plan;
    }
    ThreeCardPokerState& TcpState() { return static_cast<ThreeCardPokerState&>(State()); }
};
