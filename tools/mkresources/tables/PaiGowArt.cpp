// Pai Gow's tables: the stud kit's cloth with each seat's main circle (and,
// at the Fortune table, its Fortune circle), the Fortune and envy pays in
// gilt frames, seven-card hands 17 pixels apart and the dealer's arms
// dealing to them.

#include "mkresources/tables/PaiGowArt.h"

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/tables/BlackjackTableFamily.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/sound/Sounds.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/tables/StudArt.h"
#include "mkresources/core/TextRaster.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"

namespace {

using namespace theme;

constexpr int kPaiGowPlainTable = 2001, kPaiGowFortuneTable = 65003;
constexpr int kPaiGowPlainShapes = 2012, kPaiGowFortuneShapes = 65005;
constexpr std::array<int, 5> kPaiGowCardViews = {2003, 2004, 2002, 2005, 2006};
constexpr std::array<int, 5> kPaiGowLeftDeal = {2031, 2034, 2029, 2035, 2033};
constexpr std::array<int, 5> kPaiGowRightDeal = {2032, 2028, 2030, 2027, 2026};
constexpr std::array<int, 5> kPaiGowDealCel = {36, 21, 24, 19, 18};
// The side seats' hands lie out by their players, high enough that the
// badges of a settled hand clear the player's head and low enough to clear
// the pay plaques; the Fortune circles stay free between them and the
// middle.
constexpr std::array<sPOINT, 5> kPaiGowCardAt = {sPOINT{300, 232}, sPOINT{140, 232}, sPOINT{472, 92},
                                                 sPOINT{4, 110}, sPOINT{222, 40}};
constexpr int kPaiGowStep = 17;
constexpr int kPaiGowCountMarker = 2018, kPaiGowSeatMarker = 2019;
constexpr int kPaiGowHintMark = 101001;
constexpr int kPaiGowDealSound = 101008;

// First chips by bet (seat x 3 + main, Fortune, kept copy) and the shape
// cel of each bet.
constexpr std::array<sPOINT, 12> kPaiGowPlainChip = {
    sPOINT{359, 190}, sPOINT{359, 190}, sPOINT{359, 190}, sPOINT{211, 190}, sPOINT{211, 190}, sPOINT{211, 190},
    sPOINT{410, 106}, sPOINT{410, 106}, sPOINT{410, 106}, sPOINT{160, 106}, sPOINT{160, 106}, sPOINT{160, 106}};
constexpr std::array<sPOINT, 12> kPaiGowFortuneChip = {
    sPOINT{331, 192}, sPOINT{367, 174}, sPOINT{367, 174}, sPOINT{206, 191}, sPOINT{245, 192}, sPOINT{245, 192},
    sPOINT{396, 135}, sPOINT{419, 109}, sPOINT{419, 109}, sPOINT{138, 129}, sPOINT{176, 139}, sPOINT{176, 139}};
constexpr std::array<int, 12> kPaiGowShapeCel = {1, 5, 5, 2, 6, 6, 0, 4, 4, 3, 7, 7};

constexpr Colour kPaiGowMainTint{24, 52, 130};
constexpr Colour kPaiGowFortuneTint{128, 20, 34};
constexpr Colour kPaiGowCream{238, 228, 198};

// Where a circle's name is printed: below the ring, unless a hand, a
// badge or a light sits there.
enum class PaiGowNameAt { Below, Above, Left, Right };

void PaiGowPaintCircle(Canvas& c, FontLibrary& fonts, sPOINT chip, const Colour& tint, const char* word,
                       PaiGowNameAt at = PaiGowNameAt::Below) {
    const double cx = chip.x + bjart::kChipWidth / 2.0, cy = chip.y + 11.0;
    PaintStudRing(c, cx, cy, tint);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(7);
    const Colour shade = kBlack.WithAlpha(170);
    switch (at) {
        case PaiGowNameAt::Below:
            lobbypaint::TextCentred(c, bold, word, cx, cy + 14, kPaiGowCream, shade);
            break;
        case PaiGowNameAt::Above:
            lobbypaint::TextCentred(c, bold, word, cx, cy - 23, kPaiGowCream, shade);
            break;
        case PaiGowNameAt::Left: {
            const double width = RenderLine(bold, lobbypaint::Wide(word)).width;
            lobbypaint::TextAt(c, bold, word, cx - 22 - width, cy - 4, kPaiGowCream, shade);
            break;
        }
        case PaiGowNameAt::Right:
            lobbypaint::TextAt(c, bold, word, cx + 22, cy - 4, kPaiGowCream, shade);
            break;
    }
}

using PaiGowPayRows = std::vector<std::pair<const char*, const char*>>;

// A pay table in a gilt frame, packed tighter than the other tables'
// plaques so it fits beside the dealer above the side seats' hands: the
// rows run down `columns` columns, each as wide as its longest hand and
// pay; a row without a pay is a note centred across the plaque.
void PaiGowPaintPays(Canvas& c, FontLibrary& fonts, const char* title, const PaiGowPayRows& rows, double left,
                     double top, double width, size_t columns = 1) {
    constexpr double kTitle = 13, kStep = 8, kPad = 7, kGap = 5;
    const size_t lines = (rows.size() + columns - 1) / columns;
    const double height = kTitle + kStep * static_cast<double>(lines) + 6;
    lobbypaint::PayPlaque(c, left, top, width, height, Colour{6, 52, 30, 225}, Colour{4, 36, 20, 240}, 70);
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(9);
    const double cx = left + width / 2;
    lobbypaint::TextCentred(c, serif, title, cx, top + 2, kGoldLight, kBlack.WithAlpha(170));
    cairo_rectangle(c.cr(), left + 10, top + kTitle, width - 20, 0.8);
    c.SetColour(kGold.WithAlpha(150));
    c.Fill();

    // Hands in the plain face, pays in bold: the long hands' names fit.
    FontFace& plain = fonts.Face(kSans);
    FontFace& bold = fonts.Face(kSansBold);
    plain.SetPixelSize(6);
    bold.SetPixelSize(6);
    auto measure = [](FontFace& face, const char* text) { return RenderLine(face, lobbypaint::Wide(text)).width; };
    std::vector<double> columnWidth(columns, 0);
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& [hand, pays] = rows[i];
        if (pays[0] == '\0') continue;
        double& w = columnWidth[i / lines];
        w = std::max(w, measure(plain, hand) + kGap + measure(bold, pays));
    }
    double used = 0;
    for (double w : columnWidth) used += w;
    // What is left spreads between the columns.
    const double spare = columns > 1 ? (width - 2 * kPad - used) / static_cast<double>(columns - 1) : 0;
    const Colour shade = kBlack.WithAlpha(150);
    double columnLeft = left + kPad + 1;
    for (size_t column = 0; column < columns; ++column) {
        const double columnRight = columns > 1 ? columnLeft + columnWidth[column] : left + width - kPad - 1;
        for (size_t line = 0; line < lines; ++line) {
            const size_t i = column * lines + line;
            if (i >= rows.size()) break;
            const auto& [hand, pays] = rows[i];
            const double y = top + kTitle + 3 + kStep * static_cast<double>(line);
            if (pays[0] == '\0') {
                lobbypaint::TextCentred(c, bold, hand, cx, y, kPaiGowCream, shade);
                continue;
            }
            lobbypaint::TextAt(c, plain, hand, columnLeft, y, kPaiGowCream, shade);
            lobbypaint::TextAt(c, bold, pays, columnRight - measure(bold, pays), y, kGoldLight, shade);
        }
        columnLeft = columnRight + spare;
    }
}

