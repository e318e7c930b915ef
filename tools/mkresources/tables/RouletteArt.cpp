// The roulette table: a green baize layout of the double-zero wheel's
// numbers in a wooden rail, the outside bets below it, the board of the
// last numbers along the top; the layout's invisible hot spots drawn from
// the same geometry as the bets' points; the seats' chips; the wheel, its
// ball and the panel they turn on; the marker, the board's number tiles,
// the croupier's gesture and rake, the win marker, and the spin's sounds.

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/casino/ChipArt.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/Pack.h"
#include "mkresources/tables/RouletteArt.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/sound/SoundSynthesis.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "games/roulette/RouletteLayout.h"
#include "mkresources/core/ArtNoise.h"

namespace {

using namespace theme;
namespace rl = roulette_layout;

// The three pocket colours reach the drawing through RouletteArtPocketColour, which the layout's
// ovals, the wheel's pockets and the board's tiles all call, so a change here alters all of them
// together.
constexpr Colour kRouletteRed{176, 24, 32};
constexpr Colour kRouletteBlack{22, 22, 26};
constexpr Colour kRouletteGreen{16, 120, 56};
constexpr Colour kRouletteCream{240, 232, 206};
constexpr Colour kRouletteLine{236, 226, 190};
constexpr double kRoulettePi = 3.14159265358979323846;

// Numbers clockwise round the wheel, with 37 standing for 00. The index matters as much as the
// number: AddRouletteViews turns pocket i to the top at cel 3 * i + 2. Each of the 38 values must
// appear once; 0 at index 33 and 00 at index 14 lie 19 places apart, directly opposite.
constexpr int kRouletteWheelOrder[38] = {11, 7, 20, 32, 17, 5, 22, 34, 15, 3, 24, 36, 13, 1, 37, 27, 10, 25, 29,
                                         12, 8, 19, 31, 18, 6, 21, 33, 16, 4, 23, 35, 14, 2, 0, 28, 9, 26, 30};

// Answers for 1 to 36. It also returns false for 0 and 37, so a caller must rule those out before
// taking false to mean black.
bool RouletteArtRed(int n) {
    static constexpr int kRed[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};
    for (int r : kRed)
        if (r == n) return true;
    return false;
}

Colour RouletteArtPocketColour(int n) {
    // The zeros are tested first, because the red list would otherwise send both of them to black.
    if (n == 0 || n == 37) return kRouletteGreen;
    return RouletteArtRed(n) ? kRouletteRed : kRouletteBlack;
}

std::string RouletteArtName(int n) { return n == 37 ? "00" : std::to_string(n); }

// The cell of a number on the layout: its point is the cell's centre.
struct RouletteCell {
    double x, y, w, h;
};
// Gives the box of number n, for n from 0 to 37. The two zeros share a 38 pixel strip left of the
// grid, split at y = 143, with 00 above 0. The other numbers run in threes from left to right, the
// lowest of each three at the bottom. For 17, row is 5 and column is 1, so the box starts five
// cell widths from the grid's left and spans y 119 to 167.
RouletteCell RouletteNumberCell(int n) {
    if (n == 0) return {rl::kGridLeft - 38.0, 143.0 - 0.5, 38.0, rl::kGridBottom - 143.0 + 0.5};
    if (n == 37) return {rl::kGridLeft - 38.0, rl::kGridTop + 0.0, 38.0, 143.0 - rl::kGridTop};
    const int row = (n - 1) / 3, column = (n - 1) % 3;
    const double x0 = rl::kGridLeft + row * rl::kCellWidth;
    // The inner borders at 119 and 167 are written out here and in the next line, and the split at
    // 143 is midway between them. Moving one means changing both lines, or neighbouring boxes will
    // gap or overlap.
    const double top = column == 2 ? rl::kGridTop : column == 1 ? 119.0 : 167.0;
    const double bottom = column == 2 ? 119.0 : column == 1 ? 167.0 : rl::kGridBottom;
    return {x0, top, rl::kCellWidth, bottom - top};
}

void RouletteBox(Canvas& c, double x, double y, double w, double h) {
    cairo_rectangle(c.cr(), x + 0.5, y + 0.5, w, h);
    c.SetColour(kRouletteLine.WithAlpha(230));
    c.Stroke(1.4);
}

// Paints from back to front: room, rail, cloth, bet boxes, then the board. Boxes come from the
// grid's constants, while labels and ovals sit on the points of roulette_layout, so the two must
// be kept in step when the grid moves.
Image DrawRouletteTable(FontLibrary& fonts) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    // Room and rail.
    c.SetVerticalGradient(0, 480, {Colour{40, 20, 14}, Colour{18, 8, 6}});
    cairo_rectangle(cr, 0, 0, 640, 480);
    c.Fill();
    c.RoundedRect(6, 46, 628, 300, 26);
    c.SetVerticalGradient(46, 346, {Colour{120, 66, 30}, Colour{70, 34, 14}});
    c.Fill();
    // The cloth is inset 10 pixels on each side of the rail's rectangle, which leaves that much
    // wood showing as a border.
    c.RoundedRect(16, 56, 608, 280, 20);
    c.SetVerticalGradient(56, 336, {kFelt.Lighter(0.08), kFelt, kFeltDark});
    c.Fill();
    lobbypaint::EvenGlow(c, 280, 160, 300, Colour{90, 200, 120}, 0.18);

