// The chips of the bet areas and of the seat-side stacks: clay chips with
// edge inserts, a printed inlay and light from the top left, seen from a
// low angle so that a stack shows the edge of every chip in it.

#include "mkresources/casino/ChipArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"

namespace chipart {

namespace {

using namespace theme;

constexpr Colour kChipWhite{240, 238, 230};
constexpr Colour kNone{0, 0, 0, 0};

// Largest first, as the bet areas index them. Neighbours differ in clay,
// inserts and the stripe across them, so even a stack's edge tells them
// apart.
const ChipLook kLooks[kDenominations] = {
    // $100,000,000: onyx with gold inserts and a gold inlay.
    {{30, 26, 34}, {232, 190, 84}, {30, 26, 34}, {244, 210, 112}, {28, 20, 16}, {150, 110, 30}, 8, "100M"},
    // $10,000,000: platinum with navy inserts.
    {{196, 202, 212}, {26, 44, 110}, {232, 190, 84}, {246, 247, 250}, {24, 36, 92}, {26, 44, 110}, 6, "10M"},
    // $1,000,000: copper with cream inserts.
    {{188, 100, 58}, {248, 232, 206}, {188, 100, 58}, {250, 236, 214}, {120, 52, 22}, {150, 70, 34}, 8, "1M"},
    // $500,000: lime with black inserts.
    {{142, 196, 36}, {24, 28, 24}, kNone, {244, 248, 226}, {34, 70, 12}, {70, 110, 20}, 6, "500K"},
    // $100,000: navy with gold inserts.
    {{26, 40, 104}, {236, 196, 92}, {26, 40, 104}, {246, 238, 214}, {26, 40, 104}, {196, 150, 50}, 8, "100K"},
    // $50,000: maroon with gold inserts.
    {{124, 20, 42}, {234, 194, 96}, kNone, {248, 236, 216}, {110, 16, 36}, {190, 140, 50}, 6, "50K"},
    // $25,000: pink with white inserts and a pink stripe.
    {{222, 86, 150}, {252, 248, 250}, {222, 86, 150}, {252, 240, 246}, {150, 30, 90}, {200, 70, 130}, 6, "25K"},
    // $10,000: turquoise with white inserts.
    {{18, 156, 166}, {250, 250, 250}, kNone, {236, 250, 250}, {8, 90, 98}, {18, 130, 140}, 8, "10K"},
    // $5,000: slate with red inserts.
    {{112, 118, 132}, {210, 40, 48}, kNone, {236, 238, 242}, {40, 44, 56}, {80, 86, 100}, 6, "5K"},
    // $1,000: gold with black inserts and a red stripe.
    {{234, 186, 38}, {30, 28, 28}, {206, 40, 44}, {252, 240, 196}, {90, 60, 0}, {176, 130, 20}, 6, "1K"},
    // $500: purple with white and yellow inserts.
    {{108, 44, 150}, {250, 250, 250}, {246, 206, 60}, {240, 232, 248}, {80, 30, 116}, {130, 80, 170}, 6, "500"},
    // $100: black with white inserts.
    {{34, 34, 38}, {246, 246, 246}, kNone, {244, 244, 240}, {20, 20, 24}, {90, 90, 96}, 6, "100"},
    // $50: orange with blue inserts.
    {{234, 118, 26}, {34, 86, 186}, kNone, {252, 240, 222}, {150, 62, 0}, {200, 100, 20}, 6, "50"},
    // $25: green with white inserts and a yellow stripe.
    {{26, 138, 70}, {250, 250, 250}, {240, 204, 60}, {236, 248, 238}, {10, 90, 40}, {20, 110, 56}, 6, "25"},
    // $10: blue with white inserts.
    {{30, 82, 184}, {250, 250, 250}, kNone, {236, 242, 252}, {20, 56, 140}, {30, 82, 184}, 6, "10"},
    // $5: red with white inserts.
    {{198, 30, 44}, {250, 250, 250}, kNone, {252, 236, 236}, {160, 20, 32}, {198, 30, 44}, 6, "5"},
    // $1: white with blue inserts.
    {kChipWhite, {40, 92, 190}, kNone, {250, 250, 246}, {28, 56, 130}, {40, 92, 190}, 6, "1"},
};

// Continues the path along the ellipse (cx, cy, rx, ry) from angle a0 to a1;
// angles grow clockwise on the screen, 0 pointing right.
void EllipseArc(cairo_t* cr, double cx, double cy, double rx, double ry, double a0, double a1, bool backward) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    if (backward)
        cairo_arc_negative(cr, 0, 0, 1, a0, a1);
    else
        cairo_arc(cr, 0, 0, 1, a0, a1);
    cairo_restore(cr);
}

void SilhouettePath(cairo_t* cr, const ChipShape& s) {
    cairo_new_path(cr);
    EllipseArc(cr, s.cx, s.cy, s.rx, s.ry, M_PI, 2 * M_PI, false);
    cairo_line_to(cr, s.cx + s.rx, s.cy + s.thickness);
    EllipseArc(cr, s.cx, s.cy + s.thickness, s.rx, s.ry, 0, M_PI, false);
    cairo_close_path(cr);
}

// A piece of the edge between angles t0 and t1 (both in 0..pi, the front).
void EdgePiecePath(cairo_t* cr, const ChipShape& s, double t0, double t1) {
    cairo_new_sub_path(cr);
    EllipseArc(cr, s.cx, s.cy, s.rx, s.ry, t0, t1, false);
    EllipseArc(cr, s.cx, s.cy + s.thickness, s.rx, s.ry, t1, t0, true);
    cairo_close_path(cr);
}

// A piece of the top face's ring between radii inner and outer (fractions
// of the face) and angles t0 to t1.
void RingPiecePath(cairo_t* cr, const ChipShape& s, double inner, double outer, double t0, double t1) {
    cairo_new_sub_path(cr);
    EllipseArc(cr, s.cx, s.cy, s.rx * outer, s.ry * outer, t0, t1, false);
    EllipseArc(cr, s.cx, s.cy, s.rx * inner, s.ry * inner, t1, t0, true);
    cairo_close_path(cr);
}

// Inserts of half-width `half` (radians) round the chip, on the edge's
// visible front and on the face's ring.
void Inserts(Canvas& c, const ChipShape& s, int count, double turn, double half, double inner, const Colour& colour) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    for (int k = 0; k < count; ++k) {
        const double at = turn + 2 * M_PI * k / count;
        for (double shift : {-2 * M_PI, 0.0, 2 * M_PI}) {
            const double t0 = std::max(0.0, at - half + shift), t1 = std::min(M_PI, at + half + shift);
            if (t1 > t0) EdgePiecePath(cr, s, t0, t1);
        }
        RingPiecePath(cr, s, inner, 1.0, at - half, at + half);
    }
    c.SetColour(colour);
    c.Fill();
}

