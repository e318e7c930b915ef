// A computer seat's decisions at the blackjack table (its play, and its bet
// under the tournament's chase-the-leader policy), beside a memcpy of one
// full 640x480 frame of 32-bit pixels: each decision should cost under a
// hundredth of that copy, so a run of a hundred decisions under one copy.

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "bench_platform_ratio.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "games/blackjack/strategy/BlackjackAI.h"
#include "games/blackjack/rules/BlackjackCasinoSeam.h"
#include "games/blackjack/rules/BlackjackState.h"
#include "games/blackjack/rules/BlackjackTable.h"
#include "shell/PlayerShellHooks.h"

namespace {

constexpr int kBenchDecisionsPerRun = 100;

class BenchBlackjackProduct : public PlayerShellHooks {
public:
    int GetNumberOfGames() override { return kCasinoGames; }
    int GetSizeOfProductSpecificSettings() override { return static_cast<int>(kCasinoSettingsSize); }
    int GetSizeOfGameSettings(int) override { return static_cast<int>(kBlackjackBlockSize); }
};

// A table of one computer seat holding a soft 17 against the dealer's 6.
struct BenchBlackjackTable {
    explicit BenchBlackjackTable(bool tournament) {
        SetPlayerShellHooks(&product);
        SetCasinoSeam(&seam);
        seam.inTournament = tournament;
        seam.tournamentBuyIn = 1000;
        table.leadingBy = Money{150, 0};
        table.highestScore = Money{1400, 0};
        table.tournamentHand = 20;
        state = std::make_unique<BlackjackState>(table);
        seam.state = state.get();
        state->Init();
        player.Init(0, PLAYER_AI);
        player.SetBank(Money{1250, 0});
        seam.seats = {&player};
        state->AddCard(0, MakeCard(1, SUIT_CLUBS), -1);
        state->AddCard(kBlackjackDealer, MakeCard(10, SUIT_HEARTS), 0);
        state->AddCard(0, MakeCard(6, SUIT_SPADES), -1);
        state->AddCard(kBlackjackDealer, MakeCard(6, SUIT_HEARTS), 0);
        for (int i = 0; i < 2; ++i) state->AddCardToCount(0, 0, i);
        state->AddCardToCount(kBlackjackDealer, 0, 1);
        ai = std::make_unique<BlackjackAI>(*state);
    }
    ~BenchBlackjackTable() {
        ai.reset();
        seam.state = nullptr;
        state.reset();
        SetCasinoSeam(nullptr);
        SetPlayerShellHooks(nullptr);
    }

    BenchBlackjackProduct product;
    BlackjackCasinoSeam seam;
    NullBlackjackTable table;
    CasinoPlayer player;
    std::unique_ptr<BlackjackState> state;
    std::unique_ptr<BlackjackAI> ai;
};

void HundredComputerSeatActions(benchmark::State& state) {
    BenchBlackjackTable t(false);
    for (auto _ : state)
        for (int i = 0; i < kBenchDecisionsPerRun; ++i) benchmark::DoNotOptimize(t.ai->GetAction(0));
}

void HundredComputerSeatTournamentBets(benchmark::State& state) {
    BenchBlackjackTable t(true);
    for (auto _ : state)
        for (int i = 0; i < kBenchDecisionsPerRun; ++i) benchmark::DoNotOptimize(t.ai->GetBet(0));
}

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(HundredComputerSeatActions)->UseRealTime();
BENCHMARK(HundredComputerSeatTournamentBets)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"HundredComputerSeatActions", "FullFrameMemcpy", 1.0},
                          {"HundredComputerSeatTournamentBets", "FullFrameMemcpy", 1.0}});
}
