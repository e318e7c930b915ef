// Video poker's exact analysis as `odds videopoker` runs it: one pay table
// played perfectly over every deal (the deals taken by suit classes), the
// same machine's table as its advice plays it (the advice asked once for
// each advice class), and every exact line, each a whole run of the program
// beside a memcpy of one full 640x480 frame of 32-bit pixels. One table
// should take under 0.2 s: about 6,000 such copies on the machines we
// measure on; every exact line under 10 s, about 300,000.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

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

// The exact lines of every machine, single-hand and multi-hand, and the textbook tables.
void EveryExactLine(benchmark::State& state) {
    std::vector<std::string> lines;
    for (int type = 0; type <= 10; ++type)
        for (int credits = 1; credits <= 5; ++credits)
            if (credits == 1 || credits == 5 || type == 7)
                for (const char* kind : {"optimal", "advised"})
                    lines.push_back("type" + std::to_string(type) + "-" + kind + "-" + std::to_string(credits));
    for (int type : {0, 5, 10})
        for (const char* kind : {"optimal", "advised"})
            lines.push_back("multi-type" + std::to_string(type) + "-" + kind + "-5");
    for (const char* textbook : {"textbook-jacks-9-6", "textbook-deuces-full-pay", "textbook-joker-kings-20-7"})
        lines.push_back(textbook);
    std::string arguments;
    for (const std::string& line : lines) arguments += " --bet " + line;
    RunOdds(state, arguments.c_str());
}

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(OnePayTablePlayedPerfectly)->UseRealTime()->Iterations(3);
BENCHMARK(OnePayTableAsAdvised)->UseRealTime()->Iterations(2);
BENCHMARK(EveryExactLine)->UseRealTime()->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"OnePayTablePlayedPerfectly", "FullFrameMemcpy", 6000},
                          {"OnePayTableAsAdvised", "FullFrameMemcpy", 0},
                          {"EveryExactLine", "FullFrameMemcpy", 300000}});
}
