// The multi-hand machine's cards (main, small and rollover), the HELD
// marker, the deal flip and the frames of the 49 extra hands: plain, and
// lit in the colour of each hand value.

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/Pack.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/videomachines/VPMultiArtParts.h"
#include "games/videopoker/display/VPMultiGrid.h"

// The one function here that is visible outside the unnamed namespace; everything else serves it.
void AddVPMultiCardViews(Pack& pack, FontLibrary& fonts);

namespace {

using namespace theme;
using namespace vpmart;

// Cels 0 to 51 are four blocks of 13 ranks, 52 is the card lettered JK on the small cards, 53 the
// back, 54 to 57 the wild twos in block order, and 58 the JK card again as a wild card.
constexpr int kCardCels = 59;
constexpr int kBackCel = 53;
// Our cel blocks are spades, clubs, diamonds, hearts; the card painter's
// suits are 0 spades, 1 hearts, 2 diamonds, 3 clubs.
constexpr int kPainterSuit[4] = {0, 3, 2, 1};

// For pictures that are drawn at their position on the canvas, so that the offset travels with the
// cel. The cels are taken by value and moved on to the encoder.
void AddPlacedCels(Pack& pack, int number, std::vector<Image> cels) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
}

// The gold WILD band across a wild card.
void WildBand(Canvas& c, FontLibrary& fonts, double w, double h) {
    // The band is a fifth of the card's height but never under 9, so the lettering keeps a
    // readable size; a card 68 high gets a band of 13.6.
    const double bandH = std::max(9.0, h * 0.2);
    const double y = h * 0.62;
    cairo_rectangle(c.cr(), 0, y, w, bandH);
    c.SetHorizontalGradient(0, w, {Colour{200, 130, 20, 235}, Colour{255, 220, 90, 235}, Colour{200, 130, 20, 235}});
    c.Fill();
    FontFace& f = fonts.Face(kSansBold);
    f.SetPixelSize(static_cast<int>(bandH * 0.85));
    lobbypaint::TextCentred(c, f, "WILD", w / 2.0, y + bandH * 0.05, Colour{90, 20, 0}, Colour{255, 255, 255, 90});
}

// A full-size card face by cel, w wide (the painter makes it 1.4 w tall).
Image DrawBigCard(FontLibrary& fonts, int cel, double w) {
    // Rounded up so that a fractional height is not cut off: a width of 48 gives 67.2, hence 68
    // rows, and 34 gives 47.6, hence 48.
    const int cw = static_cast<int>(std::ceil(w)), ch = static_cast<int>(std::ceil(w * 1.4));
    Canvas c(cw, ch);
    // The special cels have to be sorted out before the general case: 52 / 13 is already 4, one
    // past the end of kPainterSuit.
    if (cel == kBackCel) {
        lobbypaint::Card(c, fonts, 0, 0, w, 0, 0);
    } else if (cel == 52 || cel == 58) {
        lobbypaint::Card(c, fonts, 0, 0, w, 14, 0);
    } else if (cel >= 54 && cel <= 57) {
        lobbypaint::Card(c, fonts, 0, 0, w, 2, kPainterSuit[cel - 54]);
    } else {
        // The painter counts ranks from 1. Cel 27 gives rank 27 % 13 + 1 = 2 and block 27 / 13 =
        // 2, which is painter suit 2, a diamond.
        lobbypaint::Card(c, fonts, 0, 0, w, cel % 13 + 1, kPainterSuit[cel / 13]);
    }
    // The band goes over the finished face, on the wild twos and on cel 58; cels 52 and 53 stay
    // without it.
    if (cel >= 54) WildBand(c, fonts, cw, ch);
    return c.ToImage();
}

