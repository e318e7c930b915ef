// The baccarat score card: the kit's dialog with the shoe's counters in a
// well on the left, a key to the marks under them, and the grid's well on
// the right, its rows striped and its banker and player columns laid in
// red and blue strips; the headings over the grid, the circle round a hand
// sat out, and the small card icon by each seat.
//
// The strips are mid-tones on purpose: the card writes the tallies in the
// dark body font and the hands the seat won in the white one, and both
// must read on them.

#include <cairo.h>

#include <cmath>
#include <vector>

#include "mkresources/tables/BaccaratArt.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/kit/DialogPieces.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

constexpr Colour kScBankerRed{176, 30, 42};
constexpr Colour kScPlayerBlue{34, 70, 170};
constexpr Colour kScBankerStrip{194, 88, 88};
constexpr Colour kScPlayerStrip{92, 124, 204};
constexpr Colour kScRing{255, 236, 170};

// A short piece of a column's strip, as the key shows it.
void ScStripSwatch(Canvas& c, double x, double y, const Colour& strip) {
    c.RoundedRect(x, y, 22, 14, 2);
    c.SetColour(strip);
    c.Fill();
}

// The ring round a tally: pale gold over a dark halo, so it reads on both strips.
void ScRingPath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -0.08);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, -0.3, 2 * M_PI - 0.05);
    cairo_restore(cr);
}

// A small round token with a letter, as the key and the headings show.
void ScToken(Canvas& c, FontLibrary& fonts, double cx, double cy, double r, const char* letter, const Colour& body) {
    EllipsePath(c.cr(), cx, cy, r, r);
    c.SetVerticalGradient(cy - r, cy + r, {body.Lighter(0.3), body, body.Lighter(-0.3)});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGoldLight);
    c.Stroke(1);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(static_cast<int>(std::lround(r * 1.3)));
    lobbypaint::Glyph(c, bold, static_cast<char32_t>(letter[0]), cx, cy, kWhite);
}

