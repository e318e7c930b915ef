#pragma once
// The computer players' decisions in criss-cross (four own cards, a widow
// of five in a cross played as one of two lines of three, high-low with
// declarations) for the table's current seat. The betting decision answers
// an action code (0 fold, 1 check, 2 bet, 3 call, 4 raise) and, before a bet
// or raise, stores its size class in the seat's personality.
// `cardsInWidow` is the widow cards turned (0-5). A seat the decision
// cannot read checks if checking is free, else folds, and no state is touched.

#include "poker/PokerPot.h"

class PokerTableView;

int UseCrissCrossAI(PokerTableView& table, int cardsInWidow, int playersInPot, int playersLeftInPot);
// The current seat's chance of winning from its stored evaluation (at most
// 100); notes whether it came from going both ways.
double GetCrissCrossExpectationOfWinning(PokerTableView& table, int cardsInWidow, int playersInPot);
// Sets a value bet (3-5) or bluff (10-12) strategy and answers true, or false.
bool DetermineCrissCrossBettingStrength(PokerTableView& table, int cardsInWidow, int playersLeftInPot);
// The current seat's chance in percent of going through with a bet of size class `level`.
int GetFudgedCrissCrossBettingChance(PokerTableView& table, int cardsInWidow, short level);
// Values the current seat's hand with `cardsInWidow` widow cards turned and stores it in the seat's state.
void CalculateCrissCrossExpectedWin(PokerTableView& table, int cardsInWidow);
// The current seat's declaration after the last betting round, and the
// line it plays (true the horizontal): written for every declaration.
void UseCrissCrossDeclareAI(PokerTableView& table, PokerPot::Declaration* declaration, bool* horizontal);
