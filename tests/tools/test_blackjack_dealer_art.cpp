// The blackjack dealer's figure in the default pack, checked the way the
// card scripts play it: each pose lasts long enough for the frames the
// scripts act on, a dealt card has left the arm's picture by the frame the
// table shows it on its seat, and every frame of both halves covers the
// resting dealer, so nothing of him shows through, and that resting dealer
// is the one the table picture draws.
// A golden sheet shows one frame of each pose.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "mkresources/tables/BlackjackDealerArt.h"
#include "platform/pixels/FrameBuffer.h"
#include "support/golden_image.h"
#include "tools/pack_support.h"

namespace {

namespace bd = blackjackdealer;

using DealerArtCel = pack::PlacedCel;

struct DealerPose {
    const char* name;
    int left, right;
    size_t minimumFrames;  // the counter must reach this many minus one
};

// Rest to ready checks the shuffle marker at frame 7, back to ready at
// frame 4, a deal adds its card at frame 5 or 6, the marker pose shows the
// laid card at frame 7.
const DealerPose kDealerPoses[] = {
    {"rest to ready", bd::kRestToReadyLeft, bd::kRestToReadyRight, 8},
    {"back to ready", bd::kBackToReadyLeft, bd::kBackToReadyRight, 5},
    {"deal seat 0", bd::kDealLeft, bd::kDealRight[0], 7},
    {"deal seat 1", bd::kDealLeft, bd::kDealRight[1], 7},
    {"deal seat 2", bd::kDealLeft, bd::kDealRight[2], 7},
    {"deal seat 3", bd::kDealLeft, bd::kDealRight[3], 6},
    {"deal dealer", bd::kDealLeft, bd::kDealRight[4], 6},
    {"ready to rest", bd::kReadyToRestLeft, bd::kReadyToRestRight, 2},
    {"marker", bd::kMarkerLeft, bd::kMarkerRight, 8},
};

// A part of the table, right and bottom exclusive.
struct DealerWindow {
    int left, top, right, bottom;
};

// Straight-alpha "over", keeping what stays transparent transparent.
void DealerOver(RGBA& under, const RGBA& over) {
    const int sa = over.alpha, da = under.alpha * (255 - sa) / 255, a = sa + da;
    if (a == 0) return;
    auto mix = [&](int s, int d) { return static_cast<uint8_t>((s * sa + d * da + a / 2) / a); };
    under = RGBA{mix(over.red, under.red), mix(over.green, under.green), mix(over.blue, under.blue),
                 static_cast<uint8_t>(a)};
}

// A full-table picture of placed cels.
class DealerTable {
public:
    DealerTable() : pixels_(static_cast<size_t>(kWidth) * kHeight, RGBA{0, 0, 0, 0}) {}
    explicit DealerTable(RGBA ground) : pixels_(static_cast<size_t>(kWidth) * kHeight, ground) {}
    // Places the part of the cel inside the table's window `from` (all of
    // it by default), moved by (dx, dy).
    void Place(const DealerArtCel& cel, int dx = 0, int dy = 0, DealerWindow from = {0, 0, 640, 480}) {
        for (int j = 0; j < cel.height; ++j)
            for (int i = 0; i < cel.width; ++i) {
                const int tx = cel.x + i, ty = cel.y + j;
                if (tx < from.left || ty < from.top || tx >= from.right || ty >= from.bottom) continue;
                const int x = tx + dx, y = ty + dy;
                if (x < 0 || y < 0 || x >= kWidth || y >= kHeight) continue;
                DealerOver(pixels_[static_cast<size_t>(y) * kWidth + x], cel.At(i, j));
            }
    }
    const RGBA& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * kWidth + x]; }
    std::unique_ptr<FrameBuffer> Frame() const { return pack::SheetFrame(kWidth, kHeight, pixels_); }
    static constexpr int kWidth = 640, kHeight = 480;

private:
    std::vector<RGBA> pixels_;
};

class BlackjackDealerArt : public ::testing::Test {
protected:
    const std::vector<DealerArtCel>& Sprite(int number) { return sprites_.Sprite(number); }
    // The pose's frame `f`: a half stays on its last cel once the counter
    // passes it, as the scripts step them.
    const DealerArtCel& At(int view, size_t f) {
        const std::vector<DealerArtCel>& cels = Sprite(view);
        return cels[std::min(f, cels.size() - 1)];
    }
    size_t Frames(const DealerPose& pose) { return std::max(Sprite(pose.left).size(), Sprite(pose.right).size()); }

    pack::PackSprites sprites_;
};

