#pragma once
// The saved-game dialog's parts, the high-score board, the rewards tag and
// its sounds.

class FontLibrary;
class Pack;

void AddSavesScoresRewardsViews(Pack& pack, FontLibrary& fonts);
void AddRewardsTagSounds(Pack& pack);
