#pragma once
// Where Big Raise's felt prints each bet's ring and its name, and where the
// bet's result mark stands. The ring lies round the stack's first chip;
// the chips climb up from there, so a name is printed under its ring and
// no ring stands right under another's name. The front seats keep a ring
// on top and two below it, low enough that a lower stack of four chips
// stays under the top ring's name; every mark covers its own ring.
// Header-only: the art generator prints the felt from the same numbers.

#include <array>

#include "games/studtable/display/StudFelt.h"

namespace bigraise_felt {

using namespace stud_felt;

// By bet index seat x 3 + kind (0 bonus, 1 ante, 2 big raise).
inline constexpr int kBets = 12;

// The first chip's top-left corner (a chip is 30 x 21).
inline constexpr std::array<Point, kBets> kChipAt = {
    Point{342, 304}, Point{315, 353}, Point{369, 353},  // seat 0, front right
    Point{234, 304}, Point{207, 353}, Point{261, 353},  // seat 1, front left
    Point{514, 229}, Point{524, 279}, Point{562, 241},  // seat 2, right
    Point{56, 229},  Point{15, 242},  Point{57, 279}};  // seat 3, left

inline constexpr int kRingHalfWidth = 20, kRingHalfHeight = 13;
constexpr Point RingCentre(int bet) { return stud_felt::RingCentre(kChipAt, bet); }

// The name's top edge below the ring's centre, centred under the ring.
inline constexpr int kNameBelowCentre = 14;

// A ring's printed name as it stands under the ring at 7 pixels, a pixel
// spare each side and the shade a pixel below and right: its width by
// kind (BONUS, ANTE, BIG RAISE) and height.
inline constexpr std::array<int, 3> kNameWidth = {30, 25, 43};
inline constexpr int kNameHeight = 10;

struct Box {
    int left, top, right, bottom;  // right and bottom outside
};
// A ring with its name under it.
constexpr Box RingAndName(int bet) {
    const Point c = RingCentre(bet);
    const int half = kNameWidth[static_cast<size_t>(bet % 3)] / 2;
    const int left = c.x - (half > kRingHalfWidth ? half : kRingHalfWidth);
    const int right = c.x + (half + 1 > kRingHalfWidth ? half + 1 : kRingHalfWidth);
    return {left, c.y - kRingHalfHeight, right, c.y + kNameBelowCentre + kNameHeight};
}

// The player's own rings (seat 0's, where the host sits) lie on a pad of
// darker felt edged in gold, as the other tables set each seat's circles
// in a lane, so that they read apart from the next seat's. The pad runs
// round each ring and its name with this much felt to spare, its corners
// rounded; the box holds the whole pad.
inline constexpr int kPlayerSeat = 0;
inline constexpr int kPadSpareX = 6, kPadSpareY = 4, kPadCornerRadius = 9;
constexpr Box PlayerPadBox() {
    Box b = RingAndName(kPlayerSeat * 3);
    for (int kind = 1; kind < 3; ++kind) {
        const Box r = RingAndName(kPlayerSeat * 3 + kind);
        b = {b.left < r.left ? b.left : r.left, b.top < r.top ? b.top : r.top,
             b.right > r.right ? b.right : r.right, b.bottom > r.bottom ? b.bottom : r.bottom};
    }
    return {b.left - kPadSpareX, b.top - kPadSpareY, b.right + kPadSpareX, b.bottom + kPadSpareY};
}

// The result mark (52 x 17) centred on its ring; a few lean off it, away
// from a plaque or a figure beside the ring.
inline constexpr std::array<int, kBets> kMarkLeanX = {0, 0, 0, 0, 2, 0, -4, 9, 0, 11, 0, 0};
constexpr Point MarkAt(int bet) { return stud_felt::MarkCentredOn(RingCentre(bet), kMarkLeanX[bet]); }

// The action panel (with its shadow 8 more each way), and where the table
// centres it from: up in the top right corner, clear of the human's rings
// and cards, the dealer's cards and the printed rules, while he chooses.
inline constexpr int kPanelWidth = 132, kPanelHeight = 146, kPanelShadow = 8;
inline constexpr int kPanelOffsetX = 640 - kPanelWidth - kPanelShadow - (640 - kPanelWidth) / 2;
inline constexpr int kPanelOffsetY = -(480 - kPanelHeight) / 2;

}  // namespace bigraise_felt
