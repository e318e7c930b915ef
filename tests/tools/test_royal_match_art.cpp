// The Royal Match table's pictures as its display places them: the table
// fills the screen and is blackjack's room; a side-bet circle lies under
// every side-bet chip and a betting circle under every main bet where the
// Royal Match display puts them; the side-bet badge has a won and a lost
// cel that hang over the foot of their circles, clear of the main bets. A
// golden sheet shows the pause after the side bets with the badges up.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/tables/RoyalMatchArt.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

using RmArtCel = pack::PlacedCel;

bool RmArtGold(const RGBA& p) { return p.red > 150 && p.green > 110 && p.blue < 120 && p.red > p.blue + 60; }
bool RmArtRoyal(const RGBA& p) { return p.red > p.green + 30 && p.red > p.blue + 10; }

class RoyalMatchTableArt : public ::testing::Test {
protected:
    const std::vector<RmArtCel>& Sprite(int number) { return sprites_.Sprite(number); }
    const RmArtCel* Table() {
        const std::vector<RmArtCel>& cels = Sprite(rmart::kTable);
        EXPECT_EQ(cels.size(), 1u);
        return cels.size() == 1 ? &cels[0] : nullptr;
    }

    pack::PackSprites sprites_;
};

TEST_F(RoyalMatchTableArt, TableFillsTheScreenInBlackjacksRoom) {
    const RmArtCel* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->x, 0);
    EXPECT_EQ(table->y, 0);
    ASSERT_EQ(table->width, bjart::kTableWidth);
    ASSERT_EQ(table->height, bjart::kTableHeight);
    for (const RGBA& p : table->pixels) ASSERT_EQ(p.alpha, 255);
    // The lounge and the dealer behind the table's edge are blackjack's
    // (each picture has its own palette and grain); the cloth is not.
    const std::vector<RmArtCel>& blackjack = Sprite(bjart::kTable);
    ASSERT_EQ(blackjack.size(), 1u);
    ASSERT_EQ(blackjack[0].pixels.size(), table->pixels.size());
    ASSERT_TRUE(pack::RowsAlike(*table, blackjack[0], 0, bjart::kTableEdgeY - 6, 60));
    int differing = 0;
    for (int y = bjart::kTableEdgeY; y < bjart::kTableHeight; ++y)
        for (int x = 0; x < bjart::kTableWidth; ++x)
            differing += pack::ColourDistance(table->At(x, y), blackjack[0].At(x, y)) > 60;
    EXPECT_GT(differing, 5000);
}

TEST_F(RoyalMatchTableArt, CirclesLieWhereTheDisplayStandsTheChips) {
    const RmArtCel* table = Table();
    ASSERT_NE(table, nullptr);
    // Whether a gold line crosses the row at y between x0 and x1.
    const auto goldAcross = [&](int y, int x0, int x1) {
        for (int x = x0; x <= x1; ++x)
            if (RmArtGold(table->At(x, y))) return true;
        return false;
    };
    for (size_t seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        // The side bet: royal cloth round the chip's foot, inside a gold
        // ring, on green felt.
        const sPOINT side = rmart::kSideBetAt[seat];
        const int sx = side.x + rmart::kSideCircleDx, sy = side.y + rmart::kSideCircleDy;
        EXPECT_TRUE(RmArtRoyal(table->At(sx - 14, sy)));
        EXPECT_TRUE(RmArtRoyal(table->At(sx + 14, sy)));
        EXPECT_TRUE(goldAcross(sy, sx - rmart::kSideCircleRx - 2, sx - rmart::kSideCircleRx + 2));
        EXPECT_TRUE(goldAcross(sy, sx + rmart::kSideCircleRx - 2, sx + rmart::kSideCircleRx + 2));
        const RGBA& felt = table->At(sx, sy - rmart::kSideCircleRy - 5);
        EXPECT_GT(felt.green, felt.red + 30);
        // The main bet's circle, 28 x 18 round its first chip.
        const sPOINT main = rmart::kMainBetAt[seat];
        const int mx = main.x + bjart::kChipWidth / 2, my = main.y + 11;
        EXPECT_TRUE(goldAcross(my, mx - 30, mx - 26));
        EXPECT_TRUE(goldAcross(my, mx + 26, mx + 30));
        const RGBA& inside = table->At(mx, my);
        EXPECT_GT(inside.green, inside.red + 30);
    }
}

