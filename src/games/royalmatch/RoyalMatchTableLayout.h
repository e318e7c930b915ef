#pragma once
// Where the Royal Match table differs from blackjack's: seat 0's hands lie
// higher, a single hand's stake stands in its own place, and every seat has
// a side bet with its won/lost badge. Split hands' stakes, the insurance
// stake, the other seats' cards and the action panel are blackjack's. The
// stakes stand above the action panel, which opens between the front seats.
// Header-only: the art generator draws the felt from the same numbers, and
// the layout test checks them.

#include <array>

#include "games/blackjack/display/BlackjackTableLayout.h"

namespace royalmatch_layout {

using blackjack_layout::Point;

// Seat 0's card slots 0 (a single hand), 2 and 3 (a split's second and
// third hands); its other slots and every other seat's are blackjack's.
inline constexpr Point kSeat0Slot0 = {384, 210};
inline constexpr Point kSeat0Slot2 = {402, 210};
inline constexpr Point kSeat0Slot3 = {374, 120};

// By seat, the top-left corners of a single hand's first chip and of the
// side bet's chip.
inline constexpr std::array<Point, 4> kSingleStakeAt = {Point{359, 316}, Point{226, 316}, Point{489, 265},
                                                        Point{90, 273}};
inline constexpr std::array<Point, 4> kSideBetAt = {Point{390, 272}, Point{271, 291}, Point{501, 221},
                                                    Point{141, 267}};

// The side bet's won/lost badge hangs on the edge of its circle, on the
// side away from the seat's main stake so a tall stack stays in sight.
inline constexpr int kSideBetBadgeWidth = 52, kSideBetBadgeHeight = 17;
inline constexpr std::array<Point, 4> kSideBetBadgeAt = {Point{392, 290}, Point{264, 300}, Point{449, 222},
                                                         Point{126, 277}};

}  // namespace royalmatch_layout
