// The blackjack table seen from the players' side: a dark lounge behind the
// dealer, who stands at rest behind the table's straight edge, the shoe at
// his left and the discard tray at his right, green felt lit from above
// inside a padded leather rail, the payouts printed in gold along arcs, and
// a framed place for each seat's cards with its betting circle. Also the
// seats' clickable bet areas, the result badges and the cut card.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mkresources/tables/BlackjackDealerArt.h"
#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/tables/BlackjackTableFamily.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace lobbypaint;
using bjart::kTableEdgeY;

constexpr double kRailWidth = 24;
// The printed arcs share one centre above the table.
constexpr double kArcCx = 300, kArcCy = -150, kArcRatio = 1.6;

constexpr Colour kTableFelt{20, 116, 68};
constexpr Colour kLeather{58, 30, 18};
constexpr Colour kCutYellow{250, 214, 40};

void EllipseStroke(Canvas& c, double cx, double cy, double rx, double ry, double a0, double a1, double width,
                   const Colour& colour) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, a0, a1);
    cairo_restore(cr);
    c.SetColour(colour);
    c.Stroke(width);
}

// One printed arc of the layout, ry below the arcs' centre, between two
// angles (radians, 0 pointing right, clockwise).
void LayoutArc(Canvas& c, double ry, double a0, double a1, double width, const Colour& colour) {
    EllipseStroke(c, kArcCx, kArcCy, ry * kArcRatio, ry, a0, a1, width, colour);
}

sPOINT OnArc(double ry, double t) {
    return sPOINT{static_cast<int>(std::lround(kArcCx + ry * kArcRatio * std::cos(t))),
                  static_cast<int>(std::lround(kArcCy + ry * std::sin(t)))};
}