void PaiGowPaintName(Canvas& c, FontLibrary& fonts, bool fortune) {
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(12);
    const double cx = 301;
    lobbypaint::TextCentred(c, serif, fortune ? "FORTUNE PAI GOW" : "PAI GOW POKER", cx, 322,
                            kGoldLight.WithAlpha(235), kBlack.WithAlpha(120));
    PaintStudSuitsRule(c, fonts, cx, 342);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(7);
    lobbypaint::TextCentred(c, bold, "HIGH HAND MUST BEAT LOW HAND", cx, 352, kPaiGowCream.WithAlpha(210),
                            kBlack.WithAlpha(120));
    lobbypaint::TextCentred(c, bold, "WINS PAY 95% - COPIES GO TO THE BANKER", cx, 362,
                            kPaiGowCream.WithAlpha(210), kBlack.WithAlpha(120));
}

// Where each seat's envy light (the glowing chip of view 110013, cel 0,
// 22 by 18) sits at the Fortune table.
constexpr std::array<sPOINT, 4> kPaiGowEnvyAt = {sPOINT{400, 200}, sPOINT{295, 194}, sPOINT{449, 103},
                                                 sPOINT{231, 146}};

// The lamp an envy light sits in: a warm halo on the felt and a gilt ring,
// so a lit seat's chip glows and an unlit socket reads as waiting.
void PaiGowPaintEnvySocket(Canvas& c, FontLibrary& fonts, sPOINT at, bool nameAbove) {
    cairo_t* cr = c.cr();
    const double cx = at.x + 11.0, cy = at.y + 8.0;
    cairo_pattern_t* glow = cairo_pattern_create_radial(cx, cy, 4, cx, cy, 20);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.86, 0.45, 0.55);
    cairo_pattern_add_color_stop_rgba(glow, 0.6, 1.0, 0.72, 0.25, 0.22);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.7, 0.2, 0.0);
    cairo_set_source(cr, glow);
    EllipsePath(cr, cx, cy, 20, 17);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    EllipsePath(cr, cx, cy, 12.5, 10);
    c.SetColour(kGoldLight.WithAlpha(220));
    c.Stroke(1.2);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(6);
    lobbypaint::TextCentred(c, bold, "ENVY", cx, nameAbove ? cy - 18 : cy + 11, kPaiGowCream,
                            kBlack.WithAlpha(170));
}

