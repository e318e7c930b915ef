// The Royal Match table must read while the human decides and once the side
// bets are settled: the action panel stays clear of every seat's stakes
// (single hands', split hands', side bets' and insurance, doubled ones too),
// cards and side-bet badges; the stakes placed before the deal stand apart;
// each badge hangs on its own side bet and off the seats' main stakes and
// cards (it is up between the side bets' settlement and the first decision);
// a doubled single hand's two stacks, however tall and wide the chips, keep
// off every side bet with its winnings, badge, cards and seated figure.

#include <gtest/gtest.h>

#include <vector>

#include "games/blackjack/display/BlackjackTableLayout.h"
#include "games/royalmatch/RoyalMatchTableLayout.h"
#include "games/studtable/FeltBoxes.h"

namespace {

using namespace blackjack_layout;
using felttest::Box;
using felttest::Show;
namespace rm = royalmatch_layout;

// The panel's picture carries a soft shadow this far right and down.
constexpr int kPanelShadow = 4;
constexpr int kJitter = 2;

Box PanelBox() {
    return {kActionPanelAt.x, kActionPanelAt.y, kActionPanelAt.x + kActionPanelWidth + kPanelShadow,
            kActionPanelAt.y + kActionPanelHeight + kPanelShadow};
}

// A stake of `chips` chips (each 4 pixels above the last) placed up to two
// pixels off its spot either way, with the twin stack a doubled hand shows
// to its right (46 pixels on for the widest chips) unless it never doubles.
Box StakeBox(Point at, bool twin, int chips = 5) {
    constexpr int kTwin = 46;
    const int rise = 4 * (chips - 1);
    return {at.x - kJitter, at.y - rise - kJitter, at.x + kChipWidth + (twin ? kTwin : 0) + kJitter,
            at.y + kChipHeight + kJitter};
}

// A doubled single hand's twin stack alone, from the nearest (33 pixels on,
// for the narrow chips) to the farthest place it takes.
Box TwinBox(int seat) {
    constexpr int kNearTwin = 33;
    Box both = StakeBox(rm::kSingleStakeAt[static_cast<size_t>(seat)], true);
    both.left += kNearTwin;
    return both;
}

// The side bet is one $1 chip; once paid, the winnings stand on it, three
// chips at most (5 to 2 on a dollar).
Box SideChipBox(int seat, int chips = 1) { return StakeBox(rm::kSideBetAt[static_cast<size_t>(seat)], false, chips); }
constexpr int kPaidSideChips = 3;

Box BadgeBox(int seat) {
    const Point at = rm::kSideBetBadgeAt[static_cast<size_t>(seat)];
    return {at.x, at.y, at.x + rm::kSideBetBadgeWidth, at.y + rm::kSideBetBadgeHeight};
}

Point CardSlotAt(int seat, int slot) {
    if (seat == 0 && slot == 0) return rm::kSeat0Slot0;
    if (seat == 0 && slot == 2) return rm::kSeat0Slot2;
    if (seat == 0 && slot == 3) return rm::kSeat0Slot3;
    return kCardSlots[seat][slot];
}

// A fan of `cards` cards from a card slot, each card with its shadow: the
// fan climbs as a staircase, so its empty corners stay free.
std::vector<Box> FanCards(int seat, int slot, int cards) {
    constexpr int kShadow = 2;
    const Point at = CardSlotAt(seat, slot);
    std::vector<Box> fan;
    for (int k = 0; k < cards; ++k) {
        const int x = at.x + kCardStepX * k, y = at.y + kCardStepY * k;
        fan.push_back({x, y, x + kCardWidth + kShadow, y + kCardHeight + kShadow});
    }
    return fan;
}

bool MeetsAny(const Box& box, const std::vector<Box>& others) {
    for (const Box& other : others)
        if (box.Meets(other)) return true;
    return false;
}

// The seated figures (the room places them as at blackjack): head and
// shoulders, measured on the dealt table.
constexpr Point kFigureAt[4] = {{400, 309}, {138, 309}, {531, 241}, {5, 241}};
std::vector<Box> FigureBoxes(int seat) {
    const Point f = kFigureAt[seat];
    return {{f.x + 28, f.y + 4, f.x + 72, f.y + 50}, {f.x + 10, f.y + 46, f.x + 90, f.y + 74}};
}

// Where a split hand's stake stands: blackjack's place but for seat 0's
// slot 1.
Point SplitStakeAt(int seat, int slot) {
    return seat == 0 && slot == 1 ? rm::kSeat0Slot1StakeAt : kBetSlots[seat][slot];
}

// The side-bet circle the felt prints round a side bet's chip, its crown
// inside (42 x 28 about the chip's middle).
Box SideCircleBox(int seat) {
    const Point at = rm::kSideBetAt[static_cast<size_t>(seat)];
    return {at.x + 15 - 21, at.y + 11 - 14, at.x + 15 + 21, at.y + 11 + 14};
}

// Every stake a seat can have: the single hand's (doubled), split hands'
// (doubled) and the insurance stake.
std::vector<Box> SeatStakes(int seat) {
    std::vector<Box> stakes{StakeBox(rm::kSingleStakeAt[static_cast<size_t>(seat)], true)};
    for (int slot = 1; slot < 6; ++slot) stakes.push_back(StakeBox(SplitStakeAt(seat, slot), true));
    stakes.push_back(StakeBox(kBetSlots[seat][kInsuranceSlot], false));
    return stakes;
}

TEST(RoyalMatchTableLayout, TheActionPanelLeavesEveryStakeCardAndBadgeInSight) {
    const Box panel = PanelBox();
    for (int seat = 0; seat < 4; ++seat) {
        for (const Box& stake : SeatStakes(seat))
            EXPECT_FALSE(panel.Meets(stake)) << "panel " << Show(panel) << " over a stake of seat " << seat << " "
                                             << Show(stake);
        EXPECT_FALSE(panel.Meets(SideChipBox(seat))) << "side bet of seat " << seat;
        EXPECT_FALSE(panel.Meets(BadgeBox(seat))) << "badge of seat " << seat;
        // The betting circle printed round the main stake (28 x 18 about
        // the first chip's middle), with its gold line and shade.
        const Point at = rm::kSingleStakeAt[static_cast<size_t>(seat)];
        const int cx = at.x + kChipWidth / 2, cy = at.y + 11;
        const Box circle = {cx - 30, cy - 20, cx + 31, cy + 21};
        EXPECT_FALSE(panel.Meets(circle)) << "panel " << Show(panel) << " over the circle of seat " << seat << " "
                                          << Show(circle);
        for (int slot = 0; slot < 6; ++slot)
            EXPECT_FALSE(MeetsAny(panel, FanCards(seat, slot, 6))) << "seat " << seat << " cards in slot " << slot;
    }
}

TEST(RoyalMatchTableLayout, ASingleHandsStakeStandsApartFromTheSideBetsAndTheCards) {
    for (int seat = 0; seat < 4; ++seat) {
        const Box stake = StakeBox(rm::kSingleStakeAt[static_cast<size_t>(seat)], false);
        for (int other = 0; other < 4; ++other) {
            EXPECT_FALSE(stake.Meets(SideChipBox(other)))
                << "seat " << seat << "'s stake " << Show(stake) << " on the side bet of " << other << " "
                << Show(SideChipBox(other));
            EXPECT_FALSE(MeetsAny(stake, FanCards(other, 0, 6)))
                << "seat " << seat << "'s stake on the cards of " << other;
            if (other != seat) {
                EXPECT_FALSE(stake.Meets(StakeBox(rm::kSingleStakeAt[static_cast<size_t>(other)], false)))
                    << seat << " " << other;
            }
        }
    }
}

// A split hand's stake, doubled too, never lies on another seat's side-bet
// circle.
TEST(RoyalMatchTableLayout, SplitHandsStakesKeepOffTheOtherSeatsSideBets) {
    for (int seat = 0; seat < 4; ++seat)
        for (int slot = 1; slot < 6; ++slot) {
            const Box stake = StakeBox(SplitStakeAt(seat, slot), true, 1);
            for (int other = 0; other < 4; ++other) {
                if (other == seat) continue;
                EXPECT_FALSE(stake.Meets(SideCircleBox(other)))
                    << "seat " << seat << "'s split stake in slot " << slot << " " << Show(stake) << " on the side bet of "
                    << other << " " << Show(SideCircleBox(other));
            }
        }
}

TEST(RoyalMatchTableLayout, EachBadgeHangsOnItsSideBetOffTheStakesAndCards) {
    for (int seat = 0; seat < 4; ++seat) {
        const Box badge = BadgeBox(seat);
        EXPECT_TRUE(badge.Meets(SideChipBox(seat))) << "badge " << seat << " " << Show(badge) << " off its side bet";
        for (int other = 0; other < 4; ++other) {
            EXPECT_FALSE(badge.Meets(StakeBox(rm::kSingleStakeAt[static_cast<size_t>(other)], false)))
                << "badge " << seat << " " << Show(badge) << " on the stake of " << other;
            EXPECT_FALSE(MeetsAny(badge, FanCards(other, 0, 2))) << "badge " << seat << " on the cards of " << other;
            if (other != seat) { EXPECT_FALSE(badge.Meets(BadgeBox(other))) << seat << " " << other; }
        }
    }
}

// A doubled single hand holds three cards; the other seats may hold six.
TEST(RoyalMatchTableLayout, ADoubledSingleHandKeepsOffSideBetsBadgesCardsAndFigures) {
    for (int seat = 0; seat < 4; ++seat) {
        const Box doubled = StakeBox(rm::kSingleStakeAt[static_cast<size_t>(seat)], true);
        for (int other = 0; other < 4; ++other) {
            EXPECT_FALSE(doubled.Meets(SideChipBox(other, kPaidSideChips)))
                << "seat " << seat << "'s doubled stake " << Show(doubled) << " on the side bet of " << other << " "
                << Show(SideChipBox(other, kPaidSideChips));
            EXPECT_FALSE(doubled.Meets(BadgeBox(other)))
                << "seat " << seat << "'s doubled stake " << Show(doubled) << " on the badge of " << other;
            EXPECT_FALSE(MeetsAny(doubled, FanCards(other, 0, other == seat ? 3 : 6)))
                << "seat " << seat << "'s doubled stake " << Show(doubled) << " on the cards of " << other;
            if (other != seat) {
                EXPECT_FALSE(doubled.Meets(StakeBox(rm::kSingleStakeAt[static_cast<size_t>(other)], true)))
                    << "doubled stakes of " << seat << " and " << other;
            }
            EXPECT_FALSE(MeetsAny(TwinBox(seat), FigureBoxes(other)))
                << "seat " << seat << "'s twin stack " << Show(TwinBox(seat)) << " on the figure of " << other;
        }
    }
}

}  // namespace
