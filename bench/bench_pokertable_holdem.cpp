// Hold'em at the poker room: the human's turn's hint (the board's lines and
// the tutorial text, Texas on a flop and Omaha high-low on a river, the
// best hands for the tags), and a whole Texas hand of eight seats played by
// the room's scripts on the hand driver (reported: it runs the whole shell
// pass by pass); beside a memcpy of one full 640x480 frame of 32-bit pixels
// in the same run. The human's turn should stay under 60 of those copies,
// and so should a computer's turn (its decision with a fresh evaluation, the
// fold's rescue, the dry run of its action and the choice of its line) at a
// six-handed Texas flop and an Omaha high-low river.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "bench_platform_ratio.h"
#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino_shell_harness.h"
#include "engine/core/zebGlue.h"
#include "poker/PokerHand.h"
#include "poker/table/core/PokerGame.h"
#include "poker/table/core/PokerHandDriver.h"
#include "poker/ai/holdem/PokerHoldemAI.h"
#include "poker/ai/holdem/PokerHoldemDecisionState.h"
#include "poker/table/core/PokerActionExecutor.h"
#include "poker/table/holdem/PokerHoldemScriptHints.h"
#include "poker/table/holdem/PokerHoldemScriptState.h"
#include "poker/table/holdem/PokerHoldemScriptTalk.h"
#include "poker/table/room/PokerRoom.h"
#include "poker/table/room/PokerRoomInterface.h"

