// The casino lobby: its background, the button faces in six gem colours,
// the overlay's backdrop, header panel, close button and titles, the page
// frames and the intro's splash. Midnight and wine under warm lights, gold
// trim, ivory plaques for the small dark lettering of the labels.

#include <cmath>
#include <string>
#include <vector>

#include "mkresources/casino/CasinoLobby.h"
#include "mkresources/casino/CasinoLobbyKit.h"
#include "mkresources/casino/LobbyKit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace lobbypaint;
using lobbykit::kScreenHeight;
using lobbykit::kScreenWidth;
using casinolobbykit::DecoWall;

constexpr Colour kNight{10, 12, 30};
constexpr Colour kNightLight{30, 30, 72};
constexpr Colour kWine{86, 14, 36};
constexpr Colour kWineDark{34, 6, 16};
constexpr Colour kNoColour{0, 0, 0, 0};

// The gems of the button colours, in loop order.
constexpr Colour kGemColours[lobbykit::kButtonColours] = {
    Colour{196, 30, 52},   // ruby
    Colour{30, 90, 190},   // sapphire
    Colour{20, 140, 80},   // emerald
    Colour{130, 50, 170},  // amethyst
    Colour{220, 140, 20},  // amber
    Colour{20, 150, 160},  // teal
};

// A dark glass plate with a gold rim.
void Plate(Canvas& c, double x, double y, double w, double h, double radius) {
    c.RoundedRect(x + 2, y + 4, w, h, radius);
    c.SetColour(kBlack.WithAlpha(110));
    c.Fill();
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y, y + h, {Colour{24, 22, 52, 230}, Colour{12, 10, 28, 235}});
    cairo_fill_preserve(c.cr());
    c.SetVerticalGradient(y, y + h, {kGoldLight, kGoldDeep, kGold});
    c.Stroke(2);
    c.RoundedRect(x + 4.5, y + 4.5, w - 9, h - 9, radius - 3);
    c.SetColour(kGold.WithAlpha(70));
    c.Stroke(1);
}

// An ivory plaque for dark lettering.
void IvoryPlaque(Canvas& c, double x, double y, double w, double h) {
    c.RoundedRect(x, y, w, h, 5);
    c.SetVerticalGradient(y, y + h, {kIvory, Colour{236, 228, 206}});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGoldDeep);
    c.Stroke(1.2);
}

// A row of marquee bulbs from x0 to x1.
void Bulbs(Canvas& c, double x0, double x1, double y, double step) {
    for (double x = x0; x <= x1 + 0.1; x += step) {
        Glow(c, x, y, 7, Colour{255, 220, 140}, 0.35);
        cairo_arc(c.cr(), x, y, 2.2, 0, 2 * M_PI);
        c.SetColour(Colour{255, 246, 214});
        c.Fill();
    }
}

// The four suits pressed into a dark window: what the picture frame shows
// before the pointer finds a game.
void EmptyPictureWindow(Canvas& c, FontLibrary& fonts, double x, double y, double w, double h) {
    cairo_save(c.cr());
    cairo_rectangle(c.cr(), x, y, w, h);
    cairo_clip(c.cr());
    c.SetVerticalGradient(y, y + h, {Colour{30, 26, 60}, Colour{10, 8, 24}});
    cairo_paint(c.cr());
    Glow(c, x + w / 2, y + h * 0.4, w * 0.6, Colour{120, 60, 140}, 0.45);
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(30);
    const char32_t suits[4] = {0x2660, 0x2665, 0x2666, 0x2663};
    for (int i = 0; i < 4; ++i) {
        const Colour ink = i == 1 || i == 2 ? Colour{220, 60, 70} : kGoldLight;
        Glyph(c, sans, suits[i], x + w / 2 + (i - 1.5) * 36, y + h * 0.42, ink.WithAlpha(200));
    }
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(11);
    TextCentred(c, serif, Spaced("POINT AT A GAME"), x + w / 2, y + h * 0.68, kGoldLight.WithAlpha(220),
                kBlack.WithAlpha(160));
    cairo_restore(c.cr());
}