// The value's glyphs cropped to their ink, squeezed to `maxWidth` when wider.
struct InkMask {
    int width = 0, height = 0;
    std::vector<uint8_t> coverage;
};

InkMask LabelInk(FontFace& face, const char* text, int pixels, double maxWidth) {
    face.SetPixelSize(pixels);
    std::u32string wide;
    for (const char* p = text; *p; ++p) wide.push_back(static_cast<char32_t>(static_cast<unsigned char>(*p)));
    const TextMask m = RenderLine(face, wide);
    int left = m.width, right = -1, top = m.height, bottom = -1;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (m.coverage[static_cast<size_t>(y) * m.width + x] > 0) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    InkMask out;
    if (right < left) return out;
    const int inkWidth = right - left + 1;
    out.height = bottom - top + 1;
    out.width = std::min(inkWidth, std::max(1, static_cast<int>(std::floor(maxWidth))));
    out.coverage.assign(static_cast<size_t>(out.width) * out.height, 0);
    // Each column of the result averages the source columns it spans.
    const double scale = static_cast<double>(inkWidth) / out.width;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const double a = x * scale, b = (x + 1) * scale;
            double sum = 0;
            for (int sx = static_cast<int>(std::floor(a)); sx < static_cast<int>(std::ceil(b)); ++sx) {
                const double w = std::min(b, sx + 1.0) - std::max(a, static_cast<double>(sx));
                if (w > 0 && sx < inkWidth)
                    sum += w * m.coverage[static_cast<size_t>(top + y) * m.width + left + sx];
            }
            out.coverage[static_cast<size_t>(y) * out.width + x] =
                static_cast<uint8_t>(std::clamp(static_cast<int>(std::lround(sum / scale)), 0, 255));
        }
    return out;
}

}  // namespace

