// The playful shadow figures, each with the cels its own blink lists show:
// a basket of vegetables (two faces that blink in turn and a carrot whose
// leaves sway), an octopus that winks and waves, a chili that steams, a
// cat that twitches its ears and a corn cob whose silk perks up.

#include <cmath>

#include "mkresources/figures/Silhouettes.h"

namespace silhouettes {
namespace {

// Derives a critter's working colours from one base: a brighter top, a much darker bottom and a
// pale rim. FillShape reads just those three, so the white accent default has no effect on the
// fills.
Ink CritterInk(Colour base, Colour accent = Colour{255, 255, 255}) {
    return Ink{base.Lighter(0.18), base.Lighter(-0.45), base.Lighter(0.6), accent};
}

// Paints two blushes whose centres lie gap apart: with cx 24 and gap 16 they sit at x 16 and 32. r
// is the distance at which the blush has faded out, so it sets the size of the spot and not a hard
// edge.
void Cheeks(Canvas& c, double cx, double cy, double gap, double r = 2.4) {
    for (int s : {-1, 1}) {
        cairo_pattern_t* p = cairo_pattern_create_radial(cx + s * gap / 2, cy, 0, cx + s * gap / 2, cy, r);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 0.45, 0.5, 0.55);
        // The outer stop must stay at alpha 0. A cairo gradient carries its last stop on past its
        // outer circle, and cairo_paint covers the whole canvas, so another alpha here would tint
        // the picture from edge to edge.
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 0.45, 0.5, 0);
        cairo_set_source(c.cr(), p);
        cairo_paint(c.cr());
        cairo_pattern_destroy(p);
    }
}

// Turns a step of a blink into an eye state: 1 half shut, 2 shut, 3 the happy arc, and anything
// else, 0 included, open. Callers shift their cel number so that the blink starts at 1.
Eyes EyesFor(int step) { return step == 1 ? Eyes::Half : step == 2 ? Eyes::Closed : step == 3 ? Eyes::Happy : Eyes::Open; }

// ---- Vegetables: cels 1-3 the tomato blinks, 4-6 the eggplant, 7-8 the
// carrot's leaves sway.
void Tomato(Canvas& c, Eyes eyes) {
    cairo_t* cr = c.cr();
    FillShape(c, [&] { EllipsePath(cr, 24, 46, 15, 13.5); }, CritterInk(Colour{222, 52, 44}), 32, 60, 18, 40, 10);
    cairo_move_to(cr, 24, 33);
    for (int k = 0; k < 5; ++k) {
        // The five leaf tips fan out around straight up, 0.55 radians apart, with a notch after
        // each. The flat ellipse they lie on makes the outer ones hang: k = 2 gives (24, 34.5),
        // while k = 0 gives about (16.9, 36.4).
        const double a = -M_PI / 2 + (k - 2) * 0.55;
        cairo_line_to(cr, 24 + std::cos(a) * 8, 34 + std::sin(a) * 3.5 + 4);
        cairo_line_to(cr, 24 + std::cos(a + 0.27) * 3, 33.5);
    }
    cairo_close_path(cr);
    c.SetVerticalGradient(29, 39, {Colour{120, 200, 90}, Colour{40, 120, 50}});
    cairo_fill(cr);
    DrawEyes(c, 24, 44, 10, 2.7, EyeLook{eyes, 0.2, 0, false});
    Cheeks(c, 24, 49, 16);
    DrawSmile(c, 24, 50, 6, Colour{120, 20, 20, 220}, 2.2);
}

