/*
 * Chooses the computer characters who meet the human in each tournament round and gives them banks
 * and strategy slots. The drawing works on one array of character records, where lastRound tells
 * which round a character last sat in and `eliminated` marks one who left the human's table as a
 * winner. TournamentPreparePlayerRecords has to run first, to reset the records or bring in the
 * banks won. GetAIRoundAdvancement then moves on the best banks of that table, draws opponents,
 * simulates banks and hands out slots, and PokerTournament_RoundRows lists the result.
 */
#include "poker/tournament/PokerTournamentOpponents.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/zebGlue.h"
#include "platform/base/DebugLog.h"
#include "poker/PokerAssert.h"
#include "poker/ai/personality/PokerTournamentTables.h"

namespace {

using Records = AITournamentPlayerRecord[POKERTOURN_NUM_RECORDS];

constexpr int kFirstRegularRow = POKERTOURN_NUM_TOURNAMENT_ONLY_CHARACTERS;  // pool 0 is rows 23-32
constexpr int kStrategySlots = 8;
constexpr int32_t kPrimaryStrategies[kStrategySlots] = {1, 2, 4, 5, 6, 7, 9, 10};

// Banks of players who advance from a typical table, per 1,000 dollars of
// buy-in: [tournament][round 2, round 3][six].
constexpr int32_t kEndOfRoundDollars[POKERTOURN_NUM_TOURNAMENTS][2][6] = {
    {{1090, 1097, 1200, 1323, 1448, 1511}, {1755, 2028, 2265, 2438, 3583, 4990}},
    {{979, 1006, 1224, 1230, 1397, 1828}, {1611, 1966, 2410, 2562, 4376, 4630}},
    {{952, 1007, 1020, 1111, 1229, 1240}, {1531, 1888, 2512, 2704, 4164, 4600}},
    {{1034, 1058, 1098, 1175, 1190, 1595}, {1722, 2291, 2405, 2499, 2534, 2851}},
    {{952, 1007, 1020, 1111, 1229, 1240}, {2912, 2561, 2415, 1901, 1913, 4000}},
    {{1018, 1077, 1105, 1124, 1142, 1224}, {1580, 1724, 1758, 2275, 2676, 2932}},
    {{1017, 1245, 1330, 1368, 1380, 1455}, {2240, 2404, 3620, 3638, 3850, 3994}},
    {{1197, 1254, 1286, 1289, 1468, 2108}, {1933, 2229, 2274, 2572, 4669, 5157}},
};

// The standard normal quantile of percentiles 1 to 99.
constexpr double kPercentileDeviations[99] = {
    -2.326, -2.054, -1.881, -1.751, -1.645, -1.555, -1.476, -1.405, -1.341, -1.282, -1.227, -1.175, -1.126,
    -1.080, -1.036, -0.994, -0.954, -0.915, -0.878, -0.842, -0.806, -0.772, -0.739, -0.706, -0.674, -0.643,
    -0.613, -0.583, -0.553, -0.524, -0.496, -0.468, -0.440, -0.412, -0.385, -0.358, -0.332, -0.305, -0.279,
    -0.253, -0.228, -0.202, -0.176, -0.151, -0.126, -0.100, -0.075, -0.050, -0.025, 0.000,  0.025,  0.050,
    0.075,  0.100,  0.126,  0.151,  0.176,  0.202,  0.228,  0.253,  0.279,  0.305,  0.332,  0.358,  0.385,
    0.412,  0.440,  0.468,  0.496,  0.524,  0.553,  0.583,  0.613,  0.643,  0.674,  0.706,  0.739,  0.772,
    0.806,  0.842,  0.878,  0.915,  0.954,  0.994,  1.036,  1.080,  1.126,  1.175,  1.227,  1.282,  1.341,
    1.405,  1.476,  1.555,  1.645,  1.751,  1.881,  2.054,  2.326,
};

bool InPool(int row, int pool) { return pool == 0 ? row >= kFirstRegularRow : row < kFirstRegularRow; }

bool IsRegular(int row) { return row >= kFirstRegularRow; }

// Rows of a bank value among the records of `round`, from row 32 down.
int MatchesFromTop(const Records& records, int32_t bank, int round, bool regularOnly, int (&rows)[POKERTOURN_NUM_RECORDS]) {
    int count = 0;
    for (int i = POKERTOURN_NUM_RECORDS - 1; i >= 0; --i) {
        if (records[i].bank == bank && records[i].lastRound == round && (!regularOnly || IsRegular(i))) rows[count++] = i;
    }
    return count;
}

// One advancing bank of the human's table: the character holding it (a
// regular one first when several hold it) moves on. Answers its row, -1 none.
int AdvanceOneBank(Records& records, int32_t bank, int round) {
    if (bank <= 0) return -1;
    int all[POKERTOURN_NUM_RECORDS];
    int regular[POKERTOURN_NUM_RECORDS];
    const int allCount = MatchesFromTop(records, bank, round - 1, false, all);
    const int regularCount = MatchesFromTop(records, bank, round - 1, true, regular);
    if (allCount == 0) return -1;
    int row;
    // Rows run from 32 down, so regular holders fill the front of `all`, and with just one of them
    // all[0] is that row. With holders 30, 25 and 4, regularCount is 2 and random(2) picks 30 or
    // 25.
    if (regularCount == 1 || allCount == 1) {
        row = all[0];
    } else {
        row = all[regularCount > 1 ? random(regularCount) : random(allCount)];
    }
    ModifyAdvancingAIRecords(row, round, records);
    return row;
}

// The first pass finds the slots already held in this round, so that the second gives out only
// free ones. A character who returns from an earlier round keeps the slot he had.
void GiveStrategySlots(int round, Records& records) {
    bool taken[kStrategySlots] = {};
    for (const AITournamentPlayerRecord& record : records) {
        if (record.lastRound == round && 0 <= record.primaryStrategy && record.primaryStrategy < kStrategySlots) {
            taken[record.primaryStrategy] = true;
        }
    }
    for (AITournamentPlayerRecord& record : records) {
        if (record.lastRound != round || (0 <= record.primaryStrategy && record.primaryStrategy < kStrategySlots)) continue;
        int free = 0;
        for (bool t : taken) free += t ? 0 : 1;
        if (!PokerCheck(free > 0, "free>0")) {
            record.primaryStrategy = 0;
            continue;
        }
        // nth counts down over the free slots only. With slots 0 and 2 taken and nth at 1, slot 1
        // brings nth to 0 and slot 3 is given.
        int nth = random(free);
        for (int slot = 0; slot < kStrategySlots; ++slot) {
            if (taken[slot]) continue;
            if (nth-- == 0) {
                record.primaryStrategy = slot;
                taken[slot] = true;
                break;
            }
        }
    }
}

// Banks of the records still unknown, then the round's floor on every bank
// but the one that came from the human's own table.
void SimulateBanks(int round, int humanBank, int buyIn, int tournament, const int* banks, int fromHumanTable,
                   Records& records) {
    double deviation = 0.0;
    double mean = 0.0;
    GetStandardDeviationAndMedianForRoundAdvancement(deviation, mean, round, humanBank, tournament, buyIn, banks);
    for (AITournamentPlayerRecord& record : records) {
        if (record.lastRound != round || record.bank != -1) continue;
        // The index runs from 4 to 94, percentiles 5 to 95, which keeps z within 1.645 either way.
        // With mean 1300 and deviation 200 the lowest bank is 1300 - 329 = 971.
        const double z = kPercentileDeviations[random(91) + 4];
        record.bank = static_cast<int32_t>(mean + z * deviation);
    }
    // A bank under 0.9 buy-ins in round 2, or 1.2 in round 3, is lifted. The random part adds up
    // to 1.9 percent of the buy-in, so for 1000 the lifted banks of round 2 lie at about 900 to
    // 919.
    const double floor = round == 2 ? 0.9 : 1.2;
    for (int i = 0; i < POKERTOURN_NUM_RECORDS; ++i) {
        AITournamentPlayerRecord& record = records[i];
        if (record.lastRound != round || i == fromHumanTable) continue;
        if (record.bank < floor * buyIn) record.bank = static_cast<int32_t>(buyIn * (floor + random(20) / 1000.0));
    }
}

// Works towards two characters of level 1 and three of level 2. The one who came from the human's
// table is not counted in either; when none was found, a further level 2 draw stands in.
void DrawRound3(int humanShadow, bool advancerFound, Records& records) {
    int level1 = 0;
    int level2 = 0;
    for (int i = kFirstRegularRow; i < POKERTOURN_NUM_RECORDS; ++i) {
        AITournamentPlayerRecord& record = records[i];
        // A regular character who advanced after round 1 comes back on a coin toss. His bank was
        // set to -1 when he advanced, so SimulateBanks makes up a new one.
        if (!record.eliminated || random(2) == 0) continue;
        record.lastRound = 3;
        record.eliminated = 0;
        level1 += record.level == 1 ? 1 : 0;
        level2 += record.level == 2 ? 1 : 0;
    }
    // A level still short gets one character from pool 0 first, then the rest from pool 1. If one
    // of level 2 has returned, one more comes from each pool.
    if (level1 < 2) {
        GetUnplayedAIPlayer(1, 0, 3, humanShadow, records);
        ++level1;
    }
    if (level2 < 3) {
        GetUnplayedAIPlayer(2, 0, 3, humanShadow, records);
        ++level2;
    }
    for (; level1 < 2; ++level1) GetUnplayedAIPlayer(1, 1, 3, humanShadow, records);
    for (; level2 < 3; ++level2) GetUnplayedAIPlayer(2, 1, 3, humanShadow, records);
    if (!advancerFound) GetUnplayedAIPlayer(2, 1, 3, humanShadow, records);
}

}  // namespace