// Text set along the lower side of an arc so that it reads left to right
// across the table, centred on the arc's lowest point, each letter upright
// to the curve, its baseline on the arc. A dark shade under every letter
// keeps the gold print crisp on the cloth.
void ArcText(Canvas& c, FontFace& face, const std::string& text, double ry, const Colour& ink, double spacing) {
    const double rx = ry * kArcRatio;
    std::vector<GlyphBitmap> glyphs;
    double total = 0;
    for (unsigned char ch : text) {
        glyphs.push_back(face.Render(ch));
        total += glyphs.back().advance + spacing;
    }
    total -= spacing;
    const auto speed = [&](double t) { return std::hypot(rx * std::sin(t), ry * std::cos(t)); };
    constexpr double kStep = 0.25;
    // From the lowest point (t = pi/2) back by half the text's length;
    // larger t lies further left.
    double t = M_PI / 2;
    for (double s = 0; s < total / 2; s += kStep) t += kStep / speed(t);
    cairo_t* cr = c.cr();
    for (const GlyphBitmap& g : glyphs) {
        const double half = (g.advance + spacing) / 2.0;
        for (double s = 0; s < half; s += kStep) t -= kStep / speed(t);
        if (g.width > 0 && g.rows > 0) {
            const double px = kArcCx + rx * std::cos(t), py = kArcCy + ry * std::sin(t);
            const double angle = std::atan2(-ry * std::cos(t), rx * std::sin(t));
            constexpr int kPad = 3;
            Canvas letter(g.width + 2 * kPad, g.rows + 2 * kPad);
            letter.DrawMask(g.coverage, g.width, g.rows, kPad + 1, kPad + 1, kBlack.WithAlpha(150));
            letter.DrawMask(g.coverage, g.width, g.rows, kPad, kPad, ink);
            cairo_surface_flush(cairo_get_target(letter.cr()));
            cairo_save(cr);
            cairo_translate(cr, px, py);
            cairo_rotate(cr, angle);
            const double ox = -g.advance / 2.0 + g.left - kPad, oy = -g.top - kPad;
            cairo_set_source_surface(cr, cairo_get_target(letter.cr()), ox, oy);
            cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        for (double s = 0; s < half; s += kStep) t -= kStep / speed(t);
    }
}

// The lounge behind the dealer: walnut panels between brass pilasters,
// warm lamps out of focus, a pool of light where the dealer stands.
void PaintLounge(Canvas& c) {
    cairo_t* cr = c.cr();
    c.SetVerticalGradient(0, 90, {Colour{44, 22, 20}, Colour{30, 14, 14}, Colour{18, 8, 10}});
    cairo_rectangle(cr, 0, 0, bjart::kTableWidth, 90);
    c.Fill();
    for (int x = -20; x < bjart::kTableWidth; x += 92) {
        // A raised panel, lit along its top and left.
        c.RoundedRect(x + 10, 6, 74, 62, 3);
        c.SetVerticalGradient(6, 68, {Colour{66, 34, 26}, Colour{40, 20, 16}});
        c.Fill();
        c.RoundedRect(x + 10.5, 6.5, 73, 61, 3);
        c.SetColour(Colour{110, 70, 40, 90});
        c.Stroke(1);
        // The brass pilaster between panels.
        cairo_rectangle(cr, x + 88, 0, 2, 90);
        c.SetVerticalGradient(0, 90, {kGoldLight.WithAlpha(120), kGoldDeep.WithAlpha(60)});
        c.Fill();
    }
    const double lamps[][3] = {{40, 18, 26}, {132, 8, 20}, {212, 30, 16}, {398, 26, 18}, {506, 10, 24}, {598, 28, 22}};
    for (const auto& l : lamps) Glow(c, l[0], l[1], l[2], Colour{255, 196, 110}, 0.55);
    EvenGlow(c, bjart::kDealerCentreX, 36, 110, Colour{255, 220, 170}, 0.16);
}

// The dealer at rest, as his animated halves draw him, over his soft
// shadow on the panels behind him; the table's edge hides him below y 64.
void PaintDealer(Canvas& c) {
    EllipsePath(c.cr(), bjart::kDealerCentreX + 4, 48, 52, 30);
    c.SetColour(kBlack.WithAlpha(60));
    c.Fill();
    DrawBlackjackDealerAtRest(c);
}

// The rail, the cloth inside it and the floor outside.
void PaintTableBody(Canvas& c, const bjart::RailEllipse& rail) {
    const double kRailCx = rail.cx, kRailCy = rail.cy, kRailRx = rail.rx, kRailRy = rail.ry;
    cairo_t* cr = c.cr();
    const double top = kTableEdgeY;
    // Below the dealer's edge: a dark carpet outside the rail.
    cairo_rectangle(cr, 0, top, bjart::kTableWidth, bjart::kTableHeight - top);
    c.SetVerticalGradient(top, bjart::kTableHeight, {Colour{40, 16, 22}, Colour{22, 8, 14}});
    c.Fill();
    // The casino carpet's figure: gold lozenges and rings, faint.
    for (int row = 0; row * 24 < bjart::kTableHeight; ++row)
        for (int col = 0; col * 32 < bjart::kTableWidth + 32; ++col) {
            const double x = col * 32 + (row % 2) * 16, y = top + row * 24;
            cairo_move_to(cr, x, y - 7);
            cairo_line_to(cr, x + 5, y);
            cairo_line_to(cr, x, y + 7);
            cairo_line_to(cr, x - 5, y);
            cairo_close_path(cr);
            c.SetColour(kGoldDeep.WithAlpha(26));
            c.Fill();
            cairo_arc(cr, x + 16, y, 4, 0, 2 * M_PI);
            c.SetColour(Colour{120, 30, 50, 60});
            c.Stroke(1.2);
        }
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, bjart::kTableWidth, bjart::kTableHeight - top);
    cairo_clip(cr);
    // The padded rail: a shadow on the carpet, dark leather, the light
    // along its crown and a line of stitching.
    EllipsePath(cr, kRailCx + 3, kRailCy + 8, kRailRx + kRailWidth + 4, kRailRy + kRailWidth + 4);
    c.SetColour(kBlack.WithAlpha(110));
    c.Fill();
    EllipsePath(cr, kRailCx, kRailCy, kRailRx + kRailWidth, kRailRy + kRailWidth);
    c.SetColour(kLeather.Lighter(-0.3));
    c.Fill();
    const double mid = kRailWidth / 2;
    EllipseStroke(c, kRailCx, kRailCy, kRailRx + mid, kRailRy + mid, 0, 2 * M_PI, kRailWidth - 4, kLeather);
    EllipseStroke(c, kRailCx, kRailCy, kRailRx + mid - 3, kRailRy + mid - 3, 0, 2 * M_PI, 8,
                  kLeather.Lighter(0.12));
    EllipseStroke(c, kRailCx, kRailCy, kRailRx + mid - 4, kRailRy + mid - 4, 0, 2 * M_PI, 2.5,
                  Colour{200, 150, 110, 90});
    cairo_set_dash(cr, std::array<double, 2>{3, 2}.data(), 2, 0);
    EllipseStroke(c, kRailCx, kRailCy, kRailRx + kRailWidth - 4, kRailRy + kRailWidth - 4, 0, 2 * M_PI, 0.8,
                  Colour{190, 150, 100, 150});
    cairo_set_dash(cr, nullptr, 0, 0);
    // The cloth, lit from a lamp above the middle of the table.
    EllipsePath(cr, kRailCx, kRailCy, kRailRx, kRailRy);
    cairo_pattern_t* p = cairo_pattern_create_radial(300, 200, 20, 300, 170, 430);
    const Colour light = kTableFelt.Lighter(0.16), dark = kTableFelt.Lighter(-0.55);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r / 255.0, light.g / 255.0, light.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 0.55, kTableFelt.r / 255.0, kTableFelt.g / 255.0, kTableFelt.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The brass bead between cloth and leather.
    EllipseStroke(c, kRailCx, kRailCy, kRailRx + 1, kRailRy + 1, 0, 2 * M_PI, 2.4, kGoldDeep);
    EllipseStroke(c, kRailCx, kRailCy, kRailRx + 0.5, kRailRy + 0.5, 0, 2 * M_PI, 0.8, kGoldLight.WithAlpha(200));
    // The rail's shade on the cloth.
    EllipseStroke(c, kRailCx, kRailCy, kRailRx - 4, kRailRy - 4, 0, 2 * M_PI, 7, kBlack.WithAlpha(40));
    cairo_restore(cr);
    // The dealer's edge: a walnut lip with a brass line, and its shadow on
    // the cloth.
    cairo_rectangle(cr, 0, top, bjart::kTableWidth, 6);
    c.SetVerticalGradient(top, top + 6, {kBlack.WithAlpha(90), kBlack.WithAlpha(0)});
    c.Fill();
    cairo_rectangle(cr, 0, top - 5, bjart::kTableWidth, 6);
    c.SetVerticalGradient(top - 5, top + 1, {Colour{120, 72, 40}, Colour{80, 44, 24}, Colour{40, 20, 12}});
    c.Fill();
    cairo_rectangle(cr, 0, top - 5, bjart::kTableWidth, 1);
    c.SetColour(kGoldLight.WithAlpha(170));
    c.Fill();
}