void Eggplant(Canvas& c, Eyes eyes) {
    cairo_t* cr = c.cr();
    FillShape(c, [&] {
        cairo_move_to(cr, 76, 24);
        cairo_curve_to(cr, 86, 24, 90, 40, 90, 52);
        cairo_curve_to(cr, 90, 62, 84, 66, 76, 66);
        cairo_curve_to(cr, 67, 66, 61, 60, 62, 50);
        cairo_curve_to(cr, 63, 40, 67, 24, 76, 24);
        cairo_close_path(cr);
    }, CritterInk(Colour{112, 60, 150}), 24, 66, 70, 36, 12);
    cairo_move_to(cr, 67, 30);
    cairo_curve_to(cr, 70, 22, 82, 22, 85, 30);
    cairo_curve_to(cr, 80, 27, 72, 27, 67, 30);
    // The stem's foot stands at y 24, which is where the cap's upper curve peaks: (30 + 3 * 22 + 3
    // * 22 + 30) / 8 = 24. Raise or lower one of them and the two come apart.
    cairo_move_to(cr, 75, 24);
    cairo_curve_to(cr, 74, 18, 77, 15, 80, 14);
    cairo_line_to(cr, 80, 16);
    cairo_curve_to(cr, 78, 18, 77, 20, 78, 24);
    c.SetVerticalGradient(14, 31, {Colour{130, 200, 100}, Colour{50, 120, 60}});
    cairo_fill(cr);
    DrawEyes(c, 76, 42, 10, 2.7, EyeLook{eyes, -0.2, 0, true});
    Cheeks(c, 76, 48, 16);
    DrawSmile(c, 76, 49, 6, Colour{250, 220, 250, 220}, 2.2);
}

void Carrot(Canvas& c, double sway, bool happy) {
    cairo_t* cr = c.cr();
    // Leaves first, swaying from their root.
    cairo_save(cr);
    // The leaves are built around their own root: the origin moves to (50, 22) and turns by sway,
    // so that point stays put while the tips travel. The carrot's top edge reaches y 21 in the
    // middle and is painted later, which hides the root.
    cairo_translate(cr, 50, 22);
    cairo_rotate(cr, sway);
    for (int k = -1; k <= 1; ++k) {
        cairo_save(cr);
        cairo_rotate(cr, k * 0.42);
        EllipsePath(cr, 0, -9, 3.4, 9.5);
        // Restoring undoes this leaf's turn but keeps its outline, because cairo's path is not
        // part of the saved state; the three leaves gather in one path.
        cairo_restore(cr);
    }
    c.SetVerticalGradient(-20, 0, {Colour{150, 220, 110}, Colour{50, 140, 60}});
    // The gradient's -20 to 0 are measured in the turned frame, so the shading swings with the
    // leaves. The fill has to come before the restore, which would bring the earlier source colour
    // back.
    cairo_fill(cr);
    cairo_restore(cr);
    FillShape(c, [&] {
        cairo_move_to(cr, 38, 30);
        cairo_curve_to(cr, 38, 18, 62, 18, 62, 30);
        cairo_curve_to(cr, 62, 50, 54, 70, 50, 78);
        cairo_curve_to(cr, 46, 70, 38, 50, 38, 30);
        cairo_close_path(cr);
    }, CritterInk(Colour{240, 128, 40}), 20, 78, 44, 28, 12);
    for (double y : {44.0, 52.0, 60.0}) {
        cairo_move_to(cr, y < 50 ? 41 : 44, y);
        cairo_line_to(cr, y < 50 ? 46 : 48, y + 1);
    }
    c.SetColour(Colour{180, 80, 20, 180});
    c.Stroke(1);
    DrawEyes(c, 50, 33, 10, 2.9, EyeLook{happy ? Eyes::Happy : Eyes::Open, 0, -0.2, false});
    Cheeks(c, 50, 38, 17);
    DrawSmile(c, 50, 39, 7, Colour{130, 40, 10, 230}, 2.6);
}

