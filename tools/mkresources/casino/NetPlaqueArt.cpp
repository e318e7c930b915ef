// The net plaque that flips over a seat's name plate at the dice and wheel
// tables to show how the game went: a lacquer sign the size of the plate
// with an ivory face for its two dark lines, and the cels of a full turn
// about its horizontal axis (face, edge-on, its back with the casino's
// chip, edge-on, face), drawn in perspective so it tips toward the viewer.

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "mkresources/casino/CasinoDialogArt.h"
#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace casinodialogs;

constexpr int kNetW = kNetPlaqueWidth, kNetH = kNetPlaqueHeight;

// The face at rest: the two lines stand at +17 and +34 from x 6 (20 high,
// centred), on ivory split by a faint rule.
Image DrawNetPlaqueFace() {
    Canvas c(kNetW, kNetH);
    cairo_t* cr = c.cr();
    furniture::LacquerPlate(c, 0, 0, kNetW, kNetH, 9);
    // The crest: tapered rules either side of a lozenge, as on the plate.
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = kNetW / 2.0 + side * 8, x1 = kNetW / 2.0 + side * 44;
        cairo_move_to(cr, x0, 8.5);
        cairo_line_to(cr, x1, 8.5);
        c.SetHorizontalGradient(std::min(x0, x1), std::max(x0, x1),
                                {kGold.WithAlpha(side < 0 ? 0 : 255), kGold.WithAlpha(side < 0 ? 255 : 0)});
        c.Stroke(1);
        cairo_arc(cr, kNetW / 2.0 + side * 48, 8.5, 1.5, 0, 2 * M_PI);
        c.SetColour(kGold);
        c.Fill();
    }
    furniture::GoldDiamond(c, kNetW / 2.0, 8.5, 4, 4.5);
    // The ivory face, ringed in gold.
    c.RoundedRect(7, 16, kNetW - 14, 40, 5);
    c.SetVerticalGradient(16, 56, {kGoldLight, kGoldDeep});
    c.Fill();
    c.RoundedRect(8, 17, kNetW - 16, 38, 4);
    c.SetVerticalGradient(17, 55, {Colour{255, 252, 240}, Colour{246, 238, 214}});
    c.Fill();
    c.SetVerticalGradient(17, 21, {kBlack.WithAlpha(40), kBlack.WithAlpha(0)});
    cairo_rectangle(cr, 9, 17, kNetW - 18, 4);
    c.Fill();
    cairo_move_to(cr, 20, 36.5);
    cairo_line_to(cr, kNetW - 20, 36.5);
    c.SetHorizontalGradient(20, kNetW - 20, {kGoldDeep.WithAlpha(0), kGoldDeep.WithAlpha(150), kGoldDeep.WithAlpha(0)});
    c.Stroke(1);
    return c.ToImage();
}

// The back: lacquer with the casino's chip in gold.
Image DrawNetPlaqueBack() {
    Canvas c(kNetW, kNetH);
    furniture::LacquerPlate(c, 0, 0, kNetW, kNetH, 9);
    lobbypaint::Chip(c, kNetW / 2.0, kNetH / 2.0 + 1, 17, Colour{200, 150, 40});
    for (int side = -1; side <= 1; side += 2) furniture::GoldDiamond(c, kNetW / 2.0 + side * 34, kNetH / 2.0 + 1, 4, 5);
    return c.ToImage();
}

RGBA SampleNetPlaque(const Image& img, double x, double y) {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    double acc[4] = {0, 0, 0, 0};
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
            const double wgt = (i ? fx : 1 - fx) * (j ? fy : 1 - fy);
            if (!img.Contains(x0 + i, y0 + j) || wgt == 0) continue;
            const RGBA& p = img.At(x0 + i, y0 + j);
            const double a = p.alpha / 255.0;
            acc[0] += p.red * a * wgt;
            acc[1] += p.green * a * wgt;
            acc[2] += p.blue * a * wgt;
            acc[3] += a * wgt;
        }
    if (acc[3] <= 0.001) return RGBA{};
    return RGBA{static_cast<uint8_t>(std::clamp(acc[0] / acc[3], 0.0, 255.0)),
                static_cast<uint8_t>(std::clamp(acc[1] / acc[3], 0.0, 255.0)),
                static_cast<uint8_t>(std::clamp(acc[2] / acc[3], 0.0, 255.0)),
                static_cast<uint8_t>(std::clamp(acc[3] * 255.0, 0.0, 255.0))};
}

// The plaque turned by `angle` about the horizontal line through its
// middle, seen from a little way off: the half nearer the viewer grows,
// the far half shrinks, and light falls off as it turns away.
Image TurnedNetPlaque(const Image& face, const Image& back, double angle) {
    constexpr double kFocal = 520;
    const double xc = kNetW / 2.0, yc = kNetH / 2.0;
    const double cs = std::cos(angle), sn = std::sin(angle);
    const bool showFace = cs >= 0;
    const Image& side = showFace ? face : back;
    const double light = 0.45 + 0.55 * std::abs(cs);
    Image out(kNetW, kNetH);
    for (int y = 0; y < kNetH; ++y) {
        const double e = y + 0.5 - yc;
        const double denominator = kFocal * cs + e * sn;
        if (std::abs(denominator) < 1e-6) continue;
        const double d = e * kFocal / denominator;
        if (std::abs(d) > yc) continue;
        const double k = kFocal / (kFocal - d * sn);
        const double sy = yc + (showFace ? d : -d) - 0.5;
        for (int x = 0; x < kNetW; ++x) {
            const double sx = xc + (x + 0.5 - xc) / k - 0.5;
            RGBA p = SampleNetPlaque(side, sx, sy);
            if (p.alpha == 0) continue;
            p.red = static_cast<uint8_t>(p.red * light);
            p.green = static_cast<uint8_t>(p.green * light);
            p.blue = static_cast<uint8_t>(p.blue * light);
            out.At(x, y) = p;
        }
    }
    return out;
}

std::vector<Image> DrawNetPlaqueCels() {
    const Image face = DrawNetPlaqueFace(), back = DrawNetPlaqueBack();
    std::vector<Image> cels;
    cels.push_back(furniture::WithDropShadow(face, kNetPlaqueShadow));
    // A whole turn in even steps; the step after the last is cel 0 again.
    for (int k = 1; k <= kNetPlaqueFlipCels; ++k) {
        const double angle = 2 * M_PI * k / (kNetPlaqueFlipCels + 1);
        cels.push_back(furniture::WithDropShadow(TurnedNetPlaque(face, back, angle), kNetPlaqueShadow));
    }
    return cels;
}

}  // namespace

void AddNetPlaqueViews(Pack& pack) { AddKitSprite(pack, kNetPlaque, DrawNetPlaqueCels()); }
