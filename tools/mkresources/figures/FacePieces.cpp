// The face-maker pieces: torsos and their clothing, heads in four skin
// tones with dropped-jaw views, eyes, noses, mouths with the talking
// shapes, brows in three moods, hair, beards and glasses. Every piece is
// drawn on the same 100 x 84 face box and trimmed, so that the cel offsets
// place it when all parts stand at the face's point. Features that lie on
// the skin are drawn in translucent inks, so they suit every skin tone.

#include <cairo.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "mkresources/figures/FaceKit.h"
#include "mkresources/figures/FacePieces.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/core/ArtNoise.h"

namespace {

using facekit::kBoxHeight;
using facekit::kBoxWidth;
using facekit::PieceNumber;

// Draws the parts a face is built from and packs them, together with a text list of their view
// numbers. AddFacePieces walks the style tables and calls a drawing helper for each part; the
// helpers paint through Draw on canvases of one common size, so parts line up without further
// offsets. PieceNumber turns a kind and an index into the main view, and helper views follow at
// the next numbers. Numbers are gathered in a Catalogue as the pieces are added, so the list can
// be written only at the end. BlankFace and MannequinHead reuse the same torso and head code for
// other pictures.
constexpr double kFaceCx = 50;
// The anchor for eyes, creases and lashes, and for the glasses too, so moving it shifts them
// together. Brows, nose and mouth have their own heights below and have to be moved by hand.
constexpr double kEyeY = 30;
// With the face's middle at 50 the eyes are centred at 42.8 and 57.2. Brows and lenses add a
// further 0.3 to 0.5 outward.
constexpr double kEyeDx = 7.2;   // eye centres at 50 -/+ this
constexpr double kBrowY = 24;
constexpr double kNoseY = 35;
constexpr double kMouthY = 43.2;  // the line between the lips

// The value serves three purposes: it goes into PieceNumber, indexes the Catalogue's lists and
// picks the heading in PieceListText. Inserting a kind in the middle therefore shifts view numbers
// and headings alike. kPieceTypes must stay last, as it is the count.
enum PieceType { kTorso, kClothing, kHead, kLeftEye, kRightEye, kHair, kNose, kMouth, kLeftBrow, kRightBrow,
                 kFacialHair, kGlasses, kPieceTypes };

// The order here is the order of the cels in torso and head views, so a tone picks the same cel
// number in both.
const Colour kSkinTones[facekit::kSkinTones] = {
    {248, 218, 196}, {234, 188, 152}, {196, 140, 100}, {124, 82, 56}};

// What one draw gives: the view's cels on face-box canvases.
using Cels = std::vector<Image>;

// The callback runs before Draw returns, so the lambdas passed in may safely capture locals and
// loop variables by reference.
Image Draw(const std::function<void(Canvas&)>& paint) {
    Canvas c(kBoxWidth, kBoxHeight);
    paint(c);
    return c.ToImage();
}

// Torsos and heads share one shadow setting, so that the shadows match where the two parts meet.
Image SoftShadowOf(const Image& shape) { return DropShadow(shape, 1, 1, 2, 80); }

// Fills the path that the caller has just built, and uses it up. Alpha is honoured, unlike in the
// opaque gradients elsewhere, so an outer colour with the same red, green and blue but alpha 0
// fades out without a change of hue. Beyond radius r cairo goes on with the outer colour.
void RadialFill(Canvas& c, double x, double y, double r, const Colour& inner, const Colour& outer) {
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r / 255.0, inner.g / 255.0, inner.b / 255.0, inner.a / 255.0);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r / 255.0, outer.g / 255.0, outer.b / 255.0, outer.a / 255.0);
    cairo_set_source(c.cr(), p);
    cairo_fill(c.cr());
    cairo_pattern_destroy(p);
}

// ---- torsos and clothing ---------------------------------------------------

struct TorsoShape {
    double shoulder;  // half width at the bottom of the box
    double neck;      // half width of the neck
};
// Three builds from slight to broad. Each entry gives one torso view and a full set of garments
// cut to it. BlankFace takes the middle one.
const TorsoShape kTorsoShapes[] = {{34, 5.6}, {39, 6.6}, {43, 7.6}};

// `grow` widens the shoulders and lifts the shoulder line but leaves the neck alone, so a garment
// can cover the torso's edge without climbing the neck. For the first build, grow 1 moves the left
// edge from 16 to 15 and the point beside the neck from 58.5 up to 57.5. The path starts and ends
// on the foot of the box, where the figure is cut off flat.
void TorsoPath(cairo_t* cr, const TorsoShape& t, double grow) {
    const double s = t.shoulder + grow, n = t.neck;
    cairo_move_to(cr, kFaceCx - s, kBoxHeight);
    cairo_line_to(cr, kFaceCx - s, 73);
    cairo_curve_to(cr, kFaceCx - s, 64 - grow, kFaceCx - s + 7, 60 - grow, kFaceCx - 15, 58.5 - grow);
    cairo_curve_to(cr, kFaceCx - 10, 57.5 - grow, kFaceCx - n - 1, 56, kFaceCx - n, 50);
    // The neck goes on up to y = 40, well above the chin, so the head can cover its upper end even
    // when the jaw is at rest.
    cairo_line_to(cr, kFaceCx - n, 40);
    cairo_line_to(cr, kFaceCx + n, 40);
    cairo_line_to(cr, kFaceCx + n, 50);
    cairo_curve_to(cr, kFaceCx + n + 1, 56, kFaceCx + 10, 57.5 - grow, kFaceCx + 15, 58.5 - grow);
    cairo_curve_to(cr, kFaceCx + s - 7, 60 - grow, kFaceCx + s, 64 - grow, kFaceCx + s, 73);
    cairo_line_to(cr, kFaceCx + s, kBoxHeight);
    cairo_close_path(cr);
}

Cels TorsoCels(const TorsoShape& t) {
    Cels cels;
    for (const Colour& skin : kSkinTones)
        cels.push_back(Draw([&](Canvas& c) {
            TorsoPath(c.cr(), t, 0);
            // The gradient starts dark at the top of the neck, which gives the shade that the head
            // throws on it.
            c.SetVerticalGradient(40, kBoxHeight, {skin.Lighter(-0.32), skin.Lighter(-0.12), skin, skin.Lighter(-0.06)});
            cairo_fill_preserve(c.cr());
            c.SetColour(skin.Lighter(-0.45).WithAlpha(150));
            c.Stroke(0.8);
            // Collarbones.
            for (int side : {-1, 1}) {
                cairo_move_to(c.cr(), kFaceCx + side * 3, 61);
                cairo_curve_to(c.cr(), kFaceCx + side * 8, 60, kFaceCx + side * 12, 61, kFaceCx + side * 16, 60.5);
            }
            c.SetColour(theme::kBlack.WithAlpha(30));
            c.Stroke(0.9);
        }));
    // The outline is the same for all tones, so the shadow of the first cel serves the others. It
    // comes last, right after the cels for the skin tones.
    cels.push_back(SoftShadowOf(cels[0]));
    return cels;
}

// What `second` colours depends on the style: the trim of crew, V and scoop necks, the tie or bow,
// the hood's cords, the polo's buttons and emblem, or the petals on the aloha shirt.
struct Garment {
    enum Style { kCrew, kVNeck, kScoop, kSuit, kTuxedo, kHoodie, kPolo, kAloha } style;
    Colour main, second;
};

// Lays plain cloth over the whole torso, neck included; GarmentCel cuts the neckline afterwards.
// The path is built twice because the first fill uses it up. The extra pixel from grow 1 hides the
// skin's outline along the shoulders.
void GarmentBody(Canvas& c, const TorsoShape& t, const Colour& main) {
    TorsoPath(c.cr(), t, 1);
    c.SetVerticalGradient(56, kBoxHeight, {main.Lighter(0.18), main, main.Lighter(-0.22)});
    c.Fill();
    // Shade the flanks so the chest reads round, and mark the arms.
    TorsoPath(c.cr(), t, 1);
    // The right flank is darkened a little more than the left, 90 against 70, in keeping with
    // light from the upper left.
    c.SetHorizontalGradient(kFaceCx - t.shoulder, kFaceCx + t.shoulder,
                            {theme::kBlack.WithAlpha(70), theme::kBlack.WithAlpha(0), theme::kBlack.WithAlpha(0),
                             theme::kBlack.WithAlpha(90)});
    c.Fill();
    for (int side : {-1, 1}) {
        // The arm lines are measured from the shoulder's width, so they move outward with the
        // broader builds.
        cairo_move_to(c.cr(), kFaceCx + side * (t.shoulder - 8), 69);
        cairo_curve_to(c.cr(), kFaceCx + side * (t.shoulder - 9), 75, kFaceCx + side * (t.shoulder - 9), 80,
                       kFaceCx + side * (t.shoulder - 9.5), kBoxHeight);
    }
    c.SetColour(main.Lighter(-0.5).WithAlpha(120));
    c.Stroke(1);
}

// Erases to full transparency, so that the torso beneath shows through once the parts are stacked.
// The clear operator would wipe out whatever is drawn next, so it has to be confined between the
// save and the restore.
void ClearShape(Canvas& c, const std::function<void(cairo_t*)>& path) {
    cairo_save(c.cr());
    cairo_set_operator(c.cr(), CAIRO_OPERATOR_CLEAR);
    path(c.cr());
    cairo_fill(c.cr());
    cairo_restore(c.cr());
}

// The garment's outline everywhere it has an edge.
void Outline(Canvas& c, const Colour& main) {
    // Reads the painted canvas back and darkens solid pixels that have a mostly clear neighbour
    // above, below, left or right. It must run after the neckline is cut, so that the cut gets an
    // edge too, and before collars and ties are drawn on top.
    Image body = c.ToImage();
    Image edge(body.width, body.height);
    for (int y = 0; y < body.height; ++y)
        for (int x = 0; x < body.width; ++x) {
            if (body.At(x, y).alpha < 128) continue;
            bool border = false;
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                border |= body.Contains(x + dx, y + dy) && body.At(x + dx, y + dy).alpha < 128;
            // Neighbours outside the image do not count as clear, so the cloth gets no line along
            // the foot of the box, where the figure is merely cut off.
            if (border) {
                const Colour d = main.Lighter(-0.55);
                edge.At(x, y) = RGBA{uint8_t(d.r), uint8_t(d.g), uint8_t(d.b), 120};
            }
        }
    c.DrawImage(edge, 0, 0);
}

// A triangle standing on its point, centred on the face. Necklines are cut with it, and the shirt
// front under a jacket is filled with it.
void VCut(cairo_t* cr, double halfWidth, double top, double bottom) {
    cairo_move_to(cr, kFaceCx - halfWidth, top);
    cairo_line_to(cr, kFaceCx + halfWidth, top);
    cairo_line_to(cr, kFaceCx, bottom);
    cairo_close_path(cr);
}

