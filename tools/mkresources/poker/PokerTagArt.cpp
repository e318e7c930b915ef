// The poker seats' tags, in the table furniture's navy lacquer and gold:
// the two-line box whose gold print (font 56) names a hand or an action,
// with a clasp on the side of its seat; a gold rosette with a star and red
// tails for the winner; and two small pennants for the high and the low
// half of a split pot, gold marked HI and silver-blue marked LO.

#include "mkresources/poker/PokerTagArt.h"

#include <cairo.h>

#include <cmath>
#include <string>

#include "mkresources/core/FontLibrary.h"
#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace pokertagart;
using namespace furniture;

constexpr int kShadow = 2;

// The box: a lacquer plate, a fine gold rule between its two lines that
// fades toward both ends, and a gold clasp on the seat's side.
Image DrawTagBox(bool claspOnLeft) {
    Canvas c(kBoxWidth, kBoxHeight);
    cairo_t* cr = c.cr();
    LacquerPlate(c, 0, 0, kBoxWidth, kBoxHeight, 7);
    // The rule, engraved: dark, with gold one pixel under it.
    const double ruleY = kBoxHeight / 2.0;
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, 12, ruleY + pass);
        cairo_line_to(cr, kBoxWidth - 12, ruleY + pass);
        const Colour ink = pass == 0 ? kLacquerDeep.WithAlpha(170) : kGoldDeep.WithAlpha(110);
        c.SetHorizontalGradient(12, kBoxWidth - 12, {ink.WithAlpha(0), ink, ink.WithAlpha(0)});
        c.Stroke(1);
    }
    // The clasp: a gold lozenge set into the bezel halfway down.
    const double cx = claspOnLeft ? 1.5 : kBoxWidth - 1.5;
    GoldDiamond(c, cx, kBoxHeight / 2.0, 3.5, 6);
    return WithDropShadow(c.ToImage(), kShadow);
}

// A five-pointed star centred on (cx, cy) as a closed path.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner) {
    for (int i = 0; i < 10; ++i) {
        const double r = i % 2 ? inner : outer;
        const double a = -M_PI / 2 + i * M_PI / 5;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// A ribbon tail hanging from the medallion, cut in a swallowtail.
void TailPath(cairo_t* cr, double x, double top, double w, double bottom, double slant) {
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + w, top);
    cairo_line_to(cr, x + w + slant, bottom);
    cairo_line_to(cr, x + w / 2 + slant, bottom - 4);
    cairo_line_to(cr, x + slant, bottom);
    cairo_close_path(cr);
}

Image DrawRosette() {
    const int w = kRosetteWidth - kShadow, h = kRosetteHeight - kShadow;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double cx = w / 2.0, cy = 11.0, r = 10.0;
    // Two red tails behind the medallion.
    for (int side = -1; side <= 1; side += 2) {
        TailPath(cr, cx + (side < 0 ? -7.0 : 1.0), cy + 4, 6.0, h - 0.5, side * 2.0);
        c.SetVerticalGradient(cy, h, {Colour{226, 62, 60}, Colour{150, 20, 28}});
        cairo_fill_preserve(cr);
        c.SetColour(Colour{80, 8, 14});
        c.Stroke(0.8);
    }
    // The medallion: a pleated gold rim round a polished gold face.
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        cairo_arc(cr, cx + (r - 1.2) * std::cos(a), cy + (r - 1.2) * std::sin(a), 2.2, 0, 2 * M_PI);
        cairo_new_sub_path(cr);
    }
    c.SetColour(kGoldDeep);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, r - 1.5, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - r, cy + r, {kGoldLight, kGold, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{110, 72, 10});
    c.Stroke(1);
    cairo_arc(cr, cx, cy, r - 4.5, 0, 2 * M_PI);
    c.SetColour(Colour{150, 100, 20, 160});
    c.Stroke(0.8);
    // The star, embossed: a dark copy one pixel down, then cream.
    StarPath(cr, cx, cy + 0.8, 5.2, 2.2);
    c.SetColour(Colour{110, 72, 10, 200});
    c.Fill();
    StarPath(cr, cx, cy, 5.2, 2.2);
    c.SetColour(kCream);
    c.Fill();
    // A glint at the top left.
    cairo_arc(cr, cx - 4.5, cy - 5, 1.6, 0, 2 * M_PI);
    c.SetColour(kWhite.WithAlpha(200));
    c.Fill();
    return WithDropShadow(c.ToImage(), kShadow, 140);
}

// A pennant with a pointed foot and two letters printed down it.
Image DrawRibbon(FontLibrary& fonts, const Colour& top, const Colour& bottom, const Colour& rim, const Colour& ink,
                 const std::u32string& word) {
    const int w = kRibbonWidth - 1, h = kRibbonHeight - 1;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0.5, 0.5);
    cairo_line_to(cr, w - 0.5, 0.5);
    cairo_line_to(cr, w - 0.5, h - 0.5);
    cairo_line_to(cr, w / 2.0, h - 4.0);
    cairo_line_to(cr, 0.5, h - 0.5);
    cairo_close_path(cr);
    c.SetHorizontalGradient(0, w, {top, bottom, top.Lighter(-0.1)});
    cairo_fill_preserve(cr);
    c.SetColour(rim);
    c.Stroke(1);
    // A bright thread down the left edge.
    cairo_move_to(cr, 2, 1.5);
    cairo_line_to(cr, 2, h - 3);
    c.SetColour(kWhite.WithAlpha(120));
    c.Stroke(0.8);
    FontFace& face = fonts.Face(kSansBold);
    face.SetPixelSize(8);
    const TextMask m = RenderLine(face, word);
    const double x = std::round((w - m.width) / 2.0), y = std::round((h - 4 - m.height) / 2.0);
    c.DrawMask(m.coverage, m.width, m.height, x, y + 1, rim.WithAlpha(170));
    c.DrawMask(m.coverage, m.width, m.height, x, y, ink);
    return WithDropShadow(c.ToImage(), 1, 130);
}

}  // namespace

void AddPokerTagViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, kLeftHandBox, OneCel(DrawTagBox(true)));
    AddKitSprite(pack, kRightHandBox, OneCel(DrawTagBox(false)));
    AddKitSprite(pack, kWinnerRosette, OneCel(DrawRosette()));
    AddKitSprite(pack, kHighRibbon,
                 OneCel(DrawRibbon(fonts, kGoldLight, kGold, Colour{104, 66, 8}, Colour{70, 40, 4}, U"HI")));
    AddKitSprite(pack, kLowRibbon,
                 OneCel(DrawRibbon(fonts, Colour{222, 236, 252}, Colour{128, 164, 212}, Colour{24, 44, 90},
                                   Colour{18, 34, 76}, U"LO")));
}