    FontFace& bold = fonts.Face(kSansBold);
    // Numbers.
    for (int n = 0; n <= 37; ++n) {
        const RouletteCell cell = RouletteNumberCell(n);
        const rl::Point p = rl::NumberPoint(n);
        RouletteBox(c, cell.x, cell.y, cell.w, cell.h);
        EllipsePath(cr, p.x, p.y, 12, 10);
        c.SetColour(RouletteArtPocketColour(n));
        c.Fill();
        EllipsePath(cr, p.x, p.y, 12, 10);
        c.SetColour(kGoldLight.WithAlpha(150));
        c.Stroke(0.8);
        bold.SetPixelSize(n == 37 ? 10 : 12);
        lobbypaint::TextCentred(c, bold, RouletteArtName(n), p.x, p.y - 7, kRouletteCream, kBlack.WithAlpha(160));
    }
    // Columns.
    bold.SetPixelSize(9);
    for (int k = 0; k < 3; ++k) {
        const rl::Point p = rl::BetPoint(145 + k);
        // The column boxes borrow their height from the first three numbers. For k = 0, 1, 2 the
        // cell is that of 3, 2, 1, so bet 145 gets the top box and bet 147 the bottom one.
        const RouletteCell cell = RouletteNumberCell(3 - k == 3 ? 3 : 3 - k);
        RouletteBox(c, rl::kGridRight, cell.y, 36, cell.h);
        lobbypaint::TextCentred(c, bold, "2 TO 1", p.x, p.y - 6, kRouletteCream, kBlack.WithAlpha(160));
    }
    // Dozens and the even-money bets.
    static const char* const kDozens[3] = {"1st 12", "2nd 12", "3rd 12"};
    const double dozenWidth = (rl::kGridRight - rl::kGridLeft) / 3.0;
    bold.SetPixelSize(12);
    for (int k = 0; k < 3; ++k) {
        // This row covers 10 to 40 pixels below the grid, and the even-money row starts at 40, so
        // the two share a border. Changing the height of 30 means moving the row beneath.
        RouletteBox(c, rl::kGridLeft + k * dozenWidth, rl::kGridBottom + 10, dozenWidth, 30);
        const rl::Point p = rl::BetPoint(148 + k);
        lobbypaint::TextCentred(c, bold, kDozens[k], p.x, p.y - 8, kRouletteCream, kBlack.WithAlpha(160));
    }
    // In the order of bets 151 to 156. Entries 2 and 3 are not printed, since the loop draws the
    // red and black diamonds in those places.
    static const char* const kEven[6] = {"1-18", "EVEN", "", "", "ODD", "19-36"};
    const double evenWidth = (rl::kGridRight - rl::kGridLeft) / 6.0;
    for (int k = 0; k < 6; ++k) {
        const double x = rl::kGridLeft + k * evenWidth;
        RouletteBox(c, x, rl::kGridBottom + 40, evenWidth, 34);
        const rl::Point p = rl::BetPoint(151 + k);
        if (k == 2 || k == 3) {
            // Red and black diamonds.
            cairo_move_to(cr, p.x, p.y - 11);
            cairo_line_to(cr, p.x + 20, p.y);
            cairo_line_to(cr, p.x, p.y + 11);
            cairo_line_to(cr, p.x - 20, p.y);
            cairo_close_path(cr);
            c.SetColour(k == 2 ? kRouletteRed : kRouletteBlack);
            cairo_fill_preserve(cr);
            c.SetColour(kGoldLight);
            c.Stroke(1);
        } else {
            lobbypaint::TextCentred(c, bold, kEven[k], p.x, p.y - 8, kRouletteCream, kBlack.WithAlpha(160));
        }
    }
    // The board of the last numbers, clear of the tutorial panel's corner;
    // a faint well under each of its places.
    namespace rl = roulette_layout;
    c.RoundedRect(rl::kBoardLeft, rl::kBoardTop, rl::kBoardWidth, rl::kBoardHeight, 6);
    c.SetColour(Colour{10, 10, 12, 230});
    c.Fill();
    c.RoundedRect(rl::kBoardLeft, rl::kBoardTop, rl::kBoardWidth, rl::kBoardHeight, 6);
    c.SetColour(kGold);
    c.Stroke(1.5);
    for (int place = 0; place < 2 * rl::kBoardPerRow; ++place) {
        const rl::Point at = rl::BoardTile(place);
        // The same inset, size and corner radius as the number tiles of kHistory, so a tile placed
        // at this point covers its well exactly.
        c.RoundedRect(at.x + 0.5, at.y + 0.5, 23, 16, 3);
        c.SetColour(kGold.WithAlpha(40));
        c.Stroke(1);
    }
    // The seats' places.
    for (const sPOINT at : {sPOINT{61, 286}, sPOINT{227, 286}, sPOINT{371, 191}, sPOINT{371, 32}}) (void)at;
    return lobbypaint::Grained(c.ToImage(), 61, 3);
}

