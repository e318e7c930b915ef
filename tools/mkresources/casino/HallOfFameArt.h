#pragma once
// The hall of fame: the wall behind the ten records, the velvet recess and
// the gilt frame of each portrait, the plaque every record is written on,
// and the burst that greets a new record over any room. The generator and
// the pack's tests both read these numbers.

#include <array>

#include "mkresources/core/FontLibrary.h"
#include "mkresources/core/Pack.h"

namespace halloffame {

inline constexpr int kRecordBurst = 3207405;
inline constexpr int kWall = 3207406;
inline constexpr int kFrames = 3207407;    // above the portraits
inline constexpr int kRecesses = 3207408;  // behind the portraits
inline constexpr int kPlaque = 3207409;

inline constexpr int kScreenWidth = 640, kScreenHeight = 480;
inline constexpr int kRecords = 10;

// Record i hangs in the left column when i is even, in row i / 2.
inline constexpr std::array<int, 2> kPlaqueX = {103, 424};
inline constexpr std::array<int, 5> kPlaqueRowY = {10, 104, 198, 292, 386};
// A plaque's cel stands this far above its row's y.
inline constexpr int kPlaqueRaise = 16;
inline constexpr std::array<int, 2> kPortraitX = {12, 333};
inline constexpr std::array<int, 5> kPortraitRowY = {12, 106, 200, 294, 388};
// A face, a shadow figure or a character's head and body: one box.
inline constexpr int kPortraitWidth = 100, kPortraitHeight = 84;

inline constexpr int PlaqueLeft(int record) { return kPlaqueX[record % 2]; }
inline constexpr int PlaqueTop(int record) { return kPlaqueRowY[record / 2] - kPlaqueRaise; }
inline constexpr int PortraitLeft(int record) { return kPortraitX[record % 2]; }
inline constexpr int PortraitTop(int record) { return kPortraitRowY[record / 2]; }

// The plaque's cel, and the lines written on it (relative to the cel):
// centred 180 wide from x 19, 15 high. Name and value sit lower when the
// record keeps no game. Category, name and value are dark print, the game
// gold and the date white.
inline constexpr int kPlaqueWidth = 216, kPlaqueHeight = 104;
inline constexpr int kTextX = 19, kTextWidth = 180, kTextHeight = 15;
inline constexpr int kCategoryY = 21;
inline constexpr int kNameY = 37, kNameLowY = 43;
inline constexpr int kValueY = 51, kValueLowY = 57;
inline constexpr int kGameY = 66;
inline constexpr int kDateY = 81;

// Relative to a portrait's corner: the frame's window (the picture shows
// through it) and the frame's outer edge, which covers the rest of the box.
struct PortraitBox {
    int left, top, right, bottom;  // right and bottom exclusive
};
inline constexpr PortraitBox kWindow{4, 3, 96, 81};
inline constexpr PortraitBox kFrameOuter{-2, -3, 102, 87};

// The record burst: cels shown 3 ticks each, once.
inline constexpr int kBurstCels = 12;
// Its middle on the screen.
inline constexpr int kBurstX = 320, kBurstY = 210;

// The default holders' shadow figures: the casino's guests, drawn with the
// shadow figures.
inline constexpr std::array<int, 6> kHolderViews = {1012107, 1012125, 1012133, 1012135, 1012149, 1012151};

}  // namespace halloffame

// The wall, recesses, frames, plaque and the record burst.
void AddHallOfFameViews(Pack& pack, FontLibrary& fonts);
