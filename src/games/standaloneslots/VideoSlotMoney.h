#pragma once
// Credits and money at the stand-alone video slots' twelve denominations
// (5c, 10c, 25c, $1, $5, $10, $25, $50, $100, $250, $500, $1000), counted
// in 64 bits so that no amount is cut short.

#include <cstdint>

#include "shell/Money.h"

constexpr int kVideoSlotDenominations = 12;
constexpr int kVideoSlotDollarDenomination = 3;
constexpr int64_t kVideoSlotMaxCredits = 999999999;

// The casino's denomination word as an index: outside 0..11 gives $1 with
// one log line.
int CheckVideoSlotDenomination(int word);
// Cents of one credit; 0 for an index outside 0..11.
int64_t VideoSlotCentsPerCredit(int index);
// Whole dollars of one credit at indices 3 to 11; 0 (with a log line) else.
int VideoSlotCreditDollarValue(int index);
// Cents of one credit at indices 0 to 2; 0 (with a log line) else.
int VideoSlotCreditCentsValue(int index);
// Clamped to the money range (a meter's worth at $1000 can pass it).
Money VideoSlotCreditsToMoney(int64_t credits, int index);
// Whole credits the money buys (never negative).
int64_t VideoSlotMoneyToCredits(Money money, int index);
