// Pai Gow's work per round at the table: the house way for five fresh
// hands and the settlement of four seats against the dealer, beside a memcpy of one
// full 640x480 frame of 32-bit pixels. The round should cost under a
// hundredth of that copy.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <vector>

#include "bench_platform_ratio.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/NullCasinoSeam.h"
#include "games/paigow/PaiGowState.h"
#include "games/paigow/PaiGowTableOdds.h"
#include "games/studtable/rules/StudTable.h"

namespace {


constexpr int kBenchDeals = 64;

// The casino around the table, keeping no record of sounds or nets: the
// test seam's growing logs would be timed with the table.
struct QuietSeam : NullCasinoSeam {
    void SaveSpecialNet(CasinoPlayer&, int, Money) override {}
    void PlaySound(int, int) override {}
    void ShowPlayerBank(int) override {}
    void ShowCurrentBet(int) override {}
};

// Four computer seats and the dealer, with deals made in advance from a
// shuffled deck: every round sets and settles hands it has not seen.
struct BenchPaiGowTable {
    BenchPaiGowTable() : table(PaiGowSetup(kPaiGowPlainVariation)) {
        SetPlayerShellHooks(&product);
        SetCasinoSeam(&seam);
        seam.seats.resize(kStudSeats, nullptr);
        for (int s = 0; s < kStudSeats; ++s) {
            players[s].Init(s, PLAYER_AI);
            players[s].SetBank(Money{1000000, 0});
            seam.seats[static_cast<size_t>(s)] = &players[s];
        }
        state = std::make_unique<PaiGowState>(table, kPaiGowPlainVariation);
        state->Init();
        state->SetBanker(kStudDealerSeat);
        for (auto& deal : deals) {
            state->ResetForNewGame();
            for (int s = 0; s < kStudHands; ++s)
                for (int i = 0; i < kPaiGowCardsPerHand; ++i) state->AddCard(s, state->GetDeck().GetTopCard());
            state->DealFinished();
            for (int s = 0; s < kStudHands; ++s)
                for (int i = 0; i < kPaiGowCardsPerHand; ++i) deal[s][i] = state->GetPlayerCard(s, i);
        }
    }
    // The next deal's cards on the table, as the deal leaves them.
    void NextDeal() {
        const auto& deal = deals[next];
        next = (next + 1) % kBenchDeals;
        for (int s = 0; s < kStudHands; ++s)
            for (int i = 0; i < kPaiGowCardsPerHand; ++i) state->SetPlayerCard(s, i, deal[s][i]);
    }
    ~BenchPaiGowTable() {
        state.reset();
        seam.seats.clear();
        SetCasinoSeam(nullptr);
        SetPlayerShellHooks(nullptr);
    }
    PaiGowPlainTableHooks product;
    QuietSeam seam;
    NullStudTable table;
    CasinoPlayer players[kStudSeats];
    std::unique_ptr<PaiGowState> state;
    CardValue deals[kBenchDeals][kStudHands][kPaiGowCardsPerHand] = {};
    int next = 0;
};

void BM_PaiGowRound(benchmark::State& bs) {
    BenchPaiGowTable t;
    for (auto _ : bs) {
        t.NextDeal();
        for (int s = 0; s < kStudHands; ++s) t.state->SetHouseWay(s);
        for (int s = 0; s < kStudSeats; ++s) {
            t.state->GetBet(s, kPaiGowMainBet).SetBet(Money{10, 0}, s, 0);
            t.players[s].bFinishedThisGame = 0;
            t.state->Payout(s);
        }
        benchmark::DoNotOptimize(t.state->GetHandResult(0));
    }
}
BENCHMARK(BM_PaiGowRound);

// The two parts of the round on their own, to show where its time goes.
void BM_PaiGowHouseWaysOnly(benchmark::State& bs) {
    BenchPaiGowTable t;
    for (auto _ : bs) {
        t.NextDeal();
        for (int s = 0; s < kStudHands; ++s) t.state->SetHouseWay(s);
    }
}
BENCHMARK(BM_PaiGowHouseWaysOnly);

void BM_PaiGowAnalysisOnly(benchmark::State& bs) {
    BenchPaiGowTable t;
    PaiGowAI ai(nullptr);
    for (auto _ : bs) {
        const auto& deal = t.deals[t.next];
        t.next = (t.next + 1) % kBenchDeals;
        for (int s = 0; s < kStudHands; ++s) ai.InitWithCards(deal[s]);
        benchmark::DoNotOptimize(ai.Analysis());
    }
}
BENCHMARK(BM_PaiGowAnalysisOnly);

BENCHMARK(FullFrameMemcpy);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_PaiGowRound", "FullFrameMemcpy", 0.01}}); }
