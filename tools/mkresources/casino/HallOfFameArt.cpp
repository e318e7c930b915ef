// The hall of fame: a wine silk wall under a gilt cornice, ten portraits
// in gilt frames on crimson velvet, each with a brass plaque whose ivory
// enamel takes the dark print of the record and whose night-blue band takes
// the gold game and the white date; and the golden burst that announces a
// new record over whatever room is showing.

#include "mkresources/casino/HallOfFameArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace halloffame;

constexpr Colour kSilkTop{52, 10, 28};
constexpr Colour kSilk{74, 16, 38};
constexpr Colour kSilkDeep{28, 6, 16};
constexpr Colour kVelvetLit{168, 46, 62};
constexpr Colour kVelvet{108, 20, 38};
constexpr Colour kVelvetDeep{42, 6, 16};
constexpr Colour kEnamelTop{253, 249, 236};
constexpr Colour kEnamelBottom{238, 228, 202};
constexpr Colour kBandTop{30, 42, 92};
constexpr Colour kBandBottom{10, 14, 40};
constexpr Colour kBrown{70, 44, 10};
constexpr Colour kLamp{255, 214, 150};

// Where the plaque's enamel ends and its band begins (rows of the cel):
// dark print reaches row 67, the game's gold starts at row 69.
constexpr double kEnamelStart = 18.5, kHeadingEnd = 38, kRule = 68, kBandEnd = 96;
// The plaque's brass body inside its cel.
constexpr double kBodyX = 2, kBodyY = 14, kBodyW = 212, kBodyH = 86;

void RoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// A diagonal gilt gradient: light from the top left.
void SetGilt(Canvas& c, double x0, double y0, double x1, double y1) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    const Colour stops[] = {kGoldLight.Lighter(0.3), kGold, kGoldDeep, kGold.Lighter(0.1), kGoldDeep.Lighter(-0.4)};
    const double at[] = {0, 0.25, 0.5, 0.7, 1};
    for (int i = 0; i < 5; ++i)
        cairo_pattern_add_color_stop_rgb(p, at[i], stops[i].r / 255.0, stops[i].g / 255.0, stops[i].b / 255.0);
    cairo_set_source(c.cr(), p);
    cairo_pattern_destroy(p);
}

// A small domed brass stud centred on (cx, cy).
void Stud(Canvas& c, double cx, double cy, double r) {
    cairo_arc(c.cr(), cx + 0.6, cy + 0.8, r, 0, 2 * M_PI);
    c.SetColour(kBlack.WithAlpha(110));
    c.Fill();
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.4, cy - r * 0.4, 0, cx, cy, r);
    cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.96, 0.8);
    cairo_pattern_add_color_stop_rgb(p, 0.5, kGold.r / 255.0, kGold.g / 255.0, kGold.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, kBrown.r / 255.0, kBrown.g / 255.0, kBrown.b / 255.0);
    cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(c.cr(), p);
    c.Fill();
    cairo_pattern_destroy(p);
}

// A fine grain of `amount` levels on the visible pixels only.
Image Speckled(Image image, int seed, int amount) {
    Image grain = lobbypaint::Grained(image, seed, amount);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        if (image.pixels[i].alpha == 0) continue;
        grain.pixels[i].alpha = image.pixels[i].alpha;
        image.pixels[i] = grain.pixels[i];
    }
    return image;
}

// ---- the wall ----------------------------------------------------------------------------

