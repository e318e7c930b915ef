#pragma once
// The poker table's betting panels (limit and no-limit, with the no-limit
// amount's + and - buttons) and the panel between hands with its Deal button.

class Pack;

namespace pokerpanelart {

inline constexpr int kBettingPanel = 100012;
inline constexpr int kNoLimitBettingPanel = 65010;
inline constexpr int kIncreaseButton = 65009;
inline constexpr int kDecreaseButton = 65008;
inline constexpr int kDealPanel = 100024;
inline constexpr int kBettingPanelWidth = 152, kNoLimitBettingPanelWidth = 168, kBettingPanelHeight = 150;
inline constexpr int kStepButtonWidth = 14, kStepButtonHeight = 12;
inline constexpr int kDealPanelWidth = 190, kDealPanelHeight = 94;

}  // namespace pokerpanelart

void AddPokerPanelViews(Pack& pack);
