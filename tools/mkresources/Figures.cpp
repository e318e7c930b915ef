// The seated computer characters of the tests' product (19 to 21), drawn
// from one parametrised figure: shoulders and jacket, a head with hair,
// eyes that blink and a mouth for speech. Each character's view holds the
// head cels first (cel 0 at rest, then blink and mouth cels) and the body
// on its last cel; the view after it faces west. Blink lists ("CDS " at the
// view + n) and one idle habit (a nod) go with each.

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "Kit.h"
#include "SpriteEncoder.h"
#include "Theme.h"
#include "Views.h"

namespace {

using namespace theme;

// Each head, body and nod cel is drawn on a canvas of this one size, so a head cel laid over the
// body cel at the same origin sits on its shoulders.
constexpr int kFigureWidth = 100;
constexpr int kFigureHeight = 84;
constexpr ResourceType kFigureCelListType = MakeResourceType('C', 'D', 'S', ' ');

// The view field is a base number: the resting sprite goes to view and its mirror to view + 1, the
// nod to view + 10 and + 11, and the cel lists to + 0 to + 3, + 10 and + 11. The table's bases
// stand 100 apart, so the characters' numbers do not collide.
struct FigureLook {
    int view;  // the character table's view
    Colour skin, hair, jacket, shirt, accent;
    int hairStyle;  // 0 short, 1 swept, 2 long
};

// Vincent, Wallace, Ximena.
const FigureLook kFigureLooks[] = {
    {2205000, {224, 178, 142}, {40, 30, 26}, {40, 44, 70}, {236, 236, 240}, {170, 30, 40}, 0},
    {2205100, {198, 146, 108}, {150, 150, 156}, {92, 64, 40}, {222, 210, 180}, {40, 90, 60}, 1},
    {2205200, {236, 196, 164}, {120, 52, 30}, {120, 30, 70}, {250, 236, 240}, {230, 190, 80}, 2},
};

// Head cels: 0 rest, 1 half-closed, 2 closed, 3..7 mouth shapes.
enum FigureEyes { kEyesOpen, kEyesHalf, kEyesClosed };
// One resting cel, two blink cels and five mouth cels. FigureCels adds the body after this many
// heads, which puts it at index 8.
constexpr int kFigureHeadCels = 8;
constexpr int kFigureBodyCel = kFigureHeadCels;

// Draws in coordinates centred on the face, so tilt (radians, positive is clockwise on screen)
// turns the head about that point. Parts are painted back to front, and each later one covers what
// lies under it.
void FigureHead(Canvas& c, const FigureLook& look, double cx, double cy, double tilt, int eyes, int mouth) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    // Long hair falls behind the head.
    if (look.hairStyle == 2) {
        c.RoundedRect(-17, -16, 34, 40, 12);
        c.SetColour(look.hair);
        c.Fill();
    }
    // Neck and face.
    cairo_rectangle(cr, -5, 12, 10, 10);
    c.SetColour(look.skin.Lighter(-0.15));
    c.Fill();
    // The stretch holds only while the path is built. Cairo keeps the path in transformed
    // coordinates, so the restore leaves an ellipse 14 by 16.8 in radius, and the gradient from
    // -17 to 17 is still measured in unstretched units.
    cairo_save(cr);
    cairo_scale(cr, 1, 1.2);
    cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
    cairo_restore(cr);
    c.SetVerticalGradient(-17, 17, {look.skin.Lighter(0.1), look.skin, look.skin.Lighter(-0.12)});
    c.Fill();
    // Ears.
    for (int side : {-1, 1}) {
        cairo_arc(cr, side * 14, 1, 3, 0, 2 * M_PI);
        c.SetColour(look.skin.Lighter(-0.08));
        c.Fill();
    }
    // Hair on top.
    cairo_save(cr);
    cairo_scale(cr, 1, 1.2);
    // Angles grow clockwise on screen, so going from about pi to two pi passes over the crown.
    // Closing the path cuts straight across the forehead, near y 0.4 for styles 0 and 2. That is
    // below the eye centres at y -1, so eyes and brows must be painted after the hair.
    if (look.hairStyle == 1)
        cairo_arc(cr, 2, -2, 14.5, M_PI * 1.02, M_PI * 1.95);
    else
        cairo_arc(cr, 0, -2, 14.8, M_PI * 0.95, M_PI * 2.05);
    cairo_restore(cr);
    cairo_close_path(cr);
    c.SetVerticalGradient(-20, -2, {look.hair.Lighter(0.25), look.hair});
    c.Fill();
    // Eyes.
    for (int side : {-1, 1}) {
        const double ex = side * 5.5, ey = -1;
        // A closed eye is just a sagging lid line; the continue leaves out the parts of an open
        // eye.
        if (eyes == kEyesClosed) {
            cairo_move_to(cr, ex - 3, ey);
            cairo_curve_to(cr, ex - 1, ey + 1.5, ex + 1, ey + 1.5, ex + 3, ey);
            c.SetColour(kInk);
            c.Stroke(1);
            continue;
        }
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
        // Flattening the white lowers the lid: its vertical radius is 3 x 0.8 = 2.4 when open and
        // 3 x 0.45 = 1.35 when half closed. The pupil is drawn after the restore and stays round.
        cairo_scale(cr, 1, eyes == kEyesHalf ? 0.45 : 0.8);
        cairo_arc(cr, 0, 0, 3, 0, 2 * M_PI);
        cairo_restore(cr);
        c.SetColour(kWhite);
        c.Fill();
        cairo_arc(cr, ex + 0.4, ey + (eyes == kEyesHalf ? 0.4 : 0), 1.5, 0, 2 * M_PI);
        c.SetColour(kInk);
        c.Fill();
        // Brows.
        cairo_move_to(cr, ex - 3, ey - 4.5);
        cairo_line_to(cr, ex + 3, ey - 5 + (eyes == kEyesHalf ? 1 : 0));
        c.SetColour(look.hair.Lighter(-0.2));
        c.Stroke(1.2);
    }
    // Nose.
    cairo_move_to(cr, 0.5, 1);
    cairo_line_to(cr, 1.5, 6);
    cairo_line_to(cr, -0.5, 6.5);
    c.SetColour(look.skin.Lighter(-0.3));
    c.Stroke(0.9);
    // Mouth: 0 closed, 1 small, 2 wide, 3 round, 4 smile open, 5 teeth.
    const Colour lips = look.skin.Lighter(-0.35);
    switch (mouth) {
        case 0:
            cairo_move_to(cr, -4, 10.5);
            cairo_curve_to(cr, -1.5, 12, 1.5, 12, 4, 10.5);
            c.SetColour(lips);
            c.Stroke(1.2);
            break;
        case 3:
            cairo_save(cr);
            cairo_translate(cr, 0, 11);
            cairo_scale(cr, 1, 1.3);
            cairo_arc(cr, 0, 0, 2.4, 0, 2 * M_PI);
            cairo_restore(cr);
            c.SetColour(Colour{90, 20, 24});
            c.Fill();
            break;
        // Shapes 1, 2, 4 and 5 share one outline of two curves, with w as half the width and h as
        // roughly the depth. For shape 2 the opening is 11 wide and reaches down to about y 13.7.
        default: {
            const double w = mouth == 1 ? 3 : mouth == 2 ? 5.5 : 4.5;
            const double h = mouth == 1 ? 1.8 : mouth == 2 ? 3.5 : 2.8;
            cairo_move_to(cr, -w, 10);
            cairo_curve_to(cr, -w / 2, 10 + h * 1.4, w / 2, 10 + h * 1.4, w, 10);
            // The return curve is the upper lip: it dips for shape 4, which makes the smile, and
            // arches slightly for the others.
            cairo_curve_to(cr, w / 2, 10 + (mouth == 4 ? 0.5 : -0.6), -w / 2, 10 + (mouth == 4 ? 0.5 : -0.6), -w, 10);
            c.SetColour(Colour{90, 20, 24});
            c.Fill();
            if (mouth == 5) {
                cairo_rectangle(cr, -w * 0.7, 10, w * 1.4, 1.4);
                c.SetColour(kWhite);
                c.Fill();
            }
            break;
        }
    }
    cairo_restore(cr);
}

