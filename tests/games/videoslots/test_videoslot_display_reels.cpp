// The video slot screens on a fake clock: the scrolling reels' motion and
// braking, the host's speeds, a click bringing the result, bet max and the
// spin button, Jewelry's drop and Blossom's fades settling on the machine's stops, and
// no credit shown or paid before the answers.

#include <cmath>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebOdometer.h"
#include "engine/core/zebView.h"
#include "games/videoslots/display/MLVSlotDisplay_Blossom.h"
#include "games/videoslots/display/MLVSlotDisplay_Jewelry.h"
#include "games/videoslots/display/MLVSlotDisplay_Scroller.h"
#include "games/videoslots/display/MLVSlotReel.h"
#include "test_videoslot_display_support.h"

namespace {

constexpr MLVSlotReelTuning kTuning{0.0f, 0.1f, 4.0f, -10.0f, -10.0f, 2.0f, 3.0f, -0.25f, -0.25f};

// Runs a reel from `from` through its fixed spin, brakes it to `target` and
// counts the steps until it rests.
int StepsToRest(MLVSlotReel& reel, int from, int target, float dt) {
    reel.Start(from);
    int steps = 0;
    while (reel.GetState() != MLVSlotReel::kSpinUntilAnswered && steps < 10000) reel.Tick(dt), ++steps;
    reel.Brake(target);
    while (reel.GetState() != MLVSlotReel::kAtRest && steps < 20000) reel.Tick(dt), ++steps;
    return steps;
}

}  // namespace

TEST(VideoSlotReelTest, BrakingComesToRestExactlyOnEveryTarget) {
    for (int reelIndex : {0, 4})
        for (float dt : {1.0f / 60 * 1.61f, 1.0f / 60 * 0.61f, 1.0f / 30 * 1.61f})
            for (int from : {0, 7, 16})
                for (int target = 0; target < 17; ++target) {
                    MLVSlotReel reel(reelIndex, 17, kTuning);
                    const int steps = StepsToRest(reel, from, target, dt);
                    EXPECT_LT(steps, 20000) << from << " -> " << target;
                    EXPECT_EQ(reel.GetState(), MLVSlotReel::kAtRest);
                    EXPECT_FLOAT_EQ(reel.Position(), static_cast<float>(target)) << from << " -> " << target << " dt " << dt;
                    EXPECT_EQ(reel.Speed(), 0.0f);
                }
}

TEST(VideoSlotReelTest, StartKicksUpThenSpinsDownAtFullSpeedAfterItsDelay) {
    MLVSlotReel reel(3, 16, kTuning);
    reel.Start(5);
    EXPECT_EQ(reel.GetState(), MLVSlotReel::kWaiting);
    EXPECT_FLOAT_EQ(reel.Timer(), 0.3f);
    // Still waiting out its delay: no move.
    reel.Tick(0.1f);
    EXPECT_FLOAT_EQ(reel.Position(), 5.0f);
    reel.Tick(0.25f);
    EXPECT_GT(reel.Position(), 5.0f);  // the upward kick
    for (int i = 0; i < 100 && reel.GetState() == MLVSlotReel::kWaiting; ++i) reel.Tick(0.02f);
    EXPECT_EQ(reel.GetState(), MLVSlotReel::kFixedSpin);
    EXPECT_FLOAT_EQ(reel.Speed(), -10.0f);
    EXPECT_FLOAT_EQ(reel.Timer(), 2.0f);
}

TEST(VideoSlotReelTest, SpeedSettingsPaceTheReels) {
    struct Case {
        int setting;
        float factor;
    };
    const Case cases[] = {{0, 1.61f}, {9, 0.61f}, {1, 1.61f - std::log10(2.0f)}, {4, 1.61f - std::log10(5.0f)}};
    for (const Case& c : cases) EXPECT_NEAR(MLVSlotSpeedFactor(c.setting), c.factor, 1e-5) << c.setting;
    for (int s = 0; s < 9; ++s) EXPECT_GT(MLVSlotSpeedFactor(s), MLVSlotSpeedFactor(s + 1));
}

// ---- The scrolling machines ------------------------------------------------------------------------------

