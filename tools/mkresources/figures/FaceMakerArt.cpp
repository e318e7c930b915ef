// The face maker's screen: a gallery of twelve piece slots with page
// buttons across the top, the piece tabs down the left, a move pad, the
// stage where the face is built, skin tones, pair modes and the action
// buttons on the right. Views the dialog places at (0, 0) carry their
// screen position in their cel offsets.

#include <cairo.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "mkresources/figures/FaceKit.h"
#include "mkresources/figures/FacePieces.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

// Paints the pictures of a 640 by 480 face-building screen and packs them as sprites under the
// view numbers that facekit gives. AddFaceMakerViews drives it: it asks the drawing helpers for
// lists of cels and hands those with a fixed home to `placed`, after PlaceAt has turned the
// position into clear margin, and the rest to `fixed`. Two-way buttons take their cel order from
// RadioCels, and most small controls start from Chip. The layout constants are read both by
// Background and by the controls on top of it, but some panels in Background have plain numbers
// that must be changed by hand.
constexpr int kScreenW = 640;
constexpr int kScreenH = 480;
// The dialog puts the move and skin-tone buttons 10 pixels up.
constexpr int kRaised = 10;

// Screen layout.
constexpr int kTabX = 8, kTabY = 229, kTabW = 140, kTabH = 24, kTabStep = 25;
// The centre is kept as doubles for the ring in Background, while the arrows and the medallion cut
// it to int before placing themselves. Keep it a whole number, or the ring and the buttons will no
// longer share a centre.
constexpr double kPadCx = 202, kPadCy = 286;
// The stage is centred across the screen: 252 + 136 / 2 is 320, the same x that the spotlight
// gradient and the title use as plain numbers in Background.
constexpr int kStageX = 252, kStageY = 230, kStageW = 136, kStageH = 158;
// The panel must hold two columns of 36-pixel buttons at a step of 40 and two rows of 34 at a step
// of 36, as SkinButton lays them out.
constexpr int kSkinX = 394, kSkinY = 228, kSkinW = 92, kSkinH = 94;
constexpr int kPairX = 394, kPairY = 326, kPairW = 92, kPairH = 90;
constexpr int kActionX = facekit::kActionX, kActionY = facekit::kActionY, kActionW = facekit::kActionWidth,
              kActionH = facekit::kActionHeight, kActionStep = facekit::kActionStep;
constexpr int kSideButtonX = 156, kSideButtonW = 92, kSideButtonH = 24;

const Colour kPanelTop{30, 44, 92};
const Colour kPanelBottom{16, 24, 56};

// A picture placed at (x, y) of the screen: trimmed when encoded, so the
// cel's offset is its place.
Image PlaceAt(const Image& image, int x, int y) {
    // The canvas is just large enough to hold the picture at its place, with clear margin to the
    // left and above. A 92 x 24 button at (156, 338) becomes a 248 x 362 image whose first opaque
    // pixels tell the encoder the position. Both x and y must be zero or more, since a negative
    // place would shrink the canvas and cut the picture.
    Image out(x + image.width, y + image.height);
    CompositeOver(out, image, x, y);
    return out;
}

// One position serves the whole list, so the states of a button stay in register when they are
// swapped for one another.
std::vector<Image> PlaceAll(const std::vector<Image>& cels, int x, int y) {
    std::vector<Image> out;
    for (const Image& cel : cels) out.push_back(PlaceAt(cel, x, y));
    return out;
}

// A line of text centred on (cx, cy).
void CentredText(Canvas& c, FontLibrary& fonts, const char* file, int size, const std::u32string& text, double cx,
                 double cy, const Colour& colour) {
    // The size is set before each line is rendered, and before CapHeight is read, because the same
    // face is asked for at several sizes on this screen.
    FontFace& face = fonts.Face(file);
    face.SetPixelSize(size);
    const TextMask m = RenderLine(face, text);
    const double capTop = m.baseline - face.CapHeight();
    // Rounding to whole pixels lets the coverage mask land on the pixel grid, so the small
    // lettering is not smeared across two columns or rows.
    const double x = std::round(cx - m.width / 2.0);
    // Centring goes by the capitals, not by the mask's full height, so a word with descenders sits
    // level with one without. With a baseline at 12 and capitals 8 high, capTop is 4 and their
    // middle 8; for cy = 20 the mask then starts at y = 12.
    const double y = std::round(cy - (capTop + m.baseline) / 2.0);
    c.DrawMask(m.coverage, m.width, m.height, x, y, colour);
}

