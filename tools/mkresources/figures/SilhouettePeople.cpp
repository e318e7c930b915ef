// Shadow people from one parametrised figure: a head with hair, ears, hat,
// glasses and beard, and shoulders in one of a few tops. The regular
// figures take their parameters from their place in the list of views;
// the extra figures (the dressed-up ones) and the casino's guests come
// from small tables.

#include <algorithm>
#include <cmath>

#include "mkresources/figures/Silhouettes.h"
#include "casino/shell/CasinoShadowTable.h"
#include "shell/ShadowTable.h"

namespace silhouettes {
namespace {

// The numeric values matter beyond telling styles apart: DrawHead and DrawBody add p.hair into the
// index of the accent colour, so a new style put in the middle shifts the accents of figures with
// later styles. A style needs a case in FrontHair for its own fringe, and one in BackHair if hair
// falls behind the head.
enum Hair { kBald, kCrop, kQuiff, kSidePart, kCurly, kSpiky, kLong, kBob, kBun, kPonytail, kPigtails, kPixie, kAfro };
// A new hat counts as covering the hair unless it joins the exceptions in DrawHead's hatCovers.
// One that rises high may also need a place in HeadOf's test, which lowers the head.
enum Hat {
    kNoHat, kFedora, kCap, kTopHat, kCowboy, kBeanie, kBowler, kBeret, kVisor,
    kCrown, kWizard, kPirate, kParty, kHalo, kHorns, kChef, kHelmet
};
// The kinds replace one another, so a figure with animal ears has no human ones. ExtraPerson
// treats human and elf ears alike when it settles the hair, and the rest as ears on top of the
// head.
enum EarKind { kHumanEars, kCatEars, kBearEars, kBunnyEars, kMouseEars, kAntennae, kElfEars };
// kDress has its own branch in DrawBody, ahead of the shoulders in cloth; the others are details
// laid over or around those shoulders.
enum Top { kSuit, kSweater, kBlouse, kHoodie, kTurtleneck, kBowTie, kTee, kDress };
// The rows in ExtraPerson write these as bare numbers, 1 for round and 2 for square, so the order
// here cannot change without changing that table.
enum Glasses { kNoGlasses, kRoundGlasses, kSquareGlasses, kShades };
enum Beard { kNoBeard, kMoustache, kFullBeard, kGoatee };

// One figure's full recipe. DrawHead and DrawBody must be given the same values for their colours
// to agree. The defaults describe a man with cropped hair in a suit, which is also what
// DrawPersonCels draws when the view matches none of the entries it compares.
struct Person {
    bool woman = false;
    int hair = kCrop;
    int hat = kNoHat;
    int glasses = kNoGlasses;
    int beard = kNoBeard;
    int top = kSuit;
    int ears = kHumanEars;
    // Index into kPeopleTints, wrapped by its length where it is used. The hat and the clothes
    // take their colours from other tints at a fixed distance from this one.
    int tint = 0;
    bool eyes = true;     // false: the classic faceless shadow
    double lookX = 0;     // a figure that turns looks the way it faces
    bool roundHead = false;
    bool earrings = false;
};

// Deep tints that read as shadows on felt and wood, each with its rim.
struct Tint {
    Colour top, bottom, rim;
};
const Tint kPeopleTints[] = {
    {{78, 92, 138}, {20, 24, 44}, {168, 186, 236}},   // slate
    {{104, 72, 126}, {28, 18, 40}, {212, 176, 236}},  // plum
    {{52, 108, 120}, {12, 32, 40}, {150, 220, 228}},  // teal
    {{88, 90, 102}, {22, 22, 28}, {196, 200, 214}},   // charcoal
    {{124, 60, 78}, {34, 14, 22}, {238, 170, 186}},   // wine
    {{58, 104, 78}, {12, 30, 22}, {160, 222, 182}},   // forest
    {{82, 78, 156}, {18, 18, 48}, {184, 180, 250}},   // indigo
    {{122, 94, 64}, {34, 24, 16}, {236, 204, 158}},   // bronze
};
// Counted from the table, so a ninth tint joins by itself; it would also change the colours of
// existing figures, since tints are picked modulo this number.
constexpr int kNumPeopleTints = static_cast<int>(sizeof(kPeopleTints) / sizeof(kPeopleTints[0]));
// DrawHead and DrawBody both pick from here with a literal % 6, so the length of this list and
// those two places have to change together.
const Colour kPeopleAccents[] = {
    {232, 190, 84}, {214, 70, 72}, {90, 180, 220}, {120, 200, 120}, {236, 140, 190}, {250, 236, 210},
};

constexpr double kHeadX = 50;
// Views from here on are the extra figures and the casino's guests.
constexpr int kFirstExtraView = 1012070;

// The head as an ellipse, by its centre and half-widths. Hair, ears, hats and beard are placed
// from these values and not from fixed points, so they follow when HeadOf moves or reshapes the
// head.
struct HeadFrame {
    double cx, cy, rx, ry;
    double Top() const { return cy - ry; }
};

// Shifts a whole tint lighter or darker, with half the shift for the rim. Hair uses -0.42, so its
// rim gets -0.21 and still stands out against the darkened fill.
Ink InkOf(const Tint& t, const Colour& accent, double shade) {
    return Ink{t.top.Lighter(shade), t.bottom.Lighter(shade), t.rim.Lighter(shade * 0.5), accent};
}

// ---- Hair --------------------------------------------------------------

// Hair that falls behind the head (drawn before it).
void BackHair(Canvas& c, const Person& p, const HeadFrame& h, const Ink& ink) {
    // Runs before the neck, ears and head, which then cover the middle of these shapes. Styles
    // without a case here have nothing behind the head.
    cairo_t* cr = c.cr();
    const double x = h.cx, y = h.cy;
    switch (p.hair) {
        case kLong:
            FillShape(c, [&] {
                cairo_move_to(cr, x - h.rx - 3, y - 2);
                cairo_curve_to(cr, x - h.rx - 5, y + 14, x - h.rx - 6, y + 24, x - h.rx - 2, y + 30);
                cairo_line_to(cr, x + h.rx + 2, y + 30);
                cairo_curve_to(cr, x + h.rx + 6, y + 24, x + h.rx + 5, y + 14, x + h.rx + 3, y - 2);
                // Going backwards from angle 0 to pi carries the arc over the crown, from the
                // right side to the left, and ends at the outline's starting point. cairo_arc with
                // the same angles would pass under the chin instead.
                cairo_arc_negative(cr, x, y - 2, h.rx + 3, 0, M_PI);
            }, ink, h.Top(), y + 30, x - 8, y - 10, 20);
            break;
        case kBob:
            FillShape(c, [&] {
                cairo_move_to(cr, x - h.rx - 3, y - 2);
                cairo_curve_to(cr, x - h.rx - 4, y + 8, x - h.rx - 4, y + 14, x - h.rx + 1, y + 16);
                cairo_line_to(cr, x + h.rx - 1, y + 16);
                cairo_curve_to(cr, x + h.rx + 4, y + 14, x + h.rx + 4, y + 8, x + h.rx + 3, y - 2);
                cairo_arc_negative(cr, x, y - 2, h.rx + 3, 0, M_PI);
            }, ink, h.Top(), y + 16, x - 8, y - 10, 18);
            break;
        case kAfro:
            FillShape(c, [&] {
                for (int i = 0; i < 11; ++i) {
                    // Eleven puffs ride around the head from 0.85 pi to 2.15 pi: the first sits at
                    // the left a little below the middle, the sixth right on top and the last at
                    // the right. The big ellipse after them fills the space between.
                    const double a = M_PI * (0.85 + 1.3 * i / 10.0);
                    EllipsePath(cr, x + std::cos(a) * (h.rx + 3), y - 4 + std::sin(a) * (h.ry + 1), 7, 7);
                }
                EllipsePath(cr, x, y - 5, h.rx + 6, h.ry + 4);
            }, ink, h.Top() - 8, y + 10, x - 8, y - 14, 22);
            break;
        case kPonytail: {
            // A figure that looks straight ahead has the tail on the left, like one that looks
            // right.
            const double s = p.lookX >= 0 ? -1 : 1;  // the tail swings behind
            FillShape(c, [&] {
                cairo_move_to(cr, x + s * (h.rx - 4), y - h.ry + 6);
                cairo_curve_to(cr, x + s * (h.rx + 12), y - h.ry + 2, x + s * (h.rx + 14), y + 8,
                               x + s * (h.rx + 6), y + 22);
                cairo_curve_to(cr, x + s * (h.rx + 8), y + 8, x + s * (h.rx + 2), y - 2, x + s * (h.rx - 2),
                               y - h.ry + 12);
                cairo_close_path(cr);
            }, ink, h.Top(), y + 22, x + s * h.rx, y - 6, 14);
            break;
        }
        case kPigtails:
            FillShape(c, [&] {
                for (int s : {-1, 1}) {
                    EllipsePath(cr, x + s * (h.rx + 5), y + 2, 5, 8);
                    EllipsePath(cr, x + s * (h.rx + 7), y + 12, 4, 6);
                }
            }, ink, y - 8, y + 18, x - 10, y, 14);
            break;
        case kBun:
            FillShape(c, [&] { EllipsePath(cr, x, h.Top() - 3, 7, 6); }, ink, h.Top() - 9, h.Top() + 3, x - 3, h.Top() - 6, 6);
            break;
        default: break;
    }
}

// Hair over the top of the head (drawn after it): a cap whose fringe
// line and sweep the style sets.
void FrontHair(Canvas& c, const Person& p, const HeadFrame& h, const Ink& ink, bool underHat) {
    cairo_t* cr = c.cr();
    const double x = h.cx, y = h.cy, rx = h.rx + 1.2, ry = h.ry + 1.2;
    // Leaving here also skips the strand line at the end, which would otherwise show on the bare
    // head.
    if (p.hair == kBald) return;
    // How low the fringe comes at the left, middle and right, and how far
    // the hair reaches down the sides.
    double left = -0.35, mid = -0.55, right = -0.35, side = 0.1;
    // The values are fractions of the half-height ry, negative above the head's centre and
    // positive below. kSidePart has left -0.25 and right -0.62, so its fringe hangs low on the
    // left and rises on the right.
    switch (p.hair) {
        case kCrop: left = -0.4, mid = -0.62, right = -0.4, side = -0.1; break;
        case kQuiff: left = -0.45, mid = -0.7, right = -0.3, side = -0.05; break;
        case kSidePart: left = -0.25, mid = -0.52, right = -0.62, side = -0.02; break;
        case kCurly: left = -0.35, mid = -0.5, right = -0.35, side = 0.0; break;
        case kSpiky: left = -0.4, mid = -0.6, right = -0.4, side = -0.1; break;
        case kLong: left = -0.1, mid = -0.5, right = -0.1, side = 0.45; break;
        case kBob: left = -0.3, mid = -0.35, right = -0.3, side = 0.5; break;
        case kBun:
        case kPonytail: left = -0.3, mid = -0.58, right = -0.3, side = 0.05; break;
        case kPigtails: left = -0.25, mid = -0.38, right = -0.25, side = 0.1; break;
        case kPixie: left = -0.5, mid = -0.42, right = -0.15, side = 0.05; break;
        case kAfro: left = -0.3, mid = -0.55, right = -0.3, side = 0.1; break;
    }
    if (p.lookX < 0) std::swap(left, right);
    // A hat limits how far hair comes down the sides: long hair goes from 0.45 to 0.15, while a
    // crop at -0.1 keeps its value.
    if (underHat) side = std::min(side, 0.15);
    FillShape(c, [&] {
        const double sideY = y + side * ry;
        // The angle at which the ellipse passes the height side, so the arc starts and ends level
        // with the sides. For kLong, side 0.45 gives about 0.47 radians, and the hair meets the
        // edge at 0.89 of rx. The clamp keeps asin inside its domain.
        const double startA = std::asin(std::clamp(side, -1.0, 1.0));
        // Down the left side, across the top, down the right side.
        cairo_move_to(cr, x - std::cos(startA) * rx, sideY);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, rx, ry);
        cairo_arc(cr, 0, 0, 1, M_PI - startA, 2 * M_PI + startA);
        cairo_restore(cr);
        // The fringe back across the forehead.
        const double inset = p.hair == kLong || p.hair == kBob ? 0.78 : 0.9;
        // The smaller inset brings the fringe's ends further in, so long and bobbed hair keeps a
        // broader lock down each side than the other cuts.
        cairo_curve_to(cr, x + rx * inset, y + right * ry, x + rx * 0.5, y + right * ry,
                       x + rx * 0.2, y + (right + mid) / 2 * ry);
        cairo_curve_to(cr, x, y + mid * ry, x - rx * 0.3, y + mid * ry, x - rx * 0.5, y + left * ry);
        cairo_curve_to(cr, x - rx * inset, y + left * ry, x - rx * inset, y + side * ry, x - std::cos(startA) * rx,
                       sideY);
        cairo_close_path(cr);
        if (p.hair == kQuiff) EllipsePath(cr, x - 3 * (p.lookX < 0 ? -1 : 1), h.Top() + 1, 9, 5);
        if (p.hair == kCurly)
            for (int i = 0; i < 7; ++i) {
                const double a = M_PI * (1.08 + 0.84 * i / 6.0);
                EllipsePath(cr, x + std::cos(a) * rx, y + std::sin(a) * ry, 4.2, 4.2);
            }
        if (p.hair == kSpiky) {
            for (int i = 0; i < 5; ++i) {
                // Five spikes from 1.15 pi to 1.85 pi, each 0.36 radians wide at its foot and 6
                // high. They run left to right like the arc of the cap, so spike and cap add up
                // where they meet.
                const double a = M_PI * (1.15 + 0.7 * i / 4.0), a0 = a - 0.18, a1 = a + 0.18;
                cairo_move_to(cr, x + std::cos(a0) * rx, y + std::sin(a0) * ry);
                cairo_line_to(cr, x + std::cos(a) * (rx + 6), y + std::sin(a) * (ry + 6));
                cairo_line_to(cr, x + std::cos(a1) * rx, y + std::sin(a1) * ry);
                cairo_close_path(cr);
            }
        }
    }, ink, h.Top() - 6, y, x - 6, h.Top() + 3, 12);
    // A strand line or two for texture.
    cairo_move_to(cr, x - rx * 0.2, h.Top() + 2);
    cairo_curve_to(cr, x + rx * 0.2, h.Top() + 3, x + rx * 0.5, h.Top() + 5, x + rx * 0.7, h.Top() + 9);
    c.SetColour(ink.rim.WithAlpha(60));
    c.Stroke(0.8);
}

// ---- Ears ------------------------------------------------------------

void Ears(Canvas& c, const Person& p, const HeadFrame& h, const Ink& ink) {
    cairo_t* cr = c.cr();
    const double x = h.cx, y = h.cy;
    // Both ears go into one outline. FillShape calls this twice, so it holds path steps and
    // nothing that paints.
    auto shape = [&] {
        for (int s : {-1, 1}) {
            switch (p.ears) {
                // The ellipse is centred on the edge of the head, so the head painted later covers
                // its inner half and the outer 3.2 shows.
                case kHumanEars: EllipsePath(cr, x + s * h.rx, y + 1, 3.2, 4.5); break;
                case kElfEars:
                    cairo_move_to(cr, x + s * (h.rx - 2), y - 2);
                    cairo_line_to(cr, x + s * (h.rx + 9), y - 9);
                    cairo_line_to(cr, x + s * (h.rx - 1), y + 5);
                    cairo_close_path(cr);
                    break;
                case kCatEars:
                    cairo_move_to(cr, x + s * 3, y - h.ry + 2);
                    cairo_line_to(cr, x + s * (h.rx + 1), y - h.ry - 8);
                    cairo_line_to(cr, x + s * (h.rx + 1), y - h.ry + 10);
                    cairo_close_path(cr);
                    break;
                case kBearEars: EllipsePath(cr, x + s * (h.rx - 2), y - h.ry + 3, 6, 6); break;
                case kMouseEars: EllipsePath(cr, x + s * (h.rx + 1), y - h.ry + 1, 9, 9); break;
                case kBunnyEars:
                    // The ear is turned about its own middle, 8 above the crown, and leans
                    // outward. The inner ear further down repeats this translate and turn, and the
                    // two must stay equal or the inner patch slips out of place.
                    cairo_save(cr);
                    cairo_translate(cr, x + s * 6, y - h.ry - 8);
                    cairo_rotate(cr, s * 0.18);
                    EllipsePath(cr, 0, 0, 4.5, 13);
                    cairo_restore(cr);
                    break;
                case kAntennae:
                    // The stalk runs the same way round on both sides as
                    // the knob, so the two add up where they meet.
                    if (s < 0) {
                        cairo_move_to(cr, x + s * 4, y - h.ry + 3);
                        cairo_curve_to(cr, x + s * 5, y - h.ry - 5, x + s * 9, y - h.ry - 8, x + s * 11, y - h.ry - 10);
                        cairo_line_to(cr, x + s * 10, y - h.ry - 11);
                        cairo_curve_to(cr, x + s * 7, y - h.ry - 7, x + s * 3.5, y - h.ry - 5, x + s * 2, y - h.ry + 3);
                    } else {
                        cairo_move_to(cr, x + s * 2, y - h.ry + 3);
                        cairo_curve_to(cr, x + s * 3.5, y - h.ry - 5, x + s * 7, y - h.ry - 7, x + s * 10, y - h.ry - 11);
                        cairo_line_to(cr, x + s * 11, y - h.ry - 10);
                        cairo_curve_to(cr, x + s * 9, y - h.ry - 8, x + s * 5, y - h.ry - 5, x + s * 4, y - h.ry + 3);
                    }
                    cairo_close_path(cr);
                    EllipsePath(cr, x + s * 11.5, y - h.ry - 11, 3, 3);
                    break;
            }
        }
    };
    FillShape(c, shape, ink, h.Top() - 20, y + 6, x, h.Top() - 8, 18);
    // Inner ear tint on the animal ears.
    if (p.ears == kCatEars || p.ears == kBunnyEars || p.ears == kMouseEars || p.ears == kBearEars) {
        for (int s : {-1, 1}) {
            switch (p.ears) {
                case kCatEars:
                    cairo_move_to(cr, x + s * 6, y - h.ry + 2);
                    cairo_line_to(cr, x + s * (h.rx - 1), y - h.ry - 4);
                    cairo_line_to(cr, x + s * (h.rx - 1), y - h.ry + 5);
                    cairo_close_path(cr);
                    break;
                case kBunnyEars:
                    cairo_save(cr);
                    cairo_translate(cr, x + s * 6, y - h.ry - 8);
                    cairo_rotate(cr, s * 0.18);
                    EllipsePath(cr, 0, 0, 2, 9);
                    cairo_restore(cr);
                    break;
                case kMouseEars: EllipsePath(cr, x + s * (h.rx + 1), y - h.ry + 1, 5.5, 5.5); break;
                case kBearEars: EllipsePath(cr, x + s * (h.rx - 2), y - h.ry + 3, 3, 3); break;
            }
        }
        c.SetColour(ink.accent.WithAlpha(150));
        cairo_fill(cr);
    }
}

// ---- Hats ------------------------------------------------------------

void HatBand(Canvas& c, double x0, double y0, double w, double hgt, const Colour& accent) {
    cairo_rectangle(c.cr(), x0, y0, w, hgt);
    c.SetVerticalGradient(y0, y0 + hgt, {accent.Lighter(0.2), accent.Lighter(-0.25)});
    cairo_fill(c.cr());
}

// Heights are measured from the crown, top, with negative offsets above it, and most widths from
// the head's own half-width, so one drawing fits women, men and round heads. DrawHead calls this
// last, so the hat lies over hair, eyes and glasses; by then FrontHair has already held back the
// side hair for hats that cover it.
void DrawHat(Canvas& c, const Person& p, const HeadFrame& h, const Ink& ink) {
    cairo_t* cr = c.cr();
    const double x = h.cx, top = h.Top();
    const double dir = p.lookX < 0 ? -1 : 1;
    switch (p.hat) {
        case kFedora:
            FillShape(c, [&] {
                EllipsePath(cr, x, top + 7, h.rx + 11, 3.6);
                cairo_move_to(cr, x - h.rx + 1, top + 7);
                cairo_curve_to(cr, x - h.rx + 1, top - 4, x - 8, top - 7, x, top - 4);
                cairo_curve_to(cr, x + 8, top - 7, x + h.rx - 1, top - 4, x + h.rx - 1, top + 7);
                cairo_close_path(cr);
            }, ink, top - 7, top + 10, x - 6, top - 4, 14);
            HatBand(c, x - h.rx + 1.2, top + 2, 2 * h.rx - 2.4, 3, ink.accent);
            break;
        case kBowler:
            FillShape(c, [&] {
                EllipsePath(cr, x, top + 6, h.rx + 5, 2.8);
                cairo_move_to(cr, x - h.rx, top + 6);
                cairo_curve_to(cr, x - h.rx, top - 10, x + h.rx, top - 10, x + h.rx, top + 6);
                cairo_close_path(cr);
            }, ink, top - 6, top + 9, x - 5, top - 3, 10);
            HatBand(c, x - h.rx + 0.5, top + 2.5, 2 * h.rx - 1, 2.2, ink.accent);
            break;
        case kTopHat:
            FillShape(c, [&] {
                EllipsePath(cr, x, top + 5, h.rx + 7, 3);
                cairo_move_to(cr, x - h.rx + 2, top + 5);
                cairo_line_to(cr, x - h.rx + 1, top - 14);
                cairo_curve_to(cr, x - 4, top - 15.5, x + 4, top - 15.5, x + h.rx - 1, top - 14);
                cairo_line_to(cr, x + h.rx - 2, top + 5);
                cairo_close_path(cr);
            }, ink, top - 15, top + 8, x - 5, top - 10, 10);
            HatBand(c, x - h.rx + 1.8, top - 1, 2 * h.rx - 3.6, 3, ink.accent);
            break;
        case kCowboy:
            FillShape(c, [&] {
                cairo_move_to(cr, x - h.rx - 13, top + 1);
                cairo_curve_to(cr, x - h.rx - 6, top + 11, x + h.rx + 6, top + 11, x + h.rx + 13, top + 1);
                cairo_curve_to(cr, x + h.rx + 6, top + 6, x + h.rx - 2, top + 6, x + h.rx - 2, top + 4);
                cairo_curve_to(cr, x + h.rx - 1, top - 6, x + 7, top - 10, x, top - 6);
                cairo_curve_to(cr, x - 7, top - 10, x - h.rx + 1, top - 6, x - h.rx + 2, top + 4);
                cairo_curve_to(cr, x - h.rx + 2, top + 6, x - h.rx - 6, top + 6, x - h.rx - 13, top + 1);
                cairo_close_path(cr);
            }, ink, top - 9, top + 10, x - 6, top - 4, 14);
            HatBand(c, x - h.rx + 2, top + 1, 2 * h.rx - 4, 2.4, ink.accent);
            break;
        case kBeanie:
            FillShape(c, [&] {
                cairo_move_to(cr, x - h.rx - 1, top + 10);
                cairo_curve_to(cr, x - h.rx - 1, top - 6, x + h.rx + 1, top - 6, x + h.rx + 1, top + 10);
                cairo_close_path(cr);
                EllipsePath(cr, x, top - 4, 4.5, 4.5);
            }, ink, top - 8, top + 12, x - 5, top - 1, 12);
            cairo_rectangle(cr, x - h.rx - 1.5, top + 6.5, 2 * h.rx + 3, 5);
            c.SetVerticalGradient(top + 6.5, top + 11.5, {ink.accent.Lighter(0.15), ink.accent.Lighter(-0.3)});
            cairo_fill(cr);
            for (double rx = x - h.rx + 1; rx < x + h.rx; rx += 3) {
                cairo_move_to(cr, rx, top + 7.2);
                cairo_line_to(cr, rx, top + 11);
            }
            c.SetColour(ink.accent.Lighter(-0.45).WithAlpha(160));
            c.Stroke(0.7);
            break;
        case kBeret:
            FillShape(c, [&] {
                cairo_save(cr);
                cairo_translate(cr, x + dir * 3, top + 2);
                // dir mirrors both the shift and the tilt, so the beret slides towards the side
                // the figure faces and rises there.
                cairo_rotate(cr, dir * -0.18);
                EllipsePath(cr, 0, 0, h.rx + 4, 5.5);
                cairo_restore(cr);
                EllipsePath(cr, x + dir * 2, top - 4, 1.5, 2.2);
            }, ink, top - 6, top + 7, x - 5, top - 1, 12);
            break;
        case kCap:
            FillShape(c, [&] {
                cairo_move_to(cr, x - h.rx - 0.5, top + 8);
                cairo_curve_to(cr, x - h.rx - 0.5, top - 6, x + h.rx + 0.5, top - 6, x + h.rx + 0.5, top + 8);
                cairo_close_path(cr);
                // The peak, toward the way the figure faces.
                cairo_move_to(cr, x + dir * (h.rx - 10), top + 6.5);
                cairo_curve_to(cr, x + dir * (h.rx + 2), top + 4.5, x + dir * (h.rx + 10), top + 6, x + dir * (h.rx + 12),
                               top + 9);
                cairo_curve_to(cr, x + dir * (h.rx + 6), top + 10.5, x + dir * h.rx, top + 10, x + dir * (h.rx - 10),
                               top + 10);
                cairo_close_path(cr);
            }, ink, top - 6, top + 10, x - 5, top - 1, 12);
            EllipsePath(cr, x, top - 3.2, 1.6, 1.2);
            c.SetColour(ink.accent);
            cairo_fill(cr);
            break;
        case kVisor:
            // The dealer's green eyeshade.
            cairo_move_to(cr, x - h.rx - 1, top + 9);
            cairo_curve_to(cr, x - h.rx + 2, top + 3, x + h.rx - 2, top + 3, x + h.rx + 1, top + 9);
            cairo_line_to(cr, x + h.rx + 4, top + 13);
            cairo_curve_to(cr, x + 6, top + 10, x - 6, top + 10, x - h.rx - 4, top + 13);
            cairo_close_path(cr);
            {
                // The green is partly see-through, at alpha 215, so what lies under the shade
                // shows faintly through it.
                const Colour green{70, 196, 120, 215};
                c.SetVerticalGradient(top + 3, top + 13, {green.Lighter(0.3), green, green.Lighter(-0.35)});
            }
            cairo_fill(cr);
            HatBand(c, x - h.rx - 0.5, top + 6.5, 2 * h.rx + 1, 1.6, Colour{30, 60, 40});
            break;
        case kCrown: {
            const Colour gold{240, 200, 90};
            cairo_move_to(cr, x - h.rx + 1, top + 5);
            cairo_line_to(cr, x - h.rx - 1, top - 9);
            cairo_line_to(cr, x - 6, top - 2);
            cairo_line_to(cr, x, top - 12);
            cairo_line_to(cr, x + 6, top - 2);
            cairo_line_to(cr, x + h.rx + 1, top - 9);
            cairo_line_to(cr, x + h.rx - 1, top + 5);
            cairo_close_path(cr);
            c.SetVerticalGradient(top - 12, top + 5, {gold.Lighter(0.5), gold, gold.Lighter(-0.35)});
            cairo_fill(cr);
            for (double jx : {x - 7.0, x, x + 7.0}) {
                EllipsePath(cr, jx, top + 1.5, 1.8, 1.8);
                // The exact comparison holds because the middle entry of the list is x itself and
                // not a computed value; that jewel is red and the outer two are blue.
                c.SetColour(jx == x ? Colour{220, 50, 70} : Colour{80, 150, 240});
                cairo_fill(cr);
            }
            break;
        }
        case kWizard: {
            FillShape(c, [&] {
                EllipsePath(cr, x, top + 5, h.rx + 9, 3.2);
                cairo_move_to(cr, x - h.rx + 1, top + 5);
                cairo_curve_to(cr, x - 6, top - 6, x + dir * 2, top - 16, x + dir * 12, top - 22);
                cairo_curve_to(cr, x + dir * 6, top - 12, x + 8, top - 4, x + h.rx - 1, top + 5);
                cairo_close_path(cr);
            }, ink, top - 22, top + 8, x - 4, top - 6, 12);
            for (auto [sx, sy] : {std::pair{x - 3.0, top - 3.0}, {x + 4.0, top - 9.0}, {x + 2.0, top + 1.0}}) {
                for (int k = 0; k < 2; ++k) {
                    // The two turns are a quarter apart, so they give a level and an upright
                    // stroke, which cross to a small plus with arms of 2.2.
                    const double a = k * M_PI / 2;
                    cairo_move_to(cr, sx + std::cos(a) * 2.2, sy + std::sin(a) * 2.2);
                    cairo_line_to(cr, sx - std::cos(a) * 2.2, sy - std::sin(a) * 2.2);
                }
                c.SetColour(Colour{250, 226, 130});
                c.Stroke(0.9);
            }
            break;
        }
        case kPirate:
            FillShape(c, [&] {
                cairo_move_to(cr, x - h.rx - 9, top + 6);
                cairo_curve_to(cr, x - h.rx - 4, top - 10, x - 5, top - 6, x, top - 8);
                cairo_curve_to(cr, x + 5, top - 6, x + h.rx + 4, top - 10, x + h.rx + 9, top + 6);
                cairo_curve_to(cr, x + 6, top + 2, x - 6, top + 2, x - h.rx - 9, top + 6);
                cairo_close_path(cr);
            }, ink, top - 9, top + 7, x - 4, top - 4, 12);
            // The skull badge.
            EllipsePath(cr, x, top - 1.8, 2.6, 2.3);
            c.SetColour(Colour{240, 236, 224});
            cairo_fill(cr);
            cairo_move_to(cr, x - 4, top + 2);
            cairo_line_to(cr, x + 4, top + 0.5);
            cairo_move_to(cr, x - 4, top + 0.5);
            cairo_line_to(cr, x + 4, top + 2);
            // The crossed bones take the colour set for the skull, so nothing may change it
            // between the two.
            c.Stroke(0.8);
            break;
        case kParty: {
            cairo_move_to(cr, x - 8, top + 3);
            cairo_line_to(cr, x + dir * 3, top - 18);
            cairo_line_to(cr, x + 8, top + 3);
            cairo_close_path(cr);
            c.SetHorizontalGradient(x - 8, x + 8, {Colour{236, 110, 170}, Colour{250, 170, 200}, Colour{200, 70, 140}});
            cairo_fill(cr);
            for (int k = 0; k < 3; ++k) {
                // Stripes cross the cone at a quarter, half and three quarters of its height of
                // 21, and shrink with it: halfway up the half-width is 4, the height is top - 7.5,
                // and the centre has moved 1.5 towards the leaning tip.
                const double t = 0.25 + 0.25 * k;
                const double yy = top + 3 - 21 * t;
                const double half = 8 * (1 - t);
                cairo_move_to(cr, x + dir * 3 * t - half, yy + 1.5);
                cairo_line_to(cr, x + dir * 3 * t + half, yy - 0.5);
            }
            c.SetColour(Colour{255, 236, 140});
            c.Stroke(1.4);
            EllipsePath(cr, x + dir * 3, top - 18.5, 2.6, 2.6);
            c.SetColour(Colour{255, 236, 140});
            cairo_fill(cr);
            break;
        }
        case kHalo:
            cairo_save(cr);
            EllipsePath(cr, x, top - 6, 11, 3.2);
            c.SetColour(Colour{255, 226, 120, 235});
            c.Stroke(2.2);
            EllipsePath(cr, x, top - 6, 11, 3.2);
            c.SetColour(Colour{255, 250, 220, 200});
            c.Stroke(0.8);
            cairo_restore(cr);
            break;
        case kHorns:
            for (int s : {-1, 1}) {
                cairo_move_to(cr, x + s * 5, top + 3);
                cairo_curve_to(cr, x + s * 7, top - 3, x + s * 10, top - 6, x + s * 13, top - 8);
                cairo_curve_to(cr, x + s * 12, top - 3, x + s * 12, top + 1, x + s * 11, top + 5);
                cairo_close_path(cr);
            }
            c.SetVerticalGradient(top - 8, top + 5, {Colour{246, 120, 100}, Colour{180, 40, 40}});
            cairo_fill(cr);
            break;
        case kChef: {
            const Colour white{246, 246, 250};
            for (auto [ex, ey, r] : {std::tuple{x - 7.0, top - 6.0, 6.5}, {x + 7.0, top - 6.0, 6.5}, {x, top - 10.0, 7.5}})
                EllipsePath(cr, ex, ey, r, r);
            cairo_rectangle(cr, x - h.rx + 1, top - 6, 2 * h.rx - 2, 11);
            c.SetVerticalGradient(top - 17, top + 5, {white, white.Lighter(-0.18)});
            cairo_fill(cr);
            cairo_move_to(cr, x - h.rx + 1, top + 1);
            cairo_line_to(cr, x + h.rx - 1, top + 1);
            c.SetColour(Colour{190, 194, 210});
            c.Stroke(0.8);
            break;
        }
        case kHelmet: {
            // A space helmet's glass around the whole head.
            EllipsePath(cr, x, h.cy + 1, h.rx + 6, h.ry + 6);
            // The glass is painted over the finished head, so its alpha has to stay low for the
            // face to show: 0.45 at the glint up and left, 0.12 further out and 0.35 at the edge.
            cairo_pattern_t* g = cairo_pattern_create_radial(x - 6, h.cy - 8, 1, x, h.cy, h.ry + 8);
            cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.45);
            cairo_pattern_add_color_stop_rgba(g, 0.6, 0.7, 0.85, 1, 0.12);
            cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0.9, 1, 0.35);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            c.SetColour(Colour{220, 236, 255, 220});
            c.Stroke(1.4);
            break;
        }
        default: break;
    }
}