// A small card of the grid: 10 x 15, its rank above its suit.
Image DrawSmallCard(FontLibrary& fonts, int cel) {
    // Drawn by hand at this size instead of scaling the big card; the cel numbering is the same,
    // so one cel number fits all three card sizes.
    constexpr int w = 10, h = 15;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const bool wild = cel >= 54;
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, 1.5);
    if (cel == kBackCel) {
        c.SetVerticalGradient(0, h, {Colour{200, 40, 50}, Colour{120, 10, 30}});
        c.Fill();
        c.RoundedRect(2, 2, w - 4, h - 4, 1);
        c.SetColour(Colour{255, 210, 120, 180});
        c.Stroke(0.8);
        return c.ToImage();
    }
    c.SetColour(wild ? Colour{255, 228, 130} : kIvory);
    c.Fill();
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, 1.5);
    c.SetColour(Colour{90, 90, 100});
    c.Stroke(0.6);
    FontFace& f = fonts.Face(kSansBold);
    // This must return before the suit lookup, since both cels would give block 4, outside the
    // four suits: 52 / 13 = 4 and 58 - 54 = 4.
    if (cel == 52 || cel == 58) {
        f.SetPixelSize(7);
        lobbypaint::TextCentred(c, f, "JK", w / 2.0, 4, Colour{150, 20, 120}, Colour{0, 0, 0, 0});
        return c.ToImage();
    }
    static const char* const kRanks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "T", "J", "Q", "K"};
    // A wild two carries its suit in its offset from 54: cel 56 gives block 2, a diamond, and rank
    // index 1, the "2".
    const int block = wild ? cel - 54 : cel / 13;
    const int rank = wild ? 1 : cel % 13;
    // Blocks 2 and 3 are diamonds and hearts.
    const bool red = block >= 2;
    const Colour ink = red ? Colour{210, 20, 30} : Colour{20, 20, 30};
    f.SetPixelSize(8);
    lobbypaint::TextCentred(c, f, kRanks[rank], w / 2.0, 0, ink, Colour{0, 0, 0, 0});
    // The suit as a small pip under the rank.
    static const char32_t kSuits[4] = {U'\u2660', U'\u2663', U'\u2666', U'\u2665'};
    FontFace& s = fonts.Face(kSans);
    s.SetPixelSize(7);
    lobbypaint::Glyph(c, s, kSuits[block], w / 2.0, 11, ink);
    (void)cr;
    return c.ToImage();
}

Image DrawHeld(FontLibrary& fonts) {
    Canvas c(40, 13);
    // The half-pixel inset centres the one-pixel outline on whole pixels, which keeps it sharp.
    c.RoundedRect(0.5, 0.5, 39, 12, 4);
    c.SetVerticalGradient(0, 13, {Colour{255, 240, 120}, Colour{230, 160, 20}});
    c.Fill();
    c.RoundedRect(0.5, 0.5, 39, 12, 4);
    c.SetColour(Colour{120, 60, 0});
    c.Stroke(1);
    FontFace& f = fonts.Face(kSansBold);
    f.SetPixelSize(10);
    lobbypaint::TextCentred(c, f, "HELD", 20, 1, Colour{80, 20, 0}, Colour{255, 255, 255, 110});
    return c.ToImage();
}

