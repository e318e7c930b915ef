// The multi-hand machine's cabinet, pay tables, readouts and buttons. The
// screen places most pictures at (0, 0): each is drawn where it shows.

#include "mkresources/videomachines/VPMultiArt.h"

#include <cairo.h>

#include <cmath>
#include <string>
#include <vector>

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/Pack.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/videomachines/VPMultiArtParts.h"
#include "games/videopoker/VideoPokerPayTable.h"
#include "games/videopoker/display/VPMultiLayout.h"

// Declared at global scope on purpose: inside the unnamed namespace below, the same line would
// name a different function with internal linkage, and the call at the end of AddVPMultiViews
// would not reach the real one.
void AddVPMultiCardViews(Pack& pack, FontLibrary& fonts);

namespace {

using namespace theme;
using namespace vpmart;

// The screen's size. Most pictures are drawn on a canvas this large, at the very coordinates where
// they show, so moving a shape here moves it on the screen.
constexpr int kW = 640, kH = 480;

// The machine types of the multi-hand machine; what they pay comes from the
// machines' own tables.
struct TableArt {
    // Index into vp_pay_table's kRowCount, kPerCredit and kTopHandTotal. It is not the position in
    // kTables: the second machine has type 5 but stands at position 1.
    int type;
    // Resource numbers: the whole pay table, its lit rows, its dim rows and the marquee with the
    // machine's title. The order of the fields matters, because the numbers for lit and dim do not
    // run the same way in every machine.
    int artwork, lit, dim, mask;
    const char* title;
    std::vector<int> labels;  // label cel per row
    int firstRight;           // first row of the right column
    // The row count comes from the pay table, while labels and kRowY are written by hand here.
    // Both need at least this many entries for the machine, since the rows index them unchecked.
    int Rows() const { return vp_pay_table::kRowCount[type]; }
};
// Machine by machine, this must stay in step with kRowY, which is matched by position. With
// firstRight at 5, rows 0 to 4 stand in the left column and the rest in the right; the last
// machine has six on the left and five on the right.
const TableArt kTables[3] = {
    {0, 3220046, 3220048, 3220047, 3220038, "EASY MONEY", {11, 5, 6, 7, 8, 9, 10, 12, 13}, 5},
    {5, 3220052, 3220053, 3220054, 3220040, "WILD THING", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 5},
    {10, 3220049, 3220051, 3220050, 3220039, "WILD PARTY", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 6},
};
// The hands-won y of each row (the credits line sits below it).
const std::vector<int> kRowY[3] = {
    {253, 275, 294, 312, 330, 254, 278, 302, 326},
    {253, 275, 294, 312, 330, 253, 274, 294, 312, 330},
    {252, 268, 285, 301, 317, 333, 255, 276, 296, 314, 332},
};
// The panels touch the card well between them: 4 + 112 = 116 is its left edge, and 116 + 292 = 408
// its right. DrawBackground writes the well's numbers out, so a change here needs one there too.
constexpr int kLeftPanelX = 4, kLeftPanelW = 112;
constexpr int kRightPanelX = 408, kRightPanelW = 128;
// The bottom is also where the LED strip of the readouts begins, so a taller panel would run into
// it.
constexpr int kPanelTop = 246, kPanelBottom = 346;

// Where the machine buttons stand, left to right: cash out, bet one, bet max, hold all, deal.
struct ButtonPlace {
    // The resource number the button's four state cels are stored under.
    int view;
    const char* line1;
    const char* line2;
    Colour colour;
    int x;
};
// The buttons stand 124 apart and are 112 wide, leaving gaps of 12. The background cuts a dark
// well for each from this same table, so a changed x moves the button and its well together.
const ButtonPlace kButtons[5] = {
    {3220005, "CASH", "OUT", Colour{40, 170, 90}, 16},    {3220002, "BET", "ONE", Colour{230, 170, 30}, 140},
    {3220001, "BET", "MAX", Colour{230, 90, 30}, 264},    {3220003, "HOLD", "ALL", Colour{60, 130, 230}, 388},
    {3220004, "DEAL", "DRAW", Colour{220, 40, 50}, 512},
};
// From 388 to 442, inside the deck that DrawBackground paints from 378 to 450.
constexpr int kButtonY = 388, kButtonW = 112, kButtonH = 54;
// The hand-count buttons down the right of the grid.
constexpr int kCountX = 508, kCountY = 92, kCountW = 120, kCountH = 28, kCountStep = 32;
// The bill slot on the right, under the denomination sign.
constexpr int kSlotX = 548, kSlotY = 344, kSlotW = 80, kSlotH = 14;

// For cels drawn at their place on the screen. Small pieces with their own origin, such as digits
// and labels, go through AddKitSprite instead, as does the background, which fills the whole
// screen.
void AddPlaced(Pack& pack, int number, std::vector<Image> cels) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
}

