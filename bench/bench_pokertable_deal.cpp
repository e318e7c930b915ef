// A hold'em hand's shuffle and deal at a full poker table: the deck
// shuffled, then two cards to each of eight seats and five to the board,
// each taking off with its motion and its sound and landing, as the deal
// script does it, one card at a time (the window's dirty rectangles are
// dropped after each take-off and landing, as the pass that paints them
// would: painting is not timed here), then the hands cleared for the next;
// beside a memcpy of one full 640x480 frame of 32-bit pixels in the same
// run. The hand should stay under half of that copy.

#include <benchmark/benchmark.h>

#include <cstdlib>

#include "bench_platform_ratio.h"
#include "casino_shell_harness.h"
#include "engine/core/zebMotion.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "platform/app/VWindow.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerGame.h"

namespace {

constexpr int kSeats = 8;
constexpr int kHoleCards = 2;
constexpr int kBoardCards = 5;

// Deals the next card to `to` and lands it at once, as the last step of
// its flight does.
void DealAndLand(PokerGame& game, PokerPlayer* to, bool faceUp, VWindow& window) {
    game.DealTo(to, 1, faceUp, nullptr, true, 0, false);
    window.UnPaintAll();
    CardView* view = static_cast<Card*>(to->GetHand()->At(0))->GetView();
    if (zebMotion* flight = view ? view->GetMotion() : nullptr) flight->MotionDone();
    window.UnPaintAll();
}

struct BenchTable {
    CasinoShellHarness harness;
    PokerGame* game = nullptr;
};

BenchTable& Table() {
    static BenchTable* table = [] {
        auto* t = new BenchTable;
        SeatQuickCasinoHuman(t->harness, 0, "Kim", 5000);
        for (int seat = 1; seat < kSeats; ++seat) SeatCasinoComputer(t->harness, seat, static_cast<CIDEnum>(19 + seat), 5000);
        t->harness.RunTicks(2);
        t->game = new PokerGame;
        t->game->Init();
        t->game->SetMasterGameNumber(0);
        if (t->game->GetNumberOfPlayersAtTable() != kSeats || !t->game->GetWidow()) std::abort();
        return t;
    }();
    return *table;
}

void ShuffleAndDealAHoldemHand(benchmark::State& state) {
    PokerGame& game = *Table().game;
    VWindow* window = ZEBshell->GetMainPlane()->GetWindow();
    if (!window) std::abort();
    for (auto _ : state) {
        game.ShuffleDeck();
        for (int round = 0; round < kHoleCards; ++round)
            for (int seat = 0; seat < kSeats; ++seat) DealAndLand(game, game.GetPokerPlayer(seat), false, *window);
        for (int card = 0; card < kBoardCards; ++card) DealAndLand(game, game.GetWidow(), true, *window);
        benchmark::DoNotOptimize(game.GetCardCounter());
        game.EmptyAllHands();
        game.GetWidow()->EmptyHand();
    }
}

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(ShuffleAndDealAHoldemHand)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv, {{"ShuffleAndDealAHoldemHand", "FullFrameMemcpy", 0.5}});
}
