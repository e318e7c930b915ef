// A tournament's opponents: who is drawn for each round, the banks made up
// for them, their strategy slots, the triple crown's games, a hand cut short
// and the debug strategy keys.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>
#include <set>

#include "PokerTestSupport.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/ai/personality/PokerTournamentTables.h"
#include "poker/tournament/PokerTournamentOpponents.h"

namespace {

using pokertest::AssertLog;
using Records = AITournamentPlayerRecord[POKERTOURN_NUM_RECORDS];
using Seats = int32_t[POKERTOURN_NUM_SEATS];

// Where the regulars begin among the character rows: the tests count rows 23 and up as regulars
// and rows 0 to 22 as tournament players.
constexpr int kRegularRows = 23;

// The chips at the table live in seatBanks, apart from the bank in each record. PlayRound changes
// seatBanks only, and SetUpRound hands them over when the next round is prepared. A seat without a
// record row is -1.
struct Table {
    Records records;
    Seats seatRecord = {-1, -1, -1, -1, -1, -1, -1};
    Seats seatBanks = {};
};

// Every opponent of the round has a slot; a slot given this round is held
// by no other opponent of the round (one who plays on keeps his own).
void ExpectFreeSlotsGiven(const Records& before, const Records& records, int round) {
    // A multiset, because two opponents who play on may hold the same slot and the check below
    // needs the count.
    std::multiset<int> all;
    for (const AITournamentPlayerRecord& r : records) {
        if (r.lastRound != round) continue;
        EXPECT_GE(r.primaryStrategy, 0);
        EXPECT_LE(r.primaryStrategy, 7);
        all.insert(r.primaryStrategy);
    }
    for (int i = 0; i < POKERTOURN_NUM_RECORDS; ++i) {
        // A slot of 0 or more before the draw was brought along from earlier, so its owner is
        // excused from being the only holder.
        if (records[i].lastRound != round || before[i].primaryStrategy >= 0) continue;
        EXPECT_EQ(all.count(records[i].primaryStrategy), 1u) << "row " << i;
    }
}

// Sets up a round as the table does: the records prepared, the round drawn,
// its six rows seated in seats 0-5 (the human in seat 6).
void SetUpRound(Table& table, int round, int humanBank, int buyIn, int tournament, int humanShadow) {
    // Preparing comes first, as it takes in the seats and banks of the round just played. The copy
    // is made between that and the draw, so it shows who already had a slot.
    TournamentPreparePlayerRecords(round, table.records, table.seatRecord, table.seatBanks);
    Records before;
    std::copy(std::begin(table.records), std::end(table.records), before);
    GetAIRoundAdvancement(round, humanBank, buyIn, tournament, humanShadow, table.records);
    ExpectFreeSlotsGiven(before, table.records, round);
    int rows[POKERTOURN_NUM_RECORDS];
    // A failed ASSERT returns from this helper only, and the calling test goes on with the seats
    // as they were.
    ASSERT_EQ(PokerTournament_RoundRows(round, table.records, rows), 6);
    for (int s = 0; s < 6; ++s) {
        table.seatRecord[s] = rows[s];
        table.seatBanks[s] = table.records[rows[s]].bank;
    }
}

TEST(PokerTournamentOpponents, RoundOneSeatsFourRegularsAndTwoTournamentPlayersAtTheBuyIn) {
    for (int seed = 1; seed <= 40; ++seed) {
        // The draw is random, so the rules are tried on 40 fixed seeds, which keeps a failure
        // repeatable.
        TheRandomGenerator().Seed(seed);
        Table table;
        SetUpRound(table, 1, 1000, 1000, 0, -1);
        std::multiset<int> regularLevels;
        std::multiset<int> ownLevels;
        for (int i = 0; i < POKERTOURN_NUM_RECORDS; ++i) {
            const AITournamentPlayerRecord& r = table.records[i];
            // A row takes part in a round when its lastRound equals that round, so the other rows
            // are passed over.
            if (r.lastRound != 1) continue;
            EXPECT_EQ(r.bank, 1000);
            EXPECT_EQ(r.level, PokerTournament_GetCharacter(i).level);
            (i >= kRegularRows ? regularLevels : ownLevels).insert(r.level);
        }
        EXPECT_EQ(regularLevels, (std::multiset<int>{1, 2, 2, 2})) << seed;
        EXPECT_EQ(ownLevels, (std::multiset<int>{2, 3})) << seed;
    }
}

// Plays a made-up round: the seats' banks are shuffled around the table so
// that the next round sees winners and losers.
void PlayRound(Table& table, int buyIn, int salt) {
    int32_t pot = 0;
    for (int s = 0; s < 6; ++s) {
        // A seat loses zero to three tenths of its bank. With salt 1 and six banks of 1000 the
        // losses are 100, 200, 300, 0, 100 and 200. Seat 1 then collects the 900 and ends with
        // 1700, so the total stays 6000.
        const int32_t loss = (table.seatBanks[s] / 10) * ((s + salt) % 4);
        table.seatBanks[s] -= loss;
        pot += loss;
    }
    table.seatBanks[salt % 6] += pot;
}

TEST(PokerTournamentOpponents, LaterRoundsFloorTheSimulatedBanksAndNeverSeatTheHumansFigure) {
    const int buyIns[] = {1000, 5000, 50000};
    for (int seed = 1; seed <= 60; ++seed) {
        for (int buyIn : buyIns) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " buy-in " << buyIn);
            TheRandomGenerator().Seed(seed);
            // The remainder keeps the human's figure within rows 0 to 22, the tournament players,
            // and the tournament within 0 to 7.
            const int humanShadow = seed % 23;
            const int tournament = seed % 8;
            Table table;
            SetUpRound(table, 1, buyIn, buyIn, tournament, humanShadow);
            PlayRound(table, buyIn, seed);
            SetUpRound(table, 2, buyIn * 2, buyIn, tournament, humanShadow);
            for (int i = 0; i < POKERTOURN_NUM_RECORDS; ++i) {
                if (table.records[i].lastRound != 2) continue;
                EXPECT_NE(i, humanShadow);
                EXPECT_GE(table.records[i].bank, 0.9 * buyIn);
            }
            PlayRound(table, buyIn, seed + 1);
            // The human's own table: who holds its largest bank goes on with his real bank.
            int32_t best = -1;
            for (int s = 0; s < 6; ++s) best = std::max(best, table.seatBanks[s]);
            // A set, since several seats can tie for the largest bank. The count after the draw
            // expects exactly one of them in round 3.
            std::set<int> bestRows;
            for (int s = 0; s < 6; ++s) {
                if (table.seatBanks[s] == best) bestRows.insert(table.seatRecord[s]);
            }
            SetUpRound(table, 3, buyIn * 3, buyIn, tournament, humanShadow);
            for (int i = 0; i < POKERTOURN_NUM_RECORDS; ++i) {
                if (table.records[i].lastRound != 3) continue;
                EXPECT_NE(i, humanShadow);
                // The table's leader brings the bank he really won, which is not subject to the
                // floor of 1.2 buy-ins.
                if (table.records[i].bank == best && bestRows.count(i)) continue;
                EXPECT_GE(table.records[i].bank, 1.2 * buyIn) << "row " << i;
            }
            int moved = 0;
            for (int row : bestRows) moved += table.records[row].lastRound == 3 ? 1 : 0;
            EXPECT_EQ(moved, 1);
        }
    }
}

