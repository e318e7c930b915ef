// The blackjack gestures of the seated characters, at the character's view
// + 80 + 2i (east) and + 81 + 2i (west), i = hit, stand, double, split,
// surrender, pass; each view's cel list ("CDS " at the same number) plays
// it. A hand in the jacket's sleeve comes up in front of the chest: a tap
// on the felt for a hit, a flat wave for a stand, one finger for a double,
// a V for a split, an open palm for a surrender, and a shake of the head
// to pass.

#include <cairo.h>

#include <cmath>
#include <vector>

#include "mkresources/figures/CasinoFigureKit.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"

namespace casinofigure {

namespace {

enum GestureHand { kHandPoint, kHandFlat, kHandOne, kHandVee, kHandPalm };

// The hand at (x, y) with its sleeve reaching from the body's right side
// (the figure's left, the viewer's right, the side nearer the table's
// middle for an east-facing figure).
void GestureHandAt(Canvas& c, const FigureLook& look, double x, double y, int shape) {
    cairo_t* cr = c.cr();
    const double sx = kFigureWidth / 2.0 + 30, sy = kFigureHeight + 4;
    // Sleeve and cuff.
    const double dx = x - sx, dy = y - sy, length = std::hypot(dx, dy);
    const double ux = dx / length, uy = dy / length;
    const double wx = x - ux * 5, wy = y - uy * 5;
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, wx, wy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.SetColour(look.jacket.Lighter(-0.35));
    c.Stroke(11);
    cairo_move_to(cr, sx, sy);
    cairo_line_to(cr, wx, wy);
    c.SetColour(look.jacket.Lighter(0.08));
    c.Stroke(9);
    cairo_move_to(cr, wx - ux * 1.5, wy - uy * 1.5);
    cairo_line_to(cr, wx + ux * 0.5, wy + uy * 0.5);
    c.SetColour(look.shirt);
    c.Stroke(8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    // Fingers: (angle from straight up, length) each, drawn under the palm.
    const Colour edge = look.skin.Lighter(-0.3);
    auto finger = [&](double angle, double reach, double width) {
        const double fx = x + std::sin(angle) * reach, fy = y - 2 - std::cos(angle) * reach;
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, x + std::sin(angle) * 2, y - 2);
        cairo_line_to(cr, fx, fy);
        c.SetColour(edge);
        c.Stroke(width + 1);
        cairo_move_to(cr, x + std::sin(angle) * 2, y - 2);
        cairo_line_to(cr, fx, fy);
        c.SetColour(look.skin);
        c.Stroke(width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    };
    switch (shape) {
        case kHandPoint:  // the index finger down on the felt
            finger(M_PI * 0.95, 9, 2.4);
            break;
        case kHandFlat:  // fingers together, palm down, pointing ahead
            for (int f = 0; f < 4; ++f) finger(-M_PI / 2 + 0.06 * (f - 1.5), 8.5, 2.2);
            break;
        case kHandOne:
            finger(0.05, 10, 2.4);
            break;
        case kHandVee:
            finger(-0.22, 10, 2.4);
            finger(0.22, 10, 2.4);
            break;
        case kHandPalm:
            for (int f = 0; f < 4; ++f) finger(-0.45 + 0.3 * f, 9 - std::abs(f - 1.5), 2.3);
            break;
    }
    EllipsePath(cr, x, y, 5.2, 5.6);
    c.SetColour(look.skin);
    cairo_fill_preserve(cr);
    c.SetColour(edge);
    c.Stroke(0.8);
    // The thumb, folded across for the counting shapes.
    const bool folded = shape == kHandOne || shape == kHandVee;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x - 3, y + 1);
    cairo_line_to(cr, folded ? x + 1 : x - 7, folded ? y - 1 : y - 3);
    c.SetColour(edge);
    c.Stroke(3.2);
    cairo_move_to(cr, x - 3, y + 1);
    cairo_line_to(cr, folded ? x + 1 : x - 7, folded ? y - 1 : y - 3);
    c.SetColour(look.skin.Lighter(0.05));
    c.Stroke(2.2);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// One whole-figure cel: body, head (moved by `headDx`, turned by `tilt`)
// and, when `shape` is not negative, the hand at (x, y).
Image GestureCel(const FigureLook& look, double headDx, double tilt, int mouth, int shape, double x, double y) {
    Canvas c(kFigureWidth, kFigureHeight);
    FigureBody(c, look);
    FigureHead(c, look, kFigureHeadX + headDx, kFigureHeadY, tilt, kEyesOpen, mouth);
    if (shape >= 0) GestureHandAt(c, look, x, y, shape);
    return c.ToImage();
}

struct Gesture {
    std::vector<Image> cels;
    std::vector<uint8_t> list;
};

std::vector<Gesture> Gestures(const FigureLook& look) {
    std::vector<Gesture> out;
    // Hit: the finger taps the felt twice.
    out.push_back({{GestureCel(look, 0, 0.06, 0, kHandPoint, 70, 70), GestureCel(look, 0, 0.1, 0, kHandPoint, 70, 64),
                    GestureCel(look, 0, 0.1, 0, kHandPoint, 70, 70)},
                   FigureList({{0, 4}, {1, 4}, {2, 4}, {1, 4}, {2, 4}, {1, 4}, {0, 4}})});
    // Stand: the flat hand waves over the cards.
    out.push_back({{GestureCel(look, 0, 0.0, 0, kHandFlat, 60, 68), GestureCel(look, 0, 0.0, 0, kHandFlat, 70, 66),
                    GestureCel(look, 0, 0.0, 0, kHandFlat, 80, 68)},
                   FigureList({{1, 4}, {0, 4}, {1, 4}, {2, 4}, {1, 4}, {0, 4}, {1, 4}})});
    // Double: one finger held up.
    out.push_back({{GestureCel(look, 0, 0.0, 0, kHandOne, 72, 70), GestureCel(look, 0, -0.04, 4, kHandOne, 74, 56)},
                   FigureList({{0, 4}, {1, 24}, {0, 4}})});
    // Split: two fingers.
    out.push_back({{GestureCel(look, 0, 0.0, 0, kHandVee, 72, 70), GestureCel(look, 0, -0.04, 4, kHandVee, 74, 56)},
                   FigureList({{0, 4}, {1, 24}, {0, 4}})});
    // Surrender: the open palm raised, the head bowed.
    out.push_back({{GestureCel(look, 0, 0.08, 0, kHandPalm, 72, 68), GestureCel(look, 0, 0.16, 1, kHandPalm, 76, 54)},
                   FigureList({{0, 4}, {1, 24}, {0, 4}})});
    // Pass: a shake of the head.
    out.push_back({{GestureCel(look, -2, -0.1, 0, -1, 0, 0), GestureCel(look, 2, 0.1, 0, -1, 0, 0)},
                   FigureList({{0, 5}, {1, 5}, {0, 5}, {1, 5}, {0, 5}})});
    return out;
}

}  // namespace

void AddFigureGestureViews(Pack& pack, const FigureLook& look) {
    std::vector<Gesture> gestures = Gestures(look);
    for (size_t i = 0; i < gestures.size(); ++i) {
        const int view = look.view + 80 + 2 * static_cast<int>(i);
        std::vector<Image> west;
        for (const Image& cel : gestures[i].cels) west.push_back(Mirrored(cel));
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, view, EncodeSprite(std::move(gestures[i].cels)));
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, view + 1, EncodeSprite(std::move(west)));
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kFigureCelListType, view, gestures[i].list);
    }
}

}  // namespace casinofigure