Image DrawLobbyBackground(FontLibrary& fonts) {
    Canvas c(kScreenWidth, kScreenHeight);
    cairo_t* cr = c.cr();
    // The hall: night-blue walls over a wine floor.
    c.SetVerticalGradient(0, kScreenHeight, {kNight, kNightLight, Colour{40, 14, 44}, kWine, kWineDark});
    cairo_paint(cr);
    DecoWall(c, 100, 440, 16);
    for (double lx : {110.0, 330.0, 530.0}) Glow(c, lx, 60, 230, Colour{255, 200, 140}, 0.18);
    Glow(c, 430, 300, 260, Colour{160, 40, 90}, 0.22);

    // The marquee.
    c.SetVerticalGradient(0, 98, {Colour{24, 6, 18}, Colour{62, 12, 34}, Colour{30, 6, 20}});
    cairo_rectangle(cr, 0, 0, kScreenWidth, 98);
    c.Fill();
    c.SetVerticalGradient(96, 102, {kGoldLight, kGoldDeep});
    cairo_rectangle(cr, 0, 96, kScreenWidth, 4);
    c.Fill();
    Bulbs(c, 12, 628, 8, 16);
    Bulbs(c, 12, 628, 88, 16);
    // Sunbursts either side of the name.
    for (int side = -1; side <= 1; side += 2) {
        const double cx = 320 + side * 200;
        for (int k = 0; k < 9; ++k) {
            const double a = M_PI * (1.1 + k * 0.1);
            cairo_move_to(cr, cx, 78);
            cairo_line_to(cr, cx + std::cos(a) * 70 * -side * -1, 78 + std::sin(a) * 50);
        }
        c.SetColour(kGold.WithAlpha(90));
        c.Stroke(1.5);
    }
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(44);
    Glow(c, 320, 46, 150, Colour{255, 200, 120}, 0.25);
    const std::string name = Spaced("CASINO");
    TextCentred(c, serif, name, 322, 18, kBlack.WithAlpha(150), kNoColour);
    TextCentred(c, serif, name, 320, 16, kGoldLight, Colour{120, 70, 10});
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(11);
    TextCentred(c, sans, Spaced("CARDS  \xB7  DICE  \xB7  WHEELS  \xB7  SLOTS"), 320, 70, kCream.WithAlpha(210),
                kBlack.WithAlpha(160));

    // The left panel: picture, description, the face maker and help.
    Plate(c, 12, 110, 226, 330, 10);
    serif.SetPixelSize(14);
    TextCentred(c, serif, Spaced("WELCOME"), 125, 120, kGoldLight, kBlack.WithAlpha(160));
    GiltFrame(c, lobbykit::kMainPictureX, lobbykit::kMainPictureY, lobbykit::kMainPictureWidth,
              lobbykit::kMainPictureHeight, 4, 2);
    EmptyPictureWindow(c, fonts, lobbykit::kMainPictureX, lobbykit::kMainPictureY, lobbykit::kMainPictureWidth,
                       lobbykit::kMainPictureHeight);
    IvoryPlaque(c, 22, lobbykit::kMainTextY - 2, 208, 31);
    // Chips beside the command buttons and under them.
    ChipStack(c, 34, 430, 11, 4, kGemColours[0]);
    ChipStack(c, 216, 430, 11, 6, kGemColours[1]);
    ChipStack(c, 194, 432, 10, 3, kGemColours[2]);

    // One plate behind both columns of games, split by a gold rule.
    Plate(c, 236, 104, 386, 332, 12);
    c.SetVerticalGradient(112, 428, {kGold.WithAlpha(0), kGold.WithAlpha(180), kGold.WithAlpha(0)});
    cairo_rectangle(cr, 427.5, 112, 1, 316);
    c.Fill();

    // The floor line and the dark strip under the menu bar.
    c.SetColour(kGoldDeep);
    cairo_rectangle(cr, 0, 446, kScreenWidth, 2);
    c.Fill();
    c.SetVerticalGradient(lobbykit::kMenuBarTop, kScreenHeight, {Colour{20, 16, 30}, Colour{6, 4, 10}});
    cairo_rectangle(cr, 0, lobbykit::kMenuBarTop, kScreenWidth, kScreenHeight - lobbykit::kMenuBarTop);
    c.Fill();
    return Grained(c.ToImage(), 3200500, 2);
}

