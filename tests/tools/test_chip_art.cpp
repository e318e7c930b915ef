// The chips as the tables meet them: one picture per look of every
// denomination, clickable only where the chip is, told apart by colour;
// the seat-side stack's cels; the rack's buttons in their four states,
// standing clear of one another and of the bet amount that the rack writes
// at a hand-kept right edge.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/text/zebFont.h"
#include "games/roulette/RouletteDisplay.h"
#include "mkresources/casino/ChipKit.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/tables/RouletteArt.h"
#include "tools/pack_support.h"

namespace {

// The colours of a cel's opaque pixels: a share per cell of a coarse
// colour cube (eight levels a channel).
std::vector<double> ColourShares(const pack::Cel& cel) {
    std::vector<double> shares(512, 0.0);
    int opaque = 0;
    for (const RGBA& p : cel.pixels)
        if (p.alpha == 255) ++shares[static_cast<size_t>((p.red >> 5) * 64 + (p.green >> 5) * 8 + (p.blue >> 5))], ++opaque;
    for (double& s : shares) s /= std::max(opaque, 1);
    return shares;
}

// 0 for the same colours, 2 for none in common.
double ColourDistance(const pack::Cel& a, const pack::Cel& b) {
    const std::vector<double> sa = ColourShares(a), sb = ColourShares(b);
    double d = 0;
    for (size_t i = 0; i < sa.size(); ++i) d += std::fabs(sa[i] - sb[i]);
    return d;
}

bool Opaque(const pack::Cel& cel, int x, int y) { return cel.At(x, y).alpha == 255; }

// The pixels that take a click (fully opaque ones).
std::vector<bool> ClickMask(const pack::Cel& cel) {
    std::vector<bool> mask;
    for (const RGBA& p : cel.pixels) mask.push_back(p.alpha == 255);
    return mask;
}

// A button that changed its clickable pixels with its state would flicker
// between states with the pointer on its rim.
void ExpectOneClickMask(const std::vector<pack::Cel>& cels) {
    for (size_t state = 1; state < cels.size(); ++state) EXPECT_EQ(ClickMask(cels[state]), ClickMask(cels[0])) << "state " << state;
}

// Every cel the same size; opaque in its middle, clear in its corners (a
// click there falls through to the cloth); the opaque part about w x h.
void ExpectChipCels(const std::vector<pack::Cel>& cels, int w, int h) {
    ASSERT_FALSE(cels.empty());
    for (size_t i = 0; i < cels.size(); ++i) {
        SCOPED_TRACE("cel " + std::to_string(i));
        const pack::Cel& cel = cels[i];
        EXPECT_EQ(cel.width, cels[0].width);
        EXPECT_EQ(cel.height, cels[0].height);
        EXPECT_TRUE(Opaque(cel, cel.width / 2, cel.height / 2));
        for (int x : {0, cel.width - 1})
            for (int y : {0, cel.height - 1}) EXPECT_FALSE(Opaque(cel, x, y)) << x << "," << y;
        const sRECT box = pack::OpaqueBox(cel);
        EXPECT_NEAR(box.right - box.left, w, 2);
        EXPECT_NEAR(box.bottom - box.top, h, 2);
    }
}

class ChipArt : public ::testing::Test {
protected:
    std::vector<pack::Cel> Sprite(int view) { return pack::DecodeSprite(resources_.Load(kResTEX, view)); }
    pack::PackResources resources_;
};

TEST_F(ChipArt, FeltChipsHaveThreeLooksOfEachDenominationInTheirOwnColours) {
    const std::vector<pack::Cel> cels = Sprite(chipart::kFeltChips);
    ASSERT_EQ(cels.size(), static_cast<size_t>(chipart::kDenominations * chipart::kFeltChipLooks));
    ExpectChipCels(cels, 28, 18);
    for (int group = 0; group < chipart::kDenominations; ++group) {
        SCOPED_TRACE("group " + std::to_string(group));
        const size_t first = static_cast<size_t>(3 * group);
        // The looks differ, yet keep the denomination's colours.
        EXPECT_NE(cels[first], cels[first + 1]);
        EXPECT_NE(cels[first + 1], cels[first + 2]);
        EXPECT_LT(ColourDistance(cels[first], cels[first + 2]), 0.6);
        // Every other denomination reads as other colours: at least a
        // quarter of the pixels change.
        for (int other = 0; other < group; ++other)
            EXPECT_GT(ColourDistance(cels[first], cels[static_cast<size_t>(3 * other)]), 0.5) << "against group " << other;
    }
}

// Ten chips of one cel stacked `step` apart, as the tables draw them: which
// chip owns each pixel of the stack (-1: the cloth shows).
std::vector<int> StackOwners(const pack::Cel& cel, int step, int count) {
    const int height = cel.height + step * (count - 1);
    std::vector<int> owner(static_cast<size_t>(cel.width) * height, -1);
    for (int n = 0; n < count; ++n)
        for (int y = 0; y < cel.height; ++y)
            for (int x = 0; x < cel.width; ++x)
                if (Opaque(cel, x, y)) owner[static_cast<size_t>(y + step * (count - 1 - n)) * cel.width + x] = n;
    return owner;
}

void ExpectStackShowsEveryChip(const std::vector<pack::Cel>& cels, int step, int minimumShown) {
    for (size_t i = 0; i < cels.size(); ++i) {
        const pack::Cel& cel = cels[i];
        const std::vector<int> owner = StackOwners(cel, step, 10);
        std::vector<int> shown(10, 0);
        for (int o : owner)
            if (o >= 0) ++shown[static_cast<size_t>(o)];
        for (int n = 0; n < 9; ++n) EXPECT_GE(shown[static_cast<size_t>(n)], minimumShown) << "cel " << i << " chip " << n;
        // No cloth between two chips down the stack's middle.
        const int mid = cel.width / 2;
        int first = -1, last = -1;
        for (int y = 0; y < static_cast<int>(owner.size()) / cel.width; ++y)
            if (owner[static_cast<size_t>(y) * cel.width + mid] >= 0) last = y, first = first < 0 ? y : first;
        for (int y = first; y <= last; ++y)
            EXPECT_GE(owner[static_cast<size_t>(y) * cel.width + mid], 0) << "cel " << i << " row " << y;
    }
}

TEST_F(ChipArt, StackedChipsShowEveryEdgeWithoutGaps) {
    ExpectStackShowsEveryChip(Sprite(chipart::kFeltChips), chipart::kFeltChipStep, 3 * 20);
    ExpectStackShowsEveryChip(Sprite(chipart::kSeatChips), chipart::kSeatChipStep, 2 * 14);
}

TEST_F(ChipArt, SeatChipsCoverEveryCelOfTheStack) {
    const std::vector<pack::Cel> cels = Sprite(chipart::kSeatChips);
    ASSERT_EQ(cels.size(), static_cast<size_t>(chipart::kSeatChipCels));
    ExpectChipCels(cels, 20, 10);
    // Cels 1 to 30 come in threes of one denomination.
    for (size_t c = 1; c <= 30; c += 3)
        EXPECT_LT(ColourDistance(cels[c], cels[c + 2]), 0.6) << "cel " << c;
    EXPECT_GT(ColourDistance(cels[0], cels[1]), 0.5);
    EXPECT_GT(ColourDistance(cels[31], cels[32]), 0.5);
}

TEST_F(ChipArt, RackChipButtonsHaveFourStatesClickableOnlyOnTheChip) {
    for (int view : chipart::kRackChipViews) {
        SCOPED_TRACE("view " + std::to_string(view));
        const std::vector<pack::Cel> cels = Sprite(view);
        ASSERT_EQ(cels.size(), static_cast<size_t>(kit::kButtonCels));
        ExpectChipCels(cels, 34, 30);
        // Normal, pressed, disabled and lit all look different; the well
        // and the glow round the chip never take a click.
        for (size_t a = 0; a < cels.size(); ++a)
            for (size_t b = a + 1; b < cels.size(); ++b) EXPECT_NE(cels[a], cels[b]) << a << " vs " << b;
        ExpectOneClickMask(cels);
    }
}

// Where each piece of the rack lies on the screen, by its fully opaque
// pixels (arrows: their own offsets; the others: their places).
struct ChipArtPiece {
    std::string name;
    sRECT box;
};

sRECT Moved(sRECT r, int dx, int dy) { return sRECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

bool Overlap(const sRECT& a, const sRECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST_F(ChipArt, RackPiecesStandApartAndLeaveTheBetAmountClear) {
    std::vector<ChipArtPiece> pieces;
    for (size_t i = 0; i < chipart::kRackChipsAt.size(); ++i) {
        const std::vector<pack::Cel> cels = Sprite(chipart::kRackChipViews[1]);
        ASSERT_FALSE(cels.empty());
        pieces.push_back({"chip " + std::to_string(i),
                          Moved(pack::OpaqueBox(cels[0]), chipart::kRackChipsAt[i].x, chipart::kRackChipsAt[i].y)});
    }
    const std::vector<pack::Cel> clear = Sprite(chipart::kRackClear);
    ASSERT_EQ(clear.size(), static_cast<size_t>(kit::kButtonCels));
    ExpectOneClickMask(clear);
    pieces.push_back({"clear", Moved(pack::OpaqueBox(clear[0]), chipart::kRackClearAt.x, chipart::kRackClearAt.y)});
    for (int view : {chipart::kRackDownArrow, chipart::kRackUpArrow}) {
        const std::vector<pack::PlacedCel> cels = pack::DecodePlacedSprite(resources_.Load(kResTEX, view));
        ASSERT_EQ(cels.size(), static_cast<size_t>(kit::kButtonCels));
        for (const pack::PlacedCel& cel : cels) {
            // Every state at the same place, whole on the screen, right of
            // the last chip.
            EXPECT_EQ(cel.x, cels[0].x);
            EXPECT_EQ(cel.y, cels[0].y);
            EXPECT_GE(cel.x, chipart::kRackChipsAt[3].x + 36);
            EXPECT_LE(cel.x + cel.width, 640);
            EXPECT_LE(cel.y + cel.height, 480);
        }
        pieces.push_back({"arrow " + std::to_string(view),
                          sRECT{cels[0].x, cels[0].y, cels[0].x + cels[0].width, cels[0].y + cels[0].height}});
    }
    // The plate the bet to place reads on holds the label and an amount up
    // to $10,000.00, and stands clear of every other piece.
    const std::vector<pack::Cel> plate = Sprite(chipart::kRackPlate);
    ASSERT_EQ(plate.size(), 1u);
    const sRECT plateBox = Moved(pack::OpaqueBox(plate[0]), chiprack::kPlate.left, chiprack::kPlate.top);
    EXPECT_LE(plateBox.left, chiprack::AmountX(10) + 2);
    EXPECT_LE(plateBox.top, chipart::kRackLabelAt.y - 2);
    EXPECT_GE(plateBox.right, chiprack::kAmountRight + 2);
    EXPECT_GE(plateBox.bottom, chiprack::kAmountY + 16);
    EXPECT_LE(plateBox.right, 640);
    pieces.push_back({"plate", plateBox});
    for (size_t a = 0; a < pieces.size(); ++a) {
        SCOPED_TRACE(pieces[a].name);
        EXPECT_GT(pieces[a].box.right, pieces[a].box.left);
        for (size_t b = a + 1; b < pieces.size(); ++b)
            EXPECT_FALSE(Overlap(pieces[a].box, pieces[b].box)) << pieces[b].name;
    }
}

TEST_F(ChipArt, RackFontSetsAmountsAtEightPixelsACharacter) {
    // The rack places its amount by a count of characters; figures and the
    // dollar sign must advance by 8 for its right edge to hold.
    zebFont f;
    f.SetFont(chipart::kRackFont, -1, defaultFTColor);
    ASSERT_EQ(f.GetKind(), kFontResource);
    for (unsigned char c : std::string("$0123456789"))
        EXPECT_EQ(f.GetWidthOfChar(c, -1) + f.GetLetterSpacing(), 8) << "'" << c << "'";
    zebFont host;
    host.SetFont(chipart::kHostFont, -1, defaultFTColor);
    ASSERT_EQ(host.GetKind(), kFontResource);
}

// Each roulette seat plays chips of its own colour on the layout's red and
// black number circles: every seat's chip stands out on the black ones
// (the human's dark onyx chips were lost there).
TEST_F(ChipArt, EveryRouletteSeatsChipsStandOutOnTheBlackNumbers) {
    const std::vector<pack::Cel> cels = Sprite(rouletteart::kChips);
    constexpr int kBlackNumberLuminance = 22;
    for (int seat = 0; seat < kRouletteSeats; ++seat) {
        const size_t first = static_cast<size_t>(kRouletteSeatColour[seat] * 3);
        ASSERT_LT(first + 2, cels.size());
        for (size_t c = first; c < first + 3; ++c) {
            long sum = 0, opaque = 0;
            for (const RGBA& p : cels[c].pixels)
                if (p.alpha == 255) sum += pack::Luminance(p), ++opaque;
            ASSERT_GT(opaque, 0);
            EXPECT_GE(sum / opaque - kBlackNumberLuminance, 80) << "seat " << seat << " cel " << c;
        }
    }
}

}  // namespace
