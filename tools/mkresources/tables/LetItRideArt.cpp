// Let It Ride's table: the stud tables' room, dealer and felt, with the
// two community cards' places marked before the dealer, three rings down
// each seat's lane (1 and 2, the bets that may come back, then $, the bet
// that stays), the pay table in a gilt frame across the middle and the
// game's name in the front. Also the rings' clickable shapes, the chips
// and the decision panel.

#include <cairo.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/tables/BlackjackTableFamily.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/casino/ChipArt.h"
#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/tables/StudArt.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;

constexpr int kLirTable = 3214000;
constexpr int kLirBetShapes = 3214001;
constexpr int kLirChips = 3214002;
constexpr int kLirPanel = 1228;
constexpr int kLirPanelWidth = 170, kLirPanelHeight = 112;

constexpr int kLirBets = 12;
// By bet number seat * 3 + k: the first chip's top-left corner.
constexpr std::array<sPOINT, kLirBets> kLirChipAt = {
    sPOINT{375, 389}, sPOINT{365, 350}, sPOINT{357, 312}, sPOINT{201, 389}, sPOINT{212, 351}, sPOINT{221, 311},
    sPOINT{540, 266}, sPOINT{511, 239}, sPOINT{482, 212}, sPOINT{46, 274},  sPOINT{75, 247},  sPOINT{103, 220}};
constexpr std::array<int, kLirBets> kLirShapeCel = {5, 4, 3, 8, 7, 6, 2, 1, 0, 11, 10, 9};
// The community cards' corners.
constexpr std::array<sPOINT, 2> kLirCommunityAt = {sPOINT{276, 77}, sPOINT{293, 77}};

constexpr Colour kLirBackTint{24, 52, 130};
constexpr Colour kLirStaysTint{128, 20, 34};
constexpr Colour kLirCream{238, 228, 198};

std::pair<double, double> LirChipCentre(int bet) {
    const sPOINT at = kLirChipAt[static_cast<size_t>(bet)];
    return {at.x + bjart::kChipWidth / 2.0, at.y + 11.0};
}

// A seat's lane: a darker band with a gold edge joining its three rings.
void LirPaintLane(Canvas& c, int seat) {
    cairo_t* cr = c.cr();
    const auto [ax, ay] = LirChipCentre(3 * seat + 2);
    const auto [bx, by] = LirChipCentre(3 * seat);
    cairo_new_path(cr);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 54);
    c.SetColour(kGold.WithAlpha(120));
    cairo_stroke(cr);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_set_line_width(cr, 51);
    c.SetColour(Colour{4, 40, 22, 255});
    cairo_stroke(cr);
    cairo_move_to(cr, ax, ay);
    cairo_line_to(cr, bx, by);
    cairo_set_line_width(cr, 46);
    c.SetColour(kGoldLight.WithAlpha(40));
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
}

// A ring with its mark beside it: "1" and "2" on blue, "$" on red.
void LirPaintBet(Canvas& c, FontLibrary& fonts, int bet) {
    const int seat = bet / 3, kind = bet % 3;
    const auto [cx, cy] = LirChipCentre(bet);
    PaintStudRing(c, cx, cy, kind == 2 ? kLirStaysTint : kLirBackTint);
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(10);
    static const char* const kMarks[3] = {"1", "2", "$"};
    // Beside the ring, on the side away from the table's middle.
    const double dx = seat == 0 || seat == 2 ? 27 : -27;
    lobbypaint::TextCentred(c, serif, kMarks[kind], cx + dx, cy - 6, kind == 2 ? kGoldLight : kLirCream,
                            kBlack.WithAlpha(170));
}

