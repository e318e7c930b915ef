/*
 * Draws the pictures of the help dialogs with Cairo and adds them to the resource pack.
 * AddHelpDialogViews is the one entry point: each picture is painted on its own Canvas, turned
 * into an Image and encoded under a kit number. Small helpers for text, tiles and icons sit below
 * the functions that compose whole pictures, and take the canvas by reference. They share its
 * Cairo state, so clips, scales and fill rules are undone before returning. A font face keeps the
 * pixel size last set on it, so the size is set before text is measured or drawn.
 */
#include "mkresources/shell/HelpDialogArt.h"

#include <cmath>
#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

// Top and bottom ends of vertical gradients. The felt pair fills both the players tile and the
// strip behind the legend's chips, so a change shows in both.
constexpr Colour kHelpFeltTop{34, 138, 82};
constexpr Colour kHelpFeltBottom{10, 64, 38};
constexpr Colour kHelpWineTop{150, 34, 52};
constexpr Colour kHelpWineBottom{72, 12, 26};
constexpr Colour kHelpPlumTop{104, 60, 150};
constexpr Colour kHelpPlumBottom{46, 22, 80};

// Widens byte by byte, so the text must be plain ASCII. A UTF-8 character of several bytes would
// turn into several wrong code points.
std::u32string HelpWide(const std::string& s) { return std::u32string(s.begin(), s.end()); }

// Renders the whole line just to measure it, at the face's current pixel size. Set the size first,
// or the width won't match what HelpText draws.
int HelpTextWidth(FontFace& face, const std::string& text) { return RenderLine(face, HelpWide(text)).width; }

// A line of text with its top at y; returns its width.
int HelpText(Canvas& c, FontFace& face, const std::string& text, double x, double y, const Colour& ink) {
    const TextMask m = RenderLine(face, HelpWide(text));
    // Whole-pixel positions keep the glyph coverage from being resampled and blurred, even when a
    // caller centres text on a half pixel.
    c.DrawMask(m.coverage, m.width, m.height, std::round(x), std::round(y), ink);
    return m.width;
}

// Words wrapped into `width`; returns the y under the last line.
double HelpParagraph(Canvas& c, FontFace& face, const std::string& text, double x, double y, int width,
                     int lineHeight, const Colour& ink) {
    std::string line, word;
    // Draws the pending line and moves y, the function's own copy, down by one line. An empty line
    // draws nothing and takes no height, so empty text returns y unchanged.
    auto flush = [&] {
        if (line.empty()) return;
        HelpText(c, face, line, x, y, ink);
        y += lineHeight;
        line.clear();
    };
    // Runs one step past the end so that the last word is finished by the same branch that handles
    // a space.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ' ') {
            word += text[i];
            continue;
        }
        const std::string tried = line.empty() ? word : line + " " + word;
        // The test needs a non-empty line, so a single word wider than `width` gets a line of its
        // own and overhangs rather than being split or looping.
        if (!line.empty() && HelpTextWidth(face, tried) > width) {
            flush();
            line = word;
        } else {
            line = tried;
        }
        word.clear();
    }
    // The last line is still pending here, because the loop draws a line only when the next word
    // doesn't fit.
    flush();
    return y;
}

// A raised tile: soft shadow, a lit gradient, a gold rim and a sheen on
// its upper half.
void HelpTile(Canvas& c, double x, double y, double w, double h, double radius, const Colour& top,
              const Colour& bottom) {
    c.RoundedRect(x + 1.5, y + 2.5, w, h, radius);
    c.SetColour(kBlack.WithAlpha(70));
    c.Fill();
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y, y + h, {top, bottom});
    c.Fill();
    // The clip keeps the glow inside the rounded corners, and the save and restore pair stops it
    // from limiting later drawing.
    cairo_save(c.cr());
    c.RoundedRect(x, y, w, h, radius);
    cairo_clip(c.cr());
    lobbypaint::EvenGlow(c, x + w * 0.5, y + h * 0.3, std::max(w, h) * 0.6, kWhite, 0.18);
    cairo_restore(c.cr());
    c.RoundedRect(x + 2, y + 2, w - 4, h * 0.42, radius - 1);
    // The gradient reaches zero alpha about where the sheen's shape ends, so no lower edge shows.
    // With y 7 and h 68 the shape ends at 37.56 and the fade at 37.6.
    c.SetVerticalGradient(y, y + h * 0.45, {kWhite.WithAlpha(60), kWhite.WithAlpha(0)});
    c.Fill();
    c.RoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, radius);
    c.SetColour(kGold);
    c.Stroke(1.2);
}

