#pragma once
// The horse-racing block of a player file, 12 bytes big-endian: whether
// the race announcer calls the races, then the regular net. Decode never
// fails: a short block reads as the defaults (one log line).

#include <cstddef>
#include <cstdint>

#include "shell/Money.h"

constexpr size_t kHorseRacingSettingsSize = 12;
constexpr int kHorseRacingGameNumber = 7;

struct HorseRacingSettings {
    int32_t useAnnouncer = 1;
    Money regularNet{0, 0};
};

HorseRacingSettings DecodeHorseRacingSettings(const uint8_t* block, size_t size);
void EncodeHorseRacingSettings(const HorseRacingSettings& settings, uint8_t* block);
// The announcer speaks only while the background music plays; the
// option itself is kept either way.
bool UseHorseAnnouncer(bool backgroundMusic, const HorseRacingSettings& settings);
// A new player's block: the announcer on, the net zero.
void InitHorseRacingGameOptions(uint8_t* block);
// Zeroes the net, keeping the announcer choice.
void InitHorseRacingGameStatistics(uint8_t* block);