// Works in canvas coordinates, unlike FigureHead. The jacket runs from the collar at y 46 to the
// bottom edge. An upright head centred at kFigureHeadY has its neck end at 26 + 22 = 48, so the
// two overlap by 2 and leave no gap.
void FigureBody(Canvas& c, const FigureLook& look) {
    cairo_t* cr = c.cr();
    const double cx = kFigureWidth / 2.0;
    // Shoulders and jacket.
    cairo_move_to(cr, cx - 40, kFigureHeight);
    cairo_curve_to(cr, cx - 40, 56, cx - 30, 48, cx - 12, 46);
    cairo_line_to(cr, cx + 12, 46);
    cairo_curve_to(cr, cx + 30, 48, cx + 40, 56, cx + 40, kFigureHeight);
    cairo_close_path(cr);
    c.SetVerticalGradient(46, kFigureHeight, {look.jacket.Lighter(0.2), look.jacket, look.jacket.Lighter(-0.3)});
    c.Fill();
    // Shirt and lapels.
    cairo_move_to(cr, cx - 9, 46);
    cairo_line_to(cr, cx + 9, 46);
    cairo_line_to(cr, cx, kFigureHeight - 8);
    cairo_close_path(cr);
    c.SetColour(look.shirt);
    c.Fill();
    cairo_move_to(cr, cx - 2.5, 50);
    cairo_line_to(cr, cx + 2.5, 50);
    cairo_line_to(cr, cx + 1.5, 66);
    cairo_line_to(cr, cx, 69);
    cairo_line_to(cr, cx - 1.5, 66);
    cairo_close_path(cr);
    c.SetColour(look.accent);
    c.Fill();
    // Multiplying the x offsets by side mirrors one lapel into the other about the centre line.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 9, 46);
        cairo_line_to(cr, cx + side * 16, 52);
        cairo_line_to(cr, cx + side * 3, kFigureHeight - 10);
        c.SetColour(look.jacket.Lighter(-0.45));
        c.Stroke(1.2);
    }
}

