// The keno lounge, drawn as a deco lounge at night: a burgundy wall with
// gilt pilasters, a lit glass ball blower on the left, a rack of twenty
// ball places along the top, the 80-number board and the clock on the
// right, and the player's ticket held in a hand at the bottom.

#include "mkresources/lounges/KenoLoungeArt.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/Pack.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/core/ArtNoise.h"

namespace {

using namespace theme;

// Draws the keno lounge's pictures with cairo and computes its two sounds, then adds them to the
// pack under fixed resource numbers. The drawing functions return one image or a list of cels, and
// the two Add functions at the end encode them and store them. Most cels are painted on a canvas
// as large as the lounge, so a lamp, digit or flash carries its own place on the screen. The
// pieces line up only because they share the coordinates below and the cell functions, so a
// changed constant moves several pictures together. Random scatter comes from constant seeds,
// which makes repeated builds agree.
constexpr int kLoungeW = 640, kLoungeH = 480;
// Rack of the 20 drawn balls: place k (0-19) has its ball's top left here.
constexpr int kRackX = 62, kRackY = 36, kRackStep = 26, kBallSize = 24;
// The blower's glass globe.
constexpr double kGlobeX = 132, kGlobeY = 196, kGlobeR = 84;
// The chute's mouth, where a released ball comes out.
constexpr double kChuteX = 132, kChuteY = 86;
// The clock face and the number panel beside it.
constexpr int kClockX = 247, kClockY = 203, kClockW = 134, kClockH = 40;
// The four digits stand 29 apart, the width plus a gap of 3, so they begin at x 262, 291, 320 and
// 349. They end at y 184, which leaves 19 pixels above the clock for its caption.
constexpr int kDigitX = 262, kDigitY = 152, kDigitW = 26, kDigitH = 32;
// The 80-number board's top left cell.
constexpr int kBoardX = 402, kBoardY = 96;
// The ticket held in the hand.
constexpr int kTicketX = 286, kTicketY = 232, kTicketW = 262, kTicketH = 246;
// The lounge places the hand's ticket this far right (KenoTicketHand::kShiftX).
constexpr int kTicketShiftX = 34;

constexpr Colour kWine{88, 16, 32};
constexpr Colour kWineDark{40, 6, 16};
constexpr Colour kAmber{255, 176, 48};
constexpr Colour kLedRed{255, 72, 48};
constexpr Colour kTicketPaper{252, 246, 226};
constexpr Colour kTicketInk{140, 30, 36};

// A ball colour by number, as on a real blower: five bands of sixteen.
Colour BallColour(int n) {
    // Integer division picks the band: 1 to 16 give 0, 17 to 32 give 1, and 65 to 80 give 4. The
    // number must be at least 1, and the remainder only matters above 80.
    static const Colour bands[5] = {{214, 40, 48}, {240, 176, 30}, {40, 120, 210}, {40, 160, 90}, {150, 60, 180}};
    return bands[((n - 1) / 16) % 5];
}

// A number of zero or less gives a blank pale ball without disc, digits or glint, which the globe,
// the tumble and the chute use. The shading comes from a radial gradient whose bright start is
// shifted up and to the left, as if lit from there.
void PaintBall(Canvas& c, FontLibrary& fonts, double cx, double cy, double r, int number) {
    cairo_t* cr = c.cr();
    const Colour base = number > 0 ? BallColour(number) : Colour{230, 230, 236};
    cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.4, r * 0.1, cx, cy, r);
    const Colour light = base.Lighter(0.55), dark = base.Lighter(-0.45);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r / 255.0, light.g / 255.0, light.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 0.6, base.r / 255.0, base.g / 255.0, base.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, dark.r / 255.0, dark.g / 255.0, dark.b / 255.0);
    cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    // The context holds its own reference to the pattern once it is the source, so this drops just
    // the one held here. It must come before the early return below, or blank balls would leak
    // their pattern.
    cairo_pattern_destroy(p);
    if (number <= 0) return;
    // The white disc with the number.
    cairo_arc(cr, cx, cy, r * 0.58, 0, 2 * M_PI);
    c.SetColour(kWhite);
    cairo_fill(cr);
    FontFace& bold = fonts.Face(kSansBold);
    // Two digits get smaller type so that they fit the white disc. With the rack balls' radius of
    // 11.5, number 7 is set at 9 pixels and number 42 at 8, both cut down to whole pixels.
    bold.SetPixelSize(static_cast<int>(r * (number >= 10 ? 0.72 : 0.85)));
    lobbypaint::TextCentred(c, bold, std::to_string(number), cx, cy - r * 0.42, kInk, kWhite.WithAlpha(0));
    // A glint.
    cairo_arc(cr, cx - r * 0.45, cy - r * 0.5, r * 0.16, 0, 2 * M_PI);
    c.SetColour(kWhite.WithAlpha(170));
    cairo_fill(cr);
}

// The gradient runs from light through deep to light gold over the frame's own height, so a tall
// frame and a low one show the same sheen. The pattern has to live until it is the context's
// source, and is released after the stroke.
void GiltFrame(Canvas& c, double x, double y, double w, double h, double radius, double width) {
    c.RoundedRect(x, y, w, h, radius);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, kGoldLight.r / 255.0, kGoldLight.g / 255.0, kGoldLight.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 0.5, kGoldDeep.r / 255.0, kGoldDeep.g / 255.0, kGoldDeep.b / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, kGoldLight.r / 255.0, kGoldLight.g / 255.0, kGoldLight.b / 255.0);
    cairo_set_source(c.cr(), p);
    c.Stroke(width);
    cairo_pattern_destroy(p);
}

