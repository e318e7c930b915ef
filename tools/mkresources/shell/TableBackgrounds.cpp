// The table backgrounds a player can choose, full-screen pictures drawn
// from noise and shapes: felts in three colours, woods through the seasons,
// marble, metals, skies and patterns. Each has a small preview for the
// backgrounds dialog, and one more preview stands for a random choice.

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <atomic>
#include <functional>
#include <thread>

#include "mkresources/shell/AppearanceArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "platform/resources/ResourceType.h"

namespace {

// Size in pixels of every full picture. Several overlays use literal coordinates that fit this
// size, such as the stones in Zen, the 330-pixel colour ramp in Cityscape and the staves in Music,
// so changing it means going through those numbers as well.
constexpr int kTableW = 640, kTableH = 480;
// Picture i gets this number plus i, and its preview sits kPreviewOffset above that: i = 2 gives
// 2300002 and 2300502. The offset must stay larger than the count of pictures, or the previews
// would run into the full pictures' numbers.
constexpr int kFirstTableBackground = 2300000;
constexpr int kPreviewOffset = 500;
// Clear of both runs, since the 27 previews end at 2300526.
constexpr int kRandomTablePreview = 2300598;

// ---- noise -------------------------------------------------------------------------

double Hash2(int x, int y, int seed) {
    // The hash keeps no state, so several threads can call it at once and a given point and seed
    // give the same number each time. The sums are done in uint32_t because unsigned overflow
    // wraps by definition; a negative coordinate converts modulo 2^32 and needs no special case.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    // A multiply carries changes only towards the high bits, so the shift-and-xor before it and
    // the one after it bring them back down to the low bits, which are the ones read out.
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // The low 24 bits over their largest value, so both 0 and exactly 1 can come out. Code that
    // scales this to an index has to allow for the 1, as Scatter::GetRandom does.
    return (h & 0xFFFFFF) / double(0xFFFFFF);
}

// Smooth value noise in 0..1; wraps every `period` cells when it is > 0.
double ValueNoise(double x, double y, int seed) {
    // floor rather than a plain cast keeps the cells even across zero: -0.3 lies in cell -1 with
    // fraction 0.7, where a cast would give cell 0 and a fraction of -0.3, outside the range the
    // easing curve expects.
    const int xi = static_cast<int>(std::floor(x)), yi = static_cast<int>(std::floor(y));
    const double fx = x - xi, fy = y - yi;
    // The easing curve is level at 0 and 1, so neighbouring cells meet without a crease. A
    // fraction of 0.25 becomes 0.15625, while 0.5 stays 0.5.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Hash2(xi, yi, seed), b = Hash2(xi + 1, yi, seed);
    const double c = Hash2(xi, yi + 1, seed), d = Hash2(xi + 1, yi + 1, seed);
    // Blends along the cell's top edge, then its bottom edge, then between the two by sy. These
    // are weighted averages of four hashes, so the result stays in 0..1, and on a lattice point it
    // is that point's own hash.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

// Sums layers of ValueNoise, each about twice as fine and half as strong as the one before.
// Dividing by the summed weights keeps the result in 0..1 whatever the count: three octaves weigh
// 0.5 + 0.25 + 0.125 = 0.875. At least one octave is needed, since none would divide zero by zero.
double Fbm(double x, double y, int seed, int octaves) {
    double sum = 0, amp = 0.5, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        // The stride of 17 gives each octave a pattern of its own. Callers that want an
        // independent second field step the seed by small amounts such as 1, 2, 4, 5 or 9, which
        // don't land on these octave seeds.
        sum += amp * ValueNoise(x, y, seed + o * 17);
        norm += amp;
        // Slightly off 2, so the lattice lines of successive octaves drift apart instead of
        // coinciding and showing up as a grid.
        x *= 2.03;
        y *= 2.03;
        amp *= 0.5;
    }
    return sum / norm;
}

// Where decorations fall: a hashed sequence of its own per picture, so the
// pictures can be drawn on several threads and still come out the same.
class Scatter {
public:
    // Two objects with the same seed give the same sequence, because the position in it belongs to
    // the object and no generator is shared.
    explicit Scatter(int seed) : seed_(seed) {}
    unsigned GetRandom(unsigned bound) {
        // Rounds onto 0..bound-1, so the result can index an array of bound entries even when the
        // hash is exactly 1. The two end values come up half as often as the others: with a bound
        // of 5, 0 needs a hash below 0.125 while 1 takes 0.125 to 0.375. The bound must be at
        // least 1, because bound - 1 is unsigned.
        return static_cast<unsigned>(Hash2(step_++, 7919, seed_) * (bound - 1) + 0.5);
    }

private:
    int seed_;
    // The number of draws so far, used as the hash's x coordinate. Adding or removing one draw in
    // an overlay shifts the numbers behind it, and with them the places and colours of the shapes
    // that follow.
    int step_ = 0;
};

// The clamp lets callers pass weights that overshoot, as WoodBase does, without running past
// either colour.
Colour Lerp(const Colour& a, const Colour& b, double t) { return Mix(a, b, std::clamp(t, 0.0, 1.0)); }

// A colour from a ramp of evenly spaced stops, t in 0..1.
Colour Ramp(std::initializer_list<Colour> stops, double t) {
    // At least two stops are needed, as the size() - 2 below is unsigned and would wrap with one.
    const std::vector<Colour> s(stops);
    t = std::clamp(t, 0.0, 1.0) * (s.size() - 1);
    // Held to the last pair so that t = 1 doesn't read past the end. With four stops, t = 0.5
    // scales to 1.5, halfway between the second and third; t = 1 scales to 3, which is taken as
    // pair 2 with a fraction of 1.
    const size_t i = std::min(static_cast<size_t>(t), s.size() - 2);
    return Mix(s[i], s[i + 1], t - i);
}

// Builds a full-size picture by calling f once per pixel, row by row, with the pixel's
// whole-number coordinates. f runs over 300,000 times per picture, so work that doesn't depend on
// the position belongs outside it.
Image Shade(const std::function<Colour(double, double)>& f) {
    Image out(kTableW, kTableH);
    for (int y = 0; y < kTableH; ++y)
        for (int x = 0; x < kTableW; ++x) {
            const Colour c = f(x, y);
            // Channels are clamped before the narrowing cast, since a value of 260 would otherwise
            // wrap to 4 and leave a dark speck. The alpha of f's colour is ignored and the picture
            // comes out opaque.
            out.At(x, y) = RGBA{static_cast<uint8_t>(std::clamp(c.r, 0, 255)),
                                static_cast<uint8_t>(std::clamp(c.g, 0, 255)),
                                static_cast<uint8_t>(std::clamp(c.b, 0, 255)), 255};
        }
    return out;
}

// Light from above the table: brighter in the middle, darker at the rim.
void Vignette(Canvas& c, double strength) {
    // Both circles share a centre a little above the middle. The outer radius is 422.4 and the
    // bottom corners lie about 415 away, so they get nearly the full strength, while the inner 60
    // pixels are left untouched.
    cairo_pattern_t* p = cairo_pattern_create_radial(kTableW / 2.0, kTableH * 0.45, 60, kTableW / 2.0, kTableH * 0.45,
                                                     kTableW * 0.66);
    cairo_pattern_add_color_stop_rgba(p, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(p, 1, 0, 0, 0, strength);
    cairo_set_source(c.cr(), p);
    cairo_paint(c.cr());
    cairo_pattern_destroy(p);
}

// The last step of the pictures: base, then decorations, then the darkened rim over both, so the
// decorations sit in the same light as the table. An empty overlay is allowed. An overlay must
// undo its transforms with cairo_restore, because the vignette is painted in whatever coordinates
// it leaves behind.
Image Finish(const Image& base, const std::function<void(Canvas&)>& overlay, double vignette) {
    Canvas c(kTableW, kTableH);
    c.DrawImage(base, 0, 0);
    if (overlay) overlay(c);
    Vignette(c, vignette);
    return c.ToImage();
}

// An overlay that draws with the picture's own scatter sequence.
std::function<void(Canvas&)> WithScatter(int seed, std::function<void(Canvas&, cairo_t*, Scatter&)> draw) {
    // The Scatter is made inside the returned function, so each run of the overlay starts its
    // sequence from the beginning. draw is moved into the closure, which therefore owns what it
    // needs after this function returns.
    return [seed, draw = std::move(draw)](Canvas& c) {
        Scatter r(seed);
        draw(c, c.cr(), r);
    };
}

// ---- felts, woods, stone and metal ---------------------------------------------------

Image Felt(const Colour& light, const Colour& dark, int seed) {
    return Finish(Shade([&](double x, double y) {
                      // The broad noise gives the cloth its mottling and the hash, which changes
                      // from pixel to pixel, its fibres. The combined n stays in 0..1, so the
                      // blend below runs from 0.35 to 0.85 and reaches neither pure colour.
                      const double n = Fbm(x / 9.0, y / 9.0, seed, 3) * 0.7 + Hash2(int(x), int(y), seed) * 0.3;
                      return Lerp(dark, light, 0.35 + 0.5 * n);
                  }),
                  nullptr, 0.55);
}

// Planks of wood running across, with grain that wanders.
Image WoodBase(const Colour& light, const Colour& dark, int seed) {
    // Plank height in pixels: 480 / 96 gives five whole planks.
    constexpr int kPlank = 96;
    return Shade([&](double x, double y) {
        const int plank = int(y) / kPlank;
        // Slides each plank's grain sideways by up to 400 pixels of its own, so the pattern breaks
        // at the seams instead of flowing from one board into the next.
        const double shift = Hash2(plank, 0, seed) * 400;
        // The noise is stretched far more along x than along y, which draws the grain out along
        // the board. It then bends the sine's lines by up to 60 pixels, so they wander instead of
        // running as even stripes.
        const double warp = Fbm((x + shift) / 140.0, y / 30.0, seed + plank, 3);
        const double grain = 0.5 + 0.5 * std::sin((y + warp * 60) * 0.55 + Fbm((x + shift) / 40.0, y / 6.0, seed, 2) * 4);
        // The weights can add up to 1.15, and Lerp clamps the excess. The last term is constant
        // within a plank and makes some boards lighter than others.
        double t = 0.25 + 0.45 * grain + 0.3 * Fbm((x + shift) / 60.0, y / 12.0, seed + 5, 2) + Hash2(plank, 1, seed) * 0.15;
        const int inPlank = int(y) % kPlank;
        // The top two rows of a plank are the dark seam and the next two its lit edge. For y = 97,
        // plank is 1 and inPlank is 1, so that row belongs to a seam.
        if (inPlank < 2) t *= 0.35;                 // the seam
        else if (inPlank < 4) t = t * 0.8 + 0.2;    // its lit edge
        return Lerp(dark, light, t);
    });
}

// A sheet of paper marbled in swirls of blue, red and cream.
Image MarbledPaper(int seed) {
    return Finish(Shade([&](double x, double y) {
                      // Both coordinates are pushed by up to 70 pixels of noise before the stripes
                      // are worked out, which folds straight bands into swirls. The +5 and the
                      // other seed keep the two pushes independent; equal ones would only slide
                      // the pattern along a diagonal.
                      const double wx = x + 70 * Fbm(x / 120.0, y / 120.0, seed, 4);
                      const double wy = y + 70 * Fbm(x / 120.0 + 5, y / 120.0, seed + 1, 4);
                      const double s = 0.5 + 0.5 * std::sin(wx / 14.0 + std::sin(wy / 31.0) * 3.0);
                      const double band = Fbm(wx / 160.0, wy / 60.0, seed + 2, 2);
                      return Ramp({Colour{28, 48, 108}, Colour{240, 230, 204}, Colour{168, 44, 40}, Colour{236, 196, 92}},
                                  s * 0.6 + band * 0.4);
                  }),
                  nullptr, 0.35);
}

Image BrushedMetal(const Colour& tone, int seed) {
    return Finish(Shade([&](double x, double y) {
                      // Noise cells are 160 pixels wide but less than a pixel high, which gives
                      // long horizontal hairlines.
                      const double streak = Fbm(x / 160.0, y * 1.6, seed, 3);
                      // The cosine takes about 1,319 pixels for a full turn, so the picture holds
                      // a single slow change, from bright at the left to dark at the right.
                      const double sheen = 0.5 + 0.5 * std::cos((x - y * 0.3) / 210.0);
                      return Lerp(tone.Lighter(-0.45), tone.Lighter(0.35), 0.3 * streak + 0.55 * sheen);
                  }),
                  nullptr, 0.45);
}

Image Rust(int seed) {
    return Finish(Shade([&](double x, double y) {
                      const double n = Fbm(x / 70.0, y / 70.0, seed, 5);
                      const double pits = Fbm(x / 6.0, y / 6.0, seed + 9, 2);
                      Colour c = Ramp({Colour{58, 24, 12}, Colour{132, 56, 22}, Colour{186, 96, 40}, Colour{120, 110, 96}}, n);
                      // A finer, separate noise field cuts the pits: only where it rises above
                      // 0.72 is the rust colour darkened, which leaves scattered spots instead of
                      // an even grain.
                      return pits > 0.72 ? c.Lighter(-0.4) : c;
                  }),
                  nullptr, 0.5);
}

// Diamond tread plate: raised lozenges in a steel sheet.
Image SteelPlate(int seed) {
    // This base has already been through Finish, so the rim is darkened twice. At full strength
    // 0.55 × 0.75, or about 0.41, of the light is left there.
    const Image base = BrushedMetal(Colour{150, 156, 164}, seed);
    return Finish(base,
                  [](Canvas& c) {
                      cairo_t* cr = c.cr();
                      // Rows and columns run one step past the right and bottom edges so that
                      // lozenges cut by the border are drawn too. Odd rows start 24 pixels further
                      // in, and the tilt alternates between neighbours.
                      for (int row = 0; row * 24 < kTableH + 24; ++row)
                          for (int col = 0; col * 48 < kTableW + 48; ++col) {
                              const double cx = col * 48 + (row % 2) * 24, cy = row * 24;
                              const double angle = (row + col) % 2 ? 0.7 : -0.7;
                              cairo_save(cr);
                              cairo_translate(cr, cx, cy);
                              cairo_rotate(cr, angle);
                              EllipsePath(cr, 1, 1.5, 14, 3.2);
                              c.SetColour(theme::kBlack.WithAlpha(80));
                              c.Fill();
                              EllipsePath(cr, 0, 0, 14, 3);
                              // Set up after the rotation, so the bright-to-dark change runs
                              // across the lozenge's own short axis whichever way it leans.
                              cairo_pattern_t* p = cairo_pattern_create_linear(0, -3, 0, 3);
                              cairo_pattern_add_color_stop_rgba(p, 0, 0.92, 0.93, 0.95, 1);
                              cairo_pattern_add_color_stop_rgba(p, 1, 0.45, 0.47, 0.5, 1);
                              cairo_set_source(cr, p);
                              cairo_fill(cr);
                              cairo_pattern_destroy(p);
                              cairo_restore(cr);
                          }
                  },
                  0.25);
}

// ---- skies and water ----------------------------------------------------------------

Image Sky(int seed, bool canvas) {
    return Finish(Shade([&](double x, double y) {
                      Colour sky = Lerp(Colour{58, 112, 196}, Colour{168, 208, 240}, y / kTableH);
                      const double cloud = Fbm(x / 150.0, y / 80.0, seed, 5);
                      // Noise up to 0.48 leaves clear sky and noise from about 0.79 is solid
                      // cloud; the slope between them gives the clouds soft edges.
                      const double amount = std::clamp((cloud - 0.48) * 3.2, 0.0, 1.0);
                      Colour white = Lerp(Colour{255, 255, 255}, Colour{196, 204, 222}, Fbm(x / 40.0, y / 40.0, seed + 4, 2));
                      Colour c = Lerp(sky, white, amount);
                      if (canvas) {
                          // The weave of a painter's canvas showing through.
                          const double weave = ((int(x) / 2 + int(y) / 2) % 2 ? 0.06 : -0.06) +
                                               (Hash2(int(x) / 2, int(y) / 2, seed) - 0.5) * 0.08;
                          // The weave is built from blocks of two by two pixels, alternately
                          // lighter and darker by 0.06, with up to 0.04 of random variation either
                          // way on top.
                          c = c.Lighter(weave);
                      }
                      return c;
                  }),
                  nullptr, 0.3);
}

// Seen from above: surf rolling onto sand, with a few shells.
Image Beach(int seed) {
    const Image base = Shade([&](double x, double y) {
        // The waterline lies between y = 110 and y = 210. It can't reach zero, so the division by
        // shore further down holds, and the shells, which start at y = 240, land on sand.
        const double shore = 150 + 40 * std::sin(x / 90.0) + 30 * Fbm(x / 60.0, 0.5, seed, 3);
        const double d = y - shore;
        const double grain = Fbm(x / 3.0, y / 3.0, seed + 1, 2);
        if (d < 0) {
            Colour sea = Lerp(Colour{20, 120, 150}, Colour{70, 190, 190}, (y / shore) * 0.8);
            const double ripple = 0.5 + 0.5 * std::sin(x / 25.0 + Fbm(x / 80.0, y / 30.0, seed + 2, 3) * 8 + y / 9.0);
            sea = sea.Lighter(ripple * 0.12);
            // Foam over the last 14 pixels of water. Its weight grows from 0 at d = -14 towards 1
            // at the waterline, and the grain breaks it up by scaling it between 0.6 and 1.
            if (d > -14) sea = Lerp(sea, Colour{245, 250, 250}, (14 + d) / 14.0 * (0.6 + 0.4 * grain));
            return sea;
        }
        Colour sand = Lerp(Colour{196, 164, 112}, Colour{236, 214, 168}, std::min(1.0, d / 120.0));
        return sand.Lighter((grain - 0.5) * 0.18);
    });
    return Finish(base,
                  WithScatter(seed, [](Canvas& c, cairo_t* cr, Scatter& r) {
                      for (int i = 0; i < 9; ++i) {
                          const double x = 40 + r.GetRandom(560), y = 240 + r.GetRandom(220);
                          cairo_save(cr);
                          cairo_translate(cr, x, y);
                          // Hundredths of a radian: 0 to 6.27, just short of a full turn.
                          cairo_rotate(cr, r.GetRandom(628) / 100.0);
                          for (int rib = -3; rib <= 3; ++rib) {
                              cairo_move_to(cr, 0, 6);
                              cairo_line_to(cr, rib * 3.0, -6);
                          }
                          EllipsePath(cr, 0, 0, 10, 8);
                          c.SetColour(Colour{250, 236, 222});
                          cairo_fill_preserve(cr);
                          c.SetColour(Colour{190, 140, 120});
                          c.Stroke(1);
                          cairo_restore(cr);
                      }
                  }),
                  0.35);
}

Image RainyPane(int seed) {
    const Image base = Shade([&](double x, double y) {
        const double n = Fbm(x / 120.0, y / 120.0, seed, 4);
        return Ramp({Colour{40, 56, 84}, Colour{92, 116, 150}, Colour{150, 170, 196}}, n * 0.8 + y / kTableH * 0.2);
    });
    return Finish(base,
                  WithScatter(seed, [](Canvas& c, cairo_t* cr, Scatter& r) {
                      for (int i = 0; i < 260; ++i) {
                          const double x = r.GetRandom(kTableW), y = r.GetRandom(kTableH);
                          const double rad = 2 + r.GetRandom(7);
                          // 0 is one of the two half-weight end values, so about one drop in ten
                          // gets a trickle. It is drawn before the drop, which then covers its
                          // upper end.
                          if (r.GetRandom(6) == 0) {  // a trickle down the glass
                              cairo_move_to(cr, x, y);
                              cairo_curve_to(cr, x + 3, y + 20, x - 3, y + 40, x + 1, y + 60);
                              c.SetColour(Colour{210, 226, 240, 60});
                              c.Stroke(rad * 0.6);
                          }
                          EllipsePath(cr, x + 1, y + 1.5, rad, rad * 1.1);
                          c.SetColour(Colour{10, 20, 40, 90});
                          c.Fill();
                          EllipsePath(cr, x, y, rad, rad * 1.1);
                          // The inner circle is moved up and to the left of the outer one, which
                          // puts the highlight off centre and makes the drop look round.
                          cairo_pattern_t* p = cairo_pattern_create_radial(x - rad * 0.3, y - rad * 0.4, 0, x, y, rad);
                          cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.85);
                          cairo_pattern_add_color_stop_rgba(p, 0.5, 0.7, 0.8, 0.92, 0.4);
                          cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.3, 0.45, 0.6);
                          cairo_set_source(cr, p);
                          cairo_fill(cr);
                          cairo_pattern_destroy(p);
                      }
                  }),
                  0.3);
}

