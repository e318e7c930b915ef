// The Three Card Poker table must read at every step of a round: every
// ring's printed name stays clear of the result marks, of the other rings'
// chip stacks, of the plaques, of the Pair Plus pays and of the cards; and
// neither the betting prompt, the decision panel nor the results panel
// covers a ring or its name.

#include <gtest/gtest.h>

#include <string>

#include "casino/table/ChipRackLayout.h"
#include "games/studtable/FeltBoxes.h"
#include "games/threecardpoker/ThreeCardPokerFelt.h"
#include "games/threecardpoker/ThreeCardPokerSetup.h"

namespace {

using namespace threecardpoker_felt;

using TcpBox = felttest::Box;
using felttest::Show;

// The names as the felt prints them at 7 pixels, a pixel spare each side,
// with the shade a pixel below and right.
constexpr int kTcpNameWidth[3] = {24, 25, 39};  // PLAY, ANTE, PAIR PLUS
constexpr int kTcpNameHeight = 10;

TcpBox TcpNameBox(int bet) {
    const Point c = NameCentre(bet);
    const int w = kTcpNameWidth[bet % 3];
    return {c.x - w / 2, c.y, c.x + w / 2 + 1, c.y + kTcpNameHeight};
}

TcpBox TcpMarkBox(int bet) {
    const StudLayout& l = ThreeCardPokerLayout();
    return {l.markerX[bet], l.markerY[bet], l.markerX[bet] + kMarkWidth, l.markerY[bet] + kMarkHeight};
}

TcpBox TcpRingBox(int bet) {
    const Point c = RingCentre(bet);
    return {c.x - kRingHalfWidth, c.y - kRingHalfHeight, c.x + kRingHalfWidth, c.y + kRingHalfHeight};
}

// A stack of three chips (each 4 pixels above the last), placed up to two
// pixels off its spot either way.
TcpBox TcpStackBox(int bet) {
    const StudLayout& l = ThreeCardPokerLayout();
    constexpr int kChipW = 30, kChipH = 21, kRise = 2 * 4, kJitter = 2;
    return {l.chipX[bet] - kJitter, l.chipY[bet] - kRise - kJitter, l.chipX[bet] + kChipW + kJitter,
            l.chipY[bet] + kChipH + kJitter};
}

TcpBox TcpPlaque(int seat) {
    const StudTableSetup& s = ThreeCardPokerSetup();
    const chiprack::Box b = chiprack::PlaqueBox(s.characterX[seat], s.characterY[seat]);
    return {b.left, b.top, b.right, b.bottom};
}

TcpBox TcpCardsBox(int hand) {
    const StudLayout& l = ThreeCardPokerLayout();
    return {l.cardX[hand], l.cardY[hand], l.cardX[hand] + 40 + l.cardStepX * 2, l.cardY[hand] + 56};
}

// The pays between the front columns: a title and five lines.
constexpr TcpBox kTcpPays = {kPaysLeft, kPaysTop, kPaysLeft + kPaysWidth + 2, kPaysTop + 68};

// The prompts over the front of the table, where this table shows them:
// the betting prompt, the decision panel (106 x 112) and the results panel.
TcpBox Prompt(const chiprack::Box& b) { return {b.left, b.top, b.right, b.bottom}; }
TcpBox DecisionPanel() {
    const StudLayout& l = ThreeCardPokerLayout();
    const int left = (640 - 106) / 2 + l.dialogOffsetX, top = (480 - 112) / 2 + l.dialogOffsetY;
    return {left, top, left + 106 + 4, top + 112 + 4};
}

TEST(ThreeCardPokerFelt, TheLayoutTakesTheFeltsRingsCardsAndMarks) {
    const StudLayout& l = ThreeCardPokerLayout();
    for (int bet = 0; bet < kBets; ++bet) {
        EXPECT_EQ(l.chipX[bet], kChipAt[static_cast<size_t>(bet)].x) << bet;
        EXPECT_EQ(l.chipY[bet], kChipAt[static_cast<size_t>(bet)].y) << bet;
        EXPECT_TRUE(TcpMarkBox(bet).Meets(TcpRingBox(bet))) << "mark " << bet << " off its ring";
    }
    for (int hand = 0; hand < 5; ++hand) {
        EXPECT_EQ(l.cardX[hand], kCardAt[static_cast<size_t>(hand)].x);
        EXPECT_EQ(l.cardY[hand], kCardAt[static_cast<size_t>(hand)].y);
    }
}

TEST(ThreeCardPokerFelt, EveryNameIsClearOfMarksStacksPlaquesPaysAndCards) {
    for (int bet = 0; bet < kBets; ++bet) {
        const TcpBox name = TcpNameBox(bet);
        for (int other = 0; other < kBets; ++other) {
            EXPECT_FALSE(name.Meets(TcpMarkBox(other)))
                << "name " << bet << " " << Show(name) << " under mark " << other << " " << Show(TcpMarkBox(other));
            if (other == bet) continue;
            EXPECT_FALSE(name.Meets(TcpStackBox(other))) << "name " << bet << " under the stack of " << other;
            EXPECT_FALSE(name.Meets(TcpRingBox(other))) << "name " << bet << " on ring " << other;
        }
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_FALSE(name.Meets(TcpPlaque(seat))) << "name " << bet << " " << Show(name);
            EXPECT_FALSE(name.Meets(TcpCardsBox(seat))) << bet << " " << seat;
        }
        EXPECT_FALSE(name.Meets(kTcpPays)) << "name " << bet << " " << Show(name);
    }
}

