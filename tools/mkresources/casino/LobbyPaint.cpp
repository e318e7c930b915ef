/*
 * Paints the casino's pictures with cairo and packs finished images as TEX sprites. The drawing
 * functions lay a path on the Canvas, set a colour or gradient and then fill or stroke it, so
 * path, source, dash and transform are state that passes from one step to the next. Larger pieces
 * are built from smaller ones: cards and reel symbols use the glyph, star and shading helpers.
 * Images for the pack go from AddPicture or AddLoopSprite to EncodeLoops, which cuts the colours
 * of a whole sprite down to one shared palette before the TEX builder sees the first cel.
 */
#include "mkresources/casino/LobbyPaint.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/core/ArtNoise.h"
#include "platform/pixels/Palette.h"
#include "platform/pixels/TexBuilder.h"

namespace lobbypaint {

using namespace theme;

namespace {

// Fills the current path with a top-lit gradient of `colour` between y0
// and y1 and outlines it in a darker tone.
void Shiny(Canvas& c, double y0, double y1, const Colour& colour, double outline = 1.2) {
    // The path must be laid before the call. y0 and y1 place the gradient and clip nothing, so
    // callers pass roughly the shape's own top and bottom. The fill keeps the path, which the
    // outline then strokes.
    c.SetVerticalGradient(y0, y1, {colour.Lighter(0.45), colour, colour.Lighter(-0.4)});
    cairo_fill_preserve(c.cr());
    c.SetColour(colour.Lighter(-0.65));
    c.Stroke(outline);
}

// Lays the circle and leaves the painting to the caller. The new sub-path stops cairo_arc from
// drawing a line from the previous point, so several circles can be gathered in one path and
// filled together, as the Badge's tips are.
void Circle(Canvas& c, double cx, double cy, double r) {
    cairo_new_sub_path(c.cr());
    cairo_arc(c.cr(), cx, cy, r, 0, 2 * M_PI);
}

// A small white highlight, as light catches a round surface.
void Sparkle(Canvas& c, double x, double y, double r) {
    // The highlight is wider than high (0.6 of the radius), and with alpha 150 of 255 the colour
    // beneath still shows through.
    EllipsePath(c.cr(), x, y, r, r * 0.6);
    c.SetColour(kWhite.WithAlpha(150));
    c.Fill();
}

// Lays a closed star of 2 * points corners that alternate between the outer and the inner radius.
// The first tip points up, because y grows downwards and the angle starts at -pi/2; turn rotates
// the star in radians. With 5 points the corners are 36 degrees apart and the tips 72.
void StarPath(Canvas& c, double cx, double cy, double outer, double inner, int points, double turn = 0) {
    cairo_new_sub_path(c.cr());
    for (int k = 0; k < 2 * points; ++k) {
        const double a = -M_PI / 2 + turn + k * M_PI / points;
        const double r = k % 2 == 0 ? outer : inner;
        if (k == 0)
            cairo_move_to(c.cr(), cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(c.cr(), cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(c.cr());
}

// The empty entry 0 lets a rank index the table directly. Ranks outside 1 to 13 give an empty
// string; Card deals with 0 (a back) and 14 (the joker) before it asks. Card uses just the first
// character, which is why it draws the two digits of a ten itself.
const char* RankText(int rank) {
    static const char* const kRanks[] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    return rank >= 1 && rank <= 13 ? kRanks[rank] : "";
}

// Spade, heart, diamond, club. Card's choice of red ink relies on the red suits being at 1 and 2,
// so the order here and that test must change together.
constexpr char32_t kSuits[4] = {0x2660, 0x2665, 0x2666, 0x2663};

}  // namespace

// Turns each byte into one code point, so the text is read as Latin-1: byte 0xE9 becomes U+00E9,
// and a UTF-8 sequence would come out as several characters. The loop variable is unsigned because
// a negative char would widen to a huge code point.
std::u32string Wide(const std::string& s) {
    std::u32string out;
    for (unsigned char ch : s) out += static_cast<char32_t>(ch);
    return out;
}

// Puts a space between neighbouring bytes and none after the last, so "BAR" becomes "B A R" and
// centred text is not pushed sideways. Comparing i + 1 with the size, and not i with the size less
// one, keeps an empty string clear of unsigned wrap-around.
std::string Spaced(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        out += s[i];
        if (i + 1 < s.size()) out += ' ';
    }
    return out;
}

// Painted from back to front: shadow, body, gold edge, fine inner line. The shadow reaches 1.5 to
// the right of the box and 2.5 below it, so leave room there. The inner line is inset by 3 on
// every side, so w and h must be more than 6.
void PayPlaque(Canvas& c, double x, double y, double w, double h, const Colour& top, const Colour& bottom,
               int shadeAlpha) {
    c.RoundedRect(x + 1.5, y + 2.5, w, h, 6);
    c.SetColour(kBlack.WithAlpha(shadeAlpha));
    c.Fill();
    c.RoundedRect(x, y, w, h, 6);
    c.SetVerticalGradient(y, y + h, {top, bottom});
    c.Fill();
    c.RoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, 6);
    c.SetColour(kGold.WithAlpha(220));
    c.Stroke(1.3);
    c.RoundedRect(x + 3, y + 3, w - 6, h - 6, 4);
    c.SetColour(kGoldLight.WithAlpha(70));
    c.Stroke(0.7);
}

// cx is the middle of the line and y the top of its mask, not the baseline. The caller sets the
// face's pixel size first. Positions are rounded to whole pixels: for cx 100 and a mask 31 wide,
// 84.5 becomes 85. A shade with alpha 0 leaves the shadow out.
void TextCentred(Canvas& c, FontFace& face, const std::string& text, double cx, double y, const Colour& ink,
                 const Colour& shade) {
    const TextMask m = RenderLine(face, Wide(text));
    const double x = std::round(cx - m.width / 2.0);
    if (shade.a > 0) c.DrawMask(m.coverage, m.width, m.height, x + 1, std::round(y) + 1, shade);
    c.DrawMask(m.coverage, m.width, m.height, x, std::round(y), ink);
}

// The left-aligned counterpart of TextCentred: x is the left edge of the rendered mask, and the
// shadow is again one pixel right and down, drawn first so the ink lies over it.
void TextAt(Canvas& c, FontFace& face, const std::string& text, double x, double y, const Colour& ink,
            const Colour& shade) {
    const TextMask m = RenderLine(face, Wide(text));
    if (shade.a > 0) c.DrawMask(m.coverage, m.width, m.height, std::round(x) + 1, std::round(y) + 1, shade);
    c.DrawMask(m.coverage, m.width, m.height, std::round(x), std::round(y), ink);
}

// Draws one character with the middle of its visible ink on (cx, cy), at whatever pixel size the
// face was last given.
void Glyph(Canvas& c, FontFace& face, char32_t ch, double cx, double cy, const Colour& ink) {
    const TextMask m = RenderLine(face, std::u32string(1, ch));
    // Centre the glyph's ink, not its line box.
    int top = m.height, bottom = -1, left = m.width, right = -1;
    // Finds the box around the ink. The bounds start inside out, so the first pixel that counts
    // sets all four of them. Coverage of 40 or less is ignored, which keeps faint edge pixels from
    // shifting the centre.
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (m.coverage[static_cast<size_t>(y) * m.width + x] > 40) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
    // A character without visible ink, such as a space, leaves the bounds untouched and draws
    // nothing.
    if (bottom < 0) return;
    // The bounds are inclusive, hence the + 1: ink in columns 2 to 5 has its middle at (2 + 5 + 1)
    // / 2 = 4. The position is not rounded here, so a glyph can fall between pixels.
    c.DrawMask(m.coverage, m.width, m.height, cx - (left + right + 1) / 2.0, cy - (top + bottom + 1) / 2.0, ink);
}

// A light with a bright core: at half the radius it is down to 35 percent of its strength. alpha
// runs from 0 to 1 here, unlike the 0 to 255 alpha of a Colour, so 0.8 gives 0.28 halfway out and
// nothing at r.
void Glow(Canvas& c, double x, double y, double r, const Colour& colour, double alpha) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 0.5, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha * 0.35);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 0);
    cairo_set_source(c.cr(), glow);
    // Paints the whole clip area and not just the circle. A cairo gradient goes on with its last
    // stop beyond the radius, so that stop must have alpha 0 or the rest of the canvas would be
    // tinted.
    cairo_paint(c.cr());
    // cairo_set_source took its own reference, so the one from the create call can be given up
    // here; without this the pattern would leak.
    cairo_pattern_destroy(glow);
}

// Like Glow but without the middle stop, so the light fades in a straight line: alpha 0.8 at the
// centre is 0.4 at half the radius. The broader falloff suits larger areas of light.
void EvenGlow(Canvas& c, double x, double y, double r, const Colour& colour, double alpha) {
    cairo_pattern_t* glow = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(glow, 0, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, alpha);
    cairo_pattern_add_color_stop_rgba(glow, 1, colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 0);
    cairo_set_source(c.cr(), glow);
    cairo_paint(c.cr());
    cairo_pattern_destroy(glow);
}

