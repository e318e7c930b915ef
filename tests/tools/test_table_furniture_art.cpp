// The table furniture's pictures as the casino rooms place them: the menu
// frame never covers the menu bar's buttons and holds a dark well for the
// host's name and bank when it is in; the turn highlight leaves the plate
// clear; the plate, prompts, stats card and tutorial panel put dark print
// on light ground and white print on lacquer, and every control placed on
// them lands inside. A golden contact sheet shows them put together.

#include <gtest/gtest.h>

#include <memory>
#include <map>
#include <string>
#include <vector>

#include "mkresources/kit/Kit.h"
#include "mkresources/casino/TableFurnitureArt.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

namespace tf = tablefurniture;

using FurnitureCel = pack::PlacedCel;
using FurnitureRect = pack::PixelRect;

testing::AssertionResult FurnitureLight(const FurnitureCel& cel, FurnitureRect r) {
    return pack::GroundWithin(cel, r, 170, 255);
}
testing::AssertionResult FurnitureDark(const FurnitureCel& cel, FurnitureRect r) {
    return pack::GroundWithin(cel, r, 0, 90);
}

class TableFurnitureArt : public ::testing::Test {
protected:
    const std::vector<FurnitureCel>& Sprite(int number) { return sprites_.Sprite(number); }
    const FurnitureCel* OnlyCel(int number) {
        const std::vector<FurnitureCel>& cels = Sprite(number);
        EXPECT_EQ(cels.size(), 1u) << number;
        return cels.size() == 1 ? &cels[0] : nullptr;
    }

    pack::PackSprites sprites_;
};

TEST_F(TableFurnitureArt, MenuFramesSlideInBesideTheBarsButtonsAndEndWithTheHostsWell) {
    for (size_t v = 0; v < tf::kMenuFrames.size(); ++v) {
        SCOPED_TRACE(tf::kMenuFrames[v]);
        const std::vector<FurnitureCel>& cels = Sprite(tf::kMenuFrames[v]);
        ASSERT_GE(cels.size(), 3u);
        const int barEnd = tf::kMenuFrameBarEnd[v], hostX = tf::kMenuFrameHostX[v];
        // The host's texts, in the frame: y 453 and 464, 14 high.
        const FurnitureRect host{hostX, 455 - tf::kMenuFrameY, hostX + tf::kHostTextWidth, 478 - tf::kMenuFrameY};
        for (size_t i = 0; i < cels.size(); ++i) {
            const FurnitureCel& cel = cels[i];
            SCOPED_TRACE(i);
            ASSERT_EQ(cel.x, 0);
            ASSERT_EQ(cel.y, 0);
            ASSERT_EQ(cel.height, tf::kMenuFrameHeight);
            ASSERT_GE(cel.width, host.right);
            // The buttons stand at (0, 452) onward: nothing drawn there.
            for (int y = 452 - tf::kMenuFrameY; y < cel.height; ++y)
                for (int x = 0; x < barEnd; ++x) ASSERT_EQ(cel.At(x, y).alpha, 0) << x << "," << y;
            if (i > 0) {
                EXPECT_NE(cel.pixels, cels[i - 1].pixels);
            }
        }
        // Font 108 is light print: a dark well under it once the frame is in.
        EXPECT_TRUE(FurnitureDark(cels.back(), host));
        EXPECT_FALSE(FurnitureDark(cels.front(), host));
    }
}

