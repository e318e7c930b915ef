#pragma once
// The engine's sound front end (zebShell's sound and song operations, in
// zebSoundFrontEnd.cpp) and its medley table.

#include <cstdint>

// Medleys: {medley number, its songs..., -1}; at most 19 songs a row. A row
// whose number is -1 ends the table.
inline constexpr int kShellMedleyRow = 20;
extern const int32_t arShellMedlies[][kShellMedleyRow];

// The songs of a medley number (ended by -1), or null when the number is
// not a medley.
const int32_t* FindShellMedley(int id);

// The priority that plays while sound effects are switched off.
inline constexpr int kAlwaysPlaysPriority = 11;
