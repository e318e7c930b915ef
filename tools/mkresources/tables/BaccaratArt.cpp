// The baccarat table: the blackjack family's room, rail and felt without
// the seats' card frames. Under the dealer lie the two hands' places, the
// player's in blue on the left and the banker's in red on the right, each
// with a dashed place below for its sideways third card; in front of every
// seat a column of three boxes, tie, banker and player, each with a ring
// where its chips stand and its name under them; the payouts in two
// cartouches in the top corners. Also the boxes' clickable shapes, the
// seats' chips, the hands' cards and the result markers.

#include <cairo.h>

#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "mkresources/tables/BaccaratArt.h"
#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/tables/BlackjackTableFamily.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/casino/ChipArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/tables/RoyalMatchArt.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;

// The blackjack family's felt: its ellipse, and how far inside it the
// boxes stop.
constexpr double kBacFeltCx = 305, kBacFeltCy = 26, kBacFeltRx = 404, kBacFeltRy = 334;
constexpr double kBacBoxMargin = 7;

constexpr Colour kBacPlayerBlue{26, 58, 150};
constexpr Colour kBacBankerRed{150, 22, 36};
constexpr Colour kBacTieGreen{8, 70, 40};
constexpr Colour kBacCream{236, 226, 196};

using BacQuad = std::array<std::pair<double, double>, 4>;

// The centre of a bet's first chip.
std::pair<double, double> BacChipCentre(int bet) {
    const sPOINT at = bacart::kBets[static_cast<size_t>(bet)].at;
    return {at.x + bjart::kChipWidth / 2.0, at.y + 11.0};
}

// A bet's box: a parallelogram along its seat's column, from the middle
// between its chip and the neighbour's above to the middle below.
BacQuad BacBetBox(int bet) {
    const int seat = bacart::kBets[static_cast<size_t>(bet)].seat;
    const auto tie = BacChipCentre(3 * seat), banker = BacChipCentre(3 * seat + 1),
               player = BacChipCentre(3 * seat + 2);
    const double slope = (player.first - tie.first) / (player.second - tie.second);
    const auto columnX = [&](double y) { return tie.first + (y - tie.second) * slope; };
    const double bounds[4] = {tie.second - 21, (tie.second + banker.second) / 2,
                              (banker.second + player.second) / 2, player.second + 20};
    const int row = bet % 3;
    const double gap = 1.5, top = bounds[row] + (row > 0 ? gap : 0), bottom = bounds[row + 1] - (row < 2 ? gap : 0);
    const double half = seat < 2 ? 32 : 30;
    return {{{columnX(top) - half, top},
             {columnX(top) + half, top},
             {columnX(bottom) + half, bottom},
             {columnX(bottom) - half, bottom}}};
}

void BacQuadPath(cairo_t* cr, const BacQuad& q, double inset) {
    // Inset toward the centre, enough for the thin double lines.
    double cx = 0, cy = 0;
    for (const auto& [x, y] : q) cx += x / 4, cy += y / 4;
    cairo_new_path(cr);
    for (size_t k = 0; k < q.size(); ++k) {
        const double dx = q[k].first < cx ? inset : -inset, dy = q[k].second < cy ? inset : -inset;
        if (k == 0) cairo_move_to(cr, q[k].first + dx, q[k].second + dy);
        else cairo_line_to(cr, q[k].first + dx, q[k].second + dy);
    }
    cairo_close_path(cr);
}

// The boxes stay inside a margin along the rail.
void BacClipInsideRail(cairo_t* cr) {
    EllipsePath(cr, kBacFeltCx, kBacFeltCy, kBacFeltRx - kBacBoxMargin, kBacFeltRy - kBacBoxMargin);
    cairo_clip(cr);
}

Colour BacKindColour(bacart::BetKind kind) {
    return kind == bacart::kTie ? kBacTieGreen : kind == bacart::kBanker ? kBacBankerRed : kBacPlayerBlue;
}