TEST_F(TableFurnitureArt, TurnHighlightGlowsRoundThePlateAndLeavesItClear) {
    const std::vector<FurnitureCel>& cels = Sprite(tf::kPlaqueHighlight);
    ASSERT_GE(cels.size(), 3u);
    // The plate's place in the highlight.
    const int px = tf::kHighlightLeft, py = tf::kHighlightTop;
    for (size_t i = 0; i < cels.size(); ++i) {
        const FurnitureCel& cel = cels[i];
        SCOPED_TRACE(i);
        ASSERT_EQ(cel.width, tf::kPlaqueWidth + 2 * tf::kHighlightLeft);
        ASSERT_GE(cel.height, py + tf::kPlaqueHeight + 4);
        for (int y = py; y < py + tf::kPlaqueHeight; ++y)
            for (int x = px; x < px + tf::kPlaqueWidth; ++x) ASSERT_EQ(cel.At(x, y).alpha, 0) << x << "," << y;
        // Bright on both sides of the plate and under it.
        auto strongest = [&](int x0, int x1, int y0, int y1) {
            int best = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x) best = std::max(best, int(cel.At(x, y).alpha));
            return best;
        };
        EXPECT_GE(strongest(0, px, py + 20, py + 40), 200);
        EXPECT_GE(strongest(px + tf::kPlaqueWidth, cel.width, py + 20, py + 40), 200);
        EXPECT_GE(strongest(px + 40, px + 80, py + tf::kPlaqueHeight, cel.height), 200);
        if (i > 0) {
            EXPECT_NE(cel.pixels, cels[i - 1].pixels);
        }
    }
}

TEST_F(TableFurnitureArt, PlateCarriesLightWellsUnderItsNameAndBank) {
    const FurnitureCel* plate = OnlyCel(tf::kPlaque);
    ASSERT_NE(plate, nullptr);
    ASSERT_GE(plate->width, tf::kPlaqueWidth);
    ASSERT_GE(plate->height, tf::kPlaqueHeight);
    const int textRight = 20 + tf::kPlaqueWidth - 39;
    EXPECT_TRUE(FurnitureLight(*plate, {21, 21, textRight - 1, 34}));   // the name, font 31
    EXPECT_TRUE(FurnitureLight(*plate, {26, 39, textRight - 6, 51}));   // the bank, font 4
    // The comment buttons at (10, 44) and (93, 44) lie on the plate.
    for (int bx : {10, 93}) EXPECT_EQ(plate->At(bx + 7, 44 + 7).alpha, 255) << bx;
    // And the plate is lacquer, not a light box.
    EXPECT_TRUE(FurnitureDark(*plate, {6, 24, 14, 40}));
}

TEST_F(TableFurnitureArt, PromptsHoldTheirCaptionsButtonsAndCheckBox) {
    const FurnitureCel* betting = OnlyCel(tf::kFinishedBetting);
    const FurnitureCel* viewing = OnlyCel(tf::kFinishedViewing);
    ASSERT_TRUE(betting && viewing);
    const std::vector<FurnitureCel>& done = Sprite(kit::kOkButton);
    const std::vector<FurnitureCel>& next = Sprite(tf::kContinueButton);
    const std::vector<FurnitureCel>& box = Sprite(3200201);
    ASSERT_EQ(done.size(), 4u);
    ASSERT_EQ(next.size(), 4u);  // normal, pressed, disabled, lit, like Done
    ASSERT_FALSE(box.empty());
    EXPECT_EQ(next[0].height, done[0].height);
    for (size_t i = 1; i < next.size(); ++i) EXPECT_NE(next[i].pixels, next[0].pixels) << i;

    struct PromptCase {
        const FurnitureCel* panel;
        FurnitureRect caption;  // dark print of font 31
        int buttonX, buttonWidth, buttonHeight;
    };
    const PromptCase cases[] = {
        {betting, {45, 5, 94, 16}, 28, done[0].width, done[0].height},
        {viewing, {36, 5, 105, 16}, 4, next[0].width, next[0].height},
    };
    for (const PromptCase& c : cases) {
        EXPECT_TRUE(FurnitureLight(*c.panel, c.caption));
        // The button at (x, 25) lies on the panel, with ground round it.
        EXPECT_TRUE(pack::GroundWithin(*c.panel, {c.buttonX, 25, c.buttonX + c.buttonWidth, 25 + c.buttonHeight}, 0, 255));
    }
    // The check box at (5, 55) and its label 20 further on, on light ground.
    EXPECT_TRUE(FurnitureLight(*viewing, {5, 55, 5 + 20 + 90, 55 + box[0].height}));
}

