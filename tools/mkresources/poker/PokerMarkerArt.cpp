// The poker table's card markers: small arrows that stand on a fanned hand
// and point up at the corner index of each card of a winning hand. Cards
// in a seat's fan show 13 pixels of their left edge, so each arrow is
// narrow enough to sit inside that strip and dark-edged to read over the
// white card and over the felt below it.
//
// View 101003: cel 0 the high hand (gold), cel 1 the low hand (silver
// blue), cel 2 the best hand (emerald with a gold rim). View 101002: the
// stud hole cards (violet), the same in every cel: a stud hand's cards show
// only their corners, so this arrow is short enough to stand in the gap
// between a corner's rank and its suit.

#include <cairo.h>

#include <cmath>
#include <vector>

#include "mkresources/poker/PokerMarkerArt.h"

#include "mkresources/core/Canvas.h"
#include "mkresources/core/Image.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;

constexpr int kHandMarkers = 101003;
constexpr int kHoleMarkers = 101002;
constexpr int kMarkerCels = 3;

// The arrow inside its canvas: a head 7 wide and 6 tall over a stem 3
// wide, all within the first 8 columns, so that placed 4 or 5 pixels into a
// card's 13-pixel strip it stays clear of the next card's edge. The hole
// card's arrow is as wide but only 10 pixels tall with its shadow.
struct ArrowShape {
    int width, height;
    double tipX, tipY, headHalf, headH, stemHalf, stemBottom;
};
constexpr ArrowShape kHandArrow{9, 17, 4.0, 1.0, 3.4, 5.5, 1.4, 13.0};
constexpr ArrowShape kHoleArrow{9, 10, 4.0, 0.6, 3.3, 4.0, 1.3, 8.0};

struct MarkerLook {
    Colour top, bottom;  // the fill, lit from above
    Colour rim;          // the dark outline
    bool goldRim;        // a fine gold line inside the outline
};

constexpr MarkerLook kHighLook{kGoldLight, kGoldDeep, Colour{84, 52, 8}, false};
constexpr MarkerLook kLowLook{Colour{214, 232, 250}, Colour{92, 132, 186}, Colour{20, 40, 84}, false};
constexpr MarkerLook kBestLook{Colour{120, 236, 156}, Colour{18, 142, 74}, Colour{8, 58, 28}, true};
constexpr MarkerLook kHoleLook{Colour{214, 172, 250}, Colour{120, 62, 182}, Colour{44, 16, 78}, false};

void ArrowPath(cairo_t* cr, const ArrowShape& a) {
    cairo_move_to(cr, a.tipX, a.tipY);
    cairo_line_to(cr, a.tipX + a.headHalf, a.tipY + a.headH);
    cairo_line_to(cr, a.tipX + a.stemHalf, a.tipY + a.headH);
    cairo_line_to(cr, a.tipX + a.stemHalf, a.stemBottom);
    cairo_line_to(cr, a.tipX - a.stemHalf, a.stemBottom);
    cairo_line_to(cr, a.tipX - a.stemHalf, a.tipY + a.headH);
    cairo_line_to(cr, a.tipX - a.headHalf, a.tipY + a.headH);
    cairo_close_path(cr);
}

Image DrawMarker(const MarkerLook& look, const ArrowShape& a = kHandArrow) {
    Canvas c(a.width, a.height);
    cairo_t* cr = c.cr();
    const double kTipX = a.tipX, kTipY = a.tipY, kHeadHalf = a.headHalf, kHeadH = a.headH;
    ArrowPath(cr, a);
    c.SetVerticalGradient(kTipY, a.stemBottom, {look.top, look.bottom});
    cairo_fill_preserve(cr);
    c.SetColour(look.rim);
    c.Stroke(1.0);
    // A bright edge down the head's left side, as if lit from the top left.
    cairo_move_to(cr, kTipX - 0.3, kTipY + 1.6);
    cairo_line_to(cr, kTipX - kHeadHalf + 2.0, kTipY + kHeadH - 0.8);
    c.SetColour(kWhite.WithAlpha(200));
    c.Stroke(0.8);
    if (look.goldRim) {
        ArrowPath(cr, a);
        c.SetColour(kGold.WithAlpha(150));
        c.Stroke(0.5);
    }
    Image arrow = c.ToImage();
    // A soft shadow to the lower right lifts the arrow off the card.
    Image out = DropShadow(arrow, 1, 1, 1, 110);
    CompositeOver(out, arrow);
    return out;
}

}  // namespace

void AddPokerMarkerViews(Pack& pack) {
    AddKitSprite(pack, kHandMarkers, {DrawMarker(kHighLook), DrawMarker(kLowLook), DrawMarker(kBestLook)});
    std::vector<Image> hole;
    for (int cel = 0; cel < kMarkerCels; ++cel) hole.push_back(DrawMarker(kHoleLook, kHoleArrow));
    AddKitSprite(pack, kHoleMarkers, std::move(hole));
}
