// Playing cards: the six card fronts (54 cels each: four suits of thirteen,
// then the red and the black joker), the 32 back designs in two sizes and
// the edge drawn under stacked cards. Ivory stock, crisp indices, classic
// pip layouts and framed court panels.

#include <cairo.h>

#include <array>
#include <cmath>
#include <string>

#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"
#include "cards/AppearanceCatalogue.h"

namespace {

using namespace theme;

// Ink for clubs, spades and the black joker; kCardRed serves diamonds, hearts and the red joker.
// DrawCardFront makes that choice and hands the ink down to the helpers.
constexpr Colour kCardInk{24, 24, 32};
constexpr Colour kCardRed{196, 22, 36};
constexpr Colour kCardStock{253, 252, 246};
// Used twice: mixed into the foot of each card's gradient in CardBlank, and flat as the fill of
// the stacked-card edge.
constexpr Colour kCardStockShade{236, 233, 222};
constexpr Colour kCardEdgeLine{120, 120, 128};

// Full-size cards, in pixels. The two widths share this height, and DrawCardFront tells them apart
// by testing for a width over 66.
constexpr int kCardHeight = 100;
constexpr int kPokerWidth = 72;
constexpr int kBridgeWidth = 64;
constexpr int kLargeBackWidth = 76;
constexpr int kLargeBackHeight = 106;
constexpr int kCardEdgeView = 3150701;

// One front style. `jumbo` enlarges the corner index and the jokers' lettering; pip size follows
// `width` instead, so the two fields can be combined freely.
struct FrontLook {
    int view;
    int width;
    bool jumbo;
    Colour stock;
};

// DrawJumboPokerFace picks entry 2 of this table by position, so reordering the rows changes the
// face it draws. The last two rows differ from the poker pair above them in view number and in a
// slightly yellower stock.
const FrontLook kFrontLooks[appearance::kNumCardFronts] = {
    {3150140, kBridgeWidth, true, kCardStock}, {3150144, kBridgeWidth, false, kCardStock},
    {3150148, kPokerWidth, true, kCardStock},  {3150152, kPokerWidth, false, kCardStock},
    {3150156, kPokerWidth, true, Colour{252, 248, 234}}, {3150160, kPokerWidth, false, Colour{252, 248, 234}},
};

// Suits in cel order: clubs, diamonds, hearts, spades.
enum CardSuitShape { kClubShape, kDiamondShape, kHeartShape, kSpadeShape };

// Adds a heart to the current path without filling it. (x, y) is its middle and s roughly its
// width: the point lies at y + 0.5 s and the notch between the lobes at y - 0.22 s. The spade
// reuses it upside down.
void HeartPath(cairo_t* cr, double x, double y, double s) {
    cairo_move_to(cr, x, y + 0.5 * s);
    cairo_curve_to(cr, x - 0.12 * s, y + 0.32 * s, x - 0.52 * s, y + 0.1 * s, x - 0.5 * s, y - 0.18 * s);
    cairo_curve_to(cr, x - 0.48 * s, y - 0.5 * s, x - 0.08 * s, y - 0.52 * s, x, y - 0.22 * s);
    cairo_curve_to(cr, x + 0.08 * s, y - 0.52 * s, x + 0.48 * s, y - 0.5 * s, x + 0.5 * s, y - 0.18 * s);
    cairo_curve_to(cr, x + 0.52 * s, y + 0.1 * s, x + 0.12 * s, y + 0.32 * s, x, y + 0.5 * s);
    cairo_close_path(cr);
}

// Appends the suit's outline about (x, y) and leaves filling to the caller. Sizes are fractions of
// s, so shapes differ a little at the same s: the diamond is 0.8 s wide and 1.04 s high.
void SuitPath(cairo_t* cr, int suit, double x, double y, double s) {
    switch (suit) {
        case kHeartShape: HeartPath(cr, x, y, s); break;
        case kDiamondShape:
            cairo_move_to(cr, x, y - 0.52 * s);
            cairo_curve_to(cr, x + 0.16 * s, y - 0.26 * s, x + 0.3 * s, y - 0.12 * s, x + 0.4 * s, y);
            cairo_curve_to(cr, x + 0.3 * s, y + 0.12 * s, x + 0.16 * s, y + 0.26 * s, x, y + 0.52 * s);
            cairo_curve_to(cr, x - 0.16 * s, y + 0.26 * s, x - 0.3 * s, y + 0.12 * s, x - 0.4 * s, y);
            cairo_curve_to(cr, x - 0.3 * s, y - 0.12 * s, x - 0.16 * s, y - 0.26 * s, x, y - 0.52 * s);
            cairo_close_path(cr);
            break;
        case kSpadeShape: {
            // A heart upside down on a flared stem.
            cairo_save(cr);
            // Cairo stores path points already transformed, so the flipped heart stays in the path
            // after the restore. The flip puts its point at the top: 0.08 s + 0.45 s = 0.53 s
            // above y.
            cairo_translate(cr, x, y - 0.08 * s);
            cairo_scale(cr, 1, -1);
            HeartPath(cr, 0, 0, 0.9 * s);
            cairo_restore(cr);
            cairo_move_to(cr, x, y + 0.05 * s);
            cairo_curve_to(cr, x + 0.02 * s, y + 0.3 * s, x + 0.12 * s, y + 0.44 * s, x + 0.2 * s, y + 0.5 * s);
            cairo_line_to(cr, x - 0.2 * s, y + 0.5 * s);
            cairo_curve_to(cr, x - 0.12 * s, y + 0.44 * s, x - 0.02 * s, y + 0.3 * s, x, y + 0.05 * s);
            cairo_close_path(cr);
            break;
        }
        // Clubs: three circles and a stem. Each circle opens its own sub-path, since cairo_arc
        // would otherwise draw a line to it from the current point. The stem's tip, at y - 0.05 s,
        // lies 0.19 s from the top circle's centre and so just inside its 0.2 s radius, which
        // joins the two.
        default:
            cairo_new_sub_path(cr);
            cairo_arc(cr, x, y - 0.24 * s, 0.2 * s, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x - 0.24 * s, y + 0.08 * s, 0.2 * s, 0, 2 * M_PI);
            cairo_new_sub_path(cr);
            cairo_arc(cr, x + 0.24 * s, y + 0.08 * s, 0.2 * s, 0, 2 * M_PI);
            cairo_move_to(cr, x, y - 0.05 * s);
            cairo_curve_to(cr, x + 0.02 * s, y + 0.3 * s, x + 0.12 * s, y + 0.44 * s, x + 0.2 * s, y + 0.5 * s);
            cairo_line_to(cr, x - 0.2 * s, y + 0.5 * s);
            cairo_curve_to(cr, x - 0.12 * s, y + 0.44 * s, x - 0.02 * s, y + 0.3 * s, x, y - 0.05 * s);
            cairo_close_path(cr);
            break;
    }
}

// Draws one suit in a flat colour. For an upside-down one the origin moves to the suit's middle
// before the half turn, and x and y become 0 so that the shape turns in place instead of swinging
// round the canvas corner.
void FillSuit(Canvas& c, int suit, double x, double y, double s, bool upsideDown, const Colour& ink) {
    cairo_save(c.cr());
    if (upsideDown) {
        cairo_translate(c.cr(), x, y);
        cairo_rotate(c.cr(), M_PI);
        x = 0;
        y = 0;
    }
    SuitPath(c.cr(), suit, x, y, s);
    // The club's circles and stem run in the same direction, so the winding rule merges them where
    // they overlap; the even-odd rule would leave a hole there. The restore below puts the earlier
    // rule back.
    cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
    c.SetColour(ink);
    c.Fill();
    cairo_restore(c.cr());
}

// A text mask placed with its middle at (cx, top).
void CardText(Canvas& c, FontFace& face, const std::string& text, double cx, double top, const Colour& ink) {
    // Each char is widened to one code point by itself, so the text must be plain ASCII; a
    // multi-byte character would come out as several wrong ones.
    const TextMask m = RenderLine(face, std::u32string(text.begin(), text.end()));
    // Rounded to whole pixels so the mask is not resampled at a fraction. A mask 7 wide centred on
    // 8 starts at 4.5, which rounds to 5.
    c.DrawMask(m.coverage, m.width, m.height, std::round(cx - m.width / 2.0), std::round(top), ink);
}

// Indexed by rank, with the jack at 11 and the ace at 14. DrawCardFront computes ranks 2 to 14, so
// it reads the ace from the last entry.
const char* const kRankText[15] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"};

// Pip places for 2..10 in the middle area, 0..1 across and down.
struct PipPlace {
    // Fractions of the pip area rather than pixels; DrawCardFront scales them to the card's width.
    double x, y;
};
// Returns as many places as the rank has pips: 8, for example, is three pairs plus two in the
// middle column. Aces and court cards never come here; the default case stands for 10.
std::vector<PipPlace> PipLayout(int rank) {
    const double l = 0.18, m = 0.5, r = 0.82;
    std::vector<PipPlace> p;
    auto pair = [&](double y) {
        p.push_back({l, y});
        p.push_back({r, y});
    };
    switch (rank) {
        case 2: p = {{m, 0}, {m, 1}}; break;
        case 3: p = {{m, 0}, {m, 0.5}, {m, 1}}; break;
        case 4: pair(0); pair(1); break;
        case 5: pair(0); pair(1); p.push_back({m, 0.5}); break;
        case 6: pair(0); pair(0.5); pair(1); break;
        case 7: pair(0); pair(0.5); pair(1); p.push_back({m, 0.25}); break;
        case 8: pair(0); pair(0.5); pair(1); p.push_back({m, 0.25}); p.push_back({m, 0.75}); break;
        // Nine and ten have four rows of pairs, at 0, 1/3, 2/3 and 1. The ten's two middle pips
        // sit halfway between the outer rows and their neighbours, at 1/6 and 5/6.
        case 9: pair(0); pair(1.0 / 3); pair(2.0 / 3); pair(1); p.push_back({m, 0.5}); break;
        default: pair(0); pair(1.0 / 3); pair(2.0 / 3); pair(1); p.push_back({m, 1.0 / 6}); p.push_back({m, 5.0 / 6}); break;
    }
    return p;
}

// The picture turned half a turn about its middle.
Image TurnedCardImage(const Image& in) {
    Image out(in.width, in.height);
    // Pixel (x, y) goes to (width - 1 - x, height - 1 - y): on a 72 x 100 card (0, 0) lands on
    // (71, 99). Each pixel is copied unchanged, so nothing is blurred by the turn.
    for (int y = 0; y < in.height; ++y)
        for (int x = 0; x < in.width; ++x)
            out.pixels[static_cast<size_t>(in.height - 1 - y) * in.width + (in.width - 1 - x)] =
                in.pixels[static_cast<size_t>(y) * in.width + x];
    return out;
}

// The base coat of fronts and backs, to be painted before anything else on the card. It fills the
// whole canvas but for the area outside the rounded corners, which it leaves untouched.
void CardBlank(Canvas& c, const Colour& stock) {
    const int w = c.Width(), h = c.Height();
    // The half-pixel inset centres the 1-pixel outline on pixel centres, so it covers whole pixels
    // and stays sharp. The fill keeps the path so that the stroke can follow the same outline.
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, 5);
    c.SetVerticalGradient(0, h, {stock, stock, Mix(stock, kCardStockShade, 0.6)});
    cairo_fill_preserve(c.cr());
    c.SetColour(kCardEdgeLine);
    c.Stroke(1);
}

