#pragma once
// Where the Royal Match table differs from blackjack's: seat 0's hands lie
// higher, a single hand's stake stands in its own place, and every seat has
// a side bet with its won/lost badge. Split hands' stakes (but seat 0's
// in slot 1), the insurance stake, the other seats' cards and the action
// panel are blackjack's. The stakes stand above the action panel, which
// opens between the front seats.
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

// Seat 0's split hand in card slot 1 keeps its stake in the seat's own
// betting circle: blackjack's place for it is seat 1's side-bet crown.
inline constexpr Point kSeat0Slot1StakeAt = {328, 304};

// By seat, the top-left corners of a single hand's first chip and of the
// side bet's chip. A doubled single hand's twin stack stands 33 or 46
// pixels right of the first: seats 1 and 3 keep their side bets beyond its
// reach (right of seat 1's cards, above seat 3's stake), and seats 0 and 2
// keep their stakes far enough left that the twin ends before the figure.
inline constexpr std::array<Point, 4> kSingleStakeAt = {Point{350, 316}, Point{226, 316}, Point{481, 264},
                                                        Point{90, 273}};
inline constexpr std::array<Point, 4> kSideBetAt = {Point{390, 272}, Point{284, 274}, Point{501, 221},
                                                    Point{154, 232}};

// The side bet's won/lost badge hangs on the edge of its circle, on the
// side away from the seat's main stake and its twin so both stay in sight.
inline constexpr int kSideBetBadgeWidth = 52, kSideBetBadgeHeight = 17;
inline constexpr std::array<Point, 4> kSideBetBadgeAt = {Point{420, 276}, Point{312, 280}, Point{449, 222},
                                                         Point{108, 236}};

}  // namespace royalmatch_layout
