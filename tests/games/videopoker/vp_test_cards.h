#pragma once
// Hands written as "Ts Jh Qd Kc As", "Xx" for the joker, sorted as the
// machine keeps them.

#include <sstream>
#include <string>

#include "games/videopoker/VideoPokerHand.h"

struct VpTestHand {
    CardValue cards[kVideoPokerHandSize] = {};
};

inline CardValue VpCard(const std::string& word) {
    if (word == "Xx") return MakeCard(RANK_JOKER, SUIT_NONE);
    static const std::string ranks = "23456789TJQKA", suits = "cdhs";
    return MakeCard(static_cast<int>(ranks.find(word[0])) + 2, static_cast<int>(suits.find(word[1])) + 1);
}

// The cards in the order written.
inline VpTestHand VpDealt(const std::string& text) {
    VpTestHand hand;
    std::istringstream in(text);
    std::string word;
    for (int i = 0; i < kVideoPokerHandSize && in >> word; ++i) hand.cards[i] = VpCard(word);
    return hand;
}

inline VpTestHand VpHand(const std::string& text) {
    VpTestHand hand = VpDealt(text);
    SortVideoPokerHand(hand.cards);
    return hand;
}

// The held cards of a hand, written as above in hand order.
inline std::string VpHeldText(const CardValue* cards, unsigned mask) {
    static const std::string ranks = "23456789TJQKA", suits = "cdhs";
    std::string text;
    for (int i = 0; i < kVideoPokerHandSize; ++i) {
        if (!(mask & (1u << i))) continue;
        if (!text.empty()) text += ' ';
        int rank = GetRank(cards[i]);
        if (rank == RANK_JOKER) {
            text += "Xx";
        } else {
            text += ranks[rank - 2];
            text += suits[GetSuit(cards[i]) - 1];
        }
    }
    return text;
}
