#pragma once
// The game's figures played at the table itself: hands dealt, set by the
// house way and settled through PaiGowState and its bets.

#include "games/paigow/PaiGowOdds.h"
#include "shell/PlayerShellHooks.h"

// Player files that know only the plain table's block: for a table run
// away from the casino (the odds, the benchmark).
class PaiGowPlainTableHooks : public PlayerShellHooks {
public:
    int GetNumberOfGames() override;
    int GetSizeOfProductSpecificSettings() override;
    int GetSizeOfGameSettings(int game) override;
    void InitGameSettings(int game, char* block) override;
};

// Heads-up against the dealer, $10 a hand at a $10 table.
PaiGowMainBetResult SimulatePaiGowMainBetAtTable(long hands, int seed, bool lowStraightSecond);

struct PaiGowBankerResult {
    long rounds = 0;
    double returnPercent = 0;         // of the dollars the banker faced
    double standardErrorPercent = 0;
};
// Seat 0 banks, its hand set by the house way, against three $10 seats
// and the dealer's own stake at a $10 table.
PaiGowBankerResult SimulatePaiGowBanker(long rounds, int seed);
