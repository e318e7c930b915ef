// Menus: one column of ivory panel cut into caps, entries and a divider,
// the highlight bar of the entry under the pointer, the submenu arrow, the
// check mark and the menu bar at the bottom of the screen.

#include <algorithm>
#include <cmath>

#include "mkresources/kit/Kit.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

// Cuts menu pictures out of one tall panel and paints the marks and bar buttons that go with them.
// DrawColumn draws the panel with its shadow; DrawMenuItemView crops it into item, cap and divider
// cels, then lays a bar or an engraved line on some of the copies. Bar buttons and the strip take
// their surface from PaintBarSurface instead. Item and button cels run normal, pressed, disabled,
// highlighted, while the arrow and the check mark have three cels in an order of their own.
constexpr int kShadow = 3;  // right and below the panel
constexpr int kCap = 6;
constexpr int kDivider = 9;
constexpr int kBarHeight = kit::kMenuBarHeight;

// Copies with no range check, so `top + rows` must stay within the height of `from`.
Image Crop(const Image& from, int top, int rows) {
    Image out(from.width, rows);
    for (int y = 0; y < rows; ++y)
        for (int x = 0; x < from.width; ++x) out.At(x, y) = from.At(x, top + y);
    return out;
}

// A whole menu panel, tall enough that its middle rows have straight sides,
// with its soft shadow.
Image DrawColumn(int width, int height, const MenuLook& look) {
    // The width asked for includes the shadow: a 112-pixel view has a 109-pixel panel.
    const int panel = width - kShadow;
    Canvas c(width, height + kShadow);
    // The half-pixel offset puts the one-pixel stroke on whole pixels; at whole coordinates it
    // would smear over two.
    c.RoundedRect(0.5, 0.5, panel - 1, height - 1, 4);
    // The gradient runs across, so rows with straight sides look alike and an item can repeat down
    // the menu. `panelTop` is therefore the left colour and `panelBottom` the right.
    c.SetHorizontalGradient(0, panel, {look.panelTop, look.panelBottom});
    cairo_fill_preserve(c.cr());
    c.SetColour(look.edge);
    c.Stroke(1);
    // A bright inner line on the lit (left) side.
    c.SetColour(kWhite.WithAlpha(170));
    cairo_move_to(c.cr(), 1.5, 4);
    cairo_line_to(c.cr(), 1.5, height - 4);
    c.Stroke(1);
    Image body = c.ToImage();
    Image out = DropShadow(body, 2, 2, 1, 110);
    CompositeOver(out, body);
    return out;
}

// Repaints the cel through a canvas and assigns the result back. The bar stays three pixels inside
// the panel's sides, so the panel's edge and shadow still show beside it.
void DrawBar(Image& cel, int panel, Colour top, Colour bottom) {
    Canvas c(cel.width, cel.height);
    c.DrawImage(cel, 0, 0);
    c.RoundedRect(3, 1, panel - 6, cel.height - 2, 3);
    c.SetVerticalGradient(1, cel.height - 1, {top, bottom});
    c.Fill();
    c.SetColour(kWhite.WithAlpha(60));
    cairo_move_to(c.cr(), 5, 1.5);
    cairo_line_to(c.cr(), panel - 5, 1.5);
    c.Stroke(1);
    cel = c.ToImage();
}

// Writes straight into the pixels, dark on row `y` and white one pixel right and down, so `y + 1`
// must still be a row of the cel.
void Engrave(Image& cel, int panel, int y) {
    for (int x = 8; x < panel - 8; ++x) {
        cel.At(x, y) = RGBA{static_cast<uint8_t>(kEngraveDark.r), static_cast<uint8_t>(kEngraveDark.g),
                            static_cast<uint8_t>(kEngraveDark.b), 255};
        cel.At(x + 1, y + 1) = RGBA{255, 255, 255, 255};
    }
}

// The menu bar's own surface, shared by the strip and every bar button so
// that they join without a seam.
void PaintBarSurface(Canvas& c, int width) {
    // Nothing painted here varies with x, so pieces of different widths still match.
    c.SetVerticalGradient(0, kBarHeight, {kNavyLight.Lighter(-0.15), kNavy, kNavyDark});
    cairo_rectangle(c.cr(), 0, 0, width, kBarHeight);
    c.Fill();
    c.SetColour(kGold);
    cairo_rectangle(c.cr(), 0, 0, width, 1);
    c.Fill();
    c.SetColour(kGoldDeep.Lighter(-0.3));
    cairo_rectangle(c.cr(), 0, 1, width, 1);
    c.Fill();
}

}  // namespace

// The colours go in by position and the seven fields share one type, so reordering MenuLook would
// swap colours without a compile error.
MenuLook StandardMenuLook() {
    return MenuLook{kIvory, kIvoryShade, kPanelEdge, kNavyLight, kNavy, kNavy, kNavyDark};
}

