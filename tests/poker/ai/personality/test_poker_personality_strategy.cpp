/*
 * Checks how a seat gets its primary strategy, its level and the eight thresholds that follow from
 * the level. SetStrategy turns an index from 0 to 7 into a primary strategy, while SetStrategyInit
 * draws that index itself, after a possible change of the character's level. The level is kept as
 * the secondary strategy and picks a row from the personality context; with no context or no row
 * the thresholds are zero. The row is read when the level is set or on InitSecondaryStrategy, so
 * the context has to be in place by then.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PersonalityTestSupport.h"

using namespace pokertest;

namespace {

// Asks for the raise values with false and 0, the arguments that return them without an
// adjustment.
void ExpectThresholds(const PokerPersonality& p, const PokerTournamentStrategyInfo& row) {
    EXPECT_EQ(p.GetPreFlopCallThreshold(), row.PreFlopCallThreshold);
    EXPECT_EQ(p.GetCallThreshold(), row.CallThreshold);
    EXPECT_EQ(p.GetCallPercentage(), row.CallPercentage);
    EXPECT_EQ(p.GetFeelingLuckyThreshold(), row.FeelingLuckyThreshold);
    EXPECT_EQ(p.GetRaiseThreshold(false, 0), row.RaiseThreshold);
    EXPECT_EQ(p.GetBluffThreshold(), row.BluffThreshold);
    EXPECT_EQ(p.GetRaiseStrength(false, 0), row.RaiseStrength);
    EXPECT_EQ(p.GetBluffStrength(), row.BluffStrength);
}

}  // namespace

TEST_F(PersonalityTest, AHumanSeatAlwaysPlaysStrategyNineAtLevelTwo) {
    context.human = true;
    context.rows[2] = ThresholdRow(10);
    // Indices 8 and -5 would fail an assertion at a computer seat. Here they log nothing, because
    // a human seat ignores both arguments.
    const std::pair<int, int> asked[] = {{0, 0}, {7, 3}, {8, -1}, {-5, 1}};
    for (const auto& [index, level] : asked) {
        PokerPersonality p;
        p.SetPersonalityContext(&context);
        p.SetStrategy(index, level);
        EXPECT_EQ(p.GetPrimaryStrategy(), 9);
        EXPECT_EQ(p.GetSecondaryStrategy(), 2);
        ExpectThresholds(p, ThresholdRow(10));
    }
    EXPECT_TRUE(asserts.Lines().empty());
}

TEST_F(PersonalityTest, AComputerSeatsIndexPicksItsPrimaryStrategy) {
    struct Case {
        int index;
        int level;
        std::vector<std::pair<int, int>> script;
        int primary;
        int secondary;
        const char* assertion;
    };
    // Indices 0 to 7 map to 1, 2, 4, 5, 6, 7, 9 and 10, passing over 3 and 8. An index above 7 is
    // replaced by a draw from eight, so 8 with a draw of 4 plays as index 4 and gives strategy 6.
    // A negative index becomes 0 without a draw, and level -1 becomes 0.
    const Case cases[] = {
        {0, 0, {}, 1, 0, nullptr},          {1, 1, {}, 2, 1, nullptr},
        {2, 2, {}, 4, 2, nullptr},          {3, 3, {}, 5, 3, nullptr},
        {4, -1, {}, 6, 0, nullptr},         {5, 0, {}, 7, 0, nullptr},
        {6, 0, {}, 9, 0, nullptr},          {7, 0, {}, 10, 0, nullptr},
        {8, 1, {{8, 4}}, 6, 1, "index <= 7"}, {99, 0, {{8, 7}}, 10, 0, "index <= 7"},
        {-1, 0, {}, 1, 0, "index >= 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        asserts.Clear();
        for (const auto& d : c.script) draws.Expect(d.first, d.second);
        PokerPersonality p;
        p.SetStrategy(c.index, c.level);
        draws.ExpectAllDrawn();
        EXPECT_EQ(p.GetPrimaryStrategy(), c.primary);
        EXPECT_EQ(p.GetSecondaryStrategy(), c.secondary);
        EXPECT_EQ(asserts.Lines().empty(), c.assertion == nullptr);
        if (c.assertion) {
            EXPECT_TRUE(asserts.Contains(c.assertion));
        }
    }
}

TEST_F(PersonalityTest, StrategyInitDrawsTheLevelChangeOnlyForLevelsOneAndTwo) {
    struct Case {
        int characterLevel;
        std::vector<std::pair<int, int>> script;
        int primary;
        int secondary;
    };
    // The level draw comes before the index draw. Below 35 in 1000 a level 1 character drops to 0,
    // and below 45 in 1000 a level 2 character rises to 3; 35 and 45 themselves change nothing.
    const Case cases[] = {
        {0, {{8, 0}}, 1, 0},
        {1, {{1000, 34}, {8, 1}}, 2, 0},   // the rare tighter character
        {1, {{1000, 35}, {8, 1}}, 2, 1},
        {2, {{1000, 44}, {8, 2}}, 4, 3},   // the rare bolder one
        {2, {{1000, 45}, {8, 2}}, 4, 2},
        {3, {{8, 7}}, 10, 3},
        {-1, {{8, 3}}, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.characterLevel);
        context.characterLevel = c.characterLevel;
        for (const auto& d : c.script) draws.Expect(d.first, d.second);
        PokerPersonality p;
        p.SetPersonalityContext(&context);
        p.SetStrategyInit();
        draws.ExpectAllDrawn();
        EXPECT_EQ(p.GetPrimaryStrategy(), c.primary);
        EXPECT_EQ(p.GetSecondaryStrategy(), c.secondary);
    }
}

TEST_F(PersonalityTest, WithoutASeatStrategyInitDrawsOnlyTheIndex) {
    PokerPersonality p;
    // With no context there is no character level to change, so the draw from 1000 is skipped.
    // Index 5 gives strategy 7.
    draws.Expect(8, 5);
    p.SetStrategyInit();
    EXPECT_EQ(p.GetPrimaryStrategy(), 7);
    EXPECT_EQ(p.GetSecondaryStrategy(), 0);
    ExpectThresholds(p, PokerTournamentStrategyInfo{});
}

TEST_F(PersonalityTest, ThresholdsComeFromTheTournamentRowInItsOrder) {
    for (int level = 1; level <= 3; ++level) context.rows[level] = ThresholdRow(level * 100);
    PokerPersonality p;
    p.SetPersonalityContext(&context);
    for (int level = 1; level <= 3; ++level) {
        // Set again on each pass, because choosing a level must clear it.
        p.SetIsFeelingLucky(true);
        p.SetSecondaryStrategy(level);
        ExpectThresholds(p, ThresholdRow(level * 100));
        EXPECT_FALSE(p.GetIsFeelingLucky());
    }
    // No level, or one the tables do not have: every threshold and the luck clear.
    for (int level : {-1, 0, 4}) {
        // Loads a filled row first, so that there are thresholds to clear.
        p.SetSecondaryStrategy(2);
        p.SetIsFeelingLucky(true);
        p.SetSecondaryStrategy(level);
        // Level -1 is stored as 0, but 4 is kept as given although it has no row.
        EXPECT_EQ(p.GetSecondaryStrategy(), level == -1 ? 0 : level);
        ExpectThresholds(p, PokerTournamentStrategyInfo{});
        EXPECT_FALSE(p.GetIsFeelingLucky());
    }
}

TEST_F(PersonalityTest, ThresholdsFollowTheRunningTournamentsRow) {
    // A triple crown moves to its next game between rounds; re-reading the level takes that game's row.
    PokerPersonality p;
    // The personality keeps this pointer: the rows changed below are seen without setting the
    // context again, so the context must outlive its use.
    p.SetPersonalityContext(&context);
    context.rows[2] = ThresholdRow(3);
    p.SetSecondaryStrategy(2);
    ExpectThresholds(p, ThresholdRow(3));
    context.rows[2] = ThresholdRow(5);
    p.InitSecondaryStrategy();
    ExpectThresholds(p, ThresholdRow(5));
    context.rows.clear();
    p.InitSecondaryStrategy();
    ExpectThresholds(p, PokerTournamentStrategyInfo{});
}

TEST_F(PersonalityTest, RaiseThresholdAndStrengthAdjustments) {
    PokerPersonality p;
    p.SetRaiseThreshold(20);
    p.SetRaiseStrength(4);
    struct Case {
        bool flag;
        int rules;
        int threshold;
        int strength;
    };
    // The threshold rises by 9 when exactly one of two things holds, the flag or rules 6; with
    // both, as in {true, 6}, it stays at 20. The strength rises by 1 with the flag, whatever the
    // rules.
    const Case cases[] = {
        {false, 0, 20, 4}, {true, 0, 29, 5}, {false, 6, 29, 4}, {true, 6, 20, 5}, {true, 13, 29, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(p.GetRaiseThreshold(c.flag, c.rules), c.threshold) << c.flag << "/" << c.rules;
        EXPECT_EQ(p.GetRaiseStrength(c.flag, c.rules), c.strength) << c.flag << "/" << c.rules;
    }
}

TEST_F(PersonalityTest, ThresholdSettersStoreWhatTheGettersRead) {
    PokerPersonality p;
    // Eight different values in row order, so a setter that wrote to a neighbour's field would
    // show.
    p.SetPreFlopCallThreshold(1);
    p.SetCallThreshold(2);
    p.SetCallPercentage(3);
    p.SetFeelingLuckyThreshold(4);
    p.SetRaiseThreshold(5);
    p.SetBluffThreshold(6);
    p.SetRaiseStrength(7);
    p.SetBluffStrength(8);
    ExpectThresholds(p, ThresholdRow(1));
}