void Basket(Canvas& c) {
    cairo_t* cr = c.cr();
    FillShape(c, [&] {
        cairo_move_to(cr, 6, 60);
        cairo_line_to(cr, 94, 60);
        cairo_curve_to(cr, 92, 72, 86, 84, 78, 86);
        cairo_line_to(cr, 22, 86);
        cairo_curve_to(cr, 14, 84, 8, 72, 6, 60);
        cairo_close_path(cr);
    }, CritterInk(Colour{176, 120, 62}), 58, 84, 30, 62, 30);
    // Weave and rim.
    cairo_save(cr);
    for (int row = 0; row < 3; ++row)
        for (int k = 0; k < 12; ++k) {
            const double x = 10 + k * 7.2 + (row % 2) * 3.6, y = 66 + row * 6;
            EllipsePath(cr, x, y, 3, 1.6);
        }
    c.SetColour(Colour{120, 74, 30, 120});
    cairo_fill(cr);
    cairo_restore(cr);
    c.RoundedRect(3, 56, 94, 6, 3);
    c.SetVerticalGradient(56, 62, {Colour{226, 176, 110}, Colour{150, 96, 44}});
    cairo_fill(cr);
}

// Returns ten pictures: cels 0 to 8 with the three vegetables, then the basket as the last. In any
// one cel at most one vegetable differs from cel 0, so its neighbours hold still while it moves.
std::vector<Image> Vegetables() {
    std::vector<Image> cels;
    for (int cel = 0; cel <= 8; ++cel) {
        Canvas c(kWidth, kHeight);
        const Eyes tomato = cel >= 1 && cel <= 3 ? EyesFor(cel) : Eyes::Open;
        // Cels 4 to 6 are shifted down to steps 1 to 3, so the eggplant runs through the same
        // half-shut, shut and happy eyes that the tomato shows in cels 1 to 3.
        const Eyes eggplant = cel >= 4 && cel <= 6 ? EyesFor(cel - 3) : Eyes::Open;
        const double sway = cel == 7 ? -0.22 : cel == 8 ? 0.3 : 0.0;
        Carrot(c, sway, cel == 8);
        Tomato(c, tomato);
        Eggplant(c, eggplant);
        cels.push_back(c.ToImage());
    }
    Canvas body(kWidth, kHeight);
    Basket(body);
    cels.push_back(body.ToImage());
    return cels;
}

// ---- Octopus: 1-2 blink, 3-4 a wink, 5-8 a tentacle waves.
const Colour kOctopusPink{200, 86, 160};

// phase picks one of the four rows of kTip and must be 0 to 3; Octopus passes cel - 5 for cels 5
// to 8. The arm is rooted between (64, 40) and (68, 54), inside the head's outline, and is drawn
// before the head, which covers the root.
void WavingTentacle(Canvas& c, int phase) {
    cairo_t* cr = c.cr();
    // Tip positions of the wave, and how far the tip curls.
    static const double kTip[4][3] = {{90, 30, 0.6}, {94, 14, -0.4}, {84, 8, 0.8}, {92, 20, -0.7}};
    const double tx = kTip[phase][0], ty = kTip[phase][1], curl = kTip[phase][2];
    FillShape(c, [&] {
        cairo_move_to(cr, 64, 40);
        // tx and ty place the tip, and curl pushes the control points sideways, its sign choosing
        // the way the arm bends. Phase 0 has its tip at (90, 30) and curl 0.6, so the second
        // control point lands at (85.6, 42).
        cairo_curve_to(cr, 78, 38, tx - 8 + curl * 6, ty + 12, tx, ty);
        cairo_curve_to(cr, tx + 4 + curl * 5, ty + 2, tx + 2 - curl * 2, ty + 6, tx - 1, ty + 6);
        cairo_curve_to(cr, tx - 4 + curl * 4, ty + 20, 80, 52, 68, 54);
        cairo_close_path(cr);
    }, CritterInk(kOctopusPink), ty, 52, tx - 6, ty + 6, 10);
}

