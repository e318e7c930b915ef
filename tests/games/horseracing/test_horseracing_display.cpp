// The race display in the running shell's main plane: the props copying
// the stepper, the position board, the photo line-up and the buttons.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "casino_shell_harness.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebGlue.h"
#include "engine/core/zebView.h"
#include "engine/text/zebText.h"
#include "games/horseracing/HorseRacingDisplay.h"
#include "platform/app/Application.h"
#include "platform/app/HeadlessWindow.h"
#include "platform/base/OSRandom.h"
#include "platform/pixels/FrameBuffer.h"
#include "shell/Money.h"
#include "support/memory_picture.h"

namespace {

int HorseDisplayTestRandom3() { return 1; }

// A race with no sound: the call's end is never heard, the race waits.
struct HorseBoardTestHooks : HorseRaceFlowHooks {
    bool UseAnnouncer() const override { return false; }
    void AddToBankAndNet(int) override {}
    void PlaySound(int, bool, bool) override {}
    bool IsSoundPlaying(int) const override { return false; }
    void StopSound(int) override {}
};

// A full-screen cel, clear but for one opaque block.
std::vector<RGBA> HorseBoardTestBlock(int left, int top, int right, int bottom, RGBA colour) {
    std::vector<RGBA> cel(640 * 480, RGBA{0, 0, 0, 0});
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) cel[static_cast<size_t>(y) * 640 + x] = colour;
    return cel;
}

class HorseDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        TheRandomGenerator().Seed(23);
        plane = ZEBMainPlane();
        ASSERT_NE(plane, nullptr);
        state.NewCard();
        state.SetupForRace();
        stepper.Start(0);
        // Lanes with the art's cel counts, so the engine keeps every cel.
        constexpr int kCels[4] = {82, 77, 46, 20};
        for (int horse = 0; horse < kHorseCount; ++horse)
            for (int view = 0; view < 4; ++view)
                AddShadedPicture(HorseViewFor(horse, view), kCels[view], 2, 2, RGBA{40, 200, 60, 255});
        AddShadedPicture(120057, 10, 2, 2, RGBA{40, 200, 60, 255});
        AddShadedPicture(120052, 5, 2, 2, RGBA{40, 200, 60, 255});
        AddShadedPicture(120048, 2, 2, 2, RGBA{40, 200, 60, 255});
        display = std::make_unique<HorseRacingDisplay>(state, plane);
        display->InitHorseStuff();
    }
    void TearDown() override { display.reset(); }
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 20000; ++i) {
            stepper.Tick(++now);
            display->CycleHorses(stepper);
            if (done()) return true;
        }
        return false;
    }

    // The start's track (sky), a rail block in its overlay and the board's
    // picture (one half-clear pixel at 100, 100); the race started and the
    // board shown.
    void StartBoardRace(HorseRaceFlow& flow) {
        AddPlainPicture(120001, {sky}, 640, 480);
        AddMemoryPicture(120041, {HorseBoardTestBlock(560, 440, 580, 460, rail)}, 640, 480);
        std::vector<RGBA> frame = HorseBoardTestBlock(8, 8, 108, 120, board);
        frame[static_cast<size_t>(100) * 640 + 100] = RGBA{240, 220, 60, 128};
        AddMemoryPicture(120047, {frame}, 640, 480);
        display->StartRace(flow);
        ASSERT_EQ(display->TrackView(), 0);
        display->ShowHorsePositions(flow.Stepper());
        h.RunTicks(3);
    }
    void ExpectShows(int x, int y, RGBA want) {
        auto* window = pApp ? dynamic_cast<HeadlessWindow*>(pApp->mainWindow) : nullptr;
        ASSERT_NE(window, nullptr);
        ASSERT_NE(window->GetFrameBuffer(), nullptr);
        const TEX_PIXEL got = *window->GetFrameBuffer()->PixelAt(x, y);
        EXPECT_EQ(got.red, want.red) << x << "," << y;
        EXPECT_EQ(got.green, want.green) << x << "," << y;
        EXPECT_EQ(got.blue, want.blue) << x << "," << y;
    }
    TEX_PIXEL ScreenPixel(int x, int y) {
        auto* window = pApp ? dynamic_cast<HeadlessWindow*>(pApp->mainWindow) : nullptr;
        return window && window->GetFrameBuffer() ? *window->GetFrameBuffer()->PixelAt(x, y) : TEX_PIXEL{};
    }
    static constexpr RGBA sky{30, 90, 200, 255}, board{240, 220, 60, 255}, rail{200, 40, 40, 255};

    CasinoShellHarness h;
    HorseRacingState state;
    HorseRaceStepper stepper{state};
    zebPlane* plane = nullptr;
    std::unique_ptr<HorseRacingDisplay> display;
    int now = 0;
};

}  // namespace

