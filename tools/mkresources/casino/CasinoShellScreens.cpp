// The casino's credits and closing picture, in the lobby's dress: night-blue
// walls with gold arcs, a wine marquee with bulbs, gilt frames and ivory
// lettering.

#include "mkresources/casino/CasinoShellScreens.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mkresources/casino/CasinoLobbyKit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace casinoscreens;

// Paints the casino's credits, closing picture, about emblem and comment buttons as images and
// puts them into the pack as sprites. AddCasinoShellScreens drives it all: each picture starts on
// a Canvas of its own, and the Screens helpers lay down the hall, marquee, cards and chips that
// the full screens share. The helpers paint in layers, shadows first, so the order of calls
// decides what covers what. The credits are three sprites that work together: a background, a view
// of the names and a cover with a window. The cover is made from the finished background, so the
// background has to be drawn first.
constexpr Colour kScreensNight{10, 12, 30};
constexpr Colour kScreensNightLight{30, 30, 72};
constexpr Colour kScreensWine{86, 14, 36};
constexpr Colour kScreensWineDark{34, 6, 16};
constexpr Colour kScreensPlum{40, 14, 44};
constexpr Colour kScreensNone{0, 0, 0, 0};

// A row of bulbs from x0 towards x1, each a soft glow with a bright dot over it. The step must be
// above zero or the loop never ends. The 0.1 of slack keeps a bulb that falls on x1 from being
// lost to rounding. The last bulb need not reach x1: from 12 to 628 by 16 there are 39, the last
// at 620.
void ScreensBulbs(Canvas& c, double x0, double x1, double y, double step) {
    for (double x = x0; x <= x1 + 0.1; x += step) {
        lobbypaint::EvenGlow(c, x, y, 7, Colour{255, 220, 140}, 0.35);
        cairo_arc(c.cr(), x, y, 2.2, 0, 2 * M_PI);
        c.SetColour(Colour{255, 246, 214});
        c.Fill();
    }
}

// The wall of the hall with its lights, and the wine floor from floorTop.
void ScreensHall(Canvas& c, double floorTop) {
    // The gradient runs over the whole screen height and is painted everywhere, so this has to
    // come before anything else on the canvas. The floor has no fill of its own: it is the wine
    // end of this gradient, set off by the gold line at floorTop.
    c.SetVerticalGradient(0, kScreenHeight, {kScreensNight, kScreensNightLight, kScreensPlum, kScreensWine,
                                             kScreensWineDark});
    cairo_paint(c.cr());
    casinolobbykit::DecoWall(c, 96, floorTop, 16);
    for (double lx : {110.0, 330.0, 530.0}) lobbypaint::EvenGlow(c, lx, 60, 230, Colour{255, 200, 140}, 0.18);
    c.SetColour(kGoldDeep);
    cairo_rectangle(c.cr(), 0, floorTop, kScreenWidth, 2);
    c.Fill();
}

// The marquee across the top: a wine band between two rows of bulbs, the
// title in gold with sunbursts either side.
void ScreensMarquee(Canvas& c, FontLibrary& fonts, const std::string& title, const std::string& line) {
    cairo_t* cr = c.cr();
    c.SetVerticalGradient(0, 98, {Colour{24, 6, 18}, Colour{62, 12, 34}, Colour{30, 6, 20}});
    cairo_rectangle(cr, 0, 0, kScreenWidth, 98);
    c.Fill();
    // The gold strip starts at 96, two rows inside the band that ends at 98, so no gap can open
    // between them.
    c.SetVerticalGradient(96, 100, {kGoldLight, kGoldDeep});
    cairo_rectangle(cr, 0, 96, kScreenWidth, 4);
    c.Fill();
    ScreensBulbs(c, 12, 628, 8, 16);
    ScreensBulbs(c, 12, 628, 88, 16);
    for (int side = -1; side <= 1; side += 2) {
        const double cx = 320 + side * 210;
        for (int k = 0; k < 9; ++k) {
            // Nine rays fan from 198 to 342 degrees in steps of 18. With y growing downwards these
            // sines are negative, so the rays rise from y 78, the middle one (270 degrees) up to
            // 28. The factor side mirrors the fan for the right-hand sunburst.
            const double a = M_PI * (1.1 + k * 0.1);
            cairo_move_to(cr, cx, 78);
            cairo_line_to(cr, cx + std::cos(a) * 70 * side, 78 + std::sin(a) * 50);
        }
        // All nine rays are stroked as one path, so the translucent gold does not build up where
        // they meet at the foot.
        c.SetColour(kGold.WithAlpha(90));
        c.Stroke(1.5);
    }
    FontFace& serif = fonts.Face(kSerifBold);
    // The size is a setting of the face, not of the text, so it has to be set before the text is
    // laid out and stays until the next call.
    serif.SetPixelSize(40);
    lobbypaint::EvenGlow(c, 320, 44, 150, Colour{255, 200, 120}, 0.25);
    const std::string name = lobbypaint::Spaced(title);
    // The shadow goes first, two pixels right and down, and the gold title is then drawn over it.
    // Its last colour is fully transparent, because this pass is itself the shadow.
    lobbypaint::TextCentred(c, serif, name, 322, 20, kBlack.WithAlpha(150), kScreensNone);
    lobbypaint::TextCentred(c, serif, name, 320, 18, kGoldLight, Colour{120, 70, 10});
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(11);
    lobbypaint::TextCentred(c, sans, line, 320, 69, kCream.WithAlpha(210), kBlack.WithAlpha(160));
}