// The bet's clickable shape, as an opaque patch on a full-size canvas.
Image DrawRouletteHotSpot(int bet) {
    Canvas c(640, 480);
    c.SetColour(Colour{255, 255, 255, 255});
    const rl::Point p = rl::BetPoint(bet);
    // Bet numbers choose the shape: 0 to 37 are single numbers, 145 to 147 the columns, 148 to 150
    // the dozens and 151 to 156 the even-money bets. The rest get a small square on their point.
    if (bet <= 37) {
        const RouletteCell cell = RouletteNumberCell(bet);
        // Pulling each side in by 5 leaves a 10 pixel strip between neighbouring numbers, as wide
        // as the small squares given to the bets in the last branch.
        cairo_rectangle(c.cr(), cell.x + 5, cell.y + 5, cell.w - 10, cell.h - 10);
    } else if (bet >= 145 && bet <= 156) {
        const double w = bet <= 147 ? 30 : bet <= 150 ? 120 : 56;
        const double h = bet <= 147 ? 40 : 26;
        cairo_rectangle(c.cr(), p.x - w / 2, p.y - h / 2, w, h);
    } else {
        cairo_rectangle(c.cr(), p.x - 5, p.y - 5, 10, 10);
    }
    c.Fill();
    return c.ToImage();
}

// One chip of a seat's colour (three turns of its inserts per colour).
std::vector<Image> DrawRouletteChips(FontLibrary& fonts) {
    std::vector<Image> cels;
    // Cels come out as group * 3 + v, so the second turn of group 4 is cel 13.
    for (int group = 0; group < 6; ++group) {
        // Six looks spread over the denominations' colours.
        const int look = group * (chipart::kDenominations - 1) / 5;
        for (int v = 0; v < 3; ++v) {
            Canvas c(22, 18);
            chipart::PaintChip(c, {11, 8, 10, 6.5, 3}, chipart::LookOf(look), v * 0.7, nullptr, 0);
            cels.push_back(c.ToImage());
        }
    }
    (void)fonts;
    return cels;
}

