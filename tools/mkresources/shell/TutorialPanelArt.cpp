// The tutorial panel: folded, a lacquer title bar; unfolded, a tall lacquer
// panel whose height follows the number of tips, with faint bands behind the
// tip lines. Also the cream well for the practice check box (its label is
// dark print), a picture of its own so rooms without practice mode show
// plain lacquer there; the gold arrow at the end of a tip line and the
// small close box of the panels.

#include <cairo.h>

#include <cmath>

#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/casino/TableFurnitureArt.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace tablefurniture;
using namespace furniture;

// Where the unfolded panel's parts stand: the page title and the first tip
// line (item 2); lines are 15 apart.
constexpr int kPageTitleTop = 124;
constexpr int kFirstTipTop = 143, kTipPitch = 15;
constexpr int kTutorialBottomMargin = 8;

int UnfoldedHeight(int cel) { return kFirstTipTop - kTipPitch + kTipPitch * cel + kTutorialBottomMargin; }

Image DrawFoldedTutorialPanel() {
    Canvas c(kTutorialWidth, kTutorialTitleBand);
    LacquerPlate(c, 0, 0, kTutorialWidth, kTutorialTitleBand, 8);
    return WithDropShadow(c.ToImage(), kTutorialShadow);
}

// Unfolded to hold tip lines down to 128 + 15 cel.
Image DrawUnfoldedTutorialPanel(int cel) {
    const int w = kTutorialWidth, h = UnfoldedHeight(cel);
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    LacquerPlate(c, 0, 0, w, h, 8);
    cairo_save(cr);
    c.RoundedRect(2.5, 2.5, w - 5, h - 5, 5.5);
    cairo_clip(cr);
    // The title band as the folded panel shows it, then a deeper, even
    // lacquer under it.
    c.SetVerticalGradient(2, kTutorialTitleBand, {kLacquerLight, kLacquer, kLacquerDeep});
    cairo_rectangle(cr, 2, 2, w - 4, kTutorialTitleBand - 2);
    c.Fill();
    c.RoundedRect(5, 4, w - 10, 12, 4);
    c.SetVerticalGradient(4, 16, {kWhite.WithAlpha(64), kWhite.WithAlpha(6)});
    c.Fill();
    c.SetVerticalGradient(kTutorialTitleBand, h - 3, {kLacquer.Lighter(-0.2), kLacquer.Lighter(-0.35), kLacquerDeep});
    cairo_rectangle(cr, 2, kTutorialTitleBand, w - 4, h - kTutorialTitleBand - 2);
    c.Fill();
    c.SetColour(kGold);
    cairo_rectangle(cr, 2, kTutorialTitleBand - 1, w - 4, 1);
    c.Fill();
    c.SetColour(kGoldDeep.Lighter(-0.4));
    cairo_rectangle(cr, 2, kTutorialTitleBand, w - 4, 1);
    c.Fill();
    cairo_restore(cr);
    // The page title's band and its gold rule.
    c.SetHorizontalGradient(3, w - 3, {kLacquerLight.WithAlpha(0), kLacquerLight.WithAlpha(110),
                                       kLacquerLight.WithAlpha(0)});
    cairo_rectangle(cr, 3, kPageTitleTop, w - 6, kFirstTipTop - kPageTitleTop - 2);
    c.Fill();
    c.SetHorizontalGradient(3, w - 3, {kGold.WithAlpha(0), kGold.WithAlpha(220), kGold.WithAlpha(0)});
    cairo_rectangle(cr, 3, kFirstTipTop - 2, w - 6, 1);
    c.Fill();
    // Faint bands behind every other tip line.
    for (int line = 0; line + 1 < cel; ++line) {
        if (line % 2 == 0) continue;
        c.SetColour(kWhite.WithAlpha(12));
        cairo_rectangle(cr, 4, kFirstTipTop + kTipPitch * line, w - 8, kTipPitch);
        c.Fill();
    }
    return WithDropShadow(c.ToImage(), kTutorialShadow);
}

Image DrawPracticeWell() {
    Canvas c(kPracticeWellWidth, kPracticeWellHeight);
    CreamWell(c, 1, 1, kPracticeWellWidth - 2, kPracticeWellHeight - 2, 4);
    return c.ToImage();
}

// A gold arrowhead with a dark edge, readable on lacquer and on the light
// highlight of a pointed line.
Image DrawTipArrow() {
    Canvas c(6, 8);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0.8, 0.6);
    cairo_line_to(cr, 5.2, 4);
    cairo_line_to(cr, 0.8, 7.4);
    cairo_close_path(cr);
    c.SetVerticalGradient(0, 8, {kGoldLight, kGold, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(kLacquerDeep.WithAlpha(200));
    c.Stroke(0.8);
    return c.ToImage();
}

enum CloseBoxState { kCloseNormal, kClosePressed, kCloseDisabled, kCloseLit };

// A round burgundy lacquer button in a gold ring with a cream cross: normal,
// pressed, disabled, lit.
std::vector<Image> DrawCloseBox() {
    const int s = kCloseBoxSize;
    const double mid = s / 2.0;
    std::vector<Image> cels;
    for (int state = 0; state < 4; ++state) {
        Canvas c(s, s);
        cairo_t* cr = c.cr();
        Colour top{196, 52, 60}, bottom{92, 14, 24}, ring = kGold, cross = kCream;
        if (state == kClosePressed) top = Colour{110, 20, 30}, bottom = Colour{160, 40, 48};
        if (state == kCloseDisabled)
            top = Colour{150, 152, 162}, bottom = Colour{96, 98, 110}, ring = kGrey, cross = kGreyLight;
        if (state == kCloseLit) top = Colour{236, 84, 88}, bottom = Colour{130, 24, 34}, ring = kGoldLight, cross = kWhite;
        cairo_arc(cr, mid, mid, mid - 0.5, 0, 2 * M_PI);
        c.SetColour(kLacquerDeep);
        c.Fill();
        cairo_arc(cr, mid, mid, mid - 1.2, 0, 2 * M_PI);
        c.SetColour(ring);
        c.Fill();
        cairo_arc(cr, mid, mid + (state == kClosePressed ? 0.5 : 0), mid - 2.4, 0, 2 * M_PI);
        c.SetVerticalGradient(2, s - 2, {top, bottom});
        c.Fill();
        if (state != kClosePressed && state != kCloseDisabled) {
            EllipsePath(cr, mid, mid - 2.6, mid - 4, 2.6);
            c.SetColour(kWhite.WithAlpha(70));
            c.Fill();
        }
        const double d = 2.9, off = state == kClosePressed ? 0.5 : 0;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, mid - d, mid - d + off);
        cairo_line_to(cr, mid + d, mid + d + off);
        cairo_move_to(cr, mid + d, mid - d + off);
        cairo_line_to(cr, mid - d, mid + d + off);
        c.SetColour(cross);
        c.Stroke(1.8);
        cels.push_back(c.ToImage());
    }
    return cels;
}

}  // namespace

void AddTutorialPanelViews(Pack& pack) {
    std::vector<Image> cels;
    cels.push_back(DrawFoldedTutorialPanel());
    for (int cel = 1; cel < kTutorialCels; ++cel) cels.push_back(DrawUnfoldedTutorialPanel(cel));
    AddKitSprite(pack, kTutorialPanel, std::move(cels));
    AddKitSprite(pack, kPracticeWell, OneCel(DrawPracticeWell()));
    AddKitSprite(pack, kTipArrow, OneCel(DrawTipArrow()));
    AddKitSprite(pack, kCloseBox, DrawCloseBox());
}
