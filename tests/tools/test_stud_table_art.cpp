// The stud tables' pictures as the shared stud display places them: the
// felt lies under blackjack's dealer, every bet's clickable circle covers
// its own chip point and no other, the hands' cards are blackjack's deck,
// the dealing arms hold the cards up to the deal cel and leave them on the
// table after it, starting and ending in the ready pose; the action dialog
// holds its two buttons. Big Raise's felt sets the player's own rings on a
// gold-edged pad and no other seat's. A golden sheet shows a settled round.

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "games/bigraise/BigRaiseFelt.h"
#include "games/threecardpoker/ThreeCardPokerFelt.h"
#include "mkresources/tables/BaccaratArt.h"
#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/tables/StudArt.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

using StudArtCel = pack::PlacedCel;

// Whether the cel, placed at (0, 0) with its offset, has a pixel of at
// least `alpha` at the screen point (x, y).
bool StudArtCovers(const StudArtCel& cel, int x, int y, int alpha = 1) {
    const int i = x - cel.x, j = y - cel.y;
    return i >= 0 && j >= 0 && i < cel.width && j < cel.height && cel.At(i, j).alpha >= alpha;
}

// The middle of a hand's middle card once dealt.
sPOINT StudArtLanded(int hand) {
    const sPOINT at = studart::kCardAt[static_cast<size_t>(hand)];
    return {at.x + studart::kFanStep + bjart::kCardWidth / 2, at.y + bjart::kCardHeight / 2};
}

class StudTableArt : public ::testing::Test {
protected:
    const std::vector<StudArtCel>& Sprite(int number) { return sprites_.Sprite(number); }

    pack::PackSprites sprites_;
};

TEST_F(StudTableArt, FeltFillsTheScreenUnderBlackjacksDealer) {
    const std::vector<StudArtCel>& table = Sprite(studart::kThreeCardTable);
    ASSERT_EQ(table.size(), 1u);
    ASSERT_EQ(table[0].width, bjart::kTableWidth);
    ASSERT_EQ(table[0].height, bjart::kTableHeight);
    EXPECT_EQ(table[0].x, 0);
    EXPECT_EQ(table[0].y, 0);
    for (const RGBA& p : table[0].pixels) ASSERT_EQ(p.alpha, 255);
    // The dealer's arms are drawn for blackjack's dealer: the room and the
    // dealer above the lip are the same picture.
    const std::vector<StudArtCel>& blackjack = Sprite(bjart::kTable);
    ASSERT_EQ(blackjack.size(), 1u);
    for (int y = 0; y < bjart::kTableEdgeY - 6; ++y)
        for (int x = bjart::kDealerCentreX - 50; x < bjart::kDealerCentreX + 50; ++x)
            ASSERT_LE(pack::ColourDistance(table[0].At(x, y), blackjack[0].At(x, y)), 60) << x << "," << y;
    // Every ring and the name under it lie on the cloth, not on the rail:
    // the cloth is green on either side of the ring and under its name (a
    // point may fall on a lane's gold edge, still greener than red).
    for (int bet = 0; bet < threecardpoker_felt::kBets; ++bet) {
        const int cx = threecardpoker_felt::RingCentre(bet).x, cy = threecardpoker_felt::RingCentre(bet).y;
        for (const auto& [x, y] : {std::pair{cx - 24, cy}, std::pair{cx + 24, cy}, std::pair{cx, cy + 26}}) {
            const RGBA& p = table[0].At(x, y);
            EXPECT_GT(p.green, p.red + 10) << "bet " << bet << " at " << x << "," << y;
        }
    }
}

TEST_F(StudTableArt, EachBetShapeCoversItsOwnChipPointAndNoOther) {
    const std::vector<StudArtCel>& shapes = Sprite(studart::kBetShapes);
    ASSERT_EQ(shapes.size(), static_cast<size_t>(studart::kBets));
    std::vector<bool> used(shapes.size(), false);
    for (size_t bet = 0; bet < studart::kChipAt.size(); ++bet) {
        SCOPED_TRACE(bet);
        const size_t cel = static_cast<size_t>(studart::kShapeCel[bet]);
        ASSERT_LT(cel, shapes.size());
        EXPECT_FALSE(used[cel]);
        used[cel] = true;
        const sPOINT at = studart::kChipAt[bet];
        // The stack's point, the chip's middle and its lower corners.
        EXPECT_TRUE(StudArtCovers(shapes[cel], at.x, at.y));
        EXPECT_TRUE(StudArtCovers(shapes[cel], at.x + bjart::kChipWidth / 2, at.y + 11));
        EXPECT_TRUE(StudArtCovers(shapes[cel], at.x + 2, at.y + bjart::kChipHeight - 2));
        EXPECT_TRUE(StudArtCovers(shapes[cel], at.x + bjart::kChipWidth - 2, at.y + bjart::kChipHeight - 2));
        for (size_t other = 0; other < studart::kChipAt.size(); ++other) {
            if (other == bet) continue;
            const sPOINT o = studart::kChipAt[other];
            EXPECT_FALSE(StudArtCovers(shapes[cel], o.x + bjart::kChipWidth / 2, o.y + 11)) << "over bet " << other;
        }
    }
}

