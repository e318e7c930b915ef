#pragma once
// Hands written as text: "Qh7c2dAs" (ranks 2-9, T, J, Q, K, A; suits c d
// h s; "--" an empty slot), up to six cards, empty slots after the text.

#include <array>
#include <cstring>

#include "cards/Card.h"

inline std::array<CardValue, 7> FcpHand(const char* text) {
    std::array<CardValue, 7> hand{};
    static const char kRanks[] = "23456789TJQKA";
    static const char kSuits[] = "cdhs";
    const size_t n = std::strlen(text) / 2;
    for (size_t i = 0; i < n && i < hand.size(); ++i) {
        const char* rank = std::strchr(kRanks, text[2 * i]);
        const char* suit = std::strchr(kSuits, text[2 * i + 1]);
        if (!rank || !suit || text[2 * i] == '-') continue;
        hand[i] = MakeCard(static_cast<int>(rank - kRanks) + 2, static_cast<int>(suit - kSuits) + SUIT_CLUBS);
    }
    return hand;
}