void BacPaintBetBox(Canvas& c, FontLibrary& fonts, int bet) {
    cairo_t* cr = c.cr();
    const bacart::BetPlace& place = bacart::kBets[static_cast<size_t>(bet)];
    const BacQuad box = BacBetBox(bet);
    cairo_save(cr);
    BacClipInsideRail(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    BacQuadPath(cr, box, 0);
    const Colour tint = BacKindColour(place.kind);
    c.SetVerticalGradient(box[0].second, box[2].second, {tint.WithAlpha(120), tint.WithAlpha(175)});
    c.Fill();
    BacQuadPath(cr, box, 0.5);
    c.SetColour(kGold.WithAlpha(200));
    c.Stroke(1.3);
    BacQuadPath(cr, box, 3);
    c.SetColour(kGoldLight.WithAlpha(70));
    c.Stroke(0.7);
    // The ring the chips stand in, and the box's name under it.
    const auto [cx, cy] = BacChipCentre(bet);
    bjart::PaintBettingCircle(c, cx, cy - 1, 19, 11);
    static const char* const kNames[3] = {"TIE 8 TO 1", "BANKER", "PLAYER"};
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(7);
    const double labelTop = cy + 11.5;
    // The outer seats' player boxes meet the rail: their names move in.
    const double inward = place.kind == bacart::kPlayer ? (place.seat == 2 ? -7 : place.seat == 3 ? 7 : 0) : 0;
    const double labelX = cx + inward;
    lobbypaint::TextCentred(c, bold, kNames[place.kind], labelX, labelTop, place.kind == bacart::kTie ? kGoldLight : kBacCream,
                            kBlack.WithAlpha(170));
    cairo_restore(cr);
}

// One hand's place: a tinted panel with a double gold line, the hand's
// name over its cards and a dashed outline where the third card lies.
void BacPaintHandPlace(Canvas& c, FontLibrary& fonts, double left, double right, const char* name,
                       const std::array<sPOINT, 3>& cards, const Colour& tint) {
    cairo_t* cr = c.cr();
    const double top = 74, bottom = 161;
    c.RoundedRect(left + 2, top + 3, right - left, bottom - top, 11);
    c.SetColour(kBlack.WithAlpha(40));
    c.Fill();
    c.RoundedRect(left, top, right - left, bottom - top, 11);
    cairo_pattern_t* p = cairo_pattern_create_radial((left + right) / 2, top + 30, 10, (left + right) / 2, top + 40,
                                                     (right - left) * 0.7);
    cairo_pattern_add_color_stop_rgba(p, 0, tint.r / 255.0, tint.g / 255.0, tint.b / 255.0, 0.30);
    cairo_pattern_add_color_stop_rgba(p, 1, tint.r / 255.0, tint.g / 255.0, tint.b / 255.0, 0.62);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    c.RoundedRect(left + 0.5, top + 0.5, right - left - 1, bottom - top - 1, 11);
    c.SetColour(kGold.WithAlpha(210));
    c.Stroke(1.4);
    c.RoundedRect(left + 4, top + 4, right - left - 8, bottom - top - 8, 8);
    c.SetColour(kGoldLight.WithAlpha(80));
    c.Stroke(0.8);
    const double centre = (cards[0].x + cards[1].x + bjart::kCardWidth) / 2.0;
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(13);
    lobbypaint::TextCentred(c, serif, name, centre, top + 5, kGoldLight, kBlack.WithAlpha(160));
    // Two small lozenges either side of the name.
    for (int side = -1; side <= 1; side += 2) {
        const double x = centre + side * 42, y = top + 12;
        cairo_move_to(cr, x, y - 4);
        cairo_line_to(cr, x + 3, y);
        cairo_line_to(cr, x, y + 4);
        cairo_line_to(cr, x - 3, y);
        cairo_close_path(cr);
        c.SetColour(kGold.WithAlpha(200));
        c.Fill();
    }
    // The card places: faint outlines under the first two.
    for (size_t k = 0; k < 2; ++k) {
        c.RoundedRect(cards[k].x + 0.5, cards[k].y + 0.5, bjart::kCardWidth - 1, bjart::kCardHeight - 1, 3.5);
        c.SetColour(kGoldLight.WithAlpha(50));
        c.Stroke(1);
    }
    // The third card's place, turned sideways, under the hand.
    const double tx = cards[2].x + bacart::kThirdCardDrop.x, ty = cards[2].y + bacart::kThirdCardDrop.y;
    c.RoundedRect(tx + 0.5, ty + 0.5, bjart::kCardHeight - 1, bjart::kCardWidth - 1, 3.5);
    c.SetColour(kBlack.WithAlpha(40));
    cairo_fill_preserve(cr);
    const double dash[2] = {3, 2.5};
    cairo_set_dash(cr, dash, 2, 0);
    c.SetColour(kGoldLight.WithAlpha(130));
    c.Stroke(1);
    cairo_set_dash(cr, nullptr, 0, 0);
}

bjart::TableLayout BacLayout() {
    bjart::TableLayout layout = bjart::PlainClothLayout();
    layout.paintCloth = [](Canvas& c, FontLibrary& fonts) {
        BacPaintHandPlace(c, fonts, 130, 301, "PLAYER", bacart::kPlayerCardAt, kBacPlayerBlue);
        BacPaintHandPlace(c, fonts, 308, 479, "BANKER", bacart::kBankerCardAt, kBacBankerRed);
        for (int bet = 0; bet < bacart::kBetShapeCels; ++bet) BacPaintBetBox(c, fonts, bet);
        rmart::PaintPayoutPlaque(c, fonts, {"PLAYER", "TIE PAYS 8 TO 1", "PAYS 1 TO 1", 62, 140, 0.12});
        rmart::PaintPayoutPlaque(c, fonts, {"BANKER", "LESS 5% COMMISSION", "PAYS 19 TO 20", 548, 140, -0.12});
    };
    layout.grainSeed = bacart::kTable;
    return layout;
}

// A bet's clickable shape: its box, solid, on a full-table canvas moved up
// by the view's place, so the trimmed cel keeps its offset.
Image BacBetShape(int bet) {
    Canvas c(bjart::kTableWidth, bjart::kTableHeight);
    cairo_t* cr = c.cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    cairo_translate(cr, -bacart::kBetShapesAt.x, -bacart::kBetShapesAt.y);
    BacClipInsideRail(cr);
    BacQuadPath(cr, BacBetBox(bet), 0);
    c.SetColour(Colour{40, 160, 90});
    c.Fill();
    return c.ToImage();
}

// The sideways third card lies kThirdCardDrop from its view's point.
std::vector<Image> BacDroppedCards(const std::vector<Image>& sideways) {
    std::vector<Image> out;
    for (const Image& card : sideways) {
        Image cel(bacart::kThirdCardDrop.x + card.width, bacart::kThirdCardDrop.y + card.height);
        CompositeOver(cel, card, bacart::kThirdCardDrop.x, bacart::kThirdCardDrop.y);
        out.push_back(std::move(cel));
    }
    return out;
}

std::vector<Image> BacMarkers(FontLibrary& fonts) {
    std::vector<Image> cels = rmart::DrawSideBetBadges(fonts);
    const int w = rmart::kSideBetBadgeWidth, h = rmart::kSideBetBadgeHeight;
    const Image tie = bjart::DrawResultBadge(fonts, "TIE", kGold, Colour{30, 20, 6}, kWhite, w, h);
    const Image push = bjart::DrawResultBadge(fonts, "PUSH", Colour{60, 96, 160}, kWhite, kSky, w, h);
    while (static_cast<int>(cels.size()) < bacart::kMarkerCels)
        cels.push_back(static_cast<int>(cels.size()) == bacart::kMarkerPushCel ? push : tie);
    return cels;
}

// Small enough to stand beside a ring between the columns of boxes.
std::vector<Image> BacBetResults(FontLibrary& fonts) {
    const int w = baccarat_seats::kResultMarkWidth, h = baccarat_seats::kResultMarkHeight;
    return {bjart::DrawResultBadge(fonts, "WIN", Colour{30, 150, 80}, kWhite, kGoldLight, w, h),
            bjart::DrawResultBadge(fonts, "LOSE", Colour{176, 30, 42}, kWhite, Colour{250, 190, 180}, w, h),
            bjart::DrawResultBadge(fonts, "PUSH", Colour{60, 96, 160}, kWhite, kSky, w, h)};
}

}  // namespace

