// A computer seat's turn carried out at a full poker table: the dry run
// that picks its spoken line, the offered amount, then the raise itself
// (bank, pot, tags), with the betting round set up again each time; beside
// a memcpy of one full 640x480 frame of 32-bit pixels in the same run. The
// turn should stay under a tenth of that copy.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_platform_ratio.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/NullCasinoSeam.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/core/PokerGame.h"
#include "shell/PlayerShellHooks.h"

namespace {

// Player blocks of the casino's sizes, as the shell gives them.
class BenchProduct : public PlayerShellHooks {
public:
    int GetNumberOfGames() override { return kCasinoGames; }
    int GetSizeOfProductSpecificSettings() override { return static_cast<int>(kCasinoSettingsSize); }
    int GetSizeOfGameSettings(int) override { return 24; }
};

constexpr int kActingSeat = 3;

// Eight seats (a human in shell seat 0), four of them in the hand.
class BenchTable {
public:
    BenchTable() {
        SetPlayerShellHooks(&product_);
        SetCasinoSeam(&seam_);
        for (int number = 0; number < PokerGame::kMaxSeats; ++number) {
            auto p = std::make_unique<CasinoPlayer>();
            p->Init(number, number == 0 ? PLAYER_HUMAN_SHADOW : PLAYER_AI);
            p->GetCasinoSettings().SetBank(Money{1000, 0});
            seam_.seats.push_back(p.get());
            players_.push_back(std::move(p));
        }
        table_ = std::make_unique<PokerGame>();
        table_->Init();
        table_->SetMasterGameNumber(0);
        table_->SetStakesFromMinimum(10);
        for (int seat = 0; seat < 4; ++seat) table_->GetPokerPlayer(seat * 2 + 1)->SetPlayerPotIndex(seat);
    }
    ~BenchTable() {
        table_.reset();
        SetCasinoSeam(nullptr);
        SetPlayerShellHooks(nullptr);
    }
    // A round where seat 1 has bet and seat 3 is to act.
    PokerGame& NewRound() {
        PokerGame& t = *table_;
        t.thePot.Initialize(4);
        t.thePot.StartBettingRound(0, 3);
        t.thePot.Bet(10);
        t.SetCurrentPlayer(kActingSeat);
        t.GetPokerPlayer(kActingSeat)->SetBank(1000);
        t.SetRoundBetFloor(0);
        // The pot's chips are cleared between hands.
        t.HidePotTag();
        return t;
    }

private:
    BenchProduct product_;
    NullCasinoSeam seam_;
    std::vector<std::unique_ptr<CasinoPlayer>> players_;
    std::unique_ptr<PokerGame> table_;
};

void ComputerTurnDryRunAndRaise(benchmark::State& state) {
    BenchTable bench;
    for (auto _ : state) {
        PokerGame& table = bench.NewRound();
        PokerHoldemExecutor executor(table);
        int result = executor.DoBestRaise(true, 0);
        result += static_cast<int>(executor.FigureBestAmount());
        result += executor.DoBestRaise(false, 0);
        benchmark::DoNotOptimize(result);
    }
}

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(ComputerTurnDryRunAndRaise)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"ComputerTurnDryRunAndRaise", "FullFrameMemcpy", 0.1}});
}