// Dark water under floating leaves.
Image PoolOfLeaves(int seed) {
    const Image base = Shade([&](double x, double y) {
        const double n = Fbm(x / 100.0, y / 100.0, seed, 4);
        return Ramp({Colour{6, 26, 30}, Colour{18, 64, 70}, Colour{40, 96, 96}}, n);
    });
    return Finish(base,
                  WithScatter(seed, [](Canvas& c, cairo_t* cr, Scatter& r) {
                      const Colour tones[] = {{196, 84, 28}, {220, 150, 40}, {150, 40, 24}, {170, 150, 50}, {120, 70, 30}};
                      for (int i = 0; i < 70; ++i) {
                          const double x = r.GetRandom(kTableW), y = r.GetRandom(kTableH);
                          const double len = 18 + r.GetRandom(20);
                          // The bound has to match the number of tones; the same holds for the
                          // tone tables in Cubist and Squares.
                          const Colour tone = tones[r.GetRandom(5)];
                          cairo_save(cr);
                          cairo_translate(cr, x, y);
                          cairo_rotate(cr, r.GetRandom(628) / 100.0);
                          EllipsePath(cr, 3, 4, len, len * 0.42);
                          c.SetColour(theme::kBlack.WithAlpha(90));
                          c.Fill();
                          // From here the leaf lies along the x axis of its own rotated
                          // coordinates, tip to tip from -len to len, as two curves that bulge to
                          // either side. The stem below starts 6 pixels beyond one tip and doubles
                          // as the midrib.
                          cairo_move_to(cr, -len, 0);
                          cairo_curve_to(cr, -len * 0.4, -len * 0.55, len * 0.4, -len * 0.5, len, 0);
                          cairo_curve_to(cr, len * 0.4, len * 0.5, -len * 0.4, len * 0.55, -len, 0);
                          c.SetHorizontalGradient(-len, len, {tone.Lighter(0.2), tone, tone.Lighter(-0.3)});
                          c.Fill();
                          cairo_move_to(cr, -len - 6, 0);
                          cairo_line_to(cr, len * 0.9, 0);
                          c.SetColour(tone.Lighter(-0.45));
                          c.Stroke(1.2);
                          cairo_restore(cr);
                      }
                  }),
                  0.45);
}

