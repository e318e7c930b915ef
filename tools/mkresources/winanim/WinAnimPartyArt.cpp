// The party: twelve balloons that bob as they rise, twelve poppers and
// bursts that go off once where they stand, and a band of falling confetti
// and streamers.

#include <cmath>

#include "mkresources/winanim/WinAnimArt.h"
#include "mkresources/winanim/WinAnimKit.h"

namespace winart::party {

constexpr int kBalloonW = 60, kBalloonH = 98;

// One balloon on its string, tilted by `sway`; every fourth is a foil star.
Image Balloon(int which, double sway) {
    Canvas c(kBalloonW, kBalloonH);
    cairo_t* cr = c.cr();
    const Colour colour = PartyColour(which * 3 + which / 4);
    const double cx = kBalloonW / 2.0, cy = 30;
    const double knotX = cx + 22 * std::sin(sway), knotY = cy + 28 * std::cos(sway);
    // The string curls down from the knot.
    cairo_move_to(cr, knotX, knotY);
    cairo_curve_to(cr, knotX + 8 * std::cos(sway * 5), knotY + 20, knotX - 8, knotY + 40, cx + 4 * std::sin(sway * 3),
                   kBalloonH - 2);
    c.SetColour(Colour{240, 240, 250, 200});
    c.Stroke(1.2);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, -sway);
    if (which % 4 == 3) {
        StarPath(cr, 0, 2, 27, 13);
        c.SetHorizontalGradient(-27, 27, {Mix(colour, kWhiteLight, 0.6), colour, colour.Lighter(-0.4)});
        cairo_fill(cr);
    } else {
        cairo_move_to(cr, 0, 28);
        cairo_curve_to(cr, -30, 16, -25, -28, 0, -28);
        cairo_curve_to(cr, 25, -28, 30, 16, 0, 28);
        cairo_pattern_t* p = cairo_pattern_create_radial(-8, -10, 2, 0, 0, 32);
        const Colour hi = Mix(colour, kWhiteLight, 0.55), lo = colour.Lighter(-0.35);
        cairo_pattern_add_color_stop_rgba(p, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0, 0.97);
        cairo_pattern_add_color_stop_rgba(p, 0.5, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 0.95);
        cairo_pattern_add_color_stop_rgba(p, 1, lo.r / 255.0, lo.g / 255.0, lo.b / 255.0, 0.95);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        cairo_move_to(cr, -4, 32);
        cairo_line_to(cr, 4, 32);
        cairo_line_to(cr, 0, 27);
        cairo_close_path(cr);
        c.SetColour(lo);
        cairo_fill(cr);
    }
    EllipsePath(cr, -9, -14, 5, 8);
    c.SetColour(Colour{255, 255, 255, 150});
    cairo_fill(cr);
    cairo_restore(cr);
    return c.ToImage();
}

// 2400069-2400080: a balloon swaying through seven cels.
std::vector<Image> BalloonCels(int which) {
    std::vector<Image> cels;
    for (int i = 0; i < 7; ++i) cels.push_back(Balloon(which, 0.16 * std::sin(i * M_PI / 3 + which)));
    return cels;
}

// Where each one-shot goes off, before the run shifts it by up to 150 px.
struct Spot {
    double x, y;
};
const Spot kSpots[12] = {{320, 120}, {210, 200}, {430, 190}, {300, 300}, {170, 330}, {470, 320},
                         {250, 90},  {390, 80},  {330, 220}, {190, 140}, {450, 120}, {320, 380}};