TEST_F(BlackjackDealerArt, EveryPoseLastsForTheFramesTheScriptsActOnAndStaysOnTheTable) {
    for (const DealerPose& pose : kDealerPoses) {
        SCOPED_TRACE(pose.name);
        ASSERT_FALSE(Sprite(pose.left).empty());
        ASSERT_FALSE(Sprite(pose.right).empty());
        EXPECT_GE(Frames(pose), pose.minimumFrames);
        for (int view : {pose.left, pose.right})
            for (const DealerArtCel& cel : Sprite(view)) {
                EXPECT_GE(cel.x, 0) << view;
                EXPECT_GE(cel.y, 0) << view;
                EXPECT_LE(cel.x + cel.width, DealerTable::kWidth) << view;
                EXPECT_LE(cel.y + cel.height, DealerTable::kHeight) << view;
            }
    }
    // The dealing arm carries the frames, one view a seat.
    for (int seat = 0; seat < 5; ++seat)
        EXPECT_GE(Sprite(bd::kDealRight[static_cast<size_t>(seat)]).size(), static_cast<size_t>(bd::CardFrame(seat)) + 1)
            << seat;
}

TEST_F(BlackjackDealerArt, EveryFrameOfBothHalvesCoversTheDealerAtRest) {
    // The resting dealer: the first frame of rising from rest, which is the
    // last of sinking back to it.
    DealerTable rest;
    rest.Place(At(bd::kRestToReadyLeft, 0));
    rest.Place(At(bd::kRestToReadyRight, 0));
    DealerTable restAgain;
    restAgain.Place(Sprite(bd::kReadyToRestLeft).back());
    restAgain.Place(Sprite(bd::kReadyToRestRight).back());
    int restPixels = 0;
    // Each view has its own palette, so colours may differ by a few levels.
    for (int y = 0; y < DealerTable::kHeight; ++y)
        for (int x = 0; x < DealerTable::kWidth; ++x) {
            const RGBA& a = rest.At(x, y);
            const RGBA& b = restAgain.At(x, y);
            ASSERT_EQ(a.alpha, b.alpha) << x << "," << y;
            if (a.alpha > 0) {
                ASSERT_LE(std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue), 24)
                    << x << "," << y;
            }
            restPixels += a.alpha == 255;
        }
    // A dealer from the chest up, not a speck.
    EXPECT_GT(restPixels, 1800);

    for (const DealerPose& pose : kDealerPoses) {
        SCOPED_TRACE(pose.name);
        for (size_t f = 0; f < Frames(pose); ++f) {
            DealerTable frame;
            frame.Place(At(pose.left, f));
            frame.Place(At(pose.right, f));
            int uncovered = 0;
            for (int y = 0; y < DealerTable::kHeight; ++y)
                for (int x = 0; x < DealerTable::kWidth; ++x)
                    if (rest.At(x, y).alpha > 0 && frame.At(x, y).alpha < rest.At(x, y).alpha) ++uncovered;
            EXPECT_EQ(uncovered, 0) << "frame " << f;
        }
    }
}

TEST_F(BlackjackDealerArt, ADealtCardHasLeftTheArmWhenTheTableShowsItOnItsSeat) {
    for (int seat = 0; seat < 5; ++seat) {
        SCOPED_TRACE(seat);
        const int view = bd::kDealRight[static_cast<size_t>(seat)];
        const int left = bd::kFirstCardSlot[static_cast<size_t>(seat)][0];
        const int top = bd::kFirstCardSlot[static_cast<size_t>(seat)][1];
        auto paintsOnSlot = [&](const DealerArtCel& cel) {
            int count = 0;
            for (int j = 0; j < cel.height; ++j)
                for (int i = 0; i < cel.width; ++i) {
                    const int x = cel.x + i, y = cel.y + j;
                    if (x >= left && x < left + bd::kCardWidth && y >= top && y < top + bd::kCardHeight &&
                        cel.At(i, j).alpha > 0)
                        ++count;
                }
            return count;
        };
        const std::vector<DealerArtCel>& cels = Sprite(view);
        // The card flies toward the seat in the frames before; none of the
        // arm's picture is on the slot from the card frame on (the dealer's
        // own slot lies under his reach, so only the card is looked for
        // there: the arm may pass over it).
        for (size_t f = static_cast<size_t>(bd::CardFrame(seat)); f < cels.size(); ++f)
            if (seat < 4) { EXPECT_EQ(paintsOnSlot(cels[f]), 0) << "frame " << f; }
        // A card back's red on the cloth, below the table's lip (the
        // sleeve's garter above it is red too).
        auto cardBackPixels = [&](const DealerArtCel& cel) {
            int count = 0;
            for (int j = 0; j < cel.height; ++j)
                for (int i = 0; i < cel.width; ++i) {
                    const RGBA& p = cel.At(i, j);
                    count += cel.y + j > bd::kTableLipTop + 6 && p.alpha == 255 && p.red > 140 && p.green < 60 &&
                             p.blue < 70;
                }
            return count;
        };
        // Some frame before the card frame shows the card on its way; none
        // from it on.
        int before = 0;
        for (size_t f = 0; f < static_cast<size_t>(bd::CardFrame(seat)) && f < cels.size(); ++f)
            before += cardBackPixels(cels[f]);
        EXPECT_GT(before, 200);
        for (size_t f = static_cast<size_t>(bd::CardFrame(seat)); f < cels.size(); ++f)
            EXPECT_EQ(cardBackPixels(cels[f]), 0) << "frame " << f;
    }
}