// The size is set on the face handed back by reference, not on a copy. Ask for it again just
// before drawing whenever another size may have been set in between.
FontFace& Bold(FontLibrary& fonts, int px) {
    FontFace& f = fonts.Face(kSansBold);
    f.SetPixelSize(px);
    return f;
}

// ---- the cabinet -------------------------------------------------------------------------

Image DrawBackground(FontLibrary& fonts) {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    // Cabinet body: deep blue-black with a faint diagonal light.
    cairo_rectangle(cr, 0, 0, kW, kH);
    c.SetVerticalGradient(0, kH, {Colour{20, 24, 40}, Colour{10, 12, 24}, Colour{24, 26, 36}});
    c.Fill();
    // The corner triangle is white at alpha 10 of 255, so it lightens the gradient beneath without
    // hiding it.
    cairo_move_to(cr, 0, 0);
    cairo_line_to(cr, 260, 0);
    cairo_line_to(cr, 0, 200);
    cairo_close_path(cr);
    c.SetColour(Colour{255, 255, 255, 10});
    c.Fill();
    // The grid's glass.
    GlassPanel(c, 22, 14, 472, 240, 10);
    // Seven hairlines 32.5 apart, at y 52, 84.5 and so on to 247, which keeps the last one inside
    // the glass that ends at 254.
    for (int row = 0; row < 7; ++row) {
        cairo_rectangle(cr, 28, 22 + row * 32.5 + 30, 460, 1);
        c.SetColour(Colour{120, 150, 220, 22});
        c.Fill();
    }
    // The right tower: marquee, hand choices, denomination and bill slot.
    GlassPanel(c, 500, 6, 136, 248, 10);
    // 568 is the middle of the tower, 500 + 136 / 2. The marquee's words and the hand-count
    // buttons are centred on the same line.
    lobbypaint::TextCentred(c, Bold(fonts, 11), "HANDS", 568, 72, kChromeLight, Colour{0, 0, 0, 160});
    GlassPanel(c, 540, 262, 96, 106, 8);
    // The bill slot: a chrome bezel round a black mouth.
    c.RoundedRect(kSlotX - 4, kSlotY - 4, kSlotW + 8, kSlotH + 8, 5);
    c.SetVerticalGradient(kSlotY - 4, kSlotY + kSlotH + 4, {kChromeLight, kChromeDark, kChromeLight});
    c.Fill();
    // The mouth is 6 high and centred on kSlotY + 7. DrawBillFeed ends its bill at that same
    // height, so the bill seems to go in here.
    c.RoundedRect(kSlotX, kSlotY + 4, kSlotW, 6, 3);
    c.SetColour(kBlack);
    c.Fill();
    lobbypaint::TextCentred(c, Bold(fonts, 8), "BILLS", kSlotX + kSlotW / 2.0, kSlotY + 20, kGreyLight,
                            Colour{0, 0, 0, 0});
    // The card well between the pay columns.
    c.RoundedRect(116, 248, 292, 94, 8);
    c.SetVerticalGradient(248, 342, {Colour{14, 60, 40}, Colour{6, 34, 22}});
    c.Fill();
    ChromeRim(c, 116, 248, 292, 94, 8, 1.5);
    // Five empty card places, 58 apart. The half-pixel offsets put a one-pixel stroke squarely on
    // whole pixels; on whole coordinates it would blur over two.
    for (int p = 0; p < 5; ++p) {
        c.RoundedRect(119 + 58 * p + 0.5, 258.5, 47, 66, 4);
        c.SetColour(Colour{0, 0, 0, 70});
        c.Stroke(1);
    }
    // The LED strip of the readouts.
    c.RoundedRect(4, 346, 532, 26, 6);
    c.SetColour(Colour{4, 4, 8});
    c.Fill();
    ChromeRim(c, 4, 346, 532, 26, 6, 1.5);
    // The button deck: brushed chrome under the buttons.
    c.RoundedRect(4, 378, 632, 72, 12);
    c.SetVerticalGradient(378, 450, {Colour{70, 76, 92}, Colour{30, 32, 42}, Colour{54, 58, 70}});
    c.Fill();
    ChromeRim(c, 4, 378, 632, 72, 12, 2.5);
    // Each well reaches 3 pixels past its button on every side, so a pressed button, drawn 2
    // lower, still lies within it.
    for (const ButtonPlace& b : kButtons) {
        c.RoundedRect(b.x - 3, kButtonY - 3, kButtonW + 6, kButtonH + 6, 10);
        c.SetColour(Colour{0, 0, 0, 150});
        c.Fill();
    }
    return lobbypaint::Grained(c.ToImage(), 3220000, 3);
}

