#pragma once
// The stack of chips drawn in front of a seat's character: whole dollars
// broken into chips greedily, largest first, at most 30 chips, each with the
// cel of view 4010 that pictures it and its place relative to the character.
// The table furniture draws the stack; this only decides it.

#include <cstdint>
#include <vector>

constexpr int kChipDenominations = 17;
constexpr int kMaxChipsInStack = 30;
constexpr int kChipView = 4010;

// Dollars of denomination index 0 (100,000,000) to 16 (1).
int32_t ChipDenomination(int index);

struct ChipPlacement {
    int denomination;  // index 0 to 16
    int cel;           // of view kChipView
    int dx, dy;        // from the character's position
    int priority;
};

// The chips of an amount of dollars (cents are never drawn); none for 0 or
// less. Cels of the middle denominations vary by a draw of random(3).
std::vector<ChipPlacement> SplitIntoChips(int64_t dollars);
