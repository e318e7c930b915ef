// The tournament's pictures: the small status panel that keeps the count of
// hands in the screen's top left corner, and the champion's panel that
// names the winner, one cel per game: two gold cups either side of the
// game's picture in a gilt frame with its name on a ribbon, over a dark
// velvet foot where the winner's name and prize stand in gold.

#include <cairo.h>

#include <cmath>
#include <map>
#include <string>

#include "mkresources/casino/CasinoDialogArt.h"
#include "mkresources/casino/CasinoLobby.h"
#include "mkresources/casino/CasinoLobbyKit.h"
#include "mkresources/casino/FurniturePieces.h"
#include "mkresources/kit/Kit.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/SpriteEncoder.h"
#include "mkresources/kit/Theme.h"

namespace {

using namespace theme;
using namespace casinodialogs;

constexpr Colour kChampionNight{12, 14, 38};
constexpr Colour kChampionWine{78, 14, 36};
constexpr Colour kNoShade{0, 0, 0, 0};

Image DrawTournamentStatus() {
    Canvas c(kStatusWidth, kStatusHeight);
    furniture::LacquerPlate(c, 0, 0, kStatusWidth, kStatusHeight, 8);
    furniture::DarkWell(c, 113, 6, 62, 22, 5);
    return furniture::WithDropShadow(c.ToImage(), kStatusShadow);
}

// The game of each cel: its name on the ribbon and the lobby picture shown
// in the frame (0 for the casino's own emblem).
struct WinnerGame {
    const char* name;
    int picture;
};
constexpr WinnerGame kWinnerGames[kWinnerCels] = {
    {"BACCARAT", 3200616},         {"BIG RAISE", 3200632},      {"BLACKJACK", 3200601},
    {"CARIBBEAN STUD", 3200613},   {"CRAPS", 3200602},          {"FORTUNE PAI GOW", 3200604},
    {"FOUR CARD POKER", 3200631},  {"HORSE RACING", 3200609},   {"KENO", 3200603},
    {"LET IT RIDE", 3200614},      {"PAI GOW POKER", 3200604},  {"POKER", 3200605},
    {"ROULETTE", 3200606},         {"ROYAL MATCH", 3200633},    {"SLOT MACHINES", 3200607},
    {"THREE CARD POKER", 3200615}, {"VIDEO BLACKJACK", 3200617}, {"VIDEO POKER", 3200608},
    {"CASINO", 0},                 {"CASINO", 0},               {"CASINO", 0},
    {"CASINO", 0},
};

// The picture frame in the champion's panel.
constexpr double kFrameX = 128, kFrameY = 40, kFrameW = 146, kFrameH = 90;

// A five-pointed star path centred on (cx, cy).
void ChampionStar(Canvas& c, double cx, double cy, double r) {
    cairo_t* cr = c.cr();
    cairo_new_path(cr);
    for (int k = 0; k < 10; ++k) {
        const double a = -M_PI / 2 + k * M_PI / 5, rk = k % 2 ? r * 0.4 : r;
        if (k == 0)
            cairo_move_to(cr, cx + rk * std::cos(a), cy + rk * std::sin(a));
        else
            cairo_line_to(cr, cx + rk * std::cos(a), cy + rk * std::sin(a));
    }
    cairo_close_path(cr);
}

// The casino's emblem for games with no picture of their own: a gold chip
// with a star on velvet.
void CasinoEmblem(Canvas& c, FontLibrary& fonts) {
    cairo_t* cr = c.cr();
    c.SetVerticalGradient(0, kPictureDesignHeight, {Colour{60, 14, 40}, Colour{14, 4, 12}});
    cairo_paint(cr);
    lobbypaint::Glow(c, kPictureDesignWidth / 2, kPictureDesignHeight / 2, 160, Colour{255, 200, 120}, 0.4);
    lobbypaint::Chip(c, kPictureDesignWidth / 2, kPictureDesignHeight / 2, 66, Colour{200, 150, 40});
    (void)fonts;
    ChampionStar(c, kPictureDesignWidth / 2, kPictureDesignHeight / 2, 30);
    c.SetColour(Colour{120, 20, 30});
    c.Fill();
    lobbypaint::ChipStack(c, 40, 190, 20, 5, Colour{196, 30, 52});
    lobbypaint::ChipStack(c, 250, 190, 20, 7, Colour{24, 24, 30});
}

// A lobby picture painted into the frame at the frame's size, its middle
// kept.
void FramedPicture(Canvas& c, FontLibrary& fonts, PicturePainter paint) {
    cairo_t* cr = c.cr();
    lobbypaint::GiltFrame(c, kFrameX, kFrameY, kFrameW, kFrameH, 4, 3);
    cairo_save(cr);
    c.RoundedRect(kFrameX, kFrameY, kFrameW, kFrameH, 3);
    cairo_clip(cr);
    const double scale = std::max(kFrameW / kPictureDesignWidth, kFrameH / kPictureDesignHeight);
    cairo_translate(cr, kFrameX + (kFrameW - kPictureDesignWidth * scale) / 2,
                    kFrameY + (kFrameH - kPictureDesignHeight * scale) / 2);
    cairo_scale(cr, scale, scale);
    if (paint)
        paint(c, fonts);
    else
        CasinoEmblem(c, fonts);
    cairo_restore(cr);
    // Glass: a faint sheen across the top of the picture.
    c.RoundedRect(kFrameX, kFrameY, kFrameW, kFrameH / 3, 3);
    c.SetVerticalGradient(kFrameY, kFrameY + kFrameH / 3, {kWhite.WithAlpha(40), kWhite.WithAlpha(0)});
    c.Fill();
}

// A gold cup on a black plinth, its foot centred on (cx, base), h high.
void Trophy(Canvas& c, double cx, double base, double h) {
    cairo_t* cr = c.cr();
    const double s = h / 100.0;
    auto goldAcross = [&](double x0, double x1) {
        c.SetHorizontalGradient(x0, x1, {Colour{150, 100, 16}, kGoldLight, Colour{255, 246, 200}, kGold,
                                         Colour{140, 92, 14}});
    };
    // Shadow on the panel.
    EllipsePath(cr, cx + 3, base + 1, 30 * s, 5 * s);
    c.SetColour(kBlack.WithAlpha(90));
    c.Fill();
    // Plinth.
    c.RoundedRect(cx - 24 * s, base - 18 * s, 48 * s, 18 * s, 2);
    c.SetVerticalGradient(base - 18 * s, base, {Colour{60, 60, 70}, Colour{14, 14, 20}});
    c.Fill();
    c.RoundedRect(cx - 14 * s, base - 13 * s, 28 * s, 8 * s, 1);
    c.SetVerticalGradient(base - 13 * s, base - 5 * s, {kGoldLight, kGoldDeep});
    c.Fill();
    cairo_rectangle(cr, cx - 26 * s, base - 20 * s, 52 * s, 3 * s);
    goldAcross(cx - 26 * s, cx + 26 * s);
    c.Fill();
    // Foot, stem and knot.
    const double foot = base - 20 * s;
    cairo_move_to(cr, cx - 18 * s, foot);
    cairo_curve_to(cr, cx - 16 * s, foot - 6 * s, cx - 6 * s, foot - 8 * s, cx - 4 * s, foot - 16 * s);
    cairo_line_to(cr, cx + 4 * s, foot - 16 * s);
    cairo_curve_to(cr, cx + 6 * s, foot - 8 * s, cx + 16 * s, foot - 6 * s, cx + 18 * s, foot);
    cairo_close_path(cr);
    goldAcross(cx - 18 * s, cx + 18 * s);
    c.Fill();
    cairo_rectangle(cr, cx - 3.5 * s, foot - 30 * s, 7 * s, 16 * s);
    goldAcross(cx - 3.5 * s, cx + 3.5 * s);
    c.Fill();
    EllipsePath(cr, cx, foot - 24 * s, 7 * s, 4 * s);
    goldAcross(cx - 7 * s, cx + 7 * s);
    c.Fill();
    // Handles.
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, cx + side * 22 * s, foot - 70 * s);
        cairo_curve_to(cr, cx + side * 44 * s, foot - 72 * s, cx + side * 42 * s, foot - 46 * s,
                       cx + side * 14 * s, foot - 42 * s);
        c.SetColour(Colour{110, 70, 10});
        c.Stroke(5.5 * s);
        cairo_move_to(cr, cx + side * 22 * s, foot - 70 * s);
        cairo_curve_to(cr, cx + side * 44 * s, foot - 72 * s, cx + side * 42 * s, foot - 46 * s,
                       cx + side * 14 * s, foot - 42 * s);
        c.SetColour(kGold);
        c.Stroke(3.5 * s);
    }
    // The bowl.
    const double rim = foot - 76 * s;
    cairo_move_to(cr, cx - 26 * s, rim);
    cairo_line_to(cr, cx + 26 * s, rim);
    cairo_curve_to(cr, cx + 26 * s, rim + 30 * s, cx + 14 * s, rim + 42 * s, cx + 4 * s, rim + 46 * s);
    cairo_line_to(cr, cx - 4 * s, rim + 46 * s);
    cairo_curve_to(cr, cx - 14 * s, rim + 42 * s, cx - 26 * s, rim + 30 * s, cx - 26 * s, rim);
    cairo_close_path(cr);
    goldAcross(cx - 26 * s, cx + 26 * s);
    cairo_fill_preserve(cr);
    c.SetColour(Colour{110, 70, 10});
    c.Stroke(0.8);
    EllipsePath(cr, cx, rim, 26 * s, 5 * s);
    c.SetVerticalGradient(rim - 5 * s, rim + 5 * s, {Colour{120, 80, 14}, kGoldDeep});
    cairo_fill_preserve(cr);
    c.SetColour(kGoldLight);
    c.Stroke(1);
    // A star on the bowl, and a highlight down its left.
    const double sy = rim + 20 * s;
    ChampionStar(c, cx, sy, 9 * s);
    c.SetColour(Colour{150, 100, 16});
    c.Fill();
    cairo_move_to(cr, cx - 17 * s, rim + 6 * s);
    cairo_curve_to(cr, cx - 17 * s, rim + 22 * s, cx - 10 * s, rim + 34 * s, cx - 5 * s, rim + 40 * s);
    c.SetColour(kWhite.WithAlpha(150));
    c.Stroke(2 * s);
}

