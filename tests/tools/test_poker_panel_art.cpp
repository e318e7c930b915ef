// The poker panels' pictures hold what the panels lay on them: the betting
// strips' three buttons, amount frames and (no-limit) + and - buttons
// inside the ivory body, the deal panels' buttons clear of their edges,
// and + and - buttons whose four states differ.

#include <gtest/gtest.h>

#include <vector>

#include "mkresources/poker/PokerTournamentDialogArt.h"
#include "tools/pack_support.h"

namespace {

constexpr int kBettingPanel = 100012;
constexpr int kNoLimitBettingPanel = 65010;
constexpr int kIncrease = 65009;
constexpr int kDecrease = 65008;
constexpr int kDealPanel = 100024;
constexpr int kStripButton = 3200222;
// The panel's rim and shadow: what lies on it keeps this far from the edge.
constexpr int kRim = 3;

}  // namespace

TEST(PokerPanelArt, PanelsHoldWhatTheCodeLaysOnThem) {
    pack::PackSprites sprites;
    struct Panel {
        int view;
        int contentRight, contentBottom;  // the furthest pixel the code places
    } panels[] = {
        // Fold: 86 x 28 at (302, 0), its shadow's last row on the strip's.
        {kBettingPanel, 388, 27},
        {kNoLimitBettingPanel, 402, 27},   // Fold, 56 wide, after the - and + buttons: at (346, 0)
        {kDealPanel, 132, 86},             // Deal: 86 x 28 at (46, 58)
    };
    for (const Panel& p : panels) {
        SCOPED_TRACE(p.view);
        const std::vector<pack::PlacedCel>& cels = sprites.Sprite(p.view);
        ASSERT_EQ(cels.size(), 1u);
        const pack::PlacedCel& cel = cels[0];
        // The body is opaque where the content goes, and ends past it.
        EXPECT_TRUE(pack::AlphaWithin(cel, {kRim, kRim, p.contentRight, p.contentBottom}, 255, 255));
        EXPECT_GE(cel.width, p.contentRight + kRim);
        EXPECT_GE(cel.height, p.contentBottom + kRim);
    }
}

// The tournament deal panel's buttons stand only 5 pixels in (Watch at
// y 30, Deal at 43, Leave at 58, each 28 high), and the advice at x 6: the
// rim must stay slim enough to leave ivory between them and the edge.
TEST(PokerPanelArt, TournamentDealPanelLeavesIvoryLeftOfItsButtons) {
    pack::PackSprites sprites;
    const std::vector<pack::PlacedCel>& cels = sprites.Sprite(pokertourneyart::kDealPanel);
    ASSERT_EQ(cels.size(), 1u);
    EXPECT_TRUE(pack::GroundWithin(cels[0], {pokertourneyart::kDealPanelRim, 30, 5, 58 + 28}, 200, 255));
}

// The + and - buttons are as tall as the strip's other buttons and more than
// a fingertip wide, so a pointer finds them.
TEST(PokerPanelArt, StepButtonsShowTheirFourStates) {
    pack::PackSprites sprites;
    const int buttonHeight = sprites.Sprite(kStripButton)[0].height;
    for (int view : {kIncrease, kDecrease}) {
        SCOPED_TRACE(view);
        const std::vector<pack::PlacedCel>& cels = sprites.Sprite(view);
        ASSERT_EQ(cels.size(), 4u);
        EXPECT_GE(cels[0].height, buttonHeight);
        EXPECT_GE(cels[0].width, 22);
        for (size_t a = 0; a < cels.size(); ++a)
            for (size_t b = a + 1; b < cels.size(); ++b)
                EXPECT_FALSE(pack::RowsAlike(cels[a], cels[b], 0, cels[a].height, 8)) << a << " and " << b;
    }
    // + and - differ.
    EXPECT_FALSE(pack::RowsAlike(sprites.Sprite(kIncrease)[0], sprites.Sprite(kDecrease)[0], 0,
                                 sprites.Sprite(kIncrease)[0].height, 8));
}