// The fill goes down first and the frame over it, so the gilt line hides the edge of the dark
// fill. GiltFrame lays the same outline again for its stroke.
void DarkPanel(Canvas& c, double x, double y, double w, double h, double radius) {
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y, y + h, {Colour{26, 10, 18}, Colour{10, 4, 8}});
    c.Fill();
    GiltFrame(c, x, y, w, h, radius, 2.5);
}

// ---- the room ------------------------------------------------------------------------------

Image DrawLoungeRoom(FontLibrary& fonts) {
    // The room is painted from back to front: wall, pilasters, glows, carpet, stand, globe and
    // chute. Moving a block changes what covers what. The rack, board and clock are not part of
    // it, since DrawBoardOverlay makes them as a picture of their own.
    Canvas c(kLoungeW, kLoungeH);
    cairo_t* cr = c.cr();
    // Wall: burgundy silk with vertical stripes.
    cairo_rectangle(cr, 0, 0, kLoungeW, kLoungeH);
    c.SetVerticalGradient(0, kLoungeH, {kWine.Lighter(0.08), kWine, kWineDark});
    c.Fill();
    // Forty stripes of 7 pixels, starting every 16, from x 0 to x 624. Their low alpha lets the
    // wall's gradient show through.
    for (int x = 0; x < kLoungeW; x += 16) {
        cairo_rectangle(cr, x, 0, 7, kLoungeH);
        c.SetColour(kBlack.WithAlpha(28));
        c.Fill();
    }
    // Gilt pilasters and a frieze.
    for (double x : {6.0, 614.0}) {
        // The pilasters start at y 28, level with the frieze, which is painted after them and so
        // covers their tops. They stand 6 pixels in from either side: 614 + 20 leaves 6 of the
        // 640.
        cairo_rectangle(cr, x, 28, 20, kLoungeH - 28);
        c.SetHorizontalGradient(x, x + 20, {kGoldDeep, kGoldLight, kGoldDeep});
        c.Fill();
    }
    cairo_rectangle(cr, 0, 28, kLoungeW, 4);
    c.SetColour(kGoldDeep);
    c.Fill();
    // Warm sconce glows.
    lobbypaint::Glow(c, 300, 120, 220, kAmber, 0.18);
    lobbypaint::Glow(c, 560, 300, 160, kAmber, 0.12);
    // Carpet in the corner under the blower.
    cairo_rectangle(cr, 0, 400, 290, 80);
    c.SetVerticalGradient(400, 480, {Colour{30, 12, 40}, Colour{14, 6, 20}});
    c.Fill();
    // The clip lasts from here to the restore. Without that pair the stand and the globe below
    // would be cut off at the carpet's edges.
    cairo_save(cr);
    cairo_rectangle(cr, 0, 400, 290, 80);
    cairo_clip(cr);
    LatticePath(cr, 290, 80, 20);
    cairo_restore(cr);
    // The blower's stand.
    cairo_move_to(cr, kGlobeX - 50, 300);
    cairo_line_to(cr, kGlobeX + 50, 300);
    cairo_line_to(cr, kGlobeX + 70, 420);
    cairo_line_to(cr, kGlobeX - 70, 420);
    cairo_close_path(cr);
    c.SetHorizontalGradient(kGlobeX - 70, kGlobeX + 70, {kGoldDeep.Lighter(-0.4), kGoldLight, kGoldDeep.Lighter(-0.4)});
    c.Fill();
    // The foot starts at y 410, ten pixels above the lower edge of the stand, and hides that edge.
    c.RoundedRect(kGlobeX - 80, 410, 160, 22, 6);
    c.SetVerticalGradient(410, 432, {kGoldLight, kGoldDeep});
    c.Fill();
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(20);
    lobbypaint::TextCentred(c, serif, "K E N O", kGlobeX, 340, kWine.Lighter(-0.3), kGoldLight.WithAlpha(120));
    // The globe's glass with the balls resting in it.
    EllipsePath(cr, kGlobeX, kGlobeY, kGlobeR, kGlobeR);
    c.SetColour(Colour{180, 210, 255, 40});
    c.Fill();
    // A constant seed gives the resting balls the same places in each build, so the room's bytes
    // do not change from run to run.
    ArtNoise spread(3203042);
    for (int i = 0; i < 26; ++i) {
        // Cairo's y axis points down, so angles between 0.15 and 0.85 of pi lie in the globe's
        // lower half, where balls would rest. Draws of 500 for both values give an angle of pi / 2
        // and a distance of 0.675 * 84 = 56.7, which the 0.9 below flattens to 51: a ball at x
        // 132, y 247.
        const double a = M_PI * (0.15 + 0.7 * spread.GetRandom(1000u) / 1000.0);
        const double d = kGlobeR * (0.45 + 0.45 * spread.GetRandom(1000u) / 1000.0);
        PaintBall(c, fonts, kGlobeX + d * std::cos(a) * 1.0, kGlobeY + d * std::sin(a) * 0.9, 9, 0);
    }
    // The rim is stroked after the balls so that the glass edge lies over them, while the pale
    // fill above lies behind them.
    EllipsePath(cr, kGlobeX, kGlobeY, kGlobeR, kGlobeR);
    c.SetColour(kWhite.WithAlpha(90));
    c.Stroke(2);
    lobbypaint::Glow(c, kGlobeX - 36, kGlobeY - 42, 30, kWhite, 0.35);
    // The chute from the globe up to the rack.
    c.RoundedRect(kChuteX - 14, kChuteY - 24, 28, kGlobeY - kGlobeR - kChuteY + 30, 10);
    c.SetColour(Colour{200, 220, 255, 60});
    c.Fill();
    c.RoundedRect(kChuteX - 14, kChuteY - 24, 28, kGlobeY - kGlobeR - kChuteY + 30, 10);
    c.SetColour(kWhite.WithAlpha(110));
    c.Stroke(1.5);
    // A lounge table and chairs silhouette on the right, under the board.
    return c.ToImage();
}