// ---- patterns -----------------------------------------------------------------------

Image Plain(const Colour& light, const Colour& dark, int seed, double scale = 40) {
    // Mottled ground for the pattern pictures. It comes without a vignette, since the callers pass
    // it on to Finish; a larger scale gives broader patches.
    return Shade([&](double x, double y) { return Lerp(dark, light, Fbm(x / scale, y / scale, seed, 4)); });
}

Image Cityscape(int seed) {
    const Image base = Shade([&](double, double y) {
        // Depends on the height alone. Below y = 330 the ramp stays at its last colour.
        return Ramp({Colour{10, 12, 40}, Colour{46, 30, 90}, Colour{196, 90, 80}, Colour{240, 170, 90}}, y / 330.0);
    });
    return Finish(base,
                  WithScatter(seed, [](Canvas& c, cairo_t* cr, Scatter& r) {
                      // The far row comes first, paler, raised by 60 pixels and without windows,
                      // so that the near row covers its lower parts. Each block reaches down to
                      // the bottom edge, which leaves no gap under the raised ones.
                      for (int layer = 0; layer < 2; ++layer) {
                          double x = -10;
                          while (x < kTableW) {
                              const double w = 30 + r.GetRandom(50), h = 80 + r.GetRandom(layer ? 200 : 150);
                              const double top = kTableH - h - (layer ? 0 : 60);
                              cairo_rectangle(cr, x, top, w, kTableH - top);
                              c.SetColour(layer ? Colour{12, 12, 24} : Colour{40, 36, 70});
                              c.Fill();
                              if (layer)
                                  for (double wy = top + 8; wy < kTableH - 8; wy += 12)
                                      for (double wx = x + 5; wx < x + w - 6; wx += 9)
                                          if (r.GetRandom(3) == 0) {
                                              cairo_rectangle(cr, wx, wy, 4, 6);
                                              c.SetColour(Colour{255, 216, 120, 220});
                                              c.Fill();
                                          }
                              x += w + (layer ? 2 : 8);
                          }
                      }
                      // The stars stay above y = 160 and the highest possible roof is at 191, so
                      // drawing them last puts none of them in front of a building.
                      for (int i = 0; i < 60; ++i) {  // stars
                          cairo_arc(cr, r.GetRandom(kTableW), r.GetRandom(160), 0.8, 0, 2 * M_PI);
                          c.SetColour(Colour{255, 255, 230, 200});
                          c.Fill();
                      }
                  }),
                  0.2);
}

