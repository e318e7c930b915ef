// The tests' product's front screens: the splash, the main screen with its
// buttons, highlight, slideshow, sample faces and face-maker preview, and
// the credits with their background, cover and tall scrolling picture. A
// casino at night: midnight blue and wine under warm spotlights, gold trim,
// ivory lettering.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"
#include "mkresources/core/ArtNoise.h"

namespace {

using namespace theme;

constexpr int kScreenW = 640, kScreenH = 480;
// Besides the walls, this colours the top and bottom of the credits background and the fades in
// the credits cover. Because they match, the scrolling lines seem to sink into the background, so
// change them together.
constexpr Colour kMidnight{10, 14, 34};
constexpr Colour kMidnightLight{28, 36, 78};
constexpr Colour kBordeaux{92, 16, 36};
constexpr Colour kBordeauxDark{40, 6, 18};

// Turns each byte into one code point, which holds for plain ASCII only. Suits, stars and other
// signs are therefore passed as char32_t values and do not go through here.
std::u32string FrontWide(const std::string& s) { return std::u32string(s.begin(), s.end()); }

// Text centred on cx with its top at y, over a soft drop.
void FrontText(Canvas& c, FontFace& face, const std::u32string& text, double cx, double y, const Colour& ink,
               const Colour& shade) {
    // The text is rendered first because its measured width is needed for centring. Positions are
    // rounded to whole pixels so that the glyph masks stay sharp, and the shade goes down before
    // the ink.
    const TextMask m = RenderLine(face, text);
    const double x = std::round(cx - m.width / 2.0);
    c.DrawMask(m.coverage, m.width, m.height, x + 1, std::round(y) + 2, shade);
    c.DrawMask(m.coverage, m.width, m.height, x, std::round(y), ink);
}

// Like FrontText, but x is the left edge and the drop is one pixel each way. The text is not
// wrapped or cut, so the caller must see that it fits.
void FrontTextLeft(Canvas& c, FontFace& face, const std::u32string& text, double x, double y, const Colour& ink,
                   const Colour& shade) {
    const TextMask m = RenderLine(face, text);
    c.DrawMask(m.coverage, m.width, m.height, std::round(x) + 1, std::round(y) + 1, shade);
    c.DrawMask(m.coverage, m.width, m.height, std::round(x), std::round(y), ink);
}

// Letter-spaces a title by putting a space between neighbouring characters: "AB" becomes "A B". A
// space in the text grows too, one becoming three and two becoming five, so words stay apart. An
// empty string stays empty.
std::string FrontSpaced(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        // No space follows the last character, so the centring is not given a trailing blank to
        // measure.
        if (i + 1 < s.size()) out += ' ';
    }
    return out;
}

// Finishes a full-screen background: adds a fine grain and makes each pixel opaque. It must not be
// used on a picture with a transparent window or edge, since that would be closed.
Image Opaque(Image image, int seed) {
    ArtNoise grain(seed);
    for (RGBA& px : image.pixels) {
        // One value is drawn per pixel and added to all three channels, so the grain alters
        // brightness and hardly touches the hue.
        const int n = static_cast<int>(grain.GetRandom(5u)) - 2;
        // The clamp stops dark or bright pixels from wrapping round when the sum is stored in
        // eight bits.
        px.red = static_cast<uint8_t>(std::clamp(px.red + n, 0, 255));
        px.green = static_cast<uint8_t>(std::clamp(px.green + n, 0, 255));
        px.blue = static_cast<uint8_t>(std::clamp(px.blue + n, 0, 255));
        px.alpha = 255;
    }
    return image;
}

// The hall: midnight blue walls, spotlights from above, a faint lattice and
// a wine-red floor with a gold skirting line.
void PaintHall(Canvas& c, int floorTop) {
    // floorTop is the y where wall meets floor: 438 on the main screen and 452 on the credits
    // cover. The wall, lattice and lights come first and the floor is painted over them, which
    // trims whatever hangs below the edge.
    c.SetVerticalGradient(0, floorTop, {kMidnight, kMidnightLight, kMidnight});
    cairo_rectangle(c.cr(), 0, 0, kScreenW, floorTop);
    c.Fill();
    c.SetColour(kGold.WithAlpha(10));
    // Rows stand 28 apart and odd rows are shifted by half a step, 14. With floorTop 452 the last
    // row, at 448, has diamonds reaching down to 454; the floor painted later covers the excess.
    for (int y = 0; y < floorTop; y += 28)
        for (int x = (y / 28) % 2 ? 14 : 0; x < kScreenW; x += 28) {
            cairo_move_to(c.cr(), x, y - 6);
            cairo_line_to(c.cr(), x + 5, y);
            cairo_line_to(c.cr(), x, y + 6);
            cairo_line_to(c.cr(), x - 5, y);
            cairo_close_path(c.cr());
        }
    // The diamonds are gathered in one path and filled in one go with a very faint gold.
    c.Fill();
    // The centres lie 20 pixels above the screen, so just the lower part of each pool of light is
    // seen, as from lamps out of view.
    for (double lx : {110.0, 320.0, 530.0}) lobbypaint::EvenGlow(c, lx, -20, 260, Colour{255, 214, 150}, 0.22);
    c.SetVerticalGradient(floorTop, kScreenH, {kBordeaux, kBordeauxDark});
    cairo_rectangle(c.cr(), 0, floorTop, kScreenW, kScreenH - floorTop);
    c.Fill();
    c.SetColour(kGold);
    cairo_rectangle(c.cr(), 0, floorTop, kScreenW, 2);
    c.Fill();
}

// A gilt frame round a rectangle.
void GiltFrame(Canvas& c, double x, double y, double w, double h, double width) {
    // Fills whole rectangles and leaves no hole: the inside ends up as gold darkened by black. The
    // caller has to cover it, as the slideshow does, or cut it out, as the credits cover does. The
    // black reaches one pixel past the picture and forms a thin dark line round it.
    c.RoundedRect(x - width, y - width, w + 2 * width, h + 2 * width, width + 2);
    c.SetVerticalGradient(y - width, y + h + width, {kGoldLight, kGoldDeep, kGold, kGoldDeep.Lighter(-0.3)});
    c.Fill();
    c.RoundedRect(x - 1, y - 1, w + 2, h + 2, 2);
    c.SetColour(kBlack.WithAlpha(200));
    c.Fill();
}

// ---- the splash ----------------------------------------------------------------------------

