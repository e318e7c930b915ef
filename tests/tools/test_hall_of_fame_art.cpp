// The hall of fame's pictures as the wall of records places them: the wall
// fills the screen; each portrait's box is hidden by its frame except for
// the window, behind which the velvet is solid; the plaque keeps its dark
// print on light enamel and its gold and white print on the dark band, and
// stays inside the screen and clear of its neighbours; the record burst
// rises and fades once without covering the whole screen; the default
// holders' figures have a head and a body. A golden sheet shows the wall
// put together with the default records.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/zebFontTable.h"
#include "mkresources/casino/HallOfFameArt.h"
#include "mkresources/kit/Kit.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

namespace hof = halloffame;

using HofCel = pack::PlacedCel;
using HofRect = pack::PixelRect;

// A plaque's text lines on the screen (the whole 180 x 15 boxes).
std::vector<HofRect> HofPlaqueTexts(int record) {
    const int x = hof::PlaqueLeft(record) + hof::kTextX, y = hof::PlaqueTop(record);
    std::vector<HofRect> out;
    for (int line : {hof::kCategoryY, hof::kNameY, hof::kNameLowY, hof::kValueY, hof::kValueLowY, hof::kGameY,
                     hof::kDateY})
        out.push_back({x, y + line, x + hof::kTextWidth, y + line + hof::kTextHeight});
    return out;
}

class HallOfFameArt : public ::testing::Test {
protected:
    const std::vector<HofCel>& Sprite(int number) { return sprites_.Sprite(number); }
    // The one cel of a full-screen layer placed at (0, 0).
    const HofCel* ScreenLayer(int number) {
        const std::vector<HofCel>& cels = Sprite(number);
        EXPECT_EQ(cels.size(), 1u) << number;
        if (cels.size() != 1) return nullptr;
        const HofCel& cel = cels[0];
        EXPECT_EQ(cel.x, 0) << number;
        EXPECT_EQ(cel.y, 0) << number;
        EXPECT_EQ(cel.width, hof::kScreenWidth) << number;
        EXPECT_EQ(cel.height, hof::kScreenHeight) << number;
        if (cel.x != 0 || cel.y != 0 || cel.width != hof::kScreenWidth || cel.height != hof::kScreenHeight)
            return nullptr;
        return &cel;
    }

    pack::PackSprites sprites_;
};

TEST_F(HallOfFameArt, WallFillsTheScreen) {
    const HofCel* wall = ScreenLayer(hof::kWall);
    ASSERT_NE(wall, nullptr);
    EXPECT_TRUE(pack::AlphaWithin(*wall, {0, 0, hof::kScreenWidth, hof::kScreenHeight}, 255, 255));
}

TEST_F(HallOfFameArt, FramesHideEachPortraitBoxBesideItsWindowAndLeaveThePlaquesClear) {
    const HofCel* frames = ScreenLayer(hof::kFrames);
    const HofCel* recesses = ScreenLayer(hof::kRecesses);
    ASSERT_TRUE(frames && recesses);
    const hof::PortraitBox w = hof::kWindow;
    for (int i = 0; i < hof::kRecords; ++i) {
        SCOPED_TRACE(i);
        const int x = hof::PortraitLeft(i), y = hof::PortraitTop(i);
        // A face, figure or character may draw anywhere in its box: what
        // lies outside the window is under solid gilt.
        for (int py = y; py < y + hof::kPortraitHeight; ++py)
            for (int px = x; px < x + hof::kPortraitWidth; ++px) {
                const bool inWindow = px >= x + w.left && px < x + w.right && py >= y + w.top && py < y + w.bottom;
                if (!inWindow) { ASSERT_EQ(frames->At(px, py).alpha, 255) << px << "," << py; }
            }
        // The window is open (the frame's shade may lie along its edges,
        // its rounded corners take a pixel or two)...
        EXPECT_TRUE(pack::AlphaWithin(*frames, {x + w.left + 6, y + w.top + 7, x + w.right - 1, y + w.bottom - 1}, 0, 0));
        EXPECT_TRUE(pack::AlphaWithin(*frames, {x + w.left + 2, y + w.top + 2, x + w.right - 2, y + w.bottom - 2}, 0, 160));
        // ...with solid velvet behind it, lit behind the head so that a
        // dark shadow figure reads against it.
        EXPECT_TRUE(pack::AlphaWithin(*recesses, {x + w.left, y + w.top, x + w.right, y + w.bottom}, 255, 255));
        int lit = 0, seen = 0;
        for (int py = y + 16; py < y + 40; ++py)
            for (int px = x + 36; px < x + 64; ++px, ++seen) lit += pack::Luminance(recesses->At(px, py));
        EXPECT_GE(lit / seen, 150);
        for (const HofRect& text : HofPlaqueTexts(i)) {
            EXPECT_TRUE(pack::AlphaWithin(*frames, text, 0, 0));
            EXPECT_TRUE(pack::AlphaWithin(*recesses, text, 0, 0));
        }
    }
    // Frames of one column keep apart.
    for (int i = 0; i + 2 < hof::kRecords; ++i)
        EXPECT_LT(hof::PortraitTop(i) + hof::kFrameOuter.bottom, hof::PortraitTop(i + 2) + hof::kFrameOuter.top) << i;
}

