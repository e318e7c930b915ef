#pragma once
// The poker block of a player file: 24 bytes, big-endian. The options part
// (the seats at the table when the options were made, two reserved bytes,
// the tutor's character) then the statistics part (the saved game-play and
// tournament nets as Money).

#include <cstddef>
#include <cstdint>

#include "shell/Money.h"

constexpr size_t kPokerBlockSize = 24;
constexpr size_t kPokerStatsOffset = 8;
constexpr size_t kPokerTutorialCharacterOffset = 4;

struct PokerGameSettings {
    uint16_t seats = 8;
    // Kept as read: nothing writes it.
    uint16_t reserved = 0;
    int32_t tutorialCharacter = 0;
    Money gamePlayNet{0, 0};
    Money tournamentNet{0, 0};
};

// A null block gives `defaults`. A block of another size gives `defaults`
// with one log line; so does a damaged one (a seat count other than 7 or 8,
// a character number no character has, cents beyond a dollar), field by
// field: the sound fields are kept.
PokerGameSettings ReadPokerBlock(const uint8_t* block, size_t size, const PokerGameSettings& defaults);
void WritePokerBlock(const PokerGameSettings& settings, uint8_t* block);
