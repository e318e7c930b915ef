// The best low against the ace-low evaluator on every six-card hand.

#include <gtest/gtest.h>

#include "AnalysisTestSupport.h"
#include "poker/PokerHand.h"

using namespace pokertest;

TEST(LowAnalysisSlow, BestLowEqualsTheAceLowEvaluatorOnEverySixCardHand) {
    long checked = 0, wrong = 0;
    ForEachHand(6, [&](const PokerHand& h) {
        wrong += h.CheckBestLowHand() != h.GetBestHandValue(false, false, true, false, false, false, false);
        ++checked;
    });
    EXPECT_EQ(checked, 20358520);
    EXPECT_EQ(wrong, 0);
}
