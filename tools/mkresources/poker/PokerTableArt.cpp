// The poker room seen from above: a long felt table with rounded corners
// fills the screen inside a padded leather rail and a walnut racetrack, the
// players' faces and cards round its edge and the pot in its middle. The
// felt is lit from a lamp over the pot and printed with a single gold
// betting line; the middle, where the piles, the pot's amount and the
// game's name go, is left plain. Outside the rail a dark carpet shows in
// the corners and along the bottom.

#include <cairo.h>

#include <array>
#include <cmath>

#include "mkresources/core/Canvas.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/poker/PokerTableArt.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;

// The table's outline: the felt's rounded rectangle, then the racetrack
// and the rail round it. The felt reaches every card place; its corners
// round just outside the corner seats' hands.
constexpr double kFeltLeft = 30, kFeltTop = 16, kFeltRight = 610, kFeltBottom = 412, kFeltRadius = 70;
constexpr double kTrackWidth = 8;
constexpr double kRailWidth = 20;

constexpr Colour kPokerFelt{18, 104, 66};
constexpr Colour kRailLeather{34, 22, 20};
constexpr Colour kWalnut{112, 62, 30};
constexpr Colour kCarpet{46, 14, 26};

// The felt's rectangle grown by `by` on every side, its corners rounder by as much.
void TablePath(Canvas& c, double by) {
    c.RoundedRect(kFeltLeft - by, kFeltTop - by, kFeltRight - kFeltLeft + 2 * by, kFeltBottom - kFeltTop + 2 * by,
                  kFeltRadius + by);
}

void StrokeTable(Canvas& c, double by, double width, const Colour& colour) {
    TablePath(c, by);
    c.SetColour(colour);
    c.Stroke(width);
}

// The carpet: deep wine with a faint gold lattice and a rosette in every
// diamond, darker away from the table.
void PaintCarpet(Canvas& c) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, 0, 0, pokerart::kRoomWidth, pokerart::kRoomHeight);
    c.SetVerticalGradient(0, pokerart::kRoomHeight, {kCarpet.Lighter(-0.2), kCarpet, kCarpet.Lighter(-0.35)});
    c.Fill();
    LatticePath(cr, pokerart::kRoomWidth, pokerart::kRoomHeight, 28);
    c.SetColour(kGoldDeep.WithAlpha(40));
    c.Stroke(1);
    for (int row = 0; row * 14 <= pokerart::kRoomHeight; ++row)
        for (int col = 0; col * 28 <= pokerart::kRoomWidth + 14; ++col) {
            const double x = col * 28 + (row % 2 ? 14 : 0), y = row * 14;
            cairo_arc(cr, x, y + 7, 2.2, 0, 2 * M_PI);
            c.SetColour(Colour{150, 40, 60, 70});
            c.Fill();
        }
}

// The table's shadow on the carpet, soft and a little below.
void PaintTableShadow(Canvas& c) {
    for (int k = 6; k >= 1; --k) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), 2, 6);
        TablePath(c, kTrackWidth + kRailWidth + k * 2);
        cairo_restore(c.cr());
        c.SetColour(kBlack.WithAlpha(26));
        c.Fill();
    }
}

// The padded rail: dark leather, a crown lit from above, a seam of
// stitching either side and the darker fold where it meets the wood.
void PaintRail(Canvas& c) {
    const double mid = kTrackWidth + kRailWidth / 2;
    TablePath(c, kTrackWidth + kRailWidth);
    c.SetColour(kRailLeather.Lighter(-0.4));
    c.Fill();
    StrokeTable(c, mid, kRailWidth - 2, kRailLeather);
    StrokeTable(c, mid + 1, kRailWidth - 9, kRailLeather.Lighter(0.08));
    StrokeTable(c, mid + 2, 3.5, kRailLeather.Lighter(0.2));
    StrokeTable(c, mid + 2.5, 1, Colour{220, 190, 160, 60});
    cairo_t* cr = c.cr();
    const double dash[2] = {3, 2};
    cairo_set_dash(cr, dash, 2, 0);
    StrokeTable(c, kTrackWidth + kRailWidth - 3, 0.8, Colour{170, 140, 110, 130});
    StrokeTable(c, kTrackWidth + 3.5, 0.8, Colour{170, 140, 110, 110});
    cairo_set_dash(cr, nullptr, 0, 0);
    StrokeTable(c, kTrackWidth + 0.8, 1.6, kBlack.WithAlpha(150));
    // The lamp over the table catches the far side of the rail and leaves
    // the near side in shade.
    cairo_save(cr);
    TablePath(c, kTrackWidth + kRailWidth);
    TablePath(c, kTrackWidth);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, pokerart::kRoomWidth, pokerart::kRoomHeight);
    c.SetVerticalGradient(0, pokerart::kRoomHeight,
                          {kWhite.WithAlpha(34), kWhite.WithAlpha(6), kBlack.WithAlpha(10), kBlack.WithAlpha(60)});
    c.Fill();
    cairo_restore(cr);
}

