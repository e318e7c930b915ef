#pragma once
// The arena in the poker tests: the hold'em hands fixture (whose driver
// also checks the showdown's winners) running HoldemArenaPlay.

#include "HoldemArenaPlay.h"
#include "HoldemHandsTestSupport.h"

class HoldemArenaFixture : public HoldemHandsFixture {
protected:
    HoldemArenaRun RunArena(int master, PokerArenaBot bot, int decks, int seed, bool trace = false) {
        HoldemArenaPlay play(h, driver, seatChoice);
        HoldemArenaRun run = play.Run(master, bot, decks, seed, trace);
        EXPECT_EQ(run.failure, "");
        EXPECT_EQ(run.bigBet, 2 * h.Shell().state.tableMinimum) << "the big bet the books count in";
        return run;
    }
};
