// The chip rack at the bottom right of a table: four chip buttons in dark
// wells along the bottom edge, the arrows that slide their values, the
// clear button and the dark plate the bet to place reads on.

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "mkresources/casino/ChipArt.h"
#include "mkresources/casino/ChipKit.h"
#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using chipart::ChipLook;
using chipart::ChipShape;

// The quarter chip is the only one below a dollar: the rack's list starts
// with it though the bet areas never stack it.
const ChipLook kQuarterLook{{214, 190, 226}, {110, 60, 140}, {0, 0, 0, 0}, {248, 244, 250},
                            {90, 40, 120},   {110, 60, 140}, 6,            "25\xA2"};

// Denomination index of the rack's values from $1 up (the quarter has none).
const ChipLook& RackLook(size_t value) {
    return value == 0 ? kQuarterLook : chipart::LookOf(chipart::kDenominations - static_cast<int>(value));
}

constexpr int kRackCelW = 42, kRackCelH = 38;
// The chip within its cel: a margin for the glow of the lit state.
constexpr ChipShape kRackChip{20, 15, 17, 12, 5};

// Every pixel of `image` moved toward grey and dimmed, or darkened, keeping alpha.
Image Tinted(const Image& image, double grey, double dim) {
    Image out = image;
    for (RGBA& p : out.pixels) {
        if (p.alpha == 0) continue;
        const double l = 0.3 * p.red + 0.59 * p.green + 0.11 * p.blue;
        auto f = [&](int v) { return static_cast<uint8_t>(std::clamp(std::lround((v + (l - v) * grey) * dim), 0L, 255L)); };
        p = RGBA{f(p.red), f(p.green), f(p.blue), p.alpha};
    }
    return out;
}

// The dark velvet well a rack chip sits in; never fully opaque, so clicks
// fall only on the chip itself.
Image Well() {
    Canvas c(kRackCelW, kRackCelH);
    cairo_t* cr = c.cr();
    const ChipShape& s = kRackChip;
    EllipsePath(cr, s.cx, s.cy + s.thickness * 0.55 + 1, s.rx + 3, s.ry + 3.5);
    c.SetVerticalGradient(s.cy - s.ry, s.cy + s.ry + s.thickness + 4,
                          {Colour{2, 8, 6, 150}, Colour{4, 14, 10, 200}, Colour{20, 30, 26, 170}});
    cairo_fill_preserve(cr);
    c.SetColour(kGold.WithAlpha(120));
    c.Stroke(0.9);
    Image well = c.ToImage();
    for (RGBA& p : well.pixels) p.alpha = std::min<uint8_t>(p.alpha, 230);
    return well;
}

// A soft gold glow round the chip for the lit state (never opaque either).
Image Halo() {
    Canvas c(kRackCelW, kRackCelH);
    const ChipShape& s = kRackChip;
    EllipsePath(c.cr(), s.cx, s.cy + s.thickness / 2, s.rx + 2.5, s.ry + s.thickness / 2 + 2.5);
    c.SetColour(kBlack);
    c.Fill();
    Image halo = DropShadow(c.ToImage(), 0, 0, 1, 255);
    for (RGBA& p : halo.pixels)
        p = RGBA{255, 226, 130, static_cast<uint8_t>(std::min(230, p.alpha * 250 / 255))};
    Canvas ring(kRackCelW, kRackCelH);
    EllipsePath(ring.cr(), s.cx, s.cy + s.thickness / 2, s.rx + 1.6, s.ry + s.thickness / 2 + 1.6);
    ring.SetColour(Colour{255, 244, 200, 230});
    ring.Stroke(1.2);
    CompositeOver(halo, ring.ToImage());
    for (RGBA& p : halo.pixels) p.alpha = std::min<uint8_t>(p.alpha, 230);
    return halo;
}

Image ChipLayer(const ChipLook& look, FontFace& face) {
    Canvas c(kRackCelW, kRackCelH);
    chipart::PaintChip(c, kRackChip, look, 0.35, &face, 11);
    return c.ToImage();
}

// Normal, pressed, disabled, lit: the chip darkens when pressed, greys
// when disabled and glows when lit, never moving: its clickable pixels stay
// the same in every state, or the state would flicker at its rim.
std::vector<Image> RackChipButton(const ChipLook& look, FontFace& face) {
    const Image well = Well();
    auto compose = [&](const Image& chip, bool halo) {
        Image out = well;
        if (halo) CompositeOver(out, Halo());
        CompositeOver(out, DropShadow(chip, 1, 2, 1, 130));
        CompositeOver(out, chip);
        return out;
    };
    const Image resting = ChipLayer(look, face);
    return {compose(resting, false), compose(Tinted(resting, 0, 0.78), false), compose(Tinted(resting, 0.75, 0.62), false),
            compose(Tinted(resting, 0, 1.1), true)};
}

// The arrows: lacquer keys stacked under the plate, up above down.
constexpr int kArrowX = chiprack::kArrowX, kArrowW = chiprack::kArrowWidth, kArrowH = chiprack::kArrowHeight;
constexpr int kUpArrowY = chiprack::kUpArrowY, kDownArrowY = chiprack::kDownArrowY;

