#pragma once
// What the tournament lobby shows of the history: which chip (gold or
// silver) and which trophies stand for each tournament, which tournament a
// poker variant leads to, and which saved game is offered. Reads one half
// of the history (limit or no-limit), as the caller's view says.

#include "poker/tournament/PokerTournamentHistory.h"

namespace poker_lobby {

constexpr int kTournaments = 8;
constexpr int kSmallTrophyLevels = 4;  // levels 0-3; level 4 is the $50,000 table
constexpr int kExitButtonID = 16;

constexpr int kBackgroundView = 3205000;
constexpr int kFirstAwardView = 3205001;  // + level 0-4
constexpr int kGoldChipView = 3205006;    // + tournament
constexpr int kSilverChipView = 3205014;  // + tournament
constexpr int kSavedTextView = 3205022;
constexpr int kSmallTrophyTextView = 3205023;
constexpr int kHighlightView = 3205024;
constexpr int kGoldTrophyView = 3205026;    // + 4 t + level
constexpr int kSilverTrophyView = 3205058;  // + 4 t + level
constexpr int kExitView = 3205116;
constexpr int kChipRolloverSound = 3205114;
constexpr int kNoSavedGameCel = 5;

// Poker variant (0-6) to tournament; -1 for any other value.
int HotSpotOfVariant(int variant);
// The poker variant a tournament's table plays in `round` (the triple crown
// changes game each round).
int VariantOfTournament(int tournament, int round);

int NumTrophiesWon(const PokerTournamentHistory& history, int t);
bool HasWonSmallTrophy(const PokerTournamentHistory& history, int t);
bool IsGoldChip(const PokerTournamentHistory& history, int t);
int ChipView(const PokerTournamentHistory& history, int t);
int TrophyView(const PokerTournamentHistory& history, int t, int level);
// Cel of the saved-game text: the saved game's buy-in level, 5 for none.
int SavedTextCel(const PokerTournamentHistory& history, int t);

}  // namespace poker_lobby
