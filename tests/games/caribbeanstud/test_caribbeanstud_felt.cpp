// The settled Caribbean Stud table must read: the dealer's cards and the
// dealer's label, whatever hand it names and whether it qualifies, stay in
// the gap between the two pay tables, clear of both and of each other;
// every bet's ring and name stay clear of the seated players and plaques;
// and each WON, LOST or PUSH mark stands on the ring it settles, with felt
// between it and everything else.

#include <algorithm>
#include <string>

#include "CaribbeanStudRoomSupport.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/caribbeanstud/CaribbeanStudFelt.h"
#include "games/caribbeanstud/CaribbeanStudSetup.h"
#include "games/stud/TableHandRanking.h"
#include "casino/table/ChipRackLayout.h"
#include "games/studtable/FeltBoxes.h"

namespace {

using felttest::Box;
using felttest::Show;

Box PayTableBox(const caribbeanstud_felt::PayTable& t) { return {t.left, t.top, t.Right(), t.top + t.Height()}; }

const Box kPayTables[2] = {PayTableBox(caribbeanstud_felt::kCallPays),
                           PayTableBox(caribbeanstud_felt::kJackpotPays)};

class CsFeltTest : public CsRoomFixture {};

// The seated players (head, then shoulders) and their plaques, by seat,
// measured on the settled table.
constexpr Box kCsFigures[] = {
    {446, 303, 478, 340}, {428, 338, 506, 367},  // seat 0
    {158, 290, 207, 332}, {143, 330, 226, 367},  // seat 1
    {562, 252, 604, 292}, {547, 290, 627, 322},  // seat 2
    {38, 255, 73, 292},   {15, 290, 98, 323}};   // seat 3
constexpr Box kCsPlaques[] = {{398, 366, 514, 428}, {115, 366, 231, 428}, {518, 322, 635, 384}, {0, 322, 104, 384}};

// A ring, and its printed name under it (up to 24 wide, 9 high).
Box CsRing(int bet) {
    using namespace caribbeanstud_felt;
    const Point c = RingCentre(bet);
    return {c.x - kRingHalfWidth, c.y - kRingHalfHeight, c.x + kRingHalfWidth, c.y + kRingHalfHeight};
}
Box CsName(int bet) {
    using namespace caribbeanstud_felt;
    const Point c = RingCentre(bet);
    return {c.x - 12, c.y + kNameBelowCentre, c.x + 13, c.y + kNameBelowCentre + 9};
}

// A result mark (52 x 17) where the table puts it.
Box CsMark(int bet) {
    const StudLayout& l = CaribbeanStudLayout();
    return {l.markerX[bet], l.markerY[bet], l.markerX[bet] + 52, l.markerY[bet] + 17};
}

// The brass coin slots (44 x 18), by seat.
Box CsSlot(int seat) {
    return {kCaribbeanStudSlotX[seat], kCaribbeanStudSlotY[seat], kCaribbeanStudSlotX[seat] + 44,
            kCaribbeanStudSlotY[seat] + 18};
}

// Pixels of felt a mark keeps from whatever it must not be seen to touch.
constexpr int kCsMarkClear = 3;

Box CsResultsPanel() {
    const StudLayout& l = CaribbeanStudLayout();
    const chiprack::Box b = chiprack::PromptBox(chiprack::kResultsPanelHeight, l.dialogOffsetX + l.resultsDialogShiftX,
                                                l.dialogOffsetY + l.resultsDialogDropY);
    return {b.left, b.top, b.right, b.bottom};
}

}  // namespace

TEST(CaribbeanStudFelt, TheLayoutTakesTheFeltsChips) {
    const StudLayout& l = CaribbeanStudLayout();
    for (int bet = 0; bet < caribbeanstud_felt::kBets; ++bet) {
        EXPECT_EQ(l.chipX[bet], caribbeanstud_felt::kChipAt[static_cast<size_t>(bet)].x) << bet;
        EXPECT_EQ(l.chipY[bet], caribbeanstud_felt::kChipAt[static_cast<size_t>(bet)].y) << bet;
    }
}

