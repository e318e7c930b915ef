// Stud at the poker room: a computer seat's turn as the play script takes
// it (the decision evaluated afresh, the fold's rescue, the action the pot
// allows, its dry run and its line), timed in the middle of real hands
// played by the room's scripts on the hand driver, beside a memcpy of one
// full 640x480 frame of 32-bit pixels in the same run: a seven-card stud
// third-street turn at seven seats under 60 of those copies, and a stud
// high-low seventh-street turn heads-up under the stud decisions' own 100.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench_platform_ratio.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino_shell_harness.h"
#include "engine/core/zebGlue.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/stud/PokerStudAI.h"
#include "poker/ai/stud/PokerStudDecisionState.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandDriver.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/room/PokerRoomInterface.h"
#include "poker/table/core/PokerScriptActions.h"
#include "poker/table/stud/PokerStudScriptState.h"
#include "poker/table/stud/PokerStudScriptTalk.h"

namespace {

constexpr int kPoker = 11;
constexpr int kHumanSeat = 5;
constexpr int kCheckOrCall = 3;

struct BenchRoom {
    CasinoShellHarness harness;
    std::unique_ptr<PokerHandDriver> driver;
};

BenchRoom& TheBenchRoom() {
    static BenchRoom* room = [] {
        auto* r = new BenchRoom;
        CasinoShellHarness& h = r->harness;
        h.Shell().Registry().Replace(kPoker, std::make_unique<PokerRoomInterface>());
        SeatQuickCasinoHuman(h, 0, "Kim", 5000).SaveAsNewPlayerFile(0);
        for (int seat = 1; seat < 8; ++seat)
            SeatCasinoComputer(h, seat, static_cast<CIDEnum>(h.Shell().GetAICharacterID(seat - 1)), 5000);
        h.Shell().state.tableMinimum = 5;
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
    PokerStudScriptState& hand = StudScriptState();
    PokerStudHandState& state = table.GetStudHandState();
    const int cards = state.cardsInStudHand;
    const long bringIn = static_cast<long>(table.GetCasinoBlindChipAmount());
    table.GetStudDecisionState().GetSeat(seat)->studCardsEvaluated = -1;
    const bool highLow = table.GetRuleSet().GetHighlowType() == PokerGameRuleSet::HIGHLOW;
    int action = highLow ? Use7StudHiLoAI(table, cards, hand.playersInPot, hand.playersLeftInPot, bringIn)
                         : Use7StudAI(table, cards, hand.playersInPot, hand.playersLeftInPot, bringIn);
    PokerPlayer* p = table.GetPokerPlayer(seat);
    PokerPot& pot = table.GetPot();
    if (action == POKER_FOLD && (p->GetIsFeelingLucky() || random(100) < p->GetCallPercentage()))
        action = pot.IsCheckOrBetPossible() ? POKER_CHECK : POKER_CALL;
    action = PokerLegalAction(pot, action);
    PokerStudExecutor exec(table);
    state.nNextTalk = 2;
    if (action == POKER_BET) exec.DoBestBet(true, 0);
    if (action == POKER_CALL) exec.DoBestCall(true);
    if (action == POKER_RAISE) exec.DoBestRaise(true, 0);
    PokerStudLineFacts facts;
    facts.variant = table.GetMasterGameNumber();
    facts.highLow = highLow;
    facts.cards = cards;
    facts.showing = p->GetLogicalStudHandShowing();
    return static_cast<int>(StudActionLine(table, state.nNextTalk, static_cast<long>(pot.GetTotalChipsInPot()),
                                           hand.playersInPot, facts));
}

// Seats `playing` play `master` (3 stud, 4 stud high-low); hands are played
// until a computer seat's turn comes with `cards` in each hand, and the
// turn is timed there.
void ComputerTurnAt(benchmark::State& state, int master, std::initializer_list<int> playing, int cards) {
    BenchRoom& room = TheBenchRoom();
    CasinoShellHarness& h = room.harness;
    h.Shell().state.pokerGameType = master;
    for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat)
        if (CasinoPlayer* p = ::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(seat)))
            p->bSitsOut = std::find(playing.begin(), playing.end(), seat) == playing.end();
    h.EnterRoom(CasinoShell::kMainNavigationRoom);
    h.EnterRoom(kPoker);
    if (!h.RunUntil([] { return roomPoker && roomPoker->GetTable(); }, 600)) std::abort();
    bool timed = false;
    ThePokerHandEvents().decide = [&](int seat) {
        PokerGame& table = *roomPoker->GetTable();
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (p && p->GetPlayerType() == PokerSeatView::HUMAN) return kCheckOrCall;
        if (!timed && table.GetStudHandState().cardsInStudHand == cards) {
            timed = true;
            for (auto _ : state) benchmark::DoNotOptimize(ComputerTurn(table, seat));
        }
        // Everyone stays in, so the later streets come.
        return kCheckOrCall;
    };
    for (int hand = 0; hand < 200 && !timed; ++hand) {
        for (int seat : playing)
            if (PokerPlayer* p = roomPoker->GetTable()->GetPokerPlayer(seat); p && p->GetBank() < 500) p->SetBank(5000);
        if (!room.driver->PlayHand()) {
            std::fprintf(stderr, "%s\n", room.driver->Failure().c_str());
            std::abort();
        }
    }
    ThePokerHandEvents().decide = nullptr;
    if (!timed) {
        std::fprintf(stderr, "no computer turn with %d cards in 200 hands\n", cards);
        std::abort();
    }
}
void StudThirdStreetTurnAtSevenSeats(benchmark::State& state) { ComputerTurnAt(state, 3, {0, 1, 2, 3, 4, 5, 6}, 3); }
void StudHiLoSeventhStreetTurnHeadsUp(benchmark::State& state) { ComputerTurnAt(state, 4, {4, 5}, 7); }

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(StudThirdStreetTurnAtSevenSeats)->UseRealTime()->Iterations(200);
BENCHMARK(StudHiLoSeventhStreetTurnHeadsUp)->UseRealTime()->Iterations(100);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"StudThirdStreetTurnAtSevenSeats", "FullFrameMemcpy", 60},
                          {"StudHiLoSeventhStreetTurnHeadsUp", "FullFrameMemcpy", 100}});
}