Image Cubist(int seed) {
    return Finish(Plain(Colour{214, 190, 150}, Colour{150, 120, 90}, seed),
                  WithScatter(seed, [](Canvas& c, cairo_t* cr, Scatter& r) {
                      const Colour tones[] = {{46, 84, 120}, {196, 140, 60}, {120, 50, 40}, {70, 110, 90}, {230, 210, 170}};
                      for (int i = 0; i < 46; ++i) {
                          const double cx = r.GetRandom(kTableW), cy = r.GetRandom(kTableH), s = 40 + r.GetRandom(110);
                          // A triangle or a four-sided shape, with even chances.
                          const int corners = 3 + r.GetRandom(2);
                          for (int k = 0; k < corners; ++k) {
                              // The jitter stays below 1 radian while the corners are at least
                              // 1.57 apart, so they keep their order round the centre and the
                              // outline can't cross itself.
                              const double a = k * 2 * M_PI / corners + r.GetRandom(100) / 100.0;
                              // No cairo_move_to is needed: without a current point, cairo_line_to
                              // starts the path there.
                              cairo_line_to(cr, cx + std::cos(a) * s, cy + std::sin(a) * s);
                          }
                          cairo_close_path(cr);
                          const Colour t = tones[r.GetRandom(5)];
                          c.SetColour(t.WithAlpha(110));
                          cairo_fill_preserve(cr);
                          c.SetColour(Colour{40, 30, 24, 120});
                          c.Stroke(2);
                      }
                  }),
                  0.4);
}

