// The seated computer characters of the casino (19 to 28), drawn
// from one parametrised figure: shoulders and jacket, a head with hair,
// eyes that blink and a mouth for speech. Each character's view holds the
// head cels first (cel 0 at rest, then blink and mouth cels) and the body
// on its last cel; the view after it faces west. Blink lists ("CDS " at the
// view + n), one idle habit (a nod) and the table gestures go with each.

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "mkresources/figures/CasinoFigureKit.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace casinofigure {

using namespace theme;

const std::vector<FigureLook> kFigureLooks = {
    // Vincent, Wallace, Ximena.
    {2205000, {224, 178, 142}, {40, 30, 26}, {40, 44, 70}, {236, 236, 240}, {170, 30, 40}, kHairShort},
    {2205100, {198, 146, 108}, {150, 150, 156}, {92, 64, 40}, {222, 210, 180}, {40, 90, 60}, kHairSwept},
    {2205200, {236, 196, 164}, {120, 52, 30}, {120, 30, 70}, {250, 236, 240}, {230, 190, 80}, kHairLong},
    // Yorick: a young redhead in a green blazer and mustard tie, glasses.
    {2205300, {238, 204, 176}, {178, 88, 40}, {44, 88, 64}, {242, 238, 222}, {214, 162, 52}, kHairShort, true},
    // Zelda: dark curls, a red dress and gold earrings.
    {2205400, {156, 104, 76}, {34, 24, 22}, {164, 28, 44}, {236, 196, 184}, {236, 198, 84}, kHairCurls, false,
     kBeardNone, true},
    // Ambrose: a balding grey gentleman with a moustache, charcoal suit.
    {2205500, {216, 164, 132}, {178, 178, 184}, {62, 62, 70}, {248, 248, 250}, {118, 36, 96}, kHairBalding, false,
     kBeardMoustache},
    // Bernadette: fair hair worn long, teal jacket, reading glasses, pearls.
    {2205600, {244, 210, 184}, {222, 186, 108}, {34, 112, 148}, {252, 252, 250}, {244, 240, 228}, kHairLong, true,
     kBeardNone, true},
    // Clement: swept black hair, a trimmed beard, navy suit and red tie.
    {2205700, {128, 86, 60}, {26, 22, 22}, {30, 40, 84}, {250, 250, 255}, {214, 54, 40}, kHairSwept, false,
     kBeardFull},
    // Desmond: white fringe and full white beard, maroon velvet jacket.
    {2205800, {206, 154, 124}, {236, 234, 230}, {100, 28, 38}, {246, 238, 214}, {224, 180, 76}, kHairBalding, false,
     kBeardFull},
    // Eugenia: a silver bun, lavender jacket, jade brooch and glasses.
    {2205900, {238, 204, 186}, {206, 208, 220}, {112, 74, 134}, {250, 242, 250}, {56, 146, 112}, kHairBun, true,
     kBeardNone, true},
};


const std::vector<FigureLook>& FigureLooks() { return kFigureLooks; }

// Head cels: 0 rest, 1 half-closed, 2 closed, 3..7 mouth shapes.
constexpr int kFigureHeadCels = 8;
constexpr int kFigureBodyCel = kFigureHeadCels;

