#pragma once
// What the stud felts share: a point, where a bet's ring lies about its
// stack's first chip, where its name and its result mark stand about the
// ring, and the sizes of a name and a mark. Each table's header keeps its
// own numbers and builds on these. Header-only: the art generator prints
// the felts from the same numbers.

#include <array>
#include <cstddef>

namespace stud_felt {

struct Point {
    int x, y;
};

// The first chip's top-left corner (a chip is 30 x 21) to its ring's centre.
inline constexpr int kRingFromChipX = 15, kRingFromChipY = 11;
template <size_t N>
constexpr Point RingCentre(const std::array<Point, N>& chipAt, int bet) {
    return {chipAt[static_cast<size_t>(bet)].x + kRingFromChipX, chipAt[static_cast<size_t>(bet)].y + kRingFromChipY};
}

// A ring's name: its point size, and its centre `below` the ring's centre,
// `lean` across.
inline constexpr int kNameSize = 7;
constexpr Point NameCentre(Point ring, int below, int lean) { return {ring.x + lean, ring.y + below}; }

// A result mark's size, and its top-left corner when it is centred on a
// ring, `lean` across.
inline constexpr int kMarkWidth = 52, kMarkHeight = 17;
constexpr Point MarkCentredOn(Point ring, int lean) {
    return {ring.x - kMarkWidth / 2 + lean, ring.y - kMarkHeight / 2};
}

}  // namespace stud_felt
