#pragma once
// Hands written as text: "Qh7c2d" (ranks 2-9, T, J, Q, K, A; suits c d h s).

#include <array>

#include "games/studtable/StudTestCards.h"

inline std::array<CardValue, 3> TcpHand(const char* text) { return StudTextHand<3>(text); }