// ---- Face ------------------------------------------------------------

void DrawGlasses(Canvas& c, const Person& p, const HeadFrame& h, double eyeY, double gap) {
    cairo_t* cr = c.cr();
    const double x = h.cx;
    const Colour frame{226, 230, 242};
    for (int s : {-1, 1}) {
        const double ex = x + s * gap / 2;
        if (p.glasses == kRoundGlasses) EllipsePath(cr, ex, eyeY, 4.4, 4.4);
        else c.RoundedRect(ex - 5, eyeY - 3.6, 10, 7.2, 1.8);
        // Dark lenses are opaque, which is why DrawHead leaves out the eyes and brows behind them.
        if (p.glasses == kShades) {
            cairo_pattern_t* g = cairo_pattern_create_linear(ex - 5, eyeY - 4, ex + 4, eyeY + 4);
            cairo_pattern_add_color_stop_rgb(g, 0, 0.30, 0.34, 0.44);
            cairo_pattern_add_color_stop_rgb(g, 0.45, 0.05, 0.06, 0.10);
            cairo_pattern_add_color_stop_rgb(g, 1, 0.12, 0.14, 0.22);
            cairo_set_source(cr, g);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(g);
            c.SetColour(Colour{140, 150, 176});
            c.Stroke(0.8);
            cairo_move_to(cr, ex - 3, eyeY - 1.5);
            cairo_line_to(cr, ex - 1, eyeY - 2.8);
            c.SetColour(Colour{255, 255, 255, 170});
            c.Stroke(0.9);
        } else {
            c.SetColour(frame);
            c.Stroke(1.1);
        }
    }
    // The bridge starts and ends on the inner edge of the lenses, 4.4 from the eye's middle for
    // round ones and 5 for the rest. With a gap of 11, round lenses leave it from x - 1.1 to x +
    // 1.1. Change a lens's width above and these numbers have to follow.
    cairo_move_to(cr, x - gap / 2 + (p.glasses == kRoundGlasses ? 4.4 : 5), eyeY - 1);
    cairo_curve_to(cr, x - 1.5, eyeY - 2.5, x + 1.5, eyeY - 2.5, x + gap / 2 - (p.glasses == kRoundGlasses ? 4.4 : 5),
                   eyeY - 1);
    c.SetColour(p.glasses == kShades ? Colour{140, 150, 176} : frame);
    c.Stroke(1.0);
}

