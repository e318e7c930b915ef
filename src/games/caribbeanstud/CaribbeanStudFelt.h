#pragma once
// Where Caribbean Stud's felt prints its two pay tables: the call's odds on
// the left and the jackpot coin's prizes on the right, with the dealer's
// cards and their label in the gap between them; and where each bet's ring
// lies, clear of the seated players and their plaques. Header-only: the
// art generator prints the felt from the same numbers.

#include <array>

#include "games/studtable/display/StudFelt.h"

namespace caribbeanstud_felt {

using namespace stud_felt;

// By bet index seat x 2 + kind (0 ante, 1 call): the first chip's top-left
// (a chip is 30 x 21, its ring centred 15 across and 11 down). The left
// seat's call sits beside its ante, in from the player's shoulder.
inline constexpr int kBets = 8;
inline constexpr std::array<Point, kBets> kChipAt = {
    Point{358, 295}, Point{368, 338},  // seat 0, front right
    Point{227, 295}, Point{232, 338},  // seat 1, front left
    Point{473, 242}, Point{508, 276},  // seat 2, right
    Point{77, 217},  Point{113, 255}};  // seat 3, left
constexpr Point RingCentre(int bet) { return stud_felt::RingCentre(kChipAt, bet); }
// A ring's half width and half height, and its name's top below the centre.
inline constexpr int kRingHalfWidth = 21, kRingHalfHeight = 14, kNameBelowCentre = 15;

// The result mark (52 x 17) centred on the ring it settles, above the
// ring's name; a few lean off a figure or a coin slot beside the ring.
inline constexpr std::array<int, kBets> kMarkLeanX = {0, 0, 0, 8, 0, -6, -3, 0};
constexpr Point MarkAt(int bet) { return stud_felt::MarkCentredOn(RingCentre(bet), kMarkLeanX[bet]); }

struct PayTable {
    int left, top, width, rows;
    // A title band, then a line per row.
    constexpr int Height() const { return 16 + (19 * rows + 1) / 2 + 5; }
    constexpr int Right() const { return left + width; }
};

// The first card's top-left corner by hand (seats 0 to 3, then the dealer,
// whose cards lie in the middle of the gap between the pay tables); later
// cards step right. A card is 40 x 56.
inline constexpr int kHands = 5;
inline constexpr std::array<Point, kHands> kCardAt = {Point{339, 199}, Point{187, 201}, Point{469, 148},
                                                      Point{50, 148}, Point{287, 108}};
inline constexpr int kCardStepX = 12;
inline constexpr int kCardWidth = 40, kCardHeight = 56;

inline constexpr PayTable kCallPays{148, 72, 122, 10};
inline constexpr PayTable kJackpotPays{392, 74, 118, 5};

}  // namespace caribbeanstud_felt
