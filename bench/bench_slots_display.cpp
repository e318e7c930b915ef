// One pass of the main loop while the reel slot machine's reels spin (the
// blurs turning, nothing else changing) against a memcpy of a whole
// 640x480 frame: only the reel window should be repainted, so the pass
// stays at or under the copy (target 1.0).

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_platform_ratio.h"
#include "games/slots/display/SlotReels.h"
#include "games/slots/test_slot_display_host.h"

namespace {

struct BenchMachine {
    CasinoShellHarness harness;
    FakeSlotHost host;
    std::unique_ptr<SlotMachineDisplay> display;
};

BenchMachine& Machine() {
    static BenchMachine* m = [] {
        auto* b = new BenchMachine;
        b->harness.OpenGame(14, "Slots");
        b->harness.EnterRoom(14);
        SeatQuickCasinoHuman(b->harness, 0, "Bench", 100000);
        Room* room = b->harness.CurrentRoom();
        room->SetScript(new zebScript);
        b->host.roomScript = room->GetScript();
        b->host.machineId = 23;
        b->host.speed = 60;  // a long blur: nearly every pass is a spinning one
        b->host.theme = MakeSlotTheme(23);
        b->display = std::make_unique<SlotMachineDisplay>(b->host);
        b->host.machine = std::make_unique<MeterSlotMachine>(*b->host.theme, *b->display);
        b->host.machine->Init();
        b->display->Init();
        b->harness.RunTicks(2);
        return b;
    }();
    return *m;
}

void SpinningPass(benchmark::State& state) {
    BenchMachine& m = Machine();
    SlotMachineState& machine = *m.host.machine;
    for (auto _ : state) {
        if (!dynamic_cast<SpinReelsScript*>(m.host.roomScript->GetScript())) {
            state.PauseTiming();
            static_cast<MeterSlotMachine&>(machine).SetMeter(100, 1);
            m.display->Show();
            machine.Spin();
            m.harness.RunTicks(3);  // the reels hide and the blurs show
            state.ResumeTiming();
        }
        m.harness.RunTicks(1);
    }
}

// The same machine at rest: what a pass costs the shell without the spin.
void IdlePass(benchmark::State& state) {
    BenchMachine& m = Machine();
    m.host.roomScript->SetScript(nullptr);
    for (auto _ : state) m.harness.RunTicks(1);
}

BENCHMARK(FullFrameMemcpy)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(IdlePass)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(SpinningPass)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"SpinningPass", "FullFrameMemcpy", 1.0}, {"IdlePass", "FullFrameMemcpy", 0}});
}