// The pay plaques' top-left corners: at the dealer's right, where the
// tray stands at the plain table, below the tutorial's panel; and beyond
// the shoe.
constexpr sPOINT kPaiGowFortunePays{3, 36}, kPaiGowEnvyPays{517, 4};

bjart::TableLayout PaiGowLayoutFor(bool fortune) {
    bjart::TableLayout layout = bjart::PlainClothLayout();
    layout.rail = {320, -8, 430, 452};
    // Nothing stands at the dealer's right on the Fortune table: the
    // Fortune pays hang there.
    layout.discardTray = !fortune;
    layout.paintCloth = [fortune](Canvas& c, FontLibrary& fonts) {
        PaiGowPaintName(c, fonts, fortune);
        const auto& chips = fortune ? kPaiGowFortuneChip : kPaiGowPlainChip;
        // By seat: where the main and the Fortune circle print their names
        // on the Fortune table, clear of the hands, badges and lights.
        constexpr std::array<std::array<PaiGowNameAt, 2>, 4> kNames = {{
            {PaiGowNameAt::Below, PaiGowNameAt::Right},
            {PaiGowNameAt::Below, PaiGowNameAt::Below},
            {PaiGowNameAt::Below, PaiGowNameAt::Left},
            {PaiGowNameAt::Above, PaiGowNameAt::Below},
        }};
        for (size_t seat = 0; seat < 4; ++seat) {
            PaiGowPaintCircle(c, fonts, chips[seat * 3], kPaiGowMainTint, "BET",
                              fortune ? kNames[seat][0] : PaiGowNameAt::Below);
            if (fortune)
                PaiGowPaintCircle(c, fonts, chips[seat * 3 + 1], kPaiGowFortuneTint, "FORTUNE", kNames[seat][1]);
        }
        if (!fortune) return;
        // Seat 2's hand lies hard by its lamp: its name goes above.
        for (size_t seat = 0; seat < kPaiGowEnvyAt.size(); ++seat)
            PaiGowPaintEnvySocket(c, fonts, kPaiGowEnvyAt[seat], seat == 2);
        PaiGowPaintPays(c, fonts, "FORTUNE",
                        {{"7-CARD STR. FLUSH", "5000 TO 1"},
                         {"ROYAL + ROYAL MATCH", "1000 TO 1"},
                         {"JOKER 7-CARD S.F.", "750 TO 1"},
                         {"FIVE ACES", "250 TO 1"},
                         {"ROYAL FLUSH", "100 TO 1"},
                         {"STRAIGHT FLUSH", "50 TO 1"},
                         {"FOUR OF A KIND", "20 TO 1"},
                         {"FULL HOUSE", "5 TO 1"},
                         {"FLUSH", "4 TO 1"},
                         {"THREE OF A KIND", "3 TO 1"},
                         {"STRAIGHT", "2 TO 1"}},
                        kPaiGowFortunePays.x, kPaiGowFortunePays.y, 216, 2);
        PaiGowPaintPays(c, fonts, "ENVY BONUS",
                        {{"7-CARD STR. FLUSH", "$1000"},
                         {"ROYAL + ROYAL MATCH", "$250"},
                         {"JOKER 7-CARD S.F.", "$100"},
                         {"FIVE ACES", "$50"},
                         {"ROYAL FLUSH", "$25"},
                         {"STRAIGHT FLUSH", "$10"},
                         {"FOUR OF A KIND", "$5"},
                         {"BET $5 OR MORE", ""}},
                        kPaiGowEnvyPays.x, kPaiGowEnvyPays.y, 121);
    };
    layout.grainSeed = fortune ? kPaiGowFortuneTable : kPaiGowPlainTable;
    return layout;
}

