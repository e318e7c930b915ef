#pragma once
// Where Four Card Poker's felt prints each bet's ring and its name, and
// where the bet's result mark stands. Each seat's rings run in a column
// (Aces Up, ante, play), clear of the pays between the front seats and of
// the plaques; a stack climbs up from its first chip, so the rings stand
// far enough apart that a play bet of three chips stays under the ante's
// name, and each mark covers its own ring, clear of the names.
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

// The result marks' top-left corners (a mark is 52 x 17): the front
// seats' lean outward, clear of the pays (the left seat's play mark
// inward, a few pixels off its plaque); the side seats' keep a few pixels
// below their plaques and off their other names.
inline constexpr std::array<Point, kBets> kMarkAt = {
    Point{364, 342}, Point{364, 295}, Point{364, 250},  // seat 0
    Point{201, 345}, Point{186, 297}, Point{186, 254},  // seat 1
    Point{548, 271}, Point{524, 241}, Point{494, 221},  // seat 2
    Point{28, 279},  Point{46, 247},  Point{99, 221}};  // seat 3

}  // namespace fourcardpoker_felt