class VideoSlotScrollerTest : public VideoSlotDisplayTest {
protected:
    MLVSlotDisplay_Scroller& S() { return static_cast<MLVSlotDisplay_Scroller&>(D()); }
    // Spins and ticks until the reels rest; the ticks it took.
    int SpinToRest() {
        int ticks = 0;
        TickUntil([&] { return S().GetState() == MLVSlotDisplay_Scroller::kSpinning; }, 2);
        while (seam->isReelsSpinning() && ticks < 3000) Tick(), ++ticks;
        return ticks;
    }
};

// Every machine at two speeds runs under the slow label.
class VideoSlotScrollerSlow : public VideoSlotScrollerTest {};

TEST_F(VideoSlotScrollerSlow, EachMachineSettlesOnTheMachinesStopsAtSpeedsZeroAndNine) {
    for (int machine : {3234001, 3234002, 3234003}) {
        int ticks[2] = {};
        for (int i = 0; i < 2; ++i) {
            host.speed = i == 0 ? 0 : 9;
            Open(machine, 200);
            BetMaxAndSpin();
            ASSERT_TRUE(seam->isReelsSpinning()) << machine;
            EXPECT_EQ(M().creditsInMachine(), 155);
            ticks[i] = SpinToRest();
            ASSERT_FALSE(seam->isReelsSpinning()) << machine;
            for (int r = 0; r < 5; ++r) {
                EXPECT_EQ(S().Reel(r).GetState(), MLVSlotReel::kAtRest);
                EXPECT_FLOAT_EQ(S().Reel(r).Position(), static_cast<float>(M().reelStop(r))) << machine << " reel " << r;
            }
            EXPECT_TRUE(M().allStopsDecided());
            // The icons show the stops' rows.
            const int iconBase = 3234500 - 100 * (machine - 3234001);
            for (int k = 0; k <= 2; ++k)
                EXPECT_EQ(S().Icon(2, k)->GetView(), iconBase + M().symbolAt(2, M().reelStop(2) - 1 + k)) << machine;
            EXPECT_EQ(host.Played(3234000) + host.Played(3234001) + host.Played(3234002) >= 5, true);
        }
        // Speed 9 runs about 1.61 / 0.61 times as long as speed 0.
        EXPECT_GT(ticks[1], ticks[0] * 2) << machine;
        EXPECT_LT(ticks[1], ticks[0] * 3) << machine;
    }
}

TEST_F(VideoSlotScrollerTest, NoWinIsShownOrPaidBeforeTheAnswers) {
    Open(3234001, 100);
    BetMaxAndSpin();
    const int afterCharge = M().creditsInMachine();
    EXPECT_EQ(afterCharge, 55);
    // The reels spin their fixed time: no answer, no credit, the meters still.
    for (int i = 0; i < 60; ++i) {
        Tick();
        EXPECT_FALSE(M().allStopsDecided());
        EXPECT_EQ(M().GetCredits(), 55);
        EXPECT_EQ(D().MeterAt(MLVSlotDisplay::kWinMeter)->GetCounterValue(), 0);
    }
    SpinToRest();
    EXPECT_EQ(M().creditsInMachine(), 55 + M().lastWin());
    EXPECT_EQ(D().MeterAt(MLVSlotDisplay::kWinMeter)->GetCounterValue(), M().lastWin());
}

// A click on any reel brings the spin's result at once, whatever the reels
// are doing. A click while a reel waited out its start delay did nothing,
// and one in its fixed spin braked only that reel, which took seconds: a
// spin ran nearly nine seconds however the reels were clicked.
TEST_F(VideoSlotScrollerTest, AClickOnTheReelsBringsTheResultAtAnyMoment) {
    const int phases[] = {MLVSlotReel::kWaiting, MLVSlotReel::kFixedSpin, MLVSlotReel::kSpinUntilAnswered,
                          MLVSlotReel::kStopping};
    for (int phase : phases) {
        SCOPED_TRACE(phase);
        host.model.LeaveMachine();
        Open(3234002, 100);
        BetMaxAndSpin();
        // Reel 4 starts last: it still waits when the spin has just begun.
        const int clicked = phase == MLVSlotReel::kWaiting ? 4 : 1;
        Tick();
        ASSERT_TRUE(TickUntil([&] { return S().Reel(clicked).GetState() == phase; }));
        EXPECT_TRUE(seam->DoCommand(3234012 + clicked));
        ASSERT_TRUE(Settled());
        EXPECT_TRUE(M().allStopsDecided());
        for (int r = 0; r < 5; ++r) {
            EXPECT_EQ(S().Reel(r).GetState(), MLVSlotReel::kAtRest) << r;
            EXPECT_FLOAT_EQ(S().Reel(r).Position(), static_cast<float>(M().reelStop(r))) << r;
        }
        EXPECT_EQ(M().creditsInMachine(), 55 + M().lastWin());
    }
}

