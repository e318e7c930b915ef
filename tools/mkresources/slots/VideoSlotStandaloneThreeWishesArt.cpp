// The multiplier machine's palace cabinet: a night sky over domes, the
// lamp in its alcove, the column of three wishes, the multiplier's golden
// frame and the 7 x 3 pay table printed from the machine's own tables,
// with every prop over them.

#include <algorithm>
#include <cmath>

#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/slots/SlotArt.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/videomachines/VideoPokerArtKit.h"
#include "mkresources/slots/VideoSlotStandaloneArt.h"
#include "games/standaloneslots/ThreeWishesMachine.h"
#include "games/standaloneslots/display/ThreeWishesLayout.h"

#include "mkresources/core/ArtNoise.h"

using namespace theme;

namespace {

using namespace three_wishes_layout;
using lobbypaint::Symbol;

constexpr Colour kPurple{70, 24, 110};
constexpr Colour kTeal{20, 150, 150};
constexpr Colour kSmoke{170, 140, 255};

struct SymbolLook {
    Symbol symbol;
    Colour tint;
};
// Symbols 0 to 7; 7 the lamp that brings a multiplier.
constexpr SymbolLook kSymbols[kThreeWishesSymbols] = {
    {Symbol::Diamond, {120, 220, 255}}, {Symbol::Ring, {250, 200, 80}}, {Symbol::Gem, {60, 210, 120}},
    {Symbol::Moon, {250, 236, 150}},    {Symbol::Star, {255, 200, 50}}, {Symbol::Heart, {230, 50, 90}},
    {Symbol::Flame, {255, 130, 40}},    {Symbol::Lamp, {240, 190, 70}},
};

void Wish(Canvas& c, FontLibrary& fonts, int s, double cx, double cy, double size) {
    lobbypaint::DrawSymbol(c, fonts, kSymbols[s].symbol, cx, cy, size, kSymbols[s].tint);
}

void Dome(Canvas& c, double cx, double base, double r, const Colour& colour) {
    cairo_move_to(c.cr(), cx - r, base);
    cairo_curve_to(c.cr(), cx - r, base - r * 1.2, cx, base - r * 1.1, cx, base - r * 1.7);
    cairo_curve_to(c.cr(), cx, base - r * 1.1, cx + r, base - r * 1.2, cx + r, base);
    cairo_close_path(c.cr());
    c.SetColour(colour);
    c.Fill();
}

Image Background(FontLibrary& fonts) {
    Canvas c(640, 480);
    c.SetVerticalGradient(0, 480, {Colour{10, 8, 40}, Colour{40, 16, 80}, Colour{70, 24, 90}, Colour{20, 8, 30}});
    cairo_rectangle(c.cr(), 0, 0, 640, 480);
    c.Fill();
    ArtNoise r(90145);
    for (int i = 0; i < 60; ++i) {
        c.SetColour(kGoldLight.WithAlpha(60 + static_cast<int>(r.GetRandom(160u))));
        cairo_rectangle(c.cr(), r.GetRandom(640u), r.GetRandom(120u), 1.5, 1.5);
        c.Fill();
    }
    for (auto [x, rr] : {std::pair{120.0, 40.0}, {320.0, 70.0}, {520.0, 46.0}}) Dome(c, x, 250, rr, Colour{30, 12, 50, 200});
    FontFace& serif = fonts.Face(kSerifBold);
    FontFace& bold = fonts.Face(kSansBold);
    vpart::ShadowText(c, serif, 30, "Three Wishes", 320, 28, kGoldLight, vpart::Align::Centre);
    // The left column: credits, bet and win.
    c.RoundedRect(12, 60, 190, 150, 12);
    c.SetColour(kPurple.WithAlpha(200));
    c.Fill();
    lobbypaint::GiltFrame(c, 12, 60, 190, 150, 4, 12);
    vslotart::MeterGlass(c, fonts, "CREDITS", 31, 95, 153, 25, kGoldLight);
    vslotart::MeterGlass(c, fonts, "BET", 48, 175, 17, 25, kGoldLight);
    vslotart::MeterGlass(c, fonts, "WIN", 99, 175, 85, 25, kGoldLight);
    // The lamp's alcove and the column of wishes.
    c.RoundedRect(kLampX - 8, kLampY - 8, kLampWidth + 16, kLampHeight + 16, 60);
    c.SetColour(Colour{16, 6, 30, 220});
    c.Fill();
    lobbypaint::GiltFrame(c, kIconPlaces[0][0] - 14, kIconPlaces[0][1] - 10, kIconSize + 28, 3 * 49 + 18, 4, 10);
    c.RoundedRect(kIconPlaces[0][0] - 10, kIconPlaces[0][1] - 6, kIconSize + 20, 3 * 49 + 10, 8);
    c.SetVerticalGradient(kIconPlaces[0][1], kIconPlaces[2][1] + kIconSize, {Colour{36, 10, 60}, Colour{60, 20, 90}, Colour{36, 10, 60}});
    c.Fill();
    // Fine gold rules part the column into its three wishes.
    for (int i = 1; i < kThreeWishesIcons; ++i) {
        const double y = (kIconPlaces[i - 1][1] + kIconSize + kIconPlaces[i][1]) / 2.0;
        c.SetHorizontalGradient(kIconPlaces[0][0] - 8, kIconPlaces[0][0] + kIconSize + 8,
                                {kGold.WithAlpha(0), kGold.WithAlpha(150), kGold.WithAlpha(0)});
        cairo_rectangle(c.cr(), kIconPlaces[0][0] - 8, y, kIconSize + 16, 1);
        c.Fill();
    }
    // The multiplier's frame place: a dim gilt rim and, low under where its
    // figure lights, three sleeping lamps.
    c.RoundedRect(kFrameX, kFrameY, kFrameSize, kFrameSize, 16);
    c.SetColour(Colour{20, 8, 34, 200});
    c.Fill();
    c.RoundedRect(kFrameX + 6.5, kFrameY + 6.5, kFrameSize - 13, kFrameSize - 13, 12);
    c.SetColour(kGold.WithAlpha(70));
    c.Stroke(1);
    cairo_push_group(c.cr());
    for (int i = 0; i < 3; ++i)
        lobbypaint::DrawSymbol(c, fonts, Symbol::Lamp, kFrameX + kFrameSize / 2.0 + (i - 1) * 36, kFrameY + kFrameSize - 30,
                               30, kGold);
    cairo_pop_group_to_source(c.cr());
    cairo_paint_with_alpha(c.cr(), 0.16);
    vpart::Text(c, bold, 11, "THREE LAMPS", kFrameX + kFrameSize / 2.0, kFrameY + kFrameSize + 12, kGoldLight, vpart::Align::Centre);
    vpart::Text(c, bold, 11, "MULTIPLY THE NEXT WIN", kFrameX + kFrameSize / 2.0, kFrameY + kFrameSize + 26, kGoldLight,
                vpart::Align::Centre);
    // The pay table from the machine's own tables.
    c.RoundedRect(kPayX - 8, kPayY - 8, kPayWidth + 16, kPayHeight + 16, 10);
    c.SetColour(Colour{24, 8, 40, 230});
    c.Fill();
    lobbypaint::GiltFrame(c, kPayX - 8, kPayY - 8, kPayWidth + 16, kPayHeight + 16, 4, 10);
    for (int bet = 1; bet <= kThreeWishesMaxBet; ++bet)
        vpart::ShadowText(c, bold, 12, "BET " + std::to_string(bet),
                          kPayX + kPayLabelWidth + (bet - 0.5) * kPayColumnWidth, kPayY + kPayHeaderHeight / 2.0,
                          kGoldLight, vpart::Align::Centre);
    for (int s = 0; s < 7; ++s) {
        const double y = kPayY + kPayHeaderHeight + s * kPayRowHeight;
        for (int k = 0; k < 3; ++k) Wish(c, fonts, s, kPayX + 12 + k * 20, y + kPayRowHeight / 2.0, 18);
        for (int bet = 1; bet <= kThreeWishesMaxBet; ++bet)
            vpart::ShadowText(c, bold, 13, vslotart::Amount(kThreeWishesWinAmounts[s][bet - 1]),
                              kPayX + kPayLabelWidth + (bet - 0.5) * kPayColumnWidth, y + kPayRowHeight / 2.0, kWhite,
                              vpart::Align::Centre);
    }
    return lobbypaint::Grained(c.ToImage(), 90145, 3);
}

// The lamp in its loops: start-up (smoke rising), spinning (smoke swirling),
// wind-down (smoke settling) and idle (a flicker).
std::vector<Image> Lamp(FontLibrary& fonts, int kind) {
    std::vector<Image> cels;
    for (int cel = 0; cel < 8; ++cel) {
        Canvas c(kLampWidth, kLampHeight);
        const double t = cel / 7.0;
        double smoke = 0;
        if (kind == 0) smoke = t;
        else if (kind == 1) smoke = 1;
        else if (kind == 2) smoke = 1 - t;
        const double cx = kLampWidth / 2.0, base = kLampHeight - 36;
        for (int k = 0; k < 7; ++k) {
            const double a = k * 0.9 + cel * (kind == 1 ? 0.8 : 0.3);
            const double rise = smoke * (20 + k * 12);
            lobbypaint::Glow(c, cx + 18 * std::sin(a) * smoke + 20, base - rise, 14 + k * 2.5, kSmoke, 0.35 * smoke);
        }
        lobbypaint::Glow(c, cx, base, 46, kGold, kind == 3 ? 0.25 + 0.1 * (cel % 2) : 0.45);
        lobbypaint::DrawSymbol(c, fonts, Symbol::Lamp, cx, base + 6, 84, kGold);
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image LampCover() {
    Canvas c(kLampWidth, kLampHeight);
    lobbypaint::EvenGlow(c, kLampWidth / 2.0, kLampHeight - 40, 80, kTeal, 0.35);
    return c.ToImage();
}

std::vector<Image> Icons(FontLibrary& fonts) {
    std::vector<Image> cels;
    for (int s = 0; s < kThreeWishesSymbols; ++s) {
        Canvas c(kIconSize, kIconSize);
        Wish(c, fonts, s, kIconSize / 2.0, kIconSize / 2.0, 42);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The frame's gilt border drawn on as far as `t` (0 to 1), with its sparks.
Image Frame(double t, bool leaving) {
    Canvas c(kFrameSize, kFrameSize);
    const double inset = 6, side = kFrameSize - 2 * inset;
    lobbypaint::EvenGlow(c, kFrameSize / 2.0, kFrameSize / 2.0, 70 * t, kGold, 0.35 * t);
    cairo_move_to(c.cr(), inset, inset);
    const double len = 4 * side * t;
    const double pts[4][2] = {{inset + side, inset}, {inset + side, inset + side}, {inset, inset + side}, {inset, inset}};
    double done = 0;
    double px = inset, py = inset;
    for (const auto& p : pts) {
        const double seg = side;
        const double f = std::clamp((len - done) / seg, 0.0, 1.0);
        if (f <= 0) break;
        cairo_line_to(c.cr(), px + (p[0] - px) * f, py + (p[1] - py) * f);
        done += seg;
        px = p[0];
        py = p[1];
    }
    c.SetColour(leaving ? kGold.WithAlpha(200) : kGoldLight);
    c.Stroke(5);
    return c.ToImage();
}

std::vector<Image> Multipliers(FontLibrary& fonts) {
    FontFace& serif = fonts.Face(kSerifBold);
    std::vector<Image> cels;
    for (int factor : kThreeWishesMultiplierFactors) {
        Canvas c(kFrameSize, kFrameSize);
        lobbypaint::Glow(c, kFrameSize / 2.0, kFrameSize / 2.0, 50, kGold, 0.5);
        serif.SetPixelSize(46);
        lobbypaint::TextCentred(c, serif, "\xD7" + std::to_string(factor), kFrameSize / 2.0, kFrameSize / 2.0 - 30, kGoldLight,
                                kBlack.WithAlpha(170));
        cels.push_back(c.ToImage());
    }
    return cels;
}

Image Marker(FontLibrary& fonts) {
    Canvas c(116, 30);
    c.RoundedRect(1, 1, 114, 28, 14);
    c.SetVerticalGradient(0, 30, {kGoldLight, kGoldDeep});
    c.Fill();
    vpart::Text(c, fonts.Face(kSansBold), 12, "WISH GRANTED", 58, 15, kPurple, vpart::Align::Centre);
    return c.ToImage();
}

// The cell light's cels reach this far past the pay table on every side,
// so the chase's lamps can stand on the table's gilt frame (the sprite is
// shifted back by as much).
constexpr int kCellLightMargin = 10;

constexpr int kCellLightWidth = kPayWidth + 2 * kCellLightMargin;
constexpr int kCellLightHeight = kPayHeight + 2 * kCellLightMargin;

// Draws from here on in the pay table's own coordinates.
void FromWishesPayTable(Canvas& c) { cairo_translate(c.cr(), kCellLightMargin, kCellLightMargin); }

// Loop 0: cels 0 to 20 a cell (7 (bet - 1) + symbol), 21 to 23 a bet's column.
std::vector<Image> Cells() {
    std::vector<Image> cels;
    for (int cel = 0; cel < 24; ++cel) {
        Canvas c(kCellLightWidth, kCellLightHeight);
        FromWishesPayTable(c);
        const int bet = cel < 21 ? cel / 7 + 1 : cel - 20;
        const double x = kPayLabelWidth + (bet - 1) * kPayColumnWidth + 2;
        if (cel < 21) {
            const double y = kPayHeaderHeight + (cel % 7) * kPayRowHeight + 2;
            c.RoundedRect(x, y, kPayColumnWidth - 4, kPayRowHeight - 4, 6);
        } else {
            c.RoundedRect(x, 2, kPayColumnWidth - 4, kPayHeight - 4, 6);
        }
        c.SetColour(kGold.WithAlpha(70));
        cairo_fill_preserve(c.cr());
        c.SetColour(kGoldLight);
        c.Stroke(2.5);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Loop 1, the attract chase: a pair of dim lamps on the gilt frame's two
// sides beside one symbol's row after another, top to bottom. No cell lights.
std::vector<Image> CellChase() {
    std::vector<Image> cels;
    for (int s = 0; s < 7; ++s) {
        Canvas c(kCellLightWidth, kCellLightHeight);
        FromWishesPayTable(c);
        const double y = kPayHeaderHeight + s * kPayRowHeight + kPayRowHeight / 2.0;
        for (double x : {-6.0, kPayWidth + 6.0}) vslotart::ChaseLamp(c, x, y, kGoldLight);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Cels 0 to 6 a symbol's row, 7 to 9 a bet's column.
std::vector<Image> RowsAndColumns() {
    std::vector<Image> cels;
    for (int cel = 0; cel < 10; ++cel) {
        Canvas c(kPayWidth, kPayHeight);
        if (cel < 7) c.RoundedRect(1, kPayHeaderHeight + cel * kPayRowHeight + 1, kPayWidth - 2, kPayRowHeight - 2, 6);
        else c.RoundedRect(kPayLabelWidth + (cel - 7) * kPayColumnWidth + 1, 1, kPayColumnWidth - 2, kPayHeight - 2, 6);
        c.SetColour(kTeal.WithAlpha(60));
        cairo_fill_preserve(c.cr());
        c.SetColour(kTeal.Lighter(0.4));
        c.Stroke(1.5);
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> Sparkles() {
    std::vector<Image> cels;
    for (int cel = 0; cel < 8; ++cel) {
        Canvas c(190, 60);
        ArtNoise r(90155);
        for (int k = 0; k < 14; ++k) {
            const double x = r.GetRandom(190u), y = r.GetRandom(60u);
            const double size = 2 + ((k + cel) % 8) * 0.9;
            lobbypaint::Glow(c, x, y, size * 2.5, kGoldLight, 0.5);
            cairo_move_to(c.cr(), x - size, y);
            cairo_line_to(c.cr(), x + size, y);
            cairo_move_to(c.cr(), x, y - size);
            cairo_line_to(c.cr(), x, y + size);
        }
        c.SetColour(kWhite.WithAlpha(220));
        c.Stroke(1.2);
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> Buttons(FontLibrary& fonts) {
    static const char* const kLabels[4] = {"BET ONE", "BET MAX", "PLAY MAX", "SPIN"};
    static constexpr Colour kColours[4] = {{60, 120, 200}, {110, 70, 200}, {170, 60, 180}, {200, 150, 40}};
    std::vector<Image> cels;
    for (int id = 0; id < 4; ++id)
        for (Image& cel : vslotart::DrawButton(fonts, kLabels[id], kButtonPlaces[id], kColours[id])) cels.push_back(std::move(cel));
    return cels;
}

}  // namespace

void AddVideoSlotStandaloneThreeWishesViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, kBackgroundView, OneCel(Background(fonts)));
    AddKitSprite(pack, kLampStartView, Lamp(fonts, 0));
    AddKitSprite(pack, kLampSpinView, Lamp(fonts, 1));
    AddKitSprite(pack, kLampWindView, Lamp(fonts, 2));
    AddKitSprite(pack, kLampIdleView, Lamp(fonts, 3));
    AddKitSprite(pack, kLampCoverView, OneCel(LampCover()));
    AddKitSprite(pack, kSymbolView, Icons(fonts));
    std::vector<Image> arrive, leave;
    for (int cel = 0; cel < kThreeWishesFrameArriveCels; ++cel) arrive.push_back(Frame((cel + 1.0) / kThreeWishesFrameArriveCels, false));
    for (int cel = 0; cel < kThreeWishesFrameLeaveCels; ++cel) leave.push_back(Frame(1.0 - (cel + 1.0) / kThreeWishesFrameLeaveCels, true));
    AddKitSprite(pack, kFrameArriveView, arrive);
    AddKitSprite(pack, kFrameLeaveView, leave);
    AddKitSprite(pack, kMultiplierView, Multipliers(fonts));
    AddKitSprite(pack, kMarkerView, OneCel(Marker(fonts)));
    AddKitSprite(pack, kPlateView, vslotart::DrawPlates(fonts, 68, 26, kGoldLight, kPurple));
    AddKitSprite(pack, kRowColumnView, RowsAndColumns());
    AddKitSprite(pack, kSparkleView, Sparkles());
    lobbypaint::AddLoopSprite(pack, kCellView, {Cells(), CellChase()}, false, -kCellLightMargin, -kCellLightMargin);
    AddKitSprite(pack, kDigitView, vslotart::DrawLedDigits(fonts, 17, 25, kGoldLight));
    slotart::AddScreenSprite(pack, kButtonView, Buttons(fonts));
}