// A framed court panel: gradient in the suit's colour, a big letter and
// the suit, mirrored top and bottom as court cards are.
void CourtPanel(Canvas& c, FontLibrary& fonts, int rank, int suit, const Colour& ink, double x0, double y0, double x1,
                double y1) {
    // The suit's ink, strongly lightened, tints the panel at top and bottom and fades to white in
    // the middle, where the two halves meet.
    const Colour tint = ink.Lighter(0.82);
    c.RoundedRect(x0, y0, x1 - x0, y1 - y0, 3);
    c.SetVerticalGradient(y0, y1, {tint, Colour{255, 255, 255}, tint});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGoldDeep);
    c.Stroke(1.4);
    c.RoundedRect(x0 + 3, y0 + 3, x1 - x0 - 6, y1 - y0 - 6, 2);
    c.SetColour(ink.WithAlpha(120));
    c.Stroke(0.8);
    const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
    // A band across the middle.
    cairo_move_to(c.cr(), x0 + 3, cy);
    cairo_line_to(c.cr(), x1 - 3, cy);
    c.SetColour(kGoldDeep.WithAlpha(160));
    c.Stroke(1);
    FontFace& serif = fonts.Face(kSerifBold);
    // Sized from the panel, not from the card's index: a panel 74 high gives 22.2, cut to 22
    // pixels.
    serif.SetPixelSize(static_cast<int>((y1 - y0) * 0.3));
    // The letter and suit are drawn once on a separate canvas, then laid down upright and turned.
    // That canvas must be as large as the card, because TurnedCardImage turns about the middle of
    // the picture; one the size of the panel would put the second half in the wrong place.
    Canvas half(c.Width(), c.Height());
    CardText(half, serif, kRankText[rank], cx - (x1 - x0) * 0.2, y0 + 5, ink);
    FillSuit(half, suit, cx + (x1 - x0) * 0.25, y0 + (y1 - y0) * 0.2, (y1 - y0) * 0.2, false, ink);
    const Image upper = half.ToImage();
    c.DrawImage(upper, 0, 0);
    c.DrawImage(TurnedCardImage(upper), 0, 0);
}