// Interlaced rings, row on row.
Image Knots(int seed) {
    return Finish(Plain(Colour{40, 86, 62}, Colour{14, 40, 28}, seed),
                  [](Canvas& c) {
                      cairo_t* cr = c.cr();
                      // The dark bands of all the rings go down before any gold. A band reaches
                      // 34.5 from its centre and a neighbour's gold 32.5, with centres 64 apart,
                      // so drawing ring by ring would let a band cover part of the gold beside it.
                      for (int pass = 0; pass < 2; ++pass)
                          for (int row = 0; row * 64 < kTableH + 64; ++row)
                              for (int col = 0; col * 64 < kTableW + 64; ++col) {
                                  const double cx = col * 64 + (row % 2) * 32, cy = row * 64;
                                  // Clears any current point, which cairo_arc would otherwise join
                                  // to the ring with a straight line.
                                  cairo_new_path(cr);
                                  cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
                                  c.SetColour(pass ? Colour{226, 190, 100} : Colour{10, 24, 16, 180});
                                  if (pass) {
                                      c.Stroke(5);
                                      cairo_arc(cr, cx, cy, 30, 0, 2 * M_PI);
                                      c.SetColour(Colour{140, 100, 40});
                                      c.Stroke(1.2);
                                  } else {
                                      c.Stroke(9);
                                  }
                              }
                  },
                  0.45);
}

Image Music(int seed) {
    return Finish(Plain(Colour{96, 24, 40}, Colour{44, 8, 18}, seed),
                  WithScatter(seed, [](Canvas& c, cairo_t* cr, Scatter& r) {
                      const Colour ink = theme::kGold.WithAlpha(110);
                      for (int staff = 0; staff < 5; ++staff) {
                          const double top = 40 + staff * 92;
                          for (int line = 0; line < 5; ++line) {
                              cairo_move_to(cr, 0, top + line * 9);
                              cairo_curve_to(cr, 200, top + line * 9 - 14, 440, top + line * 9 + 14, kTableW,
                                             top + line * 9);
                          }
                          c.SetColour(ink);
                          c.Stroke(1);
                          for (double x = 30 + r.GetRandom(30); x < kTableW - 20; x += 40 + r.GetRandom(40)) {
                              // The steps of 4.5 are half the line spacing of 9, so notes fall on
                              // the lines and in the spaces between them, apart from a slight sway
                              // of up to 4 pixels.
                              const double y = top + r.GetRandom(5) * 4.5 + (std::sin(x / 100.0) * 4);
                              cairo_save(cr);
                              cairo_translate(cr, x, y);
                              cairo_rotate(cr, -0.35);
                              EllipsePath(cr, 0, 0, 5.5, 3.8);
                              // Restoring before the fill is fine, as the path was already
                              // transformed when it was built and cairo_restore leaves it alone.
                              // The stem that follows needs the unrotated coordinates to stand
                              // upright.
                              cairo_restore(cr);
                              c.SetColour(ink);
                              c.Fill();
                              cairo_move_to(cr, x + 5, y);
                              cairo_line_to(cr, x + 5, y - 28);
                              c.Stroke(1.4);
                          }
                      }
                  }),
                  0.5);
}

// Whiplash curves and flowers in greens and gold on cream.
Image Nouveau(int seed) {
    return Finish(Plain(Colour{236, 226, 196}, Colour{206, 192, 156}, seed),
                  WithScatter(seed, [](Canvas& c, cairo_t* cr, Scatter& r) {
                      for (int i = 0; i < 14; ++i) {
                          const double x = i * 48.0 - 20;
                          // Starts 10 pixels below the picture so that the stem's cut end stays
                          // out of sight.
                          cairo_move_to(cr, x, kTableH + 10);
                          cairo_curve_to(cr, x + 80, 360, x - 60, 200, x + 40 + r.GetRandom(40), 60 + r.GetRandom(60));
                          c.SetColour(Colour{70, 110, 70, 170});
                          c.Stroke(3 + r.GetRandom(3));
                      }
                      for (int i = 0; i < 16; ++i) {
                          const double x = r.GetRandom(kTableW), y = 40 + r.GetRandom(300);
                          for (int p = 0; p < 5; ++p) {
                              const double a = p * 2 * M_PI / 5;
                              // The five petals go into one path and are filled once. They
                              // overlap, and with a translucent colour separate fills would show
                              // darker patches where they cross.
                              EllipsePath(cr, x + std::cos(a) * 9, y + std::sin(a) * 9, 8, 8);
                          }
                          c.SetColour(Colour{196, 120, 60, 190});
                          c.Fill();
                          cairo_arc(cr, x, y, 5, 0, 2 * M_PI);
                          c.SetColour(theme::kGoldDeep);
                          c.Fill();
                      }
                  }),
                  0.35);
}

Image Pollen(int seed) {
    return Finish(Plain(Colour{220, 150, 40}, Colour{150, 80, 20}, seed, 80),
                  WithScatter(seed, [](Canvas& c, cairo_t* cr, Scatter& r) {
                      for (int i = 0; i < 160; ++i) {
                          const double x = r.GetRandom(kTableW), y = r.GetRandom(kTableH), rad = 3 + r.GetRandom(26);
                          cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, rad);
                          cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.95, 0.6, 0.6);
                          // The colour fades to full transparency at the rim, so the grains have
                          // no hard edge and glow more strongly where they pile up.
                          cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.85, 0.4, 0);
                          cairo_set_source(cr, p);
                          cairo_arc(cr, x, y, rad, 0, 2 * M_PI);
                          cairo_fill(cr);
                          cairo_pattern_destroy(p);
                      }
                  }),
                  0.4);
}