TEST(ThreeCardPokerFelt, RingsAndMarksKeepApartAndOffThePlaquesPaysAndCards) {
    for (int bet = 0; bet < kBets; ++bet) {
        for (int other = bet + 1; other < kBets; ++other) {
            EXPECT_FALSE(TcpMarkBox(bet).Meets(TcpMarkBox(other))) << bet << " " << other;
            EXPECT_FALSE(TcpRingBox(bet).Meets(TcpRingBox(other))) << bet << " " << other;
        }
        for (int seat = 0; seat < 4; ++seat) {
            EXPECT_FALSE(TcpMarkBox(bet).Meets(TcpPlaque(seat))) << bet << " " << Show(TcpMarkBox(bet));
            EXPECT_FALSE(TcpRingBox(bet).Meets(TcpPlaque(seat)))
                << "ring " << bet << " " << Show(TcpRingBox(bet)) << " under plate " << seat;
            EXPECT_FALSE(TcpRingBox(bet).Meets(TcpCardsBox(seat))) << bet << " " << seat;
        }
        EXPECT_FALSE(TcpRingBox(bet).Meets(kTcpPays)) << bet << " " << Show(TcpRingBox(bet));
        EXPECT_FALSE(TcpMarkBox(bet).Meets(kTcpPays)) << bet << " " << Show(TcpMarkBox(bet));
    }
}

TEST(ThreeCardPokerFelt, NoPromptCoversARingOrItsName) {
    const StudLayout& l = ThreeCardPokerLayout();
    const TcpBox prompts[3] = {
        Prompt(chiprack::PromptBox(chiprack::kBettingPromptHeight, 0, 175)), DecisionPanel(),
        Prompt(chiprack::PromptBox(chiprack::kResultsPanelHeight, l.dialogOffsetX,
                                   l.dialogOffsetY + l.resultsDialogDropY))};
    const char* names[3] = {"betting prompt", "decision panel", "results panel"};
    for (int p = 0; p < 3; ++p)
        for (int bet = 0; bet < kBets; ++bet) {
            EXPECT_FALSE(prompts[p].Meets(TcpRingBox(bet))) << names[p] << " " << Show(prompts[p]) << " on ring " << bet;
            EXPECT_FALSE(prompts[p].Meets(TcpNameBox(bet))) << names[p] << " on the name of " << bet;
            EXPECT_FALSE(prompts[p].Meets(TcpMarkBox(bet))) << names[p] << " on the mark of " << bet;
        }
}

}  // namespace
