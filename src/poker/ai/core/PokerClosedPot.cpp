/*
 * Splits the pot at the highest stake of an all-in seat that has not folded, and values the two
 * parts separately.
 */
#include "poker/ai/core/PokerClosedPot.h"

#include <algorithm>

#include "poker/PokerPot.h"

int64_t PokerChipsClosedByAllIn(const PokerPot& pot) {
    int64_t level = 0;
    for (short i = 0; i < pot.GetTotalPlayers(); ++i)
        if (pot.IsAllIn(i) && !pot.IsFolded(i)) level = std::max(level, pot.GetChipsPutIn(i));
    int64_t closed = 0;
    // Folded seats' chips count too: stakes of 50 (all in), 100 and 20 (folded) close 50 + 50 + 20
    // = 120.
    for (short i = 0; i < pot.GetTotalPlayers(); ++i) closed += std::min(level, pot.GetChipsPutIn(i));
    return closed;
}

double PokerPotAFoldGivesUp(const PokerPot& pot, double worth, double chance) {
    const double inPot = static_cast<double>(pot.GetTotalChipsInPot());
    const double closed = static_cast<double>(PokerChipsClosedByAllIn(pot));
    return std::max(worth, chance) * closed + worth * (inPot - closed);
}