// Shirt, collar and a tie or bow under a jacket.
void JacketFront(Canvas& c, const TorsoShape& t, const Garment& g, bool bow) {
    // Paints from the inside out: shirt, collar points, bow or tie, then the lapels, which cover
    // the slanting edges of the shirt. Measures based on the neck's half width keep the opening in
    // proportion for the three builds.
    cairo_t* cr = c.cr();
    const double n = t.neck;
    // Shirt.
    VCut(cr, n + 5, 53, 80);
    c.SetVerticalGradient(53, 80, {theme::kWhite, Colour{220, 224, 232}});
    c.Fill();
    // Collar points.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, kFaceCx + side * (n + 0.5), 53);
        cairo_line_to(cr, kFaceCx + side * (n + 2.5), 60);
        cairo_line_to(cr, kFaceCx + side * 1, 58);
        cairo_close_path(cr);
        c.SetColour(theme::kWhite);
        cairo_fill_preserve(cr);
        c.SetColour(Colour{150, 156, 170});
        c.Stroke(0.6);
    }
    // With a bow the shirt front stays visible and gets three studs; without one a tie runs down
    // over it.
    if (bow) {
        for (int side : {-1, 1}) {
            cairo_move_to(cr, kFaceCx, 59);
            cairo_line_to(cr, kFaceCx + side * 5, 56.5);
            cairo_line_to(cr, kFaceCx + side * 5, 61.5);
            cairo_close_path(cr);
        }
        c.SetColour(g.second);
        c.Fill();
        EllipsePath(cr, kFaceCx, 59, 1.3, 1.5);
        c.SetColour(g.second.Lighter(-0.3));
        c.Fill();
        for (double y : {66.0, 72.0, 78.0}) EllipsePath(cr, kFaceCx, y, 0.8, 0.8);
        c.SetColour(Colour{60, 60, 70});
        c.Fill();
    } else {
        // The tie is one outline: a knot 3.6 wide at y = 58, pinched to 2.4 at 60.5, then widening
        // to 6 at 79 and ending in a point at 82.
        cairo_move_to(cr, kFaceCx - 1.8, 58);
        cairo_line_to(cr, kFaceCx + 1.8, 58);
        cairo_line_to(cr, kFaceCx + 1.2, 60.5);
        cairo_line_to(cr, kFaceCx + 3, 79);
        cairo_line_to(cr, kFaceCx, 82);
        cairo_line_to(cr, kFaceCx - 3, 79);
        cairo_line_to(cr, kFaceCx - 1.2, 60.5);
        cairo_close_path(cr);
        c.SetVerticalGradient(58, 82, {g.second.Lighter(0.2), g.second});
        c.Fill();
        for (double y : {64.0, 69.0, 74.0}) {
            // The stripes climb to the right, from y + 2 on the left to y on the right, and stay
            // inside the blade's width.
            cairo_move_to(cr, kFaceCx - 2.5, y + 2);
            cairo_line_to(cr, kFaceCx + 2.5, y);
        }
        c.SetColour(g.second.Lighter(0.45).WithAlpha(120));
        c.Stroke(0.8);
    }
    // Lapels.
    for (int side : {-1, 1}) {
        cairo_move_to(cr, kFaceCx + side * (n + 5.5), 54);
        // The lapels narrow toward the middle and run down to 84, the foot of the box, so the
        // jacket looks closed below the picture.
        cairo_line_to(cr, kFaceCx + side * (n + 9), 62);
        cairo_line_to(cr, kFaceCx + side * (n + 6), 64);
        cairo_line_to(cr, kFaceCx + side * 1.5, 84);
        cairo_line_to(cr, kFaceCx + side * 4.5, 84);
        cairo_line_to(cr, kFaceCx + side * (n + 10.5), 63);
        cairo_close_path(cr);
        // With a bow the lapels are lighter than the jacket, like a satin facing; with a tie they
        // are darker.
        c.SetColour(g.main.Lighter(bow ? 0.12 : -0.18));
        cairo_fill_preserve(cr);
        c.SetColour(g.main.Lighter(-0.6).WithAlpha(160));
        c.Stroke(0.6);
    }
    // A pocket square.
    cairo_move_to(cr, kFaceCx - t.shoulder + 14, 70);
    // Placed by the shoulder, so it stays on the chest of broader builds: for a half width of 34
    // the square lies between x = 30 and 36.
    cairo_line_to(cr, kFaceCx - t.shoulder + 17, 67.5);
    cairo_line_to(cr, kFaceCx - t.shoulder + 20, 70);
    cairo_close_path(cr);
    c.SetColour(bow ? theme::kWhite : g.second.Lighter(0.3));
    c.Fill();
}

// Goes through the styles twice, with Outline in between. The first switch cuts the neckline and
// the second adds trim, so a new style needs a case in both; without the first the cloth would
// cover the neck.
Image GarmentCel(const TorsoShape& t, const Garment& g) {
    return Draw([&](Canvas& c) {
        cairo_t* cr = c.cr();
        const double n = t.neck;
        GarmentBody(c, t, g.main);
        switch (g.style) {
            case Garment::kCrew:
            case Garment::kHoodie:
                // The opening is 2 pixels wider than the neck on either side, so a rim of skin
                // shows. It clears y from 48.5 to 57.5, and the trim drawn later follows it 0.6
                // pixels further out.
                ClearShape(c, [&](cairo_t* p) { EllipsePath(p, kFaceCx, 53, n + 2, 4.5); });
                break;
            case Garment::kVNeck:
                ClearShape(c, [&](cairo_t* p) { VCut(p, n + 2, 50, 66); });
                break;
            case Garment::kScoop:
                ClearShape(c, [&](cairo_t* p) { EllipsePath(p, kFaceCx, 55, 13, 9); });
                break;
            case Garment::kPolo:
                ClearShape(c, [&](cairo_t* p) { VCut(p, n + 1.5, 50, 63); });
                break;
            case Garment::kAloha:
                ClearShape(c, [&](cairo_t* p) { VCut(p, n + 3, 50, 67); });
                break;
            case Garment::kSuit:
            case Garment::kTuxedo:
                // Only a small opening is needed here, because JacketFront paints the shirt and
                // collar from y = 53 down.
                ClearShape(c, [&](cairo_t* p) { EllipsePath(p, kFaceCx, 52, n + 1, 3.5); });
                break;
        }
        Outline(c, g.main);
        switch (g.style) {
            case Garment::kCrew:
                EllipsePath(cr, kFaceCx, 53, n + 2.6, 5.1);
                c.SetColour(g.second);
                c.Stroke(1.3);
                break;
            case Garment::kVNeck:
                cairo_move_to(cr, kFaceCx - n - 2.6, 50);
                cairo_line_to(cr, kFaceCx, 66.8);
                // The path is left open at the top, so the trim runs down one side and up the
                // other without a bar across the neck.
                cairo_line_to(cr, kFaceCx + n + 2.6, 50);
                c.SetColour(g.second);
                c.Stroke(1.4);
                break;
            case Garment::kScoop:
                cairo_save(cr);
                // The clip drops the upper half of the ellipse, so the trim follows the scoop and
                // does not cross the bare neck. It must be lifted again before the chain is drawn.
                cairo_rectangle(cr, 0, 55, kBoxWidth, 20);
                cairo_clip(cr);
                EllipsePath(cr, kFaceCx, 55, 13.6, 9.6);
                c.SetColour(g.second);
                c.Stroke(1.2);
                cairo_restore(cr);
                // A pendant.
                cairo_move_to(cr, kFaceCx - 7, 56);
                cairo_curve_to(cr, kFaceCx - 4, 61, kFaceCx + 4, 61, kFaceCx + 7, 56);
                c.SetColour(theme::kGoldLight.WithAlpha(200));
                c.Stroke(0.6);
                EllipsePath(cr, kFaceCx, 61, 1.4, 1.6);
                c.SetColour(g.second);
                c.Fill();
                break;
            case Garment::kSuit:
                JacketFront(c, t, g, false);
                break;
            case Garment::kTuxedo:
                JacketFront(c, t, g, true);
                break;
            case Garment::kHoodie:
                // The hood lies in folds around the neck.
                EllipsePath(cr, kFaceCx, 54.5, n + 6, 5.5);
                EllipsePath(cr, kFaceCx, 53.5, n + 2, 4.2);
                // With the even-odd rule the two nested ellipses fill as a ring, leaving the neck
                // free in the middle. The normal rule is put back right after, since later fills
                // with overlapping shapes rely on it.
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                c.SetVerticalGradient(48, 60, {g.main.Lighter(-0.35), g.main.Lighter(-0.1)});
                c.Fill();
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                for (int side : {-1, 1}) {
                    cairo_move_to(cr, kFaceCx + side * 3.5, 59);
                    cairo_curve_to(cr, kFaceCx + side * 4, 64, kFaceCx + side * 3, 68, kFaceCx + side * 3.5, 72);
                }
                c.SetColour(g.second);
                c.Stroke(1);
                for (int side : {-1, 1}) EllipsePath(cr, kFaceCx + side * 3.5, 72.5, 0.9, 1.2);
                c.SetColour(g.second.Lighter(-0.3));
                c.Fill();
                // Pocket.
                cairo_move_to(cr, kFaceCx - 14, 84);
                // The pocket's line starts and ends on the foot of the box and is open below, as
                // if it went on out of the picture.
                cairo_line_to(cr, kFaceCx - 10, 77);
                cairo_line_to(cr, kFaceCx + 10, 77);
                cairo_line_to(cr, kFaceCx + 14, 84);
                c.SetColour(g.main.Lighter(-0.4).WithAlpha(150));
                c.Stroke(0.8);
                break;
            case Garment::kPolo:
            case Garment::kAloha: {
                const bool aloha = g.style == Garment::kAloha;
                if (aloha) {
                    // The noise starts from the same fixed value for each garment, and nothing is
                    // carried over from the one drawn before.
                    ArtNoise spots(4711);
                    for (int i = 0; i < 26; ++i) {
                        // The spread follows the build and keeps flower centres 4 pixels in from
                        // the shoulders: for a half width of 34 it starts at 20 and spans 60, for
                        // 43 it starts at 11 and spans 78.
                        const double x = kFaceCx - t.shoulder + 4 + spots.GetRandom(unsigned(t.shoulder * 2 - 8));
                        const double y = 60 + spots.GetRandom(24u);
                        cairo_save(cr);
                        // Petals near the edge are cut by a torso half a pixel narrower than the
                        // cloth, so they never stick out past it. The clip is set and undone for
                        // each flower, because the path is also needed for the petals.
                        TorsoPath(cr, t, 0.5);
                        cairo_clip(cr);
                        for (int petal = 0; petal < 5; ++petal) {
                            // Five petals lie 72 degrees apart, and adding i turns each flower by
                            // one more radian, so that neighbours do not look stamped.
                            const double a = petal * 2 * M_PI / 5 + i;
                            EllipsePath(cr, x + 1.6 * std::cos(a), y + 1.6 * std::sin(a), 1.2, 1.2);
                        }
                        // Every third flower is white, 9 of the 26; the others take the second
                        // colour.
                        c.SetColour(i % 3 == 0 ? theme::kWhite.WithAlpha(220) : g.second.WithAlpha(230));
                        c.Fill();
                        EllipsePath(cr, x, y, 0.8, 0.8);
                        c.SetColour(theme::kGoldLight);
                        c.Fill();
                        cairo_restore(cr);
                    }
                }
                // Collar flaps lying open.
                for (int side : {-1, 1}) {
                    cairo_move_to(cr, kFaceCx + side * (n + 0.5), 49);
                    // The flaps are drawn after the flowers, so the collar stays plain and
                    // readable against the pattern.
                    cairo_curve_to(cr, kFaceCx + side * (n + 4), 52, kFaceCx + side * (n + 6), 55,
                                   kFaceCx + side * (n + 7), 60);
                    cairo_line_to(cr, kFaceCx + side * (aloha ? 3.5 : 2.5), aloha ? 64 : 61);
                    cairo_line_to(cr, kFaceCx + side * (n + 1), 53);
                    cairo_close_path(cr);
                    const Colour flap = aloha ? g.main.Lighter(0.1) : g.main.Lighter(0.15);
                    c.SetColour(flap);
                    cairo_fill_preserve(cr);
                    c.SetColour(g.main.Lighter(-0.5).WithAlpha(170));
                    c.Stroke(0.6);
                }
                if (!aloha) {
                    for (double y : {61.0, 64.5}) EllipsePath(cr, kFaceCx, y, 0.8, 0.8);
                    c.SetColour(g.second);
                    c.Fill();
                    // The little emblem on the chest.
                    EllipsePath(cr, kFaceCx + 13, 66, 1.6, 1.3);
                    c.SetColour(g.second);
                    c.Fill();
                }
                break;
            }
        }
    });
}

