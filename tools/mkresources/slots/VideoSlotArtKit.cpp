// The multi-line video slots' shared drawing: the five machines' looks,
// symbol tiles with their win cels, cabinets, reel backings, lettering and
// button faces.

#include <cairo.h>

#include <cmath>
#include <string>

#include "mkresources/kit/Theme.h"
#include "mkresources/slots/VideoSlotArt.h"

namespace vslotart {

using lobbypaint::Symbol;
using namespace theme;

namespace {

// Each row is filled by position, so its values must keep the field order of MachineLook. Symbols
// and tints share one index, the symbol number, and have to be changed together. The first three
// windows are exactly five cells by three (5 x 92 = 460, 3 x 68 = 204); the last two leave a
// margin, 506 x 228 against 480 x 216 of cells. All windows end above row 322, where Cabinet
// starts the meter panel.
const MachineLook kLooks[] = {
    {3234001, "COUCH POTATO", "15 LINES  -  PICK A SNACK BONUS", {214, 104, 44}, {66, 26, 16}, {255, 208, 90}, {28, 18, 34},
     {Symbol::Star, Symbol::Potato, Symbol::Tv, Symbol::Pizza, Symbol::Football, Symbol::Cocktail, Symbol::Lamp,
      Symbol::Shoe, Symbol::Moon, Symbol::Star, Symbol::Star},
     {{255, 255, 255}, {214, 160, 90}, {90, 170, 240}, {240, 170, 60}, {150, 90, 50}, {240, 90, 120}, {250, 220, 110},
      {130, 110, 220}, {240, 230, 160}, {255, 210, 60}, {255, 210, 60}},
     1, 9, 3234500, {57, 103, 460, 204}, {0, 0, 92, 68}},
    {3234002, "BLUE PLATE SPECIAL", "15 LINES  -  DAILY SPECIAL BONUS", {44, 116, 214}, {10, 26, 66}, {250, 84, 84}, {16, 22, 40},
     {Symbol::Star, Symbol::Plate, Symbol::Lollipop, Symbol::Lemon, Symbol::Cherry, Symbol::Cocktail, Symbol::Pizza,
      Symbol::Plum, Symbol::Candy, Symbol::Star, Symbol::Star},
     {{255, 255, 255}, {120, 180, 250}, {250, 120, 200}, {250, 230, 80}, {230, 40, 60}, {250, 170, 200}, {240, 170, 60},
      {150, 80, 200}, {90, 220, 200}, {255, 210, 60}, {255, 210, 60}},
     1, 9, 3234400, {69, 72, 505, 249}, {0, 0, 101, 83}},
    {3234003, "MIDNIGHT NINJAS", "15 LINES  -  HIDDEN SCROLL BONUS", {176, 24, 36}, {18, 8, 12}, {240, 200, 90}, {12, 10, 16},
     {Symbol::Star, Symbol::Shuriken, Symbol::Flame, Symbol::Moon, Symbol::Lamp, Symbol::Wave, Symbol::Blossom,
      Symbol::Shoe, Symbol::Hat, Symbol::Star, Symbol::Star},
     {{255, 255, 255}, {200, 210, 230}, {250, 120, 40}, {240, 230, 170}, {240, 80, 60}, {80, 150, 240}, {250, 160, 200},
      {120, 120, 140}, {90, 90, 110}, {255, 210, 60}, {255, 210, 60}},
     1, 9, 3234300, {48, 67, 545, 252}, {0, 0, 109, 84}},
    {3234004, "JEWEL BOX", "15 LINES  -  TREASURE BONUS", {132, 36, 140}, {30, 8, 40}, {255, 214, 110}, {20, 8, 28},
     {Symbol::Star, Symbol::Star, Symbol::Ring, Symbol::Diamond, Symbol::Gem, Symbol::Gem, Symbol::Gem, Symbol::Heart,
      Symbol::Star, Symbol::Moon, Symbol::Star},
     {{255, 255, 255}, {255, 255, 255}, {255, 214, 110}, {200, 240, 255}, {230, 30, 60}, {40, 200, 110},
      {50, 100, 240}, {240, 60, 120}, {255, 230, 120}, {220, 220, 250}, {255, 210, 60}},
     2, 10, 3234200, {70, 88, 506, 228}, {0, 0, 96, 72}},
    {3234005, "CHERRY BLOSSOM", "15 LINES  -  SPRING GARDEN BONUS", {226, 116, 160}, {58, 18, 48}, {255, 232, 150}, {40, 16, 36},
     {Symbol::Star, Symbol::Star, Symbol::Blossom, Symbol::Heart, Symbol::Moon, Symbol::Lamp, Symbol::Wave,
      Symbol::Cherry, Symbol::Plum, Symbol::Lemon, Symbol::Star},
     {{255, 255, 255}, {255, 255, 255}, {255, 170, 210}, {240, 60, 110}, {240, 230, 170}, {250, 120, 60},
      {80, 170, 240}, {220, 30, 60}, {150, 80, 200}, {250, 230, 80}, {255, 210, 60}},
     2, 10, 3234100, {78, 76, 508, 230}, {0, 0, 96, 72}},
};

const char* kBold = "DejaVuSans-Bold.ttf";
const char* kSerifBold = "DejaVuSerif-Bold.ttf";

}  // namespace

// The count comes from the table's own size, so a new row is included without further edits. The
// pointer is to static data and must not be freed.
const MachineLook* Looks(int& count) {
    count = static_cast<int>(sizeof kLooks / sizeof kLooks[0]);
    return kLooks;
}

const MachineLook& LookFor(int machineId) {
    for (const MachineLook& l : kLooks)
        if (l.id == machineId) return l;
    // An unknown id gets the first machine's look, so callers can use the reference without a
    // check.
    return kLooks[0];
}

void Text(Canvas& c, FontLibrary& fonts, const char* face, int size, const std::string& text, double cx, double y,
          const Colour& ink) {
    FontFace& f = fonts.Face(face);
    // The face is a shared object held by the library, so the size is set on every call and does
    // not depend on what was drawn before.
    f.SetPixelSize(size);
    // The shadow has half the ink's alpha: ink at 200 gives a shadow at 100, so faint text does
    // not end up with a heavy shadow.
    lobbypaint::TextCentred(c, f, text, cx, y, ink, kBlack.WithAlpha(ink.a / 2));
}

void TextLeft(Canvas& c, FontLibrary& fonts, const char* face, int size, const std::string& text, double x, double y,
              const Colour& ink) {
    FontFace& f = fonts.Face(face);
    f.SetPixelSize(size);
    lobbypaint::TextAt(c, f, text, x, y, ink, kBlack.WithAlpha(ink.a / 2));
}

void TextRight(Canvas& c, FontLibrary& fonts, const char* face, int size, const std::string& text, double right,
               double y, const Colour& ink) {
    FontFace& f = fonts.Face(face);
    f.SetPixelSize(size);
    // The line is rendered once just to learn its width. This has to follow SetPixelSize, because
    // the width depends on the size.
    const TextMask m = RenderLine(f, lobbypaint::Wide(text));
    lobbypaint::TextAt(c, f, text, right - m.width, y, ink, kBlack.WithAlpha(ink.a / 2));
}

// The lettering is built from 34 draws of the same text: 32 shifted copies for halo and outline,
// then the face and its highlight. The radius counts down so that the dark inner rings are painted
// over the wide glow and not under it.
void Title(Canvas& c, FontLibrary& fonts, const char* text, double cx, double y, int size, const Colour& ink,
           const Colour& glow) {
    FontFace& f = fonts.Face(kSerifBold);
    f.SetPixelSize(size);
    // A soft halo, a dark outline, then the lettering.
    for (int r = 4; r >= 1; --r)
        for (int a = 0; a < 8; ++a) {
            // Eight directions, 45 degrees apart, at each radius.
            const double dx = r * std::cos(a * M_PI / 4), dy = r * std::sin(a * M_PI / 4);
            // Radii 4 and 3 make the faint halo, 2 and 1 the nearly solid outline. The clear last
            // colour turns off the drop shadow, which would otherwise be stamped once per copy and
            // muddy the halo.
            lobbypaint::TextCentred(c, f, text, cx + dx, y + dy, r > 2 ? glow.WithAlpha(40) : kBlack.WithAlpha(200),
                                    Colour{0, 0, 0, 0});
        }
    lobbypaint::TextCentred(c, f, text, cx, y, ink, Colour{0, 0, 0, 0});
    // A pale, half-transparent copy one pixel higher gives the letters a lit look.
    lobbypaint::TextCentred(c, f, text, cx, y - 1, ink.Lighter(0.5).WithAlpha(120), Colour{0, 0, 0, 0});
}

// Layers go down from back to front, each rounded box set inside the one before it, and the label
// comes last so that neither the gloss nor the lit glow washes over it.
void ButtonFace(Canvas& c, FontLibrary& fonts, const Box& b, const char* label, const Colour& colour, int state) {
    const Colour base = state == 2 ? Mix(colour, kGrey, 0.75).Lighter(-0.3) : state == 3 ? colour.Lighter(0.25) : colour;
    // A pressed face moves down 2 pixels while its shadow stays put, so the visible drop shrinks
    // from 4 pixels to 2 and the button seems to sink.
    const double push = state == 1 ? 2 : 0;
    cairo_t* cr = c.cr();
    // Shadow, chrome rim, glassy face, highlight.
    c.RoundedRect(b.x + 2, b.y + 4, b.w, b.h, 12);
    c.SetColour(kBlack.WithAlpha(130));
    c.Fill();
    c.RoundedRect(b.x, b.y + push, b.w, b.h, 12);
    c.SetVerticalGradient(b.y, b.y + b.h, {kWhite, kGreyLight, kGrey.Lighter(-0.4)});
    c.Fill();
    c.RoundedRect(b.x + 3, b.y + 3 + push, b.w - 6, b.h - 6, 10);
    c.SetVerticalGradient(b.y + 3, b.y + b.h - 3, {base.Lighter(0.35), base, base.Lighter(-0.45)});
    c.Fill();
    c.RoundedRect(b.x + 7, b.y + 5 + push, b.w - 14, (b.h - 10) * 0.45, 8);
    // The gloss fades out by the middle of the button; a disabled one keeps only a weak shine,
    // alpha 40 instead of 130.
    c.SetVerticalGradient(b.y + 5, b.y + b.h * 0.5, {kWhite.WithAlpha(state == 2 ? 40 : 130), kWhite.WithAlpha(10)});
    c.Fill();
    if (state == 3) lobbypaint::Glow(c, b.x + b.w / 2, b.y + b.h / 2, b.w * 0.6, colour.Lighter(0.5), 0.35);
    (void)cr;
    // Two-line labels split at a space when long.
    std::string text = label;
    const Colour ink = state == 2 ? kGreyLight.WithAlpha(170) : kWhite;
    // Heights of 60, 50 and 40 give sizes 18, 15 and 13; the limits themselves, 58 and 40, fall to
    // the smaller size.
    const int size = b.h > 58 ? 18 : b.h > 40 ? 15 : 13;
    const size_t space = text.find(' ');
    // Only the first space splits, so a third word stays on the second line. "BET ONE" (7
    // characters) is split, while "BET 1" (5) stays on one line.
    if (space != std::string::npos && text.size() > 6) {
        // The two lines sit either side of the middle: on a button 60 high with size 18 they are
        // placed 11 and 31 pixels below its top.
        Text(c, fonts, kBold, size, text.substr(0, space), b.x + b.w / 2, b.y + b.h / 2 - size - 1 + push, ink);
        Text(c, fonts, kBold, size, text.substr(space + 1), b.x + b.w / 2, b.y + b.h / 2 + 1 + push, ink);
    } else {
        Text(c, fonts, kBold, size, text, b.x + b.w / 2, b.y + b.h / 2 - size * 0.6 + push, ink);
    }
}

// ---- Symbols ------------------------------------------------------------------------------------------------

void DrawIcon(Canvas& c, FontLibrary& fonts, const MachineLook& look, int symbol, double x, double y, double w,
              double h, int glow) {
    const bool wild = symbol == look.wild, bonus = symbol == look.bonus;
    const double inset = 3;
    // The 3-pixel inset turns a 92 x 68 cell into an 86 x 62 tile and leaves 6 pixels between
    // neighbours when cells touch.
    const Box b{x + inset, y + inset, w - 2 * inset, h - 2 * inset};
    // The remainder keeps the index inside the 11 entries, so symbol 11 would take entry 0. Symbol
    // numbers must not be negative.
    const Colour tint = look.tints[symbol % 11];
    // The tile: a soft vignette in the symbol's colour.
    c.RoundedRect(b.x, b.y, b.w, b.h, 10);
    c.SetVerticalGradient(b.y, b.y + b.h, {Mix(kWhite, tint, 0.12), Mix(kWhite, tint, 0.28), Mix(kWhite, tint, 0.45)});
    c.Fill();
    // The two special symbols get a second, opaque background over the plain tile, then rays that
    // the symbol will cover.
    if (bonus || wild) {
        c.RoundedRect(b.x, b.y, b.w, b.h, 10);
        c.SetVerticalGradient(b.y, b.y + b.h,
                              bonus ? std::initializer_list<Colour>{Colour{120, 20, 160}, Colour{50, 10, 90}}
                                    : std::initializer_list<Colour>{look.main.Lighter(0.2), look.dark});
        c.Fill();
        // Rays behind the symbol.
        cairo_t* cr = c.cr();
        // The rays run 120 pixels out, past the tile's corners, so they are clipped to its rounded
        // shape. The restore afterwards drops the clip; without it the glow and rim would be cut
        // off too.
        cairo_save(cr);
        c.RoundedRect(b.x, b.y, b.w, b.h, 10);
        cairo_clip(cr);
        const double cx = b.x + b.w / 2, cy = b.y + b.h / 2;
        for (int k = 0; k < 16; ++k) {
            // Sixteen wedges start every 22.5 degrees and are 11.25 wide, so light and gap are
            // equal. Each glow step turns them by 0.1 radian, which makes the rays swing as the
            // win cels play.
            const double a0 = k * M_PI / 8 + glow * 0.1, a1 = a0 + M_PI / 16;
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx + 120 * std::cos(a0), cy + 120 * std::sin(a0));
            cairo_line_to(cr, cx + 120 * std::cos(a1), cy + 120 * std::sin(a1));
            cairo_close_path(cr);
        }
        c.SetColour((bonus ? Colour{255, 220, 90} : look.accent).WithAlpha(60));
        // All the wedges were gathered in one path, so a single fill paints them with an even
        // alpha.
        c.Fill();
        cairo_restore(cr);
    }
    // From glow 1 to 3 the radius grows from 0.6 to 0.8 of the tile's width and the strength from
    // 0.25 to 0.75. It is painted before the symbol, which therefore stays crisp.
    if (glow > 0) lobbypaint::Glow(c, b.x + b.w / 2, b.y + b.h / 2, b.w * (0.5 + 0.1 * glow), kGoldLight, 0.25 * glow);
    // On an 86 x 62 tile a plain symbol is about 51 pixels at rest and 57 at glow 3. Wild and
    // bonus start at about 41, to leave room for the ribbon.
    const double size = std::min(b.w, b.h) * (bonus || wild ? 0.66 : 0.82) * (1.0 + 0.04 * glow);
    // Wild and bonus symbols also move up by 9% of the height, clear of the ribbon.
    const double symbolY = b.y + b.h / 2 - (bonus || wild ? b.h * 0.09 : 0);
    lobbypaint::DrawSymbol(c, fonts, look.symbols[symbol % 11], b.x + b.w / 2, symbolY, size, tint);
    if (wild || bonus) {
        const char* word = wild ? "WILD" : "BONUS";
        const double ribbonH = b.h * 0.26;
        // The corner radius is half the ribbon's height, which gives it fully round ends.
        c.RoundedRect(b.x + 6, b.y + b.h - ribbonH - 3, b.w - 12, ribbonH, ribbonH / 2);
        c.SetVerticalGradient(b.y + b.h - ribbonH, b.y + b.h,
                              {kGoldLight, kGold, kGoldDeep});
        c.Fill();
        Text(c, fonts, kBold, static_cast<int>(ribbonH * 0.8), word, b.x + b.w / 2, b.y + b.h - ribbonH - 3 + ribbonH * 0.08,
             bonus ? Colour{90, 10, 120} : look.dark);
    }
    // Rim: gold on a win, else a thin dark line.
    c.RoundedRect(b.x, b.y, b.w, b.h, 10);
    // The 4.0 matters: whole-number division would give 0 for every glow. Steps 1, 2 and 3 move
    // the rim 0.25, 0.5 and 0.75 of the way from gold to white.
    if (glow > 0)
        c.SetColour(Mix(kGold, kWhite, glow / 4.0));
    else
        c.SetColour(kBlack.WithAlpha(70));
    c.Stroke(glow > 0 ? 2.5 : 1);
}

