#pragma once
// Where the multiplier machine's pictures stand on its 640 x 480 palace
// cabinet; the art draws its sprites to the same places.

#include <array>

#include "games/standaloneslots/ThreeWishesRules.h"

namespace three_wishes_layout {

constexpr int kBackgroundView = 90145;
constexpr int kLampSpinView = 90141;
constexpr int kLampStartView = 90142;
constexpr int kLampWindView = 90143;
constexpr int kLampIdleView = 90144;
constexpr int kLampCoverView = 90156;
constexpr int kDigitView = 90147;
constexpr int kSymbolView = 90148;
constexpr int kFrameArriveView = 90149;
constexpr int kFrameLeaveView = 90150;
constexpr int kMultiplierView = 90151;
constexpr int kMarkerView = 90152;
constexpr int kPlateView = 90153;
constexpr int kRowColumnView = 90154;
constexpr int kSparkleView = 90155;
constexpr int kCellView = 90157;
constexpr int kButtonView = 90146;
constexpr int kCashOutView = 90177;
constexpr int kMoneySlotView = 90178;

constexpr int kIconSize = 48;
constexpr std::array<std::array<int, 2>, kThreeWishesIcons> kIconPlaces = {{{296, 228}, {296, 277}, {296, 326}}};
// The lamp above the column of icons.
constexpr int kLampX = 232;
constexpr int kLampY = 70;
constexpr int kLampWidth = 176;
constexpr int kLampHeight = 140;
// The multiplier's frame, left of the column.
constexpr int kFrameX = 40;
constexpr int kFrameY = 232;
constexpr int kFrameSize = 136;
constexpr int kMarkerX = 262;
constexpr int kMarkerY = 386;
// The 7 x 3 pay table: a label column, then one column per bet.
constexpr int kPayX = 408;
constexpr int kPayY = 96;
constexpr int kPayLabelWidth = 64;
constexpr int kPayColumnWidth = 50;
constexpr int kPayHeaderHeight = 28;
constexpr int kPayRowHeight = 38;
constexpr int kPayWidth = kPayLabelWidth + 3 * kPayColumnWidth;
constexpr int kPayHeight = kPayHeaderHeight + 7 * kPayRowHeight;
// Buttons by ID (Bet One, Bet Max, Play Max, Spin): x, y, w, h.
constexpr std::array<std::array<int, 4>, 4> kButtonPlaces = {
    {{116, 416, 96, 32}, {222, 416, 96, 32}, {328, 416, 96, 32}, {506, 412, 112, 38}}};
constexpr int kPlateX = 40;
constexpr int kPlateY = 30;
constexpr int kSparkleX = 18;
constexpr int kSparkleY = 80;

}  // namespace three_wishes_layout