// ---- heads -----------------------------------------------------------------

struct HeadShape {
    // `top` and `chin` are heights on the box; `half` and `jaw` are half widths at the cheeks and
    // at the jaw's corners. `chinHalf` is a handle of the chin's curve, so a larger value gives a
    // flatter chin and not a straight edge of that length.
    double top, half, jaw, chinHalf, chin;
};
// Oval, round, long and square.
const HeadShape kHeadShapes[] = {
    {8, 16.5, 11.5, 5, 51}, {8.5, 17.6, 13.5, 7, 50}, {7, 15.6, 11.8, 4.5, 52.5}, {8, 17.2, 14.5, 8, 51}};

// Traces the right side from crown to chin and the left side back up with mirrored numbers. A drop
// lowers the chin fully but the jaw's corners by just 0.4 of it, while all above the cheeks at y =
// 30 stays put. On the oval head a drop of 3 takes the chin from 51 to 54 and the corners from
// 44.5 to 45.7, so the face lengthens without the hairline moving.
void HeadPath(cairo_t* cr, const HeadShape& s, double drop) {
    const double cx = kFaceCx, top = s.top, cheek = 30, jawY = 44.5 + drop * 0.4, chin = s.chin + drop;
    const double w = s.half, j = s.jaw, q = s.chinHalf;
    cairo_move_to(cr, cx, top);
    cairo_curve_to(cr, cx + 0.62 * w, top, cx + w, top + 7, cx + w, cheek);
    cairo_curve_to(cr, cx + w, cheek + 6, cx + j + 2.5, jawY - 3, cx + j, jawY);
    cairo_curve_to(cr, cx + j - 2.5, jawY + 3.5, cx + q, chin, cx, chin);
    cairo_curve_to(cr, cx - q, chin, cx - j + 2.5, jawY + 3.5, cx - j, jawY);
    cairo_curve_to(cr, cx - j - 2.5, jawY - 3, cx - w, cheek + 6, cx - w, cheek);
    cairo_curve_to(cr, cx - w, top + 7, cx - 0.62 * w, top, cx, top);
    cairo_close_path(cr);
}

// Builds one head in layers: ears, face, blush, jaw shade. `drop` lowers the jaw for talking, and
// `blush` is turned off for the stone-coloured mannequin, on which pink cheeks would look wrong.
Image HeadCel(const HeadShape& s, const Colour& skin, double drop, bool blush = true) {
    return Draw([&](Canvas& c) {
        cairo_t* cr = c.cr();
        // Ears first; the face covers their inner half.
        for (int side : {-1, 1}) {
            // The ears are set by the head's half width, so they stay attached on the round as
            // well as on the long head.
            EllipsePath(cr, kFaceCx + side * (s.half - 0.5), 32, 3.2, 4.8);
            c.SetColour(skin.Lighter(-0.06));
            cairo_fill_preserve(cr);
            c.SetColour(skin.Lighter(-0.42).WithAlpha(160));
            c.Stroke(0.7);
            cairo_move_to(cr, kFaceCx + side * (s.half + 1), 30);
            cairo_curve_to(cr, kFaceCx + side * (s.half + 1.8), 32, kFaceCx + side * (s.half + 1.2), 34.5,
                           kFaceCx + side * (s.half + 0.2), 35);
            c.SetColour(skin.Lighter(-0.35).WithAlpha(140));
            c.Stroke(0.7);
        }
        HeadPath(cr, s, drop);
        // The highlight lies left of and above the middle, which sets the light for the face; the
        // nose's shadow falls to the right to match.
        cairo_pattern_t* p = cairo_pattern_create_radial(kFaceCx - 5, 22, 2, kFaceCx - 2, 28, 28);
        const Colour hi = skin.Lighter(0.14), lo = skin.Lighter(-0.16);
        cairo_pattern_add_color_stop_rgb(p, 0, hi.r / 255.0, hi.g / 255.0, hi.b / 255.0);
        cairo_pattern_add_color_stop_rgb(p, 0.55, skin.r / 255.0, skin.g / 255.0, skin.b / 255.0);
        cairo_pattern_add_color_stop_rgb(p, 1, lo.r / 255.0, lo.g / 255.0, lo.b / 255.0);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        cairo_pattern_destroy(p);
        c.SetColour(skin.Lighter(-0.45).WithAlpha(170));
        c.Stroke(0.8);
        // Cheeks, and a little shade along the jaw.
        for (int side : {-1, 1}) {
            // The flag does not change inside the loop, so leaving on the first pass skips both
            // cheeks.
            if (!blush) break;
            EllipsePath(cr, kFaceCx + side * 10, 39, 4.2, 3);
            RadialFill(c, kFaceCx + side * 10, 39, 4.2, Colour{230, 90, 90, 46}, Colour{230, 90, 90, 0});
        }
        cairo_save(cr);
        // The outline was used up by the stroke, so it is traced again to serve as the clip.
        // Painting the gradient then touches nothing outside the face.
        HeadPath(cr, s, drop);
        cairo_clip(cr);
        // Above 44 + drop the gradient holds its first, fully clear colour, so only the band down
        // to the chin is darkened, and it travels with the jaw.
        c.SetVerticalGradient(44 + drop, s.chin + drop, {theme::kBlack.WithAlpha(0), theme::kBlack.WithAlpha(28)});
        cairo_paint(cr);
        cairo_restore(cr);
    });
}

// The cels follow the torso's order, the skin tones first and the shadow last. The shadow is
// handed in ready made because the jaw views share it.
Cels HeadView(const HeadShape& s, double drop, const Image& shadow) {
    Cels cels;
    for (const Colour& skin : kSkinTones) cels.push_back(HeadCel(s, skin, drop));
    cels.push_back(shadow);
    return cels;
}

// ---- eyes and brows --------------------------------------------------------

struct EyeStyle {
    double half, height;  // of the open eye
    double tilt;          // outer corner raised
    int lashes;           // flicks at the outer corner
};
// Eye pieces are every style with every iris colour, 4 x 3 = 12 for each side. A change to either
// table renumbers the eyes behind it.
const EyeStyle kEyeStyles[] = {{3.9, 2.6, 0.3, 0}, {4.2, 2.2, 0.9, 2}, {3.6, 3.0, 0.0, 0}, {4.0, 2.1, -0.2, 0}};
const Colour kIrisColours[] = {{104, 62, 34}, {58, 118, 186}, {72, 132, 84}};

// The almond of an eye open to `open` (1 full); `side` -1 is the face's left.
void EyePath(cairo_t* cr, const EyeStyle& e, double cx, int side, double open) {
    // Multiplying by `side` mirrors the eye, so that `outer` always points away from the nose.
    // With side -1 and a half width of 3.9 around 42.8, the outer corner is at 38.9 and the inner
    // at 46.7.
    const double outer = cx + side * e.half, inner = cx - side * e.half;
    const double lift = e.tilt;
    cairo_move_to(cr, inner, kEyeY + 0.3);
    // Only the upper lid depends on `open`. For height 2.6 its first handle is at 30 - 3.25 =
    // 26.75 when fully open and at 28.54 for 0.45; the lower lid and the corners do not move, as
    // in a real blink.
    cairo_curve_to(cr, inner + side * e.half * 0.5, kEyeY - e.height * 1.25 * open, outer - side * e.half * 0.4,
                   kEyeY - e.height * 1.2 * open - lift, outer, kEyeY - lift);
    cairo_curve_to(cr, outer - side * e.half * 0.45, kEyeY + e.height * 0.8, inner + side * e.half * 0.4,
                   kEyeY + e.height * 0.85, inner, kEyeY + 0.3);
    cairo_close_path(cr);
}

// Cel: 0 open, 1 half, 2 closed, 3 glancing left, 4 glancing right.
Image EyeCel(const EyeStyle& e, const Colour& iris, int side, int cel) {
    const double cx = kFaceCx + side * kEyeDx;
    return Draw([&](Canvas& c) {
        cairo_t* cr = c.cr();
        const Colour lash{40, 26, 22};
        // A closed eye has no eyeball, so it is finished here with a lid line sagging below kEyeY
        // and lashes that point down.
        if (cel == 2) {
            // The outer corner keeps its lift.
            cairo_move_to(cr, cx - e.half, kEyeY - 0.2 - (side < 0 ? e.tilt : 0));
            cairo_curve_to(cr, cx - e.half * 0.4, kEyeY + 1.6, cx + e.half * 0.4, kEyeY + 1.6, cx + e.half,
                           kEyeY - 0.2 - (side > 0 ? e.tilt : 0));
            c.SetColour(lash);
            c.Stroke(1.1);
            for (int i = 0; i < e.lashes; ++i) {
                const double x = cx + side * (e.half - 0.6 - i * 1.3);
                // Lashes on the closed lid begin near the outer corner and go inward by 1.3 for
                // each further one. Styles with a count of 0 skip this.
                cairo_move_to(cr, x, kEyeY + 0.9);
                cairo_line_to(cr, x + side * 0.8, kEyeY + 2.4);
            }
            c.SetColour(lash);
            c.Stroke(0.7);
            return;
        }
        const double open = cel == 1 ? 0.45 : 1.0;
        // The shift is in box coordinates and not mirrored by `side`, so both eyes look the same
        // way in cels 3 and 4.
        const double look = cel == 3 ? -1.4 : cel == 4 ? 1.4 : 0;
        cairo_save(cr);
        EyePath(cr, e, cx, side, open);
        // The eye's shape becomes the clip and is kept to fill the white. From here to the
        // restore, iris, pupil and glint are cut off by the lids, which is why the half-closed cel
        // can use the same round iris.
        cairo_clip_preserve(cr);
        c.SetVerticalGradient(kEyeY - 3, kEyeY + 3, {Colour{226, 226, 232}, Colour{252, 252, 252}});
        cairo_fill(cr);
        const double ix = cx + look, iy = kEyeY + 0.1;
        // The iris grows with the eye's height: 2.6 gives a radius of 2.33. It is larger than the
        // gap at half open, and the clip trims it.
        const double r = e.height * 0.82 + 0.2;
        EllipsePath(cr, ix, iy, r, r);
        RadialFill(c, ix, iy + 0.4, r, iris.Lighter(0.25), iris.Lighter(-0.35));
        EllipsePath(cr, ix, iy, r * 0.45, r * 0.45);
        c.SetColour(Colour{16, 12, 14});
        c.Fill();
        // The spark sits up and to the left of the pupil and moves with it when the eye glances
        // aside.
        EllipsePath(cr, ix - 0.7, iy - 0.8, 0.6, 0.6);
        c.SetColour(theme::kWhite.WithAlpha(230));
        c.Fill();
        // The lid's shadow on the eyeball.
        c.SetVerticalGradient(kEyeY - 3.5, kEyeY, {theme::kBlack.WithAlpha(70), theme::kBlack.WithAlpha(0)});
        // Painting through the clip darkens just the top of the eyeball; below kEyeY the gradient
        // is fully clear.
        cairo_paint(cr);
        cairo_restore(cr);
        // Upper lash line, heavier at the outer corner.
        const double outer = cx + side * e.half, inner = cx - side * e.half;
        // Repeats the upper edge of EyePath after the clip is gone, so the line keeps its full
        // width instead of losing its outer half. The two sets of numbers must be changed
        // together.
        cairo_move_to(cr, inner, kEyeY + 0.3);
        cairo_curve_to(cr, inner + side * e.half * 0.5, kEyeY - e.height * 1.25 * open,
                       outer - side * e.half * 0.4, kEyeY - e.height * 1.2 * open - e.tilt, outer, kEyeY - e.tilt);
        c.SetColour(lash);
        c.Stroke(1.15);
        for (int i = 0; i < e.lashes; ++i) {
            // The lash roots follow the lid: they sink toward the corner as `open` falls, and each
            // further lash starts higher up and nearer the middle.
            const double y = kEyeY - e.tilt - (open * e.height * 0.5) * (0.3 + 0.6 * i);
            cairo_move_to(cr, outer - side * (0.8 + i * 1.2), y);
            cairo_line_to(cr, outer + side * (0.9 - i * 0.3), y - 1.5);
        }
        c.SetColour(lash);
        c.Stroke(0.7);
        // Lower lid, faint.
        cairo_move_to(cr, outer - side * 0.6, kEyeY - e.tilt + 0.4);
        cairo_curve_to(cr, outer - side * e.half * 0.45, kEyeY + e.height * 0.8, inner + side * e.half * 0.4,
                       kEyeY + e.height * 0.85, inner + side * 0.5, kEyeY + 0.6);
        c.SetColour(lash.WithAlpha(90));
        c.Stroke(0.6);
    });
}

