// Multi-line video slots: one spin's evaluation of all fifteen lines (the
// answers, the lines, the win grid, the bonus check), beside a memcpy of one
// full 640x480 frame of 32-bit pixels. Fifty evaluations should cost under
// that copy (each under a fiftieth).

#include <benchmark/benchmark.h>

#include <vector>

#include "bench_platform_ratio.h"
#include "games/videoslots/MLVSlotState.h"

namespace {

constexpr int kEvaluationsPerRun = 50;

// A spread of screens: the same seeded stops each run.
std::vector<std::vector<int>> BenchScreens() {
    std::vector<std::vector<int>> screens;
    unsigned seed = 75;
    for (int i = 0; i < 1000; ++i) {
        std::vector<int> stops(kMLVMaxReels, 0);
        for (int reel = 0; reel < 5; ++reel) {
            seed = seed * 1103515245u + 12345u;
            stops[reel] = static_cast<int>((seed >> 8) % 17u);
        }
        screens.push_back(stops);
    }
    return screens;
}

void FiftyFifteenLineEvaluations(benchmark::State& state) {
    static const std::vector<std::vector<int>> screens = BenchScreens();
    MLVSlotState model;
    model.Init(static_cast<int>(kMLVFirstMachine + state.range(0)));
    model.setTraceWins(false);
    model.setPaylineBet(15, true);
    model.setCreditsBetPerLine(3);
    size_t at = 0;
    for (auto _ : state)
        for (int i = 0; i < kEvaluationsPerRun; ++i) {
            model.SetCredits(45);
            model.reelSpinningStarted();
            model.reelNeedAnswers(screens[at++ % screens.size()].data());
            benchmark::DoNotOptimize(model.lastWin());
            model.endBonus();
        }
}

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(FiftyFifteenLineEvaluations)->DenseRange(0, kMLVMachineCount - 1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"FiftyFifteenLineEvaluations", "FullFrameMemcpy", 1.0}});
}