// ---- icons, each centred on (cx, cy) in a box about s wide ----------------------------

void HelpBust(Canvas& c, double cx, double cy, double s, const Colour& coat) {
    cairo_t* cr = c.cr();
    // Shoulders.
    cairo_move_to(cr, cx - 0.5 * s, cy + 0.55 * s);
    // Two mirrored curves rise from the lower corners to the neck at cx. The head is painted later
    // and covers the join.
    cairo_curve_to(cr, cx - 0.5 * s, cy + 0.05 * s, cx - 0.25 * s, cy - 0.02 * s, cx, cy - 0.02 * s);
    cairo_curve_to(cr, cx + 0.25 * s, cy - 0.02 * s, cx + 0.5 * s, cy + 0.05 * s, cx + 0.5 * s, cy + 0.55 * s);
    cairo_close_path(cr);
    c.SetVerticalGradient(cy, cy + 0.55 * s, {coat.Lighter(0.25), coat.Lighter(-0.2)});
    c.Fill();
    // Collar.
    cairo_move_to(cr, cx - 0.12 * s, cy - 0.01 * s);
    cairo_line_to(cr, cx, cy + 0.2 * s);
    cairo_line_to(cr, cx + 0.12 * s, cy - 0.01 * s);
    cairo_close_path(cr);
    c.SetColour(kCream);
    c.Fill();
    // Head.
    cairo_arc(cr, cx, cy - 0.25 * s, 0.21 * s, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - 0.46 * s, cy - 0.04 * s, {Colour{250, 222, 196}, Colour{214, 168, 136}});
    c.Fill();
    // Cairo's y axis points down, so angles from pi to 2 pi run over the top of the head. The
    // thick stroke along this arc forms the hair.
    cairo_arc(cr, cx, cy - 0.3 * s, 0.215 * s, M_PI * 1.05, M_PI * 1.95);
    c.SetColour(Colour{70, 44, 30});
    c.Stroke(0.12 * s);
}

// The side figures go first, so the larger middle one overlaps them and stands in front.
void HelpPlayersIcon(Canvas& c, double cx, double cy, double s) {
    HelpBust(c, cx - 0.3 * s, cy + 0.02 * s, 0.62 * s, Colour{150, 40, 50});
    HelpBust(c, cx + 0.3 * s, cy + 0.02 * s, 0.62 * s, Colour{40, 110, 70});
    HelpBust(c, cx, cy + 0.1 * s, 0.78 * s, kNavyLight);
}

// Walks the rim in 2 * teeth equal steps, even steps at the outer radius and odd ones at 0.78 of
// it. Nine teeth give 18 steps of 20 degrees. `turn` is the starting angle in radians.
void HelpGear(Canvas& c, double cx, double cy, double r, int teeth, double turn) {
    cairo_t* cr = c.cr();
    const double inner = r * 0.78;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = turn + i * M_PI / teeth;
        const double a1 = a0 + M_PI / teeth;
        const double rr = i % 2 == 0 ? r : inner;
        // Pulling both ends of a step in by 0.08 radians leaves a gap to the next step, and the
        // line across it becomes the tooth's sloping flank. The first call has no current point
        // and so acts as a move.
        cairo_line_to(cr, cx + rr * std::cos(a0 + 0.08), cy + rr * std::sin(a0 + 0.08));
        cairo_line_to(cr, cx + rr * std::cos(a1 - 0.08), cy + rr * std::sin(a1 - 0.08));
    }
    cairo_close_path(cr);
    // Without a new sub-path, Cairo would join the rim to the hole with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc_negative(cr, cx, cy, r * 0.32, 2 * M_PI, 0);
    // Even-odd filling leaves the inner circle open as the axle hole. The path is kept so that one
    // stroke outlines both rim and hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.SetVerticalGradient(cy - r, cy + r, {kGoldLight, kGold, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep.Lighter(-0.4));
    c.Stroke(1);
    // The fill rule belongs to the shared context and would otherwise carry over into later fills
    // on this canvas.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

// The centres lie about 0.47 s apart while the radii add up to 0.53 s, so the gears overlap, with
// the small one on top.
void HelpSettingsIcon(Canvas& c, double cx, double cy, double s) {
    HelpGear(c, cx - 0.1 * s, cy - 0.05 * s, 0.34 * s, 9, 0.1);
    HelpGear(c, cx + 0.27 * s, cy + 0.24 * s, 0.19 * s, 7, 0.4);
}