Image DrawWall() {
    Canvas c(kScreenWidth, kScreenHeight);
    cairo_t* cr = c.cr();
    c.SetVerticalGradient(0, kScreenHeight, {kSilkTop, kSilk, kSilk, kSilkDeep});
    cairo_paint(cr);
    // Damask: a lattice of fine lines with a lozenge at every crossing.
    cairo_save(cr);
    LatticePath(cr, kScreenWidth, kScreenHeight, 32);
    c.SetColour(kGold.WithAlpha(16));
    c.Stroke(1);
    for (int y = 0; y <= kScreenHeight + 16; y += 16)
        for (int x = (y / 16) % 2 == 0 ? 0 : 16; x <= kScreenWidth; x += 32) {
            cairo_move_to(cr, x, y - 4);
            cairo_line_to(cr, x + 3, y);
            cairo_line_to(cr, x, y + 4);
            cairo_line_to(cr, x - 3, y);
            cairo_close_path(cr);
        }
    c.SetColour(kGold.WithAlpha(24));
    c.Fill();
    cairo_restore(cr);
    // A pool of warm light on each record, from a lamp above it.
    for (int i = 0; i < kRecords; ++i) {
        const double cx = PortraitLeft(i) + 150, cy = PortraitTop(i) + 30;
        lobbypaint::EvenGlow(c, cx, cy, 170, kLamp, 0.13);
    }
    // The pilaster between the columns: dark wood, gilt fluting.
    const double px = 320, pw = 10;
    cairo_rectangle(cr, px, 0, pw, kScreenHeight);
    c.SetHorizontalGradient(px, px + pw, {Colour{40, 18, 10}, Colour{92, 50, 24}, Colour{30, 12, 6}});
    c.Fill();
    for (double fx : {px + 2.5, px + 5, px + 7.5}) {
        cairo_rectangle(cr, fx - 0.5, 0, 1, kScreenHeight);
        c.SetVerticalGradient(0, kScreenHeight, {kGoldLight.WithAlpha(200), kGoldDeep.WithAlpha(160), kGold.WithAlpha(200)});
        c.Fill();
    }
    // The cornice and the skirting.
    cairo_rectangle(cr, 0, 0, kScreenWidth, 5);
    c.SetVerticalGradient(0, 5, {kGoldLight, kGold, kGoldDeep.Lighter(-0.4)});
    c.Fill();
    cairo_rectangle(cr, 0, 5, kScreenWidth, 3);
    c.SetVerticalGradient(5, 8, {kBlack.WithAlpha(150), kBlack.WithAlpha(0)});
    c.Fill();
    cairo_rectangle(cr, 0, kScreenHeight - 5, kScreenWidth, 5);
    c.SetVerticalGradient(kScreenHeight - 5, kScreenHeight, {kGoldDeep, Colour{60, 26, 12}, Colour{30, 12, 6}});
    c.Fill();
    return lobbypaint::Grained(c.ToImage(), kWall, 2);
}

// ---- recesses and frames --------------------------------------------------------------------

