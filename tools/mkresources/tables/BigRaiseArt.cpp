// Big Raise's table: Three Card Poker's room and felt kit round its own
// cloth. Each seat has three rings (bonus, ante and big raise) named
// beside them, the player's on a gold-edged pad of their own; a frame for
// the community cards lies under the dealer's hand; the bonus pays stand
// in a gilt frame left of the dealer, the up-card rule and the bonus on
// risked bets right of it. Also the action panel with its three buttons
// and the hint marker that rings one.

#include <cairo.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "mkresources/tables/BlackjackTableArt.h"
#include "mkresources/tables/BlackjackTableFamily.h"
#include "mkresources/core/Canvas.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/tables/StudArt.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/kit/Views.h"
#include "games/bigraise/BigRaiseFelt.h"

namespace {

using namespace theme;

constexpr int kBigRaiseFelt = 65000;
constexpr int kBigRaiseActionPanel = 65002;
constexpr int kBigRaiseButton = 65006;
constexpr int kBigRaiseHint = 65007;
// The panel: three buttons at x 10, y 38, 73 and 108.
constexpr int kBigRaiseButtonWidth = 112, kBigRaiseButtonHeight = 28;
constexpr int kBigRaisePanelWidth = bigraise_felt::kPanelWidth, kBigRaisePanelHeight = bigraise_felt::kPanelHeight;

constexpr Colour kBigRaiseBonusTint{128, 20, 34};
constexpr Colour kBigRaiseAnteTint{6, 60, 34};
constexpr Colour kBigRaiseRaiseTint{24, 52, 130};
constexpr Colour kBigRaiseCream{238, 228, 198};

// The community cards' first corner and the cards' size with their fan.
constexpr double kBigRaiseCommunityX = 275, kBigRaiseCommunityY = 150;
constexpr double kBigRaiseCommunityWidth = 2 * 12 + 40, kBigRaiseCommunityHeight = 56;

void BigRaisePaintBet(Canvas& c, FontLibrary& fonts, int bet) {
    static const Colour kTints[3] = {kBigRaiseBonusTint, kBigRaiseAnteTint, kBigRaiseRaiseTint};
    static const char* const kNames[3] = {"BONUS", "ANTE", "BIG RAISE"};
    const int kind = bet % 3;
    const bigraise_felt::Point centre = bigraise_felt::RingCentre(bet);
    PaintStudRing(c, centre.x, centre.y, kTints[kind]);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(bigraise_felt::kNameSize);
    lobbypaint::TextCentred(c, bold, kNames[kind], centre.x, centre.y + bigraise_felt::kNameBelowCentre,
                            kind == 0 ? kGoldLight : kBigRaiseCream, kBlack.WithAlpha(170));
}

// The player's pad under his three rings: the hull of each ring with its
// name, grown by the pad's spare and rounded at the corners, `inset` in
// from its edge.
void BigRaisePadPath(cairo_t* cr, double inset) {
    using bigraise_felt::kPadCornerRadius;
    std::vector<std::pair<double, double>> points;
    const double radius = kPadCornerRadius - inset;
    for (int kind = 0; kind < 3; ++kind) {
        const bigraise_felt::Box b = bigraise_felt::RingAndName(bigraise_felt::kPlayerSeat * 3 + kind);
        const double left = b.left - bigraise_felt::kPadSpareX + kPadCornerRadius;
        const double top = b.top - bigraise_felt::kPadSpareY + kPadCornerRadius;
        const double right = b.right + bigraise_felt::kPadSpareX - kPadCornerRadius;
        const double bottom = b.bottom + bigraise_felt::kPadSpareY - kPadCornerRadius;
        for (const auto& [cx, cy] : {std::pair{left, top}, std::pair{right, top}, std::pair{right, bottom},
                                     std::pair{left, bottom}})
            for (int step = 0; step < 24; ++step) {
                const double a = step * M_PI / 12;
                points.emplace_back(cx + radius * std::cos(a), cy + radius * std::sin(a));
            }
    }
    // The convex hull, by the monotone chain.
    std::sort(points.begin(), points.end());
    std::vector<std::pair<double, double>> hull;
    const auto turn = [](const std::pair<double, double>& o, const std::pair<double, double>& a,
                         const std::pair<double, double>& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    for (int pass = 0; pass < 2; ++pass) {
        const size_t start = hull.size();
        for (size_t k = 0; k < points.size(); ++k) {
            const auto& p = pass == 0 ? points[k] : points[points.size() - 1 - k];
            while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
            hull.push_back(p);
        }
        hull.pop_back();
    }
    cairo_new_path(cr);
    for (const auto& [x, y] : hull) cairo_line_to(cr, x, y);
    cairo_close_path(cr);
}

void BigRaisePaintPlayerPad(Canvas& c) {
    cairo_t* cr = c.cr();
    BigRaisePadPath(cr, 0);
    c.SetColour(kBlack.WithAlpha(40));
    c.Fill();
    BigRaisePadPath(cr, 0.8);
    c.SetColour(kGold.WithAlpha(230));
    c.Stroke(1.6);
    BigRaisePadPath(cr, 3.5);
    c.SetColour(kGoldLight.WithAlpha(80));
    c.Stroke(0.7);
}

// The community cards' bed: a sunken panel with a gold edge, named below.
void BigRaisePaintCommunity(Canvas& c, FontLibrary& fonts) {
    const double x = kBigRaiseCommunityX - 4, y = kBigRaiseCommunityY - 4;
    const double w = kBigRaiseCommunityWidth + 8, h = kBigRaiseCommunityHeight + 8;
    c.RoundedRect(x, y, w, h, 5);
    c.SetColour(kBlack.WithAlpha(45));
    c.Fill();
    c.RoundedRect(x + 0.5, y + 0.5, w - 1, h - 1, 5);
    c.SetColour(kGold.WithAlpha(170));
    c.Stroke(1.1);
    c.RoundedRect(x + 3, y + 3, w - 6, h - 6, 3);
    c.SetColour(kGoldLight.WithAlpha(60));
    c.Stroke(0.7);
    FontFace& bold = fonts.Face(kSansBold);
    bold.SetPixelSize(7);
    lobbypaint::TextCentred(c, bold, "COMMUNITY", x + w / 2, y + h + 1, kGoldLight, kBlack.WithAlpha(170));
}

// The game's name in the front, under the front seats' rings: low enough
// that the results panel hides it whole rather than leaving a word peeping
// over its top.
void BigRaisePaintName(Canvas& c, FontLibrary& fonts) {
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(12);
    const double cx = 298;
    lobbypaint::TextCentred(c, serif, "BIG RAISE", cx, 404, kGoldLight.WithAlpha(235), kBlack.WithAlpha(120));
    cairo_t* cr = c.cr();
    for (int side = -1; side <= 1; side += 2) {
        cairo_rectangle(cr, side < 0 ? cx - 42 : cx + 20, 423, 22, 0.9);
        c.SetColour(kGold.WithAlpha(140));
        c.Fill();
    }
}

bjart::TableLayout BigRaiseLayout() {
    bjart::TableLayout layout = bjart::PlainClothLayout();
    layout.rail = {320, -8, 430, 452};
    layout.paintCloth = [](Canvas& c, FontLibrary& fonts) {
        BigRaisePaintName(c, fonts);
        BigRaisePaintCommunity(c, fonts);
        BigRaisePaintPlayerPad(c);
        for (int bet = 0; bet < 12; ++bet) BigRaisePaintBet(c, fonts, bet);
        // Left of the dealer, the bonus pays; right of it, the up card's
        // rule and the bonus on risked bets.
        PaintStudPlaque(c, fonts, "BONUS PAYS",
                        {{"ROYAL FLUSH", "50"},
                         {"STRAIGHT FLUSH", "40"},
                         {"FOUR OF A KIND", "30"},
                         {"FULL HOUSE", "20"},
                         {"FLUSH", "15"},
                         {"STRAIGHT", "10"},
                         {"THREE OF A KIND", "7"},
                         {"TWO PAIR", "3"},
                         {"EIGHTS OR BETTER", "1"},
                         {"TO 1", ""}},
                        182, 77, 89, 1, 6);
        PaintStudPlaque(c, fonts, "UP CARD",
                        {{"2 - 9", "GOES"}, {"10 - K", "REPLACES"}, {"", "2ND CARD"}, {"ACE", "STAYS"}}, 345, 77, 78,
                        1, 6);
        PaintStudPlaque(c, fonts, "RISKED BETS",
                        {{"STRAIGHT FLUSH", ""}, {"AND ROYAL ALSO", ""}, {"PAY THE BONUS", ""}}, 345, 142, 78, 1, 6);
    };
    layout.grainSeed = kBigRaiseFelt;
    return layout;
}

// The panel's three buttons are the kit's push buttons, wide enough for
// "Risk Big Raise".
Image BigRaiseActionPanel() { return DrawCaptionedPanel(kBigRaisePanelWidth, kBigRaisePanelHeight); }

}  // namespace

void AddBigRaiseViews(Pack& pack, FontLibrary& fonts) {
    lobbypaint::AddPicture(pack, kBigRaiseFelt, DrawBlackjackFamilyTable(fonts, BigRaiseLayout()));
    AddKitSprite(pack, kBigRaiseActionPanel, OneCel(BigRaiseActionPanel()));
    AddKitSprite(pack, kBigRaiseButton, DrawPushButton(kBigRaiseButtonWidth, kBigRaiseButtonHeight, false));
    AddKitSprite(pack, kBigRaiseHint, OneCel(DrawButtonHintMarker(kBigRaiseButtonWidth, kBigRaiseButtonHeight)));
}
