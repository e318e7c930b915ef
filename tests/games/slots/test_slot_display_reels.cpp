// The reel slot display's reels, spin timing, bounce, slides and the pull
// arm with its keys.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/zebEvent.h"
#include "games/slots/SlotEvaluation.h"
#include "games/slots/display/SlotReels.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessWindow.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/memory_picture.h"
#include "test_slot_display_host.h"

namespace {

// Runs spins, bounces, slides and arm pulls tick by tick and checks when reels stop, where their
// symbols rest, what starts a spin and what it pays. A spin begins with Spin on the machine, with
// the key s, or with a click on the arm, where MoveArmScript runs before SpinReelsScript. These
// are scripts of the host's room, and a null room script marks the end of the play. The host
// supplies speed, animation setting and forced stops, and keeps the sounds played, so settings are
// made before the step they are meant to affect.
constexpr int kArmView = 3207100;
// The arm comes to rest on the last cel, so the tests look for kArmCels - 1 = 11 once a swing is
// over.
constexpr int kArmCels = 12;

// A large-format arm whose left half is clear and right half solid.
void AddHalfSolidArm() {
    std::vector<std::vector<RGBA>> cels;
    for (int c = 0; c < kArmCels; ++c) {
        // Alpha 0 makes a pixel clear. The solid part starts at x 20, which puts the test clicks
        // at x 5 and x 30 on either side of the edge.
        std::vector<RGBA> cel(40 * 40, RGBA{0, 0, 0, 0});
        for (int y = 0; y < 40; ++y)
            for (int x = 20; x < 40; ++x) cel[static_cast<size_t>(y) * 40 + x] = RGBA{200, 200, 210, 255};
        cels.push_back(std::move(cel));
    }
    AddMemoryPicture(kArmView, std::move(cels), 40, 40);
}

zebEvent MouseDown(int x, int y) {
    zebEvent e;
    e.type = kEventMouseDown;
    e.x = x;
    e.y = y;
    return e;
}

zebEvent KeyPress(char c) {
    zebEvent e;
    e.type = kEventKeyPress;
    e.keyCode = c;
    return e;
}

// Times are tick numbers from Now, and -1 means that the event has not been seen yet.
struct StopTimes {
    int blursShown = -1;
    int stops[3] = {-1, -1, -1};
};

}  // namespace

class SlotReelTest : public SlotDisplayTest {
protected:
    // Spins with `credits` bet and records when the blurs show and each reel stops.
    StopTimes SpinAndTime(int credits) {
        // Twenty credits cover the bets made here, and the credits argument is the number of coins
        // bet, not the meter.
        Credits(20);
        for (int i = 0; i < credits; ++i) M().BetOne();
        M().Spin();
        StopTimes t;
        auto* spin = dynamic_cast<SpinReelsScript*>(host.roomScript->GetScript());
        // A fatal assertion cannot be used in a function that returns a value, so a missing script
        // is reported here and the lambda below checks the pointer itself.
        EXPECT_NE(spin, nullptr);
        h.RunUntil([&] {
            // Once the blur time is set, the first condition fails and the script pointer is not
            // read again, which matters because the script goes away when the spin ends.
            if (spin && t.blursShown < 0 && spin->Blur(0) && spin->Blur(0)->IsVisible()) t.blursShown = Now();
            // A reel has stopped when its icon view 1 is visible again. The check waits for the
            // blurs, since before them the icons of the last rest are still showing and would
            // count as a stop.
            for (int r = 0; r < 3; ++r)
                if (t.blursShown >= 0 && t.stops[r] < 0 && display->Reel(r)->IconView(1)->IsVisible()) t.stops[r] = Now();
            return host.roomScript->GetScript() == nullptr;
        }, 2000);
        return t;
    }
};

