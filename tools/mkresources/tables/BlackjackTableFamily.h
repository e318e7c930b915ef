#pragma once
// The blackjack table's drawing, shared by the tables built on blackjack:
// the felt, the rail, the dealer, the shoe and the tray are common; where
// the seats' places lie and what the layout prints are given.

#include <array>
#include <functional>
#include <vector>

#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"

namespace bjart {

// One line printed along the layout's arcs.
struct ArcLine {
    const char* text;
    const char* face;
    int pixelSize;
    double ry;  // the arc's vertical radius; its lowest point lies at y ry - 150
    Colour ink;
    double spacing;
};
// Two gold arcs with a lozenge at each end, between radii `inner` and
// `outer`, `halfAngle` radians either side of the bottom.
struct ArcBand {
    double inner, outer, halfAngle;
};

// The cloth inside the rail: an ellipse about the dealer's end.
struct RailEllipse {
    double cx = 305, cy = 26, rx = 404, ry = 334;
};

struct TableLayout {
    RailEllipse rail;
    // By seat: top-left corners of the first card and the first bet's chip.
    std::array<sPOINT, 4> cardSlot0;
    std::array<sPOINT, 4> betSlot0;
    // By seat, the insurance chip's, ringed on the cloth; empty: no rings.
    std::vector<sPOINT> insurance;
    // By seat, another chip the seat's frame takes in (a side bet); empty
    // when the table has none.
    std::vector<sPOINT> extraChips;
    std::vector<ArcBand> bands;
    std::vector<ArcLine> lines;
    // The house emblem between the middle seats.
    bool emblem = true;
    // Each seat's framed place for its cards round its betting circle.
    bool seatFrames = true;
    // Printed on the cloth after the seats' frames, under the shoe and tray.
    std::function<void(Canvas&, FontLibrary&)> paintCloth;
    // The discard tray on the dealer's right.
    bool discardTray = true;
    int grainSeed = kTable;
};
// Blackjack's own table.
TableLayout BlackjackLayout();
// A cloth with none of blackjack's furniture (no insurance rings, side
// chips, bands, lines, emblem or seat frames) for a table that paints its
// own.
TableLayout PlainClothLayout();

// A betting circle printed on the cloth round (cx, cy).
void PaintBettingCircle(Canvas& c, double cx, double cy, double rx, double ry);
// A result badge: a lacquered pill in the result's colour with its word.
Image DrawResultBadge(FontLibrary& fonts, const char* word, const Colour& body, const Colour& ink,
                      const Colour& rim, int width, int height);

}  // namespace bjart

// A table of the blackjack family, 640 x 480.
Image DrawBlackjackFamilyTable(FontLibrary& fonts, const bjart::TableLayout& layout);