// A gilt border `width` wide round a rectangle.
void ScreensGilt(Canvas& c, double x, double y, double w, double h, double width) {
    // Four layers from the back: a shadow shifted by (2, 4), the gold body, a thin highlight and a
    // near-black inset. The body reaches `width` pixels beyond the rectangle on each side, so the
    // caller must leave that much room and a little more for the shadow.
    c.RoundedRect(x - width + 2, y - width + 4, w + 2 * width, h + 2 * width, width + 3);
    c.SetColour(kBlack.WithAlpha(120));
    c.Fill();
    c.RoundedRect(x - width, y - width, w + 2 * width, h + 2 * width, width + 3);
    c.SetVerticalGradient(y - width, y + h + width, {kGoldLight, kGoldDeep, kGold, kGoldDeep.Lighter(-0.3)});
    c.Fill();
    // With whole-number arguments the 2.5 puts this outline on half coordinates, so a one-pixel
    // stroke fills one row of pixels instead of smearing over two.
    c.RoundedRect(x - width + 2.5, y - width + 2.5, w + 2 * width - 5, h + 2 * width - 5, width + 1);
    c.SetColour(Colour{255, 240, 190, 120});
    c.Stroke(1);
    // The inset covers the rectangle and one pixel around it. On the credits cover the rectangle
    // is later replaced by the window, and this one pixel remains as a dark line inside the gold.
    c.RoundedRect(x - 1, y - 1, w + 2, h + 2, 3);
    c.SetColour(kBlack.WithAlpha(220));
    c.Fill();
}

// A chip seen from above.
void ScreensChip(Canvas& c, double cx, double cy, double r, const Colour& colour) {
    cairo_t* cr = c.cr();
    cairo_arc(cr, cx + 1, cy + 2, r, 0, 2 * M_PI);
    c.SetColour(kBlack.WithAlpha(90));
    c.Fill();
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - r, cy + r, {colour.Lighter(0.2), colour.Lighter(-0.25)});
    c.Fill();
    for (int k = 0; k < 6; ++k) {
        const double a0 = k * M_PI / 3 - 0.2, a1 = a0 + 0.4;
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_arc_negative(cr, cx, cy, r * 0.74, a1, a0);
        cairo_close_path(cr);
    }
    c.SetColour(kCream);
    c.Fill();
    cairo_arc(cr, cx, cy, r * 0.6, 0, 2 * M_PI);
    c.SetColour(kCream.WithAlpha(150));
    c.Stroke(1);
}

// A stack of chips seen from the side, base centred on (cx, y).
void ScreensChipStack(Canvas& c, double cx, double y, double r, int count, const Colour& colour) {
    cairo_t* cr = c.cr();
    EllipsePath(cr, cx + 2, y + 3, r + 2, r * 0.38);
    c.SetColour(kBlack.WithAlpha(90));
    c.Fill();
    // The height of one chip. Chips are painted from the bottom up so that each covers the top of
    // the one below, and the lid goes on last at y - count * step. For r 18 and 7 chips the step
    // is 5.76, so a stack based at 420 has its lid centred at 379.68.
    const double step = r * 0.32;
    for (int k = 0; k < count; ++k) {
        const double sy = y - k * step;
        cairo_rectangle(cr, cx - r, sy - step, 2 * r, step);
        EllipsePath(cr, cx, sy, r, r * 0.35);
        c.SetHorizontalGradient(cx - r, cx + r, {colour.Lighter(-0.4), colour.Lighter(0.1), colour.Lighter(-0.35)});
        c.Fill();
        for (int e = -2; e <= 2; ++e) {
            cairo_rectangle(cr, cx + e * r * 0.42 - 1.5, sy - step * 0.8, 3, step * 0.6);
        }
        c.SetColour(kCream.WithAlpha(220));
        c.Fill();
    }
    const double top = y - count * step;
    EllipsePath(cr, cx, top, r, r * 0.35);
    c.SetVerticalGradient(top - r * 0.35, top + r * 0.35, {colour.Lighter(0.25), colour});
    c.Fill();
    EllipsePath(cr, cx, top, r * 0.62, r * 0.2);
    c.SetColour(kCream.WithAlpha(160));
    c.Stroke(1);
}

