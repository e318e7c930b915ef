// The baccarat table's pictures as its display places them: the table
// fills the screen in blackjack's room; every bet's clickable shape lies
// under its own chip point and no other, with the box's ring round the
// chips; the hands' cards are blackjack's deck, the third card sideways
// under its hand; the seats' chips are blackjack's felt chips; the result
// markers keep Royal Match's badges and add the tie; the score card's
// pieces fit the grid the dialog lays out. Golden sheets show a finished
// game and the score card.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mkresources/tables/BaccaratArt.h"
#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/casino/ChipKit.h"
#include "mkresources/tables/RoyalMatchArt.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

using BacArtCel = pack::PlacedCel;

bool BacArtGold(const RGBA& p) { return p.red > 150 && p.green > 110 && p.blue < 120 && p.red > p.blue + 60; }

// Whether the cel, placed at (vx, vy) with its offset, has a solid pixel
// at the screen point (x, y).
bool BacArtCovers(const BacArtCel& cel, int vx, int vy, int x, int y) {
    const int i = x - vx - cel.x, j = y - vy - cel.y;
    return i >= 0 && j >= 0 && i < cel.width && j < cel.height && cel.At(i, j).alpha > 0;
}

class BaccaratTableArt : public ::testing::Test {
protected:
    const std::vector<BacArtCel>& Sprite(int number) { return sprites_.Sprite(number); }
    const BacArtCel* Table() {
        const std::vector<BacArtCel>& cels = Sprite(bacart::kTable);
        EXPECT_EQ(cels.size(), 1u);
        return cels.size() == 1 ? &cels[0] : nullptr;
    }

    pack::PackSprites sprites_;
};

TEST_F(BaccaratTableArt, TableFillsTheScreenInBlackjacksRoom) {
    const BacArtCel* table = Table();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->x, 0);
    EXPECT_EQ(table->y, 0);
    ASSERT_EQ(table->width, bjart::kTableWidth);
    ASSERT_EQ(table->height, bjart::kTableHeight);
    for (const RGBA& p : table->pixels) ASSERT_EQ(p.alpha, 255);
    const std::vector<BacArtCel>& blackjack = Sprite(bjart::kTable);
    ASSERT_EQ(blackjack.size(), 1u);
    ASSERT_TRUE(pack::RowsAlike(*table, blackjack[0], 0, bjart::kTableEdgeY - 6, 60));
}

TEST_F(BaccaratTableArt, EachBetShapeLiesUnderItsOwnChipsAndRing) {
    const BacArtCel* table = Table();
    ASSERT_NE(table, nullptr);
    const std::vector<BacArtCel>& shapes = Sprite(bacart::kBetShapes);
    ASSERT_EQ(shapes.size(), static_cast<size_t>(bacart::kBetShapeCels));
    const int vx = bacart::kBetShapesAt.x, vy = bacart::kBetShapesAt.y;
    for (size_t bet = 0; bet < bacart::kBets.size(); ++bet) {
        SCOPED_TRACE(bet);
        const bacart::BetPlace& place = bacart::kBets[bet];
        EXPECT_EQ(place.seat, static_cast<int>(bet / 3));
        const BacArtCel& shape = shapes[static_cast<size_t>(place.cel)];
        // The chip's foot, the chip's four corners and the ground under
        // them are this bet's; no other bet's chip point is.
        const int cx = place.at.x + bjart::kChipWidth / 2, cy = place.at.y + 11;
        EXPECT_TRUE(BacArtCovers(shape, vx, vy, cx, cy));
        EXPECT_TRUE(BacArtCovers(shape, vx, vy, place.at.x + 2, place.at.y + bjart::kChipHeight - 2));
        EXPECT_TRUE(BacArtCovers(shape, vx, vy, place.at.x + bjart::kChipWidth - 2, place.at.y + bjart::kChipHeight - 2));
        for (size_t other = 0; other < bacart::kBets.size(); ++other) {
            if (other == bet) continue;
            const sPOINT at = bacart::kBets[other].at;
            EXPECT_FALSE(BacArtCovers(shape, vx, vy, at.x + bjart::kChipWidth / 2, at.y + 11)) << other;
        }
        // The shape's pixels are all solid: the display draws it with
        // alpha 0 and clicks on solid pixels only.
        for (const RGBA& p : shape.pixels) ASSERT_TRUE(p.alpha == 0 || p.alpha == 255);
        // A gold ring round the chips' foot, on tinted cloth inside.
        const auto goldNear = [&](int x0, int x1, int y) {
            for (int x = x0; x <= x1; ++x)
                if (BacArtGold(table->At(x, y))) return true;
            return false;
        };
        EXPECT_TRUE(goldNear(cx - 21, cx - 17, cy - 1));
        EXPECT_TRUE(goldNear(cx + 17, cx + 21, cy - 1));
        EXPECT_FALSE(BacArtGold(table->At(cx, cy)));
    }
}

