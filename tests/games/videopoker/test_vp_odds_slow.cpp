// `odds videopoker`: each machine's exact return played perfectly and as
// advised, one family of machines to a test so that they run side by side.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "support/odds_run.h"

namespace {

struct Family {
    std::vector<int> types;
    std::vector<int> multiTypes;
    const char* textbook;
};

OddsRun RunFamily(const Family& family) {
    std::string arguments = "videopoker";
    for (int type : family.types)
        for (int credits = 1; credits <= 5; ++credits)
            for (const char* kind : {"optimal", "advised"})
                arguments += " --bet type" + std::to_string(type) + "-" + kind + "-" + std::to_string(credits);
    for (int type : family.multiTypes)
        for (const char* kind : {"optimal", "advised"})
            arguments += " --bet multi-type" + std::to_string(type) + "-" + kind + "-5";
    if (family.textbook) arguments += std::string(" --bet ") + family.textbook;
    return RunOddsProgram(ODDS, arguments + " 2>/dev/null");
}

// A player who follows the hint at five credits gives up at most this much
// of perfect play's return, in points.
constexpr double kAdviceCostAtMostPoints = 0.5;

// The exact figures of perfect play; the advice is never above them, costs
// at most half a point at five credits, gives up no paying hand for less and
// keeps four wild cards.
void CheckFamily(const Family& family, const std::map<std::string, std::string>& expected) {
    const OddsRun run = RunFamily(family);
    ASSERT_EQ(run.status, 0);
    for (const auto& [bet, text] : expected) {
        ASSERT_TRUE(run.returnTexts.count(bet)) << bet;
        EXPECT_EQ(run.returnTexts.at(bet), text) << bet;
        EXPECT_EQ(run.kinds.at(bet), "exact") << bet;
    }
    for (const auto& [bet, value] : run.bets) {
        const std::string optimalSuffix = "-optimal-";
        size_t at = bet.find("-advised-");
        if (at == std::string::npos) continue;
        std::string optimal = bet.substr(0, at) + optimalSuffix + bet.substr(at + 9);
        ASSERT_TRUE(run.bets.count(optimal)) << optimal;
        EXPECT_LE(value.first, run.bets.at(optimal).first) << bet;
        // Under five credits the advice is the one settled at five: Born to
        // Be Wild's small straight flushes are the only hands it gives up there.
        long broken = -1, fourWild = -1;
        size_t line = run.comments.find("# " + bet + ": ");
        ASSERT_NE(line, std::string::npos) << bet;
        ASSERT_EQ(std::sscanf(run.comments.c_str() + line + bet.size() + 4,
                              "%ld deals give up a paying hand for a hold worth less; %ld deals", &broken, &fourWild),
                  2)
            << bet;
        if (bet.substr(bet.size() - 2) == "-5") {
            EXPECT_EQ(broken, 0) << bet;
            EXPECT_GE(value.first, run.bets.at(optimal).first - kAdviceCostAtMostPoints) << bet;
        }
        EXPECT_EQ(fourWild, 0) << bet;
    }
    // Extra hands draw from the cards the main hand never saw: the same
    // return. The multi-hand advice is the single hand's but on Wild Party,
    // where it draws from two made hands the single hand keeps.
    for (int type : family.multiTypes) {
        const std::string single = "type" + std::to_string(type);
        const std::string multi = "multi-" + single;
        EXPECT_EQ(run.returnTexts.at(multi + "-optimal-5"), run.returnTexts.at(single + "-optimal-5"));
        if (type == 10)
            EXPECT_GT(run.bets.at(multi + "-advised-5").first, run.bets.at(single + "-advised-5").first);
        else
            EXPECT_EQ(run.returnTexts.at(multi + "-advised-5"), run.returnTexts.at(single + "-advised-5")) << type;
    }
    // Each advice is named in words on its `#` line, not by its text's key.
    EXPECT_EQ(run.comments.find("SID_"), std::string::npos) << run.comments.substr(0, 400);
    EXPECT_NE(run.comments.find(" 0 discard all "), std::string::npos);
}

TEST(VideoPokerOddsSlow, JacksOrBetter) {
    CheckFamily({{0, 1}, {0}, "textbook-jacks-9-6"},
                {{"type0-optimal-5", "0.0670"}, {"type0-optimal-1", "-1.6265"}, {"type1-optimal-5", "-4.4884"},
                 {"type1-optimal-1", "-6.2400"}, {"textbook-jacks-9-6", "-0.4561"}});
}

TEST(VideoPokerOddsSlow, BonusQuads) {
    CheckFamily({{2}, {}, nullptr}, {{"type2-optimal-5", "-7.4735"}, {"type2-optimal-1", "-7.7260"}});
}

TEST(VideoPokerOddsSlow, TensOrBetter) {
    CheckFamily({{3, 4}, {}, nullptr},
                {{"type3-optimal-5", "-0.8612"}, {"type3-optimal-1", "-2.1487"}, {"type4-optimal-5", "-9.1869"},
                 {"type4-optimal-1", "-10.3692"}});
}

TEST(VideoPokerOddsSlow, DeucesWild) {
    CheckFamily({{5, 6, 7}, {5}, "textbook-deuces-full-pay"},
                {{"type5-optimal-1", "-5.5973"}, {"type6-optimal-5", "-6.8537"}, {"type6-optimal-1", "-7.7937"},
                 {"type7-optimal-5", "-8.3627"}, {"type7-optimal-1", "-8.5673"}, {"textbook-deuces-full-pay", "0.7620"}});
}

TEST(VideoPokerOddsSlow, JokerWild) {
    CheckFamily({{8, 9}, {}, "textbook-joker-kings-20-7"},
                {{"type8-optimal-5", "-1.4013"}, {"type9-optimal-5", "-9.0817"}, {"textbook-joker-kings-20-7", "0.6463"}});
}

TEST(VideoPokerOddsSlow, DeucesAndJokerWild) {
    CheckFamily({{10}, {10}, nullptr}, {{"type10-optimal-5", "0.6390"}});
}

}  // namespace