// Shared by the wheel's and the ball's cels, so both have the same centre and line up when laid at
// the same corner.
constexpr int kRouletteWheelSize = 220;

// Draws the wheel turned by `angle` radians; at 0 the first entry of kRouletteWheelOrder is at the
// top. With y running downwards, a larger angle turns the wheel clockwise.
void RouletteWheelAt(Canvas& c, double angle) {
    cairo_t* cr = c.cr();
    const double cx = kRouletteWheelSize / 2.0, cy = kRouletteWheelSize / 2.0;
    const double step = 2 * kRoulettePi / 38;
    EllipsePath(cr, cx, cy, 108, 108);
    c.SetVerticalGradient(0, kRouletteWheelSize, {Colour{120, 70, 30}, Colour{60, 30, 12}});
    c.Fill();
    for (int i = 0; i < 38; ++i) {
        // Taking off half a step centres pocket i on its direction, and taking off a quarter turn
        // moves direction zero from the right to the top.
        const double a0 = angle + (i - 0.5) * step - kRoulettePi / 2, a1 = a0 + step;
        // Drops any leftover current point, from which cairo_arc would otherwise draw a joining
        // line. The outer arc then runs forward and the inner one back, which closes a ring
        // segment between radii 64 and 92.
        cairo_new_path(cr);
        cairo_arc(cr, cx, cy, 92, a0, a1);
        cairo_arc_negative(cr, cx, cy, 64, a1, a0);
        cairo_close_path(cr);
        c.SetColour(RouletteArtPocketColour(kRouletteWheelOrder[i]));
        cairo_fill_preserve(cr);
        c.SetColour(kGold);
        c.Stroke(1);
    }
    // Painted after the pockets, so the hub covers the inner half of their gold outlines.
    EllipsePath(cr, cx, cy, 64, 64);
    c.SetVerticalGradient(cy - 64, cy + 64, {Colour{150, 90, 40}, Colour{90, 50, 20}});
    c.Fill();
    for (int k = 0; k < 4; ++k) {
        // The arms take the same angle as the pockets, so they turn with the wheel.
        const double a = angle + k * kRoulettePi / 2;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + 46 * std::cos(a), cy + 46 * std::sin(a));
        c.SetColour(kGoldLight);
        c.Stroke(5);
        EllipsePath(cr, cx + 46 * std::cos(a), cy + 46 * std::sin(a), 5, 5);
        c.Fill();
    }
    EllipsePath(cr, cx, cy, 12, 12);
    c.SetColour(kGold);
    c.Fill();
}

}  // namespace