// A box seen from the front and a little above: front face, top and right
// side, in smoked acrylic with brass edges.
void Box(Canvas& c, double x0, double y0, double w, double h, double dx, double dy, const Colour& body) {
    cairo_t* cr = c.cr();
    // Its shadow on the cloth.
    EllipsePath(cr, x0 + w / 2 + 6, y0 + h, w * 0.62, 6);
    c.SetColour(kBlack.WithAlpha(90));
    c.Fill();
    // Side.
    cairo_move_to(cr, x0 + w, y0);
    cairo_line_to(cr, x0 + w + dx, y0 - dy);
    cairo_line_to(cr, x0 + w + dx, y0 + h - dy);
    cairo_line_to(cr, x0 + w, y0 + h);
    cairo_close_path(cr);
    c.SetColour(body.Lighter(-0.45));
    c.Fill();
    // Top.
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + dx, y0 - dy);
    cairo_line_to(cr, x0 + w + dx, y0 - dy);
    cairo_line_to(cr, x0 + w, y0);
    cairo_close_path(cr);
    c.SetColour(body.Lighter(0.18));
    c.Fill();
    // Front.
    c.RoundedRect(x0, y0, w, h, 2);
    c.SetVerticalGradient(y0, y0 + h, {body.Lighter(0.08), body.Lighter(-0.3)});
    c.Fill();
    c.RoundedRect(x0 + 0.5, y0 + 0.5, w - 1, h - 1, 2);
    c.SetColour(kGold.WithAlpha(200));
    c.Stroke(1);
    cairo_move_to(cr, x0 + 0.5, y0 + 0.5);
    cairo_line_to(cr, x0 + dx + 0.5, y0 - dy + 0.5);
    cairo_line_to(cr, x0 + w + dx - 0.5, y0 - dy + 0.5);
    cairo_line_to(cr, x0 + w - 0.5, y0 + 0.5);
    c.SetColour(kGoldLight.WithAlpha(160));
    c.Stroke(0.8);
}