TEST_F(BaccaratTableArt, CardsAreBlackjacksDeckWithTheThirdSidewaysUnderItsHand) {
    const std::vector<BacArtCel>& deck = Sprite(bjart::kCardViews[0]);
    const std::vector<BacArtCel>& turned = Sprite(bjart::kDoubledCard);
    ASSERT_EQ(deck.size(), static_cast<size_t>(bjart::kCardCels));
    ASSERT_EQ(turned.size(), static_cast<size_t>(bjart::kCardCels));
    const int cw = bjart::kCardWidth + bjart::kCardShadow, ch = bjart::kCardHeight + bjart::kCardShadow;
    for (int view : {bacart::kPlayerCards, bacart::kBankerCards}) {
        SCOPED_TRACE(view);
        const std::vector<BacArtCel>& cels = Sprite(view);
        ASSERT_EQ(cels.size(), static_cast<size_t>(bacart::kCardCels));
        for (size_t cel = 0; cel < cels.size(); ++cel) {
            ASSERT_EQ(cels[cel].width, cw);
            ASSERT_EQ(cels[cel].height, ch);
            EXPECT_EQ(cels[cel].x, 0);
            EXPECT_EQ(cels[cel].y, 0);
            EXPECT_EQ(cels[cel].pixels, deck[cel].pixels) << cel;
        }
    }
    for (int view : {bacart::kPlayerThirdCard, bacart::kBankerThirdCard}) {
        SCOPED_TRACE(view);
        const std::vector<BacArtCel>& cels = Sprite(view);
        ASSERT_EQ(cels.size(), static_cast<size_t>(bacart::kCardCels));
        for (size_t cel = 0; cel < cels.size(); ++cel) {
            ASSERT_EQ(cels[cel].width, ch);
            ASSERT_EQ(cels[cel].height, cw);
            EXPECT_EQ(cels[cel].x, bacart::kThirdCardDrop.x);
            EXPECT_EQ(cels[cel].y, bacart::kThirdCardDrop.y);
            EXPECT_EQ(cels[cel].pixels, turned[cel].pixels) << cel;
        }
    }
    // The two faces of a suit block differ; the back is one picture.
    EXPECT_NE(deck[0].pixels, deck[13].pixels);
    EXPECT_NE(deck[0].pixels, deck[bacart::kBackCel].pixels);
    // Laid where the display lays them, the third card leaves the first
    // two whole, their index corners above all.
    for (const auto* hand : {&bacart::kPlayerCardAt, &bacart::kBankerCardAt}) {
        const sPOINT third = {(*hand)[2].x + bacart::kThirdCardDrop.x, (*hand)[2].y + bacart::kThirdCardDrop.y};
        for (size_t k = 0; k < 2; ++k) {
            const sPOINT card = (*hand)[k];
            EXPECT_GE(third.y, card.y + bjart::kCardHeight);
            EXPECT_LT(third.x, card.x + bjart::kCardWidth);
        }
        EXPECT_LE(third.y + bjart::kCardWidth + bjart::kCardShadow, bacart::kBets[3].at.y - bacart::kBetTagRise);
    }
}

TEST_F(BaccaratTableArt, SeatsChipsAreTheFeltChips) {
    const std::vector<BacArtCel>& felt = Sprite(chipart::kFeltChips);
    ASSERT_EQ(felt.size(), static_cast<size_t>(bacart::kChipCels));
    for (int view : bacart::kSeatChipViews) {
        SCOPED_TRACE(view);
        const std::vector<BacArtCel>& cels = Sprite(view);
        ASSERT_EQ(cels.size(), static_cast<size_t>(bacart::kChipCels));
        for (size_t cel = 0; cel < cels.size(); ++cel) {
            EXPECT_EQ(cels[cel].width, bjart::kChipWidth);
            EXPECT_EQ(cels[cel].pixels, felt[cel].pixels);
        }
    }
}

