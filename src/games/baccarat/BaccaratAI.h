#pragma once
// The computer players of the baccarat table: a stake from the table
// minimum, the character's multiplier and the seat's streak, and a choice
// of bet that favours the banker and player about equally and the tie
// about one time in nine.

#include "engine/core/zebObject.h"
#include "games/baccarat/BaccaratState.h"

class BaccaratAI : public zebObject {
public:
    explicit BaccaratAI(BaccaratState& state) : state_(state) {}

    // Whole dollars, between the table minimum and the lower of the table
    // maximum and the bank (the minimum wins when the bank is short).
    int GetBet(int seat) const;
    // One policy serves both.
    int GetTournamentBet(int seat) const { return GetBet(seat); }
    int GetNonTournamentBet(int seat) const { return GetBet(seat); }
    // The seat's character's multiplier; 1 for a seat without a character.
    int GetCharMultiplier(int seat) const;
    // Which of its three bets a computer seat takes (draws the random source).
    static BaccaratBetKind ChooseBetKind();

private:
    BaccaratState& state_;
};

// The stake for the given draws: a, b in 0..4, c in 1..5, and a streak
// already redrawn when it ran below -4.
int BaccaratAIStake(int min, int max, int bank, int streak, int multiplier, int a, int b, int c);
// The bet for two draws of 0..100: above 89 the tie; else the second draw
// above 49 the banker, otherwise the player.
BaccaratBetKind BaccaratAIBetKind(int first, int second);
// A character's multiplier by its character number (19 to 28); 1 otherwise.
int BaccaratCharMultiplier(int cid);