// Draws one front from blank stock upwards. Cels run by suit from two to ace, then the jokers. The
// small table cards described in BlackjackTableArt.h use another order (spades first, ace first),
// so a cel number cannot be carried over from one to the other.
Image DrawCardFront(FontLibrary& fonts, const FrontLook& look, int cel) {
    Canvas c(look.width, kCardHeight);
    CardBlank(c, look.stock);
    const int w = look.width, h = kCardHeight;
    FontFace& bold = fonts.Face(kSansBold);
    // Jokers must leave before the suit and rank sums below: 52 / 13 gives 4, which is no suit,
    // and 52 % 13 + 2 would make it a two. Every cel above 52 is drawn as the black joker.
    if (cel >= 52) {
        // Jokers: cel 52 red, 53 black; a jester's star and the word down the side.
        const Colour ink = cel == 52 ? kCardRed : kCardInk;
        bold.SetPixelSize(look.jumbo ? 11 : 9);
        const char* word = "JOKER";
        // One letter per line, centred on x 8. The step equals the font size, so jumbo letters
        // start at y 4, 15, 26, 37 and 48.
        for (int i = 0; i < 5; ++i) CardText(c, bold, std::string(1, word[i]), 8, 4 + i * (look.jumbo ? 11 : 9), ink);
        const double cx = w / 2.0 + 4, cy = h / 2.0 + 6;
        cairo_t* cr = c.cr();
        // A five-pointed star: ten corners 36 degrees apart, starting straight up, with the radius
        // alternating between 22 for the points and 9 for the notches.
        for (int i = 0; i < 10; ++i) {
            const double a = -M_PI / 2 + i * M_PI / 5;
            const double rr = i % 2 ? 9 : 22;
            if (i == 0)
                cairo_move_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
            else
                cairo_line_to(cr, cx + rr * std::cos(a), cy + rr * std::sin(a));
        }
        cairo_close_path(cr);
        c.SetVerticalGradient(cy - 22, cy + 22, {kGoldLight, ink.Lighter(0.1)});
        cairo_fill_preserve(cr);
        c.SetColour(ink);
        c.Stroke(1.2);
        for (int i = 0; i < 3; ++i) {
            cairo_new_sub_path(cr);
            cairo_arc(cr, cx - 12 + i * 12, cy - 30, 3, 0, 2 * M_PI);
        }
        c.SetColour(kGoldDeep);
        c.Fill();
        return c.ToImage();
    }
    // Cel 0 is the two of clubs, cel 25 the ace of diamonds (25 / 13 = 1, 25 % 13 + 2 = 14) and
    // cel 48 the jack of spades (3 and 11).
    const int suit = cel / 13;
    const int rank = cel % 13 + 2;  // 2..14
    const Colour ink = suit == kDiamondShape || suit == kHeartShape ? kCardRed : kCardInk;
    // Corner indices, the second turned upside down.
    const int rankSize = look.jumbo ? 17 : 12;
    const int pipSize = look.jumbo ? 12 : 9;
    const double ix = look.jumbo ? 10 : 8;
    // Must come before the index is drawn: the lambda renders with whatever size the face has, and
    // places the suit on the assumption that it is rankSize.
    bold.SetPixelSize(rankSize);
    auto index = [&](Canvas& t) {
        const std::string text = kRankText[rank];
        if (text == "10") {
            // Tight, so 10 fits the narrow index.
            const TextMask one = RenderLine(bold, U"1");
            const TextMask zero = RenderLine(bold, U"0");
            // The two digits overlap by 2 pixels. With widths of 6 and 9 the pair is 13 wide;
            // centred on x 10, the 1 starts at 3.5, rounded to 4, and the 0 at 7.5, rounded to 8.
            const double total = one.width + zero.width - 2;
            t.DrawMask(one.coverage, one.width, one.height, std::round(ix - total / 2), 3, ink);
            t.DrawMask(zero.coverage, zero.width, zero.height, std::round(ix - total / 2 + one.width - 2), 3, ink);
        } else {
            CardText(t, bold, text, ix, 3, ink);
        }
        // The suit's centre lies half its size plus one pixel below the text line: y 3 + 17 + 6 +
        // 1 = 27 for jumbo, and 3 + 12 + 4.5 + 1 = 20.5 for the small index.
        FillSuit(t, suit, ix, 3 + rankSize + pipSize / 2.0 + 1, pipSize, false, ink);
    };
    index(c);
    {
        // The second index is drawn in the same top-left place on a canvas of the card's size and
        // then turned whole, which brings it to the bottom-right corner at the same distance from
        // the edges.
        Canvas t(w, h);
        index(t);
        c.DrawImage(TurnedCardImage(t.ToImage()), 0, 0);
    }
    const double mx0 = w * 0.3, mx1 = w * 0.7 + (w > 66 ? 2 : 0);
    const double my0 = h * 0.2, my1 = h * 0.8;
    // The ace counts as 14, so it has to be tested before the court cards or it would get a framed
    // panel. Its spade is drawn larger than the other three suits.
    if (rank == 14) {
        FillSuit(c, suit, w / 2.0, h / 2.0, suit == kSpadeShape ? 34 : 28, false, ink);
    } else if (rank >= 11) {
        CourtPanel(c, fonts, rank, suit, ink, w * 0.26, h * 0.13, w * 0.74 + 2, h * 0.87);
    } else {
        const double pip = w > 66 ? 15 : 13;
        for (const PipPlace& p : PipLayout(rank)) {
            // The area is widened by 4 pixels on each side. On a 64-wide card x runs from 15.2
            // over 33.6, so the middle column (0.5) falls on 32, the card's centre.
            const double x = mx0 - 4 + (mx1 - mx0 + 8) * p.x;
            const double y = my0 + (my1 - my0) * p.y;
            // Pips below the middle stand on their heads. The threshold of 0.55 keeps a pip at
            // exactly 0.5 upright, while those at 2/3 are turned. Rows run from y 20 to 80, so 2/3
            // is y 60.
            FillSuit(c, suit, x, y, pip, p.y > 0.55, ink);
        }
    }
    return c.ToImage();
}