std::vector<Image> Octopus() {
    std::vector<Image> cels;
    for (int cel = 0; cel <= 8; ++cel) {
        Canvas c(kWidth, kHeight);
        cairo_t* cr = c.cr();
        if (cel >= 5) WavingTentacle(c, cel - 5);
        FillShape(c, [&] {
            cairo_move_to(cr, 26, 50);
            cairo_curve_to(cr, 22, 24, 34, 8, 50, 8);
            cairo_curve_to(cr, 66, 8, 78, 24, 74, 50);
            cairo_curve_to(cr, 70, 58, 30, 58, 26, 50);
            cairo_close_path(cr);
        }, CritterInk(kOctopusPink), 8, 58, 40, 20, 18);
        for (auto [sx, sy, r] : {std::tuple{38.0, 20.0, 2.6}, {60.0, 17.0, 2.0}, {66.0, 30.0, 1.6}, {33.0, 31.0, 1.4}}) {
            EllipsePath(cr, sx, sy, r, r);
            c.SetColour(Colour{250, 180, 220, 150});
            cairo_fill(cr);
        }
        EyeLook left{cel == 1 ? Eyes::Half : cel == 2 ? Eyes::Closed : cel == 3 ? Eyes::Half : cel == 4 ? Eyes::Closed
                                                                                                           : Eyes::Open,
                     cel >= 5 ? 0.6 : 0, 0, true};
        EyeLook right{cel == 1 ? Eyes::Half : cel == 2 ? Eyes::Closed : Eyes::Open, left.lookX, 0, true};
        // A wink needs a different state for each eye, which one DrawEyes call cannot give. So
        // each eye gets a call of its own with a gap of 0.01: the pair drawn by that call falls on
        // one spot, and the eye ends up with a lash at both corners.
        DrawEyes(c, 43, 36, 0.01, 4.4, left);
        DrawEyes(c, 57, 36, 0.01, 4.4, right);
        Cheeks(c, 50, 43, 26, 3.4);
        DrawSmile(c, 50, 45, cel == 4 ? 10 : 8, Colour{110, 20, 70, 230}, cel == 4 ? 3.5 : 2.6);
        cels.push_back(c.ToImage());
    }
    Canvas body(kWidth, kHeight);
    cairo_t* cr = body.cr();
    // One tentacle at a time: each keeps its own rim of light.
    for (int k : {0, 5, 1, 4, 2, 3}) {
        FillShape(body, [&] {
            const double x0 = 31 + k * 7.6, dir = k < 3 ? -1 : 1;
            // Arms 0 to 2 bend left and 3 to 5 right, the further out the wider. Arm 0 starts at x
            // 31 with a spread of 22 and reaches x 3; arm 3 starts at 53.8 with a spread of 6 and
            // reaches 65.8. The outer pairs are painted first, so the inner arms lie on top.
            const double spread = (k < 3 ? 2 - k : k - 3) * 8 + 6;
            cairo_move_to(cr, x0 - 4, 50);
            cairo_curve_to(cr, x0 - 4, 66, x0 + dir * spread - 4, 76, x0 + dir * (spread + 6), 78);
            cairo_curve_to(cr, x0 + dir * (spread + 10), 78, x0 + dir * (spread + 9), 72, x0 + dir * (spread + 5), 73);
            cairo_curve_to(cr, x0 + dir * spread, 72, x0 + 4, 64, x0 + 4, 50);
            cairo_close_path(cr);
        }, CritterInk(kOctopusPink), 48, 80, 50, 56, 20);
    }
    for (int k = 0; k < 6; ++k) {
        const double x0 = 31 + k * 7.6;
        for (double y : {60.0, 66.0}) {
            EllipsePath(cr, x0 + (k < 3 ? -1 : 1) * (y - 56) * 0.25, y, 1.3, 1.1);
            body.SetColour(Colour{255, 206, 232, 200});
            cairo_fill(cr);
        }
    }
    cels.push_back(body.ToImage());
    return cels;
}

// ---- Chili: 1-2 blink, 3-4 steam puffs (it is hot).
const Colour kChiliRed{214, 36, 36};