TEST(CaribbeanStudFelt, NoPlayerOrPlaqueCoversARing) {
    for (int bet = 0; bet < caribbeanstud_felt::kBets; ++bet) {
        for (const Box& mine : {CsRing(bet), CsName(bet)}) {
            for (const Box& figure : kCsFigures)
                EXPECT_FALSE(mine.Meets(figure)) << "bet " << bet << " " << Show(mine) << " under " << Show(figure);
            for (const Box& plaque : kCsPlaques)
                EXPECT_FALSE(mine.Meets(plaque)) << "bet " << bet << " " << Show(mine) << " under " << Show(plaque);
            for (const Box& table : kPayTables) EXPECT_FALSE(mine.Meets(table)) << "bet " << bet;
            for (int other = 0; other < caribbeanstud_felt::kBets; ++other) {
                if (other == bet) continue;
                EXPECT_FALSE(mine.Meets(CsRing(other))) << bet << " on ring " << other;
            }
        }
    }
}

// The end of a round: the results panel, where the table shows it, covers
// no ring, ring name or result mark, no plaque and no piece of the rack.
TEST(CaribbeanStudFelt, TheResultsPanelCoversNoRingMarkOrPlaque) {
    const Box panel = CsResultsPanel();
    SCOPED_TRACE("results panel " + Show(panel));
    EXPECT_TRUE(panel.left >= 0 && panel.top >= 0 && panel.right <= 640 && panel.bottom <= 480);
    for (int bet = 0; bet < caribbeanstud_felt::kBets; ++bet) {
        EXPECT_FALSE(panel.Meets(CsRing(bet))) << "ring " << bet;
        EXPECT_FALSE(panel.Meets(CsName(bet))) << "name " << bet;
        EXPECT_FALSE(panel.Meets(CsMark(bet).Grown(kCsMarkClear))) << "mark " << bet << " " << Show(CsMark(bet));
    }
    for (const Box& plaque : kCsPlaques) EXPECT_FALSE(panel.Meets(plaque)) << Show(plaque);
    for (const chiprack::Box& piece : {chiprack::ClearBox(), chiprack::ChipBox(0), chiprack::kPlate})
        EXPECT_FALSE(panel.Meets({piece.left, piece.top, piece.right, piece.bottom}));
}

// A mark is read as settling the ring under its middle: it stands over its
// own ring and on no other ring or name.
TEST(CaribbeanStudFelt, EachMarkStandsOnTheRingItSettles) {
    for (int bet = 0; bet < caribbeanstud_felt::kBets; ++bet) {
        const Box mark = CsMark(bet);
        const Box ring = CsRing(bet);
        const int cx = (mark.left + mark.right) / 2, cy = (mark.top + mark.bottom) / 2;
        EXPECT_TRUE(cx > ring.left && cx < ring.right && cy > ring.top && cy < ring.bottom)
            << "mark " << bet << " " << Show(mark) << " off its ring " << Show(ring);
        for (int other = 0; other < caribbeanstud_felt::kBets; ++other) {
            EXPECT_FALSE(mark.Meets(CsName(other))) << "mark " << bet << " on the name of " << other;
            if (other == bet) continue;
            EXPECT_FALSE(mark.Meets(CsRing(other))) << "mark " << bet << " on ring " << other;
        }
    }
}

TEST(CaribbeanStudFelt, MarksKeepClearOfEachOtherTheSeatsSlotsAndPayTables) {
    for (int bet = 0; bet < caribbeanstud_felt::kBets; ++bet) {
        const Box mark = CsMark(bet).Grown(kCsMarkClear);
        SCOPED_TRACE("mark " + std::to_string(bet) + " " + Show(CsMark(bet)));
        for (int other = bet + 1; other < caribbeanstud_felt::kBets; ++other)
            EXPECT_FALSE(mark.Meets(CsMark(other))) << "mark " << other;
        for (const Box& figure : kCsFigures) EXPECT_FALSE(mark.Meets(figure)) << Show(figure);
        for (const Box& plaque : kCsPlaques) EXPECT_FALSE(mark.Meets(plaque)) << Show(plaque);
        for (int seat = 0; seat < 4; ++seat) EXPECT_FALSE(mark.Meets(CsSlot(seat))) << "slot " << seat;
        for (const Box& table : kPayTables) EXPECT_FALSE(mark.Meets(table)) << Show(table);
    }
}
