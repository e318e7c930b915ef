// A human's bank change with its atomic save of the player file, beside the
// atomic write of the same bytes alone (the baseline) and a computer
// player's bank change (no file). "of_frame" is each one's share of a
// 16.7 ms frame at 60 frames a second.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "bench_platform_ratio.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/NullCasinoSeam.h"
#include "platform/base/AtomicFile.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

// The casino's block sizes: 22 games of a typical 64 bytes.
class BenchProduct : public PlayerShellHooks {
public:
    int GetNumberOfGames() override { return kCasinoGames; }
    int GetSizeOfProductSpecificSettings() override { return static_cast<int>(kCasinoSettingsSize); }
    int GetSizeOfGameSettings(int) override { return 64; }
};

BenchProduct product;
NullCasinoSeam seam;

// A scratch user-data folder, made once.
void EnterScratchFolder() {
    static bool done = false;
    if (done) return;
    char folder[] = "/tmp/bench_casino_money.XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0) std::abort();
    SetPlayerShellHooks(&product);
    SetCasinoSeam(&seam);
    done = true;
}

void SetFrameShare(benchmark::State& state) {
    state.counters["of_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void AtomicWriteOfPlayerFile(benchmark::State& state) {
    EnterScratchFolder();
    CasinoPlayer p;
    p.Init(0, PLAYER_HUMAN_SHADOW);
    p.SetName("Bench");
    p.SetFileName("user0.log");
    p.SaveSettingsToFile();
    const std::string bytes = [] {
        FILE* f = std::fopen("user0.log", "rb");
        std::string out(64 << 10, '\0');
        out.resize(std::fread(out.data(), 1, out.size(), f));
        std::fclose(f);
        return out;
    }();
    for (auto _ : state) benchmark::DoNotOptimize(WriteFileAtomically("user1.log", bytes.data(), bytes.size()));
    SetFrameShare(state);
}

void HumanBankChangeAndSave(benchmark::State& state) {
    EnterScratchFolder();
    CasinoPlayer p;
    p.Init(0, PLAYER_HUMAN_SHADOW);
    p.SetName("Bench");
    p.SetFileName("user0.log");
    int sign = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.AddToBank(Money{sign, 25}));
        sign = -sign;
    }
    SetFrameShare(state);
}

void ComputerBankChange(benchmark::State& state) {
    EnterScratchFolder();
    CasinoPlayer p;
    p.Init(1, PLAYER_AI);
    int sign = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.AddToBank(Money{sign, 25}));
        sign = -sign;
    }
    SetFrameShare(state);
}

BENCHMARK(AtomicWriteOfPlayerFile)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(HumanBankChangeAndSave)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(ComputerBankChange)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"HumanBankChangeAndSave", "AtomicWriteOfPlayerFile", 1.5},
                          {"ComputerBankChange", "AtomicWriteOfPlayerFile", 0}});
}
