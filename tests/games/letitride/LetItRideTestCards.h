#pragma once
// Hands written as text: "Th9c4d" (ranks 2-9, T, J, Q, K, A; suits c d h s),
// up to five cards; the rest of the array stays empty.

#include <array>
#include <cstring>

#include "cards/Card.h"

inline std::array<CardValue, 5> LirHand(const char* text) {
    std::array<CardValue, 5> hand{};
    static const char kRanks[] = "23456789TJQKA";
    static const char kSuits[] = "cdhs";
    for (int i = 0; i < 5 && text[2 * i] && text[2 * i + 1]; ++i) {
        const char* rank = std::strchr(kRanks, text[2 * i]);
        const char* suit = std::strchr(kSuits, text[2 * i + 1]);
        if (!rank || !suit) continue;
        hand[i] = MakeCard(static_cast<int>(rank - kRanks) + 2, static_cast<int>(suit - kSuits) + SUIT_CLUBS);
    }
    return hand;
}

inline int LirCount(const char* text) { return static_cast<int>(std::strlen(text) / 2); }
