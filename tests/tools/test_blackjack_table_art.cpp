// The blackjack table's pictures as the table display uses them: the table
// fills the screen; every card view holds 52 distinct faces and the back at
// cel 53, and what a fan leaves of a card (its left 12 columns) still tells
// it from every other; the doubled card is the same face turned; the seats'
// chips follow the first seat's cel layout; each bet area is a solid shape
// over every place its seat's chips stand and touches no other; the panels
// hold their buttons. A golden sheet shows a dealt table.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/casino/ChipKit.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

using BjArtCel = pack::PlacedCel;

bool BjArtRed(const RGBA& p) { return p.alpha > 200 && p.red > 150 && p.green < 90 && p.blue < 100; }

class BlackjackTableArt : public ::testing::Test {
protected:
    const std::vector<BjArtCel>& Sprite(int number) { return sprites_.Sprite(number); }

    pack::PackSprites sprites_;
};

TEST_F(BlackjackTableArt, TableFillsTheScreenOpaque) {
    const std::vector<BjArtCel>& cels = Sprite(bjart::kTable);
    ASSERT_EQ(cels.size(), 1u);
    const BjArtCel& table = cels[0];
    EXPECT_EQ(table.x, 0);
    EXPECT_EQ(table.y, 0);
    ASSERT_EQ(table.width, bjart::kTableWidth);
    ASSERT_EQ(table.height, bjart::kTableHeight);
    for (const RGBA& p : table.pixels) ASSERT_EQ(p.alpha, 255);
}

TEST_F(BlackjackTableArt, EveryCardViewHoldsTheDeckAndItsBackAndReadsWhenFanned) {
    for (int view : bjart::kCardViews) {
        SCOPED_TRACE(view);
        const std::vector<BjArtCel>& cels = Sprite(view);
        ASSERT_EQ(cels.size(), static_cast<size_t>(bjart::kCardCels));
        std::set<std::vector<uint32_t>> strips;
        for (int cel = 0; cel < bjart::kCardCels; ++cel) {
            const BjArtCel& c = cels[static_cast<size_t>(cel)];
            ASSERT_EQ(c.width, bjart::kCardWidth + bjart::kCardShadow) << cel;
            ASSERT_EQ(c.height, bjart::kCardHeight + bjart::kCardShadow) << cel;
            // The card itself is solid.
            ASSERT_EQ(c.At(bjart::kCardWidth / 2, bjart::kCardHeight / 2).alpha, 255) << cel;
            if (cel >= 52) continue;
            // What the next card of a fan leaves: the left 12 columns of
            // the index, top to bottom. No two faces may share it.
            std::vector<uint32_t> strip;
            bool red = false;
            for (int y = 0; y < 30; ++y)
                for (int x = 0; x < bjart::kFanStep; ++x) {
                    const RGBA& p = c.At(x, y);
                    strip.push_back(uint32_t(p.red) << 24 | uint32_t(p.green) << 16 | uint32_t(p.blue) << 8 | p.alpha);
                    red = red || BjArtRed(c.At(x, y));
                }
            EXPECT_TRUE(strips.insert(strip).second) << "cel " << cel << " reads like another card";
            // Rows 2 and 3 (diamonds, hearts) print red, spades and clubs do not.
            EXPECT_EQ(red, cel >= 26) << cel;
        }
        // Picture 52 is the joker: its own face, not a back.
        EXPECT_NE(cels[bjart::kBackCel].pixels, cels[52].pixels);
        EXPECT_NE(cels[bjart::kBackCel].pixels, cels[0].pixels);
    }
}