// A playing card, top-left corner at (x, y), w wide, turned by `angle`
// about its centre. Suit 0 spades, 1 hearts, 2 diamonds, 3 clubs.
void ScreensCard(Canvas& c, FontLibrary& fonts, double x, double y, double w, const char* rank, int suit,
                 double angle) {
    // The height follows from the width, so a card 52 wide is 72.8 high. The suit indexes a table
    // of four without a check and must be 0 to 3.
    const double h = w * 1.4;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Moving the origin to the card's centre makes the turn go about that centre, and every
    // position below is measured from there. The save and restore round it keep the turn from
    // reaching whatever the caller draws next.
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_rotate(cr, angle);
    c.RoundedRect(-w / 2 + 2, -h / 2 + 3, w, h, w * 0.09);
    c.SetColour(kBlack.WithAlpha(110));
    c.Fill();
    c.RoundedRect(-w / 2, -h / 2, w, h, w * 0.09);
    c.SetVerticalGradient(-h / 2, h / 2, {kWhite, kIvory, kIvoryShade});
    // The path is kept after the fill so that the grey outline follows the same edge.
    cairo_fill_preserve(cr);
    c.SetColour(kGrey);
    c.Stroke(0.8);
    const char32_t suits[4] = {0x2660, 0x2665, 0x2666, 0x2663};
    const Colour ink = suit == 1 || suit == 2 ? kRed : kInk;
    FontFace& face = fonts.Face(kSansBold);
    // The lower limits keep the corner lettering from shrinking away on a narrow card. A card 52
    // wide gets a rank of 13 pixels, a small suit of 10 and a large suit of 28.
    face.SetPixelSize(std::max(8, static_cast<int>(w * 0.26)));
    const TextMask r = RenderLine(face, lobbypaint::Wide(rank));
    c.DrawMask(r.coverage, r.width, r.height, -w / 2 + w * 0.08, -h / 2 + w * 0.06, ink);
    face.SetPixelSize(std::max(7, static_cast<int>(w * 0.2)));
    const TextMask small = RenderLine(face, std::u32string(1, suits[suit]));
    // The small suit hangs from the height of the rendered rank, one pixel below it, so it follows
    // whatever size the rank came out at.
    c.DrawMask(small.coverage, small.width, small.height, -w / 2 + w * 0.09, -h / 2 + w * 0.06 + r.height + 1, ink);
    face.SetPixelSize(static_cast<int>(w * 0.55));
    const TextMask big = RenderLine(face, std::u32string(1, suits[suit]));
    // Centred by the size of its mask, then pushed a little right and down to leave room for the
    // corner.
    c.DrawMask(big.coverage, big.width, big.height, -big.width / 2.0 + w * 0.05, -big.height / 2.0 + h * 0.08, ink);
    cairo_restore(cr);
}

// ---- the credits ----------------------------------------------------------------------------

// The hall behind everything, and in the cover's window a dark stage for
// the names.
Image DrawCasinoCreditsBackground() {
    Canvas c(kScreenWidth, kScreenHeight);
    ScreensHall(c, 446);
    const double x = kCreditsWindowX, y = kCreditsWindowY, w = kCreditsWindowWidth, h = kCreditsWindowHeight;
    // The stage is drawn four pixels larger than the window on each side, so its rounded corners
    // lie outside the part that shows through the cover.
    c.RoundedRect(x - 4, y - 4, w + 8, h + 8, 6);
    c.SetVerticalGradient(y, y + h, {Colour{22, 18, 48}, Colour{12, 10, 30}, Colour{26, 8, 24}});
    c.Fill();
    cairo_save(c.cr());
    // The clip holds the wide glow inside the window's rectangle; without it the light would spill
    // over the hall.
    cairo_rectangle(c.cr(), x, y, w, h);
    cairo_clip(c.cr());
    lobbypaint::EvenGlow(c, x + w / 2, y + h * 0.45, w * 0.75, Colour{120, 50, 120}, 0.35);
    // Faint suits pressed into the stage.
    c.SetColour(kGold.WithAlpha(12));
    for (double sy = y + 30; sy < y + h; sy += 64)
        for (double sx = x + 30 + (static_cast<int>((sy - y) / 64) % 2) * 32; sx < x + w; sx += 64) {
            // Diamonds stand 64 pixels apart, and every second row is shifted by 32. The first row
            // is at y + 30, where 30 / 64 truncates to 0, and the next at y + 94 gives 1, so the
            // parity alternates.
            cairo_move_to(c.cr(), sx, sy - 9);
            cairo_line_to(c.cr(), sx + 7, sy);
            cairo_line_to(c.cr(), sx, sy + 9);
            cairo_line_to(c.cr(), sx - 7, sy);
            cairo_close_path(c.cr());
        }
    // The diamonds were gathered into one path and are filled together, still under the clip.
    c.Fill();
    cairo_restore(c.cr());
    // The number passed here is the same as kCreditsBackground.
    return lobbypaint::Grained(c.ToImage(), 1260, 2);
}