// Dressed stones with runes cut into some of them.
Image RunicWall(int seed) {
    const Image base = Shade([&](double x, double y) {
        const int row = int(y) / 60;
        // Every other course is shifted by half a stone. For x = 100, y = 70 the row is 1, the
        // shift 55 and the column 1; the point lies 45 across and 10 down in its stone, so edge is
        // 10 and it shows plain stone face.
        const double off = (row % 2) * 55;
        const int col = int((x + off) / 110);
        const double lx = std::fmod(x + off, 110.0), ly = std::fmod(y, 60.0);
        const double edge = std::min({lx, 110 - lx, ly, 60 - ly});
        const double tone = Hash2(col, row, seed) * 0.3 + Fbm(x / 14.0, y / 14.0, seed, 3) * 0.7;
        Colour stone = Lerp(Colour{78, 76, 70}, Colour{150, 146, 134}, tone);
        if (edge < 3) return Colour{34, 32, 30};
        // A bevel between the mortar and the face: the change is -0.25 at 3 pixels from the edge
        // and dies away to nothing at 6.
        if (edge < 6) return stone.Lighter(-0.25 * (6 - edge) / 3);
        return stone;
    });
    return Finish(base,
                  WithScatter(seed, [](Canvas& c, cairo_t* cr, Scatter& r) {
                      for (int row = 0; row < 8; ++row)
                          for (int col = 0; col < 7; ++col) {
                              if (r.GetRandom(3) != 0) continue;
                              // Repeats the wall's half-stone shift, so the rune stands in the
                              // middle of its stone: row 1, column 1 covers x from 55 to 165 and
                              // gives cx = 110. A change to the stone size or the shift above has
                              // to be made here too.
                              const double cx = col * 110 + 55 - (row % 2) * 55, cy = row * 60 + 30;
                              cairo_move_to(cr, cx - 2, cy - 16);
                              cairo_line_to(cr, cx - 2, cy + 16);
                              // The upright stroke is already in the path; the shape adds one
                              // branch to it, and the Stroke at the end draws both together.
                              const int shape = r.GetRandom(3);
                              if (shape == 0) { cairo_move_to(cr, cx - 2, cy - 16); cairo_line_to(cr, cx + 10, cy - 6); }
                              if (shape == 1) { cairo_move_to(cr, cx - 2, cy - 6); cairo_line_to(cr, cx + 10, cy + 4); cairo_line_to(cr, cx - 2, cy + 12); }
                              if (shape == 2) { cairo_move_to(cr, cx - 12, cy - 10); cairo_line_to(cr, cx + 8, cy + 10); }
                              c.SetColour(Colour{24, 22, 20, 200});
                              c.Stroke(3);
                          }
                  }),
                  0.5);
}

Image Squares(int seed) {
    return Finish(Plain(Colour{30, 30, 40}, Colour{10, 10, 16}, seed),
                  WithScatter(seed, [](Canvas& c, cairo_t*, Scatter& r) {
                      const Colour tones[] = {{30, 90, 150}, {150, 40, 60}, {40, 120, 90}, {200, 150, 50}, {90, 60, 140}};
                      // Ten rows of 48 fit the height exactly, while the fourteenth column is cut
                      // off by the right edge. A tile is 42 wide, which leaves 6 pixels of ground
                      // between tiles.
                      for (int y = 0; y < kTableH; y += 48)
                          for (int x = 0; x < kTableW; x += 48) {
                              const Colour t = tones[r.GetRandom(5)];
                              c.RoundedRect(x + 3, y + 3, 42, 42, 4);
                              c.SetVerticalGradient(y, y + 48, {t.Lighter(0.25), t, t.Lighter(-0.3)});
                              c.Fill();
                              c.RoundedRect(x + 3.5, y + 3.5, 41, 41, 4);
                              c.SetColour(theme::kWhite.WithAlpha(40));
                              c.Stroke(1);
                          }
                  }),
                  0.45);
}

// A Greek key frieze in black on terracotta, band under band.
Image TrojanHorse(int seed) {
    return Finish(Plain(Colour{196, 104, 56}, Colour{150, 70, 36}, seed),
                  [](Canvas& c) {
                      cairo_t* cr = c.cr();
                      for (int band = 0; band < 4; ++band) {
                          const double top = 30 + band * 120;
                          cairo_rectangle(cr, 0, top, kTableW, 4);
                          cairo_rectangle(cr, 0, top + 52, kTableW, 4);
                          c.SetColour(Colour{30, 20, 16});
                          c.Fill();
                          // Sixteen separate hooks per band, each begun with its own cairo_move_to
                          // and spiralling inwards. They are collected in one path and drawn by
                          // the Stroke after the loop.
                          for (double x = 0; x < kTableW; x += 40) {
                              cairo_move_to(cr, x, top + 46);
                              cairo_line_to(cr, x, top + 12);
                              cairo_line_to(cr, x + 30, top + 12);
                              cairo_line_to(cr, x + 30, top + 38);
                              cairo_line_to(cr, x + 12, top + 38);
                              cairo_line_to(cr, x + 12, top + 24);
                              cairo_line_to(cr, x + 20, top + 24);
                          }
                          c.SetColour(Colour{30, 20, 16});
                          c.Stroke(4);
                      }
                  },
                  0.45);
}

Image Wicker(int seed) {
    const Image base = Shade([&](double x, double y) {
        constexpr double kCell = 24;
        const int cx = int(x / kCell), cy = int(y / kCell);
        const double lx = std::fmod(x, kCell) / kCell, ly = std::fmod(y, kCell) / kCell;
        // Cells alternate like a chessboard between strands running across and strands running
        // down. An across cell is shaded by its height, the other kind by its width.
        const bool across = (cx + cy) % 2 == 0;
        const double along = across ? ly : lx;
        const double round = std::sin(along * M_PI);
        // Splits the cell into three strands of 8 pixels; the first 8 per cent of each is darkened
        // below as the gap between strands.
        const double strand = std::fmod((across ? ly : lx) * 3, 1.0);
        Colour c = Lerp(Colour{120, 80, 36}, Colour{226, 184, 116}, round * 0.8 + Fbm(x / 5.0, y / 5.0, seed, 2) * 0.2);
        if (strand < 0.08) c = c.Lighter(-0.3);
        return c;
    });
    return Finish(base, nullptr, 0.45);
}

