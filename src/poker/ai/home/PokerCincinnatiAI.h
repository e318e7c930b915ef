#pragma once
// The computer players' decisions in Cincinnati (four own cards, a widow of
// four turned one per round, the pot split between the best high hand and
// the suit split) for the table's current seat. The betting decision
// answers an action code (0 fold, 1 check, 2 bet, 3 call, 4 raise) and,
// before a bet or raise, stores its size class in the seat's personality.
// `cardsInWidow` is the widow cards turned (0-4). A seat the decision cannot
// read checks if checking is free, else folds, and no state is touched.

class PokerTableView;

int UseCincinnatiAI(PokerTableView& table, int cardsInWidow, int playersInPot, int playersLeftInPot);
// The current seat's chance of winning from its stored evaluation (at most 100).
double GetCincinnatiExpectationOfWinning(PokerTableView& table, int cardsInWidow, int playersInPot);
// Sets a value bet (3-5) or bluff (10-12) strategy and answers true, or false.
bool DetermineCincinnatiBettingStrength(PokerTableView& table, int cardsInWidow, int playersLeftInPot);
// The current seat's chance in percent of going through with a bet of size class `level`.
int GetFudgedCincinnatiBettingChance(PokerTableView& table, int cardsInWidow, short level);
// Draws the current seat's mood and trust for the hand.
void SetCincinnatiRandomizers(PokerTableView& table);