struct BrowStyle {
    // `half` is half the brow's length, `thick` its weight at the inner end and `arch` how far the
    // middle rises.
    double half, thick, arch;
};
const BrowStyle kBrowStyles[] = {{4.6, 1.2, 1.6}, {5.0, 2.0, 0.7}, {5.2, 2.5, 1.0}, {4.4, 1.5, 1.2}};
const Colour kBrowColours[] = {{46, 32, 26}, {104, 70, 42}, {178, 136, 78}};

// Mood: 0 at rest, 1 happy (raised and arched), 2 sad (inner ends up).
void BrowPath(cairo_t* cr, const BrowStyle& b, int side, int mood) {
    // Mirrors the brow as EyePath mirrors the eye, with the centre 0.3 further out than the eye's.
    const double cx = kFaceCx + side * (kEyeDx + 0.3);
    const double inner = cx - side * b.half, outer = cx + side * b.half;
    double yInner = kBrowY + 0.4, yOuter = kBrowY + 0.6, arch = b.arch;
    // Smaller y is higher. At rest the ends are at 24.4 inside and 24.6 outside; happy lifts them
    // to 23.0 and 23.5 with more arch, while sad puts them at 22.6 and 25.6 and flattens the
    // curve.
    if (mood == 1) yInner -= 1.4, yOuter -= 1.1, arch += 0.9;
    if (mood == 2) yInner -= 1.8, yOuter += 1.0, arch -= 0.4;
    const double t = b.thick;
    cairo_move_to(cr, inner, yInner + t * 0.5);
    // Both curves meet in a point at the outer end but lie half the thickness apart at the inner
    // one, so the brow tapers away from the nose.
    cairo_curve_to(cr, inner + side * b.half * 0.6, yInner - arch - t * 0.5, outer - side * b.half * 0.5,
                   yOuter - arch - t * 0.3, outer, yOuter);
    cairo_curve_to(cr, outer - side * b.half * 0.5, yOuter - arch + t * 0.3, inner + side * b.half * 0.6,
                   yInner - arch + t * 0.9, inner, yInner + t * 0.5 + t * 0.5);
    cairo_close_path(cr);
}

// One cel per mood. The hard and the soft version are built from the same path, so the soft edge
// moves with the hairs when both views show the same cel.
Cels BrowView(const BrowStyle& b, const Colour& colour, int side, bool soft) {
    Cels cels;
    for (int mood = 0; mood < facekit::kBrowCels; ++mood)
        cels.push_back(Draw([&](Canvas& c) {
            BrowPath(c.cr(), b, side, mood);
            if (soft) {
                c.SetColour(colour.WithAlpha(70));
                c.Stroke(1.4);
            } else {
                // The gradient runs from the nose outward on both sides, from 52 to 62 on the
                // right and from 48 to 38 on the left, so the inner end is the darker one.
                c.SetHorizontalGradient(kFaceCx + side * 2, kFaceCx + side * 12,
                                        {colour.Lighter(-0.1), colour, colour.Lighter(0.15)});
                c.Fill();
            }
        }));
    return cels;
}

// ---- noses and mouths ------------------------------------------------------

struct NoseStyle {
    double length, width, tip;  // bridge length, nostril spread, tip size
};
const NoseStyle kNoseStyles[] = {{4.5, 3.2, 1.6}, {6.5, 3.0, 1.4}, {7.5, 3.4, 1.7}, {5.0, 4.4, 2.0}, {5.5, 2.6, 1.1}};

// Gives one single-cel view per part: 0 is bridge and tip, 1 the nostrils with their wings,
// anything else the shade below. Nostrils and shade are anchored at `bottom`, 37.6, and a longer
// nose grows upward from there.
Cels NoseViews(const NoseStyle& n, int part) {
    const double bottom = kNoseY + 2.6;
    return {Draw([&](Canvas& c) {
        cairo_t* cr = c.cr();
        if (part == 0) {
            // The bridge's shadow on the side away from the light, and the tip.
            cairo_move_to(cr, kFaceCx + 1.4, bottom - n.length - 1.5);
            // The shadow starts at bottom - length - 1.5, so a length of 4.5 begins at 31.6 and
            // one of 7.5 at 28.6, up between the eyes.
            cairo_curve_to(cr, kFaceCx + 1.8, bottom - n.length * 0.5, kFaceCx + n.tip + 1.4, bottom - 2,
                           kFaceCx + n.tip * 0.7, bottom - 0.3);
            c.SetColour(Colour{90, 40, 20, 80});
            c.Stroke(1.0);
            EllipsePath(cr, kFaceCx - 0.4, bottom - 1.6, n.tip * 0.7, n.tip * 0.55);
            c.SetColour(theme::kWhite.WithAlpha(70));
            c.Fill();
        } else if (part == 1) {
            for (int side : {-1, 1}) {
                EllipsePath(cr, kFaceCx + side * n.width * 0.45, bottom, 0.95, 0.6);
                c.SetColour(Colour{70, 26, 16, 150});
                c.Fill();
                // The wing curves round the nostril; its bulge is half the width plus about 1.2,
                // so wide noses flare further.
                cairo_move_to(cr, kFaceCx + side * n.width * 0.3, bottom - 1.6);
                cairo_curve_to(cr, kFaceCx + side * (n.width * 0.5 + 1.2), bottom - 1.2,
                               kFaceCx + side * (n.width * 0.5 + 1.1), bottom + 0.6, kFaceCx + side * n.width * 0.45,
                               bottom + 0.8);
                c.SetColour(Colour{90, 40, 20, 90});
                c.Stroke(0.7);
            }
        } else {
            // The shade's radius equals the ellipse's half width, so it fades to nothing at the
            // ends and is cut short above and below.
            EllipsePath(cr, kFaceCx + 0.4, bottom + 1.3, n.width * 0.75 + 0.8, 1.3);
            RadialFill(c, kFaceCx + 0.4, bottom + 1.3, n.width * 0.75 + 0.8, Colour{60, 20, 10, 55},
                       Colour{60, 20, 10, 0});
        }
    })};
}

struct MouthStyle {
    double half;    // half the width at rest
    double lips;    // thickness of the lower lip
    Colour colour;  // lip colour (translucent for natural lips)
};
const MouthStyle kMouthStyles[] = {
    {5.2, 1.6, {176, 78, 76, 150}}, {5.8, 2.2, {186, 80, 84, 170}}, {4.6, 1.2, {160, 80, 74, 120}},
    {6.2, 1.8, {176, 78, 76, 150}}, {5.4, 2.1, {204, 26, 52, 235}}, {5.2, 1.9, {222, 96, 140, 230}}};

// The talking shapes: width factor, opening height, teeth shown, tongue,
// pursed (rounded).
struct MouthShape {
    // `width` multiplies the mouth's own half width, while `open` is a height in pixels, the same
    // for all mouths. An `open` of 0 sends MouthCel down a separate path with closed lips, where
    // teeth and tongue are not looked at.
    double width, open;
    bool teeth, lowerTeeth, tongue, round;
};
// The row number is the cel number in mouth and beard views, and JawDrop names rows by number as
// well. A row that is moved or added needs the same change in JawDrop, or beard and mouth will
// fall out of step.
const MouthShape kMouthShapes[facekit::kMouthCels] = {
    {1.00, 0.0, false, false, false, false},  // 0 at rest
    {0.95, 1.6, true, false, false, false},   // 1
    {0.92, 0.0, false, false, false, false},  // 2 lips pressed
    {1.10, 1.6, true, true, false, false},    // 3 ee
    {0.55, 2.4, false, false, false, true},   // 4 oo
    {0.95, 3.6, true, false, true, false},    // 5 ah
    {1.00, 4.8, true, false, true, false},    // 6 wide open
    {0.95, 1.4, true, false, false, false},   // 7 f and v
    {0.72, 3.6, false, false, true, true},    // 8 oh
    {0.90, 1.9, true, false, true, false},    // 9 th
    {1.05, 1.3, true, true, false, false},    // 10 s
    {0.90, 2.2, true, false, true, false},    // 11 l
    {0.52, 1.8, false, false, false, true},   // 12 w
    {1.05, 3.1, true, false, true, false},    // 13 eh
    {0.85, 3.0, false, false, true, false},   // 14 uh
};

void MouthOpening(cairo_t* cr, double half, double open, bool round) {
    const double y = kMouthY - 0.6;
    if (round) {
        // The ellipse reaches 0.4 beyond the nominal opening above and below. With y = 42.6 and an
        // opening of 2.4 it spans 42.2 to 45.4.
        EllipsePath(cr, kFaceCx, y + open / 2, half, open / 2 + 0.4);
        return;
    }
    cairo_move_to(cr, kFaceCx - half, y);
    cairo_curve_to(cr, kFaceCx - half * 0.5, y - 0.7, kFaceCx + half * 0.5, y - 0.7, kFaceCx + half, y);
    // The handles lie at 1.3 times the opening because a curve with both handles at one depth
    // reaches three quarters of it: 0.75 * 1.3 is 0.975, so the lower edge ends up close to
    // `open`.
    cairo_curve_to(cr, kFaceCx + half * 0.6, y + open * 1.3, kFaceCx - half * 0.6, y + open * 1.3, kFaceCx - half, y);
    cairo_close_path(cr);
}

