// The casino's credit cards, one per credit level, in the colours of the
// small cards on the gambler-stats panel: the house card, bronze, silver,
// gold, platinum, black and the diamond card. Each is a plastic card with a
// fine guilloche, a gold contact chip, the casino's name and the card's
// name, and a chip emblem in its lower corner; the number and the holder's
// name are pressed in by the code, so the ground under them stays quiet
// and mid-dark for the light letters.

#include <cairo.h>

#include <cmath>

#include "mkresources/casino/CasinoDialogArt.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/core/ArtNoise.h"

namespace {

using namespace theme;
using namespace casinodialogs;

struct CreditCardLook {
    const char* name;
    Colour light, dark;   // the plastic, top left to bottom right
    Colour print;         // the casino's name and the card's name
    Colour pattern;       // the guilloche's ink
    bool brushed;         // metal cards carry fine brushed lines
};

const CreditCardLook& CreditCardLookOf(int level) {
    static const CreditCardLook kLooks[kCreditLevels] = {
        {"HOUSE", Colour{126, 184, 146}, Colour{22, 86, 54}, Colour{246, 240, 206}, kWhite, false},
        {"BRONZE", Colour{206, 136, 80}, Colour{92, 44, 16}, Colour{255, 226, 180}, Colour{255, 214, 160}, true},
        {"SILVER", Colour{196, 202, 214}, Colour{82, 90, 108}, Colour{36, 40, 56}, kWhite, true},
        {"GOLD", Colour{236, 196, 92}, Colour{128, 84, 12}, Colour{74, 44, 4}, Colour{255, 240, 190}, true},
        {"PLATINUM", Colour{168, 186, 204}, Colour{46, 62, 86}, Colour{236, 242, 250}, kWhite, true},
        {"BLACK", Colour{70, 72, 82}, Colour{6, 6, 10}, kGold, kGold, false},
        {"DIAMOND", Colour{170, 124, 236}, Colour{40, 14, 90}, kWhite, Colour{230, 210, 255}, false},
    };
    return kLooks[level];
}

void CardOutline(Canvas& c, double x, double y, double w, double h) { c.RoundedRect(x, y, w, h, 10); }

// The contact chip: gold with its etched pads.
void ContactChip(Canvas& c, double x, double y) {
    cairo_t* cr = c.cr();
    const double w = 27, h = 21;
    c.RoundedRect(x, y, w, h, 4);
    c.SetVerticalGradient(y, y + h, {Colour{255, 236, 160}, Colour{224, 176, 70}, Colour{170, 120, 30}});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{110, 70, 10});
    c.Stroke(0.8);
    c.SetColour(Colour{120, 80, 14, 200});
    cairo_move_to(cr, x + w / 2, y + 2);
    cairo_line_to(cr, x + w / 2, y + h - 2);
    for (int k = 1; k < 3; ++k) {
        cairo_move_to(cr, x + 2, y + h * k / 3.0);
        cairo_line_to(cr, x + w * 0.36, y + h * k / 3.0);
        cairo_move_to(cr, x + w * 0.64, y + h * k / 3.0);
        cairo_line_to(cr, x + w - 2, y + h * k / 3.0);
    }
    c.Stroke(0.7);
    c.RoundedRect(x + w * 0.36, y + h * 0.28, w * 0.28, h * 0.44, 2);
    c.SetColour(Colour{150, 104, 20, 220});
    c.Stroke(0.7);
}

// Three arcs: the card pays by touch.
void TouchWaves(Canvas& c, double x, double cy, const Colour& ink) {
    cairo_t* cr = c.cr();
    for (int k = 0; k < 3; ++k) {
        const double r = 4 + 3.2 * k;
        cairo_arc(cr, x - 6, cy, r, -0.75, 0.75);
        c.SetColour(ink.WithAlpha(170));
        c.Stroke(1.2);
    }
}

// A four-pointed glint centred on (cx, cy).
void CardGlint(Canvas& c, double cx, double cy, double r, int alpha) {
    cairo_t* cr = c.cr();
    for (int a = 0; a < 2; ++a) {
        const double dx = a ? 0 : r, dy = a ? r : 0;
        cairo_move_to(cr, cx - dx, cy - dy);
        cairo_line_to(cr, cx + dy * 0.15, cy + dx * 0.15);
        cairo_line_to(cr, cx + dx, cy + dy);
        cairo_line_to(cr, cx - dy * 0.15, cy - dx * 0.15);
        cairo_close_path(cr);
    }
    c.SetColour(kWhite.WithAlpha(alpha));
    c.Fill();
}

