#pragma once
// What each video poker machine pays, in credits, for a hand's row.

#include "games/videopoker/VideoPokerHand.h"

constexpr int kVideoPokerMaxCredits = 5;

// Credits won by a hand of that row at 1 to 5 credits bet: the row's entry
// times the credits, a top hand at 5 credits its total, type 7 its own
// table. 0 for row -1, a row the machine lacks, credits outside 1-5 or an
// unknown type.
int GetVideoPokerPayout(int machineType, int handValue, int creditsBet);
// The row's entry per credit (type 7: its 1-credit row); 0 when out of range.
int GetVideoPokerPayPerCredit(int machineType, int handValue);
// The top hand's total at 5 credits where it is not 5 times its entry
// (types 0-6); 0 elsewhere.
int GetVideoPokerTopHandTotal(int machineType);