// The velvet behind one portrait: lit from above, the light gathering
// behind the head.
void Recess(Canvas& c, double x, double y) {
    cairo_t* cr = c.cr();
    const double l = x + kFrameOuter.left + 2, t = y + kFrameOuter.top + 2;
    const double w = kFrameOuter.right - kFrameOuter.left - 4, h = kFrameOuter.bottom - kFrameOuter.top - 4;
    cairo_save(cr);
    RoundedRectPath(cr, l, t, w, h, 4);
    cairo_clip(cr);
    cairo_pattern_t* p = cairo_pattern_create_radial(x + 50, y + 24, 4, x + 50, y + 40, 70);
    cairo_pattern_add_color_stop_rgb(p, 0, kVelvetLit.r / 255.0, kVelvetLit.g / 255.0, kVelvetLit.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 0.55, kVelvet.r / 255.0, kVelvet.g / 255.0, kVelvet.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, kVelvetDeep.r / 255.0, kVelvetDeep.g / 255.0, kVelvetDeep.b / 255.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    // The halo of the picture light, bright behind the head and shoulders
    // so that a dark shadow figure stands out against it, and folds of
    // the velvet.
    lobbypaint::EvenGlow(c, x + 50, y + 34, 52, Colour{255, 214, 170}, 0.62);
    lobbypaint::EvenGlow(c, x + 50, y + 26, 30, Colour{255, 236, 200}, 0.4);
    for (int k = 0; k < 7; ++k) {
        const double fx = x + 8 + k * 14;
        cairo_rectangle(cr, fx, t, 7, h);
        c.SetHorizontalGradient(fx, fx + 7, {kBlack.WithAlpha(0), kBlack.WithAlpha(26), kBlack.WithAlpha(0)});
        c.Fill();
    }
    cairo_restore(cr);
}

Image DrawRecesses() {
    Canvas c(kScreenWidth, kScreenHeight);
    for (int i = 0; i < kRecords; ++i) Recess(c, PortraitLeft(i), PortraitTop(i));
    Image out = Speckled(c.ToImage(), kRecesses, 3);
    for (RGBA& p : out.pixels)
        if (p.alpha > 0) p.alpha = 255;
    return out;
}

// One gilt frame: a moulding round the window, a groove along its middle,
// rosettes at the corners and the frame's shade falling into the window.
void Frame(Canvas& c, double x, double y) {
    cairo_t* cr = c.cr();
    const double ol = x + kFrameOuter.left, ot = y + kFrameOuter.top;
    const double ow = kFrameOuter.right - kFrameOuter.left, oh = kFrameOuter.bottom - kFrameOuter.top;
    const double wl = x + kWindow.left, wt = y + kWindow.top;
    const double ww = kWindow.right - kWindow.left, wh = kWindow.bottom - kWindow.top;
    // The shade the frame casts into the window, over the portrait.
    cairo_save(cr);
    cairo_rectangle(cr, wl, wt, ww, wh);
    cairo_clip(cr);
    cairo_rectangle(cr, wl, wt, ww, 6);
    c.SetVerticalGradient(wt, wt + 6, {kBlack.WithAlpha(140), kBlack.WithAlpha(0)});
    c.Fill();
    cairo_rectangle(cr, wl, wt, 5, wh);
    c.SetHorizontalGradient(wl, wl + 5, {kBlack.WithAlpha(110), kBlack.WithAlpha(0)});
    c.Fill();
    cairo_restore(cr);
    // The moulding.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    RoundedRectPath(cr, ol, ot, ow, oh, 5);
    RoundedRectPath(cr, wl, wt, ww, wh, 3);
    SetGilt(c, ol, ot, ol + ow, ot + oh);
    c.Fill();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    // Light on the outer edge, a dark lip at the window.
    RoundedRectPath(cr, ol + 0.5, ot + 0.5, ow - 1, oh - 1, 4.5);
    c.SetColour(kGoldLight.Lighter(0.4).WithAlpha(200));
    c.Stroke(1);
    RoundedRectPath(cr, wl - 0.5, wt - 0.5, ww + 1, wh + 1, 3.5);
    c.SetColour(kBrown);
    c.Stroke(1);
    // The groove.
    RoundedRectPath(cr, ol + 3, ot + 3, ow - 6, oh - 6, 4);
    c.SetColour(kBrown.WithAlpha(170));
    c.Stroke(1);
    RoundedRectPath(cr, ol + 4, ot + 4, ow - 8, oh - 8, 3.5);
    c.SetColour(kGoldLight.WithAlpha(150));
    c.Stroke(0.8);
    // Rosettes at the corners, and a crest at the middle of the top.
    for (double cx : {ol + 3, ol + ow - 3})
        for (double cy : {ot + 3, ot + oh - 3}) Stud(c, cx, cy, 2.6);
    Stud(c, ol + ow / 2, ot + 1.8, 2.2);
}

Image DrawFrames() {
    Canvas c(kScreenWidth, kScreenHeight);
    // A soft shadow of every frame on the wall and the plaques, down and
    // to the right.
    {
        Canvas shape(kScreenWidth, kScreenHeight);
        for (int i = 0; i < kRecords; ++i) {
            const double x = PortraitLeft(i), y = PortraitTop(i);
            RoundedRectPath(shape.cr(), x + kFrameOuter.left, y + kFrameOuter.top, kFrameOuter.right - kFrameOuter.left,
                            kFrameOuter.bottom - kFrameOuter.top, 5);
        }
        shape.SetColour(kBlack);
        shape.Fill();
        Image shadow = DropShadow(shape.ToImage(), 2, 2, 2, 150);
        // Only outside the frames: inside, the window shows the portrait.
        const Image body = shape.ToImage();
        for (size_t k = 0; k < shadow.pixels.size(); ++k)
            if (body.pixels[k].alpha > 0) shadow.pixels[k].alpha = 0;
        c.DrawImage(shadow, 0, 0);
    }
    for (int i = 0; i < kRecords; ++i) Frame(c, PortraitLeft(i), PortraitTop(i));
    return c.ToImage();
}

// ---- the plaque ----------------------------------------------------------------------------

Image DrawPlaque() {
    Canvas c(kPlaqueWidth - 3, kPlaqueHeight - 3);
    cairo_t* cr = c.cr();
    // The brass.
    RoundedRectPath(cr, kBodyX, kBodyY, kBodyW, kBodyH, 7);
    SetGilt(c, kBodyX, kBodyY, kBodyX + kBodyW * 0.35, kBodyY + kBodyH * 1.4);
    cairo_fill_preserve(cr);
    c.SetColour(kBrown);
    c.Stroke(1);
    RoundedRectPath(cr, kBodyX + 1.5, kBodyY + 1.5, kBodyW - 3, kBodyH - 3, 6);
    c.SetColour(kGoldLight.Lighter(0.4).WithAlpha(190));
    c.Stroke(1);
    const double il = kBodyX + 5, ir = kBodyX + kBodyW - 5;
    // The enamel for the dark print, shaded under the brass's top edge.
    cairo_save(cr);
    RoundedRectPath(cr, il, kEnamelStart, ir - il, kBandEnd - kEnamelStart, 4);
    cairo_clip(cr);
    cairo_rectangle(cr, il, kEnamelStart, ir - il, kRule - kEnamelStart);
    c.SetVerticalGradient(kEnamelStart, kRule, {kEnamelTop, kEnamelBottom});
    c.Fill();
    // A champagne heading strip for the category.
    cairo_rectangle(cr, il, kEnamelStart, ir - il, kHeadingEnd - kEnamelStart);
    c.SetVerticalGradient(kEnamelStart, kHeadingEnd, {Colour{246, 234, 198}, Colour{236, 220, 178}});
    c.Fill();
    cairo_rectangle(cr, il + 14, kHeadingEnd - 0.5, ir - il - 28, 1);
    c.SetHorizontalGradient(il + 14, ir - 14, {kGoldDeep.WithAlpha(0), kGoldDeep, kGoldDeep.WithAlpha(0)});
    c.Fill();
    cairo_rectangle(cr, il, kEnamelStart, ir - il, 3);
    c.SetVerticalGradient(kEnamelStart, kEnamelStart + 3, {Colour{150, 120, 60, 150}, Colour{150, 120, 60, 0}});
    c.Fill();
    // Fine engraved rules and corner flourishes on the enamel's ends.
    for (int side = -1; side <= 1; side += 2) {
        const double ex = side < 0 ? il + 3.5 : ir - 3.5;
        cairo_move_to(cr, ex, kEnamelStart + 5);
        cairo_line_to(cr, ex, kRule - 5);
        c.SetColour(kGoldDeep.WithAlpha(150));
        c.Stroke(1);
        furniture::GoldDiamond(c, ex, (kEnamelStart + kRule) / 2, 2.2, 4);
    }
    // The band for the gold game and the white date.
    cairo_rectangle(cr, il, kRule + 1, ir - il, kBandEnd - kRule - 1);
    c.SetVerticalGradient(kRule + 1, kBandEnd, {kBandTop, furniture::kLacquer, kBandBottom});
    c.Fill();
    cairo_rectangle(cr, il, kRule + 1, ir - il, 2);
    c.SetColour(kBlack.WithAlpha(90));
    c.Fill();
    cairo_restore(cr);
    // The gilt rule between them.
    cairo_rectangle(cr, il, kRule, ir - il, 1);
    c.SetHorizontalGradient(il, ir, {kGoldDeep.Lighter(-0.3), kGoldDeep, kGold, kGoldDeep, kGoldDeep.Lighter(-0.3)});
    c.Fill();
    // Studs at the brass's right corners; the left end goes under the
    // portrait's frame.
    Stud(c, ir + 0.5, kBodyY + 3, 1.8);
    Stud(c, ir + 0.5, kBodyY + kBodyH - 3, 1.8);
    return furniture::WithDropShadow(c.ToImage(), 3);
}

// ---- the record burst ----------------------------------------------------------------------

// A line of capitals in gilt: a dark outline, a drop shadow and a fill
// that runs from pale gold at the top to deep gold at the foot.
void GiltLettering(Canvas& c, FontFace& face, const std::string& text, double cx, double top, double alpha) {
    const TextMask m = RenderLine(face, lobbypaint::Wide(text));
    const double x = std::round(cx - m.width / 2.0), y = std::round(top);
    c.DrawMask(m.coverage, m.width, m.height, x + 3, y + 4, kBlack.WithAlpha(static_cast<int>(150 * alpha)));
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx)
            if (dx * dx + dy * dy <= 5 && (dx || dy))
                c.DrawMask(m.coverage, m.width, m.height, x + dx, y + dy, Colour{60, 30, 4, static_cast<int>(255 * alpha)});
    Image fill(m.width, m.height);
    const int capTop = m.baseline - face.CapHeight();
    for (int row = 0; row < m.height; ++row) {
        const double t = std::clamp((row - capTop) / static_cast<double>(std::max(1, face.CapHeight())), 0.0, 1.0);
        Colour ink = t < 0.45 ? Mix(Colour{255, 250, 220}, kGoldLight, t / 0.45) : Mix(kGold, kGoldDeep, (t - 0.45) / 0.55);
        for (int col = 0; col < m.width; ++col) {
            const int a = m.coverage[static_cast<size_t>(row) * m.width + col];
            if (a == 0) continue;
            fill.At(col, row) = RGBA{uint8_t(ink.r), uint8_t(ink.g), uint8_t(ink.b), uint8_t(a * alpha)};
        }
    }
    c.DrawImage(fill, x, y);
}