void DrawBeard(Canvas& c, const Person& p, const HeadFrame& h, const Ink& hairInk) {
    cairo_t* cr = c.cr();
    const double x = h.cx, y = h.cy;
    if (p.beard == kNoBeard) return;
    // The pieces share one outline and run the same way round, so they add up where the moustache
    // lies over the beard. The full beard starts at the left cheek, hangs 5 below the chin and
    // comes back across under the nose.
    FillShape(c, [&] {
        if (p.beard == kFullBeard) {
            cairo_move_to(cr, x - h.rx + 0.5, y + 1);
            cairo_curve_to(cr, x - h.rx + 1, y + 14, x - 6, y + h.ry + 5, x, y + h.ry + 5);
            cairo_curve_to(cr, x + 6, y + h.ry + 5, x + h.rx - 1, y + 14, x + h.rx - 0.5, y + 1);
            cairo_curve_to(cr, x + h.rx - 3, y + 7, x + 6, y + 6, x, y + 7.5);
            cairo_curve_to(cr, x - 6, y + 6, x - h.rx + 3, y + 7, x - h.rx + 0.5, y + 1);
            cairo_close_path(cr);
        }
        if (p.beard == kGoatee) {
            cairo_move_to(cr, x - 4, y + h.ry - 5);
            cairo_curve_to(cr, x - 4, y + h.ry + 2, x + 4, y + h.ry + 2, x + 4, y + h.ry - 5);
            cairo_close_path(cr);
        }
        // The moustache goes with every beard.
        cairo_move_to(cr, x, y + 7.2);
        cairo_curve_to(cr, x - 3, y + 5.4, x - 7, y + 6.4, x - 8, y + 10);
        cairo_curve_to(cr, x - 5, y + 8.8, x - 3, y + 9.4, x, y + 8.8);
        cairo_curve_to(cr, x + 3, y + 9.4, x + 5, y + 8.8, x + 8, y + 10);
        cairo_curve_to(cr, x + 7, y + 6.4, x + 3, y + 5.4, x, y + 7.2);
        cairo_close_path(cr);
    }, hairInk, y, y + h.ry + 5, x, y + 6, 8);
}