TEST_F(BaccaratTableArt, MarkersKeepRoyalMatchsBadgesAndStandOverTheHands) {
    const std::vector<BacArtCel>& cels = Sprite(bacart::kMarkers);
    ASSERT_EQ(cels.size(), static_cast<size_t>(bacart::kMarkerCels));
    // The middle row's balance: won green, lost red, tie gold.
    const auto balance = [&](size_t cel) {
        long r = 0, g = 0, b = 0;
        const BacArtCel& c = cels[cel];
        for (int x = 0; x < c.width; ++x) {
            const RGBA& p = c.At(x, c.height / 2);
            if (p.alpha < 255) continue;
            r += p.red, g += p.green, b += p.blue;
        }
        return std::array<long, 3>{r, g, b};
    };
    for (size_t cel = 0; cel < cels.size(); ++cel) {
        SCOPED_TRACE(cel);
        EXPECT_EQ(cels[cel].width, rmart::kSideBetBadgeWidth);
        EXPECT_EQ(cels[cel].height, rmart::kSideBetBadgeHeight);
    }
    EXPECT_GT(balance(0)[1], balance(0)[0]);
    EXPECT_GT(balance(1)[0], balance(1)[1]);
    const auto tie = balance(bacart::kTieCel);
    EXPECT_GT(tie[0], tie[2] + 30 * rmart::kSideBetBadgeWidth);
    EXPECT_GT(tie[1], tie[2] + 20 * rmart::kSideBetBadgeWidth);
    EXPECT_NE(cels[0].pixels, cels[bacart::kTieCel].pixels);
    EXPECT_NE(cels[1].pixels, cels[bacart::kTieCel].pixels);
    // Marker 0 lies across the player's cards, 1 across the banker's, 2
    // between the hands.
    const auto across = [](sPOINT marker, sPOINT first, sPOINT second) {
        const int left = marker.x, right = marker.x + rmart::kSideBetBadgeWidth;
        return left < second.x + bjart::kCardWidth && first.x < right && marker.y < first.y + bjart::kCardHeight + 8;
    };
    EXPECT_TRUE(across(bacart::kMarkerAt[0], bacart::kPlayerCardAt[0], bacart::kPlayerCardAt[1]));
    EXPECT_TRUE(across(bacart::kMarkerAt[1], bacart::kBankerCardAt[0], bacart::kBankerCardAt[1]));
    const int tieCentre = bacart::kMarkerAt[2].x + rmart::kSideBetBadgeWidth / 2;
    EXPECT_GT(tieCentre, bacart::kPlayerCardAt[1].x + bjart::kCardWidth);
    EXPECT_LT(tieCentre, bacart::kBankerCardAt[0].x);
}

// A settled bet's WIN, LOSE and PUSH: small enough for the gaps between
// the columns of boxes, green, red and blue across their middle row.
TEST_F(BaccaratTableArt, BetResultsAreSmallGreenRedAndBlueBadges) {
    const std::vector<BacArtCel>& cels = Sprite(bacart::kBetResults);
    ASSERT_EQ(cels.size(), 3u);
    std::array<std::array<long, 3>, 3> sums{};
    for (size_t cel = 0; cel < cels.size(); ++cel) {
        const BacArtCel& c = cels[cel];
        ASSERT_EQ(c.width, baccarat_seats::kResultMarkWidth) << cel;
        ASSERT_EQ(c.height, baccarat_seats::kResultMarkHeight) << cel;
        for (int x = 0; x < c.width; ++x) {
            const RGBA& p = c.At(x, c.height / 2);
            if (p.alpha < 255) continue;
            sums[cel][0] += p.red, sums[cel][1] += p.green, sums[cel][2] += p.blue;
        }
    }
    EXPECT_GT(sums[0][1], sums[0][0]);
    EXPECT_GT(sums[1][0], sums[1][1]);
    EXPECT_GT(sums[2][2], sums[2][0]);
}

