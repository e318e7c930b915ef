// The paint every shadow figure shares: a gradient fill with a rim of
// light and a soft sheen, light cartoon eyes that blink, a closed smile.

#include <cmath>

#include "mkresources/figures/Silhouettes.h"

namespace silhouettes {

namespace {
double PaintUnit(int v) { return v / 255.0; }
}  // namespace

// Paints a shape in three layers: the rim colour over the whole of it, the gradient over a shifted
// copy, and the sheen. shape is called twice, so it must add the same outline to the path both
// times and do no painting of its own. A path left pending in c is discarded.
void FillShape(Canvas& c, const std::function<void()>& shape, const Ink& ink, double y0, double y1, double sheenX,
               double sheenY, double sheenRadius) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_new_path(cr);
    shape();
    cairo_clip(cr);
    // The rim: what the fill, moved down and right, leaves uncovered.
    c.SetColour(ink.rim);
    cairo_paint(cr);
    cairo_save(cr);
    cairo_translate(cr, 0.9, 1.3);
    cairo_new_path(cr);
    shape();
    // The shift is undone before the gradient is set, so y0 and y1 stay in the canvas's own units;
    // the outline already added keeps its shifted place.
    cairo_restore(cr);
    c.SetVerticalGradient(y0, y1, {ink.top, Mix(ink.top, ink.bottom, 0.55), ink.bottom});
    cairo_fill(cr);
    if (sheenRadius > 0) {
        cairo_pattern_t* p = cairo_pattern_create_radial(sheenX, sheenY, 0, sheenX, sheenY, sheenRadius);
        const Colour s = ink.rim;
        cairo_pattern_add_color_stop_rgba(p, 0, PaintUnit(s.r), PaintUnit(s.g), PaintUnit(s.b), 0.30);
        cairo_pattern_add_color_stop_rgba(p, 1, PaintUnit(s.r), PaintUnit(s.g), PaintUnit(s.b), 0.0);
        cairo_set_source(cr, p);
        cairo_paint(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

void DrawEyes(Canvas& c, double cx, double cy, double gap, double size, const EyeLook& look, const Colour& white,
              const Colour& pupil) {
    cairo_t* cr = c.cr();
    for (int side : {-1, 1}) {
        const double ex = cx + side * gap / 2;
        if (look.state == Eyes::Closed || look.state == Eyes::Happy) {
            // Closed: a lid line bowed down; happy: bowed up.
            const double bow = look.state == Eyes::Closed ? size * 0.55 : -size * 0.7;
            const double y = cy + (look.state == Eyes::Closed ? size * 0.1 : size * 0.3);
            cairo_move_to(cr, ex - size, y);
            cairo_curve_to(cr, ex - size * 0.4, y + bow, ex + size * 0.4, y + bow, ex + size, y);
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            c.SetColour(white);
            // The lid line is never thinner than 1.1: size 2.7 would give 1.03, while size 4.4
            // gives 1.67.
            c.Stroke(std::max(1.1, size * 0.38));
            if (look.lashes && look.state == Eyes::Closed) {
                cairo_move_to(cr, ex + side * size, y);
                cairo_line_to(cr, ex + side * size * 1.35, y + 1.2);
                c.Stroke(0.9);
            }
            continue;
        }
        const double squash = look.state == Eyes::Half ? 0.42 : 0.82;
        const double drop = look.state == Eyes::Half ? size * 0.3 : 0;
        cairo_save(cr);
        cairo_new_path(cr);
        // This inner save squashes the outline alone, as the scale is undone before the fill. With
        // size 3.2 an open eye reaches about 2.6 up and down; a half-shut one reaches about 1.3
        // and sits 0.96 lower.
        cairo_save(cr);
        cairo_translate(cr, ex, cy + drop);
        cairo_scale(cr, 1, squash);
        cairo_arc(cr, 0, 0, size, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_clip_preserve(cr);
        c.SetVerticalGradient(cy - size, cy + size, {white.Lighter(-0.12), white, white});
        cairo_fill(cr);
        // At lookX 1 the pupil moves by 0.42 of size and its radius is 0.56 of it, 0.98 together,
        // so between -1 and 1 it stays inside the width of the white. In a half-shut eye the clip
        // trims it above and below.
        const double px = ex + look.lookX * size * 0.42, py = cy + look.lookY * size * 0.3 + drop * 0.5;
        cairo_arc(cr, px, py, size * 0.56, 0, 2 * M_PI);
        c.SetColour(pupil);
        cairo_fill(cr);
        cairo_arc(cr, px - size * 0.2, py - size * 0.22, size * 0.18, 0, 2 * M_PI);
        c.SetColour(Colour{255, 255, 255, 230});
        cairo_fill(cr);
        cairo_restore(cr);
        if (look.state == Eyes::Half) {
            // The lid's edge.
            cairo_move_to(cr, ex - size * 1.05, cy + drop - size * 0.3);
            cairo_curve_to(cr, ex - size * 0.4, cy + drop - size * 0.5, ex + size * 0.4, cy + drop - size * 0.5,
                           ex + size * 1.05, cy + drop - size * 0.3);
            c.SetColour(white.WithAlpha(200));
            c.Stroke(0.8);
        }
        if (look.lashes) {
            cairo_move_to(cr, ex + side * size * 0.8, cy + drop - size * squash * 0.6);
            cairo_line_to(cr, ex + side * size * 1.4, cy + drop - size * squash * 1.1);
            c.SetColour(white.WithAlpha(220));
            cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
            c.Stroke(0.9);
        }
    }
}

// Both control points sit lift below the ends, so the curve dips by three quarters of it: a lift
// of 2.2 bows the mouth down by 1.65. A negative lift would turn the corners down.
void DrawSmile(Canvas& c, double cx, double cy, double width, const Colour& colour, double lift) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx - width / 2, cy);
    cairo_curve_to(cr, cx - width / 4, cy + lift, cx + width / 4, cy + lift, cx + width / 2, cy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.SetColour(colour);
    c.Stroke(1.1);
}

}  // namespace silhouettes
