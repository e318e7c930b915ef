// The furniture of a casino table: the characters' name plates and the
// glow that marks whose turn it is, the menu frame that slides in beside the
// menu bar with a dark well for the host's name and bank, the two prompts that
// hand the game back to it, the gambler-stats card and the small credit
// cards. Dark print sits on ivory or cream; everything else is navy lacquer
// trimmed in gold, like the kit's dialogs.

#include "mkresources/casino/TableFurnitureArt.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;
using namespace tablefurniture;
using namespace furniture;

constexpr int kPlaqueShadow = 3;

// The plate: a lacquer sign with a deco crest, a cream well for the name
// and a narrower one for the bank between the comment buttons' corners.
Image DrawCasinoPlaque() {
    const int w = kPlaqueWidth, h = kPlaqueHeight;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    LacquerPlate(c, 0, 0, w, h, 9);
    // The crest: a lozenge between two fine rules that taper outward.
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = w / 2.0 + side * 8, x1 = w / 2.0 + side * 40;
        cairo_move_to(cr, x0, 9.5);
        cairo_line_to(cr, x1, 9.5);
        c.SetHorizontalGradient(x0, x1, {kGold, kGold.WithAlpha(0)});
        c.Stroke(1);
        cairo_move_to(cr, x0 + side * 4, 12.5);
        cairo_line_to(cr, x1 - side * 10, 12.5);
        c.SetHorizontalGradient(x0, x1, {kGoldDeep.WithAlpha(200), kGoldDeep.WithAlpha(0)});
        c.Stroke(1);
    }
    GoldDiamond(c, w / 2.0, 11, 5, 5);
    CreamWell(c, 18, 19, 82, 16, 4);
    CreamWell(c, 23, 37, 72, 15, 4);
    return WithDropShadow(c.ToImage(), kPlaqueShadow);
}

// A point `along` (0..1) the outline of a rounded rectangle, clockwise from
// the middle of its bottom edge.
void PointOnRoundedRect(double x, double y, double w, double h, double r, double along, double* px, double* py) {
    const double straightW = w - 2 * r, straightH = h - 2 * r, arc = M_PI * r / 2;
    const double total = 2 * straightW + 2 * straightH + 4 * arc;
    double d = std::fmod(along, 1.0) * total;
    // Segments: half bottom (right to left), bottom-left arc, left side up,
    // top-left arc, top, top-right arc, right side down, bottom-right arc,
    // other half of the bottom.
    struct Corner {
        double cx, cy, start;
    };
    const Corner corners[4] = {{x + r, y + h - r, M_PI / 2},
                               {x + r, y + r, M_PI},
                               {x + w - r, y + r, 1.5 * M_PI},
                               {x + w - r, y + h - r, 0}};
    auto straight = [&](double len, double x0, double y0, double dx, double dy) {
        if (d <= len) {
            *px = x0 + dx * d;
            *py = y0 + dy * d;
            return true;
        }
        d -= len;
        return false;
    };
    auto corner = [&](const Corner& k) {
        if (d <= arc) {
            const double a = k.start + d / r;
            *px = k.cx + r * std::cos(a);
            *py = k.cy + r * std::sin(a);
            return true;
        }
        d -= arc;
        return false;
    };
    if (straight(straightW / 2, x + w / 2, y + h, -1, 0)) return;
    if (corner(corners[0])) return;
    if (straight(straightH, x, y + h - r, 0, -1)) return;
    if (corner(corners[1])) return;
    if (straight(straightW, x + r, y, 1, 0)) return;
    if (corner(corners[2])) return;
    if (straight(straightH, x + w, y + r, 0, 1)) return;
    if (corner(corners[3])) return;
    straight(straightW / 2 + 1, x + w - r, y + h, -1, 0);
}

// A glow of `alphaOf(shape)` in `colour`, blurred by `radius`.
Image Tinted(const Image& shape, int radius, int strength, const Colour& colour) {
    Image glow = DropShadow(shape, 0, 0, radius, strength);
    for (RGBA& p : glow.pixels) p = RGBA{uint8_t(colour.r), uint8_t(colour.g), uint8_t(colour.b), p.alpha};
    return glow;
}

