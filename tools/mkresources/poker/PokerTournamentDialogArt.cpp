// The poker tournaments' dialogs. The entry screen is midnight velvet under
// a faint diamond lattice in a double gold border, with lacquer bands for
// the fee chips, the message lines and the buttons, and an ivory schedule
// card whose three round columns have navy heads and cream wells for the
// bet rows. The notices are ivory cards with navy title bands, like the
// table's other panels, so the dark print the code sets reads on them.

#include "mkresources/poker/PokerTournamentDialogArt.h"

#include <cairo.h>

#include <array>
#include <cmath>
#include <vector>

#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace furniture;
using namespace pokertourneyart;

constexpr Colour kVelvetTop{30, 16, 52};
constexpr Colour kVelvet{16, 10, 34};
constexpr Colour kVelvetDeep{6, 4, 16};
constexpr std::array<double, 3> kColumnX = {21, 214, 406};  // the round columns within the schedule card
constexpr double kColumnW = 166;

// A navy band for light print, with a gold rule along its foot.
void NavyBand(Canvas& c, double x, double y, double w, double h, double radius) {
    c.RoundedRect(x, y, w, h, radius);
    c.SetVerticalGradient(y, y + h, {kLacquerLight, kLacquer, kLacquerDeep});
    c.Fill();
    c.SetHorizontalGradient(x, x + w, {kGoldDeep.WithAlpha(0), kGold, kGoldDeep.WithAlpha(0)});
    cairo_rectangle(c.cr(), x + 4, y + h - 1, w - 8, 1);
    c.Fill();
}

// A fading gold rule with a lozenge at its middle.
void GoldRule(Canvas& c, double x, double y, double w) {
    c.SetHorizontalGradient(x, x + w, {kGoldDeep.WithAlpha(0), kGoldDeep.WithAlpha(220), kGoldDeep.WithAlpha(0)});
    cairo_rectangle(c.cr(), x, y, w, 1);
    c.Fill();
    GoldDiamond(c, x + w / 2, y + 0.5, 3, 4);
}

// Faint stripes behind every other row of a grid.
void RowStripes(Canvas& c, double x, double w, double top, double rowHeight, int rows) {
    for (int r = 1; r < rows; r += 2) {
        cairo_rectangle(c.cr(), x, top + r * rowHeight, w, rowHeight);
        c.SetColour(Colour{214, 204, 170, 70});
        c.Fill();
    }
}

struct Box {
    double x, y, w, h;
};

// A grid of `rows` rows 25 high under a champagne head `head`, with gold
// column rules at `columns` and a gold rule under it at `footY`.
void Grid(Canvas& c, const Box& head, int rows, std::initializer_list<double> columns, double footY) {
    ChampagneStrip(c, head.x, head.y, head.w, head.h, 3, true);
    const double top = head.y + head.h + 1;
    RowStripes(c, head.x, head.w, top, 25, rows);
    c.SetColour(kGoldDeep.WithAlpha(115));
    for (double x : columns) {
        cairo_rectangle(c.cr(), x, head.y + 2, 1, top + 25 * rows - head.y - 2);
        c.Fill();
    }
    GoldRule(c, head.x + 22, footY, head.w - 44);
}

// ---- Entry screen -------------------------------------------------------------------------------------

Image DrawEntryBackground() {
    const int w = 640, h = 480;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.SetVerticalGradient(0, h, {kVelvetTop, kVelvet, kVelvetDeep});
    cairo_paint(cr);
    // Light falls on the chips and the schedule from above.
    lobbypaint::Glow(c, w / 2.0, 70, 300, Colour{120, 80, 170}, 0.35);
    lobbypaint::EvenGlow(c, w / 2.0, 260, 330, Colour{70, 60, 140}, 0.25);
    cairo_save(cr);
    LatticePath(cr, w, h, 32);
    c.SetColour(kGold.WithAlpha(14));
    c.Stroke(1);
    cairo_restore(cr);
    // The double gold border and its corner lozenges.
    for (int k = 0; k < 2; ++k) {
        const double inset = 6.5 + 4 * k;
        c.RoundedRect(inset, inset, w - 2 * inset, h - 2 * inset, 10 - 2 * k);
        c.SetVerticalGradient(0, h, {kGoldLight.WithAlpha(k ? 120 : 220), kGoldDeep.WithAlpha(k ? 90 : 200)});
        c.Stroke(k ? 1 : 1.5);
    }
    for (double x : {14.0, w - 14.0})
        for (double y : {14.0, h - 14.0}) GoldDiamond(c, x, y, 4, 5);
    // A cartouche for the title and glowing pools for the prizes.
    c.RoundedRect(110, 12, 420, 28, 12);
    c.SetVerticalGradient(12, 40, {kLacquerLight.WithAlpha(200), kLacquerDeep.WithAlpha(230)});
    cairo_fill_preserve(cr);
    c.SetColour(kGold.WithAlpha(200));
    c.Stroke(1);
    lobbypaint::EvenGlow(c, w / 2.0, 402, 190, Colour{230, 180, 80}, 0.16);
    GoldRule(c, 170, 378, 300);
    return lobbypaint::Grained(c.ToImage(), 3205103, 2);
}