// ---- pay tables ----------------------------------------------------------------------------

// Where a row's band lies.
void RowBand(const TableArt& t, int row, double& x, double& y, double& w, double& h) {
    // The band starts 2 above the row's y and runs to the start of the next band. In the first
    // machine row 0 has y 251 and height 273 - 251 = 22; row 4, the last on the left, starts at
    // 328 and ends at 344, so it is 16 high.
    const bool right = row >= t.firstRight;
    // The machine's position is worked out from its address, so t must be an element of kTables
    // itself. A copy would give a meaningless index.
    const std::vector<int>& ys = kRowY[&t - kTables];
    x = right ? kRightPanelX + 2 : kLeftPanelX + 2;
    w = (right ? kRightPanelW : kLeftPanelW) - 4;
    y = ys[static_cast<size_t>(row)] - 2;
    // The last row of a column has no row beneath it: the next y belongs to the top of the other
    // column or lies past the end of the list. Its band runs to 2 above the panel's bottom
    // instead.
    const bool lastOfColumn = row + 1 == t.Rows() || row + 1 == t.firstRight;
    h = lastOfColumn ? kPanelBottom - 2 - y : ys[static_cast<size_t>(row) + 1] - 2 - y;
}

// The top row also shows the machine's top-hand total when that is not zero: 250 a credit with a
// total of 4000 would read "250 / 4000 EACH". Other rows show just the pay per credit.
std::string PayText(const TableArt& t, int row) {
    std::string s = std::to_string(vp_pay_table::kPerCredit[t.type][row]);
    const int topAtFive = vp_pay_table::kTopHandTotal[t.type];
    if (row == 0 && topAtFive) s += " / " + std::to_string(topAtFive);
    return s + " EACH";
}

// The hand's name and its pay, in one row's band; the readouts fill its other
// side. The name is never smaller than the pay, and light on the dark glass.
void RowWords(Canvas& c, FontLibrary& fonts, const TableArt& t, int row, const Colour& name, const Colour& pay) {
    double x, y, w, h;
    RowBand(t, row, x, y, w, h);
    // The columns mirror each other: on the right the words start 36 in, leaving the near side to
    // the readouts, and on the left they start 3 in and stop 26 short of the edge. That gives a
    // name 79 pixels on the left and 86 on the right.
    const bool right = row >= t.firstRight;
    // Two lines of words must fit in the band. At 16 high they are set at 0 and 8, with the name
    // at size 8; from 18 up they start one pixel lower and the name may be 9.
    const bool tight = h < 18;
    const double textX = right ? x + 36 : x + 3;
    // The left column's readouts stand at its right edge.
    const double room = right ? x + w - textX - 2 : x + w - 26 - textX;
    const char* label = LabelName(t.labels[static_cast<size_t>(row)]);
    int px = tight ? 8 : 9;
    // The name is measured at 9 and drops to 8 if it is too wide. 8 is the smallest size tried, so
    // a new label should be checked against the room at that size.
    if (px > 8 && RenderLine(Bold(fonts, px), lobbypaint::Wide(label)).width > room) px = 8;
    // Bold is called afresh because measuring may have left the face at 9 when 8 was then chosen.
    TextLeft(c, Bold(fonts, px), label, textX, y + (tight ? 0 : 1), name);
    TextLeft(c, Bold(fonts, 8), PayText(t, row), textX, y + (tight ? 8 : 9), pay);
}