// The back designs: a ground colour, an accent and one of the patterns.
enum BackPattern { kArgyle, kStripes, kDaisies, kWaves, kGrid, kDots, kDeco, kLeaves, kRays, kScroll };
// The ground fills the panel and also colours its rim and emblem; the accent draws the pattern,
// translucently, so some ground shows through.
struct BackLook {
    Colour ground, accent;
    BackPattern pattern;
};
// The position in this table is the design number, which AddCardViews adds to the first view
// number of each size, so moving a row gives its design to another view. Surplus rows would not
// compile, but missing ones would be filled with default values without an error.
const BackLook kBackLooks[appearance::kNumCardBackDesigns] = {
    {{28, 58, 138}, {120, 170, 240}, kArgyle},   // argyle blue
    {{150, 24, 36}, {240, 130, 120}, kArgyle},   // argyle red
    {{22, 40, 96}, {232, 190, 80}, kDeco},       // blue and gold
    {{20, 70, 110}, {80, 180, 120}, kWaves},     // blue and green
    {{30, 80, 60}, {240, 230, 200}, kGrid},      // bridge
    {{70, 84, 44}, {120, 110, 70}, kLeaves},     // camouflage
    {{120, 70, 40}, {240, 200, 150}, kGrid},     // cubist cafe
    {{40, 90, 170}, {250, 250, 255}, kDaisies},  // daisies
    {{40, 120, 70}, {250, 250, 240}, kDaisies},
    {{220, 110, 30}, {255, 245, 220}, kDaisies},
    {{100, 50, 140}, {250, 240, 255}, kDaisies},
    {{180, 30, 40}, {255, 240, 240}, kDaisies},
    {{96, 104, 40}, {230, 220, 150}, kDeco},     // deco olive
    {{30, 30, 30}, {240, 210, 40}, kDeco},       // deco yellow and black
    {{190, 150, 70}, {40, 80, 120}, kRays},      // egyptian
    {{150, 70, 20}, {250, 180, 60}, kLeaves},    // fall leaves
    {{90, 130, 60}, {250, 250, 245}, kStripes},  // fence
    {{210, 60, 90}, {250, 210, 40}, kStripes},   // fiesta
    {{60, 120, 50}, {230, 120, 160}, kDaisies},  // gardening
    {{24, 44, 120}, {232, 196, 90}, kScroll},    // casino blue
    {{140, 20, 30}, {232, 196, 90}, kScroll},    // casino red
    {{30, 60, 130}, {220, 40, 50}, kStripes},    // labor day
    {{70, 40, 30}, {220, 180, 120}, kScroll},    // scrollwork
    {{200, 180, 130}, {110, 80, 50}, kGrid},     // old map
    {{40, 90, 150}, {240, 200, 60}, kWaves},     // brushstrokes
    {{30, 30, 30}, {200, 40, 40}, kRays},        // northwest coast
    {{14, 18, 50}, {240, 200, 120}, kDots},      // planets
    {{40, 40, 60}, {120, 220, 220}, kWaves},     // radio waves
    {{120, 20, 50}, {250, 150, 180}, kDaisies},  // rose
    {{40, 60, 110}, {240, 240, 240}, kStripes},  // stripes
    {{110, 60, 30}, {230, 190, 110}, kRays},     // trojan
    {{30, 120, 140}, {250, 200, 60}, kDots},     // umbrellas
};

