#pragma once
// The multi-hand video poker machine (game 18): a dark glass cabinet with
// chrome trim, the 7 x 7 grid of small hands, the main hand, pay tables lit
// row by row, LED readouts, lit machine buttons, the bill slot and its
// sounds.

class Pack;
class FontLibrary;

void AddVPMultiViews(Pack& pack, FontLibrary& fonts);
void AddVPMultiSounds(Pack& pack);