void PaiGowAddShapes(Pack& pack, int view, const std::array<sPOINT, 12>& chips) {
    std::vector<Image> shapes(8);
    for (size_t bet = 0; bet < chips.size(); ++bet)
        shapes[static_cast<size_t>(kPaiGowShapeCel[bet])] = DrawStudBetShape(chips[bet]);
    lobbypaint::AddLoopSprite(pack, view, {std::move(shapes)}, true);
}

// A round gilt token, blank or carrying `text`.
Image PaiGowToken(FontLibrary& fonts, const std::string& text, const Colour& face) {
    Canvas c(20, 20);
    cairo_t* cr = c.cr();
    cairo_arc(cr, 10, 10, 9, 0, 2 * M_PI);
    c.SetColour(face);
    cairo_fill_preserve(cr);
    c.SetColour(kGoldLight);
    c.Stroke(1.4);
    if (!text.empty()) {
        FontFace& bold = fonts.Face(kSansBold);
        bold.SetPixelSize(11);
        lobbypaint::TextCentred(c, bold, text.c_str(), 10, 3.5, kWhite, kBlack.WithAlpha(160));
    }
    return c.ToImage();
}

// The first-hand count's place: right of the dealer's hand, before the shoe.
constexpr sPOINT kPaiGowCountAt{373, 55};

// A token drawn on the whole table at its place, for a placed sprite.
Image PaiGowPlaced(const Image& token, sPOINT at) {
    Canvas c(640, 480);
    c.DrawImage(token, at.x, at.y);
    return c.ToImage();
}

// The banker's token: a lacquered pill reading BANKER.
Image PaiGowBankerPill(FontLibrary& fonts) {
    Canvas c(50, 17);
    c.RoundedRect(0.75, 0.75, 48.5, 15.5, 7.5);
    c.SetVerticalGradient(0, 17, {Colour{176, 36, 44}, Colour{110, 14, 24}});
    cairo_fill_preserve(c.cr());
    c.SetColour(kGoldLight);
    c.Stroke(1.3);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(9);
    lobbypaint::TextCentred(c, bold, "BANKER", 25, 3, kWhite, kBlack.WithAlpha(160));
    return c.ToImage();
}