// Draws one mouth in one talking shape. Closed shapes are built from two lips and a line; open
// ones are a lip-coloured ring with the inside painted through a clip. Lip colours may be
// translucent, so each lip area is filled once.
Image MouthCel(const MouthStyle& m, const MouthShape& s) {
    return Draw([&](Canvas& c) {
        cairo_t* cr = c.cr();
        const double half = m.half * s.width;
        // Lifts the corners for a faint smile at rest. Row 0 has width 1.00 and gets 1.0, which
        // puts the corners at 43.2 - 0.6 = 42.6; the pressed lips of row 2, at 0.92, get 0.35 and
        // stay nearly level at 42.99.
        const double smile = s.open == 0 && s.width >= 1.0 ? 1.0 : 0.35;
        if (s.open == 0) {
            // Upper lip, lower lip and the line between.
            cairo_move_to(cr, kFaceCx - half, kMouthY - smile * 0.6);
            cairo_curve_to(cr, kFaceCx - half * 0.5, kMouthY - 1.8, kFaceCx - 1, kMouthY - 2.0, kFaceCx, kMouthY - 1.3);
            cairo_curve_to(cr, kFaceCx + 1, kMouthY - 2.0, kFaceCx + half * 0.5, kMouthY - 1.8, kFaceCx + half,
                           kMouthY - smile * 0.6);
            // This lower edge of the upper lip is repeated as the upper edge of the lower lip
            // further down, so the two meet without a gap and without overlapping. Change both or
            // neither.
            cairo_curve_to(cr, kFaceCx + half * 0.5, kMouthY + 0.5 + smile * 0.2, kFaceCx - half * 0.5,
                           kMouthY + 0.5 + smile * 0.2, kFaceCx - half, kMouthY - smile * 0.6);
            c.SetColour(m.colour.Lighter(-0.08));
            c.Fill();
            cairo_move_to(cr, kFaceCx - half, kMouthY - smile * 0.6);
            cairo_curve_to(cr, kFaceCx - half * 0.4, kMouthY + smile * 0.4 + m.lips * 1.6, kFaceCx + half * 0.4,
                           kMouthY + smile * 0.4 + m.lips * 1.6, kFaceCx + half, kMouthY - smile * 0.6);
            cairo_curve_to(cr, kFaceCx + half * 0.5, kMouthY + 0.5 + smile * 0.2, kFaceCx - half * 0.5,
                           kMouthY + 0.5 + smile * 0.2, kFaceCx - half, kMouthY - smile * 0.6);
            c.SetColour(m.colour);
            c.Fill();
            cairo_move_to(cr, kFaceCx - half - 0.4, kMouthY - smile * 0.8);
            // The line runs 0.4 past the lips at either end, which gives the mouth its corners.
            cairo_curve_to(cr, kFaceCx - half * 0.5, kMouthY + 0.6 * smile + 0.1, kFaceCx + half * 0.5,
                           kMouthY + 0.6 * smile + 0.1, kFaceCx + half + 0.4, kMouthY - smile * 0.8);
            c.SetColour(Colour{80, 24, 24, 190});
            c.Stroke(0.8);
            // Light on the lower lip.
            EllipsePath(cr, kFaceCx - 0.6, kMouthY + m.lips * 0.8, half * 0.35, 0.45);
            c.SetColour(theme::kWhite.WithAlpha(60));
            c.Fill();
            return;
        }
        const double open = s.open;
        // Lips around the opening.
        MouthOpening(cr, half + 1.0, open + m.lips * 1.3, s.round);
        cairo_save(cr);
        // A second outline, shifted up by 0.7, joins the first in one path to give the upper lip
        // its thickness. The shift affects just the points added after it, and the single fill
        // that follows keeps translucent lips from darkening where the outlines overlap.
        cairo_translate(cr, 0, -0.7);
        MouthOpening(cr, half + 1.0, open + m.lips, s.round);
        cairo_restore(cr);
        c.SetColour(m.colour);
        c.Fill();
        // The opening: dark, teeth above, tongue below.
        cairo_save(cr);
        MouthOpening(cr, half, open, s.round);
        // Everything up to the restore stays within the opening, so tongue and teeth can be plain
        // shapes larger than the gap. They are painted from back to front.
        cairo_clip_preserve(cr);
        c.SetColour(Colour{70, 18, 26});
        cairo_fill(cr);
        if (s.tongue) {
            // The tongue is centred just below the opening's lower edge, so the clip leaves its
            // upper part as a mound.
            EllipsePath(cr, kFaceCx, kMouthY - 0.6 + open * 1.05, half * 0.6, open * 0.45);
            c.SetColour(Colour{214, 92, 100});
            c.Fill();
        }
        if (s.teeth) {
            // The upper teeth begin above the opening at kMouthY - 2 and end at 43.6, so they show
            // as a strip of fixed depth however far the mouth opens.
            cairo_rectangle(cr, kFaceCx - half, kMouthY - 2, half * 2, 2.4);
            c.SetColour(Colour{250, 248, 240});
            c.Fill();
        }
        if (s.lowerTeeth) {
            // The lower teeth are measured from the bottom of the opening. For row 3, open by 1.6,
            // they begin at 43.0 and cover the last 0.6 of the upper row, so the duller tone marks
            // where the rows meet.
            cairo_rectangle(cr, kFaceCx - half, kMouthY - 0.6 + open - 1.2, half * 2, 2);
            c.SetColour(Colour{236, 232, 224});
            c.Fill();
        }
        cairo_restore(cr);
        // The fills have used up the path, so the opening is traced again for its thin dark rim,
        // now free of the clip.
        MouthOpening(cr, half, open, s.round);
        c.SetColour(Colour{80, 24, 24, 150});
        c.Stroke(0.5);
    });
}

// Draws the still helpers of a mouth, one cel each: dimples for part 1, otherwise the shade under
// the lip. Both depend on the style's width and lips but not on the talking shape.
Cels MouthHelper(const MouthStyle& m, int part) {
    return {Draw([&](Canvas& c) {
        cairo_t* cr = c.cr();
        if (part == 1) {
            // Dimples at the corners.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, kFaceCx + side * (m.half + 1.2), kMouthY - 2);
                cairo_curve_to(cr, kFaceCx + side * (m.half + 1.9), kMouthY - 1, kFaceCx + side * (m.half + 1.8),
                               kMouthY + 0.4, kFaceCx + side * (m.half + 1.2), kMouthY + 1);
            }
            c.SetColour(Colour{90, 40, 30, 50});
            c.Stroke(0.7);
        } else {
            // The shade under the lower lip.
            EllipsePath(cr, kFaceCx, kMouthY + m.lips * 1.6 + 2.6, m.half * 0.6, 1.2);
            // The shade hangs below the lower lip by its thickness: lips of 1.6 put it at 43.2 +
            // 2.56 + 2.6 = 48.36.
            RadialFill(c, kFaceCx, kMouthY + m.lips * 1.6 + 2.6, m.half * 0.6, Colour{70, 30, 20, 45},
                       Colour{70, 30, 20, 0});
        }
    })};
}

// ---- hair ------------------------------------------------------------------

enum HairStyle { kCrop, kSwept, kLong, kBob, kCurls, kBun, kBalding, kQuiff, kPonytail, kHairStyles };

// The grey must stay at index 4, since AddFacePieces recognises it by that number when it decides
// which styles come in grey. The beards pick their colours from this table by index too.
const Colour kHairColours[] = {{38, 30, 28}, {96, 60, 36}, {156, 74, 36}, {222, 186, 112}, {168, 166, 164}};

// The hairline over the forehead: from temple to temple.
void Hairline(cairo_t* cr, double depth, double sweep) {
    // Continues a path that has already reached the right temple and ends at the left one; the
    // caller moves there first and closes afterwards. `depth` lowers the middle of the hairline
    // and `sweep` pushes it sideways: the crop's 0 and 2 put it at (52, 14.5), the quiff's -0.5
    // and -3 at (47, 14).
    cairo_line_to(cr, kFaceCx + 16.4, 27);
    cairo_curve_to(cr, kFaceCx + 15.5, 20, kFaceCx + 10 + sweep, 13 + depth, kFaceCx + sweep, 14.5 + depth);
    cairo_curve_to(cr, kFaceCx - 8 + sweep, 13 + depth, kFaceCx - 15.5, 19, kFaceCx - 16.4, 27);
}

// Only builds the path of the hair in front of the head, so HairView can use it once to fill and
// outline and again as a clip. The outlines go over the top from left to right and come back along
// the hairline, which leaves the face open.
void HairFront(cairo_t* cr, HairStyle style) {
    switch (style) {
        case kCrop:
            cairo_move_to(cr, kFaceCx - 17.4, 28);
            cairo_curve_to(cr, kFaceCx - 19, 10, kFaceCx - 10, 4.5, kFaceCx, 4.8);
            cairo_curve_to(cr, kFaceCx + 10, 4.5, kFaceCx + 19, 10, kFaceCx + 17.4, 28);
            Hairline(cr, 0, 2);
            break;
        case kSwept:
            cairo_move_to(cr, kFaceCx - 17.6, 28);
            cairo_curve_to(cr, kFaceCx - 20, 8, kFaceCx - 8, 2, kFaceCx + 4, 3.5);
            cairo_curve_to(cr, kFaceCx + 16, 4, kFaceCx + 20, 12, kFaceCx + 17.6, 28);
            // The return runs lower on the left than on the right, down to about 19 or 20, so the
            // fringe falls across the forehead to one side.
            cairo_line_to(cr, kFaceCx + 16.4, 27);
            cairo_curve_to(cr, kFaceCx + 15, 16, kFaceCx + 8, 15, kFaceCx - 2, 19);
            cairo_curve_to(cr, kFaceCx - 8, 21, kFaceCx - 13, 19, kFaceCx - 16.4, 27);
            break;
        case kLong:
            cairo_move_to(cr, kFaceCx - 21, 62);
            cairo_curve_to(cr, kFaceCx - 23, 40, kFaceCx - 22, 6, kFaceCx, 4);
            cairo_curve_to(cr, kFaceCx + 22, 6, kFaceCx + 23, 40, kFaceCx + 21, 62);
            // The inner edge goes back up beside the cheeks, so the locks hang down to y = 62 on
            // both sides without covering the face.
            cairo_curve_to(cr, kFaceCx + 19, 58, kFaceCx + 17, 50, kFaceCx + 16.6, 34);
            cairo_curve_to(cr, kFaceCx + 15, 18, kFaceCx + 8, 12, kFaceCx + 1, 13);
            cairo_curve_to(cr, kFaceCx - 6, 18, kFaceCx - 13, 20, kFaceCx - 16.6, 30);
            cairo_curve_to(cr, kFaceCx - 17, 50, kFaceCx - 19, 58, kFaceCx - 21, 62);
            break;
        case kBob:
            cairo_move_to(cr, kFaceCx - 20.5, 47);
            cairo_curve_to(cr, kFaceCx - 23, 30, kFaceCx - 21, 5, kFaceCx, 4.5);
            cairo_curve_to(cr, kFaceCx + 21, 5, kFaceCx + 23, 30, kFaceCx + 20.5, 47);
            cairo_curve_to(cr, kFaceCx + 19, 45, kFaceCx + 17.5, 44, kFaceCx + 16.8, 40);
            cairo_line_to(cr, kFaceCx + 16.8, 24);
            // The handles lie nearly level at 20.5, which gives the straight fringe that sets the
            // bob apart from the long hair.
            cairo_curve_to(cr, kFaceCx + 15, 20, kFaceCx + 12, 20.5, kFaceCx, 20.5);
            cairo_curve_to(cr, kFaceCx - 12, 20.5, kFaceCx - 15, 20, kFaceCx - 16.8, 24);
            cairo_line_to(cr, kFaceCx - 16.8, 40);
            cairo_curve_to(cr, kFaceCx - 17.5, 44, kFaceCx - 19, 45, kFaceCx - 20.5, 47);
            break;
        case kCurls:
            for (int i = 0; i <= 16; ++i) {
                // The angle runs from half a turn to a full one, the upper half of the circle with
                // y pointing down. Seventeen curls follow it from (30.5, 22) over the top at (50,
                // 5) to the other side.
                const double a = M_PI * (1.0 + i / 16.0);
                EllipsePath(cr, kFaceCx + 19.5 * std::cos(a), 22 + 17 * std::sin(a), 3.8, 3.8);
            }
            for (int side : {-1, 1})
                for (double y : {25.0, 30.0, 35.0}) EllipsePath(cr, kFaceCx + side * (19.6 - (y - 25) * 0.12), y, 3.4, 3.4);
            // Fills the crown inside the ring of curls, so that no scalp shows between them.
            EllipsePath(cr, kFaceCx, 12, 17, 9);
            break;
        case kBun:
        case kPonytail:
            // Bun and ponytail share this combed-back front; what tells them apart is drawn in
            // HairBack.
            cairo_move_to(cr, kFaceCx - 17.3, 29);
            cairo_curve_to(cr, kFaceCx - 19, 9, kFaceCx - 10, 5.5, kFaceCx, 5.5);
            cairo_curve_to(cr, kFaceCx + 10, 5.5, kFaceCx + 19, 9, kFaceCx + 17.3, 29);
            cairo_line_to(cr, kFaceCx + 16.4, 27);
            cairo_curve_to(cr, kFaceCx + 15.5, 17, kFaceCx + 8, 12, kFaceCx + 1, 12.5);
            cairo_line_to(cr, kFaceCx - 1, 13);
            cairo_curve_to(cr, kFaceCx - 8, 12, kFaceCx - 15.5, 17, kFaceCx - 16.4, 27);
            break;
        case kBalding:
            // Two separate patches above the ears, each closed on its own, leave the crown bare.
            for (int side : {-1, 1}) {
                cairo_move_to(cr, kFaceCx + side * 17.8, 34);
                cairo_curve_to(cr, kFaceCx + side * 19.5, 24, kFaceCx + side * 18, 15, kFaceCx + side * 13, 11);
                cairo_curve_to(cr, kFaceCx + side * 14.5, 17, kFaceCx + side * 16, 22, kFaceCx + side * 16.2, 30);
                cairo_close_path(cr);
            }
            break;
        case kQuiff:
            cairo_move_to(cr, kFaceCx - 17.4, 28);
            cairo_curve_to(cr, kFaceCx - 19, 12, kFaceCx - 14, 6.5, kFaceCx - 7, 5);
            cairo_curve_to(cr, kFaceCx - 3, 1.5, kFaceCx + 10, 0.5, kFaceCx + 15, 4.5);
            cairo_curve_to(cr, kFaceCx + 19, 10, kFaceCx + 19, 16, kFaceCx + 17.4, 28);
            Hairline(cr, -0.5, -3);
            break;
        case kHairStyles:
            break;
    }
    // Closes the outline for the styles that come round in one piece.
    cairo_close_path(cr);
}