int32_t PokerTournament_PrimaryStrategyOfSlot(int slot) {
    return kPrimaryStrategies[(0 <= slot && slot < kStrategySlots) ? slot : 0];
}

double PokerTournament_PercentileDeviation(int k) { return (0 <= k && k < 99) ? kPercentileDeviations[k] : 0.0; }

// Must run before GetAIRoundAdvancement, which reads the banks copied here. seatRecord is cleared
// last, so a second call for round 2 or 3 finds no rows to copy.
void TournamentPreparePlayerRecords(int round, Records& records, int32_t (&seatRecord)[POKERTOURN_NUM_SEATS],
                                    const int32_t (&seatBanks)[POKERTOURN_NUM_SEATS]) {
    if (round == 1) {
        for (int i = 0; i < POKERTOURN_NUM_RECORDS; ++i) {
            records[i] = AITournamentPlayerRecord{};
            records[i].level = PokerTournament_GetCharacter(i).level;
        }
    } else {
        for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
            const int row = seatRecord[seat];
            if (0 <= row && row < POKERTOURN_NUM_RECORDS) records[row].bank = seatBanks[seat];
        }
    }
    for (int32_t& row : seatRecord) row = -1;
}

// After round 1 a winner leaves the human's table: lastRound stays 1, which keeps him out of round
// 2's rows, and his old bank is dropped. After round 2 he moves on with the human, so he joins
// round 3 and keeps his bank.
void ModifyAdvancingAIRecords(int index, int mode, Records& records) {
    if (!PokerCheck(0 <= index && index < POKERTOURN_NUM_RECORDS, "(0<=index) && (index<33)")) return;
    switch (mode) {
        case 2:
            records[index].bank = -1;
            records[index].eliminated = 1;
            break;
        case 3: records[index].lastRound = 3; break;
        default: PokerCheck(false, "false"); break;
    }
}