TEST_F(TableFurnitureArt, GamblerStatsCardHoldsFourRowsAndTheCreditCard) {
    const FurnitureCel* stats = OnlyCel(tf::kGamblerStats);
    ASSERT_NE(stats, nullptr);
    const std::vector<FurnitureCel>& cards = Sprite(tf::kSmallCreditCard);
    ASSERT_EQ(cards.size(), static_cast<size_t>(tf::kCreditLevels));
    for (size_t i = 0; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].width, tf::kSmallCardWidth);
        EXPECT_EQ(cards[i].height, tf::kSmallCardHeight);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(cards[i].pixels, cards[j].pixels) << i << " " << j;
    }
    // Name at (5, 6) 140 wide; the card at (146, 8) inside the card.
    EXPECT_TRUE(FurnitureLight(*stats, {6, 7, 145, 20}));
    EXPECT_TRUE(pack::GroundWithin(*stats, {146, 8, 146 + tf::kSmallCardWidth, 8 + tf::kSmallCardHeight}, 0, 255));
    // Rows at y 29 + 13 r: labels x 5 to 65, values from x 70, 105 wide
    // (the card's rim may take the last pixels).
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_TRUE(FurnitureLight(*stats, {5, 29 + 13 * r, 65, 29 + 13 * r + 13}));
        EXPECT_TRUE(FurnitureLight(*stats, {70, 29 + 13 * r, 70 + 100, 29 + 13 * r + 13}));
    }
}

TEST_F(TableFurnitureArt, TutorialPanelUnfoldsOneTipLineAtATime) {
    const std::vector<FurnitureCel>& cels = Sprite(tf::kTutorialPanel);
    ASSERT_EQ(cels.size(), static_cast<size_t>(tf::kTutorialCels));
    const FurnitureCel& folded = cels[0];
    EXPECT_GE(folded.width, 121);  // the 120-pixel rules at x 2
    EXPECT_LE(folded.height, tf::kTutorialTitleBand + tf::kTutorialShadow);
    EXPECT_GE(folded.height, tf::kTutorialTitleBand);
    // The close box at (104, 3) sits in the title band.
    EXPECT_LE(104 + tf::kCloseBoxSize, folded.width - tf::kTutorialShadow);
    EXPECT_LE(3 + tf::kCloseBoxSize, tf::kTutorialTitleBand);
    for (int k = 1; k < tf::kTutorialCels; ++k) {
        const FurnitureCel& cel = cels[static_cast<size_t>(k)];
        SCOPED_TRACE(k);
        EXPECT_EQ(cel.width, folded.width);
        // Lines down to 128 + 15 k, and no more than a margin below.
        const int lastLineBottom = 113 + 15 * (k + 1);
        EXPECT_GE(cel.height, lastLineBottom + 2);
        EXPECT_LE(cel.height, lastLineBottom + 16);
        if (k > 1) {
            EXPECT_EQ(cel.height - cels[static_cast<size_t>(k - 1)].height, 15);
        }
        // White print (fonts 47 and 103): items 0 and 1, the page title and
        // every tip line lie on lacquer, the arrow's place included.
        EXPECT_TRUE(FurnitureDark(cel, {15, 70, 110, 96}));
        EXPECT_TRUE(FurnitureDark(cel, {15, 128, cel.width - 38, 141}));
        for (int i = 2; i <= k; ++i) EXPECT_TRUE(FurnitureDark(cel, {25, 113 + 15 * i, 116, 113 + 15 * i + 15})) << i;
        // The practice box's row is plain lacquer: rooms without practice
        // mode show no empty well there.
        EXPECT_TRUE(FurnitureDark(cel, {14, 100, 104, 116}));
    }
    // The well comes with the box: the box at (14, 100) and its label
    // (font 35, dark) lie on its light ground.
    const FurnitureCel* well = OnlyCel(tf::kPracticeWell);
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(well->width, tf::kPracticeWellWidth);
    EXPECT_LE(tf::kPracticeWellX + well->width, folded.width - tf::kTutorialShadow);
    EXPECT_LE(tf::kPracticeWellY + well->height, 119);  // above the dividers
    EXPECT_TRUE(FurnitureLight(*well, {14 - tf::kPracticeWellX, 100 - tf::kPracticeWellY, 104 - tf::kPracticeWellX,
                                       116 - tf::kPracticeWellY}));
    const std::vector<FurnitureCel>& close = Sprite(tf::kCloseBox);
    ASSERT_EQ(close.size(), 4u);
    for (size_t i = 0; i < close.size(); ++i) {
        EXPECT_EQ(close[i].width, tf::kCloseBoxSize);
        EXPECT_EQ(close[i].At(close[i].width / 2, close[i].height / 2).alpha, 255);
        for (size_t j = 0; j < i; ++j) EXPECT_NE(close[i].pixels, close[j].pixels) << i << " " << j;
    }
    const FurnitureCel* arrow = OnlyCel(tf::kTipArrow);
    ASSERT_NE(arrow, nullptr);
    // At (line right - 6, line y + 4): it must end inside the line.
    EXPECT_LE(arrow->width, 6);
    EXPECT_LE(arrow->height, 11);
}