// Builds the path of the hair behind the head, wide enough to show past the sides of the front
// part. Crop, swept and quiff share the plain cap of the default case.
void HairBack(cairo_t* cr, HairStyle style) {
    switch (style) {
        case kLong:
            cairo_move_to(cr, kFaceCx - 22, 66);
            cairo_curve_to(cr, kFaceCx - 25, 40, kFaceCx - 23, 4, kFaceCx, 4);
            cairo_curve_to(cr, kFaceCx + 23, 4, kFaceCx + 25, 40, kFaceCx + 22, 66);
            cairo_close_path(cr);
            break;
        case kBob:
            cairo_move_to(cr, kFaceCx - 21, 48);
            cairo_curve_to(cr, kFaceCx - 24, 30, kFaceCx - 21, 5, kFaceCx, 5);
            cairo_curve_to(cr, kFaceCx + 21, 5, kFaceCx + 24, 30, kFaceCx + 21, 48);
            cairo_close_path(cr);
            break;
        case kCurls:
            EllipsePath(cr, kFaceCx, 25, 24, 22);
            break;
        case kBun:
            // The knot reaches from y = 11 up to 0, the very top of the box, so a higher one would
            // be cut off.
            EllipsePath(cr, kFaceCx, 5.5, 7.5, 5.5);
            EllipsePath(cr, kFaceCx, 20, 18, 15);
            break;
        case kBalding:
            // The cap starts at y = 14, below the top of all the heads, so it cannot show over the
            // bald crown.
            EllipsePath(cr, kFaceCx, 26, 17.6, 12);
            break;
        case kPonytail:
            // Gathered at the crown, falling behind one shoulder.
            EllipsePath(cr, kFaceCx, 20, 18, 15);
            cairo_move_to(cr, kFaceCx + 10, 9);
            cairo_curve_to(cr, kFaceCx + 24, 10, kFaceCx + 26, 24, kFaceCx + 23, 40);
            cairo_curve_to(cr, kFaceCx + 21, 52, kFaceCx + 23, 58, kFaceCx + 25, 62);
            cairo_curve_to(cr, kFaceCx + 18, 58, kFaceCx + 16, 48, kFaceCx + 17, 36);
            // The inner side of the tail returns to the crown, so the tail stays behind the right
            // shoulder.
            cairo_curve_to(cr, kFaceCx + 18, 24, kFaceCx + 15, 16, kFaceCx + 8, 12);
            cairo_close_path(cr);
            break;
        default:
            EllipsePath(cr, kFaceCx, 21, 18.2, 15.5);
            break;
    }
}

// Returns two cels, the front hair first and the back hair second. Both take their shades from the
// one colour, and the back is darker so that it recedes.
Cels HairView(HairStyle style, const Colour& colour) {
    const Colour dark = colour.Lighter(-0.45), light = colour.Lighter(0.3);
    Image front = Draw([&](Canvas& c) {
        cairo_t* cr = c.cr();
        HairFront(cr, style);
        c.SetVerticalGradient(0, 40, {light, colour, colour.Lighter(-0.15)});
        cairo_fill_preserve(cr);
        c.SetColour(dark.WithAlpha(200));
        c.Stroke(0.8);
        // Strands: a few lighter strokes that follow the style.
        cairo_save(cr);
        // The stroke used up the outline, so it is built again as the clip that holds the strands
        // inside the hair.
        HairFront(cr, style);
        cairo_clip(cr);
        if (style == kCurls) {
            // Tight curls: little open rings, lit on one side.
            for (int row = 0; row < 12; ++row)
                for (int col = 0; col < 14; ++col) {
                    // Odd rows are shifted by half a step, 1.8 of 3.6, so that the rings interlock
                    // like bricks. The grid is larger than the hair and the clip trims it.
                    const double x = 27 + col * 3.6 + (row % 2) * 1.8, y = 2 + row * 3.2;
                    // Starting a new sub-path keeps cairo from joining each arc to the end of the
                    // one before with a straight line.
                    cairo_new_sub_path(cr);
                    // With y pointing down this is the upper part of the ring, drawn light. The
                    // second pass draws the lower part in the dark colour one pixel further down,
                    // which makes the curls look round.
                    cairo_arc(cr, x, y, 1.4, M_PI * 0.9, M_PI * 2.1);
                }
            c.SetColour(light.WithAlpha(110));
            c.Stroke(0.6);
            for (int row = 0; row < 12; ++row)
                for (int col = 0; col < 14; ++col) {
                    const double x = 27 + col * 3.6 + (row % 2) * 1.8, y = 3 + row * 3.2;
                    cairo_new_sub_path(cr);
                    cairo_arc(cr, x, y, 1.4, M_PI * 0.1, M_PI * 0.9);
                }
            c.SetColour(dark.WithAlpha(110));
            c.Stroke(0.6);
        }
        for (int i = -4; i <= 4; ++i) {
            const double x = kFaceCx + i * 4;
            // Curls have had their rings, so the path stays empty and the strokes after both loops
            // draw nothing for them.
            if (style == kCurls) continue;
            cairo_move_to(cr, x - 2, 3);
            // The strands spread from the crown: for i = 4 the line goes from x = 64 at the top to
            // 74.8 at the foot, for i = -4 from 32 to 25.2.
            cairo_curve_to(cr, x + i * 0.6, 12, x + i * 1.4, 24, x + i * 2.2, 62);
        }
        c.SetColour(light.WithAlpha(90));
        c.Stroke(0.6);
        c.SetColour(dark.WithAlpha(70));
        // Shifts the second, darker set beside the light one, so each strand has a lit and a
        // shaded side. The restore below undoes the shift.
        cairo_translate(cr, 1.6, 0.5);
        for (int i = -4; i <= 4; ++i) {
            const double x = kFaceCx + i * 4;
            if (style == kCurls) continue;
            cairo_move_to(cr, x - 2, 3);
            cairo_curve_to(cr, x + i * 0.6, 12, x + i * 1.4, 24, x + i * 2.2, 62);
        }
        c.Stroke(0.5);
        cairo_restore(cr);
    });
    Image back = Draw([&](Canvas& c) {
        HairBack(c.cr(), style);
        // The gradient reaches further down than the one in front, since the back of long hair
        // hangs to y = 66.
        c.SetVerticalGradient(0, 60, {colour.Lighter(-0.1), colour.Lighter(-0.35)});
        cairo_fill_preserve(c.cr());
        c.SetColour(dark.WithAlpha(200));
        c.Stroke(0.8);
    });
    return {front, back};
}

// ---- facial hair and glasses -----------------------------------------------

// How far each talking shape drops the jaw (the head's jaw views).
int JawDrop(int cel) {
    // Groups the rows of kMouthShapes by how far they open, from 0 for closed lips to 3 for the
    // widest. Row 5 opens by 3.6 and drops the jaw by 2, row 6 opens by 4.8 and drops it by 3. The
    // results match the `drop` of the head views, so the beard stays on the chin.
    switch (cel) {
        case 1: case 3: case 4: case 7: case 9: case 10: case 11: case 12: return 1;
        case 5: case 8: case 13: case 14: return 2;
        case 6: return 3;
        default: return 0;
    }
}

enum BeardStyle { kMoustache, kGoatee, kFullBeard, kStubble };

