#pragma once
// Where the baccarat table seats its four figures, where each seat's
// score-card icon stands, where each bet's chips stand and where a settled
// bet shows its result. The human's front-right figure sits right of the
// centre so that its name plate stays clear of the results panel between
// the front seats and of the chip rack below; each icon stands on the top
// corner of its plate, on the outer side, off the seat's bet boxes.
// Header-only: the tests read the same numbers.

#include <array>

namespace baccarat_seats {

struct Point {
    int x, y;
};

inline constexpr std::array<Point, 4> kFigureAt = {Point{414, 300}, Point{150, 305}, Point{531, 230},
                                                   Point{9, 230}};

// The plate hangs 19 left of and 74 below its figure, 118 x 62; the icon
// is 26 x 22.
inline constexpr int kIconWidth = 26, kIconHeight = 22;
constexpr Point IconAt(int seat) {
    const int plateLeft = kFigureAt[seat].x - 19, plateTop = kFigureAt[seat].y + 74;
    const bool outerIsLeft = seat == 1 || seat == 3;
    const int x = outerIsLeft ? plateLeft : plateLeft + 118 - kIconWidth - 2;
    return {x < 0 ? 0 : x, plateTop - kIconHeight};
}

// By bet ID (for seat s, 3s the tie, 3s + 1 the banker, 3s + 2 the player
// bet): the top-left corner of the bet's first chip, at the top of the
// ring it stands in; the box's name is printed under the ring.
inline constexpr int kBetCount = 12;
inline constexpr std::array<Point, kBetCount> kBetAt = {
    Point{340, 226}, Point{348, 268}, Point{360, 313},  // seat 0
    Point{246, 231}, Point{236, 273}, Point{226, 317},  // seat 1
    Point{439, 203}, Point{462, 240}, Point{485, 277},  // seat 2
    Point{143, 205}, Point{116, 241}, Point{89, 277},   // seat 3
};

// A settled bet's WIN, LOSE or PUSH stands just beside its ring, level
// with its chips, so neither they nor any box's name are covered: on the
// ring's right, except where a figure sits there (the front-right and
// right seats' player boxes), on its left.
inline constexpr int kResultMarkWidth = 38, kResultMarkHeight = 13;
inline constexpr int kResultMarkGap = 22;  // from the chip's centre to the mark's near edge
constexpr bool ResultMarkOnTheLeft(int bet) { return bet == 2 || bet == 8; }
constexpr Point ResultMarkAt(int bet) {
    const Point chip = kBetAt[static_cast<size_t>(bet)];
    const int cx = chip.x + 15;
    const int x = ResultMarkOnTheLeft(bet) ? cx - kResultMarkGap - kResultMarkWidth : cx + kResultMarkGap;
    return {x, chip.y - 2};
}

}  // namespace baccarat_seats
