// The betting panel is an ivory strip: beside the Call and Raise buttons
// two cream wells where the code lays its sunken frames and amounts. The
// no-limit strip is wider, with a lacquer slot holding the gold - and +
// buttons side by side, and a narrower Fold. The deal
// panel is a wide ivory card with the game's name on its strip, the stakes
// on a cream well and room below for the Deal button.

#include "mkresources/poker/PokerPanelArt.h"

#include <cairo.h>

#include <vector>

#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/casino/TableFurnitureArt.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;
using namespace furniture;
using namespace pokerpanelart;
using tablefurniture::kPanelShadow;

Image DrawBettingPanel(int w, bool noLimit) {
    const int h = kBettingPanelHeight;
    Canvas c(w, h);
    IvoryCard(c, 0, 0, w, h, 3);
    // Wells behind the call and raise amounts (the frames come on top).
    for (int x : kBettingWellX) CreamWell(c, x, kBettingWellY, kBettingWellWidth, kBettingWellHeight, 2);
    if (noLimit) DarkWell(c, kStepSlotX, 0, kStepSlotWidth, h, 3);
    return WithDropShadow(c.ToImage(), kPanelShadow);
}

// The + or - button's cels: normal, pressed, disabled, highlighted.
std::vector<Image> DrawStepButton(bool plus) {
    std::vector<Image> cels;
    const int w = kStepButtonWidth, h = kStepButtonHeight;
    for (int state = 0; state < 4; ++state) {
        Canvas c(w, h);
        const bool pressed = state == 1, disabled = state == 2, lit = state == 3;
        Colour top = lit ? kGoldLight.Lighter(0.3) : kGoldLight;
        Colour bottom = pressed ? kGoldDeep.Lighter(-0.2) : kGoldDeep;
        if (disabled) {
            top = kIvoryShade;
            bottom = kIvoryShade.Lighter(-0.25);
        }
        c.RoundedRect(0.5, 0.5, w - 1, h - 1, 3);
        if (pressed)
            c.SetVerticalGradient(0, h, {bottom, top});
        else
            c.SetVerticalGradient(0, h, {top, bottom});
        cairo_fill_preserve(c.cr());
        c.SetColour(disabled ? kIvoryShade.Lighter(-0.4) : kLacquer);
        c.Stroke(1);
        // The sign, 9 pixels across, in the button's middle.
        const double dy = pressed ? 0.5 : 0;
        const double arm = 4.5;
        c.SetColour(disabled ? kIvoryShade.Lighter(-0.45) : kInk);
        cairo_rectangle(c.cr(), w / 2.0 - arm, h / 2.0 - 1 + dy, 2 * arm, 2);
        if (plus) cairo_rectangle(c.cr(), w / 2.0 - 1, h / 2.0 - arm + dy, 2, 2 * arm);
        c.Fill();
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image DrawDealPanel() {
    const int w = kDealPanelWidth, h = kDealPanelHeight;
    Canvas c(w, h);
    IvoryCard(c, 0, 0, w, h, 8);
    ChampagneStrip(c, 4, 4, w - 8, 18, 4, true);
    CreamWell(c, 8, 30, w - 16, 24, 4);
    for (int side = -1; side <= 1; side += 2) GoldDiamond(c, 89 + side * 58, 72, 3, 4);
    c.SetHorizontalGradient(12, w - 12, {kGoldDeep.WithAlpha(0), kGoldDeep.WithAlpha(150), kGoldDeep.WithAlpha(0)});
    cairo_rectangle(c.cr(), 12, 56, w - 24, 1);
    c.Fill();
    return WithDropShadow(c.ToImage(), kPanelShadow);
}

}  // namespace

void AddPokerPanelViews(Pack& pack) {
    AddKitSprite(pack, kBettingPanel, OneCel(DrawBettingPanel(kBettingPanelWidth, false)));
    AddKitSprite(pack, kNoLimitBettingPanel, OneCel(DrawBettingPanel(kNoLimitBettingPanelWidth, true)));
    AddKitSprite(pack, kIncreaseButton, DrawStepButton(true));
    AddKitSprite(pack, kDecreaseButton, DrawStepButton(false));
    AddKitSprite(pack, kNoLimitFoldButton, DrawPushButton(kNoLimitFoldWidth, kStripButtonHeight, false));
    AddKitSprite(pack, kDealPanel, OneCel(DrawDealPanel()));
}
