// What one computer player's decision reads of the poker table, asked
// through the table's view the way the seats ask it: the seat count, every
// seat's status, pot index and bank, the pot, the stakes, the rule set, the
// dealer and the widow. Beside a memcpy of one full 640x480 frame of 32-bit
// pixels in the same run, the reads should stay under a twentieth of it.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench_platform_ratio.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/money/CasinoSettings.h"
#include "casino/money/NullCasinoSeam.h"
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

// Eight seats (a human in shell seat 0), a hand under way with four seats in the pot.
class BenchTable {
public:
    BenchTable() {
        SetPlayerShellHooks(&product_);
        SetCasinoSeam(&seam_);
        for (int number = 0; number < PokerGame::kMaxSeats; ++number) {
            auto p = std::make_unique<CasinoPlayer>();
            p->Init(number, number == 0 ? PLAYER_HUMAN_SHADOW : PLAYER_AI);
            p->GetCasinoSettings().SetBank(Money{1000 + 10 * number, 0});
            seam_.seats.push_back(p.get());
            players_.push_back(std::move(p));
        }
        table_ = std::make_unique<PokerGame>();
        table_->Init();
        table_->SetStakesFromMinimum(10);
        for (int seat = 0; seat < 4; ++seat) table_->GetPokerPlayer(seat * 2 + 1)->SetPlayerPotIndex(seat);
        table_->thePot.Initialize(4);
        table_->thePot.StartBettingRound(0, 3);
        table_->thePot.Bet(10);
        table_->thePot.Call();
    }
    ~BenchTable() {
        table_.reset();
        SetCasinoSeam(nullptr);
        SetPlayerShellHooks(nullptr);
    }
    PokerTableView& View() { return *table_; }

private:
    BenchProduct product_;
    NullCasinoSeam seam_;
    std::vector<std::unique_ptr<CasinoPlayer>> players_;
    std::unique_ptr<PokerGame> table_;
};

void DecisionTableReads(benchmark::State& state) {
    BenchTable bench;
    PokerTableView& table = bench.View();
    for (auto _ : state) {
        int64_t sum = 0;
        const int seats = table.GetNumberOfPlayersAtTable();
        for (int seat = 0; seat < seats; ++seat) {
            PokerSeatView* p = table.GetPokerPlayer(seat);
            sum += p->GetPlayerStatus() + p->GetPlayerPotIndex() + p->GetBank() + p->GetPlayerType();
        }
        for (int potIndex = 0; potIndex < 4; ++potIndex) sum += table.GetPlayerWithPotIndex(potIndex);
        PokerPot& pot = table.GetPot();
        sum += pot.GetTotalChipsInPot() + pot.GetChipsNeededToCall() + pot.GetRaisesLeft();
        sum += table.GetAnteChipAmount() + table.GetCasinoFirstChipAmount() + table.GetCasinoSecondChipAmount() +
               table.GetLimitMinimumChipAmount() + table.GetLimitSecondMaximumChipAmount() + table.GetLowChipAmount();
        sum += table.GetGameRules() + table.GetGameType() + table.GetBettingRules() + table.GetWildCardRules();
        sum += table.GetDealer() + table.GetCurrentPlayer() + table.GetMasterGameNumber() + table.InATournament();
        sum += table.GetWidow()->GetSeatNumber();
        benchmark::DoNotOptimize(sum);
    }
}

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(DecisionTableReads)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"DecisionTableReads", "FullFrameMemcpy", 0.05}}); }