// Works as CentredText does in height, but x is the left edge of the mask, so labels in a column
// line up whatever their length.
void LeftText(Canvas& c, FontLibrary& fonts, const char* file, int size, const std::u32string& text, double x,
              double cy, const Colour& colour) {
    FontFace& face = fonts.Face(file);
    face.SetPixelSize(size);
    const TextMask m = RenderLine(face, text);
    const double capTop = m.baseline - face.CapHeight();
    c.DrawMask(m.coverage, m.width, m.height, std::round(x), std::round(cy - (capTop + m.baseline) / 2.0), colour);
}

// ---- icons of the kinds of piece -------------------------------------------

enum Kind { kHeadKind, kTorsoKind, kEyesKind, kBrowsKind, kNoseKind, kMouthKind, kHairKind, kClothesKind,
            kGlassesKind, kBeardKind };

// An icon about 20 pixels across, centred on (cx, cy).
void KindIcon(Canvas& c, Kind kind, double cx, double cy, const Colour& ink) {
    // The shapes below use coordinates around (0, 0), which the translation moves to the wanted
    // centre. The ink is set once and has to last through the strokes and fills of a kind; the
    // save and restore keep the shift and the round line caps from leaking into the caller's later
    // drawing.
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    c.SetColour(ink);
    switch (kind) {
        case kHeadKind:
            EllipsePath(cr, 0, 0, 6.5, 8.5);
            c.Stroke(1.6);
            EllipsePath(cr, -7.5, 0.5, 1.6, 2.6);
            EllipsePath(cr, 7.5, 0.5, 1.6, 2.6);
            cairo_fill(cr);
            break;
        case kTorsoKind:
            cairo_move_to(cr, -10, 9);
            cairo_curve_to(cr, -10, 1, -6, -1, -3, -2);
            cairo_line_to(cr, -3, -7);
            cairo_line_to(cr, 3, -7);
            cairo_line_to(cr, 3, -2);
            cairo_curve_to(cr, 6, -1, 10, 1, 10, 9);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case kEyesKind:
            // A side of -1 or 1 multiplies the x values, so one set of numbers draws both halves
            // of a mirrored pair. The other icons with pairs do the same.
            for (int side : {-1, 1}) {
                EllipsePath(cr, side * 5, 0, 4.2, 2.8);
                c.Stroke(1.3);
                EllipsePath(cr, side * 5, 0, 1.6, 1.6);
                cairo_fill(cr);
            }
            break;
        case kBrowsKind:
            for (int side : {-1, 1}) {
                cairo_move_to(cr, side * 1.5, -1);
                cairo_curve_to(cr, side * 4, -4, side * 7, -4, side * 9.5, -1.5);
            }
            c.Stroke(2.4);
            for (int side : {-1, 1}) EllipsePath(cr, side * 5, 4, 2.6, 1.4);
            cairo_fill(cr);
            break;
        case kNoseKind:
            cairo_move_to(cr, 0, -8);
            cairo_curve_to(cr, 1, -3, 4, 2, 4, 4);
            cairo_curve_to(cr, 4, 7, 0, 7, -2, 6);
            c.Stroke(1.7);
            EllipsePath(cr, -4, 5, 1.4, 1);
            cairo_fill(cr);
            break;
        case kMouthKind:
            cairo_move_to(cr, -9, -1);
            cairo_curve_to(cr, -4, -5, -1, -4, 0, -2.6);
            cairo_curve_to(cr, 1, -4, 4, -5, 9, -1);
            cairo_curve_to(cr, 5, 6, -5, 6, -9, -1);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case kHairKind:
            cairo_move_to(cr, -9, 8);
            cairo_curve_to(cr, -11, -4, -6, -9, 0, -9);
            cairo_curve_to(cr, 6, -9, 11, -4, 9, 8);
            cairo_curve_to(cr, 7, 2, 5, -2, 0, -2);
            cairo_curve_to(cr, -5, -2, -7, 2, -9, 8);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case kClothesKind:
            cairo_move_to(cr, -3.5, -8);
            cairo_line_to(cr, -10, -5);
            cairo_line_to(cr, -8, 0);
            cairo_line_to(cr, -6, -1);
            cairo_line_to(cr, -6, 8);
            cairo_line_to(cr, 6, 8);
            cairo_line_to(cr, 6, -1);
            cairo_line_to(cr, 8, 0);
            cairo_line_to(cr, 10, -5);
            cairo_line_to(cr, 3.5, -8);
            cairo_curve_to(cr, 2, -5.5, -2, -5.5, -3.5, -8);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
        case kGlassesKind:
            for (int side : {-1, 1}) EllipsePath(cr, side * 5, 0, 4, 3.4);
            // Lenses, bridge and temples are gathered into one path, so that a single stroke gives
            // the whole frame the same weight and ink.
            cairo_move_to(cr, -1.2, -0.5);
            cairo_curve_to(cr, -0.5, -1.6, 0.5, -1.6, 1.2, -0.5);
            cairo_move_to(cr, -9, -0.5);
            cairo_line_to(cr, -10.5, -2);
            cairo_move_to(cr, 9, -0.5);
            cairo_line_to(cr, 10.5, -2);
            c.Stroke(1.5);
            break;
        case kBeardKind:
            cairo_move_to(cr, 0, -3);
            cairo_curve_to(cr, 3, -5, 8, -4, 10, 1);
            cairo_curve_to(cr, 7, -0.5, 3, 0, 0, -0.5);
            cairo_curve_to(cr, -3, 0, -7, -0.5, -10, 1);
            cairo_curve_to(cr, -8, -4, -3, -5, 0, -3);
            cairo_close_path(cr);
            cairo_fill(cr);
            cairo_move_to(cr, -5, 3);
            cairo_curve_to(cr, -4, 9, 4, 9, 5, 3);
            cairo_curve_to(cr, 2, 4.5, -2, 4.5, -5, 3);
            cairo_close_path(cr);
            cairo_fill(cr);
            break;
    }
    cairo_restore(cr);
}

