// The setup wizard's page pictures: a tall tile down the left of each page,
// in the lobby's wine, night blue, felt and plum with a gilt edge, holding
// the page's emblem and how far through the four steps the player is. The
// page's texts and controls stand right of it.

#include <cmath>
#include <string>
#include <vector>

#include "mkresources/casino/CasinoShellScreens.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace casinoscreens;

// Draws one picture per wizard page and adds each to the pack as a one-cel sprite.
// AddCasinoWizardPages counts through the pages, and DrawCasinoWizardPage builds each tile from
// back to front, with one emblem painter called on the way. The page index alone picks the
// colours, the caption, the emblem and the lit dot, so their orders must agree. The emblem
// painters draw on the caller's canvas and measure everything from the centre they are given. With
// these numbers the tile covers x 10 to 128 and y 40 to 368.
constexpr double kTileX = 10, kTileY = 40, kTileW = 118, kTileH = 328;

struct WizardTileLook {
    Colour top, bottom;
    const char* caption;
};

// Indexed directly by the page number with no range check, so a page must lie within 0 to 3. The
// order must match the emblems chosen in DrawCasinoWizardPage.
const WizardTileLook kWizardTileLooks[4] = {
    {Colour{120, 24, 52}, Colour{46, 8, 22}, "AT THE TABLE"},
    {Colour{44, 58, 128}, Colour{14, 16, 46}, "MUSIC & SHOWS"},
    {Colour{24, 120, 70}, Colour{6, 48, 28}, "LEARN TO PLAY"},
    {Colour{96, 40, 120}, Colour{30, 10, 44}, "READY TO PLAY"},
};

// A speech bubble with a smile beside a smaller one with three dots: the
// words of the players at the table.
void WizardTalkEmblem(Canvas& c, double cx, double cy) {
    cairo_t* cr = c.cr();
    // The tail's foot starts one pixel above the bubble's bottom so that the two shapes overlap.
    // For the large bubble, at cx - 36 and 46 wide, the foot centres on cx - 24.5 and the tip
    // lands at cx - 32.5, ten pixels below the bubble.
    auto bubble = [&](double x, double y, double w, double h, bool tailLeft, const Colour& fill) {
        c.RoundedRect(x, y, w, h, h * 0.4);
        const double tx = tailLeft ? x + w * 0.25 : x + w * 0.75;
        cairo_move_to(cr, tx - 5, y + h - 1);
        cairo_line_to(cr, tx + (tailLeft ? -8 : 8), y + h + 10);
        cairo_line_to(cr, tx + 5, y + h - 1);
        cairo_close_path(cr);
        c.SetVerticalGradient(y, y + h + 10, {fill.Lighter(0.2), fill});
        cairo_fill_preserve(cr);
        c.SetColour(kGoldDeep);
        c.Stroke(1.4);
    };
    // The small bubble and its dots come first, because the large bubble covers its lower left
    // corner and must lie on top.
    bubble(cx - 8, cy - 30, 42, 28, false, Colour{236, 228, 206});
    for (int k = -1; k <= 1; ++k) {
        cairo_arc(cr, cx + 13 + k * 9, cy - 16, 2.6, 0, 2 * M_PI);
        c.SetColour(kInk);
        c.Fill();
    }
    bubble(cx - 36, cy - 6, 46, 32, true, kIvory);
    c.SetColour(kInk);
    cairo_arc(cr, cx - 20, cy + 6, 2.2, 0, 2 * M_PI);
    c.Fill();
    cairo_arc(cr, cx - 6, cy + 6, 2.2, 0, 2 * M_PI);
    c.Fill();
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Cairo's y axis points down, so the sweep from 0.2 to 0.8 pi runs through the bottom of the
    // circle and bends into a smile.
    cairo_arc(cr, cx - 13, cy + 8, 8, 0.2 * M_PI, 0.8 * M_PI);
    c.SetColour(kRed);
    c.Stroke(2);
}

// Two notes and a spark: music and the tables' little shows.
void WizardMusicEmblem(Canvas& c, double cx, double cy) {
    cairo_t* cr = c.cr();
    c.SetVerticalGradient(cy - 34, cy + 26, {kGoldLight, kGoldDeep});
    EllipsePath(cr, cx - 16, cy + 20, 8, 6);
    EllipsePath(cr, cx + 12, cy + 12, 8, 6);
    c.Fill();
    c.SetVerticalGradient(cy - 34, cy + 26, {kGoldLight, kGoldDeep});
    // Each stem is 42 tall and ends level with the centre of its note head, so the fills run into
    // each other.
    cairo_rectangle(cr, cx - 10, cy - 22, 3.5, 42);
    cairo_rectangle(cr, cx + 18, cy - 30, 3.5, 42);
    c.Fill();
    // The beam joins the tops of both stems, rising 8 pixels to the right. It sets no colour of
    // its own and relies on the stems' gradient still being the source.
    cairo_move_to(cr, cx - 10, cy - 22);
    cairo_line_to(cr, cx + 21.5, cy - 30);
    cairo_line_to(cr, cx + 21.5, cy - 21);
    cairo_line_to(cr, cx - 10, cy - 13);
    cairo_close_path(cr);
    c.Fill();
    // A four-pointed spark.
    const double sx = cx - 24, sy = cy - 26;
    cairo_move_to(cr, sx, sy - 11);
    // Each pass draws the curve from one tip to the next, a quarter turn clockwise. Both control
    // points lie 2 pixels from the centre and the tips 11, which pulls the sides inwards. For k =
    // 0 the curve runs from the top tip to (sx + 11, sy).
    for (int k = 0; k < 4; ++k) {
        const double a = k * M_PI / 2 - M_PI / 2;
        cairo_curve_to(cr, sx + std::cos(a) * 2, sy + std::sin(a) * 2, sx + std::cos(a + M_PI / 2) * 2,
                       sy + std::sin(a + M_PI / 2) * 2, sx + std::cos(a + M_PI / 2) * 11,
                       sy + std::sin(a + M_PI / 2) * 11);
    }
    c.SetColour(kWhite);
    c.Fill();
}

