/*
 * Paints the table's surfaces as nested shapes, each layer inset from the last so that the one
 * below shows as a thin border. The painters draw straight onto the caller's canvas in call order
 * and keep no state, so a well must come after the plate it sits in. Both wells share one template
 * and differ in colours and in a last clipped detail. The drop shadow works on a finished image
 * instead and returns a larger one, so it comes last.
 */
#include "mkresources/casino/FurniturePieces.h"

#include <cairo.h>

#include <algorithm>

#include "mkresources/kit/Theme.h"

namespace furniture {

using namespace theme;

void LacquerPlate(Canvas& c, double x, double y, double w, double h, double radius) {
    cairo_t* cr = c.cr();
    // The bezel: a dark edge, then gold, then the lacquer inside it.
    c.RoundedRect(x, y, w, h, radius);
    c.SetColour(kLacquerDeep);
    c.Fill();
    // Each inset takes the same amount off the radius, which keeps the corners concentric; the
    // last layer takes off 2.5, so the radius should be at least that.
    c.RoundedRect(x + 1, y + 1, w - 2, h - 2, radius - 1);
    c.SetVerticalGradient(y, y + h, {kGoldLight, kGold, kGoldDeep});
    c.Fill();
    c.RoundedRect(x + 2.5, y + 2.5, w - 5, h - 5, radius - 2.5);
    c.SetVerticalGradient(y + 2, y + h - 2, {kLacquerLight, kLacquer, kLacquerDeep});
    // The path is kept so that the same outline can be stroked; the line straddles it, leaving
    // about one pixel of gold visible.
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep.Lighter(-0.45));
    c.Stroke(1);
    // Lacquer shine: a soft band of light across the upper third.
    const double shine = std::min((h - 8) * 0.4, 12.0);
    // The band is capped at 12 pixels: a plate 28 high gets 8, and from 38 up it stays at 12.
    c.RoundedRect(x + 5, y + 4, w - 10, shine, std::max(radius - 4, 2.0));
    c.SetVerticalGradient(y + 4, y + 4 + shine, {kWhite.WithAlpha(64), kWhite.WithAlpha(6)});
    c.Fill();
}

void IvoryCard(Canvas& c, double x, double y, double w, double h, double radius) {
    cairo_t* cr = c.cr();
    // A lacquer rim two pixels wide, a gold line, then the card.
    c.RoundedRect(x, y, w, h, radius);
    c.SetColour(kLacquerDeep);
    c.Fill();
    c.RoundedRect(x + 1, y + 1, w - 2, h - 2, radius - 1);
    c.SetVerticalGradient(y, y + h, {kLacquerLight, kLacquer, kLacquerDeep});
    c.Fill();
    c.RoundedRect(x + 3, y + 3, w - 6, h - 6, radius - 3);
    c.SetVerticalGradient(y, y + h, {kGoldLight, kGold, kGoldDeep});
    c.Fill();
    c.RoundedRect(x + 4, y + 4, w - 8, h - 8, radius - 4);
    c.SetVerticalGradient(y + 4, y + h - 4, {kIvory, Colour{244, 240, 228}, Colour{230, 226, 214}});
    cairo_fill(cr);
}

void ChampagneStrip(Canvas& c, double x, double y, double w, double h, double radius, bool topOnly) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    // With topOnly the shape runs past the clip, so its lower corners are cut off square: for h 20
    // and radius 6 it is 27 high and starts to curve at 21.
    c.RoundedRect(x, y, w, topOnly ? h + radius + 1 : h, radius);
    c.SetVerticalGradient(y, y + h, {Colour{255, 246, 212}, Colour{246, 224, 160}, Colour{226, 190, 112}});
    c.Fill();
    cairo_restore(cr);
    c.SetColour(kGoldDeep.Lighter(-0.25));
    cairo_rectangle(cr, x, y + h - 1, w, 1);
    c.Fill();
    c.SetColour(kWhite.WithAlpha(150));
    cairo_rectangle(cr, x + radius / 2, y + 0.5, w - radius, 1);
    c.Fill();
}

namespace {

// A well sunk into the wood: filled `top` to `bottom`, shaded from its top
// edge, then `inner` draws clipped to it, and a gold edge rings it.
template <class Inner>
void DrawFurnitureWell(Canvas& c, double x, double y, double w, double h, double radius, Colour top, Colour bottom,
                       Colour topShade, Inner inner) {
    cairo_t* cr = c.cr();
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y, y + h, {top, bottom});
    cairo_fill(cr);
    cairo_save(cr);
    c.RoundedRect(x, y, w, h, radius);
    cairo_clip(cr);
    c.SetVerticalGradient(y, y + 4, {topShade, topShade.WithAlpha(0)});
    cairo_rectangle(cr, x, y, w, 4);
    c.Fill();
    // The clip is still on here, so `inner` can use plain rectangles without spilling over the
    // rounded corners.
    inner(cr);
    cairo_restore(cr);
    // Half a pixel out, the one-pixel stroke lies wholly outside the well, so callers must leave a
    // pixel free round it.
    c.RoundedRect(x - 0.5, y - 0.5, w + 1, h + 1, radius + 0.5);
    c.SetColour(kGoldDeep);
    c.Stroke(1);
}

}  // namespace

void CreamWell(Canvas& c, double x, double y, double w, double h, double radius) {
    DrawFurnitureWell(c, x, y, w, h, radius, Colour{236, 230, 212}, Colour{252, 249, 238}, kLacquerDeep.WithAlpha(90),
                      [&](cairo_t* cr) {
                          c.SetHorizontalGradient(x, x + 3, {kLacquerDeep.WithAlpha(50), kLacquerDeep.WithAlpha(0)});
                          cairo_rectangle(cr, x, y, 3, h);
                          c.Fill();
                      });
}

void DarkWell(Canvas& c, double x, double y, double w, double h, double radius) {
    DrawFurnitureWell(c, x, y, w, h, radius, Colour{4, 6, 16}, Colour{14, 20, 44}, kBlack.WithAlpha(150),
                      [&](cairo_t* cr) {
                          c.SetColour(kLacquerLight.WithAlpha(110));
                          // Inset by the radius at both ends, the light stays on the straight part
                          // of the lip.
                          cairo_rectangle(cr, x + radius, y + h - 1, w - 2 * radius, 1);
                          c.Fill();
                      });
}

void GoldDiamond(Canvas& c, double cx, double cy, double rx, double ry) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx, cy - ry);
    cairo_line_to(cr, cx + rx, cy);
    cairo_line_to(cr, cx, cy + ry);
    cairo_line_to(cr, cx - rx, cy);
    cairo_close_path(cr);
    c.SetVerticalGradient(cy - ry, cy + ry, {kGoldLight, kGold, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep.Lighter(-0.4));
    c.Stroke(0.8);
}

Image WithDropShadow(const Image& body, int shadow, int strength) {
    Image out(body.width + shadow, body.height + shadow);
    CompositeOver(out, body);
    // Integer division: a shadow of 2 or 3 gives an offset of 2 both ways.
    Image shade = DropShadow(out, shadow / 2 + 1, shadow / 2 + 1, 1, strength);
    // Shade is cleared only under fully opaque pixels; translucent ones, such as smoothed edges,
    // still blend over it.
    for (size_t i = 0; i < out.pixels.size(); ++i)
        if (out.pixels[i].alpha == 255) shade.pixels[i] = RGBA{};
    CompositeOver(shade, out);
    return shade;
}

}  // namespace furniture
