// The Royal Match table: blackjack's table with seat 0's cards raised, the
// main bets moved down, a side-bet circle with a crown beside every main
// bet, the game's name over blackjack's rule lines, and the side bet's two
// payouts in cartouches in the top corners. The side-bet badge is a small
// pill in the style of blackjack's results.

#include "mkresources/tables/RoyalMatchArt.h"

#include <cairo.h>

#include <cmath>
#include <vector>

#include "mkresources/tables/BlackjackTableFamily.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;

constexpr Colour kRmCream{236, 226, 196};
constexpr Colour kRmRoyal{128, 22, 58};

// A small crown, base centred on (cx, by), w wide: a band and three points
// tipped with pearls.
void RmCrown(Canvas& c, double cx, double by, double w, const Colour& ink) {
    cairo_t* cr = c.cr();
    const double h = w * 0.62, l = cx - w / 2, r = cx + w / 2, band = w * 0.16;
    cairo_new_path(cr);
    cairo_move_to(cr, l, by);
    cairo_line_to(cr, l - w * 0.04, by - h);
    cairo_line_to(cr, l + w * 0.25, by - h * 0.45);
    cairo_line_to(cr, cx, by - h * 1.08);
    cairo_line_to(cr, r - w * 0.25, by - h * 0.45);
    cairo_line_to(cr, r + w * 0.04, by - h);
    cairo_line_to(cr, r, by);
    cairo_close_path(cr);
    c.SetColour(ink);
    c.Fill();
    cairo_rectangle(cr, l, by - band, w, band);
    c.SetColour(ink.Lighter(-0.3));
    c.Fill();
    const double tips[3][2] = {{l - w * 0.04, by - h}, {cx, by - h * 1.08}, {r + w * 0.04, by - h}};
    for (const auto& tip : tips) {
        cairo_arc(cr, tip[0], tip[1], w * 0.07, 0, 2 * M_PI);
        c.SetColour(ink.Lighter(0.35));
        c.Fill();
    }
}

// The side-bet circle of one seat: a smaller ring on royal-tinted cloth,
// the crown in it where the chip will stand.
void RmSideBetCircle(Canvas& c, const sPOINT& chip) {
    const double cx = chip.x + rmart::kSideCircleDx, cy = chip.y + rmart::kSideCircleDy;
    EllipsePath(c.cr(), cx, cy, rmart::kSideCircleRx, rmart::kSideCircleRy);
    c.SetColour(kRmRoyal.WithAlpha(190));
    c.Fill();
    bjart::PaintBettingCircle(c, cx, cy, rmart::kSideCircleRx, rmart::kSideCircleRy);
    RmCrown(c, cx, cy + 4, 14, kGoldLight.WithAlpha(190));
}

bjart::TableLayout RmLayout() {
    bjart::TableLayout layout = bjart::BlackjackLayout();
    layout.cardSlot0 = rmart::kCardSlot0;
    layout.betSlot0 = rmart::kMainBetAt;
    layout.extraChips.assign(rmart::kSideBetAt.begin(), rmart::kSideBetAt.end());
    layout.bands = {{318, 339, 0.22}};
    layout.lines = {
        {"ROYAL MATCH", kSerifBold, 16, 291, kGoldLight, 2.4},
        {"BLACKJACK PAYS 3 TO 2", kSansBold, 10, 303, kGold, 1.2},
        {"DEALER MUST STAND ON 17 AND DRAW TO 16", kSansBold, 8, 314, kRmCream, 0.8},
        {"INSURANCE PAYS 2 TO 1", kSansBold, 10, 333, kGold, 1.6},
    };
    // The insurance chips stand where the main and side bets crowd them.
    layout.insurance.clear();
    layout.emblem = false;
    layout.paintCloth = [](Canvas& c, FontLibrary& fonts) {
        for (const sPOINT& chip : rmart::kSideBetAt) RmSideBetCircle(c, chip);
        rmart::PaintPayoutPlaque(c, fonts, {"ROYAL MATCH", "KING AND QUEEN SUITED", "PAYS 25 TO 1", 82, 106, 0.15});
        rmart::PaintPayoutPlaque(c, fonts, {"SUITED MATCH", "ANY TWO OF ONE SUIT", "PAYS 5 TO 2", 556, 108, -0.15});
    };
    layout.grainSeed = rmart::kTable;
    return layout;
}

}  // namespace

