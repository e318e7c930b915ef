#pragma once
// The computer players' decisions in five-card draw (high), for the table's
// current seat: the betting before and after the draw and the cards to
// throw. Betting answers an action code (PokerAction: 0 fold, 1 check,
// 2 bet, 3 call, 4 raise) and, before a bet or raise, has stored the bet's
// size class (1-3) in the seat's personality. `playersInPot` counts the
// players dealt into the hand, `playersLeftInPot` those still in it. Which
// betting round is running comes from the table's draw hand state.
//
// A seat the table cannot name (or beyond the state's eight) checks when
// that is free and folds otherwise, and stands pat at the draw; its state
// is not touched.

class PokerTableView;

// `lAnteMultiplier`: antes in the pot after passed deals (1 at casino tables).
int UseDrawAI(PokerTableView& table, int playersInPot, int playersLeftInPot, long lAnteMultiplier);
// Fills five discard flags (true throws the card at that hand position).
void UseDrawDiscardAI(PokerTableView& table, bool* discards, int playersLeftInPot);

// The current seat's chance of winning from its hand class and how each
// opponent has bet (0 and up, 1 a sure win, at most 100).
double GetDrawExpectationOfWinning(PokerTableView& table, bool bPreDraw, int players);
// Sets the current seat's hand class; before the draw a drawing hand that
// promises more than the made hand takes its drawing class.
void DetermineDrawHandStrategy(PokerTableView& table, bool bPreDraw, int players);
// Sets the current seat's round strategy to a value bet (3-5) or a bluff
// (8-10) and answers true, or leaves it and answers false.
bool DetermineDrawBettingStrength(PokerTableView& table, bool bPreDraw, int players);
// Draws the current seat's random factors for the hand.
void SetDrawRandomizers(PokerTableView& table);
// The current seat's betting chance in percent for size class `magnitude`,
// lowered by the raises it has made and the players left.
int GetFudgedDrawBettingChance(PokerTableView& table, bool bPreDraw, short magnitude, int playersLeftInPot);