// Sizes the head for the figure; hair, ears, face and hat take their places from the result. A
// man's crown lies at y 31 - 17.2 = 13.8. A top hat rises some 15 above that, so the shift of 3
// keeps its top inside the canvas, at about 1.7 instead of -1.3.
HeadFrame HeadOf(const Person& p) {
    HeadFrame h{kHeadX, 31, p.woman ? 13.6 : 14.6, p.woman ? 16.4 : 17.2};
    if (p.roundHead) h.rx += 2, h.ry -= 1;
    // Tall hats sit the head a little lower.
    if (p.hat == kTopHat || p.hat == kWizard || p.hat == kParty || p.ears == kBunnyEars) h.cy += 3;
    return h;
}

// Paints from back to front, and the order carries the picture: hair behind, neck, ears, head,
// hair in front, eyes, glasses, brows, beard, mouth, earrings and hat. look holds what changes
// from cel to cel, while p fixes the figure.
void DrawHead(Canvas& c, const Person& p, const EyeLook& look) {
    cairo_t* cr = c.cr();
    const Tint& tint = kPeopleTints[p.tint % kNumPeopleTints];
    // DrawBody works out its accent with this same expression, which is what makes a hat band
    // match the tie. For example tint 3 with kCrop gives (15 + 1) % 6 = 4, the pink.
    const Colour accent = kPeopleAccents[(p.tint * 5 + p.hair) % 6];
    const Ink skin = InkOf(tint, accent, 0.04);
    const Ink hair = InkOf(tint, accent, -0.42);
    // The hat borrows the tint three places on, so it differs from the face: tint 6 takes tint 1.
    const Ink hat = InkOf(kPeopleTints[(p.tint + 3) % kNumPeopleTints], accent, -0.3);
    const HeadFrame h = HeadOf(p);
    const double x = h.cx, y = h.cy;

    BackHair(c, p, h, hair);
    // Neck, then the ears and the head over it.
    FillShape(c, [&] {
        cairo_move_to(cr, x - 6, y + h.ry - 6);
        // The neck ends at y 60 however the head moves, because the body is drawn as a picture of
        // its own. Its neckline stands at y 54 for a man and 56 for a woman, so the two overlap.
        cairo_line_to(cr, x - 6.5, 60);
        cairo_line_to(cr, x + 6.5, 60);
        cairo_line_to(cr, x + 6, y + h.ry - 6);
        cairo_close_path(cr);
    }, Ink{skin.top.Lighter(-0.3), skin.bottom.Lighter(-0.2), skin.rim.Lighter(-0.3), accent}, y, 60, 0, 0, 0);
    Ears(c, p, h, p.ears == kHumanEars ? skin : Ink{skin.top, skin.bottom, skin.rim, accent});
    FillShape(c, [&] {
        cairo_save(cr);
        // The translate and scale multiply into the matrix in force, so the shift FillShape adds
        // for its second call carries through. Setting the matrix outright here would lose that
        // shift and, with it, the rim of light.
        cairo_translate(cr, x, y);
        cairo_scale(cr, h.rx, h.ry);
        cairo_move_to(cr, 1, 0);
        // A face a little narrower at the jaw.
        cairo_curve_to(cr, 1, -0.56, 0.56, -1, 0, -1);
        cairo_curve_to(cr, -0.56, -1, -1, -0.56, -1, 0);
        cairo_curve_to(cr, -1, 0.5, -0.62, 1, 0, 1);
        cairo_curve_to(cr, 0.62, 1, 1, 0.5, 1, 0);
        cairo_close_path(cr);
        cairo_restore(cr);
    }, skin, h.Top(), y + h.ry, x - h.rx * 0.35, y - h.ry * 0.45, h.rx * 1.1);

    const bool hatCovers = p.hat != kNoHat && p.hat != kHalo && p.hat != kHorns && p.hat != kCrown &&
                           p.hat != kHelmet && p.hat != kVisor;
    FrontHair(c, p, h, hair, hatCovers);

    const double eyeY = y + 1, gap = p.woman ? 10.5 : 11;
    // A faceless figure skips the eyes, glasses, brows and mouth. The beard and earrings are not
    // tested against p.eyes, so RegularPerson clears the beard itself.
    if (p.eyes) {
        // p.lookX shifts the whole pair of eyes by 1.2, while look.lookX moves the pupils within
        // them. In the cel that glances aside just the second changes, so the pupils turn and the
        // face holds still.
        if (p.glasses != kShades) DrawEyes(c, x + p.lookX * 1.2, eyeY, gap, 3.2, look);
        if (p.glasses != kNoGlasses) DrawGlasses(c, p, h, eyeY, gap);
        // Brows.
        if (p.glasses != kShades)
            for (int s : {-1, 1}) {
                const double bx = x + p.lookX * 1.2 + s * gap / 2;
                cairo_move_to(cr, bx - 3, eyeY - 5 + (s > 0 ? 0 : 0.3));
                cairo_curve_to(cr, bx - 1, eyeY - 6.2, bx + 1, eyeY - 6.2, bx + 3, eyeY - 5.2);
                c.SetColour(skin.rim.WithAlpha(150));
                cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
                c.Stroke(1.0);
            }
    }
    DrawBeard(c, p, h, hair);
    if (p.eyes) {
        // The mouth comes after the beard, as a full beard would otherwise cover it.
        DrawSmile(c, x + p.lookX * 1.5, y + 10.5, p.woman ? 7 : 8, skin.rim.WithAlpha(200), 2.2);
        if (p.woman) {
            // Lips' colour under the smile.
            cairo_move_to(cr, x + p.lookX * 1.5 - 2.5, y + 11.4);
            cairo_curve_to(cr, x + p.lookX * 1.5 - 1, y + 12.8, x + p.lookX * 1.5 + 1, y + 12.8, x + p.lookX * 1.5 + 2.5,
                           y + 11.4);
            c.SetColour(Colour{232, 110, 140, 170});
            c.Stroke(1.2);
        }
    }
    // Earrings sit at y + 7, just under the human ears, which end at y + 5.5. Other kinds of ear
    // have another shape or place, so they get none.
    if (p.earrings && p.ears == kHumanEars)
        for (int s : {-1, 1}) {
            EllipsePath(cr, x + s * h.rx, y + 7, 1.7, 1.7);
            c.SetColour(accent);
            cairo_fill(cr);
        }
    DrawHat(c, p, h, hat);
}

