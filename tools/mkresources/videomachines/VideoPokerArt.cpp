// The single-hand video poker machine. The modern cabinet: a dark glass
// front in chrome, the pay table glass across the top, large cards on
// smoked glass, LED odometers and a deck of lit buttons beside the bill
// slot. The older cabinet stands in a lounge: lacquered red with gold trim
// around a smaller screen. Both pay tables are drawn from the machines'
// own tables.

#include "mkresources/videomachines/VideoPokerArt.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <utility>

#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/videomachines/VideoPokerArtKit.h"
#include "games/videopoker/VideoPokerPayTable.h"

namespace {

using namespace theme;
using vpart::Align;

constexpr int kW = 640;
constexpr int kH = 480;

// ---- Where things are --------------------------------------------------------------------------------------

struct CabinetPlan {
    vpart::PayGrid grid;
    int cardW, cardH, cardY;
    std::array<int, 5> cardX;
    double buttonX0, buttonStep, buttonY, buttonW, buttonH;
    int buttonFont;
    double billX, billY, billW, billH;
};

// Cards at x = p * 640 / 800 for p = 64, 201, 339, 477, 615.
const CabinetPlan kModern = {
    {16, 8, 608, 178, 22, 218, 12}, 98, 136, 194, {51, 160, 271, 381, 492}, 96, 88, 403, 80, 40, 12, 16, 398, 68, 50,
};
// The menu bar takes the screen's last 28 rows: the buttons stand above it,
// the bill acceptor on the cabinet's side.
const CabinetPlan kOlder = {
    {112, 40, 316, 164, 18, 140, 10}, 56, 78, 242, {114, 178, 242, 306, 370}, 98, 58, 419, 54, 29, 8, 466, 330, 44, 56,
};

// Buttons 0 to 5 (bet max, bet one, discard all, hold all, deal, cash out)
// and their places from the left.
const vpart::ButtonLook kButtons[6] = {
    {"BET|MAX", Colour{210, 36, 40}},    {"BET|ONE", Colour{236, 128, 24}}, {"DISCARD|ALL", Colour{40, 90, 200}},
    {"HOLD|ALL", Colour{40, 90, 200}},   {"DEAL|DRAW", Colour{30, 160, 70}}, {"CASH|OUT", Colour{200, 160, 30}},
};
const int kButtonSlot[6] = {4, 3, 1, 2, 5, 0};

// The modern cabinet's types and views, the older one's.
struct TableViews {
    int type;
    int mask;
};
const TableViews kModernTables[] = {{0, 80021}, {4, 80017}, {7, 80018}, {10, 80019}};
const TableViews kOlderTables[] = {{3, 80014}, {1, 80015}, {2, 80016}, {5, 80020}, {6, 80022}, {8, 80023}, {9, 80024}};
// Light views by the number of rows they light.
struct LightViews {
    int view;
    int rows;
};
const LightViews kModernLights[] = {{3208021, 9}, {3208020, 10}, {3208022, 11}};
const LightViews kOlderLights[] = {{80027, 9}, {80026, 10}, {80028, 11}};

void AddPlaced(Pack& pack, int number, std::vector<Image> cels) {
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, number, EncodePlacedSprite(std::move(cels)));
}

// ---- The modern cabinet ------------------------------------------------------------------------------------------

Image ModernFrame(FontLibrary& fonts) {
    const CabinetPlan& p = kModern;
    const vpart::PayGrid& g = p.grid;
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    // The cabinet's dark glass, with the pay table's window left open.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(cr, 0, 0, kW, kH);
    c.RoundedRect(g.x, g.y, g.w, g.h, 6);
    c.SetVerticalGradient(0, kH, {Colour{22, 24, 34}, Colour{8, 9, 14}, Colour{18, 20, 30}, Colour{4, 4, 8}});
    c.Fill();
    cairo_restore(cr);
    vpart::ChromeBezel(c, g.x, g.y, g.w, g.h, 6, 4);
    // The card well.
    vpart::SmokedGlass(c, 22, 188, 596, 150, 10);
    vpart::ChromeBezel(c, 22, 188, 596, 150, 10, 3);
    // The readouts: LED wells and their captions.
    FontFace& bold = fonts.Face(kSansBold);
    struct Well {
        double x, w;
        const char* caption;
    };
    const Well wells[] = {{109, 112, "CREDITS"}, {244, 112, "BET"}, {525, 80, "WIN"}};
    for (const Well& w : wells) {
        c.RoundedRect(w.x - 5, 355, w.w + 10, 34, 5);
        c.SetColour(Colour{2, 2, 4});
        cairo_fill_preserve(cr);
        c.SetColour(Colour{150, 40, 40, 200});
        c.Stroke(1.5);
        vpart::ShadowText(c, bold, 11, w.caption, w.x + w.w / 2, 346, Colour{255, 96, 80}, Align::Centre);
    }
    // The name plate between the readouts.
    c.RoundedRect(372, 352, 138, 40, 8);
    c.SetVerticalGradient(352, 392, {Colour{120, 20, 30}, Colour{50, 6, 14}});
    cairo_fill_preserve(cr);
    c.SetColour(kGold);
    c.Stroke(1.5);
    FontFace& serif = fonts.Face(kSerifBold);
    // Its lower half carries the coin's value, written by the machine.
    vpart::ShadowText(c, serif, 16, "VIDEO POKER", 441, 364, kGoldLight, Align::Centre);
    // The button deck: a chrome sill above the menu bar.
    c.RoundedRect(8, 393, 624, 59, 10);
    c.SetVerticalGradient(393, 452, {Colour{200, 204, 214}, Colour{90, 96, 110}, Colour{40, 42, 52}});
    c.Fill();
    c.RoundedRect(12, 396, 616, 53, 8);
    c.SetVerticalGradient(396, 449, {Colour{30, 32, 42}, Colour{12, 12, 18}});
    c.Fill();
    c.DrawImage(vpart::DrawBillSlot(fonts, p.billX, p.billY, p.billW, p.billH), 0, 0);
    return c.ToImage();
}

