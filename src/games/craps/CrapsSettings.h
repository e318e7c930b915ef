#pragma once
// The craps block of a player file: the table options and the two craps
// nets, 44 bytes big-endian. Decode never fails: a short block or a
// damaged byte reads as the defaults of that field (one log line).

#include <cstddef>
#include <cstdint>

#include "shell/Money.h"

constexpr size_t kCrapsSettingsSize = 44;
constexpr int kCrapsGameNumber = 4;

struct CrapsSettings {
    int8_t freeOdds = 1;  // 0-4: single, double, triple, five-times, ten-times odds
    int32_t useMaxOdds = 1;
    int32_t showBigDice = 1;
    int32_t dealerVoice = 1;
    int32_t autoRoll = 0;
    int32_t showContinueButton = 1;
    int32_t allBetsWorking = 0;
    Money regularNet{0, 0};
    Money tournamentNet{0, 0};
};

// The multiple of a free-odds choice; a choice outside 0-4 counts as double.
int CrapsFreeOddsMultiple(int choice);

// Reads the block; missing bytes keep their defaults.
CrapsSettings DecodeCrapsSettings(const uint8_t* block, size_t size);
// Writes all 44 bytes (the pad bytes as zeros).
void EncodeCrapsSettings(const CrapsSettings& settings, uint8_t* block);
// The block of a new player: the options' defaults and both nets zero.
void InitCrapsGameOptions(uint8_t* block);
// Zeroes both nets, leaving the options.
void InitCrapsGameStatistics(uint8_t* block);