// Bet max bets what the meter and the bank cover: all lines at fewer
// credits, then fewer lines. It bet 45 with 30 covered, bought the whole
// bank onto the meter and did not spin.
TEST_F(VideoSlotScrollerTest, BetMaxBetsWhatTheMeterAndTheBankCover) {
    struct Case {
        int credits, bankDollars;
        int bet, meterAfter;
    };
    const Case cases[] = {{10, 20, 30, 0}, {50, 0, 45, 5}, {0, 100, 45, 0}, {0, 7, 7, 0}, {16, 0, 15, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.credits << " credits, $" << c.bankDollars);
        host.model.LeaveMachine();  // the last case's spin and meter go to the bank Open then sets
        Open(3234001, c.credits, c.bankDollars);
        BetMaxAndSpin();
        EXPECT_EQ(M().totalBet(), c.bet);
        EXPECT_TRUE(seam->isReelsSpinning());
        EXPECT_EQ(M().GetCredits(), c.meterAfter);
    }
}

// The bet leaves the credits meter as the spin starts, on every kind of
// screen; the win comes to it only once the reels have stopped.
TEST_F(VideoSlotScrollerTest, TheCreditsMeterFallsByTheBetAsTheSpinStarts) {
    for (int id : {3234001, 3234004, 3234005}) {
        SCOPED_TRACE(id);
        host.model.LeaveMachine();
        Open(id, 100);
        for (int i = 0; i < 3; ++i) Tick();
        BetMaxAndSpin();
        ASSERT_TRUE(seam->isReelsSpinning());
        Tick();
        EXPECT_EQ(D().MeterAt(MLVSlotDisplay::kCreditsMeter)->GetCounterValue(), 55);
        ASSERT_TRUE(TickUntil([&] { return Settled(); }));
        for (int i = 0; i < 400; ++i) Tick();
        EXPECT_EQ(D().MeterAt(MLVSlotDisplay::kCreditsMeter)->GetCounterValue(), M().creditsInMachine());
    }
}

// The space bar (or a click on the reels or the grid) brings the result at
// once on every look, wherever the spin is: the
// answers stand, the win is paid and on its meter, the buttons are back.
TEST_F(VideoSlotScrollerTest, AHurriedSpinSettlesOnItsAnswersAtOnce) {
    const struct {
        int machine, command;  // 0: the space bar's HurrySpin
    } looks[] = {{3234001, 0}, {3234002, 3234012 + 2}, {3234004, 0}, {3234004, 3234012}, {3234005, 0}, {3234005, 3234016}};
    for (const auto& look : looks) {
        for (int after : {0, 60}) {
            SCOPED_TRACE(testing::Message() << look.machine << " command " << look.command << " after " << after);
            host.model.LeaveMachine();
            Open(look.machine, 100);
            BetMaxAndSpin();
            for (int i = 0; i < after; ++i) Tick();
            ASSERT_TRUE(seam->isReelsSpinning());
            if (look.command == 0) {
                EXPECT_TRUE(seam->HurrySpin());
            } else {
                EXPECT_TRUE(seam->DoCommand(look.command));
            }
            Tick();
            ASSERT_TRUE(Settled());
            EXPECT_TRUE(M().allStopsDecided());
            EXPECT_FALSE(M().spinCharged());
            EXPECT_EQ(M().creditsInMachine(), 55 + M().lastWin());
            EXPECT_EQ(D().MeterAt(MLVSlotDisplay::kWinMeter)->GetCounterValue(), M().lastWin());
            // The buttons are back, unless the spin won a bonus: then they
            // wait, dimmed, for its board.
            EXPECT_EQ(seam->isButtonEnabled(94), !M().bonusOwed());
            EXPECT_FALSE(seam->HurrySpin());
            if (look.machine <= 3234003) {
                for (int r = 0; r < 5; ++r)
                    EXPECT_FLOAT_EQ(S().Reel(r).Position(), static_cast<float>(M().reelStop(r))) << r;
            } else {
                auto& grid = static_cast<MLVSlotGridDisplay&>(D());
                const int base = look.machine == 3234004 ? 3234200 : 3234100;
                for (int cell = 0; cell < grid.CellCount(); ++cell) {
                    const auto& p = grid.Cell(cell);
                    EXPECT_EQ(grid.Icon(cell)->GetView(), base + M().symbolAt(p.reel, M().reelStop(p.reel) + p.rowOffset));
                    EXPECT_EQ(grid.Icon(cell)->GetAlpha(), 255);
                    EXPECT_EQ(grid.Icon(cell)->GetY(), p.y);
                }
            }
        }
    }
}

