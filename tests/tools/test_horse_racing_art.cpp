// The race meeting's pictures and sounds as the race display uses them:
// every view it names is in the pack with the cels it steps through, each
// horse cel is one gallop step further along its own lane, the field
// crosses the finish line at the cel the race judges it by, and the
// controls keep to the places the card puts them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "mkresources/lounges/HorseRacingArt.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

using HorseArtCel = pack::PlacedCel;

class HorseRacingArt : public ::testing::Test {
protected:
    const std::vector<HorseArtCel>& Sprite(int number) { return sprites_.Sprite(number); }

    pack::PackSprites sprites_;
};

// The leading edge of a horse cel: its nose, whichever way it runs.
int HorseArtNose(const HorseArtCel& cel, int dir) { return dir > 0 ? cel.x + cel.width : cel.x; }

TEST_F(HorseRacingArt, EveryViewTheRaceNamesHasItsCels) {
    struct Expect {
        int view;
        size_t cels;
    };
    std::vector<Expect> expected = {
        {horseart::kCardBackground, 1}, {horseart::kPhotoBackground, 1}, {horseart::kStandingsBackground, 1},
        {horseart::kPhotoOverlay, 1},   {horseart::kRaceFrame, 1},       {horseart::kRaceButton, 4},
        {horseart::kClearButton, 4},    {horseart::kPhotoButton, 4},     {horseart::kNextRaceButton, 4},
        {horseart::kLeaveButton, 4},    {horseart::kBetBoxFrame, 1},     {horseart::kFlash, 2},
        {horseart::kChip, 5},           {horseart::kMarkers, 10},        {horseart::kColourStrip, 5},
        {horseart::kHeaderLeft, 1},     {horseart::kHeaderRight, 1},
    };
    for (int view : horseart::kTrackBackgrounds) expected.push_back({view, 1});
    for (int view : horseart::kTrackOverlays) expected.push_back({view, 1});
    // Radio buttons: unchecked cels 0 to 2, checked cel 3.
    for (int view : horseart::kTypeRadios) expected.push_back({view, 4});
    for (int view : horseart::kRosettes) expected.push_back({view, 5});
    for (int h = 0; h < horseart::kHorses; ++h)
        for (int v = 0; v < 4; ++v)
            expected.push_back({horseart::kHorseViews[h][v], static_cast<size_t>(horseart::kViewCels[static_cast<size_t>(v)])});
    for (const Expect& e : expected) EXPECT_EQ(Sprite(e.view).size(), e.cels) << "view " << e.view;
    // The race runs through at least 81 and 76 steps of the first two views
    // and exactly 46 of the last: finishers wait at cel 45.
    EXPECT_GE(horseart::kViewCels[0], 81);
    EXPECT_GE(horseart::kViewCels[1], 76);
    EXPECT_EQ(horseart::kViewCels[2], 46);
    // The animated props have something to animate.
    EXPECT_GE(Sprite(horseart::kCardProp).size(), 2u);
    EXPECT_GE(Sprite(horseart::kStandingsProp).size(), 2u);
    // The screens fill the window.
    for (int view : {horseart::kCardBackground, horseart::kPhotoBackground, horseart::kStandingsBackground,
                     horseart::kTrackBackgrounds[0], horseart::kTrackBackgrounds[1], horseart::kTrackBackgrounds[2]}) {
        const std::vector<HorseArtCel>& cels = Sprite(view);
        ASSERT_EQ(cels.size(), 1u) << view;
        EXPECT_EQ(cels[0].width, 640) << view;
        EXPECT_EQ(cels[0].height, 480) << view;
        for (const RGBA& p : cels[0].pixels) ASSERT_EQ(p.alpha, 255) << view;
    }
}