// x, y, w and h describe the opening; the gilt grows outwards from it by width, so an opening 100
// wide with width 8 takes up 116. The opening is filled with a near-black colour, so whatever
// belongs inside must be drawn after this call.
void GiltFrame(Canvas& c, double x, double y, double w, double h, double width, double radius) {
    c.RoundedRect(x - width, y - width, w + 2 * width, h + 2 * width, radius + width);
    c.SetVerticalGradient(y - width, y + h + width, {kGoldLight, kGoldDeep, kGold, kGoldDeep.Lighter(-0.35)});
    c.Fill();
    c.RoundedRect(x - width + 0.5, y - width + 0.5, w + 2 * width - 1, h + 2 * width - 1, radius + width);
    c.SetColour(kGoldLight.WithAlpha(160));
    c.Stroke(1);
    // A dark lip one pixel wide around the opening, made by filling a slightly larger box that the
    // opening then covers.
    c.RoundedRect(x - 1, y - 1, w + 2, h + 2, radius);
    c.SetColour(Colour{60, 40, 10});
    c.Fill();
    c.RoundedRect(x, y, w, h, radius);
    c.SetColour(Colour{6, 8, 18});
    c.Fill();
}

// Works on its own copy of the image, with a generator seeded afresh for the call. amount must not
// be negative; with 3 the span is 7 and taking 3 away centres the noise on zero.
Image Grained(Image image, int seed, int amount) {
    ArtNoise grain(static_cast<unsigned>(seed));
    const unsigned span = static_cast<unsigned>(2 * amount + 1);
    for (RGBA& px : image.pixels) {
        // One offset serves all three channels, so the grain changes brightness and leaves the hue
        // alone, except where a channel is clamped at 0 or 255.
        const int n = static_cast<int>(grain.GetRandom(span)) - amount;
        px.red = static_cast<uint8_t>(std::clamp(px.red + n, 0, 255));
        px.green = static_cast<uint8_t>(std::clamp(px.green + n, 0, 255));
        px.blue = static_cast<uint8_t>(std::clamp(px.blue + n, 0, 255));
        // The result is fully opaque whatever came in, so add grain before cutting out transparent
        // parts, not after.
        px.alpha = 255;
    }
    return image;
}

// ---- cards, chips, dice, felt --------------------------------------------------------------

void Card(Canvas& c, FontLibrary& fonts, double x, double y, double w, int rank, int suit, double angle) {
    // x and y are the corner of the unturned card and angle turns it in radians about its middle.
    // Rank 0 is the back, 1 to 13 run from ace to king and 14 is the joker; suit matters just for
    // 1 to 13.
    const double h = w * 1.4;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Move to the middle, turn, then move back by half the size. From here on the card's own
    // corner is the origin, and everything is written in 0 to w and 0 to h whatever the angle. The
    // shadow lies in these coordinates too and turns with the card.
    cairo_translate(cr, x + w / 2, y + h / 2);
    cairo_rotate(cr, angle);
    cairo_translate(cr, -w / 2, -h / 2);
    const double radius = w * 0.09;
    // Shadow, then the face or the back.
    c.RoundedRect(1.5, 2.5, w, h, radius);
    c.SetColour(kBlack.WithAlpha(90));
    c.Fill();
    c.RoundedRect(0, 0, w, h, radius);
    if (rank == 0) {
        c.SetVerticalGradient(0, h, {Colour{176, 30, 44}, Colour{120, 14, 28}});
        cairo_fill_preserve(cr);
        c.SetColour(kWhite);
        c.Stroke(std::max(1.0, w * 0.04));
        cairo_save(cr);
        // One path does two jobs: it clips the lattice and is then stroked as the panel's border.
        // Because the clip is already in force, just the inner half of that line shows.
        c.RoundedRect(w * 0.12, w * 0.12, w * 0.76, h - w * 0.24, radius * 0.6);
        cairo_clip_preserve(cr);
        c.SetColour(kGoldLight.WithAlpha(200));
        c.Stroke(1);
        c.SetColour(kWhite.WithAlpha(70));
        // At least 3 units between the lattice lines, so that the pattern of a small card does not
        // close up into a flat tone.
        const double step = std::max(3.0, w * 0.14);
        LatticePath(cr, w, h, step);
        c.Stroke(0.8);
        // Two saves are open on this path: this ends the clip, and the next one ends the card's
        // own coordinates. The early return needs both.
        cairo_restore(cr);
        cairo_restore(cr);
        return;
    }
    c.SetVerticalGradient(0, h, {kIvory, kIvoryShade});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{120, 120, 130});
    c.Stroke(0.8);
    FontFace& face = fonts.Face(kSansBold);
    if (rank == 14) {
        // The letters run down the left edge, 0.95 of the pixel size apart. For w = 50 the size is
        // 10 and h is 70, so the centres go from 8.4 to 46.4. Below w = 30 the size stays at its
        // minimum of 6 and the word takes up relatively more of the card.
        const int px = std::max(6, static_cast<int>(w * 0.2));
        face.SetPixelSize(px);
        const char* joker = "JOKER";
        for (int k = 0; joker[k]; ++k)
            Glyph(c, face, static_cast<char32_t>(joker[k]), w * 0.14, h * 0.12 + k * px * 0.95, kRed);
        StarPath(c, w * 0.58, h * 0.52, w * 0.3, w * 0.13, 5);
        Shiny(c, h * 0.3, h * 0.75, Colour{150, 60, 170});
        cairo_restore(cr);
        return;
    }
    const Colour ink = suit == 1 || suit == 2 ? Colour{200, 24, 36} : kInk;
    const int rankPx = std::max(7, static_cast<int>(w * 0.3));
    face.SetPixelSize(rankPx);
    const double cornerX = w * 0.17;
    // A ten has two digits for the space of one: it takes a smaller size and is squeezed to 0.78
    // of its width about the corner's centre. The offsets shrink with it, so for w = 100 the
    // digits are centred near 11.5 and 24.
    if (rank == 10) {
        face.SetPixelSize(std::max(7, static_cast<int>(w * 0.25)));
        cairo_save(cr);
        cairo_translate(cr, cornerX, h * 0.13);
        cairo_scale(cr, 0.78, 1);
        Glyph(c, face, U'1', -w * 0.07, 0, ink);
        Glyph(c, face, U'0', w * 0.09, 0, ink);
        cairo_restore(cr);
    } else {
        Glyph(c, face, static_cast<char32_t>(RankText(rank)[0]), cornerX, h * 0.13, ink);
    }
    // The suit signs come from this face, as the Heart symbol's does. A pixel size stays on the
    // face until it is set again, so each use below sets its own first.
    FontFace& sans = fonts.Face(kSans);
    sans.SetPixelSize(std::max(6, static_cast<int>(w * 0.24)));
    // The mask keeps the index within the four suits, but the red test above uses the suit as
    // given, so callers should pass 0 to 3.
    Glyph(c, sans, kSuits[suit & 3], cornerX, h * 0.31, ink);
    if (rank >= 11 && rank <= 13) {
        // A court card: a gilt panel with a crown above the big suit.
        c.RoundedRect(w * 0.3, h * 0.12, w * 0.6, h * 0.76, w * 0.05);
        c.SetVerticalGradient(h * 0.12, h * 0.88, {Colour{255, 246, 214}, Colour{244, 220, 160}});
        cairo_fill_preserve(cr);
        c.SetColour(kGoldDeep);
        c.Stroke(1);
        // The crown's middle and half its width. For w = 100 it spans 40 to 80, inside a panel
        // from 30 to 90. The path runs from the lower left over three spikes to the lower right
        // and is closed along the base.
        const double kx = w * 0.6, ky = h * 0.33, s = w * 0.2;
        cairo_move_to(cr, kx - s, ky + s * 0.5);
        cairo_line_to(cr, kx - s, ky - s * 0.4);
        cairo_line_to(cr, kx - s * 0.5, ky + s * 0.05);
        cairo_line_to(cr, kx, ky - s * 0.6);
        cairo_line_to(cr, kx + s * 0.5, ky + s * 0.05);
        cairo_line_to(cr, kx + s, ky - s * 0.4);
        cairo_line_to(cr, kx + s, ky + s * 0.5);
        cairo_close_path(cr);
        Shiny(c, ky - s, ky + s, kGold, 0.8);
        face.SetPixelSize(std::max(7, static_cast<int>(w * 0.34)));
        Glyph(c, face, static_cast<char32_t>(RankText(rank)[0]), kx, h * 0.62, ink);
    } else {
        // The ranks from ace to ten show one large suit sign, not a count of pips; the corner
        // tells the rank.
        sans.SetPixelSize(std::max(8, static_cast<int>(w * 0.55)));
        Glyph(c, sans, kSuits[suit & 3], w * 0.58, h * 0.56, ink);
    }
    cairo_restore(cr);
}