// Narrow enough to leave the card's corner index clear where it sits on the
// card's top edge.
Image HeldBadge(FontLibrary& fonts) {
    Canvas c(56, 20);
    c.RoundedRect(1, 1, 54, 18, 9);
    c.SetVerticalGradient(0, 20, {Colour{255, 236, 120}, Colour{236, 150, 20}, Colour{200, 100, 10}});
    cairo_fill_preserve(c.cr());
    c.SetColour(Colour{110, 40, 0});
    c.Stroke(1.5);
    FontFace& bold = fonts.Face(kSansBold);
    vpart::Text(c, bold, 13, "HELD", 28, 10, Colour{150, 10, 20}, Align::Centre);
    return c.ToImage();
}

// ---- The older cabinet -----------------------------------------------------------------------------------------

Image OlderBackdrop() {
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    c.SetVerticalGradient(0, kH, {Colour{60, 12, 24}, Colour{30, 6, 14}, Colour{12, 4, 8}});
    cairo_paint(cr);
    // Soft lamps along the wall and a patterned carpet below.
    for (int i = 0; i < 4; ++i) {
        const double cx = i < 2 ? 20 + i * 40 : 540 + (i - 2) * 60;
        cairo_pattern_t* glow = cairo_pattern_create_radial(cx, 90, 2, cx, 90, 70);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.85, 0.5, 0.55);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.6, 0.3, 0.0);
        cairo_set_source(cr, glow);
        cairo_arc(cr, cx, 90, 70, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
    cairo_rectangle(cr, 0, 400, kW, 80);
    c.SetVerticalGradient(400, 480, {Colour{70, 20, 40}, Colour{40, 10, 24}});
    c.Fill();
    for (int x = -40; x < kW; x += 40) {
        cairo_move_to(cr, x, 480);
        cairo_line_to(cr, x + 40, 400);
    }
    c.SetColour(Colour{200, 150, 60, 40});
    c.Stroke(2);
    return c.ToImage();
}

// The older cabinet's screen: a curved tube behind a gold bezel.
constexpr double kTubeX = 104, kTubeY = 32, kTubeW = 332, kTubeH = 382;
// Under the pay table, a message bar (the coin's value, the last result);
// under each card, the window its HELD lights in; under those, the readouts.
constexpr double kMessageY = 210, kMessageH = 24;
constexpr double kHoldY = 325, kHoldH = 18;
constexpr double kReadoutY = 380, kReadoutH = 30;

// A row of marquee bulbs, lit warm, from (x0, y0) towards (x1, y1).
void BulbRow(Canvas& c, double x0, double y0, double x1, double y1, int bulbs) {
    cairo_t* cr = c.cr();
    for (int i = 0; i < bulbs; ++i) {
        const double t = bulbs > 1 ? static_cast<double>(i) / (bulbs - 1) : 0.0;
        const double x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        lobbypaint::Glow(c, x, y, 7, Colour{255, 210, 120}, 0.45);
        cairo_arc(cr, x, y, 3.2, 0, 2 * M_PI);
        c.SetColour(Colour{70, 40, 10});
        cairo_fill(cr);
        cairo_arc(cr, x - 0.4, y - 0.4, 2.4, 0, 2 * M_PI);
        cairo_pattern_t* bulb = cairo_pattern_create_radial(x - 1, y - 1, 0.2, x, y, 2.6);
        cairo_pattern_add_color_stop_rgb(bulb, 0, 1.0, 1.0, 0.92);
        cairo_pattern_add_color_stop_rgb(bulb, 1, 1.0, 0.72, 0.28);
        cairo_set_source(cr, bulb);
        cairo_fill(cr);
        cairo_pattern_destroy(bulb);
    }
}