// Raked sand in rings round three stones.
Image Zen(int seed) {
    // Centre x, centre y and radius of each stone. The raked rings and the stones themselves both
    // read this table, so they move together.
    const double stones[3][3] = {{170, 150, 40}, {450, 300, 55}, {300, 380, 28}};
    const Image base = Shade([&](double x, double y) {
        double best = 1e9;
        // Distance to the nearest stone's edge. Taking the smallest makes the rings of two stones
        // meet where they are equally far away.
        for (const auto& s : stones) best = std::min(best, std::hypot(x - s[0], y - s[1]) - s[2]);
        // Within 110 pixels of a stone the rake lines follow its outline; further out they run
        // across the picture in gentle waves. Either way the cosine below repeats about every 20
        // pixels.
        const double lines = best < 110 ? best : y + 20 * std::sin(x / 80.0);
        const double ridge = 0.5 + 0.5 * std::cos(lines / 3.2);
        return Lerp(Colour{190, 182, 164}, Colour{236, 230, 214}, ridge * 0.7 + Fbm(x / 3.0, y / 3.0, seed, 1) * 0.3);
    });
    return Finish(base,
                  [stones](Canvas& c) {
                      cairo_t* cr = c.cr();
                      for (const auto& s : stones) {
                          EllipsePath(cr, s[0] + 6, s[1] + 8, s[2], s[2] * 0.8);
                          c.SetColour(theme::kBlack.WithAlpha(90));
                          c.Fill();
                          EllipsePath(cr, s[0], s[1], s[2], s[2] * 0.8);
                          cairo_pattern_t* p = cairo_pattern_create_radial(s[0] - s[2] * 0.3, s[1] - s[2] * 0.4, 2,
                                                                           s[0], s[1], s[2]);
                          cairo_pattern_add_color_stop_rgb(p, 0, 0.55, 0.55, 0.52);
                          cairo_pattern_add_color_stop_rgb(p, 1, 0.18, 0.18, 0.17);
                          cairo_set_source(cr, p);
                          cairo_fill(cr);
                          cairo_pattern_destroy(p);
                      }
                  },
                  0.35);
}

// ---- tabletops through the year ---------------------------------------------------------

enum class Season { Fall, Spring, Summer, Winter };

Image Tabletop(Season season, int seed) {
    const Colour light = season == Season::Winter ? Colour{170, 140, 110} : Colour{168, 110, 60};
    const Colour dark = season == Season::Winter ? Colour{90, 70, 56} : Colour{76, 40, 18};
    return Finish(WoodBase(light, dark, seed),
                  [season, seed](Canvas& c) {
                      // The switch below takes nothing from this sequence, so an item uses four
                      // draws whatever the season: side, place along it, distance in, and turn.
                      // Drawing a random number inside one season's case would move that season's
                      // later items.
                      Scatter r(seed);
                      cairo_t* cr = c.cr();
                      auto around = [&](double& x, double& y) {
                          // Along the edges, leaving the middle of the table clear.
                          const int side = r.GetRandom(4);
                          // Sides 0 and 1 are the top and bottom, 2 and 3 the left and right. With
                          // side 2, t = 0.5 and in = 30 the item lands at (30, 240). Items stay
                          // within 70 pixels of an edge, with the bottom and left favoured because
                          // the end values 0 and 3 come up half as often.
                          const double t = r.GetRandom(1000) / 1000.0;
                          const double in = r.GetRandom(70);
                          x = side < 2 ? t * kTableW : (side == 2 ? in : kTableW - in);
                          y = side >= 2 ? t * kTableH : (side == 0 ? in : kTableH - in);
                      };
                      for (int i = 0; i < 60; ++i) {
                          double x, y;
                          around(x, y);
                          cairo_save(cr);
                          cairo_translate(cr, x, y);
                          cairo_rotate(cr, r.GetRandom(628) / 100.0);
                          switch (season) {
                          // The braces are needed because t is initialised here, and C++ doesn't
                          // allow a jump to a later case past an initialisation in the same scope.
                          case Season::Fall: {
                              const Colour t = i % 3 == 0 ? Colour{200, 70, 24} : i % 3 == 1 ? Colour{226, 160, 40} : Colour{150, 40, 20};
                              for (int lobe = 0; lobe < 5; ++lobe) {
                                  // Five lobes fan out around straight up in steps of 0.6 radians,
                                  // and the stem points the opposite way.
                                  const double a = -M_PI / 2 + (lobe - 2) * 0.6;
                                  EllipsePath(cr, std::cos(a) * 9, std::sin(a) * 9, 9, 4.5);
                              }
                              c.SetColour(t);
                              c.Fill();
                              cairo_move_to(cr, 0, 0);
                              cairo_line_to(cr, 0, 14);
                              c.SetColour(t.Lighter(-0.4));
                              c.Stroke(1.5);
                              break;
                          }
                          case Season::Spring:
                              for (int p = 0; p < 5; ++p) {
                                  const double a = p * 2 * M_PI / 5;
                                  EllipsePath(cr, std::cos(a) * 6, std::sin(a) * 6, 6, 6);
                              }
                              c.SetColour(i % 2 ? Colour{250, 196, 214} : Colour{255, 240, 246});
                              c.Fill();
                              cairo_arc(cr, 0, 0, 3, 0, 2 * M_PI);
                              c.SetColour(Colour{240, 200, 80});
                              c.Fill();
                              break;
                          case Season::Summer:
                              // Fifteen of the 60 items are sunflowers; the rest are leaves.
                              if (i % 4 == 0) {
                                  for (int p = 0; p < 12; ++p) {
                                      const double a = p * 2 * M_PI / 12;
                                      EllipsePath(cr, std::cos(a) * 13, std::sin(a) * 13, 7, 3);
                                  }
                                  c.SetColour(Colour{250, 200, 40});
                                  c.Fill();
                                  cairo_arc(cr, 0, 0, 8, 0, 2 * M_PI);
                                  c.SetColour(Colour{90, 50, 20});
                                  c.Fill();
                              } else {
                                  EllipsePath(cr, 0, 0, 12, 5);
                                  c.SetColour(Colour{70, 140, 50});
                                  c.Fill();
                              }
                              break;
                          case Season::Winter:
                              for (int arm = 0; arm < 6; ++arm) {
                                  cairo_move_to(cr, 0, 0);
                                  cairo_line_to(cr, std::cos(arm * M_PI / 3) * 9, std::sin(arm * M_PI / 3) * 9);
                              }
                              c.SetColour(Colour{250, 252, 255, 230});
                              c.Stroke(1.6);
                              break;
                          }
                          cairo_restore(cr);
                      }
                      if (season == Season::Winter) {
                          // Frost creeping in from the corners.
                          cairo_pattern_t* p = cairo_pattern_create_radial(kTableW / 2.0, kTableH / 2.0, 180,
                                                                           kTableW / 2.0, kTableH / 2.0, 420);
                          // Clear within 180 pixels of the middle. The corners, 400 away, get
                          // about 0.5 of white. This comes after the loop, so the frost also lies
                          // over the snowflakes.
                          cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
                          cairo_pattern_add_color_stop_rgba(p, 1, 0.92, 0.96, 1, 0.55);
                          cairo_set_source(cr, p);
                          cairo_paint(cr);
                          cairo_pattern_destroy(p);
                      }
                  },
                  0.4);
}

