// The arena: the computer players against every bot at Texas
// hold'em. Against a bot that always folds and one that plays at random
// they must come out ahead by more than four standard errors; the other
// lines are printed for review, in the odds program's form.

#include <gtest/gtest.h>

#include <cstdio>

#include "HoldemArenaTestSupport.h"
#include "support/scoped_no_painting.h"

namespace {

class HoldemArenaSlowTest : public HoldemArenaFixture {
    ScopedNoPainting noPainting_;
};

constexpr int kHoldemArenaSeed = 1;

TEST_F(HoldemArenaSlowTest, ComputersBeatTheFoldingAndTheRandomBots) {
    // Against the random bot the computers win about a big bet in ten hands
    // with a wide spread: 320 decks put that near six standard errors, so the
    // gate holds when other changes move the draws. The folding bot loses the
    // blinds every hand (no spread); the printed lines only have to play
    // through (a long review run is `odds poker`).
    struct Case {
        PokerArenaBot bot;
        bool gate;
        int decks;
    };
    const Case cases[] = {
        {PokerArenaBot::Fold, true, 10},   {PokerArenaBot::Call, false, 20},  {PokerArenaBot::Raise, false, 20},
        {PokerArenaBot::Random, true, 320}, {PokerArenaBot::Equity, false, 20},
    };
    for (const Case& c : cases) {
        const HoldemArenaRun run = RunArena(kTexas, c.bot, c.decks, kHoldemArenaSeed);
        ASSERT_EQ(run.failure, "") << PokerArenaBotName(c.bot);
        std::printf("%s\n", HoldemArenaPlay::Line(c.bot, run).c_str());
        EXPECT_EQ(run.computersNet + run.botsNet, 0);
        if (c.gate) { EXPECT_GT(run.meanPercent - 4 * run.standardErrorPercent, 0) << HoldemArenaPlay::Line(c.bot, run); }
    }
}

}  // namespace