// ---- Body ------------------------------------------------------------

void DrawBody(Canvas& c, const Person& p) {
    cairo_t* cr = c.cr();
    // Clothes take a tint other than the face's: one further on for women, six for men, wrapped
    // around. A man with tint 6 gets (6 + 6) % 8 = 4.
    const Tint& tint = kPeopleTints[(p.tint + (p.woman ? 1 : 6)) % kNumPeopleTints];
    const Colour accent = kPeopleAccents[(p.tint * 5 + p.hair) % 6];
    const Ink cloth = InkOf(tint, accent, -0.08);
    const Ink skin = InkOf(kPeopleTints[p.tint % kNumPeopleTints], accent, -0.1);
    const double x = kHeadX;
    const double sw = p.woman ? 33 : 39;  // half the shoulders' width
    const double nw = 7;
    const double shoulderY = p.woman ? 61 : 59;
    // The outline runs from the neck to 2 below the canvas, so its lower edge falls outside the
    // picture. It is filled in skin under a dress and in cloth for the other tops.
    auto shoulders = [&] {
        cairo_move_to(cr, x - sw, kHeight + 2);
        cairo_curve_to(cr, x - sw, shoulderY + 10, x - sw + 3, shoulderY + 2, x - sw + 13, shoulderY);
        cairo_curve_to(cr, x - sw + 22, shoulderY - 2, x - nw - 4, shoulderY - 4, x - nw, shoulderY - 5);
        cairo_line_to(cr, x + nw, shoulderY - 5);
        cairo_curve_to(cr, x + nw + 4, shoulderY - 4, x + sw - 22, shoulderY - 2, x + sw - 13, shoulderY);
        cairo_curve_to(cr, x + sw - 3, shoulderY + 2, x + sw, shoulderY + 10, x + sw, kHeight + 2);
        cairo_close_path(cr);
    };
    const Colour line = cloth.rim.WithAlpha(110);
    // The dress returns early: it needs bare shoulders, and the code after this branch would paint
    // them over with cloth.
    if (p.top == kDress) {
        // Bare shoulders, then the dress with its straps.
        FillShape(c, shoulders, skin, shoulderY - 5, kHeight, x - 16, shoulderY, 20);
        FillShape(c, [&] {
            cairo_move_to(cr, x - sw + 4, kHeight + 2);
            cairo_curve_to(cr, x - sw + 5, 72, x - sw + 9, 68, x - 12, 69);
            cairo_curve_to(cr, x - 5, 73, x + 5, 73, x + 12, 69);
            cairo_curve_to(cr, x + sw - 9, 68, x + sw - 5, 72, x + sw - 4, kHeight + 2);
            cairo_close_path(cr);
        }, cloth, 66, kHeight, x - 10, 72, 16);
        for (int s : {-1, 1}) {
            cairo_move_to(cr, x + s * 12, 69);
            cairo_line_to(cr, x + s * 15, shoulderY - 2);
        }
        c.SetColour(cloth.top.Lighter(0.1));
        c.Stroke(1.6);
        // A pendant.
        cairo_move_to(cr, x - 6, shoulderY - 3);
        cairo_curve_to(cr, x - 4, shoulderY + 4, x + 4, shoulderY + 4, x + 6, shoulderY - 3);
        c.SetColour(accent.WithAlpha(200));
        c.Stroke(0.8);
        cairo_arc(cr, x, shoulderY + 2.6, 1.6, 0, 2 * M_PI);
        c.SetColour(accent);
        cairo_fill(cr);
        return;
    }
    // The hood has to come before the shoulders, which cover its lower part and leave a collar
    // standing behind the neck.
    if (p.top == kHoodie) {
        // The hood lies around the neck behind the shoulders' line.
        FillShape(c, [&] { EllipsePath(cr, x, shoulderY - 3, 15, 6.5); }, cloth, shoulderY - 10, shoulderY + 4, x - 5,
                  shoulderY - 6, 10);
    }
    FillShape(c, shoulders, cloth, shoulderY - 5, kHeight, x - sw * 0.55, shoulderY + 2, sw * 0.7);
    switch (p.top) {
        case kSuit: {
            // Shirt, tie and lapels.
            cairo_move_to(cr, x - nw - 1, shoulderY - 5);
            cairo_line_to(cr, x + nw + 1, shoulderY - 5);
            cairo_line_to(cr, x, kHeight - 6);
            cairo_close_path(cr);
            c.SetVerticalGradient(shoulderY - 5, kHeight, {Colour{236, 238, 246}, Colour{170, 176, 196}});
            cairo_fill(cr);
            cairo_move_to(cr, x - 2.2, shoulderY - 3);
            cairo_line_to(cr, x + 2.2, shoulderY - 3);
            cairo_line_to(cr, x + 1.6, shoulderY + 11);
            cairo_line_to(cr, x, shoulderY + 14);
            cairo_line_to(cr, x - 1.6, shoulderY + 11);
            cairo_close_path(cr);
            c.SetVerticalGradient(shoulderY - 3, shoulderY + 14, {accent.Lighter(0.2), accent.Lighter(-0.35)});
            cairo_fill(cr);
            for (int s : {-1, 1}) {
                cairo_move_to(cr, x + s * (nw + 1), shoulderY - 5);
                cairo_line_to(cr, x + s * (nw + 6), shoulderY + 3);
                cairo_line_to(cr, x + s * 1.5, kHeight - 5);
            }
            c.SetColour(line);
            c.Stroke(1.1);
            break;
        }
        case kBowTie: {
            cairo_move_to(cr, x - nw - 1, shoulderY - 5);
            cairo_line_to(cr, x + nw + 1, shoulderY - 5);
            cairo_line_to(cr, x + 4, kHeight);
            cairo_line_to(cr, x - 4, kHeight);
            cairo_close_path(cr);
            c.SetVerticalGradient(shoulderY - 5, kHeight, {Colour{240, 240, 248}, Colour{176, 180, 200}});
            cairo_fill(cr);
            cairo_move_to(cr, x, shoulderY - 1.5);
            cairo_line_to(cr, x - 6, shoulderY - 4.5);
            cairo_line_to(cr, x - 6, shoulderY + 1.5);
            cairo_close_path(cr);
            cairo_move_to(cr, x, shoulderY - 1.5);
            cairo_line_to(cr, x + 6, shoulderY - 4.5);
            cairo_line_to(cr, x + 6, shoulderY + 1.5);
            cairo_close_path(cr);
            c.SetColour(accent);
            cairo_fill(cr);
            EllipsePath(cr, x, shoulderY - 1.5, 1.6, 1.8);
            c.SetColour(accent.Lighter(-0.3));
            cairo_fill(cr);
            for (double by : {68.0, 75.0, 82.0}) {
                EllipsePath(cr, x, by, 0.9, 0.9);
                c.SetColour(Colour{120, 124, 150});
                cairo_fill(cr);
            }
            break;
        }
        case kSweater:
        case kTee:
            cairo_move_to(cr, x - nw - 1, shoulderY - 5);
            cairo_curve_to(cr, x - nw, shoulderY + 1, x + nw, shoulderY + 1, x + nw + 1, shoulderY - 5);
            // A sweater and a tee share this neckline; the sweater gets it thick and in the accent
            // colour, and adds the seams of its sleeves.
            c.SetColour(p.top == kSweater ? accent.WithAlpha(190) : line);
            c.Stroke(p.top == kSweater ? 2.2 : 1.2);
            if (p.top == kSweater) {
                for (int s : {-1, 1}) {
                    cairo_move_to(cr, x + s * (sw - 9), 66);
                    cairo_curve_to(cr, x + s * (sw - 11), 72, x + s * (sw - 11), 78, x + s * (sw - 10), kHeight);
                }
                c.SetColour(line);
                c.Stroke(0.9);
            }
            break;
        case kBlouse:
            cairo_move_to(cr, x - nw - 1, shoulderY - 5);
            cairo_line_to(cr, x, shoulderY + 9);
            cairo_line_to(cr, x + nw + 1, shoulderY - 5);
            cairo_close_path(cr);
            FillShape(c, [&] {
                cairo_move_to(cr, x - nw - 1, shoulderY - 5);
                cairo_line_to(cr, x, shoulderY + 9);
                cairo_line_to(cr, x + nw + 1, shoulderY - 5);
                cairo_close_path(cr);
            }, skin, shoulderY - 5, shoulderY + 9, 0, 0, 0);
            for (int s : {-1, 1}) {
                cairo_move_to(cr, x + s * (nw + 1), shoulderY - 5);
                cairo_curve_to(cr, x + s * (nw + 6), shoulderY - 2, x + s * (nw + 7), shoulderY + 4, x, shoulderY + 10);
            }
            c.SetColour(line);
            c.Stroke(1.0);
            for (int k = -2; k <= 2; ++k) {
                // The five beads hang in a shallow V: y is shoulderY - 0.2 in the middle and 0.8
                // less for each step outward, so shoulderY - 1.8 at the ends.
                EllipsePath(cr, x + k * 2.4, shoulderY - 3.2 + std::abs(k) * -0.8 + 3, 0.9, 0.9);
            }
            c.SetColour(Colour{246, 240, 226});
            cairo_fill(cr);
            break;
        case kHoodie:
            for (int s : {-1, 1}) {
                cairo_move_to(cr, x + s * 4, shoulderY - 1);
                cairo_line_to(cr, x + s * 4.5, shoulderY + 12);
            }
            c.SetColour(accent.WithAlpha(220));
            c.Stroke(1.0);
            cairo_move_to(cr, x - 14, 76);
            cairo_line_to(cr, x + 14, 76);
            c.SetColour(line);
            c.Stroke(0.9);
            break;
        case kTurtleneck:
            FillShape(c, [&] {
                // RoundedRect serves here as a path step, like EllipsePath in the other shapes, so
                // FillShape can call it for both of its passes.
                c.RoundedRect(x - nw - 1.5, shoulderY - 11, 2 * nw + 3, 9, 3);
            }, cloth, shoulderY - 11, shoulderY - 2, x - 3, shoulderY - 9, 6);
            for (double k = -nw + 1; k < nw; k += 2.5) {
                cairo_move_to(cr, x + k, shoulderY - 10);
                cairo_line_to(cr, x + k, shoulderY - 3);
            }
            c.SetColour(line);
            c.Stroke(0.6);
            break;
    }
}

