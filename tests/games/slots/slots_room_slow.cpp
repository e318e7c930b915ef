// A thousand seeded spins of machine 23 at three credits played through the
// room (the display plays each spin at once): every cent is accounted for,
// and the return and the share of paying spins lie within four standard
// errors of the exact ones. The return's error comes from the exact spread
// of a spin's pay: a thousand spins rarely see the big wins, so their own
// spread would understate it.

#include <gtest/gtest.h>

#include <cmath>

#include "SlotRoomTestSupport.h"
#include "casino/money/NullCasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/slots/SlotProgressive.h"
#include "games/slots/SlotReturnCalculator.h"
#include "games/slots/SlotThemes.h"
#include "platform/base/OSRandom.h"
#include "support/odds_run.h"

namespace {

TEST(SlotsRoomSlow, MachineTwentyThreeThroughTheRoomKeepsItsReturn) {
    const OddsRun run = RunOddsProgram(ODDS, "slots --bet machine-23-3 --rounds 1 2>/dev/null");
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.bets.count("machine-23-3"));
    const double exact = run.bets.at("machine-23-3").first;
    ASSERT_TRUE(run.hits.count("machine-23-3"));
    const double hitShare = run.hits.at("machine-23-3") / 100;
    NullCasinoSeam atStart;
    const SlotExactFigures figures =
        SlotExactReturn(*MakeSlotTheme(23), 3, SlotProgressiveOfferFor(23, kSlotDollarDenomination, atStart.pools));
    ASSERT_NEAR(figures.returnPercent, exact, 1e-3);

    CasinoHarnessOptions options;
    options.seed = 2323;
    SlotRoomHarness s(10000, options);
    TheRandomGenerator().Seed(2323);
    SlotMachineRoom& room = s.EnterAt(23, kSlotDollarDenomination);
    const int64_t start = s.HostMoney();
    constexpr int kSpins = 1000;
    double sum = 0;
    int64_t won = 0;
    int paying = 0;
    room.InsertCredits(3000);
    for (int spin = 0; spin < kSpins; ++spin) {
        const int before = s.Machine().GetCredits();
        room.DoClick(kSlotPlayMax);
        ASSERT_EQ(s.Machine().GetCreditsBet(), 0);
        const int win = s.Machine().GetCredits() - (before - 3);
        won += win;
        paying += win > 0;
        sum += win / 3.0 - 1;
    }
    EXPECT_EQ(s.HostMoney(), start + (won - 3 * kSpins) * 100);
    room.ReturnBetsToPlayer(0);
    EXPECT_EQ(s.host->GetBank().Cents(), start + (won - 3 * kSpins) * 100);
    const double mean = sum / kSpins;
    EXPECT_NEAR(mean * 100, exact, 4 * figures.deviationPercent / std::sqrt(kSpins));
    EXPECT_NEAR(static_cast<double>(paying) / kSpins, hitShare, 4 * std::sqrt(hitShare * (1 - hitShare) / kSpins));
}

}  // namespace