Image DrawScoreCardBackground(FontLibrary& fonts) {
    const int w = bacart::kScoreCardWidth, h = bacart::kScoreCardHeight;
    const Image base = DrawDialogBackground(w, h);
    Canvas c(base.width, base.height);
    c.DrawImage(base, 0, 0);
    cairo_t* cr = c.cr();
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(15);
    lobbypaint::TextCentred(c, serif, "SCORE CARD", w / 2.0, 6, kGoldLight, kBlack.WithAlpha(160));

    // The counters' well.
    const double cTop = bacart::kCounterTop - 4;
    const double cBottom = bacart::kCounterTop + bacart::kCounterStep * (bacart::kCounters - 1) + bacart::kCounterHeight + 4;
    DrawRecessedWell(c, 5, cTop, 104, cBottom - cTop, 5, true);
    for (int k = 1; k < bacart::kCounters; ++k) {
        const double y = bacart::kCounterTop + bacart::kCounterStep * k - 2.5;
        cairo_rectangle(cr, 10, y, 94, 1);
        c.SetColour(kEngraveDark.WithAlpha(110));
        c.Fill();
    }
    // The value's recess beside each label.
    for (int k = 0; k < bacart::kCounters; ++k) {
        const double y = bacart::kCounterTop + bacart::kCounterStep * k;
        c.RoundedRect(bacart::kCounterValueX - 3, y + 1, 28, bacart::kCounterHeight - 2, 3);
        c.SetColour(kIvoryShade.Lighter(-0.06));
        c.Fill();
    }

    // The key to the grid's marks.
    FontFace& sans = fonts.Face(kSans);
    FontFace& bold = fonts.Face(kSansBold);
    double y = cBottom + 14;
    bold.SetPixelSize(11);
    lobbypaint::TextAt(c, bold, "KEY", 10, y, kNavy, kWhite.WithAlpha(0));
    cairo_rectangle(cr, 10, y + 15, 94, 1);
    c.SetColour(kGoldDeep);
    c.Fill();
    y += 24;
    sans.SetPixelSize(10);
    ScToken(c, fonts, 17, y + 6, 7, "B", kScBankerRed);
    lobbypaint::TextAt(c, sans, "Banker wins", 30, y, kInk, kWhite.WithAlpha(0));
    y += 22;
    ScToken(c, fonts, 17, y + 6, 7, "P", kScPlayerBlue);
    lobbypaint::TextAt(c, sans, "Player wins", 30, y, kInk, kWhite.WithAlpha(0));
    y += 22;
    bold.SetPixelSize(10);
    lobbypaint::TextCentred(c, bold, "T", 17, y, kGoldDeep, kWhite.WithAlpha(0));
    lobbypaint::TextAt(c, sans, "Tie", 30, y, kInk, kWhite.WithAlpha(0));
    y += 22;
    ScStripSwatch(c, 6, y - 1, kScBankerStrip);
    ScRingPath(cr, 17, y + 6, 9, 6.5);
    c.SetColour(kBlack.WithAlpha(90));
    c.Stroke(2.6);
    ScRingPath(cr, 17, y + 6, 9, 6.5);
    c.SetColour(kScRing);
    c.Stroke(1.3);
    lobbypaint::TextAt(c, sans, "No bet", 32, y, kInk, kWhite.WithAlpha(0));
    y += 22;
    ScStripSwatch(c, 6, y - 1, kScPlayerStrip);
    lobbypaint::TextCentred(c, bold, "7", 17, y, kWhite, kWhite.WithAlpha(0));
    lobbypaint::TextAt(c, sans, "Bet won", 32, y, kInk, kWhite.WithAlpha(0));

    // The grid's well: the rows striped, the tally columns tinted.
    const double gx = bacart::kHandColumnX - 7, gTop = bacart::kGridTop - 3;
    const double gRight = bacart::kPlayerColumnX + bacart::kTallyColumnWidth + 4;
    const double gBottom = bacart::kGridTop + bacart::kGridStep * (bacart::kGridRows - 1) + bacart::kGridRowHeight + 3;
    DrawRecessedWell(c, gx, gTop, gRight - gx, gBottom - gTop, 3, false);
    const double columnRight = bacart::kPlayerColumnX + bacart::kTallyColumnWidth + 1;
    cairo_rectangle(cr, bacart::kBankerColumnX, gTop + 1, bacart::kPlayerColumnX - bacart::kBankerColumnX,
                    gBottom - gTop - 2);
    c.SetVerticalGradient(gTop, gBottom, {kScBankerStrip.Lighter(0.06), kScBankerStrip, kScBankerStrip.Lighter(-0.05)});
    c.Fill();
    cairo_rectangle(cr, bacart::kPlayerColumnX, gTop + 1, columnRight - bacart::kPlayerColumnX, gBottom - gTop - 2);
    c.SetVerticalGradient(gTop, gBottom, {kScPlayerStrip.Lighter(0.06), kScPlayerStrip, kScPlayerStrip.Lighter(-0.05)});
    c.Fill();
    for (int r = 0; r < bacart::kGridRows; ++r) {
        const double ry = bacart::kGridTop + bacart::kGridStep * r;
        if (r % 2 == 1) {
            cairo_rectangle(cr, gx + 1, ry - 0.5, gRight - gx - 2, bacart::kGridStep);
            c.SetColour(kNavy.WithAlpha(16));
            c.Fill();
        }
        // A fine rule between rows on the strips.
        if (r > 0) {
            cairo_rectangle(cr, bacart::kBankerColumnX, ry - 1, columnRight - bacart::kBankerColumnX, 1);
            c.SetColour(kWhite.WithAlpha(40));
            c.Fill();
        }
    }
    for (double x : {bacart::kBankerColumnX - 1.0, bacart::kPlayerColumnX - 0.5}) {
        cairo_rectangle(cr, x, gTop + 1, 1, gBottom - gTop - 2);
        c.SetColour(kEngraveDark.WithAlpha(120));
        c.Fill();
    }
    // The scroller's track.
    c.RoundedRect(bacart::kScrollerAt.x, bacart::kScrollerAt.y, bacart::kScrollerWidth, bacart::kScrollerHeight, 4);
    c.SetColour(kIvoryShade.Lighter(-0.12));
    c.Fill();
    return c.ToImage();
}

