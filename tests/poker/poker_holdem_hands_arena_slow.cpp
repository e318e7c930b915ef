// The arena at length: the computer players against every bot at Texas
// hold'em. Against a bot that always folds and one that plays at random
// they must come out ahead by more than four standard errors; the other
// lines are printed for review, in the odds program's form.

#include <gtest/gtest.h>

#include <cstdio>

#include "HoldemArenaTestSupport.h"

namespace {

class HoldemArenaSlowTest : public HoldemArenaFixture {};

constexpr int kDecks = 80;
constexpr int kSeed = 1;

TEST_F(HoldemArenaSlowTest, ComputersBeatTheFoldingAndTheRandomBots) {
    struct Case {
        PokerArenaBot bot;
        bool gate;
    };
    const Case cases[] = {
        {PokerArenaBot::Fold, true},   {PokerArenaBot::Call, false},  {PokerArenaBot::Raise, false},
        {PokerArenaBot::Random, true}, {PokerArenaBot::Equity, false},
    };
    for (const Case& c : cases) {
        const HoldemArenaRun run = RunArena(kTexas, c.bot, kDecks, kSeed);
        ASSERT_EQ(run.failure, "") << PokerArenaBotName(c.bot);
        std::printf("%s\n", HoldemArenaPlay::Line(c.bot, run).c_str());
        EXPECT_EQ(run.computersNet + run.botsNet, 0);
        if (c.gate) EXPECT_GT(run.meanPercent - 4 * run.standardErrorPercent, 0) << HoldemArenaPlay::Line(c.bot, run);
    }
}

}  // namespace
