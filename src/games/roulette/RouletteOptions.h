#pragma once
// The roulette block of a player file: 24 bytes, big-endian. Two option
// words (croupier voice, continue button), then the regular and the
// tournament net as Money.

#include <cstddef>
#include <cstdint>

#include "shell/Money.h"

constexpr size_t kRouletteBlockSize = 24;
constexpr size_t kRouletteStatsOffset = 8;

struct RouletteOptions {
    bool croupierVoice = true;
    bool showContinue = true;
    Money regularNet{0, 0};
    Money tournamentNet{0, 0};
};

// A null or short block gives the defaults (a short one with one log
// line); option words other than 0 and 1 count as the default.
RouletteOptions ReadRouletteBlock(const uint8_t* block, size_t size);
void WriteRouletteBlock(const RouletteOptions& options, uint8_t* block);