// One firework: `sparks` trails leaving (cx, cy), `age` 0..1 of its life.
void Firework(Canvas& c, double cx, double cy, double reach, int sparks, double age, const Colour& colour, double turn) {
    cairo_t* cr = c.cr();
    if (age <= 0 || age > 1) return;
    const double r = reach * std::sqrt(age), fall = 18 * age * age, fade = 1 - age * age;
    if (age < 0.25) lobbypaint::Glow(c, cx, cy, reach * 0.6, Colour{255, 240, 200}, 0.6 * (1 - age * 4));
    for (int k = 0; k < sparks; ++k) {
        const double a = turn + 2 * M_PI * k / sparks;
        const double ex = cx + std::cos(a) * r, ey = cy + std::sin(a) * r + fall;
        const double sx = cx + std::cos(a) * r * 0.55, sy = cy + std::sin(a) * r * 0.55 + fall * 0.5;
        cairo_pattern_t* p = cairo_pattern_create_linear(sx, sy, ex, ey);
        cairo_pattern_add_color_stop_rgba(p, 0, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 0);
        cairo_pattern_add_color_stop_rgba(p, 1, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 0.9 * fade);
        cairo_move_to(cr, sx, sy);
        cairo_line_to(cr, ex, ey);
        cairo_set_source(cr, p);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        c.Stroke(2.6);
        cairo_pattern_destroy(p);
        cairo_arc(cr, ex, ey, 2.2, 0, 2 * M_PI);
        c.SetColour(Colour{255, 250, 230, static_cast<int>(255 * fade)});
        c.Fill();
    }
}