// ---- buttons -----------------------------------------------------------------

// The four button states with a word laid on them.
std::vector<Image> WordButton(FontLibrary& fonts, const std::u32string& word, int w, int h, bool primary, int size) {
    // The cels come from DrawPushButton in state order and are replaced one by one with a copy
    // that carries the word. The inks table is indexed by the same number, so it needs an entry
    // for each cel that DrawPushButton returns.
    std::vector<Image> cels = DrawPushButton(w, h, primary);
    const Colour inks[4] = {kWhite, kGoldLight, Colour{130, 134, 150}, kWhite};
    for (size_t i = 0; i < cels.size(); ++i) {
        Canvas c(w, h);
        c.DrawImage(cels[i], 0, 0);
        // In state 1 the word moves one pixel right and down together with its shadow, which makes
        // the button look pushed in.
        const double dy = i == 1 ? 1 : 0;
        // The centre is taken over w - 2 and h - 2, a pixel up and left of the true middle. On a
        // 92 x 24 button at rest the word is centred on (45, 11) and its shadow on (45, 12); in
        // state 1 they move to (46, 12) and (46, 13). The greyed state 2 gets no shadow, so it
        // looks flat.
        if (i != 2) CentredText(c, fonts, kSansBold, size, word, (w - 2) / 2.0 + dy, (h - 2) / 2.0 + dy + 1,
                                kBlack.WithAlpha(110));
        CentredText(c, fonts, kSansBold, size, word, (w - 2) / 2.0 + dy, (h - 2) / 2.0 + dy, inks[i]);
        cels[i] = c.ToImage();
    }
    return cels;
}

// A rounded chip in one of the four states, selected or not (for radio
// buttons: cels 0-3 plain, 4-7 selected).
Image Chip(int w, int h, double radius, int state, bool selected) {
    // The order of the state tests matters: the swap for state 1 works on the colours that
    // `selected` chose, while state 2 replaces them outright. A greyed chip therefore has the same
    // body whether selected or not, and just its border still tells the two apart.
    Canvas c(w, h);
    Colour top = selected ? kGoldLight : Colour{64, 84, 150};
    Colour bottom = selected ? kGoldDeep : Colour{30, 44, 96};
    // Swapping the gradient's ends puts the dark colour on top, which reads as a hollow instead of
    // a bulge.
    if (state == 1) std::swap(top, bottom);
    if (state == 2) top = Colour{120, 124, 140}, bottom = Colour{90, 94, 110};
    if (state == 3) top = top.Lighter(0.2), bottom = bottom.Lighter(0.15);
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, radius);
    c.SetVerticalGradient(0, h, {top, bottom});
    // The path is kept after the fill so that the border follows exactly the same rounded
    // rectangle.
    cairo_fill_preserve(c.cr());
    c.SetColour(selected || state == 3 ? kGoldLight : Colour{14, 20, 48});
    c.Stroke(1);
    // The gloss over the upper half belongs to a raised surface, so the sunk state goes without
    // it.
    if (state != 1) {
        c.RoundedRect(2, 1.5, w - 4, h / 2.0 - 1, radius - 1);
        c.SetVerticalGradient(1, h / 2.0, {kWhite.WithAlpha(70), kWhite.WithAlpha(8)});
        c.Fill();
    }
    return c.ToImage();
}

