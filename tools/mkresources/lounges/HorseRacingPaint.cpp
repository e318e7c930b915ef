/*
 * Paints a racehorse with its jockey, galloping or standing, and a small numbered tile in the same
 * colours, as vector shapes on a cairo canvas. Both drawing functions take a Runner, which
 * RunnerOf looks up by horse index, so colours and number agree between them. DrawHorse turns a
 * frame into a stride phase, poses the four legs from it, shifts the figure so a planted hoof
 * meets the ground, then paints from back to front. The figure is modelled facing right in local
 * units with y growing downward, and one matrix mirrors, scales and places it.
 */
#include "mkresources/lounges/HorseRacingPaint.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/kit/Theme.h"

namespace horsepaint {

namespace {

constexpr double kHorsePaintPi = 3.14159265358979323846;

// Horse 0 to 4; the card numbers them from the top row down.
const Runner kRunners[5] = {
    {Colour{156, 78, 36}, Colour{96, 40, 18}, Colour{24, 150, 74}, Colour{250, 250, 246}, true, 5, "Emerald Dancer"},
    {Colour{112, 62, 32}, Colour{24, 16, 12}, Colour{36, 92, 206}, Colour{250, 250, 246}, false, 4, "Blue Thunder"},
    {Colour{46, 38, 36}, Colour{16, 12, 12}, Colour{126, 52, 170}, Colour{246, 206, 70}, true, 3, "Royal Velvet"},
    {Colour{176, 172, 166}, Colour{92, 90, 92}, Colour{206, 32, 40}, Colour{250, 250, 246}, false, 2, "Crimson Flyer"},
    {Colour{86, 50, 28}, Colour{20, 14, 10}, Colour{248, 206, 40}, Colour{26, 26, 30}, false, 1, "Golden Sovereign"},
};

struct Pt {
    double x, y;
};

// One leg's joint angles at stride phase p: the upper bone's swing from
// the vertical (forward positive) and how far the lower bone folds back.
void LegAngles(double p, double reach, double fold, double& upper, double& bend) {
    // The first 0.42 of a stride is stance: the leg sweeps evenly from +reach to -reach, nearly
    // straight. The rest swings it forward again, folded. Both halves agree where they meet (upper
    // at -reach or +reach, bend 0.12), so the leg doesn't jump. At p = 0.21 the leg is upright
    // with bend 0.12; at p = 0.71 it is upright again but folded by fold + 0.12.
    constexpr double kStance = 0.42;
    // Keeps only the fraction, since callers add a leg offset to the phase and can pass 1 or more.
    p -= std::floor(p);
    if (p < kStance) {
        const double t = p / kStance;
        upper = reach * (1 - 2 * t);
        bend = 0.12;
    } else {
        const double t = (p - kStance) / (1 - kStance);
        // The cosine eases the swing in and out, so the leg slows as it nears either end of its
        // reach.
        upper = -reach + 2 * reach * (0.5 - 0.5 * std::cos(kHorsePaintPi * t));
        bend = fold * std::sin(kHorsePaintPi * t) + 0.12;
    }
}

// The 0.42 must stay equal to kStance in LegAngles, or hooves would be grounded while their legs
// are posed in the air.
bool InStance(double p) { return p - std::floor(p) < 0.42; }

// One posed leg in the horse's local units. The near flag decides both its shade and whether it is
// painted before or after the body.
struct Leg {
    Pt joint, knee, hoof;
    bool hind, near;
};

// Round caps run half the width past each end, which closes the gap where two bones meet at an
// angle. The cap stays set on the context until the caller restores it.
void StrokeLine(Canvas& c, Pt a, Pt b, double width, const Colour& colour) {
    cairo_move_to(c.cr(), a.x, a.y);
    cairo_line_to(c.cr(), b.x, b.y);
    cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
    c.SetColour(colour);
    c.Stroke(width);
}

void DrawLeg(Canvas& c, const Leg& leg, const Colour& coat, bool sock) {
    const Colour shade = leg.near ? coat : coat.Lighter(-0.35);
    const Colour outline = shade.Lighter(-0.5);
    const double top = leg.hind ? 7.5 : 6.0;
    // The upper bone thick, the cannon thinner.
    // Both outlines first, so the joint shows no seam.
    StrokeLine(c, leg.joint, leg.knee, top + 1.2, outline);
    // The lower outline is 1 unit wider than its fill and the upper one 1.2, leaving a rim of 0.5
    // and 0.6 on each side.
    StrokeLine(c, leg.knee, leg.hoof, 3.6, outline);
    StrokeLine(c, leg.joint, leg.knee, top, shade);
    StrokeLine(c, leg.knee, leg.hoof, 2.6, sock ? Colour{236, 232, 222} : shade);
    // The hoof: a small dark wedge along the lower bone.
    const double dx = leg.hoof.x - leg.knee.x, dy = leg.hoof.y - leg.knee.y;
    // The floor keeps the division below valid if knee and hoof ever coincide.
    const double len = std::max(1e-6, std::hypot(dx, dy));
    // DrawHorse adds the same 2.6 when it looks for the lowest hoof; change both together.
    const Pt end{leg.hoof.x + dx / len * 2.6, leg.hoof.y + dy / len * 2.6};
    StrokeLine(c, leg.hoof, end, 3.4, Colour{30, 26, 24});
}

}  // namespace

// Out-of-range indexes are clamped: -1 gives the first runner and 7 the last. The reference is to
// a constant table and stays valid.
const Runner& RunnerOf(int horse) { return kRunners[std::clamp(horse, 0, 4)]; }

// noseX and groundY are where the nose and the planted hooves land on the canvas. A negative frame
// draws the standing pose. dir is +1 or -1 and scale must not be 0, as either being 0 gives cairo
// a matrix it can't invert. A null numberFace leaves the cloth blank.
void DrawHorse(Canvas& c, const Runner& runner, int frame, double noseX, double groundY, double scale, int dir,
               FontFace* numberFace) {
    cairo_t* cr = c.cr();
    const bool standing = frame < 0;
    const double phase = standing ? 0 : static_cast<double>(frame % kStrideFrames) / kStrideFrames;
    // Stride phases of the legs: far hind, near hind, far fore, near fore.
    const double offsets[4] = {0.0, 0.1, 0.26, 0.36};
    const bool hind[4] = {true, true, false, false};
    const bool nearSide[4] = {false, true, false, true};
    const Pt hip{-24, -33}, shoulder{9, -31};
    Leg legs[4];
    double lowest = -1e9;
    bool anyStance = false;
    for (int k = 0; k < 4; ++k) {
        double upper = 0, bend = 0;
        // Standing legs get fixed angles, with near and far set 0.06 either way so that the pairs
        // don't hide each other.
        if (standing) {
            upper = (hind[k] ? -0.08 : 0.05) + (nearSide[k] ? 0.06 : -0.06);
            bend = 0.1;
        } else {
            LegAngles(phase + offsets[k], hind[k] ? 0.5 : 0.6, hind[k] ? 1.3 : 1.9, upper, bend);
        }
        const Pt joint = hind[k] ? hip : shoulder;
        const double l1 = hind[k] ? 15 : 14, l2 = hind[k] ? 16 : 16;
        // The hind leg's upper bone is turned back by 0.3 and its lower bone forward by 0.15 to
        // give the hock its angle. With upper 0 and bend 0.12, the bones lie at -0.3 and 0.054.
        // The foreleg simply folds back by bend.
        const double a1 = hind[k] ? upper - 0.3 : upper;
        const double a2 = hind[k] ? upper + 0.15 - bend * 0.8 : upper - bend;
        Leg leg;
        leg.joint = joint;
        leg.knee = Pt{joint.x + l1 * std::sin(a1), joint.y + l1 * std::cos(a1)};
        leg.hoof = Pt{leg.knee.x + l2 * std::sin(a2), leg.knee.y + l2 * std::cos(a2)};
        leg.hind = hind[k];
        leg.near = nearSide[k];
        legs[k] = leg;
        // Only planted legs count towards the ground contact. With these offsets no leg is planted
        // for phases from 0.42 up to 0.64; lowest then still holds its -1e9 start, which is why
        // anyStance picks a fixed lift instead.
        if (standing || InStance(phase + offsets[k])) {
            anyStance = true;
            lowest = std::max(lowest, leg.hoof.y + 2.6);
        }
    }
    // Planted hooves rest on the ground; in the air the body floats a little.
    const double lift = anyStance ? -lowest : 2.5;

    cairo_save(cr);
    const double noseLocal = 44.5;
    cairo_translate(cr, noseX, groundY);
    cairo_scale(cr, dir * scale, scale);
    // Cairo applies the last transform to points first: the nose at local x 44.5 moves to the
    // origin, then the figure is scaled and mirrored, then placed. With dir -1 and scale 0.8, the
    // tail tip at -52 lands 77.2 to the right of noseX.
    cairo_translate(cr, -noseLocal, lift);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

    const Colour coat = runner.coat;
    const Colour dark = coat.Lighter(-0.55);
    // Shadow on the ground under the barrel.
    EllipsePath(cr, -6, -lift + 0.5, 30, 3);
    // The ellipse's height subtracts lift again, so the shadow stays on the ground while the body
    // rises and falls.
    c.SetColour(Colour{0, 0, 0, 60});
    c.Fill();

    // Far legs behind the body.
    for (int k = 0; k < 4; ++k)
        if (!legs[k].near) DrawLeg(c, legs[k], coat, false);

    // The tail streams back and waves with the stride.
    const double wave = std::sin(2 * kHorsePaintPi * phase) * 2.5;
    cairo_move_to(cr, -30, -40);
    // The root points carry no wave, so the tail stays attached while its tip moves up to 2.5
    // units.
    cairo_curve_to(cr, -40, -42, -46, -38 + wave, -52, -33 + wave);
    cairo_curve_to(cr, -48, -30 + wave, -42, -31, -31, -34);
    cairo_close_path(cr);
    c.SetColour(runner.mane);
    c.Fill();

    // Body, neck and head in one outline.
    cairo_move_to(cr, 17, -35);
    cairo_curve_to(cr, 16, -27, 9, -22, 0, -22);
    cairo_curve_to(cr, -10, -22, -20, -22, -27, -27);
    cairo_curve_to(cr, -33, -31, -34, -40, -29, -43);
    cairo_curve_to(cr, -22, -46, -12, -43, -3, -43);
    cairo_curve_to(cr, 3, -43, 7, -46, 11, -46);
    cairo_curve_to(cr, 17, -47, 25, -52, 31, -56);
    cairo_curve_to(cr, 35, -57, 40, -51, 44, -45);
    cairo_curve_to(cr, 45.5, -42.5, 44, -40, 41, -40);
    cairo_curve_to(cr, 37, -40, 33, -43, 30, -44);
    cairo_curve_to(cr, 26, -43, 21, -39, 17, -35);
    cairo_close_path(cr);
    c.SetVerticalGradient(-57, -22, {coat.Lighter(0.28), coat, coat.Lighter(-0.3)});
    // Preserving the path lets the same outline be stroked after the fill.
    cairo_fill_preserve(cr);
    c.SetColour(dark);
    c.Stroke(0.9);
    // Muscle shading: the hindquarter and the shoulder.
    EllipsePath(cr, -23, -35, 8, 6);
    c.SetColour(coat.Lighter(0.22).WithAlpha(90));
    c.Fill();
    EllipsePath(cr, 8, -36, 6, 6);
    c.SetColour(coat.Lighter(0.2).WithAlpha(80));
    c.Fill();

    // The mane along the crest, and the ear.
    cairo_move_to(cr, 31, -56);
    cairo_curve_to(cr, 25, -54, 18, -50, 10, -47);
    cairo_curve_to(cr, 16, -48.5, 22, -52, 28, -57.5);
    cairo_close_path(cr);
    c.SetColour(runner.mane);
    c.Fill();
    cairo_move_to(cr, 30.5, -55.5);
    cairo_line_to(cr, 29.5, -60.5);
    cairo_line_to(cr, 33.5, -56.5);
    cairo_close_path(cr);
    c.SetColour(coat.Lighter(-0.2));
    c.Fill();
    if (runner.blaze) {
        cairo_move_to(cr, 36, -53);
        cairo_curve_to(cr, 39, -49, 41.5, -45, 43, -42);
        cairo_line_to(cr, 42, -41.5);
        cairo_curve_to(cr, 39.5, -45, 37, -49, 35, -52.5);
        cairo_close_path(cr);
        c.SetColour(Colour{240, 236, 226});
        c.Fill();
    }
    EllipsePath(cr, 35.2, -51.2, 1.2, 1.0);
    c.SetColour(Colour{12, 10, 10});
    c.Fill();
    // Bridle and reins.
    cairo_move_to(cr, 33, -55);
    cairo_line_to(cr, 40, -42);
    c.SetColour(Colour{40, 26, 18});
    c.Stroke(0.9);

    // Saddle cloth with the number, and the saddle.
    const Pt clothTop{-10, -41};
    cairo_rectangle(cr, clothTop.x, clothTop.y, 14, 9);
    c.SetColour(Colour{248, 248, 244});
    cairo_fill_preserve(cr);
    c.SetColour(runner.silk);
    c.Stroke(1.4);

    // Near legs in front of the body.
    for (int k = 0; k < 4; ++k)
        if (legs[k].near) DrawLeg(c, legs[k], coat, runner.blaze && legs[k].hind);

    // The jockey, crouched over the withers.
    const double bob = std::sin(2 * kHorsePaintPi * (phase + 0.25)) * (standing ? 0 : 0.8);
    // The foot has no bob, so it stays in place while the rest of the jockey moves by up to 0.8
    // around it.
    const Pt foot{3, -36}, knee{8, -46 + bob}, seat{-8, -51 + bob}, shoulderJ{7, -58 + bob}, head{13.5, -61 + bob},
        elbow{12, -52 + bob}, hands{19, -49 + bob};
    StrokeLine(c, seat, knee, 5.4, Colour{226, 224, 216});
    StrokeLine(c, knee, foot, 4.2, Colour{22, 20, 20});
    // Torso in silks with a band of the trim colour.
    cairo_move_to(cr, seat.x - 2, seat.y + 1.5);
    cairo_curve_to(cr, seat.x - 1, seat.y - 5, shoulderJ.x - 6, shoulderJ.y - 3, shoulderJ.x + 1, shoulderJ.y - 1.5);
    cairo_curve_to(cr, shoulderJ.x + 3, shoulderJ.y + 2, shoulderJ.x + 1, shoulderJ.y + 4.5, shoulderJ.x - 3,
                   shoulderJ.y + 4.5);
    cairo_curve_to(cr, shoulderJ.x - 7, shoulderJ.y + 5, seat.x + 3, seat.y + 3, seat.x - 2, seat.y + 1.5);
    cairo_close_path(cr);
    c.SetVerticalGradient(shoulderJ.y - 4, seat.y + 3, {runner.silk.Lighter(0.3), runner.silk, runner.silk.Lighter(-0.3)});
    cairo_fill_preserve(cr);
    c.SetColour(runner.silk.Lighter(-0.6));
    c.Stroke(0.7);
    cairo_move_to(cr, seat.x + 4, seat.y - 3.5);
    cairo_line_to(cr, seat.x + 7.5, seat.y + 2.5);
    c.SetColour(runner.trim);
    c.Stroke(2.2);
    StrokeLine(c, shoulderJ, elbow, 3.2, runner.silk.Lighter(-0.15));
    StrokeLine(c, elbow, hands, 2.8, runner.trim);
    cairo_move_to(cr, hands.x, hands.y);
    // The reins end at the bridle's lower end, (40, -42); move both together.
    cairo_line_to(cr, 40, -42);
    c.SetColour(Colour{30, 22, 16});
    c.Stroke(0.7);
    // Head and cap with its peak.
    EllipsePath(cr, head.x, head.y, 3.2, 3.0);
    c.SetColour(Colour{232, 186, 150});
    c.Fill();
    // Starts a fresh subpath so the arc isn't joined by a line to an earlier point. From pi to 2
    // pi is the upper half, as y grows downward, and closing it gives the cap a flat lower edge.
    cairo_new_sub_path(cr);
    cairo_arc(cr, head.x - 0.3, head.y - 0.2, 3.5, kHorsePaintPi, 2 * kHorsePaintPi);
    cairo_close_path(cr);
    c.SetColour(runner.silk);
    cairo_fill_preserve(cr);
    c.SetColour(runner.silk.Lighter(-0.6));
    c.Stroke(0.6);
    cairo_move_to(cr, head.x + 2.5, head.y - 0.6);
    cairo_line_to(cr, head.x + 6, head.y + 0.2);
    c.SetColour(runner.trim);
    c.Stroke(1.2);

    double numberX = clothTop.x + 7, numberY = clothTop.y + 0.5;
    // The cloth's middle is converted while the horse's matrix is still active, and the number is
    // drawn after the restore, so it isn't mirrored when dir is -1. Device coordinates are then
    // used as user coordinates, which requires the canvas to have no transform of its own.
    cairo_user_to_device(cr, &numberX, &numberY);
    cairo_restore(cr);
    // Small horses go without a number. Of the scales in kLanes, 1.45 and 2.05 pass, giving pixel
    // sizes 11 and 15, while 1.0 and 0.8 don't.
    if (numberFace && scale >= 1.2) {
        numberFace->SetPixelSize(static_cast<int>(std::lround(7.5 * scale)));
        lobbypaint::TextCentred(c, *numberFace, std::to_string(runner.number), numberX, numberY - scale,
                                Colour{24, 24, 28}, Colour{0, 0, 0, 0});
    }
}

void SilkBadge(Canvas& c, FontFace& bold, const Runner& runner, double x, double y, double w, double h) {
    // The half-unit inset keeps the 1-unit border inside the w by h box.
    c.RoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, std::min(w, h) * 0.25);
    c.SetVerticalGradient(y, y + h, {runner.silk.Lighter(0.35), runner.silk, runner.silk.Lighter(-0.3)});
    cairo_fill_preserve(c.cr());
    c.SetColour(runner.silk.Lighter(-0.6));
    c.Stroke(1);
    // A sash of the trim colour across the tile.
    cairo_save(c.cr());
    c.RoundedRect(x + 1.5, y + 1.5, w - 3, h - 3, std::min(w, h) * 0.22);
    // Clipping to a slightly smaller tile keeps the sash off the border; the restore lifts the
    // clip before the number is drawn.
    cairo_clip(c.cr());
    cairo_move_to(c.cr(), x + w * 0.12, y);
    cairo_line_to(c.cr(), x + w * 0.34, y);
    // The sash is 0.22 w wide at top and bottom and leans right. For a 20 by 20 tile it runs from
    // 2.4 to 6.8 at the top and from 8 to 12.4 at the bottom.
    cairo_line_to(c.cr(), x + w * 0.12 + h * 0.5, y + h);
    cairo_line_to(c.cr(), x + w * 0.12 + h * 0.5 - w * 0.22, y + h);
    cairo_close_path(c.cr());
    c.SetColour(runner.trim.WithAlpha(200));
    c.Fill();
    cairo_restore(c.cr());
    bold.SetPixelSize(static_cast<int>(std::lround(h * 0.68)));
    // Picks the ink by the sum of the silk's channels. Golden Sovereign's 248 + 206 + 40 = 494
    // gets dark ink; the other four runners, at 348 or less, get white.
    const bool lightInk = runner.silk.r + runner.silk.g + runner.silk.b < 420;
    lobbypaint::TextCentred(c, bold, std::to_string(runner.number), x + w * 0.62, y + h * 0.14,
                            lightInk ? theme::kWhite : Colour{20, 20, 24},
                            lightInk ? Colour{0, 0, 0, 160} : Colour{255, 255, 255, 90});
}

}  // namespace horsepaint
