#pragma once
// A stud table's block of a player file, big-endian: the game's option
// words (the first two are always the dealer voice and the continue
// button), then the regular and the tournament net as Money (8 bytes each).

#include <cstddef>
#include <cstdint>

#include "games/studtable/rules/StudTableSetup.h"
#include "shell/Money.h"

constexpr int kStudDealerVoiceOption = 0;
constexpr int kStudContinueOption = 1;

struct StudBlock {
    int32_t options[kStudMaxOptionWords] = {};
    Money regularNet{0, 0};
    Money tournamentNet{0, 0};
};

// The table's default block: its option defaults and both nets zero.
StudBlock DefaultStudBlock(const StudTableSetup& spec);
// Reads what there is of a block: a block shorter than the table's gives
// the defaults for what it lacks (one log line); a null block gives the
// defaults; the nets are normalised.
StudBlock ReadStudBlock(const StudTableSetup& spec, const uint8_t* data, size_t size);
// Writes spec.BlockSize() bytes.
void WriteStudBlock(const StudTableSetup& spec, const StudBlock& block, uint8_t* out);