const ChipLook& LookOf(int denomination) { return kLooks[std::clamp(denomination, 0, kDenominations - 1)]; }

void PaintChip(Canvas& c, const ChipShape& s, const ChipLook& look, double turn, FontFace* labelFace,
               int labelPixels) {
    cairo_t* cr = c.cr();
    const double half = M_PI / look.spots * 0.42;
    constexpr double kRingInner = 0.77, kInlay = 0.68;

    // The whole chip in clay first: the pieces drawn over it meet along
    // curves whose blended pixels would otherwise let the cloth through.
    SilhouettePath(cr, s);
    c.SetColour(look.body.Lighter(-0.08));
    c.Fill();
    // The edge: clay, inserts, then the light across it.
    cairo_new_path(cr);
    EdgePiecePath(cr, s, 0, M_PI);
    c.SetColour(look.body.Lighter(-0.08));
    c.Fill();
    // The face's clay.
    EllipsePath(cr, s.cx, s.cy, s.rx, s.ry);
    c.SetVerticalGradient(s.cy - s.ry, s.cy + s.ry, {look.body.Lighter(0.14), look.body, look.body.Lighter(-0.06)});
    c.Fill();
    Inserts(c, s, look.spots, turn, half, kRingInner, look.spot);
    if (look.stripe.a > 0) Inserts(c, s, look.spots, turn, half * 0.3, kRingInner, look.stripe);

    cairo_new_path(cr);
    EdgePiecePath(cr, s, 0, M_PI);
    cairo_pattern_t* light = cairo_pattern_create_linear(s.cx - s.rx, 0, s.cx + s.rx, 0);
    cairo_pattern_add_color_stop_rgba(light, 0.0, 0, 0, 0, 0.50);
    cairo_pattern_add_color_stop_rgba(light, 0.22, 0, 0, 0, 0.12);
    cairo_pattern_add_color_stop_rgba(light, 0.36, 1, 1, 1, 0.22);
    cairo_pattern_add_color_stop_rgba(light, 0.52, 0, 0, 0, 0.0);
    cairo_pattern_add_color_stop_rgba(light, 0.80, 0, 0, 0, 0.22);
    cairo_pattern_add_color_stop_rgba(light, 1.0, 0, 0, 0, 0.55);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);

    // The inlay with its rim and the value.
    // Too small to print on, the inlay only tints the clay.
    const Colour inlay = labelFace ? look.inlay : Mix(look.body, look.inlay, 0.3);
    EllipsePath(cr, s.cx, s.cy, s.rx * kInlay, s.ry * kInlay);
    c.SetVerticalGradient(s.cy - s.ry * kInlay, s.cy + s.ry * kInlay, {inlay, inlay.Lighter(-0.1)});
    cairo_fill(cr);
    EllipsePath(cr, s.cx, s.cy, s.rx * (kInlay + 0.03), s.ry * (kInlay + 0.03));
    c.SetColour(look.rim.WithAlpha(220));
    c.Stroke(std::max(0.7, s.rx * 0.05));
    if (labelFace && look.label) {
        // Longer labels a size or two smaller, so they squeeze less.
        const int longer = std::clamp(static_cast<int>(std::strlen(look.label)) - 2, 0, 2);
        const int pixels = labelPixels - longer;
        const InkMask ink = LabelInk(*labelFace, look.label, pixels, 2 * s.rx * kInlay * 0.88);
        if (ink.width > 0) {
            const double x = std::round(s.cx - ink.width / 2.0), y = std::round(s.cy - ink.height / 2.0);
            c.DrawMask(ink.coverage, ink.width, ink.height, x, y, look.ink);
        }
    }

    // Sheen on the face from the top left, then the outlines that part one
    // chip of a stack from the next.
    cairo_save(cr);
    EllipsePath(cr, s.cx, s.cy, s.rx, s.ry);
    cairo_clip(cr);
    cairo_pattern_t* sheen =
        cairo_pattern_create_radial(s.cx - s.rx * 0.4, s.cy - s.ry * 0.7, 0, s.cx - s.rx * 0.4, s.cy - s.ry * 0.7, s.rx);
    cairo_pattern_add_color_stop_rgba(sheen, 0, 1, 1, 1, labelFace ? 0.30 : 0.12);
    cairo_pattern_add_color_stop_rgba(sheen, 1, 1, 1, 1, 0.0);
    cairo_set_source(cr, sheen);
    cairo_paint(cr);
    cairo_pattern_destroy(sheen);
    cairo_restore(cr);

    cairo_new_path(cr);
    EllipseArc(cr, s.cx, s.cy, s.rx - 0.3, s.ry - 0.3, 0, M_PI, false);
    c.SetColour(look.body.Lighter(-0.55).WithAlpha(170));
    c.Stroke(0.7);
    cairo_new_path(cr);
    EllipseArc(cr, s.cx, s.cy, s.rx - 0.6, s.ry - 0.6, M_PI * 1.1, M_PI * 1.75, false);
    c.SetColour(kWhite.WithAlpha(110));
    c.Stroke(0.7);
    SilhouettePath(cr, s);
    c.SetColour(look.body.Lighter(-0.7).WithAlpha(210));
    c.Stroke(0.8);
}

}  // namespace chipart