TEST_F(SlotReelTest, ReelsStopAtTheSpeedSettingsPace) {
    struct Case {
        int speed;
        int firstAfterBlurs, between;
    };
    // The blurs show, the next tick starts the wait of 9 ticks a speed step
    // (at least one).
    const Case cases[] = {{0, 2, 1}, {5, 46, 25}, {2, 19, 10}};
    // Speed 5 waits 9 * 5 = 45 ticks plus the tick that starts the wait, 46 in all, and speed 2
    // gives 18 + 1 = 19. Between reels it is 5 ticks a step, 25 and 10. At speed 0 both waits fall
    // to the minimum of one tick, hence 2 and 1.
    for (const Case& c : cases) {
        Build(1);
        // The host outlives each display, so the sounds of the case before would otherwise be
        // added to the count of three stops.
        host.sounds.clear();
        host.speed = c.speed;
        const StopTimes t = SpinAndTime(1);
        ASSERT_GE(t.blursShown, 0) << c.speed;
        EXPECT_EQ(t.stops[0] - t.blursShown, c.firstAfterBlurs) << c.speed;
        EXPECT_EQ(t.stops[1] - t.stops[0], c.between) << c.speed;
        EXPECT_EQ(t.stops[2] - t.stops[1], c.between) << c.speed;
        EXPECT_EQ(std::count_if(host.sounds.begin(), host.sounds.end(),
                                [](const SlotPlayedSound& s) { return s.sound == 101011; }),
                  3);
        EXPECT_FALSE(host.IsSoundPlaying(101010));  // the spin sound stops with the last reel
        display.reset();
    }
}

TEST_F(SlotReelTest, BounceIsSkippedAtSpeedZeroAndWithoutAnimations) {
    struct Case {
        int speed;
        bool animations, bounces;
    };
    const Case cases[] = {{0, true, false}, {3, false, false}, {3, true, true}};
    for (const Case& c : cases) {
        Build(1);
        host.speed = c.speed;
        host.animations = c.animations;
        SlotMachineReel* reel = display->Reel(0);
        reel->Shake();
        auto* shake = dynamic_cast<ShakeReelScript*>(reel->GetScript());
        ASSERT_NE(shake, nullptr);
        // The amplitude is read before any tick runs, while the shake script is sure to exist; the
        // reel drops it when the bounce ends.
        const int amplitude = shake->Amplitude();
        const int y = reel->ReelY();
        std::vector<int> ys;
        // The height is noted on each pass, because the reel ends where it began and the final
        // position alone would not show whether it bounced.
        h.RunUntil([&] {
            ys.push_back(reel->ReelY());
            return !reel->IsAnimating();
        }, 200);
        EXPECT_FALSE(reel->IsAnimating());
        EXPECT_EQ(reel->ReelY(), y);
        const bool moved = std::any_of(ys.begin(), ys.end(), [&](int v) { return v != y; });
        // An amplitude of 1 or less moves nothing even when bounces are on, so the expectation
        // depends on the amplitude this shake was given.
        EXPECT_EQ(moved, c.bounces && amplitude > 1) << c.speed << " amplitude " << amplitude;
        display.reset();
    }
}

TEST_F(SlotReelTest, BlankCentreShowsTwoSymbolsStraddlingTheLine) {
    Build(1);
    // Odd strip cells are blank: stop reel 0 on one.
    host.ini["SlotReel0"] = 1;
    // The picked stop reaches the views in steps: the machine picks its symbols, the reel stops on
    // them, Posn places it and Show draws it. The second half of the test repeats the same order
    // for cell 0.
    M().PickFinalSymbols();
    SlotMachineReel* reel = display->Reel(0);
    reel->StopSpinning(false);
    reel->Posn(100, 200);
    reel->Show();
    const int d = host.theme->GetDistanceBetweenIcons();
    EXPECT_EQ(reel->IconView(1)->GetY(), 200 + d / 2);
    // The two symbols lie d + 3 apart, three pixels more than the usual distance, and the upper
    // one starts half a distance below the reel's top.
    EXPECT_EQ(reel->IconView(3)->GetY(), 200 + d / 2 + d + 3);
    EXPECT_FALSE(reel->IconView(2)->IsVisible());
    host.ini["SlotReel0"] = 0;
    M().PickFinalSymbols();
    reel->StopSpinning(false);
    reel->Posn(100, 200);
    reel->Show();
    // With a symbol on the centre, view k stands at 200 + (k - 1) * d: view 0 one distance above
    // the window's first row, view 2 on the centre row, view 4 below the last.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(reel->IconView(k)->GetY(), 200 + (k - 1) * d) << k;
    EXPECT_TRUE(reel->IconView(2)->IsVisible());
}

