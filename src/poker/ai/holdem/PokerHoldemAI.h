#pragma once
// The computer players' betting decisions in Texas hold'em, Omaha and Omaha
// high-low, for the table's current seat. Each answers an action code
// (0 fold, 1 check, 2 bet, 3 call, 4 raise) and, before a bet or raise, has
// stored the bet's size class (1-3) in the seat's personality.
// `cardsInWidow` is 0 before the flop, then 3, 4 and 5; `playersInPot` the
// players dealt into the hand and `playersLeftInPot` those still in it.

class PokerTableView;

enum PokerAction : int { POKER_FOLD = 0, POKER_CHECK = 1, POKER_BET = 2, POKER_CALL = 3, POKER_RAISE = 4 };

int UseTexasHoldemAI(PokerTableView& table, int cardsInWidow, int playersInPot, int playersLeftInPot);
int UseOmahaHoldemAI(PokerTableView& table, int cardsInWidow, int playersInPot, int playersLeftInPot);
int UseOmahaHoldemHiLoAI(PokerTableView& table, int cardsInWidow, int playersInPot, int playersLeftInPot);

// The current seat's chance of winning from its stored counts (0 and up, 1
// a sure win, at most 100). The Omaha ones ignore the players left.
double GetTexasHoldemExpectationOfWinning(PokerTableView& table, int cardsInWidow, int playersInPot);
double GetOmahaHoldemExpectationOfWinning(PokerTableView& table, int cardsInWidow, int playersInPot,
                                          int playersLeftInPot);
double GetOmahaHoldemHiLoExpectationOfWinning(PokerTableView& table, int cardsInWidow, int playersInPot,
                                              int playersLeftInPot);

// Sets the current seat's round strategy to a value bet (3-5) or a bluff
// (10-12) and answers true, or leaves it and answers false.
bool DetermineTxBettingStrength(PokerTableView& table, int cardsInWidow, int playersLeftInPot);
bool DetermineOmBettingStrength(PokerTableView& table, int cardsInWidow, int playersLeftInPot);

// The current seat's betting chance in percent for size class `level`,
// raised halfway to 100 on the river while nobody has bet.
int GetFudgedTexasHoldemBettingChance(PokerTableView& table, int cardsInWidow, short level);
int GetFudgedOmahaHoldemBettingChance(PokerTableView& table, int cardsInWidow, short level);
int GetFudgedOmahaHoldemHiLoBettingChance(PokerTableView& table, int cardsInWidow, short level);
