#pragma once
// Which line a hold'em hand's players say, chosen apart from the saying so
// that the choice reads the table only through its view: a computer's line
// for its action, the pot-size codes of a win, the after-hand comment and
// the tournament's last word.

#include <functional>

#include "poker/table/holdem/PokerHoldemScriptSeats.h"

class PokerTableView;

// End-of-hand talk codes.
enum : int {
    kHoldemTalkNone = 0,
    kHoldemTalkFold = 1,
    kHoldemTalkCheck = 2,
    kHoldemTalkCall = 3,
    kHoldemTalkBet = 4,
    kHoldemTalkRaise = 5,
    kHoldemTalkAllIn = 6,
    kHoldemTalkWin = 7,
    kHoldemTalkWinningTournament = 8,
    kHoldemTalkSmallPot = 9,
    kHoldemTalkLargePot = 10,
    kHoldemTalkNoShowdown = 11,
    kHoldemTalkTie = 12,
    kHoldemTalkScoop = 13,
    // A suit split's both halves to one computer; its low half to a computer.
    kHoldemTalkScoopSuitSplit = 14,
    kHoldemTalkSplit = 15,
    kHoldemTalkTakeSuitSplit = 16,
};

// A pot of `chips` won alone by one seat: 10 above a large threshold, 9
// below a small one (both drawn afresh), else `otherwise`.
int HoldemPotSizeTalk(PokerTableView& table, long chips, int playersInPot, int otherwise);

// A computer's line for its action's talk code (1 fold to 6 all in).
PokerHoldemLine HoldemActionLine(PokerTableView& table, int talkCode, long potChips, int playersInPot,
                                 int cardsInWidow);

struct PokerHoldemSpoken {
    int seat = -1;  // -1: nobody speaks
    PokerHoldemLine line = PokerHoldemLine::kNone;
};

// The hands the after-hand talk calls good, by the category of a seat's own
// cards: a computer's (winner's or loser's) and the winning human's.
struct PokerGoodHands {
    PokerHandValueCategory computer = PokerHandValue::FullHouse;
    PokerHandValueCategory human = PokerHandValue::Flush;
};

// The after-hand comment for the talk code and its talker. In a tournament
// still running, a leading computer talker may claim the lead instead (the
// code becomes 8). `hasShadowOverride` says whether a seat's player stands
// in for another (null: none does).
PokerHoldemSpoken HoldemAfterHandLine(PokerTableView& table, int& talkCode, int talker,
                                      const std::function<bool(int seat)>& hasShadowOverride = {},
                                      PokerGoodHands good = {});

// The tournament's last word: the winning computer's, or a computer's to
// the human who won; nobody when no computer sits at the table.
PokerHoldemSpoken HoldemTournamentOverLine(PokerTableView& table, int winner);

// The tournament's winner once no hand is left: the seat with the largest
// bank, -2 when two share it; -1 while hands are left or outside one.
int HoldemTournamentWinner(PokerTableView& table);
