// The tests' product: its lobby, the signs that lead to its three tables,
// the tables themselves, and the about box's emblem. A casino at night:
// panelled walls in deep wine and walnut, brass lamps, padded rails and
// felt lit from above.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"
#include "mkresources/core/ArtNoise.h"

namespace {

using namespace theme;

constexpr Colour kWine{74, 14, 28};
constexpr Colour kWineDark{34, 6, 14};
constexpr Colour kWalnut{58, 34, 20};
constexpr Colour kWalnutDark{28, 16, 9};
constexpr Colour kLeather{40, 20, 16};
constexpr Colour kLeatherLight{96, 54, 38};

struct TableLook {
    Colour felt, feltDark;
    const char* title;
    int seats;
};

const TableLook kTables[3] = {
    {Colour{26, 120, 72}, Colour{8, 56, 32}, "SOLO TABLE", 1},
    {Colour{28, 84, 150}, Colour{10, 34, 76}, "PARTY TABLE", 8},
    {Colour{136, 28, 44}, Colour{62, 10, 20}, "DUEL TABLE", 2},
};

std::u32string Wide(const std::string& s) { return std::u32string(s.begin(), s.end()); }

// Text centred on (cx, y) with a dark drop below it.
void CentredText(Canvas& c, FontFace& face, const std::string& text, double cx, double y, const Colour& ink,
                 const Colour& shade) {
    const TextMask m = RenderLine(face, Wide(text));
    const double x = std::round(cx - m.width / 2.0);
    c.DrawMask(m.coverage, m.width, m.height, x + 1, std::round(y) + 2, shade);
    c.DrawMask(m.coverage, m.width, m.height, x, std::round(y), ink);
}

// Spaced capitals read as engraved lettering.
std::string Spaced(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (i + 1 < s.size()) out += ' ';
    }
    return out;
}

void Grain(Image& image, int seed, int spread) {
    ArtNoise grain(seed);
    for (RGBA& px : image.pixels) {
        const int n = static_cast<int>(grain.GetRandom(static_cast<unsigned>(2 * spread + 1))) - spread;
        px.red = static_cast<uint8_t>(std::clamp(px.red + n, 0, 255));
        px.green = static_cast<uint8_t>(std::clamp(px.green + n, 0, 255));
        px.blue = static_cast<uint8_t>(std::clamp(px.blue + n, 0, 255));
    }
}

// Wine-coloured wall with walnut wainscot, brass picture rail and warm
// pools of light from wall lamps.
void PaintRoom(Canvas& c, int w, int h, int wainscotTop) {
    c.SetVerticalGradient(0, wainscotTop, {kWineDark, kWine, kWine.Lighter(-0.2)});
    cairo_rectangle(c.cr(), 0, 0, w, wainscotTop);
    c.Fill();
    // A damask of faint diamonds on the wall.
    c.SetColour(kGold.WithAlpha(14));
    for (int y = 40; y < wainscotTop - 10; y += 36)
        for (int x = (y / 36) % 2 ? 18 : 0; x < w; x += 36) {
            cairo_move_to(c.cr(), x, y - 8);
            cairo_line_to(c.cr(), x + 6, y);
            cairo_line_to(c.cr(), x, y + 8);
            cairo_line_to(c.cr(), x - 6, y);
            cairo_close_path(c.cr());
        }
    c.Fill();
    for (double lx : {w * 0.18, w * 0.5, w * 0.82}) {
        cairo_pattern_t* glow = cairo_pattern_create_radial(lx, 70, 4, lx, 70, 150);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.86, 0.55, 0.42);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.86, 0.55, 0.0);
        cairo_set_source(c.cr(), glow);
        cairo_rectangle(c.cr(), 0, 0, w, wainscotTop);
        cairo_fill(c.cr());
        cairo_pattern_destroy(glow);
        // The lamp: a brass cup and its bright shade.
        c.RoundedRect(lx - 9, 58, 18, 14, 4);
        c.SetVerticalGradient(58, 72, {kGoldLight, kGoldDeep});
        c.Fill();
        c.SetColour(Colour{255, 240, 200, 230});
        cairo_arc(c.cr(), lx, 56, 6, 0, 2 * M_PI);
        c.Fill();
    }
    c.SetVerticalGradient(wainscotTop, h, {kWalnut, kWalnutDark});
    cairo_rectangle(c.cr(), 0, wainscotTop, w, h - wainscotTop);
    c.Fill();
    c.SetColour(kGold);
    cairo_rectangle(c.cr(), 0, wainscotTop, w, 2);
    c.Fill();
    c.SetColour(kGoldDeep.Lighter(-0.4));
    cairo_rectangle(c.cr(), 0, wainscotTop + 2, w, 1);
    c.Fill();
    // Raised panels of the wainscot.
    for (int x = 12; x + 90 <= w; x += 104) {
        c.RoundedRect(x + 0.5, wainscotTop + 12.5, 90, h - wainscotTop - 24, 3);
        c.SetColour(kBlack.WithAlpha(60));
        c.Stroke(1);
        c.RoundedRect(x + 1.5, wainscotTop + 13.5, 90, h - wainscotTop - 24, 3);
        c.SetColour(kGoldLight.WithAlpha(28));
        c.Stroke(1);
    }
}

