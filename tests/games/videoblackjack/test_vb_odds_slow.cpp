// Seeded video blackjack games through the machine's settlement: basic
// strategy returns what single-deck basic strategy returns under these rules
// (the Classic machine about +0.07 %, the Super machine, which never splits,
// about -0.16 %), and the machine's Super advice gives up little to it.

#include <gtest/gtest.h>

#include <cstdio>

#include "games/videoblackjack/VideoBlackjackSim.h"

namespace {

constexpr long kGames = 200000;
constexpr double kReferenceSlack = 0.011;
constexpr long kPairedGames = 2000000;
// 0.07 less -0.16.
constexpr double kClassicMinusSuper = 0.23;

VBSimResult Line(const char* name, int seed) {
    int type = 0;
    VBSimPolicy policy = VBSimPolicy::Chart;
    EXPECT_TRUE(VBSimLine(name, &type, &policy)) << name;
    const VBSimResult r = SimulateVideoBlackjack(type, policy, kGames, seed);
    std::printf("%s\t%.3f\t%.3f\tsim\n", name, r.returnPercent, r.standardErrorPercent);
    EXPECT_EQ(r.games, kGames) << name;
    return r;
}

TEST(VideoBlackjackOdds, BasicStrategyReturnsItsReference) {
    const struct {
        const char* name;
        double reference;
    } table[] = {{"classic-basic", 0.07}, {"super-basic", -0.16}};
    for (const auto& c : table) {
        const VBSimResult r = Line(c.name, 78);
        EXPECT_NEAR(r.returnPercent, c.reference, 4 * r.standardErrorPercent + kReferenceSlack) << c.name;
    }
}

TEST(VideoBlackjackOdds, TheAdviceGivesUpLittle) {
    const VBSimResult super = Line("super-chart", 78);
    EXPECT_GE(super.returnPercent, -0.33 - 4 * super.standardErrorPercent - kReferenceSlack);
    const VBSimResult classic = Line("classic-chart", 78);
    EXPECT_GE(classic.returnPercent, -0.33 - 4 * classic.standardErrorPercent - kReferenceSlack);
}

// Both machines play the same cards game by game, so the difference of
// their basic-strategy returns (about 0.23 points: the Classic machine's
// split and its 3 to 2 blackjack against the Super machine's rules) is
// measured to a few hundredths, close enough to tell the two rule sets
// apart; either return alone is known only to a quarter of a point.
TEST(VideoBlackjackOdds, TheTwoRuleSetsAreToldApart) {
    const VBSimDifference d = SimulateVideoBlackjackDifference(VBSimPolicy::Basic, kPairedGames, 78);
    std::printf("classic-minus-super-basic\t%.3f\t%.3f\tsim\n", d.differencePercent, d.standardErrorPercent);
    EXPECT_EQ(d.games, kPairedGames);
    EXPECT_LT(d.standardErrorPercent, 0.03);
    EXPECT_NEAR(d.differencePercent, kClassicMinusSuper, 4 * d.standardErrorPercent + kReferenceSlack);
}

}  // namespace