// The shadow falls a little below and to the right of (cx, cy), so the chip takes more room than
// its radius r.
void Chip(Canvas& c, double cx, double cy, double r, const Colour& colour) {
    cairo_t* cr = c.cr();
    Circle(c, cx + r * 0.08, cy + r * 0.12, r);
    c.SetColour(kBlack.WithAlpha(100));
    c.Fill();
    Circle(c, cx, cy, r);
    c.SetVerticalGradient(cy - r, cy + r, {colour.Lighter(0.3), colour, colour.Lighter(-0.3)});
    c.Fill();
    // Six cream marks on the rim, one every 60 degrees and 0.4 radians wide. The outer arc goes
    // forwards and the inner one, at 0.74 r, comes back, so closing the path gives a piece of ring
    // and not a wedge.
    for (int k = 0; k < 6; ++k) {
        const double a0 = k * M_PI / 3 - 0.2, a1 = a0 + 0.4;
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx, cy, r, a0, a1);
        cairo_arc_negative(cr, cx, cy, r * 0.74, a1, a0);
        cairo_close_path(cr);
    }
    c.SetColour(kCream);
    c.Fill();
    Circle(c, cx, cy, r * 0.6);
    c.SetColour(colour.Lighter(0.15));
    cairo_fill_preserve(cr);
    c.SetColour(kCream.WithAlpha(200));
    // For r = 50 the dashes are 9 long with gaps of 6.
    const double dashes[2] = {r * 0.18, r * 0.12};
    cairo_set_dash(cr, dashes, 2, 0);
    c.Stroke(std::max(0.8, r * 0.07));
    // The dash pattern is state of the cairo context. Without this reset the chip's outline below,
    // and later strokes by other code, would be dashed as well.
    cairo_set_dash(cr, nullptr, 0, 0);
    Circle(c, cx, cy, r);
    c.SetColour(colour.Lighter(-0.55));
    c.Stroke(std::max(0.6, r * 0.05));
}

// y is the level the stack stands on, measured at the middle of the lowest chip; its rounded front
// reaches another 0.35 r below. With r = 20 a chip is 4.4 thick, so the top face of five chips is
// centred 22 above y. A count of 0 draws nothing.
void ChipStack(Canvas& c, double cx, double y, double r, int count, const Colour& colour) {
    const double t = r * 0.22;
    for (int k = 0; k < count; ++k) {
        // The stack is painted from the bottom up, so that each chip covers the top face of the
        // one beneath it.
        const double top = y - (k + 1) * t;
        cairo_t* cr = c.cr();
        // The chip's edge, then its top face.
        cairo_new_sub_path(cr);
        cairo_move_to(cr, cx - r, top);
        cairo_line_to(cr, cx - r, top + t);
        cairo_save(cr);
        // The front edge is half a unit circle squashed into an ellipse. Going backwards from pi
        // to 0 passes through the lowest point, as y grows downwards. cairo stores path points
        // already transformed, so the restore leaves the arc where it is and the next line is in
        // plain coordinates again.
        cairo_translate(cr, cx, top + t);
        cairo_scale(cr, r, r * 0.35);
        cairo_arc_negative(cr, 0, 0, 1, M_PI, 0);
        cairo_restore(cr);
        cairo_line_to(cr, cx + r, top);
        cairo_close_path(cr);
        c.SetHorizontalGradient(cx - r, cx + r, {colour.Lighter(-0.35), colour.Lighter(0.15), colour.Lighter(-0.45)});
        c.Fill();
        for (int s = -2; s <= 2; s += 2) {
            cairo_rectangle(cr, cx + s * r * 0.35 - r * 0.08, top + t * 0.15, r * 0.16, t * 0.7 + r * 0.1);
        }
        c.SetColour(kCream.WithAlpha(210));
        c.Fill();
        EllipsePath(cr, cx, top, r, r * 0.35);
        c.SetColour(colour.Lighter(0.12));
        cairo_fill_preserve(cr);
        c.SetColour(colour.Lighter(-0.5));
        c.Stroke(0.7);
        EllipsePath(cr, cx, top, r * 0.62, r * 0.21);
        c.SetColour(kCream.WithAlpha(180));
        c.Stroke(std::max(0.7, r * 0.06));
    }
}

// cx and cy are the middle of the die and s is its side. The shadow is laid in the turned
// coordinates, so it turns with the die.
void Die(Canvas& c, double cx, double cy, double s, int pips, double angle, const Colour& body) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    c.RoundedRect(-s / 2 + s * 0.06, -s / 2 + s * 0.1, s, s, s * 0.2);
    c.SetColour(kBlack.WithAlpha(110));
    c.Fill();
    c.RoundedRect(-s / 2, -s / 2, s, s, s * 0.2);
    c.SetVerticalGradient(-s / 2, s / 2, {body.Lighter(0.35), body, body.Lighter(-0.25)});
    cairo_fill_preserve(cr);
    c.SetColour(body.Lighter(-0.6));
    c.Stroke(0.9);
    // Pip places by number, as steps from the middle. The empty row 0 lets the count be the index,
    // and unused slots are not read because the drawing loop stops at the count. A step is 0.27 s:
    // for s = 40 the corner pips sit 10.8 from the middle lines.
    static const int kPipAt[7][6][2] = {
        {},
        {{0, 0}},
        {{-1, -1}, {1, 1}},
        {{-1, -1}, {0, 0}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {0, 0}, {-1, 1}, {1, 1}},
        {{-1, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {1, 1}},
    };
    // Must come before the table is read: 0 becomes 1 and 9 becomes 6, so the index stays in
    // range.
    pips = std::clamp(pips, 1, 6);
    // Picks pips that stand out from the body by the sum of its channels. A body of 200, 150, 100
    // adds up to 450 and gets dark pips; 176, 30, 44 adds up to 250 and gets white ones.
    const bool light = body.r + body.g + body.b > 400;
    for (int k = 0; k < pips; ++k) {
        Circle(c, kPipAt[pips][k][0] * s * 0.27, kPipAt[pips][k][1] * s * 0.27, s * 0.09);
        c.SetColour(light ? kInk : kWhite);
        c.Fill();
    }
    cairo_restore(cr);
}

