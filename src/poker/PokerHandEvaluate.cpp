/*
 * Gathers the rule switches of one evaluation into a PokerEvalFlags and passes it to EvaluateHand
 * with the hand's cards and size.
 */
#include "poker/PokerAssert.h"
#include "poker/PokerFastEvaluator.h"
#include "poker/PokerHand.h"

PokerHandValue PokerHand::GetBestHandValueUnderRules(bool bHighValue, bool bAllowAceHigh, bool bAllowAceLow,
                                                     bool bAllowStraightsAndFlushes, bool bAllowFourFlush,
                                                     bool bAllowTigers, bool bAllowDogs) const {
    // With neither ace rule no ace is counted at all; the caller is told.
    PokerCheck(bAllowAceHigh || bAllowAceLow, "bAllowAceHigh || bAllowAceLow");
    // Filled by position: the seven bools in another order would still compile but switch the
    // wrong rules.
    const PokerEvalFlags flags{bHighValue,      bAllowAceHigh, bAllowAceLow, bAllowStraightsAndFlushes,
                               bAllowFourFlush, bAllowTigers,  bAllowDogs};
    return EvaluateHand(ppcCardsInHand, shSize, flags);
}
