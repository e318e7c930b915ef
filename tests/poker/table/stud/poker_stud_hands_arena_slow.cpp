// The arena at each stud game: the computer players against the
// bots that fold, call, raise and play at random. Against folding and random
// bots they must come out ahead by more than four standard errors; the other
// lines are printed for review, in the odds program's form.

#include <gtest/gtest.h>

#include <cstdio>

#include "HoldemArenaTestSupport.h"
#include "support/scoped_no_painting.h"

namespace {

class StudArenaSlowTest : public HoldemArenaFixture {
    ScopedNoPainting noPainting_;
};

constexpr int kStudArenaSeed = 1;

TEST_F(StudArenaSlowTest, ComputersBeatTheFoldingAndTheRandomBots) {
    // Against the random bot the spread is wide: 240 decks put the
    // computers' lead near six standard errors, so the gate holds when other
    // changes move the draws. The folding bot's spread is small; the printed
    // lines only have to play through (a long review run is `odds poker`).
    struct Case {
        PokerArenaBot bot;
        bool gate;
        int decks;
    };
    const Case cases[] = {
        {PokerArenaBot::Fold, true, 20},
        {PokerArenaBot::Call, false, 20},
        {PokerArenaBot::Raise, false, 20},
        {PokerArenaBot::Random, true, 240},
    };
    for (int master : {HoldemArenaPlay::kStud, HoldemArenaPlay::kStudHighLow}) {
        for (const Case& c : cases) {
            h.EnterRoom(CasinoShell::kMainNavigationRoom);
            const HoldemArenaRun run = RunArena(master, c.bot, c.decks, kStudArenaSeed);
            ASSERT_EQ(run.failure, "") << PokerArenaBotName(c.bot);
            std::printf("%s %s\n", master == HoldemArenaPlay::kStud ? "stud" : "studhilo",
                        HoldemArenaPlay::Line(c.bot, run).c_str());
            EXPECT_EQ(run.computersNet + run.botsNet, 0);
            if (c.gate) {
                EXPECT_GT(run.meanPercent - 4 * run.standardErrorPercent, 0) << HoldemArenaPlay::Line(c.bot, run);
            }
        }
    }
}

}  // namespace