// ---- button faces -----------------------------------------------------------------------

// One state of a button face: an ivory ticket with a gem-coloured stub
// holding a chip; light from above; the label goes on the ivory.
Image DrawButtonCel(const Colour& gem, int state) {
    const int w = lobbykit::kButtonWidth, h = lobbykit::kButtonHeight;
    const double bw = w - 2, bh = lobbykit::kButtonBodyHeight;
    const bool pressed = state == 1, disabled = state == 2, lit = state == 3;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const Colour stub = disabled ? Mix(gem, kGrey, 0.7) : lit ? gem.Lighter(0.18) : gem;
    Colour ivoryTop = kIvory, ivoryBottom{232, 222, 196};
    if (lit) ivoryTop = kWhite, ivoryBottom = Colour{250, 238, 200};
    if (pressed) ivoryTop = Colour{222, 212, 186}, ivoryBottom = Colour{240, 232, 212};
    if (disabled) ivoryTop = Colour{206, 206, 210}, ivoryBottom = Colour{184, 184, 190};
    c.RoundedRect(0, 0, bw, bh, 7);
    c.SetVerticalGradient(0, bh, {ivoryTop, ivoryBottom});
    c.Fill();
    // The stub, cut to the rounded left end.
    cairo_save(cr);
    c.RoundedRect(0, 0, bw, bh, 7);
    cairo_clip(cr);
    cairo_rectangle(cr, 0, 0, 25, bh);
    c.SetVerticalGradient(0, bh, {stub.Lighter(pressed ? -0.1 : 0.25), stub, stub.Lighter(-0.35)});
    c.Fill();
    cairo_rectangle(cr, 25, 0, 1.5, bh);
    c.SetColour(disabled ? kGrey : kGoldDeep);
    c.Fill();
    if (!pressed && !disabled) {
        // Gloss over the top half.
        cairo_rectangle(cr, 0, 0, bw, bh * 0.45);
        c.SetVerticalGradient(0, bh * 0.45, {kWhite.WithAlpha(lit ? 120 : 80), kWhite.WithAlpha(0)});
        c.Fill();
    }
    cairo_restore(cr);
    const double chipY = bh / 2 + (pressed ? 1 : 0);
    Chip(c, 12.5, chipY, 8.2, disabled ? Mix(gem, kGrey, 0.7).Lighter(-0.1) : gem.Lighter(-0.1));
    // Rim: gold, brighter when lit.
    c.RoundedRect(0.75, 0.75, bw - 1.5, bh - 1.5, 6.5);
    c.SetColour(disabled ? kGrey : lit ? kGoldLight : kGoldDeep);
    c.Stroke(lit ? 1.5 : 1.1);
    if (lit) {
        c.RoundedRect(2.5, 2.5, bw - 5, bh - 5, 5);
        c.SetColour(kGold.WithAlpha(110));
        c.Stroke(1);
    }
    Image body = c.ToImage();
    // Every pixel of the ticket fully opaque, so the label's box is the
    // whole body, from its left edge.
    for (RGBA& p : body.pixels)
        if (p.alpha > 200) p.alpha = 255;
    Image out = DropShadow(body, 1, 2, 1, pressed ? 60 : 110);
    CompositeOver(out, body);
    return out;
}

std::vector<std::vector<Image>> DrawButtonFaces() {
    std::vector<std::vector<Image>> loops;
    for (const Colour& gem : kGemColours) {
        std::vector<Image> cels;
        for (int state = 0; state < 4; ++state) cels.push_back(DrawButtonCel(gem, state));
        loops.push_back(std::move(cels));
    }
    return loops;
}

// ---- the overlay ------------------------------------------------------------------------

Image DrawBackdrop() {
    Canvas c(kScreenWidth, kScreenHeight);
    cairo_pattern_t* p = cairo_pattern_create_radial(180, 240, 40, 180, 240, 520);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.02, 0.02, 0.06, 0.55);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.0, 0.0, 0.02, 0.8);
    cairo_set_source(c.cr(), p);
    cairo_paint(c.cr());
    cairo_pattern_destroy(p);
    return c.ToImage();
}