// Opaque everywhere but the window, whose top and bottom rows fade from
// the stage's own pixels so the names slide in and out softly.
Image DrawCasinoCreditsCover(FontLibrary& fonts, const Image& background) {
    // The hall is painted again with the same floor line as the background, so both pictures share
    // one setting. The background argument must be the finished image, grain included, and at
    // least cover the window, since its pixels are copied by the same coordinates.
    Canvas c(kScreenWidth, kScreenHeight);
    ScreensHall(c, 446);
    ScreensMarquee(c, fonts, "CREDITS", lobbypaint::Spaced("THE  PEOPLE  BEHIND  THE  TABLES"));
    const double x = kCreditsWindowX, y = kCreditsWindowY, w = kCreditsWindowWidth, h = kCreditsWindowHeight;
    // Chips and cards either side of the frame.
    ScreensChipStack(c, 62, 420, 18, 7, Colour{180, 30, 44});
    ScreensChipStack(c, 104, 428, 15, 4, Colour{30, 90, 180});
    ScreensChipStack(c, 540, 426, 16, 5, Colour{26, 130, 72});
    ScreensChipStack(c, 582, 420, 18, 8, Colour{30, 30, 36});
    ScreensCard(c, fonts, 36, 150, 52, "A", 0, -0.22);
    ScreensCard(c, fonts, 70, 160, 52, "K", 1, 0.12);
    ScreensCard(c, fonts, 528, 156, 52, "Q", 2, -0.1);
    ScreensCard(c, fonts, 560, 148, 52, "J", 3, 0.22);
    ScreensGilt(c, x, y, w, h, 7);
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(11);
    lobbypaint::TextCentred(c, sans, "Click or press a key to return to the casino", 320, 452,
                kCream.WithAlpha(190), kBlack.WithAlpha(150));
    // Everything drawn must be on the canvas by now: the window is cut into this copy, and later
    // strokes on the canvas would not reach it.
    Image out = c.ToImage();
    // The window: clear, but for its fading edges taken from the stage.
    constexpr int kFade = 34;
    for (int j = 0; j < static_cast<int>(h); ++j) {
        const int py = static_cast<int>(y) + j;
        const int fromEdge = std::min(j, static_cast<int>(h) - 1 - j);
        // Opaque at the very edge and clear from 34 rows in: row 0 gets 255, row 17 gets 255 - 127
        // = 128, row 33 gets 8. The bottom mirrors the top, which leaves 250 of the 318 rows fully
        // clear. The left and right sides do not fade.
        const int alpha = fromEdge >= kFade ? 0 : 255 - (fromEdge * 255) / kFade;
        for (int i = 0; i < static_cast<int>(w); ++i) {
            const int px = static_cast<int>(x) + i;
            RGBA p = background.At(px, py);
            p.alpha = static_cast<uint8_t>(alpha);
            // Pixels are replaced, not blended, which is what removes the frame's dark inset from
            // the window. The fading rows carry the background's own colour, so over the
            // background they cannot be seen, while a name passing between the two dissolves.
            out.At(px, py) = alpha == 0 ? RGBA{} : p;
        }
    }
    return out;
}

// One heading with its names. The pointers are not owned, so they must point to text that outlives
// the list, as string literals do.
struct CasinoCreditsSection {
    const char* heading;
    std::vector<const char*> names;
};

// The list is built once, on the first call, and shared by reference. DrawCasinoCreditsView walks
// it twice, to measure and to draw, and relies on both walks seeing the same entries.
const std::vector<CasinoCreditsSection>& CasinoCreditsSections() {
    static const std::vector<CasinoCreditsSection> sections = {
        {"GAME DESIGN", {"Robin Hale", "Dana Whitfield", "Marlo Quint"}},
        {"PROGRAMMING", {"Sam Okoro", "Jordan Reyes", "Casey Lindell", "Avery Stone", "Noel Barrett"}},
        {"ART", {"Morgan Ellis", "Rina Kovacs", "Theo Marsh"}},
        {"SOUND", {"Jamie Novak", "Lou Ferreira"}},
        {"TESTING", {"Riley Chen", "Taylor Brooks", "Ash Delaney"}},
    };
    return sections;
}

// One ornament between sections: a small diamond between gold rules.
void CreditsOrnament(Canvas& c, double cx, double y) {
    // The rules fade out away from the diamond. y is the top of the one-pixel rule, so its middle
    // is y + 0.5, and the diamond from y - 5 to y + 6 is centred on it.
    c.SetHorizontalGradient(cx - 90, cx - 12, {kGold.WithAlpha(0), kGold});
    cairo_rectangle(c.cr(), cx - 90, y, 78, 1);
    c.Fill();
    c.SetHorizontalGradient(cx + 12, cx + 90, {kGold, kGold.WithAlpha(0)});
    cairo_rectangle(c.cr(), cx + 12, y, 78, 1);
    c.Fill();
    cairo_move_to(c.cr(), cx, y - 5);
    cairo_line_to(c.cr(), cx + 5, y + 0.5);
    cairo_line_to(c.cr(), cx, y + 6);
    cairo_line_to(c.cr(), cx - 5, y + 0.5);
    cairo_close_path(c.cr());
    c.SetColour(kGoldLight);
    c.Fill();
}