// An open book with a spade on its page: the lessons of each game.
void WizardBookEmblem(Canvas& c, FontLibrary& fonts, double cx, double cy) {
    cairo_t* cr = c.cr();
    // The side's sign mirrors one page outline about the spine at cx, so both pages change
    // together.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, cx, cy - 18);
        cairo_curve_to(cr, cx + side * 14, cy - 26, cx + side * 28, cy - 26, cx + side * 38, cy - 20);
        cairo_line_to(cr, cx + side * 38, cy + 22);
        cairo_curve_to(cr, cx + side * 28, cy + 16, cx + side * 14, cy + 16, cx, cy + 24);
        cairo_close_path(cr);
        c.SetVerticalGradient(cy - 26, cy + 24, {kWhite, kIvoryShade});
        cairo_fill_preserve(cr);
        c.SetColour(kGoldDeep);
        c.Stroke(1.2);
    }
    for (int line = 0; line < 4; ++line) {
        const double y = cy - 8 + line * 8;
        cairo_move_to(cr, cx + 8, y);
        cairo_line_to(cr, cx + 30, y - 2);
    }
    c.SetColour(kGrey);
    c.Stroke(1);
    FontFace& face = fonts.Face(kSansBold);
    face.SetPixelSize(24);
    // The face is shared, so its size is set just before rendering. The mask is centred on cx -
    // 19, the middle of the 38-pixel left page, and rounded to whole pixels.
    const TextMask m = RenderLine(face, std::u32string(1, char32_t{0x2660}));
    c.DrawMask(m.coverage, m.width, m.height, std::round(cx - 19 - m.width / 2.0), std::round(cy - m.height / 2.0),
               kInk);
    // A bookmark ribbon.
    cairo_move_to(cr, cx + 20, cy - 24);
    cairo_line_to(cr, cx + 26, cy - 24);
    cairo_line_to(cr, cx + 26, cy + 30);
    cairo_line_to(cr, cx + 23, cy + 26);
    cairo_line_to(cr, cx + 20, cy + 30);
    cairo_close_path(cr);
    c.SetColour(kRed);
    c.Fill();
}

