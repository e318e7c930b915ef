#pragma once
// The poker tournaments' constant tables: the eight events with their round
// schedules and prizes per buy-in level, the entry fees, the computer
// opponents who can be drawn for a seat, and the opponents' tournament play
// parameters. The lookups check every number they are given: a bad one logs
// an assertion and answers zeros or "", never reading past a table.

#include <cstdint>

#include "poker/ai/personality/PokerTournamentStrategyInfo.h"

constexpr int POKERTOURN_NUM_TOURNAMENTS = 8;
constexpr int POKERTOURN_NUM_BUYIN_LEVELS = 5;
constexpr int POKERTOURN_NUM_ROUNDS = 3;
constexpr int POKERTOURN_NUM_PLACES = 7;
constexpr int POKERTOURN_NUM_STRATEGY_LEVELS = 4;  // level 0 (no tournament play) and 1 to 3
constexpr int POKERTOURN_NUM_CHARACTERS = 33;
constexpr int POKERTOURN_NUM_TOURNAMENT_ONLY_CHARACTERS = 23;  // rows 0-22; rows 23-32 are the table regulars

enum PokerTournamentNumber : int {
    POKERTOURN_TEXAS_HOLDEM = 0,
    POKERTOURN_7STUD_HILO = 1,
    POKERTOURN_OMAHA_HILO = 2,
    POKERTOURN_LOWBALL = 3,
    POKERTOURN_TRIPLE_CROWN = 4,  // Omaha high-low, then seven-card stud, then Texas hold'em
    POKERTOURN_DRAW = 5,
    POKERTOURN_OMAHA = 6,
    POKERTOURN_7STUD = 7,
};

// One round's schedule: the minimum bet starts at `startingMinimumBet` and
// grows by `rise` every seventh hand; the maximum bet is twice the minimum.
struct PokerTournamentRound {
    int32_t hands;
    int32_t startingMinimumBet;
    int32_t rise;
    int32_t roundMark;  // 1 and 2 for the rounds that end on a hand count, 0 for the last
};

struct PokerTournament {
    const char* name;
    PokerTournamentRound rounds[POKERTOURN_NUM_BUYIN_LEVELS][POKERTOURN_NUM_ROUNDS];
    int32_t prizes[POKERTOURN_NUM_BUYIN_LEVELS][POKERTOURN_NUM_PLACES];  // dollars, places 1 to 7
};

// A computer opponent: rows 0-22 play only in tournaments and show shadow
// figure `id` (2 to 24); rows 23-32 are the regular table characters, `id`
// being their character number (19 to 28).
struct PokerTournamentCharacter {
    int32_t id;
    int32_t level;       // 1 to 3
    const char* nameID;  // string key of the display name
};

extern const PokerTournament PokerTournaments[POKERTOURN_NUM_TOURNAMENTS];
extern const int32_t PokerTournamentEntryFees[POKERTOURN_NUM_BUYIN_LEVELS];
extern const PokerTournamentCharacter PokerTournamentCharacters[POKERTOURN_NUM_CHARACTERS];
// [tournament][level][the eight numbers in PokerTournamentStrategyInfo order].
extern const int32_t pokerTournamentStrategyParams[POKERTOURN_NUM_TOURNAMENTS][POKERTOURN_NUM_STRATEGY_LEVELS][8];

// The opponents' parameters for a strategy level of 1 to 3. The triple crown
// plays each round under another game's numbers, so its caller passes the
// round its table is in: round 1 reads Omaha high-low, round 2 seven-card
// stud, any other round Texas hold'em. A bad tournament or level gives zeros.
void GetTournamentStrategyInfo(int tournament, int strategy, PokerTournamentStrategyInfo& info,
                               int tripleCrownRound);

// Copies the seven prizes (dollars) into prizes[0..6]; zeros for a bad
// tournament or buy-in level.
void PokerTournament_GetPrizeAmounts(int tournament, int buyInLevel, int* prizes);

// "1st" to "7th" from the string tables; "" for a place outside 1 to 7.
const char* PokerTournament_GetPlacementString(int place);

// Checked views of the tables for callers that hold plain numbers: a bad
// number logs an assertion and gives an all-zero record, 0 or "".
const char* PokerTournament_GetName(int tournament);
PokerTournamentRound PokerTournament_GetRound(int tournament, int buyInLevel, int round);  // round 1 to 3
int32_t PokerTournament_GetEntryFee(int buyInLevel);
PokerTournamentCharacter PokerTournament_GetCharacter(int row);