void HelpRulesIcon(Canvas& c, FontLibrary& fonts, double cx, double cy, double s) {
    cairo_t* cr = c.cr();
    // Here w is the width of one page, not of the open book, which spans cx - w to cx + w.
    const double w = 0.46 * s, h = 0.6 * s, top = cy - 0.3 * s;
    // Cover.
    c.RoundedRect(cx - w - 0.05 * s, top + 0.04 * s, 2 * w + 0.1 * s, h + 0.06 * s, 3);
    c.SetColour(Colour{120, 28, 40});
    c.Fill();
    // Both pages come from one outline mirrored about the spine by the sign of `side`. The
    // gradient runs outward from cx, so each page is shaded at the spine.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx, top + 0.05 * s);
        cairo_curve_to(cr, cx + side * 0.2 * s, top - 0.04 * s, cx + side * 0.35 * s, top, cx + side * w, top);
        cairo_line_to(cr, cx + side * w, top + h);
        cairo_curve_to(cr, cx + side * 0.35 * s, top + h - 0.02 * s, cx + side * 0.2 * s, top + h - 0.04 * s, cx,
                       top + h + 0.03 * s);
        cairo_close_path(cr);
        c.SetHorizontalGradient(cx, cx + side * w, {kIvoryShade, kWhite});
        cairo_fill_preserve(cr);
        c.SetColour(kGrey);
        c.Stroke(0.8);
        // Lines of print.
        for (int l = 0; l < 4; ++l) {
            // The print starts 0.3 s below the page top to clear the suit signs, and its fourth
            // line lies at 0.51 s, still inside the 0.6 s page.
            const double ly = top + 0.3 * s + l * 0.07 * s;
            cairo_move_to(cr, cx + side * 0.08 * s, ly);
            cairo_line_to(cr, cx + side * (w - 0.07 * s), ly);
        }
        c.SetColour(kGrey.WithAlpha(170));
        c.Stroke(1);
    }
    FontFace& face = fonts.Face(kSans);
    // The cast drops the fraction: the panel passes s = 64, so 12.8 becomes 12 pixels.
    face.SetPixelSize(static_cast<int>(0.2 * s));
    // U+2660 is the spade and U+2665 the heart. Each is centred on its page, a quarter of the
    // book's width from the spine, using its own mask width.
    const TextMask spade = RenderLine(face, std::u32string(1, 0x2660));
    c.DrawMask(spade.coverage, spade.width, spade.height, std::round(cx - w / 2 - spade.width / 2.0),
               std::round(top + 0.06 * s), kInk);
    const TextMask heart = RenderLine(face, std::u32string(1, 0x2665));
    c.DrawMask(heart.coverage, heart.width, heart.height, std::round(cx + w / 2 - heart.width / 2.0),
               std::round(top + 0.06 * s), kRed);
}

// ---- getting started ---------------------------------------------------------------------

// The panel pictures stand in a 203 x 82 box, left of its text at x 94.
constexpr int kHelpPanelPictureWidth = 92;
constexpr int kHelpPanelPictureHeight = 82;

enum class HelpPanelIcon { Players, Settings, Rules };

Image DrawHelpPanelPicture(FontLibrary& fonts, HelpPanelIcon icon) {
    Canvas c(kHelpPanelPictureWidth, kHelpPanelPictureHeight);
    // The margins of 6 and 7 pixels leave room for the tile's shadow, which falls 1.5 to the right
    // and 2.5 down.
    const double x = 6, y = 7, w = 80, h = 68;
    const Colour top = icon == HelpPanelIcon::Players ? kHelpFeltTop
                       : icon == HelpPanelIcon::Settings ? kNavyLight
                                                         : kHelpWineTop;
    const Colour bottom = icon == HelpPanelIcon::Players ? kHelpFeltBottom
                          : icon == HelpPanelIcon::Settings ? kNavyDark
                                                            : kHelpWineBottom;
    HelpTile(c, x, y, w, h, 8, top, bottom);
    // The icon may be larger than the tile. The front player's shoulders reach down to about y
    // 76.6 while the tile ends at 75, so the clip cuts them off at its foot.
    cairo_save(c.cr());
    c.RoundedRect(x, y, w, h, 8);
    cairo_clip(c.cr());
    const double cx = x + w / 2, cy = y + h / 2 + 2;
    switch (icon) {
    case HelpPanelIcon::Players: HelpPlayersIcon(c, cx, cy + 4, 56); break;
    case HelpPanelIcon::Settings: HelpSettingsIcon(c, cx, cy, 60); break;
    case HelpPanelIcon::Rules: HelpRulesIcon(c, fonts, cx, cy + 4, 64); break;
    }
    cairo_restore(c.cr());
    return c.ToImage();
}

