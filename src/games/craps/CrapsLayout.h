#pragma once
// Where everything lies on the craps table, shared by the table display and
// the resource generator that paints the felt: the shape of every bet area
// (one cel of the area picture each), the chip place of each seat on it,
// the puck's places and the dice's landing spots.

#include <array>

#include "games/craps/CrapsBetTable.h"

namespace crapslayout {

inline constexpr int kBackground = 4005;
inline constexpr int kAreaShapes = 4011;
inline constexpr int kBigDiceBack = 4012;
inline constexpr int kBigDie0 = 4013, kBigDie1 = 4014;
inline constexpr int kBuyMarker = 4015, kLayMarker = 4016;
inline constexpr int kPuck = 4018;
inline constexpr int kTable = 4025;
inline constexpr int kHighlights = 4026;
inline constexpr int kHandMale = 4028, kHandFemale = 4029;
inline constexpr int kRestingDie0 = 4036, kRollingDie0 = 4037, kRestingDie1 = 4038, kRollingDie1 = 4039;
inline constexpr int kWinMarker = 4040, kReturnMarker = 4041, kLoseMarker = 4042;
inline constexpr int kShooterMarker = 4043;
inline constexpr int kSweep = 4044;
inline constexpr int kOddsMarker = 4045;
inline constexpr int kChips = 4006;

inline constexpr int kAreaCels = 62;
inline constexpr int kRollingDiceCels = 8;
inline constexpr int kHandCels = 23;
inline constexpr int kSweepCels = 14;

struct Rect {
    int x, y, w, h;
};

// The numbers' columns, 4 5 6 8 9 10, left to right.
inline constexpr int kColumnX0 = 96, kColumnStep = 54, kColumnWidth = 50;
constexpr int ColumnX(int family) { return kColumnX0 + kColumnStep * family; }

// The area shape of each cel. Shared cels: a line bet and its odds, a come
// point and its odds.
constexpr Rect AreaRect(int cel) {
    // Number columns: don't come points, lay, come points, buy, place.
    if (cel >= 37 && cel <= 42) return {ColumnX(cel - 37), 40, kColumnWidth, 18};
    if (cel >= 55 && cel <= 60) return {ColumnX(cel - 55), 59, kColumnWidth, 12};
    if (cel >= 31 && cel <= 36) return {ColumnX(cel - 31), 72, kColumnWidth, 40};
    if (cel >= 49 && cel <= 54) return {ColumnX(cel - 49), 113, kColumnWidth, 12};
    if (cel >= 43 && cel <= 48) return {ColumnX(cel - 43), 126, kColumnWidth, 16};
    // Eleven circles and any craps circles.
    if (cel >= 13 && cel <= 19) return {434 + 12 * (cel - 13), 226, 11, 11};
    if (cel >= 23 && cel <= 29) return {434 + 12 * (cel - 23), 252, 11, 11};
    switch (cel) {
    case 0: return {40, 262, 378, 28};   // pass line
    case 1: return {40, 236, 378, 24};   // don't pass bar
    case 2: return {96, 146, 322, 40};   // come
    case 3: return {40, 40, 54, 102};    // don't come bar
    case 4: return {40, 146, 54, 42};    // big 6
    case 5: return {40, 189, 54, 42};    // big 8
    case 6: return {476, 94, 44, 28};    // hard 4
    case 7: return {424, 64, 50, 28};    // hard 6
    case 8: return {424, 94, 50, 28};    // hard 8
    case 9: return {476, 64, 44, 28};    // hard 10
    case 10: return {424, 124, 33, 26};  // two
    case 11: return {459, 124, 33, 26};  // three
    case 12: return {424, 152, 50, 26};  // eleven
    case 20: return {494, 124, 26, 26};  // twelve
    case 21: return {424, 40, 96, 22};  // any seven
    case 22: return {424, 180, 96, 22}; // any craps
    case 30: return {476, 152, 44, 26};  // horn
    case 61: return {96, 189, 322, 42};  // field
    default: return {0, 0, 0, 0};
    }
}

// The area cel of each slot.
constexpr int SlotCel(int slot) {
    if (slot <= 1) return 0;
    if (slot <= 3) return 1;
    if (slot <= 32) return slot - 2;
    if (slot <= 56) return 31 + (slot - 33) / 2;
    return slot - 14;
}

// Odds stand beside the bet they back.
constexpr bool IsOddsSlot(int slot) {
    return slot == 1 || slot == 3 || (slot >= 33 && slot <= 56 && (slot - 33) % 2 == 1);
}

inline constexpr int kChipWidth = 30, kChipHeight = 21;

// The top-left of a seat's first chip on the slot's area: one place on a
// small circle, else the area's width shared by the four seats (seat 0 on
// the right, near its chair), odds a little lower and to the side.
constexpr std::array<int, 2> ChipPlace(int slot, int seat) {
    const Rect r = AreaRect(SlotCel(slot));
    const int cx = r.x + r.w / 2, cy = r.y + r.h / 2;
    if ((slot >= 15 && slot <= 21) || (slot >= 25 && slot <= 31)) return {cx - kChipWidth / 2, cy - kChipHeight / 2};
    const int column = 3 - seat;
    int x = r.w >= 120 ? r.x + (r.w * (2 * column + 1)) / 8 : cx + (column - 1) * 5 - 2;
    int y = cy - kChipHeight / 2 - (r.w >= 120 ? 0 : (column % 2) * 3);
    if (IsOddsSlot(slot)) {
        x += r.w >= 120 ? 14 : 12;
        y += 3;
    }
    return {x - kChipWidth / 2, y};
}

// Puck: off at the left of the numbers; on over a number's column.
inline constexpr int kPuckOffX = 56, kPuckY = 46, kPuckOnY = 81;
constexpr int PuckX(int family) { return ColumnX(family) + 14; }

// The dice come to rest on the open felt of the come, right of its word and
// clear of every printed line, one a little behind the other; the big dice
// show below the rail at the lower left, clear of every seat's figure and
// plate and of the betting and results panels under them.
inline constexpr int kDieRestX[2] = {318, 352};
inline constexpr int kDieRestY[2] = {153, 156};
inline constexpr int kDieSize = 20;
inline constexpr int kBigDiceX = 90, kBigDiceY = 304;
inline constexpr int kBigDieSize = 44;
// The big dice's dark plate: both dice side by side with a margin.
inline constexpr int kBigDiceWidth = 2 * kBigDieSize + 22, kBigDiceHeight = kBigDieSize + 16;
inline constexpr int kHandX = 150, kHandY = 300;
inline constexpr int kSweepX = 6, kSweepY = 100;

}  // namespace crapslayout