// steam is 0 for none, or 1 or 2 for the two puff pictures. When it is set it overrides the eyes
// argument with happy eyes and swaps the smile for an open mouth.
void ChiliTop(Canvas& c, Eyes eyes, int steam) {
    cairo_t* cr = c.cr();
    if (steam)
        for (int k = 0; k < 3; ++k) {
            // The puffs switch sides with k and with steam, so the two steam cels mirror each
            // other: steam 1 puts them at x 36, 68 and 28, steam 2 at 64, 32 and 72 and 3 higher.
            // Higher puffs are larger and fainter, with alpha 190, 150 and 110.
            const double side = (k + steam) % 2 ? -1 : 1;
            const double x = 50 + side * (14 + k * 4), y = 18 - k * 5 - (steam == 2 ? 3 : 0);
            EllipsePath(cr, x, y, 3.5 + k, 3 + k * 0.8);
            c.SetColour(Colour{240, 240, 250, 190 - k * 40});
            cairo_fill(cr);
        }
    FillShape(c, [&] {
        cairo_move_to(cr, 36, 24);
        cairo_curve_to(cr, 36, 16, 64, 16, 64, 24);
        cairo_curve_to(cr, 66, 40, 64, 56, 60, 64);
        cairo_line_to(cr, 40, 64);
        cairo_curve_to(cr, 36, 56, 34, 40, 36, 24);
        cairo_close_path(cr);
    }, CritterInk(kChiliRed), 16, 84, 42, 26, 12);
    // Stem and cap.
    cairo_move_to(cr, 36, 22);
    cairo_curve_to(cr, 42, 14, 58, 14, 64, 22);
    cairo_curve_to(cr, 58, 19, 42, 19, 36, 22);
    cairo_move_to(cr, 49, 18);
    cairo_curve_to(cr, 48, 10, 52, 6, 57, 5);
    cairo_line_to(cr, 57, 8);
    cairo_curve_to(cr, 54, 9, 52, 12, 52, 18);
    c.SetVerticalGradient(5, 23, {Colour{140, 210, 100}, Colour{40, 120, 50}});
    cairo_fill(cr);
    DrawEyes(c, 50, 34, 11, 3.2, EyeLook{steam ? Eyes::Happy : eyes, 0, 0, false});
    Cheeks(c, 50, 40, 18, 3);
    if (steam) {
        EllipsePath(c.cr(), 50, 43, 3, 2.4);
        c.SetColour(Colour{100, 10, 20});
        cairo_fill(cr);
    } else {
        DrawSmile(c, 50, 41, 8, Colour{110, 10, 20, 230}, 2.6);
    }
}

std::vector<Image> Chili() {
    std::vector<Image> cels;
    for (int cel = 0; cel <= 4; ++cel) {
        Canvas c(kWidth, kHeight);
        ChiliTop(c, EyesFor(cel <= 2 ? cel : 0), cel >= 3 ? cel - 2 : 0);
        cels.push_back(c.ToImage());
    }
    // The body: the pod's tail curling to one side.
    Canvas body(kWidth, kHeight);
    cairo_t* cr = body.cr();
    // The rim has the same colour as the top of the gradient, so the edge of light FillShape
    // leaves does not show where this piece begins, and radius 0 switches the sheen off. The tail
    // starts at y 58, above the foot of the upper part at 64, so the two pieces overlap.
    FillShape(body, [&] {
        cairo_move_to(cr, 40, 58);
        cairo_line_to(cr, 60, 58);
        cairo_curve_to(cr, 60, 74, 54, 82, 66, 80);
        cairo_curve_to(cr, 58, 86, 42, 84, 40, 72);
        cairo_curve_to(cr, 39, 66, 39, 62, 40, 58);
        cairo_close_path(cr);
    }, Ink{kChiliRed.Lighter(-0.2), kChiliRed.Lighter(-0.5), kChiliRed.Lighter(-0.2), kChiliRed}, 58, 84, 0, 0, 0);
    cels.push_back(body.ToImage());
    return cels;
}

// ---- Cat: 1-2 blink, 3-4 glances, 5-6 ears twitch.
const Colour kCatFur{58, 60, 78};