// Fixes the cel order for two-way buttons: the plain states first, then the selected ones. With
// four states, state 3 of the selected set is cel 4 + 3 = 7. The callbacks draw one cel at a time
// and need not know the order.
std::vector<Image> RadioCels(const std::function<Image(int state, bool selected)>& draw) {
    std::vector<Image> cels;
    for (bool selected : {false, true})
        for (int state = 0; state < kit::kButtonCels; ++state) cels.push_back(draw(state, selected));
    return cels;
}

std::vector<Image> ArrowButton(int w, int h, double angle) {
    std::vector<Image> cels;
    for (int state = 0; state < kit::kButtonCels; ++state) {
        Canvas c(w, h);
        c.DrawImage(Chip(w, h, 6, state, false), 0, 0);
        cairo_t* cr = c.cr();
        cairo_save(cr);
        // The comparison counts as 0 or 1, so in state 1 the arrow shifts one pixel right and down
        // with the pressed chip.
        cairo_translate(cr, w / 2.0 + (state == 1), h / 2.0 + (state == 1));
        // At angle 0 the tip is at (0, -6) and points up. With y running down the screen, a
        // positive angle turns clockwise, so a quarter turn of M_PI / 2 carries the tip to (6, 0),
        // pointing right.
        cairo_rotate(cr, angle);
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, 6, 3.5);
        cairo_line_to(cr, -6, 3.5);
        cairo_close_path(cr);
        // The path survives cairo_restore, because cairo holds its points already transformed.
        // Restoring here ends the rotation before the colour is set and the triangle filled.
        cairo_restore(cr);
        c.SetColour(state == 2 ? Colour{160, 164, 178} : state == 3 ? kGoldLight : kWhite);
        c.Fill();
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- gallery slots -----------------------------------------------------------

std::vector<Image> PieceButtonCels() {
    using facekit::kSlotHeight;
    using facekit::kSlotWidth;
    std::vector<Image> cels;
    for (int state = 0; state < kit::kButtonCels; ++state) {
        Canvas c(kSlotWidth, kSlotHeight);
        cairo_t* cr = c.cr();
        c.RoundedRect(0.5, 0.5, kSlotWidth - 1, kSlotHeight - 1, 6);
        // The glow runs from a small circle at y = 30 to a large one centred at y = 40, so the
        // light seems to fall on the upper middle of the slot. These are fixed pixel values and do
        // not follow a change of the slot's height.
        cairo_pattern_t* p = cairo_pattern_create_radial(kSlotWidth / 2.0, 30, 6, kSlotWidth / 2.0, 40, 70);
        const Colour inner = state == 1 ? Colour{255, 244, 206} : state == 2 ? Colour{150, 154, 166}
                             : state == 3 ? Colour{236, 242, 255} : Colour{206, 218, 242};
        const Colour outer = state == 1 ? Colour{214, 164, 70} : state == 2 ? Colour{96, 100, 114}
                             : state == 3 ? Colour{120, 146, 210} : Colour{88, 110, 170};
        cairo_pattern_add_color_stop_rgb(p, 0, inner.r / 255.0, inner.g / 255.0, inner.b / 255.0);
        cairo_pattern_add_color_stop_rgb(p, 1, outer.r / 255.0, outer.g / 255.0, outer.b / 255.0);
        cairo_set_source(cr, p);
        cairo_fill_preserve(cr);
        // The fill is done and cairo holds its own reference for as long as the pattern is the
        // source, so ours is given up here, once per state.
        cairo_pattern_destroy(p);
        c.SetColour(state == 1 ? kGold : state == 3 ? kWhite : Colour{14, 20, 48});
        c.Stroke(state == 1 ? 2 : 1);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A rim of `colour` around the opaque shape of `image`, `width` pixels out.
Image Rim(const Image& image, const Colour& colour, int width) {
    // Works pixel by pixel: a pixel outside the shape searches the square around it for solid
    // pixels within a circle of `width`, and the nearest gives the strongest rim. For width 2 a
    // neighbour one step away gives 255 - 30 = 225, and one two steps away 195. The rim is limited
    // to the image's own size, so the shape needs clear pixels around it.
    Image out(image.width, image.height);
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            // Alpha 128 divides shape from surroundings here and in the search below. Solid pixels
            // are passed over, since the image laid on top at the end hides them.
            if (image.At(x, y).alpha >= 128) continue;
            int best = 0;
            for (int dy = -width; dy <= width; ++dy)
                for (int dx = -width; dx <= width; ++dx)
                    if (image.Contains(x + dx, y + dy) && image.At(x + dx, y + dy).alpha >= 128 &&
                        dx * dx + dy * dy <= width * width)
                        best = std::max(best, 255 - 60 * std::max(std::abs(dx), std::abs(dy)) / width);
            if (best > 0)
                out.At(x, y) = RGBA{uint8_t(colour.r), uint8_t(colour.g), uint8_t(colour.b),
                                    uint8_t(best * colour.a / 255)};
        }
    // Laying the image over its rim lets the half-clear edge pixels blend into the rim colour, so
    // no gap shows between the two.
    CompositeOver(out, image);
    return out;
}

// The cels run tone by tone within a look: first the plain faces, then the gold-rimmed, then the
// white-rimmed. The cel for a tone is look * kSkinTones + tone, so with four tones the gold rim of
// tone 2 is cel 4 + 2 = 6.
std::vector<Image> SlotFrameCels() {
    std::vector<Image> plain, selected, lit;
    for (int tone = 0; tone < facekit::kSkinTones; ++tone) {
        Image face(facekit::kSlotWidth, facekit::kSlotHeight);
        // The face is set in by one pixel so that it lies inside the border that PieceButtonCels
        // draws.
        CompositeOver(face, BlankFace(tone), 1, 1);
        plain.push_back(face);
        selected.push_back(Rim(face, kGold, 2));
        // The rim's alpha is scaled by the colour's own: at width 1 the strength is 195, and 195 *
        // 200 / 255 leaves 152.
        lit.push_back(Rim(face, kWhite.WithAlpha(200), 1));
    }
    std::vector<Image> cels = plain;
    cels.insert(cels.end(), selected.begin(), selected.end());
    cels.insert(cels.end(), lit.begin(), lit.end());
    return cels;
}

// ---- the background ----------------------------------------------------------

void Panel(Canvas& c, double x, double y, double w, double h, bool inset) {
    // The half-pixel inset puts the middle of a one-pixel stroke in the middle of a pixel, which
    // keeps the border crisp. An inset panel runs from darker at the top to lighter at the foot,
    // so it looks hollow; the others run the opposite way.
    c.RoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, 8);
    c.SetVerticalGradient(y, y + h, inset ? std::initializer_list<Colour>{kPanelBottom.Lighter(-0.3), kPanelBottom}
                                          : std::initializer_list<Colour>{kPanelTop, kPanelBottom});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold.WithAlpha(150));
    c.Stroke(1);
    c.RoundedRect(x + 2, y + 2, w - 4, h - 4, 6.5);
    c.SetColour(kWhite.WithAlpha(inset ? 10 : 24));
    c.Stroke(1);
}

