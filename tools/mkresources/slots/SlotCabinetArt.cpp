// The reel slot cabinets: the chrome and glass bodies of the classic and
// the large-format machine, the reels' white strips, the pull arm, the
// buttons, the meters' glass, the plates, the pay-line markers, the jackpot
// reader board and scroller window, and the bill, coin and cash-out
// animations.

#include <cmath>
#include <string>
#include <vector>

#include "mkresources/slots/SlotArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "games/slots/display/SlotMachineDisplay.h"

namespace slotart {

using namespace theme;

// Paints the machines' cabinets and the parts that move or light over them, mostly on 640 by 480
// canvases in the cabinet picture's coordinates. Shared rectangles such as BillSlot and Tray keep
// an animation on the part DrawCabinet painted. Overlays for the classic machine are lifted by
// kClassicYOffset: ToScreen moves the canvas's origin before anything is drawn, while AddPlates
// takes the offset off the sprite's position. DrawCabinet itself isn't shifted, and it cuts its
// openings last so that the reels show through. AddSlotCabinetViews calls the painters and ties
// their cels to view numbers.
void ToScreen(Canvas& c, int yOffset) { cairo_translate(c.cr(), 0, -yOffset); }

// Takes the cels by value and moves them on, so a caller that names its vector should std::move it
// to spare a copy of full-size canvases.
void AddScreenSprite(Pack& pack, int number, std::vector<Image> cels) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
}

// The gradient is spread from y to y + h, so a tall panel and a small knob get the same bands. The
// fill keeps its path for the thin dark outline.
void Chrome(Canvas& c, double x, double y, double w, double h, double radius) {
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y, y + h, {kWhite, kGreyLight, kGrey.Lighter(-0.25), kGreyLight, kWhite.Lighter(-0.1)});
    cairo_fill_preserve(c.cr());
    c.SetColour(kBlack.WithAlpha(120));
    c.Stroke(1);
}

