#pragma once
// The casino table's furniture around the cards: the name plate under a
// seated character and its turn highlight, the menu frame with the host's
// name and bank, the two in-game prompts, the gambler-stats card with its
// small credit cards, and the tutorial panel with its tip arrow and close
// box. The generator and the pack's tests both read these numbers.

#include <array>

#include "mkresources/core/Pack.h"

namespace tablefurniture {

// The plate: name line at (20, 19), bank line at (20, 36), both
// kPlaqueWidth - 39 wide; the comment buttons at (10, 44) and (93, 44).
inline constexpr int kPlaque = 1046;
inline constexpr int kPlaqueWidth = 118, kPlaqueHeight = 62;
// The turn highlight, placed 30 left of and 49 above the plate.
inline constexpr int kPlaqueHighlight = 1047;
inline constexpr int kHighlightCels = 6;
inline constexpr int kHighlightLeft = 30, kHighlightTop = 49;

// The menu frame at (0, 450) behind the menu bar: for a bar of five or more
// buttons, then for four or fewer. The host's name and bank sit at x 233 or
// 176, y 453 and 464, 118 wide; the bar's buttons end at x 228 or 172.
inline constexpr std::array<int, 2> kMenuFrames = {3200020, 3200021};
inline constexpr std::array<int, 2> kMenuFrameHostX = {233, 176};
inline constexpr std::array<int, 2> kMenuFrameBarEnd = {228, 172};
inline constexpr int kMenuFrameY = 450, kMenuFrameHeight = 30;
inline constexpr int kMenuFrameCels = 7;
inline constexpr int kHostTextWidth = 118;

// The in-game prompts and the gambler-stats card.
inline constexpr int kFinishedBetting = 1065;
inline constexpr int kFinishedViewing = 1045;
inline constexpr int kContinueButton = 3200230;
inline constexpr int kGamblerStats = 1057;
inline constexpr int kPromptWidth = 142;
inline constexpr int kFinishedBettingHeight = 60, kFinishedViewingHeight = 80;
inline constexpr int kGamblerStatsWidth = 175, kGamblerStatsHeight = 88;
inline constexpr int kPanelShadow = 4;
// The small credit card, one cel per credit level 0 to 6.
inline constexpr int kSmallCreditCard = 1053;
inline constexpr int kCreditLevels = 7;
inline constexpr int kSmallCardWidth = 22, kSmallCardHeight = 14;

// The tutorial panel: cel 0 folded to its title bar, cel k unfolded to hold
// tip lines down to 128 + 15 k.
inline constexpr int kTutorialPanel = 1227;
inline constexpr int kTutorialCels = 11;
inline constexpr int kTutorialWidth = 124, kTutorialTitleBand = 34;
inline constexpr int kTutorialShadow = 3;
// The cream well behind the practice box, placed at (7, 96) and shown only
// with the box: its rim is a pixel outside the well at (8, 97).
inline constexpr int kPracticeWell = 1226;
inline constexpr int kPracticeWellX = 7, kPracticeWellY = 96;
inline constexpr int kPracticeWellWidth = kTutorialWidth - 14, kPracticeWellHeight = 22;
inline constexpr int kTipArrow = 1055;
inline constexpr int kCloseBox = 1092;
inline constexpr int kCloseBoxSize = 16;

}  // namespace tablefurniture

// Plate, highlight, menu frames, prompts, gambler stats and credit cards.
void AddTableFurnitureViews(Pack& pack);
// The tutorial panel's cels, its tip arrow and its close box.
void AddTutorialPanelViews(Pack& pack);
