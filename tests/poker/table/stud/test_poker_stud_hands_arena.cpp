// The arena at the stud games: a deck against a bot keeps the chips, and
// the trace tells the antes, the bring-in and which cards go face up.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "HoldemArenaTestSupport.h"

namespace {

class StudArenaTest : public HoldemArenaFixture {};

TEST_F(StudArenaTest, ADeckOfEachStudGameKeepsTheChipsAndIsTraced) {
    for (int master : {HoldemArenaPlay::kStud, HoldemArenaPlay::kStudHighLow}) {
        SCOPED_TRACE(master);
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        const HoldemArenaRun run = RunArena(master, PokerArenaBot::Random, 1, 11, true);
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.computersNet + run.botsNet, 0) << "chips only change hands";
        auto count = [&](const std::string& pattern) {
            const std::regex re(pattern);
            return std::count_if(run.trace.begin(), run.trace.end(),
                                 [&](const std::string& l) { return std::regex_match(l, re); });
        };
        EXPECT_EQ(count("# hand .*"), 2);
        EXPECT_EQ(count("# act [0-3] ante [0-9]+"), 2 * 4) << "every seat antes";
        EXPECT_EQ(count("# act [0-3] bringin [0-9]+"), 2);
        EXPECT_GE(count("# deal [0-3] [AKQJT2-9][SCDH] down"), 2 * 4 * 2) << "two down cards each at least";
        EXPECT_GE(count("# deal [0-3] [AKQJT2-9][SCDH] up"), 2 * 4) << "a third-street card each";
        EXPECT_EQ(count("# deal -1 .*"), 0) << "no widow";
    }
}

}  // namespace