namespace {

// The theme table's type uses the same values: 1 is the large format there as well.
constexpr int kLarge = 1, kClassic = 0;
int YOff(int type) { return type == kLarge ? 0 : kClassicYOffset; }

struct Rect {
    double x, y, w, h;
};

// The five buttons left to right, by id: bet max, bet one, play max, spin, cash out.
Rect ButtonRect(int type, int id) {
    // The table gives the id in each place, and the loop turns it round: id 0 (bet max) is found
    // at place 1, so its x is 112 + 84 = 196, while id 1 stands at 112. An id not in the table
    // would land on place 0.
    static constexpr int kOrder[5] = {1, 0, 2, 3, 4};  // bet one, bet max, play max, spin, cash out
    int slot = 0;
    for (int i = 0; i < 5; ++i)
        if (kOrder[i] == id) slot = i;
    const double y = type == kLarge ? 406 : 368;
    return {112.0 + slot * 84, y, 76, 38};
}
// This and the next three rectangles are read by DrawCabinet and by the cels laid over it, so a
// change here moves the part and its animation together.
Rect BillSlot(int type) { return {type == kLarge ? 540.0 : 534.0, type == kLarge ? 340.0 : 300.0, 72, 44}; }
Rect CoinSlot(int type) { return {type == kLarge ? 470.0 : 470.0, type == kLarge ? 346.0 : 306.0, 40, 34}; }
Rect Tray(int type) { return {200, type == kLarge ? 452.0 : 418.0, 240, 26}; }
Rect ArmBase(int type) { return {560, type == kLarge ? 200.0 : 190.0, 40, 56}; }

void Label(Canvas& c, FontLibrary& fonts, const std::string& text, double cx, double y, int px) {
    FontFace& f = fonts.Face(kSansBold);
    f.SetPixelSize(px);
    lobbypaint::TextCentred(c, f, text, cx, y, kGoldLight, kBlack.WithAlpha(170));
}

void MeterGlass(Canvas& c, double x, double y, double w, double h) {
    // The rim lies 2 pixels outside the given rectangle, so the glass keeps its full size and
    // neighbours need more than 4 pixels between them.
    c.RoundedRect(x - 2, y - 2, w + 4, h + 4, 5);
    c.SetColour(kGreyLight);
    c.Fill();
    c.RoundedRect(x, y, w, h, 4);
    c.SetVerticalGradient(y, y + h, {Colour{30, 4, 6}, Colour{12, 0, 2}});
    c.Fill();
}

// Paints from back to front and cuts the openings at the end, since anything painted after the cut
// would cover the reels. The scroller flag adds a second opening, in the topper.
Image DrawCabinet(FontLibrary& fonts, int type, bool scroller) {
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    // The casino floor behind the machine.
    c.SetVerticalGradient(0, 480, {Colour{30, 14, 44}, Colour{12, 6, 20}, Colour{4, 2, 8}});
    cairo_paint(cr);
    for (int i = 0; i < 7; ++i) lobbypaint::Glow(c, 40 + i * 96, 40 + (i % 2) * 60, 60, Colour{255, 180, 90}, 0.12);
    // The body: lacquer with chrome edges.
    const Colour body = type == kLarge ? Colour{26, 30, 48} : Colour{120, 16, 22};
    c.RoundedRect(6, 4, 628, 472, 22);
    c.SetHorizontalGradient(6, 634, {body.Lighter(-0.5), body.Lighter(0.15), body, body.Lighter(0.15), body.Lighter(-0.5)});
    cairo_fill_preserve(cr);
    c.SetColour(kGreyLight);
    c.Stroke(4);
    // Topper for the classic machine (the large format's marquee is the theme's).
    if (type == kClassic) {
        Chrome(c, 30, 10, 580, 72, 16);
        c.RoundedRect(38, 16, 564, 60, 12);
        c.SetVerticalGradient(16, 76, {Colour{40, 10, 12}, Colour{10, 2, 4}});
        c.Fill();
        // Under the title band: a row of lamps.
        for (double x = 60; x < 590; x += 22) {
            // The lamps run from x 60 to 588, in the gap between the topper, which ends at y 82,
            // and the reel seat, which starts at 110.
            lobbypaint::Glow(c, x, 104, 8, kGoldLight, 0.4);
            cairo_arc(cr, x, 104, 3, 0, 2 * M_PI);
            c.SetColour(Colour{255, 236, 170});
            c.Fill();
        }
    } else {
        Chrome(c, 24, 8, 592, 118, 18);
    }
    // The reel bezel's seat and the side panels.
    Chrome(c, kWindowLeft - 16, 110, kWindowRight - kWindowLeft + 32, type == kLarge ? 228 : 214, 14);
    // The denomination and line plates lie on this panel: they span x 452 to 544, inside its 448
    // to 548.
    Chrome(c, 448, 120, 100, 220, 10);
    // Meters: bet, credits and paid under glass, with their labels.
    const int my = MeterY(type, 3) - 4;
    // The classic bezel comes down to the glass: its labels stand under it.
    const int labelY = type == kLarge ? my - 16 : my + 32;
    // The classic labels start at my + 32, right below the 30 pixel glass and its 2 pixel rim; the
    // large ones start 16 above the glass.
    Label(c, fonts, "BET", 180, labelY, 10);
    Label(c, fonts, "CREDITS", 247, labelY, 10);
    Label(c, fonts, "PAID", 372, labelY, 10);
    MeterGlass(c, 160, my, 32, 30);
    MeterGlass(c, 202, my, 84, 30);
    MeterGlass(c, 336, my, 66, 30);
    // The coin slot, the bill acceptor and the tray.
    const Rect coin = CoinSlot(type);
    Chrome(c, coin.x, coin.y, coin.w, coin.h, 6);
    c.RoundedRect(coin.x + coin.w / 2 - 2, coin.y + 6, 4, coin.h - 12, 2);
    c.SetColour(kBlack);
    c.Fill();
    const Rect bill = BillSlot(type);
    Chrome(c, bill.x, bill.y, bill.w, bill.h, 6);
    c.RoundedRect(bill.x + 8, bill.y + bill.h / 2 - 3, bill.w - 16, 6, 3);
    c.SetColour(kBlack);
    c.Fill();
    lobbypaint::Glow(c, bill.x + bill.w / 2, bill.y + bill.h / 2, 20, kGreen, 0.4);
    Label(c, fonts, "BILLS", bill.x + bill.w / 2, bill.y + bill.h + 2, 8);
    const Rect tray = Tray(type);
    Chrome(c, tray.x - 6, tray.y - 4, tray.w + 12, tray.h + 6, 10);
    c.RoundedRect(tray.x, tray.y, tray.w, tray.h - 2, 8);
    c.SetVerticalGradient(tray.y, tray.y + tray.h, {Colour{10, 10, 14}, Colour{50, 50, 60}});
    c.Fill();
    // The arm's socket.
    const Rect arm = ArmBase(type);
    Chrome(c, arm.x, arm.y, arm.w, arm.h, 10);
    // Clear where the reels and the scroller show through.
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    // The CLEAR operator wipes what lies under the path, whatever colour is set. The opening is y
    // 122 to 322 on the large format and 124 to 320 on the classic; DrawUnderPanel repeats these
    // numbers for its shade, so change both together.
    c.RoundedRect(kWindowLeft - 2, type == kLarge ? 122 : 124, kWindowRight - kWindowLeft + 4, type == kLarge ? 200 : 196, 8);
    c.Fill();
    if (scroller) {
        // The same rectangle that DrawScrollerWindow fills; if the two differ, the dots leave a
        // gap or run under the chrome.
        cairo_rectangle(cr, 167, 26, 300, 52);
        c.Fill();
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    return c.ToImage();
}

Image DrawReelBackground() {
    Canvas c(640, 480);
    // The window behind and between the strips: dark and solid, since the
    // cabinet's opening shows straight through to it (a dialog closed over
    // the reels is painted over here too).
    cairo_rectangle(c.cr(), kWindowLeft - 4, 100, kWindowRight - kWindowLeft + 8, 240);
    // The rectangle's y 100 to 340 reaches past both cabinets' openings, so one picture serves the
    // two formats.
    c.SetColour(Colour{18, 18, 22});
    c.Fill();
    for (int r = 0; r < 3; ++r) {
        const double x = kReelX[r] - 3;
        cairo_rectangle(c.cr(), x, 100, kSymbolWidth + 2, 240);
        c.SetHorizontalGradient(x, x + kSymbolWidth + 2, {Colour{190, 190, 198}, kWhite, kWhite, Colour{180, 180, 190}});
        c.Fill();
    }
    return c.ToImage();
}

// The arm: a chrome rod with a red ball, swinging down over its cels.
std::vector<Image> DrawArm(int type) {
    std::vector<Image> cels;
    const Rect base = ArmBase(type);
    const double px = base.x + base.w / 2, py = base.y + base.h / 2;
    constexpr int kCels = 12;
    for (int cel = 0; cel < kCels; ++cel) {
        Canvas c(640, 480);
        ToScreen(c, YOff(type));
        cairo_t* cr = c.cr();
        // Down to cel 9, then back up.
        const double t = cel <= 9 ? cel / 9.0 : 1.0 - (cel - 9) / 3.0;
        // The rod shortens as it tips, and the sign of (1 - 1.8 t) carries the ball past the
        // pivot. At rest the ball is 128 above it, at cel 5 level with it, at cel 9 about 27
        // below; cels 10 and 11 come back to t 0.67 and 0.33, and cel 0 is the rest again.
        const double len = 120 * std::cos(t * 1.35) + 8;
        const double top = py - len * (1 - 2 * t * 0.9);
        cairo_move_to(cr, px, py);
        cairo_line_to(cr, px + 10, top);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        c.SetHorizontalGradient(px - 4, px + 14, {kGrey, kWhite, kGrey.Lighter(-0.3)});
        c.Stroke(9);
        cairo_arc(cr, px + 10, top, 15, 0, 2 * M_PI);
        cairo_pattern_t* ball = cairo_pattern_create_radial(px + 5, top - 5, 2, px + 10, top, 15);
        cairo_pattern_add_color_stop_rgb(ball, 0, 1, 0.75, 0.75);
        cairo_pattern_add_color_stop_rgb(ball, 0.5, 0.86, 0.08, 0.12);
        cairo_pattern_add_color_stop_rgb(ball, 1, 0.4, 0.0, 0.02);
        cairo_set_source(cr, ball);
        cairo_fill(cr);
        // The context holds its own reference to the pattern, so this releases the one made here;
        // without it each cel would leak a pattern.
        cairo_pattern_destroy(ball);
        Chrome(c, px - 14, py - 14, 28, 28, 14);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Normal, pressed, disabled and highlighted.
std::vector<Image> DrawButton(FontLibrary& fonts, int type, int id) {
    // Words and colours go by button id, not by place on the cabinet; ButtonRect does that step.
    static const char* const kWords[5] = {"BET MAX", "BET ONE", "PLAY MAX", "SPIN", "CASH OUT"};
    static const Colour kColours[5] = {Colour{220, 120, 20}, Colour{40, 130, 220}, Colour{200, 40, 160},
                                       Colour{30, 170, 70}, Colour{200, 30, 40}};
    std::vector<Image> cels;
    const Rect r = ButtonRect(type, id);
    for (int state = 0; state < 4; ++state) {
        Canvas c(640, 480);
        ToScreen(c, YOff(type));
        // Pressed moves the face and its word down 2 pixels while the frame stays; the face is 29
        // high from 4 + 2, so it ends at 35 of the frame's 38.
        const double dy = state == 1 ? 2 : 0;
        Colour face = kColours[id];
        if (state == 2) face = Colour{70, 70, 80};
        if (state == 3) face = face.Lighter(0.3);
        Chrome(c, r.x, r.y, r.w, r.h, 9);
        c.RoundedRect(r.x + 4, r.y + 4 + dy, r.w - 8, r.h - 9, 7);
        c.SetVerticalGradient(r.y + 4, r.y + r.h - 5, {face.Lighter(0.45), face, face.Lighter(-0.35)});
        c.Fill();
        if (state != 2) lobbypaint::Glow(c, r.x + r.w / 2, r.y + r.h / 2, r.w * 0.45, face, 0.25);
        FontFace& f = fonts.Face(kSansBold);
        f.SetPixelSize(11);
        lobbypaint::TextCentred(c, f, kWords[id], r.x + r.w / 2, r.y + 13 + dy, state == 2 ? kGrey : kWhite,
                                kBlack.WithAlpha(170));
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A plain black shape on the given rectangle. AddSlotCabinetViews uses it with BillSlot, so the
// button view covers the same rectangle as the drawn slot.
Image Solid(int type, const Rect& r) {
    Canvas c(640, 480);
        ToScreen(c, YOff(type));
    c.RoundedRect(r.x, r.y, r.w, r.h, 4);
    c.SetColour(kBlack);
    c.Fill();
    return c.ToImage();
}

void Bill(Canvas& c, double x, double y, double w, double h) {
    c.RoundedRect(x, y, w, h, 2);
    c.SetVerticalGradient(y, y + h, {Colour{170, 214, 160}, Colour{110, 170, 110}});
    cairo_fill_preserve(c.cr());
    c.SetColour(Colour{40, 90, 40});
    c.Stroke(1);
    cairo_arc(c.cr(), x + w / 2, y + h / 2, h * 0.32, 0, 2 * M_PI);
    c.SetColour(Colour{60, 120, 60});
    c.Stroke(1.5);
}

std::vector<Image> DrawBillInsert(int type) {
    std::vector<Image> cels;
    const Rect slot = BillSlot(type);
    for (int cel = 0; cel < 8; ++cel) {
        Canvas c(640, 480);
        ToScreen(c, YOff(type));
        // The bill narrows from 60 to 7.5 over the eight cels with its left edge held, while its
        // height drops from 28 to 14. The test against 1 matters only if cels are added.
        const double w = 60 * (1 - cel / 8.0);
        if (w > 1) Bill(c, slot.x + 6, slot.y + slot.h / 2 - 14 + cel * 1.5, w, 28 - cel * 2);
        lobbypaint::Glow(c, slot.x + slot.w / 2, slot.y + slot.h / 2, 24, kGreen, 0.2 + 0.05 * cel);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The squash narrows the coin so that it seems to turn. It is held at 0.15 or more, because cairo
// can't draw with a scale of zero.
void Coin(Canvas& c, double cx, double cy, double r, double squash) {
    cairo_t* cr = c.cr();
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, std::max(0.15, squash), 1);
    cairo_arc(cr, 0, 0, r, 0, 2 * M_PI);
    // The path is already laid down in device space, so undoing the scale here keeps the squashed
    // shape and lets the outline be stroked evenly wide.
    cairo_restore(cr);
    c.SetVerticalGradient(cy - r, cy + r, {kGoldLight, kGold, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep.Lighter(-0.3));
    c.Stroke(1);
}

// The coin drops into its slot; large format cels are placed 50 pixels right.
std::vector<Image> DrawCoinInsert(int type) {
    std::vector<Image> cels;
    const Rect slot = CoinSlot(type);
    // Since the large cels are shown 50 to the right, the coin is drawn at x 440 to appear at 490,
    // the middle of the slot.
    const double dx = type == kLarge ? -50 : 0;
    for (int cel = 0; cel < 7; ++cel) {
        Canvas c(640, 480);
        ToScreen(c, YOff(type));
        const double y = slot.y - 18 + cel * 5;
        Coin(c, slot.x + slot.w / 2 + dx, y, 9, 1 - cel * 0.14);
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> DrawCashOut(int type) {
    std::vector<Image> cels;
    const Rect tray = Tray(type);
    for (int cel = 0; cel < 14; ++cel) {
        Canvas c(640, 480);
        ToScreen(c, YOff(type));
        for (int k = 0; k < 9; ++k) {
            // Coin k sets off 0.8 of a cel after the one before it and takes six cels for one unit
            // of fall; a negative value means it hasn't started. The last coin starts at 6.4, so
            // it first shows in cel 7.
            const double fall = (cel - k * 0.8) / 6.0;
            if (fall < 0) continue;
            // Steps of 53 taken modulo 180 scatter the coins without a random draw: 0, 53, 106,
            // 159, 32 and so on.
            const double x = tray.x + 30 + (k * 53) % static_cast<int>(tray.w - 60);
            const double y = std::min(tray.y + tray.h - 9, tray.y - 40 + fall * 50);
            Coin(c, x, y, 8, 0.6 + 0.4 * std::cos(cel + k));
        }
        lobbypaint::Glow(c, tray.x + tray.w / 2, tray.y + 8, 90, kGold, 0.25);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Bulbs round the reel bezel, chasing.
std::vector<Image> DrawBigWin() {
    std::vector<Image> cels;
    for (int cel = 0; cel < 4; ++cel) {
        Canvas c(640, 480);
        cairo_t* cr = c.cr();
        // Starts again for each cel, so a bulb keeps its number from cel to cel.
        int k = 0;
        auto bulb = [&](double x, double y) {
            // Two bulbs on, two off. Bulb 0 is lit in cels 0 and 1, bulb 1 in 0 and 3, so the
            // pattern steps one bulb a cel and repeats after four.
            const bool lit = (k++ + cel) % 4 < 2;
            if (lit) lobbypaint::Glow(c, x, y, 9, kGoldLight, 0.7);
            cairo_arc(cr, x, y, 3.5, 0, 2 * M_PI);
            c.SetColour(lit ? Colour{255, 250, 200} : Colour{140, 110, 60});
            c.Fill();
        };
        for (double x = kWindowLeft - 12; x <= kWindowRight + 12; x += 16) bulb(x, 107);
        // The comma runs left before right, so the left and right bulbs of a row have neighbouring
        // numbers. Changing the order changes which bulbs light together.
        for (double y = 123; y < 316; y += 16) bulb(kWindowLeft - 14, y), bulb(kWindowRight + 14, y);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A plate of text, drawn on its own canvas (the sprite places it).
Image Plate(FontLibrary& fonts, const Rect& r, const std::string& text, const Colour& face) {
    Canvas c(static_cast<int>(r.w), static_cast<int>(r.h));
    Chrome(c, 0, 0, r.w, r.h, 8);
    c.RoundedRect(4, 4, r.w - 8, r.h - 8, 6);
    c.SetVerticalGradient(0, r.h, {face.Lighter(0.25), face.Lighter(-0.4)});
    c.Fill();
    FontFace& f = fonts.Face(kSerifBold);
    f.SetPixelSize(static_cast<int>(r.h * 0.42));
    lobbypaint::TextCentred(c, f, text, r.w / 2, r.h * 0.26, kGoldLight, kBlack.WithAlpha(200));
    return c.ToImage();
}

// Plates of a prop at (0, y offset), placed at their rectangle.
void AddPlates(Pack& pack, int number, int type, const Rect& r, std::vector<Image> cels) {
    // The plate's canvas is no larger than the plate, so the lift is taken off the position
    // instead of being done by ToScreen.
    lobbypaint::AddLoopSprite(pack, number, {std::move(cels)}, false, static_cast<int>(r.x),
                              static_cast<int>(r.y) - YOff(type));
}

// Latin-1, as the text raster reads its bytes: \xA2 is the cent sign.
const char* const kDenominations[12] = {"5\xA2", "10\xA2", "25\xA2", "$1", "$5", "$10", "$25", "$50", "$100", "$250", "$500", "$1000"};

// The cel number is the place in chars: 0 to 9 for the digits, 10 the comma, 11 the dollar sign. A
// new character belongs at the end, or the later cels move.
std::vector<Image> DrawDigits(FontLibrary& fonts) {
    std::vector<Image> cels;
    const std::string chars = "0123456789,$";
    for (char ch : chars) {
        const int w = ch == ',' ? 8 : 14;
        Canvas c(w, 34);
        c.SetColour(Colour{14, 2, 2});
        cairo_paint(c.cr());
        FontFace& f = fonts.Face(kSansMonoBold);
        f.SetPixelSize(22);
        lobbypaint::Glow(c, w / 2.0, 17, 10, kRed, 0.35);
        // The comma sits on the digits' baseline.
        lobbypaint::TextCentred(c, f, std::string(1, ch), w / 2.0, ch == ',' ? 20 : 5, Colour{255, 70, 50}, Colour{120, 0, 0});
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image DrawReaderBoard(FontLibrary& fonts) {
    Canvas c(206, 40);
    Chrome(c, 0, 0, 206, 40, 8);
    c.RoundedRect(2, 2, 202, 36, 6);
    c.SetColour(Colour{14, 2, 2});
    c.Fill();
    (void)fonts;
    return c.ToImage();
}

// Pay-line markers: three lines, then five (the last two the diagonals).
// Marker k lights with the (k + 1)th credit bet and stands by the line that
// credit plays (the centre first, then top, bottom and the diagonals); the
// left one stays on the bezel, clear of the pay table.
std::vector<Image> DrawIndicator(FontLibrary& fonts, int i) {
    // Numbers 0 to 2 are the three-line markers and 3 to 7 the five-line ones; i = 4, say, is
    // position 1, which is the top line, and shows the number 2.
    const bool five = i >= 3;
    const int position = five ? i - 3 : i;
    static constexpr int kLineOfPosition[5] = {1, 0, 2, 3, 4};
    const int line = kLineOfPosition[position];
    static const Colour kLineColours[5] = {Colour{255, 80, 60}, Colour{255, 210, 50}, Colour{70, 200, 255},
                                           Colour{120, 230, 90}, Colour{230, 100, 240}};
    Canvas c(640, 480);
    cairo_t* cr = c.cr();
    // These repeat the large multi-line themes' window: WindowTop gives 233 - 97 = 136, and their
    // spacing is 55. The row middles come to 163.5, 218.5 and 273.5, and the diagonals' ends to
    // 144 and 293.
    const double top = 136, d = 55;
    const double rowY[5] = {top + d / 2, top + 1.5 * d, top + 2.5 * d, top + 8, top + 3 * d - 8};
    const double leftY = line == 4 ? rowY[4] : rowY[line];
    const double rightY = line == 3 ? rowY[4] : line == 4 ? rowY[3] : rowY[line];
    for (int side = 0; side < 2; ++side) {
        const double w = 13;
        const double x = side == 0 ? kTableRight + 2 : kWindowRight + 4;
        const double y = side == 0 ? leftY : rightY;
        c.RoundedRect(x, y - 9, w, 18, 4);
        c.SetColour(kLineColours[position]);
        cairo_fill_preserve(cr);
        c.SetColour(kBlack.WithAlpha(160));
        c.Stroke(1);
        FontFace& f = fonts.Face(kSansBold);
        f.SetPixelSize(11);
        lobbypaint::TextCentred(c, f, std::to_string(position + 1), x + w / 2, y - 7, kInk, kWhite.WithAlpha(0));
    }
    return OneCel(c.ToImage());
}

Image DrawBrokenSign(FontLibrary& fonts, int which) {
    Canvas c(640, 480);
        ToScreen(c, kClassicYOffset);
    cairo_t* cr = c.cr();
    const double cx = which == 0 ? 300 : 500, cy = which == 0 ? 220 : 410;
    cairo_save(cr);
    // Moving to the centre before turning lets the sign be drawn round 0, 0 and tilt about its
    // middle; the text has to come before the restore to tilt with it.
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, which == 0 ? -0.12 : 0.1);
    c.RoundedRect(-80, -26, 160, 52, 3);
    c.SetColour(Colour{250, 246, 220});
    cairo_fill_preserve(cr);
    c.SetColour(kRed);
    c.Stroke(3);
    for (double tx : {-84.0, 68.0}) {
        cairo_rectangle(cr, tx, -32, 16, 10);
        c.SetColour(Colour{230, 220, 170, 200});
        c.Fill();
    }
    FontFace& f = fonts.Face(kSansBold);
    f.SetPixelSize(17);
    lobbypaint::TextCentred(c, f, which == 0 ? "OUT OF ORDER" : "SORRY!", 0, -11, kRed, kBlack.WithAlpha(0));
    cairo_restore(cr);
    return c.ToImage();
}

// Classic cabinets' side ornaments: stars (A) and lit columns (B).
Image DrawDecoration(FontLibrary& fonts, int kind, int variant) {
    Canvas c(640, 480);
        ToScreen(c, kClassicYOffset);
    // The variant picks the tint and the kind picks the shape, so the four views stored are the
    // pairs of the two.
    const Colour tint = variant == 0 ? kGold : Colour{120, 210, 255};
    for (int side = 0; side < 2; ++side) {
        const double x = side == 0 ? 40 : 600;
        if (kind == 0) {
            for (int k = 0; k < 3; ++k) {
                lobbypaint::Glow(c, x, 150 + k * 50, 18, tint, 0.5);
                lobbypaint::DrawSymbol(c, fonts, lobbypaint::Symbol::Star, x, 150 + k * 50, 22, tint);
            }
        } else {
            c.RoundedRect(x - 8, 120, 16, 180, 8);
            c.SetVerticalGradient(120, 300, {tint.Lighter(0.5), tint, tint.Lighter(-0.4)});
            c.Fill();
        }
    }
    return c.ToImage();
}

Image DrawUnderPanel(int type) {
    // The glass's shade over the top and bottom of the reels.
    Canvas c(640, 480);
        ToScreen(c, YOff(type));
    // The same opening that DrawCabinet cuts, so the 26 pixel fades start exactly at its edges.
    const double top = type == kLarge ? 122 : 124, bottom = top + (type == kLarge ? 200 : 196);
    cairo_rectangle(c.cr(), kWindowLeft, top, kWindowRight - kWindowLeft, 26);
    c.SetVerticalGradient(top, top + 26, {kBlack.WithAlpha(150), kBlack.WithAlpha(0)});
    c.Fill();
    cairo_rectangle(c.cr(), kWindowLeft, bottom - 26, kWindowRight - kWindowLeft, 26);
    c.SetVerticalGradient(bottom - 26, bottom, {kBlack.WithAlpha(0), kBlack.WithAlpha(150)});
    c.Fill();
    return c.ToImage();
}

std::vector<Image> DrawCoinLight(FontLibrary& fonts, int i) {
    std::vector<Image> cels;
    for (int on = 0; on < 2; ++on) {
        Canvas c(640, 480);
        ToScreen(c, kClassicYOffset);
        const double x = 480, y = 130 + i * 40;
        if (on) lobbypaint::Glow(c, x + 30, y + 14, 36, kGold, 0.6);
        c.RoundedRect(x, y, 60, 28, 6);
        // Each branch names its list type, because bare braces can't stand in a conditional
        // expression.
        c.SetVerticalGradient(y, y + 28, on ? std::initializer_list<Colour>{kGoldLight, kGold}
                                            : std::initializer_list<Colour>{Colour{90, 70, 40}, Colour{50, 40, 20}});
        c.Fill();
        FontFace& f = fonts.Face(kSansBold);
        f.SetPixelSize(10);
        lobbypaint::TextCentred(c, f, std::to_string(i + 1) + (i == 0 ? " COIN" : " COINS"), x + 30, y + 8,
                                on ? kInk : kGrey, kBlack.WithAlpha(0));
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image DrawScrollerWindow() {
    Canvas c(640, 480);
        ToScreen(c, kClassicYOffset);
    cairo_rectangle(c.cr(), 167, 26, 300, 52);
    c.SetColour(Colour{10, 4, 2});
    c.Fill();
    // The dot matrix's faint grid.
    for (double x = 169; x < 467; x += 4)
        for (double y = 28; y < 78; y += 4) {
            // Dots of 2 pixels every 4 make 75 columns by 13 rows, set 2 in from the window's
            // edge.
            cairo_rectangle(c.cr(), x, y, 2, 2);
            c.SetColour(Colour{60, 30, 10});
            c.Fill();
        }
    return c.ToImage();
}

}  // namespace
}  // namespace slotart

void AddSlotCabinetViews(Pack& pack, FontLibrary& fonts) {
    using namespace slotart;
    AddKitSprite(pack, 90126, OneCel(DrawCabinet(fonts, kClassic, false)));
    AddKitSprite(pack, 90130, OneCel(DrawCabinet(fonts, kClassic, true)));
    AddKitSprite(pack, 3207000, OneCel(DrawCabinet(fonts, kLarge, false)));
    for (int view : {90012, 90050, 3207109}) AddKitSprite(pack, view, OneCel(DrawReelBackground()));
    for (int type : {kClassic, kLarge}) {
        // The view numbers come from the machine's layout, so both formats run through the same
        // calls and differ only in numbers and rectangles.
        const SlotCabinetLayout& v = type == kLarge ? kSlotLargeCabinet : kSlotClassicCabinet;
        AddScreenSprite(pack, v.arm, DrawArm(type));
        for (int id = 0; id < 5; ++id) AddScreenSprite(pack, v.buttons[id], DrawButton(fonts, type, id));
        AddScreenSprite(pack, v.billSlotButton, OneCel(Solid(type, BillSlot(type))));
        AddScreenSprite(pack, v.billInsert, DrawBillInsert(type));
        AddScreenSprite(pack, v.coinInsert, DrawCoinInsert(type));
        AddScreenSprite(pack, v.cashOut, DrawCashOut(type));
        AddScreenSprite(pack, v.underPanel, OneCel(DrawUnderPanel(type)));
    }
    AddScreenSprite(pack, 3207108, DrawBigWin());
    // Denomination plates: the large format's one sheet, the classic's one view each.
    const Rect plate{452, 290, 92, 44};
    std::vector<Image> large;
    for (const char* d : kDenominations) large.push_back(Plate(fonts, plate, d, Colour{30, 60, 150}));
    AddPlates(pack, 3207103, kLarge, plate, std::move(large));
    // Goes in step with kDenominations: entry 3 is $1, stored as view 90052. A new denomination
    // has to be added to both, and to the loops' count of 12.
    static constexpr int kClassicPlates[12] = {90207, 90208, 90056, 90052, 90053, 90211,
                                               90054, 90212, 90055, 3207301, 90125, 90209};
    for (int i = 0; i < 12; ++i) {
        std::vector<Image> cels;
        // A classic view stands for one denomination, so its twelve cels are the same plate and
        // cels 0 to 11 look alike.
        for (int k = 0; k < 12; ++k) cels.push_back(Plate(fonts, plate, kDenominations[i], Colour{140, 20, 30}));
        AddPlates(pack, kClassicPlates[i], kClassic, plate, std::move(cels));
    }
    std::vector<Image> lines;
    const Rect linePlate{452, 236, 92, 40};
    for (const char* l : {"1 LINE", "3 LINES", "5 LINES"}) lines.push_back(Plate(fonts, linePlate, l, Colour{20, 110, 70}));
    AddPlates(pack, 3207104, kLarge, linePlate, std::move(lines));
    AddKitSprite(pack, 3207315, OneCel(DrawReaderBoard(fonts)));
    AddKitSprite(pack, 3207316, DrawDigits(fonts));
    for (int i = 0; i < 8; ++i) AddScreenSprite(pack, 3207362 + i, DrawIndicator(fonts, i));
    AddScreenSprite(pack, 90120, OneCel(DrawBrokenSign(fonts, 0)));
    AddScreenSprite(pack, 90122, OneCel(DrawBrokenSign(fonts, 1)));
    AddScreenSprite(pack, 90091, OneCel(DrawDecoration(fonts, 0, 0)));
    AddScreenSprite(pack, 90095, OneCel(DrawDecoration(fonts, 0, 1)));
    AddScreenSprite(pack, 90090, OneCel(DrawDecoration(fonts, 1, 0)));
    AddScreenSprite(pack, 90094, OneCel(DrawDecoration(fonts, 1, 1)));
    for (int i = 0; i < 3; ++i) AddScreenSprite(pack, 90058 + i, DrawCoinLight(fonts, i));
    AddScreenSprite(pack, 90068, OneCel(DrawScrollerWindow()));
}