TEST_F(BlackjackDealerArt, TheHalvesAtRestAreTheDealerOfTheTablePicture) {
    const std::vector<DealerArtCel>& table = Sprite(5005);
    ASSERT_EQ(table.size(), 1u);
    ASSERT_EQ(table[0].width, DealerTable::kWidth);
    ASSERT_EQ(table[0].height, DealerTable::kHeight);
    DealerTable rest;
    rest.Place(At(bd::kRestToReadyLeft, 0));
    rest.Place(At(bd::kRestToReadyRight, 0));
    // Inside the figure the table shows what the halves show: compared in
    // 4 x 4 blocks, as the table's picture is dithered to its palette and
    // grained.
    int inside = 0, unlike = 0;
    for (int by = 0; by + 4 <= bd::kTableLipTop; by += 4)
        for (int bx = 0; bx + 4 <= DealerTable::kWidth; bx += 4) {
            int sums[2][3] = {}, opaque = 0;
            for (int y = by; y < by + 4; ++y)
                for (int x = bx; x < bx + 4; ++x) {
                    const RGBA& a = rest.At(x, y);
                    const RGBA& b = table[0].At(x, y);
                    opaque += a.alpha == 255;
                    sums[0][0] += a.red, sums[0][1] += a.green, sums[0][2] += a.blue;
                    sums[1][0] += b.red, sums[1][1] += b.green, sums[1][2] += b.blue;
                }
            if (opaque < 16) continue;
            ++inside;
            int difference = 0;
            for (int k = 0; k < 3; ++k) difference += std::abs(sums[0][k] - sums[1][k]) / 16;
            unlike += difference > 30;
        }
    EXPECT_GT(inside, 80);
    EXPECT_LT(unlike, inside / 20) << "of " << inside;
}

// One frame of each pose, side by side in bands of the table, on felt.
TEST_F(BlackjackDealerArt, PoseSheetMatchesGolden) {
    DealerTable sheet(RGBA{22, 96, 56, 255});
    struct Shot {
        int left, right;
        size_t frame;
        int dx, dy;  // column and row
    };
    // Three columns of the table's part round the dealer and the shoe.
    const DealerWindow window{216, 0, 429, 160};
    const Shot shots[] = {
        {bd::kRestToReadyLeft, bd::kRestToReadyRight, 0, 0, 0},
        {bd::kRestToReadyLeft, bd::kRestToReadyRight, 3, 1, 0},
        {bd::kRestToReadyLeft, bd::kRestToReadyRight, 7, 2, 0},
        {bd::kDealLeft, bd::kDealRight[2], 4, 0, 1},
        {bd::kDealLeft, bd::kDealRight[1], 3, 1, 1},
        {bd::kMarkerLeft, bd::kMarkerRight, 4, 2, 1},
        {bd::kBackToReadyLeft, bd::kBackToReadyRight, 2, 0, 2},
        {bd::kDealLeft, bd::kDealRight[4], 3, 1, 2},
        {bd::kReadyToRestLeft, bd::kReadyToRestRight, 2, 2, 2},
    };
    for (const Shot& s : shots) {
        const int dx = s.dx * 213 - window.left, dy = s.dy * 160;
        // While dealing the body lies over the arm.
        const bool dealing = s.left == bd::kDealLeft;
        if (dealing) sheet.Place(At(s.right, s.frame), dx, dy, window);
        sheet.Place(At(s.left, s.frame), dx, dy, window);
        if (!dealing) sheet.Place(At(s.right, s.frame), dx, dy, window);
    }
    const std::unique_ptr<FrameBuffer> frame = sheet.Frame();
    EXPECT_EQ(CompareFrameWithGolden(frame.get(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/tools/golden/blackjack_dealer_poses.tga"),
              "");
}

}  // namespace