Image DrawSplash(FontLibrary& fonts) {
    Canvas c(kScreenW, kScreenH);
    c.SetColour(kBlack);
    cairo_paint(c.cr());
    lobbypaint::EvenGlow(c, 320, 220, 300, kMidnightLight, 0.9);
    lobbypaint::EvenGlow(c, 320, 200, 170, Colour{120, 40, 70}, 0.35);
    // A fan of four aces behind the name, each showing its corner.
    FontFace& suitFace = fonts.Face(kSansBold);
    // Spade, heart, diamond, club. The red suits are therefore at 1 and 2, which the ink test
    // below relies on; SlideCards uses another order and another test.
    const char32_t suits[4] = {0x2660, 0x2665, 0x2666, 0x2663};
    for (int i = 0; i < 4; ++i) {
        cairo_save(c.cr());
        // All four cards turn about the point (320, 300), below them. The angles are -0.51, -0.17,
        // 0.17 and 0.51 radians. The card's own coordinates run up from that pivot, from -78 to
        // -196.
        cairo_translate(c.cr(), 320, 300);
        cairo_rotate(c.cr(), (i - 1.5) * 0.34);
        c.RoundedRect(-42 + 1, -196 + 3, 84, 118, 8);
        c.SetColour(kBlack.WithAlpha(120));
        c.Fill();
        c.RoundedRect(-42, -196, 84, 118, 8);
        c.SetVerticalGradient(-196, -78, {kIvory, kIvoryShade});
        cairo_fill_preserve(c.cr());
        c.SetColour(kGoldDeep);
        c.Stroke(1.5);
        const Colour ink = i == 1 || i == 2 ? kRed : kInk;
        // The pixel size is kept in the shared face, so it has to be set again before each of the
        // three renderings on every card.
        suitFace.SetPixelSize(17);
        const TextMask rank = RenderLine(suitFace, FrontWide("A"));
        // The rank and small suit sit in the upper left corner because each later card lies over
        // the right part of the one before; the corner is what stays visible.
        c.DrawMask(rank.coverage, rank.width, rank.height, -36, -191, ink);
        suitFace.SetPixelSize(14);
        const TextMask small = RenderLine(suitFace, std::u32string(1, suits[i]));
        c.DrawMask(small.coverage, small.width, small.height, -36, -172, ink);
        suitFace.SetPixelSize(40);
        const TextMask m = RenderLine(suitFace, std::u32string(1, suits[i]));
        c.DrawMask(m.coverage, m.width, m.height, -m.width / 2.0, -160, ink);
        // Without the restore the next card's shift and turn would be added to this one's.
        cairo_restore(c.cr());
    }
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(40);
    FrontText(c, serif, FrontWide(FrontSpaced("TEST CASINO")), 320, 262, kGoldLight, kBlack.WithAlpha(200));
    // The rule is transparent at both ends and gold in the middle, so it has no hard edges.
    c.SetHorizontalGradient(140, 500, {kGold.WithAlpha(0), kGold, kGold.WithAlpha(0)});
    cairo_rectangle(c.cr(), 140, 330, 360, 2);
    c.Fill();
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(15);
    FrontText(c, sans, FrontWide(FrontSpaced("TABLES  AND  FACES")), 320, 344, kCream.WithAlpha(220),
              kBlack.WithAlpha(160));
    return Opaque(c.ToImage(), 8101);
}

// ---- the main screen ------------------------------------------------------------------------

struct FrontButtonLook {
    // The drawing code picks fields by button. The second line of text is written on the three
    // table buttons, and the last two entries leave it empty.
    const char* title;
    const char* line;
    char32_t icon;
    Colour accent;
};

// The index is the button's number everywhere: in this table, in the kit's positions and sizes, in
// the branches of DrawFrontButton and in the cel order. The kit must not list more than five
// buttons, since the index runs over its list.
const FrontButtonLook kFrontButtons[5] = {
    {"SOLO TABLE", "One player against the house", 0x2660, Colour{26, 120, 72}},
    {"PARTY TABLE", "Up to eight seats", 0x2665, Colour{28, 84, 150}},
    {"DUEL TABLE", "Two players face to face", 0x2666, Colour{150, 30, 48}},
    {"FACE MAKER", "", 0x263A, Colour{120, 70, 150}},
    {"CREDITS", "", 0x2605, Colour{160, 120, 40}},
};

// Paints just what stands still on the main screen. Buttons, highlight, slides and faces are
// sprites of their own, and the frame and cameo here take their places from the same kit
// constants, so they stay aligned when those change.
Image DrawMainBackground(FontLibrary& fonts) {
    Canvas c(kScreenW, kScreenH);
    PaintHall(c, 438);
    // The marquee, below the menu bar.
    c.RoundedRect(120, 34, 400, 66, 14);
    c.SetVerticalGradient(34, 100, {Colour{46, 10, 24}, Colour{18, 4, 10}});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold);
    c.Stroke(2.5);
    // Thirty bulbs a row, from x 134 to 505.2, in two rows seven pixels inside the marquee's upper
    // and lower edges. Odd and even bulbs differ in tint, as if lit by turns.
    for (int i = 0; i < 30; ++i) {
        const double x = 134 + i * 12.8;
        for (double y : {41.0, 93.0}) {
            cairo_arc(c.cr(), x, y, 2.3, 0, 2 * M_PI);
            c.SetColour(i % 2 ? kGoldLight : Colour{255, 248, 226});
            c.Fill();
        }
    }
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(27);
    FrontText(c, serif, FrontWide(FrontSpaced("TEST CASINO")), 320, 50, kGoldLight, kBlack.WithAlpha(180));
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(12);
    FrontText(c, sans, FrontWide(FrontSpaced("CHOOSE A TABLE")), 171, 103, kCream.WithAlpha(190),
              kBlack.WithAlpha(140));
    // This heading is centred on the slideshow through the kit's numbers, while the one over the
    // buttons has its centre written as 171.
    FrontText(c, sans, FrontWide(FrontSpaced("TONIGHT")), kit::kSlideLeft + kit::kSlideWidth / 2.0, 103,
              kCream.WithAlpha(190), kBlack.WithAlpha(140));
    // The slideshow's frame and the cameo of the sample faces.
    GiltFrame(c, kit::kSlideLeft, kit::kSlideTop, kit::kSlideWidth, kit::kSlideHeight, 6);
    const double fx = kit::kSampleFacesAt.x, fy = kit::kSampleFacesAt.y;
    const double fw = kit::kSampleFaceSize.x, fh = kit::kSampleFaceSize.y;
    cairo_save(c.cr());
    cairo_translate(c.cr(), fx + fw / 2, fy + fh / 2);
    // Scaling a unit circle gives an ellipse, here seven pixels larger than the face on each side.
    // The scale is undone before the fill, so the gradient is measured in screen pixels and not in
    // the squeezed units.
    cairo_scale(c.cr(), fw / 2 + 7, fh / 2 + 7);
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.cr());
    c.SetVerticalGradient(fy - 7, fy + fh + 7, {kGoldLight, kGoldDeep, kGold});
    c.Fill();
    cairo_save(c.cr());
    cairo_translate(c.cr(), fx + fw / 2, fy + fh / 2);
    // The same ellipse at the exact size of a face leaves the seven-pixel gold ring round it.
    // DrawSampleFace clips to this oval as well.
    cairo_scale(c.cr(), fw / 2, fh / 2);
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.cr());
    c.SetColour(kMidnight);
    c.Fill();
    // A velvet rope along the floor.
    for (int x = 20; x < kScreenW; x += 150) {
        c.RoundedRect(x, 440, 8, 14, 2);
        c.SetVerticalGradient(440, 454, {kGoldLight, kGoldDeep});
        c.Fill();
    }
    return Opaque(c.ToImage(), 8102);
}

