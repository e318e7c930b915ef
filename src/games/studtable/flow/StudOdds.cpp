/*
 * Tools for estimating a return by sampling: a deck in fixed order, a shuffle of only the cards to
 * be dealt, and a mean with its standard error.
 */
#include "games/studtable/flow/StudOdds.h"

#include <cmath>
#include <utility>

#include "platform/base/OSRandom.h"

std::vector<CardValue> StudOddsDeck() {
    std::vector<CardValue> deck;
    for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit)
        for (int rank = 2; rank <= RANK_ACE_HIGH; ++rank) deck.push_back(MakeCard(rank, suit));
    return deck;
}

void ShuffleStudDealt(std::vector<CardValue>& deck, int dealt, OSRandom& random) {
    const int size = static_cast<int>(deck.size());
    for (int i = 0; i < dealt; ++i) {
        // The pick starts at i, so cards already drawn stay put; `dealt` must not exceed the
        // deck's size.
        const int j = i + static_cast<int>(random.GetRandom(static_cast<unsigned>(size - i)));
        std::swap(deck[i], deck[j]);
    }
}

void StudReturnTally::Finish(long rounds, double& returnPercent, double& standardErrorPercent) const {
    if (rounds <= 0) return;
    const double n = static_cast<double>(rounds);
    const double mean = sum_ / n;
    const double variance = rounds > 1 ? (sumSquares_ - n * mean * mean) / (n - 1.0) : 0.0;
    returnPercent = 100.0 * mean;
    // Rounding can leave the variance slightly below zero, which must not reach the square root.
    standardErrorPercent = 100.0 * std::sqrt(variance > 0.0 ? variance / n : 0.0);
}
