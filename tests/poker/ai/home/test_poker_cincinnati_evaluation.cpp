// Cincinnati hand evaluation: the high hand's place among the widow shape's
// final hands, the suit split's chances before and after the split card,
// and the chance of improving to a monster.

#include <gtest/gtest.h>

#include "PokerTestSupport.h"
#include "poker/ai/home/PokerCincinnatiEvaluation.h"
#include "poker/ai/home/PokerCincinnatiRating.h"

using namespace pokertest;

namespace {
constexpr short kSplitLater = 4;
}

// Aces with nothing turned: row 0, one pair rated 25/26 (82368 x 25/26 = 79200).
TEST(CincinnatiEvaluationTest, PairOfAcesWithAnEmptyWidow) {
    const CincinnatiExpectations e = EvaluateCincinnatiHand(Hand("As Ah 9d 4c"), Hand(""), kSplitLater, true);
    EXPECT_DOUBLE_EQ(e.high, 262240.0 / 270725.0);
}

// The widow's own four of a kind: only the kicker counts (a king is the best
// kicker to four aces).
TEST(CincinnatiEvaluationTest, WidowQuadsGoByTheKicker) {
    const struct {
        const char* own;
        const char* widow;
        double rating;
    } cases[] = {
        {"As 2c 3d 5h", "Kc Kd Kh Ks", 0.98}, {"Qs 2c 3d 5h", "Kc Kd Kh Ks", 0.1},
        {"Ks 2c 3d 5h", "Ac Ad Ah As", 0.98}, {"Qs 2c 3d 5h", "Ac Ad Ah As", 0.3},
        // The seat's pair of kings is only a kicker to the widow's queens.
        {"Ks Kc 3d 5h", "Qc Qd Qh Qs", 0.3},
    };
    for (const auto& c : cases) {
        const CincinnatiExpectations e = EvaluateCincinnatiHand(Hand(c.own), Hand(c.widow), kSplitLater, true);
        EXPECT_DOUBLE_EQ(e.high, PokerCincinnatiRating::HighExpectation(27, 7, c.rating)) << c.own << " " << c.widow;
    }
}

// Before the split card every suit may be the split: an ace is both the
// highest and the lowest card of its suit, two locks.
TEST(CincinnatiEvaluationTest, AnAceBeforeTheSplitIsTwoLocks) {
    // A full house: no straight or flush draws add to the locks.
    const CincinnatiExpectations e = EvaluateCincinnatiHand(Hand("As Kc Kh Kd"), Hand("2s 2c 2d"), kSplitLater, true);
    EXPECT_DOUBLE_EQ(e.improveToMonster, 2.0 / 8);
    const CincinnatiExpectations none = EvaluateCincinnatiHand(Hand("Qs Kc Kh Kd"), Hand("2s 2c 2d"), kSplitLater, true);
    EXPECT_DOUBLE_EQ(none.improveToMonster, 0.0);
}

// Once the split card is turned only its suit counts, and only the split's direction.
TEST(CincinnatiEvaluationTest, SplitChanceAfterTheSplitCard) {
    const struct {
        const char* name;
        const char* own;
        const char* widow;
        bool high;
        double low;
    } cases[] = {
        {"no card of the suit", "Kc Kd Kh 2c", "9s", true, 0.0},
        {"the ace, high split", "As Kd Kh 2c", "9s", true, 1.0},
        // The king: one spade above it among the 47 unseen, none in four opponent cards.
        {"the king, high split", "Ks 2c 3d 4h", "9s", true, 43.0 / 47},
        // The king is the worst low; the widow's five takes one of the eleven better spades away.
        {"the king, low split", "Ks 2c 3d 4h", "5s", false, (36.0 / 47) * (36.0 / 47) * (36.0 / 47) * (36.0 / 47)},
    };
    for (const auto& c : cases) {
        const CincinnatiExpectations e = EvaluateCincinnatiHand(Hand(c.own), Hand(c.widow), 1, c.high);
        EXPECT_NEAR(e.low, c.low, 1e-12) << c.name;
    }
}

// With all four widow cards out, only the split's locks could add, and the split card is out.
TEST(CincinnatiEvaluationTest, NoImprovementAtFourCards) {
    const CincinnatiExpectations e = EvaluateCincinnatiHand(Hand("9h Tc Jd Qs"), Hand("2c 3d 4h 7s"), 3, false);
    EXPECT_EQ(e.improveToMonster, 0.0);
    const CincinnatiExpectations three = EvaluateCincinnatiHand(Hand("9h Tc Jd Qs"), Hand("2c 3d 4h"), 4, false);
    EXPECT_GT(three.improveToMonster, 0.0) << "three widow cards: straight draws still count";
}

TEST(CincinnatiEvaluationTest, RatingLadders) {
    using PokerCincinnatiRating::By;
    EXPECT_EQ(By(14, 14, {0.9, 0.7}, 0.1), 0.9);
    EXPECT_EQ(By(13, 14, {0.9, 0.7}, 0.1), 0.7);
    EXPECT_EQ(By(12, 14, {0.9, 0.7}, 0.1), 0.1);
    EXPECT_EQ(By(14, 13, {0.9, 0.7}, 0.1), 0.1) << "above the ladder's top";
    EXPECT_EQ(PokerCincinnatiRating::HighExpectation(0, 1, 0.5), 0.0) << "no such shape";
}
