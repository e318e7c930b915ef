// The poker pot's chip piles and the dealer button. A pile is a short
// stack of the casino's chips, painted by the chip art so a denomination
// reads the same as on every other table; the three looks of each differ
// in height and lean so that a pot of many piles looks heaped by hand.
// The button is a white puck with DEALER across it.

#include <cairo.h>

#include <array>
#include <cmath>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/casino/ChipArt.h"
#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/poker/PokerTableArt.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;

// Every pile's cel is one size, its stack standing on the cel's bottom.
constexpr int kPileWidth = 26, kPileHeight = 27;
constexpr double kPileRx = 10, kPileRy = 4.2, kPileStep = 2.6;

// A look: how many chips, how far each leans from the one below, and
// where the bottom chip stands from the cel's middle (a leaning pile starts
// off-centre so its top stays in the cel).
struct PileLook {
    int chips;
    std::array<double, 6> lean;
    double foot;
};
constexpr std::array<PileLook, pokerart::kPileLooks> kPileLooksTable = {{
    {3, {0, 0.3, -0.2, 0, 0, 0}, 0},
    {5, {0, 0.6, 0.7, 0.5, 0.8, 0}, -1.5},
    {6, {0, -0.5, -0.3, -0.8, 0.2, -0.6}, 1.5},
}};

// The chip art's looks run from the largest denomination down.
int ChipArtIndexOf(int pileDenomination) { return chipart::kDenominations - 1 - pileDenomination; }

Image DrawPile(int denomination, int look) {
    const chipart::ChipLook& chip = chipart::LookOf(ChipArtIndexOf(denomination));
    const PileLook& pile = kPileLooksTable[static_cast<size_t>(look)];
    Canvas c(kPileWidth - 1, kPileHeight - 1);
    double cx = (kPileWidth - 1) / 2.0 + pile.foot;
    double cy = kPileHeight - 1 - kPileRy - kPileStep - 0.5;
    const double spacing = 2 * M_PI / chip.spots;
    for (int k = 0; k < pile.chips; ++k) {
        cx += pile.lean[static_cast<size_t>(k)];
        const chipart::ChipShape shape{cx, cy, kPileRx, kPileRy, kPileStep};
        chipart::PaintChip(c, shape, chip, 0.35 + spacing * (0.37 * k + 0.3 * look), nullptr, 0);
        cy -= kPileStep;
    }
    return furniture::WithDropShadow(c.ToImage(), 1, 125);
}

// The button: a white puck seen from above and a little in front, its
// edge showing below the face, DEALER in black between the arcs of a fine
// black ring.
// The word is set letter by letter a pixel tighter than the face's own
// spacing, so it fits the puck at a size that still reads.
constexpr int kButtonWidth = 30, kButtonHeight = 25;

void TightWord(Canvas& c, FontFace& face, const char* word, double cx, double top, const Colour& ink) {
    std::vector<TextMask> letters;
    int width = 0;
    for (const char* p = word; *p; ++p) {
        letters.push_back(RenderLine(face, std::u32string(1, static_cast<char32_t>(*p))));
        width += letters.back().width - 1;
    }
    double x = std::round(cx - width / 2.0);
    for (const TextMask& m : letters) {
        c.DrawMask(m.coverage, m.width, m.height, x, top, ink);
        x += m.width - 1;
    }
}

Image DrawDealerButton(FontLibrary& fonts) {
    Canvas c(kButtonWidth - 1, kButtonHeight - 1);
    cairo_t* cr = c.cr();
    const double cx = 14, cy = 10.5, rx = 13.8, ry = 10, edge = 3;
    // The edge, then the face over it.
    cairo_rectangle(cr, cx - rx, cy, 2 * rx, edge);
    EllipsePath(cr, cx, cy + edge, rx, ry);
    c.SetHorizontalGradient(cx - rx, cx + rx, {Colour{150, 150, 146}, Colour{226, 226, 220}, Colour{128, 128, 124}});
    c.Fill();
    EllipsePath(cr, cx, cy, rx, ry);
    c.SetVerticalGradient(cy - ry, cy + ry, {kWhite, Colour{248, 246, 240}, Colour{222, 220, 214}});
    c.Fill();
    // The ring above and below the word, open where the word reaches the rim.
    for (double from : {M_PI * 1.16, M_PI * 0.16}) {
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx - 1.8, ry - 1.5);
        cairo_arc(cr, 0, 0, 1, from, from + M_PI * 0.68);
        cairo_restore(cr);
        c.SetColour(Colour{20, 20, 24, 170});
        c.Stroke(0.7);
    }
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(7);
    TightWord(c, bold, "DEALER", cx, cy - 4.5, Colour{12, 12, 16});
    // The outline that parts it from white cards and pale felt alike.
    EllipsePath(cr, cx, cy, rx, ry);
    c.SetColour(Colour{70, 70, 70, 180});
    c.Stroke(0.7);
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy + edge);
    cairo_scale(cr, rx, ry);
    cairo_arc(cr, 0, 0, 1, 0, M_PI);
    cairo_restore(cr);
    c.Stroke(0.7);
    return furniture::WithDropShadow(c.ToImage(), 1, 125);
}

}  // namespace

void AddPokerPotViews(Pack& pack, FontLibrary& fonts) {
    std::vector<Image> piles;
    for (int d = 0; d < pokerart::kPileDenominations; ++d)
        for (int look = 0; look < pokerart::kPileLooks; ++look) piles.push_back(DrawPile(d, look));
    AddKitSprite(pack, pokerart::kChipPiles, std::move(piles));
    AddKitSprite(pack, pokerart::kDealerButton, OneCel(DrawDealerButton(fonts)));
}
