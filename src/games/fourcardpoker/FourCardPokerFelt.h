#pragma once
// Where Four Card Poker's felt prints each bet's ring and its name, and
// where the bet's result mark stands. Each seat's rings run in a column
// (Aces Up, ante, play), clear of the pays between the front seats and of
// the plaques; a stack climbs up from its first chip, so the rings stand
// far enough apart that a play bet of three chips stays under the ante's
// name, and each mark stands on its own ring, clear of the names.
// Header-only: the art generator prints the felt from the same numbers.

#include <array>

#include "games/studtable/display/StudFelt.h"

namespace fourcardpoker_felt {

using namespace stud_felt;

// By bet index seat x 3 + kind (0 play, 1 ante, 2 Aces Up).
inline constexpr int kBets = 12;

// The first chip's top-left corner (a chip is 30 x 21).
inline constexpr std::array<Point, kBets> kChipAt = {
    Point{384, 342}, Point{378, 297}, Point{369, 250},  // seat 0, front right
    Point{203, 342}, Point{204, 297}, Point{200, 248},  // seat 1, front left
    Point{549, 273}, Point{521, 242}, Point{466, 214},  // seat 2, right
    Point{33, 277},  Point{60, 244},  Point{118, 214}};  // seat 3, left

constexpr Point RingCentre(int bet) { return stud_felt::RingCentre(kChipAt, bet); }

// The name's top edge below the ring's centre, and how far it leans from
// under the ring: the side seats' toward the table's middle, the front
// seats' Aces Up away from the pays between them.
inline constexpr int kNameBelowCentre = 14;
inline constexpr std::array<int, kBets> kNameLeanX = {0, 0, 4, 0, 0, -12, -19, -19, -19, 19, 19, 19};
constexpr Point NameCentre(int bet) {
    return stud_felt::NameCentre(RingCentre(bet), kNameBelowCentre, kNameLeanX[bet]);
}

// The result mark (52 x 17) centred on the ring it settles, above the
// ring's name; some lean a few pixels off a plaque or the Aces Up pays
// beside the ring, never off the ring.
inline constexpr std::array<int, kBets> kMarkLeanX = {-8, 0, 8,   // seat 0: off its plaque and the pays
                                                      8, -8, -5,  // seat 1: off its plaque and the pays
                                                      0, 0, -3,   // seat 2: off its plaque
                                                      0, 0, 7};   // seat 3: off its plaque
constexpr Point MarkAt(int bet) { return stud_felt::MarkCentredOn(RingCentre(bet), kMarkLeanX[bet]); }

}  // namespace fourcardpoker_felt