// A ribbon across the frame's foot carrying the game's name.
void NameRibbon(Canvas& c, FontLibrary& fonts, const char* name, double cx, double y) {
    cairo_t* cr = c.cr();
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(11);
    const std::string text = lobbypaint::Spaced(name);
    const TextMask m = RenderLine(serif, lobbypaint::Wide(text));
    const double half = std::max(60.0, m.width / 2.0 + 16), h = 19;
    // Tails first, folded behind.
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = cx + side * (half - 6), x1 = cx + side * (half + 14);
        cairo_move_to(cr, x0, y + 5);
        cairo_line_to(cr, x1, y + 5);
        cairo_line_to(cr, x1 - side * 6, y + 5 + h / 2);
        cairo_line_to(cr, x1, y + 5 + h);
        cairo_line_to(cr, x0, y + 5 + h);
        cairo_close_path(cr);
        c.SetColour(kChampionWine.Lighter(-0.35));
        c.Fill();
    }
    cairo_rectangle(cr, cx - half, y, 2 * half, h);
    c.SetVerticalGradient(y, y + h, {Colour{170, 34, 52}, Colour{120, 20, 38}, Colour{80, 10, 26}});
    c.Fill();
    for (double ry : {y + 1.5, y + h - 2.5}) {
        cairo_rectangle(cr, cx - half, ry, 2 * half, 1);
        c.SetColour(kGold);
        c.Fill();
    }
    lobbypaint::TextCentred(c, serif, text, cx, y + (h - m.height) / 2.0, Colour{255, 236, 180},
                            kBlack.WithAlpha(150));
}

