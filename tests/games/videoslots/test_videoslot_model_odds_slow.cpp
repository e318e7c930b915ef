// `odds videoslots`: every machine's exact return over every screen through
// the model, at 15 lines x 3, 15 x 1 and 1 x 1, with P(bonus) = 27/4913 and
// the bonus means; with the old stops (never the last index) the 15 x 3
// returns read as before.

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <sstream>
#include <string>

#include "support/odds_run.h"

namespace {

// P(bonus) and mean of each machine's `#` line.
std::map<int, std::pair<std::string, double>> BonusLines(const OddsRun& run) {
    std::map<int, std::pair<std::string, double>> out;
    std::istringstream comments(run.comments);
    std::string text;
    while (std::getline(comments, text)) {
        int machine = 0;
        long bonuses = 0, screens = 0;
        double chance = 0, mean = 0;
        if (std::sscanf(text.c_str(), "# %d bonus %lf (%ld of %ld) mean %lf", &machine, &chance, &bonuses, &screens,
                        &mean) == 5)
            out[machine] = {std::to_string(bonuses) + "/" + std::to_string(screens), mean};
    }
    return out;
}

TEST(VideoSlotOddsSlow, EveryMachineAtEveryBetWithTheBonus) {
    const OddsRun run = RunOddsProgram(ODDS, "videoslots 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    const std::map<std::string, std::string> expected = {
        {"3234001-15x3", "185.0368"}, {"3234001-15x1", "187.1251"}, {"3234001-1x1", "230.9802"},
        {"3234002-15x3", "334.7849"}, {"3234002-15x1", "338.8171"}, {"3234002-1x1", "423.4924"},
        {"3234003-15x3", "150.4915"}, {"3234003-15x1", "154.5237"}, {"3234003-1x1", "239.1990"},
        {"3234004-15x3", "94.8959"},  {"3234004-15x1", "99.8851"},  {"3234004-1x1", "204.6586"},
        {"3234005-15x3", "63.9613"},  {"3234005-15x1", "67.9934"},  {"3234005-1x1", "152.6688"},
    };
    for (const auto& [bet, text] : expected) {
        ASSERT_TRUE(run.returnTexts.count(bet)) << bet;
        EXPECT_EQ(run.returnTexts.at(bet), text) << bet;
        EXPECT_EQ(run.kinds.at(bet), "exact") << bet;
    }
    EXPECT_EQ(run.lines.size(), expected.size());
    const std::map<int, double> means = {
        {3234001, 85.5}, {3234002, 165.0833}, {3234003, 165.0833}, {3234004, 204.2667}, {3234005, 165.0833}};
    const auto bonus = BonusLines(run);
    for (const auto& [machine, mean] : means) {
        ASSERT_TRUE(bonus.count(machine)) << machine;
        EXPECT_EQ(bonus.at(machine).first, "6912/1257728") << machine;  // 27/4913
        EXPECT_NEAR(bonus.at(machine).second, mean, 1e-4) << machine;
    }
}

TEST(VideoSlotOddsSlow, TheOldStopsReadAsBefore) {
    const OddsRun run = RunOddsProgram(
        ODDS, "videoslots --rules stops-skip-last --bet 3234001-15x3 --bet 3234002-15x3 --bet 3234003-15x3 "
              "--bet 3234004-15x3 --bet 3234005-15x3 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    const std::map<std::string, std::string> expected = {{"3234001-15x3", "157.4914"}, {"3234002-15x3", "294.6974"},
                                                         {"3234003-15x3", "149.0143"}, {"3234004-15x3", "84.4766"},
                                                         {"3234005-15x3", "68.1714"}};
    for (const auto& [bet, text] : expected) {
        ASSERT_TRUE(run.returnTexts.count(bet)) << bet;
        EXPECT_EQ(run.returnTexts.at(bet), text) << bet;
    }
    // 18 or 27 of 4096 screens start the bonus, as the old stops allow.
    const auto bonus = BonusLines(run);
    EXPECT_EQ(bonus.at(3234001).first, "4050/921600");
    EXPECT_EQ(bonus.at(3234002).first, "6075/921600");
}

TEST(VideoSlotOddsSlow, UnknownRulesAreRefused) {
    const OddsRun run = RunOddsProgram(ODDS, "videoslots --rules nonsense 2>/dev/null");
    EXPECT_EQ(run.status, 2);
}

}  // namespace