TEST_F(BaccaratTableArt, ScoreCardPiecesFitTheGrid) {
    const std::vector<BacArtCel>& card = Sprite(bacart::kScoreCard);
    ASSERT_EQ(card.size(), 1u);
    ASSERT_GE(card[0].width, bacart::kScoreCardWidth);
    ASSERT_GE(card[0].height, bacart::kScoreCardHeight);
    // Opaque under the whole grid, the counters and the button.
    for (int y = bacart::kHeadingsAt.y; y < bacart::kGridTop + bacart::kGridStep * bacart::kGridRows; ++y)
        for (int x = bacart::kCounterLabelX; x < bacart::kScrollerAt.x + bacart::kScrollerWidth; ++x)
            ASSERT_EQ(card[0].At(x, y).alpha, 255) << x << "," << y;
    // The hand numbers' column is lighter than the title band. The tally
    // strips are mid-tones: the card writes on them in the dark body font
    // and, for the hands the seat won, in the white one.
    const int title = pack::Luminance(card[0].At(bacart::kScoreCardWidth / 2, 3));
    EXPECT_GT(pack::Luminance(card[0].At(bacart::kHandColumnX + 3, bacart::kGridTop + 8)), title + 80);
    for (int x : {bacart::kBankerColumnX + 5, bacart::kPlayerColumnX + 5})
        for (int row : {0, 1, bacart::kGridRows - 1}) {
            const int strip = pack::Luminance(card[0].At(x, bacart::kGridTop + bacart::kGridStep * row + 8));
            EXPECT_GT(strip, 80) << x << " row " << row;
            EXPECT_LT(strip, 175) << x << " row " << row;
        }

    const std::vector<BacArtCel>& headings = Sprite(bacart::kScoreCardHeadings);
    ASSERT_EQ(headings.size(), 1u);
    EXPECT_EQ(headings[0].width, bacart::kHeadingsWidth);
    EXPECT_EQ(headings[0].height, bacart::kHeadingsHeight);
    // The headings stand over the grid, beside the scroller.
    EXPECT_LE(bacart::kHeadingsAt.x, bacart::kHandColumnX);
    EXPECT_LE(bacart::kHeadingsAt.x + bacart::kHeadingsWidth, bacart::kScrollerAt.x + bacart::kScrollerWidth + 1);
    EXPECT_LE(bacart::kHeadingsAt.y + bacart::kHeadingsHeight, bacart::kGridTop);

    const std::vector<BacArtCel>& circle = Sprite(bacart::kScoreCardCircle);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0].width, bacart::kCircleWidth);
    EXPECT_EQ(circle[0].height, bacart::kCircleHeight);
    // The ring stays inside its column and row, open in the middle.
    EXPECT_LE(bacart::kCircleInset + bacart::kCircleWidth, bacart::kTallyColumnWidth);
    EXPECT_LE(bacart::kCircleHeight, bacart::kGridRowHeight);
    EXPECT_EQ(circle[0].At(bacart::kCircleWidth / 2, bacart::kCircleHeight / 2).alpha, 0);

    const std::vector<BacArtCel>& icon = Sprite(bacart::kScoreCardIcon);
    ASSERT_EQ(icon.size(), 1u);
    EXPECT_EQ(icon[0].width, bacart::kIconWidth);
    EXPECT_EQ(icon[0].height, bacart::kIconHeight);
    for (const sPOINT& at : bacart::kIconAt) {
        EXPECT_GE(at.x, 0);
        EXPECT_LE(at.x + bacart::kIconWidth, bjart::kTableWidth);
        EXPECT_LE(at.y + bacart::kIconHeight, bjart::kTableHeight);
    }
}

