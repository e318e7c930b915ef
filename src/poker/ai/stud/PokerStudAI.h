#pragma once
// The computer players' decisions in the stud family, for the table's
// current seat unless a seat is named: seven-card stud (with its home
// versions and baseball), seven-card stud high-low (with the suit-split home
// games: the bitch, murder, high chicago), baseball's pot match, the high
// spade still out and pass the trash. Betting decisions answer an action
// code (0 fold, 1 check, 2 bet, 3 call, 4 raise) and, before a bet or raise,
// store its size class in the seat's personality. `cards` is the number of
// cards in the seat's hand (3-7), `playersInPot` the players dealt in,
// `playersLeft` those still in. A seat the decision cannot read checks if
// checking is free, else folds, and no state is touched.

#include "poker/PokerCard.h"
#include "poker/PokerCardBag.h"
#include "poker/PokerHand.h"

class PokerTableView;

int Use7StudAI(PokerTableView& table, int cards, int playersInPot, int playersLeft, long bringInChips);
int Use7StudHiLoAI(PokerTableView& table, int cards, int playersInPot, int playersLeft, long bringInChips);

// The current seat's chance of beating every active opponent, from its
// stored counts (at most 100). High-low also stores the seat's chances of
// the high and the split halves.
double Get7StudExpectationOfWinning(PokerTableView& table, int cards, int playersInPot);
double Get7StudHiLoExpectationOfWinning(PokerTableView& table, int cards, int playersInPot);

// Sets the current seat's round strategy to a value bet (3-5) or a bluff
// (11-13) and answers true, or leaves it and answers false.
bool Determine7StudBettingStrength(PokerTableView& table, int cards, int playersLeft);
bool Determine7StudHiLoBettingStrength(PokerTableView& table, int cards, int playersLeft);

// The current seat's chance in percent of going through with a bet of size class `level`.
int GetFudged7StudBettingChance(PokerTableView& table, int cards, short level);
int GetFudged7StudHiLoBettingChance(PokerTableView& table, int cards, short level);

// Five-card stud (one hole card, up to four up): the current seat's
// betting action and its chance of winning (at most 100), which also marks
// whether an active opponent's up cards could still beat its own best.
int Use5StudAI(PokerTableView& table, int cards, int playersInPot, int playersLeft, long bringInChips);
double Get5StudExpectationOfWinning(PokerTableView& table, int cards, int playersInPot, int playersLeft);
// For every seat, the best hand its up cards can still make with one more
// unseen card; an empty no-pair for a seat not in the hand or with fewer
// than two cards. The play script calls it before each betting round.
void CalculateBestPossible5StudHands(PokerTableView& table);
// Sets a value bet (3-5) or bluff (11-13) strategy and answers true, or false.
bool Determine5StudBettingStrength(PokerTableView& table, int cards, int playersLeft);
// The current seat's chance in percent of going through with a bet of size class `level`.
int GetFudged5StudBettingChance(PokerTableView& table, int cards, short level);

// Whether a bet or raise on third street may go ahead; a caution of 0 always allows.
bool ShouldPossiblyRaiseFirstRound(PokerTableView& table, int raiseCaution);

// How a stud hand fares against every hand its up cards could hide: `unseen`
// is the bag as the seat sees it (its hand and every other up card out); the
// counts are said of the hidden hands (2 hidden cards, 3 with seven). The
// truncated percentage of them the hand beats; 0 when there are none.
int StudHoleStrengthPercent(const PokerHand& hand, const PokerHand& upCards, PokerCardBag unseen, long& better,
                            long& equal, long& worse);

// Whether an opponent's holdings lose to the seat's hand at least 99 % of
// the time (99.5 % with baseball's wild cards); never with no holdings.
bool StudBeatsNearlyEverything(long better, long equal, long worse, bool baseball);

// Baseball: 1 when the current seat pays to match the pot, 0 when it folds.
int UseBaseballMatchPotAI(PokerTableView& table, int cards);
// High chicago: the highest spade no seat shows (the two when every higher one shows).
void CalculateHighSpadeOutstanding(PokerTableView& table);
PokerCard HighSpadeOutstanding(PokerHand shown);

// Pass the trash: random betting for the current seat; the three hand
// positions `seat` passes (largest first); two different random discards
// (`discard`, seven flags) with the kept cards' order 0-4 (`order`, seven
// entries: -1 discarded); true for a high declaration.
int UsePassTheTrashAI(PokerTableView& table, int cards, int playersInPot, int playersLeft);
void UsePassTheTrashPassAI(PokerTableView& table, int seat, int* passIndices);
void UsePassTheTrashDiscardAI(PokerTableView& table, int seat, bool* discard, short* order);
bool UsePassTheTrashDeclareAI(PokerTableView& table, int seat);