void CatHead(Canvas& c, int cel) {
    cairo_t* cr = c.cr();
    const Ink fur = Ink{kCatFur.Lighter(0.1), kCatFur.Lighter(-0.55), Colour{170, 176, 210}, Colour{240, 150, 170}};
    const double cx = 50, cy = 34;
    // Adds one ear, s being -1 for left and 1 for right. The inner ear is drawn in at its base and
    // goes 55% of the way to the tip: on the right, the tip at (68, 8) becomes about (61.7, 14.3).
    // A twitch moves the tip out by 6 and down by 10, and the inner ear follows.
    auto ear = [&](int s, bool twitched, bool inner) {
        const double tipX = cx + s * (twitched ? 24 : 18), tipY = twitched ? cy - 16 : cy - 26;
        const double k = inner ? 0.55 : 1;
        cairo_move_to(cr, cx + s * 4, cy - 12 + (inner ? 2 : 0));
        cairo_line_to(cr, cx + s * 4 + (tipX - cx - s * 4) * k, cy - 12 + (tipY - cy + 12) * k);
        cairo_line_to(cr, cx + s * 17 - (inner ? s * 3 : 0), cy - 2);
        cairo_close_path(cr);
    };
    const bool leftTwitch = cel == 6, rightTwitch = cel == 5 || cel == 6;
    FillShape(c, [&] {
        ear(-1, leftTwitch, false);
        ear(1, rightTwitch, false);
        EllipsePath(cr, cx, cy, 19, 15.5);
        cairo_move_to(cr, cx - 6, cy + 12);
        cairo_line_to(cr, cx - 7, 60);
        cairo_line_to(cr, cx + 7, 60);
        cairo_line_to(cr, cx + 6, cy + 12);
        cairo_close_path(cr);
    }, fur, cy - 26, cy + 16, cx - 8, cy - 8, 18);
    ear(-1, leftTwitch, true);
    ear(1, rightTwitch, true);
    c.SetColour(Colour{240, 150, 170, 170});
    cairo_fill(cr);
    // Eyes: green-gold with slit pupils.
    const Eyes state = cel == 1 ? Eyes::Half : cel == 2 ? Eyes::Closed : cel == 6 ? Eyes::Happy : cel == 5 ? Eyes::Half
                                                                                                            : Eyes::Open;
    const double look = cel == 3 ? -1 : cel == 4 ? 1 : 0;
    for (int s : {-1, 1}) {
        const double ex = cx + s * 8, ey = cy - 1;
        // Shut and happy eyes are plain arcs, so DrawEyes draws them, once per eye with a gap near
        // zero. The loop moves on before cairo_save, which keeps saves and restores paired.
        if (state == Eyes::Closed || state == Eyes::Happy) {
            DrawEyes(c, ex, ey, 0.01, 3.6, EyeLook{state, 0, 0, false}, Colour{200, 230, 120});
            continue;
        }
        cairo_save(cr);
        EllipsePath(cr, ex, ey + (state == Eyes::Half ? 1.4 : 0), 4.2, state == Eyes::Half ? 2.0 : 3.8);
        // The clip keeps the slit inside the eye: the pupil reaches 3.4 up and down from its
        // centre, a half-shut eye just 2.0. Preserving the path lets the same outline be filled
        // right after.
        cairo_clip_preserve(cr);
        c.SetVerticalGradient(ey - 4, ey + 4, {Colour{230, 240, 130}, Colour{140, 200, 80}});
        cairo_fill(cr);
        EllipsePath(cr, ex + look * 1.6, ey, 1.1, 3.4);
        c.SetColour(Colour{16, 18, 26});
        cairo_fill(cr);
        EllipsePath(cr, ex + look * 1.6 - 1.3, ey - 1.6, 0.8, 0.8);
        c.SetColour(Colour{255, 255, 255, 230});
        cairo_fill(cr);
        cairo_restore(cr);
    }
    // Nose, mouth and whiskers.
    cairo_move_to(cr, cx - 2, cy + 5);
    cairo_line_to(cr, cx + 2, cy + 5);
    cairo_line_to(cr, cx, cy + 7);
    cairo_close_path(cr);
    c.SetColour(Colour{240, 150, 170});
    cairo_fill(cr);
    cairo_move_to(cr, cx - 4, cy + 8.5);
    cairo_curve_to(cr, cx - 2, cy + 10, cx, cy + 9, cx, cy + 7);
    cairo_curve_to(cr, cx, cy + 9, cx + 2, cy + 10, cx + 4, cy + 8.5);
    c.SetColour(Colour{190, 196, 224, 200});
    c.Stroke(0.9);
    for (int s : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            cairo_move_to(cr, cx + s * 7, cy + 6 + k * 1.6);
            // The whiskers fan out: on each side their roots are 1.6 apart, at y 40, 41.6 and
            // 43.2, and their ends 3.2 apart, at 37, 40.2 and 43.4.
            cairo_line_to(cr, cx + s * 22, cy + 3 + k * 3.2);
        }
    c.SetColour(Colour{220, 224, 240, 170});
    c.Stroke(0.6);
}