// The names: 640 wide, set in the middle, where the cover's window is.
Image DrawCasinoCreditsView(FontLibrary& fonts) {
    constexpr int kHeadingGap = 34, kNameStep = 24, kSectionGap = 58;
    // The height is summed before the canvas exists, and must add the same steps as the drawing
    // loop below. The 250 matches the y where the sections start, and the 220 is room for the
    // closing words. Five sections with 16 names give 250 + 5 * 92 + 16 * 24 + 220 = 1314.
    int h = 250;
    for (const CasinoCreditsSection& s : CasinoCreditsSections())
        h += kHeadingGap + static_cast<int>(s.names.size()) * kNameStep + kSectionGap;
    h += 220;
    // Nothing is painted behind the lettering here, since the stage is a picture of its own. Lines
    // have to fit the cover's window, which is 340 wide, or the frame hides their ends.
    Canvas c(kScreenWidth, h);
    const double cx = kScreenWidth / 2.0;
    FontFace& serif = fonts.Face(kSerifBold);
    FontFace& sans = fonts.Face(kSans);
    FontFace& sansBold = fonts.Face(kSansBold);
    serif.SetPixelSize(36);
    lobbypaint::TextCentred(c, serif, lobbypaint::Spaced("CASINO"), cx, 40, kGoldLight, kBlack.WithAlpha(190));
    sans.SetPixelSize(13);
    lobbypaint::TextCentred(c, sans, "Cards, dice, wheels and slots,", cx, 104, kCream, kBlack.WithAlpha(150));
    lobbypaint::TextCentred(c, sans, "made with love by a small team", cx, 124, kCream, kBlack.WithAlpha(150));
    CreditsOrnament(c, cx, 178);
    double y = 250;
    for (const CasinoCreditsSection& s : CasinoCreditsSections()) {
        serif.SetPixelSize(17);
        lobbypaint::TextCentred(c, serif, lobbypaint::Spaced(s.heading), cx, y, kGold, kBlack.WithAlpha(170));
        y += kHeadingGap;
        sansBold.SetPixelSize(16);
        for (const char* name : s.names) {
            lobbypaint::TextCentred(c, sansBold, name, cx, y, kCream, kBlack.WithAlpha(160));
            y += kNameStep;
        }
        // y already stands one name step below the last name. The ornament follows the last
        // section too, where it parts the names from the closing words.
        CreditsOrnament(c, cx, y + kSectionGap / 2.0 - 6);
        y += kSectionGap;
    }
    sans.SetPixelSize(13);
    lobbypaint::TextCentred(c, sans, "Every picture, sound and word", cx, y, kCream, kBlack.WithAlpha(150));
    lobbypaint::TextCentred(c, sans, "of the casino is made by its own code.", cx, y + 20, kCream,
                kBlack.WithAlpha(150));
    serif.SetPixelSize(15);
    lobbypaint::TextCentred(c, serif, lobbypaint::Spaced("THANK YOU"), cx, y + 70, kCream, kBlack.WithAlpha(180));
    serif.SetPixelSize(22);
    lobbypaint::TextCentred(c, serif, lobbypaint::Spaced("FOR PLAYING"), cx, y + 92, kGoldLight, kBlack.WithAlpha(180));
    const Colour chips[3] = {Colour{180, 30, 44}, Colour{30, 30, 36}, Colour{26, 130, 72}};
    // The chips are the lowest thing drawn. With the present list y is 1094 here, so they are
    // centred at 1244 and end near 1258, within the height of 1314. Adding lines below them means
    // raising the 220 above.
    for (int k = 0; k < 3; ++k) ScreensChip(c, cx + (k - 1) * 34, y + 150, 12, chips[k]);
    return c.ToImage();
}

// ---- the closing picture ----------------------------------------------------------------------

