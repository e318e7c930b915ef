#pragma once
// How the casino's computer characters (19 to 28) scale their bets: a
// multiplier for ordinary play, three for tournaments (in the pack, ahead,
// behind) and one for their last bet before going broke.

#include <cstdint>

struct AIBetPersonality {
    int16_t character;  // CIDEnum; -1 ends the table
    int16_t normal;
    int16_t inThePack;
    int16_t ahead;
    int16_t behind;
    int16_t reserved;
    float lastResort;
};

extern const AIBetPersonality aiBetPersonalities[];
// The row of a character, or null.
const AIBetPersonality* FindBetPersonality(int character);