// ---- the legend -------------------------------------------------------------------------

Image DrawLegendBackground() {
    const int w = kit::kLegendWidth, h = kit::kLegendHeight;
    Image plain = DrawDialogBackground(w, h);
    Canvas c(plain.width, plain.height);
    c.DrawImage(plain, 0, 0);
    // A band under the pages for the buttons, with an engraved edge.
    cairo_save(c.cr());
    // Clipping to the rounded frame keeps the square-cornered band out of the two lower corners.
    c.RoundedRect(2, 2, w - 4, h - 4, 6);
    cairo_clip(c.cr());
    cairo_rectangle(c.cr(), 2, h - 52, w - 4, 50);
    c.SetVerticalGradient(h - 52, h, {kIvoryShade, kIvoryShade.Lighter(-0.08)});
    c.Fill();
    cairo_restore(c.cr());
    // A dark line with a light one a pixel lower and to the right reads as a groove cut into the
    // surface.
    cairo_rectangle(c.cr(), 8, h - 53, w - 16, 1);
    c.SetColour(kEngraveDark);
    c.Fill();
    cairo_rectangle(c.cr(), 9, h - 52, w - 16, 1);
    c.SetColour(kEngraveLight);
    c.Fill();
    return c.ToImage();
}

// One card of the legend. The icon is a plain function called with the card's icon centre, so
// icons that draw no text still take the font library to fit the signature.
struct LegendRow {
    std::string name, text;
    void (*icon)(Canvas&, FontLibrary&, double, double);
};

void LegendDealerIcon(Canvas& c, FontLibrary& fonts, double cx, double cy) {
    cairo_arc(c.cr(), cx + 1, cy + 2, 17, 0, 2 * M_PI);
    c.SetColour(kBlack.WithAlpha(70));
    c.Fill();
    cairo_arc(c.cr(), cx, cy, 17, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - 17, cy + 17, {kWhite, kIvoryShade});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGrey);
    c.Stroke(1);
    FontFace& face = fonts.Face(kSerifBold);
    face.SetPixelSize(18);
    // Centred by the size of the rendered mask, so another letter or pixel size needs no new
    // offsets.
    const TextMask m = RenderLine(face, HelpWide("D"));
    c.DrawMask(m.coverage, m.width, m.height, std::round(cx - m.width / 2.0), std::round(cy - m.height / 2.0), kInk);
}

void LegendStarIcon(Canvas& c, FontLibrary&, double cx, double cy) {
    cairo_t* cr = c.cr();
    // Ten points 36 degrees apart alternate between radius 18 and 7.5, starting at -pi/2 so that a
    // tip points up. The tips reach 18 up but only about 14.6 down, so the star is set one pixel
    // lower.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double r = i % 2 == 0 ? 18 : 7.5;
        cairo_line_to(cr, cx + r * std::cos(a), cy + 1 + r * std::sin(a));
    }
    cairo_close_path(cr);
    c.SetVerticalGradient(cy - 18, cy + 18, {kGoldLight, kGold, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep.Lighter(-0.4));
    c.Stroke(1);
}

void LegendPlateIcon(Canvas& c, FontLibrary&, double cx, double cy) {
    // The glow goes down before the plate, which hides its middle and leaves the light around the
    // edge.
    lobbypaint::EvenGlow(c, cx, cy, 30, kGoldLight, 0.7);
    c.RoundedRect(cx - 20, cy - 11, 40, 22, 5);
    c.SetVerticalGradient(cy - 11, cy + 11, {kNavyLight, kNavyDark});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold);
    c.Stroke(1.5);
}