// ---- Parameters ------------------------------------------------------

// Two of the figures that never blink: the classic faceless shadow (the
// first figure a player gets) and one in dark glasses. The ones whose list
// is the woman's sideways look.
bool IsFaceless(int view) { return view == 1012027; }
bool IsShaded(int view) { return view == 1012016; }
bool IsLookingWoman(int view) { return view == 1012041 || view == 1012042; }

// Works the figure out from k, its place among the regular views, with no chance involved, so a
// rebuild gives the same people. Inserting or removing a view moves the later ones to other places
// and changes how they look. turns says that a mirrored copy follows, and makes the figure look to
// its side.
Person RegularPerson(int view, int k, bool turns) {
    static const int kMenHair[] = {kCrop, kQuiff, kSidePart, kBald, kCurly, kSpiky, kCrop, kAfro, kSidePart};
    static const int kWomenHair[] = {kLong, kBob, kBun, kPonytail, kPixie, kCurly, kPigtails, kAfro, kLong, kBob};
    static const int kMenHats[] = {kFedora, kCap, kCowboy, kBeanie, kBowler, kVisor, kTopHat, kBeret};
    static const int kWomenHats[] = {kBeret, kBeanie, kCap, kFedora, kVisor};
    static const int kMenTops[] = {kSuit, kSweater, kHoodie, kTurtleneck, kBowTie, kTee, kSuit};
    static const int kWomenTops[] = {kBlouse, kDress, kSweater, kTurtleneck, kHoodie, kSuit, kTee};
    Person p;
    // Odd places are women and even ones men, apart from the sideways-looking women, who may stand
    // anywhere, and the faceless and shaded figures, who are men.
    p.woman = IsLookingWoman(view) || (k % 2 == 1 && !IsFaceless(view) && !IsShaded(view));
    // 3 and 8 share no factor, so the first eight places run through the eight tints: 0, 3, 6, 1,
    // 4, 7, 2, 5. Adding k / 8 shifts the next eight by one, starting at tint 1 for k = 8.
    p.tint = (k * 3 + k / 8) % kNumPeopleTints;
    p.lookX = turns ? 1 : 0;
    if (p.woman) {
        // Steps of 3 through ten entries reach them all before repeating: k = 1 gives kLong, 3
        // gives kPonytail, 5 gives kPigtails and 7 gives kBob.
        p.hair = kWomenHair[(k / 2 * 3) % 10];
        // A woman gets a hat at one place in seven: k = 3 takes the first of the list and k = 17
        // the third.
        if (k % 7 == 3) p.hat = kWomenHats[(k / 7) % 5];
        p.top = kWomenTops[(k / 2 + k / 14) % 7];
        p.earrings = k % 3 != 0;
        // An afro and a hat are kept apart: a woman keeps the afro and loses the hat, while a man
        // further down keeps the hat and gets curls.
        if (p.hair == kAfro) p.hat = kNoHat;
    } else {
        // Steps of 5 through nine entries: k = 0 gives kCrop, 2 gives kSpiky and 4 gives kQuiff.
        p.hair = kMenHair[(k / 2 * 5) % 9];
        if (k % 3 == 0) p.hat = kMenHats[(k / 3) % 8];
        p.top = kMenTops[(k / 2 + k / 10) % 7];
        // Three of the eleven remainders bring a beard: k = 16 gives 112 % 11 = 2, a moustache, 18
        // gives 5, a full beard, and 20 gives 8, a goatee.
        const int b = (k * 7) % 11;
        p.beard = b == 2 ? kMoustache : b == 5 ? kFullBeard : b == 8 ? kGoatee : kNoBeard;
        if (p.hair == kAfro && p.hat != kNoHat) p.hair = kCurly;
    }
    // Two places in nine wear glasses: k = 8 gives 40 % 9 = 4, round ones, and k = 5 gives 25 % 9
    // = 7, square ones.
    const int g = (k * 5) % 9;
    p.glasses = g == 4 ? kRoundGlasses : g == 7 ? kSquareGlasses : kNoGlasses;
    p.roundHead = (k * 11) % 7 == 3;
    // These overrides come last so that the rules above cannot put anything back. The figure still
    // holds its place k, so the ones after it are not affected.
    if (IsFaceless(view)) {
        p.eyes = false;
        p.glasses = kNoGlasses;
        p.beard = kNoBeard;
        p.tint = 0;
        p.hat = kNoHat;
        p.top = kSuit;
        p.hair = kCrop;
    }
    if (IsShaded(view)) p.glasses = kShades;
    return p;
}

