// Five-card draw at the poker room, eight seats: a computer seat's turn
// before the draw (its decision evaluated afresh, the drawing-hand rescue,
// the action the pot allows, its dry run and its line), a computer seat's
// exchange (its discard decision, the thrown cards off its hand onto the
// pile and the same number taken back, as the replacements are), and the
// human's discard hint (the suggestion, capped, and the hand's hint text);
// beside a memcpy of one full 640x480 frame of 32-bit pixels in the same
// run. Each should stay under 60 of those copies.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench_platform_ratio.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino_shell_harness.h"
#include "poker/ai/draw/PokerDrawAI.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/core/PokerScriptActions.h"
#include "poker/table/panels/PokerDiscardDialog.h"
#include "poker/table/draw/PokerDrawPlayScript.h"
#include "poker/table/draw/PokerDrawScriptState.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandDriver.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/room/PokerRoomInterface.h"

namespace {

// Plays real draw hands in a simulated casino room and times three moments in the middle of them.
// TheBenchRoom sets up one room that all the benchmarks share, with its driver. TimedAt installs
// two hooks, plays hands until the wanted moment arrives, and runs the whole timing loop inside
// the hook, calling ComputerTurn, ComputerExchange or HumansHint on the live table. Since those
// run many times on one hand, each has to work again on what the previous pass left behind.
constexpr int kDrawMaster = 5;

// The driver's callback keeps a plain pointer to this object, so it must neither move nor go away
// while the driver is in use.
struct BenchRoom {
    CasinoShellHarness harness;
    std::unique_ptr<PokerHandDriver> driver;
};

// Built on first use and never deleted. Later benchmarks carry on with the same table and the
// chips the earlier hands left.
BenchRoom& TheBenchRoom() {
    static BenchRoom* room = [] {
        auto* r = new BenchRoom;
        CasinoShellHarness& h = r->harness;
        h.Shell().Registry().Replace(11, std::make_unique<PokerRoomInterface>());
        SeatQuickCasinoHuman(h, 0, "Kim", 5000).SaveAsNewPlayerFile(0);
        for (int seat = 1; seat < 8; ++seat)
            SeatCasinoComputer(h, seat, static_cast<CIDEnum>(h.Shell().GetAICharacterID(seat - 1)), 5000);
        // The stake and the game are set before the room is entered, under the same number 11 that
        // the room was registered with above.
        h.Shell().state.tableMinimum = 5;
        h.Shell().state.pokerGameType = kDrawMaster;
        h.EnterRoom(11);
        if (!h.RunUntil([] { return roomPoker && roomPoker->GetTable(); }, 600)) std::abort();
        // A wait of many ticks is shortened: the clock jumps over all but the last, and one tick
        // is run. For 31 ticks it moves 30 * 1000000 / 60 = 500000 microseconds, half a second,
        // and then ticks once.
        r->driver = std::make_unique<PokerHandDriver>([r](int ticks) {
            if (ticks > 1)
                r->harness.clock.SetMicroseconds(r->harness.clock.Microseconds() +
                                                 static_cast<uint64_t>(ticks - 1) * 1000000 / 60);
            r->harness.RunTicks(1);
        });
        return r;
    }();
    return *room;
}

int ComputerTurn(PokerGame& table, int seat) {
    PokerDrawScriptState& hand = DrawScriptState();
    // Marks the seat as not yet evaluated, so that each pass works out the decision afresh instead
    // of finding it done by the pass before.
    table.GetDrawDecisionState().GetSeat(seat)->drawRoundEvaluated = PokerDrawDecisionState::NOT_EVALUATED;
    int action = UseDrawAI(table, hand.playersInPot, hand.playersLeftInPot, 0);
    PokerPlayer* p = table.GetPokerPlayer(seat);
    // A fold that the rescue overrules becomes the cheapest way to stay in: a check where the pot
    // still allows one, otherwise a call.
    if (action == POKER_FOLD && PokerDrawPlayScript::DrawingHandRescue(*p, false))
        action = table.GetPot().IsCheckOrBetPossible() ? POKER_CHECK : POKER_CALL;
    action = PokerLegalAction(table.GetPot(), action);
    PokerDrawExecutor exec(table);
    // Set before the executor runs, so an action that none of the three branches below handles
    // speaks the check line, and no talk is left over from the previous pass.
    table.GetDrawHandState().nNextTalk = kDrawTalkCheck;
    if (action == POKER_BET) exec.DoBestBet(true, 0);
    if (action == POKER_CALL) exec.DoBestCall(true);
    if (action == POKER_RAISE) exec.DoBestRaise(true, 0);
    return static_cast<int>(HoldemActionLine(table, HoldemTalkOfDraw(table.GetDrawHandState().nNextTalk),
                                             static_cast<long>(table.GetPot().GetTotalChipsInPot()),
                                             hand.playersInPot, 0));
}

int ComputerExchange(PokerGame& table, int seat) {
    bool flags[5] = {};
    UseDrawDiscardAI(table, flags, DrawScriptState().playersLeftInPot);
    zebList* cards = table.GetPokerPlayer(seat)->GetHand();
    zebList* pile = table.GetDiscardPile();
    int thrown = 0;
    // Goes from the last position down, because removing a card shifts those behind it. With 1 and
    // 3 flagged, 3 goes first and 1 still points at the right card.
    for (int position = 4; position >= 0; --position) {
        if (!flags[position]) continue;
        pile->AddToBack(cards->At(position));
        cards->RemoveAt(position);
        ++thrown;
    }
    // The replacements: here the thrown cards themselves come back.
    for (int i = 0; i < thrown; ++i) {
        // Takes back as many cards as were thrown, from the end of the pile, so the pile is as
        // before and the hand has five cards for the next pass. Only their order changes: A B C D
        // E with B and D thrown becomes D B A C E.
        cards->AddToFront(pile->At(pile->Size() - 1));
        pile->RemoveAt(pile->Size() - 1);
    }
    return thrown;
}

size_t HumansHint(PokerGame& table) {
    bool flags[5] = {};
    UseDrawDiscardAI(table, flags, DrawScriptState().playersLeftInPot);
    PokerPlayer* human = table.GetCurrentPokerPlayer();
    std::array<bool, 5> suggested{};
    std::array<int, 5> ranks{};
    zebList* cards = human->GetHand();
    for (int i = 0; i < 5; ++i) {
        suggested[i] = flags[i];
        // A position whose entry is not a Card keeps rank 0.
        if (auto* card = dynamic_cast<Card*>(cards->At(i))) ranks[i] = human->ConvertToLogicalCard(card).GetRank().ucRank;
    }
    const std::array<bool, 5> marks = CappedDiscardHint(suggested, ranks, 3, false);
    auto* panel = dynamic_cast<DiscardDialog*>(roomPoker->GetDiscardPanel());
    // Both results go into the return value, so neither the marks nor the text can be dropped as
    // unused.
    return (panel ? panel->HandHintText().size() : 0) + marks[0];
}

// Hands are played until the moment comes; it is timed there, in the middle of the real hand.
void TimedAt(benchmark::State& state, int what) {
    // `what` picks the moment: 0 a computer's turn before the draw, 1 a computer's exchange, 2 the
    // human's discard.
    BenchRoom& room = TheBenchRoom();
    bool timed = false;
    ThePokerHandEvents().decide = [&](int seat) {
        PokerGame& table = *roomPoker->GetTable();
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (p && p->GetPlayerType() == PokerSeatView::HUMAN) return 3;
        if (what == 0 && !timed && !table.GetDrawHandState().bDoneDrawYet) {
            // Set before the loop, since a benchmark state can be looped over only once and the
            // hook is called again for later seats and hands.
            timed = true;
            for (auto _ : state) benchmark::DoNotOptimize(ComputerTurn(table, seat));
        }
        return -1;
    };
    // The human's answers are fixed, 1 here and 3 in the hook above, while the computer seats get
    // -1 in both.
    ThePokerHandEvents().discards = [&](int seat) {
        PokerGame& table = *roomPoker->GetTable();
        PokerPlayer* p = table.GetPokerPlayer(seat);
        const bool human = p && p->GetPlayerType() == PokerSeatView::HUMAN;
        if (!timed && ((what == 1 && !human) || (what == 2 && human))) {
            timed = true;
            for (auto _ : state) benchmark::DoNotOptimize(what == 1 ? ComputerExchange(table, seat) : HumansHint(table));
        }
        return human ? 1 : -1;
    };
    // The moment may not come in the first hand, so up to 200 are played. The human's chips are
    // filled up to 5000 whenever they fall below 500, so that losses over many hands do not run
    // that seat dry.
    for (int hand = 0; hand < 200 && !timed; ++hand) {
        if (PokerPlayer* human = roomPoker->GetTable()->GetHumanPlayer(); human && human->GetBank() < 500)
            human->SetBank(5000);
        if (!room.driver->PlayHand()) {
            std::fprintf(stderr, "%s\n", room.driver->Failure().c_str());
            std::abort();
        }
    }
    // The hooks refer to locals of this function and must be gone before it returns.
    ThePokerHandEvents().decide = nullptr;
    ThePokerHandEvents().discards = nullptr;
    if (!timed) std::abort();
}
void ComputerTurnBeforeTheDraw(benchmark::State& state) { TimedAt(state, 0); }
void ComputerExchangeAtTheDraw(benchmark::State& state) { TimedAt(state, 1); }
void HumansDiscardHint(benchmark::State& state) { TimedAt(state, 2); }

BENCHMARK(FullFrameMemcpy)->UseRealTime();
// With a fixed count the library does not call the function again and again to find one, which
// would mean playing up to the moment each time.
BENCHMARK(ComputerTurnBeforeTheDraw)->UseRealTime()->Iterations(200);
BENCHMARK(ComputerExchangeAtTheDraw)->UseRealTime()->Iterations(200);
BENCHMARK(HumansDiscardHint)->UseRealTime()->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"ComputerTurnBeforeTheDraw", "FullFrameMemcpy", 60},
                          {"ComputerExchangeAtTheDraw", "FullFrameMemcpy", 60},
                          {"HumansDiscardHint", "FullFrameMemcpy", 60}});
}