TEST_F(HorseRacingArt, EachCelIsOneGallopStepFurtherAlongItsLane) {
    for (int view = 0; view < 4; ++view) {
        const int dir = horseart::RunDirection(view);
        for (int h = 0; h < horseart::kHorses; ++h) {
            SCOPED_TRACE(testing::Message() << "view " << view << " horse " << h);
            const std::vector<HorseArtCel>& cels = Sprite(horseart::kHorseViews[h][view]);
            ASSERT_EQ(cels.size(), static_cast<size_t>(horseart::kViewCels[static_cast<size_t>(view)]));
            for (size_t c = 0; c < cels.size(); ++c) {
                // The nose is where the lane puts it, give or take the
                // anti-aliased edge.
                EXPECT_NEAR(HorseArtNose(cels[c], dir), horseart::NoseX(view, static_cast<int>(c)), 3) << "cel " << c;
                if (c == 0) continue;
                const int moved = dir * (HorseArtNose(cels[c], dir) - HorseArtNose(cels[c - 1], dir));
                EXPECT_GT(moved, 0) << "cel " << c;
                EXPECT_LT(moved, 40) << "cel " << c;
                // A new moment of the stride, not the same picture shifted.
                if (cels[c].width == cels[c - 1].width && cels[c].height == cels[c - 1].height &&
                    !(view == 2 && c + 1 == cels.size())) {
                    EXPECT_NE(cels[c].pixels, cels[c - 1].pixels) << "cel " << c;
                }
            }
        }
    }
}

TEST_F(HorseRacingArt, LanesKeepTheFieldApartAndNearerLanesLower) {
    for (int view = 0; view < 4; ++view) {
        for (int h = 0; h + 1 < horseart::kHorses; ++h) {
            // Horse 0 runs in the nearest lane, drawn over the others.
            EXPECT_GT(horseart::GroundY(view, h), horseart::GroundY(view, h + 1)) << view;
            const std::vector<HorseArtCel>& nearer = Sprite(horseart::kHorseViews[h][view]);
            const std::vector<HorseArtCel>& farther = Sprite(horseart::kHorseViews[h + 1][view]);
            ASSERT_FALSE(nearer.empty());
            ASSERT_FALSE(farther.empty());
            for (size_t c = 0; c < nearer.size() && c < farther.size(); ++c)
                EXPECT_GT(nearer[c].y + nearer[c].height, farther[c].y + farther[c].height)
                    << "view " << view << " horse " << h << " cel " << c;
        }
        // Every hoof stays on the screen's track, clear of the top board.
        for (int h = 0; h < horseart::kHorses; ++h)
            for (const HorseArtCel& cel : Sprite(horseart::kHorseViews[h][view])) {
                EXPECT_GT(cel.y, 140) << view;
                EXPECT_LE(cel.y + cel.height, 480) << view;
            }
    }
}

TEST_F(HorseRacingArt, TheFieldCrossesTheLineWhereTheRaceJudgesIt) {
    // The finish line of the last track view is painted where cel 39's
    // noses are, and the photo's line under cel 10's (less the 5 pixels a
    // dead heat moves both horses back).
    EXPECT_NEAR(horseart::NoseX(2, horseart::kFinishCel), horseart::FinishLineX(), 1);
    EXPECT_NEAR(horseart::NoseX(3, horseart::kPhotoLineCel) - 5, horseart::PhotoLineX(), 1);
    const std::vector<HorseArtCel>& stretch = Sprite(horseart::kTrackBackgrounds[2]);
    ASSERT_EQ(stretch.size(), 1u);
    const int x = horseart::FinishLineX();
    // A white line across the dirt, on the track where the lanes run.
    for (int h = 0; h < horseart::kHorses; ++h) {
        const int y = horseart::GroundY(2, h);
        const RGBA& line = stretch[0].At(x, y);
        const RGBA& dirt = stretch[0].At(x - 12, y);
        EXPECT_GT(pack::Luminance(line), 200) << h;
        EXPECT_LT(pack::Luminance(dirt), 170) << h;
    }
    const std::vector<HorseArtCel>& photo = Sprite(horseart::kPhotoOverlay);
    ASSERT_EQ(photo.size(), 1u);
    const int px = horseart::PhotoLineX() - photo[0].x;
    for (int y = 60; y < 400; y += 20) EXPECT_GT(photo[0].At(px, y - photo[0].y).alpha, 150) << y;
    // The print's mount hides runners beyond its edge; its window is clear.
    EXPECT_EQ(photo[0].At(300 - photo[0].x, 250 - photo[0].y).alpha, 0);
}

