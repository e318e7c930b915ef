// The arena at five-card draw and lowball: the computer players
// against every bot that plays without an equity, the bots throwing simply.
// Against a bot that always folds and one that plays at random they must
// come out ahead by more than four standard errors; the other lines are
// printed for review, in the odds program's form.

#include <gtest/gtest.h>

#include <cstdio>

#include "HoldemArenaTestSupport.h"
#include "support/scoped_no_painting.h"

namespace {

class DrawArenaSlowTest : public HoldemArenaFixture {
    ScopedNoPainting noPainting_;
};

constexpr int kDrawArenaSeed = 1;

TEST_F(DrawArenaSlowTest, ComputersBeatTheFoldingAndTheRandomBots) {
    // A draw pot swings more than a hold'em one: the gated bots get the decks
    // their standard error needs (60 decks left the random bot's at half its
    // mean; at lowball 240 still left it at a third); the folding bot at draw
    // as many (a computer that now and then folds its blind spreads it), the
    // printed ones fewer.
    struct Case {
        PokerArenaBot bot;
        bool gate;
        int decks;
        int lowballDecks;
    };
    const Case cases[] = {
        {PokerArenaBot::Fold, true, 100, 100},
        {PokerArenaBot::Call, false, 20, 20},
        {PokerArenaBot::Raise, false, 20, 20},
        {PokerArenaBot::Random, true, 240, 480},
    };
    for (int master : {HoldemArenaPlay::kDrawMaster, HoldemArenaPlay::kLowballMaster}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << master << " " << PokerArenaBotName(c.bot));
            const HoldemArenaRun run =
                RunArena(master, c.bot, master == HoldemArenaPlay::kLowballMaster ? c.lowballDecks : c.decks, kDrawArenaSeed);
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
