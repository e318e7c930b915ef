// Three Card Poker's table: blackjack's room, dealer, shoe and tray round a
// deeper felt that reaches down to the players. Each seat has a column of
// three rings, Pair Plus nearest the dealer, then Ante, then Play, each
// named under it; the house rule and the Ante Bonus pays stand in gilt
// frames beside the dealer's cards, the Pair Plus pays in one between the
// front seats' columns. Also the rings' clickable shapes, the chips and
// the hands' cards.

#include <cairo.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/tables/BlackjackTableFamily.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/casino/ChipArt.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/tables/StudArt.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "games/threecardpoker/ThreeCardPokerFelt.h"

namespace {

using namespace theme;

constexpr Colour kStudPlayTint{24, 52, 130};
constexpr Colour kStudAnteTint{6, 60, 34};
constexpr Colour kStudPairPlusTint{128, 20, 34};
constexpr Colour kStudCream{238, 228, 198};

// A ring's centre on the felt.
std::pair<double, double> StudRingCentre(int bet) {
    const threecardpoker_felt::Point c = threecardpoker_felt::RingCentre(bet);
    return {c.x, c.y};
}

double StudTextWidth(FontFace& face, const std::string& text) {
    return RenderLine(face, lobbypaint::Wide(text)).width;
}

// A ring: the kind's tint inside a gold double line, darker to the front.
void StudPaintRing(Canvas& c, double cx, double cy, const Colour& tint, const StudRingStyle& s = {}) {
    cairo_t* cr = c.cr();
    EllipsePath(cr, cx + s.shadowDx, cy + 2, s.rx + 1, s.ry + 1);
    c.SetColour(kBlack.WithAlpha(s.shadowAlpha));
    c.Fill();
    EllipsePath(cr, cx, cy, s.rx, s.ry);
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy - 5, 2, cx, cy, s.rx + 2);
    cairo_pattern_add_color_stop_rgba(p, 0, tint.r / 255.0, tint.g / 255.0, tint.b / 255.0, s.innerAlpha);
    cairo_pattern_add_color_stop_rgba(p, 1, tint.r / 255.0, tint.g / 255.0, tint.b / 255.0, s.outerAlpha);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    EllipsePath(cr, cx, cy, s.rx, s.ry);
    c.SetColour(kGold);
    c.Stroke(1.8);
    EllipsePath(cr, cx, cy, s.rx - 3.5, s.ry - 2.8);
    c.SetColour(kGoldLight.WithAlpha(s.ruleAlpha));
    c.Stroke(0.7);
}

// A seat's lane: a slightly darker band with a gold edge round its three
// rings and their names, rounded at both ends. Drawn in a space squeezed
// upright so its ends follow the rings' ellipses.
void StudPaintLane(Canvas& c, int seat) {
    cairo_t* cr = c.cr();
    constexpr double kSqueeze = 0.78;
    const auto [ax, ay] = StudRingCentre(3 * seat + studart::kPairPlus);
    const auto [bx, by0] = StudRingCentre(3 * seat + studart::kPlay);
    // The front seats' names hang under their rings: the lane reaches down
    // to take them in.
    const double by = by0 + (seat < 2 ? 6 : 3);
    const double radius = seat < 2 ? 27 : 33;
    const double angle = std::atan2((by - ay) / kSqueeze, bx - ax);
    const auto path = [&](double r) {
        cairo_new_path(cr);
        cairo_arc(cr, bx, by / kSqueeze, r, angle - M_PI / 2, angle + M_PI / 2);
        cairo_arc(cr, ax, ay / kSqueeze, r, angle + M_PI / 2, angle + 3 * M_PI / 2);
        cairo_close_path(cr);
    };
    cairo_save(cr);
    cairo_scale(cr, 1, kSqueeze);
    path(radius);
    cairo_restore(cr);
    c.SetColour(kBlack.WithAlpha(34));
    cairo_fill_preserve(cr);
    c.SetColour(kGold.WithAlpha(150));
    c.Stroke(1.1);
    cairo_save(cr);
    cairo_scale(cr, 1, kSqueeze);
    path(radius - 3);
    cairo_restore(cr);
    c.SetColour(kGoldLight.WithAlpha(45));
    c.Stroke(0.7);
}

// A bet's ring and its name: under the ring in the front seats' columns,
// down and toward the middle in the side seats' slanting ones, clear of
// the next ring.
void StudPaintBet(Canvas& c, FontLibrary& fonts, int bet) {
    const int kind = bet % 3;
    static const Colour kTints[3] = {kStudPlayTint, kStudAnteTint, kStudPairPlusTint};
    static const char* const kNames[3] = {"PLAY", "ANTE", "PAIR PLUS"};
    const auto [cx, cy] = StudRingCentre(bet);
    StudPaintRing(c, cx, cy, kTints[kind]);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(threecardpoker_felt::kNameSize);
    const threecardpoker_felt::Point name = threecardpoker_felt::NameCentre(bet);
    lobbypaint::TextCentred(c, bold, kNames[kind], name.x, name.y, kind == studart::kPairPlus ? kGoldLight : kStudCream,
                            kBlack.WithAlpha(170));
}

