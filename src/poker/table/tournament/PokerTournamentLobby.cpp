/*
 * Turns the history record into the view and cel numbers the lobby draws, and maps poker variants
 * to tournaments and back. Nothing is stored here. One gold test serves both the chip and the
 * trophy views, so they change together.
 */
#include "poker/table/tournament/PokerTournamentLobby.h"

namespace poker_lobby {

// Undoes the table in VariantOfTournament: variant 1 gives tournament 6, whose variant is 1. No
// variant gives tournament 4, which plays three of them.
int HotSpotOfVariant(int variant) {
    static constexpr int kTournamentOfVariant[7] = {0, 6, 2, 7, 1, 5, 3};
    return variant >= 0 && variant < 7 ? kTournamentOfVariant[variant] : -1;
}

int VariantOfTournament(int tournament, int round) {
    static constexpr int kVariantOfTournament[kTournaments] = {0, 4, 2, 6, 2, 5, 1, 3};
    if (tournament < 0 || tournament >= kTournaments) return 0;
    // The triple crown: Omaha high-low, then seven-card stud, then Texas hold'em.
    if (tournament == 4) return round == 2 ? 3 : round == 3 ? 0 : 2;
    return kVariantOfTournament[tournament];
}

int NumTrophiesWon(const PokerTournamentHistory& history, int t) {
    int won = 0;
    for (int level = 0; level < kPokerTournamentLevels; ++level) won += history.WonTrophy(t, level) ? 1 : 0;
    return won;
}

bool HasWonSmallTrophy(const PokerTournamentHistory& history, int t) {
    for (int level = 0; level < kSmallTrophyLevels; ++level)
        if (history.WonTrophy(t, level)) return true;
    return false;
}

bool IsGoldChip(const PokerTournamentHistory& history, int t) {
    return NumTrophiesWon(history, t) == kPokerTournamentLevels;
}

int ChipView(const PokerTournamentHistory& history, int t) {
    return (IsGoldChip(history, t) ? kGoldChipView : kSilverChipView) + t;
}

// Each tournament has four views, so level must stay 0-3: level 4 would land on the next
// tournament's level 0.
int TrophyView(const PokerTournamentHistory& history, int t, int level) {
    return (IsGoldChip(history, t) ? kGoldTrophyView : kSilverTrophyView) + 4 * t + level;
}

int SavedTextCel(const PokerTournamentHistory& history, int t) {
    const int level = history.GetGameInProgress(t);
    // The game-in-progress word is the saved game's level.
    return level >= 0 && level < kPokerTournamentLevels ? level : kNoSavedGameCel;
}

}  // namespace poker_lobby
