#pragma once
// Hands written as text: "Qh7c2dAs" (ranks 2-9, T, J, Q, K, A; suits c d
// h s; "--" an empty slot), up to six cards, empty slots after the text.

#include <array>

#include "games/studtable/StudTestCards.h"

inline std::array<CardValue, 7> FcpHand(const char* text) { return StudTextHand<7>(text); }
