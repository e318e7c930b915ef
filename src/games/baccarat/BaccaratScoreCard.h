#pragma once
// A seat's record of the shoe: counters and one flag word and tally per
// hand, at most 99 hands a shoe.

#include <cstdint>
#include <initializer_list>

constexpr int kBaccaratScoreCardHands = 99;

enum BaccaratHandFlag : int32_t {
    kHandBankerWon = 1,
    kHandPlayerWon = 2,
    kHandTie = 4,
    kHandNoBet = 8,
    kHandHumanWon = 16,
};

struct BaccaratScoreCard {
    int32_t shoeNumber = 1;
    int32_t handsPlayed = 0;
    int32_t currentHand = 0;
    int32_t handsBetOn = 0;
    int32_t handsWon = 0;
    int32_t handsLost = 0;
    int32_t bankerWins = 0;
    int32_t playerWins = 0;
    int32_t flags[kBaccaratScoreCardHands] = {};
    int32_t tallies[kBaccaratScoreCardHands] = {};

    // 1 banker, 2 player, 4 tie; 0 for no record or a hand outside the card.
    int Result(int hand) const {
        if (hand < 0 || hand >= kBaccaratScoreCardHands) return 0;
        for (int bit : {kHandBankerWon, kHandPlayerWon, kHandTie})
            if (flags[hand] & bit) return bit;
        return 0;
    }
    bool IsFull() const { return currentHand >= kBaccaratScoreCardHands; }
    void StartShoe(int number) {
        *this = BaccaratScoreCard{};
        shoeNumber = number;
    }
};