// ---- previews -----------------------------------------------------------------------

// Area-averaged down to the preview size.
Image Shrink(const Image& in, int w, int h) {
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Each output pixel averages its own block of source pixels; going from 640 to 92, the
            // first two columns take 0..5 and 6..12, with no gap or overlap. The max keeps a block
            // at least one pixel wide, so n can't be zero even if the source is smaller than the
            // target.
            const int x0 = x * in.width / w, x1 = std::max(x0 + 1, (x + 1) * in.width / w);
            const int y0 = y * in.height / h, y1 = std::max(y0 + 1, (y + 1) * in.height / h);
            int r = 0, g = 0, b = 0, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const RGBA& p = in.At(sx, sy);
                    r += p.red, g += p.green, b += p.blue, ++n;
                }
            // The averages are rounded down, and the source's alpha is dropped in favour of full
            // opacity.
            out.At(x, y) = RGBA{uint8_t(r / n), uint8_t(g / n), uint8_t(b / n), 255};
        }
    return out;
}

// Four backgrounds dealt like cards, with a question mark over them.
Image DrawRandomPreview(const std::vector<Image>& previews, FontLibrary& fonts) {
    Canvas c(kTablePreviewWidth, kTablePreviewHeight);
    cairo_t* cr = c.cr();
    c.SetVerticalGradient(0, kTablePreviewHeight, {theme::kNavyLight, theme::kNavyDark});
    cairo_paint(cr);
    // Positions in the maker list of AddTableBackgrounds: green felt, the plain sky, marbled paper
    // and the spring table. They aren't checked against the size of previews, so it must hold at
    // least 22 pictures, and reordering the list changes which ones appear.
    const int picks[4] = {4, 16, 7, 21};
    for (int i = 0; i < 4; ++i) {
        const Image small = Shrink(previews[static_cast<size_t>(picks[i])], 92, 69);
        cairo_save(cr);
        cairo_translate(cr, 40 + i * 48, 62 + (i % 2) * 18);
        cairo_rotate(cr, -0.25 + i * 0.17);
        cairo_rectangle(cr, -48, -37, 96, 73);
        c.SetColour(theme::kBlack.WithAlpha(90));
        c.Fill();
        // The cream card is 96 by 73 and the picture on it 92 by 69, which leaves a border of 2
        // pixels on every side.
        cairo_rectangle(cr, -49, -38, 96, 73);
        c.SetColour(theme::kCream);
        c.Fill();
        c.DrawImage(small, -47, -36);
        cairo_restore(cr);
    }
    DrawBigQuestionMark(c, fonts, kTablePreviewWidth / 2.0, kTablePreviewHeight / 2.0);
    return c.ToImage();
}

}  // namespace

// Draws, encodes and packs the backgrounds and their previews, then builds the random-choice card
// from those previews. A picture's place in the list decides its resource number, so inserting one
// in the middle renumbers the ones after it.
void AddTableBackgrounds(Pack& pack, FontLibrary& fonts) {
    using Maker = std::function<Image()>;
    // In the catalogue's order of names.
    const std::array<Maker, 27> makers = {
        [] { return Beach(11); },
        [] { return Cityscape(12); },
        [] { return Cubist(13); },
        [] { return Felt(Colour{40, 92, 176}, Colour{8, 26, 72}, 14); },
        [] { return Felt(Colour{34, 140, 80}, Colour{6, 54, 28}, 15); },
        [] { return Felt(Colour{170, 36, 46}, Colour{60, 8, 14}, 16); },
        [] { return Knots(17); },
        [] { return MarbledPaper(18); },
        [] { return BrushedMetal(Colour{170, 176, 186}, 19); },
        [] { return Music(20); },
        [] { return Nouveau(21); },
        [] { return Pollen(22); },
        [] { return PoolOfLeaves(23); },
        [] { return RainyPane(24); },
        [] { return RunicWall(25); },
        [] { return Rust(26); },
        [] { return Sky(27, false); },
        [] { return Sky(28, true); },
        [] { return Squares(29); },
        [] { return SteelPlate(30); },
        [] { return Tabletop(Season::Fall, 31); },
        [] { return Tabletop(Season::Spring, 32); },
        [] { return Tabletop(Season::Summer, 33); },
        [] { return Tabletop(Season::Winter, 34); },
        [] { return TrojanHorse(35); },
        [] { return Wicker(36); },
        [] { return Zen(37); },
    };
    // Each picture is drawn and encoded on its own, so a few threads share
    // the work; the pack takes them in order, so its bytes stay the same.
    struct Made {
        // The encoded full picture and preview, ready for the pack.
        std::vector<uint8_t> full, small;
        // The preview is also kept unencoded, because DrawRandomPreview needs its pixels later.
        Image preview;
    };
    // Sized before the threads start, so the elements don't move while they are being filled. A
    // worker writes only to the entry whose index it drew, which is why no lock is needed.
    std::vector<Made> made(makers.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands each index to exactly one worker, and a worker that finishes
        // early simply takes the next. Anything the makers or the encoder use must therefore be
        // free of shared state that changes.
        for (size_t i = next++; i < makers.size(); i = next++) {
            Image full = makers[i]();
            // Has to come before the encoding, which moves full away.
            made[i].preview = Shrink(full, kTablePreviewWidth, kTablePreviewHeight);
            made[i].full = EncodeSprite(OneCel(std::move(full)));
            made[i].small = EncodeSprite(OneCel(made[i].preview));
        }
    };
    // hardware_concurrency may return 0 when the count is unknown, and the clamp turns that into
    // 1. The calling thread works too, so one is taken off: eight cores give three helpers, one
    // core gives none.
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency(), 1u, 4u) - 1;
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < helpers; ++t) threads.emplace_back(work);
    work();
    // made may be read only after this, since the joins guarantee that the helpers have finished
    // writing.
    for (std::thread& t : threads) t.join();
    std::vector<Image> previews;
    // Packing runs on one thread in list order, whatever order the pictures were finished in.
    for (size_t i = 0; i < made.size(); ++i) {
        const int number = kFirstTableBackground + static_cast<int>(i);
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, std::move(made[i].full));
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number + kPreviewOffset, std::move(made[i].small));
        previews.push_back(std::move(made[i].preview));
    }
    AddKitSprite(pack, kRandomTablePreview, OneCel(DrawRandomPreview(previews, fonts)));
}
