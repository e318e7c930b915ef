/*
 * Builds the constant tournament tables and answers checked lookups into them. Tournament, buy-in
 * level and character numbers count from 0 and index the tables directly, while rounds and places
 * count from 1 and are shifted down at the read. Each lookup tests its numbers first and falls
 * back to zeros or an empty string, so a failed check never reaches a table. Nothing here changes
 * after it is built, so the lookups need no setup call and can run in any order.
 */
#include "poker/ai/personality/PokerTournamentTables.h"

#include "platform/resources/StringManager.h"
#include "poker/PokerAssert.h"

namespace {

// Every tournament plays the same schedule and pays the same prizes; only
// the game differs.
constexpr PokerTournamentRound kSchedule[POKERTOURN_NUM_BUYIN_LEVELS][POKERTOURN_NUM_ROUNDS] = {
    {{14, 5, 5, 1}, {28, 20, 10, 2}, {1000, 100, 100, 0}},
    {{14, 25, 25, 1}, {28, 100, 50, 2}, {1000, 500, 500, 0}},
    {{14, 50, 50, 1}, {28, 200, 100, 2}, {1000, 1000, 1000, 0}},
    {{14, 125, 125, 1}, {28, 500, 250, 2}, {1000, 2500, 2500, 0}},
    {{14, 250, 250, 1}, {28, 1000, 500, 2}, {1000, 5000, 5000, 0}},
};

// Each row is a multiple of the entry fee at the same level: 30, 10 and 5 times for the first
// three places, and the fee itself back for places 4 to 7. Level 1 costs 5000 and so pays 150000,
// 50000, 25000 and then 5000 four times. A changed fee needs its row here changed too, since
// nothing computes one from the other.
constexpr int32_t kPrizes[POKERTOURN_NUM_BUYIN_LEVELS][POKERTOURN_NUM_PLACES] = {
    {30000, 10000, 5000, 1000, 1000, 1000, 1000},
    {150000, 50000, 25000, 5000, 5000, 5000, 5000},
    {300000, 100000, 50000, 10000, 10000, 10000, 10000},
    {750000, 250000, 125000, 25000, 25000, 25000, 25000},
    {1500000, 500000, 250000, 50000, 50000, 50000, 50000},
};

// Runs at compile time to fill the constant table of events. Only the pointer to the name is kept,
// so pass a string literal.
constexpr PokerTournament Tournament(const char* name) {
    PokerTournament t{};
    t.name = name;
    // Built-in arrays cannot be assigned whole, so the shared schedule and prizes are copied
    // element by element into the event's own arrays.
    for (int level = 0; level < POKERTOURN_NUM_BUYIN_LEVELS; ++level) {
        for (int round = 0; round < POKERTOURN_NUM_ROUNDS; ++round) t.rounds[level][round] = kSchedule[level][round];
        for (int place = 0; place < POKERTOURN_NUM_PLACES; ++place) t.prizes[level][place] = kPrizes[level][place];
    }
    return t;
}

// The place texts, 1st to 7th.
const char* const kPlacementKeys[POKERTOURN_NUM_PLACES] = {
    "SID_POKERTOURNAMENT_1ST", "SID_POKERTOURNAMENT_2ND", "SID_POKERTOURNAMENT_3RD", "SID_POKERTOURNAMENT_4TH",
    "SID_POKERTOURNAMENT_5TH", "SID_POKERTOURNAMENT_6TH", "SID_POKERTOURNAMENT_7TH",
};

// Returns the outcome of the check, so callers can both report a bad number and branch on it. 0 to
// 7 pass; -1 and 8 fail.
bool IsTournament(int tournament) {
    return PokerCheck(0 <= tournament && tournament < POKERTOURN_NUM_TOURNAMENTS,
                      "(0<=tournament) && (tournament<POKERTOURN_NUM_TOURNAMENTS)");
}

bool IsBuyInLevel(int buyInLevel) {
    return PokerCheck(0 <= buyInLevel && buyInLevel < POKERTOURN_NUM_BUYIN_LEVELS,
                      "(0<=buyInLevel) && (buyInLevel<POKERTOURN_NUM_BUYIN_LEVELS)");
}

// The tournament whose numbers the triple crown plays in that round.
int TripleCrownRoundTournament(int round) {
    // The result is never the triple crown itself, whose own parameter rows are all zeros. The
    // default takes round 3 and every unexpected number, so the round needs no range check.
    switch (round) {
        case 1: return POKERTOURN_OMAHA_HILO;
        case 2: return POKERTOURN_7STUD;
        default: return POKERTOURN_TEXAS_HOLDEM;
    }
}

}  // namespace

