#pragma once
// The poker room's pictures and sounds: the table seen from above with
// eight places round a pot, the pot's chip piles, the dealer button and the
// sounds of dealing and shuffling. The generator and the pack's tests both
// read these numbers.

#include <array>

#include "mkresources/core/Pack.h"
#include "platform/base/Geometry.h"

class FontLibrary;

namespace pokerart {

// The room's background, 640 x 480.
inline constexpr int kRoom = 100003;
inline constexpr int kRoomWidth = 640, kRoomHeight = 480;

// Where the characters stand, by room seat (0 is the player's): each is
// 100 x 84 with its 118 x 62 name plate below it, 2 pixels to the left.
inline constexpr std::array<sPOINT, 8> kCharacterAt = {sPOINT{321, 310}, sPOINT{14, 30},   sPOINT{218, 30},
                                                       sPOINT{530, 30},  sPOINT{530, 170}, sPOINT{530, 310},
                                                       sPOINT{14, 310},  sPOINT{14, 170}};
inline constexpr int kCharacterWidth = 100, kCharacterHeight = 84;
// Whether a room seat's cards lie to the left of its character.
inline constexpr bool CardsToTheLeft(int roomSeat) {
    return roomSeat == 3 || roomSeat == 4 || roomSeat == 5 || roomSeat == 0;
}
// The n-th card (1 to 7) of a seat's hand, top-left corner.
inline constexpr sPOINT HandCardAt(int roomSeat, int n) {
    const sPOINT c = kCharacterAt[static_cast<size_t>(roomSeat)];
    return sPOINT{c.x + 13 * n + (CardsToTheLeft(roomSeat) ? -98 : 73), c.y + 8};
}
// The board's anchor, and its n-th card (1 to 5) laid in a row, 17 apart.
inline constexpr sPOINT kBoardAt = {119, 213};
inline constexpr sPOINT BoardCardAt(int n) { return sPOINT{kBoardAt.x + 73 + 13 + 3 + 17 * (n - 1), kBoardAt.y + 8}; }

// Cards: 52 faces (13 x suit block + rank index; spades, clubs, diamonds,
// hearts; ace 0) and the back at cel 53, each 58 x 80 with its shadow.
inline constexpr int kCards = 100001;
inline constexpr int kCardBackCel = 53;
inline constexpr int kCardWidth = 58, kCardHeight = 80;
inline constexpr int kCardStep = 13;

// Rectangles the table keeps as plain felt, right and bottom exclusive:
// where the pot's piles land at hold'em tables and at the others, and the
// band of the pot's amount and the game's name across the middle.
struct Area {
    int left, top, right, bottom;
};
inline constexpr Area kHoldemPotArea = {332, 160, 460, 295};
inline constexpr Area kOtherPotArea = {200, 190, 440, 295};
inline constexpr Area kPotTextBand = {200, 180, 460, 220};

// The pot's chip piles: cel 3 x d + look, d 0 to 14 for $1, 5, 10, 25, 50,
// 100, 500, 1,000, 5,000, 10,000, 25,000, 50,000, 100,000, 500,000 and
// 1,000,000, three looks of each.
inline constexpr int kChipPiles = 100002;
inline constexpr int kPileDenominations = 15;
inline constexpr int kPileLooks = 3;
inline constexpr std::array<int, kPileDenominations> kPileDollars = {
    1, 5, 10, 25, 50, 100, 500, 1000, 5000, 10000, 25000, 50000, 100000, 500000, 1000000};

// The dealer button, shown at a character's place.
inline constexpr int kDealerButton = 100007;
// The suit-split tag over a board card is Pai Gow's hint mark.
inline constexpr int kSuitSplitTag = 101001;

// Sounds: a card dealt to a seat, a card laid on the criss-cross board,
// the discards shuffled for dealing again. The chips' clack going into the
// pot is the kit's chip sound.
inline constexpr int kDealSound = 100002;
// The deck's riffle as a hold'em hand starts.
inline constexpr int kHandShuffleSound = 100000;
inline constexpr int kBoardDealSound = 903;
inline constexpr int kDiscardShuffleSound = 913;

}  // namespace pokerart

// The room.
void AddPokerTableViews(Pack& pack, FontLibrary& fonts);
// The pot's chip piles and the dealer button (PokerPotArt.cpp).
void AddPokerPotViews(Pack& pack, FontLibrary& fonts);
// The dealing and shuffling sounds (PokerTableSounds.cpp).
void AddPokerTableSounds(Pack& pack);