TEST_F(StudTableArt, HandsUseBlackjacksCardsAndChips) {
    const std::vector<StudArtCel>& deck = Sprite(bjart::kCardViews[0]);
    ASSERT_EQ(deck.size(), static_cast<size_t>(studart::kCardCels));
    for (int view : studart::kCardViews) {
        SCOPED_TRACE(view);
        const std::vector<StudArtCel>& cels = Sprite(view);
        ASSERT_EQ(cels.size(), static_cast<size_t>(studart::kCardCels));
        for (size_t cel = 0; cel < cels.size(); ++cel) {
            EXPECT_EQ(cels[cel].pixels, deck[cel].pixels) << cel;
            // Three cards fan 12 apart: the index stays in sight.
            EXPECT_GT(cels[cel].width, 2 * studart::kFanStep);
            EXPECT_LE(cels[cel].width, 46);
        }
        for (size_t cel = 0; cel < 52; ++cel)
            EXPECT_NE(cels[cel].pixels, cels[studart::kBackCel].pixels) << cel;
    }
    const std::vector<StudArtCel>& felt = Sprite(5009);
    const std::vector<StudArtCel>& chips = Sprite(studart::kChips);
    ASSERT_EQ(chips.size(), felt.size());
    for (size_t cel = 0; cel < chips.size(); ++cel) EXPECT_EQ(chips[cel].pixels, felt[cel].pixels) << cel;
}

TEST_F(StudTableArt, DealingArmsHoldTheCardsUntilTheDealCelAndEndReady) {
    const std::vector<StudArtCel>& readyLeft = Sprite(studart::kRestToReadyLeft);
    const std::vector<StudArtCel>& readyRight = Sprite(studart::kRestToReadyRight);
    ASSERT_GE(readyLeft.size(), 3u);
    ASSERT_GE(readyRight.size(), 3u);
    ASSERT_GE(Sprite(studart::kReadyToRestLeft).size(), 3u);
    ASSERT_GE(Sprite(studart::kReadyToRestRight).size(), 3u);
    for (int hand = 0; hand < studart::kHands; ++hand) {
        SCOPED_TRACE(hand);
        const size_t dealCel = static_cast<size_t>(studart::kDealCel[static_cast<size_t>(hand)]);
        const std::vector<StudArtCel>& left = Sprite(studart::kLeftDealViews[static_cast<size_t>(hand)]);
        const std::vector<StudArtCel>& right = Sprite(studart::kRightDealViews[static_cast<size_t>(hand)]);
        ASSERT_GT(left.size(), dealCel + 1);
        ASSERT_EQ(right.size(), left.size());
        // The cards cover their middle place at the deal cel, and are gone
        // from the arms' picture after it (the table shows them).
        const sPOINT landed = StudArtLanded(hand);
        EXPECT_TRUE(StudArtCovers(right[dealCel], landed.x, landed.y, 255) ||
                    StudArtCovers(left[dealCel], landed.x, landed.y, 255));
        for (size_t cel = dealCel + 1; cel < left.size(); ++cel) {
            EXPECT_FALSE(StudArtCovers(right[cel], landed.x, landed.y)) << cel;
            EXPECT_FALSE(StudArtCovers(left[cel], landed.x, landed.y)) << cel;
        }
        // Before the hand takes the packet the cards are not yet out there.
        EXPECT_FALSE(StudArtCovers(right[0], landed.x, landed.y));
        // From the ready pose back to it: the first and last cels are the
        // rising hands' last.
        for (const StudArtCel* cel : {&left.front(), &left.back()}) {
            EXPECT_EQ(cel->x, readyLeft.back().x);
            EXPECT_EQ(cel->y, readyLeft.back().y);
            ASSERT_EQ(cel->width, readyLeft.back().width);
            ASSERT_EQ(cel->height, readyLeft.back().height);
            EXPECT_TRUE(pack::RowsAlike(*cel, readyLeft.back(), 0, cel->height, 40));
        }
        for (const StudArtCel* cel : {&right.front(), &right.back()}) {
            EXPECT_EQ(cel->x, readyRight.back().x);
            EXPECT_EQ(cel->y, readyRight.back().y);
            ASSERT_EQ(cel->width, readyRight.back().width);
            ASSERT_EQ(cel->height, readyRight.back().height);
            EXPECT_TRUE(pack::RowsAlike(*cel, readyRight.back(), 0, cel->height, 40));
        }
    }
    // The deck's card slides out of the shoe to where the right hand takes
    // it at the take cel: every seat's right arm covers the last deck cel's
    // middle there.
    const std::vector<StudArtCel>& deck = Sprite(studart::kDeck);
    ASSERT_EQ(deck.size(), static_cast<size_t>(studart::kDeckCels));
    const StudArtCel& last = deck.back();
    const int mx = last.x + last.width / 2, my = last.y + last.height / 2;
    for (int hand = 0; hand < studart::kHands; ++hand) {
        const std::vector<StudArtCel>& right = Sprite(studart::kRightDealViews[static_cast<size_t>(hand)]);
        ASSERT_GT(right.size(), static_cast<size_t>(studart::kTakeCel));
        EXPECT_TRUE(StudArtCovers(right[studart::kTakeCel], mx, my, 255)) << hand;
    }
}

