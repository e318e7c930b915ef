#pragma once
// Whether a combination stands on a line, given the three symbols the line
// crosses (reels 0, 1, 2; -1 a blank). The first matching combination of a
// theme's table wins the line.

#include "games/slots/SlotCombo.h"

// True when the combination matches; a type-6 row without exactly three
// symbols is an internal error (logged) and never matches.
bool SlotComboMatches(const SlotCombo& combo, const int line[3]);
// Symbols of s0..s4 that are not empty.
int SlotComboSymbolCount(const SlotCombo& combo);
