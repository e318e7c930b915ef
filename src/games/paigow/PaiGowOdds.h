#pragma once
// The game's figures, played by its own code: the main bet simulated
// (player and dealer both set by the house way, copies to the banker, 5 %
// commission on wins) and the Fortune bet over every seven-card hand.

#include <array>
#include <cstdint>

struct PaiGowMainBetResult {
    long hands = 0, wins = 0, pushes = 0, losses = 0;
    double returnPercent = 0;         // per unit staked
    double standardErrorPercent = 0;  // of returnPercent
};

// Deals `hands` rounds heads-up against the dealer from the game's deck
// shuffled by the seeded random source.
PaiGowMainBetResult SimulatePaiGowMainBet(long hands, int seed, bool lowStraightSecond);

// Counts of bonus types (index type + 1, so -1 is index 0) over the
// seven-card hands whose first card, in hand order of the 53 cards (the
// joker 0, then A spades 1, A hearts 2, ... 2 clubs 52), lies in
// [firstFrom, firstTo).
struct PaiGowBonusCounts {
    std::array<int64_t, 33> byType{};
    int64_t hands = 0;
    void Add(const PaiGowBonusCounts& other);
};
PaiGowBonusCounts CountPaiGowBonusHands(int firstFrom, int firstTo);

// Return of the Fortune bet in percent of the stake for counts over every
// hand.
double PaiGowFortuneReturnPercent(const PaiGowBonusCounts& counts);

// The 53 cards in hand order, as above.
std::array<uint16_t, 53> PaiGowHandOrderDeck();

// Calls `visit(seven)` for every hand of seven cards (in hand order) whose
// first card lies in [firstFrom, firstTo).
template <typename Visit>
void ForEachPaiGowHand(int firstFrom, int firstTo, Visit visit) {
    const std::array<uint16_t, 53> deck = PaiGowHandOrderDeck();
    uint16_t h[7];
    for (int a = firstFrom; a < firstTo && a < 47; ++a) {
        h[0] = deck[a];
        for (int b = a + 1; b < 48; ++b) {
            h[1] = deck[b];
            for (int c = b + 1; c < 49; ++c) {
                h[2] = deck[c];
                for (int d = c + 1; d < 50; ++d) {
                    h[3] = deck[d];
                    for (int e = d + 1; e < 51; ++e) {
                        h[4] = deck[e];
                        for (int f = e + 1; f < 52; ++f) {
                            h[5] = deck[f];
                            for (int g = f + 1; g < 53; ++g) {
                                h[6] = deck[g];
                                visit(static_cast<const uint16_t*>(h));
                            }
                        }
                    }
                }
            }
        }
    }
}
