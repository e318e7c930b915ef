// The party win animation over the casino's main screen: one pass with its 27
// actors rising, falling and playing (their moves, cel changes and the
// repaint), beside an idle pass of the same room and a memcpy of one whole
// frame (the baseline). A party that ends is started again untimed.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_platform_ratio.h"
#include "casino/rooms/MainNavigationTables.h"
#include "casino_shell_harness.h"
#include "shell/Player.h"
#include "shell/winanim/WinAnimation.h"

namespace {

constexpr int kPartyKind = 15;

CasinoShellHarness& Lobby() {
    static CasinoShellHarness* harness = [] {
        auto* h = new CasinoShellHarness;
        h->EnterRoom(mainnav::kRoomNumber);
        h->RunTicks(2);
        if (!h->CurrentRoom()) std::abort();
        h->Shell().GetHost()->GetCommonSettings().animations = 1;
        return h;
    }();
    return *harness;
}

bool PartyRunning(Room* room) { return room->GetWinAnimation() && room->GetWinAnimation()->running; }

void IdlePass(benchmark::State& state) {
    CasinoShellHarness& h = Lobby();
    for (auto _ : state) h.RunTicks(1);
}

void PartyPass(benchmark::State& state) {
    CasinoShellHarness& h = Lobby();
    Room* room = h.CurrentRoom();
    for (auto _ : state) {
        if (!PartyRunning(room)) {
            state.PauseTiming();
            room->DoWinAnimation(nullptr, 0, kPartyKind);
            h.RunTicks(2);  // the set-up step and the launch
            if (room->GetWinAnimation()->SubActors().size() != 27) std::abort();
            state.ResumeTiming();
        }
        h.RunTicks(1);
    }
    room->StopWinAnimation(false);
}

BENCHMARK(FullFrameMemcpy)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(IdlePass)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(PartyPass)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"PartyPass", "FullFrameMemcpy", 0}, {"IdlePass", "FullFrameMemcpy", 0}});
}
