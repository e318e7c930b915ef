#pragma once
// Baccarat's exact returns, for the odds program and its checks: every way
// the coup can come out of a full shoe, dealt by the state's own drawing
// rules and settled by its bet results and payout amounts.

struct BaccaratOddsResult {
    // Chance of each outcome of a coup.
    double banker = 0, player = 0, tie = 0;
    // Return of each bet in percent of its stake (negative: the house's edge).
    double bankerReturn = 0, playerReturn = 0, tieReturn = 0;
};

// The first coup of a shoe of `decks` 52-card decks, every card sequence
// weighed by its chance.
BaccaratOddsResult EnumerateBaccaratShoe(int decks = 8);
