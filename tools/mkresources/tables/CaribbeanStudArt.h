#pragma once
// Caribbean Stud's pictures and sounds: its felt (ante and call rings, the
// pay tables), the rings' clickable shapes, its chips, the jackpot coin's
// slots and the dropping coin, the jackpot meter's housing, separators,
// lit digits and mini digits, and the coin, collection and jackpot sounds.
// Cards, the card snaps and the result badges are the card kit's; the
// croupier's hands are the kit's but for the dealing arms to the four
// seats. The game reads the same numbers.

#include <array>

#include "mkresources/core/Pack.h"
#include "games/caribbeanstud/CaribbeanStudFelt.h"
#include "platform/base/Geometry.h"

class FontLibrary;

namespace csart {

inline constexpr int kTable = 3213000;
inline constexpr int kBetShapes = 3213006;
inline constexpr int kChips = 3213007;
inline constexpr int kBets = caribbeanstud_felt::kBets;
using caribbeanstud_felt::kChipAt;
inline constexpr std::array<int, kBets> kShapeCel = {2, 3, 4, 5, 0, 1, 6, 7};

// Coin slots by seat, cel 0 empty and 1 with a coin; the coin's four cels
// fall from its place into the slot.
inline constexpr std::array<int, 4> kSlotViews = {3213016, 3213017, 3213015, 3213018};
inline constexpr std::array<sPOINT, 4> kSlotAt = {sPOINT{337, 267}, sPOINT{240, 267}, sPOINT{449, 216},
                                                  sPOINT{118, 217}};
inline constexpr std::array<sPOINT, 4> kCoinAt = {sPOINT{360, 245}, sPOINT{239, 244}, sPOINT{474, 193},
                                                  sPOINT{117, 194}};
inline constexpr int kCoin = 3213019;
inline constexpr int kCoinCels = 4;

// The meter.
inline constexpr int kMeter = 3213020;
inline constexpr int kSeparator = 3213021;
inline constexpr int kDigits = 3213022;  // three lit variants
inline constexpr int kMiniDigits = 3213025;  // three variants
inline constexpr int kMiniDigitCels = 8;

// Sounds.
inline constexpr int kCoinSound = 3213000;
inline constexpr int kCollectSound = 3213001;
inline constexpr int kJackpotSound = 3213002;  // three

}  // namespace csart

void AddCaribbeanStudViews(Pack& pack, FontLibrary& fonts);
void AddCaribbeanStudSounds(Pack& pack);
// The croupier's dealing arm to each seat.
void AddCaribbeanStudDealerViews(Pack& pack);