// Paints the ground and one pattern over the given rectangle. Many patterns run past its edges so
// that no gaps show there, so the caller must set a clip first, as DrawCardBack does.
void BackPatternPaint(Canvas& c, const BackLook& look, double x0, double y0, double w, double h) {
    cairo_t* cr = c.cr();
    c.SetVerticalGradient(y0, y0 + h, {look.ground.Lighter(0.15), look.ground, look.ground.Lighter(-0.25)});
    cairo_rectangle(cr, x0, y0, w, h);
    c.Fill();
    c.SetColour(look.accent.WithAlpha(150));
    switch (look.pattern) {
        case kArgyle:
            // Alternate rows shift by half a step, 8 pixels. The cast cuts towards zero, so the
            // rows at -12 and 4 both get shift 0; the first spans -20 to -4, wholly above the
            // panel, so the repeat is not seen.
            for (double y = y0 - 12; y < y0 + h + 12; y += 16)
                for (double x = x0 - 10 + (static_cast<int>((y - y0) / 16) % 2) * 8; x < x0 + w + 10; x += 16) {
                    cairo_move_to(cr, x, y - 8);
                    cairo_line_to(cr, x + 8, y);
                    cairo_line_to(cr, x, y + 8);
                    cairo_line_to(cr, x - 8, y);
                    cairo_close_path(cr);
                }
            // The diamonds go into one path and are filled together, so the translucent accent is
            // laid on once.
            c.Fill();
            c.SetColour(look.accent.Lighter(0.5).WithAlpha(120));
            // Starting a full height to the left lets the 45-degree lines that enter through the
            // left side reach the bottom corner too; starting at 0 would leave a bare triangle.
            for (double d = -h; d < w + h; d += 16) {
                cairo_move_to(cr, x0 + d, y0);
                cairo_line_to(cr, x0 + d + h, y0 + h);
                cairo_move_to(cr, x0 + d, y0 + h);
                cairo_line_to(cr, x0 + d + h, y0);
            }
            c.Stroke(0.6);
            break;
        case kStripes:
            for (double d = -h; d < w + h; d += 10) {
                cairo_move_to(cr, x0 + d, y0);
                cairo_line_to(cr, x0 + d + h * 0.6, y0 + h);
            }
            c.Stroke(3.5);
            break;
        case kDaisies:
            for (double y = y0 + 6; y < y0 + h; y += 17)
                for (double x = x0 + 6 + (static_cast<int>((y - y0) / 17) % 2) * 8; x < x0 + w; x += 16) {
                    // Six petals, 60 degrees apart. Each is a circle of radius 3.2 squeezed to
                    // 0.55 across its own direction and set 3.5 from the centre, so it reaches
                    // from 0.3 to 6.7 outwards. The accent is set again per petal because the
                    // flower before left the colour at gold.
                    for (int p = 0; p < 6; ++p) {
                        const double a = p * M_PI / 3;
                        cairo_save(cr);
                        cairo_translate(cr, x + 3.5 * std::cos(a), y + 3.5 * std::sin(a));
                        cairo_rotate(cr, a);
                        cairo_scale(cr, 1, 0.55);
                        cairo_arc(cr, 0, 0, 3.2, 0, 2 * M_PI);
                        cairo_restore(cr);
                        c.SetColour(look.accent.WithAlpha(220));
                        c.Fill();
                    }
                    cairo_arc(cr, x, y, 1.8, 0, 2 * M_PI);
                    c.SetColour(kGold);
                    c.Fill();
                }
            break;
        case kWaves:
            for (double y = y0; y < y0 + h + 8; y += 7) {
                cairo_move_to(cr, x0, y);
                // A sine of height 2.5 sampled every 2 pixels. The y / 9 term shifts the phase
                // from row to row, so the waves do not line up as plain copies.
                for (double x = x0; x <= x0 + w; x += 2) cairo_line_to(cr, x, y + 2.5 * std::sin((x - x0) / 5 + y / 9));
            }
            c.Stroke(1.6);
            break;
        case kGrid:
            for (double x = x0 + 4; x < x0 + w; x += 9) {
                cairo_move_to(cr, x, y0);
                cairo_line_to(cr, x, y0 + h);
            }
            for (double y = y0 + 4; y < y0 + h; y += 9) {
                cairo_move_to(cr, x0, y);
                cairo_line_to(cr, x0 + w, y);
            }
            c.Stroke(1);
            break;
        case kDots:
            for (double y = y0 + 5; y < y0 + h; y += 12)
                for (double x = x0 + 5 + (static_cast<int>((y - y0) / 12) % 2) * 6; x < x0 + w; x += 12) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, 2.6 + std::fmod(x * 7 + y * 3, 3.0) * 0.6, 0, 2 * M_PI);
                }
            c.Fill();
            break;
        case kDeco:
            // Rows are laid from the bottom edge upwards, so whole arches stand on it and the cut
            // ones fall at the top. The outer arcs, radius 7 at a step of 14, just touch their
            // neighbours.
            for (double y = y0 + h; y > y0 - 20; y -= 14)
                for (double x = x0; x < x0 + w + 14; x += 14) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, 7, M_PI, 2 * M_PI);
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, 4, M_PI, 2 * M_PI);
                }
            c.Stroke(1.2);
            break;
        case kLeaves:
            for (double y = y0 + 4; y < y0 + h; y += 11)
                for (double x = x0 + 3 + std::fmod(y * 1.7, 9.0); x < x0 + w; x += 13) {
                    cairo_save(cr);
                    cairo_translate(cr, x, y);
                    // Start and angle come from the position, not from a random source, so the
                    // leaves look scattered yet the picture is the same on each run. Angles below
                    // 3.1 are enough, as an ellipse looks the same after half a turn.
                    cairo_rotate(cr, std::fmod(x * 0.37 + y * 0.11, 3.1));
                    cairo_scale(cr, 1, 0.5);
                    cairo_arc(cr, 0, 0, 5, 0, 2 * M_PI);
                    cairo_restore(cr);
                    c.Fill();
                }
            break;
        case kRays: {
            const double cx = x0 + w / 2, cy = y0 + h / 2;
            // Twelve wedges of 15 degrees with equal gaps between them. Their length of 100 must
            // exceed the distance from centre to corner: about 58 for the large back's 66 x 96
            // panel. A much larger card would show the wedges' ends.
            for (int i = 0; i < 24; i += 2) {
                const double a0 = i * M_PI / 12, a1 = (i + 1) * M_PI / 12;
                cairo_move_to(cr, cx, cy);
                cairo_line_to(cr, cx + 100 * std::cos(a0), cy + 100 * std::sin(a0));
                cairo_line_to(cr, cx + 100 * std::cos(a1), cy + 100 * std::sin(a1));
                cairo_close_path(cr);
            }
            c.Fill();
            break;
        }
        case kScroll:
            for (double y = y0 + 6; y < y0 + h; y += 12)
                for (double x = x0 + 6; x < x0 + w; x += 12) {
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, 4.5, 0, 1.6 * M_PI);
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x + 2, y + 1, 2, M_PI, 2.4 * M_PI);
                }
            c.Stroke(1);
            break;
    }
}

