// The settled Four Card Poker table must read: every ring's printed name
// stays clear of the result marks, of the other rings' chip stacks, of the
// plaques, of the Aces Up pays, of the results panel and of the cards;
// rings stay clear of the pays and the plaques; each mark stands on the
// ring it settles, on no other ring, clear of the other marks, and keeps a
// few pixels of felt from the seats' plaques and the pays.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "games/fourcardpoker/FourCardPokerFelt.h"
#include "games/fourcardpoker/FourCardPokerSetup.h"
#include "games/studtable/FeltBoxes.h"

namespace {

using namespace fourcardpoker_felt;

using FcpBox = felttest::Box;
using felttest::Show;

// The names as the felt prints them at 7 pixels, a pixel spare each side,
// with the shade a pixel below and right.
constexpr int kFcpNameWidth[3] = {24, 25, 39};  // PLAY, ANTE, ACES UP
constexpr int kFcpNameHeight = 10;

FcpBox FcpNameBox(int bet) {
    const Point c = NameCentre(bet);
    const int w = kFcpNameWidth[bet % 3];
    return {c.x - w / 2, c.y, c.x + w / 2 + 1, c.y + kFcpNameHeight};
}

FcpBox FcpMarkBox(int bet) {
    const StudLayout& l = FourCardPokerLayout();
    return {l.markerX[bet], l.markerY[bet], l.markerX[bet] + kMarkWidth, l.markerY[bet] + kMarkHeight};
}

FcpBox FcpRingBox(int bet) {
    const Point c = RingCentre(bet);
    return {c.x - 20, c.y - 13, c.x + 20, c.y + 13};
}

// A stack of three chips (each 4 pixels above the last: a play bet of
// three antes), placed up to two pixels off its spot either way.
FcpBox FcpStackBox(int bet) {
    const StudLayout& l = FourCardPokerLayout();
    constexpr int kChipW = 30, kChipH = 21, kRise = 2 * 4, kJitter = 2;
    return {l.chipX[bet] - kJitter, l.chipY[bet] - kRise - kJitter, l.chipX[bet] + kChipW + kJitter,
            l.chipY[bet] + kChipH + kJitter};
}

// The seats' plaques (seats 0 to 3) and the results panel where the room
// shows them, and the Aces Up pays printed between the front seats,
// measured on the settled table.
constexpr FcpBox kFcpPlaques[4] = {
    {420, 340, 539, 401}, {80, 340, 197, 401}, {508, 155, 626, 217}, {0, 155, 111, 217}};
constexpr FcpBox kFcpPays = {240, 256, 363, 340};
constexpr FcpBox kFcpResultsPanel = {249, 393, 391, 475};

FcpBox FcpCardsBox(int hand, int cards) {
    const StudLayout& l = FourCardPokerLayout();
    return {l.cardX[hand], l.cardY[hand], l.cardX[hand] + 40 + l.cardStepX * (cards - 1), l.cardY[hand] + 56};
}

TEST(FourCardPokerFelt, TheLayoutTakesTheFeltsRingsAndMarks) {
    const StudLayout& l = FourCardPokerLayout();
    for (int bet = 0; bet < kBets; ++bet) {
        EXPECT_EQ(l.chipX[bet], kChipAt[static_cast<size_t>(bet)].x) << bet;
        EXPECT_EQ(l.chipY[bet], kChipAt[static_cast<size_t>(bet)].y) << bet;
        EXPECT_TRUE(FcpMarkBox(bet).Meets(FcpRingBox(bet))) << "mark " << bet << " off its ring";
    }
}

TEST(FourCardPokerFelt, EveryNameIsClearOfMarksStacksPlaquesPaysPanelAndCards) {
    for (int bet = 0; bet < kBets; ++bet) {
        const FcpBox name = FcpNameBox(bet);
        for (int other = 0; other < kBets; ++other) {
            EXPECT_FALSE(name.Meets(FcpMarkBox(other)))
                << "name " << bet << " " << Show(name) << " under mark " << other << " " << Show(FcpMarkBox(other));
            if (other == bet) continue;
            EXPECT_FALSE(name.Meets(FcpStackBox(other))) << "name " << bet << " under the stack of " << other;
            EXPECT_FALSE(name.Meets(FcpRingBox(other))) << "name " << bet << " on ring " << other;
        }
        for (const FcpBox& plaque : kFcpPlaques) EXPECT_FALSE(name.Meets(plaque)) << "name " << bet;
        EXPECT_FALSE(name.Meets(kFcpPays)) << "name " << bet << " " << Show(name);
        EXPECT_FALSE(name.Meets(kFcpResultsPanel)) << "name " << bet;
        for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(name.Meets(FcpCardsBox(seat, 5))) << bet << " " << seat;
    }
}

TEST(FourCardPokerFelt, EveryRingIsClearOfThePaysAndPlaques) {
    for (int bet = 0; bet < kBets; ++bet) {
        const FcpBox ring = FcpRingBox(bet);
        EXPECT_FALSE(ring.Meets(kFcpPays)) << "ring " << bet << " " << Show(ring);
        for (const FcpBox& plaque : kFcpPlaques)
            EXPECT_FALSE(ring.Meets(plaque)) << "ring " << bet << " " << Show(ring) << " under " << Show(plaque);
    }
}

// Pixels of felt a mark keeps from a plaque, so as not to be seen to touch it.
constexpr int kFcpMarkClear = 3;

TEST(FourCardPokerFelt, MarksKeepApartAndOffThePlaques) {
    for (int bet = 0; bet < kBets; ++bet) {
        for (int other = bet + 1; other < kBets; ++other)
            EXPECT_FALSE(FcpMarkBox(bet).Meets(FcpMarkBox(other))) << bet << " " << other;
        for (const FcpBox& plaque : kFcpPlaques)
            EXPECT_FALSE(FcpMarkBox(bet).Grown(kFcpMarkClear).Meets(plaque))
                << bet << " " << Show(FcpMarkBox(bet)) << " by " << Show(plaque);
    }
}

// A mark is read as settling the ring under its middle: it stands over its
// own ring, on no other ring, and with felt between it and the pays.
TEST(FourCardPokerFelt, EachMarkStandsOnTheRingItSettles) {
    for (int bet = 0; bet < kBets; ++bet) {
        const FcpBox mark = FcpMarkBox(bet);
        const FcpBox ring = FcpRingBox(bet);
        const int cx = (mark.left + mark.right) / 2, cy = (mark.top + mark.bottom) / 2;
        EXPECT_TRUE(cx > ring.left && cx < ring.right && cy > ring.top && cy < ring.bottom)
            << "mark " << bet << " " << Show(mark) << " off its ring " << Show(ring);
        EXPECT_LE(std::abs(cy - (ring.top + ring.bottom) / 2), 1) << "mark " << bet << " above or below its ring";
        for (int other = 0; other < kBets; ++other) {
            if (other == bet) continue;
            EXPECT_FALSE(mark.Meets(FcpRingBox(other))) << "mark " << bet << " on ring " << other;
        }
        EXPECT_FALSE(mark.Grown(kFcpMarkClear).Meets(kFcpPays)) << "mark " << bet << " " << Show(mark);
    }
}

}  // namespace