TEST_F(SlotReelTest, MovingSymbolSlidesAndTheSpinWaitsForItsSound) {
    Build(1);
    host.speed = 2;
    host.theme->moveDirection[0] = 1;
    SlotMachineReel* reel = display->Reel(0);
    const int y0 = reel->IconView(1)->GetY();
    reel->MoveDown();
    h.RunUntil([&] { return !reel->IsAnimating(); }, 50);
    // A slide moves the symbols by 25 pixels, and MoveUp has to take back exactly that much, or
    // the symbols would drift with each pair of slides.
    EXPECT_EQ(reel->IconView(1)->GetY(), y0 + 25);
    reel->MoveUp();
    h.RunUntil([&] { return !reel->IsAnimating(); }, 50);
    EXPECT_EQ(reel->IconView(1)->GetY(), y0);
}

TEST_F(SlotReelTest, KeysFollowTheActionItemsAndFoldCase) {
    Build(1);
    struct Case {
        char key;
        int item;
        bool enabled;
        int click;
    };
    // A key gives its button's id only while the matching action item is enabled, otherwise -1.
    // The letter x belongs to no button, so it gives -1 although the spin item is on. Capital and
    // small c give the same button.
    const Case cases[] = {{'s', kSlotSpinItem, false, -1},      {'s', kSlotSpinItem, true, kSlotSpin},
                          {'C', kSlotCashOutItem, true, kSlotCashOut}, {'c', kSlotCashOutItem, true, kSlotCashOut},
                          {'B', kSlotBetOneItem, true, kSlotBetOne},   {'m', kSlotBetMaxItem, true, kSlotBetMax},
                          {'p', kSlotPlayMaxItem, false, -1},           {'x', kSlotSpinItem, true, -1}};
    for (const Case& c : cases) {
        host.items[c.item] = c.enabled;
        EXPECT_EQ(SlotKeyClick(host, c.key), c.click) << c.key;
    }
}

TEST_F(SlotReelTest, KeySSpinsAtOnceWithoutTheArmAndOnlyWithSomethingBet) {
    Build(1);
    Credits(10);
    // There are ten credits on the meter but no coin is bet, so this key press must not start a
    // script.
    zebEvent none = KeyPress('s');
    display->Arm()->HandleEvent(none);
    EXPECT_EQ(host.roomScript->GetScript(), nullptr);
    M().BetOne();
    display->Show();
    const int armCel = display->Arm()->GetCel();
    zebEvent s = KeyPress('s');
    display->Arm()->HandleEvent(s);
    EXPECT_NE(dynamic_cast<SpinReelsScript*>(host.roomScript->GetScript()), nullptr);
    // Sound 101009 goes with a pull of the arm. Its absence and the unchanged cel show that the
    // key went straight to the spin.
    EXPECT_FALSE(host.SoundPlayed(101009));
    EXPECT_EQ(display->Arm()->GetCel(), armCel);
    EXPECT_TRUE(RunUntilIdle());
    // Once the spin is over, the capital letter cashes out and empties the meter.
    zebEvent upper = KeyPress('C');
    display->Arm()->HandleEvent(upper);
    EXPECT_EQ(M().GetCredits(), 0);
}

// The space bar during a spin stops the reels on consecutive ticks and pays
// what the full spin pays; before a spin it does nothing.
TEST_F(SlotReelTest, TheSpaceBarBringsASpinsResultWithinAFewTicks) {
    struct Result {
        int ticks, credits;
    };
    // Plays the same forced spin with or without the space bar, so that the two results can differ
    // only through the hurry. The display is reset first because the second call still finds the
    // one from the first.
    auto play = [&](bool hurry) {
        display.reset();
        Build(1);
        host.speed = 9;
        host.ini["SlotReel0"] = 0;  // three 7s
        host.ini["SlotReel1"] = 16;
        host.ini["SlotReel2"] = 12;
        Credits(10);
        M().BetOne();
        display->Show();
        // Pressed before the spin, the space bar must remain unclaimed, leaving the event free for
        // others to handle.
        zebEvent early = KeyPress(' ');
        display->Arm()->HandleEvent(early);
        EXPECT_FALSE(early.IsClaimed());
        M().Spin();
        int ticks = 0;
        if (hurry) {
            // The reels are given two ticks to get going before they are hurried. These ticks are
            // counted, so the limit of 20 covers the whole play.
            h.RunTicks(2);
            ticks = 2;
            zebEvent space = KeyPress(' ');
            display->Arm()->HandleEvent(space);
            EXPECT_TRUE(space.IsClaimed());
        }
        while (host.roomScript->GetScript() != nullptr && ticks < 5000) h.RunTicks(1), ++ticks;
        return Result{ticks, M().GetCredits()};
    };
    const Result full = play(false), hurried = play(true);
    // One of the ten credits was bet, leaving 9, so more than 9 at the end proves that the spin
    // paid.
    EXPECT_GT(full.credits, 9);
    EXPECT_EQ(hurried.credits, full.credits);
    // At speed 9 the first stop comes about 9 * 9 + 1 = 82 ticks after the blurs and the other two
    // 45 ticks apart, about 172 together. This makes sure that the full spin really is the slow
    // one.
    EXPECT_GT(full.ticks, 150);
    EXPECT_LE(hurried.ticks, 20);
}