// A party popper firing streamers and confetti from `s` (`kind` 0), or a
// star burst (`kind` 1), or a ring of sparkles (`kind` 2), at `t` 0..1.
void OneShot(Canvas& c, int which, double t) {
    const Spot& s = kSpots[which];
    const Colour colour = PartyColour(which * 5);
    const double fade = 1 - Clamp01((t - 0.6) / 0.4);
    const double out = Ease(Clamp01(t * 1.5));
    cairo_t* cr = c.cr();
    switch (which % 3) {
        case 0: {
            // The popper's cone, then curling streamers from its mouth.
            const double a = -M_PI / 2 + (which % 2 ? 0.5 : -0.5);
            cairo_save(cr);
            cairo_translate(cr, s.x, s.y + 40);
            cairo_rotate(cr, a + M_PI / 2);
            cairo_move_to(cr, 0, 0);
            cairo_line_to(cr, -10, -24);
            cairo_line_to(cr, 10, -24);
            cairo_close_path(cr);
            c.SetHorizontalGradient(-10, 10, {kGoldDeep, kGold, kGoldDeep});
            cairo_fill(cr);
            cairo_restore(cr);
            for (int k = 0; k < 5; ++k) {
                const double spread = a + (k - 2) * 0.28;
                const double len = 90 * out;
                const double mx = s.x + 24 * std::cos(a), my = s.y + 40 + 24 * std::sin(a);
                cairo_move_to(cr, mx, my);
                cairo_curve_to(cr, mx + len * 0.4 * std::cos(spread) + 14 * std::sin(t * 9 + k), my + len * 0.4 * std::sin(spread),
                               mx + len * 0.8 * std::cos(spread) - 14, my + len * 0.8 * std::sin(spread) + 10 * t,
                               mx + len * std::cos(spread), my + len * std::sin(spread) + 30 * t * t);
                c.SetColour(PartyColour(k + which).WithAlpha(static_cast<int>(255 * fade)));
                c.Stroke(3);
            }
            Confetti(c, s.x - 60 * out, s.y - 60 * out, 120 * out + 1, 100 * out + 1, 18, 300 + which, t * 4, fade);
            break;
        }
        case 1: {
            if (t < 0.3) SoftGlow(c, s.x, s.y, 40, kWhiteLight, 0.8 * (1 - t / 0.3));
            for (int k = 0; k < 8; ++k) {
                const double a = k * M_PI / 4 + which;
                const double r = 70 * out;
                StarPath(cr, s.x + r * std::cos(a), s.y + r * std::sin(a) + 20 * t * t, 9, 4, 5, t * 3);
                c.SetColour(PartyColour(k + which).WithAlpha(static_cast<int>(255 * fade)));
                cairo_fill(cr);
            }
            break;
        }
        default: {
            for (int k = 0; k < 10; ++k) {
                const double a = k * M_PI / 5 + which;
                const double r = 20 + 60 * out;
                Sparkle(c, s.x + r * std::cos(a), s.y + r * std::sin(a), 8 * fade, colour, fade);
            }
            cairo_arc(cr, s.x, s.y, 20 + 60 * out, 0, 2 * M_PI);
            c.SetColour(colour.WithAlpha(static_cast<int>(120 * fade)));
            c.Stroke(3);
            break;
        }
    }
}

// 2400081-2400092: each goes off over eight cels; the last is a faint trace.
std::vector<Image> OneShotCels(int which) {
    std::vector<Image> cels;
    for (int i = 0; i < 8; ++i) {
        Canvas c(kSceneW, kSceneH);
        OneShot(c, which, i / 7.0 * 0.95);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// 2400093: a band of confetti and streamers the width of the room,
// fluttering through four cels.
std::vector<Image> FallingBand() {
    const int w = kSceneW, h = 180;
    std::vector<Image> cels;
    for (int i = 0; i < 4; ++i) {
        Canvas c(w, h);
        cairo_t* cr = c.cr();
        for (int k = 0; k < 9; ++k) {
            const double x = 30 + k * 72;
            cairo_move_to(cr, x, 10);
            for (int j = 1; j <= 8; ++j)
                cairo_line_to(cr, x + 10 * std::sin(j * 1.1 + i * 1.57 + k), 10 + j * 20);
            c.SetColour(PartyColour(k * 3));
            c.Stroke(4);
        }
        Confetti(c, 0, 0, w, h, 110, 93, i * 0.8);
        cels.push_back(c.ToImage());
    }
    return cels;
}

void AddAll(Pack& pack) {
    for (int k = 0; k < 12; ++k) {
        AddWholeSprite(pack, 2400069 + k, BalloonCels(k));
        AddPlacedSprite(pack, 2400081 + k, OneShotCels(k));
    }
    AddWholeSprite(pack, 2400093, FallingBand());
}

}  // namespace winart::party

void AddWinAnimPartyViews(Pack& pack, FontLibrary&) { winart::party::AddAll(pack); }
