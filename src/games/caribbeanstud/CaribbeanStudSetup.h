#pragma once
// Caribbean Stud's numbers at the shared stud table: registry, cards,
// bets, orders, block and menus (its StudTableSetup), and where its table
// draws things (the layout), with the jackpot coin's and meter's places.

#include "games/studtable/display/StudLayout.h"
#include "games/studtable/rules/StudTableSetup.h"

constexpr int kCaribbeanStudGame = 3;
constexpr int kCaribbeanStudTexBase = 3213000;
constexpr int kCaribbeanStudGameMenu = 3213000;
constexpr int kCaribbeanStudActionMenu = 3213001;
constexpr int kCaribbeanStudPlaceLastBetItem = 3213002;
constexpr int kCaribbeanStudFoldItem = 3213003;
constexpr int kCaribbeanStudCallItem = 3213004;
constexpr int kCaribbeanStudPayoffsItem = 3213005;
// Choices of the action dialog.
constexpr int kCaribbeanStudFold = 0;
constexpr int kCaribbeanStudCall = 1;

// The jackpot coin: slots (clickable buttons, cel 1 with a coin in) and
// the dropping coin, by seat.
constexpr int kCaribbeanStudSlotViews[4] = {3213016, 3213017, 3213015, 3213018};
constexpr int kCaribbeanStudSlotX[4] = {337, 240, 449, 118};
constexpr int kCaribbeanStudSlotY[4] = {267, 267, 216, 217};
constexpr int kCaribbeanStudCoinView = 3213019;
constexpr int kCaribbeanStudCoinCels = 4;
constexpr int kCaribbeanStudCoinX[4] = {360, 239, 474, 117};
constexpr int kCaribbeanStudCoinY[4] = {245, 244, 193, 194};

// The meter: its housing, separators, three sets of lit digits and the
// running light at its left end. The amount reads "$200,000", right
// aligned: each digit a step of its own, each separator a narrower one
// between the groups, the dollar sign (the digits' last cel) before them.
constexpr int kCaribbeanStudMeterView = 3213020;
constexpr int kCaribbeanStudMeterX = 79, kCaribbeanStudMeterY = 41;
constexpr int kCaribbeanStudSeparatorView = 3213021;
constexpr int kCaribbeanStudSeparatorY = 45;
constexpr int kCaribbeanStudSeparatorStep = 5;
constexpr int kCaribbeanStudDigitView = 3213022;  // and the next two
constexpr int kCaribbeanStudDigitY = 43;
constexpr int kCaribbeanStudDigits = 12;
constexpr int kCaribbeanStudDigitStep = 11;
constexpr int kCaribbeanStudDigitsRight = 166;  // the units digit ends here
constexpr int kCaribbeanStudDollarCel = 10;
constexpr int kCaribbeanStudMiniDigitsView = 3213025;  // to 3213027
constexpr int kCaribbeanStudMiniDigitsLastView = 3213027;
constexpr int kCaribbeanStudMiniDigitsX = 22, kCaribbeanStudMiniDigitsY = 46;
constexpr int kCaribbeanStudMiniDigitsCels = 8;

// Sounds.
constexpr int kCaribbeanStudCoinSound = 3213000;
constexpr int kCaribbeanStudCoinsCollectedSound = 3213001;
constexpr int kCaribbeanStudJackpotSound = 3213002;  // and the next two

const StudTableSetup& CaribbeanStudSetup();
const StudLayout& CaribbeanStudLayout();