// A dark inset with a thin rim, where the tube prints its words.
void TubeInset(Canvas& c, double x, double y, double w, double h, double radius, const Colour& rim) {
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y, y + h, {Colour{0, 0, 0, 230}, Colour{10, 12, 26, 230}});
    cairo_fill_preserve(c.cr());
    c.SetColour(rim);
    c.Stroke(1);
}

void OlderCabinetBody(Canvas& c, FontLibrary& fonts) {
    const CabinetPlan& p = kOlder;
    const vpart::PayGrid& g = p.grid;
    cairo_t* cr = c.cr();
    // Lacquered red with the table's window open, a gold line inside its edge.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.RoundedRect(84, 6, 372, 472, 18);
    c.RoundedRect(g.x, g.y, g.w, g.h, 4);
    c.SetHorizontalGradient(84, 456, {Colour{90, 10, 20}, Colour{176, 32, 42}, Colour{200, 52, 60}, Colour{120, 16, 26},
                                      Colour{70, 8, 16}});
    c.Fill();
    cairo_restore(cr);
    c.RoundedRect(86, 8, 368, 468, 16);
    c.SetColour(kGold);
    c.Stroke(2);
    c.RoundedRect(90, 12, 360, 460, 13);
    c.SetColour(kGoldDeep.WithAlpha(150));
    c.Stroke(1);
    // Bulbs down both sides of the cabinet, as lounge machines wore them.
    BulbRow(c, 95, 48, 95, 404, 16);
    BulbRow(c, 445, 48, 445, 404, 16);
    // The marquee: a gold plate with bulbs either side of the name.
    FontFace& serif = fonts.Face(kSerifBold);
    c.RoundedRect(150, 11, 240, 19, 7);
    c.SetVerticalGradient(11, 30, {kGoldLight.Lighter(0.3), kGold, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(Colour{110, 60, 10});
    c.Stroke(1);
    vpart::Text(c, serif, 13, "VIDEO POKER", 271, 21.5, Colour{255, 240, 200, 160}, Align::Centre);
    vpart::Text(c, serif, 13, "VIDEO POKER", 270, 20.5, Colour{100, 12, 22}, Align::Centre);
    BulbRow(c, 108, 20, 140, 20, 4);
    BulbRow(c, 400, 20, 432, 20, 4);
}

void OlderTube(Canvas& c) {
    const vpart::PayGrid& g = kOlder.grid;
    cairo_t* cr = c.cr();
    // The tube: deep blue-black, brighter at its middle, the table's window open.
    cairo_save(cr);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    c.RoundedRect(kTubeX, kTubeY, kTubeW, kTubeH, 14);
    c.RoundedRect(g.x, g.y, g.w, g.h, 4);
    cairo_clip(cr);
    cairo_pattern_t* tube = cairo_pattern_create_radial(270, 250, 30, 270, 230, 260);
    cairo_pattern_add_color_stop_rgb(tube, 0, 0.07, 0.09, 0.2);
    cairo_pattern_add_color_stop_rgb(tube, 1, 0.01, 0.02, 0.05);
    cairo_set_source(cr, tube);
    cairo_paint(cr);
    cairo_pattern_destroy(tube);
    // Faint scan lines, and the glass's curve catching the room's light.
    for (double y = kTubeY + 1; y < kTubeY + kTubeH; y += 3) cairo_rectangle(cr, kTubeX, y, kTubeW, 1);
    c.SetColour(Colour{0, 0, 0, 40});
    c.Fill();
    cairo_move_to(cr, kTubeX, kTubeY);
    cairo_line_to(cr, kTubeX + kTubeW * 0.6, kTubeY);
    cairo_curve_to(cr, kTubeX + kTubeW * 0.35, kTubeY + 70, kTubeX + 40, kTubeY + 160, kTubeX, kTubeY + kTubeH * 0.6);
    cairo_close_path(cr);
    c.SetColour(Colour{255, 255, 255, 9});
    c.Fill();
    cairo_restore(cr);
    // The bezel: a dark lip inside a gold frame.
    c.RoundedRect(kTubeX - 1, kTubeY - 1, kTubeW + 2, kTubeH + 2, 15);
    c.SetColour(kGoldDeep);
    c.Stroke(3);
    c.RoundedRect(kTubeX + 1.5, kTubeY + 1.5, kTubeW - 3, kTubeH - 3, 13);
    c.SetColour(Colour{0, 0, 0, 150});
    c.Stroke(2);
}

void OlderTubeInsets(Canvas& c) {
    const CabinetPlan& p = kOlder;
    // The message bar right under the pay table.
    TubeInset(c, p.grid.x, kMessageY, p.grid.w, kMessageH, 5, kGoldDeep.WithAlpha(170));
    // A window under each card for its HELD.
    for (int x : p.cardX) TubeInset(c, x - 2, kHoldY, p.cardW + 4, kHoldH, 4, Colour{200, 60, 50, 120});
    // The readouts: coins in, credits.
    for (const auto& [x, w] : {std::pair<double, double>{140, 54}, std::pair<double, double>{300, 100}}) {
        c.RoundedRect(x - 2, kReadoutY - 2, w + 4, kReadoutH + 4, 6);
        c.SetVerticalGradient(kReadoutY - 2, kReadoutY + kReadoutH + 2, {kGoldLight, kGoldDeep.Lighter(-0.3)});
        c.Fill();
        TubeInset(c, x, kReadoutY, w, kReadoutH, 4, Colour{200, 60, 50, 200});
    }
}

Image OlderFrame(FontLibrary& fonts) {
    const CabinetPlan& p = kOlder;
    Canvas c(kW, kH);
    cairo_t* cr = c.cr();
    OlderCabinetBody(c, fonts);
    OlderTube(c);
    OlderTubeInsets(c);
    // The button shelf: a chrome lip over a dark ledge.
    c.RoundedRect(92, 416, 356, 36, 8);
    c.SetVerticalGradient(416, 452, {Colour{200, 204, 214}, Colour{60, 8, 14}, Colour{24, 4, 8}});
    c.Fill();
    // The bill acceptor bolted to the cabinet's side.
    c.RoundedRect(p.billX - 6, p.billY - 8, p.billW + 10, p.billH + 16, 6);
    c.SetHorizontalGradient(p.billX - 6, p.billX + p.billW + 4, {Colour{70, 74, 84}, Colour{30, 32, 40}});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep);
    c.Stroke(1);
    c.DrawImage(vpart::DrawBillSlot(fonts, p.billX, p.billY, p.billW, p.billH), 0, 0);
    return c.ToImage();
}

// ---- Both cabinets ---------------------------------------------------------------------------------------------

void AddCabinetParts(Pack& pack, FontLibrary& fonts, const CabinetPlan& p, int cardView, int overlayView,
                     int firstButton, int billView, int insertView) {
    AddKitSprite(pack, cardView, vpart::DrawMachineCards(fonts, p.cardW, p.cardH));
    AddKitSprite(pack, overlayView, OneCel(vpart::DrawWildOverlay(fonts, p.cardW, p.cardH)));
    for (int b = 0; b < 6; ++b) {
        const double x = p.buttonX0 + kButtonSlot[b] * p.buttonStep;
        AddPlaced(pack, firstButton + b,
                  vpart::DrawMachineButton(fonts, kButtons[b], x, p.buttonY, p.buttonW, p.buttonH, p.buttonFont));
    }
    AddPlaced(pack, billView, vpart::DrawBillFeed(p.billX, p.billY, p.billW, p.billH));
    AddPlaced(pack, insertView, OneCel(vpart::DrawClickArea(p.billX, p.billY, p.billW, p.billH)));
}

void AddTables(Pack& pack, FontLibrary& fonts, const CabinetPlan& p, const TableViews* tables, size_t n,
               const LightViews* lights, size_t m) {
    for (size_t i = 0; i < n; ++i) {
        vpart::PayGrid grid = p.grid;
        if (vp_pay_table::kRowCount[tables[i].type] > 10) grid.fontPx -= 1;
        AddPlaced(pack, tables[i].mask, OneCel(vpart::DrawPayTable(fonts, tables[i].type, grid)));
    }
    for (size_t i = 0; i < m; ++i) AddPlaced(pack, lights[i].view, vpart::DrawPayLights(p.grid, lights[i].rows));
}

}  // namespace

void AddVideoPokerViews(Pack& pack, FontLibrary& fonts) {
    AddTables(pack, fonts, kModern, kModernTables, std::size(kModernTables), kModernLights, std::size(kModernLights));
    AddPlaced(pack, 3208024, OneCel(ModernFrame(fonts)));
    AddKitSprite(pack, 3208026, OneCel(HeldBadge(fonts)));
    AddCabinetParts(pack, fonts, kModern, 3208025, 3208023, 3208010, 3208017, 3208018);

    AddTables(pack, fonts, kOlder, kOlderTables, std::size(kOlderTables), kOlderLights, std::size(kOlderLights));
    AddKitSprite(pack, 3208000, OneCel(OlderBackdrop()));
    AddPlaced(pack, 80012, OneCel(OlderFrame(fonts)));
    AddCabinetParts(pack, fonts, kOlder, 3208001, 80030, 80003, 80011, 80013);
}
