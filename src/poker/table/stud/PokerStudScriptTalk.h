#pragma once
// Which line a stud hand's players say and which hints the human reads,
// chosen apart from the saying so the choice can be tested on its own: a
// computer's line for its action (the raise lines read the seat's up cards),
// the pair-catch remark of fourth street, and the human's two hint lines.

#include <string>

#include "poker/PokerHand.h"
#include "poker/table/holdem/PokerHoldemScriptSeats.h"

class PokerTableView;

// What a stud line depends on besides the talk code.
struct PokerStudLineFacts {
    int gameNumber = 1;      // 1 seven-card stud, 2 five-card stud, 7 pass the trash
    int variant = 3;         // the rule set (4 and 11 stud high-low, 18 murder)
    bool highLow = false;    // the pot splits high and low
    bool baseball = false;   // baseball's wild cards
    bool wildCards = false;  // any wild cards
    int cards = 3;           // cards in each hand so far
    PokerHand showing;       // the seat's up cards
};

// The street whose betting round ends the hand.
bool StudFinalStreet(const PokerStudLineFacts& facts);
// A computer's line for its action's talk code (1 fold to 6 all in).
PokerHoldemLine StudActionLine(PokerTableView& table, int talkCode, long potChips, int playersInPot,
                               const PokerStudLineFacts& facts);
// The raise line: the first of the raise rules that holds.
PokerHoldemLine StudRaiseLine(const PokerStudLineFacts& facts);
PokerHoldemLine StudCallLine(const PokerStudLineFacts& facts);
// A pair showing on fourth street in a high-only game without baseball's
// wild cards earns one remark a street.
bool StudPairCatch(const PokerStudLineFacts& facts, bool remarkedThisStreet);

// The human's two hint lines' keys ("" for an empty line).
struct PokerStudHintKeys {
    std::string line1, line2;
};
PokerStudHintKeys StudHintKeys(bool highLow, bool homeRules, int cards);