// A gilt frame of lines: the title, then the lines, each a hand with its
// pay flush right, in one or more columns.
struct StudPlaque {
    const char* title;
    std::vector<std::pair<const char*, const char*>> rows;
    double left, top, width;
    int columns = 1;
    int textSize = 7;
};
constexpr double kStudRowStep = 9.5, kStudTitleHeight = 13, kStudPad = 7;

double StudPlaqueHeight(const StudPlaque& t) {
    const size_t lines = (t.rows.size() + static_cast<size_t>(t.columns) - 1) / static_cast<size_t>(t.columns);
    return kStudTitleHeight + kStudRowStep * static_cast<double>(lines) + 5;
}

void StudPaintPlaque(Canvas& c, FontLibrary& fonts, const StudPlaque& t) {
    cairo_t* cr = c.cr();
    const double height = StudPlaqueHeight(t);
    c.RoundedRect(t.left + 1.5, t.top + 2.5, t.width, height, 6);
    c.SetColour(kBlack.WithAlpha(55));
    c.Fill();
    c.RoundedRect(t.left, t.top, t.width, height, 6);
    c.SetVerticalGradient(t.top, t.top + height, {Colour{6, 52, 30, 150}, Colour{4, 36, 20, 190}});
    c.Fill();
    c.RoundedRect(t.left + 0.5, t.top + 0.5, t.width - 1, height - 1, 6);
    c.SetColour(kGold.WithAlpha(220));
    c.Stroke(1.3);
    c.RoundedRect(t.left + 3, t.top + 3, t.width - 6, height - 6, 4);
    c.SetColour(kGoldLight.WithAlpha(70));
    c.Stroke(0.7);
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(9);
    const double cx = t.left + t.width / 2;
    lobbypaint::TextCentred(c, serif, t.title, cx, t.top + 2, kGoldLight, kBlack.WithAlpha(170));
    // A rule under the title between two lozenges.
    const double ruleY = t.top + kStudTitleHeight;
    cairo_rectangle(cr, t.left + 10, ruleY, t.width - 20, 0.8);
    c.SetColour(kGold.WithAlpha(150));
    c.Fill();
    for (double x : {t.left + 9, t.left + t.width - 9}) {
        cairo_move_to(cr, x, ruleY - 2.5);
        cairo_line_to(cr, x + 2, ruleY + 0.4);
        cairo_line_to(cr, x, ruleY + 3.3);
        cairo_line_to(cr, x - 2, ruleY + 0.4);
        cairo_close_path(cr);
        c.SetColour(kGoldLight);
        c.Fill();
    }
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(t.textSize);
    const size_t columns = static_cast<size_t>(t.columns);
    const double columnWidth = (t.width - 2 * kStudPad) / t.columns;
    for (size_t i = 0; i < t.rows.size(); ++i) {
        const auto& [hand, pays] = t.rows[i];
        const size_t column = i % columns, line = i / columns;
        const double left = t.left + kStudPad + 1 + columnWidth * static_cast<double>(column);
        const double right = left + columnWidth - 2 - (column + 1 < columns ? 6 : 0);
        const double y = t.top + kStudTitleHeight + 3 + kStudRowStep * static_cast<double>(line);
        const Colour shade = kBlack.WithAlpha(150);
        // A line without a pay is a line of the title's text.
        if (pays[0] == '\0') {
            lobbypaint::TextCentred(c, bold, hand, cx, y, kStudCream, shade);
            continue;
        }
        lobbypaint::TextAt(c, bold, hand, left, y, kStudCream, shade);
        lobbypaint::TextAt(c, bold, pays, right - StudTextWidth(bold, pays), y, kGoldLight, shade);
    }
}

// The game's name in the front, between the front seats' play rings and
// above the prompts that stand there.
void StudPaintName(Canvas& c, FontLibrary& fonts) {
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(11);
    const double cx = 301;
    lobbypaint::TextCentred(c, serif, "THREE CARD", cx, 322, kGoldLight.WithAlpha(235), kBlack.WithAlpha(120));
    lobbypaint::TextCentred(c, serif, "POKER", cx, 336, kGoldLight.WithAlpha(235), kBlack.WithAlpha(120));
    PaintStudSuitsRule(c, fonts, cx, 353);
}