// A table with half-round ends, made for boxes wider than they are high. The rail takes 0.07 of
// the shorter side, and the felt's corner radius is smaller by the same amount so that both curves
// stay parallel: for 300 by 150 the rail is 10.5 and the radii are 75 and 64.5.
void Felt(Canvas& c, double x, double y, double w, double h, const Colour& felt) {
    cairo_t* cr = c.cr();
    const double rail = std::min(w, h) * 0.07;
    c.RoundedRect(x, y, w, h, h * 0.5);
    c.SetVerticalGradient(y, y + h, {Colour{90, 50, 30}, Colour{50, 24, 12}, Colour{26, 12, 6}});
    c.Fill();
    c.RoundedRect(x + 1, y + 1, w - 2, h - 2, h * 0.5);
    c.SetColour(Colour{150, 100, 60, 120});
    c.Stroke(1);
    c.RoundedRect(x + rail, y + rail, w - 2 * rail, h - 2 * rail, h * 0.5 - rail);
    // The light's centre lies a little above the middle of the table, and its outer circle is 0.6
    // of the width, where the felt has reached its dark tone.
    cairo_pattern_t* p = cairo_pattern_create_radial(x + w / 2, y + h * 0.4, 4, x + w / 2, y + h / 2, w * 0.6);
    const Colour light = felt.Lighter(0.2), dark = felt.Lighter(-0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r / 255.0, light.g / 255.0, light.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

// ---- reel symbols ---------------------------------------------------------------------------

void DrawSymbol(Canvas& c, FontLibrary& fonts, Symbol symbol, double cx, double cy, double size, const Colour& tint) {
    // Draws one symbol about (cx, cy). Shapes are given as fractions of s, half the box, so most
    // coordinates lie between -1 and 1. Some symbols take their main colour from tint, while
    // others, such as the cherry and the lemon, have fixed colours and ignore it.
    cairo_t* cr = c.cr();
    const double s = size / 2;  // half the box
    // The round joins and caps set next hold just until the restore after the switch, so a case
    // must leave by break and not by return. The save does not cover the path: a case has to use
    // up what it lays.
    cairo_save(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (symbol) {
        case Symbol::Cherry: {
            cairo_move_to(cr, cx - s * 0.45, cy + s * 0.25);
            cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.3, cx, cy - s * 0.6, cx + s * 0.35, cy - s * 0.75);
            cairo_move_to(cr, cx + s * 0.35, cy + s * 0.3);
            cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.2, cx + s * 0.3, cy - s * 0.5, cx + s * 0.35, cy - s * 0.75);
            c.SetColour(Colour{60, 120, 40});
            // Many line widths have a lower limit like this one, since a width that just followed
            // s would fade away on small symbols.
            c.Stroke(std::max(1.2, s * 0.09));
            EllipsePath(cr, cx + s * 0.55, cy - s * 0.75, s * 0.25, s * 0.12);
            Shiny(c, cy - s, cy - s * 0.6, Colour{80, 170, 60}, 0.8);
            // The two offsets match the lower ends of the stems. The fruit is drawn after the
            // stems and hides those ends.
            for (double dx : {-0.45, 0.35}) {
                Circle(c, cx + s * dx, cy + s * 0.45, s * 0.36);
                Shiny(c, cy + s * 0.1, cy + s * 0.8, Colour{210, 20, 40});
                Sparkle(c, cx + s * (dx - 0.12), cy + s * 0.32, s * 0.09);
            }
            break;
        }
        case Symbol::Seven: {
            FontFace& face = fonts.Face(kSerifBold);
            face.SetPixelSize(std::max(8, static_cast<int>(size * 0.95)));
            // A dark copy 1.5 units right and down goes first, as a shadow that lifts the figure
            // off the reel.
            Glyph(c, face, U'7', cx + 1.5, cy + 1.5, kBlack.WithAlpha(140));
            Glyph(c, face, U'7', cx, cy, tint);
            break;
        }
        case Symbol::Bar: {
            // Two tinted bars, one above and one below the middle. The dark band that carries the
            // word comes after them and overlaps their inner edges.
            for (int k = -1; k <= 1; k += 2) {
                c.RoundedRect(cx - s * 0.85, cy + k * s * 0.32 - s * 0.22, s * 1.7, s * 0.44, s * 0.08);
                Shiny(c, cy + k * s * 0.32 - s * 0.22, cy + k * s * 0.32 + s * 0.22, tint);
            }
            c.RoundedRect(cx - s * 0.85, cy - s * 0.13, s * 1.7, s * 0.26, s * 0.06);
            c.SetColour(kInk);
            c.Fill();
            FontFace& face = fonts.Face(kSansBold);
            // For a symbol of size 80, s is 40, the letters are 12 high and the word may be up to
            // 64 wide. Below s = 20 the letters stay at 6 and no longer shrink with the bar, which
            // is where the width test below matters.
            face.SetPixelSize(std::max(6, static_cast<int>(s * 0.3)));
            // A bar too small for its word stays a plain bar: the word would
            // run into the next symbol's.
            if (RenderLine(face, Wide("BAR")).width <= s * 1.6)
                TextCentred(c, face, "BAR", cx, cy - s * 0.14, kWhite, Colour{0, 0, 0, 0});
            break;
        }
        case Symbol::Bell: {
            cairo_move_to(cr, cx - s * 0.75, cy + s * 0.45);
            cairo_curve_to(cr, cx - s * 0.5, cy + s * 0.3, cx - s * 0.6, cy - s * 0.7, cx, cy - s * 0.72);
            cairo_curve_to(cr, cx + s * 0.6, cy - s * 0.7, cx + s * 0.5, cy + s * 0.3, cx + s * 0.75, cy + s * 0.45);
            cairo_close_path(cr);
            Shiny(c, cy - s * 0.7, cy + s * 0.5, kGold);
            Circle(c, cx, cy + s * 0.6, s * 0.16);
            Shiny(c, cy + s * 0.45, cy + s * 0.75, kGoldDeep);
            Sparkle(c, cx - s * 0.25, cy - s * 0.3, s * 0.12);
            break;
        }
        case Symbol::Star:
            StarPath(c, cx, cy + s * 0.05, s * 0.9, s * 0.38, 5);
            Shiny(c, cy - s, cy + s, tint);
            break;
        case Symbol::Lemon:
            EllipsePath(cr, cx, cy, s * 0.75, s * 0.55);
            Shiny(c, cy - s * 0.6, cy + s * 0.6, Colour{250, 220, 40});
            Sparkle(c, cx - s * 0.25, cy - s * 0.2, s * 0.12);
            break;
        case Symbol::Plum:
            Circle(c, cx, cy + s * 0.1, s * 0.62);
            Shiny(c, cy - s * 0.5, cy + s * 0.7, Colour{120, 40, 150});
            EllipsePath(cr, cx + s * 0.3, cy - s * 0.6, s * 0.28, s * 0.12);
            Shiny(c, cy - s * 0.7, cy - s * 0.5, Colour{80, 160, 60}, 0.8);
            Sparkle(c, cx - s * 0.25, cy - s * 0.15, s * 0.12);
            break;
        case Symbol::Gem:
        case Symbol::Diamond: {
            // Both stones share one outline and its facets; the diamond is just narrower.
            const double w = symbol == Symbol::Gem ? s * 0.85 : s * 0.7;
            cairo_move_to(cr, cx - w, cy - s * 0.25);
            cairo_line_to(cr, cx - w * 0.55, cy - s * 0.7);
            cairo_line_to(cr, cx + w * 0.55, cy - s * 0.7);
            cairo_line_to(cr, cx + w, cy - s * 0.25);
            cairo_line_to(cr, cx, cy + s * 0.85);
            cairo_close_path(cr);
            Shiny(c, cy - s * 0.7, cy + s * 0.85, tint);
            // The facets are separate open lines over the filled stone: the line across its widest
            // part, two lines to the bottom point and a zigzag through the top.
            cairo_move_to(cr, cx - w, cy - s * 0.25);
            cairo_line_to(cr, cx + w, cy - s * 0.25);
            cairo_move_to(cr, cx - w * 0.3, cy - s * 0.25);
            cairo_line_to(cr, cx, cy + s * 0.85);
            cairo_line_to(cr, cx + w * 0.3, cy - s * 0.25);
            cairo_move_to(cr, cx - w * 0.55, cy - s * 0.7);
            cairo_line_to(cr, cx - w * 0.3, cy - s * 0.25);
            cairo_line_to(cr, cx, cy - s * 0.7);
            cairo_line_to(cr, cx + w * 0.3, cy - s * 0.25);
            cairo_line_to(cr, cx + w * 0.55, cy - s * 0.7);
            c.SetColour(kWhite.WithAlpha(130));
            c.Stroke(0.8);
            Sparkle(c, cx - w * 0.4, cy - s * 0.45, s * 0.1);
            break;
        }
        case Symbol::Dollar: {
            Circle(c, cx, cy, s * 0.82);
            Shiny(c, cy - s, cy + s, kGold);
            Circle(c, cx, cy, s * 0.64);
            c.SetColour(kGoldDeep.Lighter(-0.2));
            c.Stroke(1);
            FontFace& face = fonts.Face(kSerifBold);
            face.SetPixelSize(std::max(7, static_cast<int>(s * 1.1)));
            Glyph(c, face, U'$', cx, cy, Colour{110, 70, 10});
            break;
        }
        case Symbol::Ice:
            c.RoundedRect(cx - s * 0.7, cy - s * 0.7, s * 1.4, s * 1.4, s * 0.25);
            // Both stops are slightly transparent, so a little of the background shows through the
            // cube.
            c.SetVerticalGradient(cy - s, cy + s, {Colour{240, 250, 255, 240}, Colour{150, 210, 250, 220}});
            cairo_fill_preserve(cr);
            c.SetColour(Colour{60, 130, 190});
            c.Stroke(1.2);
            cairo_move_to(cr, cx - s * 0.45, cy - s * 0.35);
            cairo_line_to(cr, cx - s * 0.1, cy - s * 0.5);
            c.SetColour(kWhite);
            c.Stroke(std::max(1.0, s * 0.1));
            break;
        case Symbol::Palm: {
            cairo_move_to(cr, cx - s * 0.1, cy + s * 0.9);
            cairo_curve_to(cr, cx, cy + s * 0.3, cx + s * 0.1, cy - s * 0.2, cx, cy - s * 0.45);
            c.SetColour(Colour{130, 90, 50});
            c.Stroke(std::max(1.5, s * 0.18));
            // Five fronds fan out from the top of the trunk at angles from 189 to about 347
            // degrees. Their sines are negative, which is upwards here. They are collected in one
            // path and stroked together after the loop.
            for (int k = 0; k < 5; ++k) {
                const double a = M_PI * (1.05 + k * 0.22);
                cairo_move_to(cr, cx, cy - s * 0.45);
                cairo_curve_to(cr, cx + std::cos(a) * s * 0.4, cy - s * 0.45 + std::sin(a) * s * 0.5,
                               cx + std::cos(a) * s * 0.8, cy - s * 0.45 + std::sin(a) * s * 0.2,
                               cx + std::cos(a) * s * 0.9, cy - s * 0.25 + std::sin(a) * s * 0.1);
            }
            c.SetColour(Colour{40, 160, 80});
            c.Stroke(std::max(1.5, s * 0.16));
            break;
        }
        case Symbol::Pinata: {
            // A paper star with streamers.
            for (int k = 0; k < 3; ++k) {
                // Each streamer is stroked inside the loop because each has its own colour. The
                // star is painted afterwards and lies over them.
                cairo_move_to(cr, cx - s * 0.2 + k * s * 0.2, cy + s * 0.35);
                cairo_curve_to(cr, cx - s * 0.3 + k * s * 0.2, cy + s * 0.6, cx - s * 0.1 + k * s * 0.2, cy + s * 0.7,
                               cx - s * 0.2 + k * s * 0.22, cy + s * 0.95);
                const Colour streamers[3] = {Colour{250, 80, 120}, Colour{80, 200, 220}, Colour{250, 200, 40}};
                c.SetColour(streamers[k]);
                c.Stroke(std::max(1.0, s * 0.08));
            }
            StarPath(c, cx, cy - s * 0.1, s * 0.75, s * 0.42, 6);
            Shiny(c, cy - s, cy + s * 0.6, tint);
            Circle(c, cx, cy - s * 0.1, s * 0.25);
            c.SetColour(Colour{250, 230, 120});
            c.Fill();
            break;
        }
        case Symbol::Cocktail: {
            cairo_move_to(cr, cx - s * 0.8, cy - s * 0.6);
            cairo_line_to(cr, cx + s * 0.8, cy - s * 0.6);
            cairo_line_to(cr, cx, cy + s * 0.15);
            cairo_close_path(cr);
            c.SetVerticalGradient(cy - s * 0.6, cy + s * 0.15, {Colour{190, 250, 150, 230}, Colour{90, 200, 90, 230}});
            cairo_fill_preserve(cr);
            c.SetColour(kWhite.WithAlpha(220));
            c.Stroke(1.2);
            // The stem and the foot use the white that was set for the rim of the glass, so a
            // colour change put in between would recolour them.
            cairo_move_to(cr, cx, cy + s * 0.15);
            cairo_line_to(cr, cx, cy + s * 0.75);
            cairo_move_to(cr, cx - s * 0.4, cy + s * 0.8);
            cairo_line_to(cr, cx + s * 0.4, cy + s * 0.8);
            c.Stroke(std::max(1.2, s * 0.1));
            Circle(c, cx + s * 0.55, cy - s * 0.65, s * 0.25);
            Shiny(c, cy - s * 0.9, cy - s * 0.4, Colour{120, 210, 60}, 0.8);
            break;
        }
        case Symbol::Wave:
            for (int k = 0; k < 3; ++k) {
                const double y = cy - s * 0.45 + k * s * 0.45;
                cairo_move_to(cr, cx - s * 0.9, y);
                cairo_curve_to(cr, cx - s * 0.5, y - s * 0.35, cx - s * 0.2, y + s * 0.3, cx, y);
                cairo_curve_to(cr, cx + s * 0.25, y - s * 0.35, cx + s * 0.55, y + s * 0.3, cx + s * 0.9, y);
                c.SetColour(Mix(tint, kWhite, 0.3 * k));
                c.Stroke(std::max(1.5, s * 0.2));
            }
            break;
        case Symbol::Badge:
            StarPath(c, cx, cy, s * 0.9, s * 0.5, 6);
            Shiny(c, cy - s, cy + s, kGold);
            // The balls use the same start angle, step and radius as the tips StarPath has just
            // drawn, so they sit on them. If the star's outer radius or point count changes, this
            // loop must follow.
            for (int k = 0; k < 6; ++k) {
                const double a = -M_PI / 2 + k * M_PI / 3;
                Circle(c, cx + std::cos(a) * s * 0.9, cy + std::sin(a) * s * 0.9, s * 0.1);
            }
            c.SetColour(kGoldLight);
            c.Fill();
            Circle(c, cx, cy, s * 0.3);
            c.SetColour(kGoldDeep);
            c.Stroke(1);
            break;
        case Symbol::Cactus: {
            c.RoundedRect(cx - s * 0.18, cy - s * 0.85, s * 0.36, s * 1.7, s * 0.18);
            c.RoundedRect(cx - s * 0.7, cy - s * 0.35, s * 0.3, s * 0.7, s * 0.15);
            c.RoundedRect(cx - s * 0.7, cy + s * 0.1, s * 0.6, s * 0.25, s * 0.12);
            c.RoundedRect(cx + s * 0.4, cy - s * 0.6, s * 0.3, s * 0.7, s * 0.15);
            c.RoundedRect(cx + s * 0.1, cy - s * 0.1, s * 0.6, s * 0.25, s * 0.12);
            Shiny(c, cy - s, cy + s, Colour{60, 160, 70});
            break;
        }
        case Symbol::Candy: {
            // The twisted ends are mirrored by k. They come before the oval, which is 0.5 s wide
            // to each side and so hides their inner corners at 0.4 s.
            for (int k = -1; k <= 1; k += 2) {
                cairo_move_to(cr, cx + k * s * 0.4, cy);
                cairo_line_to(cr, cx + k * s * 0.95, cy - s * 0.4);
                cairo_line_to(cr, cx + k * s * 0.95, cy + s * 0.4);
                cairo_close_path(cr);
                Shiny(c, cy - s * 0.4, cy + s * 0.4, tint.Lighter(0.2), 0.8);
            }
            EllipsePath(cr, cx, cy, s * 0.5, s * 0.4);
            Shiny(c, cy - s * 0.4, cy + s * 0.4, tint);
            for (int k = -1; k <= 1; ++k) {
                cairo_move_to(cr, cx + k * s * 0.2 - s * 0.1, cy - s * 0.35);
                cairo_line_to(cr, cx + k * s * 0.2 + s * 0.1, cy + s * 0.35);
            }
            c.SetColour(kWhite.WithAlpha(200));
            c.Stroke(std::max(1.0, s * 0.08));
            break;
        }
        case Symbol::Lollipop: {
            cairo_move_to(cr, cx, cy);
            cairo_line_to(cr, cx, cy + s * 0.95);
            c.SetColour(kCream);
            c.Stroke(std::max(1.5, s * 0.12));
            Circle(c, cx, cy - s * 0.3, s * 0.6);
            Shiny(c, cy - s * 0.9, cy + s * 0.3, tint);
            cairo_new_sub_path(cr);
            // A spiral of 60 points, 0.3 radians apart: close to 2.8 turns. Its radius grows
            // evenly to about 0.54 s, which keeps it inside the disc of 0.6 s.
            for (int k = 0; k < 60; ++k) {
                const double a = k * 0.3, r = s * 0.55 * k / 60;
                const double x = cx + std::cos(a) * r, y = cy - s * 0.3 + std::sin(a) * r;
                if (k == 0) cairo_move_to(cr, x, y); else cairo_line_to(cr, x, y);
            }
            c.SetColour(kWhite.WithAlpha(220));
            c.Stroke(std::max(1.0, s * 0.1));
            break;
        }
        case Symbol::Wheel: {
            const Colour segments[2] = {tint, Colour{250, 240, 220}};
            // Twelve sectors of 30 degrees. Sectors 3, 7 and 11 are gold; of the rest the even
            // ones take the tint and 1, 5 and 9 are cream. Starting from the centre makes the arc
            // a wedge once the path is closed.
            for (int k = 0; k < 12; ++k) {
                cairo_move_to(cr, cx, cy);
                cairo_arc(cr, cx, cy, s * 0.88, k * M_PI / 6, (k + 1) * M_PI / 6);
                cairo_close_path(cr);
                c.SetColour(k % 4 == 3 ? kGold : segments[k % 2]);
                c.Fill();
            }
            Circle(c, cx, cy, s * 0.88);
            c.SetColour(kGoldDeep);
            c.Stroke(std::max(1.5, s * 0.12));
            Circle(c, cx, cy, s * 0.2);
            Shiny(c, cy - s * 0.2, cy + s * 0.2, kGold);
            break;
        }
        case Symbol::Alien: {
            EllipsePath(cr, cx, cy - s * 0.1, s * 0.62, s * 0.75);
            Shiny(c, cy - s, cy + s * 0.7, Colour{120, 220, 90});
            for (int k = -1; k <= 1; k += 2) {
                cairo_save(cr);
                cairo_translate(cr, cx + k * s * 0.27, cy - s * 0.05);
                // Turned by opposite angles, so that the two eyes slant as mirror images.
                cairo_rotate(cr, k * 0.5);
                EllipsePath(cr, 0, 0, s * 0.22, s * 0.12);
                cairo_restore(cr);
                c.SetColour(kInk);
                c.Fill();
            }
            cairo_move_to(cr, cx - s * 0.15, cy + s * 0.4);
            cairo_line_to(cr, cx + s * 0.15, cy + s * 0.4);
            c.SetColour(kInk);
            c.Stroke(1.2);
            break;
        }
        case Symbol::Bug: {
            Circle(c, cx, cy - s * 0.55, s * 0.25);
            c.SetColour(kInk);
            c.Fill();
            EllipsePath(cr, cx, cy + s * 0.1, s * 0.7, s * 0.72);
            Shiny(c, cy - s * 0.6, cy + s * 0.8, Colour{220, 30, 30});
            cairo_move_to(cr, cx, cy - s * 0.6);
            cairo_line_to(cr, cx, cy + s * 0.8);
            c.SetColour(kInk);
            c.Stroke(1.2);
            // The four spots are gathered in one path and filled once, with the ink set for the
            // line down the middle.
            for (double d : {-0.35, 0.35})
                for (double e : {-0.15, 0.35}) Circle(c, cx + d * s, cy + e * s, s * 0.13);
            c.Fill();
            break;
        }
        case Symbol::Football: {
            // The turn applies just while the outline is laid. Its points are stored transformed,
            // so after the restore the shape stays tilted while Shiny's gradient runs straight
            // down the screen. The potato and the surfboard are made the same way.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, -0.5);
            EllipsePath(cr, 0, 0, s * 0.9, s * 0.52);
            cairo_restore(cr);
            Shiny(c, cy - s * 0.7, cy + s * 0.7, Colour{140, 70, 30});
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            // The laces need the same angle as the ball's outline above, or they would lie askew
            // on it.
            cairo_rotate(cr, -0.5);
            cairo_move_to(cr, -s * 0.35, 0);
            cairo_line_to(cr, s * 0.35, 0);
            for (int k = -2; k <= 2; ++k) {
                cairo_move_to(cr, k * s * 0.13, -s * 0.1);
                cairo_line_to(cr, k * s * 0.13, s * 0.1);
            }
            cairo_restore(cr);
            c.SetColour(kWhite);
            c.Stroke(1.2);
            break;
        }
        case Symbol::Plane: {
            cairo_move_to(cr, cx - s * 0.9, cy + s * 0.1);
            cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.1, cx + s * 0.5, cy - s * 0.15, cx + s * 0.9, cy);
            cairo_curve_to(cr, cx + s * 0.5, cy + s * 0.15, cx - s * 0.3, cy + s * 0.25, cx - s * 0.9, cy + s * 0.1);
            cairo_close_path(cr);
            Shiny(c, cy - s * 0.2, cy + s * 0.3, tint);
            // Both wings and the tail fin are sub-paths of one path, so they share one gradient,
            // in a slightly darker tint than the body they are drawn over.
            cairo_move_to(cr, cx - s * 0.1, cy);
            cairo_line_to(cr, cx + s * 0.2, cy - s * 0.75);
            cairo_line_to(cr, cx + s * 0.4, cy - s * 0.75);
            cairo_line_to(cr, cx + s * 0.25, cy);
            cairo_close_path(cr);
            cairo_move_to(cr, cx - s * 0.1, cy + s * 0.1);
            cairo_line_to(cr, cx + s * 0.1, cy + s * 0.7);
            cairo_line_to(cr, cx + s * 0.3, cy + s * 0.7);
            cairo_line_to(cr, cx + s * 0.25, cy + s * 0.1);
            cairo_close_path(cr);
            cairo_move_to(cr, cx - s * 0.75, cy + s * 0.08);
            cairo_line_to(cr, cx - s * 0.85, cy - s * 0.35);
            cairo_line_to(cr, cx - s * 0.65, cy - s * 0.35);
            cairo_line_to(cr, cx - s * 0.55, cy + s * 0.05);
            cairo_close_path(cr);
            Shiny(c, cy - s * 0.8, cy + s * 0.7, tint.Lighter(-0.15));
            break;
        }
        case Symbol::Bill: {
            // Here the transform stays on until the whole note is painted, so its gradient and
            // borders tilt with it. That is also why the coordinates below are relative to 0 and
            // not to cx and cy.
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, -0.15);
            c.RoundedRect(-s * 0.9, -s * 0.5, s * 1.8, s, s * 0.08);
            Shiny(c, -s * 0.5, s * 0.5, Colour{120, 180, 110});
            c.RoundedRect(-s * 0.78, -s * 0.38, s * 1.56, s * 0.76, s * 0.05);
            c.SetColour(Colour{40, 90, 40});
            c.Stroke(0.8);
            EllipsePath(cr, 0, 0, s * 0.26, s * 0.3);
            c.SetColour(Colour{200, 230, 190});
            c.Fill();
            FontFace& face = fonts.Face(kSerifBold);
            face.SetPixelSize(std::max(6, static_cast<int>(s * 0.45)));
            Glyph(c, face, U'$', 0, 0, Colour{40, 90, 40});
            cairo_restore(cr);
            break;
        }
        case Symbol::Monster: {
            cairo_move_to(cr, cx - s * 0.75, cy + s * 0.85);
            cairo_curve_to(cr, cx - s * 0.85, cy - s * 0.2, cx - s * 0.6, cy - s * 0.85, cx, cy - s * 0.85);
            cairo_curve_to(cr, cx + s * 0.6, cy - s * 0.85, cx + s * 0.85, cy - s * 0.2, cx + s * 0.75, cy + s * 0.85);
            // The ragged lower edge, from right to left: x is 0.56, 0.19, -0.19 and -0.56 of s
            // while the height switches between 0.65 and 0.85. Closing the path joins the last
            // point to the left side where the outline began.
            for (int k = 0; k < 4; ++k)
                cairo_line_to(cr, cx + s * 0.75 - (k + 0.5) * s * 0.375, cy + s * (k % 2 ? 0.85 : 0.65));
            cairo_close_path(cr);
            Shiny(c, cy - s, cy + s, tint);
            Circle(c, cx, cy - s * 0.25, s * 0.3);
            c.SetColour(kWhite);
            c.Fill();
            Circle(c, cx + s * 0.05, cy - s * 0.2, s * 0.13);
            c.SetColour(kInk);
            c.Fill();
            cairo_move_to(cr, cx - s * 0.35, cy + s * 0.3);
            cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.5, cx + s * 0.1, cy + s * 0.5, cx + s * 0.35, cy + s * 0.3);
            c.SetColour(kInk);
            c.Stroke(1.4);
            break;
        }
        case Symbol::Shoe: {
            // The upper is drawn first; the cream sole then covers its lower edge and the laces
            // lie over both gradient and outline.
            cairo_move_to(cr, cx - s * 0.8, cy + s * 0.5);
            cairo_line_to(cr, cx - s * 0.75, cy - s * 0.5);
            cairo_line_to(cr, cx - s * 0.3, cy - s * 0.5);
            cairo_curve_to(cr, cx - s * 0.1, cy - s * 0.1, cx + s * 0.4, cy - s * 0.05, cx + s * 0.8, cy + s * 0.15);
            cairo_curve_to(cr, cx + s * 0.95, cy + s * 0.3, cx + s * 0.9, cy + s * 0.5, cx + s * 0.7, cy + s * 0.5);
            cairo_close_path(cr);
            Shiny(c, cy - s * 0.5, cy + s * 0.5, tint);
            c.RoundedRect(cx - s * 0.85, cy + s * 0.42, s * 1.7, s * 0.18, s * 0.06);
            c.SetColour(kCream);
            c.Fill();
            for (int k = 0; k < 3; ++k) {
                cairo_move_to(cr, cx - s * 0.25 + k * s * 0.18, cy - s * 0.3 + k * s * 0.08);
                cairo_line_to(cr, cx - s * 0.05 + k * s * 0.18, cy - s * 0.15 + k * s * 0.08);
            }
            c.SetColour(kWhite);
            c.Stroke(1.2);
            break;
        }
        case Symbol::Tv: {
            c.RoundedRect(cx - s * 0.85, cy - s * 0.55, s * 1.7, s * 1.2, s * 0.15);
            Shiny(c, cy - s * 0.55, cy + s * 0.65, Colour{110, 80, 60});
            c.RoundedRect(cx - s * 0.7, cy - s * 0.42, s * 1.15, s * 0.94, s * 0.12);
            c.SetVerticalGradient(cy - s * 0.4, cy + s * 0.5, {Colour{140, 200, 255}, Colour{40, 90, 170}});
            c.Fill();
            for (double y : {-0.2, 0.1}) {
                Circle(c, cx + s * 0.65, cy + y * s, s * 0.08);
                c.SetColour(kGold);
                c.Fill();
            }
            cairo_move_to(cr, cx - s * 0.2, cy - s * 0.55);
            cairo_line_to(cr, cx - s * 0.45, cy - s * 0.95);
            cairo_move_to(cr, cx + s * 0.1, cy - s * 0.55);
            cairo_line_to(cr, cx + s * 0.35, cy - s * 0.95);
            c.SetColour(kGreyLight);
            c.Stroke(1.2);
            break;
        }
        case Symbol::Potato:
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, 0.3);
            EllipsePath(cr, 0, 0, s * 0.8, s * 0.55);
            cairo_restore(cr);
            Shiny(c, cy - s * 0.6, cy + s * 0.6, Colour{200, 150, 90});
            for (double d : {-0.4, 0.05, 0.35}) {
                Circle(c, cx + d * s, cy + (d - 0.1) * s * 0.5, s * 0.06);
                c.SetColour(Colour{130, 90, 50});
                c.Fill();
            }
            break;
        case Symbol::Plate:
            EllipsePath(cr, cx, cy, s * 0.9, s * 0.7);
            Shiny(c, cy - s * 0.7, cy + s * 0.7, Colour{250, 250, 255});
            EllipsePath(cr, cx, cy, s * 0.62, s * 0.46);
            c.SetColour(tint);
            c.Stroke(std::max(1.2, s * 0.1));
            EllipsePath(cr, cx - s * 0.15, cy - s * 0.05, s * 0.3, s * 0.22);
            c.SetColour(Colour{250, 200, 60});
            c.Fill();
            EllipsePath(cr, cx + s * 0.25, cy + s * 0.1, s * 0.22, s * 0.16);
            c.SetColour(Colour{150, 80, 40});
            c.Fill();
            break;
        case Symbol::Blossom:
            // Five petals 72 degrees apart, large enough to overlap, in one path. The circles run
            // the same way round, so overlaps stay filled, and the outline stroked afterwards
            // shows the petals' edges within the flower.
            for (int k = 0; k < 5; ++k) {
                const double a = -M_PI / 2 + k * 2 * M_PI / 5;
                Circle(c, cx + std::cos(a) * s * 0.45, cy + std::sin(a) * s * 0.45, s * 0.38);
            }
            Shiny(c, cy - s, cy + s, tint, 0.8);
            Circle(c, cx, cy, s * 0.2);
            Shiny(c, cy - s * 0.2, cy + s * 0.2, kGold, 0.6);
            break;
        case Symbol::Ring:
            // The same circle is stroked twice, a wide dark line and then a narrower gold one,
            // which leaves a thin dark rim on both sides of the gold.
            Circle(c, cx, cy + s * 0.2, s * 0.55);
            c.SetColour(kGoldDeep.Lighter(-0.3));
            c.Stroke(std::max(2.0, s * 0.2));
            Circle(c, cx, cy + s * 0.2, s * 0.55);
            c.SetColour(kGold);
            c.Stroke(std::max(1.2, s * 0.12));
            // The stone is the Diamond symbol at 0.45 of the size, centred above the band. That
            // call saves and restores the context for itself and does not recurse further.
            DrawSymbol(c, fonts, Symbol::Diamond, cx, cy - s * 0.5, size * 0.45, tint);
            break;
        case Symbol::Shuriken:
            // The turn of pi/8 tilts the four tips by 22.5 degrees from the upright.
            StarPath(c, cx, cy, s * 0.9, s * 0.25, 4, M_PI / 8);
            Shiny(c, cy - s, cy + s, Colour{170, 175, 190});
            Circle(c, cx, cy, s * 0.13);
            c.SetColour(kInk);
            c.Fill();
            break;
        case Symbol::Lamp: {
            cairo_move_to(cr, cx - s * 0.6, cy + s * 0.1);
            cairo_curve_to(cr, cx - s * 0.55, cy + s * 0.5, cx + s * 0.35, cy + s * 0.5, cx + s * 0.4, cy + s * 0.1);
            cairo_line_to(cr, cx + s * 0.95, cy - s * 0.2);
            cairo_line_to(cr, cx + s * 0.45, cy - s * 0.05);
            cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.15, cx - s * 0.4, cy - s * 0.15, cx - s * 0.6, cy + s * 0.1);
            cairo_close_path(cr);
            Shiny(c, cy - s * 0.2, cy + s * 0.45, kGold);
            cairo_move_to(cr, cx - s * 0.6, cy + s * 0.05);
            cairo_curve_to(cr, cx - s * 0.95, cy - s * 0.05, cx - s * 0.95, cy + s * 0.4, cx - s * 0.55, cy + s * 0.3);
            c.SetColour(kGoldDeep);
            c.Stroke(std::max(1.2, s * 0.08));
            c.RoundedRect(cx - s * 0.3, cy + s * 0.42, s * 0.5, s * 0.16, s * 0.05);
            Shiny(c, cy + s * 0.4, cy + s * 0.6, kGoldDeep, 0.6);
            // Three puffs that drift up and to the left from the spout while their radius grows:
            // 0.1, 0.15 and 0.2 of s.
            for (int k = 0; k < 3; ++k) {
                Circle(c, cx + s * (0.85 - k * 0.25), cy - s * (0.45 + k * 0.18), s * (0.1 + k * 0.05));
                c.SetColour(Colour{200, 170, 255, 160});
                c.Fill();
            }
            break;
        }
        case Symbol::Pizza:
            cairo_move_to(cr, cx, cy + s * 0.9);
            cairo_line_to(cr, cx - s * 0.75, cy - s * 0.55);
            cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.8, cx + s * 0.3, cy - s * 0.8, cx + s * 0.75, cy - s * 0.55);
            cairo_close_path(cr);
            Shiny(c, cy - s * 0.7, cy + s * 0.9, Colour{250, 200, 80});
            // Runs along the same curve as the slice's top edge, now as a thick line for the
            // crust. If one curve changes, the other has to change with it.
            cairo_move_to(cr, cx - s * 0.75, cy - s * 0.55);
            cairo_curve_to(cr, cx - s * 0.3, cy - s * 0.8, cx + s * 0.3, cy - s * 0.8, cx + s * 0.75, cy - s * 0.55);
            c.SetColour(Colour{190, 120, 50});
            c.Stroke(std::max(2.0, s * 0.18));
            for (const auto& p : {std::pair{-0.25, -0.3}, std::pair{0.2, -0.25}, std::pair{0.0, 0.15}}) {
                Circle(c, cx + p.first * s, cy + p.second * s, s * 0.13);
                c.SetColour(Colour{200, 40, 40});
                c.Fill();
            }
            break;
        case Symbol::Crab: {
            // Claws and legs go first, so that the shell, 0.55 s wide to each side, covers the
            // legs' inner ends at 0.4 s. The outer ends are spaced wider than the inner ones,
            // which spreads the legs.
            for (int k = -1; k <= 1; k += 2) {
                Circle(c, cx + k * s * 0.6, cy - s * 0.55, s * 0.25);
                Shiny(c, cy - s * 0.8, cy - s * 0.3, Colour{220, 60, 40}, 0.8);
                for (int leg = 0; leg < 3; ++leg) {
                    cairo_move_to(cr, cx + k * s * 0.4, cy + s * (0.05 + leg * 0.15));
                    cairo_line_to(cr, cx + k * s * 0.85, cy + s * (0.15 + leg * 0.22));
                }
                c.SetColour(Colour{190, 50, 30});
                c.Stroke(std::max(1.0, s * 0.08));
            }
            EllipsePath(cr, cx, cy + s * 0.1, s * 0.55, s * 0.4);
            Shiny(c, cy - s * 0.3, cy + s * 0.5, Colour{230, 70, 45});
            for (int k = -1; k <= 1; k += 2) {
                Circle(c, cx + k * s * 0.18, cy - s * 0.3, s * 0.09);
                c.SetColour(kInk);
                c.Fill();
            }
            break;
        }
        case Symbol::Surfboard:
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, 0.6);
            EllipsePath(cr, 0, 0, s * 0.3, s * 0.95);
            cairo_restore(cr);
            Shiny(c, cy - s, cy + s, tint);
            cairo_save(cr);
            cairo_translate(cr, cx, cy);
            cairo_rotate(cr, 0.6);
            cairo_move_to(cr, 0, -s * 0.85);
            cairo_line_to(cr, 0, s * 0.85);
            cairo_restore(cr);
            c.SetColour(kWhite);
            c.Stroke(std::max(1.0, s * 0.08));
            break;
        case Symbol::Hat:
            // Brim, crown, then band: each part is painted over the one before, so the order gives
            // the hat its depth.
            EllipsePath(cr, cx, cy + s * 0.35, s * 0.95, s * 0.25);
            Shiny(c, cy + s * 0.1, cy + s * 0.6, tint.Lighter(-0.1));
            cairo_move_to(cr, cx - s * 0.5, cy + s * 0.3);
            cairo_curve_to(cr, cx - s * 0.55, cy - s * 0.5, cx - s * 0.3, cy - s * 0.55, cx, cy - s * 0.35);
            cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.55, cx + s * 0.55, cy - s * 0.5, cx + s * 0.5, cy + s * 0.3);
            cairo_close_path(cr);
            Shiny(c, cy - s * 0.5, cy + s * 0.3, tint);
            cairo_rectangle(cr, cx - s * 0.5, cy + s * 0.08, s, s * 0.14);
            c.SetColour(kGold);
            c.Fill();
            break;
        case Symbol::Flame:
            cairo_move_to(cr, cx, cy + s * 0.9);
            cairo_curve_to(cr, cx - s * 0.9, cy + s * 0.7, cx - s * 0.6, cy - s * 0.2, cx - s * 0.1, cy - s * 0.9);
            cairo_curve_to(cr, cx, cy - s * 0.3, cx + s * 0.3, cy - s * 0.4, cx + s * 0.35, cy - s * 0.6);
            cairo_curve_to(cr, cx + s * 0.9, cy, cx + s * 0.7, cy + s * 0.75, cx, cy + s * 0.9);
            cairo_close_path(cr);
            c.SetVerticalGradient(cy - s, cy + s, {Colour{255, 230, 80}, Colour{255, 130, 30}, Colour{210, 40, 20}});
            c.Fill();
            break;
        case Symbol::PartyHat:
            cairo_move_to(cr, cx, cy - s * 0.9);
            cairo_line_to(cr, cx + s * 0.6, cy + s * 0.7);
            cairo_line_to(cr, cx - s * 0.6, cy + s * 0.7);
            cairo_close_path(cr);
            Shiny(c, cy - s, cy + s * 0.7, tint);
            // The dots climb from left to right at heights 0.4, 0.15 and -0.2 of s; the extra 0.05
            // lowers the middle one so that they do not stand in a straight line.
            for (int k = 0; k < 3; ++k) {
                Circle(c, cx + (k - 1) * s * 0.2, cy + s * (0.4 - k * 0.3 + (k == 1 ? 0.05 : 0)), s * 0.08);
                c.SetColour(kWhite);
                c.Fill();
            }
            Circle(c, cx, cy - s * 0.9, s * 0.15);
            c.SetColour(kGold);
            c.Fill();
            break;
        case Symbol::Moon:
            Circle(c, cx, cy, s * 0.8);
            Circle(c, cx + s * 0.4, cy - s * 0.25, s * 0.65);
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            c.SetColour(kGoldLight);
            c.Fill();
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
            break;
        case Symbol::Heart: {
            FontFace& face = fonts.Face(kSans);
            face.SetPixelSize(std::max(8, static_cast<int>(size)));
            Glyph(c, face, 0x2665, cx, cy, tint);
            break;
        }
    }
    cairo_restore(cr);
}