std::vector<Image> Cat() {
    std::vector<Image> cels;
    for (int cel = 0; cel <= 6; ++cel) {
        Canvas c(kWidth, kHeight);
        CatHead(c, cel);
        cels.push_back(c.ToImage());
    }
    Canvas body(kWidth, kHeight);
    cairo_t* cr = body.cr();
    const Ink fur = Ink{kCatFur.Lighter(0.05), kCatFur.Lighter(-0.55), Colour{170, 176, 210}, Colour{}};
    FillShape(body, [&] {
        // The tail curls up at the side (drawn the same way round as the
        // body, so that where they overlap they add up).
        cairo_move_to(cr, 68, 74);
        cairo_curve_to(cr, 84, 72, 86, 62, 82, 54);
        cairo_curve_to(cr, 80, 50, 84, 48, 86, 52);
        cairo_curve_to(cr, 92, 62, 90, 78, 70, 80);
        cairo_close_path(cr);
        cairo_move_to(cr, 26, 86);
        cairo_curve_to(cr, 24, 70, 32, 56, 42, 54);
        cairo_line_to(cr, 58, 54);
        cairo_curve_to(cr, 68, 56, 76, 70, 74, 86);
        cairo_close_path(cr);
    }, fur, 50, 84, 40, 60, 18);
    // A pale chest and a collar with a bell.
    EllipsePath(cr, 50, 71, 7, 9);
    body.SetColour(Colour{200, 204, 226, 40});
    cairo_fill(cr);
    cairo_move_to(cr, 41, 57);
    cairo_curve_to(cr, 45, 60, 55, 60, 59, 57);
    body.SetColour(Colour{214, 60, 70});
    body.Stroke(2.4);
    EllipsePath(cr, 50, 61.5, 2.4, 2.4);
    body.SetVerticalGradient(59, 64, {Colour{255, 236, 140}, Colour{200, 150, 40}});
    cairo_fill(cr);
    cels.push_back(body.ToImage());
    return cels;
}