// The headings: a navy strip over the grid, the hand's sign and the two
// sides' tokens over their columns.
Image DrawScoreCardHeadings(FontLibrary& fonts) {
    const int w = bacart::kHeadingsWidth, h = bacart::kHeadingsHeight;
    Canvas c(w, h);
    DrawNavyPlate(c, 0.5, 0.5, w - 1, h - 1, 4);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(10);
    const double hx = bacart::kHandColumnX - bacart::kHeadingsAt.x + bacart::kHandColumnWidth / 2.0;
    lobbypaint::TextCentred(c, bold, "#", hx, 5, kGoldLight, kBlack.WithAlpha(140));
    const double bx = bacart::kBankerColumnX - bacart::kHeadingsAt.x + bacart::kTallyColumnWidth / 2.0;
    const double px = bacart::kPlayerColumnX - bacart::kHeadingsAt.x + bacart::kTallyColumnWidth / 2.0;
    ScToken(c, fonts, bx, h / 2.0, 7.5, "B", kScBankerRed);
    ScToken(c, fonts, px, h / 2.0, 7.5, "P", kScPlayerBlue);
    return c.ToImage();
}

// The circle round the tally of a hand sat out: a hand-drawn pale gold ring.
Image DrawScoreCardCircle() {
    const int w = bacart::kCircleWidth, h = bacart::kCircleHeight;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    ScRingPath(cr, w / 2.0, h / 2.0, w / 2.0 - 1.6, h / 2.0 - 1.6);
    c.SetColour(kBlack.WithAlpha(90));
    c.Stroke(2.8);
    ScRingPath(cr, w / 2.0, h / 2.0, w / 2.0 - 1.6, h / 2.0 - 1.6);
    c.SetColour(kScRing);
    c.Stroke(1.4);
    return c.ToImage();
}

// The icon by a seat: a small ivory card with its red and blue marks,
// rimmed in gold.
Image DrawScoreCardIcon() {
    const int w = bacart::kIconWidth, h = bacart::kIconHeight;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundedRect(2, 2, w - 3, h - 3, 3);
    c.SetColour(kBlack.WithAlpha(110));
    c.Fill();
    c.RoundedRect(0.5, 0.5, w - 3, h - 3, 3);
    c.SetVerticalGradient(0, h - 2, {kIvory, kIvoryShade});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep);
    c.Stroke(1.2);
    cairo_rectangle(cr, 1.5, 1.5, w - 5, 4);
    c.SetColour(kNavy);
    c.Fill();
    for (int row = 0; row < 3; ++row) {
        const double y = 9 + 4 * row;
        cairo_rectangle(cr, 3.5, y + 1, 5, 1);
        c.SetColour(kGrey);
        c.Fill();
        const bool banker = row != 1;
        EllipsePath(cr, banker ? 13 : 19, y + 1.5, 1.8, 1.8);
        c.SetColour(banker ? kScBankerRed : kScPlayerBlue);
        c.Fill();
    }
    return c.ToImage();
}

}  // namespace

void AddBaccaratScoreCardViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, bacart::kScoreCard, OneCel(DrawScoreCardBackground(fonts)));
    AddKitSprite(pack, bacart::kScoreCardIcon, OneCel(DrawScoreCardIcon()));
    AddKitSprite(pack, bacart::kScoreCardCircle, OneCel(DrawScoreCardCircle()));
    AddKitSprite(pack, bacart::kScoreCardHeadings, OneCel(DrawScoreCardHeadings(fonts)));
}