TEST(PokerTournamentOpponents, MeanAndDeviationOfTheSimulatedBanks) {
    const int banks[2] = {2300, 1700};
    double deviation = 0.0;
    double mean = 0.0;
    GetStandardDeviationAndMedianForRoundAdvancement(deviation, mean, 2, 2600, 0, 1000, banks);
    EXPECT_NEAR(mean, 1585.4444444, 1e-6);
    EXPECT_NEAR(deviation, 503.2070727, 1e-6);
    // Round 3 counts only the first bank of the human's table.
    deviation = mean = 0.0;
    GetStandardDeviationAndMedianForRoundAdvancement(deviation, mean, 3, 2600, 0, 1000, banks);
    // The human's 2600, the first bank 2300 and six simulated ones add up to 21959, a mean of
    // 2744.875. The 1700 is left out.
    EXPECT_NEAR(mean, (2600 + 2300 + 1755 + 2028 + 2265 + 2438 + 3583 + 4990) / 8.0, 1e-9);
    // Outputs not cleared on entry are logged and start again from 0.
    AssertLog log;
    GetStandardDeviationAndMedianForRoundAdvancement(deviation, mean, 2, 2600, 0, 1000, banks);
    EXPECT_NEAR(mean, 1585.4444444, 1e-6);
    EXPECT_FALSE(log.Lines().empty());
}