// Cards lying in a holder, seen as a block of cream edges, the top one
// showing its red back.
void CardBlock(Canvas& c, double x0, double y0, double w, double dx, double dy, int cards) {
    cairo_t* cr = c.cr();
    const auto face = [&](double y, double inset) {
        cairo_move_to(cr, x0 + inset, y);
        cairo_line_to(cr, x0 + dx + inset, y - dy + inset);
        cairo_line_to(cr, x0 + w + dx - inset, y - dy + inset);
        cairo_line_to(cr, x0 + w - inset, y);
        cairo_close_path(cr);
    };
    for (int k = 0; k < cards; ++k) {
        face(y0 - k * 1.5, 0);
        c.SetColour(k % 2 ? Colour{236, 230, 214} : Colour{210, 204, 190});
        c.Fill();
    }
    face(y0 - cards * 1.5, 1);
    c.SetColour(Colour{160, 26, 40});
    c.Fill();
}

// The shoe's cards standing on edge, seen over its low back wall: a row of
// cream card tops leaning toward the mouth.
void ShoeCards(Canvas& c, double x0, double y0, double w, double dx, double dy) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + dx, y0 - dy);
    cairo_line_to(cr, x0 + w + dx, y0 - dy);
    cairo_line_to(cr, x0 + w, y0);
    cairo_close_path(cr);
    c.SetColour(Colour{22, 24, 30});
    c.Fill();
    for (int k = 0; k < 9; ++k) {
        const double f = (k + 0.5) / 9, y = y0 - dy * f + 0.5;
        cairo_move_to(cr, x0 + dx * f + 2, y);
        cairo_line_to(cr, x0 + dx * f + w - 2, y);
        c.SetColour(k % 2 ? Colour{240, 234, 218} : Colour{196, 190, 176});
        c.Stroke(1);
    }
}

// The shoe on the dealer's left, its mouth toward him, the next card's back
// showing in it.
void PaintShoe(Canvas& c) {
    cairo_t* cr = c.cr();
    const double x0 = bjart::kShoeAt.x - 20, y0 = 44, w = 46, h = 28;
    Box(c, x0, y0, w, h, 10, 12, Colour{40, 44, 52});
    // Cards stacked inside, seen through the smoked top.
    ShoeCards(c, x0 + 3, y0 - 1, w - 6, 9, 10);
    // The mouth: a card's back behind a thumb notch.
    c.RoundedRect(x0 + 4, y0 + 7, 24, 17, 2);
    c.SetColour(Colour{16, 18, 22});
    c.Fill();
    c.RoundedRect(x0 + 6, y0 + 9, 20, 14, 1.5);
    c.SetVerticalGradient(y0 + 9, y0 + 23, {Colour{176, 34, 48}, Colour{120, 16, 30}});
    c.Fill();
    c.SetColour(Colour{255, 210, 200, 90});
    for (double k = -14; k < 20; k += 4) {
        cairo_move_to(cr, x0 + 6 + k, y0 + 9);
        cairo_line_to(cr, x0 + 6 + k + 14, y0 + 23);
    }
    cairo_save(cr);
    c.RoundedRect(x0 + 6, y0 + 9, 20, 14, 1.5);
    cairo_clip(cr);
    c.Stroke(0.7);
    cairo_restore(cr);
    cairo_arc(cr, x0 + 16, y0 + 24, 5, M_PI, 2 * M_PI);
    c.SetColour(Colour{16, 18, 22});
    c.Fill();
    // The brass maker's plate on the front.
    c.RoundedRect(x0 + 31, y0 + 10, 11, 6, 1);
    c.SetVerticalGradient(y0 + 10, y0 + 16, {kGoldLight, kGoldDeep});
    c.Fill();
}

// The discard tray on the dealer's right, holding a few played cards.
void PaintDiscardTray(Canvas& c) {
    const double x0 = 150, y0 = 52, w = 44, h = 20;
    Box(c, x0, y0, w, h, 8, 10, Colour{36, 40, 48});
    CardBlock(c, x0 + 4, y0 - 1, w - 8, 7, 8, 4);
}

