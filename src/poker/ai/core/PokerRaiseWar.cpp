/*
 * Swaps a raise for a call once the round has become a raising contest between computer seats
 * alone. The limiter passes other actions straight through; for a raise it consults the test,
 * which reads the pot's per-seat counts and stores nothing.
 */
#include "poker/ai/core/PokerRaiseWar.h"

#include "poker/PokerPot.h"
#include "poker/ai/core/PokerSeatView.h"
#include "poker/ai/core/PokerTableView.h"

namespace {
constexpr int kRaisesPastTheCap = 2;
constexpr int kUncappedBetsOrRaises = 4;
constexpr int kRaiseAct = 4;
constexpr int kCallAct = 3;

bool IsComputer(PokerSeatView* view) { return view && view->GetPlayerType() == PokerSeatView::COMPUTER; }
}  // namespace

bool PokerRaiseWarForcesCall(PokerTableView& table) {
    PokerSeatView* me = table.GetCurrentPokerPlayer();
    if (!IsComputer(me)) return false;
    const PokerPot& pot = table.GetPot();
    if (!pot.IsRaisePossible()) return false;

    int betsOrRaises = 0;
    for (short i = 0; i < pot.GetTotalPlayers(); ++i) {
        const int n = pot.GetBetsOrRaisesThisRound(i);
        // Seats that only checked or called are skipped here, so a human who merely called does
        // not stop the limit.
        if (n == 0) continue;
        betsOrRaises += n;
        // A war with a human is the human's to end.
        if (i != me->GetPlayerPotIndex() && !IsComputer(table.GetPokerPlayerWithPotIndex(i))) return false;
    }
    const int raisesLeft = pot.GetRaisesLeft();
    if (raisesLeft > PokerPot::MaxRaisesForRound(true)) return betsOrRaises >= kUncappedBetsOrRaises;
    // Zero is the cap, so -2 means two raises beyond it.
    return raisesLeft <= -kRaisesPastTheCap;
}

int PokerLimitRaiseWar(PokerTableView& table, int action) {
    return action == kRaiseAct && PokerRaiseWarForcesCall(table) ? kCallAct : action;
}
