// The chip rack at the bottom right of a table: four chip buttons in dark
// wells along an arc, the arrows that slide their values, the clear button,
// and a contact sheet of the chips and the rack over the felt.

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <stdexcept>

#include "ChipArt.h"
#include "Kit.h"
#include "Preview.h"
#include "SpriteEncoder.h"
#include "Theme.h"
#include "engine/text/zebFontTable.h"
#include "platform/base/ByteReader.h"
#include "platform/pixels/Tex.h"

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

// The arrows: lacquer keys stacked beside the last chip, up above down.
constexpr int kArrowX = 603, kArrowW = 32, kArrowH = 18;
constexpr int kUpArrowY = 404, kDownArrowY = 424;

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

// ---- the contact sheet -------------------------------------------------------------

struct SheetSprite {
    std::vector<Image> cels;
    std::vector<sPOINT> offsets;
};

SheetSprite Decode(const Pack::Entry& e) {
    std::vector<LOOP> loops;
    const uint8_t* palette = nullptr;
    if (!TextureUnFlatten(e.bytes.data(), e.bytes.size(), &loops, &palette))
        throw std::runtime_error("the engine cannot read sprite " + std::to_string(e.number));
    SheetSprite s;
    s.cels = DecodeCels(e);
    for (const LOOP& loop : loops)
        for (const CEL& cel : loop.cels) s.offsets.push_back(sPOINT{cel.x, cel.y});
    return s;
}

class ChipSheet {
public:
    explicit ChipSheet(const Pack& pack) : pack_(pack) {}
    const SheetSprite& Sprite(ResourceType type, int number) {
        auto it = sprites_.find(number);
        if (it != sprites_.end()) return it->second;
        for (const Pack::Entry& e : pack_.Entries())
            if (e.type == type && e.number == number) return sprites_.emplace(number, Decode(e)).first->second;
        throw std::runtime_error("the sheet misses sprite " + std::to_string(number));
    }
    void Draw(Image& screen, int view, int cel, int x, int y) {
        const SheetSprite& s = Sprite(kResTEX, view);
        const sPOINT at = s.offsets.at(static_cast<size_t>(cel));
        CompositeOver(screen, s.cels.at(static_cast<size_t>(cel)), x + at.x, y + at.y);
    }
    // A line in a resource font, laid out from its record as the engine does.
    int Text(Image& screen, int font, const std::string& text, int x, int y) {
        const std::vector<uint8_t>* record = nullptr;
        for (const Pack::Entry& e : pack_.Entries())
            if (e.type == kResFONT && e.number == font) record = &e.bytes;
        if (!record) throw std::runtime_error("the sheet misses font " + std::to_string(font));
        ByteReader r(record->data(), record->size(), ByteOrder::Little);
        const int sheet = r.U16();
        r.I16();
        r.I16();
        const int spacing = r.I16();
        r.U16();
        const int count = r.U16();
        std::vector<sRECT> boxes;
        for (int i = 0; i < count; ++i) {
            const int top = r.U16(), left = r.U16(), bottom = r.U16(), right = r.U16();
            boxes.push_back(sRECT{left, top, right + 1, bottom + 1});
        }
        const Image& glyphs = Sprite(kResTEX, sheet).cels.at(0);
        for (unsigned char ch : text) {
            const sRECT b = boxes.at(ch < count ? ch : ' ');
            Image g(b.right - b.left, b.bottom - b.top);
            for (int j = 0; j < g.height; ++j)
                for (int i = 0; i < g.width; ++i) g.At(i, j) = glyphs.At(b.left + i, b.top + j);
            CompositeOver(screen, g, x, y);
            x += g.width + spacing;
        }
        return x;
    }

private:
    const Pack& pack_;
    std::map<int, SheetSprite> sprites_;
};

void WriteSheetPng(const Image& image, const std::string& path, int zoom) {
    Image big(image.width * zoom, image.height * zoom);
    for (int y = 0; y < big.height; ++y)
        for (int x = 0; x < big.width; ++x) big.At(x, y) = image.At(x / zoom, y / zoom);
    Canvas c(big.width, big.height);
    c.DrawImage(big, 0, 0);
    cairo_surface_write_to_png(cairo_get_target(c.cr()), path.c_str());
}

Image Crop(const Image& screen, int x0, int y0, int w, int h) {
    Image part(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) part.At(x, y) = screen.At(x0 + x, y0 + y);
    return part;
}

}  // namespace