// Position is the tournament number, so the order must match PokerTournamentNumber. These names
// are plain text, unlike the characters' and places' names, which are string keys.
constexpr PokerTournament PokerTournaments[POKERTOURN_NUM_TOURNAMENTS] = {
    Tournament("Texas Hold'em"), Tournament("7 Card Stud Hi-Lo"), Tournament("Omaha Hold'em Hi-Lo"),
    Tournament("5 Card Lowball"), Tournament("triple crown"),     Tournament("5 Card Draw"),
    Tournament("Omaha Hold'em"),  Tournament("7 Card Stud"),
};

const int32_t PokerTournamentEntryFees[POKERTOURN_NUM_BUYIN_LEVELS] = {1000, 5000, 10000, 25000, 50000};

// Rows 0-22 show shadow figures 2-24 and carry names of their own; rows
// 23-32 are the table regulars under their usual names.
const PokerTournamentCharacter PokerTournamentCharacters[POKERTOURN_NUM_CHARACTERS] = {
    {2, 1, "SID_POKERTOURNAMENT_PLAYER_00"},  {3, 3, "SID_POKERTOURNAMENT_PLAYER_01"},
    {4, 2, "SID_POKERTOURNAMENT_PLAYER_02"},  {5, 2, "SID_POKERTOURNAMENT_PLAYER_03"},
    {6, 2, "SID_POKERTOURNAMENT_PLAYER_04"},  {7, 2, "SID_POKERTOURNAMENT_PLAYER_05"},
    {8, 2, "SID_POKERTOURNAMENT_PLAYER_06"},  {9, 3, "SID_POKERTOURNAMENT_PLAYER_07"},
    {10, 2, "SID_POKERTOURNAMENT_PLAYER_08"}, {11, 2, "SID_POKERTOURNAMENT_PLAYER_09"},
    {12, 3, "SID_POKERTOURNAMENT_PLAYER_10"}, {13, 2, "SID_POKERTOURNAMENT_PLAYER_11"},
    {14, 3, "SID_POKERTOURNAMENT_PLAYER_12"}, {15, 1, "SID_POKERTOURNAMENT_PLAYER_13"},
    {16, 3, "SID_POKERTOURNAMENT_PLAYER_14"}, {17, 1, "SID_POKERTOURNAMENT_PLAYER_15"},
    {18, 2, "SID_POKERTOURNAMENT_PLAYER_16"}, {19, 1, "SID_POKERTOURNAMENT_PLAYER_17"},
    {20, 3, "SID_POKERTOURNAMENT_PLAYER_18"}, {21, 2, "SID_POKERTOURNAMENT_PLAYER_19"},
    {22, 3, "SID_POKERTOURNAMENT_PLAYER_20"}, {23, 2, "SID_POKERTOURNAMENT_PLAYER_21"},
    {24, 2, "SID_POKERTOURNAMENT_PLAYER_22"},
    {19, 2, "SID_SHELL_VINCENT"},             {20, 2, "SID_SHELL_WALLACE"},
    {21, 1, "SID_SHELL_XIMENA"},              {22, 1, "SID_SHELL_YORICK"},
    {23, 2, "SID_SHELL_ZELDA"},               {24, 1, "SID_SHELL_AMBROSE"},
    {25, 1, "SID_SHELL_BERNADETTE"},          {26, 2, "SID_SHELL_CLEMENT"},
    {27, 2, "SID_SHELL_DESMOND"},             {28, 2, "SID_SHELL_EUGENIA"},
};

// Order of each row: pre-flop call, call, call percentage, feeling lucky,
// raise, bluff thresholds, raise and bluff strengths. Level 0 is the
// absence of tournament play; the triple crown borrows other rows.
const int32_t pokerTournamentStrategyParams[POKERTOURN_NUM_TOURNAMENTS][POKERTOURN_NUM_STRATEGY_LEVELS][8] = {
    {  // Texas hold'em
        {0, 0, 0, 0, 0, 0, 0, 0},
        {30, 30, 0, 0, 16, 16, 0, 0},
        {60, 5, 1, 0, 30, 30, 25, 5},
        {80, 120, 5, 8, 10, 75, 0, 31},
    },
    {  // seven-card stud high-low
        {0, 0, 0, 0, 0, 0, 0, 0},
        {-30, 22, 0, 0, 15, 13, 0, 0},
        {-10, 5, 1, 0, 29, 28, 24, 5},
        {330, 125, 5, 8, 9, 70, 0, 29},
    },
    {  // Omaha hold'em high-low
        {0, 0, 0, 0, 0, 0, 0, 0},
        {-25, 25, 0, 0, 17, 15, 0, 0},
        {-12, 5, 1, 0, 28, 30, 24, 5},
        {14, 105, 5, 8, 11, 74, 0, 30},
    },
    {  // lowball
        {0, 0, 0, 0, 0, 0, 0, 0},
        {165, 35, 0, 0, 22, 16, 2, 0},
        {125, 5, 1, 0, 38, 30, 29, 5},
        {620, 115, 5, 8, 12, 90, 0, 38},
    },
    {  // triple crown
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
        {0, 0, 0, 0, 0, 0, 0, 0},
    },
    {  // five-card draw
        {0, 0, 0, 0, 0, 0, 0, 0},
        {125, 15, 0, 0, 20, 16, 1, 0},
        {82, 5, 1, 0, 38, 30, 29, 5},
        {410, 100, 5, 8, 11, 90, 0, 35},
    },
    {  // Omaha hold'em
        {0, 0, 0, 0, 0, 0, 0, 0},
        {-45, 24, 0, 0, 17, 16, 0, 0},
        {-12, 5, 1, 0, 31, 30, 26, 5},
        {13, 104, 5, 8, 10, 76, 0, 31},
    },
    {  // seven-card stud
        {0, 0, 0, 0, 0, 0, 0, 0},
        {-30, 23, 0, 0, 17, 16, 0, 0},
        {-10, 5, 1, 0, 34, 30, 27, 5},
        {105, 101, 5, 8, 10, 80, 0, 32},
    },
};

