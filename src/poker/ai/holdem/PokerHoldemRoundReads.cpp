/*
 * Sums up what the other active seats have done: ForEachOtherActiveSeat walks them in seat order,
 * and PotCount reads each one's counter from the pot by its pot index.
 */
#include "poker/ai/holdem/PokerHoldemRoundReads.h"

#include "poker/PokerPot.h"

namespace {
// A seat without a place in the pot has done nothing in it.
int PotCount(int (PokerPot::*what)(short) const, const PokerPot& pot, int potIndex) {
    return potIndex >= 0 && potIndex < pot.GetTotalPlayers() ? (pot.*what)(static_cast<short>(potIndex)) : 0;
}
}  // namespace

bool IAmTheLastToBet(PokerTableView& table) {
    const PokerPot& pot = table.GetPot();
    bool last = true;
    ForEachOtherActiveSeat(table, [&](int, PokerSeatView&, int potIndex) {
        // A seat without a place in the pot counts 0 checks, so it too makes the answer false.
        if (PotCount(&PokerPot::GetChecksThisRound, pot, potIndex) != 1) last = false;
    });
    return last;
}

int PokerChecksSeenThisRound(PokerTableView& table) {
    const PokerPot& pot = table.GetPot();
    int checks = 0;
    bool betSeen = false;
    ForEachOtherActiveSeat(table, [&](int, PokerSeatView&, int potIndex) {
        // The walk has no early exit, so seats after a bet are passed over here; checks of 1 and 1
        // followed by a bet give 0, not 2.
        if (betSeen) return;
        if (PotCount(&PokerPot::GetBetsOrRaisesThisRound, pot, potIndex) > 0) {
            betSeen = true;
            checks = 0;
            return;
        }
        checks += PotCount(&PokerPot::GetChecksThisRound, pot, potIndex);
    });
    return checks;
}

int PokerOthersBetsOrRaisesThisHand(PokerTableView& table) {
    const PokerPot& pot = table.GetPot();
    int bets = 0;
    ForEachOtherActiveSeat(table, [&](int, PokerSeatView&, int potIndex) {
        bets += PotCount(&PokerPot::GetTotalBetsOrRaises, pot, potIndex);
    });
    return bets;
}
