// The poker table's card markers: each arrow stands inside the 13-pixel
// strip a fanned card shows (placed 4 or 5 pixels into it, it must not reach
// the next card's edge), is tall enough to read as an arrow (the hole card's
// short enough to stand between a corner's rank and suit), and the kinds of
// mark differ in colour: gold for the high hand, blue for the low, green for
// the best hand, violet for the hole cards.

#include <gtest/gtest.h>

#include <vector>

#include "tools/pack_support.h"

namespace {

constexpr int kHandMarkers = 101003;
constexpr int kHoleMarkers = 101002;
// A fanned card shows 13 pixels; the markers sit 4 or 5 pixels in.
constexpr int kStripRoom = 13 - 5;

struct Tint {
    long r = 0, g = 0, b = 0;
    int n = 0;
};

// Whether the cel's solid pixels fit the strip and stand from `least` to
// `most` rows tall, and their mean colour.
Tint CheckArrow(const pack::PlacedCel& cel, int least = 12, int most = 17) {
    Tint tint;
    int top = cel.height, bottom = -1;
    for (int y = 0; y < cel.height; ++y)
        for (int x = 0; x < cel.width; ++x) {
            const RGBA& p = cel.At(x, y);
            if (p.alpha < 128) continue;
            EXPECT_LT(cel.x + x, kStripRoom) << "column " << cel.x + x;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            tint.r += p.red, tint.g += p.green, tint.b += p.blue, ++tint.n;
        }
    EXPECT_GE(bottom - top + 1, least);
    EXPECT_LE(bottom - top + 1, most);
    return tint;
}

}  // namespace

TEST(PokerMarkerArt, ArrowsFitAFannedCardAndDifferByKind) {
    pack::PackSprites sprites;
    const std::vector<pack::PlacedCel>& hand = sprites.Sprite(kHandMarkers);
    const std::vector<pack::PlacedCel>& hole = sprites.Sprite(kHoleMarkers);
    ASSERT_EQ(hand.size(), 3u);
    ASSERT_EQ(hole.size(), 3u);
    const Tint high = CheckArrow(hand[0]), low = CheckArrow(hand[1]), best = CheckArrow(hand[2]);
    // A stud corner leaves 10 rows between its rank and its suit.
    const Tint holeCard = CheckArrow(hole[2], 7, 10);
    for (const Tint* t : {&high, &low, &best, &holeCard}) ASSERT_GT(t->n, 0);
    EXPECT_GT(high.r, high.b) << "gold";
    EXPECT_GT(low.b, low.r) << "blue";
    EXPECT_GT(best.g, best.r) << "green";
    EXPECT_GT(best.g, best.b);
    EXPECT_GT(holeCard.b, holeCard.g) << "violet";
    EXPECT_GT(holeCard.r, holeCard.g);
}