TEST_F(StudTableArt, ActionDialogHoldsItsButtonsAndTheMarksExist) {
    const std::vector<StudArtCel>& panel = Sprite(bjart::kCountPanel);
    ASSERT_EQ(panel.size(), 1u);
    const std::vector<StudArtCel>& button = Sprite(kit::kCancelButton);
    ASSERT_FALSE(button.empty());
    const int bw = button[0].width, bh = button[0].height;
    for (int y0 : {38, 73}) {
        ASSERT_LE(10 + bw, panel[0].width);
        ASSERT_LE(y0 + bh, panel[0].height);
        for (int y = y0; y < y0 + bh; ++y)
            for (int x = 10; x < 10 + bw; ++x) ASSERT_EQ(panel[0].At(x, y).alpha, 255) << x << "," << y;
    }
    // The hint rings a button exactly.
    const std::vector<StudArtCel>& hint = Sprite(bjart::kHintMarker);
    ASSERT_EQ(hint.size(), 1u);
    EXPECT_EQ(hint[0].width, bw);
    EXPECT_EQ(hint[0].height, bh);
    // Result marks: won, lost and the push all differ; a push is not
    // baccarat's tie of the hands but reads PUSH, as at the other tables.
    const std::vector<StudArtCel>& marks = Sprite(bacart::kMarkers);
    ASSERT_GT(marks.size(), static_cast<size_t>(studart::kMarkPushCel));
    EXPECT_NE(marks[studart::kMarkWonCel].pixels, marks[studart::kMarkLostCel].pixels);
    EXPECT_NE(marks[studart::kMarkPushCel].pixels, marks[studart::kMarkWonCel].pixels);
    EXPECT_NE(marks[studart::kMarkPushCel].pixels, marks[studart::kMarkLostCel].pixels);
    EXPECT_NE(marks[studart::kMarkPushCel].pixels, marks[bacart::kTieCel].pixels);
    EXPECT_EQ(studart::kMarkPushCel, bacart::kMarkerPushCel);
}

// Beside each of the player's rings, left and right, the pad's gold edge
// runs between the ring and the felt; beside another seat's rings there is
// only felt (the right-hand seat's ante ring above the player's plate among
// them).
TEST_F(StudTableArt, BigRaiseSetsThePlayersRingsOnAGoldEdgedPad) {
    const std::vector<StudArtCel>& felt = Sprite(65000);
    ASSERT_EQ(felt.size(), 1u);
    const auto gold = [](const RGBA& p) { return p.red > 140 && p.green > 100 && p.red > p.blue + 60; };
    // Gold within `reach` pixels out from the ring's side, at its middle.
    const auto edgeBeside = [&](int bet, int side, int reach) {
        const bigraise_felt::Point c = bigraise_felt::RingCentre(bet);
        for (int d = 3; d <= reach; ++d)
            if (gold(felt[0].At(c.x + side * (bigraise_felt::kRingHalfWidth + d), c.y))) return true;
        return false;
    };
    for (int bet = 0; bet < bigraise_felt::kBets; ++bet)
        for (int side : {-1, 1}) {
            // The front bottom rings' outer sides reach the pad's edge; the
            // top ring's sides look across the pad to the felt beside it.
            const int kind = bet % 3;
            if (bet / 3 == bigraise_felt::kPlayerSeat && kind != 0 && side == (kind == 1 ? -1 : 1)) {
                EXPECT_TRUE(edgeBeside(bet, side, 10)) << "bet " << bet << " side " << side;
            } else if (bet / 3 != bigraise_felt::kPlayerSeat && !(bet / 3 == 1 && kind == 2 && side == 1)) {
                EXPECT_FALSE(edgeBeside(bet, side, 10)) << "bet " << bet << " side " << side;
            }
        }
}

