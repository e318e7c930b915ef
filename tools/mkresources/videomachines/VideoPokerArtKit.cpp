/*
 * Draws the video poker machine's glass, buttons, bill slot and cards with cairo and returns them
 * as images for the caller to pack. Pieces that belong at a fixed place on the machine are each
 * drawn on a transparent full-screen canvas in screen coordinates, while the cards and the wild
 * banner get canvases of their own size. The pay table and its lights both take their geometry
 * from the same PayGrid, which is what makes the lights land on the right cells. Lettering passes
 * through Text, which sets the shared font face's size anew for each line.
 */
#include "mkresources/videomachines/VideoPokerArtKit.h"

#include <cairo.h>

#include <cmath>

#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"
#include "games/videopoker/VideoPokerPayTable.h"

namespace vpart {

using namespace theme;

namespace {

// Fixed-place art uses the whole screen as its canvas, so x and y go in unchanged and the cels of
// a set line up when laid over each other.
constexpr int kScreenW = 640;
constexpr int kScreenH = 480;

// Each byte becomes one code point, so labels must be plain ASCII; a multi-byte UTF-8 character
// would turn into several wrong ones.
std::u32string Wide(const std::string& s) { return std::u32string(s.begin(), s.end()); }

}  // namespace

void Text(Canvas& c, FontFace& face, int pixels, const std::string& text, double x, double centreY,
          const Colour& colour, Align align) {
    if (text.empty()) return;
    // The size has to be set before both the rendering and CapHeight, because the face is shared
    // and may still hold the size of an earlier caller.
    face.SetPixelSize(pixels);
    const TextMask m = RenderLine(face, Wide(text));
    const double cap = face.CapHeight();
    double left = x;
    if (align == Align::Centre) left = x - m.width / 2.0;
    if (align == Align::Right) left = x - m.width;
    // The baseline goes half a capital's height below centreY, and the mask's own baseline offset
    // is taken off to find its top. With centreY 100, capitals 10 high and a baseline 14 down the
    // mask, top is 91 and the capitals span 95 to 105. Rounding keeps the glyphs on whole pixels.
    const double top = std::round(centreY + cap / 2.0 - m.baseline);
    c.DrawMask(m.coverage, m.width, m.height, std::round(left), top, colour);
}

void ShadowText(Canvas& c, FontFace& face, int pixels, const std::string& text, double x, double centreY,
                const Colour& colour, Align align) {
    // The shadow goes down first so that the real text covers it, leaving only the offset edge
    // visible.
    Text(c, face, pixels, text, x + 1, centreY + 1, Colour{0, 0, 0, 170}, align);
    Text(c, face, pixels, text, x, centreY, colour, align);
}

void DrawScaled(Canvas& c, const Image& image, double x, double y, double w, double h) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // Moving before scaling keeps x and y in the caller's units; the other way round they would be
    // stretched too. The image must have a width and height above zero, since both are divisors
    // below.
    cairo_translate(cr, x, y);
    cairo_scale(cr, w / image.width, h / image.height);
    c.DrawImage(image, 0, 0);
    cairo_restore(cr);
}

void ChromeBezel(Canvas& c, double x, double y, double w, double h, double radius, double t) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // With the even-odd rule the inner rectangle cuts a hole in the outer one, so the gradient
    // fills only the band of width t and whatever is already in the box stays. The restore puts
    // the usual rule back.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.RoundedRect(x - t, y - t, w + 2 * t, h + 2 * t, radius + t);
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y - t, y + h + t,
                          {Colour{250, 252, 255}, Colour{150, 158, 172}, Colour{232, 236, 244}, Colour{96, 102, 116},
                           Colour{210, 214, 224}});
    c.Fill();
    cairo_restore(cr);
    // Half-pixel offsets centre a one-pixel line on a pixel row when the box has whole
    // coordinates, which keeps the outline crisp.
    c.RoundedRect(x - t + 0.5, y - t + 0.5, w + 2 * t - 1, h + 2 * t - 1, radius + t);
    c.SetColour(Colour{40, 44, 56, 200});
    c.Stroke(1);
    c.RoundedRect(x - 0.5, y - 0.5, w + 1, h + 1, radius);
    c.SetColour(Colour{20, 22, 30, 220});
    c.Stroke(1);
}

