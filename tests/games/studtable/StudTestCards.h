#pragma once
// Cards written as text for the stud table tests: "Qh7c2d" (ranks 2-9, T,
// J, Q, K, A; suits c d h s).

#include <array>
#include <cstddef>
#include <cstring>

#include "cards/Card.h"

// The card its first two characters name; kNoCard if they name none.
inline CardValue StudTextCard(const char* text) {
    static const char kRanks[] = "23456789TJQKA";
    static const char kSuits[] = "cdhs";
    if (!text[0] || !text[1]) return kNoCard;
    const char* rank = std::strchr(kRanks, text[0]);
    const char* suit = std::strchr(kSuits, text[1]);
    if (!rank || !suit) return kNoCard;
    return MakeCard(static_cast<int>(rank - kRanks) + 2, static_cast<int>(suit - kSuits) + SUIT_CLUBS);
}

// Up to N cards; a pair of characters that names no card ("--") leaves
// its slot empty, as do the slots after the text.
template <size_t N>
std::array<CardValue, N> StudTextHand(const char* text) {
    std::array<CardValue, N> hand{};
    for (size_t i = 0; i < N && text[2 * i] && text[2 * i + 1]; ++i) hand[i] = StudTextCard(text + 2 * i);
    return hand;
}