TEST_F(HorseDisplayTest, PropsFollowTheStepperAndAHorseBehindTheViewIsHidden) {
    for (int horse = 0; horse < kHorseCount; ++horse) {
        ASSERT_NE(display->HorseProp(horse), nullptr);
        EXPECT_TRUE(display->HorseProp(horse)->IsHidden());
        EXPECT_EQ(display->HorseProp(horse)->GetID(), horse);
    }
    ASSERT_TRUE(RunUntil([&] {
        for (int h = 0; h < kHorseCount; ++h)
            if (stepper.Cel(h) == kHorseViewChangeCel[0]) return true;
        return false;
    }));
    state.MutableHorse(4).steps = 10;  // far behind as the view changes
    ASSERT_TRUE(RunUntil([&] { return stepper.View() == 1; }));
    ASSERT_LT(stepper.Cel(4), 0);
    for (int i = 0; i < 30; ++i) {
        for (int horse = 0; horse < kHorseCount; ++horse) {
            SCOPED_TRACE(horse);
            zebProp* prop = display->HorseProp(horse);
            EXPECT_EQ(prop->GetView(), HorseViewFor(horse, 1));
            if (stepper.Cel(horse) < 0) {
                EXPECT_TRUE(prop->IsHidden());
            } else {
                EXPECT_FALSE(prop->IsHidden());
                EXPECT_EQ(prop->GetCel(), stepper.Cel(horse));
            }
        }
        stepper.Tick(++now);
        display->CycleHorses(stepper);
    }
}

TEST_F(HorseDisplayTest, TheBoardPutsEachMarkerOnItsPlaceRowWithTheBackedCel) {
    state.MutableHorse(2).stake = 10;
    state.MutableHorse(2).betType = kHorseBetWin;
    ASSERT_TRUE(RunUntil([&] { return now == 300; }));
    display->ShowHorsePositions(stepper);
    int order[kHorseCount];
    stepper.PositionOrder(order);
    for (int place = 0; place < kHorseCount; ++place) {
        const int horse = order[place];
        SCOPED_TRACE(horse);
        zebView* marker = display->Marker(horse);
        ASSERT_NE(marker, nullptr);
        EXPECT_FALSE(marker->IsHidden());
        EXPECT_EQ(marker->GetY(), HorseRacingDisplay::kMarkerRowPixels * place);
        EXPECT_EQ(marker->GetCel(), 8 - 2 * horse + (horse == 2 ? 1 : 0));
    }
}

// The board and the field draw at full strength over the track: each
// opaque pixel of the board, its markers and the horses shows its own
// colour, not a blend with the track behind; a pixel the board's own
// picture makes half clear still lets the track through.
TEST_F(HorseDisplayTest, TheBoardAndTheFieldAreOpaqueOverTheTrack) {
    HorseBoardTestHooks hooks;
    HorseRaceFlow flow(state, hooks);
    state.MutableHorse(3).stake = 5;
    state.MutableHorse(3).betType = kHorseBetShow;
    StartBoardRace(flow);
    // Away from what the harness shows mid-screen.
    ExpectShows(200, 80, sky);
    ExpectShows(570, 450, rail);
    ExpectShows(20, 30, board);
    ExpectShows(107, 119, board);
    // The half-clear pixel is half board, half sky.
    const TEX_PIXEL half = ScreenPixel(100, 100);
    EXPECT_NEAR(half.red, (sky.red + board.red) / 2, 3);
    EXPECT_NEAR(half.blue, (sky.blue + board.blue) / 2, 3);
    // Each marker on its row shows its cel's own colour (the fixture's
    // shades: red 40 + 3 x cel, green 200 - 2 x cel).
    int order[kHorseCount];
    flow.Stepper().PositionOrder(order);
    for (int place = 0; place < kHorseCount; ++place) {
        const int horse = order[place];
        const int cel = 8 - 2 * horse + (horse == 3 ? 1 : 0);
        ASSERT_EQ(display->Marker(horse)->GetCel(), cel);
        ExpectShows(1, HorseRacingDisplay::kMarkerRowPixels * place + 1,
                    RGBA{static_cast<uint8_t>(40 + 3 * cel), static_cast<uint8_t>(200 - 2 * cel), 60 + 57, 255});
    }
    // Without the board the nearest horse, at the gate, is in front.
    for (int horse = 0; horse < kHorseCount; ++horse) display->Marker(horse)->Hide();
    h.RunTicks(3);
    zebProp* nearest = display->HorseProp(0);
    ASSERT_FALSE(nearest->IsHidden());
    const int cel = nearest->GetCel();
    ExpectShows(nearest->GetX(), nearest->GetY(),
                RGBA{static_cast<uint8_t>(40 + 3 * cel), static_cast<uint8_t>(200 - 2 * cel), 60 + 4, 255});
}

