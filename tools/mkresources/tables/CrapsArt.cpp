// The craps table: a green felt layout in a padded mahogany rail over a dark
// casino floor, with the numbers' boxes, come and field, the line bets, the
// big 6 and 8 and the centre's proposition bets; the areas' clickable
// shapes and their glowing highlights, the dice tumbling and at rest, the
// big dice, the puck, the shooter's hand, the stickman's sweep, the
// markers and the chips. Every place comes from the table's own layout.

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "mkresources/tables/BlackjackTableFamily.h"
#include "mkresources/tables/CrapsArt.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/casino/ChipArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "games/craps/CrapsLayout.h"

namespace {

using namespace theme;
namespace cl = crapslayout;

// Canvas size for the background, the table and the moving or placed pieces, from area shapes to
// hand and sweep. Sharing one size lets them all draw straight in layout coordinates, so a shape
// cut for an area lands on the box printed for it.
constexpr int kCrapsArtW = 640, kCrapsArtH = 480;
constexpr Colour kCrapsFelt{18, 108, 62};
constexpr Colour kCrapsFeltDeep{10, 70, 40};
constexpr Colour kCrapsLine{244, 238, 214};
constexpr Colour kCrapsRed{200, 36, 40};
constexpr Colour kCrapsYellow{250, 214, 80};
constexpr Colour kCrapsWood{92, 40, 20};
// Stored as an OGG resource at the end of AddCrapsViews; unlike the picture numbers, it is kept
// here and not in the layout.
constexpr int kCrapsPuckClick = 101018;

// One printed bet box. The cel picks the rectangle through AreaRect; a null small line means the
// main text stands alone in the middle, otherwise the two are stacked.
struct CrapsLabel {
    int cel;
    const char* text;
    const char* small;
    Colour ink;
};

// The half-pixel inset puts a 1-pixel line on whole pixels, so it stays crisp and inside the
// rectangle. A 2-pixel line spills half a pixel past each edge.
void CrapsBox(Canvas& c, const cl::Rect& r, double line) {
    cairo_t* cr = c.cr();
    cairo_rectangle(cr, r.x + 0.5, r.y + 0.5, r.w - 1, r.h - 1);
    c.SetColour(kCrapsLine);
    cairo_set_line_width(cr, line);
    cairo_stroke(cr);
}

// Takes the text's middle, not its top: y is raised by 0.6 of the pixel size, so 14-pixel text is
// handed on 8.4 higher. The size is set on every call because the callers share one face object
// between several sizes.
void CrapsText(Canvas& c, FontFace& face, int px, const std::string& text, double cx, double cy, const Colour& ink) {
    face.SetPixelSize(px);
    lobbypaint::TextCentred(c, face, text, cx, cy - px * 0.6, ink, kBlack.WithAlpha(150));
}

// Prints every bet on the felt in three passes: the six number columns, the labelled boxes, then
// the small circles. The cel numbers used here are the same ones CrapsAreaCels walks, so print,
// clickable shape and highlight stay together only while both read AreaRect.
void CrapsPaintAreas(Canvas& c, FontLibrary& fonts) {
    FontFace& bold = fonts.Face(kSansBold);
    FontFace& serif = fonts.Face(kSerifBold);
    static const char* const kNumbers[6] = {"4", "FIVE", "SIX", "8", "NINE", "10"};
    for (int f = 0; f < 6; ++f) {
        // Each kind of bet holds six consecutive cels in the order of kNumbers. For f = 2, the
        // SIX, that gives don't come 39, lay 57, number 33, buy 51 and place 45.
        const cl::Rect dc = cl::AreaRect(37 + f), lay = cl::AreaRect(55 + f), num = cl::AreaRect(31 + f),
                       buy = cl::AreaRect(49 + f), place = cl::AreaRect(43 + f);
        CrapsBox(c, dc, 1);
        CrapsText(c, bold, 7, "DON'T COME", dc.x + dc.w / 2.0, dc.y + dc.h / 2.0 + 1, kCrapsLine);
        CrapsBox(c, lay, 1);
        CrapsText(c, bold, 7, "LAY", lay.x + lay.w / 2.0, lay.y + lay.h / 2.0 + 1, kGoldLight);
        CrapsBox(c, num, 2);
        // The numbers spelled as words, at indexes 1, 2 and 4, are set at 13 pixels to the digits'
        // 24, and in yellow. Reordering kNumbers means changing both of these tests.
        CrapsText(c, serif, f == 1 || f == 2 || f == 4 ? 13 : 24, kNumbers[f], num.x + num.w / 2.0,
                  num.y + num.h / 2.0 + 2, f == 1 || f == 2 || f == 4 ? kCrapsYellow : kCrapsLine);
        CrapsBox(c, buy, 1);
        CrapsText(c, bold, 7, "BUY", buy.x + buy.w / 2.0, buy.y + buy.h / 2.0 + 1, kGoldLight);
        CrapsBox(c, place, 1);
        CrapsText(c, bold, 7, "PLACE", place.x + place.w / 2.0, place.y + place.h / 2.0 + 1, kCrapsLine);
    }
    // Cels missing from this table are drawn elsewhere in this function: 13 to 19 and 23 to 29 as
    // circles, 31 to 60 as number columns.
    const CrapsLabel labels[] = {
        {0, "PASS LINE", nullptr, kCrapsLine},       {1, "DON'T PASS BAR", "12 PUSHES", kCrapsLine},
        {2, "COME", nullptr, kCrapsRed},             {3, "DON'T", "COME", kCrapsLine},
        {4, "6", "BIG", kCrapsRed},                  {5, "8", "BIG", kCrapsRed},
        {6, "HARD 4", "7 TO 1", kCrapsLine},         {7, "HARD 6", "9 TO 1", kCrapsLine},
        {8, "HARD 8", "9 TO 1", kCrapsLine},         {9, "HARD 10", "7 TO 1", kCrapsLine},
        {10, "2", "30:1", kCrapsYellow},             {11, "3", "15:1", kCrapsYellow},
        {12, "11", "15 TO 1", kCrapsYellow},         {20, "12", "30:1", kCrapsYellow},
        {21, "ANY SEVEN", "4 TO 1", kCrapsRed},      {22, "ANY CRAPS", "7 TO 1", kCrapsRed},
        {30, "HORN", "2 3 11 12", kCrapsYellow},
        {61, "FIELD", "2 PAYS DOUBLE   3 4 9 10 11   12 PAYS DOUBLE", kCrapsYellow},
    };
    for (const CrapsLabel& l : labels) {
        const cl::Rect r = cl::AreaRect(l.cel);
        // The pass line, don't pass, come and field get the heavier border.
        CrapsBox(c, r, l.cel <= 2 || l.cel == 61 ? 2 : 1);
        const double cx = r.x + r.w / 2.0, cy = r.y + r.h / 2.0;
        const bool big = r.w >= 120;
        if (l.small) {
            CrapsText(c, big ? serif : bold, big ? 14 : 9, l.text, cx, cy - (big ? 5 : 4), l.ink);
            CrapsText(c, bold, 6, l.small, cx, cy + (big ? 10 : 7), kCrapsLine);
        } else {
            CrapsText(c, serif, big ? 16 : 11, l.text, cx, cy + 1, l.ink);
        }
    }
    // The small circles of the eleven and any craps bets, with their captions.
    for (int k = 0; k < 7; ++k)
        for (int cel : {13 + k, 23 + k}) {
            // The radius comes from the width only; the height just helps find the centre. Cels
            // below 20 are the yellow run, the others the red.
            const cl::Rect r = cl::AreaRect(cel);
            cairo_arc(c.cr(), r.x + r.w / 2.0, r.y + r.h / 2.0, r.w / 2.0, 0, 2 * M_PI);
            c.SetColour(cel < 20 ? kCrapsYellow.WithAlpha(200) : kCrapsRed.WithAlpha(200));
            cairo_set_line_width(c.cr(), 1.2);
            cairo_stroke(c.cr());
        }
    // This caption and the next sit at fixed points, not at places read from the layout, so they
    // must be moved by hand if the circles move.
    CrapsText(c, bold, 6, "C   E   CIRCLES", 476, 244, kCrapsLine);
    // The stickman works the centre bets: his name goes under their circles,
    // inside the felt.
    CrapsText(c, bold, 6, "STICKMAN", 476, 274, kCrapsLine.WithAlpha(160));
}

Image CrapsBackground() {
    Canvas c(kCrapsArtW, kCrapsArtH);
    c.SetVerticalGradient(0, kCrapsArtH, {Colour{36, 14, 22}, Colour{70, 22, 34}, Colour{28, 10, 18}});
    cairo_paint(c.cr());
    // A patterned carpet: a lattice of faint gold diamonds.
    cairo_t* cr = c.cr();
    // The diamonds are 16 pixels across on a 32-pixel grid. They gather as separate closed figures
    // in one path, which the single faint fill after the loops paints in one go.
    for (int y = -20; y < kCrapsArtH + 20; y += 32)
        for (int x = -20; x < kCrapsArtW + 20; x += 32) {
            cairo_move_to(cr, x, y + 8);
            cairo_line_to(cr, x + 8, y);
            cairo_line_to(cr, x + 16, y + 8);
            cairo_line_to(cr, x + 8, y + 16);
            cairo_close_path(cr);
        }
    c.SetColour(kGold.WithAlpha(26));
    cairo_fill(cr);
    lobbypaint::Glow(c, 280, 170, 330, Colour{255, 220, 160}, 0.18);
    return lobbypaint::Grained(c.ToImage(), cl::kBackground, 3);
}

// Painted from the outside in, since the rail and felt fills would cover anything laid down
// earlier. The felt is inset 14 pixels from the rail on all four sides, and each gradient runs
// over its own rectangle's height, so resizing one means changing both.
Image CrapsTable(FontLibrary& fonts) {
    Canvas c(kCrapsArtW, kCrapsArtH);
    cairo_t* cr = c.cr();
    // The rail, then the felt inside it.
    c.RoundedRect(16, 18, 526, 290, 28);
    c.SetVerticalGradient(18, 308, {kCrapsWood.Lighter(0.25), kCrapsWood, kCrapsWood.Lighter(-0.35)});
    cairo_fill(cr);
    c.RoundedRect(18, 20, 522, 286, 27);
    c.SetColour(kGoldDeep.WithAlpha(160));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    c.RoundedRect(30, 32, 498, 262, 18);
    c.SetVerticalGradient(32, 294, {kCrapsFelt.Lighter(0.08), kCrapsFelt, kCrapsFeltDeep});
    cairo_fill(cr);
    lobbypaint::EvenGlow(c, 260, 150, 260, Colour{255, 255, 230}, 0.10);
    CrapsPaintAreas(c, fonts);
    return c.ToImage();
}

// Each area's shape, solid on a full-table canvas (cels keep their offset).
std::vector<Image> CrapsAreaCels(bool glow) {
    std::vector<Image> cels;
    // The cel's index is the area's number, so none may be skipped or reordered.
    for (int cel = 0; cel < cl::kAreaCels; ++cel) {
        Canvas c(kCrapsArtW, kCrapsArtH);
        const cl::Rect r = cl::AreaRect(cel);
        // These two ranges must match the circles printed by CrapsPaintAreas; a cel left out would
        // get a rectangular shape over a round mark.
        const bool circle = (cel >= 13 && cel <= 19) || (cel >= 23 && cel <= 29);
        if (circle)
            cairo_arc(c.cr(), r.x + r.w / 2.0, r.y + r.h / 2.0, r.w / 2.0 + (glow ? 1 : 0), 0, 2 * M_PI);
        else
            c.RoundedRect(r.x + 1, r.y + 1, r.w - 2, r.h - 2, glow ? 3 : 0);
        // A highlight is a translucent wash, so the print shows through, with a bright edge;
        // fill_preserve keeps the path for that edge. A clickable shape is one opaque fill,
        // leaving no holes inside it.
        if (glow) {
            c.SetColour(kCrapsYellow.WithAlpha(90));
            cairo_fill_preserve(c.cr());
            c.SetColour(kGoldLight);
            cairo_set_line_width(c.cr(), 2);
            cairo_stroke(c.cr());
        } else {
            c.SetColour(Colour{40, 160, 90});
            cairo_fill(c.cr());
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A die face of the given size at (x, y).
void CrapsDieAt(Canvas& c, double cx, double cy, double size, int pips, double angle) {
    lobbypaint::Die(c, cx, cy, size, pips, angle, Colour{214, 24, 36});
}

// In radians, about 7 degrees for the first die and -11 for the second. Resting and rolling dice
// both take their tilt from here, which is what lets the last rolling cel match the resting one.
double CrapsRestAngle(int die) { return die == 0 ? 0.12 : -0.2; }

// Face n is in cel n - 1. The layout's rest position is a corner, and adding 11 each way gives the
// centre that the die is drawn about; CrapsRollingDice adds the same 11.
std::vector<Image> CrapsRestingDice(int die) {
    std::vector<Image> cels;
    for (int face = 1; face <= 6; ++face) {
        Canvas c(kCrapsArtW, kCrapsArtH);
        CrapsDieAt(c, cl::kDieRestX[die] + 11, cl::kDieRestY[die] + 11, cl::kDieSize, face, CrapsRestAngle(die));
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The dice fly in from the shooter's end, bounce off the far wall and roll
// back to rest, turning as they go; the last cel lies square where the die
// then rests, so nothing jumps when the resting face replaces it.
std::vector<Image> CrapsRollingDice(int die) {
    std::vector<Image> cels;
    for (int k = 0; k < cl::kRollingDiceCels; ++k) {
        Canvas c(kCrapsArtW, kCrapsArtH);
        // Runs from one step in up to exactly 1, so the last cel reaches the rest position.
        const double t = (k + 1.0) / cl::kRollingDiceCels;
        // A straight run from (160, 280) to the rest position plus a sine bulge that vanishes at
        // the end. Halfway, the die is 40 pixels right of that line and 50 above it. The second
        // die starts up to 6 pixels lower, and that gap also closes to nothing.
        const double x = 160 + (cl::kDieRestX[die] - 160) * t + 40 * std::sin(t * M_PI);
        const double y = 280 - (280 - cl::kDieRestY[die]) * t - 50 * std::sin(t * M_PI) + die * 6 * (1 - t);
        // Each cel steps the face back by one: 1, 6, 5, 4 for the first die and 3, 2, 1, 6 for the
        // second, so the two never show the same face in one cel. The turn shrinks by 0.9 radians
        // a cel and reaches zero at the last.
        CrapsDieAt(c, x + 11, y + 11, cl::kDieSize, 1 + (k * 5 + die * 2) % 6,
                   CrapsRestAngle(die) + (cl::kRollingDiceCels - 1 - k) * 0.9);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Drawn square on and 4 pixels smaller than the canvas, leaving a 2-pixel margin on each side.
std::vector<Image> CrapsBigDice() {
    std::vector<Image> cels;
    for (int face = 1; face <= 6; ++face) {
        Canvas c(cl::kBigDieSize, cl::kBigDieSize);
        CrapsDieAt(c, cl::kBigDieSize / 2.0, cl::kBigDieSize / 2.0, cl::kBigDieSize - 4, face, 0);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The 1-pixel inset leaves room for the outer half of the 2-pixel border, which would otherwise be
// cut off at the canvas edge.
Image CrapsBigDiceBack() {
    const int w = cl::kBigDiceWidth, h = cl::kBigDiceHeight;
    Canvas c(w, h);
    c.RoundedRect(1, 1, w - 2, h - 2, 8);
    c.SetVerticalGradient(0, h, {Colour{20, 24, 40, 230}, Colour{8, 10, 20, 230}});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold);
    cairo_set_line_width(c.cr(), 2);
    cairo_stroke(c.cr());
    return c.ToImage();
}

// Cel 0 on (white, "ON"), cel 1 off (black, "OFF").
std::vector<Image> CrapsPuck(FontLibrary& fonts) {
    std::vector<Image> cels;
    FontFace& bold = fonts.Face(kSansBold);
    // Counts down so that the on side is pushed first and becomes cel 0.
    for (int on = 1; on >= 0; --on) {
        Canvas c(22, 22);
        cairo_arc(c.cr(), 11, 11, 10, 0, 2 * M_PI);
        c.SetColour(on ? kIvory : Colour{24, 24, 28});
        cairo_fill_preserve(c.cr());
        c.SetColour(on ? kInk : kGreyLight);
        cairo_set_line_width(c.cr(), 1.5);
        cairo_stroke(c.cr());
        bold.SetPixelSize(8);
        lobbypaint::TextCentred(c, bold, on ? "ON" : "OFF", 11, 6, on ? kInk : kWhite, Colour{0, 0, 0, 0});
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image CrapsBadge(FontLibrary& fonts, const char* word, const Colour& body, int w) {
    return bjart::DrawResultBadge(fonts, word, body, kWhite, kGoldLight, w, 13);
}

// The radius of 6 plus half the 1-pixel edge stays within the 14-pixel canvas.
Image CrapsButton(FontLibrary& fonts, const char* letter, const Colour& body) {
    Canvas c(14, 14);
    cairo_arc(c.cr(), 7, 7, 6, 0, 2 * M_PI);
    c.SetColour(body);
    cairo_fill_preserve(c.cr());
    c.SetColour(kWhite);
    cairo_set_line_width(c.cr(), 1);
    cairo_stroke(c.cr());
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(8);
    lobbypaint::TextCentred(c, bold, letter, 7, 2.5, kWhite, Colour{0, 0, 0, 0});
    return c.ToImage();
}

// The shooter's arm, reaching in from the bottom: at rest, shaking from
// far left to right, then swinging forward to let go at cel 22.
std::vector<Image> CrapsHand(bool female) {
    std::vector<Image> cels;
    const Colour skin = female ? Colour{238, 196, 170} : Colour{210, 160, 120};
    const Colour sleeve = female ? Colour{150, 40, 90} : Colour{40, 52, 96};
    // Cels 0 to 9 hold the resting place, 10 to 18 shake and 19 onwards throw. The whole arm
    // follows hx and hy, with only the sleeve's lower end fixed to the canvas bottom.
    for (int k = 0; k < cl::kHandCels; ++k) {
        Canvas c(kCrapsArtW, kCrapsArtH);
        cairo_t* cr = c.cr();
        double hx = cl::kHandX, hy = cl::kHandY - 10;
        // The offset goes from +32 at cel 10 through 0 at cel 14 to -32 at cel 18, 8 pixels a cel.
        if (k >= 10 && k <= 18) hx = cl::kHandX + (18 - k) * 8 - 32;
        if (k > 18) {
            // Cel 19 gives 0.25, so 5 pixels right and 15 up; cel 22 gives 1, so 20 right and 60
            // up.
            const double t = (k - 18) / 4.0;
            hx = cl::kHandX + 20 * t;
            hy = cl::kHandY - 10 - 60 * t;
        }
        // Sleeve from the bottom edge to the wrist.
        cairo_move_to(cr, hx - 14, kCrapsArtH);
        cairo_line_to(cr, hx - 9, hy + 18);
        cairo_line_to(cr, hx + 11, hy + 18);
        cairo_line_to(cr, hx + 18, kCrapsArtH);
        cairo_close_path(cr);
        c.SetColour(sleeve);
        cairo_fill(cr);
        // The fist, with the dice peeking out until they are let go.
        cairo_arc(cr, hx + 1, hy + 9, 12, 0, 2 * M_PI);
        // The fist is painted after the sleeve and overlaps its top by 3 pixels, hiding the join
        // at the wrist.
        c.SetColour(skin);
        cairo_fill_preserve(cr);
        c.SetColour(skin.Lighter(-0.35));
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
        // Comes last so the die lies over the fist. From cel 22 the hand is empty.
        if (k < 22) CrapsDieAt(c, hx + 1, hy - 2, 10, 5, 0.3);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The stickman's stick sweeps in from the left and draws back.
std::vector<Image> CrapsSweep() {
    std::vector<Image> cels;
    for (int k = 0; k < cl::kSweepCels; ++k) {
        Canvas c(kCrapsArtW, kCrapsArtH);
        // Out over cels 0 to 7, back from cel 8: 7 gives 1, 8 gives 5/6 and 13 gives 0. The
        // divisors fit a sweep of 14 cels, so another count needs new ones.
        const double t = k < 8 ? k / 7.0 : (13 - k) / 6.0;
        // The tip travels from x 40 to 400 and dips 30 pixels at the halfway point, being level at
        // both ends. The stick's other end stays at the left edge.
        const double tipX = 40 + 360 * t, tipY = 150 + 30 * std::sin(t * M_PI);
        cairo_move_to(c.cr(), 0, 110);
        cairo_line_to(c.cr(), tipX, tipY);
        c.SetColour(Colour{150, 104, 52});
        cairo_set_line_width(c.cr(), 4);
        cairo_stroke(c.cr());
        c.RoundedRect(tipX - 3, tipY - 12, 8, 24, 3);
        c.SetColour(Colour{120, 80, 40});
        cairo_fill(c.cr());
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image CrapsShooterMarker(FontLibrary& fonts) {
    Canvas c(54, 16);
    c.RoundedRect(1, 1, 52, 14, 6);
    c.SetColour(kCrapsRed);
    cairo_fill(c.cr());
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(8);
    lobbypaint::TextCentred(c, bold, "SHOOTER", 27, 4, kWhite, Colour{0, 0, 0, 0});
    return c.ToImage();
}

// The fill is translucent, so what lies under the marker still shows.
Image CrapsOddsMarker() {
    Canvas c(34, 24);
    c.RoundedRect(2, 2, 30, 20, 6);
    c.SetColour(kCrapsYellow.WithAlpha(130));
    cairo_fill_preserve(c.cr());
    c.SetColour(kGoldLight);
    cairo_set_line_width(c.cr(), 2);
    cairo_stroke(c.cr());
    return c.ToImage();
}

}  // namespace

// Builds each picture and stores it under its layout number. The last argument is true for the
// sets of small pieces drawn on full-table canvases, and false for the table itself and the pieces
// with canvases of their own.
void AddCrapsViews(Pack& pack, FontLibrary& fonts) {
    lobbypaint::AddPicture(pack, cl::kBackground, CrapsBackground());
    lobbypaint::AddLoopSprite(pack, cl::kTable, {{CrapsTable(fonts)}}, false);
    lobbypaint::AddLoopSprite(pack, cl::kAreaShapes, {CrapsAreaCels(false)}, true);
    lobbypaint::AddLoopSprite(pack, cl::kHighlights, {CrapsAreaCels(true)}, true);
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, cl::kChips, EncodeSprite(chipart::DrawFeltChips(fonts)));
    lobbypaint::AddLoopSprite(pack, cl::kRestingDie0, {CrapsRestingDice(0)}, true);
    lobbypaint::AddLoopSprite(pack, cl::kRestingDie1, {CrapsRestingDice(1)}, true);
    lobbypaint::AddLoopSprite(pack, cl::kRollingDie0, {CrapsRollingDice(0)}, true);
    lobbypaint::AddLoopSprite(pack, cl::kRollingDie1, {CrapsRollingDice(1)}, true);
    lobbypaint::AddLoopSprite(pack, cl::kBigDie0, {CrapsBigDice()}, false);
    // Both big dice get the same six faces, each under its own number, so either can show any
    // face.
    lobbypaint::AddLoopSprite(pack, cl::kBigDie1, {CrapsBigDice()}, false);
    lobbypaint::AddLoopSprite(pack, cl::kBigDiceBack, {{CrapsBigDiceBack()}}, false);
    lobbypaint::AddLoopSprite(pack, cl::kPuck, {CrapsPuck(fonts)}, false);
    lobbypaint::AddLoopSprite(pack, cl::kWinMarker, {{CrapsBadge(fonts, "WIN", Colour{30, 130, 60}, 30)}}, false);
    lobbypaint::AddLoopSprite(pack, cl::kReturnMarker, {{CrapsBadge(fonts, "BACK", Colour{60, 80, 150}, 32)}},
                              false);
    lobbypaint::AddLoopSprite(pack, cl::kLoseMarker, {{CrapsBadge(fonts, "LOSE", kCrapsRed, 32)}}, false);
    lobbypaint::AddLoopSprite(pack, cl::kBuyMarker, {{CrapsButton(fonts, "B", Colour{30, 90, 170})}}, false);
    lobbypaint::AddLoopSprite(pack, cl::kLayMarker, {{CrapsButton(fonts, "L", Colour{170, 60, 30})}}, false);
    lobbypaint::AddLoopSprite(pack, cl::kHandMale, {CrapsHand(false)}, true);
    lobbypaint::AddLoopSprite(pack, cl::kHandFemale, {CrapsHand(true)}, true);
    lobbypaint::AddLoopSprite(pack, cl::kSweep, {CrapsSweep()}, true);
    lobbypaint::AddLoopSprite(pack, cl::kShooterMarker, {{CrapsShooterMarker(fonts)}}, false);
    lobbypaint::AddLoopSprite(pack, cl::kOddsMarker, {{CrapsOddsMarker()}}, false);
    // One rate serves both making and encoding the click; if the two differed, it would play at
    // the wrong pitch and length. The 1 is the channel count, mono.
    constexpr long kCrapsRate = 22050;
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, kCrapsPuckClick,
             EncodeVorbis(SynthesiseClick(kCrapsRate), 1, kCrapsRate, 0.5f));
}
