// The arena at length at five-card draw and lowball: the computer players
// against every bot that plays without an equity, the bots throwing simply.
// Against a bot that always folds and one that plays at random they must
// come out ahead by more than four standard errors; the other lines are
// printed for review, in the odds program's form.

#include <gtest/gtest.h>

#include <cstdio>

#include "HoldemArenaTestSupport.h"

namespace {

class DrawArenaSlowTest : public HoldemArenaFixture {};

constexpr int kDecks = 60;
constexpr int kSeed = 1;

TEST_F(DrawArenaSlowTest, ComputersBeatTheFoldingAndTheRandomBots) {
    struct Case {
        PokerArenaBot bot;
        bool gate;
    };
    const Case cases[] = {
        {PokerArenaBot::Fold, true},
        {PokerArenaBot::Call, false},
        {PokerArenaBot::Raise, false},
        {PokerArenaBot::Random, true},
    };
    for (int master : {HoldemArenaPlay::kDrawMaster, HoldemArenaPlay::kLowballMaster}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << master << " " << PokerArenaBotName(c.bot));
            const HoldemArenaRun run = RunArena(master, c.bot, kDecks, kSeed);
            ASSERT_EQ(run.failure, "");
            std::printf("%s %s\n", master == HoldemArenaPlay::kDrawMaster ? "draw" : "lowball",
                        HoldemArenaPlay::Line(c.bot, run).c_str());
            EXPECT_EQ(run.computersNet + run.botsNet, 0);
            if (c.gate) {
                EXPECT_GT(run.meanPercent - 4 * run.standardErrorPercent, 0) << HoldemArenaPlay::Line(c.bot, run);
            }
        }
    }
}

}  // namespace
