#pragma once
// Hands written as text: "AhKc9d5s2c" (ranks 2-9, T, J, Q, K, A; suits c d h s).

#include <array>
#include <cstring>

#include "cards/Card.h"

inline CardValue CsCard(const char* text) {
    static const char kRanks[] = "23456789TJQKA";
    static const char kSuits[] = "cdhs";
    const char* rank = std::strchr(kRanks, text[0]);
    const char* suit = text[0] ? std::strchr(kSuits, text[1]) : nullptr;
    if (!rank || !suit || !text[1]) return kNoCard;
    return MakeCard(static_cast<int>(rank - kRanks) + 2, static_cast<int>(suit - kSuits) + SUIT_CLUBS);
}

inline std::array<CardValue, 5> CsHand(const char* text) {
    std::array<CardValue, 5> hand{};
    for (int i = 0; i < 5 && text[2 * i] && text[2 * i + 1]; ++i) hand[i] = CsCard(text + 2 * i);
    return hand;
}
