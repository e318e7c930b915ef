/*
 * Cairo drawing helpers for animation cels, with two calls that encode finished cels into the
 * pack. Lettering goes from text to a coverage mask, which is stamped repeatedly for glow, outline
 * and fill; the other shapes are paths on the canvas's cairo context, filled with flat colours or
 * gradients. A context has one current path and a fill consumes it, so the order of path, colour
 * and fill matters. Scattered detail comes from a seeded generator, so equal arguments repeat the
 * same picture.
 */
#include "mkresources/winanim/WinAnimKit.h"

#include <cmath>
#include <cstring>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"

namespace winart {

Colour PartyColour(int i) {
    static const Colour colours[] = {kRuby, kGold, kCyan, kMagenta, kLime, kViolet, Colour{255, 140, 30},
                                     Colour{40, 120, 255}};
    const int n = static_cast<int>(sizeof colours / sizeof colours[0]);
    // The remainder is taken twice because C++ gives a negative one for negative i: -1 % 8 is -1,
    // and adding 8 gives 7, the last colour.
    return colours[((i % n) + n) % n];
}

void AddWholeSprite(Pack& pack, int number, std::vector<Image> cels) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodeSprite(std::move(cels)));
}

void AddPlacedSprite(Pack& pack, int number, std::vector<Image> cels) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
}

// The state wraps at 32 bits. Its low 8 bits, the least random in a generator of this kind, are
// dropped; dividing the other 24 by 2^24 gives 0 up to but not including 1.
double Scatter::Next() {
    state_ = state_ * 1664525u + 1013904223u;
    return static_cast<double>(state_ >> 8) / 16777216.0;
}

namespace {

// The caller owns the surface and has to destroy it.
cairo_surface_t* MaskSurface(const TextMask& m) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_A8, m.width, m.height);
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    // Cairo pads rows to its own alignment, so the stride can exceed the mask's width and rows are
    // copied one at a time.
    const int stride = cairo_image_surface_get_stride(s);
    for (int j = 0; j < m.height; ++j)
        std::memcpy(data + j * stride, m.coverage.data() + static_cast<size_t>(j) * m.width, m.width);
    cairo_surface_mark_dirty(s);
    return s;
}

// The mask stamped round a ring of `radius`: an outline or, faint, a glow.
void Ring(cairo_t* cr, cairo_surface_t* s, double radius, const Colour& colour, double alpha) {
    const int steps = radius <= 2 ? 8 : 16;
    cairo_set_source_rgba(cr, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, colour.a / 255.0 * alpha);
    for (int k = 0; k < steps; ++k) {
        const double a = 2 * M_PI * k / steps;
        cairo_mask_surface(cr, s, radius * std::cos(a), radius * std::sin(a));
    }
}

}  // namespace

void DrawLettering(Canvas& c, FontLibrary& fonts, const Lettering& l, double cx, double cy, double scale,
                   double alpha) {
    // A zero scale would also give cairo a matrix it can't invert, which puts the context into an
    // error state.
    if (scale <= 0.01 || alpha <= 0) return;
    FontFace& face = fonts.Face(l.face);
    face.SetPixelSize(l.pixels);
    const TextMask m = RenderLine(face, std::u32string(l.text.begin(), l.text.end()));
    if (m.width <= 0 || m.height <= 0) return;
    cairo_surface_t* s = MaskSurface(m);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    // Centre on the capitals, not on the line box.
    const double capMiddle = m.baseline - face.CapHeight() / 2.0;
    // Transforms apply last to first: shift, scale, then move to (cx, cy). A mask 100 wide with
    // baseline 40 and capitals 28 high shifts by (-50, -26), so the middle of its capitals stays
    // on (cx, cy) at any scale.
    cairo_translate(cr, -m.width / 2.0, -capMiddle);
    if (l.glow > 0) {
        // Overlapping stamps build up, hence the low alpha: 16 stamps at 0.10 reach about 0.81
        // where they all overlap. Dividing by 0.5 makes the default glowAlpha a factor of 1.
        Ring(cr, s, l.glow, l.glowColour, 0.10 * alpha * l.glowAlpha / 0.5);
        Ring(cr, s, l.glow * 0.55, l.glowColour, 0.16 * alpha * l.glowAlpha / 0.5);
    }
    if (l.outlineWidth > 0) {
        Ring(cr, s, l.outlineWidth, l.outline, alpha);
        // A second ring at half the radius closes the gap a wide outline could leave beside thin
        // strokes.
        if (l.outlineWidth > 2) Ring(cr, s, l.outlineWidth / 2.0, l.outline, alpha);
    }
    // The gradient spans the capitals in mask coordinates; past its ends cairo extends the end
    // colours, so descenders take the bottom one.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, m.baseline - face.CapHeight(), 0, m.baseline);
    cairo_pattern_add_color_stop_rgba(fill, 0, l.top.r / 255.0, l.top.g / 255.0, l.top.b / 255.0, alpha);
    cairo_pattern_add_color_stop_rgba(fill, 1, l.bottom.r / 255.0, l.bottom.g / 255.0, l.bottom.b / 255.0, alpha);
    cairo_set_source(cr, fill);
    cairo_mask_surface(cr, s, 0, 0);
    cairo_pattern_destroy(fill);
    cairo_restore(cr);
    cairo_surface_destroy(s);
}

