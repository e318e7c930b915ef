#pragma once
// Where the pizza machine's pictures stand on its 640 x 480 cabinet; the
// art draws its sprites to the same places.

#include <array>

#include "games/standaloneslots/RoadPizzaRules.h"

namespace road_pizza_layout {

constexpr int kBackgroundView = 90171;
constexpr int kSymbolView = 90159;
constexpr int kReelBlurView = 90176;
constexpr int kOverlayView = 90160;
constexpr int kDecorationView = 90185;
constexpr int kOneShotView = 90158;
constexpr int kSpinLightsView = 90175;
constexpr int kPayLightView = 90172;
constexpr int kPizzaLightView = 90173;
constexpr int kSliceView = 90174;
constexpr int kClockDigitView = 90184;
constexpr int kDigitView = 90180;
constexpr int kButtonView = 90181;
constexpr int kCashOutView = 90177;
constexpr int kMoneySlotView = 90178;
constexpr int kPlateView = 90183;

constexpr int kSymbolWidth = 64;
constexpr int kSymbolHeight = 84;
constexpr std::array<std::array<int, 2>, kRoadPizzaReels> kSymbolPlaces = {{{127, 191}, {196, 191}, {382, 191}, {451, 191}}};
constexpr std::array<std::array<int, 2>, kRoadPizzaSlices> kSlicePlaces = {
    {{306, 115}, {289, 82}, {320, 82}, {268, 53}, {301, 48}, {337, 53}, {302, 19}}};
constexpr int kSliceSize = 34;
constexpr std::array<std::array<int, 2>, 3> kClockPlaces = {{{418, 53}, {434, 53}, {444, 53}}};
// The pizza board (its glow's sprite covers it).
constexpr int kBoardX = 240;
constexpr int kBoardY = 6;
constexpr int kBoardSize = 160;
// The two reel windows (overlays cover each pair).
constexpr std::array<std::array<int, 2>, 2> kWindowPlaces = {{{119, 183}, {374, 183}}};
constexpr int kWindowWidth = 145;
constexpr int kWindowHeight = 100;
// The pay table: eight rows in two columns of four.
constexpr int kPayX = 112;
constexpr int kPayY = 290;
constexpr int kPayWidth = 416;
constexpr int kPayRowHeight = 26;
constexpr int kPayColumnWidth = 208;
// Symbols of each pay row (the rows' order of the pay lights).
constexpr std::array<int, 8> kRowSymbols = {2, 3, 4, 1, 0, 5, 6, 7};
// Buttons by ID (Play Max, Bet Max, Bet One, Spin): x, y, w, h.
constexpr std::array<std::array<int, 4>, 4> kButtonPlaces = {
    {{328, 416, 96, 32}, {222, 416, 96, 32}, {116, 416, 96, 32}, {506, 412, 112, 38}}};
// The meters (x, y, digits), each clear of the reel windows' chrome and the
// cabinet's neon edge.
constexpr int kDigitWidth = 8;
constexpr int kDigitHeight = 18;
constexpr std::array<int, 3> kWinMeter = {26, 236, 9};
constexpr std::array<int, 3> kCreditsMeter = {542, 236, 9};
constexpr std::array<int, 3> kBetMeter = {574, 280, 1};
constexpr int kPlateX = 286;
constexpr int kPlateY = 196;

}  // namespace road_pizza_layout