void SmokedGlass(Canvas& c, double x, double y, double w, double h, double radius) {
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y, y + h, {Colour{26, 30, 44}, Colour{8, 10, 18}, Colour{14, 16, 26}});
    c.Fill();
    // A faint reflection across the upper part.
    cairo_t* cr = c.cr();
    // A cairo clip can only shrink until the state is restored, so the save here is what lets
    // later drawing reach outside the glass.
    cairo_save(cr);
    c.RoundedRect(x, y, w, h, radius);
    cairo_clip(cr);
    cairo_move_to(cr, x, y);
    // The slanted edge runs from 55% of the width at the top to 35% at the bottom; on glass 200
    // wide that is 110 down to 70.
    cairo_line_to(cr, x + w * 0.55, y);
    cairo_line_to(cr, x + w * 0.35, y + h);
    cairo_line_to(cr, x, y + h);
    cairo_close_path(cr);
    c.SetColour(Colour{255, 255, 255, 10});
    c.Fill();
    cairo_restore(cr);
}

// ---- The pay table ------------------------------------------------------------------------------------

Image DrawPayTable(FontLibrary& fonts, int type, const PayGrid& g) {
    Canvas c(kScreenW, kScreenH);
    cairo_t* cr = c.cr();
    // The type indexes the pay table arrays without a check, so it must be a valid machine type.
    const int rows = vp_pay_table::kRowCount[type];
    // Deep blue glass with a bright rim.
    c.RoundedRect(g.x, g.y, g.w, g.h, 6);
    c.SetVerticalGradient(g.y, g.y + g.h, {Colour{16, 34, 120}, Colour{6, 14, 70}, Colour{10, 22, 96}});
    c.Fill();
    // The title band: the machine's name in gold.
    c.RoundedRect(g.x + 3, g.y + 3, g.w - 6, g.titleH - 4, 4);
    c.SetVerticalGradient(g.y, g.y + g.titleH, {Colour{120, 20, 30}, Colour{60, 6, 16}});
    c.Fill();
    FontFace& bold = fonts.Face(kSansBold);
    ShadowText(c, bold, g.fontPx + 3, vp_pay_table::kMachineNames[type], g.x + g.w / 2, g.y + g.titleH / 2 + 1,
               kGoldLight, Align::Centre);
    // Column rules and alternate row shading.
    for (int r = 0; r < rows; ++r) {
        if (r % 2 == 1) {
            cairo_rectangle(cr, g.x + 3, g.RowY(rows, r), g.w - 6, g.RowH(rows));
            c.SetColour(Colour{255, 255, 255, 14});
            c.Fill();
        }
    }
    // Credits count from 1, as ColX expects. With x 20, w 600 and nameW 200, a column is 80 wide,
    // so the rules stand at 220, 300, 380, 460 and 540, and the fifth column ends at the grid's
    // right edge, 620.
    for (int k = 1; k <= 5; ++k) {
        const double x = g.ColX(k);
        cairo_move_to(cr, x + 0.5, g.y + g.titleH + 2);
        cairo_line_to(cr, x + 0.5, g.y + g.h - 3);
        c.SetColour(Colour{120, 160, 255, 90});
        c.Stroke(1);
    }
    for (int r = 0; r < rows; ++r) {
        const double cy = g.RowY(rows, r) + g.RowH(rows) / 2;
        const Colour nameInk = r == 0 ? Colour{255, 236, 120} : Colour{255, 214, 64};
        ShadowText(c, bold, g.fontPx, vp_pay_table::kRowNames[type][r], g.x + 10, cy, nameInk, Align::Left);
        for (int k = 1; k <= 5; ++k) {
            const int pays = vp_pay_table::Payout(type, r, k);
            const bool top = r == 0 && k == 5;
            // Right alignment 8 pixels inside the column's far edge keeps the units digits under
            // each other whatever the length of the number.
            ShadowText(c, bold, g.fontPx, std::to_string(pays), g.ColX(k) + g.ColW() - 8, cy,
                       top ? Colour{255, 90, 90} : kWhite, Align::Right);
        }
    }
    c.RoundedRect(g.x + 0.5, g.y + 0.5, g.w - 1, g.h - 1, 6);
    c.SetColour(Colour{150, 190, 255, 200});
    c.Stroke(1);
    return c.ToImage();
}

