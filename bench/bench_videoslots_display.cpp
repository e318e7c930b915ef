// One display tick of a scrolling video slot while its five reels spin (the
// reels' motion and their icons laid out, drawing excluded) against a
// memcpy of a whole 640x480 frame: the tick should stay under the copy
// (target 1.0).

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_platform_ratio.h"
#include "games/videoslots/display/MLVSlotDisplay_Scroller.h"
#include "games/videoslots/test_videoslot_display_support.h"

namespace {

struct BenchMachine {
    CasinoShellHarness harness;
    FakeVideoSlotHost host;
    std::unique_ptr<VideoSlotDisplaySeam> display;
    MLVSlotDisplay_Scroller& Scroller() { return *static_cast<MLVSlotDisplay_Scroller*>(display.get()); }
};

BenchMachine& Machine() {
    static BenchMachine* m = [] {
        auto* b = new BenchMachine;
        b->harness.Shell().state.machineValue = 3;
        SeatQuickCasinoHuman(b->harness, 0, "Bench", 1000000);
        b->host.model.Init(3234001);
        b->host.model.AddCredits(900000);
        b->display = MakeVideoSlotDisplay(3234001, b->host);
        b->display->Init(3234001);
        return b;
    }();
    return *m;
}

// The reels are kept at full speed: every tick moves all five strips.
void ScrollingTick(benchmark::State& state) {
    BenchMachine& m = Machine();
    MLVSlotDisplay_Scroller& s = m.Scroller();
    constexpr float kTick = 1.0f / 60 * 1.61f;
    for (auto _ : state) {
        if (!m.display->isReelsSpinning() || s.Reel(4).GetState() == MLVSlotReel::kStopping ||
            s.Reel(0).GetState() == MLVSlotReel::kAtRest) {
            state.PauseTiming();
            if (m.display->isReelsSpinning()) m.harness.RunTicks(1);
            while (m.display->isReelsSpinning()) {
                m.harness.RunTicks(1);
                m.display->Doit();
            }
            m.display->DoCommand(94);
            for (int i = 0; i < 40; ++i) {
                m.harness.RunTicks(1);
                m.display->Doit();
            }
            state.ResumeTiming();
        }
        for (int r = 0; r < s.ReelCount(); ++r) s.TickReel(r, kTick);
    }
}

BENCHMARK(FullFrameMemcpy)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ScrollingTick)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"ScrollingTick", "FullFrameMemcpy", 1.0}}); }
