// The program's start: `casino --headless` from its launch to the first
// frame, quitting at tick 1, each a whole run beside a memcpy of one full
// 640x480 frame of 32-bit pixels. A fresh player folder each run (the first
// start, which makes the files) and a kept one (every later start). Start-up
// should take under 0.1 s: about 3,000 such copies on the machines we
// measure on.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_platform_ratio.h"

namespace {

#if defined(CASINO_PROGRAM) && defined(CASINO_PACK_DIR)
std::string MakeUserFolder() {
    char folder[] = "/tmp/casino-startup-XXXXXX";
    return mkdtemp(folder) ? folder : "";
}

void RemoveFolder(const std::string& folder) {
    if (!folder.empty()) std::system(("rm -rf '" + folder + "'").c_str());
}

bool StartOnce(const std::string& user) {
    const std::string command = std::string(CASINO_PROGRAM) + " --headless --ticks 1 --data '" + CASINO_PACK_DIR +
                                "' --user '" + user + "' >/dev/null 2>&1";
    return std::system(command.c_str()) == 0;
}
#endif

void Start(benchmark::State& state, bool freshFolder) {
#if defined(CASINO_PROGRAM) && defined(CASINO_PACK_DIR)
    std::string user = MakeUserFolder();
    if (user.empty() || !StartOnce(user)) {
        state.SkipWithError("casino did not start");
        RemoveFolder(user);
        return;
    }
    for (auto _ : state) {
        if (freshFolder) {
            state.PauseTiming();
            RemoveFolder(user);
            user = MakeUserFolder();
            state.ResumeTiming();
        }
        if (!StartOnce(user)) {
            state.SkipWithError("casino did not start");
            break;
        }
    }
    RemoveFolder(user);
#else
    (void)freshFolder;
    state.SkipWithError("built without the casino program");
#endif
}

void FirstStart(benchmark::State& state) { Start(state, true); }
void LaterStart(benchmark::State& state) { Start(state, false); }

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(FirstStart)->UseRealTime()->Iterations(10);
BENCHMARK(LaterStart)->UseRealTime()->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"FirstStart", "FullFrameMemcpy", 3000}, {"LaterStart", "FullFrameMemcpy", 3000}});
}