// The extra figures: dressed up for a party.
Person ExtraPerson(int k) {
    // Columns are filled by position, so a new field must be added to the rows below as well.
    // Beards, the turn of the head and round heads have no column: the first stays at its default,
    // the caller sets the second, and the third follows from the ears.
    struct Row {
        int ears, hat, hair, glasses, top, tint;
        bool woman;
    };
    static const Row kRows[] = {
        {kHumanEars, kCrown, kCrop, 0, kSuit, 6, false},        {kCatEars, kNoHat, kBob, 0, kSweater, 1, true},
        {kBearEars, kNoHat, kBald, 0, kHoodie, 7, false},       {kBunnyEars, kNoHat, kBald, 0, kTee, 4, true},
        {kHumanEars, kWizard, kLong, 0, kHoodie, 6, false},     {kHumanEars, kPirate, kCurly, 0, kBowTie, 4, false},
        {kAntennae, kNoHat, kBald, 0, kTee, 5, false},          {kHumanEars, kHalo, kLong, 0, kDress, 2, true},
        {kHumanEars, kHorns, kSpiky, 0, kSuit, 4, false},       {kMouseEars, kNoHat, kBald, 0, kSweater, 3, true},
        {kHumanEars, kChef, kCrop, 0, kBowTie, 0, false},       {kHumanEars, kHelmet, kCrop, 0, kTurtleneck, 0, false},
        {kElfEars, kNoHat, kLong, 0, kBlouse, 5, true},         {kHumanEars, kParty, kCurly, 0, kTee, 1, false},
        {kHumanEars, kCrown, kLong, 0, kDress, 1, true},        {kHumanEars, kTopHat, kCrop, 1, kBowTie, 3, false},
        {kCatEars, kNoHat, kSpiky, 0, kHoodie, 3, false},       {kBearEars, kNoHat, kBun, 0, kBlouse, 7, true},
        {kHumanEars, kCowboy, kLong, 0, kBlouse, 7, true},      {kAntennae, kNoHat, kPigtails, 0, kTee, 2, true},
        {kHumanEars, kHelmet, kBob, 0, kTurtleneck, 6, true},   {kHumanEars, kHalo, kCurly, 0, kSweater, 7, false},
        {kHumanEars, kHorns, kLong, 0, kDress, 4, true},        {kBunnyEars, kNoHat, kBald, 2, kBowTie, 0, false},
        {kHumanEars, kParty, kPigtails, 0, kSweater, 2, true},  {kElfEars, kNoHat, kSidePart, 0, kSuit, 5, false},
        {kHumanEars, kWizard, kLong, 0, kDress, 1, true},       {kMouseEars, kNoHat, kBald, 0, kBowTie, 6, false},
        {kHumanEars, kPirate, kLong, 0, kBlouse, 4, true},      {kHumanEars, kChef, kBob, 0, kSweater, 2, true},
        {kHumanEars, kVisor, kSidePart, 1, kBowTie, 0, false},  {kCatEars, kNoHat, kLong, 0, kDress, 6, true},
        {kHumanEars, kTopHat, kLong, 0, kSuit, 1, true},        {kBearEars, kNoHat, kBald, 1, kSweater, 7, false},
        {kHumanEars, kCrown, kAfro, 0, kSuit, 7, true},        {kHumanEars, kBeret, kBob, 2, kTurtleneck, 3, true},
        {kHumanEars, kFedora, kCrop, 0, kSuit, 0, false},
    };
    // Wraps around when there are more views than rows: with 37 rows, k = 37 is dressed like k =
    // 0.
    const Row& r = kRows[k % (sizeof(kRows) / sizeof(kRows[0]))];
    Person p;
    p.ears = r.ears;
    p.hat = r.hat;
    p.hair = r.hair;
    p.glasses = r.glasses;
    p.top = r.top;
    p.tint = r.tint;
    p.woman = r.woman;
    p.earrings = r.woman && r.ears == kHumanEars;
    p.roundHead = r.ears == kBearEars || r.ears == kMouseEars;
    // Ears on top of the head go with hair that adds nothing above the crown, so the table's style
    // is replaced: the man with cat ears and kSpiky gets kCrop, the woman with antennae and
    // kPigtails gets kBob. Bald stays bald. The accent colour follows the new style, since it is
    // worked out from p.hair later.
    if (r.ears != kHumanEars && r.ears != kElfEars && p.hair != kBald) p.hair = r.woman ? kBob : kCrop;
    return p;
}