// Draws the beard that goes with one row of kMouthShapes. The path is built by style, then filled
// or sprinkled with stubble, and last the open mouth is cut out, so the cut must follow all
// painting.
Image BeardCel(BeardStyle style, const Colour& colour, int cel) {
    const MouthShape& s = kMouthShapes[cel];
    const double drop = JawDrop(cel);
    return Draw([&](Canvas& c) {
        cairo_t* cr = c.cr();
        // The moustache is needed by all four styles and takes no notice of the drop, because the
        // upper lip does not move with the jaw.
        auto moustache = [&] {
            cairo_move_to(cr, kFaceCx, kMouthY - 4.4);
            cairo_curve_to(cr, kFaceCx + 3, kMouthY - 5.2, kFaceCx + 7, kMouthY - 4, kFaceCx + 7.6, kMouthY - 0.6);
            cairo_curve_to(cr, kFaceCx + 5, kMouthY - 2.4, kFaceCx + 2, kMouthY - 2.2, kFaceCx, kMouthY - 2.6);
            cairo_curve_to(cr, kFaceCx - 2, kMouthY - 2.2, kFaceCx - 5, kMouthY - 2.4, kFaceCx - 7.6, kMouthY - 0.6);
            cairo_curve_to(cr, kFaceCx - 7, kMouthY - 4, kFaceCx - 3, kMouthY - 5.2, kFaceCx, kMouthY - 4.4);
            cairo_close_path(cr);
        };
        // 51 is the chin of the oval head; one beard serves all the head shapes.
        const double chin = 51 + drop;
        switch (style) {
            case kMoustache:
                moustache();
                break;
            case kGoatee:
                moustache();
                cairo_move_to(cr, kFaceCx - 6.5, kMouthY - 1);
                // The chin and the handles beside it go down with the jaw, while the ends beside
                // the mouth stay, so the goatee stretches when the mouth opens.
                cairo_curve_to(cr, kFaceCx - 7, kMouthY + 4 + drop, kFaceCx - 4, chin + 0.8, kFaceCx, chin + 1);
                cairo_curve_to(cr, kFaceCx + 4, chin + 0.8, kFaceCx + 7, kMouthY + 4 + drop, kFaceCx + 6.5,
                               kMouthY - 1);
                // The inner edge hollows the shape under the lower lip, and it also sinks with the
                // jaw.
                cairo_curve_to(cr, kFaceCx + 4, kMouthY + 2 + drop, kFaceCx - 4, kMouthY + 2 + drop,
                               kFaceCx - 6.5, kMouthY - 1);
                cairo_close_path(cr);
                break;
            case kFullBeard:
            case kStubble:
                moustache();
                cairo_move_to(cr, kFaceCx - 16.8, 32);
                // The sides take 0.4 of the drop, the same share as the jaw's corners in HeadPath,
                // and the foot lies 2.5 below the chin so that the beard covers it.
                cairo_curve_to(cr, kFaceCx - 17.5, 44 + drop * 0.4, kFaceCx - 10, chin + 2.5, kFaceCx, chin + 2.5);
                cairo_curve_to(cr, kFaceCx + 10, chin + 2.5, kFaceCx + 17.5, 44 + drop * 0.4, kFaceCx + 16.8, 32);
                // The way back runs along the cheeks and under the mouth, leaving the lips and the
                // middle of the face free.
                cairo_curve_to(cr, kFaceCx + 15, 40, kFaceCx + 12, 41, kFaceCx + 8, kMouthY - 1.5);
                cairo_curve_to(cr, kFaceCx + 5, kMouthY + 4.5 + drop, kFaceCx - 5, kMouthY + 4.5 + drop,
                               kFaceCx - 8, kMouthY - 1.5);
                cairo_curve_to(cr, kFaceCx - 12, 41, kFaceCx - 15, 40, kFaceCx - 16.8, 32);
                cairo_close_path(cr);
                break;
        }
        if (style == kStubble) {
            // For stubble the outline is not painted but used as the clip, and the specks
            // scattered over the area show just within it.
            cairo_clip(cr);
            // The grain starts from the same value in each cel, so that the specks can keep their
            // places while the mouth moves.
            ArtNoise grain(97);
            for (int i = 0; i < 900; ++i) {
                const double x = 30 + grain.GetRandom(4000u) / 100.0, y = 28 + grain.GetRandom(3000u) / 100.0;
                cairo_rectangle(cr, x, y, 0.7, 0.7);
            }
            c.SetColour(colour.WithAlpha(110));
            // The specks are filled as one path, so those that overlap do not grow darker with the
            // translucent colour.
            cairo_fill(cr);
            // No save was made before the clip, so it is taken off here; otherwise it would still
            // limit the cut for the mouth.
            cairo_reset_clip(cr);
        } else {
            c.SetVerticalGradient(36, 56, {colour.Lighter(0.15), colour, colour.Lighter(-0.25)});
            cairo_fill_preserve(cr);
            c.SetColour(colour.Lighter(-0.5).WithAlpha(150));
            c.Stroke(0.6);
        }
        // Keep the open mouth clear.
        if (s.open > 0) {
            // The beard cannot know which mouth it will be worn with, so it uses a typical half
            // width of 5.6 with some room to spare. For row 5 that is 5.6 * 0.95 + 1.4 = 6.72 and
            // a height of 3.6 + 2.2 = 5.8. Rows with closed lips are left uncut.
            ClearShape(c, [&](cairo_t* p) { MouthOpening(p, 5.6 * s.width + 1.4, s.open + 2.2, s.round); });
        }
    });
}

struct GlassesStyle {
    enum Frame { kRound, kSquare, kCatEye, kAviator } frame;
    // The weight is the width of the rim's stroke; bridge and temples are derived from it. A lens
    // alpha above 100 counts as dark glass in GlassesCel.
    Colour rim;
    Colour lens;  // tint
    double weight;
};
const GlassesStyle kGlassesStyles[] = {
    {GlassesStyle::kRound, {196, 150, 60}, {210, 230, 255, 40}, 0.9},
    {GlassesStyle::kSquare, {30, 30, 36}, {210, 230, 255, 40}, 1.8},
    {GlassesStyle::kCatEye, {180, 30, 60}, {255, 220, 230, 40}, 1.5},
    {GlassesStyle::kAviator, {206, 166, 72}, {34, 44, 64, 225}, 1.0},
    {GlassesStyle::kSquare, {110, 60, 30}, {210, 230, 255, 40}, 1.3},
};

void LensPath(cairo_t* cr, GlassesStyle::Frame frame, int side) {
    // The lenses are centred on 42.5 and 57.5, slightly below the eyes' own line and in step with
    // the brows' centres.
    const double cx = kFaceCx + side * (kEyeDx + 0.3), cy = kEyeY + 0.4;
    switch (frame) {
        case GlassesStyle::kRound:
            EllipsePath(cr, cx, cy, 5, 5);
            break;
        case GlassesStyle::kSquare: {
            // The first arc would otherwise be joined by a line to whatever the path already
            // holds, which matters when both lenses are traced before one stroke.
            cairo_new_sub_path(cr);
            const double x = cx - 5.6, y = cy - 4, w = 11.2, h = 8, r = 1.8;
            cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
            cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
            cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
            cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
            cairo_close_path(cr);
            break;
        }
        case GlassesStyle::kCatEye:
            cairo_move_to(cr, cx - side * 5, cy - 2.6);
            // The outer corner rises to 5.4 above the centre and the inner one to just 2.6. `side`
            // mirrors this, so both lenses sweep up and away from the nose.
            cairo_curve_to(cr, cx, cy - 4.2, cx + side * 4, cy - 5.4, cx + side * 6.8, cy - 5.4);
            cairo_curve_to(cr, cx + side * 6, cy + 3, cx + side * 3, cy + 4.4, cx, cy + 4.4);
            cairo_curve_to(cr, cx - side * 4, cy + 4.4, cx - side * 5.4, cy + 1, cx - side * 5, cy - 2.6);
            cairo_close_path(cr);
            break;
        case GlassesStyle::kAviator:
            cairo_move_to(cr, cx - side * 5.4, cy - 3.8);
            cairo_line_to(cr, cx + side * 5.6, cy - 3.8);
            // The lens hangs deepest a little toward the nose, the drop shape of this frame.
            cairo_curve_to(cr, cx + side * 6.2, cy + 2, cx + side * 3, cy + 5.6, cx, cy + 5.2);
            cairo_curve_to(cr, cx - side * 4, cy + 4.8, cx - side * 5.6, cy + 1, cx - side * 5.4, cy - 3.8);
            cairo_close_path(cr);
            break;
    }
}

// Glint: -1 none, else how far a sweep of light has crossed the lenses (0..1).
Image GlassesCel(const GlassesStyle& g, double glint) {
    // Lenses come first, each with its reflections clipped to the glass; the rims follow in a
    // second pass, so they hide the edges of the tint and the light.
    return Draw([&](Canvas& c) {
        cairo_t* cr = c.cr();
        for (int side : {-1, 1}) {
            LensPath(cr, g.frame, side);
            c.SetColour(g.lens);
            cairo_fill_preserve(cr);
            cairo_save(cr);
            // The clip is taken from the path that the tint left standing. It is undone at the end
            // of the pass, so the other lens gets its own.
            cairo_clip(cr);
            // A steady reflection across the top corner.
            cairo_move_to(cr, kFaceCx + side * kEyeDx - 5, kEyeY - 1);
            cairo_line_to(cr, kFaceCx + side * kEyeDx - 1, kEyeY - 6);
            cairo_line_to(cr, kFaceCx + side * kEyeDx + 1, kEyeY - 6);
            cairo_line_to(cr, kFaceCx + side * kEyeDx - 3, kEyeY + 0.5);
            cairo_close_path(cr);
            // Dark glass gets the stronger reflection, since a faint one would be lost on it. Of
            // the table above, the aviators with alpha 225 are past the limit.
            c.SetColour(theme::kWhite.WithAlpha(g.lens.a > 100 ? 90 : 60));
            c.Fill();
            if (glint >= 0) {
                // The sweep moves from x = 30 to 74 across both lenses. The same band is drawn in
                // both passes, and each clip shows its own share, so the light seems to cross the
                // bridge.
                const double x = 30 + glint * 44;
                cairo_move_to(cr, x - 3, 40);
                cairo_line_to(cr, x + 5, 20);
                cairo_line_to(cr, x + 8, 20);
                cairo_line_to(cr, x, 40);
                cairo_close_path(cr);
                c.SetColour(theme::kWhite.WithAlpha(200));
                c.Fill();
            }
            cairo_restore(cr);
        }
        for (int side : {-1, 1}) LensPath(cr, g.frame, side);
        c.SetColour(g.rim);
        c.Stroke(g.weight);
        // Bridge and temples.
        cairo_move_to(cr, kFaceCx - 2.2, kEyeY - 0.8);
        cairo_curve_to(cr, kFaceCx - 1, kEyeY - 2.2, kFaceCx + 1, kEyeY - 2.2, kFaceCx + 2.2, kEyeY - 0.8);
        for (int side : {-1, 1}) {
            cairo_move_to(cr, kFaceCx + side * 12.6, kEyeY - 1.5);
            cairo_line_to(cr, kFaceCx + side * 16.8, kEyeY - 1.2);
        }
        c.SetColour(g.rim);
        // Thin frames would lose bridge and temples at 0.7 of the weight, so 0.9 is the floor: a
        // weight of 0.9 stays at 0.9 instead of 0.63, while 1.8 gives 1.26.
        c.Stroke(std::max(0.9, g.weight * 0.7));
        if (glint >= 0) {
            // A star where the light catches the rim.
            const double x = 30 + glint * 44;
            // The star appears while the light is near the middle. With glints of 0, 1/3, 2/3 and
            // 1 the x is 30, 44.7, 59.3 and 74, so the second and third cels have it.
            if (x > 36 && x < 64) {
                cairo_move_to(cr, x, kEyeY - 8);
                cairo_line_to(cr, x, kEyeY - 2);
                cairo_move_to(cr, x - 3, kEyeY - 5);
                cairo_line_to(cr, x + 3, kEyeY - 5);
                c.SetColour(theme::kWhite.WithAlpha(230));
                c.Stroke(0.8);
            }
        }
    });
}

// ---- the catalogue ---------------------------------------------------------

struct Catalogue {
    // Indexed by PieceType. A number's position in its list, counted from 1, becomes its key in
    // the text, so the order of adding is the order that readers of the list see.
    std::vector<int> lists[kPieceTypes];  // view numbers by section (clothing: all of them)
    // Runs parallel to the torso list, one pair per torso, with both ends included in the range.
    std::vector<std::pair<int, int>> torsoClothing;  // key range of each torso's clothing
};

// A cel with no visible pixel has nothing that could mark its place, so the run stops with the
// view's number. This also catches a piece whose drawing fell wholly outside the box.
void CheckPlaced(const Cels& cels, int number) {
    for (const Image& cel : cels) {
        bool any = false;
        for (const RGBA& p : cel.pixels) any |= p.alpha != 0;
        if (!any) throw std::runtime_error("face piece " + std::to_string(number) + " has an empty cel");
    }
}

