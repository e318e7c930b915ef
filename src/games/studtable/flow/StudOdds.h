#pragma once
// Pieces the stud tables' odds share: the deck in order, every five-card
// hand of it, a partial shuffle of the cards a deal uses, and the return
// and its standard error over seeded rounds.

#include <vector>

#include "cards/Card.h"

class OSRandom;

// One deck, ranks 2 to ace within each suit, clubs first.
std::vector<CardValue> StudOddsDeck();

// Calls visit(hand) with each of the deck's five-card hands once.
template <typename Visit>
void ForEachStudFiveCards(const std::vector<CardValue>& deck, Visit&& visit) {
    const int n = static_cast<int>(deck.size());
    CardValue hand[5];
    for (int a = 0; a < n; ++a)
        for (int b = a + 1; b < n; ++b)
            for (int c = b + 1; c < n; ++c)
                for (int d = c + 1; d < n; ++d)
                    for (int e = d + 1; e < n; ++e) {
                        hand[0] = deck[a];
                        hand[1] = deck[b];
                        hand[2] = deck[c];
                        hand[3] = deck[d];
                        hand[4] = deck[e];
                        visit(hand);
                    }
}

// Only the first `dealt` cards need shuffling into place.
void ShuffleStudDealt(std::vector<CardValue>& deck, int dealt, OSRandom& random);

// The nets of seeded rounds, in stakes placed.
class StudReturnTally {
public:
    void Add(double net) {
        sum_ += net;
        sumSquares_ += net * net;
    }
    // The mean as a percentage and its standard error; both 0 without rounds.
    void Finish(long rounds, double& returnPercent, double& standardErrorPercent) const;

private:
    double sum_ = 0.0, sumSquares_ = 0.0;
};