// The frame of one seat: an arch over the seat's cards that comes down
// round its betting circle, in a gold line on slightly darker cloth.
void PaintSeatFrame(Canvas& c, const bjart::TableLayout& layout, int seat) {
    cairo_t* cr = c.cr();
    const size_t s = static_cast<size_t>(seat);
    const sPOINT card = layout.cardSlot0[s];
    const sPOINT bet = layout.betSlot0[s];
    double left = std::min<double>(card.x, bet.x) - 8, right = std::max<double>(card.x + 64, bet.x + 30) + 8;
    if (s < layout.extraChips.size()) {
        left = std::min<double>(left, layout.extraChips[s].x - 8);
        right = std::max<double>(right, layout.extraChips[s].x + bjart::kChipWidth + 8);
    }
    const double top = card.y - 24, bottom = bet.y + 34;
    const double arch = 18, r = 12;
    auto path = [&](double inset) {
        const double l = left + inset, rr = right - inset, t = top + inset, b = bottom - inset;
        cairo_new_path(cr);
        cairo_move_to(cr, l, t + arch);
        cairo_curve_to(cr, l, t + arch * 0.2, l + (rr - l) * 0.2, t, (l + rr) / 2, t);
        cairo_curve_to(cr, l + (rr - l) * 0.8, t, rr, t + arch * 0.2, rr, t + arch);
        cairo_line_to(cr, rr, b - r);
        cairo_arc(cr, rr - r, b - r, r, 0, M_PI / 2);
        cairo_line_to(cr, l + r, b);
        cairo_arc(cr, l + r, b - r, r, M_PI / 2, M_PI);
        cairo_close_path(cr);
    };
    path(0);
    c.SetColour(kBlack.WithAlpha(26));
    c.Fill();
    path(0.5);
    c.SetColour(kGold.WithAlpha(170));
    c.Stroke(1.2);
    path(3.5);
    c.SetColour(kGoldLight.WithAlpha(60));
    c.Stroke(0.8);
    // The betting circle under the first chip, a smaller ring for insurance
    // beside it.
    bjart::PaintBettingCircle(c, bet.x + bjart::kChipWidth / 2.0, bet.y + 11, 28, 18);
    if (s >= layout.insurance.size()) return;
    const sPOINT ins = layout.insurance[s];
    cairo_set_dash(cr, std::array<double, 2>{2.5, 2.5}.data(), 2, 0);
    EllipseStroke(c, ins.x + 15, ins.y + 11, 15, 10, 0, 2 * M_PI, 0.9, kGoldLight.WithAlpha(110));
    cairo_set_dash(cr, nullptr, 0, 0);
}

// The payouts in gold arcs between the dealer's cards and the seats: each
// band's two arcs, the lines, then the band's lozenges.
void PaintLayout(Canvas& c, FontLibrary& fonts, const bjart::TableLayout& layout) {
    for (const bjart::ArcBand& band : layout.bands) {
        LayoutArc(c, band.inner, M_PI / 2 - band.halfAngle, M_PI / 2 + band.halfAngle, 1.4, kGold);
        LayoutArc(c, band.outer, M_PI / 2 - band.halfAngle, M_PI / 2 + band.halfAngle, 1.4, kGold);
    }
    for (const bjart::ArcLine& line : layout.lines) {
        FontFace& face = fonts.Face(line.face);
        face.SetPixelSize(line.pixelSize);
        ArcText(c, face, line.text, line.ry, line.ink, line.spacing);
    }
    cairo_t* cr = c.cr();
    for (const bjart::ArcBand& band : layout.bands)
        for (int side = -1; side <= 1; side += 2) {
            const double t = M_PI / 2 + side * band.halfAngle;
            const sPOINT a = OnArc((band.inner + band.outer) / 2, t);
            cairo_move_to(cr, a.x, a.y - 6);
            cairo_line_to(cr, a.x + 4, a.y);
            cairo_line_to(cr, a.x, a.y + 6);
            cairo_line_to(cr, a.x - 4, a.y);
            cairo_close_path(cr);
            c.SetVerticalGradient(a.y - 6, a.y + 6, {kGoldLight, kGoldDeep});
            c.Fill();
        }
}

