#pragma once
// The roulette table's pictures and sounds. The generator and the pack's
// tests both read these numbers; the bets' points come from the game's
// own layout.

#include "mkresources/core/Pack.h"

class FontLibrary;

namespace rouletteart {
inline constexpr int kTable = 110014;
inline constexpr int kHotSpots = 110012;
inline constexpr int kChips = 110013;
inline constexpr int kWheelPanel = 110010;
inline constexpr int kWheel = 110001;
inline constexpr int kBall = 110015;
inline constexpr int kMarker = 110017;
inline constexpr int kHistory = 110016;
inline constexpr int kGesture = 110018;
inline constexpr int kRake = 110019;
inline constexpr int kWinMarker = 100010;
inline constexpr int kSpinSound = 101007;
inline constexpr int kBallSound = 101006;
}  // namespace rouletteart

void AddRouletteViews(Pack& pack, FontLibrary& fonts);
