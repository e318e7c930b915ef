#pragma once
// The baccarat block of a player file: 24 bytes, big-endian. Two option
// words (dealer voice, continue button) and then the regular and the
// tournament net.

#include <cstddef>
#include <cstdint>

#include "shell/Money.h"

constexpr size_t kBaccaratBlockSize = 24;
constexpr size_t kBaccaratStatsOffset = 8;

struct BaccaratOptions {
    bool dealerVoice = true;
    bool showContinue = true;
    Money regularNet{0, 0};
    Money tournamentNet{0, 0};
};

// Reads what there is of a block: missing bytes take the defaults, any
// non-zero option word counts as on and the nets are normalised.
BaccaratOptions ReadBaccaratBlock(const uint8_t* block, size_t size);
// Writes all 24 bytes.
void WriteBaccaratBlock(const BaccaratOptions& options, uint8_t* block);