// Stamps the drawn row with the round, which takes a character who had not played yet out of later
// draws. Answers -1 when even the looser searches below find no row.
int GetUnplayedAIPlayer(int level, int pool, int round, int exclude, Records& records) {
    if (!PokerCheck(pool == 0 || pool == 1, "(pool==0) || (pool==1)")) pool = 1;
    // Round 3 may bring back advanced characters, but here from pool 1 only; DrawRound3 has
    // already tossed for those in pool 0.
    const bool takeAdvanced = round == 3 && pool == 1;
    int candidates[POKERTOURN_NUM_RECORDS];
    int count = 0;
    for (int i = 0; i < POKERTOURN_NUM_RECORDS; ++i) {
        const AITournamentPlayerRecord& record = records[i];
        if (!InPool(i, pool) || i == exclude || record.level != level) continue;
        if (record.lastRound == 0 || (takeAdvanced && record.eliminated)) candidates[count++] = i;
    }
    int row = -1;
    if (count > 0) {
        row = candidates[random(count)];
    } else {
        // Without a candidate, level and pool no longer count: first comes a row that has not
        // played (in round 3 also an advanced one), then one not yet in this round.
        PokerCheck(false, "false");
        for (int i = POKERTOURN_NUM_RECORDS - 1; i >= 0 && row < 0; --i) {
            if (i != exclude && (records[i].lastRound == 0 || (round == 3 && records[i].eliminated))) row = i;
        }
        if (row < 0) {
            PokerCheck(false, "false");
            for (int i = POKERTOURN_NUM_RECORDS - 1; i >= 0 && row < 0; --i) {
                if (i != exclude && records[i].lastRound != round) row = i;
            }
        }
        if (row < 0) return -1;
    }
    records[row].lastRound = round;
    return row;
}

