// A computer poker seat's personality: loading a strategy profile and asking
// every derived parameter and hand table once, beside a memcpy of one full
// 640x480 frame of 32-bit pixels in the same run. The load and the full round
// of questions should stay under a twentieth of that copy.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_platform_ratio.h"
#include "poker/ai/PokerPersonality.h"

namespace {


// Every getter once; the magnitude getters at magnitude 2.
void AskEverything(const PokerPersonality& p) {
#define POKER_CALL_Whole(name) benchmark::DoNotOptimize(p.name());
#define POKER_CALL_Fraction(name) benchmark::DoNotOptimize(p.name());
#define POKER_CALL_Magnitude(name) benchmark::DoNotOptimize(p.name(2));
#define POKER_DERIVED(name, shape, family, field, rule, a, b, c) POKER_CALL_##shape(name)
#include "poker/ai/PokerDerivedParameterList.h"
#undef POKER_DERIVED
#undef POKER_CALL_Whole
#undef POKER_CALL_Fraction
#undef POKER_CALL_Magnitude
    benchmark::DoNotOptimize(p.GetTxOwnUse(4, 6));
    benchmark::DoNotOptimize(p.GetDrawExpectedWin(12));
    benchmark::DoNotOptimize(p.GetLowballExpectedWin(50));
}

// Mood 3 (far behind in a tournament) is the mood that draws the most.
void PersonalityLoadAndEveryGetter(benchmark::State& state) {
    PokerPersonality p;
    p.SetMood(static_cast<short>(state.range(0)));
    int strategy = 0;
    for (auto _ : state) {
        p.SetPrimaryStrategy(PokerPersonality::IsValidAsPrimaryStrategy(strategy % 10 + 1) ? strategy % 10 + 1 : 1);
        ++strategy;
        AskEverything(p);
    }
}

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(PersonalityLoadAndEveryGetter)->Arg(0)->Arg(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"PersonalityLoadAndEveryGetter", "FullFrameMemcpy", 0.05}});
}
