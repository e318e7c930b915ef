#pragma once
// A poker tournament's running state and the rules that move it on: the
// schedule of minimum bets, the count of hands and rounds, the standings
// (win order), the prizes, and the running state copied into and out of the
// history's record of a tournament in progress. Pure code: the table feeds it seat banks and
// reads back numbers; nothing here touches a window, a file or a player.
//
// Seats are 0 to 6. The win order lists seats by elimination: entry 0 is
// seventh place, entry 6 first place, -1 a free entry.

#include <cstdint>

#include "poker/tournament/PokerTournamentHistory.h"

constexpr int POKERTOURN_NUM_SEATS = 7;
constexpr int POKERTOURN_NUM_RECORDS = 33;  // one per row of PokerTournamentCharacters
constexpr int POKERTOURN_ROUND1_HANDS = 14;  // hands played when round 1 is over
constexpr int POKERTOURN_ROUND2_HANDS = 42;  // ... and round 2
constexpr int POKERTOURN_RISE_EVERY = 7;     // the minimum bet rises at hands 8, 15, 22, ... of a round

// The running tournament as the table keeps it between hands.
struct PokerTournamentProgress {
    int32_t lastMinimumBet = 0;
    int32_t lastRiseHand = -1;  // hand in round at which the minimum last rose
    int32_t tournament = 0;     // 0-7
    int32_t buyInIndex = 0;     // 0-4
    int32_t currentRound = 1;   // 1-3
    int32_t handsPlayed = 0;    // in the whole tournament
    int32_t newRoundPending = 0;
    int32_t handInRound[3] = {1, 1, 1};
    int32_t roundSetUp[3] = {0, 0, 0};
    int32_t humanForfeited = 0;
    int32_t winOrder[POKERTOURN_NUM_SEATS] = {-1, -1, -1, -1, -1, -1, -1};
    int32_t eliminationHand = -1;  // tournament hand at which the human went broke (14 + h in round 2)
    int32_t humanNotAdvanced = 0;
    // The opponents: a record per character and the record seated in each
    // seat. A record's `eliminated` flag marks a character who advanced with
    // the human from his table and may join him again in round 3; its
    // `primaryStrategy` is the strategy slot 0-7.
    AITournamentPlayerRecord records[POKERTOURN_NUM_RECORDS];
    int32_t seatRecord[POKERTOURN_NUM_SEATS] = {-1, -1, -1, -1, -1, -1, -1};
};

// ---- Schedule -------------------------------------------------------------

// 1,000, 5,000, 10,000, 25,000 or 50,000 for buy-in index 0-4 (a bad index
// logs and answers 0).
int32_t PokerTournament_BuyIn(int buyInIndex);

// The minimum bet of the current hand. It rises at hands 8, 15, 22, ... of a
// round; asking twice in one hand raises it once. `stakesRaised` (may be
// null) says whether this hand plays at raised stakes.
int32_t PokerTournament_MinimumBet(PokerTournamentProgress& progress, bool* stakesRaised);

// Hand in round of the current round.
int32_t PokerTournament_CurrentHand(const PokerTournamentProgress& progress);

// Counts one played hand: after 14 and 42 hands the next round starts at
// hand 1. Eliminations are the caller's (AddToWinOrder for each broke seat).
void PokerTournament_CountHand(PokerTournamentProgress& progress);

// True when hands played is 14 or 42: a round has just ended.
bool PokerTournament_RoundJustEnded(const PokerTournamentProgress& progress);

// 1 a round has just ended, else 4 the tournament is over, else 3.
int PokerTournament_Situation(const PokerTournamentProgress& progress, bool tournamentOver);

// The tournament hand of hand h of the current round (14 + h in round 2,
// 42 + h in round 3).
int32_t PokerTournament_TournamentHand(int round, int handInRound);

// ---- Standings --------------------------------------------------------------

struct TournamentWinRecord {
    int32_t bank;
    int32_t seat;
};

// Sorts by bank, largest first; equal banks keep their order.
void SortWinRecords(TournamentWinRecord* records, int count);

// Lists the seat in the first free entry; with six listed the one seat left
// takes first place. A seat already listed stays where it is. A full order
// is refused (false, logged): nobody's place is overwritten.
bool AddToWinOrder(int32_t (&winOrder)[POKERTOURN_NUM_SEATS], int seat);

// Lists every seat whose bank is below 1 (a bank of 0 is out, 1 is not).
void PokerTournament_ListBrokeSeats(int32_t (&winOrder)[POKERTOURN_NUM_SEATS],
                                    const int32_t (&banks)[POKERTOURN_NUM_SEATS]);

// Index 0-6 of the first free entry; -1 (logged) when the order is full.
int PokerTournament_GetNextWinPosition(const int32_t (&winOrder)[POKERTOURN_NUM_SEATS]);

// 7 minus the entries filled before the first free one; 7 when none or all are.
int PokerTournament_GetNextWinPlacement(const int32_t (&winOrder)[POKERTOURN_NUM_SEATS]);

bool PokerTournament_IsWinOrderFull(const int32_t (&winOrder)[POKERTOURN_NUM_SEATS]);

// The seat not listed when exactly six are; -1 otherwise.
int PokerTournament_WinnerSeat(const int32_t (&winOrder)[POKERTOURN_NUM_SEATS]);

// Fills the rest of the win order by bank, smallest bank last place; equal
// banks: the higher seat places lower.
void TournamentDetermineWinOrder(int32_t (&winOrder)[POKERTOURN_NUM_SEATS],
                                 const int32_t (&banks)[POKERTOURN_NUM_SEATS]);

// Whether the seat advances when the round ends (`afterRound1`: three
// advance, else two). A human tied on bank with third place after round 1
// advances too. Fills the win order as TournamentDetermineWinOrder does.
bool PokerTournament_PlayerAdvances(int32_t (&winOrder)[POKERTOURN_NUM_SEATS],
                                    const int32_t (&banks)[POKERTOURN_NUM_SEATS], int seat, bool seatIsHuman,
                                    bool afterRound1);

// Whether the human reaches `round`: round 1 always, round 2 with at most two
// larger banks, round 3 with at most one. A bank of 0 or less never does.
bool PokerTournament_DidHumanMakeIt(int round, int32_t humanBank, const int32_t* otherBanks, int otherCount);

// Place by bank among the seated (seated[s] false: not counted) and the
// trail behind the best other bank (negative when leading).
void PokerTournament_Position(const int32_t (&banks)[POKERTOURN_NUM_SEATS], const bool (&seated)[POKERTOURN_NUM_SEATS],
                              int seat, short& position, long& trail);

// The seat whose bank is the largest, -2 when tied.
int PokerTournament_BankLeader(const int32_t (&banks)[POKERTOURN_NUM_SEATS], const bool (&seated)[POKERTOURN_NUM_SEATS],
                               int32_t& bank);

// ---- Prizes ------------------------------------------------------------------

// The prize of a place 1-7; 0 for a bad tournament, buy-in or place.
int32_t PokerTournament_Prize(int tournament, int buyInIndex, int place);

// The place (1-7) of the seat in the win order, 0 when it is not listed.
int PokerTournament_PlaceOfSeat(const int32_t (&winOrder)[POKERTOURN_NUM_SEATS], int seat);

// ---- Saved game ----------------------------------------------------------------

// Copies the running state into (and back out of) the saved-game fields of
// a history record; the lasting history (trophies, statistics) is untouched.
void PokerTournament_StoreProgress(const PokerTournamentProgress& progress, PokerTournamentDetails& details);
void PokerTournament_RestoreProgress(const PokerTournamentDetails& details, PokerTournamentProgress& progress);
