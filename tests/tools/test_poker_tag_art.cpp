// The poker seats' tags: each box is a solid dark plate the size its two
// lines of gold print need, its clasp on its seat's side; the ribbons fit
// the name plate's margin beside its name well and tell high (gold) from
// low (blue); the winner's rosette is gold. A golden sheet shows them on
// the felt beside a name plate.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "mkresources/poker/PokerTableArt.h"
#include "mkresources/poker/PokerTagArt.h"
#include "mkresources/casino/TableFurnitureArt.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

using namespace pokertagart;

class PokerTagArt : public ::testing::Test {
protected:
    static void SetUpTestSuite() { sprites_ = new pack::PackSprites; }
    static void TearDownTestSuite() {
        delete sprites_;
        sprites_ = nullptr;
    }
    // The one cel of a sprite, or null.
    const pack::PlacedCel* Cel(int number) {
        const std::vector<pack::PlacedCel>& cels = sprites_->Sprite(number);
        return cels.size() == 1 ? &cels[0] : nullptr;
    }
    static pack::PackSprites* sprites_;
};
pack::PackSprites* PokerTagArt::sprites_ = nullptr;

struct Mean {
    long r = 0, g = 0, b = 0;
    int n = 0;
};
Mean MeanOf(const pack::PlacedCel& cel, pack::PixelRect area, int minAlpha) {
    Mean m;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            const RGBA& p = cel.At(x, y);
            if (p.alpha < minAlpha) continue;
            m.r += p.red, m.g += p.green, m.b += p.blue, ++m.n;
        }
    return m;
}

// Gold: red well above blue, and bright.
bool Gold(const RGBA& p) { return p.alpha > 200 && p.red > p.blue + 60 && p.red > 150; }

TEST_F(PokerTagArt, TheBoxesAreDarkPlatesWithTheirClaspOnTheSeatsSide) {
    struct Case {
        int view;
        bool claspLeft;
    };
    for (const Case c : {Case{kLeftHandBox, true}, Case{kRightHandBox, false}}) {
        SCOPED_TRACE(c.view);
        const pack::PlacedCel* box = Cel(c.view);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->x, 0);
        EXPECT_EQ(box->y, 0);
        ASSERT_GE(box->width, kBoxWidth);
        ASSERT_GE(box->height, kBoxHeight);
        EXPECT_LE(box->width, kBoxWidth + 3);  // the shadow only
        // Where the print goes the plate is solid and dark, for gold letters.
        const pack::PixelRect print{4, 3, kBoxWidth - 4, kBoxHeight - 3};
        EXPECT_TRUE(pack::AlphaWithin(*box, print, 255, 255));
        const Mean m = MeanOf(*box, print, 255);
        ASSERT_GT(m.n, 0);
        EXPECT_LT((m.r + m.g + m.b) / (3 * m.n), 90);
        // The clasp: gold in the middle of the seat's side, none on the other.
        const int mid = kBoxHeight / 2;
        auto goldAt = [&](int x) { return Gold(box->At(x, mid)); };
        EXPECT_EQ(goldAt(2), c.claspLeft);
        EXPECT_EQ(goldAt(kBoxWidth - 3), !c.claspLeft);
        // Clear outside the plate's rounded corners.
        EXPECT_LT(box->At(0, 0).alpha, 80);
    }
}

TEST_F(PokerTagArt, RibbonsFitThePlatesMarginAndTellHighFromLow) {
    const pack::PlacedCel* high = Cel(kHighRibbon);
    const pack::PlacedCel* low = Cel(kLowRibbon);
    ASSERT_NE(high, nullptr);
    ASSERT_NE(low, nullptr);
    for (const pack::PlacedCel* r : {high, low}) {
        // Placed 4 pixels into the plate (or 2 before its last 20), a ribbon
        // stays clear of the name well 18 pixels in.
        EXPECT_LE(r->width, kRibbonWidth);
        EXPECT_LE(r->height, kRibbonHeight);
        EXPECT_GE(r->height, 12);
    }
    const Mean h = MeanOf(*high, {0, 0, high->width, high->height}, 200);
    const Mean l = MeanOf(*low, {0, 0, low->width, low->height}, 200);
    ASSERT_GT(h.n, 40);
    ASSERT_GT(l.n, 40);
    EXPECT_GT(h.r, h.b + 40 * h.n) << "gold";
    EXPECT_GT(l.b, l.r + 20 * l.n) << "blue";
}

TEST_F(PokerTagArt, TheRosetteIsAGoldMedallion) {
    const pack::PlacedCel* rosette = Cel(kWinnerRosette);
    ASSERT_NE(rosette, nullptr);
    EXPECT_LE(rosette->width, kRosetteWidth);
    EXPECT_LE(rosette->height, kRosetteHeight);
    int gold = 0;
    for (int y = 0; y < rosette->height / 2; ++y)
        for (int x = 0; x < rosette->width; ++x) gold += Gold(rosette->At(x, y));
    EXPECT_GT(gold, 100);
}

// A seat on the left of the table with the winner's rosette on its plate,
// and a seat on the right with the high and low ribbons on its plate, each
// with its tag box hanging beside the plate.
TEST_F(PokerTagArt, TagsBesideTwoPlatesSheetMatchesGolden) {
    const std::vector<pack::PlacedCel>& room = sprites_->Sprite(pokerart::kRoom);
    ASSERT_EQ(room.size(), 1u);
    pack::Sheet sheet(440, 84, RGBA{0, 0, 0, 255});
    // The felt by the table's middle.
    sheet.Place(room[0], -110, -170);
    const int plateLeft = 4, plateRight = 316, top = 12;
    sheet.PlaceSprite(*sprites_, tablefurniture::kPlaque, 0, plateLeft, top);
    sheet.PlaceSprite(*sprites_, tablefurniture::kPlaque, 0, plateRight, top);
    sheet.PlaceSprite(*sprites_, kLeftHandBox, 0, plateLeft + 119, top + 16);
    sheet.PlaceSprite(*sprites_, kRightHandBox, 0, plateRight - 93, top + 16);
    sheet.PlaceSprite(*sprites_, kWinnerRosette, 0, plateLeft + 100, top - 5);
    sheet.PlaceSprite(*sprites_, kHighRibbon, 0, plateRight + 4, top + 9);
    sheet.PlaceSprite(*sprites_, kLowRibbon, 0, plateRight + 4, top + 28);
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(), std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/poker_tag_sheet.tga"),
              "");
}

}  // namespace
