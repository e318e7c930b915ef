// The settled Big Raise table must read: every ring's printed name stays
// clear of the result marks, of the other rings' chip stacks, of the seats'
// plaques, of the results panel and of the cards; marks stay clear of each
// other and of the plaques. While the player chooses which bet to risk,
// the action panel covers none of that, nor the dealer's cards, the
// community row or the printed rules. The player's own rings lie on a pad
// of their own that takes in nothing of another seat's.

#include <gtest/gtest.h>

#include <string>

#include "casino/table/ChipRackLayout.h"
#include "games/bigraise/BigRaiseFelt.h"
#include "games/bigraise/BigRaiseSetup.h"
#include "games/studtable/FeltBoxes.h"

namespace {

using namespace bigraise_felt;

using felttest::Box;
using felttest::Show;

// The names as the felt prints them.
Box NameBox(int bet) {
    const Point c = RingCentre(bet);
    const int w = bigraise_felt::kNameWidth[static_cast<size_t>(bet % 3)];
    return {c.x - w / 2, c.y + kNameBelowCentre, c.x + w / 2 + 1, c.y + kNameBelowCentre + kNameHeight};
}

Box MarkBox(int bet) {
    const StudLayout& l = BigRaiseLayout();
    return {l.markerX[bet], l.markerY[bet], l.markerX[bet] + kMarkWidth, l.markerY[bet] + kMarkHeight};
}

Box RingBox(int bet) {
    const Point c = RingCentre(bet);
    return {c.x - kRingHalfWidth, c.y - kRingHalfHeight, c.x + kRingHalfWidth, c.y + kRingHalfHeight};
}

// A stack of four chips (each 4 pixels above the last), placed up to two
// pixels off its spot either way.
Box StackBox(int bet) {
    const StudLayout& l = BigRaiseLayout();
    constexpr int kChipW = 30, kChipH = 21, kRise = 3 * 4, kJitter = 2;
    return {l.chipX[bet] - kJitter, l.chipY[bet] - kRise - kJitter, l.chipX[bet] + kChipW + kJitter,
            l.chipY[bet] + kChipH + kJitter};
}

// The seats' plaques and the results panel where the room shows them on
// this table (seats 0 to 3), measured on the settled table.
constexpr Box kPlaques[4] = {{420, 340, 539, 401}, {80, 340, 197, 401}, {508, 155, 626, 217}, {0, 155, 111, 217}};
constexpr Box kResultsPanel = {249, 393, 391, 475};

Box CardsBox(int hand, int cards) {
    const StudLayout& l = BigRaiseLayout();
    return {l.cardX[hand], l.cardY[hand], l.cardX[hand] + 40 + l.cardStepX * (cards - 1), l.cardY[hand] + 56};
}

TEST(BigRaiseFelt, TheLayoutTakesTheFeltsRingsAndMarks) {
    const StudLayout& l = BigRaiseLayout();
    for (int bet = 0; bet < kBets; ++bet) {
        EXPECT_EQ(l.chipX[bet], kChipAt[static_cast<size_t>(bet)].x) << bet;
        EXPECT_EQ(l.chipY[bet], kChipAt[static_cast<size_t>(bet)].y) << bet;
        // The mark lies on its own ring.
        EXPECT_TRUE(MarkBox(bet).Meets(RingBox(bet))) << bet;
    }
}

TEST(BigRaiseFelt, EveryNameIsClearOfMarksStacksPlaquesPanelAndCards) {
    for (int bet = 0; bet < kBets; ++bet) {
        const Box name = NameBox(bet);
        for (int other = 0; other < kBets; ++other) {
            EXPECT_FALSE(name.Meets(MarkBox(other))) << "name " << bet << " " << Show(name) << " under mark " << other
                                                     << " " << Show(MarkBox(other));
            if (other == bet) continue;
            EXPECT_FALSE(name.Meets(StackBox(other))) << "name " << bet << " under the stack of " << other;
            EXPECT_FALSE(name.Meets(RingBox(other))) << "name " << bet << " on ring " << other;
        }
        for (const Box& plaque : kPlaques) EXPECT_FALSE(name.Meets(plaque)) << "name " << bet << " " << Show(name);
        EXPECT_FALSE(name.Meets(kResultsPanel)) << "name " << bet << " " << Show(name);
        for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(name.Meets(CardsBox(seat, 2))) << bet << " " << seat;
    }
}

TEST(BigRaiseFelt, MarksAndRingsKeepApart) {
    for (int bet = 0; bet < kBets; ++bet) {
        for (int other = bet + 1; other < kBets; ++other) {
            EXPECT_FALSE(MarkBox(bet).Meets(MarkBox(other))) << bet << " " << other;
            EXPECT_FALSE(RingBox(bet).Meets(RingBox(other))) << bet << " " << other;
        }
        for (const Box& plaque : kPlaques) EXPECT_FALSE(MarkBox(bet).Meets(plaque)) << bet << " " << Show(MarkBox(bet));
        for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(RingBox(bet).Meets(CardsBox(seat, 2))) << bet;
    }
}

// The pad that marks the player's rings takes in each of them with its
// name, felt to spare, and nothing of another seat: no ring, name, stack or
// mark, no plaque or cards, and it ends above the results panel.
TEST(BigRaiseFelt, ThePlayersPadTakesInHisRingsAndNothingOfTheOtherSeats) {
    const bigraise_felt::Box p = PlayerPadBox();
    const Box pad = {p.left, p.top, p.right, p.bottom};
    SCOPED_TRACE("pad " + Show(pad));
    for (int bet = 0; bet < kBets; ++bet) {
        if (bet / 3 == kPlayerSeat) {
            for (const Box& mine : {RingBox(bet), NameBox(bet)}) {
                EXPECT_GE(mine.left - pad.left, 3) << bet;
                EXPECT_GE(mine.top - pad.top, 3) << bet;
                EXPECT_GE(pad.right - mine.right, 3) << bet;
                EXPECT_GE(pad.bottom - mine.bottom, 3) << bet;
            }
            continue;
        }
        EXPECT_FALSE(pad.Meets(RingBox(bet))) << "ring " << bet;
        EXPECT_FALSE(pad.Meets(NameBox(bet))) << "name " << bet;
        EXPECT_FALSE(pad.Meets(StackBox(bet))) << "stack " << bet;
        EXPECT_FALSE(pad.Meets(MarkBox(bet))) << "mark " << bet;
    }
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(pad.Meets(kPlaques[seat])) << "plaque " << seat;
        EXPECT_FALSE(pad.Meets(CardsBox(seat, 2))) << "cards " << seat;
    }
    EXPECT_FALSE(pad.Meets(kResultsPanel));
}