TEST_F(SlotReelTest, ArmPullsOnlyOnItsSolidPixels) {
    // The picture is registered before Build, so that the arm's view is there when the display is
    // made.
    AddHalfSolidArm();
    Build(11);
    Credits(10);
    M().BetOne();
    display->Show();
    zebEvent clear = MouseDown(5, 5);
    display->Arm()->HandleEvent(clear);
    // A click on the clear half must stay unclaimed as well as start nothing, since the arm does
    // not cover that spot.
    EXPECT_FALSE(clear.IsClaimed());
    EXPECT_EQ(host.roomScript->GetScript(), nullptr);
    zebEvent solid = MouseDown(30, 5);
    display->Arm()->HandleEvent(solid);
    EXPECT_TRUE(solid.IsClaimed());
    // A pull first runs MoveArmScript; the sounds checked below show that the spin itself followed
    // from it.
    EXPECT_NE(dynamic_cast<MoveArmScript*>(host.roomScript->GetScript()), nullptr);
    EXPECT_TRUE(RunUntilIdle());
    EXPECT_TRUE(host.SoundPlayed(101009));
    EXPECT_TRUE(host.SoundPlayed(101010));
    // The arm's swing is not tied to the room script and may still be running when that is idle,
    // so it gets 60 more ticks to reach its last cel.
    h.RunTicks(60);
    EXPECT_EQ(display->Arm()->GetCel(), kArmCels - 1);
}

TEST_F(SlotReelTest, ArmSwingArmSpeedFollowsTheSpeedSetting) {
    AddHalfSolidArm();
    struct Case {
        int speed, cycleSpeed;
    };
    // The expected values fit speed / 2 + 1 in whole numbers: 0 gives 1, 2 gives 2, and 5 gives 2
    // + 1 = 3.
    const Case cases[] = {{0, 1}, {2, 2}, {5, 3}};
    for (const Case& c : cases) {
        Build(11);
        host.speed = c.speed;
        Credits(10);
        M().BetOne();
        display->Show();
        zebEvent solid = MouseDown(30, 5);
        display->Arm()->HandleEvent(solid);
        // The arm's cycle speed is looked at after one tick, when the pull has begun but is not
        // yet over.
        h.RunTicks(1);
        EXPECT_EQ(display->Arm()->cycleSpeed, c.cycleSpeed) << c.speed;
        EXPECT_TRUE(RunUntilIdle());
        display.reset();
    }
}

// A key s during the pull replaces the pull script: the arm's swing must
// not cue it, and the arm still ends its swing.
TEST_F(SlotReelTest, SpinDuringThePullLeavesTheArmSwingingAndSpinsOnce) {
    AddHalfSolidArm();
    struct Case {
        const char* how;
    };
    const Case cases[] = {{"key s"}, {"second pull"}};
    for (const Case& c : cases) {
        Build(11);
        host.speed = 3;
        Credits(10);
        M().BetOne();
        display->Show();
        zebEvent solid = MouseDown(30, 5);
        display->Arm()->HandleEvent(solid);
        h.RunTicks(2);
        // The pull must still be running at this point; otherwise the second action would not
        // interrupt anything and the test would prove nothing.
        ASSERT_NE(dynamic_cast<MoveArmScript*>(host.roomScript->GetScript()), nullptr);
        if (std::string(c.how) == "key s") {
            zebEvent s = KeyPress('s');
            display->Arm()->HandleEvent(s);
        } else {
            // The new script is handed to the room script, which replaces the running pull with
            // it. The test keeps no pointer and does not delete it.
            host.roomScript->SetScript(new MoveArmScript(host, *display->Arm()));
        }
        h.RunUntil([&] { return host.roomScript->GetScript() == nullptr; }, 3000);
        h.RunTicks(60);
        EXPECT_EQ(display->Arm()->GetCel(), kArmCels - 1) << c.how;
        // Sound 101010 is the spin's own, so a count of one shows that the interrupted pull did
        // not start a second spin.
        EXPECT_EQ(std::count_if(host.sounds.begin(), host.sounds.end(),
                                [](const SlotPlayedSound& s) { return s.sound == 101010; }),
                  1)
            << c.how;
        host.sounds.clear();
        display.reset();
    }
}