TEST_F(RoyalMatchTableArt, SideBetBadgeHangsOverItsCircleClearOfTheMainBet) {
    const std::vector<RmArtCel>& cels = Sprite(rmart::kSideBetBadge);
    // Baccarat's result markers follow the badge's two cels in its view.
    ASSERT_GE(cels.size(), static_cast<size_t>(rmart::kSideBetBadgeCels));
    // Cel 0 won, in green; cel 1 lost, in red: the middle row's balance.
    for (size_t cel = 0; cel < static_cast<size_t>(rmart::kSideBetBadgeCels); ++cel) {
        SCOPED_TRACE(cel);
        const RmArtCel& c = cels[cel];
        EXPECT_EQ(c.x, 0);
        EXPECT_EQ(c.y, 0);
        ASSERT_EQ(c.width, rmart::kSideBetBadgeWidth);
        ASSERT_EQ(c.height, rmart::kSideBetBadgeHeight);
        long red = 0, green = 0;
        for (int x = 0; x < c.width; ++x) {
            const RGBA& p = c.At(x, c.height / 2);
            if (p.alpha < 255) continue;
            red += p.red;
            green += p.green;
        }
        if (cel == 0) {
            EXPECT_GT(green, red);
        } else {
            EXPECT_GT(red, green);
        }
    }
    EXPECT_NE(cels[0].pixels, cels[1].pixels);
    // The badge lies on the edge of its seat's side-bet circle and clear of
    // the seat's main chips.
    for (size_t seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        const sPOINT at = rmart::kSideBetBadgeAt[seat];
        const int left = at.x, top = at.y, right = at.x + rmart::kSideBetBadgeWidth,
                  bottom = at.y + rmart::kSideBetBadgeHeight;
        const sPOINT side = rmart::kSideBetAt[seat];
        const int sx = side.x + rmart::kSideCircleDx, sy = side.y + rmart::kSideCircleDy;
        EXPECT_TRUE(left < sx + rmart::kSideCircleRx && sx - rmart::kSideCircleRx < right);
        EXPECT_TRUE(top < sy + rmart::kSideCircleRy && sy - rmart::kSideCircleRy < bottom);
        const sPOINT main = rmart::kMainBetAt[seat];
        const bool meets = left < main.x + bjart::kChipWidth && main.x < right && top < main.y + bjart::kChipHeight &&
                           main.y < bottom;
        EXPECT_FALSE(meets);
    }
}

// The pause after the side bets: two cards at every seat, the main bets
// out, two side bets won and standing with their winnings, one lost, one
// seat without a side bet.
TEST_F(RoyalMatchTableArt, IntermissionSheetMatchesGolden) {
    const RmArtCel* table = Table();
    ASSERT_NE(table, nullptr);
    pack::Sheet sheet(bjart::kTableWidth, bjart::kTableHeight, RGBA{0, 0, 0, 255});
    sheet.Place(*table, 0, 0);
    // Cards: cel 13 x row + rank - 1, rows spades, clubs, diamonds, hearts;
    // a fan steps (12, -6).
    const auto card = [](int row, int rank) { return static_cast<size_t>(13 * row + rank - 1); };
    const auto hand = [&](int view, sPOINT at, size_t first, size_t second) {
        sheet.PlaceSprite(sprites_, view, first, at.x, at.y);
        sheet.PlaceSprite(sprites_, view, second, at.x + 12, at.y - 6);
    };
    sheet.PlaceSprite(sprites_, 5007, card(0, 12), 265, 70);
    sheet.PlaceSprite(sprites_, 5007, bjart::kBackCel, 279, 70);
    // Card and chip views follow the table position: seats 2, 0, 1, 3.
    hand(5001, rmart::kCardSlot0[2], card(3, 13), card(3, 12));
    hand(5002, rmart::kCardSlot0[0], card(2, 10), card(2, 7));
    hand(5003, rmart::kCardSlot0[1], card(0, 9), card(3, 4));
    hand(5004, rmart::kCardSlot0[3], card(1, 1), card(2, 6));
    // Felt chips: cel 3 x (denomination from $1 up) + look; a stack
    // steps 4 up.
    const auto stack = [&](int view, sPOINT at, std::vector<size_t> chips) {
        for (size_t k = 0; k < chips.size(); ++k)
            sheet.PlaceSprite(sprites_, view, chips[k], at.x, at.y - 4 * static_cast<int>(k));
    };
    stack(5009, rmart::kMainBetAt[2], {6});
    stack(5010, rmart::kMainBetAt[0], {9});
    stack(5011, rmart::kMainBetAt[1], {6, 7});
    stack(5012, rmart::kMainBetAt[3], {3});
    // Seat 2's king and queen of hearts: $25 and its dollar; seat 0's
    // suited ten and seven: three dollars.
    stack(5009, rmart::kSideBetAt[2], {9, 0});
    stack(5010, rmart::kSideBetAt[0], {0, 1, 2});
    sheet.PlaceSprite(sprites_, rmart::kSideBetBadge, 0, rmart::kSideBetBadgeAt[2].x, rmart::kSideBetBadgeAt[2].y);
    sheet.PlaceSprite(sprites_, rmart::kSideBetBadge, 0, rmart::kSideBetBadgeAt[0].x, rmart::kSideBetBadgeAt[0].y);
    sheet.PlaceSprite(sprites_, rmart::kSideBetBadge, 1, rmart::kSideBetBadgeAt[1].x, rmart::kSideBetBadgeAt[1].y);
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/royal_match_table_sheet.tga"),
              "");
}

}  // namespace
