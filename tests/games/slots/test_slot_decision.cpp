// Deciding the stops: the weighted draw, the centre-line shaping, the
// accept loop's forced losses and the cap on every redraw loop.

#include <gtest/gtest.h>

#include <cmath>

#include "SlotTestSupport.h"
#include "games/slots/SlotReturnCalculator.h"
#include "games/slots/SlotSpinDecision.h"
#include "support/log_capture.h"
#include "support/scripted_random.h"

namespace {

class SlotDecisionTest : public SlotFixture {};

void ExpectShare(long count, long total, double p, const char* what) {
    const double se = std::sqrt(p * (1 - p) / total);
    EXPECT_NEAR(static_cast<double>(count) / total, p, 4 * se) << what;
}

// A one-line theme stops by three weighted draws and nothing more.
TEST_F(SlotDecisionTest, OneLineThemesDrawOnceByTheWeights) {
    auto theme = MakeSlotTheme(1);
    // Each stop is one uniform draw over the 64 entries of the reel's mapping.
    CheckedScriptedRandom script{{64, 0}, {64, 63}, {64, 2}};
    SlotSpinDecider decider(*theme, 3, {});
    int stops[3];
    decider.Decide(stops);
    EXPECT_EQ(stops[0], theme->GetMapping(0, 0));
    EXPECT_EQ(stops[1], theme->GetMapping(1, 63));
    EXPECT_EQ(stops[2], theme->GetMapping(2, 2));
}

// The shaping's branches. Stops start out of the strip (-1), so a reel the
// shaping leaves alone shows it: each branch is told by its reels.
TEST_F(SlotDecisionTest, CentreLineShapingBranches) {
    // Shares of: blank-symbol-blank, symbol-blank-symbol, all blank, all
    // symbol, unchanged.
    struct Case { int id; double shares[5]; };
    const Case table[] = {{20, {0.50, 0.25, 0, 0, 0.25}},
                          {19, {0.22, 0.1716, 0, 0, 0.6084}},
                          {21, {0.22, 0.1716, 0, 0, 0.6084}},
                          {27, {0.126, 0.0336, 0.3792, 0.2528, 0.2084}},
                          {29, {0.126, 0.0336, 0.3792, 0.2528, 0.2084}}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.id);
        auto theme = MakeSlotTheme(c.id);
        SlotPassBranch branches[5];
        const int count = SlotPassBranches(*theme, branches);
        double total = 0;
        for (int i = 0; i < count; ++i) total += branches[i].chance;
        EXPECT_NEAR(total, 1.0, 1e-12);

        SlotSpinDecider decider(*theme, 1, {});
        const long trials = 20000;
        long seen[5] = {0, 0, 0, 0, 0};
        for (long t = 0; t < trials; ++t) {
            int stops[3] = {-1, -1, -1};
            decider.ShapeCentreLine(stops);
            if (stops[0] < 0 && stops[1] < 0 && stops[2] < 0) {
                ++seen[4];
                continue;
            }
            ASSERT_TRUE(stops[0] >= 0 && stops[1] >= 0 && stops[2] >= 0);
            const bool b0 = SlotCellIsBlank(*theme, 0, stops[0]), b1 = SlotCellIsBlank(*theme, 1, stops[1]),
                       b2 = SlotCellIsBlank(*theme, 2, stops[2]);
            if (b0 && !b1 && b2) ++seen[0];
            else if (!b0 && b1 && !b2) ++seen[1];
            else if (b0 && b1 && b2) ++seen[2];
            else if (!b0 && !b1 && !b2) ++seen[3];
        }
        for (int i = 0; i < 5; ++i) ExpectShare(seen[i], trials, c.shares[i], "branch");
    }
}

// 23 and 25 force a loss at the start of 5 passes in 100.
TEST_F(SlotDecisionTest, RubyRiverForcesALossInFivePercentOfPasses) {
    for (int id : {23, 25, 24}) {
        SCOPED_TRACE(id);
        auto theme = MakeSlotTheme(id);
        SlotPassCounts counts;
        for (long i = 0; i < 3000; ++i) {
            SlotSpinDecider decider(*theme, 3, {}, &counts);
            int stops[3];
            decider.Decide(stops);
        }
        ExpectShare(counts.forcedLosses, counts.passes, id == 24 ? 0.0 : 0.05, "forced losses");
    }
}

// A reel with no weighted symbol cell: the redraw for a symbol stops after
// 10,000 draws, logs once, and keeps the last draw.
TEST_F(SlotDecisionTest, RedrawsStopAtTheCap) {
    SlotStrips strips = SlotThemeStrips(20);
    for (int cell = 0; cell < 22; ++cell) strips.weights[1][cell] = 0;
    strips.weights[1][1] = 64;
    SlotMachineEmeraldOasis_5Line theme(&strips);
    LogCapture log;
    SlotSpinDecider decider(theme, 5, {});
    int stops[3] = {0, 0, 0};
    for (int i = 0; i < 3; ++i) decider.RedrawUntil(stops, 1, false);
    EXPECT_EQ(stops[1], 1);
    EXPECT_EQ(log.lines.size(), 1u);
    decider.Decide(stops);  // ends
    EXPECT_EQ(log.lines.size(), 1u);
}

}  // namespace
