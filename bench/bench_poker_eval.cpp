// Evaluations per second of the best-hand evaluator beside the plain
// reference evaluator of the tests, on the same hands in the same run:
// seven-card highs without jokers, seven-card lows with the ace both ways,
// and seven-card hands holding wild cards and the bug; the analysis's
// ace-to-five low beside the evaluator's ace-low low. The seven-card high,
// straight from the cards and through a hand refilled for each, is also
// counted in evaluations per 640x480 frame memcpy.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "../tests/poker/support/ReferenceEvaluator.h"
#include "bench_platform_ratio.h"
#include "poker/PokerFastEvaluator.h"
#include "poker/PokerHand.h"
#include "poker/PokerRuleEvaluator.h"

namespace {

constexpr int kPool = 4096;

struct Sample {
    PokerHand hand;
    std::vector<pokerref::RefCard> standard;
    int wilds = 0, bugs = 0;
};

// Benchmark data, not game chance: a fixed generator makes every run
// evaluate the same hands.
std::vector<Sample> MakePool(int wildsUpTo, int bugsUpTo, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<Sample> pool(kPool);
    for (Sample& s : pool) {
        s.wilds = wildsUpTo ? std::uniform_int_distribution<int>(0, wildsUpTo)(rng) : 0;
        s.bugs = bugsUpTo ? std::uniform_int_distribution<int>(s.wilds ? 0 : 1, bugsUpTo)(rng) : 0;
        int deck[52];
        for (int i = 0; i < 52; ++i) deck[i] = i;
        for (int i = 0; i < 7 - s.wilds - s.bugs; ++i) {
            std::swap(deck[i], deck[std::uniform_int_distribution<int>(i, 51)(rng)]);
            s.hand.AddCard(PokerCard::FromByte(uint8_t(((deck[i] / 13) + 1) << 4 | (deck[i] % 13))));
            s.standard.push_back({deck[i] % 13, deck[i] / 13});
        }
        for (int i = 0; i < s.wilds; ++i) s.hand.AddCard(PokerCard(PokerCard::WildRank, PokerCard::WildSuit));
        for (int i = 0; i < s.bugs; ++i) s.hand.AddCard(PokerCard(PokerCard::BugRank, PokerCard::BugSuit));
    }
    return pool;
}

const std::vector<Sample>& Plain() {
    static const std::vector<Sample> pool = MakePool(0, 0, 1);
    return pool;
}
const std::vector<Sample>& Jokers() {
    static const std::vector<Sample> pool = MakePool(1, 1, 2);
    return pool;
}

template <typename Evaluate>
void Run(benchmark::State& state, const std::vector<Sample>& pool, Evaluate evaluate) {
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluate(pool[i]));
        i = (i + 1) & (kPool - 1);
    }
    state.SetItemsProcessed(state.iterations());
}

void High7(benchmark::State& state) {
    Run(state, Plain(), [](const Sample& s) { return s.hand.GetBestHandValue(true, true, true, true, false, false, false); });
}
void High7Reference(benchmark::State& state) {
    Run(state, Plain(), [](const Sample& s) { return pokerref::High(s.standard); });
}
void High7Rules(benchmark::State& state) {
    const PokerEvalFlags flags{true, true, true, true, false, false, false};
    Run(state, Plain(), [&](const Sample& s) { return EvaluateByRules(s.hand.Cards(), s.hand.GetSize(), flags); });
}

// The same hands' cards side by side, seven a hand, as evaluator
// benchmarks feed them.
const std::vector<PokerCard>& PlainCards() {
    static const std::vector<PokerCard> cards = [] {
        std::vector<PokerCard> out;
        for (const Sample& s : Plain()) out.insert(out.end(), s.hand.Cards(), s.hand.Cards() + 7);
        return out;
    }();
    return cards;
}

// The evaluator itself on each hand's cards in turn, and a hand emptied and
// dealt its seven cards again before each evaluation, as the game's hands are.
void High7Direct(benchmark::State& state) {
    const PokerEvalFlags flags = PokerEvalFlags::FromBits(PokerEvalFlags::kUsualHigh);
    const PokerCard* cards = PlainCards().data();
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(EvaluateHand(cards + 7 * i, 7, flags));
        i = (i + 1) & (kPool - 1);
    }
    state.SetItemsProcessed(state.iterations());
}
void High7Refill(benchmark::State& state) {
    PokerHand hand;
    Run(state, Plain(), [&](const Sample& s) {
        hand.RemoveAllCards();
        for (int i = 0; i < 7; ++i) hand.AddCard(s.hand.Cards()[i]);
        return hand.GetBestHandValue(true, true, true, true, false, false, false);
    });
}