// The panel common to all games: velvet, the heading, the cups and the
// calm foot for the winner's name and prize.
Image DrawChampionPanel(FontLibrary& fonts) {
    const int w = kWinnerWidth, h = kWinnerHeight;
    Canvas c(w, h);
    cairo_t* cr = c.cr();
    c.RoundedRect(0, 0, w, h, 9);
    c.SetColour(kGoldDeep.Lighter(-0.5));
    c.Fill();
    c.RoundedRect(1, 1, w - 2, h - 2, 8);
    c.SetVerticalGradient(0, h, {kGoldLight, kGold, kGoldDeep});
    c.Fill();
    cairo_save(cr);
    c.RoundedRect(4, 4, w - 8, h - 8, 6);
    cairo_clip(cr);
    c.SetVerticalGradient(4, kWinnerTextTop, {Colour{40, 16, 52}, kChampionWine, Colour{30, 8, 24}});
    cairo_paint(cr);
    casinolobbykit::DecoWall(c, 4, kWinnerTextTop, 34);
    lobbypaint::Glow(c, w / 2.0, 60, 210, Colour{255, 200, 120}, 0.35);
    // Rays behind the frame.
    for (int k = 0; k < 24; ++k) {
        const double a = k * M_PI / 12;
        cairo_move_to(cr, w / 2.0, 84);
        cairo_arc(cr, w / 2.0, 84, 260, a, a + M_PI / 30);
        cairo_close_path(cr);
    }
    c.SetColour(kGoldLight.WithAlpha(16));
    c.Fill();
    // The foot: night velvet, quiet, under a double gold rule.
    cairo_rectangle(cr, 0, kWinnerTextTop, w, h);
    c.SetColour(kChampionNight);
    c.Fill();
    cairo_restore(cr);
    for (int k = 0; k < 2; ++k) {
        cairo_rectangle(cr, 4, kWinnerTextTop - 2 + 3 * k, w - 8, 1);
        c.SetColour(k ? kGoldDeep : kGoldLight);
        c.Fill();
    }
    furniture::GoldDiamond(c, w / 2.0, kWinnerTextTop - 0.5, 6, 4);
    c.RoundedRect(4.5, 4.5, w - 9, h - 9, 6);
    c.SetColour(kBlack.WithAlpha(140));
    c.Stroke(1);
    // The heading.
    FontFace& serif = fonts.Face(kSerifBold);
    serif.SetPixelSize(15);
    lobbypaint::TextCentred(c, serif, lobbypaint::Spaced("CHAMPION"), w / 2.0, 12, kGoldLight, kBlack.WithAlpha(180));
    for (int side = -1; side <= 1; side += 2) {
        const double x0 = w / 2.0 + side * 92, x1 = w / 2.0 + side * 160;
        cairo_move_to(cr, x0, 21.5);
        cairo_line_to(cr, x1, 21.5);
        if (side < 0)
            c.SetHorizontalGradient(x1, x0, {kGold.WithAlpha(0), kGold});
        else
            c.SetHorizontalGradient(x0, x1, {kGold, kGold.WithAlpha(0)});
        c.Stroke(1);
        furniture::GoldDiamond(c, w / 2.0 + side * 86, 21.5, 3, 4);
    }
    Trophy(c, 62, 142, 104);
    Trophy(c, w - 62, 142, 104);
    return c.ToImage();
}

std::vector<Image> DrawWinnerCels(FontLibrary& fonts) {
    std::map<int, PicturePainter> painters;
    for (const NumberedPainter& p : TablePicturePainters()) painters[p.number] = p.paint;
    for (const NumberedPainter& p : MachinePicturePainters()) painters[p.number] = p.paint;
    const Image panel = DrawChampionPanel(fonts);
    std::vector<Image> cels;
    for (const WinnerGame& game : kWinnerGames) {
        Canvas c(kWinnerWidth, kWinnerHeight);
        c.DrawImage(panel, 0, 0);
        const auto found = painters.find(game.picture);
        FramedPicture(c, fonts, found == painters.end() ? nullptr : found->second);
        NameRibbon(c, fonts, game.name, kWinnerWidth / 2.0, kFrameY + kFrameH - 4);
        cels.push_back(furniture::WithDropShadow(c.ToImage(), kit::kDialogShadow, 130));
    }
    return cels;
}

}  // namespace

void AddTournamentDialogViews(Pack& pack, FontLibrary& fonts) {
    AddKitSprite(pack, kTournamentStatus, OneCel(DrawTournamentStatus()));
    AddKitSprite(pack, kTournamentWinner, DrawWinnerCels(fonts));
}