// ---- sprites of several loops ---------------------------------------------------------------

// The cels' colours (at most 256 of them), the commonest first: the TEX
// builder searches its palette from the front for every pixel.
std::vector<RGB> CommonestFirst(const std::vector<Image>& cels) {
    // Counts pixels by colour, packed as 0xRRGGBB. Fully transparent pixels do not count, and
    // partly transparent ones count by their colour alone. Cels without a visible pixel give an
    // empty palette.
    std::unordered_map<uint32_t, size_t> uses;
    for (const Image& cel : cels)
        for (const RGBA& p : cel.pixels)
            if (p.alpha != 0) ++uses[(uint32_t(p.red) << 16) | (uint32_t(p.green) << 8) | p.blue];
    std::vector<std::pair<size_t, uint32_t>> order;
    for (const auto& [colour, count] : uses) order.push_back({count, colour});
    // Equal counts are ordered by colour value. The order in which an unordered_map is walked is
    // unspecified, so without this second rule the same art could give a different palette order.
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<RGB> palette;
    for (const auto& entry : order)
        palette.push_back(RGB{uint8_t(entry.second >> 16), uint8_t(entry.second >> 8), uint8_t(entry.second)});
    return palette;
}

// Makes sure the cels together use at most 256 visible colours and returns those colours. If they
// already do, the pixels stay as they are; otherwise they are rewritten in place, with a palette
// chosen from a histogram of all the cels.
std::vector<RGB> ReduceColours(std::vector<Image>& cels) {
    auto key24 = [](const RGBA& p) { return (uint32_t(p.red) << 16) | (uint32_t(p.green) << 8) | p.blue; };
    std::unordered_set<uint32_t> distinct;
    // Stops adding once 257 colours are in the set: that is enough to tell too many from exactly
    // 256, and it keeps the set small for pictures with thousands of colours.
    for (const Image& cel : cels)
        for (const RGBA& p : cel.pixels)
            if (p.alpha != 0 && distinct.size() <= 256) distinct.insert(key24(p));
    if (distinct.size() <= 256) return CommonestFirst(cels);
    // One histogram for every call: a fresh half-megabyte each time costs
    // more than the counting.
    static std::vector<uint32_t> histogram(kHistogramCells);
    // The histogram outlives the call, so the counts of the previous sprite must be cleared first.
    // For the same reason two calls must not run at once.
    std::fill(histogram.begin(), histogram.end(), 0u);
    for (const Image& cel : cels)
        for (const RGBA& p : cel.pixels)
            if (p.alpha != 0) ++histogram[static_cast<size_t>(HistogramCell(p.red, p.green, p.blue))];
    RGB chosen[256];
    const int count = select_colors_rgb(chosen, histogram.data());
    // Remembers the answer for each cell of 5 bits a channel (32 * 32 * 32 = 32768), with -1 for a
    // cell not met yet, so the search through the chosen colours runs once for a cell and not for
    // every pixel.
    std::vector<int16_t> nearest(32768, -1);
    for (Image& cel : cels)
        for (RGBA& p : cel.pixels) {
            if (p.alpha == 0) continue;
            const size_t key = (size_t(p.red >> 3) << 10) | (size_t(p.green >> 3) << 5) | size_t(p.blue >> 3);
            if (nearest[key] < 0) {
                // The search uses the middle of the cell and not the pixel itself: a red of 203 is
                // in cell 25, which covers 200 to 207, and is looked up as 204. The answer is
                // therefore the same whichever pixel of the cell comes first.
                const long r = (p.red & ~7) + 4, g = (p.green & ~7) + 4, b = (p.blue & ~7) + 4;
                long best = -1;
                for (int i = 0; i < count; ++i) {
                    const long dr = r - chosen[i].red, dg = g - chosen[i].green, db = b - chosen[i].blue;
                    // A squared distance in which green differences weigh most and blue ones
                    // least. EncodeLoops uses the same weights when it merges a colour. On a tie
                    // the earlier colour stays.
                    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    if (best < 0 || d < best) best = d, nearest[key] = static_cast<int16_t>(i);
                }
            }
            const int index = nearest[key];
            // Just the colour is replaced; the alpha is kept, so soft edges stay soft.
            p = RGBA{chosen[index].red, chosen[index].green, chosen[index].blue, p.alpha};
        }
    // Counted again from the rewritten pixels: a chosen colour that no pixel ended up with is left
    // out, so the palette can be smaller than count.
    return CommonestFirst(cels);
}