// Writes one section per kind, including empty ones, with lines of the form key=view. Torso lines
// also carry the range of clothing keys that fit: with ten garments per build these are 1-10,
// 11-20 and 21-30.
std::string PieceListText(const Catalogue& cat) {
    // The headings stand in the order of PieceType and are matched by position alone.
    static const char* const kSections[kPieceTypes] = {"TORSO", "CLOTHING", "HEAD", "LEYE", "REYE", "HAIR",
                                                        "NOSE", "MOUTH", "LBROW", "RBROW", "FACIALHAIR", "GLASSES"};
    std::string text = "; Face maker pieces: view numbers by kind, counted from 1.\r\n";
    for (int type = 0; type < kPieceTypes; ++type) {
        text += "[" + std::string(kSections[type]) + "]\r\n";
        const std::vector<int>& list = cat.lists[type];
        for (size_t i = 0; i < list.size(); ++i) {
            text += std::to_string(i + 1) + "=" + std::to_string(list[i]);
            if (type == kTorso)
                text += " " + std::to_string(cat.torsoClothing[i].first) + "-" +
                        std::to_string(cat.torsoClothing[i].second);
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace

// Stacks a head on the middle torso, head last so that it covers the top of the neck. `tone` must
// be a valid index into kSkinTones; one past the end would pick the shadow cel from the torso's
// list.
Image BlankFace(int tone) {
    Image out = TorsoCels(kTorsoShapes[1])[static_cast<size_t>(tone)];
    CompositeOver(out, HeadCel(kHeadShapes[0], kSkinTones[tone], 0));
    return out;
}

// A head in neutral stone colour with a short stub of neck, for showing pieces on something that
// is no skin tone.
Image MannequinHead() {
    const Colour stone{196, 204, 222};
    Image out = HeadCel(kHeadShapes[0], stone, 0, false);
    // The neck stops above the highest collar, so every neckline shows.
    Image neck = Draw([&](Canvas& c) {
        // The stub is 12 wide and runs from y = 40 to 50, the straight part of the neck in
        // TorsoPath.
        cairo_rectangle(c.cr(), kFaceCx - 6, 40, 12, 10);
        c.SetHorizontalGradient(kFaceCx - 6, kFaceCx + 6, {stone.Lighter(-0.1), stone, stone.Lighter(-0.3)});
        c.Fill();
    });
    // The head goes on top of the neck, which is why the neck's canvas is the one returned.
    CompositeOver(neck, out);
    return neck;
}

// Adds the pieces kind by kind and the lists last. View numbers come from the position in the
// style tables, so adding a style at the end of a table keeps the earlier numbers of that kind,
// except for clothing, where the garments repeat for each torso.
void AddFacePieces(Pack& pack) {
    Catalogue cat;
    auto addView = [&](int number, Cels cels) {
        // The check has to come before the cels are moved into the encoder, and it knows the
        // number to name in the error.
        CheckPlaced(cels, number);
        pack.Add(Pack::Kind::Prf, facekit::kPieceArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
    };
    auto list = [&](int type, int number) { cat.lists[type].push_back(number); };

    // Torsos, each with every garment cut to its shoulders.
    const Garment garments[] = {
        {Garment::kSuit, {40, 46, 66}, {170, 30, 44}},       {Garment::kTuxedo, {24, 24, 30}, {20, 20, 24}},
        {Garment::kCrew, {60, 110, 180}, {40, 80, 140}},     {Garment::kVNeck, {150, 40, 60}, {120, 28, 46}},
        {Garment::kScoop, {34, 140, 128}, {24, 110, 100}},   {Garment::kHoodie, {120, 126, 136}, {236, 236, 240}},
        {Garment::kPolo, {236, 236, 230}, {40, 60, 130}},    {Garment::kAloha, {230, 110, 40}, {250, 210, 80}},
        {Garment::kSuit, {110, 80, 56}, {60, 90, 160}},      {Garment::kScoop, {120, 40, 120}, {96, 28, 96}},
    };
    // Two counters run through all the torsos together: the index from 0 gives the view number,
    // the key from 1 the position in the clothing list. They advance once per garment and must
    // stay one apart.
    int clothingKey = 1, clothingIndex = 0;
    for (size_t t = 0; t < std::size(kTorsoShapes); ++t) {
        const int torso = PieceNumber(kTorso, int(t));
        addView(torso, TorsoCels(kTorsoShapes[t]));
        list(kTorso, torso);
        const int first = clothingKey;
        for (const Garment& g : garments) {
            const int number = PieceNumber(kClothing, clothingIndex++);
            addView(number, {GarmentCel(kTorsoShapes[t], g)});
            list(kClothing, number);
            ++clothingKey;
        }
        // The key has already moved past the last garment, so 1 is taken off: after the first
        // torso it stands at 11 and the pair is 1 and 10.
        cat.torsoClothing.push_back({first, clothingKey - 1});
    }

    // Heads: the resting view, then the jaw dropped one to three pixels.
    for (size_t h = 0; h < std::size(kHeadShapes); ++h) {
        const int head = PieceNumber(kHead, int(h));
        // The shadow is taken from the resting head in the first tone and reused for the dropped
        // jaws, so it does not move while the face talks.
        const Image shadow = SoftShadowOf(HeadCel(kHeadShapes[h], kSkinTones[0], 0));
        for (int drop = 0; drop <= facekit::kJawViews; ++drop)
            addView(head + drop, HeadView(kHeadShapes[h], drop, shadow));
        // Just the resting view is listed. The jaw views follow at head + 1 and up, so PieceNumber
        // must leave that many numbers free between heads.
        list(kHead, head);
    }

    // Eyes: the eye itself, the crease above it and a faint shade below.
    int eyeIndex = 0;
    for (const EyeStyle& e : kEyeStyles)
        for (const Colour& iris : kIrisColours) {
            for (int side : {-1, 1}) {
                // Both sides are filed under the same index, so entry n on the left and entry n on
                // the right are a matching pair of style and iris.
                const int type = side < 0 ? kLeftEye : kRightEye;
                const int number = PieceNumber(type, eyeIndex);
                const double cx = kFaceCx + side * kEyeDx;
                Cels eye;
                for (int cel = 0; cel < facekit::kEyeCels; ++cel) eye.push_back(EyeCel(e, iris, side, cel));
                // The main view holds the blink and glance cels; the crease and the shade at
                // number + 1 and + 2 have a single cel and stay still while the eye moves.
                addView(number, std::move(eye));
                addView(number + 1, {Draw([&](Canvas& c) {
                            cairo_move_to(c.cr(), cx - e.half + 0.5, kEyeY - e.height - 1);
                            cairo_curve_to(c.cr(), cx - 2, kEyeY - e.height - 3.2, cx + 2, kEyeY - e.height - 3.2,
                                           cx + e.half - 0.5, kEyeY - e.height - 1 - e.tilt);
                            c.SetColour(Colour{80, 40, 30, 60});
                            c.Stroke(0.7);
                        })});
                addView(number + 2, {Draw([&](Canvas& c) {
                            EllipsePath(c.cr(), cx, kEyeY + e.height + 1.2, e.half, 1.2);
                            RadialFill(c, cx, kEyeY + e.height + 1.2, e.half, Colour{80, 40, 60, 34},
                                       Colour{80, 40, 60, 0});
                        })});
                list(type, number);
            }
            // Advanced after both sides are done. The index comes to style * 3 + iris, so the
            // second style with the third colour is 5.
            ++eyeIndex;
        }

    // Brows: the hairs, a soft edge that moves with them, a light brow bone.
    int browIndex = 0;
    for (const BrowStyle& b : kBrowStyles)
        for (const Colour& colour : kBrowColours) {
            for (int side : {-1, 1}) {
                const int type = side < 0 ? kLeftBrow : kRightBrow;
                const int number = PieceNumber(type, browIndex);
                // The first two views have a cel per mood, drawn by one function, while the light
                // on the brow bone at number + 2 has one cel and does not follow the mood.
                addView(number, BrowView(b, colour, side, false));
                addView(number + 1, BrowView(b, colour, side, true));
                addView(number + 2, {Draw([&](Canvas& c) {
                            const double cx = kFaceCx + side * (kEyeDx + 0.5);
                            EllipsePath(c.cr(), cx, kBrowY + 2.6, b.half * 0.9, 1.3);
                            RadialFill(c, cx, kBrowY + 2.6, b.half * 0.9, theme::kWhite.WithAlpha(40),
                                       theme::kWhite.WithAlpha(0));
                        })});
                list(type, number);
            }
            ++browIndex;
        }

    // Hair: every style in every colour, grey for the styles it suits.
    int hairIndex = 0;
    for (int style = 0; style < kHairStyles; ++style)
        for (size_t colour = 0; colour < std::size(kHairColours); ++colour) {
            const bool grey = colour == 4;
            // Skipped combinations use up no index, so the hair numbers have no gaps: crop takes 0
            // to 4, swept 5 to 9, and long, which has no grey, 10 to 13. In all that makes 9 * 4 +
            // 4 = 40 pieces.
            if (grey && style != kCrop && style != kBalding && style != kBob && style != kSwept) continue;
            const int number = PieceNumber(kHair, hairIndex++);
            addView(number, HairView(static_cast<HairStyle>(style), kHairColours[colour]));
            list(kHair, number);
        }

    for (size_t n = 0; n < std::size(kNoseStyles); ++n) {
        const int number = PieceNumber(kNose, int(n));
        // The part is also the offset of the view, and only the first of the three is listed.
        for (int part = 0; part < 3; ++part) addView(number + part, NoseViews(kNoseStyles[n], part));
        list(kNose, number);
    }

    for (size_t m = 0; m < std::size(kMouthStyles); ++m) {
        const int number = PieceNumber(kMouth, int(m));
        Cels shapes;
        // The cels take the order of the table's rows, which is what JawDrop and the beards count
        // on.
        for (const MouthShape& s : kMouthShapes) shapes.push_back(MouthCel(kMouthStyles[m], s));
        addView(number, std::move(shapes));
        addView(number + 1, MouthHelper(kMouthStyles[m], 1));
        addView(number + 2, MouthHelper(kMouthStyles[m], 2));
        list(kMouth, number);
    }

    // Beards follow the mouth: one cel per talking shape.
    const std::pair<BeardStyle, Colour> beards[] = {
        {kMoustache, kHairColours[0]}, {kMoustache, kHairColours[1]}, {kMoustache, kHairColours[4]},
        {kGoatee, kHairColours[0]},    {kGoatee, kHairColours[2]},    {kGoatee, kHairColours[3]},
        {kFullBeard, kHairColours[0]}, {kFullBeard, kHairColours[1]}, {kFullBeard, kHairColours[2]},
        {kFullBeard, kHairColours[4]}, {kStubble, Colour{40, 30, 28}}, {kStubble, Colour{120, 80, 50}},
    };
    for (size_t b = 0; b < std::size(beards); ++b) {
        const int number = PieceNumber(kFacialHair, int(b));
        Cels cels;
        // Starts at cel 0 and runs through the same count as the mouth's, so one cel number suits
        // both views.
        for (int cel = 0; cel < facekit::kMouthCels; ++cel)
            cels.push_back(BeardCel(beards[b].first, beards[b].second, cel));
        addView(number, std::move(cels));
        list(kFacialHair, number);
    }

    // Glasses; the aviators catch the light now and then.
    for (size_t g = 0; g < std::size(kGlassesStyles); ++g) {
        const int number = PieceNumber(kGlasses, int(g));
        Cels cels;
        if (kGlassesStyles[g].frame == GlassesStyle::kAviator) {
            // The first four cels carry the light across at 0, 1/3, 2/3 and 1; the ones after that
            // are plain and make the pause between two sweeps.
            for (int cel = 0; cel < facekit::kGlintCels; ++cel)
                cels.push_back(GlassesCel(kGlassesStyles[g], cel < 4 ? cel / 3.0 : -1));
        } else {
            cels.push_back(GlassesCel(kGlassesStyles[g], -1));
        }
        addView(number, std::move(cels));
        list(kGlasses, number);
    }

    // The text can be made only now, when the lists and the clothing ranges are complete.
    const std::string text = PieceListText(cat);
    pack.Add(Pack::Kind::Prf, facekit::kPieceArchive, kResINI, facekit::kPieceList,
             std::vector<uint8_t>(text.begin(), text.end()));
    // The older list names no pieces: nothing of the silent packages ships.
    const std::string older = "; Older face maker pieces: none ship with this program.\r\n[TORSO]\r\n[HEAD]\r\n";
    // Packed under its own number with two empty sections, so a reader that looks for this list
    // finds one without entries.
    pack.Add(Pack::Kind::Prf, facekit::kPieceArchive, kResINI, facekit::kOlderPieceList,
             std::vector<uint8_t>(older.begin(), older.end()));
}
