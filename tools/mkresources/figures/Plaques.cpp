// Name plates under the figures: a walnut plate with a brass rim and an
// inset for the name, a lit version for the player whose turn it is, and
// the small tag icons that sit on a plate.

#include <cairo.h>

#include <cmath>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

constexpr Colour kPlateWood{70, 40, 24};
constexpr Colour kPlateWoodDark{36, 20, 12};

Image DrawPlate(bool lit) {
    const int w = kit::kPlaqueWidth, h = kit::kPlaqueHeight;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundedRect(1, 1, w - 2, h - 2, 8);
    if (lit)
        c.SetVerticalGradient(0, h, {kGoldLight, kGold, kGoldDeep});
    else
        c.SetVerticalGradient(0, h, {kPlateWood.Lighter(0.15), kPlateWood, kPlateWoodDark});
    cairo_fill_preserve(cr);
    c.SetColour(lit ? kWhite : kGoldDeep);
    c.Stroke(2);
    // The inset that carries the name and the score line.
    c.RoundedRect(5, 5, w - 10, 30, 5);
    c.SetVerticalGradient(5, 35, {kInk.Lighter(0.05), kInk.Lighter(0.2)});
    cairo_fill_preserve(cr);
    c.SetColour(lit ? kGoldDeep : kGold.WithAlpha(160));
    c.Stroke(1);
    // A sheen along the top edge.
    c.RoundedRect(4, 2, w - 8, 3, 1.5);
    c.SetColour(kWhite.WithAlpha(lit ? 150 : 60));
    c.Fill();
    return c.ToImage();
}

Image DrawDealerTag() {
    Canvas c(14, 14);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 7, 7, 6.2, 0, 2 * M_PI);
    c.SetVerticalGradient(0, 14, {kWhite, kGreyLight});
    cairo_fill_preserve(cr);
    c.SetColour(kInk);
    c.Stroke(1);
    // A "D" in strokes.
    cairo_move_to(cr, 5, 4);
    cairo_line_to(cr, 5, 10);
    cairo_curve_to(cr, 10.5, 10, 10.5, 4, 5, 4);
    c.SetColour(kInk);
    c.Stroke(1.4);
    return c.ToImage();
}

Image DrawStarTag() {
    Canvas c(14, 14);
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 ? 2.8 : 6.6;
        const double x = 7 + r * std::cos(a), y = 7.4 + r * std::sin(a);
        if (i == 0)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    c.SetVerticalGradient(0, 14, {kGoldLight, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(kPlateWoodDark);
    c.Stroke(0.8);
    return c.ToImage();
}

}  // namespace

void AddPlaqueViews(Pack& pack) {
    auto add = [&](int number, Image image) {
        std::vector<Image> cels;
        cels.push_back(std::move(image));
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodeSprite(std::move(cels)));
    };
    add(kit::kPlaque, DrawPlate(false));
    add(kit::kPlaqueHighlight, DrawPlate(true));
    add(kit::kPlaqueTags[0], DrawDealerTag());
    add(kit::kPlaqueTags[1], DrawStarTag());
}
