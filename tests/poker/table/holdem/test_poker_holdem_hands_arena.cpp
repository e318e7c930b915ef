// The arena on a deck of each game: the bots' seats and the computers' seats swap
// between replays, chips only change hands, and the trace tells each hand.

#include <gtest/gtest.h>

#include <algorithm>

#include "HoldemArenaTestSupport.h"

namespace {

class HoldemArenaTest : public HoldemArenaFixture {};

TEST_F(HoldemArenaTest, ADeckAgainstEachBotKeepsTheChips) {
    struct Case {
        int master;
        PokerArenaBot bot;
    };
    const Case cases[] = {
        {kTexas, PokerArenaBot::Raise},
        {kOmaha, PokerArenaBot::Random},
        {kOmahaHighLow, PokerArenaBot::Equity},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(PokerArenaBotName(c.bot));
        const HoldemArenaRun run = RunArena(c.master, c.bot, 1, 11, true);
        ASSERT_EQ(run.failure, "");
        EXPECT_EQ(run.decks, 1);
        EXPECT_EQ(run.computersNet + run.botsNet, 0) << "chips only change hands";
        auto count = [&](const std::string& prefix) {
            return std::count_if(run.trace.begin(), run.trace.end(),
                                 [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        };
        EXPECT_EQ(count("# hand "), 2);
        EXPECT_GE(count("# deal "), 2 * 4 * 2) << "every seat's hole cards, every hand";
        EXPECT_GE(count("# act "), 2 * 2) << "the blinds at least";
        EXPECT_GE(count("# win "), 2);
    }
}

}  // namespace