// The photo print fills the screen alone: the board and its markers go,
// and come back with the next race.
TEST_F(HorseDisplayTest, ThePhotoHidesTheBoardAndTheNextRaceShowsIt) {
    const RGBA print{190, 168, 128, 255};
    AddPlainPicture(120031, {print}, 640, 480);
    AddMemoryPicture(120030, {HorseBoardTestBlock(600, 460, 640, 480, print)}, 640, 480);
    HorseBoardTestHooks hooks;
    HorseRaceFlow flow(state, hooks);
    StartBoardRace(flow);
    ExpectShows(20, 30, board);
    display->SetupPhotoScreen(HorseDisplayTestRandom3);
    h.RunTicks(3);
    ExpectShows(20, 30, print);
    ExpectShows(107, 119, print);
    for (int horse = 0; horse < kHorseCount; ++horse) EXPECT_TRUE(display->Marker(horse)->IsHidden()) << horse;
    HorseRaceFlow next(state, hooks);
    display->StartRace(next);
    h.RunTicks(3);
    ExpectShows(20, 30, board);
}

TEST(HorsePhotoLayoutTest, LevelHorsesShiftAndTheLaterFinisherFallsBehind) {
    struct Case {
        int positions[kHorseCount];
        int places[kHorseCount];
        HorsePhotoSpot want[kHorseCount];
    } cases[] = {
        // Two level at cel 10: both 5 left, the second a further 2 + 1.
        {{144, 144, 130, 148, 140}, {1, 0, 3, 2, 4}, {{10, 8}, {10, 5}, {-1, 0}, {-1, 0}, {6, 0}}},
        // Level but not at cel 10: no shift.
        {{140, 140, 139, 135, 134}, {0, 1, 2, 3, 4}, {{6, 0}, {6, 0}, {5, 0}, {1, 0}, {0, 0}}},
        // A horse not yet placed counts as behind the placed one.
        {{144, 144, 0, 0, 0}, {0, -1, -1, -1, -1}, {{10, 5}, {10, 8}, {-1, 0}, {-1, 0}, {-1, 0}}},
    };
    for (const Case& c : cases) {
        HorseRacingState state;
        for (int h = 0; h < kHorseCount; ++h) {
            state.photoPosition[h] = c.positions[h];
            state.MutableHorse(h).place = c.places[h];
        }
        HorsePhotoSpot spots[kHorseCount];
        HorsePhotoLayout(state, HorseDisplayTestRandom3, spots);
        for (int h = 0; h < kHorseCount; ++h) {
            SCOPED_TRACE(h);
            EXPECT_EQ(spots[h].cel, c.want[h].cel);
            EXPECT_EQ(spots[h].xShift, c.want[h].xShift);
        }
    }
}

TEST_F(HorseDisplayTest, ButtonsAreSwitchedOnlyWhenThereIsOne) {
    display->DisableButton(2);  // none yet: nothing happens
    display->EnableButton(2);
    zebButton* button = plane->AddButton(nullptr, 2, 0, 480, 439, 2, "", 0, 0, 0, 0, 0);
    ASSERT_NE(button, nullptr);
    display->DisableButton(2);
    EXPECT_FALSE(button->IsEnabled());
    display->EnableButton(2);
    EXPECT_TRUE(button->IsEnabled());
    display->DisableButton(7);
    EXPECT_TRUE(button->IsEnabled());
    plane->DeleteButton(button, 2);
}

