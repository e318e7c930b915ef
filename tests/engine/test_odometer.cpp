// Odometers: digits that roll one cel at a time toward a new value, with a
// counting sound while they roll.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/zebOdometer.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebSetup.h"
#include "engine_support.h"
#include "platform/resources/ResourceManager.h"
#include "platform/base/SysInfo.h"
#include "platform/sound/VSoundManager.h"
#include "platform/test_ogg_fixture.h"
#include "platform/test_sound_support.h"

namespace {

// Also passed to AddTestSprite, so the odometers built by Make find their digit cels under this
// number.
constexpr int kDigitView = 700;
constexpr int kUpSound = 71;
constexpr int kDownSound = 72;

// Each test gets its own engine with a 21-cel digit strip, two sounds and an entered room. A digit
// d rests on cel 2 * d, the odd cels lie between two digits, and cel 20 is the blank shown for an
// unused leading place.
class OdometerTest : public ::testing::Test {
protected:
    void SetUp() override {
        (void)kNullAudioDriverChosen;
        std::vector<TestImage> cels;
        // The red value stays within a byte: the last cel, 20, gets 200.
        for (int i = 0; i < 21; ++i) cels.push_back(SolidImage(8, 12, RGBA{static_cast<uint8_t>(10 * i), 0, 0, 255}));
        AddTestSprite(kDigitView, {cels});
        for (int n : {kUpSound, kDownSound}) {
            std::vector<unsigned char> bytes = oggfixture::SineSeconds(22050, 1, 2.0);
            ResourceManager* rm = engine.app.mainResourceManager;
            auto* r = new Resource(kResOGG, n, bytes.data(), static_cast<int>(bytes.size()), rm);
            rm->AddResource(r);
            rm->FreeResource(r);
        }
        engine.app.soundManager = new VSoundManager;
        gActiveSounds.clear();
        room = engine.EnterRoom();
        ASSERT_NE(room, nullptr);
    }
    // The shell goes while the sound manager still exists, because an odometer that is deleted
    // while rolling stops its sound. The pointer is cleared because the harness is destroyed only
    // after this method and would otherwise hold a dangling one.
    void TearDown() override {
        gActiveSounds.clear();
        engine.shell.reset();
        delete engine.app.soundManager;
        engine.app.soundManager = nullptr;
    }

    // The odometer joins the plane's view list, so tests don't delete it themselves. Its leftmost
    // digit starts at (100, 50).
    zebOdometer* Make(short digits) {
        auto* odometer = new zebOdometer;
        odometer->SetPlane(engine.MainPlane());
        engine.MainPlane()->views.AddToBack(odometer);
        odometer->ParamInit(digits, kDigitView, 100, 50, 20, 9);
        odometer->Show();
        odometer->SetIncreaseSound(up);
        odometer->SetDecreaseSound(down);
        return odometer;
    }
    std::vector<int> Cels(zebOdometer* o) {
        std::vector<int> cels;
        // Digit 0 is the units, so counting down makes the result read like the written number,
        // highest place first.
        for (int i = o->GetNumDigits() - 1; i >= 0; --i) cels.push_back(o->GetDigit(i)->GetCel());
        return cels;
    }
    bool Playing(const SoundDescription& d) {
        for (int i = 0; i < gActiveSounds.size(); ++i)
            if (gActiveSounds[i] == d) return true;
        return false;
    }
    // Runs passes until the roll ends, recording each digit's distinct cels.
    std::vector<std::vector<int>> Roll(zebOdometer* o, int maxPasses = 400) {
        // Indexed by digit number, units first, which is the reverse of what Cels returns.
        std::vector<std::vector<int>> seen(static_cast<size_t>(o->GetNumDigits()));
        auto note = [&] {
            for (int i = 0; i < o->GetNumDigits(); ++i) {
                auto& s = seen[static_cast<size_t>(i)];
                int cel = o->GetDigit(i)->GetCel();
                // Only repeats in a row are dropped, so a cel that comes round again is recorded
                // again.
                if (s.empty() || s.back() != cel) s.push_back(cel);
            }
        };
        // Records the starting cels before the first tick can change them.
        note();
        // The odometer has a script only while it rolls. The pass limit ends the loop if the roll
        // never does, and the checks after it then fail instead of hanging.
        for (int pass = 0; pass < maxPasses && o->GetScript(); ++pass) {
            engine.RunTicks(1);
            note();
        }
        return seen;
    }

    SoundDescription up{kUpSound, nullptr, 5, 1, 0, 0, 1.0f, 0.5f};
    SoundDescription down{kDownSound, nullptr, 5, 1, 0, 0, 1.0f, 0.5f};
    EngineHarness engine;
    TestRoom* room = nullptr;
};

}  // namespace