Image DrawCasinoExitScreen(FontLibrary& fonts) {
    Canvas c(kScreenWidth, kScreenHeight);
    ScreensHall(c, 404);
    // The spaces after each \xB7 matter: a hex escape takes every hex digit that follows, so with
    // the D of DICE directly behind it the escape would swallow that letter.
    ScreensMarquee(c, fonts, "CASINO", lobbypaint::Spaced("CARDS  \xB7  DICE  \xB7  WHEELS  \xB7  SLOTS"));
    // The table the evening ended at: a felt oval with a padded rail.
    cairo_t* cr = c.cr();
    // The rail spans 324 to 516 and so runs off the bottom of the 480-pixel screen, which shows
    // the table from its near side. The gradient still covers the full oval.
    EllipsePath(cr, 320, 420, 300, 96);
    c.SetVerticalGradient(324, 516, {Colour{92, 50, 24}, Colour{46, 22, 10}});
    c.Fill();
    EllipsePath(cr, 320, 424, 282, 84);
    // The inner circle sits 20 pixels above the outer one's centre, which puts the brightest felt
    // towards the back of the table. These stops take channels from 0 to 1, unlike Colour's 0 to
    // 255.
    cairo_pattern_t* felt = cairo_pattern_create_radial(320, 400, 20, 320, 420, 300);
    cairo_pattern_add_color_stop_rgb(felt, 0, 0.12, 0.52, 0.30);
    cairo_pattern_add_color_stop_rgb(felt, 1, 0.03, 0.22, 0.12);
    cairo_set_source(cr, felt);
    cairo_fill(cr);
    // The context holds its own reference to its source, so this gives up only the one from the
    // creation; leaving it out would leak the pattern.
    cairo_pattern_destroy(felt);
    EllipsePath(cr, 320, 424, 250, 66);
    c.SetColour(kGold.WithAlpha(90));
    c.Stroke(1.2);
    // A royal flush fanned on the felt, chips beside it.
    const char* ranks[5] = {"10", "J", "Q", "K", "A"};
    // Drawn left to right, 28 pixels apart, so each 50-pixel card covers part of the one before
    // and leaves its rank corner in sight. The turns run from -0.2 to 0.2 radians, with the queen
    // upright.
    for (int i = 0; i < 5; ++i) ScreensCard(c, fonts, 250 + i * 28, 356, 50, ranks[i], 0, (i - 2) * 0.1);
    ScreensChipStack(c, 150, 440, 20, 6, Colour{180, 30, 44});
    ScreensChipStack(c, 196, 452, 18, 3, Colour{30, 90, 180});
    ScreensChipStack(c, 472, 452, 18, 4, Colour{30, 30, 36});
    ScreensChipStack(c, 516, 440, 20, 7, Colour{26, 130, 72});
    // The farewell on a glass plate.
    const double px = 110, py = 128, pw = 420, ph = 196;
    c.RoundedRect(px + 2, py + 4, pw, ph, 14);
    c.SetColour(kBlack.WithAlpha(120));
    c.Fill();
    c.RoundedRect(px, py, pw, ph, 14);
    c.SetVerticalGradient(py, py + ph, {Colour{24, 22, 52, 235}, Colour{12, 10, 28, 240}});
    // The fill keeps the path so that the gilt edge can be stroked along it.
    cairo_fill_preserve(cr);
    c.SetVerticalGradient(py, py + ph, {kGoldLight, kGoldDeep, kGold});
    c.Stroke(2);
    c.RoundedRect(px + 5.5, py + 5.5, pw - 11, ph - 11, 10);
    c.SetColour(kGold.WithAlpha(70));
    c.Stroke(1);
    lobbypaint::EvenGlow(c, 320, py + 70, 200, Colour{255, 200, 120}, 0.12);
    FontFace& serif = fonts.Face(kSerifBold);
    FontFace& sans = fonts.Face(kSans);
    serif.SetPixelSize(15);
    lobbypaint::TextCentred(c, serif, lobbypaint::Spaced("THANK YOU"), 320, py + 26, kCream.WithAlpha(220),
                kBlack.WithAlpha(160));
    serif.SetPixelSize(32);
    lobbypaint::TextCentred(c, serif, lobbypaint::Spaced("FOR PLAYING"), 320, py + 52, kGoldLight, Colour{90, 50, 8});
    c.SetHorizontalGradient(px + 60, px + pw - 60, {kGold.WithAlpha(0), kGold, kGold.WithAlpha(0)});
    cairo_rectangle(cr, px + 60, py + 108, pw - 120, 1);
    c.Fill();
    sans.SetPixelSize(14);
    lobbypaint::TextCentred(c, sans, "The tables will be waiting for you.", 320, py + 124, kCream,
                kBlack.WithAlpha(160));
    sans.SetPixelSize(12);
    lobbypaint::TextCentred(c, sans, "Good luck, and come back soon!", 320, py + 148, kSky.WithAlpha(230),
                kBlack.WithAlpha(160));
    const char32_t suits[4] = {0x2660, 0x2665, 0x2666, 0x2663};
    FontFace& suitFace = fonts.Face(kSans);
    suitFace.SetPixelSize(16);
    for (int i = 0; i < 4; ++i) {
        const Colour ink = i == 1 || i == 2 ? Colour{220, 60, 70} : kGoldLight;
        const TextMask m = RenderLine(suitFace, std::u32string(1, suits[i]));
        // Two suits stand in each upper corner. Their centres are 136 and 156 on the left and 484
        // and 504 on the right, so the outer ones are both 26 pixels from the plate's edge.
        const double sx = i < 2 ? px + 26 + i * 20 : px + pw - 46 + (i - 2) * 20;
        // Rounding puts the mask on a whole pixel, since half an odd width would otherwise blur
        // the small glyph.
        c.DrawMask(m.coverage, m.width, m.height, std::round(sx - m.width / 2.0), py + 24, ink);
    }
    return lobbypaint::Grained(c.ToImage(), 2500001, 2);
}

