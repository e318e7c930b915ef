// Criss-cross hand evaluation: which line carries the high hand, each
// line's low chances as the widow turns, and the improvement chance,
// negative included.

#include <gtest/gtest.h>

#include "PokerTestSupport.h"
#include "poker/ai/home/PokerCrissCrossEvaluation.h"

using namespace pokertest;

// Nothing turned: both lines empty, the first shape's row, no lows yet.
TEST(CrissCrossEvaluationTest, NoWidowCard) {
    const CrissCrossExpectations e = EvaluateCrissCrossHand(Hand("As Ah 9d 4c"), Hand(""), Hand(""), 0);
    EXPECT_DOUBLE_EQ(e.high, 262240.0 / 270725.0);
    EXPECT_EQ(e.lowVertical, 0.0);
    EXPECT_EQ(e.lowHorizontal, 0.0);
    EXPECT_EQ(e.low, 0.0);
}

// One card turned belongs to the vertical line only.
TEST(CrissCrossEvaluationTest, OneCardOnlyTheVerticalLow) {
    const CrissCrossExpectations e = EvaluateCrissCrossHand(Hand("2c 3d 7h Ks"), Hand(""), Hand("5c"), 1);
    EXPECT_EQ(e.lowHorizontal, 0.0);
    EXPECT_GT(e.lowVertical, 0.0);
    EXPECT_EQ(e.low, e.lowVertical);
}

// When both lines carry the same high hand, the better low keeps its flag;
// equal lows keep the vertical.
TEST(CrissCrossEvaluationTest, LineFlags) {
    const struct {
        const char* name;
        const char* horizontal;
        const char* vertical;
        bool horizontalOK, verticalOK;
    } cases[] = {
        {"equal lines", "Kd", "Kc", false, true},
        {"the horizontal's better low", "3d", "4c", true, false},
        {"the horizontal's better high", "As", "4c", true, false},
        {"the vertical's better high", "4c", "Ac", false, true},
    };
    for (const auto& c : cases) {
        const CrissCrossExpectations e = EvaluateCrissCrossHand(Hand("Ad Ah 7c 2d"), Hand(c.horizontal), Hand(c.vertical), 2);
        EXPECT_EQ(e.highHorizontalOK, c.horizontalOK) << c.name;
        EXPECT_EQ(e.highVerticalOK, c.verticalOK) << c.name;
    }
}

// A nine-low or better already made has nothing to improve to, and with the
// whole widow out nothing can come.
TEST(CrissCrossEvaluationTest, NoImprovementForAMadeLowOrAFullWidow) {
    EXPECT_EQ(EvaluateCrissCrossHand(Hand("2c 3d 4h 8s"), Hand(""), Hand("5c"), 1).improveToMonster, 0.0);
    EXPECT_EQ(EvaluateCrissCrossHand(Hand("9h Tc Jd Qs"), Hand("2c 3d 4h"), Hand("2c 5s 6d"), 5).improveToMonster, 0.0);
    EXPECT_GT(EvaluateCrissCrossHand(Hand("9h Tc Jd Qs"), Hand(""), Hand(""), 0).improveToMonster, 0.0);
}

// Two cards turned, one on each line: a hand with no straight of its own
// against lines that both offer straights takes the horizontal's term even
// when it is negative.
TEST(CrissCrossEvaluationTest, ImprovementMayBeNegative) {
    const PokerHand own = Hand("Kc Kd Kh 5s");
    int waysH = 0, waysV = 0;
    short suit = 0;
    Hand("Ah").GetCrissCrossCharacteristics(waysH, suit);
    Hand("8d").GetCrissCrossCharacteristics(waysV, suit);
    ASSERT_GT(waysV, waysH) << "the vertical's straight term must be the lower";
    const CrissCrossExpectations e = EvaluateCrissCrossHand(own, Hand("Ah"), Hand("8d"), 2);
    EXPECT_LT(e.improveToMonster, 0.0);
    EXPECT_NEAR(e.improveToMonster, -waysH / 249900.0, 1e-12);
}