Image ArrowKey(bool up, int state) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    const double x = kArrowX, y = up ? kUpArrowY : kDownArrowY, w = kArrowW, h = kArrowH;
    const bool pressed = state == 1, disabled = state == 2, lit = state == 3;
    c.RoundedRect(x + 0.5, y + 0.5, w - 2, h - 2, 5);
    c.SetColour(kBlack.WithAlpha(110));
    cairo_translate(cr, 1, 1.5);
    c.Fill();
    cairo_identity_matrix(cr);
    const Colour top = disabled ? Colour{58, 60, 66} : lit ? Colour{64, 78, 120} : Colour{40, 48, 78};
    const Colour bottom = disabled ? Colour{38, 40, 44} : lit ? Colour{26, 34, 62} : Colour{14, 18, 34};
    c.RoundedRect(x + 0.5, y + 0.5, w - 2, h - 2, 5);
    if (pressed)
        c.SetVerticalGradient(y, y + h, {bottom, top});
    else
        c.SetVerticalGradient(y, y + h, {top, bottom});
    cairo_fill_preserve(cr);
    c.SetColour(disabled ? Colour{96, 98, 104} : lit ? kGoldLight : kGoldDeep);
    c.Stroke(1);
    const double cx = x + (w - 1) / 2, cy = y + (h - 1) / 2 + (pressed ? 1 : 0);
    const double d = up ? -1 : 1;
    cairo_move_to(cr, cx - 6, cy - 3 * d);
    cairo_line_to(cr, cx + 6, cy - 3 * d);
    cairo_line_to(cr, cx, cy + 4 * d);
    cairo_close_path(cr);
    if (disabled)
        c.SetColour(Colour{110, 112, 118});
    else
        c.SetVerticalGradient(cy - 4, cy + 4, {lit ? kWhite : kGoldLight, lit ? kGoldLight : kGoldDeep});
    c.Fill();
    return c.ToImage();
}

std::vector<Image> ArrowButton(bool up) {
    std::vector<Image> cels;
    for (int state = 0; state < kit::kButtonCels; ++state) cels.push_back(ArrowKey(up, state));
    return cels;
}

// The clear button: a round red key with a cross, beside the first chip.
std::vector<Image> ClearButton() {
    constexpr int kSize = 26;
    std::vector<Image> cels;
    for (int state = 0; state < kit::kButtonCels; ++state) {
        const bool pressed = state == 1, disabled = state == 2, lit = state == 3;
        Canvas c(kSize, kSize);
        cairo_t* cr = c.cr();
        const double cx = 12.5, cy = 12, r = 10;
        if (lit) {
            cairo_arc(cr, cx, cy, r + 2, 0, 2 * M_PI);
            c.SetColour(kGoldLight.WithAlpha(150));
            c.Stroke(2);
        }
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        const Colour face = disabled ? Colour{92, 88, 90} : lit ? Colour{226, 58, 58} : Colour{184, 30, 36};
        c.SetVerticalGradient(cy - r, cy + r, {face.Lighter(pressed ? -0.2 : 0.25), face.Lighter(-0.35)});
        cairo_fill_preserve(cr);
        c.SetColour(disabled ? Colour{130, 130, 134} : lit ? kGoldLight : kGold);
        c.Stroke(1.3);
        const double sink = pressed ? 1 : 0;  // the cross, not the disc, so clicks land alike
        cairo_move_to(cr, cx - 4, cy - 4 + sink);
        cairo_line_to(cr, cx + 4, cy + 4 + sink);
        cairo_move_to(cr, cx + 4, cy - 4 + sink);
        cairo_line_to(cr, cx - 4, cy + 4 + sink);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        c.SetColour(disabled ? Colour{170, 170, 172} : kCream);
        c.Stroke(2.2);
        Image key = c.ToImage();
        Image out = DropShadow(key, 1, 1, 1, 120);
        CompositeOver(out, key);
        cels.push_back(std::move(out));
    }
    return cels;
}

// The plate behind the bet to place: a dark well in a lacquer frame, so the
// light figures read on any cloth and any room.
Image AmountPlate() {
    const chiprack::Box& p = chiprack::kPlate;
    const int w = p.right - p.left, h = p.bottom - p.top;
    Canvas c(w, h);
    furniture::LacquerPlate(c, 0.5, 0.5, w - 3, h - 3, 6);
    furniture::DarkWell(c, 3.5, 3.5, w - 9, h - 9, 4);
    return furniture::WithDropShadow(c.ToImage(), 2);
}

}  // namespace

void AddChipRackViews(Pack& pack, FontLibrary& fonts) {
    FontFace& face = fonts.Face(kSansBold);
    for (size_t v = 0; v < chipart::kRackChipViews.size(); ++v)
        AddKitSprite(pack, chipart::kRackChipViews[v], RackChipButton(RackLook(v), face));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, chipart::kRackDownArrow, EncodePlacedSprite(ArrowButton(false)));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, chipart::kRackUpArrow, EncodePlacedSprite(ArrowButton(true)));
    AddKitSprite(pack, chipart::kRackClear, ClearButton());
    AddKitSprite(pack, chipart::kRackPlate, OneCel(AmountPlate()));
}