TEST_F(BlackjackTableArt, DoubledCardIsTheSameFaceTurnedSideways) {
    const std::vector<BjArtCel>& upright = Sprite(bjart::kCardViews[0]);
    const std::vector<BjArtCel>& sideways = Sprite(bjart::kDoubledCard);
    ASSERT_EQ(sideways.size(), static_cast<size_t>(bjart::kCardCels));
    ASSERT_EQ(upright.size(), sideways.size());
    for (int cel : {0, 9, 25, 38, 51, 53}) {
        SCOPED_TRACE(cel);
        const BjArtCel& u = upright[static_cast<size_t>(cel)];
        const BjArtCel& s = sideways[static_cast<size_t>(cel)];
        ASSERT_EQ(s.width, u.height);
        ASSERT_EQ(s.height, u.width);
        // Turned a quarter to the left: the card's pixel (x, y) lands at
        // (y, width - 1 - x); the shadow is laid anew, so compare the card.
        for (int y = 4; y < bjart::kCardHeight - 4; y += 3)
            for (int x = 4; x < bjart::kCardWidth - 4; x += 3)
                // Each sprite has its own palette: colours agree closely.
                ASSERT_NEAR(s.At(y, bjart::kCardWidth - 1 - x).red, u.At(x, y).red, 24) << x << "," << y;
    }
}

TEST_F(BlackjackTableArt, SeatChipsFollowTheFirstSeatsLayout) {
    const std::vector<BjArtCel>& first = Sprite(chipart::kFeltChips);
    ASSERT_EQ(first.size(), static_cast<size_t>(chipart::kDenominations * chipart::kFeltChipLooks));
    for (int view : bjart::kSeatChipViews) {
        SCOPED_TRACE(view);
        const std::vector<BjArtCel>& cels = Sprite(view);
        ASSERT_EQ(cels.size(), first.size());
        for (size_t i = 0; i < cels.size(); ++i) {
            EXPECT_EQ(cels[i].width, first[i].width);
            EXPECT_EQ(cels[i].height, first[i].height);
        }
    }
}

TEST_F(BlackjackTableArt, BetAreasAreSolidOverTheirSeatsChipsAndApart) {
    const std::vector<BjArtCel>& cels = Sprite(bjart::kBetAreas);
    ASSERT_EQ(cels.size(), static_cast<size_t>(bjart::kTablePositions));
    std::vector<int> owner(static_cast<size_t>(bjart::kTableWidth) * bjart::kTableHeight, -1);
    for (int position = 0; position < bjart::kTablePositions; ++position) {
        SCOPED_TRACE(position);
        const BjArtCel& cel = cels[static_cast<size_t>(position)];
        for (int j = 0; j < cel.height; ++j)
            for (int i = 0; i < cel.width; ++i) {
                const RGBA& p = cel.At(i, j);
                // Clicks land on solid pixels only: nothing half-covered.
                ASSERT_TRUE(p.alpha == 0 || p.alpha == 255) << i << "," << j;
                if (p.alpha == 0) continue;
                const int x = cel.x + i, y = cel.y + j;
                ASSERT_TRUE(x >= 0 && y >= 0 && x < bjart::kTableWidth && y < bjart::kTableHeight);
                int& who = owner[static_cast<size_t>(y) * bjart::kTableWidth + x];
                ASSERT_EQ(who, -1) << "positions " << who << " and " << position << " meet at " << x << "," << y;
                who = position;
            }
        // Every chip slot of the seat, and its insurance point, is covered
        // where it lies on the screen.
        const int seat = bjart::kSeatAt[static_cast<size_t>(position)];
        for (const sPOINT& slot : bjart::kBetSlots[static_cast<size_t>(seat)])
            for (int y = slot.y; y < slot.y + bjart::kChipHeight; ++y)
                for (int x = std::max(0, slot.x); x < slot.x + bjart::kChipWidth; ++x)
                    ASSERT_EQ(owner[static_cast<size_t>(y) * bjart::kTableWidth + x], position) << x << "," << y;
    }
}

TEST_F(BlackjackTableArt, BadgesShareOneSizeAndDiffer) {
    const std::vector<BjArtCel>& cels = Sprite(bjart::kBadges);
    ASSERT_EQ(cels.size(), static_cast<size_t>(bjart::kBadgeCels));
    for (size_t i = 0; i < cels.size(); ++i) {
        EXPECT_EQ(cels[i].width, bjart::kBadgeWidth);
        EXPECT_EQ(cels[i].height, bjart::kBadgeHeight);
        for (size_t k = 0; k < i; ++k) EXPECT_NE(cels[i].pixels, cels[k].pixels) << i << " " << k;
    }
}