// The header panel on a full-screen canvas; trimmed, its cel starts at the
// panel's left edge (its shadow included).
Image DrawHeaderPanel(FontLibrary& fonts) {
    Canvas c(kScreenWidth, kScreenHeight);
    cairo_t* cr = c.cr();
    const double left = lobbykit::kHeaderLeft + 8;
    // A soft shadow cast to the left.
    c.SetHorizontalGradient(left - 8, left, {kBlack.WithAlpha(0), kBlack.WithAlpha(140)});
    cairo_rectangle(cr, left - 8, 0, 8, kScreenHeight);
    c.Fill();
    cairo_rectangle(cr, left, 0, kScreenWidth - left, kScreenHeight);
    c.SetVerticalGradient(0, kScreenHeight, {Colour{34, 10, 30}, Colour{18, 14, 44}, Colour{10, 8, 26}});
    c.Fill();
    cairo_save(cr);
    cairo_rectangle(cr, left, 0, kScreenWidth - left, kScreenHeight);
    cairo_clip(cr);
    DecoWall(c, 56, 480, 14);
    Glow(c, 430, 30, 220, Colour{255, 190, 120}, 0.16);
    Glow(c, 450, 330, 220, Colour{120, 40, 120}, 0.2);
    cairo_restore(cr);
    // The title band and its gold rule.
    c.SetVerticalGradient(0, 56, {Colour{70, 14, 38}, Colour{34, 6, 20}});
    cairo_rectangle(cr, left, 0, kScreenWidth - left, 54);
    c.Fill();
    c.SetVerticalGradient(54, 58, {kGoldLight, kGoldDeep});
    cairo_rectangle(cr, left, 54, kScreenWidth - left, 3);
    c.Fill();
    for (double x = left + 14; x < kScreenWidth - 6; x += 18) {
        cairo_arc(cr, x, 6, 1.8, 0, 2 * M_PI);
        c.SetColour(Colour{255, 240, 200, 220});
        c.Fill();
    }
    // The gilt edge.
    c.SetHorizontalGradient(left, left + 5, {kGoldDeep, kGoldLight, kGoldDeep});
    cairo_rectangle(cr, left, 0, 5, kScreenHeight);
    c.Fill();
    // The picture's recess and the description's plaque.
    const double px = lobbykit::kOverlayPictureX, py = lobbykit::kOverlayPictureY;
    c.RoundedRect(px - 8, py - 8, lobbykit::kOverlayPictureWidth + 16, lobbykit::kOverlayPictureHeight + 16, 8);
    c.SetColour(kBlack.WithAlpha(120));
    c.Fill();
    EmptyPictureWindow(c, fonts, px, py, lobbykit::kOverlayPictureWidth, lobbykit::kOverlayPictureHeight);
    IvoryPlaque(c, px - 4, lobbykit::kOverlayPlaqueTop, lobbykit::kOverlayPictureWidth + 8,
                lobbykit::kOverlayPlaqueHeight);
    return c.ToImage();
}

// The close button: a dark gem with a gold rim and a cross, left of the
// panel's top, placed by its offset so the button at (0, 0) finds it.
Image DrawCloseCel(int state) {
    // Only the screen's top-left corner: trimmed, the cel keeps its place.
    Canvas c(lobbykit::kHeaderLeft, 64);
    cairo_t* cr = c.cr();
    const double cx = lobbykit::kHeaderLeft - 26, cy = 30, r = 17;
    const bool pressed = state == 1, disabled = state == 2, lit = state == 3;
    cairo_arc(cr, cx + 1, cy + 2, r + 1, 0, 2 * M_PI);
    c.SetColour(kBlack.WithAlpha(120));
    c.Fill();
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    const Colour body = disabled ? kGrey.Lighter(-0.4) : lit ? Colour{170, 30, 50} : Colour{110, 16, 36};
    c.SetVerticalGradient(cy - r, cy + r,
                          {body.Lighter(pressed ? -0.2 : 0.3), body, body.Lighter(pressed ? 0.1 : -0.4)});
    cairo_fill_preserve(cr);
    c.SetColour(lit ? kGoldLight : kGold);
    c.Stroke(lit ? 3 : 2.4);
    const double d = 6.5, off = pressed ? 1 : 0;
    cairo_move_to(cr, cx - d, cy - d + off);
    cairo_line_to(cr, cx + d, cy + d + off);
    cairo_move_to(cr, cx + d, cy - d + off);
    cairo_line_to(cr, cx - d, cy + d + off);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.SetColour(disabled ? kGreyLight : kCream);
    c.Stroke(3);
    return c.ToImage();
}