// A four-pointed twinkle.
void Twinkle(Canvas& c, double cx, double cy, double r, double alpha) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, cx, cy - r);
    cairo_curve_to(cr, cx, cy, cx, cy, cx + r, cy);
    cairo_curve_to(cr, cx, cy, cx, cy, cx, cy + r);
    cairo_curve_to(cr, cx, cy, cx, cy, cx - r, cy);
    cairo_curve_to(cr, cx, cy, cx, cy, cx, cy - r);
    c.SetColour(Colour{255, 248, 220, static_cast<int>(255 * alpha)});
    c.Fill();
}

// The ribbon under the title, with its folded ends.
void Ribbon(Canvas& c, FontLibrary& fonts, double cx, double cy, double width, double alpha) {
    cairo_t* cr = c.cr();
    const double h = 24, half = width / 2;
    const Colour wine{150, 24, 48, static_cast<int>(255 * alpha)};
    for (int side = -1; side <= 1; side += 2) {
        const double inner = cx + side * (half - 14), outer = cx + side * (half + 16);
        cairo_move_to(cr, inner, cy - h / 2 + 6);
        cairo_line_to(cr, outer, cy - h / 2 + 6);
        cairo_line_to(cr, outer - side * 8, cy + 6);
        cairo_line_to(cr, outer, cy + h / 2 + 6);
        cairo_line_to(cr, inner, cy + h / 2 + 6);
        cairo_close_path(cr);
        c.SetColour(Colour{96, 12, 30, static_cast<int>(255 * alpha)});
        c.Fill();
    }
    cairo_rectangle(cr, cx - half, cy - h / 2, width, h);
    c.SetVerticalGradient(cy - h / 2, cy + h / 2, {wine.Lighter(0.25), wine, wine.Lighter(-0.3)});
    c.Fill();
    for (double ey : {cy - h / 2 + 2.5, cy + h / 2 - 2.5}) {
        cairo_rectangle(cr, cx - half, ey - 0.5, width, 1);
        c.SetColour(kGold.WithAlpha(static_cast<int>(220 * alpha)));
        c.Fill();
    }
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(14);
    lobbypaint::TextCentred(c, serif, lobbypaint::Spaced("HALL OF FAME"), cx, cy - 9,
                            kCream.WithAlpha(static_cast<int>(255 * alpha)),
                            kBlack.WithAlpha(static_cast<int>(150 * alpha)));
}