// A table seen from above the dealer: a padded rail round a felt half-oval,
// the betting spots of its seats, and its name pressed into the cloth.
Image DrawTable(FontLibrary& fonts, const TableLook& look) {
    constexpr int w = 640, h = 480;
    Canvas c(w, h);
    PaintRoom(c, w, h, 150);
    const double cx = w / 2.0, cy = 120, rx = 300, ry = 330;

    // Shadow on the floor, then the rail.
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx + 6, cy + 10);
    cairo_scale(c.cr(), rx + 16, ry + 16);
    cairo_arc(c.cr(), 0, 0, 1, 0, M_PI);
    cairo_restore(c.cr());
    c.SetColour(kBlack.WithAlpha(110));
    c.Fill();
    auto halfOval = [&](double grow) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), cx, cy);
        cairo_scale(c.cr(), rx + grow, ry + grow);
        cairo_arc(c.cr(), 0, 0, 1, 0, M_PI);
        cairo_close_path(c.cr());
        cairo_restore(c.cr());
    };
    halfOval(14);
    c.SetVerticalGradient(cy, cy + ry + 14, {kLeatherLight, kLeather, kLeather.Lighter(-0.4)});
    c.Fill();
    // Stitching along the rail.
    halfOval(7);
    c.SetColour(kGoldLight.WithAlpha(70));
    cairo_set_dash(c.cr(), std::array<double, 2>{3, 3}.data(), 2, 0);
    c.Stroke(1);
    cairo_set_dash(c.cr(), nullptr, 0, 0);

    // The felt, lit from the lamp above the dealer.
    halfOval(0);
    cairo_pattern_t* felt = cairo_pattern_create_radial(cx, cy + 60, 30, cx, cy + 60, 360);
    cairo_pattern_add_color_stop_rgb(felt, 0, look.felt.r / 255.0, look.felt.g / 255.0, look.felt.b / 255.0);
    cairo_pattern_add_color_stop_rgb(felt, 1, look.feltDark.r / 255.0, look.feltDark.g / 255.0,
                                     look.feltDark.b / 255.0);
    cairo_set_source(c.cr(), felt);
    cairo_fill(c.cr());
    cairo_pattern_destroy(felt);
    // A gold inlay line inside the rail and one round the dealer's tray.
    halfOval(-18);
    c.SetColour(kGold.WithAlpha(150));
    c.Stroke(2);
    c.RoundedRect(cx - 80, cy + 6, 160, 34, 6);
    c.SetVerticalGradient(cy + 6, cy + 40, {Colour{30, 30, 36}, Colour{70, 70, 80}});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold.WithAlpha(160));
    c.Stroke(1.5);
    for (int i = 0; i < 8; ++i) {
        const Colour chips[4] = {kRed, Colour{30, 90, 200}, Colour{30, 150, 70}, Colour{20, 20, 24}};
        c.RoundedRect(cx - 74 + i * 18.5, cy + 10, 15, 26, 3);
        c.SetVerticalGradient(cy + 10, cy + 36, {chips[i % 4].Lighter(0.25), chips[i % 4]});
        c.Fill();
    }

    // The table's name in gold letters, and the house rule below it.
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(30);
    CentredText(c, serif, Spaced(look.title), cx, cy + 82, kGold.WithAlpha(210), kBlack.WithAlpha(90));
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(13);
    const std::string rule = look.seats == 1   ? "ONE PLAYER AGAINST THE HOUSE"
                             : look.seats == 2 ? "TWO PLAYERS FACE TO FACE"
                                               : "UP TO EIGHT PLAYERS";
    CentredText(c, sans, Spaced(rule), cx, cy + 124, kCream.WithAlpha(150), kBlack.WithAlpha(60));

    // Betting spots round the edge of the cloth, one per seat.
    for (int s = 0; s < look.seats; ++s) {
        const double t = look.seats == 1 ? 0.5 : 0.12 + 0.76 * s / (look.seats - 1);
        const double a = M_PI * t;
        const double sx = cx + std::cos(a) * (rx - 58), sy = cy + std::sin(a) * (ry - 70);
        cairo_arc(c.cr(), sx, sy, 19, 0, 2 * M_PI);
        c.SetColour(kWhite.WithAlpha(24));
        cairo_fill_preserve(c.cr());
        c.SetColour(kCream.WithAlpha(150));
        c.Stroke(1.5);
        cairo_arc(c.cr(), sx, sy, 14, 0, 2 * M_PI);
        c.SetColour(kGold.WithAlpha(90));
        c.Stroke(1);
    }
    Image out = c.ToImage();
    Grain(out, 7100 + look.seats, 2);
    for (RGBA& px : out.pixels) px.alpha = 255;
    return out;
}

