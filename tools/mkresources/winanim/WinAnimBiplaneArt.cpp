// The biplane: it flies in, loops the loop, tows its banner across the sky
// and climbs away, over drifting clouds, its smoke trail, a skywritten
// heart and a last shower of stars.

#include <cmath>

#include "mkresources/kit/Theme.h"
#include "mkresources/winanim/WinAnimArt.h"
#include "mkresources/winanim/WinAnimKit.h"

namespace winart::biplane {

// The plane centred on (x, y), facing right when `facing` is 1, turned by
// `tilt` radians; `prop` turns the propeller's blur.
void Plane(Canvas& c, double x, double y, int facing, double tilt, double scale, int prop) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, tilt);
    cairo_scale(cr, facing * scale, scale);
    // Lower wing, wheels and struts.
    for (int w = -1; w <= 1; w += 2) {
        cairo_move_to(cr, -8 + w * 6, 10);
        cairo_line_to(cr, -8 + w * 6, 24);
    }
    c.SetColour(Colour{60, 40, 30});
    c.Stroke(2);
    for (int w = -1; w <= 1; w += 2) {
        cairo_arc(cr, -8 + w * 6, 26, 5, 0, 2 * M_PI);
        c.SetColour(Colour{30, 30, 30});
        cairo_fill(cr);
    }
    // Fuselage.
    cairo_move_to(cr, 38, -4);
    cairo_curve_to(cr, 38, 10, 20, 12, -10, 10);
    cairo_line_to(cr, -44, 2);
    cairo_line_to(cr, -44, -6);
    cairo_curve_to(cr, -10, -12, 20, -14, 38, -4);
    cairo_close_path(cr);
    c.SetVerticalGradient(-14, 12, {Colour{255, 90, 90}, kRuby, Colour{120, 0, 20}});
    cairo_fill(cr);
    // Tail fin.
    cairo_move_to(cr, -34, -4);
    cairo_line_to(cr, -46, -22);
    cairo_line_to(cr, -40, -4);
    cairo_close_path(cr);
    c.SetColour(kGold);
    cairo_fill(cr);
    // Wings and struts.
    for (int k = 0; k < 2; ++k) {
        const double wy = k == 0 ? -22 : 8;
        c.RoundedRect(-22, wy, 44, 7, 3.5);
        c.SetVerticalGradient(wy, wy + 7, {Colour{255, 240, 150}, kGoldDeep});
        cairo_fill(cr);
    }
    for (int s = -1; s <= 1; s += 2) {
        cairo_move_to(cr, s * 14, -16);
        cairo_line_to(cr, s * 14, 8);
    }
    c.SetColour(Colour{90, 60, 40});
    c.Stroke(2);
    // Pilot with goggles and a fluttering scarf.
    cairo_arc(cr, 2, -16, 7, 0, 2 * M_PI);
    c.SetColour(Colour{120, 70, 40});
    cairo_fill(cr);
    cairo_arc(cr, 6, -17, 3, 0, 2 * M_PI);
    c.SetColour(kCyan);
    cairo_fill(cr);
    cairo_move_to(cr, -2, -11);
    cairo_curve_to(cr, -12, -14 + prop % 2 * 3, -18, -8, -26, -12 + prop % 3);
    c.SetColour(kWhiteLight);
    c.Stroke(3);
    // Propeller: a blur with a blade.
    EllipsePath(cr, 41, -2, 3, 16);
    c.SetColour(Colour{220, 220, 230, 90});
    cairo_fill(cr);
    const double blade = prop * 1.1;
    cairo_move_to(cr, 41, -2 - 15 * std::cos(blade));
    cairo_line_to(cr, 41, -2 + 15 * std::cos(blade));
    c.SetColour(Colour{70, 50, 40, 200});
    c.Stroke(3);
    cairo_arc(cr, 40, -2, 3, 0, 2 * M_PI);
    c.SetColour(kGoldDeep);
    cairo_fill(cr);
    cairo_restore(cr);
}

// The banner's cloth with its words, drawn once and waved when towed.
Image BannerCloth(FontLibrary& fonts) {
    Canvas c(232, 48);
    cairo_t* cr = c.cr();
    c.RoundedRect(2, 2, 228, 44, 4);
    c.SetVerticalGradient(2, 46, {Colour{255, 255, 245}, Colour{236, 226, 200}});
    cairo_fill_preserve(cr);
    c.SetColour(kRuby);
    c.Stroke(3);
    Lettering word{"BIG WINNER!", theme::kSansBold, 27, kRuby, kRuby.Lighter(-0.4), kWhiteLight, 0, kGold, 0};
    DrawLettering(c, fonts, word, 116, 24);
    return c.ToImage();
}

// The banner with its right edge at (x, y), waving with `phase`, on a rope
// to the plane's tail at (tailX, tailY).
void Banner(Canvas& c, const Image& cloth, double x, double y, double phase, double tailX, double tailY) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, x, y + 6);
    cairo_line_to(cr, tailX, tailY);
    cairo_move_to(cr, x, y + 42);
    cairo_line_to(cr, tailX, tailY);
    c.SetColour(Colour{70, 60, 50});
    c.Stroke(1.2);
    const int strips = 29;
    const double left = x - cloth.width;
    for (int k = 0; k < strips; ++k) {
        const double sx = left + k * 8.0;
        // The tail of the cloth waves more than the end on the rope.
        const double dy = 6 * std::sin(phase + k * 0.45) * (1 - k / static_cast<double>(strips));
        cairo_save(cr);
        cairo_rectangle(cr, sx, y - 20, 8.5, cloth.height + 40);
        cairo_clip(cr);
        c.DrawImage(cloth, left, y + dy);
        cairo_restore(cr);
    }
}

