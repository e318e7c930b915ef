// A thousand seeded spins of machine 23 at three credits played through the
// room (the display plays each spin at once): every cent is accounted for,
// and the return lies within four standard errors of the exact one.

#include <gtest/gtest.h>

#include <cmath>

#include "SlotRoomTestSupport.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "support/odds_run.h"

namespace {

TEST(SlotsRoomSlow, MachineTwentyThreeThroughTheRoomKeepsItsReturn) {
    const OddsRun run = RunOddsProgram(ODDS, "slots --bet machine-23-3 --rounds 1 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.bets.count("machine-23-3"));
    const double exact = run.bets.at("machine-23-3").first;

    CasinoHarnessOptions options;
    options.seed = 2323;
    SlotRoomHarness s(10000, options);
    TheRandomGenerator().Seed(2323);
    SlotMachineRoom& room = s.EnterAt(23, kSlotDollarDenomination);
    const int64_t start = s.HostMoney();
    constexpr int kSpins = 1000;
    double sum = 0, squares = 0;
    int64_t won = 0;
    room.InsertCredits(3000);
    for (int spin = 0; spin < kSpins; ++spin) {
        const int before = s.Machine().GetCredits();
        room.DoClick(kSlotPlayMax);
        ASSERT_EQ(s.Machine().GetCreditsBet(), 0);
        const int win = s.Machine().GetCredits() - (before - 3);
        won += win;
        const double net = win / 3.0 - 1;
        sum += net;
        squares += net * net;
    }
    EXPECT_EQ(s.HostMoney(), start + (won - 3 * kSpins) * 100);
    room.ReturnBetsToPlayer(0);
    EXPECT_EQ(s.host->GetBank().Cents(), start + (won - 3 * kSpins) * 100);
    const double mean = sum / kSpins;
    const double se = std::sqrt(std::max(0.0, squares / kSpins - mean * mean) / kSpins);
    EXPECT_NEAR(mean * 100, exact, 4 * se * 100);
}

}  // namespace
