#pragma once
// The double-zero wheel and its layout: 38 pockets (37 is 00), the 161
// bets with the numbers each covers, what each pays, the wheel's order of
// pockets and the computer players' classes of bet. Everything here is pure.

#include <array>
#include <cstdint>
#include <vector>

#include "shell/Money.h"

constexpr int kRoulettePockets = 38;
constexpr int kRouletteDoubleZero = 37;
constexpr int kRouletteBets = 161;
constexpr int kRouletteWinnersRow = 20;
constexpr int kRouletteWheelCels = 114;

bool RouletteIsRed(int pocket);
bool RouletteIsBlack(int pocket);

// The pockets a bet covers, in rising order (00 last); empty out of range.
std::vector<int> RouletteCoverage(int bet);
// Row p: the bets pocket p wins, ended by -1; built from the coverage.
using RouletteWinnersTable = std::array<std::array<int32_t, kRouletteWinnersRow>, kRoulettePockets>;
const RouletteWinnersTable& RouletteWinners();
bool RouletteBetWins(int bet, int pocket);

// Payout class 0 to 7 and its multiplier (35, 17, 11, 8, 6, 5, 2, 1).
int RoulettePayoutClass(int bet);
int RoulettePayoutMultiplier(int bet);
// What a won stake brings back: the stake and its winnings at
// numerator:denominator (exact, in cents), winnings and the whole each at most a billion dollars.
Money RouletteAmountBack(Money stake, int numerator, int denominator = 1);

// The pocket shown by wheel cel c (three cels per pocket); -1 out of range.
int RoulettePocketOfCel(int cel);
// The pocket at place i of the wheel (0 to 37).
int RouletteWheelPocket(int index);
// Draws the stop cel: each resting cel (c mod 3 = 2) alike.
int RouletteDrawStopCel();

// The computer players' classes of bet (0 to 15) and their names.
int RouletteAIBetClass(int bet);
const char* RouletteAIBetClassName(int betClass);

// The pocket's name as called: "0", "00" or the number.
const char* RoulettePocketName(int pocket);