// ---- the board overlay ---------------------------------------------------------------------

constexpr int kBoardCellW = 21, kBoardCellH = 15;
// The top left of number n's cell; the lower four rows sit below a gold bar.
double BoardCellX(int n) { return kBoardX + ((n - 1) % 10) * kBoardCellW; }
// Rows count from 0, and numbers from 41 on get 6 extra pixels for the bar. Number 40 is in row 3
// at y 141, number 41 in row 4 at 162, and number 80 in row 7 at 207.
double BoardCellY(int n) {
    const int row = (n - 1) / 10;
    return kBoardY + row * kBoardCellH + (row >= 4 ? 6 : 0);
}

// Number n lit on the board as its ball lands: a glowing amber lamp.
std::vector<Image> DrawBoardLamps(FontLibrary& fonts) {
    // The order of the list is the only link between a cel and its number: cel 0 lights number 1
    // and cel 79 lights number 80. The place comes from the same cell functions as the board's
    // dark cells, so a lamp falls exactly on its cell.
    std::vector<Image> cels;
    FontFace& digits = fonts.Face(kSansBold);
    digits.SetPixelSize(10);
    for (int n = 1; n <= 80; ++n) {
        Canvas c(kLoungeW, kLoungeH);
        cairo_t* cr = c.cr();
        const double x = BoardCellX(n), y = BoardCellY(n), w = kBoardCellW, h = kBoardCellH;
        // The glow goes first, so the lamp's body is painted over its middle and just the halo
        // shows round it.
        lobbypaint::Glow(c, x + w / 2.0, y + h / 2.0, 14, kAmber, 0.55);
        // The gradient's ends are absolute positions, so it is made anew for each number. One
        // pattern shared by the rows would colour correctly in a single row.
        cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
        cairo_pattern_add_color_stop_rgb(p, 0, 1.0, 0.93, 0.62);
        cairo_pattern_add_color_stop_rgb(p, 0.5, kAmber.r / 255.0, kAmber.g / 255.0, kAmber.b / 255.0);
        cairo_pattern_add_color_stop_rgb(p, 1, 0.80, 0.45, 0.05);
        c.RoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, 3);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // The half-pixel inset puts the one-pixel line on whole pixels and keeps it crisp. It also
        // makes the lamp slightly larger than the dark cell, which is inset by 1, so the lamp
        // covers that cell completely.
        c.RoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, 3);
        c.SetColour(Colour{255, 244, 200});
        c.Stroke(1);
        lobbypaint::TextCentred(c, digits, std::to_string(n), x + w / 2.0, y + 1.5, Colour{70, 14, 20},
                                kWhite.WithAlpha(0));
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image DrawBoardOverlay(FontLibrary& fonts) {
    Canvas c(kLoungeW, kLoungeH);
    cairo_t* cr = c.cr();
    // The rack: a glass tube with twenty cups.
    DarkPanel(c, kRackX - 14, kRackY - 5, kRackStep * 20 + 22, kBallSize + 10, 12);
    FontFace& small = fonts.Face(kSansBold);
    small.SetPixelSize(7);
    for (int k = 0; k < 20; ++k) {
        const double cx = kRackX + k * kRackStep + kBallSize / 2.0, cy = kRackY + kBallSize / 2.0;
        // A cup's radius is 12.5 and a ball picture's is 11.5, so the gold ring still shows round
        // a ball lying in its place, while the small place number is covered.
        EllipsePath(cr, cx, cy, kBallSize / 2.0 + 0.5, kBallSize / 2.0 + 0.5);
        c.SetColour(Colour{60, 30, 40});
        c.Fill();
        EllipsePath(cr, cx, cy, kBallSize / 2.0 + 0.5, kBallSize / 2.0 + 0.5);
        c.SetColour(kGoldDeep.WithAlpha(160));
        c.Stroke(1);
        lobbypaint::TextCentred(c, small, std::to_string(k + 1), cx, cy - 4, kGoldLight.WithAlpha(120),
                                kBlack.WithAlpha(0));
    }
    // The 80-number board.
    const int bx = kBoardX, by = kBoardY, cw = kBoardCellW, ch = kBoardCellH;
    // The 48 added to the eight rows is 30 for the title above them, 6 for the gap at the bar and
    // 12 of margin below. A change to the gap in BoardCellY needs the same change here.
    DarkPanel(c, bx - 10, by - 30, cw * 10 + 20, ch * 8 + 48, 10);
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(15);
    lobbypaint::TextCentred(c, serif, "K E N O", bx + cw * 5, by - 26, kGoldLight, kBlack.WithAlpha(150));
    FontFace& digits = fonts.Face(kSansBold);
    digits.SetPixelSize(9);
    for (int n = 1; n <= 80; ++n) {
        const double x = BoardCellX(n), y = BoardCellY(n);
        c.RoundedRect(x + 1, y + 1, cw - 2, ch - 2, 3);
        c.SetColour(Colour{58, 20, 30});
        c.Fill();
        lobbypaint::TextCentred(c, digits, std::to_string(n), x + cw / 2.0, y + 2, kAmber.WithAlpha(200),
                                kBlack.WithAlpha(0));
    }
    // The fourth row ends at y 156 and the fifth begins at 162. The bar takes 157 to 160 and so
    // stays inside the gap that BoardCellY leaves.
    cairo_rectangle(cr, bx, by + ch * 4 + 1, cw * 10, 3);
    c.SetColour(kGoldDeep);
    c.Fill();
    // The clock face and the number panel above it.
    DarkPanel(c, kClockX - 8, kDigitY - 26, kClockW + 16, kClockY + kClockH - kDigitY + 34, 12);
    FontFace& label = fonts.Face(kSansBold);
    label.SetPixelSize(9);
    lobbypaint::TextCentred(c, label, "NEXT DRAW IN", kClockX + kClockW / 2.0, kClockY - 12, kGoldLight,
                            kBlack.WithAlpha(0));
    // The clock's window is left empty here: the overlay gives the dark face and its thin red
    // edge, and no time.
    c.RoundedRect(kClockX + 6, kClockY + 2, kClockW - 12, kClockH - 4, 6);
    c.SetColour(Colour{20, 4, 6});
    c.Fill();
    c.RoundedRect(kClockX + 6, kClockY + 2, kClockW - 12, kClockH - 4, 6);
    c.SetColour(kLedRed.WithAlpha(90));
    c.Stroke(1);
    return c.ToImage();
}