// The turn highlight: a gold ring round the plate and the lower half of the
// character, breathing in brightness while two sparks run round it. Its top
// fades so that it never crosses a face at full strength. The centre stays
// clear, and so does the plate.
std::vector<Image> DrawTurnHighlight() {
    const int w = kPlaqueWidth + 2 * kHighlightLeft, h = kHighlightTop + kPlaqueHeight + 13;
    const double rx = 7, ry = 7, rw = w - 14, rh = h - 14, radius = 18;
    std::vector<Image> cels;
    for (int cel = 0; cel < kHighlightCels; ++cel) {
        const double phase = static_cast<double>(cel) / kHighlightCels;
        const double pulse = 0.5 + 0.5 * std::cos(2 * M_PI * phase);
        Canvas ring(w, h);
        ring.RoundedRect(rx, ry, rw, rh, radius);
        ring.SetColour(kWhite);
        ring.Stroke(7);
        const Image ringShape = ring.ToImage();
        Image out = Tinted(ringShape, 4, static_cast<int>(170 + 85 * pulse), Colour{255, 196, 70});

        Canvas c(w, h);
        cairo_t* cr = c.cr();
        c.DrawImage(out, 0, 0);
        c.RoundedRect(rx, ry, rw, rh, radius);
        c.SetColour(kGoldDeep);
        c.Stroke(3.2);
        c.RoundedRect(rx, ry, rw, rh, radius);
        c.SetColour(Mix(kGold, kGoldLight, pulse));
        c.Stroke(2);
        c.RoundedRect(rx, ry, rw, rh, radius);
        c.SetColour(kWhite.WithAlpha(static_cast<int>(90 + 100 * pulse)));
        c.Stroke(0.8);
        // Two sparks half a turn apart; six cels carry each one half way
        // round, so the loop closes without a jump.
        for (int k = 0; k < 2; ++k) {
            double sx = 0, sy = 0;
            PointOnRoundedRect(rx, ry, rw, rh, radius, phase / 2 + k * 0.5, &sx, &sy);
            cairo_pattern_t* p = cairo_pattern_create_radial(sx, sy, 0, sx, sy, 9);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
            cairo_pattern_add_color_stop_rgba(p, 0.25, 1, 0.93, 0.62, 0.9);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.76, 0.27, 0);
            cairo_set_source(cr, p);
            cairo_arc(cr, sx, sy, 9, 0, 2 * M_PI);
            cairo_fill(cr);
            cairo_pattern_destroy(p);
            // A four-pointed glint.
            c.SetColour(kWhite.WithAlpha(220));
            for (int a = 0; a < 2; ++a) {
                const double dx = a ? 0 : 7, dy = a ? 7 : 0;
                cairo_move_to(cr, sx - dx, sy - dy);
                cairo_line_to(cr, sx + dy * 0.12, sy + dx * 0.12);
                cairo_line_to(cr, sx + dx, sy + dy);
                cairo_line_to(cr, sx - dy * 0.12, sy - dx * 0.12);
                cairo_close_path(cr);
                cairo_fill(cr);
            }
        }
        Image image = c.ToImage();
        // Nothing over the plate itself: the glow and the sparks pass
        // behind it.
        for (int y = kHighlightTop; y < kHighlightTop + kPlaqueHeight; ++y)
            for (int x = kHighlightLeft; x < kHighlightLeft + kPlaqueWidth; ++x) image.At(x, y) = RGBA{};
        // Fade toward the top: a third of the strength across the shoulders.
        for (int y = 0; y < h; ++y) {
            const double t = std::clamp((y - 4.0) / (kHighlightTop + 6.0), 0.0, 1.0);
            const double keep = 0.3 + 0.7 * t * t * (3 - 2 * t);
            for (int x = 0; x < w; ++x) {
                RGBA& p = image.At(x, y);
                p.alpha = static_cast<uint8_t>(std::lround(p.alpha * keep));
            }
        }
        cels.push_back(std::move(image));
    }
    return cels;
}