// The house emblem pressed into the cloth between the middle seats: a
// double ring round the four suits.
void PaintEmblem(Canvas& c, FontLibrary& fonts) {
    const double cx = 300, cy = 268;
    EllipseStroke(c, cx, cy, 30, 21, 0, 2 * M_PI, 1.6, kGold.WithAlpha(70));
    EllipseStroke(c, cx, cy, 26, 18, 0, 2 * M_PI, 0.8, kGold.WithAlpha(50));
    FontFace& face = fonts.Face(kSans);
    face.SetPixelSize(13);
    const char32_t suits[4] = {0x2660, 0x2665, 0x2663, 0x2666};
    const double at[4][2] = {{0, -9}, {13, 0}, {0, 9}, {-13, 0}};
    for (int i = 0; i < 4; ++i) {
        Glyph(c, face, suits[i], cx + at[i][0] + 1, cy + at[i][1] + 1, kBlack.WithAlpha(50));
        Glyph(c, face, suits[i], cx + at[i][0], cy + at[i][1], kGoldLight.WithAlpha(80));
    }
}

// Darkens the picture toward its corners.
void Vignette(Canvas& c) {
    cairo_pattern_t* p = cairo_pattern_create_radial(320, 220, 200, 320, 240, 470);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.45);
    cairo_set_source(c.cr(), p);
    cairo_paint(c.cr());
    cairo_pattern_destroy(p);
}