TEST_F(HorseDisplayTest, TheCardShowsOddsChosenOddsPayoutsAndTotals) {
    display->InitCardTexts();
    display->ShowHorseOdds();
    for (int horse = 0; horse < kHorseCount; ++horse) {
        for (int type = 0; type < 3; ++type) {
            const HorseOdds& o = state.Horse(horse).odds[type];
            const std::string want = std::to_string(o.num) + " - " + std::to_string(o.den) + " ";
            EXPECT_EQ(want, display->OddsText(horse, type)->GetText());
            EXPECT_EQ(display->OddsText(horse, type)->GetX(),
                      (type == 0 ? 302 : type == 1 ? 403 : 490) - (o.den == 2 ? 14 : 17));
        }
    }
    // A stake without a type flashes the warning and pays nothing yet.
    state.SetStakeText(1, "10");
    display->UpdateTotalBetText();
    display->UpdateWinPlaceShow();
    EXPECT_TRUE(display->Flashing());
    EXPECT_STREQ(display->TotalBetText()->GetText(), "$10");
    EXPECT_TRUE(display->BetOddsText(1)->IsHidden());
    EXPECT_TRUE(display->TotalPayoutText()->IsHidden());
    EXPECT_TRUE(display->ChipView(1)->IsHidden());

    state.ChooseBetType(1, kHorseBetPlace);
    display->UpdateTotalBetText();
    display->UpdateWinPlaceShow();
    EXPECT_FALSE(display->Flashing());
    const HorseOdds& place = state.Horse(1).odds[kHorseBetPlace];
    EXPECT_EQ(std::to_string(place.num) + " - " + std::to_string(place.den), display->BetOddsText(1)->GetText());
    const int won = 10 * place.num / place.den;
    ASSERT_EQ(state.CardPayout(1), won);
    char money[32];
    EXPECT_STREQ(display->PayoutText(1)->GetText(), MoneyToString(won, money));
    EXPECT_STREQ(display->TotalPayoutText()->GetText(), money);
    EXPECT_FALSE(display->ChipView(1)->IsHidden());
    for (int horse : {0, 2, 3, 4}) EXPECT_TRUE(display->ChipView(horse)->IsHidden()) << horse;

    // Set twice, the card keeps one of each text.
    zebText* first = display->OddsText(0, 0);
    display->InitCardTexts();
    EXPECT_EQ(first, display->OddsText(0, 0));
}

TEST_F(HorseDisplayTest, TheStandingsPutEachHorseOnItsPlaceRowAndPayOnlyWhatItsTypeCovers) {
    for (int view : {120023, 120053, 120054, 120055}) AddShadedPicture(view, 5, 2, 2, RGBA{40, 200, 60, 255});
    struct Bet {
        int horse, type, place;
        bool paid;
    } bets[] = {
        {0, kHorseBetWin, 1, false},  // second on a win bet
        {1, kHorseBetShow, 0, true},  // a show bet on the winner
        {2, kHorseBetPlace, 2, false},
        {3, kHorseBetNone, 3, false},
        {4, kHorseBetShow, 4, false},
    };
    for (const Bet& b : bets) {
        state.SetStakeText(b.horse, "10");
        if (b.type != kHorseBetNone) state.ChooseBetType(b.horse, b.type);
        state.BookHorse(b.horse);
        state.MutableHorse(b.horse).place = b.place;
        state.MutableHorse(b.horse).lengthsBehind = b.place * 2;
    }
    constexpr int kRowY[kHorseCount] = {304, 321, 338, 355, 372};
    char money[40];
    display->SetupStandings();
    for (const Bet& b : bets) {
        SCOPED_TRACE(b.horse);
        EXPECT_EQ(display->StandingsColour(b.horse)->GetY(), kRowY[b.place]);
        EXPECT_EQ(display->StandingsColour(b.horse)->GetCel(), 4 - b.horse);
        EXPECT_EQ(std::to_string(b.place * 2), display->LengthsText(b.horse)->GetText());
        const int paid = state.GetFinalPayout(b.horse);
        EXPECT_EQ(b.paid, paid > 0);
        MoneyToString(MakeMoney(paid, 0), money, true, true, false);
        EXPECT_STREQ(display->StandingsPayoutText(b.horse)->GetText(), money);
        if (b.place < 3) {
            EXPECT_EQ(display->PlaceView(b.place)->GetCel(), 4 - b.horse);
        }
    }
    EXPECT_STREQ(display->StandingsPayoutText(0)->GetText(), "$0.00");
    display->HideResults();
    for (int horse = 0; horse < kHorseCount; ++horse) EXPECT_TRUE(display->LengthsText(horse)->IsHidden());
}
