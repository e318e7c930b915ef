// The juggling seal in its ring, the royal sceptre over its crest, and the
// carnival's high striker with its strongman, bell and lit sign.

#include <cmath>

#include "mkresources/kit/Theme.h"
#include "mkresources/winanim/WinAnimArt.h"
#include "mkresources/winanim/WinAnimKit.h"

namespace winart::circus {

// Draws the circus and carnival win animations as vector art and adds them to a resource pack as
// numbered sprites. An art function paints each cel on a fresh scene-sized canvas, turns it into
// an Image and returns the cels in playing order; still pieces use the small wrapper below to
// become a one-cel list. Props that belong together line up because they are painted in scene
// coordinates around the same constants: the seal's position and floor, and the tower's centre
// line, top and base. The code at the end calls the art functions in turn and pairs their results
// with sprite ids, so a cel's index in its list is what the frame ranges in the comments refer to.
std::vector<Image> Single(Canvas& c) {
    std::vector<Image> cels;
    cels.push_back(c.ToImage());
    return cels;
}

// ---- seal ---------------------------------------------------------------------------------

constexpr double kSealX = 340, kSealFloor = 446;

// 2400054: the circus ring's floor and rim.
std::vector<Image> SealRing() {
    // cairo_fill consumes the path, which is why the same ellipse is laid down again for the rim.
    // The gradient ends, 396 and 508, are the ellipse's top and bottom: 452 minus and plus 56.
    Canvas c(kSceneW, kSceneH);
    cairo_t* cr = c.cr();
    EllipsePath(cr, 320, 452, 330, 56);
    c.SetVerticalGradient(396, 508, {Colour{40, 90, 160, 230}, Colour{10, 30, 80, 230}});
    cairo_fill(cr);
    EllipsePath(cr, 320, 452, 330, 56);
    // The wide ruby stroke goes first and the narrow gold one follows the same outline, so the
    // gold reads as a line running down the middle of a ruby band. Swapping them would bury the
    // gold.
    c.SetColour(kRuby);
    c.Stroke(10);
    EllipsePath(cr, 320, 452, 330, 56);
    c.SetColour(kGold);
    c.Stroke(3);
    // Nine stars sit 70 apart from x 40 to 600, and the sine shifts them up to 16 off the ring's
    // middle line so they don't form a straight row.
    for (int k = 0; k < 9; ++k) {
        StarPath(cr, 40 + k * 70, 452 + 16 * std::sin(k * 0.9), 7, 3);
        c.SetColour(Colour{255, 240, 160, 200});
        cairo_fill(cr);
    }
    return Single(c);
}

// 2400055: a striped drum the seal performs beside.
std::vector<Image> SealDrum() {
    Canvas c(kSceneW, kSceneH);
    cairo_t* cr = c.cr();
    const double x = 190, top = 372, w = 110, h = 70;
    // The clip confines the slanted stripes to the drum's rounded body, and the save and restore
    // pair lifts it again before the lid is drawn, since the lid rises 12 above the body and would
    // lose its upper half.
    cairo_save(cr);
    c.RoundedRect(x, top, w, h, 6);
    cairo_clip(cr);
    // The loop gathers the stripes into one path without painting. A stripe is 14 wide at both
    // ends but its foot is 20 to the left of its top, which gives the slant; stripe 0 runs from x
    // 190 to 204 at the top and from 170 to 184 at the bottom, where the clip trims it away.
    for (int k = 0; k < 8; ++k) {
        cairo_move_to(cr, x + k * 28 - 20, top + h);
        cairo_line_to(cr, x + k * 28, top);
        cairo_line_to(cr, x + k * 28 + 14, top);
        cairo_line_to(cr, x + k * 28 - 6, top + h);
        cairo_close_path(cr);
    }
    c.SetColour(kRuby);
    // cairo_paint floods the clipped area with ruby and leaves the current path alone, so the
    // stripes collected above are still there for the cream fill that follows.
    cairo_paint(cr);
    c.SetColour(kCream);
    cairo_fill(cr);
    cairo_restore(cr);
    EllipsePath(cr, x + w / 2, top, w / 2, 12);
    c.SetVerticalGradient(top - 12, top + 12, {Colour{255, 240, 160}, kGoldDeep});
    cairo_fill(cr);
    return Single(c);
}

// One cel's posture, applied by Seal. The pose table fills these fields by position, so reordering
// them would silently give the numbers another meaning. Lift is in pixels above the floor;
// positive squash makes the body wider and shorter, negative makes it taller and thinner; noseUp
// and flipper are fractions that get turned into angles and may go a little outside 0 to 1; lean
// is in radians.
struct SealPose {
    double lift, squash, noseUp, flipper;  // flipper: 0 down, 1 raised
    double lean;                             // forward bow
};

// Paints the seal from back to front in a local frame whose origin is on the floor under the body,
// with negative y going up. The seal faces left. Flipper and head each get a nested frame of their
// own, so they turn about their joints and still follow the body's lift, lean and squash.
void Seal(Canvas& c, const SealPose& p, double dx = 0) {
    cairo_t* cr = c.cr();
    const double x = kSealX + dx, floor = kSealFloor;
    // The shadow is drawn before the frame moves, so it stays on the floor while a hop lifts the
    // body away from it.
    EllipsePath(cr, x, floor + 2, 50, 8);
    c.SetColour(Colour{0, 0, 0, 70});
    cairo_fill(cr);
    cairo_save(cr);
    // The order matters: move to the feet, lean about them, then squash in the leaned frame, so
    // the feet stay planted. A negative angle turns the upright body to the left, the way it
    // faces. With a lean of 0.5 and no squash, the head's centre goes from (-8, -118) to about
    // (-64, -100).
    cairo_translate(cr, x, floor - p.lift);
    cairo_rotate(cr, -p.lean);
    // Squash of 0.8 gives 1.12 times the width and 0.88 times the height; the opposite signs keep
    // the body's bulk looking much the same.
    cairo_scale(cr, 1 + p.squash * 0.15, 1 - p.squash * 0.15);
    // Tail flippers and body.
    cairo_move_to(cr, 30, -4);
    cairo_curve_to(cr, 60, 0, 66, -10, 70, -2);
    cairo_curve_to(cr, 66, 6, 40, 6, 30, 0);
    c.SetColour(Colour{40, 50, 70});
    cairo_fill(cr);
    cairo_move_to(cr, 40, 0);
    cairo_curve_to(cr, 40, -60, 10, -90, -6, -112);
    cairo_curve_to(cr, -30, -100, -44, -40, -34, 0);
    cairo_close_path(cr);
    c.SetHorizontalGradient(-44, 40, {Colour{70, 84, 110}, Colour{120, 140, 170}, Colour{50, 60, 84}});
    cairo_fill(cr);
    // Flipper.
    cairo_save(cr);
    // The origin moves to the shoulder first, so the ellipse hanging 18 below it swings instead of
    // spinning in place. The angle runs from 0.3 radians at flipper 0 to -1.5 at flipper 1, which
    // takes it from hanging down to nearly level.
    cairo_translate(cr, -18, -50);
    cairo_rotate(cr, 0.3 - p.flipper * 1.8);
    EllipsePath(cr, 0, 18, 9, 22);
    c.SetColour(Colour{50, 60, 84});
    cairo_fill(cr);
    cairo_restore(cr);
    // Head.
    cairo_save(cr);
    // A positive angle turns the head clockwise, and since the snout points left this lifts it. At
    // noseUp 1 the angle is 1.2 radians and the nose moves from (-36, 2) to about (-15, -33)
    // relative to the head's centre. Eye, snout and whiskers are drawn inside this frame so that
    // they tip along with it.
    cairo_translate(cr, -8, -118);
    cairo_rotate(cr, p.noseUp * 1.2);
    EllipsePath(cr, 0, 0, 26, 24);
    c.SetVerticalGradient(-24, 24, {Colour{130, 150, 180}, Colour{70, 84, 110}});
    cairo_fill(cr);
    EllipsePath(cr, -24, 6, 14, 10);
    c.SetColour(Colour{150, 168, 195});
    cairo_fill(cr);
    cairo_arc(cr, -36, 2, 5, 0, 2 * M_PI);
    c.SetColour(kInk);
    cairo_fill(cr);
    cairo_arc(cr, -6, -6, 5, 0, 2 * M_PI);
    c.SetColour(kInk);
    cairo_fill(cr);
    cairo_arc(cr, -7.5, -7.5, 1.8, 0, 2 * M_PI);
    c.SetColour(kWhiteLight);
    cairo_fill(cr);
    // Three whiskers start 3 apart at the snout and end 6 apart, so they fan out; they are
    // separate lines in one path and share a single stroke.
    for (int k = -1; k <= 1; ++k) {
        cairo_move_to(cr, -26, 8 + k * 3);
        cairo_line_to(cr, -8, 10 + k * 6);
    }
    c.SetColour(Colour{230, 230, 240, 200});
    c.Stroke(1);
    cairo_restore(cr);
    // A little red bow tie.
    StarPath(cr, -10, -92, 9, 4, 2, M_PI / 2);
    c.SetColour(kRuby);
    cairo_fill(cr);
    cairo_restore(cr);
}

// 2400056: sit (0), a hop (1-5), looks (6-8), rears up nose high (9-13),
// balances (14), claps its flipper (15, 16), bows and waves (17-20).
std::vector<Image> SealCels() {
    // One row per cel, 21 in all, in the order lift, squash, noseUp, flipper, lean. In the hop,
    // the crouch in cel 1 (squash 0.8) and the landing in cel 4 (0.6) surround the stretched cels
    // 2 and 3. The clap is only the flipper going 0.6, 1.0, 0.2 over cels 14 to 16 while the rest
    // holds still. Inserting a row shifts the later cels.
    const SealPose poses[] = {
        {0, 0, 0, 0, 0},    {0, 0.8, 0, 0, 0.1}, {22, -0.3, 0.1, 0.4, 0}, {34, -0.2, 0.1, 0.5, 0}, {8, 0.6, 0, 0.2, 0.05},
        {0, 0.1, 0, 0, 0},  {0, 0, 0.2, 0, 0},   {0, 0, 0.4, 0.1, 0},     {0, 0, -0.1, 0.1, 0},    {0, -0.1, 0.5, 0.2, 0},
        {2, -0.15, 0.7, 0.3, 0}, {4, -0.2, 0.85, 0.4, 0}, {4, -0.2, 1.0, 0.5, 0}, {3, -0.2, 1.05, 0.6, 0},
        {2, -0.2, 1.0, 0.6, 0},  {2, -0.2, 1.0, 1.0, 0},  {2, -0.2, 1.0, 0.2, 0}, {0, 0.2, 0.2, 0.3, 0.35},
        {0, 0.3, 0, 0.2, 0.5},   {0, 0.1, 0.2, 1.0, 0.1}, {0, 0, 0.2, 0.6, 0.0},
    };
    std::vector<Image> cels;
    for (const SealPose& p : poses) {
        // A new canvas for each pose leaves nothing of the previous cel behind.
        Canvas c(kSceneW, kSceneH);
        Seal(c, p);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// 2400057: three balls tossed in a cascade over the seal's nose (0-12),
// then flung up and away in a burst of stars (13-15).
std::vector<Image> JugglingBalls() {
    const double cx = 298, base = 300;
    const Colour colours[3] = {kRuby, kGold, kCyan};
    std::vector<Image> cels;
    for (int i = 0; i < 16; ++i) {
        Canvas c(kSceneW, kSceneH);
        cairo_t* cr = c.cr();
        for (int b = 0; b < 3; ++b) {
            double x, y;
            if (i < 13) {
                // u is a ball's progress through one throw. A throw takes 6 cels and the balls are
                // a third of a throw, or 2 cels, apart. Ball 0 in cel 3 has u = 0.5, which puts it
                // at the peak: x 298, y 300 - 120 = 180.
                const double u = std::fmod(i / 6.0 + b / 3.0, 1.0);
                // The cosine carries a ball from one side to the other while the sine below raises
                // it, tracing half an ellipse 88 wide. Ball 1 travels the opposite way to balls 0
                // and 2, so their paths cross.
                x = cx + 44 * std::cos(M_PI * u) * (b % 2 ? 1 : -1);
                y = base - 120 * std::sin(M_PI * u);
            } else {
                // Runs 1/3, 2/3, 1 over cels 13 to 15. Heights are measured from the peak of the
                // juggling arc, y 180, so the balls finish at y 20 with x at 208, 298 and 388.
                const double u = (i - 12) / 3.0;
                x = cx + (b - 1) * 90 * u;
                y = base - 120 - 160 * u;
                Sparkle(c, x, y, 14 * u, colours[b]);
            }
            cairo_arc(cr, x, y, 15, 0, 2 * M_PI);
            // The inner circle is moved up and to the left of the ball's centre, which puts the
            // highlight there and makes the disc look round.
            cairo_pattern_t* p = cairo_pattern_create_radial(x - 5, y - 6, 1, x, y, 15);
            const Colour hi = Mix(colours[b], kWhiteLight, 0.7);
            cairo_pattern_add_color_stop_rgb(p, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0);
            // Dividing by 400 instead of 255 darkens the rim: a full channel comes out at about
            // 0.64, while the highlight stop keeps its true colour.
            cairo_pattern_add_color_stop_rgb(p, 1, colours[b].r / 400.0, colours[b].g / 400.0, colours[b].b / 400.0);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            // cairo_set_source takes its own reference, so this only gives up ours; without it a
            // pattern would leak for each ball drawn.
            cairo_pattern_destroy(p);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- sceptre ------------------------------------------------------------------------------

// 2400058: a crown on its cushion, glowing brighter as the crest unveils.
std::vector<Image> RoyalCrest(FontLibrary& fonts) {
    std::vector<Image> cels;
    for (int i = 0; i < 10; ++i) {
        // Dividing by 9 for ten cels makes t reach exactly 1 in the last one, so the strip ends at
        // full brightness.
        const double t = i / 9.0;
        Canvas c(kSceneW, kSceneH);
        cairo_t* cr = c.cr();
        // Glow and rays come first so that cushion, crown and title cover them.
        SoftGlow(c, 320, 240, 190, Colour{160, 90, 255}, 0.5);
        Rays(c, 320, 240, 200, 16, t * 0.4, kGold, 0.25 + 0.2 * t);
        EllipsePath(cr, 320, 300, 130, 34);
        c.SetVerticalGradient(266, 334, {Colour{170, 20, 60}, Colour{70, 0, 30}});
        cairo_fill(cr);
        // Gold knobs at x 192 and 448, just inside the ends of the cushion, which reaches 130
        // either side of 320.
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, 320 + side * 128, 300, 8, 0, 2 * M_PI);
            c.SetColour(kGold);
            cairo_fill(cr);
        }
        // The crown.
        cairo_move_to(cr, 250, 286);
        cairo_line_to(cr, 240, 196);
        cairo_line_to(cr, 280, 236);
        cairo_line_to(cr, 320, 176);
        cairo_line_to(cr, 360, 236);
        cairo_line_to(cr, 400, 196);
        cairo_line_to(cr, 390, 286);
        cairo_close_path(cr);
        c.SetHorizontalGradient(240, 400, {kGoldDeep, Colour{255, 246, 190}, kGold, kGoldDeep});
        cairo_fill(cr);
        const Colour gems[] = {kRuby, kCyan, kLime, kCyan, kRuby};
        for (int k = 0; k < 5; ++k) {
            cairo_arc(cr, 262 + k * 29, 266, 7, 0, 2 * M_PI);
            c.SetColour(gems[k]);
            cairo_fill(cr);
        }
        // Cream pearls on the crown's three points. The middle point is 20 higher than the outer
        // two, hence the special case for k == 1.
        for (int k = 0; k < 3; ++k) {
            cairo_arc(cr, 240 + k * 80, 196 - (k == 1 ? 20 : 0), 8, 0, 2 * M_PI);
            c.SetColour(kCream);
            cairo_fill(cr);
        }
        Lettering word{"ROYAL WIN", theme::kSerifBold, 40, kCream, kGold, Colour{50, 0, 40}, 3, kViolet, 10};
        DrawLettering(c, fonts, word, 320, 380, 1.0, 0.4 + 0.6 * t);
        // A step of 1.05 radians is close to a sixth of a turn, so six sparkles are spread almost
        // evenly round an ellipse that turns by 2 radians over the strip. Adding k to the size's
        // phase keeps them from twinkling in unison.
        for (int k = 0; k < 6; ++k)
            Sparkle(c, 320 + 150 * std::cos(k * 1.05 + t * 2), 230 + 100 * std::sin(k * 1.05 + t * 2),
                    10 * std::abs(std::sin(t * 6 + k)), kWhiteLight);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// 2400059: the sceptre sweeps up from a slant to upright (0-8), its jewel
// flaring at the top.
std::vector<Image> Sceptre() {
    std::vector<Image> cels;
    for (int i = 0; i < 9; ++i) {
        const double t = i / 8.0;
        Canvas c(kSceneW, kSceneH);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        // The origin is the foot of the shaft and everything on the sceptre is drawn upward from
        // it, so the rotation swings the whole piece about its foot. The angle starts from a tilt
        // to the left and shrinks to nothing as the easing completes.
        cairo_translate(cr, 470, 420);
        cairo_rotate(cr, -0.9 * (1 - Ease(t)));
        c.RoundedRect(-7, -250, 14, 250, 6);
        c.SetHorizontalGradient(-7, 7, {kGoldDeep, Colour{255, 246, 190}, kGoldDeep});
        cairo_fill(cr);
        for (int k = 0; k < 4; ++k) {
            c.RoundedRect(-11, -60 - k * 50, 22, 9, 4);
            c.SetColour(kGold);
            cairo_fill(cr);
        }
        // Painted inside the rotated frame so the glow follows the jewel; it goes down before the
        // jewel, which would otherwise be washed out.
        SoftGlow(c, 0, -272, 30 + 40 * t, kCyan, 0.5 + 0.4 * t);
        StarPath(cr, 0, -272, 26, 12, 6);
        c.SetVerticalGradient(-298, -246, {Colour{220, 255, 255}, Colour{30, 140, 200}});
        cairo_fill(cr);
        cairo_restore(cr);
        // This comes after the restore and so uses scene coordinates: 420 - 272 = 148 is the
        // jewel's height once the sceptre stands upright. Changing the pivot or the jewel's offset
        // means changing this too.
        if (i == 8) Sparkle(c, 470, 148, 26, kWhiteLight);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- carnival high striker ----------------------------------------------------------------

constexpr double kTowerX = 430, kTowerTop = 92, kTowerBase = 440;

// 2400060: the striped tent canopy and bunting framing the booth.
std::vector<Image> TentFrame() {
    Canvas c(kSceneW, kSceneH);
    cairo_t* cr = c.cr();
    // Ten panels of 64 cover x 0 to 640. Their lower edge is a curve with control points at y 62,
    // which dips to about 56.5 in the middle, so the gradient's end at 60 spans the full drop.
    for (int k = 0; k < 10; ++k) {
        cairo_move_to(cr, k * 64, 0);
        cairo_line_to(cr, k * 64 + 64, 0);
        cairo_line_to(cr, k * 64 + 64, 40);
        cairo_curve_to(cr, k * 64 + 48, 62, k * 64 + 16, 62, k * 64, 40);
        cairo_close_path(cr);
        c.SetVerticalGradient(0, 60, {k % 2 ? kCream : kRuby, k % 2 ? Colour{220, 200, 170} : kRuby.Lighter(-0.3)});
        cairo_fill(cr);
    }
    // Sixteen pennants hang from x 20 to 590, their heights rising and falling by 10 so the string
    // appears to sag.
    for (int k = 0; k < 16; ++k) {
        const double x = 20 + k * 38, y = 70 + 10 * std::sin(k * 0.8);
        cairo_move_to(cr, x - 10, y);
        cairo_line_to(cr, x + 10, y);
        cairo_line_to(cr, x, y + 18);
        cairo_close_path(cr);
        c.SetColour(PartyColour(k));
        cairo_fill(cr);
    }
    return Single(c);
}

// 2400061: the striker's tower, its scale and the pad at its foot.
std::vector<Image> StrikerTower(FontLibrary& fonts) {
    Canvas c(kSceneW, kSceneH);
    cairo_t* cr = c.cr();
    c.RoundedRect(kTowerX - 20, kTowerTop, 40, kTowerBase - kTowerTop, 6);
    c.SetHorizontalGradient(kTowerX - 20, kTowerX + 20, {Colour{120, 60, 20}, Colour{220, 150, 80}, Colour{100, 50, 20}});
    cairo_fill(cr);
    const char* marks[] = {"WEAK", "OK", "STRONG", "WOW"};
    FontFace& face = fonts.Face(theme::kSansBold);
    (void)face;
    // Labels climb the tower in array order, with centres at y 370, 290, 210 and 130, so the
    // weakest mark is lowest. The lettering's x, 59 right of the tower's centre, is the middle of
    // a plate 70 wide that starts at 24.
    for (int k = 0; k < 4; ++k) {
        const double y = kTowerBase - 70 - k * 80;
        c.RoundedRect(kTowerX + 24, y - 10, 70, 20, 5);
        c.SetColour(PartyColour(k + 2).Lighter(-0.2));
        cairo_fill(cr);
        Lettering word{marks[k], theme::kSansBold, 11, kWhiteLight, kCream, kInk, 1, kGold, 0};
        DrawLettering(c, fonts, word, kTowerX + 59, y);
    }
    // The dark slot the puck travels in. It ends 20 above the base, the same height StrikerPuck
    // uses as its resting place, so the two need to be kept in step.
    cairo_move_to(cr, kTowerX, kTowerTop + 20);
    cairo_line_to(cr, kTowerX, kTowerBase - 20);
    c.SetColour(Colour{60, 60, 70});
    c.Stroke(4);
    c.RoundedRect(kTowerX - 50, kTowerBase - 6, 100, 20, 6);
    c.SetVerticalGradient(kTowerBase - 6, kTowerBase + 14, {Colour{200, 40, 40}, Colour{90, 10, 10}});
    cairo_fill(cr);
    return Single(c);
}

// Paints the bell hanging over the top of the tower, centred 10 above it. The lit form adds light
// behind the same outline and a brighter middle to the metal, so swapping one for the other
// doesn't move the bell.
void Bell(Canvas& c, bool lit) {
    cairo_t* cr = c.cr();
    const double x = kTowerX, y = kTowerTop - 10;
    // The light has to go down first, or it would cover the bell's shape.
    if (lit) {
        SoftGlow(c, x, y, 90, kGold, 0.8);
        Rays(c, x, y, 110, 12, 0.2, Colour{255, 240, 150}, 0.6);
    }
    cairo_move_to(cr, x - 30, y + 18);
    cairo_curve_to(cr, x - 28, y - 30, x + 28, y - 30, x + 30, y + 18);
    cairo_close_path(cr);
    c.SetHorizontalGradient(x - 30, x + 30, {kGoldDeep, lit ? kWhiteLight : Colour{230, 200, 120}, kGoldDeep});
    cairo_fill(cr);
    // The clapper shows below the rim, since its centre is 2 under the dome's lower edge.
    cairo_arc(cr, x, y + 20, 6, 0, 2 * M_PI);
    c.SetColour(kGoldDeep);
    cairo_fill(cr);
}

// Wraps one state of the bell as a still. The canvas is the full scene, not a tight crop, so the
// bell keeps its place over the tower.
std::vector<Image> BellCel(bool lit) {
    Canvas c(kSceneW, kSceneH);
    Bell(c, lit);
    return Single(c);
}

// 2400063 (unlit) and 2400064 (lit): the booth's "WINNER" sign.
std::vector<Image> BoothSign(FontLibrary& fonts, bool lit) {
    Canvas c(kSceneW, kSceneH);
    cairo_t* cr = c.cr();
    c.RoundedRect(60, 110, 230, 70, 12);
    c.SetVerticalGradient(110, 180, {Colour{40, 20, 80}, Colour{20, 8, 40}});
    // Preserving the path lets the gold border reuse the board's outline.
    cairo_fill_preserve(cr);
    c.SetColour(kGold);
    c.Stroke(4);
    Lettering word{"WINNER!", theme::kSansBold, 40, lit ? kWhiteLight : Colour{140, 110, 90},
                   lit ? kGold : Colour{100, 80, 60}, kInk, 2, kGold, lit ? 12 : 0};
    DrawLettering(c, fonts, word, 175, 145);
    // Ten columns of bulbs run from x 72 to 283.5, along rows 6 inside the board's top and bottom
    // edges. When lit, the even columns shine and the odd ones keep their dull colour; the glow
    // goes under its bulb.
    for (int k = 0; k < 10; ++k) {
        const double x = 72 + k * 23.5;
        for (double y : {116.0, 174.0}) {
            if (lit && (k % 2 == 0)) SoftGlow(c, x, y, 8, kGold, 0.8);
            cairo_arc(cr, x, y, 3, 0, 2 * M_PI);
            c.SetColour(lit && k % 2 == 0 ? kWhiteLight : Colour{120, 90, 40});
            cairo_fill(cr);
        }
    }
    return Single(c);
}

// 2400062: sparks round the bell while the sign flashes.
std::vector<Image> BellSparks() {
    Canvas c(kSceneW, kSceneH);
    // Steps of 0.63 radians take ten sparkles almost exactly once round the bell's centre. Sizes
    // repeat as 10, 14, 18.
    for (int k = 0; k < 10; ++k)
        Sparkle(c, kTowerX + 80 * std::cos(k * 0.63), kTowerTop - 10 + 70 * std::sin(k * 0.63), 10 + (k % 3) * 4,
                PartyColour(k));
    Confetti(c, kTowerX - 120, kTowerTop - 60, 240, 140, 40, 62, 0.0);
    return Single(c);
}

// 2400065: the puck rests (0-10), shoots up the tower (11-15), rings the
// bell (15-18) and drops back (19-23).
std::vector<Image> StrikerPuck() {
    std::vector<Image> cels;
    // With the current tower these are 420 and 110; y grows downward, so the upper stop is the
    // smaller number.
    const double low = kTowerBase - 20, high = kTowerTop + 18;
    for (int i = 0; i < 24; ++i) {
        double y;
        // A one-pixel jitter on odd cels keeps the waiting puck from looking frozen. The rise that
        // follows starts from the same resting height, and the three cels after cel 15 sink 3
        // pixels each.
        if (i <= 10) y = low - (i % 2 ? 1 : 0);
        else if (i <= 15) y = low + (high - low) * Ease((i - 10) / 5.0);
        else if (i <= 18) y = high + (i - 15) * 3;
        else y = high + (low - high) * Clamp01((i - 18) / 5.0) * Clamp01((i - 18) / 5.0);
        Canvas c(kSceneW, kSceneH);
        cairo_t* cr = c.cr();
        // The streak reaches from the puck down to the resting height and fades to nothing there.
        // It is limited to the climb and painted before the puck, which covers its upper end.
        if (i > 10 && i <= 15) {
            cairo_rectangle(cr, kTowerX - 8, y, 16, low - y);
            c.SetVerticalGradient(y, low, {Colour{255, 240, 150, 200}, Colour{255, 200, 80, 0}});
            cairo_fill(cr);
        }
        c.RoundedRect(kTowerX - 16, y - 10, 32, 20, 8);
        c.SetVerticalGradient(y - 10, y + 10, {Colour{255, 120, 120}, Colour{150, 0, 20}});
        cairo_fill(cr);
        if (i >= 15 && i <= 17) Sparkle(c, kTowerX, high - 12, 24, kWhiteLight);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// 2400068: the strongman raises the mallet (0-11), brings it down on the
// pad (11-15) and flexes (16-19).
std::vector<Image> Strongman() {
    std::vector<Image> cels;
    for (int i = 0; i < 20; ++i) {
        double angle;  // the mallet's angle: 0 resting forward on the pad, up to about 3.3 behind
        // Cel 11 belongs to the raise and is its highest point; the downswing then takes four cels
        // against eleven going up, which gives the blow its snap.
        if (i <= 11) angle = 3.3 * Ease(i / 11.0);
        else if (i <= 15) angle = 3.3 * (1 - Ease((i - 11) / 4.0));
        else angle = 0;
        const bool flex = i >= 16;
        Canvas c(kSceneW, kSceneH);
        cairo_t* cr = c.cr();
        const double x = 330, floor = 452, shoulderY = 318;
        EllipsePath(cr, x, floor, 50, 8);
        c.SetColour(Colour{0, 0, 0, 70});
        cairo_fill(cr);
        for (int side = -1; side <= 1; side += 2) {
            cairo_move_to(cr, x + side * 12, 392);
            cairo_line_to(cr, x + side * 24, floor - 4);
            c.SetColour(Colour{40, 40, 90});
            c.Stroke(18);
        }
        // Striped singlet and a broad chest.
        cairo_move_to(cr, x - 40, shoulderY);
        cairo_line_to(cr, x + 40, shoulderY);
        cairo_line_to(cr, x + 24, 396);
        cairo_line_to(cr, x - 24, 396);
        cairo_close_path(cr);
        c.SetColour(Colour{240, 190, 150});
        // The torso path is needed twice, once for the skin and then as the clip that trims the
        // stripes to the tapering chest. Restoring afterwards is essential, or head and arms would
        // be cut to the torso too.
        cairo_fill_preserve(cr);
        cairo_save(cr);
        cairo_clip(cr);
        for (int k = 0; k < 5; ++k) {
            cairo_rectangle(cr, x - 50, 340 + k * 12, 100, 6);
            c.SetColour(kRuby);
            cairo_fill(cr);
        }
        cairo_restore(cr);
        // Head with a curled moustache.
        cairo_arc(cr, x, shoulderY - 26, 22, 0, 2 * M_PI);
        c.SetColour(Colour{240, 190, 150});
        cairo_fill(cr);
        cairo_move_to(cr, x - 18, shoulderY - 22);
        cairo_curve_to(cr, x - 8, shoulderY - 13, x + 8, shoulderY - 13, x + 18, shoulderY - 22);
        c.SetColour(Colour{40, 20, 10});
        c.Stroke(4);
        for (int side = -1; side <= 1; side += 2) {
            cairo_arc(cr, x + side * 8, shoulderY - 32, 3, 0, 2 * M_PI);
            c.SetColour(kInk);
            cairo_fill(cr);
        }
        // Flexing replaces the whole arm and mallet drawing: the arms bend up from the elbow at
        // either side, and the mallet becomes a plain handle lying at the foot of the tower.
        if (flex) {
            for (int side = -1; side <= 1; side += 2) {
                cairo_move_to(cr, x + side * 38, shoulderY + 4);
                cairo_line_to(cr, x + side * 70, shoulderY - 6);
                cairo_line_to(cr, x + side * 66, shoulderY - 46);
                c.SetColour(Colour{240, 190, 150});
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                c.Stroke(16);
                // The biceps is filled in the skin colour set for the arm, as no other colour is
                // chosen in between.
                cairo_arc(cr, x + side * 58, shoulderY - 12, 11, 0, 2 * M_PI);
                cairo_fill(cr);
            }
            cairo_move_to(cr, kTowerX - 40, floor);
            cairo_line_to(cr, kTowerX - 40 + 60, floor - 20);
            c.SetColour(Colour{120, 70, 30});
            c.Stroke(7);
        } else {
            // Both hands on the mallet's handle, swinging about the shoulder.
            const double hx = x + 28, hy = shoulderY + 10;
            // The handle's direction in screen terms, where positive points down. At angle 0 it is
            // 0.97 and the head lands near (427, 429), over the tower's pad; at 3.3 it is -2.33
            // and the head is near (274, 240), up behind his shoulder. Altering the length or
            // hands moves the point of impact.
            const double len = 122, dir = 0.97 - angle;
            const double ex = hx + len * std::cos(dir), ey = hy + len * std::sin(dir);
            cairo_move_to(cr, x + 30, shoulderY + 6);
            cairo_line_to(cr, hx, hy);
            c.SetColour(Colour{240, 190, 150});
            c.Stroke(14);
            cairo_move_to(cr, hx, hy);
            cairo_line_to(cr, ex, ey);
            c.SetColour(Colour{120, 70, 30});
            c.Stroke(7);
            cairo_save(cr);
            cairo_translate(cr, ex, ey);
            // Lines the mallet head up with the handle: after the turn, x runs along the handle,
            // so the head is 32 deep in that direction and 56 across it.
            cairo_rotate(cr, std::atan2(ey - hy, ex - hx));
            c.RoundedRect(-16, -28, 32, 56, 6);
            c.SetHorizontalGradient(-16, 16, {Colour{110, 110, 120}, Colour{200, 200, 210}, Colour{90, 90, 100}});
            cairo_fill(cr);
            cairo_restore(cr);
            // The flash of impact appears in the last cel of the downswing only, at wherever the
            // mallet head has ended up.
            if (i == 15) SoftGlow(c, ex, ey, 40, kWhiteLight, 0.9);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Gives each piece of art its sprite id. The sign and the bell have separate ids for dark and lit,
// so their state is chosen by picking a sprite and not by a cel within one.
void AddAll(Pack& pack, FontLibrary& fonts) {
    AddPlacedSprite(pack, 2400054, SealRing());
    AddPlacedSprite(pack, 2400055, SealDrum());
    AddPlacedSprite(pack, 2400056, SealCels());
    AddPlacedSprite(pack, 2400057, JugglingBalls());
    AddPlacedSprite(pack, 2400058, RoyalCrest(fonts));
    AddPlacedSprite(pack, 2400059, Sceptre());
    AddPlacedSprite(pack, 2400060, TentFrame());
    AddPlacedSprite(pack, 2400061, StrikerTower(fonts));
    AddPlacedSprite(pack, 2400062, BellSparks());
    AddPlacedSprite(pack, 2400063, BoothSign(fonts, false));
    AddPlacedSprite(pack, 2400064, BoothSign(fonts, true));
    AddPlacedSprite(pack, 2400065, StrikerPuck());
    AddPlacedSprite(pack, 2400066, BellCel(false));
    AddPlacedSprite(pack, 2400067, BellCel(true));
    AddPlacedSprite(pack, 2400068, Strongman());
}

}  // namespace winart::circus

// The entry point sits outside the namespace; the art itself stays inside, where its AddAll can't
// clash with the one for the generic art.
void AddWinAnimCircusViews(Pack& pack, FontLibrary& fonts) { winart::circus::AddAll(pack, fonts); }