// A star over a stack of chips: all set.
void WizardReadyEmblem(Canvas& c, double cx, double cy) {
    cairo_t* cr = c.cr();
    const Colour chips[3] = {Colour{180, 30, 44}, Colour{30, 90, 180}, Colour{30, 30, 36}};
    // Builds the stack from the bottom up, so that each chip covers the back of the one below. The
    // chips stand 6 pixels apart, and k % 3 repeats the three colours.
    for (int k = 0; k < 5; ++k) {
        const double y = cy + 26 - k * 6;
        cairo_rectangle(cr, cx - 22, y - 6, 44, 6);
        EllipsePath(cr, cx, y, 22, 7);
        c.SetHorizontalGradient(cx - 22, cx + 22, {chips[k % 3].Lighter(-0.4), chips[k % 3].Lighter(0.1),
                                                   chips[k % 3].Lighter(-0.35)});
        c.Fill();
        for (int e = -2; e <= 2; ++e) cairo_rectangle(cr, cx + e * 9 - 1.5, y - 5, 3, 3.5);
        c.SetColour(kCream.WithAlpha(220));
        c.Fill();
    }
    // The top face of the last chip: for k = 4, y is cy + 2, its upper rim is cy - 4 and its
    // colour is chips[1]. A different number of chips needs a new height and colour here.
    EllipsePath(cr, cx, cy - 4, 22, 7);
    c.SetVerticalGradient(cy - 11, cy + 3, {chips[1].Lighter(0.3), chips[1]});
    c.Fill();
    cairo_move_to(cr, cx, cy - 46);
    // Ten corners 36 degrees apart, the odd ones at radius 8 and the even ones at 19, make five
    // points. The last corner falls back on the starting tip at cy - 46.
    for (int k = 1; k <= 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5;
        const double r = k % 2 ? 8 : 19;
        cairo_line_to(cr, cx + std::cos(a) * r, cy - 27 + std::sin(a) * r);
    }
    cairo_close_path(cr);
    c.SetVerticalGradient(cy - 46, cy - 8, {kGoldLight, kGold, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{120, 70, 10});
    c.Stroke(1);
}

Image DrawCasinoWizardPage(FontLibrary& fonts, int page) {
    Canvas c(kWizardWidth, kWizardHeight);
    cairo_t* cr = c.cr();
    const WizardTileLook& look = kWizardTileLooks[page];
    const double x = kTileX, y = kTileY, w = kTileW, h = kTileH;
    c.RoundedRect(x + 1, y + 3, w, h, 10);
    c.SetColour(kBlack.WithAlpha(70));
    c.Fill();
    c.RoundedRect(x, y, w, h, 10);
    c.SetVerticalGradient(y, y + h, {look.top, look.bottom});
    c.Fill();
    // The clip trims whatever runs past the rounded corners. The saved state also keeps the round
    // line cap set by WizardTalkEmblem from reaching the edge strokes.
    cairo_save(cr);
    c.RoundedRect(x, y, w, h, 10);
    cairo_clip(cr);
    // Gold arcs low on the tile, as on the lobby's walls.
    c.SetColour(kGold.WithAlpha(22));
    // Four rows, at 250, 278, 306 and 334 below the tile's top. The row number, 8 to 11 after
    // truncation, shifts every other row by 20, half the spacing, to give a scale pattern.
    for (double ay = y + 250; ay < y + h + 30; ay += 28)
        for (double ax = x + ((static_cast<int>((ay - y) / 28) % 2) ? 20 : 0); ax < x + w + 30; ax += 40)
            for (double r : {7.0, 13.0, 19.0}) {
                // Without a new sub-path Cairo would join each arc to the one before with a
                // straight line.
                cairo_new_sub_path(cr);
                cairo_arc(cr, ax, ay, r, M_PI, 2 * M_PI);
            }
    c.Stroke(1);
    const double cx = x + w / 2, cy = y + 92;
    lobbypaint::EvenGlow(c, cx, cy, 70, Colour{255, 220, 160}, 0.22);
    cairo_arc(cr, cx, cy, 46, 0, 2 * M_PI);
    c.SetColour(kBlack.WithAlpha(60));
    c.Fill();
    cairo_arc(cr, cx, cy, 46, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - 46, cy + 46, {kGoldLight, kGoldDeep});
    c.Stroke(2);
    cairo_arc(cr, cx, cy, 42, 0, 2 * M_PI);
    c.SetColour(kGold.WithAlpha(70));
    c.Stroke(1);
    // The small offsets settle each emblem within the ring. The chips and star reach from 46 above
    // their centre to 33 below, so they are moved down by 8.
    switch (page) {
    case 0: WizardTalkEmblem(c, cx + 2, cy + 2); break;
    case 1: WizardMusicEmblem(c, cx + 2, cy + 4); break;
    case 2: WizardBookEmblem(c, fonts, cx, cy); break;
    default: WizardReadyEmblem(c, cx, cy + 8); break;
    }
    FontFace& serif = fonts.Face(kSerifBold);
    // The size belongs to the face and not to the call, so it is set again before the step line
    // below.
    serif.SetPixelSize(11);
    lobbypaint::TextCentred(c, serif, look.caption, cx, y + 158, kCream, kBlack.WithAlpha(160));
    c.SetHorizontalGradient(x + 14, x + w - 14, {kGold.WithAlpha(0), kGold, kGold.WithAlpha(0)});
    cairo_rectangle(cr, x + 14, y + 180, w - 28, 1);
    c.Fill();
    serif.SetPixelSize(14);
    lobbypaint::TextCentred(c, serif, "Step " + std::to_string(page + 1) + " of 4", cx, y + 194, kGoldLight,
                            kBlack.WithAlpha(160));
    // The dots lie at -27, -9, 9 and 27 from the centre. On page 2 the first two are strong white,
    // the third is larger and gold, and the last is faint.
    for (int d = 0; d < 4; ++d) {
        cairo_arc(cr, cx - 27 + d * 18, y + 226, d == page ? 5 : 4, 0, 2 * M_PI);
        c.SetColour(d == page ? kGold : kWhite.WithAlpha(d < page ? 150 : 60));
        c.Fill();
    }
    // The clip must end before the gilt edge: its 1.5-pixel stroke reaches a quarter pixel outside
    // the tile and would be shaved.
    cairo_restore(cr);
    // Gilt edge.
    c.RoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, 10);
    c.SetVerticalGradient(y, y + h, {kGoldLight, kGoldDeep, kGold});
    c.Stroke(1.5);
    c.RoundedRect(x + 4, y + 4, w - 8, h - 8, 7);
    c.SetColour(kGold.WithAlpha(60));
    c.Stroke(1);
    return c.ToImage();
}

}  // namespace

void AddCasinoWizardPages(Pack& pack, FontLibrary& fonts) {
    // The position in kWizardPages is also the page drawn, so that list must keep the order of the
    // tile looks and hold no more than four entries.
    for (size_t p = 0; p < kWizardPages.size(); ++p)
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, kWizardPages[p],
                 EncodePlacedSprite(OneCel(DrawCasinoWizardPage(fonts, static_cast<int>(p)))));
}