TEST(PokerTournamentOpponents, PercentileDeviationsAreTheNormalQuantiles) {
    EXPECT_DOUBLE_EQ(PokerTournament_PercentileDeviation(4), -1.645);
    EXPECT_DOUBLE_EQ(PokerTournament_PercentileDeviation(49), 0.0);
    EXPECT_DOUBLE_EQ(PokerTournament_PercentileDeviation(94), 1.645);
    for (int k = 4; k <= 94; ++k) {
        // The index starts at 0, so 49 is the median and k mirrors 98 - k: 4 and 94 are the 5th
        // and 95th percentiles, -1.645 and 1.645.
        EXPECT_DOUBLE_EQ(PokerTournament_PercentileDeviation(k), -PokerTournament_PercentileDeviation(98 - k));
    }
}

TEST(PokerTournamentOpponents, TripleCrownChangesGameEachRound) {
    EXPECT_EQ(PokerTournament_MasterGameForRound(POKERTOURN_TRIPLE_CROWN, 1), 2);
    EXPECT_EQ(PokerTournament_MasterGameForRound(POKERTOURN_TRIPLE_CROWN, 2), 3);
    EXPECT_EQ(PokerTournament_MasterGameForRound(POKERTOURN_TRIPLE_CROWN, 3), 0);
    // -1 means the tournament has no game of its own for the round.
    EXPECT_EQ(PokerTournament_MasterGameForRound(POKERTOURN_TEXAS_HOLDEM, 2), -1);
}

TEST(PokerTournamentOpponents, StrategySlotsMapToThePrimaryStrategies) {
    // Eight slots cover the strategies 1 to 10 without 3 and 8. A slot out of range falls back to
    // strategy 1, the same as slot 0.
    const int32_t expected[8] = {1, 2, 4, 5, 6, 7, 9, 10};
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(PokerTournament_PrimaryStrategyOfSlot(slot), expected[slot]);
    EXPECT_EQ(PokerTournament_PrimaryStrategyOfSlot(8), 1);
    EXPECT_EQ(PokerTournament_PrimaryStrategyOfSlot(-1), 1);
}

TEST(PokerTournamentOpponents, DrawingWithNoCandidateStillGivesAFreeRecord) {
    AssertLog log;
    Records records;
    for (int i = 0; i < POKERTOURN_NUM_RECORDS; ++i) records[i].level = PokerTournament_GetCharacter(i).level;
    for (int i = kRegularRows; i < POKERTOURN_NUM_RECORDS; ++i) records[i].lastRound = 1;  // pool 0 used up
    // With its pool used up the draw logs a failed assertion but still finds a row. That row must
    // not be the excluded 5, and it is marked as playing round 2.
    const int row = GetUnplayedAIPlayer(1, 0, 2, 5, records);
    EXPECT_TRUE(log.Contains("false"));
    ASSERT_GE(row, 0);
    EXPECT_NE(row, 5);
    EXPECT_EQ(records[row].lastRound, 2);
}

TEST(PokerTournamentOpponents, AHandCutShortPaysAnActiveComputerElseTheShowdownWinner) {
    TheRandomGenerator().Seed(5);
    const bool some[POKERTOURN_NUM_SEATS] = {false, true, false, true, false, false, false};
    std::set<int> winners;
    // Fifty draws give both active seats, 1 and 3, the chance to turn up, and would show an
    // inactive one.
    for (int i = 0; i < 50; ++i) winners.insert(PokerTournament_SimulatedPotWinner(some, 6));
    EXPECT_EQ(winners, (std::set<int>{1, 3}));
    const bool none[POKERTOURN_NUM_SEATS] = {};
    // With no active computer the second argument comes back unchanged, even when it is -1.
    EXPECT_EQ(PokerTournament_SimulatedPotWinner(none, 6), 6);
    EXPECT_EQ(PokerTournament_SimulatedPotWinner(none, -1), -1);
}

TEST(PokerTournamentOpponents, DebugStrategyKeysTakeOnly0To3) {
    std::vector<std::string> lines;
    SetDebugStringSink([&](const char* text) { lines.emplace_back(text); });
    const long values[] = {0, 3, 4, -1, 1000};
    const int32_t expected[] = {0, 3, 0, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(PokerTournament_CheckedDebugStrategy("Round2PlayerStrategy3", values[i]), expected[i]);
    // The sink holds a reference to the local lines, so it is taken away before they go out of
    // scope. Three of the five values were out of range, hence three messages.
    SetDebugStringSink(nullptr);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[0].find("Round2PlayerStrategy3"), std::string::npos);
}

}  // namespace
