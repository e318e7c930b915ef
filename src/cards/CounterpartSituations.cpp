/*
 * Works out, at compile time, which situation another character uses to comment on a speaker, then
 * looks it up by speaker and kind. Each range of situation numbers follows its own character
 * order, so a character's place in the matching list, added to the range's start, gives the
 * number. CounterpartSituation first maps the spoken situation to a kind, which is the column, and
 * then reads the speaker's row.
 */
#include "cards/CounterpartSituations.h"

#include <array>

namespace {

// The characters of each per-character situation range, in number order.
constexpr std::array<int, 22> kCounterpartListA = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 13,
                                                   1,  14, 15, 16, 17, 18, 3,  4,  7,  9,  11};
// The order matters in each list: moving an id shifts the situation numbers of those around it.
constexpr std::array<int, 12> kCounterpartListB = {13, 1, 14, 15, 16, 17, 18, 3, 4, 7, 9, 11};
constexpr std::array<int, 12> kCounterpartListC = {13, 1, 3, 14, 15, 4, 7, 16, 9, 11, 17, 18};
constexpr std::array<int, 10> kCounterpartListD = {19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

template <size_t N>
constexpr int PositionIn(const std::array<int, N>& list, int cid) {
    for (size_t i = 0; i < N; ++i)
        if (list[i] == cid) return static_cast<int>(i);
    return -1;
}

// An absent character gives -1 rather than 0, because 0 is a real result: id 19 is first in list
// A, so its row[1] is 0.
constexpr int32_t At(int start, int position, int step = 1) { return position < 0 ? -1 : start + step * position; }

struct CounterpartTable {
    int32_t rows[kNumComputerCharacters][kNumCounterpartKinds] = {};
};

constexpr CounterpartTable BuildCounterpartTable() {
    CounterpartTable t{};
    for (int cid = 0; cid < kNumComputerCharacters; ++cid) {
        const int a = PositionIn(kCounterpartListA, cid);
        const int b = PositionIn(kCounterpartListB, cid);
        const int c = PositionIn(kCounterpartListC, cid);
        const int d = PositionIn(kCounterpartListD, cid);
        int32_t* row = t.rows[cid];
        row[0] = At(100, a);
        row[1] = At(0, a);
        row[2] = At(200, a);
        row[3] = At(300, a);
        row[4] = At(600, b);
        row[5] = At(500, b);
        row[6] = At(800, b);
        row[7] = At(700, b);
        row[8] = At(900, b);
        row[9] = At(5000, c);
        // Two interleaved runs, one for each list. List D's ten ids take 6001 to 6019 in steps of
        // 2, and list B continues from 6021, so id 14, at position 2, gets 6025 here and 6026 in
        // the next column.
        row[10] = d >= 0 ? At(6001, d, 2) : At(6021, b, 2);
        row[11] = d >= 0 ? At(6002, d, 2) : At(6022, b, 2);
    }
    return t;
}

constexpr CounterpartTable kCounterpartTable = BuildCounterpartTable();

struct SituationKind {
    SituationNumber situation;
    int kind;
};

constexpr SituationKind kCounterpartKinds[] = {
    {GENERIC_POSITIVE_HAPPY, 0},       {GENERIC_NEGATIVE_SAD, 1},
    {GENERIC_I_AM_LUCKY, 2},           {GENERIC_I_AM_UNLUCKY, 3},
    {GENERIC_LUCKY_FOR_ME, 4},         {GENERIC_UNLUCKY_FOR_ME, 5},
    {GENERIC_GOOD_RESULT_FOR_ME, 6},   {GENERIC_BAD_RESULT_FOR_ME, 7},
    {GENERIC_USER_AI_I_LOVE_MYSELF_DUMMY, 10}, {GENERIC_USER_AI_I_HATE_MYSELF_DUMMY, 11},
};

}  // namespace

const int32_t (&aaiAI_CID_To_CTC)[kNumComputerCharacters][kNumCounterpartKinds] = kCounterpartTable.rows;

int CounterpartKindOf(SituationNumber situation) {
    for (const SituationKind& k : kCounterpartKinds)
        if (k.situation == situation) return k.kind;
    return -1;
}

SituationNumber CounterpartSituation(SituationNumber situation, CIDEnum speaker) {
    const int kind = CounterpartKindOf(situation);
    // Both indexes are checked before the table is read.
    if (kind < 0 || speaker < 0 || speaker >= kNumComputerCharacters) return NO_SITUATION;
    return static_cast<SituationNumber>(aaiAI_CID_To_CTC[speaker][kind]);
}