// ---- balls, digits, labels -------------------------------------------------------------------

std::vector<Image> DrawBalls(FontLibrary& fonts) {
    // Cel n - 1 shows ball n. The canvas is just the size of a ball, so unlike the lamps these
    // cels carry no place of their own and one set serves the twenty rack places.
    std::vector<Image> cels;
    for (int n = 1; n <= 80; ++n) {
        Canvas c(kBallSize, kBallSize);
        // The radius is half a pixel short of the canvas edge, which leaves room for the smoothed
        // outline.
        PaintBall(c, fonts, kBallSize / 2.0, kBallSize / 2.0, kBallSize / 2.0 - 0.5, n);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Digit picture `place` (0 thousands .. 3 units): cel d-1 shows d, cel 9 shows 0.
std::vector<Image> DrawDigits(FontLibrary& fonts, int place) {
    // One call makes the ten cels of one place, already at that place's x, so four calls cover the
    // number. Place 3, for instance, starts at 262 + 3 * 29 = 349.
    std::vector<Image> cels;
    FontFace& bold = fonts.Face(kSansBold);
    for (int cel = 0; cel < 10; ++cel) {
        const int d = cel == 9 ? 0 : cel + 1;
        Canvas c(kLoungeW, kLoungeH);
        const double x = kDigitX + place * (kDigitW + 3), y = kDigitY;
        c.RoundedRect(x, y, kDigitW, kDigitH, 4);
        c.SetVerticalGradient(y, y + kDigitH, {Colour{250, 246, 230}, Colour{214, 204, 176}});
        c.Fill();
        // The thin line across the middle makes the card look like a split flap. It is painted
        // before the figure, so the figure lies over it.
        cairo_rectangle(c.cr(), x, y + kDigitH / 2.0, kDigitW, 1);
        c.SetColour(kBlack.WithAlpha(60));
        c.Fill();
        bold.SetPixelSize(25);
        lobbypaint::TextCentred(c, bold, std::to_string(d), x + kDigitW / 2.0, y + 1, kWine, kBlack.WithAlpha(40));
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The two lines start at y 150 and 172, on the ground the digits take from 152 to 184. Words and
// digits are therefore alternatives for the same space and would overprint each other if shown
// together.
Image DrawPanelWords(FontLibrary& fonts, const char* top, const char* bottom, const Colour& ink) {
    Canvas c(kLoungeW, kLoungeH);
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(17);
    lobbypaint::TextCentred(c, serif, top, kClockX + kClockW / 2.0, kDigitY - 2, ink, kBlack.WithAlpha(160));
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(11);
    lobbypaint::TextCentred(c, bold, bottom, kClockX + kClockW / 2.0, kDigitY + 20, kCream, kBlack.WithAlpha(160));
    return c.ToImage();
}

// The word sits 14 pixels above the digits. As a picture apart from the overlay and from the
// digits, it can be shown or left out by itself.
Image DrawGameLabel(FontLibrary& fonts) {
    Canvas c(kLoungeW, kLoungeH);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(9);
    lobbypaint::TextCentred(c, bold, "G A M E", kClockX + kClockW / 2.0, kDigitY - 14, kGoldLight, kBlack.WithAlpha(0));
    return c.ToImage();
}

// ---- the drawing ------------------------------------------------------------------------------

// Balls tumbling in the globe.
std::vector<Image> DrawTumble(FontLibrary& fonts) {
    std::vector<Image> cels;
    for (int f = 0; f < 8; ++f) {
        Canvas c(kLoungeW, kLoungeH);
        // The seed changes with the frame, so the eight frames are unrelated scatters. No ball is
        // followed from one frame to the next, which reads as fast tumbling.
        ArtNoise r(static_cast<unsigned>(3203012 + f));
        lobbypaint::Glow(c, kGlobeX, kGlobeY, kGlobeR, kSky, 0.25);
        for (int i = 0; i < 18; ++i) {
            const double a = 2 * M_PI * r.GetRandom(1000u) / 1000.0;
            // The square root spreads the balls evenly over the disc instead of crowding them at
            // the centre: a draw of 250 gives half the full distance, and a quarter of the disc's
            // area lies within that. The largest distance, 67.2, plus the ball's 9 stays inside
            // the globe's 84.
            const double d = kGlobeR * 0.8 * std::sqrt(r.GetRandom(1000u) / 1000.0);
            PaintBall(c, fonts, kGlobeX + d * std::cos(a), kGlobeY + d * std::sin(a), 9, 0);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A ball rising up the chute to its mouth.
std::vector<Image> DrawRelease(FontLibrary& fonts) {
    std::vector<Image> cels;
    for (int f = 0; f < 8; ++f) {
        Canvas c(kLoungeW, kLoungeH);
        // Dividing by 7 makes the eighth frame land exactly on the end. The ball starts at the
        // globe's top, y 112, rises about 3.7 pixels a frame and stops at the mouth, y 86. A
        // different frame count needs a different divisor.
        const double t = f / 7.0;
        const double y = (kGlobeY - kGlobeR) - t * (kGlobeY - kGlobeR - kChuteY);
        PaintBall(c, fonts, kChuteX, y, 11, 0);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The "next ball" lamp, off and lit.
Image DrawSignal(FontLibrary& fonts, bool lit) {
    // Both states use the same box and the same lettering place, so swapping one picture for the
    // other changes colours and glow without a jump.
    Canvas c(kLoungeW, kLoungeH);
    const double x = kChuteX + 30, y = kChuteY - 18;
    c.RoundedRect(x, y, 58, 20, 6);
    c.SetColour(lit ? kLedRed : Colour{70, 20, 20});
    c.Fill();
    if (lit) lobbypaint::Glow(c, x + 29, y + 10, 30, kLedRed, 0.5);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(9);
    lobbypaint::TextCentred(c, bold, "BALL", x + 29, y + 5, lit ? kWhite : Colour{150, 90, 90}, kBlack.WithAlpha(0));
    return c.ToImage();
}

// A gold flash round rack place n (1-20).
std::vector<Image> DrawSlot(int n) {
    std::vector<Image> cels;
    const double cx = kRackX + (n - 1) * kRackStep + kBallSize / 2.0, cy = kRackY + kBallSize / 2.0;
    for (int f = 0; f < 6; ++f) {
        Canvas c(kLoungeW, kLoungeH);
        const double grow = 1.0 + f * 0.18;
        EllipsePath(c.cr(), cx, cy, 13 * grow, 13 * grow);
        // Alpha falls from 220 in the first frame to 50 in the sixth while the ring's radius grows
        // from 13 to 24.7. Two more frames at this rate would take the alpha below zero, so the
        // frame count and the step of 34 belong together.
        c.SetColour(kGoldLight.WithAlpha(220 - f * 34));
        c.Stroke(2.5);
        lobbypaint::Glow(c, cx, cy, 18, kAmber, 0.35 * (1.0 - f / 6.0));
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A shine running the length of the full rack.
std::vector<Image> DrawClosing() {
    std::vector<Image> cels;
    for (int f = 0; f < 10; ++f) {
        Canvas c(kLoungeW, kLoungeH);
        // The ninths make the last of the ten frames reach the far end: the shine goes from x 52
        // to x 582, just inside the rack panel.
        const double x = kRackX - 10 + f * (kRackStep * 20 + 10) / 9.0;
        lobbypaint::Glow(c, x, kRackY + kBallSize / 2.0, 26, kWhite, 0.55);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Marquee bulbs chasing along the board's top edge.
std::vector<Image> DrawAmbient() {
    std::vector<Image> cels;
    for (int f = 0; f < 4; ++f) {
        Canvas c(kLoungeW, kLoungeH);
        for (int i = 0; i < 24; ++i) {
            const double x = kBoardX - 6 + i * 9.5, y = kBoardY - 32 + 26;
            // One bulb in four is lit. In frame 0 these are bulbs 0, 4, 8 and so on, in frame 1
            // bulbs 3, 7, 11, so the light steps one place to the left each frame. After four
            // frames the pattern is back at its start, and the cels can repeat without a jump.
            const bool on = (i + f) % 4 == 0;
            EllipsePath(c.cr(), x, y - 26, 2.2, 2.2);
            c.SetColour(on ? kAmber : Colour{120, 70, 30});
            c.Fill();
            if (on) lobbypaint::Glow(c, x, y - 26, 6, kAmber, 0.6);
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- the ticket in the hand -------------------------------------------------------------------

int TicketCellX(int n) { return 306 + 21 * ((n - 1) % 10); }
// The numbers stand in two blocks of forty whose tops are 88 apart, with rows 19 apart inside a
// block. Number 40 is at y 362 and number 41 at 393, and the 12 spare pixels between the blocks
// leave room for the game number line at 381.
int TicketCellY(int n) { return 305 + 88 * ((n - 1) / 40) + 19 * (((n - 1) % 40) / 10); }

// Positions here are those of the ticket before its shift. DrawHand moves the canvas by
// kTicketShiftX before it calls this.
void PaintTicket(Canvas& c, FontLibrary& fonts) {
    cairo_t* cr = c.cr();
    // Shadow, paper, red print.
    c.RoundedRect(kTicketX + 4, kTicketY + 5, kTicketW, kTicketH, 6);
    c.SetColour(kBlack.WithAlpha(90));
    c.Fill();
    c.RoundedRect(kTicketX, kTicketY, kTicketW, kTicketH, 6);
    c.SetVerticalGradient(kTicketY, kTicketY + kTicketH, {kTicketPaper, kTicketPaper.Lighter(-0.06)});
    c.Fill();
    cairo_rectangle(cr, kTicketX, kTicketY, kTicketW, 22);
    c.SetColour(kTicketInk);
    c.Fill();
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(13);
    lobbypaint::TextCentred(c, serif, "KENO LOUNGE", kTicketX + kTicketW / 2.0, kTicketY + 3, kTicketPaper,
                            kBlack.WithAlpha(0));
    FontFace& small = fonts.Face(kSansBold);
    small.SetPixelSize(7);
    const Colour ink = kTicketInk;
    // These words, the rule and the number cells stand at fixed coordinates rather than offsets
    // from kTicketX and kTicketY. Moving the paper by its constants alone would leave part of the
    // print behind.
    lobbypaint::TextAt(c, small, "MARKS", 312, 258, ink, kBlack.WithAlpha(0));
    lobbypaint::TextAt(c, small, "GAMES", 354, 280, ink, kBlack.WithAlpha(0));
    lobbypaint::TextAt(c, small, "PRICE", 440, 254, ink, kBlack.WithAlpha(0));
    lobbypaint::TextAt(c, small, "TOTAL", 440, 278, ink, kBlack.WithAlpha(0));
    lobbypaint::TextAt(c, small, "GAME NO.", 312, 381, ink, kBlack.WithAlpha(0));
    cairo_rectangle(cr, kTicketX + 8, 296, kTicketW - 16, 1);
    c.SetColour(ink.WithAlpha(160));
    c.Fill();
    FontFace& digits = fonts.Face(kSans);
    digits.SetPixelSize(9);
    for (int n = 1; n <= 80; ++n) {
        const double x = TicketCellX(n) + 1, y = TicketCellY(n) - 1;
        c.RoundedRect(x, y, 19, 17, 2);
        c.SetColour(ink.WithAlpha(150));
        c.Stroke(0.8);
        lobbypaint::TextCentred(c, digits, std::to_string(n), x + 9.5, y + 3, ink.WithAlpha(200), kBlack.WithAlpha(0));
    }
}

// The hand holding the ticket by its left edge, low down: the fingers go
// behind the paper and only the thumb lies on the front, in the margin left
// of the number grid, so no number, circle or printed word is hidden.
constexpr double kThumbRight = 303;  // the grid's first column starts at 306

// This only lays the line and sets the pen; the caller chooses the colour and strokes it. The
// round ends add half the width beyond either point, which counts wherever a finger must stop
// short of something.
void PaintFinger(cairo_t* cr, double x0, double y0, double x1, double y1, double width) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, width);
}

// The flag selects skin, sleeve, cuff and nail colours and touches no coordinate, so the ticket
// lies in the same place in both pictures. The painting order makes the grip: fingers, then paper,
// then thumb.
Image DrawHand(FontLibrary& fonts, bool suit) {
    Canvas c(kLoungeW, kLoungeH);
    cairo_t* cr = c.cr();
    // Hand and ticket sit right of the menu bar's bank plaque.
    cairo_translate(cr, kTicketShiftX, 0);
    const Colour skin = suit ? Colour{222, 172, 136} : Colour{236, 190, 160};
    const Colour crease = skin.Lighter(-0.3);
    const Colour sleeve = suit ? Colour{36, 40, 60} : Colour{140, 20, 56};
    // Sleeve from below the screen's edge up to the wrist.
    cairo_move_to(cr, 206, 480);
    cairo_line_to(cr, 240, 428);
    cairo_line_to(cr, 272, 440);
    cairo_line_to(cr, 262, 480);
    cairo_close_path(cr);
    c.SetHorizontalGradient(206, 272, {sleeve.Lighter(-0.3), sleeve, sleeve.Lighter(0.15)});
    c.Fill();
    // The back of the hand, and the fingers reaching round behind the
    // ticket (the paper, painted next, hides their ends).
    EllipsePath(cr, 266, 414, 18, 16);
    c.SetColour(skin);
    c.Fill();
    // The fingers run to x 296, ten pixels past the paper's left edge at 286, so no gap can show
    // between hand and ticket once the paper is on top.
    for (int f = 0; f < 4; ++f) {
        const double y = 402 + f * 8.5;
        PaintFinger(cr, 268, y + 2, 296, y - 3, 8.5);
        c.SetColour(skin.Lighter(-0.04 * f));
        cairo_stroke(cr);
    }
    for (int f = 1; f < 4; ++f) {
        const double y = 402 + f * 8.5 - 4.2;
        cairo_move_to(cr, 272, y + 2);
        cairo_line_to(cr, 290, y - 1.5);
        c.SetColour(crease.WithAlpha(140));
        c.Stroke(0.8);
    }
    // The cuff over the wrist.
    cairo_move_to(cr, 236, 432);
    cairo_line_to(cr, 244, 418);
    cairo_line_to(cr, 278, 430);
    cairo_line_to(cr, 272, 444);
    cairo_close_path(cr);
    c.SetColour(suit ? kWhite.Lighter(-0.05) : kGoldLight);
    c.Fill();
    lobbypaint::Glow(c, 262, 408, 12, kWhite, 0.15);
    PaintTicket(c, fonts);
    // The thumb on the front of the paper, its tip short of the grid.
    const double baseX = 274, baseY = 420, tipX = kThumbRight - 6, tipY = 404;
    // The tip is at x 297 and the round end adds 5.5, so the thumb stops near 302.5. That is short
    // of the limit of 303 and of the first number box at 307.
    PaintFinger(cr, baseX, baseY, tipX, tipY, 11);
    c.SetColour(skin);
    cairo_stroke(cr);
    PaintFinger(cr, baseX + 2, baseY + 4.5, tipX + 1, tipY + 4.5, 1);
    c.SetColour(crease);
    cairo_stroke(cr);
    // The nail at its tip.
    cairo_save(cr);
    cairo_translate(cr, tipX + 1, tipY - 0.5);
    cairo_rotate(cr, std::atan2(tipY - baseY, tipX - baseX));
    EllipsePath(cr, 0, 0, 3.4, 2.6);
    // Cairo does not keep the path in the saved state, so the tilted ellipse outlives the restore
    // and is filled afterwards in the untilted space.
    cairo_restore(cr);
    c.SetColour(suit ? skin.Lighter(0.3) : kRed);
    c.Fill();
    return c.ToImage();
}

// The pattern pictures, drawn relative to (319, 236): cel 0 top and
// bottom, cel 1 left and right, cel 2 the edge.
std::vector<Image> DrawPatterns() {
    std::vector<Image> cels;
    const int ox = 319, oy = 236;
    for (int cel = 0; cel < 3; ++cel) {
        Canvas c(kLoungeW - ox, kLoungeH - oy);
        const Colour wash = Colour{220, 60, 70, 110};
        // The rule passed in decides for each number from 1 to 80 whether its box is washed. The
        // box has the same size and offset as the one PaintTicket strokes, so the two must be
        // changed together.
        auto fillCells = [&](auto pick) {
            for (int n = 1; n <= 80; ++n) {
                if (!pick(n)) continue;
                c.RoundedRect(TicketCellX(n) + 1 - ox, TicketCellY(n) - 1 - oy, 19, 17, 2);
                c.SetColour(wash);
                c.Fill();
            }
        };
        if (cel == 0) fillCells([](int n) { return n <= 40; });
        if (cel == 1) fillCells([](int n) { return (n - 1) % 10 < 5; });
        // The edge is the top row, the bottom row and the outer two columns: 10 + 10 + 6 + 6 = 32
        // numbers. Corners meet two of the tests but are washed once, so the translucent colour
        // does not double there.
        if (cel == 2) fillCells([](int n) { return n <= 10 || n >= 71 || n % 10 == 1 || n % 10 == 0; });
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image DrawWinCircle() {
    // The ring is wider than a ticket box, 21 against 19 across its centre line, and is stroked
    // without a fill so that the number inside stays readable.
    Canvas c(23, 19);
    EllipsePath(c.cr(), 11.5, 9.5, 10.5, 8.5);
    c.SetColour(Colour{30, 120, 220, 230});
    c.Stroke(2.2);
    return c.ToImage();
}

Image DrawSpecial(FontLibrary& fonts) {
    Canvas c(kLoungeW, kLoungeH);
    const double cx = 518, cy = 270;
    cairo_t* cr = c.cr();
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, alternating between radius 16 and 7, make a five-pointed
        // star. The first is at minus a quarter turn, which is straight up here, at (518, 254).
        const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 7 : 16;
        if (i == 0)
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        else
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
    }
    cairo_close_path(cr);
    c.SetVerticalGradient(cy - 16, cy + 16, {kGoldLight, kGoldDeep});
    c.Fill();
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(7);
    lobbypaint::TextCentred(c, bold, "SPECIAL", cx, cy + 15, kTicketInk, kBlack.WithAlpha(0));
    return c.ToImage();
}

void AddPlaced(Pack& pack, int number, std::vector<Image> cels) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
}

// ---- sounds ---------------------------------------------------------------------------------

constexpr long kLoungeRate = 22050;

// The samples must be a single channel, because the encoder is told 1. Stereo data passed here
// would be read as mono of twice the length.
void AddEffect(Pack& pack, int number, const std::vector<float>& samples) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, number, EncodeVorbis(samples, 1, kLoungeRate, 0.3f));
}

// Balls knocking about in the blower's air: random clicks over a hiss.
std::vector<float> BallCage(double seconds, unsigned seed) {
    const size_t n = static_cast<size_t>(seconds * kLoungeRate);
    std::vector<float> out(n);
    ArtNoise r(seed);
    double hit = 0, tone = 2000;
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kLoungeRate;
        if (r.GetRandom(1000u) < 4) hit = 1.0, tone = 1500 + r.GetRandom(2500u);
        // The strike fades by 0.15 percent a sample and is at half strength after about 460
        // samples, some 21 milliseconds. A new strike sets it back to 1 and changes the tone,
        // cutting off the one before.
        hit *= 0.9985;
        const double noise = static_cast<double>(r.GetRandom(65536u)) / 32768.0 - 1.0;
        const double click = hit * std::sin(2 * M_PI * tone * t) * (hit > 0.6 ? 1 : 0.4);
        // Click and hiss together stay within 0.3 of full scale, so they cannot clip.
        out[i] = static_cast<float>(0.25 * click + 0.05 * noise);
    }
    // Fade the ends into each other so the loop has no seam.
    const size_t fade = kLoungeRate / 20;
    // Both ends ramp linearly over 1102 samples, about 50 milliseconds, and the first and last
    // samples become zero. The loop therefore meets itself in silence. The test against n keeps
    // the index from running below zero in a very short sound.
    for (size_t i = 0; i < fade && i < n; ++i) {
        const float k = static_cast<float>(i) / fade;
        out[i] *= k;
        out[n - 1 - i] *= k;
    }
    return out;
}

// Soft lounge murmur with a slow piano-like pad, stereo for the stream.
std::vector<float> LoungeAmbiance(double seconds) {
    const size_t n = static_cast<size_t>(seconds * kLoungeRate);
    // Left and right samples alternate, so twelve seconds take 2 * 264600 values. The encoder has
    // to be told two channels for this layout.
    std::vector<float> out(2 * n);
    ArtNoise r(101001);
    double lowL = 0, lowR = 0;
    const double chord[4] = {220.0, 277.18, 329.63, 415.3};
    for (size_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / kLoungeRate;
        const double nl = static_cast<double>(r.GetRandom(65536u)) / 32768.0 - 1.0;
        const double nr = static_cast<double>(r.GetRandom(65536u)) / 32768.0 - 1.0;
        // Moving 2 percent of the way towards each new noise value leaves only the low rumble. The
        // sides draw separate noise, which gives the murmur width, while the pad is the same on
        // both and sits in the middle.
        lowL += 0.02 * (nl - lowL);
        lowR += 0.02 * (nr - lowR);
        double pad = 0;
        // Each note swells a whole number of times over the full length, once for the first and
        // four times for the last, so the volumes end where they began.
        for (int k = 0; k < 4; ++k) pad += std::sin(2 * M_PI * chord[k] * t) * (0.5 + 0.5 * std::sin(2 * M_PI * t / seconds * (k + 1)));
        // The level rises from 0 to 1 in the first half second and falls again in the last: at
        // 0.25 seconds it is 0.5.
        const double edge = std::min(1.0, std::min(t, seconds - t) / 0.5);
        out[2 * i] = static_cast<float>(edge * (0.6 * lowL + 0.03 * pad));
        out[2 * i + 1] = static_cast<float>(edge * (0.6 * lowR + 0.03 * pad));
    }
    return out;
}

}  // namespace

// The number given to a picture is what identifies it in the pack, so it must stay with its
// picture when calls are moved or added.
void AddKenoLoungeViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, 3203042, OneCel(DrawLoungeRoom(fonts)));
    AddPlaced(pack, 3203047, OneCel(DrawBoardOverlay(fonts)));
    AddKitSprite(pack, 3203014, DrawBalls(fonts));
    AddPlaced(pack, 3203057, DrawBoardLamps(fonts));
    // The four digit places take 3203015 to 3203018, between the balls and the marquee bulbs, so a
    // fifth place would collide with the bulbs.
    for (int place = 0; place < 4; ++place) AddPlaced(pack, 3203015 + place, DrawDigits(fonts, place));
    AddPlaced(pack, 3203041, OneCel(DrawGameLabel(fonts)));
    AddPlaced(pack, 3203043, OneCel(DrawPanelWords(fonts, "PLACE", "YOUR TICKETS", kGoldLight)));
    AddPlaced(pack, 3203044, OneCel(DrawPanelWords(fonts, "KENO", "20 BALLS A GAME", kGoldLight)));
    AddPlaced(pack, 3203012, DrawTumble(fonts));
    AddPlaced(pack, 3203013, DrawRelease(fonts));
    AddPlaced(pack, 3203045, OneCel(DrawSignal(fonts, false)));
    AddPlaced(pack, 3203046, OneCel(DrawSignal(fonts, true)));
    // Place n gets 3203019 + n, so the twenty flashes fill 3203020 to 3203039. The bulbs at
    // 3203019 and the closing shine at 3203040 stand directly on either side.
    for (int n = 1; n <= 20; ++n) AddPlaced(pack, 3203019 + n, DrawSlot(n));
    AddPlaced(pack, 3203040, DrawClosing());
    AddPlaced(pack, 3203019, DrawAmbient());
    AddPlaced(pack, 3203048, OneCel(DrawHand(fonts, true)));
    AddPlaced(pack, 3203049, OneCel(DrawHand(fonts, false)));
    {
        std::vector<Image> patterns = DrawPatterns();
        AddPlaced(pack, 3203050, std::move(patterns));
    }
    AddKitSprite(pack, 3203054, OneCel(DrawWinCircle()));
    AddPlaced(pack, 3203055, OneCel(DrawSpecial(fonts)));
}

void AddKenoLoungeSounds(Pack& pack) {
    // The room plays only these two: the looping ball rattle of a drawing and its ambiance stream.
    AddEffect(pack, 101017, BallCage(3.0, 101017));
    // The channel count of 2 matches the alternating samples of LoungeAmbiance. The rattle is mono
    // and goes into the kit archive, whereas this goes into the stream folder.
    pack.Add(Pack::Kind::Stream, kit::kStreamFolder, kResOGG, 101001, EncodeVorbis(LoungeAmbiance(12.0), 2, kLoungeRate, 0.2f));
}