// Cel 0: a gilt line round the screen above the menu bar, with corner
// fans; cel 1: the overlay's picture frame and its gilt edge.
Image DrawMainFrame() {
    Canvas c(kScreenWidth, kScreenHeight);
    cairo_t* cr = c.cr();
    c.RoundedRect(2.5, 2.5, kScreenWidth - 5, lobbykit::kMenuBarTop - 4, 6);
    c.SetColour(kGold);
    c.Stroke(2);
    c.RoundedRect(5.5, 5.5, kScreenWidth - 11, lobbykit::kMenuBarTop - 10, 4);
    c.SetColour(kGoldDeep.WithAlpha(150));
    c.Stroke(1);
    for (int corner = 0; corner < 4; ++corner) {
        const double x = corner % 2 ? kScreenWidth - 6 : 6, y = corner / 2 ? lobbykit::kMenuBarTop - 6 : 6;
        const double a0 = (corner == 0) ? 0 : (corner == 1) ? M_PI / 2 : (corner == 2) ? -M_PI / 2 : M_PI;
        for (double r : {10.0, 16.0}) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y, r, a0, a0 + M_PI / 2);
        }
        c.SetColour(kGoldLight);
        c.Stroke(1.5);
    }
    return c.ToImage();
}

Image DrawOverlayFrame() {
    Canvas c(kScreenWidth, kScreenHeight);
    const double px = lobbykit::kOverlayPictureX, py = lobbykit::kOverlayPictureY;
    const double w = lobbykit::kOverlayPictureWidth, h = lobbykit::kOverlayPictureHeight;
    // A gilt ring round the picture window, open in the middle.
    cairo_t* cr = c.cr();
    c.RoundedRect(px - 5, py - 5, w + 10, h + 10, 6);
    cairo_rectangle(cr, px, py, w, h);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.SetVerticalGradient(py - 5, py + h + 5, {kGoldLight, kGoldDeep, kGold, kGoldDeep.Lighter(-0.3)});
    c.Fill();
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.RoundedRect(px - 4.5, py - 4.5, w + 9, h + 9, 6);
    c.SetColour(kGoldLight.WithAlpha(180));
    c.Stroke(1);
    return c.ToImage();
}

// ---- titles -----------------------------------------------------------------------------

Image DrawTitle(FontLibrary& fonts, const std::string& words) {
    const int w = lobbykit::kTitleWidth, h = lobbykit::kTitleHeight;
    Canvas c(w, h);
    FontFace& serif = fonts.Face(kSerifBold);
    // The largest size whose spread letters leave room for the ornaments.
    const std::string text = Spaced(words);
    TextMask m;
    for (int px = 26; px >= 12; --px) {
        serif.SetPixelSize(px);
        m = RenderLine(serif, Wide(text));
        if (m.width <= w - 56) break;
    }
    const double x = std::round(w / 2.0 - m.width / 2.0), y = std::round(28 - m.height / 2.0);
    c.DrawMask(m.coverage, m.width, m.height, x + 1, y + 2, kBlack.WithAlpha(170));
    c.DrawMask(m.coverage, m.width, m.height, x, y, kGoldLight);
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(13);
    const char32_t suits[2] = {0x2666, 0x2663};
    for (int side = 0; side < 2; ++side)
        Glyph(c, sans, suits[side], side == 0 ? x - 16 : x + m.width + 16, 28, kGold);
    return c.ToImage();
}

// ---- the splash ---------------------------------------------------------------------------