// The second output is the arithmetic mean, not a median, and the deviation divides by the full
// count of samples. `banks` must be sorted from the largest down, for only its first entries are
// read.
void GetStandardDeviationAndMedianForRoundAdvancement(double& deviation, double& mean, int round, int humanBank,
                                                      int tournament, int buyIn, const int* banks) {
    if (!PokerCheck(deviation == 0.0 && mean == 0.0, "(deviation==0) && (mean==0)")) {
        deviation = 0.0;
        mean = 0.0;
    }
    if (!PokerCheck(round == 2 || round == 3, "(round==2) || (round==3)")) return;
    if (!PokerCheck(0 <= tournament && tournament < POKERTOURN_NUM_TOURNAMENTS, "(0<=tournament) && (tournament<8)")) {
        return;
    }
    double sample[9];
    int count = 0;
    sample[count++] = humanBank;
    if (banks[0] > 0) sample[count++] = banks[0];
    if (round == 2 && banks[1] > 0) sample[count++] = banks[1];
    for (int32_t dollars : kEndOfRoundDollars[tournament][round - 2]) {
        // Widened to 64 bits because the product can pass the int32 range before the division.
        // 1090 with a buy-in of 5000 gives 5450.
        sample[count++] = static_cast<double>(static_cast<int64_t>(dollars) * buyIn / 1000);
    }
    double sum = 0.0;
    for (int i = 0; i < count; ++i) sum += sample[i];
    mean = sum / count;
    double squares = 0.0;
    for (int i = 0; i < count; ++i) squares += (sample[i] - mean) * (sample[i] - mean);
    deviation = std::sqrt(squares / count);
}