// ---- the about box's emblem ---------------------------------------------------------------------

// A roulette wheel seen from above, centred where the dialog's left column
// is, under its title band.
Image DrawCasinoAboutIcon() {
    // The picture is 88 wide to stay clear of text that starts at kAboutTextLeft, 92. The wheel
    // reaches from y 42 to 114, below the 30-pixel title band, and its shadow still fits inside
    // the 124 rows.
    constexpr int w = 88, h = 124;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double cx = 46, cy = 78, r = 36;
    cairo_arc(cr, cx + 1.5, cy + 2.5, r, 0, 2 * M_PI);
    c.SetColour(kBlack.WithAlpha(80));
    c.Fill();
    // Wooden bowl and gilt rim.
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - r, cy + r, {Colour{150, 96, 50}, Colour{70, 40, 18}});
    c.Fill();
    // The stroke is 1.6 wide and centred 0.8 inside the edge, so its outer side falls exactly on
    // the bowl's radius.
    cairo_arc(cr, cx, cy, r - 0.8, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - r, cy + r, {kGoldLight, kGoldDeep});
    c.Stroke(1.6);
    // The pockets: green zero, then red and black.
    const double pr = r - 5;
    for (int k = 0; k < 37; ++k) {
        // Pocket 0 starts at the top and the rest follow clockwise, about 9.7 degrees each. They
        // are drawn as full wedges from the centre; the cone painted afterwards covers their inner
        // part and leaves a ring.
        const double a0 = k * 2 * M_PI / 37 - M_PI / 2, a1 = a0 + 2 * M_PI / 37;
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, pr, a0, a1);
        cairo_close_path(cr);
        // Odd pockets are red and even ones black, 18 of each, so the last, 36, is black beside
        // the green zero.
        c.SetColour(k == 0 ? Colour{20, 140, 64} : k % 2 ? Colour{196, 30, 40} : Colour{22, 22, 28});
        c.Fill();
    }
    cairo_arc(cr, cx, cy, pr, 0, 2 * M_PI);
    c.SetColour(kGold.WithAlpha(200));
    c.Stroke(0.8);
    // The cone and its gilt turret.
    cairo_arc(cr, cx, cy, pr * 0.62, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - pr, cy + pr, {Colour{130, 80, 40}, Colour{60, 32, 14}});
    c.Fill();
    for (int k = 0; k < 4; ++k) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, k * M_PI / 2 + 0.4);
        cairo_rectangle(cr, -1.6, -pr * 0.58, 3.2, pr * 1.16);
        // Points take the turn as they are added to the path, so the bars keep their angles after
        // the restore, and the gradient set below runs straight down the wheel. Half turns
        // coincide, so the four passes show two crossed bars, which end inside the cone at 0.58 of
        // pr against 0.62.
        cairo_restore(cr);
    }
    c.SetVerticalGradient(cy - pr, cy + pr, {kGoldLight, kGoldDeep});
    c.Fill();
    cairo_arc(cr, cx, cy, 5.5, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - 6, cy + 6, {kWhite, kGold});
    c.Fill();
    // The ball, resting in a pocket.
    cairo_arc(cr, cx + pr * 0.8, cy - pr * 0.38, 3, 0, 2 * M_PI);
    // The gradient spans just the ball's own six pixels. The ball's centre is about 27.5 from the
    // wheel's, which keeps it between the cone's edge at 19.2 and the pocket ring's at 31.
    c.SetVerticalGradient(cy - pr * 0.38 - 3, cy - pr * 0.38 + 3, {kWhite, kGreyLight});
    c.Fill();
    return c.ToImage();
}

// ---- a word about a computer player ---------------------------------------------------------------

enum class CasinoCommentCel { Normal, Pressed, Disabled, Highlighted };

// A tick for a good word, a cross for a bad one, centred on (cx, cy).
void CasinoCommentMark(Canvas& c, double cx, double cy, bool good, const Colour& ink) {
    cairo_t* cr = c.cr();
    // The round cap and join stay set on the context afterwards. The button draws its mark last,
    // so nothing else there is stroked with them.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (good) {
        cairo_move_to(cr, cx - 3.2, cy + 0.2);
        cairo_line_to(cr, cx - 0.9, cy + 2.6);
        cairo_line_to(cr, cx + 3.4, cy - 2.8);
    } else {
        cairo_move_to(cr, cx - 2.6, cy - 2.6);
        cairo_line_to(cr, cx + 2.6, cy + 2.6);
        cairo_move_to(cr, cx + 2.6, cy - 2.6);
        cairo_line_to(cr, cx - 2.6, cy + 2.6);
    }
    c.SetColour(ink);
    // Both arms of the cross go into one stroke, so the translucent ink of a disabled button does
    // not darken or brighten where they cross.
    c.Stroke(1.9);
}

