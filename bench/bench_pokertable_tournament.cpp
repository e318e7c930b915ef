// A poker tournament's work between hands, beside a memcpy of one full
// 640x480 frame of 32-bit pixels in the same run: setting up the next
// round's opponents over the 33 character records should stay under the
// frame copy.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "bench_platform_ratio.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/tournament/PokerTournamentOpponents.h"

namespace {

using Records = AITournamentPlayerRecord[POKERTOURN_NUM_RECORDS];

void BM_FrameMemcpy(benchmark::State& state) {
    const size_t bytes = 640 * 480 * 4;
    std::vector<unsigned char> from(bytes, 7), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_FrameMemcpy);

// Records as round 1 leaves them: six characters played the human's table
// and ended with spread banks.
void RoundOneOver(Records& records, int32_t (&seatRecord)[POKERTOURN_NUM_SEATS]) {
    int32_t banks[POKERTOURN_NUM_SEATS] = {};
    TournamentPreparePlayerRecords(1, records, seatRecord, banks);
    GetAIRoundAdvancement(1, 1000, 1000, 0, 4, records);
    int rows[POKERTOURN_NUM_RECORDS];
    const int count = PokerTournament_RoundRows(1, records, rows);
    for (int s = 0; s < count && s < 6; ++s) {
        seatRecord[s] = rows[s];
        banks[s] = 400 + 250 * s;
    }
    TournamentPreparePlayerRecords(2, records, seatRecord, banks);
}

// Round 2's opponents drawn and their banks simulated, from the same records each time.
void BM_RoundAdvancement(benchmark::State& state) {
    TheRandomGenerator().Seed(11);
    Records start;
    int32_t seatRecord[POKERTOURN_NUM_SEATS];
    RoundOneOver(start, seatRecord);
    Records records;
    for (auto _ : state) {
        std::copy(std::begin(start), std::end(start), records);
        GetAIRoundAdvancement(2, 2100, 1000, 0, 4, records);
        benchmark::DoNotOptimize(records);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RoundAdvancement);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"BM_RoundAdvancement", "BM_FrameMemcpy", 1.0}});
}