// Two chrome cup holders sunk in the rail where no one sits over it.
void PaintCupHolders(Canvas& c) {
    const double y = kFeltBottom + kTrackWidth + kRailWidth / 2 + 0.5;
    for (double x : {226.0, 484.0}) {
        cairo_t* cr = c.cr();
        cairo_arc(cr, x, y, 8.5, 0, 2 * M_PI);
        c.SetVerticalGradient(y - 8.5, y + 8.5, {Colour{238, 240, 244}, Colour{120, 124, 132}, Colour{210, 214, 222}});
        c.Fill();
        cairo_arc(cr, x, y, 6.5, 0, 2 * M_PI);
        c.SetVerticalGradient(y - 6.5, y + 6.5, {Colour{16, 16, 20}, Colour{52, 54, 60}});
        c.Fill();
        cairo_arc(cr, x, y, 6.5, M_PI * 0.15, M_PI * 0.85);
        c.SetColour(kWhite.WithAlpha(70));
        c.Stroke(0.8);
    }
}

// The racetrack: a walnut band with its grain running round the table,
// gold beads along both edges.
void PaintRacetrack(Canvas& c) {
    TablePath(c, kTrackWidth);
    c.SetColour(kWalnut.Lighter(-0.25));
    c.Fill();
    StrokeTable(c, kTrackWidth / 2, kTrackWidth - 2, kWalnut);
    StrokeTable(c, kTrackWidth / 2 + 1, 2, kWalnut.Lighter(0.22));
    StrokeTable(c, kTrackWidth / 2 - 1.5, 0.8, kWalnut.Lighter(-0.35).WithAlpha(160));
    StrokeTable(c, kTrackWidth - 0.5, 0.9, kGoldDeep);
    StrokeTable(c, 0.6, 1.2, kGold);
    StrokeTable(c, 0.1, 0.5, kGoldLight.WithAlpha(200));
}

// The felt under a lamp over the pot, darker toward the rail, with the
// rail's shade along its edge.
void PaintFelt(Canvas& c) {
    cairo_t* cr = c.cr();
    TablePath(c, 0);
    cairo_pattern_t* p = cairo_pattern_create_radial(328, 222, 30, 328, 222, 420);
    const Colour light = kPokerFelt.Lighter(0.14), dark = kPokerFelt.Lighter(-0.5);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r / 255.0, light.g / 255.0, light.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 0.45, kPokerFelt.r / 255.0, kPokerFelt.g / 255.0, kPokerFelt.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    StrokeTable(c, -3, 6, kBlack.WithAlpha(55));
    StrokeTable(c, -1, 2, kBlack.WithAlpha(60));
}

// The betting line: a fine gold double line a little inside the
// racetrack, where the seats' cards and faces lie over it.
void PaintBettingLine(Canvas& c) {
    StrokeTable(c, -9, 1.3, kGold.WithAlpha(70));
    StrokeTable(c, -12, 0.7, kGold.WithAlpha(45));
}

// The house's mark pressed into the felt in the two clear pockets beside
// the pot, between the corner seats' hands and the side seats': a gold
// ring round the four suits.
void PaintSuitMark(Canvas& c, FontFace& face, double cx, double cy) {
    EllipsePath(c.cr(), cx, cy, 24, 17);
    c.SetColour(kGold.WithAlpha(80));
    c.Stroke(1.2);
    EllipsePath(c.cr(), cx, cy, 20.5, 14);
    c.SetColour(kGold.WithAlpha(50));
    c.Stroke(0.7);
    const char32_t suits[4] = {0x2660, 0x2665, 0x2663, 0x2666};
    const double at[4][2] = {{0, -6.5}, {10, 0}, {0, 6.5}, {-10, 0}};
    for (int i = 0; i < 4; ++i) {
        lobbypaint::Glyph(c, face, suits[i], cx + at[i][0] + 0.7, cy + at[i][1] + 0.7, kBlack.WithAlpha(60));
        lobbypaint::Glyph(c, face, suits[i], cx + at[i][0], cy + at[i][1],
                          i % 2 ? Colour{214, 60, 60, 130} : kGoldLight.WithAlpha(120));
    }
}

void PaintSuitMarks(Canvas& c, FontLibrary& fonts) {
    FontFace& face = fonts.Face(kSans);
    face.SetPixelSize(12);
    PaintSuitMark(c, face, 184, 147);
    PaintSuitMark(c, face, 494, 142);
}

// Darkens the picture toward its corners.
void Vignette(Canvas& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(320, 230, 240, 320, 240, 480);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.4);
    cairo_set_source(c.cr(), p);
    cairo_paint(c.cr());
    cairo_pattern_destroy(p);
}

Image DrawPokerRoom(FontLibrary& fonts) {
    Canvas c(pokerart::kRoomWidth, pokerart::kRoomHeight);
    PaintCarpet(c);
    PaintTableShadow(c);
    PaintRail(c);
    PaintCupHolders(c);
    PaintRacetrack(c);
    PaintFelt(c);
    PaintBettingLine(c);
    PaintSuitMarks(c, fonts);
    Vignette(c);
    return lobbypaint::Grained(c.ToImage(), pokerart::kRoom, 2);
}

}  // namespace

void AddPokerTableViews(Pack& pack, FontLibrary& fonts) {
    lobbypaint::AddPicture(pack, pokerart::kRoom, DrawPokerRoom(fonts));
}
