#pragma once
// The stud home games' panels: the seven-card panel, the two-way question
// panel, the pass band and the turn numbers.

class FontLibrary;
class Pack;

void AddPokerHomePanelViews(Pack& pack, FontLibrary& fonts);