TEST_F(OdometerTest, ANewOdometerShowsZeroAndBlanksRightAligned) {
    zebOdometer* o = Make(5);
    EXPECT_EQ(o->GetCounterValue(), 0);
    EXPECT_EQ(Cels(o), (std::vector<int>{20, 20, 20, 20, 0}));
    // Five digits of 8 pixels each. Digit i stands at x + 8 * (4 - i), which puts the units at 100
    // + 32 = 132.
    EXPECT_EQ(o->GetWidth(), 40);
    EXPECT_EQ(o->GetHeight(), 12);
    EXPECT_EQ(o->GetDigit(0)->GetX(), 132);  // units rightmost
    EXPECT_EQ(o->GetDigit(4)->GetX(), 100);
    EXPECT_EQ(o->GetDigit(0)->GetPlane(), engine.MainPlane());
    o->Posn(200, 60);
    EXPECT_EQ(o->GetDigit(0)->GetX(), 232);
    EXPECT_EQ(o->GetDigit(0)->GetY(), 60);
}

TEST_F(OdometerTest, SettingAtOnceShowsTheValueWithoutSound) {
    zebOdometer* o = Make(6);
    o->SetCounterValue(1234, true);
    // Two blanks fill the places that 1234 doesn't need; the other cels are twice the digits 1, 2,
    // 3 and 4.
    EXPECT_EQ(Cels(o), (std::vector<int>{20, 20, 2, 4, 6, 8}));
    EXPECT_FALSE(Playing(up));
    EXPECT_EQ(o->GetScript(), nullptr);
}

TEST_F(OdometerTest, ValuesOutsideTheDigitsAreClampedWithAnAssertion) {
    zebOdometer* o = Make(3);
    // Three digits hold at most 999, so the target becomes 999 and the assertion is the latest log
    // entry.
    o->SetCounterValue(1000, false);
    EXPECT_EQ(o->GetCounterValue(), 999);
    EXPECT_NE(engine.debugLog.back().find("Assert: false"), std::string::npos);
    // Set at once while the roll toward 999 is still pending; the digits must show the new value
    // without a tick.
    o->SetCounterValue(-5, true);
    EXPECT_EQ(o->GetCounterValue(), 0);
    EXPECT_EQ(Cels(o), (std::vector<int>{20, 20, 0}));
}

TEST_F(OdometerTest, RollingUpFromZeroToTwelve) {
    zebOdometer* o = Make(3);
    o->SetCounterValue(12, false);
    EXPECT_EQ(o->GetCounterValue(), 12);  // the target at once
    EXPECT_TRUE(Playing(up));
    std::vector<std::vector<int>> seen = Roll(o);
    // Each digit goes straight to its own target. The units take four cels from 0 to 2 and don't
    // turn through ten first.
    EXPECT_EQ(seen[0], (std::vector<int>{0, 1, 2, 3, 4}));
    // The tens leave the blank by way of cel 0, then roll to cel 2, the digit 1.
    EXPECT_EQ(seen[1], (std::vector<int>{20, 0, 1, 2}));
    EXPECT_EQ(seen[2], (std::vector<int>{20}));
    EXPECT_EQ(o->GetScript(), nullptr);
    EXPECT_FALSE(Playing(up));
}

TEST_F(OdometerTest, RollingDownFromTwelveToSeven) {
    zebOdometer* o = Make(3);
    o->SetCounterValue(12, true);
    o->SetCounterValue(7, false);
    EXPECT_TRUE(Playing(down));
    EXPECT_FALSE(Playing(up));
    std::vector<std::vector<int>> seen = Roll(o);
    // Rolling down from 2 to 7 passes 0 and wraps to cel 19, not 20, since the blank is no part of
    // the ring of digits.
    EXPECT_EQ(seen[0], (std::vector<int>{4, 3, 2, 1, 0, 19, 18, 17, 16, 15, 14}));
    // The tens are not needed for 7, so they roll down to 0 and then turn blank.
    EXPECT_EQ(seen[1], (std::vector<int>{2, 1, 0, 20}));
    EXPECT_EQ(seen[2], (std::vector<int>{20}));
    EXPECT_FALSE(Playing(down));
}

TEST_F(OdometerTest, EachStepWaitsTheCycleSpeed) {
    zebOdometer* o = Make(2);
    // The first step comes on the first tick. The next comes 14 ticks later, so cel 1 holds
    // through tick 14 and cel 2 appears on tick 15.
    o->cycleSpeed = 14;
    o->SetCounterValue(3, false);
    engine.RunTicks(1);  // the script's first step
    EXPECT_EQ(o->GetDigit(0)->GetCel(), 1);
    engine.RunTicks(13);
    EXPECT_EQ(o->GetDigit(0)->GetCel(), 1);
    engine.RunTicks(1);
    EXPECT_EQ(o->GetDigit(0)->GetCel(), 2);
}

TEST_F(OdometerTest, TheSameValueDoesNothingEvenWhileRolling) {
    zebOdometer* o = Make(3);
    o->SetCounterValue(50, false);
    zebScript* rolling = o->GetScript();
    engine.RunTicks(3);
    // The value compared is the target, already 50, and not the digits shown so far. A restart
    // would replace the script.
    o->SetCounterValue(50, false);
    EXPECT_EQ(o->GetScript(), rolling);
}

TEST_F(OdometerTest, DeletingARollingOdometerStopsItsSound) {
    zebOdometer* o = Make(3);
    o->SetCounterValue(500, false);
    engine.RunTicks(2);
    EXPECT_TRUE(Playing(up));
    // The pointer is dead after this, so only the sound list is asked.
    engine.MainPlane()->DeleteView(o, -1);
    EXPECT_FALSE(Playing(up));
}