// 2400049: in from the right (0-13), the loop (14-18), the banner's pass
// (19-48), the climb away (49-55).
std::vector<Image> PlaneAndBanner(FontLibrary& fonts) {
    const Image cloth = BannerCloth(fonts);
    std::vector<Image> cels;
    for (int i = 0; i < 56; ++i) {
        Canvas c(kSceneW, kSceneH);
        if (i <= 13) {
            const double u = i / 13.0;
            Plane(c, 700 - 560 * u, 150 + 30 * std::sin(u * M_PI), -1, -0.08 * std::cos(u * M_PI), 1.0, i);
        } else if (i <= 18) {
            const double a = (i - 13) / 5.0 * 2 * M_PI;
            Plane(c, 140 - 70 * std::sin(a), 110 + 70 * std::cos(a), -1, -a, 1.0, i);
        } else if (i <= 48) {
            const double u = (i - 19) / 29.0;
            const double x = -60 + 560 * u, y = 230 - 40 * std::sin(u * M_PI);
            Banner(c, cloth, x - 70, y - 20, i * 0.9, x - 44, y);
            Plane(c, x, y, 1, -0.05 * std::cos(u * M_PI), 1.0, i);
        } else {
            const double u = (i - 48) / 7.0;
            const double scale = 1.0 - 0.8 * u;
            Plane(c, 500 + 120 * u, 190 - 140 * u, 1, -0.4, scale, i);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

void Cloud(Canvas& c, double x, double y, double size, double alpha) {
    cairo_t* cr = c.cr();
    const double parts[5][3] = {{0, 0, 1}, {-0.9, 0.25, 0.7}, {0.9, 0.25, 0.75}, {-0.4, -0.35, 0.75}, {0.45, -0.3, 0.7}};
    for (const auto& p : parts) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x + p[0] * size, y + p[1] * size, p[2] * size, 0, 2 * M_PI);
    }
    c.SetVerticalGradient(y - size, y + size, {Colour{255, 255, 255, static_cast<int>(230 * alpha)},
                                               Colour{200, 215, 240, static_cast<int>(200 * alpha)}});
    cairo_fill(cr);
}

// 2400050: clouds drifting in and across.
std::vector<Image> Clouds() {
    std::vector<Image> cels;
    for (int i = 0; i < 14; ++i) {
        Canvas c(kSceneW, kSceneH);
        const double a = Clamp01(i / 4.0);
        Cloud(c, 90 + i * 3, 70, 26, a);
        Cloud(c, 520 - i * 2, 110, 34, a);
        Cloud(c, 330 + i * 2, 330, 30, a);
        Cloud(c, 600 - i * 3, 300, 22, a);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Puffs of smoke along a path, `count` of them laid so far.
template <typename PathFn>
void Puffs(Canvas& c, int count, int total, PathFn at) {
    for (int k = 0; k < count; ++k) {
        double x, y;
        at(static_cast<double>(k) / (total - 1), x, y);
        const double age = static_cast<double>(count - k) / total;
        cairo_arc(c.cr(), x, y, 5 + 7 * age, 0, 2 * M_PI);
        c.SetColour(Colour{255, 255, 255, static_cast<int>(200 - 90 * age)});
        cairo_fill(c.cr());
    }
}

// 2400051: the smoke ring of the loop, drawn puff by puff (placed 30 px left
// of where it shows).
std::vector<Image> LoopSmoke() {
    std::vector<Image> cels;
    const int total = 24;
    for (int i = 0; i < 12; ++i) {
        Canvas c(kSceneW, kSceneH);
        Puffs(c, 2 + i * 2, total, [](double u, double& x, double& y) {
            x = 110 - 70 * std::sin(u * 2 * M_PI);
            y = 110 + 70 * std::cos(u * 2 * M_PI);
        });
        cels.push_back(c.ToImage());
    }
    return cels;
}

// 2400052: a skywritten heart, puff by puff.
std::vector<Image> SkyHeart() {
    std::vector<Image> cels;
    const int total = 40;
    for (int i = 0; i < 16; ++i) {
        Canvas c(kSceneW, kSceneH);
        Puffs(c, std::min(total, 3 + i * 3), total, [](double u, double& x, double& y) {
            const double t = u * 2 * M_PI;
            x = 430 + 4.2 * 16 * std::pow(std::sin(t), 3);
            y = 90 - 4.2 * (13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t));
        });
        cels.push_back(c.ToImage());
    }
    return cels;
}

// 2400053: a shower of stars over the sky for the finish.
std::vector<Image> StarShower() {
    std::vector<Image> cels;
    for (int i = 0; i < 12; ++i) {
        Canvas c(kSceneW, kSceneH);
        Scatter s(53);
        for (int k = 0; k < 26; ++k) {
            const double x = s.Range(30, 610), y0 = s.Range(-40, 200), speed = s.Range(10, 22);
            const double phase = s.Range(0, 6.3);
            const double y = y0 + speed * i;
            const double tw = 0.5 + 0.5 * std::sin(phase + i * 1.3);
            Sparkle(c, x, y, 6 + 8 * tw, PartyColour(k), 1.0 - Clamp01((i - 8) / 4.0) * 0.7);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

void AddAll(Pack& pack, FontLibrary& fonts) {
    AddPlacedSprite(pack, 2400049, PlaneAndBanner(fonts));
    AddPlacedSprite(pack, 2400050, Clouds());
    AddPlacedSprite(pack, 2400051, LoopSmoke());
    AddPlacedSprite(pack, 2400052, SkyHeart());
    AddPlacedSprite(pack, 2400053, StarShower());
}

}  // namespace winart::biplane

void AddWinAnimBiplaneViews(Pack& pack, FontLibrary& fonts) { winart::biplane::AddAll(pack, fonts); }