// The menu frame, fully in: a lacquer bar from under the menu buttons to a
// rounded end, a gold rule along its top, a dark well for the host's name
// and bank (light print), and a lozenge at its end.
Image DrawMenuFrameFull(int variant, int width) {
    const int hostX = kMenuFrameHostX[static_cast<size_t>(variant)];
    Canvas c(width, kMenuFrameHeight);
    LacquerPlate(c, -24, 0, width + 23, kMenuFrameHeight + 14, 12);
    DarkWell(c, hostX - 4, 3, kHostTextWidth + 8, 26, 5);
    const double endX = hostX + kHostTextWidth + 4;
    GoldDiamond(c, (endX + width - 2) / 2.0, 15, 4, 6);
    return c.ToImage();
}

// Cels of the frame sliding out from behind the menu bar: it travels right
// with an easing stop; the last cel is the frame in place. Nothing is ever
// drawn below the gold rule where the bar's buttons stand.
std::vector<Image> DrawMenuFrame(int variant) {
    const int barEnd = kMenuFrameBarEnd[static_cast<size_t>(variant)];
    const int width = kMenuFrameHostX[static_cast<size_t>(variant)] + kHostTextWidth + 24;
    const Image full = DrawMenuFrameFull(variant, width);
    std::vector<Image> cels;
    for (int cel = 0; cel < kMenuFrameCels; ++cel) {
        const double t = static_cast<double>(cel) / (kMenuFrameCels - 1);
        const double eased = 1 - std::pow(1 - t, 2.5);
        const int dx = -static_cast<int>(std::lround((1 - eased) * (width - barEnd)));
        Image image(width, kMenuFrameHeight);
        CompositeOver(image, full, dx, 0);
        for (int y = 2; y < kMenuFrameHeight; ++y)
            for (int x = 0; x < std::min(barEnd, width); ++x) image.At(x, y) = RGBA{};
        cels.push_back(std::move(image));
    }
    return cels;
}

// A prompt: an ivory card with a champagne caption strip (dark print) and a
// lozenge either side of the caption, which stands centred on captionCx.
Image DrawPrompt(int w, int h, double captionCx, double captionHalf) {
    Canvas c(w, h);
    IvoryCard(c, 0, 0, w, h, 8);
    ChampagneStrip(c, 4, 4, w - 8, 15, 4, true);
    for (int side = -1; side <= 1; side += 2) GoldDiamond(c, captionCx + side * (captionHalf + 8), 11, 3, 4);
    return WithDropShadow(c.ToImage(), kPanelShadow);
}

// The gambler-stats card: the name on a champagne band with room for the
// credit card at its right end, then four rows of label and value split by
// a gold rule, every other row faintly banded.
Image DrawGamblerStats() {
    const int w = kGamblerStatsWidth, h = kGamblerStatsHeight;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    IvoryCard(c, 0, 0, w, h, 8);
    ChampagneStrip(c, 4, 4, w - 8, 21, 4, true);
    for (int row = 1; row < 4; row += 2) {
        c.SetColour(kGoldDeep.WithAlpha(28));
        cairo_rectangle(cr, 4, 29 + 13 * row, w - 8, 13);
        c.Fill();
    }
    c.SetVerticalGradient(28, h - 4, {kGoldDeep.WithAlpha(0), kGoldDeep.WithAlpha(170), kGoldDeep.WithAlpha(170),
                                      kGoldDeep.WithAlpha(0)});
    cairo_rectangle(cr, 66, 28, 1, h - 32);
    c.Fill();
    return WithDropShadow(c.ToImage(), kPanelShadow);
}

struct CardLook {
    Colour light, dark, chip, print;
};