// The words go through RowBand and RowWords just as in DrawRows, so a lit row's words fall exactly
// on those painted here.
Image DrawPayTable(FontLibrary& fonts, const TableArt& t) {
    Canvas c(kW, kH);
    GlassPanel(c, kLeftPanelX, kPanelTop, kLeftPanelW, kPanelBottom - kPanelTop, 6);
    GlassPanel(c, kRightPanelX, kPanelTop, kRightPanelW, kPanelBottom - kPanelTop, 6);
    for (int row = 0; row < t.Rows(); ++row) {
        double x, y, w, h;
        RowBand(t, row, x, y, w, h);
        cairo_rectangle(c.cr(), x + 2, y + h - 0.5, w - 4, 1);
        c.SetColour(Colour{120, 140, 200, 50});
        c.Fill();
        RowWords(c, fonts, t, row, kPayName, Colour{230, 226, 204});
    }
    return c.ToImage();
}

// One cel per row: lit, a glowing band with bright words; dim, a faint band.
std::vector<Image> DrawRows(FontLibrary& fonts, const TableArt& t, bool lit) {
    std::vector<Image> cels;
    for (int row = 0; row < t.Rows(); ++row) {
        double x, y, w, h;
        RowBand(t, row, x, y, w, h);
        // The canvas starts at the screen's corner but ends 2 past the band, which keeps the
        // screen coordinates without a full-size picture for each row. Row 0 of the first machine
        // takes 116 by 275.
        Canvas c(static_cast<int>(x + w) + 2, static_cast<int>(y + h) + 2);
        c.RoundedRect(x + 1, y, w - 2, h, 3);
        if (lit) {
            c.SetHorizontalGradient(x, x + w, {Colour{255, 200, 60, 210}, Colour{200, 60, 20, 200}});
            c.Fill();
            c.RoundedRect(x + 1, y, w - 2, h, 3);
            c.SetColour(Colour{255, 240, 180});
            c.Stroke(1);
            RowWords(c, fonts, t, row, kWhite, Colour{255, 250, 220});
        } else {
            // A dim cel has no words of its own: it is a thin black veil, alpha 40 of 255, through
            // which the words beneath can still be read.
            c.SetColour(Colour{0, 0, 0, 40});
            c.Fill();
        }
        // The cel's number is the row's number, so the rows must be pushed in order.
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The marquee sign, alike for each machine but for its title.
Image DrawMask(FontLibrary& fonts, const TableArt& t) {
    Canvas c(kW, kH);
    // The marquee at the top of the tower.
    c.RoundedRect(506, 12, 124, 48, 8);
    c.SetVerticalGradient(12, 60, {Colour{120, 20, 40}, Colour{60, 6, 20}});
    c.Fill();
    ChromeRim(c, 506, 12, 124, 48, 8, 2);
    lobbypaint::Glow(c, 568, 30, 50, Colour{255, 120, 80}, 0.25);
    lobbypaint::TextCentred(c, Bold(fonts, 13), t.title, 568, 18, kGoldLight, Colour{0, 0, 0, 200});
    lobbypaint::TextCentred(c, Bold(fonts, 8), "MULTI-HAND POKER", 568, 38, kChromeLight, Colour{0, 0, 0, 200});
    return c.ToImage();
}

// ---- buttons ---------------------------------------------------------------------------------

// A lit machine button in one of four states: 0 normal, 1 pressed, 2 disabled, 3 highlighted.
Image DrawMachineButton(FontLibrary& fonts, const ButtonPlace& b, int state) {
    Canvas c(kW, kH);
    // A pressed button drops 2 pixels, and its words and shine go with it.
    const double dy = state == 1 ? 2 : 0;
    Colour body = b.colour;
    if (state == 2) body = Mix(body, Colour{60, 60, 70}, 0.75);
    if (state == 3) body = body.Lighter(0.25);
    // The body is 2 shorter than kButtonH, so the pressed one, from 390, ends at 442 and still
    // fits the button's place.
    c.RoundedRect(b.x, kButtonY + dy, kButtonW, kButtonH - 2, 9);
    c.SetVerticalGradient(kButtonY + dy, kButtonY + kButtonH, {body.Lighter(0.45), body, body.Lighter(-0.35)});
    c.Fill();
    if (state != 2) lobbypaint::Glow(c, b.x + kButtonW / 2.0, kButtonY + 20 + dy, 46, body.Lighter(0.5), 0.3);
    c.RoundedRect(b.x + 6, kButtonY + 4 + dy, kButtonW - 12, 14, 6);
    c.SetVerticalGradient(kButtonY, kButtonY + 18, {Colour{255, 255, 255, 110}, Colour{255, 255, 255, 0}});
    c.Fill();
    ChromeRim(c, b.x, kButtonY + dy, kButtonW, kButtonH - 2, 9, 2);
    const Colour ink = state == 2 ? Colour{150, 150, 160} : kWhite;
    FontFace& f = Bold(fonts, 14);
    lobbypaint::TextCentred(c, f, b.line1, b.x + kButtonW / 2.0, kButtonY + 8 + dy, ink, Colour{0, 0, 0, 170});
    lobbypaint::TextCentred(c, f, b.line2, b.x + kButtonW / 2.0, kButtonY + 26 + dy, ink, Colour{0, 0, 0, 170});
    return c.ToImage();
}

// A hand-count button: 0 normal, 1 pressed, 2 highlighted, 3 selected.
Image DrawCountButton(FontLibrary& fonts, int index, int state) {
    static const char* const kCounts[5] = {"1 HAND", "5 HANDS", "10 HANDS", "25 HANDS", "50 HANDS"};
    Canvas c(kW, kH);
    // Buttons 28 high at steps of 32 leave gaps of 4. The fifth starts at 92 + 4 * 32 = 220 and
    // ends at 248, inside the tower's glass.
    const double y = kCountY + index * kCountStep + (state == 1 ? 1 : 0);
    // The states are not numbered as on the machine buttons: 2 is highlighted here but disabled
    // there.
    const Colour body = state == 3 ? Colour{240, 180, 30} : state == 2 ? Colour{70, 110, 200} : Colour{36, 52, 100};
    c.RoundedRect(kCountX, y, kCountW, kCountH, 7);
    c.SetVerticalGradient(y, y + kCountH, {body.Lighter(0.35), body, body.Lighter(-0.3)});
    c.Fill();
    if (state == 3) lobbypaint::Glow(c, kCountX + kCountW / 2.0, y + kCountH / 2.0, 60, kGoldLight, 0.35);
    ChromeRim(c, kCountX, y, kCountW, kCountH, 7, 1.5);
    // The selected button is bright gold, so its words turn dark and lose their shadow; the others
    // are blue with white words over a shadow.
    const Colour ink = state == 3 ? Colour{40, 20, 0} : kWhite;
    lobbypaint::TextCentred(c, Bold(fonts, 12), kCounts[index], kCountX + kCountW / 2.0, y + 7, ink,
                            Colour{0, 0, 0, state == 3 ? 0 : 150});
    return c.ToImage();
}

// The bill slot's hit area (drawn invisible by the screen).
Image DrawSlotArea() {
    Canvas c(kW, kH);
    // Taller than the slot itself: it runs from 318 to 372, so the "INSERT BILL" words and their
    // arrow above the slot belong to it as well.
    c.RoundedRect(kSlotX - 6, kSlotY - 26, kSlotW + 12, kSlotH + 40, 6);
    c.SetColour(Colour{255, 255, 255, 255});
    c.Fill();
    return c.ToImage();
}

// A green bill sliding into the slot.
std::vector<Image> DrawBillFeed() {
    std::vector<Image> cels;
    for (int i = 0; i < 8; ++i) {
        Canvas c(kW, kH);
        // The bill's lower edge stays at the slot's mouth while its height shrinks from 30 to 0,
        // so it seems to slide in. Dividing by 7 over eight cels makes the last one empty.
        const double visible = 30.0 * (1.0 - i / 7.0);
        // At cel 6 about 4.3 of the bill remains, and the inner frame, 4 less, is just above
        // nothing. The last cel skips the bill and keeps the glow.
        if (visible > 1) {
            const double x = kSlotX + 8, y = kSlotY + 7 - visible;
            c.RoundedRect(x, y, kSlotW - 16, visible, 2);
            c.SetVerticalGradient(y, y + visible, {Colour{170, 210, 150}, Colour{90, 150, 90}});
            c.Fill();
            c.RoundedRect(x + 3, y + 2, kSlotW - 22, visible - 4, 2);
            c.SetColour(Colour{40, 90, 50, 180});
            c.Stroke(1);
        }
        lobbypaint::Glow(c, kSlotX + kSlotW / 2.0, kSlotY + 7, 40, Colour{120, 255, 140}, 0.3 * (1 - i / 8.0) + 0.05);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Coins pouring into the tray under the deck with a flash of light.
std::vector<Image> DrawCashOut(FontLibrary& fonts) {
    std::vector<Image> cels;
    for (int i = 0; i < 10; ++i) {
        Canvas c(kW, kH);
        lobbypaint::Glow(c, 70, 420, 80, kGoldLight, 0.35 * (1 - i / 10.0) + 0.05);
        for (int k = 0; k < 6; ++k) {
            // Each coin falls 14 a cel and wraps within 110 pixels, the 23 setting the coins
            // apart. The first coin is at 398 in cel 7 and, as 112 wraps to 2, back at 302 in cel
            // 8.
            const double cy = 300 + ((i * 14 + k * 23) % 110);
            // Depends on the coin alone, so each falls straight down in its own column, between 52
            // and 91.
            const double cx = 52 + (k * 13) % 40;
            cairo_arc(c.cr(), cx, cy, 6, 0, 2 * M_PI);
            c.SetVerticalGradient(cy - 6, cy + 6, {kGoldLight, kGoldDeep});
            c.Fill();
        }
        // Shown in the even cels and left out of the odd ones, which makes the words blink.
        if (i % 2 == 0)
            lobbypaint::TextCentred(c, Bold(fonts, 16), "CASHED OUT", 72, 352, kGoldLight, Colour{0, 0, 0, 220});
        cels.push_back(c.ToImage());
    }
    return cels;
}

// "INSERT BILL" with an arrow at the slot, lit and unlit.
std::vector<Image> DrawBillPrompt(FontLibrary& fonts) {
    std::vector<Image> cels;
    // Counts down so that the lit picture is cel 0 and the unlit one cel 1.
    for (int lit = 1; lit >= 0; --lit) {
        Canvas c(kW, kH);
        const Colour ink = lit ? Colour{120, 255, 140} : Colour{50, 110, 60};
        if (lit) lobbypaint::Glow(c, kSlotX + kSlotW / 2.0, kSlotY - 12, 46, Colour{90, 255, 120}, 0.3);
        lobbypaint::TextCentred(c, Bold(fonts, 9), "INSERT BILL", kSlotX + kSlotW / 2.0, kSlotY - 24, ink,
                                Colour{0, 0, 0, 200});
        // The arrow is 7 high from here, so its tip at 339 stops just above the slot's bezel,
        // which begins at 340.
        const double ax = kSlotX + kSlotW / 2.0, ay = kSlotY - 12;
        cairo_move_to(c.cr(), ax - 6, ay);
        cairo_line_to(c.cr(), ax + 6, ay);
        cairo_line_to(c.cr(), ax, ay + 7);
        cairo_close_path(c.cr());
        c.SetColour(ink);
        c.Fill();
        cels.push_back(c.ToImage());
    }
    return cels;
}

// ---- readouts -------------------------------------------------------------------------------------

// Digits 0-9 then a comma, each in its own cell drawn from its top left.
std::vector<Image> DrawDigits(FontLibrary& fonts, int w, int h, int px, const Colour& ink, bool glow,
                              const Colour& shade = Colour{0, 0, 0, 0}) {
    std::vector<Image> cels;
    FontFace& face = fonts.Face(kSansMonoBold);
    face.SetPixelSize(px);
    // The cel's number is the digit itself, with the comma as cel 10.
    for (int d = 0; d <= 10; ++d) {
        // The comma gets half a digit's width but at least 4: cells 9 and 6 wide both give 4, one
        // 10 wide gives 5.
        Canvas c(d == 10 ? std::max(4, w / 2) : w, h);
        const std::string s = d == 10 ? "," : std::string(1, static_cast<char>('0' + d));
        if (glow) {
            c.RoundedRect(0, 0, c.Width(), h, 1);
            c.SetColour(Colour{ink.r, ink.g, ink.b, 24});
            c.Fill();
        }
        // Digits are centred in the cell's height, while the comma is set from the bottom so that
        // it hangs low beside them.
        const double top = d == 10 ? h - px * 0.9 : (h - px) / 2.0 - 1;
        lobbypaint::TextCentred(c, face, s, c.Width() / 2.0, top, ink, shade);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// A short amber dash in a 9 by 14 cell, the same size as the cells of the amber digits.
Image DrawMaxedOut(FontLibrary& fonts) {
    Canvas c(9, 14);
    cairo_rectangle(c.cr(), 1, 6, 7, 2);
    c.SetColour(kLedAmber);
    c.Fill();
    (void)fonts;
    return c.ToImage();
}

// The caption sits at a fixed height inside the LED strip, which runs from 346 to 372. x is the
// words' right edge when rightAligned is set, else their left: "WIN" ends at 240 and "GAME OVER"
// starts at 244.
Image DrawCaption(FontLibrary& fonts, const std::string& text, double x, const Colour& ink, bool rightAligned) {
    Canvas c(kW, kH);
    FontFace& f = Bold(fonts, 10);
    if (rightAligned)
        TextRight(c, f, text, x, 352, ink);
    else
        TextLeft(c, f, text, x, 352, ink);
    return c.ToImage();
}

// The result panel: a glass banner under the main cards, edged in the hand's colour.
std::vector<Image> DrawResultFrames(int x, int y, int w, int h, bool banner) {
    std::vector<Image> cels;
    // Cel 0 is the plain panel with a thin dark chrome edge; cels 1 to 26 take their colour from
    // FrameColour and add a glow and a thicker edge.
    for (int cel = 0; cel <= 26; ++cel) {
        // The 8 spare pixels leave room for the edge, half of whose stroke falls outside the
        // panel.
        Canvas c(x + w + 8, y + h + 8);
        const Colour edge = FrameColour(cel);
        c.RoundedRect(x, y, w, h, 8);
        c.SetVerticalGradient(y, y + h, {Colour{10, 12, 30, banner ? 225 : 240}, Colour{4, 4, 12, banner ? 225 : 240}});
        c.Fill();
        if (cel > 0) {
            // The glow keeps to the banner: the cards above stay clear.
            cairo_save(c.cr());
            c.RoundedRect(x, y, w, h, 8);
            cairo_clip(c.cr());
            lobbypaint::Glow(c, x + w / 2.0, y + h / 2.0, w * 0.6, edge, 0.18);
            // Lifts the clip before the edge is drawn; otherwise the outer half of its stroke
            // would be cut away.
            cairo_restore(c.cr());
        }
        c.RoundedRect(x, y, w, h, 8);
        c.SetColour(cel > 0 ? edge : kChromeDark);
        c.Stroke(cel > 0 ? 2.5 : 1.5);
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> DrawLabels(FontLibrary& fonts) {
    std::vector<Image> cels;
    // One cel for each label number from 0 to 13, the same numbers that TableArt's labels hold, so
    // a hand reads alike here and in the pay tables.
    for (int cel = 0; cel < 14; ++cel) {
        Canvas c(142, 18);
        lobbypaint::TextAt(c, Bold(fonts, 12), LabelName(cel), 0, 2, kWhite, Colour{0, 0, 0, 200});
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> DrawDenominations(FontLibrary& fonts) {
    // One byte a character (Latin-1): the cent sign is 0xA2.
    static const char* const kSigns[5] = {"25\xa2", "$1", "$5", "$25", "$100"};
    std::vector<Image> cels;
    // A sign's place in the list is its cel number, so a new one belongs at the end unless the
    // screen's numbering changes too.
    for (const char* sign : kSigns) {
        Canvas c(84, 40);
        c.RoundedRect(2, 2, 80, 36, 8);
        c.SetVerticalGradient(2, 38, {Colour{250, 230, 150}, Colour{200, 150, 40}});
        c.Fill();
        ChromeRim(c, 2, 2, 80, 36, 8, 1.5);
        lobbypaint::TextCentred(c, Bold(fonts, 20), sign, 42, 9, Colour{60, 20, 0}, Colour{255, 255, 255, 120});
        cels.push_back(c.ToImage());
    }
    return cels;
}

}  // namespace

void AddVPMultiViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, 3220000, OneCel(DrawBackground(fonts)));
    // Taken by reference, as RowBand needs the table's own element and not a copy.
    for (const TableArt& t : kTables) {
        AddPlaced(pack, t.artwork, OneCel(DrawPayTable(fonts, t)));
        AddPlaced(pack, t.lit, DrawRows(fonts, t, true));
        AddPlaced(pack, t.dim, DrawRows(fonts, t, false));
        AddPlaced(pack, t.mask, OneCel(DrawMask(fonts, t)));
    }
    for (const ButtonPlace& b : kButtons) {
        std::vector<Image> cels;
        // The states must be pushed in the order DrawMachineButton numbers them, since the cel's
        // number is the state.
        for (int state = 0; state < 4; ++state) cels.push_back(DrawMachineButton(fonts, b, state));
        AddPlaced(pack, b.view, std::move(cels));
    }
    for (int i = 0; i < 5; ++i) {
        std::vector<Image> cels;
        for (int state = 0; state < 4; ++state) cels.push_back(DrawCountButton(fonts, i, state));
        // The five hand-count buttons take the numbers 3220030 to 3220034, in the order of the
        // counts.
        AddPlaced(pack, 3220030 + i, std::move(cels));
    }
    AddPlaced(pack, 3220029, OneCel(DrawSlotArea()));
    AddPlaced(pack, 3220025, DrawBillFeed());
    AddPlaced(pack, 3220026, DrawCashOut(fonts));
    AddPlaced(pack, 3220028, DrawBillPrompt(fonts));
    AddKitSprite(pack, 3220043, DrawDigits(fonts, 9, 14, 13, kLedAmber, false));
    // The pay rows' counts and the small hands' payouts: a size up from the
    // pay rows' amounts, six pixels a digit as their places are spaced.
    AddKitSprite(pack, 3220044, DrawDigits(fonts, 6, 10, 10, Colour{255, 250, 210}, false, Colour{0, 0, 0, 190}));
    AddKitSprite(pack, 3220045, DrawDigits(fonts, 10, 14, 14, kLedGreen, false));
    AddKitSprite(pack, 3220076, OneCel(DrawMaxedOut(fonts)));
    AddPlaced(pack, 3220056, OneCel(DrawCaption(fonts, "BET", 44, kLedAmber, true)));
    AddPlaced(pack, 3220057, OneCel(DrawCaption(fonts, "CREDITS", 456, kLedAmber, false)));
    AddPlaced(pack, 3220058, OneCel(DrawCaption(fonts, "WIN", 240, kLedGreen, true)));
    AddPlaced(pack, 3220055, OneCel(DrawCaption(fonts, "GAME OVER", 244, kLedRed, false)));
    // The banner's place and size come from the game's own layout header, so the picture follows
    // when the layout changes.
    AddPlaced(pack, 3220059,
              DrawResultFrames(vpm::kResultBannerX, vpm::kResultBannerY, vpm::kResultBannerWidth, vpm::kResultBannerHeight, true));
    AddKitSprite(pack, 3220060, DrawLabels(fonts));
    AddKitSprite(pack, 3220027, DrawDenominations(fonts));
    AddVPMultiCardViews(pack, fonts);
}