// Button i: cel 0 at rest, cel 1 lit or pressed.
std::vector<Image> DrawFrontButton(FontLibrary& fonts, int i) {
    // The button's size comes from the kit, but most positions inside are fixed pixels, so a much
    // smaller button would need them reworked.
    const FrontButtonLook& look = kFrontButtons[i];
    const int w = kit::kMainScreenButtonSizes[static_cast<size_t>(i)].x;
    const int h = kit::kMainScreenButtonSizes[static_cast<size_t>(i)].y;
    std::vector<Image> cels;
    // Both cels have the same size and layout and differ in colours and line widths, so swapping
    // them lights the button without moving anything.
    for (int lit = 0; lit < 2; ++lit) {
        Canvas c(w, h);
        c.RoundedRect(1, 1, w - 2, h - 2, 12);
        const Colour top = lit ? kBordeaux.Lighter(0.22) : kBordeaux;
        c.SetVerticalGradient(0, h, {top, kBordeauxDark});
        cairo_fill_preserve(c.cr());
        c.SetColour(lit ? kGoldLight : kGoldDeep);
        c.Stroke(lit ? 2.5 : 1.6);
        c.RoundedRect(4.5, 4.5, w - 9, h - 9, 9);
        c.SetColour(kGold.WithAlpha(lit ? 120 : 60));
        c.Stroke(1);
        FontFace& serif = fonts.Face(kSerifBold);
        FontFace& sans = fonts.Face(kSans);
        // The last two buttons have their own layout, chosen by number. Moving them within
        // kFrontButtons means changing these tests too.
        if (i == 3) {
            // The face maker: a little face in a medallion above the words.
            const double cx = w / 2.0, cy = 36;
            // A medallion of radius 22 first, then the head, hair, eyes and mouth in that order,
            // each covering part of what lies below.
            cairo_arc(c.cr(), cx, cy, 22, 0, 2 * M_PI);
            c.SetVerticalGradient(cy - 22, cy + 22, {look.accent.Lighter(0.3), look.accent.Lighter(-0.3)});
            cairo_fill_preserve(c.cr());
            c.SetColour(kGoldLight);
            c.Stroke(1.5);
            cairo_arc(c.cr(), cx, cy - 2, 12, 0, 2 * M_PI);
            c.SetColour(Colour{236, 196, 160});
            c.Fill();
            c.SetColour(Colour{80, 44, 20});
            // From pi to two pi is the upper half of the circle, as y grows downwards. Filling
            // closes it with a straight line, which makes the fringe.
            cairo_arc(c.cr(), cx, cy - 6, 12.5, M_PI, 2 * M_PI);
            c.Fill();
            c.SetColour(kInk);
            cairo_arc(c.cr(), cx - 4.5, cy - 1, 1.5, 0, 2 * M_PI);
            // Cairo joins this circle to the one before with a line, but that line encloses no
            // area, so the fill shows two separate dots.
            cairo_arc(c.cr(), cx + 4.5, cy - 1, 1.5, 0, 2 * M_PI);
            c.Fill();
            // This stretch of the circle runs through its lowest point, so it curves upwards at
            // both ends and makes a smile.
            cairo_arc(c.cr(), cx, cy + 2, 5, 0.2 * M_PI, 0.8 * M_PI);
            c.Stroke(1.2);
            serif.SetPixelSize(13);
            // The words are written here directly, so a new title for this button in kFrontButtons
            // has to be entered here as well.
            FrontText(c, serif, FrontWide("FACE MAKER"), cx, 68, lit ? kWhite : kGoldLight,
                      kBlack.WithAlpha(160));
        } else if (i == 4) {
            serif.SetPixelSize(18);
            FrontText(c, serif, FrontWide(FrontSpaced(look.title)), w / 2.0, h / 2.0 - 10, lit ? kWhite : kGoldLight,
                      kBlack.WithAlpha(160));
            sans.SetPixelSize(16);
            const TextMask star = RenderLine(sans, std::u32string(1, look.icon));
            // A star 40 pixels in from each side, centred by its measured size, so the title stays
            // in the middle whatever the button's width.
            for (double sx : {40.0, w - 40.0})
                c.DrawMask(star.coverage, star.width, star.height, sx - star.width / 2.0, h / 2.0 - star.height / 2.0,
                           kGold);
        } else {
            // A chip with the table's suit, then its name and what it offers.
            const double cx = 36, cy = h / 2.0;
            cairo_arc(c.cr(), cx, cy, 22, 0, 2 * M_PI);
            c.SetVerticalGradient(cy - 22, cy + 22, {look.accent.Lighter(0.25), look.accent.Lighter(-0.25)});
            c.Fill();
            for (int k = 0; k < 6; ++k) {
                // Six marks stand 60 degrees apart. Each is 0.36 radians wide, and taking off 0.18
                // centres it on its angle.
                const double a0 = k * M_PI / 3 - 0.18, a1 = a0 + 0.36;
                cairo_arc(c.cr(), cx, cy, 22, a0, a1);
                // The path goes along the outer edge and back along the inner one, radius 16, so
                // closing it gives a piece of a ring and not a wedge from the centre.
                cairo_arc_negative(c.cr(), cx, cy, 16, a1, a0);
                cairo_close_path(c.cr());
                c.SetColour(kCream);
                c.Fill();
            }
            cairo_arc(c.cr(), cx, cy, 13, 0, 2 * M_PI);
            c.SetColour(kGoldLight.WithAlpha(200));
            c.Stroke(1.2);
            sans.SetPixelSize(15);
            const TextMask suit = RenderLine(sans, std::u32string(1, look.icon));
            c.DrawMask(suit.coverage, suit.width, suit.height, cx - suit.width / 2.0, cy - suit.height / 2.0, kWhite);
            serif.SetPixelSize(16);
            // The chip ends at x 36 + 22 = 58, so the words at 72 start clear of it.
            FrontTextLeft(c, serif, FrontWide(FrontSpaced(look.title)), 72, 13, lit ? kWhite : kGoldLight,
                          kBlack.WithAlpha(160));
            sans.SetPixelSize(12);
            FrontTextLeft(c, sans, FrontWide(look.line), 73, 38, kCream.WithAlpha(lit ? 240 : 190),
                          kBlack.WithAlpha(120));
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// One full-screen cel per button: a warm glow round it.
std::vector<Image> DrawFrontHighlights() {
    std::vector<Image> cels;
    // The cel number is the button's number. Each cel is a full screen with the glow already in
    // its place, so the highlight sprite needs no position of its own.
    for (size_t i = 0; i < kit::kMainScreenButtonsAt.size(); ++i) {
        Canvas c(kScreenW, kScreenH);
        const sPOINT at = kit::kMainScreenButtonsAt[i];
        const sPOINT size = kit::kMainScreenButtonSizes[i];
        // Three pixels larger than the button on each side. The shape is filled, not hollow, and
        // serves as the mould for the soft shadow below.
        c.RoundedRect(at.x - 3, at.y - 3, size.x + 6, size.y + 6, 14);
        c.SetColour(Colour{255, 210, 120, 150});
        cairo_fill(c.cr());
        Image ring = c.ToImage();
        Image glow = DropShadow(ring, 0, 0, 6, 200);
        // Just the shadow's alpha is kept; its colour is replaced by warm yellow, which turns a
        // shadow into a glow. The shape it was made from is not part of the result.
        for (RGBA& px : glow.pixels) px = RGBA{255, 200, 110, px.alpha};
        cels.push_back(std::move(glow));
    }
    return cels;
}

// The slideshow's pictures, each in the frame's window of a full screen.
void SlideCards(Canvas& c, FontLibrary& fonts, double x, double y, double w, double h) {
    cairo_pattern_t* felt = cairo_pattern_create_radial(x + w / 2, y + h / 2, 10, x + w / 2, y + h / 2, w * 0.7);
    cairo_pattern_add_color_stop_rgb(felt, 0, 0.12, 0.52, 0.30);
    cairo_pattern_add_color_stop_rgb(felt, 1, 0.03, 0.20, 0.11);
    cairo_set_source(c.cr(), felt);
    cairo_rectangle(c.cr(), x, y, w, h);
    cairo_fill(c.cr());
    // The context holds its own reference while the pattern is its source, so ours can be given up
    // once the fill is done.
    cairo_pattern_destroy(felt);
    FontFace& face = fonts.Face(kSansBold);
    const char* ranks[4] = {"A", "K", "Q", "J"};
    const char32_t suits[4] = {0x2660, 0x2665, 0x2663, 0x2666};
    for (int i = 0; i < 4; ++i) {
        cairo_save(c.cr());
        // The pivot lies 30 pixels below the window, so the cards spread like a hand held from
        // beneath. Whatever leaves the window is cut by the clip that DrawSlides sets.
        cairo_translate(c.cr(), x + w / 2, y + h + 30);
        cairo_rotate(c.cr(), (i - 1.5) * 0.28);
        c.RoundedRect(-30 + 2, -150 + 3, 60, 86, 6);
        c.SetColour(kBlack.WithAlpha(90));
        c.Fill();
        c.RoundedRect(-30, -150, 60, 86, 6);
        c.SetVerticalGradient(-150, -64, {kIvory, kIvoryShade});
        cairo_fill_preserve(c.cr());
        c.SetColour(kGrey);
        c.Stroke(1);
        // In this slide's order the red suits, heart and diamond, fall on the odd places.
        const Colour ink = i % 2 ? kRed : kInk;
        face.SetPixelSize(18);
        const TextMask r = RenderLine(face, FrontWide(ranks[i]));
        c.DrawMask(r.coverage, r.width, r.height, -24, -146, ink);
        face.SetPixelSize(30);
        const TextMask s = RenderLine(face, std::u32string(1, suits[i]));
        c.DrawMask(s.coverage, s.width, s.height, -s.width / 2.0, -122, ink);
        cairo_restore(c.cr());
    }
}

void SlideChips(Canvas& c, double x, double y, double w, double h) {
    c.SetVerticalGradient(y, y + h, {Colour{30, 40, 90}, Colour{10, 14, 40}});
    cairo_rectangle(c.cr(), x, y, w, h);
    c.Fill();
    lobbypaint::EvenGlow(c, x + w / 2, y + 20, 160, Colour{255, 220, 160}, 0.25);
    const Colour colours[5] = {kRed, Colour{30, 90, 200}, Colour{30, 150, 70}, Colour{20, 20, 24}, Colour{140, 60, 170}};
    for (int stack = 0; stack < 5; ++stack) {
        const double sx = x + 36 + stack * 50, base = y + h - 24;
        // Gives uneven stacks without chance: 4, 7, 5, 8 and 6 chips from left to right.
        const int count = 4 + (stack * 3) % 5;
        // Built from the bottom up, nine pixels a chip, so each chip covers the back of the one
        // beneath it.
        for (int k = 0; k < count; ++k) {
            const double sy = base - k * 9;
            cairo_save(c.cr());
            cairo_translate(c.cr(), sx, sy);
            cairo_scale(c.cr(), 20, 7);
            cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(c.cr());
            c.SetColour(colours[stack].Lighter(-0.35));
            c.Fill();
            cairo_save(c.cr());
            // The chip's face is the same ellipse three pixels higher. The darker one below shows
            // beneath it as the edge.
            cairo_translate(c.cr(), sx, sy - 3);
            cairo_scale(c.cr(), 20, 7);
            cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
            cairo_restore(c.cr());
            c.SetColour(colours[stack]);
            c.Fill();
            for (int e = 0; e < 4; ++e) {
                c.SetColour(kCream.WithAlpha(220));
                // Four cream marks, starting at 18 left of the centre and 11 apart; the last ends
                // at 19, just inside the chip's half-width of 20.
                cairo_rectangle(c.cr(), sx - 18 + e * 11, sy - 1, 4, 3);
                c.Fill();
            }
        }
    }
}

void SlideDice(Canvas& c, double x, double y, double w, double h) {
    c.SetVerticalGradient(y, y + h, {Colour{150, 24, 36}, Colour{70, 8, 16}});
    cairo_rectangle(c.cr(), x, y, w, h);
    c.Fill();
    lobbypaint::EvenGlow(c, x + w / 2, y + h / 2, 140, Colour{255, 200, 160}, 0.2);
    // Draws a die about its own centre in turned coordinates, so the shadow and pips turn with it.
    // The shadow goes first, shifted by (4, 5).
    auto die = [&](double cx, double cy, double angle, int pips) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), cx, cy);
        cairo_rotate(c.cr(), angle);
        c.RoundedRect(-26 + 4, -26 + 5, 52, 52, 9);
        c.SetColour(kBlack.WithAlpha(110));
        c.Fill();
        c.RoundedRect(-26, -26, 52, 52, 9);
        c.SetVerticalGradient(-26, 26, {kWhite, kIvoryShade});
        c.Fill();
        // Place 0 is the centre, 1 to 4 are the corners, and 5 and 6 the middles of the left and
        // right sides.
        const double p[7][2] = {{0, 0}, {-14, -14}, {14, 14}, {14, -14}, {-14, 14}, {-14, 0}, {14, 0}};
        // Knows two faces: five uses the centre and the corners, and any other number gets the
        // six. Another value would need its own list.
        const std::vector<int> which = pips == 5 ? std::vector<int>{0, 1, 2, 3, 4} : std::vector<int>{1, 2, 3, 4, 5, 6};
        for (int k : which) {
            cairo_arc(c.cr(), p[k][0], p[k][1], 4.5, 0, 2 * M_PI);
            c.SetColour(kInk);
            c.Fill();
        }
        cairo_restore(c.cr());
    };
    die(x + w / 2 - 40, y + h / 2 + 6, -0.25, 5);
    die(x + w / 2 + 42, y + h / 2 - 8, 0.35, 6);
}

