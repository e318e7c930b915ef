#pragma once
// The poker table's betting panels (limit and no-limit, with the no-limit
// amount's + and - buttons) and the panel between hands with its Deal button.
// A betting panel is a strip one button high that fits the rim below the
// players: Call and its amount, Raise and its amount (and + and -), Fold.

class Pack;

namespace pokerpanelart {

inline constexpr int kBettingPanel = 100012;
inline constexpr int kNoLimitBettingPanel = 65010;
inline constexpr int kIncreaseButton = 65009;
inline constexpr int kDecreaseButton = 65008;
// The no-limit strip's Fold, narrower than the strip's other buttons to
// leave the + and - their room.
inline constexpr int kNoLimitFoldButton = 65011;
inline constexpr int kNoLimitFoldWidth = 56, kStripButtonHeight = 28;
inline constexpr int kDealPanel = 100024;
inline constexpr int kBettingPanelWidth = 392, kNoLimitBettingPanelWidth = 406, kBettingPanelHeight = 27;
// The two amount wells, and the + and - slot of the no-limit strip: the
// two buttons side by side, each as tall as the strip's other buttons.
inline constexpr int kBettingWellX[2] = {90, 239};
inline constexpr int kBettingWellY = 1, kBettingWellWidth = 58, kBettingWellHeight = 23;
inline constexpr int kStepSlotX = 297, kStepSlotWidth = 48;
inline constexpr int kStepButtonWidth = 23, kStepButtonHeight = kStripButtonHeight;
inline constexpr int kDealPanelWidth = 190, kDealPanelHeight = 94;

}  // namespace pokerpanelart

void AddPokerPanelViews(Pack& pack);