// The round matters only for the triple crown; other tournaments ignore it.
void GetTournamentStrategyInfo(int tournament, int strategy, PokerTournamentStrategyInfo& info,
                               int tripleCrownRound) {
    // Cleared before the checks so that the early return leaves zeros and not the caller's old
    // values.
    info = PokerTournamentStrategyInfo{};
    const bool goodTournament = IsTournament(tournament);
    // Both checks run before either result is tested, so two bad numbers are both reported. Level
    // 0 has a row of zeros in the table but is refused here.
    const bool goodStrategy = PokerCheck(1 <= strategy && strategy <= 3, "(1<=strategy) && (strategy<=3)");
    if (!goodTournament || !goodStrategy) return;
    // For example, the triple crown at strategy 2 in round 2 reads the seven-card stud row -10, 5,
    // 1, 0, 34, 30, 27, 5.
    const int t = tournament == POKERTOURN_TRIPLE_CROWN ? TripleCrownRoundTournament(tripleCrownRound) : tournament;
    const int32_t* row = pokerTournamentStrategyParams[t][strategy];
    // The columns are matched to the fields by position alone, so a reordered table column must be
    // moved here as well.
    info.PreFlopCallThreshold = row[0];
    info.CallThreshold = row[1];
    info.CallPercentage = row[2];
    info.FeelingLuckyThreshold = row[3];
    info.RaiseThreshold = row[4];
    info.BluffThreshold = row[5];
    info.RaiseStrength = row[6];
    info.BluffStrength = row[7];
}

// The caller's array must have room for seven values; a null pointer is reported and nothing is
// written.
void PokerTournament_GetPrizeAmounts(int tournament, int buyInLevel, int* prizes) {
    if (!PokerCheck(prizes != nullptr, "prizes")) return;
    const bool good = IsTournament(tournament) && IsBuyInLevel(buyInLevel);
    // All seven entries are written even after a failed check, and the table is read only when
    // both numbers are good.
    for (int place = 0; place < POKERTOURN_NUM_PLACES; ++place)
        prizes[place] = good ? PokerTournaments[tournament].prizes[buyInLevel][place] : 0;
}

// Place 1 uses the first key and place 7 the last, index 6.
const char* PokerTournament_GetPlacementString(int place) {
    if (!PokerCheck(1 <= place && place <= POKERTOURN_NUM_PLACES, "(1<=place) && (place<=7)")) return "";
    return StringMan().GetString(kPlacementKeys[place - 1]);
}

const char* PokerTournament_GetName(int tournament) {
    return IsTournament(tournament) ? PokerTournaments[tournament].name : "";
}

// The level counts from 0 but the round from 1: level 1, round 2 gives 28 hands starting at 100
// and rising by 50. The checks stop at the first failure, so only that one is reported.
PokerTournamentRound PokerTournament_GetRound(int tournament, int buyInLevel, int round) {
    const bool good = IsTournament(tournament) && IsBuyInLevel(buyInLevel) &&
                      PokerCheck(1 <= round && round <= POKERTOURN_NUM_ROUNDS, "(1<=round) && (round<=3)");
    return good ? PokerTournaments[tournament].rounds[buyInLevel][round - 1] : PokerTournamentRound{};
}

// The lowest real fee is 1000, so 0 can only mean a bad level.
int32_t PokerTournament_GetEntryFee(int buyInLevel) {
    return IsBuyInLevel(buyInLevel) ? PokerTournamentEntryFees[buyInLevel] : 0;
}

// Look characters up by row, not by id, because the ids overlap: rows 17 and 23 both hold id 19
// but differ in name and level. A bad row gives level 0, which no real row has, and an empty key
// instead of a null one.
PokerTournamentCharacter PokerTournament_GetCharacter(int row) {
    if (!PokerCheck(0 <= row && row < POKERTOURN_NUM_CHARACTERS, "(0<=row) && (row<POKERTOURN_NUM_CHARACTERS)"))
        return PokerTournamentCharacter{0, 0, ""};
    return PokerTournamentCharacters[row];
}
