#pragma once
// The Caribbean Stud dealer: the croupier of the kit (his hands rising
// from rest, coming back to the ready pose after each card, dealing and
// sinking back) with dealing arms of the table's own to its four seats.
// Header-only: the art generator draws the dealing arms from the same
// numbers.

#include <array>

namespace caribbeanstud_dealer {

inline constexpr int kHands = 5;  // seats 0 to 3, then the dealer

// Views, left hand then right hand.
inline constexpr int kRestToReadyLeft = 5026, kRestToReadyRight = 5027;
inline constexpr int kBackToReadyLeft = 5028, kBackToReadyRight = 5029;
inline constexpr int kDealLeft = 5030;
inline constexpr std::array<int, kHands> kDealRight = {3213029, 3213030, 3213028, 3213031, 3213032};
inline constexpr int kReadyToRestLeft = 5036, kReadyToRestRight = 5037;
// The dealing arms are the table's own (3213028 to 3213032): the kit's
// arm to the dealer's cards reaches the blackjack dealer's card place,
// which lies well away from this table's.

// The arms' cel at which the card reaches its hand.
inline constexpr std::array<int, kHands> kDealFrame = {6, 6, 6, 5, 5};
// Ticks between two cels of the dealer's hands.
inline constexpr int kFrameTicks = 4;
// Without the dealer's hands, ticks between two cards.
inline constexpr int kQuickDealTicks = 3;

// Played as the card leaves the hand, one chosen at random.
inline constexpr std::array<int, 3> kCardSounds = {101003, 101004, 101005};

}  // namespace caribbeanstud_dealer
