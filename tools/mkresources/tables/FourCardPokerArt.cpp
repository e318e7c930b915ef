// Four Card Poker's pictures: its table (blackjack's room round a deep
// felt, each seat's column of Aces Up, Ante and Play rings, the ante bonus
// and Aces Up pays in gilt frames), the discard panel with its card
// buttons and discard marks, the panels' Cancel and Help buttons and the
// deck's sliding card under this table's number.

#include <cairo.h>

#include <string>
#include <vector>

#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/tables/BlackjackTableFamily.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/kit/DialogPieces.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/tables/StudArt.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"
#include "games/fourcardpoker/FourCardPokerFelt.h"

namespace {

using namespace theme;

constexpr int kFcpTable = 65001;
constexpr int kFcpDiscardPanel = 100011;
constexpr int kFcpCardButtons = 100001;
constexpr int kFcpDiscardMark = 101000;
constexpr int kFcpDeck = 2007;
constexpr int kFcpCancelButton = 8303;
constexpr int kFcpHelpButton = 8305;

// The discard panel: five cards 61 apart from x 16, y 42; their labels at
// y 123; the rule at y 160 and OK at (126, 166).
constexpr int kFcpPanelWidth = 337, kFcpPanelHeight = 232;
constexpr int kFcpCardW = 55, kFcpCardH = 77;
constexpr int kFcpMarkW = 45;

constexpr Colour kFcpPlayTint{24, 52, 130};
constexpr Colour kFcpAnteTint{6, 60, 34};
constexpr Colour kFcpAcesUpTint{128, 20, 34};
constexpr Colour kFcpCream{238, 228, 198};

void FcpPaintBet(Canvas& c, FontLibrary& fonts, int bet) {
    const int kind = bet % 3;
    static const Colour kTints[3] = {kFcpPlayTint, kFcpAnteTint, kFcpAcesUpTint};
    static const char* const kNames[3] = {"PLAY", "ANTE", "ACES UP"};
    const fourcardpoker_felt::Point ring = fourcardpoker_felt::RingCentre(bet);
    PaintStudRing(c, ring.x, ring.y, kTints[kind]);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(fourcardpoker_felt::kNameSize);
    const fourcardpoker_felt::Point name = fourcardpoker_felt::NameCentre(bet);
    lobbypaint::TextCentred(c, bold, kNames[kind], name.x, name.y, kind == 2 ? kGoldLight : kFcpCream,
                            kBlack.WithAlpha(170));
}

void FcpPaintName(Canvas& c, FontLibrary& fonts) {
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(11);
    const double cx = 301;
    // Clear of the results panel's top edge, suits and all.
    lobbypaint::TextCentred(c, serif, "FOUR CARD", cx, 350, kGoldLight.WithAlpha(235), kBlack.WithAlpha(120));
    lobbypaint::TextCentred(c, serif, "POKER", cx, 364, kGoldLight.WithAlpha(235), kBlack.WithAlpha(120));
    FontFace& suits = fonts.Face(kSans);
    suits.SetPixelSize(9);
    const char32_t kSuits[4] = {0x2660, 0x2665, 0x2663, 0x2666};
    for (int i = 0; i < 4; ++i)
        lobbypaint::Glyph(c, suits, kSuits[i], cx - 15 + 10 * i, 383.5,
                          i % 2 ? Colour{200, 40, 50, 220} : kGoldLight.WithAlpha(200));
}

bjart::TableLayout FcpLayout() {
    bjart::TableLayout layout = bjart::PlainClothLayout();
    layout.rail = {320, -8, 430, 452};
    layout.paintCloth = [](Canvas& c, FontLibrary& fonts) {
        FcpPaintName(c, fonts);
        for (int bet = 0; bet < 12; ++bet) FcpPaintBet(c, fonts, bet);
        // Under the shoe the house's rule, under the tray the ante bonus
        // (clear of the side seats' hand names); between the front seats'
        // rings, the Aces Up pays.
        PaintStudPlaque(c, fonts, "BEST FOUR CARDS", {{"PLAYER WINS TIES", ""}, {"PLAY 1 TO 3 ANTES", ""}}, 160,
                           78, 104, 1);
        PaintStudPlaque(c, fonts, "ANTE BONUS",
                           {{"FOUR OF A KIND", "25 TO 1"}, {"STRAIGHT FLUSH", "20 TO 1"}, {"THREE OF A KIND", "2 TO 1"}},
                           384, 76, 116, 1);
        PaintStudPlaque(c, fonts, "ACES UP",
                           {{"FOUR OF A KIND", "50 TO 1"},
                            {"STRAIGHT FLUSH", "40 TO 1"},
                            {"THREE OF A KIND", "9 TO 1"},
                            {"FLUSH", "6 TO 1"},
                            {"STRAIGHT", "4 TO 1"},
                            {"TWO PAIR", "2 TO 1"},
                            {"PAIR OF ACES", "1 TO 1"}},
                           240, 256, 122, 1);
    };
    layout.grainSeed = kFcpTable;
    return layout;
}

// The discard panel: the dialog, a well under each card and its label.
Image FcpDiscardPanel() {
    Image panel = DrawDialogBackground(kFcpPanelWidth, kFcpPanelHeight);
    Canvas c(panel.width, panel.height);
    c.DrawImage(panel, 0, 0);
    for (int i = 0; i < 5; ++i) {
        const double x = 16 + 61 * i;
        DrawRecessedWell(c, x - 3, 39, kFcpCardW + 6, kFcpCardH + 6, 5, true);
        DrawRecessedWell(c, x, 123, kFcpCardW, 25, 4, false);
    }
    return c.ToImage();
}

// A table card drawn larger for the panel's buttons: 52 faces, then backs.
std::vector<Image> FcpCardButtonCels(FontLibrary& fonts) {
    const bjart::TableCardCels cards = bjart::DrawTableCardCels(fonts);
    std::vector<Image> cels;
    for (const Image& card : cards.upright) {
        Canvas c(kFcpCardW + 3, kFcpCardH + 3);
        cairo_scale(c.cr(), double(kFcpCardW) / bjart::kCardWidth, double(kFcpCardH) / bjart::kCardHeight);
        c.DrawImage(card, 0, 0);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The discard mark: a veil over the card and a red band saying so.
Image FcpDiscardMark(FontLibrary& fonts) {
    Canvas c(kFcpMarkW, kFcpCardH);
    cairo_t* cr = c.cr();
    c.RoundedRect(0, 0, kFcpMarkW, kFcpCardH, 4);
    c.SetColour(Colour{20, 10, 16, 90});
    c.Fill();
    cairo_save(cr);
    cairo_translate(cr, kFcpMarkW / 2.0, kFcpCardH / 2.0);
    cairo_rotate(cr, -0.5);
    cairo_rectangle(cr, -40, -8, 80, 16);
    c.SetColour(Colour{190, 28, 36, 235});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldLight);
    c.Stroke(1);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(9);
    lobbypaint::TextCentred(c, bold, "DISCARD", 0, -5.5, kWhite, kBlack.WithAlpha(160));
    cairo_restore(cr);
    return c.ToImage();
}

// A push button with its word printed on every state.
std::vector<Image> FcpLabelledButton(FontLibrary& fonts, const char* word, bool primary) {
    std::vector<Image> cels = DrawPushButton(86, 28, primary);
    for (size_t i = 0; i < cels.size(); ++i) {
        Canvas c(cels[i].width, cels[i].height);
        c.DrawImage(cels[i], 0, 0);
        FontFace& bold = fonts.Face(kSansBold);
        bold.SetPixelSize(12);
        const Colour ink = i == 2 ? Colour{150, 154, 166} : kWhite;
        lobbypaint::TextCentred(c, bold, word, 42 + (i == 1 ? 1 : 0), 6 + (i == 1 ? 1 : 0), ink,
                                kBlack.WithAlpha(i == 2 ? 0 : 140));
        cels[i] = c.ToImage();
    }
    return cels;
}

}  // namespace

void AddFourCardPokerViews(Pack& pack, FontLibrary& fonts) {
    lobbypaint::AddPicture(pack, kFcpTable, DrawBlackjackFamilyTable(fonts, FcpLayout()));
    AddKitSprite(pack, kFcpDiscardPanel, OneCel(FcpDiscardPanel()));
    AddKitSprite(pack, kFcpCardButtons, FcpCardButtonCels(fonts));
    AddKitSprite(pack, kFcpDiscardMark, OneCel(FcpDiscardMark(fonts)));
    AddKitSprite(pack, kFcpCancelButton, FcpLabelledButton(fonts, "Cancel", false));
    AddKitSprite(pack, kFcpHelpButton, FcpLabelledButton(fonts, "Help", false));
    AddStudDeckView(pack, kFcpDeck);
}