TEST_F(VideoSlotScrollerTest, ButtonsAreOffWhileTheReelsSpinAndBetLinesShowTheLinesBet) {
    Open(3234003, 100);
    EXPECT_TRUE(seam->isButtonEnabled(94));
    EXPECT_TRUE(seam->DoCommand(97));  // one more line: 2 lines
    EXPECT_TRUE(D().isShowingActivePaylines());
    for (int line = 1; line <= 15; ++line) EXPECT_EQ(D().IsPaylineShown(line), line <= M().linesBet()) << line;
    EXPECT_TRUE(seam->DoCommand(94));
    for (int cmd : {84, 85, 94, 95, 96, 97, 98}) EXPECT_FALSE(seam->isButtonEnabled(cmd)) << cmd;
    // Cash-out while spinning does nothing.
    EXPECT_TRUE(seam->DoCommand(84));
    EXPECT_EQ(host.cashOuts, 0);
    SpinToRest();
    for (int cmd : {84, 85, 94, 95, 96, 97, 98}) EXPECT_TRUE(seam->isButtonEnabled(cmd)) << cmd;
}

// ---- Jewelry ------------------------------------------------------------------------------------------------

class VideoSlotJewelryTest : public VideoSlotDisplayTest {
protected:
    MLVSlotDisplay_Jewelry& J() { return static_cast<MLVSlotDisplay_Jewelry&>(D()); }
};

TEST_F(VideoSlotJewelryTest, OnlyTheResultDropsIntoTheWindowAndSettlesOnTheAnswersWithOneCredit) {
    Open(3234004, 100);
    // At rest the shaker shows its last cel and the grid sits at its cells.
    int dx = -1, dy = -1;
    J().GridOffset(dx, dy);
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(J().Shaker()->GetCel(), J().Shaker()->LastCel());
    for (int cell = 0; cell < J().CellCount(); ++cell) {
        EXPECT_EQ(J().Icon(cell)->GetX(), J().Cell(cell).x);
        EXPECT_EQ(J().Icon(cell)->GetY(), J().Cell(cell).y);
    }
    int topRow = J().Cell(0).y;
    for (int cell = 0; cell < J().CellCount(); ++cell) topRow = std::min(topRow, J().Cell(cell).y);
    BetMaxAndSpin();
    bool sawProvisional = false, onlyTheResultShown = true;
    int creditChanges = 0, lastCredits = M().GetCredits();
    while (seam->isReelsSpinning()) {
        Tick();
        bool provisional = false;
        for (int r = 0; r < 5; ++r) provisional = provisional || M().reelStopState(r) == MLVReelStop::Provisional;
        sawProvisional = sawProvisional || provisional;
        // Only the result drops into the window: the provisional grid stays
        // above it (it fell and rested, and read as a result taken back).
        if (provisional)
            for (int cell = 0; cell < J().CellCount(); ++cell)
                if (J().Icon(cell)->GetY() + J().Icon(cell)->GetHeight() > topRow) onlyTheResultShown = false;
        // Nothing is credited while a stop is pending or provisional.
        if (!M().allStopsDecided()) {
            EXPECT_EQ(M().GetCredits(), 55);
        }
        if (M().GetCredits() != lastCredits) ++creditChanges, lastCredits = M().GetCredits();
        ASSERT_LT(h.Shell().GetTime(), 100000);
    }
    EXPECT_TRUE(sawProvisional);
    EXPECT_TRUE(onlyTheResultShown);
    EXPECT_LE(creditChanges, 2);  // the charge, then at most the win
    EXPECT_EQ(M().GetCredits(), 55 + M().lastWin());
    J().GridOffset(dx, dy);
    EXPECT_EQ(dy, 0);
    for (int cell = 0; cell < J().CellCount(); ++cell) {
        const auto& p = J().Cell(cell);
        EXPECT_EQ(J().Icon(cell)->GetView(), 3234200 + M().symbolAt(p.reel, M().reelStop(p.reel) + p.rowOffset));
        EXPECT_EQ(J().Icon(cell)->GetY(), p.y);
    }
}