void Low7(benchmark::State& state) {
    Run(state, Plain(), [](const Sample& s) { return s.hand.GetBestHandValue(false, true, true, false, false, false, false); });
}
void Low7Reference(benchmark::State& state) {
    Run(state, Plain(), [](const Sample& s) { return pokerref::Low(s.standard); });
}
void Low7AceLow(benchmark::State& state) {
    Run(state, Plain(), [](const Sample& s) { return s.hand.GetBestHandValue(false, false, true, false, false, false, false); });
}
// The analysis's ace-to-five low, with its path for five different ranks.
void Low7Check(benchmark::State& state) {
    Run(state, Plain(), [](const Sample& s) { return s.hand.CheckBestLowHand(); });
}
void Low7Rules(benchmark::State& state) {
    const PokerEvalFlags flags{false, true, true, false, false, false, false};
    Run(state, Plain(), [&](const Sample& s) { return EvaluateByRules(s.hand.Cards(), s.hand.GetSize(), flags); });
}

void Jokers7High(benchmark::State& state) {
    Run(state, Jokers(), [](const Sample& s) { return s.hand.GetBestHandValue(true, true, true, true, false, false, false); });
}
void Jokers7HighReference(benchmark::State& state) {
    Run(state, Jokers(), [](const Sample& s) { return pokerref::HighWithJokers(s.standard, s.wilds, s.bugs); });
}
void Jokers7Low(benchmark::State& state) {
    Run(state, Jokers(), [](const Sample& s) { return s.hand.GetBestHandValue(false, true, true, false, false, false, false); });
}

BENCHMARK(FullFrameMemcpy);
BENCHMARK(High7);
BENCHMARK(High7Direct);
BENCHMARK(High7Refill);
BENCHMARK(High7Rules);
BENCHMARK(High7Reference);
BENCHMARK(Low7);
BENCHMARK(Low7AceLow);
BENCHMARK(Low7Check);
BENCHMARK(Low7Rules);
BENCHMARK(Low7Reference);
BENCHMARK(Jokers7High);
BENCHMARK(Jokers7Low);
BENCHMARK(Jokers7HighReference);

// Prints each evaluator's speed as a multiple of the reference's.
class EvaluatorReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            auto it = run.counters.find("items_per_second");
            if (it != run.counters.end()) rates_[run.benchmark_name()] = it->second;
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times_[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void PrintRatios() const {
        const std::pair<const char*, const char*> pairs[] = {
            {"High7", "High7Reference"},     {"High7Rules", "High7Reference"}, {"Low7", "Low7Reference"},
            {"Low7AceLow", "Low7Reference"}, {"Low7Rules", "Low7Reference"},  {"Jokers7High", "Jokers7HighReference"},
            {"Low7Check", "Low7Reference"},
        };
        std::printf("\n%-14s %14s %10s\n", "evaluator", "evals/s", "x reference");
        for (const auto& [name, reference] : pairs) {
            auto a = rates_.find(name), b = rates_.find(reference);
            if (a == rates_.end() || b == rates_.end() || b->second <= 0) continue;
            std::printf("%-14s %14.0f %10.1f\n", name, a->second, a->second / b->second);
        }
        // The analysis's low must keep up with the evaluator's ace-low low.
        if (auto a = rates_.find("Low7Check"), b = rates_.find("Low7AceLow"); a != rates_.end() && b != rates_.end())
            std::printf("%-14s %14s %10.2f (target >= 1)\n", "Low7Check", "x Low7AceLow", a->second / b->second);
        if (auto j = rates_.find("Jokers7Low"); j != rates_.end()) std::printf("%-14s %14.0f\n", "Jokers7Low", j->second);
        // Evaluations in the time of one frame memcpy.
        const std::pair<const char*, double> perFrame[] = {{"High7Direct", 5000}, {"High7Refill", 2500}, {"High7", 0}};
        auto frame = times_.find("FullFrameMemcpy");
        if (frame == times_.end()) return;
        for (const auto& [name, target] : perFrame) {
            auto t = times_.find(name);
            if (t == times_.end() || t->second <= 0) continue;
            const double evals = frame->second / t->second;
            std::printf("%-14s %14.0f per frame memcpy", name, evals);
            if (target > 0) std::printf(" (target >= %.0f)%s", target, evals < target ? "  MISSED" : "");
            std::printf("\n");
        }
    }

private:
    std::map<std::string, double> rates_;
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // Tables are built once, before timing.
    PlainCards();
    PokerHand warm = Plain()[0].hand;
    warm.GetBestHandValue(false, true, true, false, false, false, false);
    warm.GetBestHandValue(false, false, true, false, false, false, false);
    PrepareEvaluationTables(PokerEvalFlags::FromBits(PokerEvalFlags::kUsualHigh));
    EvaluatorReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