constexpr double kFigureHeadX = kFigureWidth / 2.0;
constexpr double kFigureHeadY = 26;

// Blink cels keep the mouth closed and mouth cels keep the eyes open. Cel 3 is mouth 1 and cel 7
// is mouth 5; cel 5, for example, is the round mouth 3.
std::vector<Image> FigureCels(const FigureLook& look) {
    std::vector<Image> cels;
    for (int cel = 0; cel < kFigureHeadCels; ++cel) {
        Canvas c(kFigureWidth, kFigureHeight);
        const int eyes = cel == 1 ? kEyesHalf : cel == 2 ? kEyesClosed : kEyesOpen;
        const int mouth = cel >= 3 ? cel - 2 : 0;
        FigureHead(c, look, kFigureHeadX, kFigureHeadY, 0.04, eyes, mouth);
        cels.push_back(c.ToImage());
    }
    Canvas body(kFigureWidth, kFigureHeight);
    FigureBody(body, look);
    cels.push_back(body.ToImage());
    return cels;
}

// The nod: the whole figure with the head dipping and rising.
std::vector<Image> FigureNodCels(const FigureLook& look) {
    std::vector<Image> cels;
    // The order fixes the cel numbers that the nod lists use: 0 level, 1 dipping, 2 lowest, 3
    // raised.
    for (double tilt : {0.04, 0.14, 0.24, -0.06}) {
        Canvas c(kFigureWidth, kFigureHeight);
        FigureBody(c, look);
        // The head also sinks as it tilts: 0.24 x 8 is 1.92 pixels down, and -0.06 lifts it by
        // 0.48. Only cel 2 passes 0.2 and opens the smile. The body is drawn first so that the
        // neck lies over the collar.
        FigureHead(c, look, kFigureHeadX, kFigureHeadY + tilt * 8, tilt, kEyesOpen, tilt > 0.2 ? 4 : 0);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Packs each entry as two bytes, cel then ticks, with no header or end mark. Values above 255
// would lose their high bits; the longest hold used here is 40.
std::vector<uint8_t> FigureList(std::initializer_list<std::pair<int, int>> entries) {
    std::vector<uint8_t> bytes;
    for (const auto& [cel, ticks] : entries) {
        bytes.push_back(static_cast<uint8_t>(cel));
        bytes.push_back(static_cast<uint8_t>(ticks));
    }
    return bytes;
}

}  // namespace

void AddFigureViews(Pack& pack) {
    auto addView = [&](int number, std::vector<Image> cels) {
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodeSprite(std::move(cels)));
    };
    auto addList = [&](int number, std::vector<uint8_t> bytes) {
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kFigureCelListType, number, std::move(bytes));
    };
    for (const FigureLook& look : kFigureLooks) {
        std::vector<Image> east = FigureCels(look);
        std::vector<Image> west;
        // The mirrors must be made before east is moved into addView. They keep the cel order, so
        // a cel number means the same pose in both directions.
        for (const Image& cel : east) west.push_back(Mirrored(cel));
        addView(look.view, std::move(east));
        addView(look.view + 1, std::move(west));
        // Four blinks: quick, double, slow, and a sleepy look.
        addList(look.view + 0, FigureList({{1, 2}, {2, 4}, {1, 2}}));
        // Cel 0 for 6 ticks reopens the eyes between the two blinks.
        addList(look.view + 1, FigureList({{1, 2}, {2, 3}, {1, 2}, {0, 6}, {1, 2}, {2, 3}, {1, 2}}));
        addList(look.view + 2, FigureList({{1, 5}, {2, 10}, {1, 5}}));
        addList(look.view + 3, FigureList({{1, 40}, {2, 4}, {1, 4}}));
        // The first idle habit: a nod, east and west views, two variants.
        std::vector<Image> nod = FigureNodCels(look);
        std::vector<Image> nodWest;
        for (const Image& cel : nod) nodWest.push_back(Mirrored(cel));
        addView(look.view + 10, std::move(nod));
        addView(look.view + 11, std::move(nodWest));
        // These numbers index the nod view, not the blink cels. This list dips once in 34 ticks;
        // the next first raises the head with cel 3 and takes 52.
        addList(look.view + 10, FigureList({{0, 6}, {1, 6}, {2, 10}, {1, 6}, {0, 6}}));
        addList(look.view + 11, FigureList({{0, 6}, {3, 14}, {0, 6}, {1, 6}, {2, 8}, {1, 6}, {0, 6}}));
    }
}