// Adds the path and leaves filling to the caller. Corners alternate between outer and inner
// radius, 36 degrees apart for five points, the first straight up when turn is 0.
void StarPath(cairo_t* cr, double cx, double cy, double outer, double inner, int points, double turn) {
    for (int i = 0; i < points * 2; ++i) {
        const double a = -M_PI / 2 + turn + i * M_PI / points;
        const double r = i % 2 ? inner : outer;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
}

// Alpha reaches 0 exactly at r, so the filled disc shows no edge. The colour's own alpha is not
// used.
void SoftGlow(Canvas& c, double cx, double cy, double r, const Colour& colour, double alpha) {
    if (r <= 0 || alpha <= 0) return;
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 0.4, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha * 0.35);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 0);
    cairo_set_source(cr, p);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Sparkle(Canvas& c, double cx, double cy, double size, const Colour& colour, double alpha) {
    if (size <= 0.5 || alpha <= 0) return;
    // The glow comes before the path is begun, because its cairo_fill would consume any path
    // already open.
    SoftGlow(c, cx, cy, size * 0.9, colour, 0.55 * alpha);
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx, cy - size);
    cairo_curve_to(cr, cx + size * 0.08, cy - size * 0.08, cx + size * 0.08, cy - size * 0.08, cx + size, cy);
    cairo_curve_to(cr, cx + size * 0.08, cy + size * 0.08, cx + size * 0.08, cy + size * 0.08, cx, cy + size);
    cairo_curve_to(cr, cx - size * 0.08, cy + size * 0.08, cx - size * 0.08, cy + size * 0.08, cx - size, cy);
    cairo_curve_to(cr, cx - size * 0.08, cy - size * 0.08, cx - size * 0.08, cy - size * 0.08, cx, cy - size);
    c.SetColour(Mix(colour, kWhiteLight, 0.7).WithAlpha(static_cast<int>(255 * alpha)));
    cairo_fill(cr);
}

void Rays(Canvas& c, double cx, double cy, double length, int count, double turn, const Colour& colour,
          double alpha) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, length);
    cairo_pattern_add_color_stop_rgba(p, 0, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
    cairo_pattern_add_color_stop_rgba(p, 1, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 0);
    // Each wedge takes half its share of the circle: 12 rays stand 30 degrees apart and are 15
    // wide.
    const double half = M_PI / count / 2;
    for (int i = 0; i < count; ++i) {
        const double a = turn + 2 * M_PI * i / count;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, length, a - half, a + half);
        cairo_close_path(cr);
    }
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void Coin(Canvas& c, double cx, double cy, double r, double tilt) {
    cairo_t* cr = c.cr();
    // The floor keeps an edge-on coin visible as a sliver; r = 20 at tilt 0.5 gives 10.
    const double rx = std::max(1.5, r * std::abs(tilt));
    // The rim's thickness shows when the coin turns.
    EllipsePath(cr, cx + (tilt < 0 ? -1.5 : 1.5), cy, rx, r);
    c.SetColour(kGoldDeep);
    cairo_fill(cr);
    EllipsePath(cr, cx, cy, rx, r);
    c.SetHorizontalGradient(cx - rx, cx + rx, {Colour{255, 240, 150}, kGold, kGoldDeep});
    cairo_fill(cr);
    if (rx > 4) {
        EllipsePath(cr, cx, cy, rx * 0.72, r * 0.72);
        c.SetColour(Colour{150, 90, 10, 160});
        c.Stroke(1.2);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx / r, 1);
        StarPath(cr, 0, 0, r * 0.45, r * 0.2);
        // Cairo stores path points already transformed, so the star stays squashed after the
        // restore.
        cairo_restore(cr);
        c.SetColour(Colour{255, 248, 200, 230});
        cairo_fill(cr);
    }
    EllipsePath(cr, cx - rx * 0.35, cy - r * 0.45, rx * 0.3, r * 0.18);
    c.SetColour(Colour{255, 255, 255, 110});
    cairo_fill(cr);
}

void Confetti(Canvas& c, double x, double y, double w, double h, int count, unsigned seed, double phase,
              double alpha) {
    Scatter s(seed);
    cairo_t* cr = c.cr();
    for (int i = 0; i < count; ++i) {
        const double px = x + s.Range(0, w), py = y + s.Range(0, h);
        // Phase only turns and tumbles a flake; its place, base colour and shape come from the
        // seed, so cels that share a seed and a box show the same flakes moving.
        const double spin = s.Range(-3, 3) * phase + s.Range(0, 6.28);
        const double flip = std::cos(spin * 1.7);
        const Colour colour = PartyColour(static_cast<int>(s.Range(0, 8)));
        const bool strip = s.Next() < 0.4;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, spin);
        cairo_scale(cr, 1, std::max(0.15, std::abs(flip)));
        if (strip)
            cairo_rectangle(cr, -5, -1.5, 10, 3);
        else
            cairo_rectangle(cr, -3, -3, 6, 6);
        c.SetColour(Mix(colour, kWhiteLight, flip > 0 ? 0.25 : 0.0).WithAlpha(static_cast<int>(255 * alpha)));
        cairo_fill(cr);
        cairo_restore(cr);
    }
}

}  // namespace winart
