#pragma once
// The poker tournament lobby: its room, the eight tournament chips (gold
// and silver), the exit button, the highlight, the texts under the chips,
// the trophies, the award loops and the chip rollover sound.

class FontLibrary;
class Pack;

void AddPokerTournamentLobbyViews(Pack& pack, FontLibrary& fonts);
void AddPokerTournamentLobbySounds(Pack& pack);
