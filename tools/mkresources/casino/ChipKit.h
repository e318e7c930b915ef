#pragma once
// The numbers of the chip art: views, cel layout and where the rack's
// pieces stand on the 640 x 480 screen. The generator and the pack's tests
// both read them.

#include <array>

#include "casino/table/ChipRackLayout.h"
#include "platform/base/Geometry.h"

namespace chipart {

// Denomination index 0 ($100,000,000) to 16 ($1), largest first.
inline constexpr int kDenominations = 17;

// The felt chips: three looks per denomination, $1 first:
// cel = 3 x (16 - index) + look.
inline constexpr int kFeltChips = 5009;
inline constexpr int kFeltChipLooks = 3;
inline constexpr int kFeltChipStep = 4;  // a stack's chips stand this far apart
// The seat-side stack: cel 0 the dollar chip, 1 to 30 three looks each of
// $5 to $25,000, 31 the chips of $50,000 to $500,000, 32 the millions.
inline constexpr int kSeatChips = 4010;
inline constexpr int kSeatChipCels = 33;
inline constexpr int kSeatChipStep = 2;

// The rack's chip buttons, one view per chip value from $0.25 up.
inline constexpr std::array<int, 18> kRackChipViews = {1069, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023,
                                                       1024, 1025, 1026, 1027, 1028, 1029, 1030, 1088, 1087};
inline constexpr std::array<sPOINT, 4> kRackChipsAt = {
    sPOINT{chiprack::kChipsAt[0].x, chiprack::kChipsAt[0].y}, sPOINT{chiprack::kChipsAt[1].x, chiprack::kChipsAt[1].y},
    sPOINT{chiprack::kChipsAt[2].x, chiprack::kChipsAt[2].y}, sPOINT{chiprack::kChipsAt[3].x, chiprack::kChipsAt[3].y}};
// The arrows stand at (0, 0); their cels carry their place on the screen.
inline constexpr int kRackDownArrow = 1032;
inline constexpr int kRackUpArrow = 1033;
inline constexpr int kRackClear = 1070;
inline constexpr sPOINT kRackClearAt = {chiprack::kClearAt.x, chiprack::kClearAt.y};
// The dark plate behind the bet label and the amount, above the arrows.
inline constexpr int kRackPlate = 1071;
inline constexpr sPOINT kRackLabelAt = {chiprack::kLabelAt.x, chiprack::kLabelAt.y};
inline constexpr int kRackFont = 32;
inline constexpr int kHostFont = 108;

}  // namespace chipart