TEST_F(HallOfFameArt, PlaqueSetsDarkPrintOnEnamelAndGoldAndWhiteOnItsBand) {
    const std::vector<HofCel>& cels = Sprite(hof::kPlaque);
    ASSERT_EQ(cels.size(), 1u);
    const HofCel& plaque = cels[0];
    ASSERT_EQ(plaque.x, 0);
    ASSERT_EQ(plaque.y, 0);
    // The right column's plaque ends inside the screen.
    EXPECT_LE(hof::kPlaqueX[1] + plaque.width, hof::kScreenWidth);
    const int left = hof::kTextX, right = hof::kTextX + hof::kTextWidth;
    // A line's ink takes rows 3 to 12 of its box. Category, name and value
    // (in either place) are dark print; the game is gold, the date white.
    EXPECT_TRUE(pack::GroundWithin(plaque, {left, hof::kCategoryY + 2, right, hof::kValueLowY + 11}, 170, 255));
    EXPECT_TRUE(pack::GroundWithin(plaque, {left, hof::kGameY + 3, right, hof::kDateY + 13}, 0, 90));
    // Opaque rows: fewer than a row's step, so plaques of one column do not
    // overlap; the shadow may.
    int first = plaque.height, last = -1;
    for (int y = 0; y < plaque.height; ++y)
        for (int x = 0; x < plaque.width; ++x)
            if (plaque.At(x, y).alpha == 255) first = std::min(first, y), last = std::max(last, y);
    ASSERT_GE(last, first);
    EXPECT_LT(last - first + 1, hof::kPlaqueRowY[1] - hof::kPlaqueRowY[0]);
    // Nothing above the first row's top edge is cut off by the screen.
    EXPECT_GE(hof::PlaqueTop(0) + first, 0);
}

TEST_F(HallOfFameArt, RecordBurstRisesAndFadesOnceInTheMiddleOfTheScreen) {
    const std::vector<HofCel>& cels = Sprite(hof::kRecordBurst);
    ASSERT_EQ(cels.size(), static_cast<size_t>(hof::kBurstCels));
    std::vector<int> solid;
    for (size_t i = 0; i < cels.size(); ++i) {
        const HofCel& cel = cels[i];
        SCOPED_TRACE(i);
        // Placed by its own offset, inside the screen, and the room stays
        // in view round it: nothing near the screen's corners.
        EXPECT_GE(cel.x, 0);
        EXPECT_GE(cel.y, 0);
        EXPECT_LE(cel.x + cel.width, hof::kScreenWidth);
        EXPECT_LE(cel.y + cel.height, hof::kScreenHeight);
        for (int sy = 0; sy < hof::kScreenHeight; ++sy)
            for (int sx = 0; sx < hof::kScreenWidth; ++sx) {
                const int fromCorner = std::min(sx, hof::kScreenWidth - 1 - sx) + std::min(sy, hof::kScreenHeight - 1 - sy);
                const int i = sx - cel.x, j = sy - cel.y;
                if (fromCorner < 60 && i >= 0 && j >= 0 && i < cel.width && j < cel.height) {
                    ASSERT_EQ(cel.At(i, j).alpha, 0) << sx << "," << sy;
                }
            }
        EXPECT_TRUE(cel.x < hof::kBurstX && hof::kBurstX < cel.x + cel.width);
        EXPECT_TRUE(cel.y < hof::kBurstY && hof::kBurstY < cel.y + cel.height);
        int count = 0;
        for (const RGBA& p : cel.pixels) count += p.alpha == 255;
        solid.push_back(count);
        if (i > 0) {
            EXPECT_NE(cel.pixels, cels[i - 1].pixels);
        }
    }
    // Solid lettering in the middle cels; the first and the last are light.
    const int peak = *std::max_element(solid.begin(), solid.end());
    EXPECT_GT(peak, 2000);
    EXPECT_LT(solid.front(), peak / 4);
    EXPECT_LT(solid.back(), peak / 4);
}

