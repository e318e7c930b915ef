// One bet area of a full table rebuilding every stack: five seats by four
// spots, each holding an amount that needs thirty chips, so 600 chip actors
// deleted and made anew. Beside it the same rebuild followed by the pass that
// paints it, and a pass with nothing to do (the baseline). "of_frame" is each
// one's share of a 16.7 ms frame at 60 frames a second.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench_platform_ratio.h"
#include "casino/money/CasinoBet.h"
#include "casino/table/BetAreaDisplay.h"
#include "casino_shell_harness.h"
#include "platform/pixels/Sprite.h"
#include "platform/pixels/TexBuilder.h"
#include "platform/resources/ResourceManager.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;
// Nine chips of $10,000,000, nine of $1,000,000, then 1 + 4 + 1 + 1 + 2 + 3:
// thirty exactly.
constexpr int kThirtyChipDollars = 99998000;

void SetFrameShare(benchmark::State& state) {
    state.counters["of_frame"] = benchmark::Counter(static_cast<double>(state.iterations()) * kFrameSeconds,
                                                    benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A pack without the chip art still times the same work: a stand-in of the
// chip view's 51 cels, made in memory.
void EnsureChipView(int view) {
    ResourceManager* manager = DefaultResourceManager();
    if (!manager) std::abort();
    if (Resource* r = manager->LoadResource(kResTEX, view, false)) {
        manager->FreeResource(r);
        return;
    }
    std::fprintf(stderr, "chip view %d is not in the pack; timing with a stand-in\n", view);
    constexpr int kW = 36;
    constexpr int kH = 22;
    TEX tex;
    std::vector<std::vector<RGBA>> images;
    for (int i = 0; i < 51; ++i) {
        RGBA c;
        c.red = static_cast<uint8_t>(5 * i);
        c.green = 120;
        c.blue = static_cast<uint8_t>(250 - 4 * i);
        c.alpha = 255;
        images.emplace_back(static_cast<size_t>(kW) * kH, c);
        tex.AddPaletteImage(images.back().data(), kW, kH);
    }
    tex.SetPaletteFromStored();
    for (auto& image : images) {
        tex.AddCel(image.data(), kW, kH, 4, false);
        tex.SetLastCelOffsets(-kW / 2, -kH / 2);
    }
    std::vector<uint8_t> data = tex.Write();
    manager->AddResource(new TSprite(kResTEX, view, data.data(), static_cast<int>(data.size()), manager));
}

class BenchBetArea : public BetAreaDisplay {
public:
    int GetBetX(int seat, int spot) override { return 60 + 120 * seat + 26 * spot; }
    int GetBetY(int seat, int spot) override { return 400; }
};

class BenchBet : public CasinoBet {
public:
    void Fill(Money m) {
        for (auto& seat : bets)
            for (Money& spot : seat) spot = m;
    }
};

struct BenchTable {
    CasinoShellHarness harness;
    BenchBet* bet = nullptr;
    BenchBetArea* area = nullptr;
};

BenchTable& Table() {
    static BenchTable* table = [] {
        auto* t = new BenchTable;
        t->harness.RunTicks(2);
        BenchBetArea probe;
        EnsureChipView(probe.GetChipView());
        t->bet = new BenchBet;
        t->bet->Fill(Money{kThirtyChipDollars, 0});
        t->area = new BenchBetArea;
        t->area->ParamInit(probe.GetChipView(), 300, 200, 10, -1);
        t->area->SetOwner(t->bet);
        t->area->Show();
        for (int seat = 0; seat < kBetSeats; ++seat)
            for (int spot = 0; spot < kBetSpots; ++spot)
                if (t->area->GetHighestChipInStackIndex(seat, spot) != kMaxChipsInStack - 1) std::abort();
        return t;
    }();
    return *table;
}

void IdlePass(benchmark::State& state) {
    BenchTable& t = Table();
    for (auto _ : state) t.harness.RunTicks(1);
    SetFrameShare(state);
}

void RebuildEveryStack(benchmark::State& state) {
    BenchTable& t = Table();
    for (auto _ : state) t.area->ShowChips();
    state.counters["chips"] = kBetSeats * kBetSpots * kMaxChipsInStack;
    SetFrameShare(state);
}

void RebuildEveryStackAndPaint(benchmark::State& state) {
    BenchTable& t = Table();
    for (auto _ : state) {
        t.area->ShowChips();
        t.harness.RunTicks(1);
    }
    SetFrameShare(state);
}

BENCHMARK(IdlePass)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(RebuildEveryStack)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(RebuildEveryStackAndPaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"RebuildEveryStack", "IdlePass", 0}});
}