// The order of steps matters: round 3's draw must know whether someone came from the human's
// table, and banks and slots can be given only once the round's rows are stamped.
void GetAIRoundAdvancement(int round, int humanBank, int buyIn, int tournament, int humanShadow, Records& records) {
    if (!PokerCheck(1 <= round && round <= 3, "false")) return;
    int banks[POKERTOURN_NUM_RECORDS];
    bool advancerFound = false;
    int fromHumanTable = -1;
    if (round >= 2) {
        // The banks are copied before anyone moves on, since mode 2 wipes them in the records and
        // the simulation still needs them.
        for (int i = 0; i < POKERTOURN_NUM_RECORDS; ++i) banks[i] = records[i].lastRound == round - 1 ? records[i].bank : -1;
        std::sort(banks, banks + POKERTOURN_NUM_RECORDS, std::greater<int>());
        if (round == 2) {
            // The top bank goes to the highest row holding it. That record's bank is then -1, so
            // if banks[1] is the same amount the next search finds another holder.
            for (int i = POKERTOURN_NUM_RECORDS - 1; i >= 0 && banks[0] > 0; --i) {
                if (records[i].lastRound == 1 && records[i].bank == banks[0]) {
                    ModifyAdvancingAIRecords(i, 2, records);
                    advancerFound = true;
                    break;
                }
            }
            advancerFound = AdvanceOneBank(records, banks[1], 2) >= 0 || advancerFound;
        } else {
            // Only the best computer bank moves on to round 3, and its row is remembered so that
            // the floor leaves it alone.
            fromHumanTable = AdvanceOneBank(records, banks[0], 3);
            advancerFound = fromHumanTable >= 0;
        }
    }
    switch (round) {
        case 1:
            GetUnplayedAIPlayer(1, 0, 1, humanShadow, records);
            for (int i = 0; i < 3; ++i) GetUnplayedAIPlayer(2, 0, 1, humanShadow, records);
            GetUnplayedAIPlayer(2, 1, 1, humanShadow, records);
            GetUnplayedAIPlayer(3, 1, 1, humanShadow, records);
            for (AITournamentPlayerRecord& record : records) {
                if (record.lastRound == 1) record.bank = buyIn;
            }
            break;
        case 2:
            GetUnplayedAIPlayer(1, 0, 2, humanShadow, records);
            GetUnplayedAIPlayer(2, 0, 2, humanShadow, records);
            GetUnplayedAIPlayer(1, 1, 2, humanShadow, records);
            GetUnplayedAIPlayer(2, 1, 2, humanShadow, records);
            GetUnplayedAIPlayer(2, 1, 2, humanShadow, records);
            GetUnplayedAIPlayer(3, 1, 2, humanShadow, records);
            break;
        default: DrawRound3(humanShadow, advancerFound, records); break;
    }
    if (round >= 2) SimulateBanks(round, humanBank, buyIn, tournament, banks, fromHumanTable, records);
    GiveStrategySlots(round, records);
}

int PokerTournament_RoundRows(int round, const Records& records, int (&rows)[POKERTOURN_NUM_RECORDS]) {
    int count = 0;
    for (int i = 0; i < POKERTOURN_NUM_RECORDS; ++i) {
        if (records[i].lastRound == round) rows[count++] = i;
    }
    return count;
}

int PokerTournament_MasterGameForRound(int tournament, int round) {
    if (tournament != POKERTOURN_TRIPLE_CROWN) return -1;
    switch (round) {
        case 1: return 2;
        case 2: return 3;
        default: return 0;
    }
}

int32_t PokerTournament_CheckedDebugStrategy(const char* key, long value) {
    if (0 <= value && value <= 3) return static_cast<int32_t>(value);
    DebugString("strategy key %s = %ld is not 0-3: 0 taken", key ? key : "?", value);
    return 0;
}

// With no active computer seat, showdownWinner is handed back unchanged, -1 included.
int PokerTournament_SimulatedPotWinner(const bool (&activeComputer)[POKERTOURN_NUM_SEATS], int showdownWinner) {
    int active[POKERTOURN_NUM_SEATS];
    int count = 0;
    for (int seat = 0; seat < POKERTOURN_NUM_SEATS; ++seat) {
        if (activeComputer[seat]) active[count++] = seat;
    }
    if (count > 0) return active[random(count)];
    return showdownWinner;
}