// A lacquer band across the screen: a translucent dark well with gold edges.
Image DrawBand() {
    const int w = kBandWidth, h = kBandHeight;
    Canvas c(w, h);
    c.RoundedRect(0.5, 0.5, w - 1, h - 1, 8);
    c.SetVerticalGradient(0, h, {Colour{8, 10, 30, 150}, Colour{20, 24, 60, 190}, Colour{6, 6, 20, 170}});
    cairo_fill_preserve(c.cr());
    c.SetVerticalGradient(0, h, {kGoldLight.WithAlpha(170), kGoldDeep.WithAlpha(120)});
    c.Stroke(1);
    c.SetHorizontalGradient(10, w - 10, {kWhite.WithAlpha(0), kWhite.WithAlpha(40), kWhite.WithAlpha(0)});
    cairo_rectangle(c.cr(), 10, 2, w - 20, 1);
    c.Fill();
    return c.ToImage();
}

Image DrawScheduleFrame() {
    const int w = kScheduleWidth, h = kScheduleHeight;
    Canvas c(w, h);
    IvoryCard(c, 0, 0, w, h, 10);
    for (double x : kColumnX) {
        // The round's name on navy, its game and rules on ivory, then the
        // bet rows in a cream well: heads on champagne, stripes below.
        NavyBand(c, x - 3, 4, kColumnW + 6, 20, 4);
        CreamWell(c, x - 2, 88, kColumnW + 4, 104, 4);
        ChampagneStrip(c, x, 90, kColumnW, 20, 3, true);
        RowStripes(c, x, kColumnW, 110, 20, 4);
    }
    // Dividers between the columns.
    for (double x : {kColumnX[1] - 14, kColumnX[2] - 13}) {
        c.SetVerticalGradient(10, h - 10, {kGoldDeep.WithAlpha(0), kGoldDeep.WithAlpha(160), kGoldDeep.WithAlpha(0)});
        cairo_rectangle(c.cr(), x, 10, 1, h - 20);
        c.Fill();
    }
    return WithDropShadow(c.ToImage(), 4, 140);
}

// One cel per round: a warm gold ring of light round that round's column.
std::vector<Image> DrawRoundMarker() {
    std::vector<Image> cels;
    for (double x : kColumnX) {
        Canvas c(kScheduleWidth, kScheduleHeight);
        for (int k = 3; k >= 0; --k) {
            c.RoundedRect(x - 7 - k, 1 - k * 0.5 + 2, kColumnW + 14 + 2 * k, kScheduleHeight - 6 + k, 9 + k);
            c.SetColour(kGold.WithAlpha(40 + 45 * (3 - k)));
            c.Stroke(k == 0 ? 2 : 1);
        }
        GoldDiamond(c, x + kColumnW / 2, 3, 4, 5);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The current hand's row: a gold frame round a pale gold wash, so that
// at the alpha the code shows it with the row's figures stay dark.
Image DrawHandMarker() {
    const int w = kHandMarkerWidth, h = kHandMarkerHeight;
    Canvas c(w, h);
    c.RoundedRect(1, 1, w - 2, h - 2, 6);
    c.SetVerticalGradient(0, h, {kGoldLight.WithAlpha(120), kGold.WithAlpha(90)});
    cairo_fill_preserve(c.cr());
    c.SetVerticalGradient(0, h, {kGoldLight, kGoldDeep});
    c.Stroke(2);
    return c.ToImage();
}

// A star of soft rays behind the chosen chip, clear at its middle so the
// chip's own face stays as it is.
Image DrawFlare() {
    const int w = kFlareWidth, h = kFlareHeight;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    const double cx = w / 2.0, cy = h / 2.0;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 12, cx, cy, w / 2.0);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.92, 0.6, 0.9);
    cairo_pattern_add_color_stop_rgba(glow, 0.45, 1, 0.8, 0.35, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.7, 0.2, 0);
    for (int k = 0; k < 12; ++k) {
        const double a = k * M_PI / 6 + M_PI / 12, spread = 0.11;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + w * std::cos(a - spread), cy + h * std::sin(a - spread));
        cairo_line_to(cr, cx + w * std::cos(a + spread), cy + h * std::sin(a + spread));
        cairo_close_path(cr);
    }
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    EllipsePath(cr, cx, cy, 30, 26);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    return c.ToImage();
}

// ---- Table notices -----------------------------------------------------------------------------------

Image DrawStatus() {
    const int w = kStatusWidth, h = kStatusHeight;
    Canvas c(w, h);
    LacquerPlate(c, 0, 0, w, h, 8);
    GoldDiamond(c, w - 12, h / 2.0, 3, 4);
    return WithDropShadow(c.ToImage(), 3);
}

