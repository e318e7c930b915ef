// One engine tick of each stand-alone video slot mid-spin, with its credits,
// winnings and bet counters rolling (the machine's step, the screen's
// mirroring and the counters' scripts; drawing excluded), against a memcpy
// of a whole 640x480 frame: target at or under 1.0.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_platform_ratio.h"
#include "casino_shell_harness.h"
#include "engine/controls/zebOdometer.h"
#include "games/standaloneslots/display/RoadPizzaScreenView.h"
#include "games/standaloneslots/display/ThreeWishesScreenView.h"

namespace {

template <class Machine, class Screen>
struct BenchMachine {
    explicit BenchMachine(int game) {
        harness.OpenGame(game, "Video slot");
        harness.EnterRoom(game);
        SeatQuickCasinoHuman(harness, 0, "Bench", 1000000);
        machine = std::make_unique<Machine>(host);
        machine->InitGame();
        screen = std::make_unique<Screen>(*machine);
        screen->Build();
    }
    // Keeps a spin running and every counter rolling.
    void KeepBusy() {
        if (!machine->IsSpinning()) {
            machine->AddCredits(123457);
            machine->PlayMaximum();
        }
        if (!screen->WinningsCounter()->GetScript() || !screen->BetCounter()->GetScript()) machine->AddCredits(1111);
    }
    void Tick() {
        machine->Tick();
        screen->Sync();
        for (zebOdometer* counter : {screen->CreditsCounter(), screen->WinningsCounter(), screen->BetCounter()})
            counter->Doit();
    }

    CasinoShellHarness harness;
    VideoSlotHost host;
    std::unique_ptr<Machine> machine;
    std::unique_ptr<Screen> screen;
};

template <class Machine, class Screen>
void MidSpinTick(benchmark::State& state, int game) {
    static auto* m = new BenchMachine<Machine, Screen>(game);
    for (auto _ : state) {
        state.PauseTiming();
        m->KeepBusy();
        state.ResumeTiming();
        m->Tick();
    }
}

void RoadPizzaTick(benchmark::State& state) { MidSpinTick<RoadPizzaMachine, RoadPizzaScreenView>(state, 20); }
void ThreeWishesTick(benchmark::State& state) { MidSpinTick<ThreeWishesMachine, ThreeWishesScreenView>(state, 19); }

BENCHMARK(FullFrameMemcpy)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(RoadPizzaTick)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ThreeWishesTick)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"RoadPizzaTick", "FullFrameMemcpy", 1.0}, {"ThreeWishesTick", "FullFrameMemcpy", 1.0}});
}
