// The casino's main screen on the casino shell over the default pack:
// entering it (the old room torn down, Init building every button from the
// registry, the first repaint), and the pointer moving between two game
// lists (the hover picture and description rebuilt and repainted), beside
// a pass with nothing to do (the baseline). "of_frame" is each one's share
// of a 16.7 ms frame at 60 frames a second.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_platform_ratio.h"
#include "casino/rooms/MainNavigation.h"
#include "casino/rooms/MainNavigationTables.h"
#include "casino_shell_harness.h"
#include "engine/controls/zebDropList.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebPlane.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

void SetFrameShare(benchmark::State& state) {
    state.counters["of_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

CasinoShellHarness& Lobby() {
    static CasinoShellHarness* harness = [] {
        auto* h = new CasinoShellHarness;
        h->EnterRoom(mainnav::kRoomNumber);
        h->RunTicks(2);
        if (!dynamic_cast<MainNavigation*>(h->CurrentRoom())) std::abort();
        return h;
    }();
    return *harness;
}

zebFeature* ListOf(CasinoShellHarness& h, int item) {
    zebFeature* f = h.Shell().GetMainPlane()->GetDropListButton(-item);
    if (!f) std::abort();
    return f;
}

void IdlePass(benchmark::State& state) {
    CasinoShellHarness& h = Lobby();
    for (auto _ : state) h.RunTicks(1);
    SetFrameShare(state);
}

void EnterMainScreen(benchmark::State& state) {
    CasinoShellHarness& h = Lobby();
    for (auto _ : state) h.EnterRoom(mainnav::kRoomNumber);
    SetFrameShare(state);
}

void HoverBetweenTwoLists(benchmark::State& state) {
    CasinoShellHarness& h = Lobby();
    h.EnterRoom(mainnav::kRoomNumber);
    zebFeature* lists[2] = {ListOf(h, 3201000), ListOf(h, 3216000)};
    int which = 0;
    for (auto _ : state) {
        zebFeature* f = lists[which];
        ZEBHandleMouseMove(f->GetX() + 40, f->GetY() + f->GetHeight() / 2);
        h.RunTicks(1);
        which ^= 1;
    }
    SetFrameShare(state);
}

BENCHMARK(IdlePass)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(EnterMainScreen)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(HoverBetweenTwoLists)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"EnterMainScreen", "IdlePass", 0}, {"HoverBetweenTwoLists", "IdlePass", 0}});
}