Image Background(FontLibrary& fonts) {
    Canvas c(kScreenW, kScreenH);
    cairo_t* cr = c.cr();
    cairo_pattern_t* p = cairo_pattern_create_radial(320, 300, 30, 320, 300, 480);
    cairo_pattern_add_color_stop_rgb(p, 0, 52 / 255.0, 62 / 255.0, 120 / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 10 / 255.0, 14 / 255.0, 36 / 255.0);
    cairo_set_source(cr, p);
    cairo_paint(cr);
    cairo_pattern_destroy(p);
    c.SetColour(kWhite.WithAlpha(8));
    // The lines start a full screen height to the left, so that the slanting ones also reach the
    // lower left corner: the one from (-480, 0) arrives at (0, 480). They are stroked as one path,
    // so the faint white does not double where two lines cross.
    for (int k = -kScreenH; k < kScreenW + kScreenH; k += 32) {
        cairo_move_to(cr, k, 0);
        cairo_line_to(cr, k + kScreenH, kScreenH);
        cairo_move_to(cr, k, kScreenH);
        cairo_line_to(cr, k + kScreenH, 0);
    }
    c.Stroke(1);

    // The gallery, with the page strip and page text along its foot.
    Panel(c, 4, 1, 632, 222, true);
    c.RoundedRect(262, 200, 116, 21, 10);
    c.SetColour(kBlack.WithAlpha(90));
    c.Fill();

    Panel(c, 4, 226, 148, 252, false);
    // The move pad: a ring the four arrows sit on.
    Panel(c, 152, 226, 98, 166, false);
    EllipsePath(cr, kPadCx, kPadCy, 40, 40);
    c.SetColour(kBlack.WithAlpha(70));
    cairo_fill_preserve(cr);
    c.SetColour(kGold.WithAlpha(90));
    c.Stroke(1.2);

    // The stage: a portrait frame with a spotlight.
    c.RoundedRect(kStageX, kStageY, kStageW, kStageH, 10);
    // The inner circle sits 20 pixels above the outer one, which pulls the brightest spot up to
    // where the face will stand.
    p = cairo_pattern_create_radial(320, 300, 10, 320, 320, 110);
    cairo_pattern_add_color_stop_rgb(p, 0, 250 / 255.0, 240 / 255.0, 214 / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 0.55, 170 / 255.0, 150 / 255.0, 130 / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, 60 / 255.0, 52 / 255.0, 70 / 255.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // The 3-pixel gold line runs 2.5 pixels outside the stage, so it covers 1 to 4 pixels beyond
    // the edge and leaves the stage itself free.
    c.RoundedRect(kStageX - 2.5, kStageY - 2.5, kStageW + 5, kStageH + 5, 12);
    c.SetVerticalGradient(kStageY, kStageY + kStageH, {kGoldLight, kGoldDeep, kGold});
    c.Stroke(3);
    c.RoundedRect(kStageX + 0.5, kStageY + 0.5, kStageW - 1, kStageH - 1, 10);
    c.SetColour(kBlack.WithAlpha(120));
    c.Stroke(1);

    Panel(c, kSkinX, kSkinY, kSkinW, kSkinH, false);
    LeftText(c, fonts, kSansBold, 11, U"Skin", kSkinX + 8, kSkinY + 11, kGoldLight);
    Panel(c, 490, 226, 146, 252, false);

    // The title under the stage.
    CentredText(c, fonts, kSerifBold, 24, U"Face Maker", 321, 460, kBlack.WithAlpha(140));
    CentredText(c, fonts, kSerifBold, 24, U"Face Maker", 320, 459, kGoldLight);
    return c.ToImage();
}

// ---- the smaller pieces --------------------------------------------------------

std::vector<Image> Tabs(FontLibrary& fonts, int index, Kind kind, const std::u32string& word) {
    // Tabs stack 25 pixels apart: index 9 starts at 229 + 225 = 454 and ends at 478, exactly the
    // foot of the panel that Background draws from 226 with height 252. Another tab would need a
    // smaller step.
    return PlaceAll(RadioCels([&](int state, bool selected) {
                        Canvas c(kTabW, kTabH);
                        c.DrawImage(Chip(kTabW, kTabH, 7, state, selected), 0, 0);
                        // Selection is tested before the greyed state, so a selected tab keeps
                        // dark lettering on gold in any state.
                        const Colour ink = selected ? kNavyDark : state == 2 ? Colour{170, 174, 190} : kWhite;
                        KindIcon(c, kind, 17, kTabH / 2.0, selected ? kNavyDark : kGoldLight);
                        LeftText(c, fonts, kSansBold, 12, word, 34, kTabH / 2.0, ink);
                        return c.ToImage();
                    }),
                    kTabX, kTabY + index * kTabStep);
}

// The cel number is the value in Kind, not the tab's position: the torso is the first tab but cel
// 1 here. A new kind has to be added to the enum, to KindIcon and to the count in facekit
// together.
std::vector<Image> IndicatorCels() {
    std::vector<Image> cels;
    for (int kind = 0; kind < facekit::kIndicatorCels; ++kind) {
        Canvas c(36, 36);
        EllipsePath(c.cr(), 18, 18, 16.5, 16.5);
        c.SetVerticalGradient(0, 36, {kGoldLight, kGoldDeep});
        cairo_fill_preserve(c.cr());
        c.SetColour(kNavyDark);
        c.Stroke(1);
        EllipsePath(c.cr(), 18, 18, 13, 13);
        c.SetVerticalGradient(4, 32, {kNavyLight, kNavyDark});
        c.Fill();
        KindIcon(c, static_cast<Kind>(kind), 18, 18, kWhite);
        // Half of the 36-pixel medallion is taken off the pad's centre, giving (184, 268). Unlike
        // the arrows it gets no kRaised.
        cels.push_back(PlaceAt(c.ToImage(), int(kPadCx) - 18, int(kPadCy) - 18));
    }
    return cels;
}

std::vector<Image> SkinButton(int tone) {
    // These colours repeat kSkinTones in FacePieces.cpp, in the same order. Change both tables
    // together, or the button will promise another tone than the faces show.
    const Colour skins[4] = {{248, 218, 196}, {234, 188, 152}, {196, 140, 100}, {124, 82, 56}};
    // Tones fill the grid row by row. Tone 3 goes to column 1 and row 1: x = 394 + 8 + 40 = 442
    // and y = 228 + 22 + 36 = 286, to which kRaised is added when the cels are placed.
    const int x = kSkinX + 8 + (tone % 2) * 40, y = kSkinY + 22 + (tone / 2) * 36;
    return PlaceAll(RadioCels([&](int state, bool selected) {
                        Canvas c(36, 34);
                        EllipsePath(c.cr(), 18, 17, 15, 15);
                        c.SetColour(kBlack.WithAlpha(90));
                        cairo_fill(c.cr());
                        EllipsePath(c.cr(), 18 + (state == 1), 16 + (state == 1), 14, 14);
                        Colour skin = state == 2 ? Mix(skins[tone], Colour{128, 128, 128}, 0.6) : skins[tone];
                        c.SetVerticalGradient(2, 30, {skin.Lighter(0.25), skin, skin.Lighter(-0.2)});
                        cairo_fill_preserve(c.cr());
                        c.SetColour(selected ? kGold : state == 3 ? kWhite : kNavyDark);
                        c.Stroke(selected ? 2.5 : 1.2);
                        if (selected) {
                            cairo_move_to(c.cr(), 12, 16);
                            cairo_line_to(c.cr(), 16.5, 21);
                            cairo_line_to(c.cr(), 25, 11);
                            cairo_set_line_cap(c.cr(), CAIRO_LINE_CAP_ROUND);
                            // The tick is dark on the two lighter skins and white on the two
                            // darker ones, so that it stands out on either.
                            c.SetColour(tone < 2 ? kNavyDark : kWhite);
                            c.Stroke(2.4);
                        }
                        return c.ToImage();
                    }),
                    x, y + kRaised);
}

// A view of its own, because Background leaves this corner bare. The colours are those of a raised
// Panel, drawn here from the canvas's own origin.
Image PairPanel(FontLibrary& fonts) {
    Canvas c(kPairW, kPairH);
    c.RoundedRect(0.5, 0.5, kPairW - 1, kPairH - 1, 8);
    c.SetVerticalGradient(0, kPairH, {kPanelTop, kPanelBottom});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold.WithAlpha(150));
    c.Stroke(1);
    LeftText(c, fonts, kSansBold, 11, U"Which side", 8, 10, kGoldLight);
    return PlaceAt(c.ToImage(), kPairX, kPairY);
}