void SlideWheel(Canvas& c, double x, double y, double w, double h) {
    c.SetVerticalGradient(y, y + h, {Colour{46, 26, 16}, Colour{18, 10, 6}});
    cairo_rectangle(c.cr(), x, y, w, h);
    c.Fill();
    // The rim is drawn at r + 8, so the wheel stays four pixels clear of the window's top and
    // bottom.
    const double cx = x + w / 2, cy = y + h / 2, r = h / 2 - 12;
    cairo_arc(c.cr(), cx, cy, r + 8, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - r, cy + r, {Colour{150, 96, 50}, Colour{70, 40, 18}});
    c.Fill();
    // Pocket 0 is green and the other 36 take turns between red and black. As 36 is even, green
    // has red on one side and black on the other, and no two neighbours share a colour.
    for (int k = 0; k < 37; ++k) {
        const double a0 = k * 2 * M_PI / 37, a1 = a0 + 2 * M_PI / 37;
        cairo_move_to(c.cr(), cx, cy);
        // Each pocket is a whole slice from the centre. The wooden disc drawn next covers the
        // inner 62 per cent and leaves a ring of pockets.
        cairo_arc(c.cr(), cx, cy, r, a0, a1);
        cairo_close_path(c.cr());
        c.SetColour(k == 0 ? Colour{20, 130, 60} : k % 2 ? kRed : Colour{20, 20, 24});
        c.Fill();
    }
    cairo_arc(c.cr(), cx, cy, r * 0.62, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - r, cy + r, {Colour{120, 74, 36}, Colour{60, 32, 14}});
    c.Fill();
    for (int k = 0; k < 4; ++k) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), cx, cy);
        cairo_rotate(c.cr(), k * M_PI / 2 + 0.4);
        // Each bar passes through the hub and spans both sides, so turns 0 and 2 lie on each
        // other, as do 1 and 3, and the result is a cross. Undoing the turn before the fill keeps
        // the gradient upright.
        cairo_rectangle(c.cr(), -2, -r * 0.58, 4, r * 1.16);
        cairo_restore(c.cr());
    }
    c.SetVerticalGradient(cy - r, cy + r, {kGoldLight, kGoldDeep});
    c.Fill();
    cairo_arc(c.cr(), cx, cy, 8, 0, 2 * M_PI);
    c.SetColour(kGoldLight);
    c.Fill();
    // The ball lies about 0.87 * r from the centre, which is inside the ring of pockets between
    // 0.62 * r and r.
    cairo_arc(c.cr(), cx + r * 0.8, cy - r * 0.35, 4, 0, 2 * M_PI);
    c.SetColour(kWhite);
    c.Fill();
}

