#pragma once
// Drawing pieces the video poker machine's views share: text in a box,
// scaled pictures, chrome bezels, lit buttons and the pay table's grid.

#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"

namespace vpart {

enum class Align { Left, Centre, Right };

// One line of text whose capitals stand centred on `centreY`.
void Text(Canvas& c, FontFace& face, int pixels, const std::string& text, double x, double centreY,
          const Colour& colour, Align align);
// Text with a soft dark shadow below and right.
void ShadowText(Canvas& c, FontFace& face, int pixels, const std::string& text, double x, double centreY,
                const Colour& colour, Align align);
// `image` stretched into the box (x, y, w, h).
void DrawScaled(Canvas& c, const Image& image, double x, double y, double w, double h);
// A polished chrome frame `thickness` wide around the box.
void ChromeBezel(Canvas& c, double x, double y, double w, double h, double radius, double thickness);
// Dark smoked glass in the box.
void SmokedGlass(Canvas& c, double x, double y, double w, double h, double radius);

// Where a pay table sits and how its columns split.
struct PayGrid {
    double x, y, w, h;
    double titleH;  // the machine's name above the rows
    double nameW;   // the hand names' column
    int fontPx;
    double RowH(int rows) const { return (h - titleH) / rows; }
    double RowY(int rows, int row) const { return y + titleH + row * RowH(rows); }
    double ColW() const { return (w - nameW) / 5; }
    double ColX(int credits) const { return x + nameW + (credits - 1) * ColW(); }
};

// The pay table glass of a machine type, full screen, transparent outside
// the grid.
Image DrawPayTable(FontLibrary& fonts, int machineType, const PayGrid& grid);
// The lights over a table of `rows` rows: cels 0-4 the credit columns, then
// per row its band and its five cells.
std::vector<Image> DrawPayLights(const PayGrid& grid, int rows);

struct ButtonLook {
    const char* label;  // "|" breaks the line
    Colour colour;
};
// The four cels (normal, pressed, disabled, lit) of a machine button drawn
// full screen at its place.
std::vector<Image> DrawMachineButton(FontLibrary& fonts, const ButtonLook& look, double x, double y, double w,
                                     double h, int fontPx);
// The bill slot: a dark mouth in a chrome plate, and the bill feeding in.
Image DrawBillSlot(FontLibrary& fonts, double x, double y, double w, double h);
std::vector<Image> DrawBillFeed(double x, double y, double w, double h);
// The clickable area over the bill slot, barely visible.
Image DrawClickArea(double x, double y, double w, double h);

// Cards of the machines: cels in the machines' order (spades, clubs,
// diamonds, hearts; ace to king), then the joker and the back.
std::vector<Image> DrawMachineCards(FontLibrary& fonts, int width, int height);
// A translucent gold "WILD" banner across the lower card.
Image DrawWildOverlay(FontLibrary& fonts, int width, int height);

}  // namespace vpart
