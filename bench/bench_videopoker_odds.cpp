// Video poker's exact analysis as `odds videopoker` runs it: one pay table
// played perfectly over every deal (the deals taken by suit classes), and
// the same machine's table as its advice plays it (the advice asked of
// every deal), each a whole run of the program beside a memcpy of one full
// 640x480 frame of 32-bit pixels. One table should take under 0.2 s: about
// 6,000 such copies on the machines we measure on.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "bench_platform_ratio.h"

namespace {

void RunOdds(benchmark::State& state, const char* arguments) {
#ifdef ODDS
    const std::string command = std::string(ODDS) + " videopoker " + arguments + " 2>/dev/null";
    for (auto _ : state) {
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) {
            state.SkipWithError("odds did not start");
            return;
        }
        char line[512];
        bool exact = false;
        while (std::fgets(line, sizeof line, pipe)) exact = exact || std::string(line).find("\texact") != std::string::npos;
        if (pclose(pipe) != 0 || !exact) {
            state.SkipWithError("odds gave no exact line");
            return;
        }
    }
#else
    (void)arguments;
    state.SkipWithError("built without the odds program");
#endif
}

void OnePayTablePlayedPerfectly(benchmark::State& state) { RunOdds(state, "--bet textbook-jacks-9-6"); }
void OnePayTableAsAdvised(benchmark::State& state) { RunOdds(state, "--bet type0-advised-5"); }

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(OnePayTablePlayedPerfectly)->UseRealTime()->Iterations(3);
BENCHMARK(OnePayTableAsAdvised)->UseRealTime()->Iterations(2);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"OnePayTablePlayedPerfectly", "FullFrameMemcpy", 6000},
                          {"OnePayTableAsAdvised", "FullFrameMemcpy", 0}});
}