// Builds a back in layers: stock, clipped pattern, rim, emblem. The 5-pixel inset leaves a plain
// border, so a 72 x 100 card has a patterned panel of 62 x 90.
Image DrawCardBack(const BackLook& look, int w, int h) {
    Canvas c(w, h);
    CardBlank(c, kCardStock);
    const double inset = 5;
    c.RoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, 3);
    cairo_save(c.cr());
    // The clip uses up the path, which is why the same rectangle is built again for the rim. The
    // restore comes first, or the clip would cut off the outer half of that line.
    cairo_clip(c.cr());
    BackPatternPaint(c, look, inset, inset, w - 2 * inset, h - 2 * inset);
    cairo_restore(c.cr());
    c.RoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, 3);
    c.SetColour(look.ground.Lighter(-0.4));
    c.Stroke(1);
    // A small emblem in the middle: a gold-rimmed lozenge.
    cairo_t* cr = c.cr();
    const double cx = w / 2.0, cy = h / 2.0;
    cairo_move_to(cr, cx, cy - 13);
    cairo_line_to(cr, cx + 10, cy);
    cairo_line_to(cr, cx, cy + 13);
    cairo_line_to(cr, cx - 10, cy);
    cairo_close_path(cr);
    c.SetVerticalGradient(cy - 13, cy + 13, {look.ground.Lighter(0.3), look.ground.Lighter(-0.3)});
    cairo_fill_preserve(cr);
    c.SetColour(kGold);
    c.Stroke(1.5);
    return c.ToImage();
}

