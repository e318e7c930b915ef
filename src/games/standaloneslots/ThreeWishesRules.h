#pragma once
// The multiplier machine's rules: three symbols in one column win when all
// three match; three of symbol 7 pay nothing but award a multiplier (2 to
// 25 times) for the next spin. The art draws its 7 x 3 pay table from these
// same tables.

#include <array>
#include <cstdint>

constexpr int kThreeWishesSymbols = 8;
constexpr int kThreeWishesIcons = 3;
constexpr int kThreeWishesMultiplierSymbol = 7;
constexpr int kThreeWishesMaxBet = 3;
constexpr int kThreeWishesDraws = 100000;
constexpr int kThreeWishesNoMultiplier = -1;
constexpr int kThreeWishesMultipliers = 6;

// Outcomes of three of each symbol in 100,000 draws.
constexpr std::array<int, kThreeWishesSymbols> kThreeWishesWinCounts = {10, 20, 100, 500, 1000, 3500, 8500, 20000};
// Credits paid for three of a symbol 0 to 6, by bet 1 to 3.
constexpr std::array<std::array<int, kThreeWishesMaxBet>, 7> kThreeWishesWinAmounts = {{
    {200, 500, 1500}, {100, 250, 500}, {25, 50, 75}, {18, 36, 54}, {14, 28, 42}, {5, 10, 15}, {2, 4, 6}}};
// Multiplier chances in 100,000 and their factors.
constexpr std::array<int, kThreeWishesMultipliers> kThreeWishesMultiplierCounts = {52000, 30000, 10000, 5000, 2000, 1000};
constexpr std::array<int, kThreeWishesMultipliers> kThreeWishesMultiplierFactors = {2, 3, 5, 7, 10, 25};

using ThreeWishesIcons = std::array<int, kThreeWishesIcons>;

// The symbol of three for a draw r in 0..99,999, or -1 for a losing spin.
int ThreeWishesWinningSymbolOfDraw(int r);
// Three symbols that are never all equal.
ThreeWishesIcons ThreeWishesLosingCombination();
ThreeWishesIcons ThreeWishesDrawIcons();
// The multiplier index 0 to 5 for a draw r in 0..99,999.
int ThreeWishesMultiplierOfDraw(int r);
int ThreeWishesDrawMultiplier();
bool ThreeWishesAllEqual(const ThreeWishesIcons& icons);
// Credits three icons pay at a bet with a multiplier index (or none).
int64_t ThreeWishesSpinPay(const ThreeWishesIcons& icons, int bet, int multiplier);