// The action panel with its shadow, where the table centres it.
Box ActionPanel() {
    const StudLayout& l = BigRaiseLayout();
    const int left = (640 - kPanelWidth) / 2 + l.dialogOffsetX, top = (480 - kPanelHeight) / 2 + l.dialogOffsetY;
    return {left, top, left + kPanelWidth + kPanelShadow, top + kPanelHeight + kPanelShadow};
}

// The printed tables: the bonus pays left of the dealer, the up-card rule
// and the risked bets' bonus right of it.
constexpr Box kPrintedTables[3] = {{182, 77, 271, 192}, {345, 77, 423, 137}, {345, 142, 423, 192}};

TEST(BigRaiseFelt, TheActionPanelCoversNothingThePlayerReadsWhileHeChooses) {
    const Box panel = ActionPanel();
    SCOPED_TRACE("action panel " + Show(panel));
    EXPECT_TRUE(panel.left >= 0 && panel.top >= 0 && panel.right <= 640 && panel.bottom <= 480);
    for (int bet = 0; bet < kBets; ++bet) {
        EXPECT_FALSE(panel.Meets(RingBox(bet))) << "ring " << bet;
        EXPECT_FALSE(panel.Meets(NameBox(bet))) << "name " << bet;
        EXPECT_FALSE(panel.Meets(StackBox(bet))) << "stack " << bet;
        EXPECT_FALSE(panel.Meets(MarkBox(bet))) << "mark " << bet;
    }
    for (int seat = 0; seat < 4; ++seat) {
        EXPECT_FALSE(panel.Meets(CardsBox(seat, 2))) << "cards " << seat;
        EXPECT_FALSE(panel.Meets(kPlaques[seat])) << "plate " << seat;
    }
    // The dealer's three cards (a set-aside up card lies within them) and
    // the community row under them.
    const StudLayout& l = BigRaiseLayout();
    EXPECT_FALSE(panel.Meets({l.cardX[4], l.cardY[4], l.cardX[4] + 40 + 3 * l.cardStepX, l.cardY[4] + 56 + 6}));
    const Box community = {l.cardX[4], 150, l.cardX[4] + 40 + 2 * l.cardStepX, 150 + 56};
    EXPECT_FALSE(panel.Meets(community));
    for (const Box& table : kPrintedTables) EXPECT_FALSE(panel.Meets(table)) << Show(table);
    // Nor the rack the next round's bets come from.
    const chiprack::Box plate = chiprack::kPlate;
    EXPECT_FALSE(panel.Meets({plate.left, plate.top, plate.right, plate.bottom}));
}

// Moving the action panel left the results panel where it was measured.
TEST(BigRaiseFelt, TheResultsPanelStaysLowInTheMiddle) {
    const StudLayout& l = BigRaiseLayout();
    const chiprack::Box b = chiprack::PromptBox(chiprack::kResultsPanelHeight, l.dialogOffsetX + l.resultsDialogShiftX,
                                                l.dialogOffsetY + l.resultsDialogDropY);
    const chiprack::Box measured = chiprack::PromptBox(chiprack::kResultsPanelHeight, 0, 170 + 25);
    EXPECT_EQ(b.left, measured.left);
    EXPECT_EQ(b.top, measured.top);
    const Box panel = {b.left, b.top, b.right, b.bottom};
    EXPECT_FALSE(panel.Meets(ActionPanel()));
}

}  // namespace
