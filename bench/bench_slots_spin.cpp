// A reel slot spin's whole decision on the five-line machine 28 at five
// credits (draws, centre-line shaping, the accept loop and the final
// evaluation), beside a memcpy of one full 640x480 frame of 32-bit pixels:
// a decision should cost at most a quarter of that copy.

#include <benchmark/benchmark.h>

#include "bench_platform_ratio.h"
#include "casino/money/NullCasinoSeam.h"
#include "engine/core/zebGlue.h"
#include "games/slots/SlotEvaluation.h"
#include "games/slots/SlotSpinDecision.h"
#include "games/slots/SlotThemes.h"
#include "platform/base/OSRandom.h"

namespace {

void SpinDecisionOnMachine28(benchmark::State& state) {
    const auto theme = MakeSlotTheme(28);
    TheRandomGenerator().Seed(28);
    int stops[3];
    for (auto _ : state) {
        SlotSpinDecider decider(*theme, 5, {});
        decider.Decide(stops);
        benchmark::DoNotOptimize(EvaluateSlotSpin(*theme, stops, 5, {}).win);
    }
}

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(SpinDecisionOnMachine28)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"SpinDecisionOnMachine28", "FullFrameMemcpy", 0.25}});
}