void AddBaccaratTableViews(Pack& pack, FontLibrary& fonts) {
    lobbypaint::AddPicture(pack, bacart::kTable, DrawBlackjackFamilyTable(fonts, BacLayout()));

    std::vector<Image> shapes(bacart::kBetShapeCels);
    for (int bet = 0; bet < bacart::kBetShapeCels; ++bet)
        shapes[static_cast<size_t>(bacart::kBets[static_cast<size_t>(bet)].cel)] = BacBetShape(bet);
    lobbypaint::AddLoopSprite(pack, bacart::kBetShapes, {std::move(shapes)}, true);

    const std::vector<uint8_t> chips = EncodeSprite(chipart::DrawFeltChips(fonts));
    for (int view : bacart::kSeatChipViews) pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, view, chips);

    bjart::TableCardCels cards = bjart::DrawTableCardCels(fonts);
    const std::vector<uint8_t> upright = EncodeSprite(std::move(cards.upright));
    const std::vector<uint8_t> third = EncodePlacedSprite(BacDroppedCards(cards.sideways));
    for (int view : {bacart::kPlayerCards, bacart::kBankerCards})
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, view, upright);
    for (int view : {bacart::kPlayerThirdCard, bacart::kBankerThirdCard})
        pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, view, third);

    lobbypaint::AddLoopSprite(pack, bacart::kMarkers, {BacMarkers(fonts)}, false);
    lobbypaint::AddLoopSprite(pack, bacart::kBetResults, {BacBetResults(fonts)}, false);
}
