#pragma once
// Plain parts of a game's entry: its player counts and score text.

#include <cstddef>
#include <cstdint>
#include <string>

struct PlayerCounts {
    int32_t preferred;  // wanted; set from the host's preference
    int32_t min;        // fewest seats
    int32_t max;        // most seats
    int32_t minHumans;
    int32_t maxHumans;
    int32_t reserved;   // 0 in every game
    int32_t aiSeats;    // non-zero when computer characters may fill seats
};

// A score for display: above 999 as thousands, a comma and three digits
// ("%d,%03d", the thousands written whole), else "%d".
std::string FormatScoreText(int score);
// The same into a buffer of `size` bytes (12 hold any score); false when
// the buffer is null or too small.
bool FormatScoreString(int score, char* buffer, size_t size);