Image DrawCreditCard(FontLibrary& fonts, int level) {
    const CreditCardLook& look = CreditCardLookOf(level);
    Canvas c(kCardCanvasWidth, kCardCanvasHeight);
    cairo_t* cr = c.cr();
    const double x = kCardX, y = kCardY, w = kCardWidth, h = kCardHeight;

    // A soft shadow under the card, inside the canvas.
    {
        Canvas shape(kCardCanvasWidth, kCardCanvasHeight);
        CardOutline(shape, x, y, w, h);
        shape.SetColour(kBlack);
        shape.Fill();
        c.DrawImage(DropShadow(shape.ToImage(), 2, 3, 2, 110), 0, 0);
    }

    // The plastic.
    CardOutline(c, x, y, w, h);
    cairo_pattern_t* body = cairo_pattern_create_linear(x, y, x + w * 0.8, y + h * 1.2);
    cairo_pattern_add_color_stop_rgb(body, 0, look.light.r / 255.0, look.light.g / 255.0, look.light.b / 255.0);
    const Colour mid = Mix(look.light, look.dark, 0.55);
    cairo_pattern_add_color_stop_rgb(body, 0.5, mid.r / 255.0, mid.g / 255.0, mid.b / 255.0);
    cairo_pattern_add_color_stop_rgb(body, 1, look.dark.r / 255.0, look.dark.g / 255.0, look.dark.b / 255.0);
    cairo_set_source(cr, body);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    cairo_save(cr);
    CardOutline(c, x, y, w, h);
    cairo_clip(cr);
    if (look.brushed) {
        ArtNoise grain(static_cast<unsigned>(7100 + level));
        for (int row = 0; row < static_cast<int>(h); row += 2) {
            const int a = 6 + static_cast<int>(grain.GetRandom(14u));
            c.SetColour((row % 4 == 0 ? kWhite : kBlack).WithAlpha(a));
            cairo_rectangle(cr, x, y + row, w, 1);
            c.Fill();
        }
    }
    // The guilloche: interlaced waves across the upper half and the right.
    for (int k = 0; k < 8; ++k) {
        for (double t = 0; t <= w; t += 2) {
            const double wy = y + 12 + k * 5 + 7 * std::sin(t / 19.0 + k * 0.7) + 3 * std::sin(t / 7.0);
            if (t == 0)
                cairo_move_to(cr, x + t, wy);
            else
                cairo_line_to(cr, x + t, wy);
        }
        c.SetColour(look.pattern.WithAlpha(level == 5 ? 30 : 26));
        c.Stroke(0.7);
    }
    // A rosette in the right half.
    for (int k = 0; k < 24; ++k) {
        const double a = k * M_PI / 12;
        EllipsePath(cr, x + w - 44 + 15 * std::cos(a), y + 42 + 15 * std::sin(a), 17, 17);
        c.SetColour(look.pattern.WithAlpha(level == 5 ? 22 : 18));
        c.Stroke(0.6);
    }
    // A sheen across the upper left, and a darker lower edge.
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + w * 0.62, y);
    cairo_line_to(cr, x + w * 0.28, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    c.SetHorizontalGradient(x, x + w * 0.6, {kWhite.WithAlpha(level == 5 ? 22 : 44), kWhite.WithAlpha(0)});
    c.Fill();
    c.SetVerticalGradient(y + h - 16, y + h, {kBlack.WithAlpha(0), kBlack.WithAlpha(50)});
    cairo_rectangle(cr, x, y + h - 16, w, 16);
    c.Fill();
    cairo_restore(cr);

    // The rim: a light bevel along the top, a dark one along the bottom.
    CardOutline(c, x + 0.5, y + 0.5, w - 1, h - 1);
    c.SetVerticalGradient(y, y + h, {kWhite.WithAlpha(150), look.dark.Lighter(-0.3).WithAlpha(200)});
    c.Stroke(1);

    // The casino's name with a lozenge before it, and the card's name.
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(12);
    const Colour shade = look.print.r + look.print.g + look.print.b > 380 ? kBlack.WithAlpha(110) : kWhite.WithAlpha(90);
    cairo_move_to(cr, x + 17, y + 8);
    cairo_line_to(cr, x + 22, y + 14);
    cairo_line_to(cr, x + 17, y + 20);
    cairo_line_to(cr, x + 12, y + 14);
    cairo_close_path(cr);
    c.SetColour(look.print);
    c.Fill();
    lobbypaint::TextAt(c, serif, lobbypaint::Spaced("CASINO"), x + 27, y + 6, look.print, shade);
    FontFace& sans = fonts.Face(kSansBold);
    sans.SetPixelSize(9);
    const TextMask nameMask = RenderLine(sans, lobbypaint::Wide(look.name));
    lobbypaint::TextAt(c, sans, look.name, x + w - 12 - nameMask.width, y + 10, look.print, shade);

    ContactChip(c, x + 15, y + 26);
    TouchWaves(c, x + 58, y + 36.5, look.print);

    // The casino's chip emblem in the lower right corner.
    const Colour emblem = level == 5 ? Colour{190, 30, 40} : level == 3 ? Colour{30, 60, 140} : Colour{196, 30, 52};
    lobbypaint::Chip(c, x + w - 22, y + h - 21, 12, emblem);
    if (level == 6) {
        CardGlint(c, x + w - 40, y + 34, 7, 230);
        CardGlint(c, x + w - 70, y + 22, 4, 200);
        CardGlint(c, x + w - 16, y + 60, 5, 210);
        CardGlint(c, x + 80, y + 14, 3, 180);
    }
    return c.ToImage();
}

}  // namespace

void AddCreditCardViews(Pack& pack, FontLibrary& fonts) {
    std::vector<Image> cels;
    for (int level = 0; level < kCreditLevels; ++level) cels.push_back(DrawCreditCard(fonts, level));
    AddKitSprite(pack, kCreditCards, std::move(cels));
}