// ---- Corn: 1-2 blink, 3 a glance, 4-5 the silk perks up.
void CornTop(Canvas& c, int cel) {
    cairo_t* cr = c.cr();
    const double cx = 50, cy = 38;
    // The silk on top: drooping at rest, perking up, standing high.
    const double lift = cel == 4 ? 0.5 : cel == 5 ? 1.0 : 0.0;
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    for (int k = -4; k <= 4; ++k) {
        const double root = cx + k * 1.2, rootY = cy - 23;
        // At rest the silk is short and its ends hang over; lift 1 doubles the middle strand from
        // 7 to 14 and takes out the hang. For k = 4 the height goes from 4.6 to 12.8 and the
        // sideways droop from 6.4 to 2.8.
        const double height = 7 + lift * 7 - std::abs(k) * (0.6 - lift * 0.3);
        const double droop = (1 - lift) * k * 1.6 + lift * k * 0.7;
        cairo_move_to(cr, root, rootY);
        cairo_curve_to(cr, root + k * 0.4, rootY - height, root + droop, rootY - height - 1, root + droop * 1.6,
                       rootY - height + (1 - lift) * (2 + std::abs(k) * 0.8));
        c.SetColour(k % 2 ? Colour{214, 150, 70} : Colour{246, 212, 130});
        c.Stroke(1.2);
    }
    FillShape(c, [&] { EllipsePath(cr, cx, cy, 15, 25); }, CritterInk(Colour{246, 200, 60}), cy - 25, cy + 25, cx - 6,
              cy - 12, 16);
    // Kernels.
    cairo_save(cr);
    // The kernels are laid out as a rectangular grid, so they are clipped to an ellipse 1 smaller
    // than the cob all round. That cuts off the grid's corners and leaves the cob's rim of light
    // clear.
    EllipsePath(cr, cx, cy, 14, 24);
    cairo_clip(cr);
    for (int row = 0; row < 12; ++row)
        for (int col = -3; col <= 3; ++col) {
            const double y = cy - 22 + row * 4, x = cx + col * 4 + (row % 2) * 2;
            EllipsePath(cr, x, y, 1.6, 1.5);
        }
    c.SetColour(Colour{255, 236, 140, 110});
    cairo_fill(cr);
    cairo_restore(cr);
    const Eyes eyes = cel == 1 ? Eyes::Half : cel == 2 ? Eyes::Closed : cel == 5 ? Eyes::Happy : Eyes::Open;
    DrawEyes(c, cx, cy - 4, 11, 3.2, EyeLook{eyes, cel == 3 ? 1.0 : 0.0, 0, false});
    Cheeks(c, cx, cy + 2, 18, 3);
    DrawSmile(c, cx, cy + 3, cel >= 4 ? 9 : 7, Colour{130, 70, 10, 230}, cel >= 4 ? 3.4 : 2.4);
}

std::vector<Image> Corn() {
    std::vector<Image> cels;
    for (int cel = 0; cel <= 5; ++cel) {
        Canvas c(kWidth, kHeight);
        CornTop(c, cel);
        cels.push_back(c.ToImage());
    }
    // The husk wraps the lower cob.
    Canvas body(kWidth, kHeight);
    cairo_t* cr = body.cr();
    const Ink husk = CritterInk(Colour{96, 170, 72});
    for (int s : {-1, 1}) {
        FillShape(body, [&] {
            cairo_move_to(cr, 50 + s * 4, 86);
            cairo_curve_to(cr, 50 + s * 30, 82, 50 + s * 26, 56, 50 + s * 24, 40);
            cairo_curve_to(cr, 50 + s * 18, 52, 50 + s * 10, 64, 50 - s * 6, 86);
            cairo_close_path(cr);
        }, husk, 40, 86, 50 + s * 16, 60, 16);
    }
    FillShape(body, [&] {
        cairo_move_to(cr, 38, 86);
        cairo_curve_to(cr, 38, 74, 44, 64, 50, 58);
        cairo_curve_to(cr, 56, 64, 62, 74, 62, 86);
        cairo_close_path(cr);
    }, CritterInk(Colour{120, 190, 90}), 58, 86, 46, 66, 10);
    cels.push_back(body.ToImage());
    return cels;
}

}  // namespace

// Returns the head cels in order with the body as the last picture, or an empty list for a view
// that is not one of these five. The count differs by figure (ten, ten, six, eight and seven, in
// the order below), so a caller has to go by the size of the list.
std::vector<Image> DrawCritterCels(int view) {
    switch (view) {
        case 1012038: return Vegetables();
        case 1012049: return Octopus();
        case 1012050: return Chili();
        case 1012053: return Cat();
        case 1012065: return Corn();
        default: return {};
    }
}

}  // namespace silhouettes