// The edge under a stacked card: the card's outline in a slightly darker
// stock, so each card of a pile shows a sliver of the one below.
Image DrawCardEdge() {
    Canvas c(kPokerWidth, kCardHeight);
    // The same outline and corner radius as CardBlank, so at poker size the edge matches the card
    // lying on it.
    c.RoundedRect(0.5, 0.5, kPokerWidth - 1, kCardHeight - 1, 5);
    c.SetColour(kCardStockShade);
    cairo_fill_preserve(c.cr());
    c.SetColour(Colour{90, 90, 100});
    c.Stroke(1);
    return c.ToImage();
}

}  // namespace

// Gives other drawing code the jumbo poker face as a picture, without going through a pack. `cel`
// follows this file's order, 0 to 53.
Image DrawJumboPokerFace(FontLibrary& fonts, int cel) { return DrawCardFront(fonts, kFrontLooks[2], cel); }

Image DrawPokerCardBack(int design, int width, int height) {
    // Numbers past the last design wrap round to the first. `design` must not be negative, since
    // the remainder would then be negative too and index before the table.
    return DrawCardBack(kBackLooks[design % appearance::kNumCardBackDesigns], width, height);
}

// Adds each front style as one view of 54 cels, and each back design as two single-cel views, one
// per size. The back views are numbered consecutively from the catalogue's two starting numbers,
// so each run needs as many free numbers as there are designs.
void AddCardViews(Pack& pack, FontLibrary& fonts) {
    for (const FrontLook& look : kFrontLooks) {
        std::vector<Image> cels;
        for (int cel = 0; cel < 54; ++cel) cels.push_back(DrawCardFront(fonts, look, cel));
        AddKitSprite(pack, look.view, std::move(cels));
    }
    for (int design = 0; design < appearance::kNumCardBackDesigns; ++design) {
        AddKitSprite(pack, appearance::kFirstLargeCardBack + design,
                     {DrawCardBack(kBackLooks[design], kLargeBackWidth, kLargeBackHeight)});
        AddKitSprite(pack, appearance::kFirstPokerCardBack + design,
                     {DrawCardBack(kBackLooks[design], kPokerWidth, kCardHeight)});
    }
    AddKitSprite(pack, kCardEdgeView, {DrawCardEdge()});
}