void LegendChip(Canvas& c, double cx, double cy, const Colour& colour) {
    // Light chips get navy marks and the others cream ones. The near-black chip sums to 96 and the
    // purple one to 336, both well below the limit of 600.
    const bool light = colour.r + colour.g + colour.b > 600;
    cairo_arc(c.cr(), cx + 1, cy + 2, 18, 0, 2 * M_PI);
    c.SetColour(kBlack.WithAlpha(70));
    c.Fill();
    cairo_arc(c.cr(), cx, cy, 18, 0, 2 * M_PI);
    c.SetColour(colour);
    c.Fill();
    for (int k = 0; k < 8; ++k) {
        const double a = k * M_PI / 4;
        // Each mark is a short arc stroked 5 wide at radius 15, so it covers 12.5 to 17.5 and
        // stays inside the rim at 18. Stroking inside the loop keeps Cairo from joining the marks
        // with lines.
        cairo_arc(c.cr(), cx, cy, 15, a - 0.16, a + 0.16);
        c.SetColour(light ? kNavyLight : kCream.WithAlpha(230));
        c.Stroke(5);
    }
    cairo_arc(c.cr(), cx, cy, 18, 0, 2 * M_PI);
    c.SetColour(colour.Lighter(-0.4));
    c.Stroke(1);
    cairo_arc(c.cr(), cx, cy, 10, 0, 2 * M_PI);
    c.SetColour(colour.Lighter(light ? -0.04 : 0.2));
    cairo_fill_preserve(c.cr());
    c.SetColour(light ? kNavyLight.WithAlpha(200) : kCream.WithAlpha(200));
    c.Stroke(1);
}

