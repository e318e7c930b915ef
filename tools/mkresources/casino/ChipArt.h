#pragma once
// Casino chips: the chips on the felt of the bet areas, the small stack
// beside a seat, and the chip rack (chip buttons, arrows, clear button).
// Every picture comes from one table of denomination looks and one chip
// painter, so a chip reads the same wherever it lies.

#include <string>

#include "mkresources/core/Canvas.h"
#include "mkresources/casino/ChipKit.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Pack.h"

namespace chipart {

// How one denomination looks.
struct ChipLook {
    Colour body;      // the clay
    Colour spot;      // the edge inserts
    Colour stripe;    // a thin line across each insert (alpha 0: none)
    Colour inlay;     // the centre disc
    Colour ink;       // the value printed on the inlay
    Colour rim;       // the line round the inlay
    int spots;        // inserts round the edge
    const char* label;
};
const ChipLook& LookOf(int denomination);

// A chip seen from a low angle: the top face an ellipse of radii rx, ry
// centred on (cx, cy), the edge `thickness` pixels tall below it. `turn`
// (radians) turns the inserts; `labelFace` null leaves the inlay blank.
struct ChipShape {
    double cx, cy, rx, ry, thickness;
};
void PaintChip(Canvas& c, const ChipShape& shape, const ChipLook& look, double turn, FontFace* labelFace,
               int labelPixels);

// The cels of a felt-chip view (kFeltChips' layout).
std::vector<Image> DrawFeltChips(FontLibrary& fonts);

}  // namespace chipart

// The felt chips and the seat-side stack.
void AddChipViews(Pack& pack, FontLibrary& fonts);
// The rack's chip buttons, arrows and clear button.
void AddChipRackViews(Pack& pack, FontLibrary& fonts);
// Chips single and stacked, the seat stacks and the rack over the felt.
void WriteChipPreview(const Pack& pack, const std::string& folder);
