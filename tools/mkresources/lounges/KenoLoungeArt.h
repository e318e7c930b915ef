#pragma once
// The keno lounge: the room, the board with its rack and clock, the balls,
// the game number digits, the hands holding a ticket, and its sounds.

class Pack;
class FontLibrary;

void AddKenoLoungeViews(Pack& pack, FontLibrary& fonts);
void AddKenoLoungeSounds(Pack& pack);
