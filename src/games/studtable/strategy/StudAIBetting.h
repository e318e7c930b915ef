#pragma once
// What a stud table's computer seat reads before it bets: the table's
// limits, the seat's bank, character and streak, and in a tournament the
// standing. The betting rules that take these are pure; the readers below
// fill them from the live table.

class CasinoPlayer;

struct StudSeatBetting {
    int minBet = 0;
    int maxBet = 0;
    int bankDollars = 0;
    int charMultiplier = 1;
    int winStreak = 0;
};

struct StudTournamentStanding {
    int length = 0;       // hands in the tournament
    int hand = 0;         // the current hand
    int highestBank = 0;  // the highest bank at the table
    bool needComeback = false;
};

StudSeatBetting StudReadSeatBetting(CasinoPlayer& player);
// The tournament's standing for the player's seat in `standing`; null
// outside a tournament.
const StudTournamentStanding* StudReadTournamentStanding(CasinoPlayer& player, StudTournamentStanding& standing);
// The tournament standings for a seat; false without a player or a room.
bool StudSeatNeedsComeback(CasinoPlayer* player);
bool StudSeatExtendsLead(CasinoPlayer* player);
// The game-wide random source in the rules' form.
int StudAIRandom(int n);