void AddChipRackViews(Pack& pack, FontLibrary& fonts) {
    FontFace& face = fonts.Face(kSansBold);
    for (size_t v = 0; v < chipart::kRackChipViews.size(); ++v)
        AddKitSprite(pack, chipart::kRackChipViews[v], RackChipButton(RackLook(v), face));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, chipart::kRackDownArrow, EncodePlacedSprite(ArrowButton(false)));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, chipart::kRackUpArrow, EncodePlacedSprite(ArrowButton(true)));
    AddKitSprite(pack, chipart::kRackClear, ClearButton());
}

void WriteChipPreview(const Pack& pack, const std::string& folder) {
    std::filesystem::create_directories(folder);
    ChipSheet s(pack);
    Image screen(640, 480);
    s.Draw(screen, kit::kBackdrop, 0, 0, 0);
    const Image felt = screen;
    // Every felt chip, one row per look.
    for (int cel = 0; cel < chipart::kDenominations * chipart::kFeltChipLooks; ++cel)
        s.Draw(screen, chipart::kFeltChips, cel, 8 + 34 * (cel / 3), 8 + 24 * (cel % 3));
    // Stacks ten high of every denomination, and mixed stacks.
    for (int group = 0; group < chipart::kDenominations; ++group)
        for (int n = 0; n < 10; ++n)
            s.Draw(screen, chipart::kFeltChips, 3 * group + (n * 7 + group) % 3, 8 + 34 * group,
                   150 - chipart::kFeltChipStep * n);
    const int mixed[] = {9, 11, 11, 13, 15, 16, 16, 16, 16};  // $1,234 from the bottom
    for (int n = 0; n < 9; ++n)
        s.Draw(screen, chipart::kFeltChips, 3 * (16 - mixed[n]) + n % 3, 40, 230 - chipart::kFeltChipStep * n);
    for (int n = 0; n < 30; ++n)
        s.Draw(screen, chipart::kFeltChips, 3 * (16 - std::min(16, n / 2)) + n % 3, 90, 300 - chipart::kFeltChipStep * n);
    // Seat-side stacks of every cel.
    for (int cel = 0; cel < chipart::kSeatChipCels; ++cel)
        for (int n = 0; n < 6; ++n)
            s.Draw(screen, chipart::kSeatChips, cel, 140 + 24 * (cel % 11), 200 + 40 * (cel / 11) - chipart::kSeatChipStep * n);
    // The rack: the $25 to $500 window, the first lit, the last pressed.
    const int rackStates[4] = {3, 0, 0, 1};
    for (int i = 0; i < 4; ++i)
        s.Draw(screen, chipart::kRackChipViews[static_cast<size_t>(4 + i)], rackStates[i], chipart::kRackChipsAt[i].x,
               chipart::kRackChipsAt[i].y);
    s.Draw(screen, chipart::kRackUpArrow, 0, 0, 0);
    s.Draw(screen, chipart::kRackDownArrow, 2, 0, 0);
    s.Draw(screen, chipart::kRackClear, 0, chipart::kRackClearAt.x, chipart::kRackClearAt.y);
    s.Text(screen, chipart::kRackFont, "Bet:", chipart::kRackLabelAt.x + 1, chipart::kRackLabelAt.y);
    const std::string amount = "$1,025.00";
    s.Text(screen, chipart::kRackFont, amount, 615 - 8 * (static_cast<int>(amount.size()) - 2), 461);
    s.Text(screen, chipart::kHostFont, "Alexandra", 233, 453);
    s.Text(screen, chipart::kHostFont, "$12,345.67", 233, 464);
    WriteSheetPng(screen, folder + "/chips.png", 1);
    WriteSheetPng(Crop(screen, 0, 0, 320, 240), folder + "/chips-felt3x.png", 3);
    WriteSheetPng(Crop(screen, 380, 380, 260, 100), folder + "/chips-rack3x.png", 3);
    WriteSheetPng(Crop(screen, 130, 160, 280, 140), folder + "/chips-seat3x.png", 3);
    // Every rack chip in its four states, two views a row, over the felt.
    Image states(8 * 44 + 8, 9 * 40 + 8);
    for (int y = 0; y < states.height; ++y)
        for (int x = 0; x < states.width; ++x) states.At(x, y) = felt.At(x, y);
    for (size_t v = 0; v < chipart::kRackChipViews.size(); ++v)
        for (int state = 0; state < kit::kButtonCels; ++state)
            s.Draw(states, chipart::kRackChipViews[v], state, 4 + 44 * (state + 4 * static_cast<int>(v % 2)),
                   4 + 40 * static_cast<int>(v / 2));
    WriteSheetPng(states, folder + "/chips-rack-states2x.png", 2);
}
