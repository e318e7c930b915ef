#pragma once
// The value of a Pai Gow two-card or five-card hand.

#include <cstdint>

// Five-card categories; a two-card hand uses only high card and pair.
enum PaiGowCategory : int8_t {
    PAIGOW_HIGH_CARD = 1,
    PAIGOW_PAIR = 2,
    PAIGOW_TWO_PAIR = 3,
    PAIGOW_THREE_OF_A_KIND = 4,
    PAIGOW_STRAIGHT = 5,
    PAIGOW_FLUSH = 6,
    PAIGOW_FULL_HOUSE = 7,
    PAIGOW_FOUR_OF_A_KIND = 8,
    PAIGOW_STRAIGHT_FLUSH = 9,
    PAIGOW_FIVE_ACES = 10,
};

struct HandValue {
    int8_t category = 0;
    // Pair, higher pair, trips, quads or straight top; -1 when meaningless.
    int8_t rank1 = -1;
    // The lower of two pairs; -1 otherwise.
    int8_t rank2 = -1;
    // Read ranks in hand order (the joker as 14); a two-card hand fills two.
    int8_t kickers[5] = {-1, -1, -1, -1, -1};
};