// Turns the loops into the bytes of one TEX sprite. It takes them by value because the cels are
// changed and moved out. The shifts have an effect just when trim is off. Throws
// std::runtime_error if the builder refuses a loop or a cel.
std::vector<uint8_t> EncodeLoops(std::vector<std::vector<Image>> loops, bool trim, int shiftX, int shiftY) {
    // One flat list, so that the palette is worked out over the whole sprite. The cels are moved
    // into it, and loops is used afterwards just for the number of cels in each loop.
    std::vector<Image> all;
    for (std::vector<Image>& loop : loops)
        for (Image& cel : loop) {
            // Colour under full transparency is never shown.
            for (RGBA& p : cel.pixels)
                if (p.alpha == 0) p = RGBA{};
            // Has to come before the palette is made, so that any pixel it changes is counted with
            // its new colour.
            BreakMarkerRows(cel);
            all.push_back(std::move(cel));
        }
    std::vector<RGB> palette = ReduceColours(all);
    // ReduceColours returns at most 256 colours, so taking one away is enough. It is the last
    // entry because the palette is sorted by use.
    if (palette.size() > 255) {
        // The builder takes a given palette of at most 255 entries: the
        // rarest colour joins its nearest neighbour.
        const RGB gone = palette.back();
        // Removed before the search, or the colour would find itself as its nearest neighbour.
        palette.pop_back();
        int best = 0;
        long bestDistance = -1;
        for (size_t i = 0; i < palette.size(); ++i) {
            const long dr = long(gone.red) - palette[i].red, dg = long(gone.green) - palette[i].green,
                       db = long(gone.blue) - palette[i].blue;
            const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
            if (bestDistance < 0 || d < bestDistance) best = static_cast<int>(i), bestDistance = d;
        }
        // The pixels must follow the palette: any that kept the dropped colour would no longer
        // have an entry of their own.
        for (Image& cel : all)
            for (RGBA& p : cel.pixels)
                if (p.alpha != 0 && p.red == gone.red && p.green == gone.green && p.blue == gone.blue)
                    p = RGBA{palette[size_t(best)].red, palette[size_t(best)].green, palette[size_t(best)].blue, p.alpha};
    }
    TEX tex;
    // The count is passed as an unsigned char, which holds 255 but would turn 256 into 0; the
    // merge above keeps it in range.
    tex.SetPalette(palette.data(), static_cast<unsigned char>(palette.size()));
    size_t next = 0;
    for (size_t l = 0; l < loops.size(); ++l) {
        // The first loop needs no AddLoop call; it is made just for the loops after it.
        if (l > 0 && !tex.AddLoop()) throw std::runtime_error("the TEX builder refused a loop");
        // next is not reset between loops, as it walks the flat list in the order it was filled:
        // after a first loop of 4 cels, cel 0 of the second loop is all[4].
        for (size_t k = 0; k < loops[l].size(); ++k, ++next) {
            Image& cel = all[next];
            if (!tex.AddCel(cel.pixels.data(), cel.width, cel.height, 4, trim))
                throw std::runtime_error("the TEX builder refused a cel");
            // This acts on the cel added last, so it has to follow its AddCel directly.
            if (!trim && (shiftX != 0 || shiftY != 0)) tex.SetLastCelOffsets(shiftX, shiftY);
        }
    }
    return tex.Write();
}

// A sprite of one loop with one cel. It is not trimmed, so the picture keeps its full size even
// where its borders are transparent.
void AddPicture(Pack& pack, int number, Image image) {
    std::vector<std::vector<Image>> loops(1);
    loops[0].push_back(std::move(image));
    AddLoopSprite(pack, number, std::move(loops), false);
}

void AddLoopSprite(Pack& pack, int number, std::vector<std::vector<Image>> loops, bool trim, int shiftX,
                   int shiftY) {
    // The loops are moved on, since EncodeLoops uses them up. If encoding throws, nothing is added
    // to the pack.
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodeLoops(std::move(loops), trim, shiftX, shiftY));
}

}  // namespace lobbypaint