void FigureHead(Canvas& c, const FigureLook& look, double cx, double cy, double tilt, int eyes, int mouth) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, tilt);
    // Long hair falls behind the head; curls frame it; a bun sits on top.
    if (look.hairStyle == kHairLong) {
        c.RoundedRect(-17, -16, 34, 40, 12);
        c.SetColour(look.hair);
        c.Fill();
    } else if (look.hairStyle == kHairCurls) {
        for (int i = 0; i < 11; ++i) {
            const double a = M_PI * (0.85 + 1.3 * i / 10.0);
            cairo_arc(cr, 17 * std::cos(a), -2 + 19 * std::sin(a) * (std::sin(a) < 0 ? 1.0 : 0.7), 6.5, 0, 2 * M_PI);
            c.SetColour(look.hair.Lighter(i % 2 ? 0.08 : 0.0));
            c.Fill();
        }
    } else if (look.hairStyle == kHairBun) {
        cairo_arc(cr, 0, -17.5, 6.5, 0, 2 * M_PI);
        c.SetVerticalGradient(-24, -11, {look.hair.Lighter(0.3), look.hair.Lighter(-0.1)});
        c.Fill();
    }
    // Neck and face.
    cairo_rectangle(cr, -5, 12, 10, 10);
    c.SetColour(look.skin.Lighter(-0.15));
    c.Fill();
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
        if (look.earrings) {
            cairo_arc(cr, side * 14.5, 5.5, 1.6, 0, 2 * M_PI);
            c.SetColour(look.accent);
            c.Fill();
        }
    }
    // Hair on top; a balding head keeps a fringe over the ears.
    if (look.hairStyle == kHairBalding) {
        for (int side : {-1, 1}) {
            cairo_save(cr);
            cairo_translate(cr, side * 12.8, -6.5);
            cairo_scale(cr, 0.4, 1);
            cairo_arc(cr, 0, 0, 6, 0, 2 * M_PI);
            cairo_restore(cr);
            c.SetColour(look.hair);
            c.Fill();
        }
        // The shine of the crown.
        EllipsePath(cr, -4, -13, 4, 2);
        c.SetColour(look.skin.Lighter(0.35));
        c.Fill();
    } else {
        cairo_save(cr);
        cairo_scale(cr, 1, 1.2);
        if (look.hairStyle == kHairSwept)
            cairo_arc(cr, 2, -2, 14.5, M_PI * 1.02, M_PI * 1.95);
        else
            cairo_arc(cr, 0, -2, 14.8, M_PI * 0.95, M_PI * 2.05);
        cairo_restore(cr);
        cairo_close_path(cr);
        c.SetVerticalGradient(-20, -2, {look.hair.Lighter(0.25), look.hair});
        c.Fill();
    }
    // A full beard covers the jaw; the mouth is drawn over it.
    if (look.beard == kBeardFull) {
        cairo_move_to(cr, -13.5, 2);
        cairo_curve_to(cr, -13, 16, -6, 21, 0, 21);
        cairo_curve_to(cr, 6, 21, 13, 16, 13.5, 2);
        cairo_curve_to(cr, 10, 9, 5, 7.5, 0, 7.5);
        cairo_curve_to(cr, -5, 7.5, -10, 9, -13.5, 2);
        cairo_close_path(cr);
        c.SetVerticalGradient(2, 21, {look.hair.Lighter(0.1), look.hair.Lighter(-0.15)});
        c.Fill();
    }
    // Eyes.
    for (int side : {-1, 1}) {
        const double ex = side * 5.5, ey = -1;
        if (eyes == kEyesClosed) {
            cairo_move_to(cr, ex - 3, ey);
            cairo_curve_to(cr, ex - 1, ey + 1.5, ex + 1, ey + 1.5, ex + 3, ey);
            c.SetColour(kInk);
            c.Stroke(1);
            continue;
        }
        cairo_save(cr);
        cairo_translate(cr, ex, ey);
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
    if (look.glasses) {
        for (int side : {-1, 1}) {
            c.RoundedRect(side * 5.5 - 4.5, -4.5, 9, 7, 2.5);
            c.SetColour(kWhite.WithAlpha(50));
            cairo_fill_preserve(cr);
            c.SetColour(Colour{40, 34, 40});
            c.Stroke(1.1);
        }
        cairo_move_to(cr, -1, -2);
        cairo_line_to(cr, 1, -2);
        cairo_move_to(cr, -10, -2);
        cairo_line_to(cr, -13.5, -1);
        cairo_move_to(cr, 10, -2);
        cairo_line_to(cr, 13.5, -1);
        c.SetColour(Colour{40, 34, 40});
        c.Stroke(1.1);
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
        default: {
            const double w = mouth == 1 ? 3 : mouth == 2 ? 5.5 : 4.5;
            const double h = mouth == 1 ? 1.8 : mouth == 2 ? 3.5 : 2.8;
            cairo_move_to(cr, -w, 10);
            cairo_curve_to(cr, -w / 2, 10 + h * 1.4, w / 2, 10 + h * 1.4, w, 10);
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
    if (look.beard != kBeardNone) {
        cairo_move_to(cr, -6.5, 9.5);
        cairo_curve_to(cr, -4, 6.5, -1, 7, 0, 8);
        cairo_curve_to(cr, 1, 7, 4, 6.5, 6.5, 9.5);
        cairo_curve_to(cr, 3, 8.8, 1, 9.2, 0, 9.6);
        cairo_curve_to(cr, -1, 9.2, -3, 8.8, -6.5, 9.5);
        cairo_close_path(cr);
        c.SetColour(look.hair.Lighter(-0.1));
        c.Fill();
    }
    cairo_restore(cr);
}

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
    if (look.earrings) {
        // A pendant on a fine chain instead of a tie.
        cairo_move_to(cr, cx - 7, 47);
        cairo_curve_to(cr, cx - 5, 54, cx - 2, 57, cx, 58);
        cairo_curve_to(cr, cx + 2, 57, cx + 5, 54, cx + 7, 47);
        c.SetColour(look.accent.Lighter(-0.2));
        c.Stroke(0.8);
        cairo_arc(cr, cx, 60, 2.6, 0, 2 * M_PI);
        c.SetColour(look.accent);
        c.Fill();
    } else {
        cairo_move_to(cr, cx - 2.5, 50);
        cairo_line_to(cr, cx + 2.5, 50);
        cairo_line_to(cr, cx + 1.5, 66);
        cairo_line_to(cr, cx, 69);
        cairo_line_to(cr, cx - 1.5, 66);
        cairo_close_path(cr);
        c.SetColour(look.accent);
        c.Fill();
    }
    for (int side : {-1, 1}) {
        cairo_move_to(cr, cx + side * 9, 46);
        cairo_line_to(cr, cx + side * 16, 52);
        cairo_line_to(cr, cx + side * 3, kFigureHeight - 10);
        c.SetColour(look.jacket.Lighter(-0.45));
        c.Stroke(1.2);
    }
}

std::vector<uint8_t> FigureList(std::initializer_list<std::pair<int, int>> entries) {
    std::vector<uint8_t> bytes;
    for (const auto& [cel, ticks] : entries) {
        bytes.push_back(static_cast<uint8_t>(cel));
        bytes.push_back(static_cast<uint8_t>(ticks));
    }
    return bytes;
}

}  // namespace casinofigure