void AddRoyalMatchTableViews(Pack& pack, FontLibrary& fonts) {
    lobbypaint::AddPicture(pack, rmart::kTable, DrawBlackjackFamilyTable(fonts, RmLayout()));
}

// Drawn upright and laid on the cloth turned, so that it follows the
// layout's arcs.
void rmart::PaintPayoutPlaque(Canvas& cloth, FontLibrary& fonts, const PayoutPlaque& plaque) {
    constexpr int kW = 114, kH = 56, kPad = 4;
    Canvas c(kW + 2 * kPad, kH + 2 * kPad);
    cairo_t* cr = c.cr();
    const double x0 = kPad + 0.5, y0 = kPad + 6.5, w = kW - 1, h = kH - 7;
    c.RoundedRect(x0, y0, w, h, 9);
    c.SetColour(theme::kBlack.WithAlpha(34));
    c.Fill();
    c.RoundedRect(x0, y0, w, h, 9);
    c.SetColour(theme::kGold.WithAlpha(190));
    c.Stroke(1.3);
    c.RoundedRect(x0 + 3, y0 + 3, w - 6, h - 6, 7);
    c.SetColour(theme::kGoldLight.WithAlpha(80));
    c.Stroke(0.8);
    // The crown sits on the top edge, the frame broken under it.
    cairo_save(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(cr, kPad + kW / 2.0 - 13, 0, 26, y0 + 4);
    cairo_fill(cr);
    cairo_restore(cr);
    RmCrown(c, kPad + kW / 2.0, y0 + 3, 18, theme::kGoldLight.WithAlpha(210));
    FontFace& serif = fonts.Face(theme::kSerifBold);
    FontFace& bold = fonts.Face(theme::kSansBold);
    serif.SetPixelSize(11);
    lobbypaint::TextCentred(c, serif, plaque.title, kPad + kW / 2.0, y0 + 8, theme::kGoldLight, theme::kBlack.WithAlpha(150));
    bold.SetPixelSize(7);
    lobbypaint::TextCentred(c, bold, plaque.detail, kPad + kW / 2.0, y0 + 22, kRmCream, theme::kBlack.WithAlpha(130));
    serif.SetPixelSize(12);
    lobbypaint::TextCentred(c, serif, plaque.pays, kPad + kW / 2.0, y0 + 32, theme::kGold, theme::kBlack.WithAlpha(150));
    cairo_surface_flush(cairo_get_target(cr));
    cairo_t* out = cloth.cr();
    cairo_save(out);
    cairo_translate(out, plaque.cx, plaque.cy);
    cairo_rotate(out, plaque.angle);
    cairo_set_source_surface(out, cairo_get_target(cr), -(kW / 2.0 + kPad), -(kH / 2.0 + kPad));
    cairo_pattern_set_filter(cairo_get_source(out), CAIRO_FILTER_GOOD);
    cairo_paint(out);
    cairo_restore(out);
}

std::vector<Image> rmart::DrawSideBetBadges(FontLibrary& fonts) {
    const int w = rmart::kSideBetBadgeWidth, h = rmart::kSideBetBadgeHeight;
    return {
        bjart::DrawResultBadge(fonts, "WON", Colour{30, 150, 80}, theme::kWhite, theme::kGoldLight, w, h),
        bjart::DrawResultBadge(fonts, "LOST", Colour{176, 30, 42}, theme::kWhite, Colour{250, 190, 180}, w, h),
    };
}
