// Where the craps dice come to rest on the table picture: on open felt,
// so no word, number or line of the layout is hidden under a die, and the
// tumbling dice's last cel lies where the resting die then shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "games/craps/CrapsLayout.h"
#include "tools/pack_support.h"

namespace {

namespace cl = crapslayout;
using DiceCel = pack::PlacedCel;

// The green of the felt, from its deep shade to its lit one. Print on the
// felt is cream, yellow, gold or red and its box lines are cream.
bool PlainFelt(const RGBA& p) {
    return p.alpha == 255 && p.red < 80 && p.green >= p.red + 40 && p.green >= p.blue + 20;
}

// The bounds of a cel's visible pixels on the table, right and bottom
// exclusive.
pack::PixelRect Footprint(const DiceCel& cel) {
    pack::PixelRect r{cel.x + cel.width, cel.y + cel.height, cel.x, cel.y};
    for (int j = 0; j < cel.height; ++j)
        for (int i = 0; i < cel.width; ++i)
            if (cel.At(i, j).alpha > 0) {
                r.left = std::min(r.left, cel.x + i);
                r.top = std::min(r.top, cel.y + j);
                r.right = std::max(r.right, cel.x + i + 1);
                r.bottom = std::max(r.bottom, cel.y + j + 1);
            }
    return r;
}

class CrapsDiceArt : public ::testing::Test {
protected:
    const DiceCel* Table() {
        const std::vector<DiceCel>& cels = sprites_.Sprite(cl::kTable);
        EXPECT_EQ(cels.size(), 1u);
        if (cels.size() != 1) return nullptr;
        EXPECT_EQ(cels[0].x, 0);
        EXPECT_EQ(cels[0].y, 0);
        return &cels[0];
    }
    pack::PackSprites sprites_;
};

}  // namespace

TEST_F(CrapsDiceArt, EveryRestingFaceLiesOnOpenFelt) {
    const DiceCel* table = Table();
    ASSERT_NE(table, nullptr);
    constexpr int kMargin = 3;  // the die's shadow and a breath of felt around it
    for (int view : {cl::kRestingDie0, cl::kRestingDie1}) {
        const std::vector<DiceCel>& faces = sprites_.Sprite(view);
        ASSERT_EQ(faces.size(), 6u) << view;
        for (size_t face = 0; face < faces.size(); ++face) {
            const pack::PixelRect r = Footprint(faces[face]);
            ASSERT_LT(r.left, r.right) << view << " face " << face + 1 << " is empty";
            // A die is about its own size, give or take its turn.
            EXPECT_LE(r.right - r.left, cl::kDieSize + 10) << view;
            EXPECT_GE(r.right - r.left, cl::kDieSize) << view;
            for (int y = r.top - kMargin; y < r.bottom + kMargin; ++y)
                for (int x = r.left - kMargin; x < r.right + kMargin; ++x) {
                    ASSERT_TRUE(x >= 0 && y >= 0 && x < table->width && y < table->height) << x << "," << y;
                    const RGBA& p = table->At(x, y);
                    ASSERT_TRUE(PlainFelt(p)) << "view " << view << " face " << face + 1 << " hides print at " << x
                                              << "," << y << " (" << int(p.red) << "," << int(p.green) << ","
                                              << int(p.blue) << ")";
                }
        }
    }
}

TEST_F(CrapsDiceArt, TheDiceRestApartAndTheTumbleEndsWhereTheyRest) {
    const int rolling[2] = {cl::kRollingDie0, cl::kRollingDie1};
    const int resting[2] = {cl::kRestingDie0, cl::kRestingDie1};
    pack::PixelRect rest[2];
    for (int die = 0; die < 2; ++die) {
        const std::vector<DiceCel>& tumble = sprites_.Sprite(rolling[die]);
        ASSERT_EQ(tumble.size(), static_cast<size_t>(cl::kRollingDiceCels)) << die;
        const std::vector<DiceCel>& faces = sprites_.Sprite(resting[die]);
        ASSERT_FALSE(faces.empty()) << die;
        rest[die] = Footprint(faces[0]);
        const pack::PixelRect last = Footprint(tumble.back());
        EXPECT_NEAR(last.left + last.right, rest[die].left + rest[die].right, 2) << die;
        EXPECT_NEAR(last.top + last.bottom, rest[die].top + rest[die].bottom, 2) << die;
        // The throw comes from the shooter's end: the first cel is nearer
        // the players' rail than the rest.
        EXPECT_GT(Footprint(tumble.front()).bottom, rest[die].bottom + 40) << die;
    }
    // Two dice, side by side, neither on the other.
    EXPECT_TRUE(rest[0].right <= rest[1].left || rest[1].right <= rest[0].left);
}