// Left, right or both: two small eyes, the chosen ones lit.
std::vector<Image> PairButton(FontLibrary& fonts, int mode, const std::u32string& word) {
    constexpr int w = 80, h = 20;
    return PlaceAll(RadioCels([&](int state, bool selected) {
                        Canvas c(w, h);
                        c.DrawImage(Chip(w, h, 6, state, selected), 0, 0);
                        for (int side = 0; side < 2; ++side) {
                            // Modes 0 and 1 light the eye of the same number, and mode 2 lights
                            // both. The unlit eye is still outlined faintly, so the pair can be
                            // recognised.
                            const bool lit = mode == 2 || mode == side;
                            EllipsePath(c.cr(), 11 + side * 12, h / 2.0, 4.6, 3);
                            c.SetColour(lit ? (selected ? kNavyDark : kWhite) : kWhite.WithAlpha(60));
                            c.Stroke(1.2);
                            if (lit) {
                                EllipsePath(c.cr(), 11 + side * 12, h / 2.0, 1.6, 1.6);
                                c.Fill();
                            }
                        }
                        LeftText(c, fonts, kSansBold, 11, word, 34, h / 2.0,
                                 selected ? kNavyDark : state == 2 ? Colour{170, 174, 190} : kWhite);
                        return c.ToImage();
                    }),
                    kPairX + 6, kPairY + 22 + mode * 22);
}