std::vector<Image> DrawSlides(FontLibrary& fonts) {
    std::vector<Image> cels;
    const double x = kit::kSlideLeft, y = kit::kSlideTop, w = kit::kSlideWidth, h = kit::kSlideHeight;
    // Each slide number needs its branch below. A number without one would give a window holding
    // nothing but the vignette.
    for (int slide = 0; slide < kit::kNumSlides; ++slide) {
        Canvas c(kScreenW, kScreenH);
        cairo_save(c.cr());
        cairo_rectangle(c.cr(), x, y, w, h);
        // The clip lets the slide painters draw past the window, as the fanned cards and their
        // shadows may, without spilling onto the screen. It also limits cairo_paint below to the
        // window.
        cairo_clip(c.cr());
        if (slide == 0) SlideCards(c, fonts, x, y, w, h);
        if (slide == 1) SlideChips(c, x, y, w, h);
        if (slide == 2) SlideDice(c, x, y, w, h);
        if (slide == 3) SlideWheel(c, x, y, w, h);
        // A soft vignette and a caption band.
        cairo_pattern_t* v = cairo_pattern_create_radial(x + w / 2, y + h / 2, h * 0.4, x + w / 2, y + h / 2, w * 0.7);
        cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.45);
        cairo_set_source(c.cr(), v);
        cairo_paint(c.cr());
        cairo_pattern_destroy(v);
        cairo_restore(c.cr());
        Image picture = c.ToImage();
        // Each touched pixel becomes fully opaque, so the previous slide or the background cannot
        // shine through. Pixels outside the window have alpha 0 and stay transparent.
        for (RGBA& px : picture.pixels)
            if (px.alpha != 0) px.alpha = 255;
        cels.push_back(std::move(picture));
    }
    return cels;
}

// Sample faces for the parade: six people in oval cameos.
struct FrontFaceLook {
    // The hair colour also paints the beard of style 3, which has no hair on the head.
    Colour skin, hair, clothes;
    int hairStyle;  // 0 short, 1 long, 2 curly, 3 bald with beard
    bool glasses;
};

// The row number is the cel number of the sample-faces sprite.
const FrontFaceLook kFrontFaces[kit::kNumSampleFaces] = {
    {Colour{241, 204, 170}, Colour{92, 52, 24}, Colour{30, 70, 150}, 0, false},
    {Colour{198, 140, 100}, Colour{24, 18, 16}, Colour{150, 30, 48}, 1, false},
    {Colour{120, 78, 52}, Colour{20, 14, 12}, Colour{36, 120, 80}, 2, true},
    {Colour{232, 190, 150}, Colour{200, 160, 90}, Colour{110, 60, 140}, 1, true},
    {Colour{170, 116, 80}, Colour{60, 60, 64}, Colour{40, 40, 48}, 3, false},
    {Colour{250, 216, 190}, Colour{170, 60, 30}, Colour{200, 140, 40}, 0, false},
};

