#pragma once
// The returns of Four Card Poker by the game's own rules: the ante and
// play simulated over seeded deals with the computer players' rules (fold
// high card and twos, three antes from a pair of tens), per ante; the Aces
// Up and the ante bonus's share exactly over every five-card hand.

#include <cstdint>

struct FourCardPokerAntePlayResult {
    long rounds = 0;
    long folds = 0;
    double returnPercent = 0.0;
    double standardErrorPercent = 0.0;
};
FourCardPokerAntePlayResult SimulateFourCardPokerAntePlay(long rounds, int seed);

struct FourCardPokerAcesUpResult {
    int64_t hands = 0;
    int64_t winningHands = 0;
    double acesUpReturn = 0.0;    // percent of the Aces Up stake
    double anteBonusShare = 0.0;  // percent of the ante
};
FourCardPokerAcesUpResult EnumerateFourCardPokerAcesUp();
