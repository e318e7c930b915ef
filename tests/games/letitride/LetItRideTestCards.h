#pragma once
// Hands written as text: "Th9c4d" (ranks 2-9, T, J, Q, K, A; suits c d h s),
// up to five cards; the rest of the array stays empty.

#include <array>
#include <cstring>

#include "games/studtable/StudTestCards.h"

inline std::array<CardValue, 5> LirHand(const char* text) { return StudTextHand<5>(text); }
inline int LirCount(const char* text) { return static_cast<int>(std::strlen(text) / 2); }
