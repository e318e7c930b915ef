#pragma once
// Where Three Card Poker's felt prints each bet's ring and its name, and
// where the bet's result mark stands. The front seats' cards lie high, so
// their columns (Pair Plus, ante, play) end above the betting prompt, the
// decision panel and the lowered results panel, which stand between them;
// the Pair Plus pays hang between the columns. The side seats keep their
// slanting columns, each name down and toward the table's middle.
// Header-only: the art generator prints the felt from the same numbers.

#include <array>

#include "games/studtable/display/StudFelt.h"

namespace threecardpoker_felt {

using namespace stud_felt;

// By bet index seat x 3 + kind (0 play, 1 ante, 2 Pair Plus).
inline constexpr int kBets = 12;

// The first chip's top-left corner (a chip is 30 x 21).
inline constexpr std::array<Point, kBets> kChipAt = {
    Point{384, 342}, Point{378, 297}, Point{368, 252},  // seat 0, front right
    Point{203, 342}, Point{206, 297}, Point{204, 252},  // seat 1, front left
    Point{532, 257}, Point{501, 227}, Point{470, 199},  // seat 2, right
    Point{44, 261},  Point{76, 230},  Point{119, 206}}; // seat 3, left; Pair Plus clear of the plaque

inline constexpr int kRingHalfWidth = 20, kRingHalfHeight = 13;
constexpr Point RingCentre(int bet) { return stud_felt::RingCentre(kChipAt, bet); }

// The name's top edge below the ring's centre; the side seats' lean toward
// the table's middle.
inline constexpr int kNameBelowCentre = 14;
inline constexpr std::array<int, kBets> kNameLeanX = {0, 0, 0, 0, 0, 0, -19, -19, -19, 19, 19, 19};
constexpr Point NameCentre(int bet) {
    return stud_felt::NameCentre(RingCentre(bet), kNameBelowCentre, kNameLeanX[bet]);
}

// The result marks' top-left corners (a mark is 52 x 17): the front
// seats' lean outward, off the pays between the columns, the human's play
// mark up off the decision panel; the left seat's ante mark off the name
// of the Pair Plus above it.
inline constexpr std::array<Point, kBets> kMarkAt = {
    Point{368, 336}, Point{364, 295}, Point{364, 250},  // seat 0
    Point{198, 345}, Point{186, 297}, Point{186, 252},  // seat 1
    Point{531, 255}, Point{504, 226}, Point{440, 199},  // seat 2
    Point{46, 260},  Point{66, 232},  Point{128, 206}}; // seat 3

// The Pair Plus pays between the front columns, and the hands' cards.
inline constexpr int kPaysLeft = 241, kPaysTop = 252, kPaysWidth = 120;
inline constexpr std::array<Point, 5> kCardAt = {Point{325, 182}, Point{215, 183}, Point{425, 138},
                                                 Point{115, 138}, Point{275, 82}};

}  // namespace threecardpoker_felt
