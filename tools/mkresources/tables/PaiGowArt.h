#pragma once
// Pai Gow's pictures and sound: the plain and Fortune felts, their circles'
// clickable shapes, the seven-card hands' cards, the dealer's deal to each
// hand, the count and seat markers, the hint mark and the deal sound.

#include "mkresources/core/Pack.h"

class FontLibrary;

void AddPaiGowViews(Pack& pack, FontLibrary& fonts);
void AddPaiGowSounds(Pack& pack);