// The sheet: felt, four plates with the middle one lit, the bar with its
// frame, both prompts with their controls, the stats card and the panel
// unfolded to its seventh cel.
TEST_F(TableFurnitureArt, ContactSheetMatchesGolden) {
    pack::Sheet sheet(640, 480, RGBA{22, 96, 56, 255});
    auto place = [&](int number, size_t cel, int x, int y) { sheet.PlaceSprite(sprites_, number, cel, x, y); };
    const int plates[4] = {40, 190, 340, 490};
    for (int x : plates) {
        place(tf::kPlaque, 0, x, 374);
        place(3207460, 0, x + 10, 374 + 44);
        place(3207461, 0, x + 93, 374 + 44);
    }
    place(tf::kPlaqueHighlight, 2, plates[1] - tf::kHighlightLeft, 374 - tf::kHighlightTop);
    place(tf::kMenuFrames[0], Sprite(tf::kMenuFrames[0]).size() - 1, 0, tf::kMenuFrameY);
    int x = 0;
    for (size_t b = 0; b < kit::kMenuBarButtons.size(); ++b) {
        place(kit::kMenuBarButtons[b], 0, x, 452);
        x += kit::kMenuBarButtonWidths[b];
    }
    place(tf::kFinishedBetting, 0, 250, 180);
    place(kit::kOkButton, 0, 250 + 28, 180 + 25);
    place(tf::kFinishedViewing, 0, 420, 180);
    place(tf::kContinueButton, 0, 420 + 4, 180 + 25);
    place(3200201, 0, 420 + 5, 180 + 55);
    place(tf::kGamblerStats, 0, 150, 40);
    place(tf::kSmallCreditCard, 3, 150 + 146, 40 + 8);
    for (int level = 0; level < tf::kCreditLevels; ++level) place(tf::kSmallCreditCard, static_cast<size_t>(level), 350 + 28 * level, 60);
    place(tf::kTutorialPanel, 7, 4, 4);
    place(tf::kTutorialPanel, 0, 350, 100);
    place(tf::kPracticeWell, 0, 4 + tf::kPracticeWellX, 4 + tf::kPracticeWellY);
    place(kit::kCancelButton, 0, 4 + 20, 4 + 42);
    place(3200201, 1, 4 + 14, 4 + 100);
    place(tf::kCloseBox, 0, 4 + 104, 4 + 3);
    place(tf::kCloseBox, 0, 350 + 104, 100 + 3);
    for (int i = 2; i < 8; ++i) place(tf::kTipArrow, 0, 4 + 25 + 89 - 6, 4 + 113 + 15 * i + 4);
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/table_furniture_sheet.tga"),
              "");
}

}  // namespace