TEST_F(HorseRacingArt, MarkersFillTheirBoardRowsAndShowABackedHorse) {
    const std::vector<HorseArtCel>& markers = Sprite(horseart::kMarkers);
    ASSERT_EQ(markers.size(), 10u);
    for (size_t c = 0; c < markers.size(); ++c) {
        // Rows are 20 pixels apart: a marker keeps within its row.
        EXPECT_GE(markers[c].y, 0);
        EXPECT_LE(markers[c].height, 19);
        if (c % 2 == 1) { EXPECT_NE(markers[c].pixels, markers[c - 1].pixels) << c; }
    }
    // The board's frame is in front of the field, the markers' rows on it.
    const std::vector<HorseArtCel>& frame = Sprite(horseart::kRaceFrame);
    ASSERT_EQ(frame.size(), 1u);
    for (int i = 0; i < 5; ++i) {
        const int x = markers[0].x + 4 - frame[0].x, y = markers[0].y + 20 * i + 8 - frame[0].y;
        EXPECT_EQ(frame[0].At(x, y).alpha, 255) << i;
    }
}

// The star of a backed horse has a column of its own: whatever the name,
// clear columns part it from the star, the unbacked cel's name ends before
// the star begins, and the star sits on the board.
TEST_F(HorseRacingArt, TheBackedStarNeverTouchesAName) {
    const std::vector<HorseArtCel>& markers = Sprite(horseart::kMarkers);
    const std::vector<HorseArtCel>& frame = Sprite(horseart::kRaceFrame);
    ASSERT_EQ(markers.size(), 10u);
    ASSERT_EQ(frame.size(), 1u);
    // The screen columns of a cel that hold any ink.
    auto inked = [](const HorseArtCel& cel) {
        std::vector<bool> ink(640, false);
        for (int j = 0; j < cel.height; ++j)
            for (int i = 0; i < cel.width; ++i)
                if (cel.At(i, j).alpha > 0) ink[static_cast<size_t>(cel.x + i)] = true;
        return ink;
    };
    for (size_t c = 1; c < markers.size(); c += 2) {
        SCOPED_TRACE(testing::Message() << "horse " << 4 - static_cast<int>(c) / 2);
        const std::vector<bool> backed = inked(markers[c]);
        int x = 639;
        while (x >= 0 && !backed[static_cast<size_t>(x)]) --x;
        const int starRight = x;
        while (x >= 0 && backed[static_cast<size_t>(x)]) --x;
        const int starLeft = x + 1;
        int gap = 0;
        while (x >= 0 && !backed[static_cast<size_t>(x)]) --x, ++gap;
        ASSERT_GE(x, 0) << "no name left of the star";
        // A star's width, not a star run into the name.
        EXPECT_LE(starRight - starLeft + 1, 15);
        EXPECT_GE(starRight - starLeft + 1, 9);
        EXPECT_GE(gap, 3);
        const std::vector<bool> plain = inked(markers[c - 1]);
        int nameRight = 639;
        while (nameRight >= 0 && !plain[static_cast<size_t>(nameRight)]) --nameRight;
        EXPECT_LT(nameRight + 3, starLeft);
        // The star's column is on the board, inside its row's well.
        const int y = markers[c].y + markers[c].height / 2 - frame[0].y;
        for (int sx : {starLeft - 2, starRight + 2}) EXPECT_EQ(frame[0].At(sx - frame[0].x, y).alpha, 255) << sx;
    }
}

TEST_F(HorseRacingArt, ControlsKeepToTheirPlaces) {
    // The race card's type buttons sit side by side without touching.
    for (int t = 0; t + 1 < 3; ++t) {
        const std::vector<HorseArtCel>& cels = Sprite(horseart::kTypeRadios[static_cast<size_t>(t)]);
        ASSERT_EQ(cels.size(), 4u);
        for (const HorseArtCel& cel : cels)
            EXPECT_LT(horseart::kRadioX[static_cast<size_t>(t)] + cel.x + cel.width,
                      horseart::kRadioX[static_cast<size_t>(t) + 1]);
        // Checked is another picture than unchecked.
        EXPECT_NE(cels[3].pixels, cels[0].pixels);
    }
    // The card's buttons: clear left of race, race inside the window.
    const std::vector<HorseArtCel>& clear = Sprite(horseart::kClearButton);
    const std::vector<HorseArtCel>& race = Sprite(horseart::kRaceButton);
    ASSERT_FALSE(clear.empty());
    ASSERT_FALSE(race.empty());
    EXPECT_LT(355 + clear[0].width, 480);
    EXPECT_LE(480 + race[0].width, 640);
    EXPECT_LE(439 + race[0].height, 480);
    // The standings' buttons, one above the other.
    const std::vector<HorseArtCel>& next = Sprite(horseart::kNextRaceButton);
    const std::vector<HorseArtCel>& leave = Sprite(horseart::kLeaveButton);
    ASSERT_FALSE(next.empty());
    ASSERT_FALSE(leave.empty());
    EXPECT_LE(396 + next[0].height, 434);
    EXPECT_LE(488 + leave[0].width, 640);
    // The bet box is the edit box's size.
    const std::vector<HorseArtCel>& box = Sprite(horseart::kBetBoxFrame);
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].width, 90);
    EXPECT_EQ(box[0].height, 25);
    // The rosettes of the first three stand apart, each in five silks.
    for (int p = 0; p < 3; ++p)
        for (int q = p + 1; q < 3; ++q) {
            const HorseArtCel& a = Sprite(horseart::kRosettes[static_cast<size_t>(p)])[0];
            const HorseArtCel& b = Sprite(horseart::kRosettes[static_cast<size_t>(q)])[0];
            EXPECT_NE(a.x, b.x);
        }
}