TEST_F(BlackjackTableArt, CutCardsLieAtTheShoe) {
    struct Case {
        int view;
        int left, top, right, bottom;  // where the picture must lie on the table
    };
    const Case cases[] = {
        {bjart::kCutCardInShoe, bjart::kShoeAt.x - 30, bjart::kShoeAt.y - 30, bjart::kShoeAt.x + 40, bjart::kShoeAt.y},
        // Flat on the cloth, below the dealer's edge, beside the shoe.
        {bjart::kCutCardOnTable, bjart::kShoeAt.x, bjart::kTableEdgeY, bjart::kShoeAt.x + 100, 140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        const std::vector<BjArtCel>& cels = Sprite(c.view);
        ASSERT_EQ(cels.size(), 1u);
        const BjArtCel& cel = cels[0];
        EXPECT_GE(cel.x, c.left);
        EXPECT_GE(cel.y, c.top);
        EXPECT_LE(cel.x + cel.width, c.right);
        EXPECT_LE(cel.y + cel.height, c.bottom);
        EXPECT_GT(cel.width, 20);
    }
}

TEST_F(BlackjackTableArt, PanelsHoldTheirButtonsOnSolidGround) {
    struct Box {
        int x, y, w, h;
    };
    struct Case {
        int view;
        std::vector<Box> controls;
    };
    const Case cases[] = {
        {bjart::kActionPanel,
         {{4, 28, 64, 28}, {70, 28, 64, 28}, {4, 59, 64, 28}, {70, 59, 64, 28}, {4, 90, 130, 28}}},
        // Close box and the four count lines.
        {bjart::kCountPanel, {{80, 7, 16, 16}, {5, 38, 100, 15}, {5, 52, 100, 15}, {5, 66, 100, 15}, {5, 80, 100, 15}}},
        // The insurance panel: its text and its two buttons.
        {3200243, {{18, 38, 217, 85}, {45, 125, 86, 28}, {132, 125, 86, 28}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        const std::vector<BjArtCel>& cels = Sprite(c.view);
        ASSERT_EQ(cels.size(), 1u);
        const BjArtCel& cel = cels[0];
        for (const Box& b : c.controls) {
            ASSERT_LE(b.x + b.w, cel.width);
            ASSERT_LE(b.y + b.h, cel.height);
            for (int y = b.y; y < b.y + b.h; ++y)
                for (int x = b.x; x < b.x + b.w; ++x) ASSERT_EQ(cel.At(x, y).alpha, 255) << x << "," << y;
        }
    }
    // The hint markers ring a button of each size exactly.
    const std::pair<int, int> markers[] = {{bjart::kHintMarker, bjart::kButtonWidth},
                                           {bjart::kWideHintMarker, bjart::kWideButtonWidth}};
    for (const auto& [view, width] : markers) {
        const std::vector<BjArtCel>& cels = Sprite(view);
        ASSERT_EQ(cels.size(), 1u) << view;
        EXPECT_EQ(cels[0].width, width) << view;
        EXPECT_EQ(cels[0].height, bjart::kButtonHeight) << view;
    }
}

// A dealt table: cards fanned at the seats' slots, the dealer's hole card,
// bets in the circles, badges, the cut card and the panels.
class BlackjackTableSheet {
public:
    explicit BlackjackTableSheet(const BjArtCel& table) : pixels_(table.pixels) {}
    // `alpha` as the engine's view alpha: 255 draws the cel as it is.
    void Place(const BjArtCel& cel, int x, int y, int alpha = 255) {
        for (int j = 0; j < cel.height; ++j)
            for (int i = 0; i < cel.width; ++i) {
                const int sx = x + cel.x + i, sy = y + cel.y + j;
                if (sx < 0 || sy < 0 || sx >= bjart::kTableWidth || sy >= bjart::kTableHeight) continue;
                RGBA p = cel.At(i, j);
                p.alpha = static_cast<uint8_t>(p.alpha * alpha / 255);
                pack::BlendOver(pixels_[static_cast<size_t>(sy) * bjart::kTableWidth + sx], p);
            }
    }
    std::unique_ptr<FrameBuffer> Frame() const {
        return pack::SheetFrame(bjart::kTableWidth, bjart::kTableHeight, pixels_);
    }

private:
    std::vector<RGBA> pixels_;
};

TEST_F(BlackjackTableArt, DealtTableMatchesGolden) {
    ASSERT_EQ(Sprite(bjart::kTable).size(), 1u);
    BlackjackTableSheet sheet(Sprite(bjart::kTable)[0]);
    auto place = [&](int number, size_t cel, int x, int y, int alpha = 255) {
        const std::vector<BjArtCel>& cels = Sprite(number);
        ASSERT_GT(cels.size(), cel) << number;
        sheet.Place(cels[cel], x, y, alpha);
    };
    // Cards: cel 13 x row + rank - 1, rows spades, clubs, diamonds, hearts.
    auto card = [](int row, int rank) { return static_cast<size_t>(13 * row + rank - 1); };
    place(5007, card(3, 1), 265, 70);
    place(5007, bjart::kBackCel, 279, 70);
    // Seat 2 (position 0): ace, ten; seat 0: a doubled 5, 6 and the third card sideways.
    place(5001, card(0, 1), 515, 174);
    place(5001, card(2, 10), 527, 168);
    place(5002, card(1, 5), 384, 236);
    place(5002, card(3, 6), 396, 230);
    place(bjart::kDoubledCard, card(2, 13), 384 + 24 - 20, 236 - 12);
    // Seat 1 split into two hands (slots 1 and 2); seat 3 a computer's
    // single-deck hand face down.
    place(5003, card(2, 8), 145, 236);
    place(5003, card(1, 3), 157, 230);
    place(5003, card(3, 8), 224, 236);
    place(5003, card(0, 12), 236, 230);
    place(5004, bjart::kBackCel, 57, 174);
    place(5004, bjart::kBackCel, 69, 168);
    for (int k = 0; k < 4; ++k) place(5009, 3 * 9, 495, 235 - 4 * k);
    for (int k = 0; k < 2; ++k) {
        place(5010, 3 * 11 + k, 363 - 16, 305 - 4 * k);
        place(5010, 3 * 11 + k, 363 + 17, 305 - 4 * k);
    }
    place(5011, 3 * 4, 122, 272);
    place(5011, 3 * 4 + 1, 200, 272);
    place(5012, 3 * 7 + 2, 70, 234);
    place(bjart::kBadges, 5, 515 + 6 - bjart::kBadgeWidth / 2 + 20, 190);
    // Seat 1's split hands' badges, each over its first card and pushed
    // apart.
    place(bjart::kBadges, 0, 145 + 20 - bjart::kBadgeWidth / 2 - blackjack_layout::kSplitBadgeGap / 2, 250);
    place(bjart::kBadges, 2, 224 + 20 - bjart::kBadgeWidth / 2 + blackjack_layout::kSplitBadgeGap / 2, 250);
    place(bjart::kCutCardOnTable, 0, 0, 0);
    place(bjart::kCountPanel, 0, 380, 5);
    // The action panel where the table puts it, with its buttons (split
    // disabled) and the hint on "stand".
    const int px = blackjack_layout::kActionPanelAt.x, py = blackjack_layout::kActionPanelAt.y;
    place(bjart::kActionPanel, 0, px, py);
    for (int k = 0; k < 4; ++k) {
        const blackjack_layout::ActionButton& b = blackjack_layout::kActionButtons[k];
        place(bjart::kActionButton, k == 3 ? 2 : 0, px + b.x, py + b.y);
    }
    place(3200239, 0, px + blackjack_layout::kActionButtons[4].x, py + blackjack_layout::kActionButtons[4].y);
    place(bjart::kActionHintMarker, 0, px + blackjack_layout::kActionButtons[0].x,
          py + blackjack_layout::kActionButtons[0].y, 100);
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/blackjack_table_sheet.tga"),
              "");
}

}  // namespace