// Paints from back to front, and the order matters: long hair before the head, other hair after
// it, then ears and features, and glasses last. Widths follow the centre cx, but heights are fixed
// pixels from the top, so a new face size in the kit means placing the features again.
Image DrawSampleFace(const FrontFaceLook& look) {
    const int w = kit::kSampleFaceSize.x, h = kit::kSampleFaceSize.y;
    Canvas c(w, h);
    cairo_save(c.cr());
    cairo_translate(c.cr(), w / 2.0, h / 2.0);
    cairo_scale(c.cr(), w / 2.0, h / 2.0);
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.cr());
    // Set after the restore, because a clip made inside the save would be dropped by it. From here
    // on everything is cut to the oval, so the shoulders and background may run to the corners.
    cairo_clip(c.cr());
    c.SetVerticalGradient(0, h, {Colour{60, 80, 140}, Colour{20, 26, 60}});
    cairo_paint(c.cr());
    lobbypaint::EvenGlow(c, w / 2.0, 30, 70, Colour{255, 230, 190}, 0.35);
    const double cx = w / 2.0;
    // Shoulders.
    cairo_move_to(c.cr(), 4, h);
    // Two curves rise from the lower corners and meet at the middle at y 86, where the neck's
    // lower end at 92 overlaps them.
    cairo_curve_to(c.cr(), 8, 92, 30, 86, cx, 86);
    cairo_curve_to(c.cr(), w - 30, 86, w - 8, 92, w - 4, h);
    cairo_close_path(c.cr());
    c.SetVerticalGradient(86, h, {look.clothes.Lighter(0.2), look.clothes.Lighter(-0.3)});
    c.Fill();
    // Neck.
    c.RoundedRect(cx - 9, 70, 18, 22, 5);
    c.SetColour(look.skin.Lighter(-0.15));
    c.Fill();
    // Long hair falls behind the head.
    if (look.hairStyle == 1) {
        // Wider than the head, 30 against 24 on each side, so a strip shows past both cheeks once
        // the head is painted over it.
        c.RoundedRect(cx - 30, 24, 60, 70, 24);
        c.SetColour(look.hair);
        c.Fill();
    }
    // Head.
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx, 52);
    cairo_scale(c.cr(), 24, 29);
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.cr());
    c.SetVerticalGradient(24, 82, {look.skin.Lighter(0.1), look.skin.Lighter(-0.12)});
    c.Fill();
    // Hair on top.
    if (look.hairStyle == 2) {
        for (int k = 0; k < 9; ++k) {
            const double a = M_PI + k * M_PI / 8;
            // Nine curls spread over the upper half of an ellipse. Cairo links the circles with
            // lines, and all run the same way round, so the fill also covers the crown between
            // them.
            cairo_arc(c.cr(), cx + std::cos(a) * 21, 46 + std::sin(a) * 24, 9, 0, 2 * M_PI);
        }
        c.SetColour(look.hair);
        c.Fill();
    } else if (look.hairStyle != 3) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), cx, 44);
        cairo_scale(c.cr(), 25.5, 22);
        // Slightly less than the upper half of an ellipse. After the restore the hairline is added
        // in plain pixels: it runs back from right to left across the forehead and closes the
        // shape.
        cairo_arc(c.cr(), 0, 0, 1, M_PI * 1.02, M_PI * 1.98);
        cairo_restore(c.cr());
        cairo_curve_to(c.cr(), cx + 18, 34, cx - 4, 40, cx - 25, 48);
        cairo_close_path(c.cr());
        c.SetColour(look.hair);
        c.Fill();
    }
    // Ears.
    for (double ex : {cx - 24.0, cx + 24.0}) {
        // Painted after the hair so that the ears show in front of the long style.
        cairo_arc(c.cr(), ex, 55, 5, 0, 2 * M_PI);
        c.SetColour(look.skin.Lighter(-0.1));
        c.Fill();
    }
    // Eyes, brows, nose, mouth.
    for (double ex : {cx - 9.0, cx + 9.0}) {
        cairo_save(c.cr());
        cairo_translate(c.cr(), ex, 52);
        cairo_scale(c.cr(), 4.5, 3);
        cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(c.cr());
        c.SetColour(kWhite);
        c.Fill();
        cairo_arc(c.cr(), ex, 52, 2, 0, 2 * M_PI);
        c.SetColour(Colour{40, 30, 24});
        c.Fill();
        cairo_move_to(c.cr(), ex - 6, 45);
        cairo_curve_to(c.cr(), ex - 2, 42, ex + 2, 42, ex + 6, 45);
        // The bald face gets a fixed grey for its brows; the others use a slightly darker shade of
        // their hair.
        c.SetColour(look.hairStyle == 3 ? Colour{60, 60, 64} : look.hair.Lighter(-0.1));
        c.Stroke(2);
    }
    cairo_move_to(c.cr(), cx, 54);
    cairo_curve_to(c.cr(), cx - 3, 62, cx - 3, 64, cx + 2, 64);
    c.SetColour(look.skin.Lighter(-0.35));
    c.Stroke(1.4);
    cairo_move_to(c.cr(), cx - 8, 70);
    cairo_curve_to(c.cr(), cx - 3, 75, cx + 3, 75, cx + 8, 70);
    c.SetColour(Colour{150, 50, 50});
    c.Stroke(2);
    if (look.hairStyle == 3) {
        // Two curves between the same end points, the outer one hanging lower, enclose a crescent
        // along the jaw.
        cairo_move_to(c.cr(), cx - 22, 60);
        cairo_curve_to(c.cr(), cx - 18, 88, cx + 18, 88, cx + 22, 60);
        cairo_curve_to(c.cr(), cx + 12, 76, cx - 12, 76, cx - 22, 60);
        c.SetColour(look.hair);
        c.Fill();
    }
    if (look.glasses) {
        for (double ex : {cx - 9.0, cx + 9.0}) {
            // The lenses end two pixels from the middle on each side; the short line drawn
            // afterwards joins them and keeps the colour set here.
            c.RoundedRect(ex - 7, 47, 14, 10, 3);
            c.SetColour(Colour{30, 30, 36});
            c.Stroke(1.4);
        }
        cairo_move_to(c.cr(), cx - 2, 51);
        cairo_line_to(c.cr(), cx + 2, 51);
        c.Stroke(1.4);
    }
    return c.ToImage();
}