// The convex hull of points (monotone chain), counter-clockwise.
std::vector<std::pair<double, double>> Hull(std::vector<std::pair<double, double>> pts) {
    std::sort(pts.begin(), pts.end());
    const auto cross = [](const auto& o, const auto& a, const auto& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<std::pair<double, double>> h(2 * pts.size());
    size_t k = 0;
    for (size_t i = 0; i < pts.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    for (size_t i = pts.size() - 1, t = k + 1; i-- > 0;) {
        while (k >= t && cross(h[k - 2], h[k - 1], pts[i]) <= 0) --k;
        h[k++] = pts[i];
    }
    h.resize(k - 1);
    return h;
}

// The bet area of one table position: a solid shape over the seat's
// betting circle and every place its chips can stand, on a full-table
// canvas (the cel keeps its offset). The lower places (one hand, two, the
// insurance stake) and the upper row of a split make two shapes, so that
// neither reaches over a neighbour's places.
Image DrawBetArea(int position) {
    const int seat = bjart::kSeatAt[static_cast<size_t>(position)];
    const auto& slots = bjart::kBetSlots[static_cast<size_t>(seat)];
    constexpr double kMargin = 5;
    const auto corners = [&](std::vector<std::pair<double, double>>& pts, const sPOINT& s) {
        pts.push_back({s.x - kMargin, s.y - kMargin});
        pts.push_back({s.x + bjart::kChipWidth + kMargin, s.y - kMargin});
        pts.push_back({s.x - kMargin, s.y + bjart::kChipHeight + kMargin});
        pts.push_back({s.x + bjart::kChipWidth + kMargin, s.y + bjart::kChipHeight + kMargin});
    };
    std::vector<std::pair<double, double>> lower, upper;
    for (size_t k : {0, 1, 2, 6}) corners(lower, slots[k]);
    for (size_t k : {3, 4, 5}) corners(upper, slots[k]);
    // The betting circle drawn on the table round slot 0.
    for (int k = 0; k < 24; ++k) {
        const double a = 2 * M_PI * k / 24;
        lower.push_back({slots[0].x + 15 + 30 * std::cos(a), slots[0].y + 11 + 20 * std::sin(a)});
    }
    Canvas c(bjart::kTableWidth, bjart::kTableHeight);
    cairo_t* cr = c.cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    for (const auto& group : {lower, upper}) {
        const auto hull = Hull(group);
        cairo_move_to(cr, hull[0].first, hull[0].second);
        for (size_t i = 1; i < hull.size(); ++i) cairo_line_to(cr, hull[i].first, hull[i].second);
        cairo_close_path(cr);
    }
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.SetColour(Colour{40, 160, 90});
    c.Fill();
    return c.ToImage();
}

}  // namespace

Image bjart::DrawResultBadge(FontLibrary& fonts, const char* word, const Colour& body, const Colour& ink,
                             const Colour& rim, int width, int height) {
    const int w = width, h = height;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundedRect(1, 2, w - 2, h - 2, (h - 2) / 2.0);
    c.SetColour(kBlack.WithAlpha(110));
    c.Fill();
    c.RoundedRect(0.5, 0.5, w - 2, h - 3, (h - 3) / 2.0);
    c.SetVerticalGradient(0, h - 2, {body.Lighter(0.3), body, body.Lighter(-0.35)});
    cairo_fill_preserve(cr);
    c.SetColour(rim);
    c.Stroke(1.2);
    c.RoundedRect(3, 2.5, w - 7, (h - 3) / 2.0 - 1, (h - 3) / 4.0);
    c.SetColour(kWhite.WithAlpha(55));
    c.Fill();
    FontFace& face = fonts.Face(kSansBold);
    int size = 13;
    face.SetPixelSize(size);
    while (size > 8 && RenderLine(face, Wide(word)).width > w - 12) face.SetPixelSize(--size);
    const TextMask m = RenderLine(face, Wide(word));
    const double top = std::round((h - 2 - face.CapHeight()) / 2.0) - (m.baseline - face.CapHeight());
    const bool darkInk = ink.r + ink.g + ink.b < 300;
    TextCentred(c, face, word, (w - 1) / 2.0, top, ink, darkInk ? kWhite.WithAlpha(90) : kBlack.WithAlpha(150));
    return c.ToImage();
}

namespace {

Image DrawBadge(FontLibrary& fonts, const char* word, const Colour& body, const Colour& ink, const Colour& rim) {
    return bjart::DrawResultBadge(fonts, word, body, ink, rim, bjart::kBadgeWidth, bjart::kBadgeHeight);
}

std::vector<Image> DrawBadges(FontLibrary& fonts) {
    return {
        DrawBadge(fonts, "WIN", Colour{30, 150, 80}, kWhite, kGoldLight),
        DrawBadge(fonts, "LOSE", Colour{176, 30, 42}, kWhite, Colour{250, 190, 180}),
        DrawBadge(fonts, "BUST", Colour{44, 40, 48}, Colour{255, 96, 90}, Colour{220, 60, 60}),
        DrawBadge(fonts, "PUSH", Colour{60, 96, 160}, kWhite, kSky),
        DrawBadge(fonts, "SURRENDER", Colour{120, 118, 112}, kWhite, kGreyLight),
        DrawBadge(fonts, "BLACKJACK!", kGold, Colour{30, 20, 6}, kWhite),
    };
}

// The yellow plastic cut card standing among the shoe's cards, its top
// edge showing above theirs.
Image DrawCutCardInShoe() {
    Canvas c(bjart::kTableWidth, bjart::kTableHeight);
    cairo_t* cr = c.cr();
    const double x0 = bjart::kShoeAt.x - 10, bottom = 37, top = 30, w = 30;
    c.RoundedRect(x0, top, w, bottom - top, 1.5);
    c.SetVerticalGradient(top, bottom, {kCutYellow.Lighter(0.35), kCutYellow, kCutYellow.Lighter(-0.25)});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{150, 110, 10});
    c.Stroke(0.8);
    cairo_move_to(cr, x0 + 2, top + 1.5);
    cairo_line_to(cr, x0 + w - 2, top + 1.5);
    c.SetColour(kWhite.WithAlpha(170));
    c.Stroke(1);
    return c.ToImage();
}

// The cut card laid flat on the cloth beside the shoe once it has come out.
Image DrawCutCardOnTable() {
    Canvas c(bjart::kTableWidth, bjart::kTableHeight);
    cairo_t* cr = c.cr();
    const double x0 = 462, y0 = 74;
    const double pts[4][2] = {{x0 + 6, y0}, {x0 + 46, y0 - 2}, {x0 + 44, y0 + 22}, {x0, y0 + 24}};
    cairo_move_to(cr, pts[0][0] + 2, pts[0][1] + 3);
    for (int k = 1; k < 4; ++k) cairo_line_to(cr, pts[k][0] + 2, pts[k][1] + 3);
    cairo_close_path(cr);
    c.SetColour(kBlack.WithAlpha(90));
    c.Fill();
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (int k = 1; k < 4; ++k) cairo_line_to(cr, pts[k][0], pts[k][1]);
    cairo_close_path(cr);
    c.SetVerticalGradient(y0 - 2, y0 + 24, {kCutYellow.Lighter(0.3), kCutYellow.Lighter(-0.12)});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{150, 110, 10});
    c.Stroke(0.8);
    // A diagonal band across it, as cut cards have.
    cairo_move_to(cr, x0 + 14, y0 - 0.4);
    cairo_line_to(cr, x0 + 24, y0 - 0.9);
    cairo_line_to(cr, x0 + 16, y0 + 22.9);
    cairo_line_to(cr, x0 + 6, y0 + 23.4);
    cairo_close_path(cr);
    c.SetColour(Colour{220, 60, 40, 200});
    c.Fill();
    return c.ToImage();
}

}  // namespace

