#pragma once
// The human's opponents in a tournament: six characters drawn for each
// round from the 33 tournament characters, and the banks they bring, made up
// from the human's own bank and typical end-of-round banks so that they look
// like the winners of other tables. Draws go through random(n).

#include <cstdint>

#include "poker/tournament/PokerTournamentProgress.h"

// The primary strategy of a strategy slot 0-7; a slot outside counts as 0.
int32_t PokerTournament_PrimaryStrategyOfSlot(int slot);

// Round 1 resets every record (bank -1, round 0, not advanced, no slot, the
// character's level); rounds 2 and 3 copy each seated character's bank
// (seatBanks[s] for the record in seatRecord[s]). Both clear seatRecord.
// A record's `eliminated` flag marks a character who advanced with the human
// from his table; its `primaryStrategy` is the strategy slot 0-7.
void TournamentPreparePlayerRecords(int round, AITournamentPlayerRecord (&records)[POKERTOURN_NUM_RECORDS],
                                    int32_t (&seatRecord)[POKERTOURN_NUM_SEATS],
                                    const int32_t (&seatBanks)[POKERTOURN_NUM_SEATS]);

// Mode 2: bank -1 and the advanced (`eliminated`) flag; mode 3: round 3. Others log.
void ModifyAdvancingAIRecords(int index, int mode, AITournamentPlayerRecord (&records)[POKERTOURN_NUM_RECORDS]);

// Draws one record of `level` from pool 0 (rows 23-32) or 1 (rows 0-22) for
// `round`, never `exclude`; answers the row drawn.
int GetUnplayedAIPlayer(int level, int pool, int round, int exclude,
                        AITournamentPlayerRecord (&records)[POKERTOURN_NUM_RECORDS]);

// The simulated banks' mean and deviation: the human's bank, the advancing
// banks of the human's table (banks[0], and banks[1] in round 2, when above
// 0) and the six typical banks of the tournament and round scaled to the
// buy-in. Both outputs must be 0 on entry (else logged and reset).
void GetStandardDeviationAndMedianForRoundAdvancement(double& deviation, double& mean, int round, int humanBank,
                                                      int tournament, int buyIn, const int* banks);

// Chooses the round's six opponents and their banks and strategy slots.
// humanShadow: the row of the human's own figure (0-22), -1 none.
void GetAIRoundAdvancement(int round, int humanBank, int buyIn, int tournament, int humanShadow,
                           AITournamentPlayerRecord (&records)[POKERTOURN_NUM_RECORDS]);

// The rows drawn for `round`, in row order; answers how many (six when sound).
int PokerTournament_RoundRows(int round, const AITournamentPlayerRecord (&records)[POKERTOURN_NUM_RECORDS],
                              int (&rows)[POKERTOURN_NUM_RECORDS]);

// The z of percentile k + 1 (k 0-98), three decimals.
double PokerTournament_PercentileDeviation(int k);

// The triple crown's game of a round: 2 Omaha high-low, 3 seven-card stud,
// 0 Texas hold'em. Other tournaments: -1 (keep the game).
int PokerTournament_MasterGameForRound(int tournament, int round);

// A "SpecialDebugMode" strategy key's value: 0-3 kept, anything else 0
// (logged with the key's name).
int32_t PokerTournament_CheckedDebugStrategy(const char* key, long value);

// A hand cut short (the human leaves mid-hand): who takes the pot. A random
// active computer seat when there is one; else the best hand not folded,
// as the showdown's order gives it (showdownWinner), else -1.
// activeComputer[s]: seat s is a computer still in the hand with chips.
int PokerTournament_SimulatedPotWinner(const bool (&activeComputer)[POKERTOURN_NUM_SEATS], int showdownWinner);
