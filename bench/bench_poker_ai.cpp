// A computer poker seat's personality: loading a strategy profile and asking
// every derived parameter and hand table once, beside a memcpy of one full
// 640x480 frame of 32-bit pixels in the same run. The load and the full round
// of questions should stay under a twentieth of that copy.
//
// The hold'em family's decisions at a full table of eight: a Texas flop
// decision with its full evaluation within 10 copies, an Omaha high-low river
// decision with its evaluation within 30, and a decision that reuses the
// evaluation of its widow within one.
//
// Five-card draw and lowball at eight seats: a first decision of the hand
// (randomizers, hand class, expectation) and a discard, each within 2 copies.
// Stud: third street at eight seats (reported), a high-low seventh street
// heads-up with its full evaluation within 100 copies, and a repeat at the
// same street within one.
//
// Five-card stud's last card six-handed with the best possible hands, the
// Cincinnati and criss-cross decisions with their evaluation at each widow
// size, and pass the trash's choices: each within 60 copies.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

#include "bench_platform_ratio.h"
#include "engine/core/zebGlue.h"
#include "platform/base/OSRandom.h"
#include "poker/ai/draw/PokerDrawAI.h"
#include "poker/ai/draw/PokerDrawDecisionState.h"
#include "poker/PokerCardText.h"
#include "poker/ai/equity/PokerEquity.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/draw/PokerLowballAI.h"
#include "poker/ai/holdem/PokerHoldemDecisionState.h"
#include "poker/ai/personality/PokerPersonality.h"
#include "poker/ai/equity/PokerScenario.h"
#include "poker/ai/home/PokerCincinnatiAI.h"
#include "poker/ai/home/PokerCrissCrossAI.h"
#include "poker/ai/stud/PokerStudAI.h"
#include "poker/ai/stud/PokerStudDecisionState.h"