// The home stretch as the field comes to the line: two have finished and
// wait past it, one crosses, two are still coming; the positions board
// over it with the player's two horses starred, one of them the longest
// name.
TEST_F(HorseRacingArt, HomeStretchSheetMatchesGolden) {
    const std::vector<HorseArtCel>& ground = Sprite(horseart::kTrackBackgrounds[2]);
    ASSERT_EQ(ground.size(), 1u);
    pack::Sheet sheet(640, 480, RGBA{0, 0, 0, 255});
    sheet.Place(ground[0], 0, 0);
    const int cels[horseart::kHorses] = {45, 39, 45, 30, 34};
    for (int h = horseart::kHorses - 1; h >= 0; --h)
        sheet.PlaceSprite(sprites_, horseart::kHorseViews[h][2], static_cast<size_t>(cels[h]), 0, 0);
    sheet.PlaceSprite(sprites_, horseart::kTrackOverlays[2], 0, 0, 0);
    sheet.PlaceSprite(sprites_, horseart::kRaceFrame, 0, 0, 0);
    const int order[horseart::kHorses] = {0, 2, 1, 4, 3};
    for (int i = 0; i < horseart::kHorses; ++i) {
        const int h = order[i];
        sheet.PlaceSprite(sprites_, horseart::kMarkers, static_cast<size_t>(8 - 2 * h + (h == 1 || h == 4 ? 1 : 0)), 0,
                          20 * i);
    }
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/horse_racing_stretch_sheet.tga"),
              "");
}

TEST(HorseRacingSounds, CallBellAndLoopsPlay) {
    pack::PackResources resources;
    struct Expect {
        int sound;
        double minSeconds, maxSeconds;
    };
    for (const Expect& e : {Expect{horseart::kCallToPost, 2.5, 9}, Expect{horseart::kStartBell, 1, 4},
                            Expect{horseart::kHoofLoopA, 1, 6}, Expect{horseart::kHoofLoopB, 1, 6}}) {
        SCOPED_TRACE(e.sound);
        const pack::DecodedOgg sound = pack::DecodeOgg(resources.Load(kResOGG, e.sound));
        ASSERT_TRUE(sound.ok);
        ASSERT_EQ(sound.channels, 1);
        const double seconds = static_cast<double>(sound.samples.size()) / sound.rate;
        EXPECT_GT(seconds, e.minSeconds);
        EXPECT_LT(seconds, e.maxSeconds);
        int peak = 0;
        for (int16_t s : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 5000);
    }
    // The loops repeat without a gap: as loud in their last tenth of a
    // second as in their first, never silent on the way.
    for (int loop : {horseart::kHoofLoopA, horseart::kHoofLoopB}) {
        const pack::DecodedOgg sound = pack::DecodeOgg(resources.Load(kResOGG, loop));
        ASSERT_TRUE(sound.ok);
        const size_t tenth = static_cast<size_t>(sound.rate / 10);
        ASSERT_GT(sound.samples.size(), 4 * tenth);
        auto energy = [&](size_t from) {
            double sum = 0;
            for (size_t i = from; i < from + tenth; ++i) sum += std::abs(static_cast<double>(sound.samples[i]));
            return sum / static_cast<double>(tenth);
        };
        for (size_t at = 0; at + tenth <= sound.samples.size(); at += tenth) EXPECT_GT(energy(at), 150) << loop << " at " << at;
    }
}

}  // namespace