// Shown over the slideshow while the pointer is on the face-maker button:
// an easel with a face being put together from its pieces.
Image DrawFaceMakerPreview(FontLibrary& fonts) {
    Canvas c(kScreenW, kScreenH);
    const double x = kit::kSlideLeft, y = kit::kSlideTop, w = kit::kSlideWidth, h = kit::kSlideHeight;
    cairo_rectangle(c.cr(), x, y, w, h);
    // No save is needed: the clip is meant to hold for everything on this canvas, and the screen
    // outside the window stays transparent.
    cairo_clip(c.cr());
    c.SetVerticalGradient(y, y + h, {Colour{60, 36, 90}, Colour{24, 14, 40}});
    cairo_rectangle(c.cr(), x, y, w, h);
    c.Fill();
    lobbypaint::EvenGlow(c, x + 90, y + 70, 110, Colour{255, 220, 190}, 0.25);
    // The face outline with its guides.
    const double cx = x + 86, cy = y + 74;
    cairo_save(c.cr());
    cairo_translate(c.cr(), cx, cy);
    cairo_scale(c.cr(), 46, 58);
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.cr());
    c.SetColour(Colour{236, 200, 168});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGoldLight);
    c.Stroke(2);
    const double dashes[2] = {4, 3};
    // Dashes of four pixels with gaps of three, for the two guide lines. The setting stays in the
    // context, so it is cleared after them; otherwise the mouth and the pieces would be dashed
    // too.
    cairo_set_dash(c.cr(), dashes, 2, 0);
    cairo_move_to(c.cr(), cx, cy - 58);
    cairo_line_to(c.cr(), cx, cy + 58);
    // The level guide passes through the eyes' height, cy - 4, and the upright one through the
    // middle of the face.
    cairo_move_to(c.cr(), cx - 46, cy - 4);
    cairo_line_to(c.cr(), cx + 46, cy - 4);
    c.SetColour(Colour{120, 90, 150, 180});
    c.Stroke(1);
    cairo_set_dash(c.cr(), nullptr, 0, 0);
    for (double ex : {cx - 17.0, cx + 17.0}) {
        cairo_arc(c.cr(), ex, cy - 4, 5, 0, 2 * M_PI);
        c.SetColour(Colour{50, 40, 30});
        c.Fill();
    }
    cairo_move_to(c.cr(), cx - 14, cy + 28);
    cairo_curve_to(c.cr(), cx - 5, cy + 36, cx + 5, cy + 36, cx + 14, cy + 28);
    c.SetColour(Colour{160, 50, 60});
    c.Stroke(2.5);
    // Pieces waiting on the right: hair, glasses, a moustache.
    const double px = x + 190;
    // Three boxes, 40 tall and 48 apart, starting at y + 14, y + 62 and y + 110. The pieces below
    // are placed by their own numbers, one in each box, so moving the boxes means moving the
    // pieces.
    for (int k = 0; k < 3; ++k) {
        c.RoundedRect(px - 4, y + 14 + k * 48, 68, 40, 6);
        c.SetColour(kWhite.WithAlpha(30));
        cairo_fill_preserve(c.cr());
        c.SetColour(kGold.WithAlpha(160));
        c.Stroke(1);
    }
    // The hair is a thick stroke along the upper part of a circle, not a filled shape.
    cairo_arc(c.cr(), px + 30, y + 44, 22, M_PI * 1.05, M_PI * 1.95);
    c.SetColour(Colour{92, 52, 24});
    c.Stroke(8);
    for (double ex : {px + 18.0, px + 42.0}) {
        c.RoundedRect(ex - 9, y + 76, 18, 12, 3);
        c.SetColour(Colour{30, 30, 36});
        c.Stroke(2);
    }
    cairo_move_to(c.cr(), px + 12, y + 134);
    cairo_curve_to(c.cr(), px + 22, y + 122, px + 38, y + 122, px + 48, y + 134);
    c.SetColour(Colour{60, 40, 20});
    c.Stroke(5);
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(13);
    FrontText(c, serif, FrontWide(FrontSpaced("MAKE YOUR FACE")), x + w / 2, y + h - 20, kGoldLight, kBlack.WithAlpha(160));
    Image out = c.ToImage();
    // As with the slides, the window becomes opaque so that it hides the slideshow beneath, and
    // the rest stays clear.
    for (RGBA& px2 : out.pixels)
        if (px2.alpha != 0) px2.alpha = 255;
    return out;
}

// ---- the credits ---------------------------------------------------------------------------

Image DrawCreditsBackground() {
    // The lowest of the credits' layers. It begins and ends in kMidnight, the colour of the
    // cover's fades, and the glow lightens just its middle.
    Canvas c(kScreenW, kScreenH);
    c.SetVerticalGradient(0, kScreenH, {kMidnight, Colour{20, 20, 50}, kMidnight});
    cairo_paint(c.cr());
    lobbypaint::EvenGlow(c, 320, 240, 260, Colour{90, 40, 90}, 0.35);
    return Opaque(c.ToImage(), 8201);
}

// The frame round the credits: opaque everywhere but a window, whose top
// and bottom edges fade so the lines slide in and out softly.
Image DrawCreditsCover(FontLibrary& fonts) {
    Canvas c(kScreenW, kScreenH);
    // The window is 16 pixels wider than the text column on each side. It ends at y 444, and the
    // seven-pixel frame at 451, just above the floor line at 452.
    const double wx = kit::kCreditsViewX - 16, wy = 74, ww = kit::kCreditsViewWidth + 32, wh = 370;
    PaintHall(c, 452);
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(28);
    FrontText(c, serif, FrontWide(FrontSpaced("CREDITS")), 320, 22, kGoldLight, kBlack.WithAlpha(180));
    // Must come before the window is cut, because the frame fills its whole inside.
    GiltFrame(c, wx, wy, ww, wh, 7);
    // Cut the window out.
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(c.cr(), wx, wy, ww, wh);
    cairo_fill(c.cr());
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_OVER);
    // Fading edges inside the window.
    cairo_pattern_t* top = cairo_pattern_create_linear(0, wy, 0, wy + 36);
    // Solid at the window's edge and clear 36 pixels further in. The colour is the same at both
    // stops, so nothing but the opacity changes; the lower fade is its mirror image.
    cairo_pattern_add_color_stop_rgba(top, 0, kMidnight.r / 255.0, kMidnight.g / 255.0, kMidnight.b / 255.0, 1);
    cairo_pattern_add_color_stop_rgba(top, 1, kMidnight.r / 255.0, kMidnight.g / 255.0, kMidnight.b / 255.0, 0);
    cairo_set_source(c.cr(), top);
    cairo_rectangle(c.cr(), wx, wy, ww, 36);
    cairo_fill(c.cr());
    cairo_pattern_destroy(top);
    cairo_pattern_t* bottom = cairo_pattern_create_linear(0, wy + wh - 36, 0, wy + wh);
    cairo_pattern_add_color_stop_rgba(bottom, 0, kMidnight.r / 255.0, kMidnight.g / 255.0, kMidnight.b / 255.0, 0);
    cairo_pattern_add_color_stop_rgba(bottom, 1, kMidnight.r / 255.0, kMidnight.g / 255.0, kMidnight.b / 255.0, 1);
    cairo_set_source(c.cr(), bottom);
    cairo_rectangle(c.cr(), wx, wy + wh - 36, ww, 36);
    cairo_fill(c.cr());
    cairo_pattern_destroy(bottom);
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(11);
    FrontText(c, sans, FrontWide("Click or press a key to return"), 320, 458, kCream.WithAlpha(170),
              kBlack.WithAlpha(140));
    // Returned without Opaque, which would set the alpha of the window to 255 and hide the credits
    // behind it.
    return c.ToImage();
}