namespace {


// Every getter once; the magnitude getters at magnitude 2.
void AskEverything(const PokerPersonality& p) {
#define POKER_CALL_Whole(name) benchmark::DoNotOptimize(p.name());
#define POKER_CALL_Fraction(name) benchmark::DoNotOptimize(p.name());
#define POKER_CALL_Magnitude(name) benchmark::DoNotOptimize(p.name(2));
#define POKER_DERIVED(name, shape, family, field, rule, a, b, c) POKER_CALL_##shape(name)
#include "poker/ai/personality/PokerDerivedParameterList.h"
#undef POKER_DERIVED
#undef POKER_CALL_Whole
#undef POKER_CALL_Fraction
#undef POKER_CALL_Magnitude
    benchmark::DoNotOptimize(p.GetTxOwnUse(4, 6));
    benchmark::DoNotOptimize(p.GetDrawExpectedWin(12));
    benchmark::DoNotOptimize(p.GetLowballExpectedWin(50));
}

// Mood 3 (far behind in a tournament) is the mood that draws the most.
void PersonalityLoadAndEveryGetter(benchmark::State& state) {
    PokerPersonality p;
    p.SetMood(static_cast<short>(state.range(0)));
    int strategy = 0;
    for (auto _ : state) {
        p.SetPrimaryStrategy(PokerPersonality::IsValidAsPrimaryStrategy(strategy % 10 + 1) ? strategy % 10 + 1 : 1);
        ++strategy;
        AskEverything(p);
    }
}

// Eight seats dealt from a shuffled deck, `widowCards` turned, the round open;
// the table plays `ruleSet` when one is given.
void DealTable(PokerScenario& table, int holeCards, int widowCards, int ruleSet = -1) {
    TheRandomGenerator().Seed(17);
    if (ruleSet >= 0) table.Play(ruleSet);
    table.StartHand({0, 1, 2, 3, 4, 5, 6, 7});
    table.Deck().Shuffle();
    table.DealHoleCards(holeCards);
    table.DealWidow(widowCards);
    table.StartBettingRound();
}

PokerHoldemDecisionState::Seat& CurrentSeatState(PokerScenario& table) {
    return *table.GetHoldemDecisionState().GetSeat(table.GetCurrentPlayer());
}

// The seat last evaluated before the flop: every decision counts the flop afresh.
void TexasFlopDecision(benchmark::State& state) {
    PokerScenario table;
    DealTable(table, 2, 3);
    PokerHoldemDecisionState::Seat& seat = CurrentSeatState(table);
    for (auto _ : state) {
        seat.widowCardsEvaluated = 0;
        benchmark::DoNotOptimize(UseTexasHoldemAI(table, 3, 8, 8));
    }
}

// Rule set 2: Omaha high-low.
void OmahaHiLoRiverDecision(benchmark::State& state) {
    PokerScenario table;
    DealTable(table, 4, 5, 2);
    PokerHoldemDecisionState::Seat& seat = CurrentSeatState(table);
    for (auto _ : state) {
        seat.widowCardsEvaluated = 4;
        benchmark::DoNotOptimize(UseOmahaHoldemHiLoAI(table, 5, 8, 8));
    }
}

// The flop evaluated once; later decisions at the same widow reuse its counts.
void TexasRepeatAtTheSameWidow(benchmark::State& state) {
    PokerScenario table;
    DealTable(table, 2, 3);
    UseTexasHoldemAI(table, 3, 8, 8);
    for (auto _ : state) benchmark::DoNotOptimize(UseTexasHoldemAI(table, 3, 8, 8));
}

// ---- Five-card draw and lowball -------------------------------------------------------------------
// Eight seats dealt five cards each, the betting round before the draw open.
void DealDrawTable(PokerScenario& table, int ruleSet) {
    TheRandomGenerator().Seed(23);
    table.Play(ruleSet);
    table.StartHand({0, 1, 2, 3, 4, 5, 6, 7});
    table.Deck().Shuffle();
    table.DealHoleCards(5);
    table.StartBettingRound();
}

// A seat's first decision of the hand every time: randomizers, hand class,
// bluff index and the expectation against seven opponents.
template <bool lowball>
void DrawFamilyFirstDecision(benchmark::State& state) {
    PokerScenario table;
    DealDrawTable(table, lowball ? 6 : 5);
    PokerDrawDecisionState::Seat& seat = *table.GetDrawDecisionState().GetSeat(table.GetCurrentPlayer());
    for (auto _ : state) {
        seat.drawRoundEvaluated = PokerDrawDecisionState::NOT_EVALUATED;
        benchmark::DoNotOptimize(lowball ? UseLowballAI(table, 8, 8) : UseDrawAI(table, 8, 8, 1));
    }
}
void DrawFirstDecision(benchmark::State& state) { DrawFamilyFirstDecision<false>(state); }
void LowballFirstDecision(benchmark::State& state) { DrawFamilyFirstDecision<true>(state); }

// The discard of a seat that made no decision before the draw (the costlier case).
template <bool lowball>
void DrawFamilyDiscard(benchmark::State& state) {
    PokerScenario table;
    DealDrawTable(table, lowball ? 6 : 5);
    bool discards[5] = {};
    for (auto _ : state) {
        table.GetDrawDecisionState().ResetForNewHand();
        if (lowball)
            UseLowballDiscardAI(table, discards, 8);
        else
            UseDrawDiscardAI(table, discards, 8);
        benchmark::DoNotOptimize(discards);
    }
}
void DrawDiscard(benchmark::State& state) { DrawFamilyDiscard<false>(state); }
void LowballDiscard(benchmark::State& state) { DrawFamilyDiscard<true>(state); }

BENCHMARK(DrawFirstDecision)->UseRealTime();
BENCHMARK(LowballFirstDecision)->UseRealTime();
BENCHMARK(DrawDiscard)->UseRealTime();
BENCHMARK(LowballDiscard)->UseRealTime();
// ---- Stud -------------------------------------------------------------------------------------
// Seats dealt two down cards, `up` up cards and, with seven, one more down;
// the round open at the first seat.
void DealStudTable(PokerScenario& table, int ruleSet, std::initializer_list<int> seats, int up, bool seventh) {
    TheRandomGenerator().Seed(23);
    table.Play(ruleSet);
    table.StartHand(seats);
    table.Deck().Shuffle();
    table.DealHoleCards(2);
    for (int i = 0; i < up; ++i)
        for (int s : seats) table.Seat(s).AddCard(table.Deck().Deal(), true);
    if (seventh) table.DealHoleCards(1);
    table.StartBettingRound();
}

PokerStudDecisionState::Seat& CurrentStudSeat(PokerScenario& table) {
    return *table.GetStudDecisionState().GetSeat(table.GetCurrentPlayer());
}

// Third street at a full table: the costliest completions (four cards to come).
void StudThirdStreetDecision(benchmark::State& state) {
    PokerScenario table;
    DealStudTable(table, 3, {0, 1, 2, 3, 4, 5, 6, 7}, 1, false);
    PokerStudDecisionState::Seat& seat = CurrentStudSeat(table);
    for (auto _ : state) {
        seat.studCardsEvaluated = -1;
        benchmark::DoNotOptimize(Use7StudAI(table, 3, 8, 8, 5));
    }
}

// Seventh street heads-up in high-low: the opponent's three hidden cards, high and low.
void StudHiLoSeventhStreetDecision(benchmark::State& state) {
    PokerScenario table(2);
    DealStudTable(table, 4, {0, 1}, 4, true);
    PokerStudDecisionState::Seat& seat = CurrentStudSeat(table);
    for (auto _ : state) {
        seat.studCardsEvaluated = -1;
        benchmark::DoNotOptimize(Use7StudHiLoAI(table, 7, 2, 2, 5));
    }
}

// Evaluated once; later decisions at the same street only refresh the expectation.
void StudRepeatAtTheSameStreet(benchmark::State& state) {
    PokerScenario table(2);
    DealStudTable(table, 4, {0, 1}, 4, true);
    Use7StudHiLoAI(table, 7, 2, 2, 5);
    for (auto _ : state) benchmark::DoNotOptimize(Use7StudHiLoAI(table, 7, 2, 2, 5));
}

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(TexasFlopDecision)->UseRealTime();
BENCHMARK(OmahaHiLoRiverDecision)->UseRealTime();
BENCHMARK(TexasRepeatAtTheSameWidow)->UseRealTime();
BENCHMARK(PersonalityLoadAndEveryGetter)->Arg(0)->Arg(3)->UseRealTime();
BENCHMARK(StudThirdStreetDecision)->UseRealTime();
BENCHMARK(StudHiLoSeventhStreetDecision)->UseRealTime();
BENCHMARK(StudRepeatAtTheSameStreet)->UseRealTime();

// A flop's equity heads-up, every turn, river and opponent holding counted:
// what the arena's equity bot and odds poker --equity spend on one flop.
void FlopEquityHeadsUp(benchmark::State& state) {
    PokerEquityQuery query;
    std::string error;
    ParsePokerCards("TH 9H", query.hole, error);
    ParsePokerCards("8H 7C 2H", query.board, error);
    for (auto _ : state) benchmark::DoNotOptimize(HandEquity(query).equity);
}
BENCHMARK(FlopEquityHeadsUp)->UseRealTime();

// ---- Five-card stud and the widow home games -----------------------------------------------------
// The last card six-handed: the best possible hands, then a full evaluation.
void FiveStudLastCardSixHanded(benchmark::State& state) {
    PokerScenario table(6);
    TheRandomGenerator().Seed(29);
    table.Play(15);
    table.StartHand({0, 1, 2, 3, 4, 5});
    table.Deck().Shuffle();
    table.DealHoleCards(1);
    for (int i = 0; i < 4; ++i)
        for (int s = 0; s < 6; ++s) table.Seat(s).AddCard(table.Deck().Deal(), true);
    table.StartBettingRound();
    PokerStudDecisionState::Seat& seat = CurrentStudSeat(table);
    for (auto _ : state) {
        seat.studCardsEvaluated = -1;
        CalculateBestPossible5StudHands(table);
        benchmark::DoNotOptimize(Use5StudAI(table, 5, 6, 6, 0));
    }
}

// Four own cards each at six seats and the widow (four or five cards) laid,
// `turned` of them showing; the round open at the first seat.
void DealWidowTable(PokerScenario& table, int ruleSet, int widowCards) {
    TheRandomGenerator().Seed(31);
    table.Play(ruleSet);
    table.StartHand({0, 1, 2, 3, 4, 5});
    table.Deck().Shuffle();
    table.DealHoleCards(4);
    table.DealWidow(widowCards);
    table.StartBettingRound();
}

// A decision with its evaluation at `state.range(0)` widow cards turned.
template <int RuleSet, int WidowCards, int (*Decide)(PokerTableView&, int, int, int)>
void WidowGameDecision(benchmark::State& state) {
    PokerScenario table(6);
    DealWidowTable(table, RuleSet, WidowCards);
    const int turned = static_cast<int>(state.range(0));
    PokerHoldemDecisionState::Seat& seat = *table.GetHoldemDecisionState().GetSeat(table.GetCurrentPlayer());
    for (auto _ : state) {
        seat.widowCardsEvaluated = -1;
        benchmark::DoNotOptimize(Decide(table, turned, 6, 6));
    }
}
void CincinnatiDecision(benchmark::State& state) { WidowGameDecision<20, 4, &UseCincinnatiAI>(state); }
void CrissCrossDecision(benchmark::State& state) { WidowGameDecision<21, 5, &UseCrissCrossAI>(state); }

// Pass the trash: the three cards to pass and the discard of seven cards.
void PassTheTrashChoices(benchmark::State& state) {
    PokerScenario table(6);
    DealStudTable(table, 22, {0, 1, 2, 3, 4, 5}, 4, true);
    int pass[3];
    bool discard[7];
    short order[7];
    for (auto _ : state) {
        UsePassTheTrashPassAI(table, 0, pass);
        UsePassTheTrashDiscardAI(table, 0, discard, order);
        benchmark::DoNotOptimize(pass);
        benchmark::DoNotOptimize(discard);
    }
}

BENCHMARK(FiveStudLastCardSixHanded)->UseRealTime();
BENCHMARK(CincinnatiDecision)->DenseRange(0, 4)->UseRealTime();
BENCHMARK(CrissCrossDecision)->DenseRange(0, 5)->UseRealTime();
BENCHMARK(PassTheTrashChoices)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"PersonalityLoadAndEveryGetter", "FullFrameMemcpy", 0.05},
                          {"TexasFlopDecision", "FullFrameMemcpy", 10},
                          {"OmahaHiLoRiverDecision", "FullFrameMemcpy", 30},
                          {"TexasRepeatAtTheSameWidow", "FullFrameMemcpy", 1},
                          {"DrawFirstDecision", "FullFrameMemcpy", 2},
                          {"LowballFirstDecision", "FullFrameMemcpy", 2},
                          {"DrawDiscard", "FullFrameMemcpy", 2},
                          {"LowballDiscard", "FullFrameMemcpy", 2},
                          {"StudThirdStreetDecision", "FullFrameMemcpy", 0},
                          {"StudHiLoSeventhStreetDecision", "FullFrameMemcpy", 100},
                          {"StudRepeatAtTheSameStreet", "FullFrameMemcpy", 1},
                          {"FlopEquityHeadsUp", "FullFrameMemcpy", 40},
                          {"FiveStudLastCardSixHanded", "FullFrameMemcpy", 60},
                          {"CincinnatiDecision", "FullFrameMemcpy", 60},
                          {"CrissCrossDecision", "FullFrameMemcpy", 60},
                          {"PassTheTrashChoices", "FullFrameMemcpy", 60}});
}
