// The stand-alone video slots' pay-table highlights: loop 0 frames a row
// or a cell (a win, a bet), loop 1 is the attract chase, small dim lamps
// that move beside the rows and light nothing inside the table, so the
// attract display cannot pass for a win.

#include <gtest/gtest.h>

#include <algorithm>

#include "games/standaloneslots/display/RoadPizzaLayout.h"
#include "games/standaloneslots/display/ThreeWishesLayout.h"
#include "tools/pack_support.h"

namespace {

struct Table {
    const char* machine;
    int view;
    // The box of the table's rows, relative to where the light's prop stands.
    int left, top, right, bottom;
};

constexpr int kLit = 64;

// Pixels of a cel lit inside the table, and its brightest alpha.
int LitInside(const pack::PlacedCel& cel, const Table& t) {
    int n = 0;
    for (int j = 0; j < cel.height; ++j)
        for (int i = 0; i < cel.width; ++i) {
            const int x = cel.x + i, y = cel.y + j;
            n += cel.At(i, j).alpha >= kLit && x >= t.left && x < t.right && y >= t.top && y < t.bottom;
        }
    return n;
}

int Brightest(const pack::PlacedCel& cel) {
    int most = 0;
    for (const RGBA& p : cel.pixels) most = std::max<int>(most, p.alpha);
    return most;
}

bool SamePicture(const pack::PlacedCel& a, const pack::PlacedCel& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

}  // namespace

TEST(VideoSlotStandaloneArt, TheAttractChaseLightsNothingInsideThePayTable) {
    const Table tables[] = {
        {"road pizza", road_pizza_layout::kPayLightView, 4, 16, road_pizza_layout::kPayWidth - 4,
         16 + 4 * road_pizza_layout::kPayRowHeight},
        {"three wishes", three_wishes_layout::kCellView, 0, three_wishes_layout::kPayHeaderHeight,
         three_wishes_layout::kPayWidth, three_wishes_layout::kPayHeight},
    };
    pack::PackResources resources;
    for (const Table& t : tables) {
        SCOPED_TRACE(t.machine);
        const auto loops = pack::DecodePlacedLoops(resources.Load(kResTEX, t.view));
        ASSERT_EQ(loops.size(), 2u);
        ASSERT_GE(loops[1].size(), 4u);
        int frame = 0;
        for (const pack::PlacedCel& win : loops[0]) {
            EXPECT_GT(LitInside(win, t), 0);
            frame = std::max(frame, Brightest(win));
        }
        for (size_t k = 0; k < loops[1].size(); ++k) {
            const pack::PlacedCel& chase = loops[1][k];
            EXPECT_EQ(LitInside(chase, t), 0) << "chase cel " << k;
            EXPECT_GT(Brightest(chase), kLit) << "chase cel " << k;
            EXPECT_LT(Brightest(chase), frame) << "chase cel " << k << ": dimmer than a frame";
            EXPECT_FALSE(SamePicture(chase, loops[1][(k + 1) % loops[1].size()])) << "chase cel " << k << " moves on";
        }
    }
}