// Adds each roulette picture and then the two sounds to the pack. The order of cels within a
// sprite carries meaning, such as the bet, the number or the moment of a movement, so cels can't
// be reordered freely.
void AddRouletteViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, rouletteart::kTable, OneCel(DrawRouletteTable(fonts)));

    std::vector<Image> spots;
    // The cel's index is the bet's number, so all 161 must be pushed in order.
    for (int bet = 0; bet < 161; ++bet) spots.push_back(DrawRouletteHotSpot(bet));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, rouletteart::kHotSpots, EncodePlacedSprite(std::move(spots)));

    AddKitSprite(pack, rouletteart::kChips, DrawRouletteChips(fonts));

    // The panel the wheel turns on.
    {
        // Twenty pixels remain on each side of the 220 pixel wheel when it is centred on this
        // panel.
        Canvas c(260, 260);
        c.RoundedRect(2, 2, 256, 256, 24);
        c.SetColour(Colour{12, 30, 18, 235});
        c.Fill();
        c.RoundedRect(2, 2, 256, 256, 24);
        c.SetColour(kGold);
        c.Stroke(3);
        AddKitSprite(pack, rouletteart::kWheelPanel, OneCel(c.ToImage()));
    }
    // The wheel: three cels a pocket, the pocket of cel c at the top, at
    // rest where c mod 3 = 2.
    {
        std::vector<Image> cels;
        const double step = 2 * kRoulettePi / 38;
        for (int cel = 0; cel < 114; ++cel) {
            Canvas c(kRouletteWheelSize, kRouletteWheelSize);
            // Each cel turns the wheel a third of a pocket anticlockwise. Cel 2 gives angle 0,
            // with 11 at the top; cel 5 gives minus one step, with 7 there; 0, at index 33, rests
            // at cel 101. The integer division in cel / 3 is needed. After cel 113 the next third
            // of a step is cel 0 again, so the turn loops without a jump.
            RouletteWheelAt(c, -(cel / 3 + (cel % 3 - 2) / 3.0) * step);
            cels.push_back(c.ToImage());
        }
        LimitColours(cels);
        AddKitSprite(pack, rouletteart::kWheel, std::move(cels));
    }
    // The ball: round the rim, then spiralling in to the top pocket.
    {
        std::vector<Image> cels;
        for (int cel = 0; cel < 113; ++cel) {
            Canvas c(kRouletteWheelSize, kRouletteWheelSize);
            const double t = cel / 112.0;
            // Starts three full turns short of the top and ends on it, slowing to a stop because
            // the remaining turn shrinks with the square of 1 - t. The ball runs clockwise,
            // against the wheel. At cel 56, t is 0.5 and three quarters of a turn remain, which
            // puts the ball at the right.
            const double angle = -kRoulettePi / 2 - 6 * kRoulettePi * (1 - t) * (1 - t);
            // Radius 100 is the middle of the wooden rim, between 92 and 108. From cel 45 the ball
            // sinks evenly to 78, the middle of the pocket ring between 64 and 92.
            const double radius = t < 0.4 ? 100 : 100 - (t - 0.4) / 0.6 * 22;
            const double x = kRouletteWheelSize / 2.0 + radius * std::cos(angle);
            const double y = kRouletteWheelSize / 2.0 + radius * std::sin(angle);
            EllipsePath(c.cr(), x, y, 5, 5);
            c.SetColour(Colour{250, 250, 246});
            c.Fill();
            cels.push_back(c.ToImage());
        }
        AddKitSprite(pack, rouletteart::kBall, std::move(cels));
    }
    // The marker: a gold ring round the number, centred at (31, 35).
    {
        Canvas c(62, 70);
        EllipsePath(c.cr(), 31, 35, 22, 20);
        c.SetColour(kGoldLight);
        c.Stroke(4);
        EllipsePath(c.cr(), 31, 35, 27, 25);
        c.SetColour(kGold.WithAlpha(120));
        c.Stroke(2);
        AddKitSprite(pack, rouletteart::kMarker, OneCel(c.ToImage()));
    }
    // The board's tiles: 0 to 36, then 00.
    {
        std::vector<Image> cels;
        FontFace& bold = fonts.Face(kSansBold);
        bold.SetPixelSize(11);
        // The loop's n is both the cel and the number, with 37 printed as 00 by RouletteArtName.
        for (int n = 0; n < 38; ++n) {
            Canvas c(24, 17);
            c.RoundedRect(0.5, 0.5, 23, 16, 3);
            c.SetColour(RouletteArtPocketColour(n));
            c.Fill();
            lobbypaint::TextCentred(c, bold, RouletteArtName(n), 12, 2, kRouletteCream, kBlack.WithAlpha(160));
            cels.push_back(c.ToImage());
        }
        AddKitSprite(pack, rouletteart::kHistory, std::move(cels));
    }
    // The croupier's gesture (a gloved hand waved over the layout) and his
    // rake drawn across it; the rake reaches the chips at cel 11.
    {
        std::vector<Image> gesture;
        for (int cel = 0; cel < 8; ++cel) {
            Canvas c(120, 60);
            // Eight cels make one whole sine wave, so the wave repeats smoothly. The sleeve's left
            // edge swings between 10 and 30, and the glove's far edge reaches at most 112 of the
            // canvas's 120 pixels.
            const double x = 20 + 10 * std::sin(cel * kRoulettePi / 4);
            c.RoundedRect(x, 20, 60, 16, 8);
            c.SetColour(Colour{26, 26, 30});
            c.Fill();
            EllipsePath(c.cr(), x + 70, 28, 12, 10);
            c.SetColour(Colour{248, 248, 244});
            c.Fill();
            gesture.push_back(c.ToImage());
        }
        AddKitSprite(pack, rouletteart::kGesture, std::move(gesture));
        std::vector<Image> rake;
        for (int cel = 0; cel < 16; ++cel) {
            Canvas c(520, 240);
            // Goes out in elevenths and returns faster, in fifths. Cel 11 has reach 1, with the
            // head at (440, 180); cel 15 ends at 0.2, with the head at (120, 84), so the last cel
            // still shows the rake partly out.
            const double reach = cel <= 11 ? cel / 11.0 : 1.0 - (cel - 11) / 5.0;
            const double headX = 40 + 400 * reach, headY = 60 + 120 * reach;
            cairo_move_to(c.cr(), 10, 10);
            cairo_line_to(c.cr(), headX, headY);
            c.SetColour(Colour{150, 100, 50});
            c.Stroke(4);
            c.RoundedRect(headX - 24, headY - 4, 48, 8, 3);
            c.SetColour(Colour{120, 80, 40});
            c.Fill();
            rake.push_back(c.ToImage());
        }
        AddKitSprite(pack, rouletteart::kRake, std::move(rake));
    }
    // The win marker: a gold star over a winning bet's chips.
    {
        Canvas c(20, 20);
        cairo_t* cr = c.cr();
        for (int k = 0; k < 10; ++k) {
            // Ten corners 36 degrees apart, starting at the top, alternate between the points at
            // 9.5 and the notches at 4, which makes five points.
            const double a = -kRoulettePi / 2 + k * kRoulettePi / 5, r = k % 2 ? 4 : 9.5;
            if (k == 0) cairo_move_to(cr, 10 + r * std::cos(a), 10 + r * std::sin(a));
            else cairo_line_to(cr, 10 + r * std::cos(a), 10 + r * std::sin(a));
        }
        cairo_close_path(cr);
        c.SetColour(kGoldLight);
        cairo_fill_preserve(cr);
        c.SetColour(Colour{120, 80, 10});
        c.Stroke(1);
        AddKitSprite(pack, rouletteart::kWinMarker, OneCel(c.ToImage()));
    }

    // The spin: a rolling rumble; the drop: a few bounces and a click.
    constexpr long kRate = 22050;
    // One noise source feeds both sounds in turn, so changing the spin's length also changes the
    // noise that the bounces draw.
    ArtNoise noise(11);
    std::vector<float> spin(static_cast<size_t>(kRate * 2));
    for (size_t i = 0; i < spin.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The loudness swells nine times a second between 0.2 and 1. Two seconds hold 18 whole
        // swells, so the swelling is at the same phase at the end as at the start.
        spin[i] = static_cast<float>(0.25 * SoundNoise(noise) * (0.6 + 0.4 * std::sin(2 * kRoulettePi * 9 * t)));
    }
    NormaliseSound(spin, 0.5f);
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, rouletteart::kSpinSound, EncodeVorbis(spin, 1, kRate, 0.5f));
    std::vector<float> drop(static_cast<size_t>(kRate * 0.8));
    for (int bounce = 0; bounce < 5; ++bounce) {
        // The squared term brings the bounces closer together: they start at 0.05, 0.19, 0.31,
        // 0.41 and 0.49 seconds.
        const size_t start = static_cast<size_t>(kRate * (0.05 + 0.15 * bounce - 0.01 * bounce * bounce));
        // Each bounce is a burst of 600 samples, about 27 milliseconds, by which time its decay
        // has all but silenced it. The second test keeps a burst inside the buffer if the timing
        // or length is changed. Successive bursts also lose 0.15 of their strength, from 1 down to
        // 0.4.
        for (size_t i = 0; i < 600 && start + i < drop.size(); ++i)
            drop[start + i] += static_cast<float>(std::exp(-static_cast<double>(i) / 90.0) * SoundNoise(noise) *
                                                  (1.0 - bounce * 0.15));
    }
    NormaliseSound(drop, 0.6f);
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, rouletteart::kBallSound, EncodeVorbis(drop, 1, kRate, 0.5f));
}