std::vector<Image> PageButtonCels() {
    return RadioCels([](int state, bool selected) { return Chip(26, 16, 5, state, selected); });
}

// Returns the head and then its shadow. The canvas has one extra row on top, and the head is laid
// one row down to make up for the dialog's shift.
std::vector<Image> MannequinCels() {
    // The dialog draws it one pixel above the face box.
    Image head(facekit::kBoxWidth, facekit::kBoxHeight + 1);
    CompositeOver(head, MannequinHead(), 0, 1);
    return {head, DropShadow(head, 1, 1, 2, 90)};
}

}  // namespace

void AddFaceMakerViews(Pack& pack, FontLibrary& fonts) {
    // Takes cels that already carry their screen position as clear margin. A list that has not
    // been through PlaceAll would end up at the corner of the screen.
    auto placed = [&](int number, std::vector<Image> cels) {
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
    };
    auto fixed = [&](int number, std::vector<Image> cels) {
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodeSprite(std::move(cels)));
    };
    fixed(facekit::kBackground, {Background(fonts)});

    // Actions down the right.
    const std::pair<int, const char32_t*> actions[] = {
        {facekit::kRandomButton, U"Random Face"}, {facekit::kNewButton, U"New Face"},
        {facekit::kLoadButton, U"Load"},          {facekit::kSaveButton, U"Save"},
        {facekit::kHelpButton, U"Help"},          {facekit::kCloseButton, U"Close"}};
    // The order of the table is the order down the screen, since the index sets the y. Save and
    // Random Face get the primary look.
    for (size_t i = 0; i < std::size(actions); ++i) {
        const bool primary = actions[i].first == facekit::kSaveButton || actions[i].first == facekit::kRandomButton;
        placed(actions[i].first, PlaceAll(WordButton(fonts, actions[i].second, kActionW, kActionH, primary, 13),
                                          kActionX, kActionY + int(i) * kActionStep));
    }
    placed(facekit::kCentreButton,
           PlaceAll(WordButton(fonts, U"Center", kSideButtonW, kSideButtonH, false, 12), kSideButtonX, 338));
    placed(facekit::kRemoveButton,
           PlaceAll(WordButton(fonts, U"Remove", kSideButtonW, kSideButtonH, false, 12), kSideButtonX, 364));

    // The move pad around the current piece's medallion.
    const double up = -M_PI * 0, down = M_PI, left = -M_PI / 2, right = M_PI / 2;
    // The four move buttons are numbered up, down, left, right. Before kRaised is added, each
    // arrow covers the band from 22 to 48 pixels away from the pad's centre: the upper one starts
    // at 286 - 48 = 238 and, being 26 high, ends at 264. The side arrows swap width and height.
    placed(facekit::kMoveButtons[0], PlaceAll(ArrowButton(30, 26, up), int(kPadCx) - 15, int(kPadCy) - 48 + kRaised));
    placed(facekit::kMoveButtons[1], PlaceAll(ArrowButton(30, 26, down), int(kPadCx) - 15, int(kPadCy) + 22 + kRaised));
    placed(facekit::kMoveButtons[2], PlaceAll(ArrowButton(26, 30, left), int(kPadCx) - 48, int(kPadCy) - 15 + kRaised));
    placed(facekit::kMoveButtons[3], PlaceAll(ArrowButton(26, 30, right), int(kPadCx) + 22, int(kPadCy) - 15 + kRaised));
    placed(facekit::kPieceIndicator, IndicatorCels());

    for (int tone = 0; tone < facekit::kSkinTones; ++tone)
        placed(facekit::kSkinToneButtons[static_cast<size_t>(tone)], SkinButton(tone));

    placed(facekit::kPairPanel, {PairPanel(fonts)});
    const char32_t* pairWords[] = {U"Left", U"Right", U"Both"};
    for (int mode = 0; mode < 3; ++mode)
        placed(facekit::kPairButtons[static_cast<size_t>(mode)], PairButton(fonts, mode, pairWords[mode]));

    // Tabs, in the dialog's order of piece types.
    const std::pair<Kind, const char32_t*> tabs[facekit::kTabs] = {
        {kTorsoKind, U"Body"}, {kClothesKind, U"Clothes"}, {kHeadKind, U"Head"},   {kEyesKind, U"Eyes"},
        {kHairKind, U"Hair"},  {kNoseKind, U"Nose"},       {kMouthKind, U"Mouth"}, {kBrowsKind, U"Brows"},
        {kBeardKind, U"Beard"}, {kGlassesKind, U"Glasses"}};
    // View numbers run on from kFirstTab in the order of the table. The table is sized by
    // facekit::kTabs, so raising that count without adding an entry would leave a null word here.
    for (int i = 0; i < facekit::kTabs; ++i)
        placed(facekit::kFirstTab + i, Tabs(fonts, i, tabs[i].first, tabs[i].second));

    // The gallery: slots, their face frames, pages.
    fixed(facekit::kPieceButton, PieceButtonCels());
    // Slots, frames and page buttons are encoded without a place of their own, because one picture
    // has to serve at several spots.
    fixed(facekit::kSlotFrame, SlotFrameCels());
    fixed(facekit::kPageButton, PageButtonCels());
    placed(facekit::kPreviousPage, PlaceAll(ArrowButton(20, 16, left), 4, 178));
    placed(facekit::kNextPage, PlaceAll(ArrowButton(20, 16, right), 614, 178));
    placed(facekit::kMannequin, MannequinCels());
}