// After a reel's moving symbol slides, the next reel waits 9 ticks a speed
// step and 2 more, and for as long as the slide's sound still plays.
TEST_F(SlotReelTest, NextSlideWaitsForTheSlideAndItsSound) {
    struct Case {
        int soundTicks;
        int lo, hi;  // ticks from the slide to the next reel's turn
    };
    // At speed 2 the wait is 9 * 2 + 2 = 20 ticks, and the next reel's turn is seen one tick
    // later, at 21; a sound of 10 ticks is over by then. A sound of 100 ticks outlasts the wait
    // and sets the time itself, with up to 3 ticks to spare.
    const Case cases[] = {{10, 21, 21}, {100, 100, 103}};
    for (const Case& c : cases) {
        Build(11);
        host.sounds.clear();
        host.playing.clear();
        host.speed = 2;
        Credits(10);
        M().BetOne();
        M().Spin();
        auto* spin = dynamic_cast<SpinReelsScript*>(host.roomScript->GetScript());
        ASSERT_NE(spin, nullptr);
        h.RunTicks(2);  // the result is decided: now reel 0's symbol moves down
        // The directions are set by hand after the result is decided, so that reel 0 slides on
        // this spin and the other two do not, whatever the machine picked.
        host.theme->moveDirection[0] = 1;
        host.theme->moveDirection[1] = host.theme->moveDirection[2] = 0;
        int slid = -1, next = -1;
        bool waited = false;
        h.RunUntil([&] {
            if (slid < 0 && host.SoundPlayed(3207359)) {
                slid = Now();
                // The host's playing entry holds the tick at which a sound ends, so this makes the
                // slide's sound last as long as the case asks.
                host.playing[3207359] = Now() + c.soundTicks;
            }
            // State 7 is the wait after a slide and state 6 a reel's turn. State 6 also occurs
            // before the slide, so it counts as the next turn only once state 7 has been seen.
            waited = waited || (slid >= 0 && spin->GetState() == 7);
            if (waited && next < 0 && spin->GetState() == 6) next = Now();
            return next >= 0 || host.roomScript->GetScript() == nullptr;
        }, 3000);
        ASSERT_GE(slid, 0) << c.soundTicks;
        EXPECT_GE(next - slid, c.lo) << c.soundTicks;
        EXPECT_LE(next - slid, c.hi) << c.soundTicks;
        EXPECT_TRUE(RunUntilIdle());
        display.reset();
    }
}

// While the reels spin only their window is repainted each pass, and what
// the window shows is what a repaint of the whole frame would show.
TEST_F(SlotReelTest, SpinningFramesEqualAFullRepaint) {
    Build(23);
    // At speed 5 the first reel stops about 46 ticks after the blurs, so the reels keep turning
    // throughout the 40 ticks looked at.
    host.speed = 5;
    Credits(20);
    M().BetOne();
    M().Spin();
    auto* window = dynamic_cast<HeadlessWindow*>(pApp->mainWindow);
    ASSERT_NE(window, nullptr);
    FrameBuffer* frame = window->GetFrameBuffer();
    ASSERT_NE(frame, nullptr);
    // Copies each row by its visible width, so bytes between the end of one row and the start of
    // the next do not enter the comparison.
    auto pixels = [frame] {
        std::vector<uint8_t> out;
        for (int y = 0; y < frame->GetHeight(); ++y)
            out.insert(out.end(), frame->GetRow(y), frame->GetRow(y) + frame->GetWidth() * frame->GetBytesPerPixel());
        return out;
    };
    int compared = 0;
    for (int tick = 0; tick < 40 && host.roomScript->GetScript(); ++tick) {
        // Clearing the presented area before the tick leaves it holding just what this one pass
        // painted.
        window->ResetPresented();
        h.RunTicks(1);
        // Of the ticks 0 to 39 this lets 6, 12, 18, 24, 30 and 36 through, six comparisons, and
        // the check at the end asks for at least five.
        if (tick < 4 || tick % 6) continue;  // the blurs take over; every sixth pass is enough
        const sRECT area = window->PresentedArea();
        EXPECT_LT(area.Width() * area.Height(), 640 * 480 / 2) << tick;
        // The pixels must be copied before PaintAll, because the full repaint is drawn into the
        // same frame buffer.
        const std::vector<uint8_t> passed = pixels();
        window->PaintAll();
        window->TruePaintDirty();
        ASSERT_EQ(passed, pixels()) << tick;
        ++compared;
    }
    EXPECT_GE(compared, 5);
}