// The about box's emblem: a gilt chip with the four suits, below the title
// band of the box, in an 88 x 124 view whose top stays clear.
Image DrawAboutIcon(FontLibrary& fonts) {
    constexpr int w = 88, h = 124;
    Canvas c(w, h);
    const double cx = 46, cy = 78, r = 34;
    cairo_arc(c.cr(), cx + 1.5, cy + 2.5, r, 0, 2 * M_PI);
    c.SetColour(kBlack.WithAlpha(70));
    c.Fill();
    cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - r, cy + r, {Colour{178, 30, 44}, Colour{110, 12, 24}});
    c.Fill();
    // Edge inserts of the chip.
    for (int i = 0; i < 8; ++i) {
        const double a0 = i * M_PI / 4 - 0.13, a1 = a0 + 0.26;
        cairo_arc(c.cr(), cx, cy, r, a0, a1);
        cairo_arc_negative(c.cr(), cx, cy, r - 7, a1, a0);
        cairo_close_path(c.cr());
        c.SetColour(kCream);
        c.Fill();
    }
    cairo_arc(c.cr(), cx, cy, r - 9, 0, 2 * M_PI);
    c.SetColour(kGold);
    c.Stroke(1.6);
    cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
    c.SetColour(kWineDark);
    c.Stroke(1);
    FontFace& face = fonts.Face(kSans);
    face.SetPixelSize(15);
    const char32_t suits[4] = {0x2660, 0x2665, 0x2663, 0x2666};
    const double at[4][2] = {{0, -11}, {11, 0}, {0, 11}, {-11, 0}};
    for (int i = 0; i < 4; ++i) {
        const TextMask m = RenderLine(face, std::u32string(1, suits[i]));
        c.DrawMask(m.coverage, m.width, m.height, std::round(cx + at[i][0] - m.width / 2.0),
                   std::round(cy + at[i][1] - m.height / 2.0), i % 2 ? Colour{255, 228, 160} : kWhite);
    }
    return c.ToImage();
}

}  // namespace

void AddTestProductViews(Pack& pack, FontLibrary& fonts) {
    for (size_t i = 0; i < kit::kPlaceholderTables.size(); ++i)
        AddKitSprite(pack, kit::kPlaceholderTables[i], OneCel(DrawTable(fonts, kTables[i])));
    AddKitSprite(pack, kit::kAboutIcon, OneCel(DrawAboutIcon(fonts)));
}