// A finished game: the player's 4, king and a third 3 make 7 against the
// banker's 2, 3 and ace; bets out at every seat, the hands' markers up,
// the seats' win and lose badges, the score-card icons.
TEST_F(BaccaratTableArt, FinishedGameSheetMatchesGolden) {
    const BacArtCel* table = Table();
    ASSERT_NE(table, nullptr);
    pack::Sheet sheet(bjart::kTableWidth, bjart::kTableHeight, RGBA{0, 0, 0, 255});
    sheet.Place(*table, 0, 0);
    // Cel 13 x suit block + rank index; blocks spades, clubs, diamonds,
    // hearts; the ace is index 0.
    const auto card = [](int block, int index) { return static_cast<size_t>(13 * block + index); };
    const auto deal = [&](int view, int thirdView, const std::array<sPOINT, 3>& at, std::array<size_t, 3> cels) {
        sheet.PlaceSprite(sprites_, view, cels[0], at[0].x, at[0].y);
        sheet.PlaceSprite(sprites_, view, cels[1], at[1].x, at[1].y);
        sheet.PlaceSprite(sprites_, thirdView, cels[2], at[2].x, at[2].y);
    };
    deal(bacart::kPlayerCards, bacart::kPlayerThirdCard, bacart::kPlayerCardAt, {card(2, 3), card(1, 12), card(3, 2)});
    deal(bacart::kBankerCards, bacart::kBankerThirdCard, bacart::kBankerCardAt, {card(1, 1), card(0, 2), card(0, 0)});
    // Felt chips: cel 3 x (denomination from $1 up) + look; a stack
    // steps 4 up.
    const auto stack = [&](int bet, std::vector<size_t> chips) {
        const bacart::BetPlace& place = bacart::kBets[static_cast<size_t>(bet)];
        const int view = bacart::kSeatChipViews[static_cast<size_t>(place.seat)];
        for (size_t k = 0; k < chips.size(); ++k)
            sheet.PlaceSprite(sprites_, view, chips[k], place.at.x, place.at.y - 4 * static_cast<int>(k));
    };
    stack(2, {9, 10});
    stack(4, {3});
    stack(6, {0});
    stack(8, {4, 5});
    stack(10, {12});
    // The seats' results stand beside their bets' rings.
    for (const auto& [bet, cel] : {std::pair{2, 0}, std::pair{4, 1}, std::pair{7, 2}}) {
        const baccarat_seats::Point at = baccarat_seats::ResultMarkAt(bet);
        sheet.PlaceSprite(sprites_, bacart::kBetResults, static_cast<size_t>(cel), at.x, at.y);
    }
    sheet.PlaceSprite(sprites_, bacart::kMarkers, 0, bacart::kMarkerAt[0].x, bacart::kMarkerAt[0].y);
    sheet.PlaceSprite(sprites_, bacart::kMarkers, 1, bacart::kMarkerAt[1].x, bacart::kMarkerAt[1].y);
    for (const sPOINT& at : bacart::kIconAt) sheet.PlaceSprite(sprites_, bacart::kScoreCardIcon, 0, at.x, at.y);
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/baccarat_table_sheet.tga"),
              "");
}

// A tie on the table, and the score card over it with its headings and a
// few circled tallies.
TEST_F(BaccaratTableArt, TieAndScoreCardSheetMatchesGolden) {
    const BacArtCel* table = Table();
    ASSERT_NE(table, nullptr);
    pack::Sheet sheet(bjart::kTableWidth, bjart::kTableHeight, RGBA{0, 0, 0, 255});
    sheet.Place(*table, 0, 0);
    // Two sixes against the four of diamonds and the eight of hearts.
    const std::array<size_t, 2> player = {5, 18}, banker = {29, 46};
    for (size_t k = 0; k < 2; ++k) {
        sheet.PlaceSprite(sprites_, bacart::kPlayerCards, player[k], bacart::kPlayerCardAt[k].x,
                          bacart::kPlayerCardAt[k].y);
        sheet.PlaceSprite(sprites_, bacart::kBankerCards, banker[k], bacart::kBankerCardAt[k].x,
                          bacart::kBankerCardAt[k].y);
    }
    sheet.PlaceSprite(sprites_, bacart::kMarkers, bacart::kTieCel, bacart::kMarkerAt[2].x, bacart::kMarkerAt[2].y);
    sheet.PlaceSprite(sprites_, bjart::kCutCardOnTable, 0, 0, 0);
    const int dx = 400, dy = 40;
    sheet.PlaceSprite(sprites_, bacart::kScoreCard, 0, dx, dy);
    sheet.PlaceSprite(sprites_, bacart::kScoreCardHeadings, 0, dx + bacart::kHeadingsAt.x, dy + bacart::kHeadingsAt.y);
    for (int row : {1, 4, 5}) {
        const int x = (row == 4 ? bacart::kPlayerColumnX : bacart::kBankerColumnX) + bacart::kCircleInset;
        sheet.PlaceSprite(sprites_, bacart::kScoreCardCircle, 0, dx + x, dy + bacart::kGridTop + bacart::kGridStep * row);
    }
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/baccarat_score_card_sheet.tga"),
              "");
}

}  // namespace