bjart::TableLayout StudLayout() {
    bjart::TableLayout layout = bjart::PlainClothLayout();
    // A deeper cloth than blackjack's: the front seats' play rings sit
    // near the bottom of the screen.
    layout.rail = {320, -8, 430, 452};
    layout.paintCloth = [](Canvas& c, FontLibrary& fonts) {
        StudPaintName(c, fonts);
        for (int seat = 0; seat < 4; ++seat) StudPaintLane(c, seat);
        for (int bet = 0; bet < studart::kBets; ++bet) StudPaintBet(c, fonts, bet);
        // Beside the dealer's cards, over the side seats' hand labels: the
        // house's rule and the ante bonus; between the front seats'
        // columns, the Pair Plus pays.
        StudPaintPlaque(c, fonts, {"DEALER PLAYS", {{"WITH QUEEN HIGH", ""}, {"OR BETTER", ""}}, 174, 77, 94});
        StudPaintPlaque(c, fonts,
                        {"ANTE BONUS",
                         {{"STRAIGHT FLUSH", "5 TO 1"}, {"THREE OF A KIND", "4 TO 1"}, {"STRAIGHT", "1 TO 1"}},
                         343, 77, 118});
        StudPaintPlaque(c, fonts,
                        {"PAIR PLUS",
                         {{"STRAIGHT FLUSH", "40 TO 1"},
                          {"THREE OF A KIND", "30 TO 1"},
                          {"STRAIGHT", "6 TO 1"},
                          {"FLUSH", "4 TO 1"},
                          {"PAIR", "1 TO 1"}},
                         threecardpoker_felt::kPaysLeft, threecardpoker_felt::kPaysTop,
                         threecardpoker_felt::kPaysWidth, 1});
    };
    layout.grainSeed = studart::kThreeCardTable;
    return layout;
}

// A bet's clickable shape: an ellipse about its first chip, solid, on a
// full-table canvas so the trimmed cel keeps its offset.
Image StudBetShape(int bet) {
    Canvas c(bjart::kTableWidth, bjart::kTableHeight);
    cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_NONE);
    const sPOINT at = studart::kChipAt[static_cast<size_t>(bet)];
    EllipsePath(c.cr(), at.x + bjart::kChipWidth / 2.0, at.y + 11.0, studart::kShapeRx, studart::kShapeRy);
    c.SetColour(Colour{40, 160, 90});
    c.Fill();
    return c.ToImage();
}

}  // namespace

void AddStudTableViews(Pack& pack, FontLibrary& fonts) {
    lobbypaint::AddPicture(pack, studart::kThreeCardTable, DrawBlackjackFamilyTable(fonts, StudLayout()));

    std::vector<Image> shapes(studart::kBets);
    for (int bet = 0; bet < studart::kBets; ++bet)
        shapes[static_cast<size_t>(studart::kShapeCel[static_cast<size_t>(bet)])] = StudBetShape(bet);
    lobbypaint::AddLoopSprite(pack, studart::kBetShapes, {std::move(shapes)}, true);

    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, studart::kChips, EncodeSprite(chipart::DrawFeltChips(fonts)));

    const std::vector<uint8_t> cards = EncodeSprite(bjart::DrawTableCardCels(fonts).upright);
    for (int view : studart::kCardViews) pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, view, cards);
}

void PaintStudRing(Canvas& c, double cx, double cy, const Colour& tint) { StudPaintRing(c, cx, cy, tint); }

void PaintStudRing(Canvas& c, double cx, double cy, const Colour& tint, const StudRingStyle& style) {
    StudPaintRing(c, cx, cy, tint, style);
}

void PaintStudPlaque(Canvas& c, FontLibrary& fonts, const char* title,
                     const std::vector<std::pair<const char*, const char*>>& rows, double left, double top,
                     double width, int columns, int textSize) {
    StudPaintPlaque(c, fonts, {title, rows, left, top, width, columns, textSize});
}

Image DrawStudBetShape(sPOINT chip) {
    Canvas c(bjart::kTableWidth, bjart::kTableHeight);
    cairo_set_antialias(c.cr(), CAIRO_ANTIALIAS_NONE);
    EllipsePath(c.cr(), chip.x + bjart::kChipWidth / 2.0, chip.y + 11.0, studart::kShapeRx, studart::kShapeRy);
    c.SetColour(Colour{40, 160, 90});
    c.Fill();
    return c.ToImage();
}

void PaintStudSuitsRule(Canvas& c, FontLibrary& fonts, double cx, double y) {
    cairo_t* cr = c.cr();
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, side < 0 ? cx - 46 : cx + 22, y, 24, 0.9);
        c.SetColour(kGold.WithAlpha(140));
        c.Fill();
    }
    FontFace& suits = fonts.Face(kSans);
    suits.SetPixelSize(9);
    const char32_t kSuits[4] = {0x2660, 0x2665, 0x2663, 0x2666};
    for (int i = 0; i < 4; ++i)
        lobbypaint::Glyph(c, suits, kSuits[i], cx - 15 + 10 * i, y + 0.5,
                          i % 2 ? Colour{200, 40, 50, 220} : kGoldLight.WithAlpha(200));
}