void LegendStackIcon(Canvas& c, FontLibrary&, double cx, double cy) {
    for (int k = 0; k < 5; ++k) {
        // Discs are painted from the bottom at cy + 12 up to cy - 12, so each covers the back of
        // the one below.
        const double y = cy + 12 - k * 6;
        cairo_save(c.cr());
        cairo_translate(c.cr(), cx, y);
        cairo_scale(c.cr(), 18, 6);
        cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
        // The scale turns a unit circle into a 36 by 12 ellipse. Restoring keeps the path but
        // drops the scale, which would otherwise distort the gradient or stroke width that
        // follows.
        cairo_restore(c.cr());
        c.SetColour(k % 2 ? kRed : kRed.Lighter(-0.25));
        c.Fill();
    }
    cairo_save(c.cr());
    // Repaints the fifth disc's place, cy - 12, in a lighter red with a cream outline as the
    // stack's top face.
    cairo_translate(c.cr(), cx, cy - 12);
    cairo_scale(c.cr(), 18, 6);
    cairo_arc(c.cr(), 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(c.cr());
    c.SetColour(kRed.Lighter(0.15));
    cairo_fill_preserve(c.cr());
    c.SetColour(kCream);
    c.Stroke(1);
}

void LegendCheerIcon(Canvas& c, FontLibrary&, double cx, double cy) {
    cairo_arc(c.cr(), cx, cy, 16, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - 16, cy + 16, {kGreen.Lighter(0.25), kGreen.Lighter(-0.3)});
    c.Fill();
    cairo_move_to(c.cr(), cx - 8, cy + 4);
    cairo_line_to(c.cr(), cx, cy - 6);
    cairo_line_to(c.cr(), cx + 8, cy + 4);
    cairo_close_path(c.cr());
    c.SetColour(kWhite);
    c.Fill();
}

void LegendTeaseIcon(Canvas& c, FontLibrary&, double cx, double cy) {
    cairo_arc(c.cr(), cx, cy, 16, 0, 2 * M_PI);
    c.SetVerticalGradient(cy - 16, cy + 16, {kRed.Lighter(0.25), kRed.Lighter(-0.3)});
    c.Fill();
    cairo_move_to(c.cr(), cx - 8, cy - 4);
    cairo_line_to(c.cr(), cx, cy + 6);
    cairo_line_to(c.cr(), cx + 8, cy - 4);
    cairo_close_path(c.cr());
    c.SetColour(kWhite);
    c.Fill();
}

// The badges are 32 wide but only 18 apart, so the right one overlaps the left by 14 pixels.
void LegendRunIcon(Canvas& c, FontLibrary& fonts, double cx, double cy) {
    LegendCheerIcon(c, fonts, cx - 9, cy);
    LegendCheerIcon(c, fonts, cx + 9, cy);
}

// The title band's words and the page's heading; returns the y under it.
double LegendHeading(Canvas& c, FontLibrary& fonts, int page, const std::string& heading) {
    FontFace& title = fonts.Face(kSerifBold);
    title.SetPixelSize(16);
    HelpText(c, title, "Table Legend", 12, 8, kGoldLight);
    FontFace& small = fonts.Face(kSans);
    small.SetPixelSize(12);
    // `page` counts from 0, so page 0 reads "Page 1 of 3". The total is fixed text and has to
    // change together with the list of pages.
    const std::string count = "Page " + std::to_string(page + 1) + " of 3";
    // Right-aligned by subtracting the measured width, which is why the 12 pixel size is set
    // beforehand.
    HelpText(c, small, count, kit::kLegendWidth - 16 - HelpTextWidth(small, count), 10, kCream);
    title.SetPixelSize(20);
    HelpText(c, title, heading, 28, 46, kNavy);
    cairo_rectangle(c.cr(), 28, 74, kit::kLegendWidth - 56, 1);
    c.SetColour(kGold);
    c.Fill();
    // A fixed start for the content, 14 pixels below the rule at y 74.
    return 88;
}

// Cards are 82 tall and 94 apart, so three cards from y 88 start at 88, 182 and 276 and end at
// 358. The text has room for two lines of 17; a third would run to y + 85, past the card.
void LegendRows(Canvas& c, FontLibrary& fonts, double y, const std::vector<LegendRow>& rows) {
    FontFace& bold = fonts.Face(kSansBold);
    FontFace& plain = fonts.Face(kSans);
    for (const LegendRow& row : rows) {
        c.RoundedRect(28, y, kit::kLegendWidth - 56, 82, 8);
        c.SetVerticalGradient(y, y + 82, {kWhite.WithAlpha(230), kIvoryShade.WithAlpha(230)});
        cairo_fill_preserve(c.cr());
        c.SetColour(kPanelEdge.WithAlpha(90));
        c.Stroke(1);
        row.icon(c, fonts, 74, y + 41);
        bold.SetPixelSize(15);
        HelpText(c, bold, row.name, 122, y + 12, kInk);
        plain.SetPixelSize(13);
        HelpParagraph(c, plain, row.text, 122, y + 34, kit::kLegendWidth - 180, 17, Colour{60, 64, 84});
        y += 94;
    }
}

Image DrawLegendPage(FontLibrary& fonts, int page) {
    Canvas c(kit::kLegendWidth, kit::kLegendHeight);
    if (page == 0) {
        const double y = LegendHeading(c, fonts, page, "Marks on the Plates");
        LegendRows(c, fonts, y,
                   {{"Dealer", "The white button sits on the plate of the player who deals this hand.",
                     LegendDealerIcon},
                    {"Winner", "A gold star marks the player who took the last hand.", LegendStarIcon},
                    {"Your turn", "The plate of the player who must act now glows until the move is made.",
                     LegendPlateIcon}});
    } else if (page == 1) {
        const double y = LegendHeading(c, fonts, page, "Chips");
        // Colours and values are paired by index, so both arrays must keep the same order and
        // length.
        const Colour colours[5] = {kIvory, kRed, kGreen.Lighter(-0.2), Colour{30, 30, 36}, Colour{120, 56, 160}};
        const char* values[5] = {"1", "5", "25", "100", "500"};
        FontFace& bold = fonts.Face(kSansBold);
        bold.SetPixelSize(15);
        c.RoundedRect(28, y, kit::kLegendWidth - 56, 110, 8);
        c.SetVerticalGradient(y, y + 110, {kHelpFeltTop, kHelpFeltBottom});
        cairo_fill_preserve(c.cr());
        c.SetColour(kGold);
        c.Stroke(1.2);
        for (int i = 0; i < 5; ++i) {
            const double cx = 100 + i * 100;
            LegendChip(c, cx, y + 44, colours[i]);
            HelpText(c, bold, values[i], cx - HelpTextWidth(bold, values[i]) / 2.0, y + 74, kCream);
        }
        FontFace& plain = fonts.Face(kSans);
        plain.SetPixelSize(14);
        HelpParagraph(c, plain,
                      "Every chip shows its value by its colour. Click a chip to add it to your bet; click the bet "
                      "to take the last chip back. Your chips at the table and in the bank are counted together "
                      "on your plate.",
                      36, y + 124, kit::kLegendWidth - 72, 19, Colour{60, 64, 84});
        // The card's place is fixed and doesn't follow the paragraph above. The 66 pixels between
        // them hold three lines of 19; a fourth would run into the card.
        LegendRows(c, fonts, y + 190,
                   {{"Stacks", "Chips of one value stand in one stack, so a glance tells how much is on the table.",
                     LegendStackIcon}});
    } else {
        const double y = LegendHeading(c, fonts, page, "Talking Back");
        LegendRows(c, fonts, y,
                   {{"Cheer", "The green button under a plate gives that player a kind word.", LegendCheerIcon},
                    {"Tease", "The red button teases the player, all in good fun.", LegendTeaseIcon},
                    {"Keep it up", "Several of the same in a row, and someone at the table answers back.",
                     LegendRunIcon}});
    }
    return c.ToImage();
}

// Previous or next: the kit's small button with an arrow on every cel.
std::vector<Image> DrawPageArrowButton(bool next) {
    std::vector<Image> cels = DrawPushButton(32, 28, false);
    for (size_t state = 0; state < cels.size(); ++state) {
        Canvas c(cels[state].width, cels[state].height);
        c.DrawImage(cels[state], 0, 0);
        // Cel 1 moves the arrow one pixel right and down; the other cels keep it at the same spot.
        const double d = state == 1 ? 1 : 0;
        const double cx = 15 + d, cy = 13 + d;
        // The sign mirrors the x offsets only. With d = 0 the next arrow has its tip at x 20 and
        // base at 11, the previous one its tip at 10 and base at 19.
        const double dir = next ? 1 : -1;
        cairo_move_to(c.cr(), cx - 4 * dir, cy - 7);
        cairo_line_to(c.cr(), cx + 5 * dir, cy);
        cairo_line_to(c.cr(), cx - 4 * dir, cy + 7);
        cairo_close_path(c.cr());
        const Colour ink = state == 2 ? kGrey : state == 3 ? kGoldLight : kCream;
        c.SetColour(ink);
        c.Fill();
        cels[state] = c.ToImage();
    }
    return cels;
}

// ---- statistics -----------------------------------------------------------------------------

// Over the shared sign-in picture (520 x 428): a navy strip for the game
// list's white label, a board behind the game's lines and an emblem under
// the player list.
Image DrawStatisticsPanels(FontLibrary& fonts) {
    Canvas c(520, 428);
    // The label strip above the game list.
    c.RoundedRect(314, 31, 184, 24, 5);
    c.SetVerticalGradient(31, 55, {kNavyLight, kNavy, kNavyDark});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold.WithAlpha(200));
    c.Stroke(1);
    // The board of the page.
    const double bx = 256, by = 90, bw = 252, bh = 284;
    c.RoundedRect(bx, by, bw, bh, 8);
    c.SetVerticalGradient(by, by + bh, {kWhite, kIvoryShade});
    cairo_fill_preserve(c.cr());
    c.SetColour(kPanelEdge.WithAlpha(110));
    c.Stroke(1);
    for (int row = 0; row < 13; ++row) {
        // Thirteen rules 20 pixels apart, from y 117 to 357, inside the board that ends at 374.
        cairo_rectangle(c.cr(), bx + 8, by + 27 + 20 * row, bw - 16, 1);
        c.SetColour(kEngraveDark.WithAlpha(45));
        c.Fill();
    }
    // Faint bars in the board's corner.
    for (int b = 0; b < 4; ++b) {
        // Heights grow 22, 38, 54, 70 from a common foot at y 362. The bars don't touch, so one
        // fill after the loop paints them all evenly.
        const double h = 22 + 16 * b;
        cairo_rectangle(c.cr(), bx + bw - 88 + b * 18, by + bh - 12 - h, 12, h);
    }
    c.SetColour(kNavyLight.WithAlpha(30));
    c.Fill();
    // The player's record: a tile whose dark band carries the title, a
    // small chart and the dialog's "Overall" heading (y 250), and whose
    // plain body takes the overall figures (y 270 to 365).
    const double ex = 14, ey = 214, ew = 238, eh = 158;
    HelpTile(c, ex, ey, ew, eh, 10, kNavyLight, kNavyDark);
    // This clip holds until the title is drawn and keeps the square-edged body within the tile's
    // rounded corners.
    cairo_save(c.cr());
    c.RoundedRect(ex, ey, ew, eh, 10);
    cairo_clip(c.cr());
    // A light body, as under the game's own figures, for their dark text;
    // the light "Overall" heading stays on the dark band.
    constexpr double kBand = 55;
    // The band puts the body's top at 214 + 55 + 1 = 270, where the overall figures begin. Moving
    // the tile or the band means checking both the figures and the "Overall" heading against it.
    cairo_rectangle(c.cr(), ex, ey + kBand + 1, ew, eh - kBand - 1);
    c.SetVerticalGradient(ey + kBand, ey + eh, {kCream.Lighter(0.4), kCream});
    c.Fill();
    cairo_rectangle(c.cr(), ex, ey + kBand, ew, 1.5);
    c.SetColour(kGold.WithAlpha(200));
    c.Fill();
    const Colour bars[4] = {kHelpFeltTop, kSky, kHelpPlumTop.Lighter(0.2), kRed.Lighter(0.1)};
    for (int b = 0; b < 4; ++b) {
        const double h = 6 + 5 * b;
        // Bars 6 wide stand 9 apart on a foot at y 241, from x 200 to 233, well inside the tile's
        // right edge at 252.
        const double x = ex + ew - 52 + b * 9;
        c.RoundedRect(x, ey + 27 - h, 6, h, 1);
        c.SetVerticalGradient(ey + 27 - h, ey + 27, {bars[b].Lighter(0.3), bars[b].Lighter(-0.2)});
        c.Fill();
    }
    // An open line from x 199 to 235, drawn after the bars so that the trend crosses in front of
    // them.
    cairo_move_to(c.cr(), ex + ew - 53, ey + 20);
    cairo_line_to(c.cr(), ex + ew - 40, ey + 14);
    cairo_line_to(c.cr(), ex + ew - 30, ey + 16);
    cairo_line_to(c.cr(), ex + ew - 17, ey + 7);
    c.SetColour(kGold);
    c.Stroke(2);
    FontFace& face = fonts.Face(kSerifBold);
    face.SetPixelSize(15);
    const std::string words = "Your Record";
    HelpText(c, face, words, ex + 12, ey + 8, kGoldLight);
    cairo_restore(c.cr());
    return c.ToImage();
}