// Weighs the channels by brightness. The weights add up to 100, so v stays within 0 to 255: the
// green enamel {30, 150, 80} gives 106 and the red {200, 40, 52} gives 89. The mix with kGreyLight
// then softens the contrast.
Colour CasinoGreyed(const Colour& c) {
    const int v = (c.r * 30 + c.g * 59 + c.b * 11) / 100;
    return Mix(Colour{v, v, v}, kGreyLight, 0.35);
}

// A tiny chip: enamel in a gold rim with cream edge inserts, the mark in
// its middle.
Image DrawCasinoCommentButton(bool positive, CasinoCommentCel cel) {
    const int size = kCommentButtonSize;
    Canvas c(size, size);
    cairo_t* cr = c.cr();
    // For a size of 15 the centre is 7.5 and the rim's radius 7, which leaves half a pixel at each
    // side for the smoothed edge.
    const double centre = size / 2.0, rim = size / 2.0 - 0.5;
    const bool pressed = cel == CasinoCommentCel::Pressed;
    const bool disabled = cel == CasinoCommentCel::Disabled;
    const bool lit = cel == CasinoCommentCel::Highlighted;
    const Colour enamel = positive ? Colour{30, 150, 80} : Colour{200, 40, 52};
    const Colour body = disabled ? CasinoGreyed(enamel)
                        : lit    ? enamel.Lighter(0.2)
                        : pressed ? enamel.Lighter(-0.28)
                                  : enamel;
    cairo_arc(cr, centre, centre, rim, 0, 2 * M_PI);
    if (disabled)
        c.SetVerticalGradient(0, size, {kGreyLight, kGrey});
    else if (lit)
        c.SetVerticalGradient(0, size, {kWhite, kGoldLight, kGold});
    else
        c.SetVerticalGradient(0, size, {kGoldLight, kGold, kGoldDeep});
    c.Fill();
    const double inner = rim - 1.2;
    cairo_arc(cr, centre, centre, inner, 0, 2 * M_PI);
    // Swapping the gradient's ends for the pressed cel puts the light at the bottom, so the face
    // looks sunk in.
    c.SetVerticalGradient(pressed ? size : 0, pressed ? 0 : size, {body.Lighter(0.25), body, body.Lighter(-0.3)});
    c.Fill();
    // A chip's edge: cream inserts in the gold rim.
    for (int k = 0; k < 8; ++k) {
        const double a0 = k * M_PI / 4 - 0.16, a1 = a0 + 0.32;
        cairo_arc(cr, centre, centre, rim, a0, a1);
        cairo_arc_negative(cr, centre, centre, inner + 0.2, a1, a0);
        cairo_close_path(cr);
    }
    c.SetColour(disabled ? kWhite.WithAlpha(150) : kCream);
    c.Fill();
    // Glass light at the top.
    if (!pressed) {
        // The pressed cel gets no gloss, in keeping with its reversed shading; on the disabled one
        // it is fainter.
        EllipsePath(cr, centre - 0.6, centre - inner * 0.5, inner * 0.6, inner * 0.28);
        c.SetColour(kWhite.WithAlpha(disabled ? 30 : lit ? 90 : 60));
        c.Fill();
    }
    // The mark moves half a pixel right and down with the press.
    const double shift = pressed ? 0.5 : 0;
    CasinoCommentMark(c, centre + shift, centre + shift + 0.3, positive, disabled ? kWhite.WithAlpha(170) : kWhite);
    return c.ToImage();
}

// The order of the list is the order of the cels in the sprite and has to stay normal, pressed,
// disabled, highlighted, as the header states for kCommentButtons.
std::vector<Image> CasinoCommentButtonCels(bool positive) {
    std::vector<Image> cels;
    for (CasinoCommentCel cel : {CasinoCommentCel::Normal, CasinoCommentCel::Pressed, CasinoCommentCel::Disabled,
                                 CasinoCommentCel::Highlighted})
        cels.push_back(DrawCasinoCommentButton(positive, cel));
    return cels;
}

}  // namespace

// Draws each picture and files it under its number from the header. The cover reads the
// background's pixels, so the background is moved into the pack only after the cover is done;
// moving it earlier would leave the cover reading a moved-from image. Entry 0 of kCommentButtons
// is the good word and entry 1 the bad one.
void AddCasinoShellScreens(Pack& pack, FontLibrary& fonts) {
    Image background = DrawCasinoCreditsBackground();
    Image cover = DrawCasinoCreditsCover(fonts, background);
    AddKitSprite(pack, kCreditsBackground, OneCel(std::move(background)));
    AddKitSprite(pack, kCreditsCover, OneCel(std::move(cover)));
    AddKitSprite(pack, kCreditsView, OneCel(DrawCasinoCreditsView(fonts)));
    AddKitSprite(pack, kExitScreen, OneCel(DrawCasinoExitScreen(fonts)));
    AddKitSprite(pack, kAboutIcon, OneCel(DrawCasinoAboutIcon()));
    AddKitSprite(pack, kCommentButtons[0], CasinoCommentButtonCels(true));
    AddKitSprite(pack, kCommentButtons[1], CasinoCommentButtonCels(false));
}