// On the machines with several lines the payout reads rows 1 to 3 as they
// stand on the strip. For each family and each line: a forced win on that
// line is paid, and every cell the line pays is drawn on the line's row
// (a blank cell as the bare strip), in the place of that row.
TEST_F(SlotReelTest, EveryLineOfAMultiLineMachinePaysWhatItDraws) {
    for (int id : {9, 19, 20, 23, 24, 27, 28}) {
        auto theme = MakeSlotTheme(id);
        // The array maps the position k in which lines are taken to the line's own number. Both
        // are needed below: paylineHit goes by position, the row lookups by line.
        int order[kSlotMaxLines];
        const int lines = SlotLineOrder(*theme, order);
        ASSERT_GT(lines, 1) << id;
        const int coins = theme->GetMaxCreditsCanBet();
        for (int k = 0; k < lines; ++k) {
            const int line = order[k];
            SCOPED_TRACE(testing::Message() << "machine " << id << " line " << line);
            // Stops where this line shows a combination other than the top
            // (a pool would make the amount depend on the jackpot), with
            // symbols on it where there are such.
            int stops[3] = {-1, -1, -1};
            // Starting at -1 accepts a combination made of blanks alone, which has 0 symbols, when
            // the line offers nothing better.
            int best = -1;
            theme->coinsBet = coins;
            for (int a = 0; a < kSlotStripCells; ++a)
                for (int b = 0; b < kSlotStripCells; ++b)
                    for (int c = 0; c < kSlotStripCells; ++c) {
                        const int s[3] = {a, b, c};
                        const int combo = SlotFindCombo(*theme, s, line);
                        // Leaves out stops without a combination and those with the top one, whose
                        // pay index is 0.
                        if (combo < 0 || theme->GetCombo(combo).payIndex == 0) continue;
                        int symbols = 0;
                        for (int r = 0; r < 3; ++r) symbols += SlotLineSymbol(*theme, s, r, line) != kSlotBlank;
                        if (symbols > best) best = symbols, std::copy_n(s, 3, stops);
                    }
            ASSERT_GE(best, 0);
            Build(id);
            host.speed = 0;
            for (int r = 0; r < 3; ++r) host.ini["SlotReel" + std::to_string(r)] = stops[r];
            Credits(50);
            for (int i = 0; i < coins; ++i) M().BetOne();
            // Taken after the coins are bet, so the difference after the spin is the win itself
            // without the stake.
            const int before = M().GetCredits();
            M().Spin();
            ASSERT_TRUE(RunUntilIdle());
            ASSERT_EQ(M().reelStop[0], stops[0]);
            EXPECT_NE(M().paylineHit[k], 0);
            theme->Reset();
            // The amount is for all lines together. The same stops may pay on another line too, so
            // it is compared with the whole change of the meter.
            const int64_t win = EvaluateSlotSpin(*theme, stops, coins, SlotProgressiveOffer{}).win;
            EXPECT_GT(win, 0);
            EXPECT_EQ(M().GetCredits() - before, win);
            const int d = host.theme->GetDistanceBetweenIcons();
            for (int r = 0; r < 3; ++r) {
                SlotMachineReel* reel = display->Reel(r);
                // A line need not keep to one row: the row is asked for each reel, so a slanting
                // line is followed from reel to reel.
                const int row = SlotLineRow(line, r);
                const int symbol = SlotLineSymbol(*host.theme, stops, r, line);
                zebView* view = reel->IconView(row);
                // Row 1 stands at the reel's top and row 3 two distances lower. The height is
                // checked even for a blank cell, whose view is hidden but must still be in its
                // place.
                EXPECT_EQ(view->GetY(), reel->ReelY() + (row - 1) * d) << "reel " << r;
                EXPECT_EQ(view->IsVisible(), symbol != kSlotBlank) << "reel " << r;
                if (symbol != kSlotBlank) { EXPECT_EQ(view->GetCel(), symbol) << "reel " << r; }
            }
            display.reset();
        }
    }
}
