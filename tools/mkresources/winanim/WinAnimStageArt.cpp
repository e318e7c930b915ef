// The neon sign with its flashing tubes, the target and its darts, the
// curtained stage with its showman, and the dancing cow.

#include <cmath>

#include "mkresources/kit/Theme.h"
#include "mkresources/winanim/WinAnimArt.h"
#include "mkresources/winanim/WinAnimKit.h"

namespace winart::stage {

// ---- neon sign ----------------------------------------------------------------------------

constexpr double kSignX = 110, kSignY = 96, kSignW = 420, kSignH = 190;
// NeonSign draws this word unlit and LitTubes draws it lit, with the same font, size 92 and
// centre. Change any of those in one place only and the lit tubes no longer lie on the dark ones.
const char* const kNeonWord = "BRAVO!";

// Walks the border clockwise from the top left and numbers the bulbs with k: 17 along the top, 5
// down the right, 17 along the bottom, 5 up the left. That makes 44, a multiple of 4, so the
// one-in-four pattern closes without a seam. Raising chase by one lights bulb k - 1 instead of k,
// so the lights run anticlockwise.
void SignBulbs(Canvas& c, int chase, bool allLit, bool noneLit) {
    cairo_t* cr = c.cr();
    const int perSide = 16;
    int k = 0;
    auto bulb = [&](double x, double y) {
        // noneLit wins over allLit, and either one makes chase irrelevant. An unlit bulb is still
        // painted, in dull brown.
        const bool lit = !noneLit && (allLit || (k + chase) % 4 == 0);
        ++k;
        if (lit) SoftGlow(c, x, y, 12, Colour{255, 220, 120}, 0.85);
        cairo_arc(cr, x, y, 4, 0, 2 * M_PI);
        c.SetColour(lit ? Colour{255, 250, 215} : Colour{90, 70, 50});
        cairo_fill(cr);
    };
    for (int i = 0; i <= perSide; ++i) bulb(kSignX + 14 + (kSignW - 28) * i / perSide, kSignY + 12);
    // The side runs take only i = 1 to 5 of 6 steps, because the top and bottom rows already hold
    // the corner bulbs.
    for (int i = 1; i < 6; ++i) bulb(kSignX + kSignW - 12, kSignY + 12 + (kSignH - 24) * i / 6);
    for (int i = perSide; i >= 0; --i) bulb(kSignX + 14 + (kSignW - 28) * i / perSide, kSignY + kSignH - 12);
    for (int i = 5; i >= 1; --i) bulb(kSignX + 12, kSignY + 12 + (kSignH - 24) * i / 6);
}

// 2400032: the sign's box with its glass tubes unlit.
std::vector<Image> NeonSign(FontLibrary& fonts) {
    Canvas c(kSceneW, kSceneH);
    cairo_t* cr = c.cr();
    // Two posts the sign stands on, reaching below the scene.
    for (int side = -1; side <= 1; side += 2) {
        // The posts start 4 px above the bottom edge of the box, which is painted after them and
        // hides the joint.
        cairo_rectangle(cr, 320 + side * 150 - 7, kSignY + kSignH - 4, 14, 480 - kSignY - kSignH + 4);
        c.SetHorizontalGradient(320 + side * 150 - 7, 320 + side * 150 + 7,
                                {Colour{40, 40, 50}, Colour{120, 120, 140}, Colour{30, 30, 40}});
        cairo_fill(cr);
    }
    c.RoundedRect(kSignX, kSignY, kSignW, kSignH, 16);
    c.SetVerticalGradient(kSignY, kSignY + kSignH, {Colour{30, 20, 50}, Colour{12, 6, 24}});
    // The path is kept after the fill so that the metal rim can be stroked along the same outline.
    cairo_fill_preserve(cr);
    c.SetHorizontalGradient(kSignX, kSignX + kSignW, {Colour{60, 60, 80}, Colour{170, 170, 200}, Colour{50, 50, 70}});
    c.Stroke(6);
    SignBulbs(c, 0, false, true);
    Lettering dim{kNeonWord, theme::kSansBold, 92, Colour{120, 60, 100}, Colour{90, 40, 80}, Colour{50, 20, 50}, 3,
                  kMagenta, 0};
    DrawLettering(c, fonts, dim, 320, kSignY + kSignH / 2.0);
    std::vector<Image> cels;
    cels.push_back(c.ToImage());
    return cels;
}

// The word's tubes lit from its left edge to `litTo` (0..1) in `tube`.
void LitTubes(Canvas& c, FontLibrary& fonts, double litTo, const Colour& tube, double glow) {
    // Zero or less means no tube is lit, so nothing is drawn at all.
    if (litTo <= 0) return;
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The lit part is cut by a clip, not by measuring letters. In steps of one sixth the right
    // edge of the clip moves 60 px at a time: 220, 280, 340, 400, 460 and 520.
    cairo_rectangle(cr, 0, 0, kSignX + 50 + (kSignW - 60) * litTo, kSceneH);
    cairo_clip(cr);
    // One glow value drives both the last field and the alpha below. A glow of 0.5 gives 13 and
    // 0.65, and a glow of 1 gives 18 and 0.9.
    Lettering lit{kNeonWord, theme::kSansBold, 92, Colour{255, 250, 255}, Mix(tube, kWhiteLight, 0.6), tube, 3,
                  tube, static_cast<int>(8 + 10 * glow)};
    lit.glowAlpha = 0.4 + 0.5 * glow;
    DrawLettering(c, fonts, lit, 320, kSignY + kSignH / 2.0);
    // Drops the clip. Without this, the bulbs and sparkles that NeonFlash draws next would be cut
    // off at the same edge as the word.
    cairo_restore(cr);
}

// 2400033: the tubes light letter by letter, flicker, chase their bulbs
// and pulse; cel 25 is the calm state and cel 44 the full blaze.
std::vector<Image> NeonFlash(FontLibrary& fonts) {
    std::vector<Image> cels;
    // The loop index is the cel number, and the branches below split the 45 cels into phases. A
    // cel holds only the word, bulbs and glows, not the box or posts, which NeonSign draws.
    for (int i = 0; i < 45; ++i) {
        Canvas c(kSceneW, kSceneH);
        if (i < 6) {
            LitTubes(c, fonts, (i + 1) / 6.0, kMagenta, 0.3);
        } else if (i < 12) {
            // Word and bulbs take turns: even cels show the word over dark bulbs, odd cels show no
            // lit word and all bulbs lit.
            if (i % 2 == 0) LitTubes(c, fonts, 1, kMagenta, 0.6);
            SignBulbs(c, 0, i % 2 == 1, i % 2 == 0);
        } else if (i < 25) {
            LitTubes(c, fonts, 1, kMagenta, 0.5);
            // Passing the cel number as the chase offset moves the lights on by one bulb per cel,
            // so the pattern repeats after four cels.
            SignBulbs(c, i, false, false);
        } else if (i == 25) {
            // SignBulbs is not called here, so this cel carries the lit word alone.
            LitTubes(c, fonts, 1, kCyan, 0.4);
        } else if (i < 44) {
            // The sine is shifted into 0 to 1 to serve as a mixing weight. The colour takes about
            // 9 cels for a full swing, while the glow below repeats about every 6, so the two
            // drift against each other.
            const Colour tube = Mix(kMagenta, kCyan, 0.5 + 0.5 * std::sin((i - 26) * 0.7));
            LitTubes(c, fonts, 1, tube, 0.5 + 0.5 * std::abs(std::sin((i - 26) * 0.5)));
            SignBulbs(c, i, false, false);
        } else {
            // The wide glow goes down first so that the word, bulbs and sparkles stay crisp on top
            // of it.
            SoftGlow(c, 320, kSignY + kSignH / 2.0, 300, kMagenta, 0.35);
            LitTubes(c, fonts, 1, Colour{255, 90, 200}, 1.0);
            SignBulbs(c, 0, true, false);
            // Sparkles alternate between the lower edge for even k and the upper edge for odd k,
            // from x = 140 to x = 500.
            for (int k = 0; k < 6; ++k)
                Sparkle(c, kSignX + 30 + k * 72, kSignY + (k % 2 ? 20 : kSignH - 20), 14, kWhiteLight);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- target -------------------------------------------------------------------------------

constexpr double kBoardX = 320, kBoardY = 226, kBoardR = 140;
// A point where a dart's tip ends up, in scene coordinates.
struct Hit {
    double x, y;
};
// The index is the dart number, shared with kFlights and the `which` arguments. The hits close in
// on the centre, at about 94, 71, 38 and 0 px from it. Entry 3 has to stay the centre because
// DartsLanded celebrates that index as the bullseye.
const Hit kHits[4] = {{kBoardX - 70, kBoardY - 62}, {kBoardX + 58, kBoardY + 40}, {kBoardX - 24, kBoardY + 30},
                      {kBoardX, kBoardY}};

// 2400042: the target on its easel, rings of ruby and cream round a gold eye.
std::vector<Image> TargetBoard() {
    Canvas c(kSceneW, kSceneH);
    cairo_t* cr = c.cr();
    for (int side = -1; side <= 1; side += 2) {
        // The easel legs run from the centre of the board, whose discs are painted later and cover
        // their upper ends.
        cairo_move_to(cr, kBoardX + side * 60, kBoardY);
        cairo_line_to(cr, kBoardX + side * 150, 470);
        c.SetColour(Colour{110, 70, 40});
        c.Stroke(12);
    }
    EllipsePath(cr, kBoardX + 6, kBoardY + 8, kBoardR + 14, kBoardR + 14);
    c.SetColour(Colour{0, 0, 0, 90});
    cairo_fill(cr);
    EllipsePath(cr, kBoardX, kBoardY, kBoardR + 12, kBoardR + 12);
    c.SetVerticalGradient(kBoardY - kBoardR, kBoardY + kBoardR, {Colour{60, 40, 30}, Colour{20, 12, 8}});
    cairo_fill(cr);
    const Colour rings[] = {Colour{210, 30, 50}, kCream, Colour{210, 30, 50}, kCream, Colour{210, 30, 50}};
    // Each ring is a full disc painted over the one before, so the largest has to come first. The
    // radii are 140, 114.8, 89.6, 64.4 and 39.2, and only the outer band of each disc stays
    // visible.
    for (int k = 0; k < 5; ++k) {
        const double r = kBoardR * (1.0 - k * 0.18);
        EllipsePath(cr, kBoardX, kBoardY, r, r);
        c.SetColour(rings[k]);
        cairo_fill(cr);
    }
    EllipsePath(cr, kBoardX, kBoardY, kBoardR * 0.12, kBoardR * 0.12);
    c.SetVerticalGradient(kBoardY - 17, kBoardY + 17, {Colour{255, 240, 150}, kGoldDeep});
    cairo_fill(cr);
    // The 20 wires begin at radius 18, just outside the gold eye of radius 16.8. They gather in
    // one path and are stroked together after the loop.
    for (int k = 0; k < 20; ++k) {
        const double a = 2 * M_PI * k / 20;
        cairo_move_to(cr, kBoardX + 18 * std::cos(a), kBoardY + 18 * std::sin(a));
        cairo_line_to(cr, kBoardX + kBoardR * std::cos(a), kBoardY + kBoardR * std::sin(a));
    }
    c.SetColour(Colour{200, 200, 210, 160});
    c.Stroke(1);
    std::vector<Image> cels;
    cels.push_back(c.ToImage());
    return cels;
}

// 2400043: a halo of rays behind the board while the first dart flies.
std::vector<Image> TargetHalo() {
    Canvas c(kSceneW, kSceneH);
    SoftGlow(c, kBoardX, kBoardY, 250, Colour{255, 200, 90}, 0.6);
    // The rays reach 260 px and the board's frame 152 px, so about 108 px of ray shows beyond the
    // rim.
    Rays(c, kBoardX, kBoardY, 260, 20, 0.1, kGold, 0.5);
    std::vector<Image> cels;
    cels.push_back(c.ToImage());
    return cels;
}

// A dart with its tip at (x, y), pointing along `angle`, `length` long.
void Dart(Canvas& c, double x, double y, double angle, double length, const Colour& flight) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    // The tip becomes the origin and the body extends along negative x. Rotation therefore turns
    // the dart about its tip, which stays exactly on (x, y) whatever the angle.
    cairo_translate(cr, x, y);
    cairo_rotate(cr, angle);
    // The shape is laid out 70 units long, so s scales every part and the line width together. A
    // length of 62 gives about 0.89.
    const double s = length / 70;
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, -16 * s, 0);
    c.SetColour(Colour{220, 220, 230});
    c.Stroke(2 * s);
    c.RoundedRect(-44 * s, -4 * s, 30 * s, 8 * s, 3 * s);
    c.SetVerticalGradient(-4 * s, 4 * s, {Colour{255, 240, 160}, kGoldDeep});
    cairo_fill(cr);
    cairo_move_to(cr, -44 * s, 0);
    cairo_line_to(cr, -70 * s, -14 * s);
    cairo_line_to(cr, -62 * s, 0);
    cairo_line_to(cr, -70 * s, 14 * s);
    cairo_close_path(cr);
    c.SetColour(flight);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Indexed like kHits, so a dart has the same colour in flight and in the board.
const Colour kFlights[4] = {kCyan, kLime, kViolet, kMagenta};

// Darts 0..count-1 stuck in the board, seen slightly from the side.
void StuckDarts(Canvas& c, int count) {
    // count may be at most 4, the size of both tables. The angle of -2.75 points the tip left and
    // slightly up, leaving the tail to the lower right. Angle and length match the last cel of
    // DartFlight, so a landed dart does not jump.
    for (int k = 0; k < count; ++k) Dart(c, kHits[k].x, kHits[k].y, -2.75, 62, kFlights[k]);
}

// 2400038-2400041: dart `which` flies in from the right and strikes.
std::vector<Image> DartFlight(int which) {
    const int n = 8;
    std::vector<Image> cels;
    const Hit& hit = kHits[which];
    for (int i = 0; i < n; ++i) {
        Canvas c(kSceneW, kSceneH);
        // Dividing by n - 2 makes t run from 0 to 1 over cels 0 to 6, so the dart is already at
        // its hit in cel 6. Cel 7 is the impact and does not use t.
        const double t = static_cast<double>(i) / (n - 2);
        if (i < n - 1) {
            // A straight line from (700, 330) to the hit, lifted by a sine that is zero at both
            // ends and 90 px at the middle. For the centre hit, t = 0.5 gives x = 510 and y = 278
            // - 90 = 188.
            const double x = 700 + (hit.x - 700) * t, y = 330 + (hit.y - 330) * t - 90 * std::sin(M_PI * t);
            // Both corrections fade out with 1 - t, so the angle goes from -2.95 at the start to
            // the resting -2.75. The length shrinks likewise from 102 to 62, which reads as the
            // dart moving away from the viewer.
            const double angle = -2.75 - 0.5 * (1 - t) + 0.3 * std::cos(M_PI * t) * (1 - t);
            Dart(c, x, y, angle, 62 + 40 * (1 - t), kFlights[which]);
            // A faint streak trailing behind the dart. It spans 100 px across at t = 0 and only 10
            // px at t = 1.
            cairo_move_to(c.cr(), x + 30, y + 10);
            cairo_line_to(c.cr(), x + 90 * (1 - t) + 40, y + 20);
            c.SetColour(Colour{255, 255, 255, 60});
            c.Stroke(3);
        } else {
            SoftGlow(c, hit.x, hit.y, 40, kWhiteLight, 0.9);
            Dart(c, hit.x, hit.y, -2.75, 62, kFlights[which]);
            // 1.05 is close to a sixth of a full turn, so the six sparkles form an even ring round
            // the hit.
            for (int k = 0; k < 6; ++k)
                Sparkle(c, hit.x + 30 * std::cos(k * 1.05), hit.y + 30 * std::sin(k * 1.05), 7, kGold);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// 2400034-2400037: the darts that have landed; the last is the bullseye.
std::vector<Image> DartsLanded(FontLibrary& fonts, int which) {
    Canvas c(kSceneW, kSceneH);
    if (which == 3) SoftGlow(c, kBoardX, kBoardY, 90, kGold, 0.8);
    // Each sprite contains every dart up to and including this one, so it stands in for the
    // previous sprite and need not be stacked on it.
    StuckDarts(c, which + 1);
    if (which == 3) {
        Lettering word{"BULLSEYE!", theme::kSansBold, 60, Colour{255, 255, 235}, kGold, kRuby.Lighter(-0.4), 4,
                       kGold, 12};
        DrawLettering(c, fonts, word, 320, 415);
        // 0.785 is about an eighth of a turn, and the radius of 170 keeps the sparkles outside the
        // board's 152 px frame.
        for (int k = 0; k < 8; ++k)
            Sparkle(c, kBoardX + 170 * std::cos(k * 0.785), kBoardY + 170 * std::sin(k * 0.785), 12, kWhiteLight);
    }
    std::vector<Image> cels;
    cels.push_back(c.ToImage());
    return cels;
}

// ---- theatre ------------------------------------------------------------------------------

const Colour kVelvet{150, 10, 30};
const Colour kVelvetDark{60, 0, 12};

// Velvet folds between x0 and x1 from y0 to y1: vertical shading stripes.
void Velvet(Canvas& c, double x0, double x1, double y0, double y1, int folds) {
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
    // There are 2 * folds + 1 stops, dark on even k and bright on odd k, so both edges end in
    // shadow. folds must be at least 1, since the offset divides by it. Callers set a clip first
    // to give the rectangle its shape.
    for (int k = 0; k <= folds * 2; ++k) {
        const Colour col = k % 2 ? kVelvet.Lighter(0.15) : kVelvetDark;
        cairo_pattern_add_color_stop_rgb(p, static_cast<double>(k) / (folds * 2), col.r / 255.0, col.g / 255.0,
                                         col.b / 255.0);
    }
    cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // Releases only the reference created here. The context holds its own for as long as the
    // pattern is its source.
    cairo_pattern_destroy(p);
}

// 2400046 (left, side -1) and 2400047 (right): gathered side curtains.
std::vector<Image> SideCurtain(int side) {
    Canvas c(kSceneW, kSceneH);
    cairo_t* cr = c.cr();
    // -side points from the scene's edge inward, so one set of offsets draws both curtains. On the
    // left the outline starts 150 px wide at the top, narrows to 70 at y = 300 and widens to 140
    // at the bottom.
    const double edge = side < 0 ? 0 : kSceneW, inner = side < 0 ? 150 : kSceneW - 150;
    cairo_save(cr);
    cairo_move_to(cr, edge, 0);
    cairo_line_to(cr, inner, 0);
    cairo_curve_to(cr, inner, 150, edge - side * 40, 230, edge - side * 70, 300);
    cairo_curve_to(cr, edge - side * 80, 380, inner + side * 20, 420, inner + side * 10, 480);
    cairo_line_to(cr, edge, 480);
    cairo_close_path(cr);
    cairo_clip(cr);
    Velvet(c, std::min(edge, inner), std::max(edge, inner), 0, 480, 5);
    // The clip has to end here: the tie-back reaches 78 px in, past the 70 px waist of the
    // curtain, and its tip would be cut.
    cairo_restore(cr);
    // The gold tie-back.
    cairo_move_to(cr, edge, 292);
    cairo_curve_to(cr, edge - side * 40, 300, edge - side * 60, 300, edge - side * 78, 296);
    c.SetHorizontalGradient(edge - 80, edge + 80, {kGoldDeep, Colour{255, 240, 160}, kGoldDeep});
    c.Stroke(8);
    std::vector<Image> cels;
    cels.push_back(c.ToImage());
    return cels;
}

// 2400045: the valance swags and the gilded crest along the top.
std::vector<Image> Valance(FontLibrary& fonts) {
    Canvas c(kSceneW, kSceneH);
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, kSceneW, 0);
    cairo_line_to(cr, kSceneW, 50);
    // The outline has arrived at the right edge, so the swags are added from right to left. Five
    // of 128 px make 640. Each curve starts and ends at y = 50 and sags to 80 in the middle.
    for (int k = 4; k >= 0; --k) {
        const double x0 = k * 128.0;
        cairo_curve_to(cr, x0 + 96, 90, x0 + 32, 90, x0, 50);
    }
    cairo_close_path(cr);
    cairo_clip(cr);
    // The velvet is filled down to 95, below the deepest point of the swags, and the clip trims it
    // to the curves.
    Velvet(c, 0, kSceneW, 0, 95, 10);
    cairo_restore(cr);
    for (int k = 0; k < 5; ++k) {
        const double x0 = k * 128.0;
        cairo_move_to(cr, x0 + 128, 50);
        // The same curve is traced again because the clip used up the outline. Tracing only the
        // swags also keeps the gold cord off the top and sides.
        cairo_curve_to(cr, x0 + 96, 90, x0 + 32, 90, x0, 50);
        c.SetColour(kGold);
        c.Stroke(4);
        for (int f = 0; f < 16; ++f) {
            // u runs from right to left like the curve, and 16 threads over 15 gaps put one at
            // each end of the swag.
            const double u = f / 15.0, fx = x0 + 128 * (1 - u);
            const double fy = 50 + 120 * u * (1 - u) * 0.62;
            cairo_move_to(cr, fx, fy);
            cairo_line_to(cr, fx, fy + 9);
        }
        c.SetColour(Colour{230, 170, 50});
        c.Stroke(2);
    }
    c.RoundedRect(250, 4, 140, 40, 10);
    c.SetVerticalGradient(4, 44, {Colour{255, 240, 160}, kGoldDeep});
    cairo_fill(cr);
    Lettering word{"BRAVO", theme::kSerifBold, 26, kVelvet, kVelvetDark, Colour{255, 240, 180}, 1, kGold, 0};
    DrawLettering(c, fonts, word, 320, 24);
    std::vector<Image> cels;
    cels.push_back(c.ToImage());
    return cels;
}

// The showman's pose: each arm's angle from straight down (radians, out
// positive), each forearm's bend back toward the chest, and a little bow.
struct Pose {
    // bow is halved before it is used as a rotation, so 0.15 tilts the figure by 0.075 radians.
    double leftArm, rightArm, leftBend, rightBend, bow;
};

// side is -1 or 1 and mirrors the arm, so equal angles give a symmetrical pose. Angles count from
// straight down, hence sine for x and cosine for y, and more than a quarter turn lifts the elbow
// above the shoulder.
void Limb(Canvas& c, double x0, double y0, double a, double bend, double length, int side, const Colour& sleeve) {
    cairo_t* cr = c.cr();
    const double ex = x0 + side * length * std::sin(a), ey = y0 + length * std::cos(a);
    // A bend larger than the arm's angle turns the forearm inward. In cel 5, 0.35 - 1.85 = -1.5
    // brings the right hand to about x = 328 and the left to 312. The hands have radius 8, so they
    // just meet.
    const double a2 = a - bend;
    const double hx = ex + side * length * 0.9 * std::sin(a2), hy = ey + length * 0.9 * std::cos(a2);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, ex, ey);
    cairo_line_to(cr, hx, hy);
    c.SetColour(sleeve);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    c.Stroke(14);
    cairo_arc(cr, hx, hy, 8, 0, 2 * M_PI);
    c.SetColour(kWhiteLight);
    cairo_fill(cr);
}

void Showman(Canvas& c, const Pose& p) {
    cairo_t* cr = c.cr();
    const double cx = 320, floor = 470;
    // Spotlight pool and beam.
    EllipsePath(cr, cx, floor, 120, 22);
    c.SetColour(Colour{255, 240, 200, 90});
    cairo_fill(cr);
    cairo_save(cr);
    // Moves the pivot to (320, 450) near the feet, turns, and moves back, so the drawing below can
    // keep using scene coordinates. A positive bow leans the figure to the right. The pool of
    // light is drawn before the save and stays level.
    cairo_translate(cr, cx, floor - 20);
    cairo_rotate(cr, p.bow * 0.5);
    cairo_translate(cr, -cx, -(floor - 20));
    // Legs.
    for (int side = -1; side <= 1; side += 2) {
        // The legs begin at y = 380, and the coat painted afterwards reaches 400 and hides their
        // tops.
        cairo_move_to(cr, cx + side * 14, 380);
        cairo_line_to(cr, cx + side * 20, floor - 8);
        c.SetColour(Colour{20, 20, 30});
        c.Stroke(16);
        EllipsePath(cr, cx + side * 26, floor - 6, 14, 6);
        c.SetColour(Colour{10, 10, 10});
        cairo_fill(cr);
    }
    // Tailcoat and shirt front.
    cairo_move_to(cr, cx - 34, 290);
    cairo_line_to(cr, cx + 34, 290);
    cairo_line_to(cr, cx + 40, 400);
    cairo_line_to(cr, cx - 40, 400);
    cairo_close_path(cr);
    c.SetHorizontalGradient(cx - 40, cx + 40, {Colour{20, 20, 40}, Colour{60, 50, 110}, Colour{20, 20, 40}});
    cairo_fill(cr);
    cairo_move_to(cr, cx - 12, 290);
    cairo_line_to(cr, cx + 12, 290);
    cairo_line_to(cr, cx, 350);
    cairo_close_path(cr);
    c.SetColour(kWhiteLight);
    cairo_fill(cr);
    StarPath(cr, cx, 296, 9, 4, 2, M_PI / 2);
    c.SetColour(kRuby);
    cairo_fill(cr);
    Limb(c, cx - 32, 298, p.leftArm, p.leftBend, 44, -1, Colour{35, 30, 70});
    Limb(c, cx + 32, 298, p.rightArm, p.rightBend, 44, 1, Colour{35, 30, 70});
    // Head and top hat.
    cairo_arc(cr, cx, 262, 26, 0, 2 * M_PI);
    c.SetVerticalGradient(236, 288, {Colour{255, 220, 190}, Colour{225, 170, 140}});
    cairo_fill(cr);
    for (int side = -1; side <= 1; side += 2) {
        cairo_arc(cr, cx + side * 9, 258, 3, 0, 2 * M_PI);
        c.SetColour(kInk);
        cairo_fill(cr);
    }
    // With y pointing down, angles between 0 and pi trace the lower half of the circle, which
    // makes a smile.
    cairo_arc(cr, cx, 268, 11, 0.2, M_PI - 0.2);
    c.SetColour(Colour{150, 40, 40});
    c.Stroke(3);
    cairo_move_to(cr, cx - 12, 276);
    cairo_curve_to(cr, cx - 4, 272, cx + 4, 272, cx + 12, 276);
    c.SetColour(Colour{70, 40, 30});
    c.Stroke(4);
    c.RoundedRect(cx - 36, 236, 72, 8, 3);
    c.SetColour(Colour{15, 15, 20});
    cairo_fill(cr);
    c.RoundedRect(cx - 22, 186, 44, 54, 4);
    c.SetHorizontalGradient(cx - 22, cx + 22, {Colour{10, 10, 16}, Colour{70, 70, 90}, Colour{10, 10, 16}});
    cairo_fill(cr);
    cairo_rectangle(cr, cx - 22, 226, 44, 8);
    c.SetColour(kRuby);
    cairo_fill(cr);
    cairo_restore(cr);
}

// 2400044: the showman takes the stage, claps low (4, 5), raises his hands
// (6), then throws them wide (7) and claps again (8).
std::vector<Image> ShowmanCels() {
    // The row number is the cel number. Columns follow the field order of Pose, and only the last
    // row has a bow, with the left arm held out.
    const Pose poses[] = {
        {0.15, 0.15, 0.1, 0.1, 0},    {0.6, 0.6, 0.3, 0.3, 0},      {1.3, 1.3, 0.2, 0.2, 0},
        {2.3, 2.3, 0.3, 0.3, 0},      {0.45, 0.45, 1.35, 1.35, 0},  {0.35, 0.35, 1.85, 1.85, 0},
        {1.8, 1.8, 0.9, 0.9, 0},      {2.4, 2.4, 0.2, 0.2, 0},      {0.6, 0.6, 2.2, 2.2, 0},
        {1.2, 0.3, 0.5, 0.2, 0.15},
    };
    std::vector<Image> cels;
    for (const Pose& p : poses) {
        Canvas c(kSceneW, kSceneH);
        Showman(c, p);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- ballet cow ---------------------------------------------------------------------------

constexpr double kCowX = 470, kCowFloor = 462;

// Table rows in BalletCowCels are filled by position, so the order of these fields matters. lift
// is in pixels, the others are fractions.
struct CowPose {
    double lift;     // how high the cow is off the floor
    double spin;     // 1 face on, -1 its back, near 0 edge on
    double arms;     // 0 down, 1 overhead
    double leg;      // raised leg: 0 down, 1 in arabesque
    double crouch;   // knees bent
};

void BalletCow(Canvas& c, const CowPose& p) {
    cairo_t* cr = c.cr();
    const double base = kCowFloor - p.lift;
    // The shadow stays on the floor while the cow rises, and narrows with height: a lift of 24
    // takes its half-width from 46 to 41.2.
    EllipsePath(cr, kCowX, kCowFloor, 46 - p.lift * 0.2, 8);
    c.SetColour(Colour{0, 0, 0, 70});
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, kCowX, base);
    // Turning is shown by squeezing the width. The floor of 0.25 keeps the scale from reaching
    // zero, which cairo rejects as a matrix that cannot be inverted. The sign of spin is dropped
    // here, so the spots and face below handle the back view.
    cairo_scale(cr, std::max(0.25, std::abs(p.spin)), 1);
    // The origin is at the feet and up is negative. Body, arms and head are all placed from hip,
    // so a full crouch lowers them by 14 px while a standing hoof stays at 0.
    const double hip = -70 + p.crouch * 14;
    // Legs in pink tights, hooves en pointe.
    for (int side = -1; side <= 1; side += 2) {
        // Only the right leg can be raised, and any value above 0 takes it off the floor. With the
        // hip at -70, a leg of 0.2 puts the hoof at (26, -68) and a leg of 1 at (74, -100).
        const bool raised = side > 0 && p.leg > 0;
        const double fx = raised ? side * (14 + 60 * p.leg) : side * (10 + p.crouch * 12);
        const double fy = raised ? hip + 10 - 40 * p.leg : 0;
        cairo_move_to(cr, side * 12, hip);
        // The knee sits halfway between hip and hoof in height and is pushed outward by up to 10
        // px as the cow crouches.
        cairo_line_to(cr, fx + side * p.crouch * 10, (hip + fy) / 2);
        cairo_line_to(cr, fx, fy);
        c.SetColour(Colour{255, 190, 210});
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        c.Stroke(13);
        cairo_arc(cr, fx, fy, 6, 0, 2 * M_PI);
        c.SetColour(Colour{60, 40, 40});
        cairo_fill(cr);
    }
    // Body with spots.
    EllipsePath(cr, 0, hip - 46, 36, 52);
    c.SetColour(kWhiteLight);
    cairo_fill_preserve(cr);
    // The body path is still current and becomes the clip that keeps the spots inside it. The
    // inner save and restore remove that clip again before the tutu is drawn.
    cairo_save(cr);
    cairo_clip(cr);
    // Seen from behind, the spots swap sides.
    const double spot = p.spin >= 0 ? 1 : -1;
    EllipsePath(cr, spot * 14, hip - 70, 16, 12);
    EllipsePath(cr, -spot * 18, hip - 30, 13, 17);
    c.SetColour(Colour{30, 30, 36});
    cairo_fill(cr);
    cairo_restore(cr);
    // Tutu.
    for (int k = 0; k < 3; ++k) {
        // Each layer is narrower, 3 px lower and paler than the one before, so a rim of the
        // earlier ones still shows.
        EllipsePath(cr, 0, hip - 14 + k * 3, 62 - k * 8, 12 - k * 2);
        c.SetColour(Colour{255, 150 + k * 30, 200 + k * 15, 220});
        cairo_fill(cr);
    }
    // Arms.
    for (int side = -1; side <= 1; side += 2) {
        // Maps arms from 0 to 1 onto 0.5 to 2.8 radians from straight down. The hand goes from
        // about 40 px below the shoulder to about 43 px above it.
        const double a = 0.5 + p.arms * 2.3;
        const double sx = side * 28, sy = hip - 78;
        const double hx = sx + side * 46 * std::sin(a), hy = sy + 46 * std::cos(a);
        cairo_move_to(cr, sx, sy);
        cairo_curve_to(cr, sx + side * 30 * std::sin(a), sy + 20, hx, hy + 10, hx, hy);
        c.SetColour(kWhiteLight);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        c.Stroke(12);
        cairo_arc(cr, hx, hy, 6, 0, 2 * M_PI);
        c.SetColour(Colour{60, 40, 40});
        cairo_fill(cr);
    }
    // Head: horns, ears, snout, a flower.
    const double hy = hip - 118;
    // Horns and ears come before the head so that the head covers their roots.
    for (int side = -1; side <= 1; side += 2) {
        cairo_move_to(cr, side * 12, hy - 20);
        cairo_curve_to(cr, side * 18, hy - 36, side * 26, hy - 38, side * 28, hy - 44);
        c.SetColour(Colour{240, 230, 200});
        c.Stroke(6);
        EllipsePath(cr, side * 30, hy - 14, 12, 6);
        c.SetColour(Colour{250, 250, 250});
        cairo_fill(cr);
    }
    EllipsePath(cr, 0, hy, 26, 30);
    c.SetColour(kWhiteLight);
    cairo_fill(cr);
    // The face is left out once the cow has turned away. The margin below zero keeps it visible
    // when edge on.
    if (p.spin > -0.2) {
        EllipsePath(cr, 0, hy + 16, 19, 13);
        c.SetColour(Colour{255, 170, 190});
        cairo_fill(cr);
        for (int side = -1; side <= 1; side += 2) {
            EllipsePath(cr, side * 7, hy + 17, 3, 4);
            c.SetColour(Colour{170, 80, 100});
            cairo_fill(cr);
            EllipsePath(cr, side * 10, hy - 6, 4, 5);
            c.SetColour(kInk);
            cairo_fill(cr);
        }
    }
    StarPath(cr, -14, hy - 24, 8, 4, 5, 0.3);
    c.SetColour(Colour{255, 90, 150});
    cairo_fill(cr);
    cairo_restore(cr);
}

// 2400048: stand (0), rise (1), hop (2 crouch, 3 airborne), poses (4-7), a
// routine of pliés and arabesques (8-21), and a pirouette that ends in a
// bow (22-28).
std::vector<Image> BalletCowCels() {
    // These eight rows are cels 0 to 7. The loops below append 14 and 7 more, for 29 in all, so
    // adding a row here shifts the number of every later cel.
    std::vector<CowPose> poses = {
        {0, 1, 0, 0, 0},     {6, 1, 0.3, 0, 0},   {0, 1, 0.5, 0, 1},   {24, 1, 0.8, 0, 0},   {0, 1, 0.6, 0, 0},
        {2, 1, 0.4, 0, 0.4}, {0, 1, 0.2, 0, 1},   {6, 1, 1, 0, 0},
    };
    for (int k = 0; k < 14; ++k) {
        const double u = k / 13.0;
        // One sine wave drives leg and crouch: its positive half raises the leg, its negative half
        // bends the knees, so the two never overlap. At k = 3 the leg is about 0.99 and the lift
        // 10, and at k = 10 the crouch is 0.99 and the lift 2.
        poses.push_back({6 + 4 * std::sin(u * M_PI * 2), 1, 0.5 + 0.5 * std::sin(u * M_PI * 3),
                         std::max(0.0, std::sin(u * M_PI * 2)), std::max(0.0, -std::sin(u * M_PI * 2))});
    }
    for (int k = 0; k < 7; ++k) {
        // A third of a turn per cel gives 1, -0.5, -0.5, 1, -0.5, -0.5. The negative values are
        // drawn at half width without a face. The seventh cel ignores this and faces front, on the
        // floor with knees bent.
        const double spin = std::cos(k * M_PI * 2 / 3);
        poses.push_back({k < 6 ? 10.0 : 0.0, k < 6 ? spin : 1.0, k < 6 ? 1.0 : 0.3, k < 6 ? 0.2 : 0, k < 6 ? 0 : 0.8});
    }
    std::vector<Image> cels;
    for (const CowPose& p : poses) {
        Canvas c(kSceneW, kSceneH);
        BalletCow(c, p);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The sprite numbers form an unbroken run from 2400032 to 2400048.
void AddAll(Pack& pack, FontLibrary& fonts) {
    AddPlacedSprite(pack, 2400032, NeonSign(fonts));
    AddPlacedSprite(pack, 2400033, NeonFlash(fonts));
    // The same k picks the flight and its landed state, four numbers apart. It must stay below 4,
    // the size of the hit and colour tables and the room before 2400042.
    for (int k = 0; k < 4; ++k) {
        AddPlacedSprite(pack, 2400034 + k, DartsLanded(fonts, k));
        AddPlacedSprite(pack, 2400038 + k, DartFlight(k));
    }
    AddPlacedSprite(pack, 2400042, TargetBoard());
    AddPlacedSprite(pack, 2400043, TargetHalo());
    AddPlacedSprite(pack, 2400044, ShowmanCels());
    AddPlacedSprite(pack, 2400045, Valance(fonts));
    AddPlacedSprite(pack, 2400046, SideCurtain(-1));
    AddPlacedSprite(pack, 2400047, SideCurtain(1));
    AddPlacedSprite(pack, 2400048, BalletCowCels());
}

}  // namespace winart::stage

void AddWinAnimStageViews(Pack& pack, FontLibrary& fonts) { winart::stage::AddAll(pack, fonts); }
