// Video poker: one hand's value and one deal's advice, beside a memcpy of
// one full 640x480 frame of 32-bit pixels. A hundred values should cost
// under that copy (each under a hundredth), and ten pieces of advice too
// (each under a tenth): the advice only follows its rules, it searches no draws.

#include <benchmark/benchmark.h>

#include <vector>

#include "bench_platform_ratio.h"
#include "games/videopoker/VPMultiAI.h"
#include "games/videopoker/VideoPokerAI.h"

namespace {

constexpr int kValuesPerRun = 100;
constexpr int kAdvicePerRun = 10;

// A spread of deals on every machine: the same seeded deals each run.
struct BenchDeals {
    struct Deal {
        int machineType;
        unsigned short cards[kVideoPokerHandSize];
    };
    std::vector<Deal> deals;
    BenchDeals() {
        unsigned seed = 12345;
        for (int i = 0; i < 1000; ++i) {
            Deal deal{i % kNumVideoPokerMachineTypes, {}};
            CardValue deck[53];
            int size = 0;
            for (int rank = 2; rank <= RANK_ACE_HIGH; ++rank)
                for (int suit = SUIT_CLUBS; suit <= SUIT_SPADES; ++suit) deck[size++] = MakeCard(rank, suit);
            if (VideoPokerMachineUsesJokers(deal.machineType)) deck[size++] = MakeCard(RANK_JOKER, SUIT_NONE);
            for (int c = 0; c < kVideoPokerHandSize; ++c) {
                seed = seed * 1103515245u + 12345u;
                int pick = c + static_cast<int>((seed >> 8) % static_cast<unsigned>(size - c));
                std::swap(deck[c], deck[pick]);
                deal.cards[c] = deck[c];
            }
            SortVideoPokerHand(deal.cards);
            deals.push_back(deal);
        }
    }
};

const BenchDeals& Deals() {
    static const BenchDeals deals;
    return deals;
}

void HundredHandValues(benchmark::State& state) {
    const auto& deals = Deals().deals;
    size_t at = 0;
    for (auto _ : state)
        for (int i = 0; i < kValuesPerRun; ++i) {
            const auto& deal = deals[at++ % deals.size()];
            benchmark::DoNotOptimize(EvaluateVideoPokerHand(deal.machineType, deal.cards));
        }
}

template <typename Advisor>
void TenPiecesOfAdvice(benchmark::State& state) {
    const auto& deals = Deals().deals;
    Advisor ai;
    size_t at = 0;
    for (auto _ : state)
        for (int i = 0; i < kAdvicePerRun; ++i) {
            const auto& deal = deals[at++ % deals.size()];
            benchmark::DoNotOptimize(ai.GetBestStrategy(deal.machineType, deal.cards));
        }
}

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(HundredHandValues)->UseRealTime();
BENCHMARK_TEMPLATE(TenPiecesOfAdvice, VideoPokerAI)->UseRealTime();
BENCHMARK_TEMPLATE(TenPiecesOfAdvice, VPMultiAI)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"HundredHandValues", "FullFrameMemcpy", 1.0},
                          {"TenPiecesOfAdvice", "FullFrameMemcpy", 1.0}});
}