Image DrawBurstCel(FontLibrary& fonts, int cel) {
    Canvas c(kScreenWidth, kScreenHeight);
    cairo_t* cr = c.cr();
    const double cx = kBurstX, cy = kBurstY;
    // Rises to full strength over three cels, holds, fades over the last three.
    const double grow = std::min(1.0, (cel + 1) / 3.0);
    const double alpha = cel < kBurstCels - 3 ? 1.0 : (kBurstCels - cel) / 4.0;
    // A dusk behind it all, so that the burst reads over any room.
    lobbypaint::EvenGlow(c, cx, cy, 90 + 140 * grow, Colour{20, 6, 12}, 0.55 * alpha);
    // The starburst, turning slowly.
    const int rays = 18;
    const double turn = cel * 0.035, length = 60 + 150 * grow;
    for (int k = 0; k < rays; ++k) {
        const double a = turn + 2 * M_PI * k / rays, spread = k % 2 == 0 ? 0.075 : 0.045;
        const double reach = k % 2 == 0 ? length : length * 0.72;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a - spread) * reach, cy + std::sin(a - spread) * reach * 0.78);
        cairo_line_to(cr, cx + std::cos(a + spread) * reach, cy + std::sin(a + spread) * reach * 0.78);
        cairo_close_path(cr);
    }
    cairo_pattern_t* rayInk = cairo_pattern_create_radial(cx, cy, 10, cx, cy, length);
    cairo_pattern_add_color_stop_rgba(rayInk, 0, 1, 0.93, 0.62, 0.85 * alpha);
    cairo_pattern_add_color_stop_rgba(rayInk, 0.6, kGold.r / 255.0, kGold.g / 255.0, kGold.b / 255.0, 0.45 * alpha);
    cairo_pattern_add_color_stop_rgba(rayInk, 1, kGold.r / 255.0, kGold.g / 255.0, kGold.b / 255.0, 0);
    cairo_set_source(cr, rayInk);
    c.Fill();
    cairo_pattern_destroy(rayInk);
    // The flash at the start, then a steady warm core.
    const double flash = cel < 3 ? 0.9 - cel * 0.2 : 0.35;
    lobbypaint::Glow(c, cx, cy, 70 + 90 * grow, Colour{255, 236, 190}, flash * alpha);
    // Fireworks going off round the title, one after another.
    struct Shell {
        double x, y, reach;
        int start;
        Colour colour;
    };
    const Shell shells[] = {
        {cx - 175, cy - 85, 70, 0, Colour{255, 214, 90}},  {cx + 170, cy - 95, 74, 2, Colour{255, 140, 110}},
        {cx + 130, cy + 90, 62, 4, Colour{255, 236, 160}}, {cx - 140, cy + 85, 64, 5, Colour{170, 210, 255}},
        {cx + 10, cy - 140, 56, 6, Colour{255, 200, 110}},
    };
    for (size_t s = 0; s < std::size(shells); ++s) {
        const Shell& sh = shells[s];
        const double age = (cel - sh.start + 1) / 7.0;
        Firework(c, sh.x, sh.y, sh.reach, 14, age, sh.colour.WithAlpha(static_cast<int>(255 * alpha)),
                 static_cast<double>(s) * 0.3);
    }
    // Twinkles scattered round the burst, each lit for a few cels.
    const double spots[][2] = {{-210, -20}, {205, 10}, {-90, -120}, {95, -125}, {-60, 120}, {150, 120},
                               {-230, 70},  {235, -70}, {30, 140},   {-170, -140}};
    for (size_t k = 0; k < std::size(spots); ++k) {
        const int phase = (cel + static_cast<int>(k) * 3) % 6;
        if (cel < 1 || phase > 3) continue;
        const double size = phase == 1 || phase == 2 ? 9 : 5;
        Twinkle(c, cx + spots[k][0], cy + spots[k][1], size, alpha);
    }
    // The title pops: small, larger than life, then settled.
    if (cel >= 1) {
        const int sizes[] = {0, 32, 54, 50, 48, 48};
        const int px = sizes[std::min(cel, 5)];
        FontFace& serif = fonts.Face(kSerifBold);
        serif.SetPixelSize(px);
        GiltLettering(c, serif, "NEW RECORD!", cx, cy - px * 0.8, alpha);
    }
    if (cel >= 3) Ribbon(c, fonts, cx, cy + 46, 230, alpha);
    return c.ToImage();
}

std::vector<Image> DrawBurst(FontLibrary& fonts) {
    std::vector<Image> cels;
    for (int cel = 0; cel < kBurstCels; ++cel) cels.push_back(DrawBurstCel(fonts, cel));
    return cels;
}

}  // namespace

void AddHallOfFameViews(Pack& pack, FontLibrary& fonts) {
    lobbypaint::AddPicture(pack, kWall, DrawWall());
    AddKitSprite(pack, kRecesses, OneCel(DrawRecesses()));
    AddKitSprite(pack, kFrames, OneCel(DrawFrames()));
    AddKitSprite(pack, kPlaque, OneCel(DrawPlaque()));
    std::vector<std::vector<Image>> burst(1);
    burst[0] = DrawBurst(fonts);
    lobbypaint::AddLoopSprite(pack, kRecordBurst, std::move(burst), true);
}
