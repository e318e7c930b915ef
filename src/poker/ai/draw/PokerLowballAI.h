#pragma once
// The computer players' decisions in lowball (five-card draw, the lowest
// hand wins, aces low, straights and flushes do not count), for the table's
// current seat, as PokerDrawAI.h's for five-card draw: the same action
// codes, round strategies and per-seat state, with lowball's hand classes
// and parameters.

class PokerTableView;

int UseLowballAI(PokerTableView& table, int playersInPot, int playersLeftInPot);
// Fills five discard flags; also clears the seat's five-card draw snow
// bluffs, which lowball's betting would otherwise read.
void UseLowballDiscardAI(PokerTableView& table, bool* discards, int playersLeftInPot);

// `bAsEarlierBetting`: this round's betting counts as an earlier round's
// and every seat's draw as already known (the hand strategy's view).
double GetLowballExpectationOfWinning(PokerTableView& table, bool bPreDraw, int players, bool bAsEarlierBetting);
// Sets the current seat's hand class; before the draw a weak made hand
// takes its best drawing class (the draw of fewer cards on a tie).
void DetermineLowballHandStrategy(PokerTableView& table, bool bPreDraw, int players);
bool DetermineLowballBettingStrength(PokerTableView& table, bool bPreDraw, int players);
void SetLowballRandomizers(PokerTableView& table);
// The betting chance in percent, raised halfway to 100 after the draw while nobody has bet.
int GetFudgedLowballBettingChance(PokerTableView& table, bool bPreDraw, short magnitude);