TEST_F(HallOfFameArt, DefaultHoldersFiguresHaveAHeadAndABody) {
    for (int view : hof::kHolderViews) {
        SCOPED_TRACE(view);
        const std::vector<HofCel>& cels = Sprite(view);
        ASSERT_GE(cels.size(), 2u);
        const HofCel& head = cels.front();
        const HofCel& body = cels.back();
        for (const HofCel& cel : cels) {
            EXPECT_EQ(cel.width, hof::kPortraitWidth);
            EXPECT_EQ(cel.height, hof::kPortraitHeight);
        }
        EXPECT_EQ(head.At(50, 30).alpha, 255);
        EXPECT_EQ(body.At(50, hof::kPortraitHeight - 2).alpha, 255);
        EXPECT_EQ(body.At(50, 20).alpha, 0);
    }
}

// The sheet: the wall as the dialog builds it, with sample records written
// in the plaques' fonts.
TEST_F(HallOfFameArt, WallSheetMatchesGolden) {
    pack::Sheet sheet(640, 480, RGBA{0, 0, 0, 255});
    auto place = [&](int number, size_t cel, int x, int y) { sheet.PlaceSprite(sprites_, number, cel, x, y); };
    // A line centred in its 180-wide box, one glyph cel a character.
    auto write = [&](int font, const std::string& text, int x, int y) {
        const std::vector<HofCel>& glyphs = Sprite(kit::kSpriteFontBase + font);
        ASSERT_EQ(glyphs.size(), static_cast<size_t>(kit::kSpriteFontCels));
        const FontRow& row = fonts[static_cast<size_t>(font)];
        auto advance = [&](char ch) { return glyphs[static_cast<size_t>(ch - 32)].width + row.widthAdd + row.letterSpacing; };
        int width = 0;
        for (char ch : text) width += advance(ch);
        int pen = x + (hof::kTextWidth - width) / 2;
        for (char ch : text) {
            sheet.Place(glyphs[static_cast<size_t>(ch - 32)], pen, y);
            pen += advance(ch);
        }
    };
    struct HofSample {
        const char *category, *name, *value, *game;
    };
    const HofSample samples[hof::kRecords] = {
        {"Biggest Kahuna", "Big Lou", "$650,000.00", nullptr},
        {"Best Single Session", "Dottie", "$10.00", "Blackjack"},
        {"Biggest Comeback", "Lucky Pete", "$12,500.00", "Let It Ride"},
        {"Longest Win Streak", "Ace", "12", "Baccarat"},
        {"Largest Slot Payout", "Marge", "$25,000.00", "Slots: Shooting Stars"},
        {"Best Tournament", "Sly", "$5,000.00", "Baccarat"},
        {"Best Poker Tournament", "Tex", "$10,000.00", nullptr},
        {"Largest Poker Pot", "Rosie", "$300.00", nullptr},
        {"Hottest Shooter", "Dice Dan", "10", nullptr},
        {"Most Keno Hits", "Birdie", "8", nullptr},
    };
    // The default holders' figures, body (the last cel) under the head;
    // records 0 and 3 are held by computer characters 23 and 22.
    const int figures[hof::kRecords] = {2205400, 1012107, 1012135, 2205300, 1012147,
                                        1012125, 1012149, 1012151, 1012133, 1012117};
    place(hof::kWall, 0, 0, 0);
    place(hof::kRecesses, 0, 0, 0);
    for (int i = 0; i < hof::kRecords; ++i) {
        place(figures[i], Sprite(figures[i]).size() - 1, hof::PortraitLeft(i), hof::PortraitTop(i));
        place(figures[i], 0, hof::PortraitLeft(i), hof::PortraitTop(i));
        const int x = hof::PlaqueLeft(i), y = hof::PlaqueTop(i);
        place(hof::kPlaque, 0, x, y);
        const HofSample& s = samples[i];
        const bool game = s.game != nullptr;
        write(31, s.category, x + hof::kTextX, y + hof::kCategoryY);
        write(31, s.name, x + hof::kTextX, y + (game ? hof::kNameY : hof::kNameLowY));
        write(31, s.value, x + hof::kTextX, y + (game ? hof::kValueY : hof::kValueLowY));
        if (game) write(68, s.game, x + hof::kTextX, y + hof::kGameY);
        write(47, "12/15/26", x + hof::kTextX, y + hof::kDateY);
    }
    place(hof::kFrames, 0, 0, 0);
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/hall_of_fame_sheet.tga"),
              "");
}

}  // namespace