TEST(StudTableSounds, TheDealSlidesAndLands) {
    pack::PackResources resources;
    const pack::DecodedOgg sound = pack::DecodeOgg(resources.Load(kResOGG, studart::kDealSound));
    ASSERT_TRUE(sound.ok);
    ASSERT_EQ(sound.channels, 1);
    const double seconds = static_cast<double>(sound.samples.size()) / sound.rate;
    EXPECT_GT(seconds, 0.15);
    EXPECT_LT(seconds, 0.6);
    int peak = 0;
    for (int16_t s : sound.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 1500);
}

// A round at its end: every seat's three cards and bets, the dealer's
// hand, the result marks, the action dialog's buttons with the hint, and
// over it all the dealer's hands as they carry a packet toward seat 2.
TEST_F(StudTableArt, SettledRoundSheetMatchesGolden) {
    const std::vector<StudArtCel>& table = Sprite(studart::kThreeCardTable);
    ASSERT_EQ(table.size(), 1u);
    pack::Sheet sheet(bjart::kTableWidth, bjart::kTableHeight, RGBA{0, 0, 0, 255});
    sheet.Place(table[0], 0, 0);
    // Cel 13 x suit block + rank index: spades, clubs, diamonds, hearts;
    // the ace is index 0.
    const auto card = [](int block, int index) { return static_cast<size_t>(13 * block + index); };
    const size_t hands[5][3] = {{card(3, 11), card(3, 12), card(3, 0)},
                                {card(0, 5), card(1, 5), card(2, 9)},
                                {card(2, 1), card(1, 6), card(0, 10)},
                                {card(0, 3), card(0, 7), card(0, 8)},
                                {card(1, 11), card(2, 7), card(3, 3)}};
    for (int hand = 0; hand < studart::kHands; ++hand)
        for (int i = 0; i < 3; ++i) {
            const threecardpoker_felt::Point at = threecardpoker_felt::kCardAt[static_cast<size_t>(hand)];
            sheet.PlaceSprite(sprites_, studart::kCardViews[static_cast<size_t>(hand)], hands[hand][i],
                              at.x + studart::kFanStep * i, at.y);
        }
    // Felt chips: cel 3 x denomination + look; a stack steps 4 up.
    const auto stack = [&](int bet, std::vector<size_t> chips) {
        const threecardpoker_felt::Point at = threecardpoker_felt::kChipAt[static_cast<size_t>(bet)];
        for (size_t k = 0; k < chips.size(); ++k)
            sheet.PlaceSprite(sprites_, studart::kChips, chips[k], at.x, at.y - 4 * static_cast<int>(k));
    };
    for (int seat = 0; seat < 4; ++seat) {
        stack(3 * seat + studart::kAnte, {9, 10});
        stack(3 * seat + studart::kPlay, {9, 10});
    }
    stack(2, {3, 4, 5});
    stack(11, {12});
    const int markedBets[] = {0, 1, 2, 6, 7, 9};
    const size_t marks[] = {0, 0, 0, studart::kMarkPushCel, 1, 1};
    for (size_t k = 0; k < std::size(marks); ++k) {
        const threecardpoker_felt::Point at = threecardpoker_felt::kMarkAt[static_cast<size_t>(markedBets[k])];
        sheet.PlaceSprite(sprites_, bacart::kMarkers, marks[k], at.x, at.y);
    }
    // The action dialog beside the front seats, the hint on Play.
    const int px = 470, py = 330;
    sheet.PlaceSprite(sprites_, bjart::kCountPanel, 0, px, py);
    sheet.PlaceSprite(sprites_, kit::kCancelButton, 0, px + 10, py + 38);
    sheet.PlaceSprite(sprites_, kit::kCancelButton, 0, px + 10, py + 73);
    sheet.PlaceSprite(sprites_, bjart::kHintMarker, 0, px + 10, py + 73);
    // The dealer's hands dealing to seat 2, the packet in his right hand.
    sheet.PlaceSprite(sprites_, studart::kRightDealViews[2], 14, 0, 0);
    sheet.PlaceSprite(sprites_, studart::kLeftDealViews[2], 14, 0, 0);
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/stud_table_sheet.tga"),
              "");
}

}  // namespace