MenuLook FrontMenuLook() {
    return MenuLook{Colour{253, 248, 232}, Colour{240, 228, 198}, kGoldDeep,
                    Colour{170, 44, 52}, Colour{118, 20, 30}, Colour{118, 20, 30}, Colour{80, 12, 20}};
}

std::vector<Image> DrawMenuItemView(int width, const MenuLook& look) {
    const int panel = width - kShadow;
    const int item = kit::kMenuItemHeight;
    // Room for four items between the caps: 6 + 4 * 20 + 6 = 92 rows, to which the column adds
    // three of shadow.
    const int height = kCap + 4 * item + kCap;
    const Image column = DrawColumn(width, height, look);
    // Rows 26 to 45, well clear of the rounded corners.
    const Image middle = Crop(column, kCap + item, item);

    std::vector<Image> cels(kit::kMenuItemCels);
    cels[0] = middle;
    cels[1] = middle;
    DrawBar(cels[1], panel, look.pressedTop, look.pressedBottom);
    cels[2] = middle;
    cels[3] = middle;
    DrawBar(cels[3], panel, look.barTop, look.barBottom);
    cels[4] = Crop(column, 0, kCap);
    // The bottom cap takes the shadow below the panel with it: rows 86 to 94, nine in all.
    cels[5] = Crop(column, height - kCap, kCap + kShadow);
    cels[6] = Crop(column, kCap + item, kDivider);
    Engrave(cels[6], panel, kDivider / 2);
    cels[7] = cels[4];
    return cels;
}

std::vector<Image> DrawSubMenuArrow() {
    const Colour inks[3] = {kInk, kWhite, kGrey};
    std::vector<Image> cels;
    for (const Colour& ink : inks) {
        Canvas c(8, kit::kMenuItemHeight);
        cairo_move_to(c.cr(), 2, 7);
        cairo_line_to(c.cr(), 6.5, 11);
        cairo_line_to(c.cr(), 2, 15);
        cairo_close_path(c.cr());
        c.SetColour(ink);
        c.Fill();
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> DrawMenuCheckmark() {
    const Colour inks[3] = {kNavy, kWhite, kGrey};
    std::vector<Image> cels;
    for (const Colour& ink : inks) {
        Canvas c(11, kit::kMenuItemHeight);
        cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(c.cr(), CAIRO_LINE_JOIN_ROUND);
        cairo_move_to(c.cr(), 2.5, 10.5);
        cairo_line_to(c.cr(), 4.3, 13.2);
        cairo_line_to(c.cr(), 8, 6.8);
        c.SetColour(ink);
        c.Stroke(1.9);
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image DrawMenuBarStrip() {
    Canvas c(640, kBarHeight);
    PaintBarSurface(c, 640);
    return c.ToImage();
}

std::vector<Image> DrawMenuBarButton(FontLibrary& fonts, const char* word, int width) {
    FontFace& face = fonts.Face(kSansBold);
    face.SetPixelSize(11);
    std::u32string text;
    // Each byte becomes one character; UTF-8 is not decoded. The step through unsigned char keeps
    // bytes above 127 from becoming huge values where char is signed.
    for (const char* p = word; *p; ++p) text += static_cast<char32_t>(static_cast<unsigned char>(*p));
    const TextMask mask = RenderLine(face, text);
    // The mask is centred across the button, but down it the baseline is what gets placed. With
    // capitals 8 pixels high it falls at 2 + (26 + 8) / 2 = 19, which centres them below the two
    // gold rows.
    const int tx = (width - mask.width) / 2;
    // Every word on one baseline, whatever its descenders.
    const int ty = 2 + (kBarHeight - 2 + face.CapHeight()) / 2 - mask.baseline;

    // Cels in button-state order: normal, pressed, disabled, highlighted.
    std::vector<Image> cels;
    for (int state = 0; state < 4; ++state) {
        Canvas c(width, kBarHeight);
        PaintBarSurface(c, width);
        Colour ink = kCream;
        if (state == 1 || state == 3) {
            c.RoundedRect(1.5, 4.5, width - 3, kBarHeight - 7, 4);
            // The lists name their type because a bare braced list cannot be an operand of `?:`.
            c.SetVerticalGradient(4, kBarHeight - 3,
                                  state == 1 ? std::initializer_list<Colour>{kNavyDark, kNavy}
                                             : std::initializer_list<Colour>{kNavyLight.Lighter(0.15), kNavyLight});
            cairo_fill_preserve(c.cr());
            c.SetColour(state == 1 ? kGoldDeep : kGold.WithAlpha(200));
            c.Stroke(1);
            ink = state == 1 ? kGoldLight : kWhite;
        } else if (state == 2) {
            ink = kGrey;
        }
        c.DrawMask(mask.coverage, mask.width, mask.height, tx + 1, ty + 1, kBlack.WithAlpha(120));
        c.DrawMask(mask.coverage, mask.width, mask.height, tx, ty, ink);
        cels.push_back(c.ToImage());
    }
    return cels;
}