// The casino's guests: dressed for an evening at the tables, each unlike
// the others and unlike the extra figures, in the order of the casino's
// table (the hall of fame's high roller is the second, in the fedora).
// They are the tournaments' own opponents too, under names of their own:
// none has a green or teal face, and Irene, Joan and Tessa are women in
// warm tints.
Person CasinoGuest(int k) {
    // The columns differ from ExtraPerson's: woman comes first, beard has a column and ears have
    // none, so rows cannot be moved from one table to the other as they are.
    struct Row {
        bool woman;
        int hat, hair, glasses, beard, top, tint;
    };
    // The rows follow the order in which ExtraOrGuest counts guests, so a row put in the middle
    // changes the look of the guests after it. Tints 2 and 5, teal and forest, are kept out, and a
    // row that used them would break the rule above.
    static const Row kRows[] = {
        {true, kNoHat, kPonytail, kRoundGlasses, kNoBeard, kBlouse, 1},
        {false, kFedora, kCrop, kNoGlasses, kMoustache, kSuit, 3},
        {true, kBeret, kBob, kNoGlasses, kNoBeard, kTurtleneck, 4},
        {false, kNoHat, kQuiff, kSquareGlasses, kGoatee, kBowTie, 6},
        {false, kBowler, kSidePart, kRoundGlasses, kMoustache, kSuit, 0},
        {true, kNoHat, kAfro, kNoGlasses, kNoBeard, kDress, 1},
        {true, kNoHat, kLong, kNoGlasses, kNoBeard, kBlouse, 1},
        {true, kNoHat, kBun, kSquareGlasses, kNoBeard, kSuit, 7},
        {false, kNoHat, kBald, kNoGlasses, kFullBeard, kTurtleneck, 4},
        {true, kCap, kCurly, kNoGlasses, kNoBeard, kHoodie, 4},
        {true, kNoHat, kCurly, kNoGlasses, kNoBeard, kBlouse, 6},
        {false, kBeanie, kCrop, kSquareGlasses, kNoBeard, kSweater, 3},
        {false, kCowboy, kCrop, kNoGlasses, kFullBeard, kTee, 7},
        {true, kNoHat, kPixie, kRoundGlasses, kNoBeard, kSweater, 3},
        {true, kFedora, kLong, kNoGlasses, kNoBeard, kSweater, 7},
        {false, kTopHat, kSidePart, kNoGlasses, kGoatee, kBowTie, 1},
    };
    const Row& r = kRows[k % (sizeof(kRows) / sizeof(kRows[0]))];
    Person p;
    p.woman = r.woman;
    p.hat = r.hat;
    p.hair = r.hair;
    p.glasses = r.glasses;
    p.beard = r.beard;
    p.top = r.top;
    p.tint = r.tint;
    p.earrings = r.woman && r.glasses == kNoGlasses;
    return p;
}

// The extra figures of the shell's table keep their places in it; the
// casino's guests that it does not name are counted on their own.
Person ExtraOrGuest(int view) {
    // Finds the figure by counting. A view in gEasterShadowViews takes the extra row at its own
    // position in that table. Otherwise the casino's table is searched, where the guest number
    // rises just for extra views that the first table does not hold. Inserting an entry in either
    // table can therefore move the ones after it to other rows.
    int extra = 0;
    for (const tag_ZarvoShadow& s : gEasterShadowViews) {
        if (s.east == view) return ExtraPerson(extra);
        ++extra;
    }
    int guest = 0;
    for (const tag_ZarvoShadow& s : kCasinoShadows) {
        // Entries below kFirstExtraView are regular figures and use up no guest row.
        if (s.east < kFirstExtraView) continue;
        const bool named = std::any_of(std::begin(gEasterShadowViews), std::end(gEasterShadowViews),
                                       [&](const tag_ZarvoShadow& e) { return e.east == s.east; });
        if (named) continue;
        if (s.east == view) return CasinoGuest(guest);
        ++guest;
    }
    // A view in neither table still gets a person: the row numbered by the extras and guests
    // counted so far, wrapped by ExtraPerson. Views that end up here share that one row.
    return ExtraPerson(extra + guest);
}

}  // namespace

// Returns headCels pictures of the head followed by one of the body, so the list is one longer
// than headCels. The figure is settled first and then stays fixed for all cels, so from one head
// to the next nothing changes but the eyes.
std::vector<Image> DrawPersonCels(int view, int headCels) {
    // The person's place among the regular figures, or the extra one.
    const std::vector<SilhouetteView> all = SilhouetteViews();
    int regular = 0;
    Person p;
    for (size_t i = 0; i < all.size(); ++i) {
        const int v = all[i].view;
        // A mirrored entry is skipped before it is counted or compared, so it takes no place of
        // its own. With a list of A, A mirrored, B, figure A has place 0 and turns, and B has
        // place 1.
        if (all[i].mirrorOfPrevious) continue;
        const bool turns = i + 1 < all.size() && all[i + 1].mirrorOfPrevious;
        if (v == view) {
            if (v >= kFirstExtraView) {
                p = ExtraOrGuest(view);
                // RegularPerson sets the look itself; ExtraOrGuest leaves it at 0, so it is set
                // here.
                p.lookX = turns ? 1 : 0;
            } else {
                p = RegularPerson(view, regular, turns);
            }
            break;
        }
        // Extra views do not count, so adding them leaves the regular figures as they are.
        if (v < kFirstExtraView) ++regular;
    }
    std::vector<Image> cels;
    for (int cel = 0; cel < headCels; ++cel) {
        EyeLook look;
        look.lookX = p.lookX;
        look.lashes = p.woman;
        // Cel 0 shows the figure at rest, 1 and 2 the blink. A cel past 3 would come out like cel
        // 0.
        if (cel == 1) look.state = Eyes::Half;
        if (cel == 2) look.state = Eyes::Closed;
        if (cel == 3) look.lookX = p.lookX > 0 ? -1 : 1;  // a glance aside
        Canvas c(kWidth, kHeight);
        DrawHead(c, p, look);
        cels.push_back(c.ToImage());
    }
    Canvas body(kWidth, kHeight);
    DrawBody(body, p);
    cels.push_back(body.ToImage());
    return cels;
}

}  // namespace silhouettes