// The order of the cels is a contract with whoever picks them: row r has its band at 5 + 6r and
// its cell for k credits at 5 + 6r + k, so row 2 at 3 credits is cel 20. The row count must equal
// that of the table drawn beneath, because RowH divides the height by it.
std::vector<Image> DrawPayLights(const PayGrid& g, int rows) {
    std::vector<Image> cels;
    auto box = [&](double x, double y, double w, double h, const Colour& fill, const Colour& edge, double line) {
        Canvas c(kScreenW, kScreenH);
        // The one-pixel inset leaves room for the outer half of a two-pixel edge, so neighbouring
        // boxes do not spill over each other.
        c.RoundedRect(x + 1, y + 1, w - 2, h - 2, 3);
        c.SetColour(fill);
        // Preserving the path lets the same outline be stroked after the fill; a plain fill would
        // clear it.
        cairo_fill_preserve(c.cr());
        c.SetColour(edge);
        c.Stroke(line);
        return c.ToImage();
    };
    const double top = g.y + g.titleH;
    for (int k = 1; k <= 5; ++k)
        cels.push_back(box(g.ColX(k), top, g.ColW(), g.h - g.titleH - 2, Colour{255, 40, 40, 70},
                           Colour{255, 80, 70, 230}, 2));
    for (int r = 0; r < rows; ++r) {
        const double y = g.RowY(rows, r);
        cels.push_back(box(g.x + 2, y, g.w - 4, g.RowH(rows), Colour{255, 255, 160, 46}, Colour{255, 240, 150, 200}, 1.5));
        for (int k = 1; k <= 5; ++k)
            cels.push_back(box(g.ColX(k), y, g.ColW(), g.RowH(rows), Colour{255, 40, 30, 150},
                               Colour{255, 250, 200, 255}, 2));
    }
    return cels;
}

// ---- Buttons and the bill slot -------------------------------------------------------------------------------