// The small credit card of one credit level: the house card, then bronze,
// silver, gold, platinum, black and the diamond card.
Image DrawSmallCreditCard(int level) {
    static const CardLook kLooks[kCreditLevels] = {
        {Colour{230, 242, 232}, Colour{104, 156, 122}, kGold, kFeltDark},
        {Colour{232, 168, 112}, Colour{128, 70, 32}, kGoldLight, Colour{92, 46, 18}},
        {Colour{246, 248, 252}, Colour{138, 146, 162}, kGold, Colour{90, 96, 112}},
        {Colour{255, 232, 140}, Colour{184, 132, 30}, kGoldLight, Colour{120, 80, 10}},
        {Colour{214, 228, 238}, Colour{64, 84, 106}, kGreyLight, kWhite},
        {Colour{74, 76, 86}, Colour{6, 6, 10}, kGold, kGold},
        {Colour{196, 150, 246}, Colour{52, 22, 104}, kWhite, kWhite},
    };
    const CardLook& look = kLooks[level];
    const int w = kSmallCardWidth, h = kSmallCardHeight;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, 2.5);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, h);
    cairo_pattern_add_color_stop_rgb(p, 0, look.light.r / 255.0, look.light.g / 255.0, look.light.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, look.dark.r / 255.0, look.dark.g / 255.0, look.dark.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
    c.SetColour(look.dark.Lighter(-0.5));
    c.Stroke(1);
    // A sheen across the upper left.
    cairo_move_to(cr, 1, 1);
    cairo_line_to(cr, 13, 1);
    cairo_line_to(cr, 5, h - 1);
    cairo_line_to(cr, 1, h - 1);
    cairo_close_path(cr);
    c.SetColour(kWhite.WithAlpha(level == 5 ? 30 : 60));
    c.Fill();
    // The chip and a line of print.
    c.RoundedRect(3.5, 4, 5, 4, 1);
    c.SetVerticalGradient(4, 8, {look.chip.Lighter(0.3), look.chip.Lighter(-0.25)});
    c.Fill();
    c.SetColour(look.print.WithAlpha(200));
    cairo_rectangle(cr, 3, 10, 12, 1);
    cairo_rectangle(cr, 17, 10, 2, 1);
    c.Fill();
    if (level == 6) {
        // Glints on the diamond card.
        for (const auto& at : {std::pair{16.0, 4.0}, std::pair{12.0, 7.0}}) {
            cairo_move_to(cr, at.first, at.second - 2.5);
            cairo_line_to(cr, at.first + 0.6, at.second);
            cairo_line_to(cr, at.first, at.second + 2.5);
            cairo_line_to(cr, at.first - 0.6, at.second);
            cairo_close_path(cr);
            cairo_move_to(cr, at.first - 2.5, at.second);
            cairo_line_to(cr, at.first, at.second + 0.6);
            cairo_line_to(cr, at.first + 2.5, at.second);
            cairo_line_to(cr, at.first, at.second - 0.6);
            cairo_close_path(cr);
            c.SetColour(kWhite);
            c.Fill();
        }
    }
    return c.ToImage();
}

}  // namespace

void AddTableFurnitureViews(Pack& pack) {
    AddKitSprite(pack, kPlaque, OneCel(DrawCasinoPlaque()));
    AddKitSprite(pack, kPlaqueHighlight, DrawTurnHighlight());
    for (size_t v = 0; v < kMenuFrames.size(); ++v) AddKitSprite(pack, kMenuFrames[v], DrawMenuFrame(static_cast<int>(v)));
    // "Betting" stands at (43, 1) 53 wide; "Results" at (34, 1) 73 wide.
    AddKitSprite(pack, kFinishedBetting, OneCel(DrawPrompt(kPromptWidth, kFinishedBettingHeight, 69.5, 26.5)));
    AddKitSprite(pack, kFinishedViewing, OneCel(DrawPrompt(kPromptWidth, kFinishedViewingHeight, 70.5, 36.5)));
    AddKitSprite(pack, kContinueButton, DrawPushButton(kPromptWidth - 8, 28, true));
    AddKitSprite(pack, kGamblerStats, OneCel(DrawGamblerStats()));
    std::vector<Image> cards;
    for (int level = 0; level < kCreditLevels; ++level) cards.push_back(DrawSmallCreditCard(level));
    AddKitSprite(pack, kSmallCreditCard, std::move(cards));
}