namespace {

PokerHand HandOf(std::initializer_list<PokerCard> cards) {
    PokerHand hand;
    for (const PokerCard& c : cards) hand.AddCard(c);
    return hand;
}

const char* KeyItself(const char* key) { return key; }

void HumansTurnHint(benchmark::State& state) {
    using C = PokerCard;
    const PokerHand texasHole = HandOf({C(C::AceRank, C::SpadesSuit), C(C::KingRank, C::SpadesSuit)});
    const PokerHand flop =
        HandOf({C(C::QueenRank, C::SpadesSuit), C(C::TenRank, C::HeartsSuit), C(C::TwoRank, C::SpadesSuit)});
    const PokerHand omahaHole = HandOf({C(C::AceRank, C::HeartsSuit), C(C::TwoRank, C::HeartsSuit),
                                        C(C::KingRank, C::ClubsSuit), C(C::KingRank, C::DiamondsSuit)});
    const PokerHand river = HandOf({C(C::ThreeRank, C::ClubsSuit), C(C::FiveRank, C::HeartsSuit),
                                    C(C::SevenRank, C::DiamondsSuit), C(C::KingRank, C::SpadesSuit),
                                    C(C::NineRank, C::ClubsSuit)});
    for (auto _ : state) {
        size_t n = HoldemHintText(PokerHoldemGame::kTexas, flop, KeyItself).size();
        n += (texasHole + flop).GetBestHandValue(true, true, true, true, false, false, false).GetCategory().ucCategory;
        n += HoldemHintText(PokerHoldemGame::kOmahaHighLow, river, KeyItself).size();
        n += omahaHole.GetBestOmahaHoldEmHand(river, true, true, true, true, false, false, false).GetSize();
        n += omahaHole.GetBestOmahaHoldEmHand(river, false, false, true, false, false, false, false).GetSize();
        benchmark::DoNotOptimize(n);
    }
}

struct BenchRoom {
    CasinoShellHarness harness;
    std::unique_ptr<PokerHandDriver> driver;
};

BenchRoom& TheBenchRoom() {
    static BenchRoom* room = [] {
        auto* r = new BenchRoom;
        CasinoShellHarness& h = r->harness;
        h.Shell().Registry().Replace(11, std::make_unique<PokerRoomInterface>());
        SeatQuickCasinoHuman(h, 0, "Kim", 5000).SaveAsNewPlayerFile(0);
        for (int seat = 1; seat < 8; ++seat) SeatCasinoComputer(h, seat, static_cast<CIDEnum>(h.Shell().GetAICharacterID(seat - 1)), 5000);
        h.Shell().state.tableMinimum = 5;
        h.Shell().state.pokerGameType = 0;
        h.EnterRoom(11);
        if (!h.RunUntil([] { return roomPoker && roomPoker->GetTable(); }, 600)) {
            std::fprintf(stderr, "no poker table (room %p)\n", static_cast<void*>(roomPoker));
            std::abort();
        }
        // The human calls or checks; the computers play their own game.
        ThePokerHandEvents().decide = [](int seat) { return seat == 5 ? 3 : -1; };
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

void WholeTexasHand(benchmark::State& state) {
    BenchRoom& room = TheBenchRoom();
    for (auto _ : state) {
        // The human never goes broke: a broke human would be asked what to do.
        if (PokerPlayer* human = roomPoker->GetTable()->GetHumanPlayer(); human && human->GetBank() < 500)
            human->SetBank(5000);
        if (!room.driver->PlayHand()) {
            std::fprintf(stderr, "%s\n", room.driver->Failure().c_str());
            std::abort();
        }
    }
}

// What the play script does for a computer seat's turn, up to the chips
// moving: the decision (evaluated afresh, as at the street's first turn),
// the rescue of a fold, the action the pot allows, its dry run and its line.
int ComputerTurn(PokerGame& table, int seat, int master) {
    PokerHoldemScriptState& hand = HoldemScriptState();
    const int widow = table.GetHoldemHandState().cardsInWidow;
    table.GetHoldemDecisionState().GetSeat(seat)->widowCardsEvaluated = -1;
    int action = master == 0 ? UseTexasHoldemAI(table, widow, hand.playersInPot, hand.playersLeftInPot)
                             : UseOmahaHoldemHiLoAI(table, widow, hand.playersInPot, hand.playersLeftInPot);
    PokerPlayer* p = table.GetPokerPlayer(seat);
    PokerPot& pot = table.GetPot();
    const bool free = pot.IsCheckOrBetPossible();
    if (action == POKER_FOLD && (p->GetIsFeelingLucky() || random(100) < p->GetCallPercentage()))
        action = free ? POKER_CHECK : POKER_CALL;
    if (action == POKER_CALL || action == POKER_CHECK) action = free ? POKER_CHECK : POKER_CALL;
    if (action == POKER_BET || action == POKER_RAISE) action = free ? POKER_BET : pot.IsRaisePossible() ? POKER_RAISE : POKER_CALL;
    PokerHoldemExecutor exec(table);
    PokerHoldemHandState& state = table.GetHoldemHandState();
    state.nNextTalk = 2;
    if (action == POKER_BET) exec.DoBestBet(true, 0);
    if (action == POKER_CALL) exec.DoBestCall(true);
    if (action == POKER_RAISE) exec.DoBestRaise(true, 0);
    return static_cast<int>(HoldemActionLine(table, state.nNextTalk, static_cast<long>(pot.GetTotalChipsInPot()),
                                             hand.playersInPot, widow));
}

// Six seats play `master` (0 Texas, 2 Omaha high-low); hands are played
// until a computer seat's turn comes with `widowCards` up, and the turn is
// timed there, in the middle of the real hand.
void ComputerTurnAt(benchmark::State& state, int master, int widowCards) {
    BenchRoom& room = TheBenchRoom();
    CasinoShellHarness& h = room.harness;
    h.Shell().state.pokerGameType = master;
    for (int seat = 0; seat < PokerGame::kMaxSeats; ++seat)
        if (CasinoPlayer* p = ::GetPlayer(PokerRoom::RoomSeatOfPokerSeat(seat))) p->bSitsOut = seat == 6 || seat == 7;
    h.EnterRoom(CasinoShell::kMainNavigationRoom);
    h.EnterRoom(11);
    if (!h.RunUntil([] { return roomPoker && roomPoker->GetTable(); }, 600)) std::abort();
    bool timed = false;
    ThePokerHandEvents().decide = [&](int seat) {
        PokerGame& table = *roomPoker->GetTable();
        PokerPlayer* p = table.GetPokerPlayer(seat);
        if (p && p->GetPlayerType() == PokerSeatView::HUMAN) return 3;
        if (!timed && table.GetHoldemHandState().cardsInWidow == widowCards) {
            timed = true;
            for (auto _ : state) benchmark::DoNotOptimize(ComputerTurn(table, seat, master));
        }
        return -1;
    };
    for (int hand = 0; hand < 200 && !timed; ++hand) {
        if (PokerPlayer* human = roomPoker->GetTable()->GetHumanPlayer(); human && human->GetBank() < 500)
            human->SetBank(5000);
        if (!room.driver->PlayHand()) {
            std::fprintf(stderr, "%s\n", room.driver->Failure().c_str());
            std::abort();
        }
    }
    ThePokerHandEvents().decide = [](int seat) { return seat == 5 ? 3 : -1; };
    if (!timed) {
        std::fprintf(stderr, "no computer turn with %d widow cards in 200 hands\n", widowCards);
        std::abort();
    }
}
void ComputerTurnAtATexasFlop(benchmark::State& state) { ComputerTurnAt(state, 0, 3); }
void ComputerTurnAtAnOmahaHighLowRiver(benchmark::State& state) { ComputerTurnAt(state, 2, 5); }

BENCHMARK(FullFrameMemcpy)->UseRealTime();
BENCHMARK(HumansTurnHint)->UseRealTime();
BENCHMARK(WholeTexasHand)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ComputerTurnAtATexasFlop)->UseRealTime()->Iterations(200);
BENCHMARK(ComputerTurnAtAnOmahaHighLowRiver)->UseRealTime()->Iterations(200);

}  // namespace

int main(int argc, char** argv) {
    return RunWithRatios(argc, argv,
                         {{"HumansTurnHint", "FullFrameMemcpy", 60},
                          {"ComputerTurnAtATexasFlop", "FullFrameMemcpy", 60},
                          {"ComputerTurnAtAnOmahaHighLowRiver", "FullFrameMemcpy", 60}});
}