// The hint mark: a gilt arrow pointing down at the card to pick.
// The hint arrow pointing down at a card from above, or `up` at it from below.
Image PaiGowHint(bool up) {
    Canvas c(18, 16);
    cairo_t* cr = c.cr();
    const auto y = [up](double v) { return up ? 16 - v : v; };
    cairo_move_to(cr, 9, y(15));
    cairo_line_to(cr, 1, y(6));
    cairo_line_to(cr, 5.5, y(6));
    cairo_line_to(cr, 5.5, y(1));
    cairo_line_to(cr, 12.5, y(1));
    cairo_line_to(cr, 12.5, y(6));
    cairo_line_to(cr, 17, y(6));
    cairo_close_path(cr);
    c.SetColour(kGold);
    cairo_fill_preserve(cr);
    c.SetColour(Colour{90, 60, 10});
    c.Stroke(1);
    return c.ToImage();
}

}  // namespace

void AddPaiGowViews(Pack& pack, FontLibrary& fonts) {
    lobbypaint::AddPicture(pack, kPaiGowPlainTable, DrawBlackjackFamilyTable(fonts, PaiGowLayoutFor(false)));
    lobbypaint::AddPicture(pack, kPaiGowFortuneTable, DrawBlackjackFamilyTable(fonts, PaiGowLayoutFor(true)));
    PaiGowAddShapes(pack, kPaiGowPlainShapes, kPaiGowPlainChip);
    PaiGowAddShapes(pack, kPaiGowFortuneShapes, kPaiGowFortuneChip);

    const std::vector<uint8_t> cards = EncodeSprite(bjart::DrawTableCardCels(fonts).upright);
    for (int view : kPaiGowCardViews) pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, view, cards);

    // The packet lands about the middle of the hand's seven cards.
    for (size_t hand = 0; hand < kPaiGowCardAt.size(); ++hand) {
        const sPOINT at = kPaiGowCardAt[hand];
        const sPOINT middle{static_cast<int32_t>(at.x + 3 * kPaiGowStep + bjart::kCardWidth / 2),
                            static_cast<int32_t>(at.y + bjart::kCardHeight / 2)};
        AddStudDealViews(pack, kPaiGowLeftDeal[hand], kPaiGowRightDeal[hand], middle, kPaiGowDealCel[hand]);
    }

    // Both tokens are placed by their cels' own offsets: the count beside
    // the dealer's hand, the banker's over the hand that banks.
    std::vector<Image> counts{PaiGowPlaced(PaiGowToken(fonts, "", Colour{20, 70, 40}), kPaiGowCountAt)};
    for (int n = 1; n <= 5; ++n)
        counts.push_back(PaiGowPlaced(PaiGowToken(fonts, std::to_string(n), Colour{24, 52, 130}), kPaiGowCountAt));
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, kPaiGowCountMarker, EncodePlacedSprite(std::move(counts)));
    // Cels follow the walk 3, 1, 0, 2, then the dealer.
    std::vector<Image> seats;
    for (int hand : {3, 1, 0, 2, 4}) {
        const sPOINT card = kPaiGowCardAt[static_cast<size_t>(hand)];
        seats.push_back(PaiGowPlaced(PaiGowBankerPill(fonts), sPOINT{std::max(card.x - 6, 2), card.y - 22}));
    }
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResTEX, kPaiGowSeatMarker, EncodePlacedSprite(std::move(seats)));
    AddKitSprite(pack, kPaiGowHintMark, std::vector<Image>{PaiGowHint(false), PaiGowHint(true)});
}

void AddPaiGowSounds(Pack& pack) {
    constexpr long kPaiGowSoundRate = 22050;
    pack.Add(Pack::Kind::Prf, kit::kKitArchive, kResOGG, kPaiGowDealSound,
             EncodeVorbis(SynthesiseCardDeal(3, kPaiGowSoundRate), 1, kPaiGowSoundRate, 0.5f));
}
