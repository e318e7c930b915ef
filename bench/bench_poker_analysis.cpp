// The hand analysis of the computer players, each call timed beside the
// bare evaluations it stands for, in the same run: ratios against those
// baselines, and per-call times for the calls without one.

#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/poker/PokerTestSupport.h"
#include "bench_platform_ratio.h"
#include "poker/PokerCardBag.h"
#include "poker/PokerHand.h"

using pokertest::Hand;

namespace {

PokerCardBag BagWithout(std::initializer_list<const PokerHand*> hands) {
    PokerCardBag bag;
    bag.SetFull();
    for (const PokerHand* h : hands) bag.RemoveCards(*h);
    return bag;
}

// Every completion of `hand` by `extra` cards of `bag`, as whole hands.
std::vector<PokerHand> Completions(const PokerHand& hand, PokerCardBag bag, int extra) {
    std::vector<PokerHand> out;
    PokerCard c1, c2, c3;
    while (bag.RemoveAnyCard(c1)) {
        PokerHand h1 = hand;
        h1.AddCard(c1);
        if (extra == 1) {
            out.push_back(h1);
            continue;
        }
        PokerCardBag inner = bag;
        while (inner.RemoveAnyCard(c2)) {
            PokerHand h2 = h1;
            h2.AddCard(c2);
            if (extra == 2) {
                out.push_back(h2);
                continue;
            }
            PokerCardBag third = inner;
            while (third.RemoveAnyCard(c3)) {
                PokerHand h3 = h2;
                h3.AddCard(c3);
                out.push_back(h3);
            }
        }
    }
    return out;
}

// ---- Lows

const PokerHand& StudLowHand() {
    static const PokerHand h = Hand("As 4h 7d 9c Ks");
    return h;
}

void StudLowBaseline(benchmark::State& state) {
    static const std::vector<PokerHand> hands = Completions(StudLowHand(), BagWithout({&StudLowHand()}), 2);
    for (auto _ : state)
        for (const PokerHand& h : hands) benchmark::DoNotOptimize(h.CheckBestLowHand());
}
void StudLowProbabilities(benchmark::State& state) {
    const PokerCardBag bag = BagWithout({&StudLowHand()});
    short c[10];
    for (auto _ : state) {
        StudLowHand().Get7StudLowProbabilities(bag, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
        benchmark::DoNotOptimize(c);
    }
}

void CrissCrossLowOpponent(benchmark::State& state) {
    const PokerHand own = Hand("As 2h 7d Kc"), widow = Hand("3s 4h 9d"), other = Hand("5c Qd");
    PokerHandValue first, second;
    first.SetTo(PokerHandValue::NoPair, PokerHandValue::EightValue, PokerHandValue::SevenValue,
                PokerHandValue::FourValue, PokerHandValue::TwoValue, PokerHandValue::AceLowValue);
    second.SetTo(PokerHandValue::NoPair, PokerHandValue::AceHighValue);
    long r[6];
    for (auto _ : state) {
        own.GetCrissCrossLowOpponentProbabilities(first, second, widow, other, r[0], r[1], r[2], r[3], r[4], r[5]);
        benchmark::DoNotOptimize(r);
    }
}

void CincinnatiCharacteristicsEmpty(benchmark::State& state) {
    const PokerHand empty;
    int ways;
    short most;
    for (auto _ : state) {
        empty.GetCincinnatiCharacteristics(ways, most);
        benchmark::DoNotOptimize(ways);
    }
}

BENCHMARK(StudLowBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(StudLowProbabilities)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrissCrossLowOpponent)->Unit(benchmark::kMicrosecond);
BENCHMARK(CincinnatiCharacteristicsEmpty)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {
                                         {"StudLowProbabilities", "StudLowBaseline", 2.0},
                                     });
}
