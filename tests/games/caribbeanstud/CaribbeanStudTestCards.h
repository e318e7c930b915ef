#pragma once
// Hands written as text: "AhKc9d5s2c" (ranks 2-9, T, J, Q, K, A; suits c d h s).

#include <array>

#include "games/studtable/StudTestCards.h"

inline CardValue CsCard(const char* text) { return StudTextCard(text); }

inline std::array<CardValue, 5> CsHand(const char* text) { return StudTextHand<5>(text); }