// Under the getting-started tips' heading (186 x 25 at 3 pixels in).
Image DrawTipsHeaderStrip() {
    Canvas c(192, 26);
    // The half-pixel inset lets the 1 pixel stroke fill the outermost pixels exactly instead of
    // being smeared over two.
    c.RoundedRect(0.5, 0.5, 191, 25, 5);
    c.SetVerticalGradient(0, 26, {kNavyLight, kNavy, kNavyDark});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold.WithAlpha(200));
    c.Stroke(1);
    return c.ToImage();
}

void AddHelpPlaced(Pack& pack, int number, Image image) {
    std::vector<Image> cels;
    // Moved in with push_back because a braced list would copy the whole picture.
    cels.push_back(std::move(image));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
}

}  // namespace

// No picture builds on an earlier one here, since each has its own canvas and sets the font sizes
// it needs.
void AddHelpDialogViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, kit::kGettingStartedBackground,
                 OneCel(DrawDialogBackground(kit::kGettingStartedWidth, kit::kGettingStartedHeight)));
    AddKitSprite(pack, kit::kGettingStartedPlayers, OneCel(DrawHelpPanelPicture(fonts, HelpPanelIcon::Players)));
    AddKitSprite(pack, kit::kGettingStartedSettings, OneCel(DrawHelpPanelPicture(fonts, HelpPanelIcon::Settings)));
    AddKitSprite(pack, kit::kRulesPicture, OneCel(DrawHelpPanelPicture(fonts, HelpPanelIcon::Rules)));

    AddKitSprite(pack, kit::kWizardBackground, OneCel(DrawDialogBackground(kit::kWizardWidth, kit::kWizardHeight)));

    AddKitSprite(pack, kit::kLegendBackground, OneCel(DrawLegendBackground()));
    // The index in kLegendPages picks the content: 0 the marks, 1 the chips and any other value
    // the cheering page. A further entry would need its own branch in DrawLegendPage.
    for (size_t p = 0; p < kit::kLegendPages.size(); ++p)
        AddHelpPlaced(pack, kit::kLegendPages[p], DrawLegendPage(fonts, static_cast<int>(p)));
    AddKitSprite(pack, kit::kPagePrevious, DrawPageArrowButton(false));
    AddKitSprite(pack, kit::kPageNext, DrawPageArrowButton(true));

    AddHelpPlaced(pack, kit::kStatisticsPanels, DrawStatisticsPanels(fonts));
    AddKitSprite(pack, kit::kTipsHeaderStrip, OneCel(DrawTipsHeaderStrip()));
}