// One block in the scrolling list. The strings go through FrontWide and so must be plain ASCII.
struct CreditEntry {
    const char* name;
    const char* role;
    const char* licence;
};

const CreditEntry kCreditEntries[] = {
    {"SDL2", "Window, input and the OpenGL context", "zlib licence"},
    {"OpenAL Soft", "Sound and music playback", "GNU LGPL 2.1 or later"},
    {"libogg and libvorbis", "Ogg Vorbis sounds and songs", "BSD licence (Xiph.Org)"},
    {"FreeType", "TrueType text", "FreeType Licence (FTL)"},
    {"zlib", "Compressed resources", "zlib licence"},
    {"DejaVu fonts", "Every letter on the screen", "DejaVu Fonts Licence (Bitstream Vera)"},
    {"cairo", "Draws the art at build time", "GNU LGPL 2.1 or MPL 1.1"},
    {"eSpeak NG", "Voices, made at build time", "GNU GPL 3 or later"},
    {"GoogleTest", "The tests", "BSD 3-Clause licence"},
    {"Google Benchmark", "The speed checks", "Apache License 2.0"},
};

Image DrawCreditsView(FontLibrary& fonts) {
    const int w = kit::kCreditsViewWidth;
    constexpr int kEntryHeight = 96;
    // Counted from the table, so a new entry makes the picture taller by itself. Ten entries give
    // 260 + 10 * 96 + 180 = 1400 pixels.
    const int count = static_cast<int>(sizeof kCreditEntries / sizeof kCreditEntries[0]);
    const int h = 260 + count * kEntryHeight + 180;
    // The canvas gets no background, so the space between the lines stays transparent and the
    // credits background shows through while the text scrolls.
    Canvas c(w, h);
    FontFace& serif = fonts.Face(kSerifBold);
    FontFace& sans = fonts.Face(kSans);
    FontFace& sansBold = fonts.Face(kSansBold);
    serif.SetPixelSize(34);
    FrontText(c, serif, FrontWide(FrontSpaced("TEST CASINO")), w / 2.0, 40, kGoldLight, kBlack.WithAlpha(180));
    sans.SetPixelSize(14);
    FrontText(c, sans, FrontWide("A casino of our own making,"), w / 2.0, 100, kCream, kBlack.WithAlpha(140));
    FrontText(c, sans, FrontWide("standing on the shoulders of free software"), w / 2.0, 120, kCream,
              kBlack.WithAlpha(140));
    c.SetHorizontalGradient(60, w - 60, {kGold.WithAlpha(0), kGold, kGold.WithAlpha(0)});
    cairo_rectangle(c.cr(), 60, 160, w - 120, 2);
    c.Fill();
    serif.SetPixelSize(20);
    FrontText(c, serif, FrontWide(FrontSpaced("BUILT WITH")), w / 2.0, 184, kGold, kBlack.WithAlpha(160));
    // The same 260 as in the height above, the room for the heading. After ten entries y is 1220,
    // and the closing lines at 1240, 1260 and 1320 fit in the last 180 pixels.
    double y = 260;
    for (const CreditEntry& e : kCreditEntries) {
        sansBold.SetPixelSize(20);
        FrontText(c, sansBold, FrontWide(e.name), w / 2.0, y, kGoldLight, kBlack.WithAlpha(170));
        sans.SetPixelSize(13);
        FrontText(c, sans, FrontWide(e.role), w / 2.0, y + 30, kCream, kBlack.WithAlpha(140));
        sans.SetPixelSize(12);
        FrontText(c, sans, FrontWide(e.licence), w / 2.0, y + 50, kSky.WithAlpha(230), kBlack.WithAlpha(140));
        // A small gold dot 80 pixels down parts this entry from what follows at 96. The last entry
        // has one too, before the closing words.
        cairo_arc(c.cr(), w / 2.0, y + 80, 2, 0, 2 * M_PI);
        c.SetColour(kGold.WithAlpha(160));
        c.Fill();
        y += kEntryHeight;
    }
    sans.SetPixelSize(13);
    FrontText(c, sans, FrontWide("Every picture, sound and word of the game"), w / 2.0, y + 20, kCream,
              kBlack.WithAlpha(140));
    FrontText(c, sans, FrontWide("is drawn, played and written by its own code."), w / 2.0, y + 40, kCream,
              kBlack.WithAlpha(140));
    serif.SetPixelSize(18);
    FrontText(c, serif, FrontWide(FrontSpaced("THANK YOU FOR PLAYING")), w / 2.0, y + 100, kGoldLight,
              kBlack.WithAlpha(170));
    return c.ToImage();
}

}  // namespace

// Draws each front-screen picture and adds it under its kit id. The drawings share the font faces,
// whose pixel size is changeable state, so each of them sets the size it needs before writing.
void AddFrontScreenViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, kit::kSplash, OneCel(DrawSplash(fonts)));
    AddKitSprite(pack, kit::kMainScreenBackground, OneCel(DrawMainBackground(fonts)));
    std::vector<Image> buttons;
    // The two cels of each button are laid end to end in one sprite, so button i has cel 2 * i at
    // rest and 2 * i + 1 when lit; the lit face maker, button 3, is cel 7.
    for (int i = 0; i < static_cast<int>(kit::kMainScreenButtonsAt.size()); ++i)
        for (Image& cel : DrawFrontButton(fonts, i)) buttons.push_back(std::move(cel));
    AddKitSprite(pack, kit::kMainScreenButtons, std::move(buttons));
    AddKitSprite(pack, kit::kMainScreenHighlight, DrawFrontHighlights());
    AddKitSprite(pack, kit::kFaceMakerPreview, OneCel(DrawFaceMakerPreview(fonts)));
    std::vector<Image> faces;
    for (const FrontFaceLook& look : kFrontFaces) faces.push_back(DrawSampleFace(look));
    AddKitSprite(pack, kit::kSampleFaces, std::move(faces));
    AddKitSprite(pack, kit::kSlideshow, DrawSlides(fonts));
    AddKitSprite(pack, kit::kCreditsBackground, OneCel(DrawCreditsBackground()));
    AddKitSprite(pack, kit::kCreditsView, OneCel(DrawCreditsView(fonts)));
    AddKitSprite(pack, kit::kCreditsCover, OneCel(DrawCreditsCover(fonts)));
}
