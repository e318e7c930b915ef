#pragma once
// Hands written as text for the stud tests: "Ah Td 2c" (ranks 2..9, T, J,
// Q, K, A ace-high; suits c d h s).
#include <cstring>
#include <vector>

#include "cards/Card.h"

inline std::vector<CardValue> StudHand(const char* text) {
    static const char kRanks[] = "23456789TJQKA";
    static const char kSuits[] = "cdhs";
    std::vector<CardValue> cards;
    for (const char* p = text; p[0] && p[1];) {
        if (*p == ' ') {
            ++p;
            continue;
        }
        const int rank = static_cast<int>(std::strchr(kRanks, p[0]) - kRanks) + 2;
        const int suit = static_cast<int>(std::strchr(kSuits, p[1]) - kSuits) + 1;
        cards.push_back(MakeCard(rank, suit));
        p += 2;
    }
    return cards;
}

// Every card of the one-deck, ace-high stud deck.
inline std::vector<CardValue> StudFullDeck() {
    std::vector<CardValue> deck;
    for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit) {
        for (int rank = 2; rank <= RANK_ACE_HIGH; ++rank) deck.push_back(MakeCard(rank, suit));
    }
    return deck;
}