namespace {

using chipart::ChipShape;

// One chip in a cel of its own, over a soft shadow on the cloth.
Image ChipCel(int width, int height, const ChipShape& shape, const chipart::ChipLook& look, double turn,
              FontFace* face, int labelPixels) {
    Canvas c(width, height);
    chipart::PaintChip(c, shape, look, turn, face, labelPixels);
    Image chip = c.ToImage();
    Image out = DropShadow(chip, 1, 1, 1, 120);
    CompositeOver(out, chip);
    return out;
}

}  // namespace

// Felt chips: 28 x 18 with a 4-pixel edge, so a stack 4 pixels a chip
// shows every edge whole.
std::vector<Image> chipart::DrawFeltChips(FontLibrary& fonts) {
    FontFace& face = fonts.Face(theme::kSansBold);
    const ChipShape shape{14, 7.5, 13.5, 7, chipart::kFeltChipStep};
    std::vector<Image> cels;
    for (int group = 0; group < chipart::kDenominations; ++group) {
        const chipart::ChipLook& look = chipart::LookOf(chipart::kDenominations - 1 - group);
        const double spacing = 2 * M_PI / look.spots;
        for (int k = 0; k < chipart::kFeltChipLooks; ++k)
            cels.push_back(ChipCel(30, 21, shape, look, 0.35 + spacing * k / chipart::kFeltChipLooks, &face, 8));
    }
    return cels;
}

namespace {

// Seat-side chips: 20 x 9 with a 2-pixel edge, no printing at that size.
std::vector<Image> DrawSeatChips() {
    const ChipShape shape{10, 4.1, 9.5, 3.6, chipart::kSeatChipStep};
    auto cel = [&](int denomination, int k) {
        const chipart::ChipLook& look = chipart::LookOf(denomination);
        const double spacing = 2 * M_PI / look.spots;
        return ChipCel(22, 12, shape, look, 0.35 + spacing * k / 3, nullptr, 0);
    };
    std::vector<Image> cels;
    cels.push_back(cel(16, 0));
    for (int i = 1; i <= 30; ++i) cels.push_back(cel(15 - (i - 1) / 3, (i - 1) % 3));
    cels.push_back(cel(4, 0));  // $50,000 to $500,000
    cels.push_back(cel(2, 0));  // the millions
    return cels;
}

}  // namespace

void AddChipViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, chipart::kFeltChips, chipart::DrawFeltChips(fonts));
    AddKitSprite(pack, chipart::kSeatChips, DrawSeatChips());
}