// An ivory card with a navy title band, the shape of every notice here.
void TitledCard(Canvas& c, int w, int h) {
    IvoryCard(c, 0, 0, w, h, 8);
    NavyBand(c, 4, 4, w - 8, 22, 4);
}

Image DrawWinner() {
    const int w = kWinnerWidth, h = kWinnerHeight;
    Canvas c(w, h);
    TitledCard(c, w, h);
    cairo_t* cr = c.cr();
    // The champion's gold plaque, and a velvet niche lit for the trophy.
    c.RoundedRect(12, 40, 138, 84, 6);
    c.SetVerticalGradient(40, 124, {kGoldLight, kGold, kGoldDeep.Lighter(-0.15)});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldDeep.Lighter(-0.45));
    c.Stroke(1);
    c.RoundedRect(16, 63, 130, 28, 4);
    c.SetVerticalGradient(63, 91, {kGoldDeep.Lighter(-0.3), kGoldDeep.Lighter(-0.1)});
    c.Fill();
    c.RoundedRect(156, 32, 106, 94, 8);
    c.SetVerticalGradient(32, 126, {kVelvetTop, kVelvet, kVelvetDeep});
    cairo_fill_preserve(cr);
    c.SetColour(kGold.WithAlpha(200));
    c.Stroke(1);
    lobbypaint::Glow(c, 209, 70, 60, Colour{255, 220, 140}, 0.45);
    // The places: a champagne head and striped rows.
    Grid(c, Box{10, 109, w - 20.0, 24}, 6, {108.0, 167.0}, 287);
    return WithDropShadow(c.ToImage(), kit::kDialogShadow, 130);
}

Image DrawStatistics() {
    const int w = kStatisticsWidth, h = kStatisticsHeight;
    Canvas c(w, h);
    TitledCard(c, w, h);
    Grid(c, Box{8, 28, w - 16.0, 33}, 8, {134.0, 235.0, 310.0, 410.0}, 266);
    return WithDropShadow(c.ToImage(), kit::kDialogShadow, 130);
}

// The deal panel: the game on a champagne strip, Deal or Watch and Leave
// down the left, the bet sizes in a cream well, the advice below a rule.
// The buttons and the advice stand only 5 pixels in, so the card has a
// slim rim (a lacquer line and a gold line) that leaves ivory round them.
Image DrawDealPanel() {
    const int w = kDealPanelWidth, h = kDealPanelHeight;
    Canvas c(w, h);
    c.RoundedRect(0, 0, w, h, 7);
    c.SetColour(kLacquerDeep);
    c.Fill();
    c.RoundedRect(1, 1, w - 2, h - 2, 6);
    c.SetVerticalGradient(0, h, {kGoldLight, kGold, kGoldDeep});
    c.Fill();
    c.RoundedRect(kDealPanelRim, kDealPanelRim, w - 2 * kDealPanelRim, h - 2 * kDealPanelRim, 5);
    c.SetVerticalGradient(kDealPanelRim, h - kDealPanelRim, {kIvory, Colour{244, 240, 228}, Colour{230, 226, 214}});
    c.Fill();
    ChampagneStrip(c, kDealPanelRim, kDealPanelRim, w - 2 * kDealPanelRim, 22, 5, true);
    // The well lies under the bet texts (centred in 88 to 258), a few
    // pixels clear of the buttons (5 to 89).
    CreamWell(c, 96, 30, 156, 52, 4);
    GoldRule(c, 10, 84, w - 20);
    return WithDropShadow(c.ToImage(), 4);
}

Image DrawDealStrip() {
    const int w = kDealStripWidth, h = kDealStripHeight;
    Canvas c(w, h);
    IvoryCard(c, 0, 0, w, h, 3);
    return WithDropShadow(c.ToImage(), 4);
}

}  // namespace

void AddPokerTournamentDialogViews(Pack& pack, FontLibrary&) {
    AddKitSprite(pack, kEntryBackground, OneCel(DrawEntryBackground()));
    AddKitSprite(pack, kBand, OneCel(DrawBand()));
    AddKitSprite(pack, kScheduleFrame, OneCel(DrawScheduleFrame()));
    AddKitSprite(pack, kRoundMarker, DrawRoundMarker());
    AddKitSprite(pack, kHandMarker, OneCel(DrawHandMarker()));
    AddKitSprite(pack, kFlare, OneCel(DrawFlare()));
    AddKitSprite(pack, kStatus, OneCel(DrawStatus()));
    AddKitSprite(pack, kWinner, OneCel(DrawWinner()));
    AddKitSprite(pack, kStatistics, OneCel(DrawStatistics()));
    AddKitSprite(pack, kDealPanel, OneCel(DrawDealPanel()));
    AddKitSprite(pack, kDealStrip, OneCel(DrawDealStrip()));
}
