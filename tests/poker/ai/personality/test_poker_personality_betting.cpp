/*
 * Checks how a personality picks a limit bet between two ends and how it sets its mood from the
 * tournament standing. Each table case scripts its random draws as pairs of the count asked for
 * and the value served, makes its call on the personality, then compares the result and requires
 * the script to be used up. The draws, the assertion log and the context belong to the fixture, so
 * the cases of a loop share them and each must leave no draws behind for the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PersonalityTestSupport.h"

using namespace pokertest;

namespace {

using Script = std::vector<std::pair<int, int>>;

}  // namespace

TEST_F(PersonalityTest, LimitChipBetBandsBetweenTenAndAHundred) {
    // Strategy 1 at aggressiveness 1: minimum 2, lowish 28, two-roll 40, highish 20, maximum 10 percent.
    PokerPersonality p;
    p.SetPrimaryStrategy(1);
    p.SetLimitBetOrRaiseAggressiveness(1);
    struct Case {
        const char* band;
        Script script;
        long bet;
    };
    // The draw of 100 picks the band by running totals of the chances: the bands start at 0, 2,
    // 30, 70 and 90. Between 10 and 100 a lowish draw of 4 gives 10 to 40 in tens, two rolls add
    // two such bets, so draws of 1 and 3 make 20 + 40 = 60, and a highish draw of 6 gives 50 to
    // 100.
    const Case cases[] = {
        {"minimum", {{100, 0}}, 10},
        {"minimum, last", {{100, 1}}, 10},
        {"lowish, least", {{100, 2}, {4, 0}}, 10},
        {"lowish, most", {{100, 29}, {4, 3}}, 40},
        {"two rolls, least", {{100, 30}, {4, 0}, {4, 0}}, 20},
        {"two rolls, mixed", {{100, 50}, {4, 1}, {4, 3}}, 60},
        {"two rolls, most", {{100, 69}, {4, 3}, {4, 3}}, 80},
        {"highish, least", {{100, 70}, {6, 0}}, 50},
        {"highish, most", {{100, 89}, {6, 5}}, 100},
        {"maximum", {{100, 90}}, 100},
        {"maximum, last", {{100, 99}}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.band);
        for (const auto& d : c.script) draws.Expect(d.first, d.second);
        EXPECT_EQ(p.GetLimitChipBet(10, 100), c.bet);
        draws.ExpectAllDrawn();
    }
    EXPECT_TRUE(asserts.Lines().empty());
}

// The limit chances cover aggressiveness 1 to 3, so 4 has no bands to draw from. The maximum comes
// back as given: 17 is no multiple of the minimum 5.
TEST_F(PersonalityTest, TheLargestBetIsTheMaximumWithoutADraw) {
    PokerPersonality p;
    p.SetPrimaryStrategy(2);
    p.SetLimitBetOrRaiseAggressiveness(4);
    EXPECT_EQ(p.GetLimitChipBet(10, 100), 100);
    EXPECT_EQ(p.GetLimitChipBet(5, 17), 17);
}

TEST_F(PersonalityTest, LimitChipBetStaysInRangeWhateverItIsGiven) {
    struct Case {
        const char* name;
        short aggressiveness;
        long lMin, lMax;
        Script script;
        long bet;
        const char* assertion;
    };
    // A negative minimum is returned as it is by band one but counts as one chip elsewhere, so the
    // highish draw of 0 gives 40 + 1 = 41. In the last row 40 percent of 100,000 is 40,000, which
    // reads as -25,536 in 16 bits; the draw is then asked for with a count of 0 and the bet is one
    // minimum.
    const Case cases[] = {
        // No bands to draw by: the minimum, untouched.
        {"aggressiveness 0", 0, 10, 100, {}, 10, "shLimitBetOrRaiseAggressiveness > 0"},
        {"aggressiveness 5", 5, 10, 100, {}, 10, "shLimitBetOrRaiseAggressiveness <= 4"},
        // A minimum at or above the median: multiples would pass the maximum.
        {"two rolls above the maximum", 1, 90, 100, {{100, 30}, {0, 0}, {0, 0}}, 100, "lMin < lMedian"},
        {"highish above the maximum", 1, 90, 100, {{100, 70}, {0, 0}}, 100, "lMin < lMedian"},
        // A minimum of nothing: multiples of one chip, never a division by it.
        {"minimum of zero", 1, 0, 100, {{100, 2}, {40, 39}}, 40, "lMin > 0L"},
        {"negative minimum", 1, -5, 100, {{100, 70}, {60, 0}}, 41, "lMin > 0L"},
        {"negative minimum, band one", 1, -5, 100, {{100, 0}}, -5, "lMin > 0L"},
        // No range at all.
        {"equal ends", 1, 50, 50, {}, 50, "lMin < lMax"},
        {"ends swapped", 1, 100, 10, {}, 100, "lMin < lMax"},
        {"nothing at all", 1, 0, 0, {}, 0, "lMax > 0L"},
        // Counts are drawn as 16-bit values: 80,000 minimum bets are drawn as 14,464.
        {"wide range", 1, 1, 200000, {{100, 2}, {14464, 14463}}, 14464, nullptr},
        // ... and a count that turns negative draws nothing.
        {"wider range", 1, 1, 100000, {{100, 2}, {0, 0}}, 1, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared before the setters run, so an assertion from the setters or from the bet itself
        // counts, but none from the case before.
        asserts.Clear();
        PokerPersonality p;
        p.SetPrimaryStrategy(1);
        p.SetLimitBetOrRaiseAggressiveness(c.aggressiveness);
        for (const auto& d : c.script) draws.Expect(d.first, d.second);
        EXPECT_EQ(p.GetLimitChipBet(c.lMin, c.lMax), c.bet);
        draws.ExpectAllDrawn();
        if (c.assertion) {
            EXPECT_TRUE(asserts.Contains(c.assertion));
        } else {
            EXPECT_TRUE(asserts.Lines().empty());
        }
    }
}

TEST_F(PersonalityTest, DesiredChipsAreReportedWhenNotPositive) {
    PokerPersonality p;
    // A new personality holds 0. The getter logs the assertion and still returns the value, so
    // callers have to cope with 0.
    EXPECT_EQ(p.GetDesiredLimitBetOrRaiseChips(), 0);
    EXPECT_TRUE(asserts.Contains("lDesiredLimitBetOrRaiseChips > 0L"));
    asserts.Clear();
    p.SetDesiredLimitBetOrRaiseChips(25);
    EXPECT_EQ(p.GetDesiredLimitBetOrRaiseChips(), 25);
    EXPECT_TRUE(asserts.Lines().empty());
}

TEST_F(PersonalityTest, MoodFollowsTheTournamentStanding) {
    struct Case {
        const char* name;
        PokerMoodStanding standing;
        Script script;
        short mood;
    };
    // When trailing, a first pair of draws that is low enough leads to a last draw choosing 3 or
    // 2; otherwise a second pair decides between a last draw for 2 or 0 and plain 0. At 10 bets
    // per stretch, 6 and 3 pass the first pair but 6 and 4 do not. The long tournament also comes
    // to 10: 223,300 / 10 / 2,233.
    const Case cases[] = {
        {"outside a tournament", {false, 2, 5000, 10, 10}, {}, 0},
        {"no big bet", {true, 2, 5000, 0, 10}, {}, 0},
        {"negative big bet", {true, 2, 5000, -10, 10}, {}, 0},
        // Leading by 10 bets with 10 hands left: 10 / (5 + 1) = 1 bet per stretch.
        {"clear leader", {true, 1, -100, 10, 10}, {{5, 0}, {5, 0}}, 1},
        {"leader, draws as large", {true, 1, -100, 10, 10}, {{5, 1}, {5, 0}}, 0},
        // Less than one bet per stretch: never leading enough.
        {"narrow leader", {true, 1, -50, 10, 10}, {{5, 0}, {5, 0}}, 0},
        // Trailing by 10 bets with no hands left: 10 per stretch.
        {"far behind, bolder", {true, 2, 100, 10, 0}, {{7, 3}, {5, 2}, {3, 1}}, 3},
        {"far behind, looser", {true, 2, 100, 10, 0}, {{7, 3}, {5, 2}, {3, 0}}, 2},
        {"behind, looser", {true, 3, 100, 10, -4}, {{7, 6}, {5, 4}, {3, 2}, {3, 2}, {3, 1}}, 2},
        {"behind, calm", {true, 3, 100, 10, 0}, {{7, 6}, {5, 4}, {3, 2}, {3, 2}, {3, 0}}, 0},
        {"just behind", {true, 2, 5, 10, 0}, {{7, 0}, {5, 0}, {3, 0}, {3, 0}}, 0},
        // Hands left taken as a 16-bit count: 70,000 reads as 4,464, a stretch of 2,233.
        {"long tournament", {true, 2, 22330 * 10, 10, 70000}, {{7, 6}, {5, 3}, {3, 1}}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        context.standing = c.standing;
        for (const auto& d : c.script) draws.Expect(d.first, d.second);
        PokerPersonality p;
        p.SetPersonalityContext(&context);
        // Starts from a mood other than 0, so a case expecting 0 shows that the mood was written
        // and not just left alone.
        p.SetMood(2);
        p.EstablishMoodForHand();
        draws.ExpectAllDrawn();
        EXPECT_EQ(p.GetMood(), c.mood);
    }
}

TEST_F(PersonalityTest, WithoutASeatTheMoodIsNormalAndDrawsNothing) {
    PokerPersonality p;
    // No context is set here, and the earlier mood of 3 must still be replaced by 0.
    p.SetMood(3);
    p.EstablishMoodForHand();
    EXPECT_EQ(p.GetMood(), 0);
}
