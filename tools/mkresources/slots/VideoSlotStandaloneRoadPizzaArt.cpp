// The pizza machine's neon diner cabinet: night sky and road, the pizza
// board with its clock, two chrome reel windows, the meters, the pay table
// printed from the machine's own tables, and every prop over them.

#include <cmath>

#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/slots/SlotArt.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"
#include "mkresources/videomachines/VideoPokerArtKit.h"
#include "mkresources/slots/VideoSlotStandaloneArt.h"
#include "games/standaloneslots/RoadPizzaRules.h"
#include "games/standaloneslots/display/RoadPizzaLayout.h"

#include "mkresources/core/ArtNoise.h"

using namespace theme;

namespace {

using namespace road_pizza_layout;
using lobbypaint::Symbol;

constexpr Colour kNeonPink{255, 70, 170};
constexpr Colour kNeonCyan{60, 230, 255};
constexpr Colour kNeonYellow{255, 220, 60};
constexpr Colour kCrust{214, 150, 70};
// The cabinet's neon edge stands this far in from the screen's sides.
constexpr int kBodyX = 5;

struct MeterPlace {
    const char* label;
    int x, y, digits;
};
const MeterPlace kMeters[] = {{"WIN", kWinMeter[0], kWinMeter[1], kWinMeter[2]},
                              {"CREDITS", kCreditsMeter[0], kCreditsMeter[1], kCreditsMeter[2]},
                              {"BET", kBetMeter[0], kBetMeter[1], kBetMeter[2]}};
constexpr Colour kSauce{196, 40, 30};
constexpr Colour kCheese{255, 214, 110};

struct SymbolLook {
    Symbol symbol;
    Colour tint;
};
// Symbols 0 to 9: 1 the wild, 8 the pizza, 9 the spoiler.
constexpr SymbolLook kSymbols[kRoadPizzaSymbols] = {
    {Symbol::Seven, {230, 40, 60}},  {Symbol::Star, {255, 210, 40}},  {Symbol::Diamond, {90, 200, 255}},
    {Symbol::Bell, {255, 190, 60}},  {Symbol::Cherry, {220, 30, 60}}, {Symbol::Wheel, {160, 160, 170}},
    {Symbol::Hat, {90, 70, 50}},     {Symbol::Cocktail, {80, 220, 140}}, {Symbol::Pizza, {240, 170, 60}},
    {Symbol::Flame, {255, 110, 30}},
};

void Symbol1(Canvas& c, FontLibrary& fonts, int s, double cx, double cy, double size) {
    lobbypaint::DrawSymbol(c, fonts, kSymbols[s].symbol, cx, cy, size, kSymbols[s].tint);
    if (s == kRoadPizzaWild && size >= 40) {
        FontFace& bold = fonts.Face(kSansBold);
        vpart::ShadowText(c, bold, static_cast<int>(size * 0.3), "WILD", cx, cy + size * 0.42, kWhite, vpart::Align::Centre);
    }
}

void Tile(Canvas& c, double x, double y, double w, double h) {
    c.RoundedRect(x, y, w, h, 6);
    c.SetVerticalGradient(y, y + h, {Colour{255, 255, 250}, Colour{232, 228, 238}, Colour{200, 196, 214}});
    c.Fill();
}

void PizzaBoard(Canvas& c) {
    const double cx = kBoardX + kBoardSize / 2.0, cy = kBoardY + kBoardSize / 2.0 - 2;
    lobbypaint::Glow(c, cx, cy, 86, kNeonYellow, 0.35);
    EllipsePath(c.cr(), cx, cy, 72, 72);
    c.SetColour(Colour{70, 44, 24});
    c.Fill();
    EllipsePath(c.cr(), cx, cy, 68, 68);
    c.SetVerticalGradient(cy - 68, cy + 68, {kCrust.Lighter(0.25), kCrust, kCrust.Lighter(-0.3)});
    c.Fill();
    EllipsePath(c.cr(), cx, cy, 58, 58);
    c.SetColour(kSauce);
    c.Fill();
    EllipsePath(c.cr(), cx, cy, 54, 54);
    c.SetColour(kCheese.WithAlpha(120));
    c.Fill();
    // The seven places' cuts.
    for (int i = 0; i < 7; ++i) {
        const double a = i * 2 * M_PI / 7;
        cairo_move_to(c.cr(), cx, cy);
        cairo_line_to(c.cr(), cx + 58 * std::cos(a), cy + 58 * std::sin(a));
    }
    c.SetColour(Colour{120, 30, 20, 140});
    c.Stroke(1.5);
}

Image Background(FontLibrary& fonts) {
    Canvas c(640, 480);
    c.SetVerticalGradient(0, 480, {Colour{18, 8, 40}, Colour{46, 16, 70}, Colour{24, 10, 36}, Colour{10, 6, 18}});
    cairo_rectangle(c.cr(), 0, 0, 640, 480);
    c.Fill();
    // Stars and the road's vanishing lines.
    ArtNoise r(90171);
    for (int i = 0; i < 70; ++i) {
        const double x = r.GetRandom(640u), y = r.GetRandom(150u);
        c.SetColour(kWhite.WithAlpha(60 + static_cast<int>(r.GetRandom(150u))));
        cairo_rectangle(c.cr(), x, y, 1.5, 1.5);
        c.Fill();
    }
    FontFace& bold = fonts.Face(kSansBold);
    vslotart::NeonText(c, bold, 34, "ROAD", 130, 46, kNeonPink);
    vslotart::NeonText(c, bold, 34, "PIZZA", 130, 92, kNeonYellow);
    vslotart::NeonText(c, bold, 14, "PIZZA TIME", 438, 30, kNeonCyan);
    // The clock's glass and colon.
    vpart::SmokedGlass(c, 410, 47, 50, 30, 4);
    vslotart::NeonRect(c, 410, 47, 50, 30, 4, kNeonCyan, 1.5);
    c.SetColour(kNeonCyan);
    for (double y : {58.0, 66.0}) {
        cairo_rectangle(c.cr(), 429.5, y, 2.5, 2.5);
        c.Fill();
    }
    PizzaBoard(c);
    // The cabinet's body below the board.
    c.RoundedRect(kBodyX, 160, 640 - 2 * kBodyX, 290, 18);
    c.SetVerticalGradient(160, 450, {Colour{60, 24, 80}, Colour{34, 14, 52}, Colour{22, 10, 34}});
    c.Fill();
    vslotart::NeonRect(c, kBodyX, 160, 640 - 2 * kBodyX, 290, 18, kNeonPink, 2.5);
    for (const auto& w : kWindowPlaces) {
        vpart::ChromeBezel(c, w[0] - 4, w[1] - 4, kWindowWidth + 8, kWindowHeight + 8, 10, 4);
        c.RoundedRect(w[0], w[1], kWindowWidth, kWindowHeight, 6);
        c.SetColour(Colour{12, 10, 20});
        c.Fill();
    }
    for (const auto& p : kSymbolPlaces) Tile(c, p[0], p[1], kSymbolWidth, kSymbolHeight);
    for (const MeterPlace& m : kMeters)
        vslotart::MeterGlass(c, fonts, m.label, m.x, m.y, m.digits * kDigitWidth, kDigitHeight, kNeonYellow);
    // The pay table, from the machine's own tables: per credit bet.
    vpart::SmokedGlass(c, kPayX - 6, kPayY - 4, kPayWidth + 12, 4 * kPayRowHeight + 24, 8);
    vslotart::NeonRect(c, kPayX - 6, kPayY - 4, kPayWidth + 12, 4 * kPayRowHeight + 24, 8, kNeonCyan, 1.5);
    vpart::Text(c, bold, 11, "FOUR OF A KIND PAY PER CREDIT  -  WILD MATCHES ANY", 320, kPayY + 8, kNeonCyan,
                vpart::Align::Centre);
    for (int row = 0; row < 8; ++row) {
        const int s = kRowSymbols[row];
        const double x = kPayX + (row / 4) * kPayColumnWidth + 10;
        const double y = kPayY + 18 + (row % 4) * kPayRowHeight;
        for (int k = 0; k < 4; ++k) Symbol1(c, fonts, s, x + 12 + k * 24, y + kPayRowHeight / 2.0, 21);
        vpart::ShadowText(c, bold, 15, vslotart::Amount(kRoadPizzaWinAmounts[s]), x + 190, y + kPayRowHeight / 2.0, kNeonYellow,
                          vpart::Align::Right);
    }
    // The pizza's pay, whatever the bet.
    vpart::Text(c, bold, 10, "PIZZA PAYS:  1 SLICE 10  /  2 SLICES 50  /  3-6 SLICES 100  /  7 SLICES 500",
                320, 168, kCheese, vpart::Align::Centre);
    return lobbypaint::Grained(c.ToImage(), 90171, 3);
}

std::vector<Image> Symbols(FontLibrary& fonts) {
    std::vector<Image> cels;
    for (int s = 0; s < kRoadPizzaSymbols; ++s) {
        Canvas c(kSymbolWidth, kSymbolHeight);
        Tile(c, 0, 0, kSymbolWidth, kSymbolHeight);
        Symbol1(c, fonts, s, kSymbolWidth / 2.0, kSymbolHeight / 2.0 - (s == kRoadPizzaWild ? 6 : 0), 50);
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> ReelBlur(FontLibrary& fonts) {
    std::vector<Image> cels;
    for (int cel = 0; cel < 6; ++cel) {
        Canvas c(kSymbolWidth, kSymbolHeight);
        Tile(c, 0, 0, kSymbolWidth, kSymbolHeight);
        for (int k = -1; k < 3; ++k) {
            const int s = (cel + k + 10) % kRoadPizzaSymbols;
            const double cy = (k * 40 + cel * 14) % 120 - 10;
            lobbypaint::DrawSymbol(c, fonts, kSymbols[s].symbol, kSymbolWidth / 2.0, cy, 40, kSymbols[s].tint.WithAlpha(150));
        }
        c.SetVerticalGradient(0, kSymbolHeight, {kBlack.WithAlpha(150), kWhite.WithAlpha(30), kBlack.WithAlpha(150)});
        cairo_rectangle(c.cr(), 0, 0, kSymbolWidth, kSymbolHeight);
        c.Fill();
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> Overlays() {
    std::vector<Image> cels;
    for (int w = 0; w < 2; ++w) {
        Canvas c(kWindowWidth, kWindowHeight);
        c.SetVerticalGradient(0, kWindowHeight, {kWhite.WithAlpha(70), kWhite.WithAlpha(0), kWhite.WithAlpha(0)});
        cairo_rectangle(c.cr(), 0, 0, kWindowWidth, kWindowHeight / 2.0);
        c.Fill();
        vslotart::NeonRect(c, 2, 2, kWindowWidth - 4, kWindowHeight - 4, 6, w ? kNeonCyan : kNeonPink, 1.5);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Neon stars in the cabinet's top corners, on the screen.
std::vector<Image> Decorations() {
    std::vector<Image> cels;
    for (int side = 0; side < 2; ++side) {
        Canvas c(640, 480);
        const double cx = side ? 596 : 44, cy = 190;
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5;
            const double r = k % 2 ? 7 : 16;
            if (k == 0) cairo_move_to(c.cr(), cx + r * std::cos(a), cy + r * std::sin(a));
            else cairo_line_to(c.cr(), cx + r * std::cos(a), cy + r * std::sin(a));
        }
        cairo_close_path(c.cr());
        lobbypaint::Glow(c, cx, cy, 22, side ? kNeonCyan : kNeonYellow, 0.5);
        c.SetColour((side ? kNeonCyan : kNeonYellow).WithAlpha(230));
        c.Stroke(2.5);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Bulbs round the cabinet's middle, chasing during a spin.
std::vector<Image> SpinLights() {
    std::vector<Image> cels;
    for (int cel = 0; cel < 4; ++cel) {
        Canvas c(640, 480);
        int n = 0;
        for (double x = 274; x <= 366; x += 13, ++n) {
            // Under the coin's plate, between the windows.
            const bool lit = (n + cel) % 4 == 0;
            lobbypaint::Glow(c, x, 240, lit ? 9 : 4, lit ? kNeonYellow : kNeonPink, lit ? 0.9 : 0.5);
            EllipsePath(c.cr(), x, 240, 3, 3);
            c.SetColour(lit ? kWhite : kNeonPink.Lighter(-0.3));
            c.Fill();
        }
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> OneShot() {
    std::vector<Image> cels;
    for (int cel = 0; cel < 6; ++cel) {
        Canvas c(640, 480);
        const double r = 20 + cel * 14;
        lobbypaint::Glow(c, 320, 233, r, kNeonYellow, 0.8 - cel * 0.12);
        for (int k = 0; k < 12; ++k) {
            const double a = k * M_PI / 6 + cel * 0.1;
            cairo_move_to(c.cr(), 320 + r * 0.5 * std::cos(a), 233 + r * 0.5 * std::sin(a));
            cairo_line_to(c.cr(), 320 + r * std::cos(a), 233 + r * std::sin(a));
        }
        c.SetColour(kWhite.WithAlpha(220 - cel * 30));
        c.Stroke(2);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// The pay light's cels reach this far past the pay table on every side, so
// the chase's lamps can stand on the panel's edges (the sprite is shifted
// back by as much).
constexpr int kPayLightMargin = 10;

constexpr int kPayLightWidth = kPayWidth + 2 * kPayLightMargin;
constexpr int kPayLightHeight = 4 * kPayRowHeight + 18 + 2 * kPayLightMargin;

// Draws from here on in the pay table's own coordinates.
void FromPizzaPayTable(Canvas& c) { cairo_translate(c.cr(), kPayLightMargin, kPayLightMargin); }

// Loop 0: a row framed, one cel a row.
std::vector<Image> PayLights() {
    std::vector<Image> cels;
    for (int row = 0; row < 8; ++row) {
        Canvas c(kPayLightWidth, kPayLightHeight);
        FromPizzaPayTable(c);
        const double x = (row / 4) * kPayColumnWidth + 4;
        const double y = 16 + (row % 4) * kPayRowHeight;
        c.RoundedRect(x, y, kPayColumnWidth - 8, kPayRowHeight - 2, 6);
        c.SetColour(kNeonYellow.WithAlpha(60));
        c.Fill();
        vslotart::NeonRect(c, x, y, kPayColumnWidth - 8, kPayRowHeight - 2, 6, kNeonYellow, 2);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Loop 1, the attract chase: a pair of dim lamps on the panel's two edges
// beside one row of pay after another, top to bottom. No row lights.
std::vector<Image> PayChase() {
    std::vector<Image> cels;
    for (int row = 0; row < 4; ++row) {
        Canvas c(kPayLightWidth, kPayLightHeight);
        FromPizzaPayTable(c);
        const double y = 16 + row * kPayRowHeight + (kPayRowHeight - 2) / 2.0;
        for (double x : {-0.5, kPayWidth + 0.5}) vslotart::ChaseLamp(c, x, y, kNeonYellow);
        cels.push_back(c.ToImage());
    }
    return cels;
}

// Cel 0 the brightest (a full pizza), 3 the faintest.
std::vector<Image> PizzaLights() {
    std::vector<Image> cels;
    for (int cel = 0; cel < 4; ++cel) {
        Canvas c(kBoardSize, kBoardSize);
        const double cx = kBoardSize / 2.0, cy = kBoardSize / 2.0 - 2;
        EllipsePath(c.cr(), cx, cy, 74, 74);
        c.SetColour(kNeonYellow.WithAlpha(255 - cel * 45));
        c.Stroke(5 - cel);
        lobbypaint::EvenGlow(c, cx, cy, 78, kNeonYellow, 0.3 - cel * 0.06);
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> Slices(FontLibrary& fonts) {
    static constexpr int kSliceSymbols[7] = {0, 2, 3, 4, 5, 6, 7};
    std::vector<Image> cels;
    for (int k = 0; k < 7; ++k)
        for (int v = 0; v < 2; ++v) {
            Canvas c(kSliceSize, kSliceSize);
            const double m = kSliceSize / 2.0;
            EllipsePath(c.cr(), m, m, m - 1, m - 1);
            c.SetColour(v ? kCheese : kCheese.Lighter(-0.1));
            c.Fill();
            EllipsePath(c.cr(), m, m, m - 1, m - 1);
            c.SetColour(kSauce.Lighter(-0.2));
            c.Stroke(1.5);
            lobbypaint::DrawSymbol(c, fonts, kSymbols[kSliceSymbols[k]].symbol, m, m, kSliceSize * (v ? 0.7 : 0.62),
                                   kSymbols[kSliceSymbols[k]].tint);
            cels.push_back(c.ToImage());
        }
    return cels;
}

std::vector<Image> ClockDigits(FontLibrary& fonts) {
    FontFace& face = fonts.Face(kSansMonoBold);
    std::vector<Image> cels;
    for (int d = 0; d < 10; ++d) {
        Canvas c(10, 20);
        vpart::Text(c, face, 15, std::to_string(d), 5, 10, kNeonCyan, vpart::Align::Centre);
        cels.push_back(c.ToImage());
    }
    return cels;
}

std::vector<Image> Buttons(FontLibrary& fonts) {
    static const char* const kLabels[4] = {"PLAY MAX", "BET MAX", "BET ONE", "SPIN"};
    static constexpr Colour kColours[4] = {{230, 60, 150}, {240, 140, 40}, {220, 180, 40}, {220, 40, 60}};
    std::vector<Image> cels;
    for (int id = 0; id < 4; ++id)
        for (Image& cel : vslotart::DrawButton(fonts, kLabels[id], kButtonPlaces[id], kColours[id])) cels.push_back(std::move(cel));
    return cels;
}

}  // namespace

void AddVideoSlotStandaloneRoadPizzaViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, kBackgroundView, OneCel(Background(fonts)));
    AddKitSprite(pack, kSymbolView, Symbols(fonts));
    AddKitSprite(pack, kReelBlurView, ReelBlur(fonts));
    AddKitSprite(pack, kOverlayView, Overlays());
    slotart::AddScreenSprite(pack, kDecorationView, Decorations());
    slotart::AddScreenSprite(pack, kSpinLightsView, SpinLights());
    slotart::AddScreenSprite(pack, kOneShotView, OneShot());
    lobbypaint::AddLoopSprite(pack, kPayLightView, {PayLights(), PayChase()}, false, -kPayLightMargin, -kPayLightMargin);
    AddKitSprite(pack, kPizzaLightView, PizzaLights());
    AddKitSprite(pack, kSliceView, Slices(fonts));
    AddKitSprite(pack, kClockDigitView, ClockDigits(fonts));
    AddKitSprite(pack, kDigitView, vslotart::DrawLedDigits(fonts, kDigitWidth, kDigitHeight, Colour{255, 80, 60}));
    slotart::AddScreenSprite(pack, kButtonView, Buttons(fonts));
    AddKitSprite(pack, kPlateView, vslotart::DrawPlates(fonts, 68, 26, Colour{220, 220, 230}, Colour{200, 40, 120}));
}