std::vector<Image> IconCels(FontLibrary& fonts, const MachineLook& look, int symbol) {
    std::vector<Image> cels;
    // The light climbs and falls again without repeating the resting cel at the end, so when the
    // loop wraps from 1 to 0 no frame is shown twice.
    for (int glow : {0, 1, 2, 3, 2, 1}) {
        // Each cel starts on a fresh canvas, so light from one does not build up in the next.
        Canvas c(static_cast<int>(look.cell.w), static_cast<int>(look.cell.h));
        DrawIcon(c, fonts, look, symbol, 0, 0, look.cell.w, look.cell.h, glow);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- Cabinet --------------------------------------------------------------------------------------------------

namespace {

// The box passed in is the digits' own area. The chrome reaches 4 pixels past it at the sides and
// 3 above and below, and Cabinet's labels are spaced from that 4, so change both together.
void MeterWell(Canvas& c, double x, double y, double w, double h) {
    c.RoundedRect(x - 4, y - 3, w + 8, h + 6, 5);
    c.SetVerticalGradient(y - 3, y + h + 3, {kGrey.Lighter(-0.5), kGreyLight, kGrey.Lighter(-0.3)});
    c.Fill();
    c.RoundedRect(x - 2, y - 1, w + 4, h + 2, 4);
    c.SetColour(Colour{8, 6, 10});
    c.Fill();
}

}  // namespace

// One full-screen image is painted from back to front, and the reel window is then cut out of it.
// Anything added that could touch the window belongs before that cut.
Image Cabinet(FontLibrary& fonts, const MachineLook& look) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    // The body: the machine's colour shading to dark, with a fine sheen.
    c.SetVerticalGradient(0, 480, {look.main.Lighter(0.1), look.main, look.dark, Colour{10, 8, 12}});
    cairo_rectangle(cr, 0, 0, 640, 480);
    c.Fill();
    // Faint slanted bands, 40 pixels apart and leaning 160 to the right on the way down. They
    // start at -200 so that the lower left corner is covered as well.
    for (int i = 0; i < 24; ++i) {
        cairo_move_to(cr, -200 + i * 40, 0);
        cairo_line_to(cr, -40 + i * 40, 480);
        c.SetColour(kWhite.WithAlpha(i % 2 ? 6 : 10));
        c.Stroke(14);
    }
    // The marquee above the window.
    const Box& w = look.window;
    // The marquee ends 9 pixels above the window: a window top of 103 gives a height of 89, ending
    // at 94. The floor of 44 matters only for window tops under 58; the table's lowest is 67.
    const double marqueeH = std::max(44.0, w.y - 14);
    c.RoundedRect(14, 5, 612, marqueeH, 14);
    c.SetVerticalGradient(5, 5 + marqueeH, {look.dark.Lighter(0.2), Colour{8, 6, 10}, look.dark});
    c.Fill();
    lobbypaint::Glow(c, 320, 5 + marqueeH / 2, 220, look.main.Lighter(0.4), 0.5);
    c.RoundedRect(14, 5, 612, marqueeH, 14);
    c.SetColour(look.accent);
    c.Stroke(2.5);
    // Bulbs along the marquee.
    for (int i = 0; i < 30; ++i) {
        // The 30 bulbs run from 28 to about 617, inside the marquee's 14 to 626.
        const double bx = 28 + i * 20.3;
        lobbypaint::Glow(c, bx, 9, 5, kGoldLight, 0.9);
        lobbypaint::Glow(c, bx, 1 + marqueeH, 5, kGoldLight, 0.9);
    }
    // A marquee 89 high would ask for 55 and is held to 46; one 53 high gives 32.
    const int titleSize = static_cast<int>(std::min(46.0, marqueeH * 0.62));
    // The title is centred by height, then raised 8 pixels where a tagline has to fit below it.
    // The test for 70 must match the one that draws the tagline.
    Title(c, fonts, look.title, 320, 5 + (marqueeH - titleSize * 1.15) / 2 - (marqueeH > 70 ? 8 : 0), titleSize,
          look.accent.Lighter(0.3), look.main.Lighter(0.5));
    if (marqueeH > 70)
        Text(c, fonts, kBold, 12, look.tagline, 320, 5 + marqueeH - 22, kCream);
    // The window: a chrome bezel round a clear opening.
    lobbypaint::GiltFrame(c, w.x, w.y, w.w, w.h, 6, 6);
    cairo_save(cr);
    // The clear operator wipes pixels to full transparency, where painting a transparent colour
    // would change nothing. The save and restore around it bring back normal painting for the
    // meter panel and deck.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, w.x, w.y, w.w, w.h);
    cairo_fill(cr);
    cairo_restore(cr);
    // The meter panel: credits and win on the left, the bet on the right.
    c.RoundedRect(10, 322, 620, 62, 10);
    c.SetVerticalGradient(322, 384, {Colour{40, 40, 48}, Colour{14, 14, 18}});
    c.Fill();
    c.RoundedRect(10, 322, 620, 62, 10);
    c.SetColour(look.accent.WithAlpha(180));
    c.Stroke(1.5);
    // Wells are sized by digits, 13 pixels wide and 22 high: six digits take 78 pixels, two take
    // 26. This rim ends at 120, which leaves 6 pixels before the label at 126.
    MeterWell(c, 38, 330, 6 * 13, 22);
    MeterWell(c, 38, 357, 6 * 13, 22);
    MeterWell(c, 508, 330, 2 * 13, 22);
    MeterWell(c, 586, 330, 2 * 13, 22);
    MeterWell(c, 546, 357, 6 * 13, 22);
    // Labels stand clear of the wells' chrome rims (4 pixels round each
    // meter): the right-hand ones end 5 pixels before their rim, and the
    // per-line label sits centred in the narrow gap between two rims.
    const Colour label = look.accent.Lighter(0.2);
    TextLeft(c, fonts, kBold, 13, "CREDITS", 126, 334, label);
    TextLeft(c, fonts, kBold, 13, "WIN", 126, 361, label);
    TextRight(c, fonts, kBold, 11, "LINES", 508 - 4 - 5, 335, label);
    // The rims on either side end at 538 and begin again at 582, so 560 is the middle of the gap.
    Text(c, fonts, kBold, 10, "PER", 560, 330, label);
    Text(c, fonts, kBold, 10, "LINE", 560, 341, label);
    TextRight(c, fonts, kBold, 11, "TOTAL BET", 546 - 4 - 5, 362, label);
    Text(c, fonts, kBold, 12, look.tagline, 320, 346, kCream.WithAlpha(200));
    // The button deck.
    c.RoundedRect(4, 385, 632, 68, 12);
    c.SetVerticalGradient(385, 453, {Colour{60, 60, 70}, Colour{22, 22, 28}, Colour{8, 8, 10}});
    c.Fill();
    c.RoundedRect(4, 385, 632, 68, 12);
    c.SetColour(kGrey.WithAlpha(120));
    c.Stroke(1);
    return c.ToImage();
}

// The image has the same 640 x 480 frame as the cabinet, so the two line up at the same position.
// Everything away from the window stays transparent.
Image ReelBacking(const MachineLook& look, int reels, double spacing) {
    Canvas c(640, 480);
    const Box& w = look.window;
    c.SetVerticalGradient(w.y, w.y + w.h, {Colour{200, 200, 210}, kWhite, kWhite, Colour{190, 190, 200}});
    // The backing goes 8 pixels past the opening on each side, so its edge lies hidden under the
    // cabinet.
    cairo_rectangle(c.cr(), w.x - 8, w.y - 8, w.w + 16, w.h + 16);
    c.Fill();
    for (int r = 0; r < reels; ++r) {
        const double x = w.x + r * spacing;
        // Each reel is darkened at both edges and clear in the middle, which makes the flat strip
        // look round.
        c.SetHorizontalGradient(x, x + spacing, {Colour{0, 0, 0, 40}, Colour{0, 0, 0, 0}, Colour{0, 0, 0, 0}, Colour{0, 0, 0, 40}});
        cairo_rectangle(c.cr(), x, w.y, spacing, w.h);
        c.Fill();
        if (r > 0) {
            // Dividers start at the second reel, so five reels get four lines. The half pixel puts
            // a 1-pixel stroke squarely on one column; on a whole number it would blur across two.
            cairo_move_to(c.cr(), x + 0.5, w.y);
            cairo_line_to(c.cr(), x + 0.5, w.y + w.h);
            c.SetColour(look.dark.WithAlpha(120));
            c.Stroke(1);
        }
    }
    return c.ToImage();
}

}  // namespace vslotart