void bjart::PaintBettingCircle(Canvas& c, double cx, double cy, double rx, double ry) {
    cairo_t* cr = c.cr();
    EllipsePath(cr, cx, cy, rx, ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - 4, 2, cx, cy, rx + 2);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0.04);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, 0.28);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    EllipseStroke(c, cx, cy, rx, ry, 0, 2 * M_PI, 2, kGold);
    EllipseStroke(c, cx, cy, rx - 4, ry - 3, 0, 2 * M_PI, 0.8, kGoldLight.WithAlpha(150));
    EllipseStroke(c, cx + 0.5, cy + 1, rx + 0.5, ry + 0.5, 0.2, M_PI - 0.2, 1, kBlack.WithAlpha(70));
}

bjart::TableLayout bjart::PlainClothLayout() {
    TableLayout layout;
    layout.insurance.clear();
    layout.extraChips.clear();
    layout.bands.clear();
    layout.lines.clear();
    layout.emblem = false;
    layout.seatFrames = false;
    return layout;
}

bjart::TableLayout bjart::BlackjackLayout() {
    TableLayout layout;
    for (size_t seat = 0; seat < 4; ++seat) {
        layout.cardSlot0[seat] = kCardSlot0[seat];
        layout.betSlot0[seat] = kBetSlots[seat][0];
        layout.insurance.push_back(kBetSlots[seat][6]);
    }
    layout.bands = {{315, 336, 0.35}};
    layout.lines = {
        {"BLACKJACK PAYS 3 TO 2", kSerifBold, 15, 293, kGoldLight, 1.4},
        {"DEALER MUST STAND ON 17 AND DRAW TO 16", kSansBold, 9, 308, Colour{236, 226, 196}, 0.8},
        {"INSURANCE PAYS 2 TO 1", kSansBold, 11, 331, kGold, 1.6},
    };
    layout.grainSeed = kTable;
    return layout;
}

Image DrawBlackjackFamilyTable(FontLibrary& fonts, const bjart::TableLayout& layout) {
    Canvas c(bjart::kTableWidth, bjart::kTableHeight);
    PaintLounge(c);
    PaintDealer(c);
    PaintTableBody(c, layout.rail);
    cairo_save(c.cr());
    EllipsePath(c.cr(), layout.rail.cx, layout.rail.cy, layout.rail.rx, layout.rail.ry);
    cairo_clip(c.cr());
    PaintLayout(c, fonts, layout);
    if (layout.emblem) PaintEmblem(c, fonts);
    if (layout.seatFrames)
        for (int seat = 0; seat < 4; ++seat) PaintSeatFrame(c, layout, seat);
    if (layout.paintCloth) layout.paintCloth(c, fonts);
    cairo_restore(c.cr());
    if (layout.discardTray) PaintDiscardTray(c);
    PaintShoe(c);
    Vignette(c);
    return Grained(c.ToImage(), layout.grainSeed, 2);
}

void AddBlackjackTableViews(Pack& pack, FontLibrary& fonts) {
    AddPicture(pack, bjart::kTable, DrawBlackjackFamilyTable(fonts, bjart::BlackjackLayout()));
    std::vector<Image> areas;
    for (int position = 0; position < bjart::kTablePositions; ++position) areas.push_back(DrawBetArea(position));
    AddLoopSprite(pack, bjart::kBetAreas, {std::move(areas)}, true);
    AddLoopSprite(pack, bjart::kBadges, {DrawBadges(fonts)}, false);
    AddLoopSprite(pack, bjart::kCutCardInShoe, {{DrawCutCardInShoe()}}, true);
    AddLoopSprite(pack, bjart::kCutCardOnTable, {{DrawCutCardOnTable()}}, true);
}
