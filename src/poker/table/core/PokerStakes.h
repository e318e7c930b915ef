#pragma once
// The arithmetic behind the pot display: which chip piles an amount going
// into the pot makes, and which text and numbers show the pot's total.
// Pure functions, so the table and its tests share them.

#include <cstdint>
#include <vector>

// One denomination of pot chip: its value in dollars and the first of its
// three cels in the chip-pile view.
struct PokerChipDenomination {
    int dollars;
    int celBase;
};
inline constexpr int kPokerChipDenominationCount = 15;
// Largest first.
extern const PokerChipDenomination kPokerChipDenominations[kPokerChipDenominationCount];

// The first cel of the pile of that denomination; -1 for an amount that is
// not one.
int ChipPileCelBase(int dollars);

// The piles laid for `dollars` going into a pot that already shows
// `pilesInUse` piles: the largest denomination that fits, again and again,
// stopping when the amount is used up or the pot holds 200 piles.
std::vector<int> ChipPileDenominations(int64_t dollars, int pilesInUse);

// Where a pot chip pile `size` pixels long lies along one axis between `low`
// and `high` (its far edge at most there): low plus the mean of two draws,
// which gathers the piles toward the middle. A pile that does not fit lies
// at `low` and draws nothing.
int PlaceChipPile(int low, int high, int size);

// The pot's text: the string key and its `count` numbers, millions first.
struct PokerPotText {
    const char* key;
    int count;
    int64_t parts[3];
};
PokerPotText ChoosePotText(int64_t dollars);
