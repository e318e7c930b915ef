// odds poker --equity: the printed equity of a hand, and bad cards refused
// with a message and status 2 (the program runs under the sanitizers here);
// odds poker --rules: the arena's line and trace.

#include <gtest/gtest.h>

#include <string>

#include "support/odds_run.h"

namespace {

TEST(PokerOddsEquity, PrintsTheExactFigureAndItsCounts) {
    const OddsRun run = RunOddsProgram(ODDS, "poker --equity \"TH 9H\" --board \"8H 7C 2H\"");
    ASSERT_EQ(run.status, 0) << run.output;
    // A tie counts as half a win: (726761 + 10647 / 2) / 1070190 is 0.684070, printed as a
    // percentage with four decimals.
    EXPECT_EQ(run.returnTexts.at("equity"), "68.4070");
    EXPECT_EQ(run.kinds.at("equity"), "exact");
    // The three counts add up to the total, which covers every way to finish the deal: 47 unseen
    // cards give 1081 pairs, and the 45 left after each give 990 more, so 1081 * 990 = 1070190.
    EXPECT_NE(run.comments.find("# wins 726761 ties 10647 losses 332782 of 1070190"), std::string::npos)
        << run.comments;
}

TEST(PokerOddsEquity, SimulatesManyWayHands) {
    const OddsRun run =
        RunOddsProgram(ODDS, "poker --equity \"AS KS QD JD\" --rules omahahilo --opponents 3 --rounds 2000");
    ASSERT_EQ(run.status, 0) << run.output;
    // A sampled figure is an estimate, so no percentage is pinned here, only the kind and a second
    // value above zero.
    EXPECT_EQ(run.kinds.at("equity"), "sim");
    EXPECT_GT(run.bets.at("equity").second, 0);
}

TEST(PokerOddsEquity, RefusesBadCardsWithAMessage) {
    struct Case {
        const char* arguments;
        const char* message;
    };
    // Each message is a fragment to find, so the wording around it may change. A repeated card is
    // refused within the hand and across hand and board alike. The last row feeds bytes outside
    // ASCII; the space after them ends the hex escape before the 9.
    const Case cases[] = {
        {"--equity \"TH TH\"", "twice"},
        {"--equity \"TH 9H\" --board \"9H 7C 2H\"", "twice"},
        {"--equity \"1H 9H\"", "not a card"},
        {"--equity \"TH 9X\"", "not a card"},
        {"--equity \"TH\"", "needs 2 cards"},
        {"--equity \"TH 9H\" --board \"8H 7C\"", "board"},
        {"--equity \"TH 9H\" --rules omaha", "needs 4 cards"},
        {"--equity \"TH 9H\" --rules draw", "hold'em games"},
        {"--equity \"TH 9H\" --rules stud", "hold'em games"},
        {"--equity \"TH 9H\" --rules poker5", "unknown rules"},
        {"--rules stud --seats 8", "stud seats"},
        {"--rules texas --seats 3", "draw games"},
        {"--equity \"\xff\xfe 9H\"", "not a card"},
    };
    for (const Case& c : cases) {
        // Merging standard error into the captured output lets the message be found on either
        // stream.
        const OddsRun run = RunOddsProgram(ODDS, std::string("poker ") + c.arguments + " 2>&1");
        EXPECT_EQ(run.status, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.arguments << ": " << run.output;
    }
}

TEST(PokerOddsArena, PrintsABotsLineAndTracesItsHands) {
    // Standard error is thrown away, so the trace has to arrive on standard output.
    const OddsRun run = RunOddsProgram(ODDS, "poker --rules texas --rounds 1 --bet ai-vs-random --trace 2>/dev/null");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.kinds.at("ai-vs-random"), "sim");
    EXPECT_EQ(run.bets.count("ai-vs-fold"), 0u) << "only the line asked for";
    for (const char* line : {"# hand 1\n", "# hand 2\n", "# deal -1 ", "# act 0 ", "# win "})
        EXPECT_NE(run.comments.find(line), std::string::npos) << line << " in\n" << run.comments;
}

// The draw games' arena: --seats sets the table, the trace tells the throws.
TEST(PokerOddsArena, TheDrawArenaTracesItsThrows) {
    const OddsRun run =
        RunOddsProgram(ODDS, "poker --rules draw --seats 3 --rounds 1 --bet ai-vs-call --trace 2>/dev/null");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_EQ(run.kinds.at("ai-vs-call"), "sim");
    // Seats count from 0, so at a table of three the highest that can act is 2.
    for (const char* line : {"# hand 2\n", "# throw ", "# act 2 "})
        EXPECT_NE(run.comments.find(line), std::string::npos) << line << " in\n" << run.comments;
    EXPECT_EQ(run.comments.find("# act 3 "), std::string::npos) << "three seats only";
    EXPECT_EQ(RunOddsProgram(ODDS, "poker --rules lowball --seats 9 2>&1").status, 2);
}

}  // namespace
