#pragma once
// The reel slot machines' pictures and sounds: two cabinet formats (classic
// and large format) with their arms, buttons, meters' glass, plates and
// money animations, and per theme a marquee mask with its printed pay
// table, a symbol sheet, a blur strip and the light sheets laid over the
// print. Every prop of the machine stands at (0, y offset) or at a reel's
// place; the cels carry their own offsets, so they are drawn here in
// screen places.

#include "mkresources/core/Canvas.h"
#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Image.h"
#include "mkresources/casino/LobbyPaint.h"
#include "mkresources/core/Pack.h"
#include "games/slots/SlotCombo.h"

namespace slotart {

// The machine's vertical offset: classic cabinets are drawn 10 pixels lower.
inline constexpr int kClassicYOffset = 10;
// Where the reel window shows its three rows, in screen pixels.
inline constexpr int kWindowTop = 140;
inline constexpr int kReelX[3] = {199, 278, 356};
inline constexpr int kSymbolWidth = 72;
inline constexpr int kWindowLeft = 190, kWindowRight = 436;
// The blur strips' places (they ignore the y offset).
inline constexpr int kClassicBlurY = 224, kLargeBlurY = 270;
// The pay table's panel, left of the reels.
inline constexpr int kTableLeft = 14, kTableRight = 184, kTableTop = 132;
// The table ends above the meters (large format 366, classic 326).
inline constexpr int TableBottom(int type) { return type == 1 ? 342 : 304; }
// The meters' glass (screen y of the digits' top).
inline constexpr int MeterY(int type, int lines) { return type == 1 ? (lines == 5 ? 369 : 366) : 326; }

// One theme's look and its printed pay table's sources.
struct ThemeArt {
    int id;
    const char* title;
    int type;          // 0 classic, 1 large format
    int lines;         // 1, 3 or 5
    int maxCredits;
    int numPayouts;
    const int32_t* pay;
    int payRows;
    const SlotCombo* combos;
    int numCombos;
    const int32_t* displayIndexes;  // null: the combination's own row
    int mask, blur, icons, jackpotLight, sideLight, light;
    int iconY, spacing;
    Colour accent, accentDark;
    // By symbol number: each symbol the theme's reels carry has its own
    // picture (the multi-line themes draw their one-line sister's).
    lobbypaint::Symbol symbols[7];
    Colour tints[7];
};

const ThemeArt* Themes(int& count);
// A theme's symbol picture (symbol numbers 0 to 11; 6 to 11 on themes with
// moving symbols are symbols 2 to 4 with an arrow).
void DrawThemeSymbol(Canvas& c, FontLibrary& fonts, const ThemeArt& t, int symbol, double cx, double cy, double size);
// Makes a whole-screen canvas draw `yOffset` higher, for a prop placed at
// (0, yOffset): its cels are drawn in screen places.
void ToScreen(Canvas& c, int yOffset);
// Cels drawn on screen canvases, trimmed, their offsets kept.
void AddScreenSprite(Pack& pack, int number, std::vector<Image> cels);
// A rounded chrome bar or frame.
void Chrome(Canvas& c, double x, double y, double w, double h, double radius);

}  // namespace slotart

void AddSlotThemeViews(Pack& pack, FontLibrary& fonts);
void AddSlotCabinetViews(Pack& pack, FontLibrary& fonts);
void AddSlotSounds(Pack& pack);