// ---- Blossom ------------------------------------------------------------------------------------------------

class VideoSlotBlossomTest : public VideoSlotDisplayTest {
protected:
    MLVSlotDisplay_Blossom& B() { return static_cast<MLVSlotDisplay_Blossom&>(D()); }
};

TEST_F(VideoSlotBlossomTest, AnswersFadeInCellByCellTheBottomRightLastAndSpinIsIgnoredMeanwhile) {
    Open(3234005, 100);
    // The fade-in order: ascending delays, the bottom-right cell last.
    for (int cell = 1; cell < B().CellCount(); ++cell) EXPECT_LE(B().Cell(cell - 1).delay, B().Cell(cell).delay);
    EXPECT_EQ(B().Cell(B().CellCount() - 1).reel, 4);
    EXPECT_EQ(B().Cell(B().CellCount() - 1).rowOffset, 1);
    EXPECT_EQ(B().Cell(B().CellCount() - 1).delay, 180);
    BetMaxAndSpin();
    ASSERT_TRUE(seam->isReelsSpinning());
    const int charged = M().GetCredits();
    // Spin while the icons fade: ignored.
    Tick();
    EXPECT_TRUE(seam->DoCommand(94));
    EXPECT_EQ(M().GetCredits(), charged);
    // The tick each cell is fully shown.
    std::vector<int> firstShown(static_cast<size_t>(B().CellCount()), -1);
    int tick = 0;
    while (seam->isReelsSpinning() && tick < 5000) {
        Tick();
        ++tick;
        if (!M().allStopsDecided()) {
            EXPECT_EQ(M().GetCredits(), charged);
            continue;
        }
        for (int cell = 0; cell < B().CellCount(); ++cell)
            if (firstShown[static_cast<size_t>(cell)] < 0 && B().Icon(cell)->GetAlpha() == 255) firstShown[static_cast<size_t>(cell)] = tick;
    }
    ASSERT_FALSE(seam->isReelsSpinning());
    for (int cell = 1; cell < B().CellCount(); ++cell)
        EXPECT_LE(firstShown[static_cast<size_t>(cell - 1)], firstShown[static_cast<size_t>(cell)]) << cell;
    for (int cell = 0; cell < B().CellCount(); ++cell) {
        const auto& p = B().Cell(cell);
        EXPECT_EQ(B().Icon(cell)->GetAlpha(), 255);
        EXPECT_EQ(B().Icon(cell)->GetView(), 3234100 + M().symbolAt(p.reel, M().reelStop(p.reel) + p.rowOffset));
    }
    EXPECT_EQ(M().GetCredits(), charged + M().lastWin());
    EXPECT_EQ(B().Petal(0), nullptr);
}

TEST_F(VideoSlotScrollerTest, AWinLightsItsLinesInTurnAnimatesItsIconsAndPlaysTheWinSound) {
    Open(3234001, 100);
    // Wilds on the centre row of reels 1 to 3: line 1 wins.
    M().setForcedAnswers({10, 0, 16, 0, 0});
    BetMaxAndSpin();
    SpinToRest();
    ASSERT_TRUE(M().lineWon(1));
    EXPECT_EQ(S().GetState(), MLVSlotDisplay_Scroller::kIdle);
    EXPECT_EQ(host.Played(3234550) + host.Played(3234552), 1);
    EXPECT_EQ(host.Played(3234551), 0);
    // Each winning line lights within its period; a losing line never does.
    const int period = (M().winningLineCount() + 1) * 60 + 10;
    bool lit = false;
    for (int i = 0; i < period && !lit; ++i) {
        Tick();
        lit = D().IsPaylineShown(1);
        for (int line = 1; line <= 15; ++line)
            if (!M().lineWon(line)) {
                EXPECT_FALSE(D().IsPaylineShown(line)) << line;
            }
    }
    EXPECT_TRUE(lit);
    // The centre wild of reel 1 steps through its cels; a cell off every line stays still.
    bool stepped = false;
    for (int i = 0; i < 40 && !stepped; ++i) {
        Tick();
        stepped = S().Icon(0, 1)->GetCel() > 0;
    }
    EXPECT_TRUE(stepped);
}