Image DrawCasinoSplash(FontLibrary& fonts) {
    Canvas c(kScreenWidth, kScreenHeight);
    cairo_t* cr = c.cr();
    c.SetColour(kBlack);
    cairo_paint(cr);
    Glow(c, 320, 230, 340, kNightLight, 0.95);
    Glow(c, 320, 200, 200, Colour{150, 40, 80}, 0.4);
    DecoWall(c, 0, 480, 12);
    // A roulette wheel's glint behind the cards.
    cairo_arc(cr, 320, 190, 150, 0, 2 * M_PI);
    c.SetColour(kGold.WithAlpha(50));
    c.Stroke(2);
    cairo_arc(cr, 320, 190, 140, 0, 2 * M_PI);
    c.SetColour(kGold.WithAlpha(30));
    c.Stroke(1);
    const int ranks[5] = {10, 11, 12, 13, 1};
    for (int i = 0; i < 5; ++i) {
        const double a = (i - 2) * 0.22;
        Card(c, fonts, 320 - 40 + std::sin(a) * 120, 110 - std::cos(a) * 18 + std::abs(i - 2) * 14, 80, ranks[i], 0,
             a);
    }
    Die(c, 176, 414, 44, 5, -0.3, Colour{200, 20, 36});
    Die(c, 226, 428, 44, 2, 0.25, Colour{200, 20, 36});
    ChipStack(c, 430, 440, 26, 5, kGemColours[1]);
    ChipStack(c, 486, 450, 26, 3, kGemColours[0]);
    Chip(c, 110, 440, 22, kGemColours[2]);
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(58);
    const std::string name = Spaced("CASINO");
    Glow(c, 320, 300, 220, Colour{255, 200, 120}, 0.3);
    TextCentred(c, serif, name, 323, 266, kBlack.WithAlpha(190), kNoColour);
    TextCentred(c, serif, name, 320, 262, kGoldLight, Colour{120, 70, 10});
    c.SetHorizontalGradient(150, 490, {kGold.WithAlpha(0), kGold, kGold.WithAlpha(0)});
    cairo_rectangle(cr, 150, 340, 340, 2);
    c.Fill();
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(15);
    TextCentred(c, sans, Spaced("22 GAMES  \xB7  ONE NIGHT"), 320, 352, kCream.WithAlpha(220), kBlack.WithAlpha(160));
    return Grained(c.ToImage(), 3200401, 2);
}

}  // namespace

namespace casinolobbykit {

void DecoWall(Canvas& c, double top, double bottom, int alpha) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_rectangle(cr, 0, top, lobbykit::kScreenWidth, bottom - top);
    cairo_clip(cr);
    c.SetColour(theme::kGold.WithAlpha(alpha));
    for (double y = top + 40; y < bottom + 40; y += 40)
        for (double x = (static_cast<int>((y - top) / 40) % 2) ? 40 : 0; x < lobbykit::kScreenWidth + 40; x += 80)
            for (double r : {12.0, 22.0, 32.0}) {
                cairo_new_sub_path(cr);
                cairo_arc(cr, x, y, r, M_PI, 2 * M_PI);
            }
    c.Stroke(1);
    cairo_restore(cr);
}

}  // namespace casinolobbykit

void AddCasinoLobbyViews(Pack& pack, FontLibrary& fonts) {
    AddPicture(pack, lobbykit::kBackground, DrawLobbyBackground(fonts));
    AddLoopSprite(pack, lobbykit::kButtonFaces, DrawButtonFaces(), false);
    AddLoopSprite(pack, lobbykit::kOverlayParts, {{DrawBackdrop()}, {DrawHeaderPanel(fonts)}}, true);
    std::vector<Image> close;
    for (int state = 0; state < 4; ++state) close.push_back(DrawCloseCel(state));
    AddLoopSprite(pack, lobbykit::kCloseButton, {std::move(close)}, true);
    AddLoopSprite(pack, lobbykit::kPageFrame, {{DrawMainFrame(), DrawOverlayFrame()}}, true);
    const char* titles[4] = {"POKER", "SLOT MACHINES", "VIDEO BLACKJACK", "VIDEO POKER"};
    for (size_t i = 0; i < lobbykit::kOverlayTitles.size(); ++i)
        AddPicture(pack, lobbykit::kOverlayTitles[i], DrawTitle(fonts, titles[i]));
    AddPicture(pack, lobbykit::kSplash, DrawCasinoSplash(fonts));
    AddCasinoLobbyPictures(pack, fonts);
}