// A flash of light over a card as it lands: bright, then fading.
std::vector<Image> DrawDealFlash() {
    std::vector<Image> cels;
    for (int i = 0; i < 5; ++i) {
        Canvas c(48, 67);
        // The strength falls in equal steps from 0.55 in the first cel to 0.11 in the last, so the
        // outline's alpha goes from 140 to 28 and the fill's from about 66 to 13.
        const double a = 0.55 * (1.0 - i / 5.0);
        c.RoundedRect(0, 0, 48, 67, 4);
        c.SetColour(Colour{255, 255, 255, static_cast<int>(120 * a)});
        c.Fill();
        c.RoundedRect(1, 1, 46, 65, 4);
        c.SetColour(Colour{255, 240, 160, static_cast<int>(255 * a)});
        c.Stroke(2);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The frame round grid hand h, shown at y - 6 by the screen.
void FrameBox(int hand, double& x, double& y, double& w, double& h) {
    // Hands run row by row, seven to a row, so hand 16 is row 2, column 2. The value must lie in 0
    // to 48 to stay inside the grid tables.
    const int row = hand / 7, col = hand % 7;
    const int cardY = vpmgrid::kGridY[row] - 6;
    x = vpmgrid::kGridX[row][col][0] - 3;
    // From 3 left of the first card to 3 right of the fifth; the 10 is the width of a small card.
    w = vpmgrid::kGridX[row][col][4] + 10 + 3 - x;
    // The + 6 cancels the - 6 in cardY, so the box starts 3 above the grid's own row position.
    y = cardY - 3 + 6;
    h = 30;
}

// Returns 98 cels, a plain and a lit one for each hand, at index hand * 2 + lit; hand 10 lit is
// cel 21. Code that picks a cel depends on this order.
std::vector<Image> DrawFrames(int frameCel) {
    std::vector<Image> cels;
    const Colour colour = FrameColour(frameCel);
    for (int hand = 0; hand < 49; ++hand)
        for (int lit = 0; lit < 2; ++lit) {
            double x, y, w, h;
            FrameBox(hand, x, y, w, h);
            // The canvas starts at the origin and ends 4 past the frame, which leaves room for the
            // stroke, whose outer half lies outside the rectangle.
            Canvas c(static_cast<int>(x + w) + 4, static_cast<int>(y + h) + 4);
            c.RoundedRect(x, y, w, h, 4);
            // The frame for no win ignores lit, so its two cels per hand are the same and the
            // numbering stays equal to that of the win frames.
            if (frameCel == 0) {
                c.SetVerticalGradient(y, y + h, {Colour{30, 40, 80, 200}, Colour{12, 16, 36, 200}});
                c.Fill();
                c.RoundedRect(x, y, w, h, 4);
                c.SetColour(Colour{110, 130, 190, 160});
                c.Stroke(1);
            } else {
                c.SetVerticalGradient(y, y + h, {Mix(colour, Colour{0, 0, 0}, lit ? 0.45 : 0.7).WithAlpha(230),
                                                 Mix(colour, Colour{0, 0, 0}, 0.8).WithAlpha(230)});
                c.Fill();
                c.RoundedRect(x, y, w, h, 4);
                c.SetColour(lit ? colour.Lighter(0.3) : colour);
                c.Stroke(lit ? 2 : 1);
            }
            cels.push_back(c.ToImage());
        }
    return cels;
}

// The rollover's panel, drawn 154 above where it shows.
std::vector<Image> DrawRolloverFrames() {
    std::vector<Image> cels;
    // One cel for each number from 0 to 26, so a result's frame cel can be used as the index
    // directly. The odd ones take FrameColour's default.
    for (int cel = 0; cel <= 26; ++cel) {
        const double x = 152, y = 252 - 154, w = 216, h = 88;
        Canvas c(static_cast<int>(x + w) + 4, static_cast<int>(y + h) + 4);
        c.RoundedRect(x, y, w, h, 8);
        c.SetVerticalGradient(y, y + h, {Colour{20, 26, 56, 245}, Colour{6, 8, 20, 245}});
        c.Fill();
        // The glow lies between fill and outline, so it tints the panel and leaves the rim crisp;
        // cel 0 has no win to show and gets a chrome rim instead.
        if (cel > 0) lobbypaint::Glow(c, x + w / 2, y + h / 2, w * 0.6, FrameColour(cel), 0.2);
        c.RoundedRect(x, y, w, h, 8);
        c.SetColour(cel > 0 ? FrameColour(cel) : kChromeLight);
        c.Stroke(2.5);
        cels.push_back(c.ToImage());
    }
    return cels;
}

}  // namespace

// Builds the three card sets in one pass so that their cel numbers agree, then adds the marker,
// the flash and the frames.
void AddVPMultiCardViews(Pack& pack, FontLibrary& fonts) {
    std::vector<Image> big, small, rollover;
    for (int cel = 0; cel < kCardCels; ++cel) {
        big.push_back(DrawBigCard(fonts, cel, 48));
        small.push_back(DrawSmallCard(fonts, cel));
        rollover.push_back(DrawBigCard(fonts, cel, 34));
    }
    AddKitSprite(pack, 3220037, std::move(big));
    AddKitSprite(pack, 3220022, std::move(small));
    AddKitSprite(pack, 3220024, std::move(rollover));
    AddKitSprite(pack, 3220035, OneCel(DrawHeld(fonts)));
    AddKitSprite(pack, 3220036, DrawDealFlash());
    AddPlacedCels(pack, 3220010, DrawFrames(0));
    // Each view is one hand value, and the distance from 3220010 doubled is its frame cel: 3220014
    // gives 8. The run ends at cel 22; cels 24 and 26 have the two separate numbers below.
    for (int view = 3220011; view <= 3220021; ++view) AddPlacedCels(pack, view, DrawFrames(2 * (view - 3220010)));
    AddPlacedCels(pack, 3220041, DrawFrames(24));
    AddPlacedCels(pack, 3220042, DrawFrames(26));
    AddPlacedCels(pack, 3220023, DrawRolloverFrames());
}
