#pragma once
// The casino's credit cards: the bank each level is reached at, and what the
// casino lends at each level.

#include <cstdint>

// A bank never holds more than this, in cents ($1,000,000,000.00).
constexpr int64_t kBankCeilingCents = 100000000000LL;
constexpr int32_t kBankCeilingDollars = 1000000000;
// The most a profile holds for a bank at its ceiling: what its
// money-on-the-table record can say, and all an empty bank could take.
constexpr int64_t kMostHeldCents = kBankCeilingCents;
// What a player starts with, and starts over with.
constexpr int32_t kStartingBankDollars = 5000;
// The bank after reaching a billion, and the level that goes with it.
constexpr int32_t kBillionResetDollars = 1000000;
constexpr int kBillionResetLevel = 4;

// Dollars at which level 0 to 6 is reached (level 0: the start).
int64_t CreditLevelThreshold(int level);
// The loan a player at that level may take: $2,500 at level 0, else the
// threshold of the level below.
int32_t LoanAmountForLevel(int level);
// The highest level whose threshold the bank's dollars reach, never below
// `from` (the current level) and at most 6.
int HighestCreditLevelFor(int64_t bankDollars, int from);