// Where the dealer lays the two community cards: a faint gilt outline.
void LirPaintCommunityPlaces(Canvas& c) {
    const double left = kLirCommunityAt[0].x - 5, top = kLirCommunityAt[0].y - 5;
    const double w = kLirCommunityAt[1].x + bjart::kCardWidth - kLirCommunityAt[0].x + 10;
    const double h = bjart::kCardHeight + 10;
    c.RoundedRect(left, top, w, h, 5);
    c.SetColour(kBlack.WithAlpha(40));
    cairo_fill_preserve(c.cr());
    c.SetColour(kGold.WithAlpha(150));
    c.Stroke(1.2);
}

// The game's name in the front, between the front seats' lanes.
void LirPaintName(Canvas& c, FontLibrary& fonts) {
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(14);
    const double cx = 301;
    lobbypaint::TextCentred(c, serif, "LET IT RIDE", cx, 352, kGoldLight.WithAlpha(235), kBlack.WithAlpha(120));
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(7);
    lobbypaint::TextCentred(c, bold, "PAIR OF TENS OR BETTER", cx, 372, kLirCream.WithAlpha(220), kBlack.WithAlpha(120));
    lobbypaint::TextCentred(c, bold, "PAYS EVERY BET", cx, 382, kLirCream.WithAlpha(220), kBlack.WithAlpha(120));
    PaintStudSuitsRule(c, fonts, cx, 396);
}

bjart::TableLayout LirLayout() {
    bjart::TableLayout layout = bjart::PlainClothLayout();
    layout.rail = {320, -8, 430, 452};
    layout.paintCloth = [](Canvas& c, FontLibrary& fonts) {
        LirPaintName(c, fonts);
        for (int seat = 0; seat < 4; ++seat) LirPaintLane(c, seat);
        for (int bet = 0; bet < kLirBets; ++bet) LirPaintBet(c, fonts, bet);
        LirPaintCommunityPlaces(c);
        PaintStudPlaque(c, fonts, "PAYS ON EACH BET",
                        {{"ROYAL FLUSH", "1000 TO 1"},
                         {"STRAIGHT FLUSH", "200 TO 1"},
                         {"FOUR OF A KIND", "50 TO 1"},
                         {"FULL HOUSE", "11 TO 1"},
                         {"FLUSH", "8 TO 1"},
                         {"STRAIGHT", "5 TO 1"},
                         {"THREE OF A KIND", "3 TO 1"},
                         {"TWO PAIR", "2 TO 1"},
                         {"TENS OR BETTER", "1 TO 1"}},
                        196, 146, 232, 2);
    };
    layout.grainSeed = kLirTable;
    return layout;
}

// The decision panel: the action panel's look, sized for two wide buttons,
// with a gold caption line under the title.
Image DrawLirPanel() {
    const int w = kLirPanelWidth, h = kLirPanelHeight;
    Canvas c(w + 8, h + 8);
    c.DrawImage(DrawBlackjackTitledPanel(w, h), 0, 0);
    cairo_rectangle(c.cr(), 12, 31, w - 24, 1);
    c.SetColour(kGoldDeep.WithAlpha(150));
    c.Fill();
    furniture::GoldDiamond(c, 12, 31.5, 2.5, 3);
    furniture::GoldDiamond(c, w - 12, 31.5, 2.5, 3);
    return c.ToImage();
}

}  // namespace

void AddLetItRideViews(Pack& pack, FontLibrary& fonts) {
    lobbypaint::AddPicture(pack, kLirTable, DrawBlackjackFamilyTable(fonts, LirLayout()));

    std::vector<Image> shapes(kLirBets);
    for (int bet = 0; bet < kLirBets; ++bet)
        shapes[static_cast<size_t>(kLirShapeCel[static_cast<size_t>(bet)])] =
            DrawStudBetShape(kLirChipAt[static_cast<size_t>(bet)]);
    lobbypaint::AddLoopSprite(pack, kLirBetShapes, {std::move(shapes)}, true);

    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, kLirChips, EncodeSprite(chipart::DrawFeltChips(fonts)));
    AddKitSprite(pack, kLirPanel, OneCel(DrawLirPanel()));
}