namespace {

using namespace casinofigure;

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
    for (double tilt : {0.04, 0.14, 0.24, -0.06}) {
        Canvas c(kFigureWidth, kFigureHeight);
        FigureBody(c, look);
        FigureHead(c, look, kFigureHeadX, kFigureHeadY + tilt * 8, tilt, kEyesOpen, tilt > 0.2 ? 4 : 0);
        cels.push_back(c.ToImage());
    }
    return cels;
}

}  // namespace

void AddFigureViews(Pack& pack) {
    auto addView = [&](int number, std::vector<Image> cels) {
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodeSprite(std::move(cels)));
    };
    auto addList = [&](int number, std::vector<uint8_t> bytes) {
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kFigureCelListType, number, std::move(bytes));
    };
    for (const FigureLook& look : FigureLooks()) {
        std::vector<Image> east = FigureCels(look);
        std::vector<Image> west;
        for (const Image& cel : east) west.push_back(Mirrored(cel));
        addView(look.view, std::move(east));
        addView(look.view + 1, std::move(west));
        // Four blinks: quick, double, slow, and a sleepy look.
        addList(look.view + 0, FigureList({{1, 2}, {2, 4}, {1, 2}}));
        addList(look.view + 1, FigureList({{1, 2}, {2, 3}, {1, 2}, {0, 6}, {1, 2}, {2, 3}, {1, 2}}));
        addList(look.view + 2, FigureList({{1, 5}, {2, 10}, {1, 5}}));
        addList(look.view + 3, FigureList({{1, 40}, {2, 4}, {1, 4}}));
        // The first idle habit: a nod, east and west views, two variants.
        std::vector<Image> nod = FigureNodCels(look);
        std::vector<Image> nodWest;
        for (const Image& cel : nod) nodWest.push_back(Mirrored(cel));
        addView(look.view + 10, std::move(nod));
        addView(look.view + 11, std::move(nodWest));
        addList(look.view + 10, FigureList({{0, 6}, {1, 6}, {2, 10}, {1, 6}, {0, 6}}));
        addList(look.view + 11, FigureList({{0, 6}, {3, 14}, {0, 6}, {1, 6}, {2, 8}, {1, 6}, {0, 6}}));
        AddFigureGestureViews(pack, look);
    }
}