std::vector<Image> DrawMachineButton(FontLibrary& fonts, const ButtonLook& look, double x, double y, double w,
                                     double h, int fontPx) {
    std::vector<Image> cels;
    FontFace& bold = fonts.Face(kSansBold);
    for (int state = 0; state < 4; ++state) {
        Canvas c(kScreenW, kScreenH);
        const bool pressed = state == 1;
        const bool disabled = state == 2;
        const bool lit = state == 3;
        const double dy = pressed ? 2 : 0;
        // The chrome collar, then the lit cap.
        c.RoundedRect(x - 3, y - 3, w + 6, h + 6, 9);
        c.SetVerticalGradient(y - 3, y + h + 3, {Colour{236, 240, 248}, Colour{110, 116, 130}, Colour{200, 204, 214}});
        c.Fill();
        Colour base = look.colour;
        if (disabled) base = Mix(base, Colour{60, 62, 70}, 0.75);
        if (lit) base = base.Lighter(0.25);
        if (pressed) base = base.Lighter(-0.2);
        // A pressed cap loses its top two pixels while its bottom edge stays put: with y 400 and h
        // 40 it spans 402 to 440, and the label's centre moves from 420 to 421.
        c.RoundedRect(x, y + dy, w, h - dy, 7);
        c.SetVerticalGradient(y + dy, y + h, {base.Lighter(0.45), base, base.Lighter(-0.35)});
        cairo_fill_preserve(c.cr());
        c.SetColour(base.Lighter(-0.6));
        c.Stroke(1);
        if (!disabled) {
            // The glow of a lit button and its glossy top.
            c.RoundedRect(x + 4, y + dy + 3, w - 8, (h - dy) * 0.42, 5);
            c.SetColour(Colour{255, 255, 255, lit ? 110 : 70});
            c.Fill();
        }
        const Colour ink = disabled ? Colour{120, 122, 130} : Colour{255, 255, 255};
        const std::string label = look.label;
        // Only the first bar splits the label; a second one would be drawn as text. The two halves
        // sit 0.6 of the font size above and below the centre, so at 15 pixels they are 18 apart.
        const size_t bar = label.find('|');
        const double cx = x + w / 2, cy = y + dy + (h - dy) / 2;
        if (bar == std::string::npos) {
            ShadowText(c, bold, fontPx, label, cx, cy, ink, Align::Centre);
        } else {
            ShadowText(c, bold, fontPx, label.substr(0, bar), cx, cy - fontPx * 0.6, ink, Align::Centre);
            ShadowText(c, bold, fontPx, label.substr(bar + 1), cx, cy + fontPx * 0.6, ink, Align::Centre);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image DrawBillSlot(FontLibrary& fonts, double x, double y, double w, double h) {
    Canvas c(kScreenW, kScreenH);
    c.RoundedRect(x, y, w, h, 6);
    c.SetVerticalGradient(y, y + h, {Colour{228, 232, 240}, Colour{120, 126, 140}, Colour{190, 194, 204}});
    c.Fill();
    // The mouth, lit green when it takes bills.
    c.RoundedRect(x + 8, y + h * 0.38, w - 16, 8, 3);
    c.SetColour(Colour{6, 8, 12});
    cairo_fill_preserve(c.cr());
    c.SetColour(Colour{60, 230, 110, 220});
    c.Stroke(1.5);
    FontFace& bold = fonts.Face(kSansBold);
    Text(c, bold, 9, "INSERT", x + w / 2, y + 10, Colour{30, 34, 44}, Align::Centre);
    Text(c, bold, 9, "BILLS", x + w / 2, y + h - 10, Colour{30, 34, 44}, Align::Centre);
    return c.ToImage();
}

std::vector<Image> DrawBillFeed(double x, double y, double w, double h) {
    std::vector<Image> cels;
    const double mouthY = y + h * 0.38;
    for (int cel = 0; cel < 8; ++cel) {
        Canvas c(kScreenW, kScreenH);
        // The bill slides up into the mouth, shorter each cel.
        const double length = (h * 0.55) * (1.0 - cel / 8.0);
        if (length > 1) {
            c.RoundedRect(x + 10, mouthY + 4, w - 20, length, 2);
            c.SetVerticalGradient(mouthY, mouthY + length, {Colour{150, 210, 140}, Colour{90, 160, 90}});
            cairo_fill_preserve(c.cr());
            c.SetColour(Colour{40, 90, 40});
            c.Stroke(1);
        }
        // A cel is added even when the bill was too short to draw, so the animation keeps its
        // eight frames.
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image DrawClickArea(double x, double y, double w, double h) {
    Canvas c(kScreenW, kScreenH);
    cairo_rectangle(c.cr(), x, y, w, h);
    // An alpha of 1 in 255 is all but invisible, yet the pixels are not fully transparent, so the
    // area still has a shape in the image.
    c.SetColour(Colour{255, 255, 255, 1});
    c.Fill();
    return c.ToImage();
}

// ---- Cards ------------------------------------------------------------------------------------------------

std::vector<Image> DrawMachineCards(FontLibrary& fonts, int width, int height) {
    // The kit's faces run clubs, diamonds, hearts, spades and two to ace.
    static const int kKitSuit[4] = {3, 0, 1, 2};
    std::vector<Image> cels;
    for (int block = 0; block < 4; ++block)
        for (int rank = 1; rank <= 13; ++rank) {
            // The machine counts the ace as 1, but the kit puts it last: ace gives 12, two gives 0
            // and king gives 11. The king of spades, block 0, therefore fetches kit face 3 * 13 +
            // 11 = 50 and becomes cel 12.
            const int kitRank = rank == 1 ? 12 : rank - 2;
            Canvas c(width, height);
            DrawScaled(c, DrawJumboPokerFace(fonts, kKitSuit[block] * 13 + kitRank), 0, 0, width, height);
            cels.push_back(c.ToImage());
        }
    // The joker and the back must follow the 52 faces in this order, which makes them cels 52 and
    // 53.
    Canvas joker(width, height);
    DrawScaled(joker, DrawJumboPokerFace(fonts, 52), 0, 0, width, height);
    cels.push_back(joker.ToImage());
    Canvas back(width, height);
    DrawScaled(back, DrawPokerCardBack(4, 72, 100), 0, 0, width, height);
    cels.push_back(back.ToImage());
    return cels;
}

Image DrawWildOverlay(FontLibrary& fonts, int width, int height) {
    Canvas c(width, height);
    const double bandH = height * 0.2;
    const double y = height * 0.62;
    c.RoundedRect(3, y, width - 6, bandH, 3);
    c.SetVerticalGradient(y, y + bandH, {Colour{255, 230, 120, 235}, Colour{220, 150, 20, 235}});
    cairo_fill_preserve(c.cr());
    c.SetColour(Colour{120, 60, 0});
    c.Stroke(1);
    FontFace& bold = fonts.Face(kSansBold);
    // The floor of 9 pixels keeps the word legible on small cards: a height of 100 gives a band of
    // 20 and text of 12, while a height of 60 would give 7 and is raised to 9.
    Text(c, bold, std::max(9, static_cast<int>(bandH * 0.62)), "WILD", width / 2.0, y + bandH / 2,
         Colour{140, 10, 20}, Align::Centre);
    return c.ToImage();
}

}  // namespace vpart
