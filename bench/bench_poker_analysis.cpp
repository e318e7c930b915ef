// The hand analysis of the computer players, each call timed beside the
// bare evaluations it stands for, in the same run: ratios against those
// baselines, and per-call times for the calls without one.

#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/poker/support/PokerTestSupport.h"
#include "bench_platform_ratio.h"
#include "poker/PokerCardBag.h"
#include "poker/PokerHand.h"

using pokertest::Hand;

namespace {

// Times the probability calls of a poker hand, where there is a baseline against one pass over the
// hands that such a call has to weigh. BagWithout takes the known cards out of a full deck,
// Completions spells out what the remaining cards can make, and the baselines keep those lists in
// statics, so that building them stays outside the timed loops. An analysis benchmark uses the
// same fixed cards as its baseline. main pairs the two by registered name, so a function's name,
// its argument and its entry in main must change together.
PokerCardBag BagWithout(std::initializer_list<const PokerHand*> hands) {
    PokerCardBag bag;
    bag.SetFull();
    for (const PokerHand* h : hands) bag.RemoveCards(*h);
    return bag;
}

// Every completion of `hand` by `extra` cards of `bag`, as whole hands.
std::vector<PokerHand> Completions(const PokerHand& hand, PokerCardBag bag, int extra) {
    // The bag comes in by value, so emptying it here leaves the caller's bag alone. An `extra`
    // other than 1 or 2 is treated as 3.
    std::vector<PokerHand> out;
    PokerCard c1, c2, c3;
    // A card drawn at this level never returns to the bag, which is what makes each combination
    // come out once, whatever the order of its cards. With x, y, z left and two to add, x gives xy
    // and xz, y gives yz, and z finds nothing to pair with.
    while (bag.RemoveAnyCard(c1)) {
        PokerHand h1 = hand;
        h1.AddCard(c1);
        if (extra == 1) {
            out.push_back(h1);
            continue;
        }
        // The copy is taken after c1 has left the bag. The inner loop empties its own copy, and
        // the outer loop still has all its remaining cards.
        PokerCardBag inner = bag;
        while (inner.RemoveAnyCard(c2)) {
            PokerHand h2 = h1;
            h2.AddCard(c2);
            if (extra == 2) {
                out.push_back(h2);
                continue;
            }
            // Same step one level down: the copy lacks c1 and the c2 cards already used, so no set
            // of three repeats.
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

// One iteration evaluates the whole list: five cards are known, 47 remain, and two more make 47 *
// 46 / 2 = 1081 seven-card hands. That pass is what a single call in StudLowProbabilities is
// measured against.
void StudLowBaseline(benchmark::State& state) {
    static const std::vector<PokerHand> hands = Completions(StudLowHand(), BagWithout({&StudLowHand()}), 2);
    for (auto _ : state)
        for (const PokerHand& h : hands) benchmark::DoNotOptimize(h.CheckBestLowHand());
}
void StudLowProbabilities(benchmark::State& state) {
    // Built once before the loop, so only the probability call is timed.
    const PokerCardBag bag = BagWithout({&StudLowHand()});
    short c[10];
    for (auto _ : state) {
        StudLowHand().Get7StudLowProbabilities(bag, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
        benchmark::DoNotOptimize(c);
    }
}

// Has no baseline, so only its time per call is reported. The two values to compare with are
// fixed: an 8-7-4-2-A with the ace counted low, and a bare ace-high without a pair.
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

// The hand holds no cards, so all the cards that matter to the count are still open.
void CincinnatiCharacteristicsEmpty(benchmark::State& state) {
    const PokerHand empty;
    int ways;
    short most;
    for (auto _ : state) {
        empty.GetCincinnatiCharacteristics(ways, most);
        benchmark::DoNotOptimize(ways);
    }
}

// ---- Baselines: bare evaluations of whole hands of the same size.

void Evaluate(benchmark::State& state, const std::vector<PokerHand>& hands) {
    // An iteration is one pass over the list, not one hand, so the reported time grows with the
    // list and can be set directly against one analysis call.
    for (auto _ : state)
        for (const PokerHand& h : hands)
            benchmark::DoNotOptimize(h.GetBestHandValue(true, true, true, true, false, false, false));
}

// ---- Hold'em: A K of spades on Q J 2, then the turn and the river.

const PokerHand& HoldemOwn() {
    static const PokerHand h = Hand("As Ks");
    return h;
}
// The three boards extend each other, so the runs differ by the added card alone. Any size other
// than 3 or 4 gives the river.
const PokerHand& HoldemWidow(int size) {
    static const PokerHand flop = Hand("Qs Jd 2c"), turn = Hand("Qs Jd 2c 7h"), river = Hand("Qs Jd 2c 7h 9d");
    return size == 3 ? flop : size == 4 ? turn : river;
}

// Evaluates each two-card holding an opponent could have together with the board as it stands. On
// the flop 47 cards are unseen, giving 1081 five-card hands; on the turn 46 give 1035 of six; on
// the river 45 give 990 of seven.
void HoldemBaseline(benchmark::State& state) {
    const PokerHand& widow = HoldemWidow(int(state.range(0)));
    // Indexed directly by board size, so the registered arguments must stay below 6; entries 0 to
    // 2 go unused.
    static std::vector<PokerHand> hands[6];
    std::vector<PokerHand>& h = hands[state.range(0)];
    // The library may call this function several times while it settles on an iteration count. The
    // list is filled on the first call for a size and reused afterwards.
    if (h.empty()) h = Completions(widow, BagWithout({&HoldemOwn(), &widow}), 2);
    Evaluate(state, h);
}
void HoldemProbabilities(benchmark::State& state) {
    const PokerHand& widow = HoldemWidow(int(state.range(0)));
    long b, e, w;
    for (auto _ : state) {
        // The last argument 0 asks for no class filter; HoldemProbabilitiesByClass passes 6 down
        // to 1 instead.
        HoldemOwn().GetTexasHoldemProbabilities(widow, b, e, w, 0);
        benchmark::DoNotOptimize(b);
    }
}
// The six class-filtered calls of one decision.
void HoldemProbabilitiesByClass(benchmark::State& state) {
    // One iteration is all six calls together, so its ratio to HoldemProbabilities says what the
    // whole set costs in unfiltered calls.
    const PokerHand& widow = HoldemWidow(int(state.range(0)));
    long b, e, w;
    for (auto _ : state)
        for (short c = 6; c >= 1; --c) {
            HoldemOwn().GetTexasHoldemProbabilities(widow, b, e, w, c);
            benchmark::DoNotOptimize(b);
        }
}
void HoldemImprovement(benchmark::State& state) {
    long a, b, c, d;
    for (auto _ : state) {
        HoldemOwn().GetTexasHoldemImprovementProbabilities(HoldemWidow(3), a, b, c, d);
        benchmark::DoNotOptimize(a);
    }
}

// ---- Stud: our seven cards against four shown and three hole cards.

const PokerHand& StudOwn() {
    static const PokerHand h = Hand("As Kd 9h 9c 5s 3d 2h");
    return h;
}
const PokerHand& StudShowing() {
    static const PokerHand h = Hand("Jd Tc 9s 4h");
    return h;
}
PokerCardBag StudBag() {
    // 45 unseen: our seven and the four shown are out.
    return BagWithout({&StudOwn(), &StudShowing()});
}

// The eleven known cards leave 41, and three of them complete the four shown cards in 41 * 40 * 39
// / 6 = 10660 ways, each a seven-card hand.
void StudBaseline(benchmark::State& state) {
    static const std::vector<PokerHand> hands = Completions(StudShowing(), StudBag(), 3);
    Evaluate(state, hands);
}
void StudOpponent(benchmark::State& state) {
    long b, e, w;
    for (auto _ : state) {
        // StudBag() is called inside the loop, so filling the bag and removing eleven cards counts
        // in the time, here and in StudHiLoOpponent.
        StudOwn().GetStudOpponentProbabilities(StudBag(), StudShowing(), 3, b, e, w);
        benchmark::DoNotOptimize(b);
    }
}
void StudHiLoOpponent(benchmark::State& state) {
    long r[9];
    for (auto _ : state) {
        StudOwn().GetStudHiLoOpponentProbabilities(StudBag(), StudShowing(), 3, r[0], r[1], r[2], r[3], r[4], r[5],
                                                   r[6], r[7], r[8]);
        benchmark::DoNotOptimize(r);
    }
}
// Two cards are still to come to our five. Nine cards are known, so the bag holds 43, which is 903
// possible pairs.
void Stud7Completions(benchmark::State& state) {
    const PokerHand flop = Hand("As Kd 9h 9c 5s");
    const PokerCardBag bag = BagWithout({&flop, &StudShowing()});
    short c[10];
    for (auto _ : state) {
        flop.Get7StudProbabilities(bag, c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
        benchmark::DoNotOptimize(c);
    }
}

// ---- Omaha: J T 9 2 on the river, and the flop counts.

const PokerHand& OmahaOwn() {
    static const PokerHand h = Hand("Jh Td 9c 2s");
    return h;
}
const PokerHand& OmahaRiver() {
    static const PokerHand h = Hand("Qh 8s 3d Kc 4h");
    return h;
}

void OmahaBaseline(benchmark::State& state) {
    // Each of the 903 holdings makes ten five-card hands with the river.
    static const std::vector<PokerHand> hands = [] {
        // Completing an empty hand by two cards lists the holdings themselves. The loops keep a <
        // b < c, so each three of the five board cards is taken once, and the list ends up with
        // 903 * 10 = 9030 hands. Two cards from the hand and exactly three from the board is the
        // Omaha rule, which is why the seven cards are not evaluated as one hand.
        std::vector<PokerHand> out;
        const PokerHand& w = OmahaRiver();
        for (const PokerHand& pair : Completions(PokerHand(), BagWithout({&OmahaOwn(), &w}), 2))
            for (int a = 0; a < 5; ++a)
                for (int b = a + 1; b < 5; ++b)
                    for (int c = b + 1; c < 5; ++c) {
                        PokerHand h = pair;
                        h.AddCard(w.Cards()[a]);
                        h.AddCard(w.Cards()[b]);
                        h.AddCard(w.Cards()[c]);
                        out.push_back(h);
                    }
        return out;
    }();
    Evaluate(state, hands);
}
void OmahaProbabilities(benchmark::State& state) {
    long b, e, w;
    for (auto _ : state) {
        OmahaOwn().GetOmahaHoldemProbabilities(OmahaRiver(), b, e, w, true);
        benchmark::DoNotOptimize(b);
    }
}
void OmahaPostFlop(benchmark::State& state) {
    // The first three cards of OmahaRiver, against the same four hole cards.
    const PokerHand flop = Hand("Qh 8s 3d");
    long o[15];
    for (auto _ : state) {
        OmahaOwn().GetOmahaHoldemPostFlopProbabilities(flop, o[0], o[1], o[2], o[3], o[4], o[5], o[6], o[7], o[8],
                                                       o[9], o[10], o[11], o[12], o[13], o[14]);
        benchmark::DoNotOptimize(o);
    }
}

// The argument is the board size and becomes part of the name, as in "HoldemBaseline/3", which
// main has to spell the same way.
BENCHMARK(HoldemBaseline)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(HoldemProbabilities)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(HoldemProbabilitiesByClass)->Arg(3)->Arg(4)->Arg(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(HoldemImprovement)->Unit(benchmark::kMicrosecond);
BENCHMARK(StudBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(StudOpponent)->Unit(benchmark::kMicrosecond);
BENCHMARK(StudHiLoOpponent)->Unit(benchmark::kMicrosecond);
BENCHMARK(Stud7Completions)->Unit(benchmark::kMicrosecond);
BENCHMARK(OmahaBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(OmahaProbabilities)->Unit(benchmark::kMicrosecond);
BENCHMARK(OmahaPostFlop)->Unit(benchmark::kMicrosecond);
BENCHMARK(StudLowBaseline)->Unit(benchmark::kMicrosecond);
BENCHMARK(StudLowProbabilities)->Unit(benchmark::kMicrosecond);
BENCHMARK(CrissCrossLowOpponent)->Unit(benchmark::kMicrosecond);
BENCHMARK(CincinnatiCharacteristicsEmpty)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Each entry names a benchmark, the one it is divided by, and the limit for that ratio. The
    // by-class runs are divided by the unfiltered call, not by the baseline: six filtered calls
    // are to cost no more than two unfiltered ones. Benchmarks not listed here are reported by
    // time alone.
    return RunWithRatios(argc, argv,
                         {
                             {"HoldemProbabilities/3", "HoldemBaseline/3", 3.0},
                             {"HoldemProbabilities/4", "HoldemBaseline/4", 3.0},
                             {"HoldemProbabilities/5", "HoldemBaseline/5", 3.0},
                             {"HoldemProbabilitiesByClass/3", "HoldemProbabilities/3", 2.0},
                             {"HoldemProbabilitiesByClass/4", "HoldemProbabilities/4", 2.0},
                             {"HoldemProbabilitiesByClass/5", "HoldemProbabilities/5", 2.0},
                             {"StudOpponent", "StudBaseline", 3.0},
                             {"StudHiLoOpponent", "StudBaseline", 5.0},
                             {"OmahaProbabilities", "OmahaBaseline", 3.0},
                             {"StudLowProbabilities", "StudLowBaseline", 2.0},
                         });
}
