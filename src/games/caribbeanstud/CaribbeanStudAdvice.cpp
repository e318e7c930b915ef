// The fold-or-call rule.

#include "games/caribbeanstud/CaribbeanStudAdvice.h"

#include "games/caribbeanstud/CaribbeanStudRules.h"
#include "games/stud/TableHandRanking.h"

namespace {

bool CsHoldsRank(const CardValue* hand, int rank) {
    return GetNumOfThisRankInHand(hand, rank, kCaribbeanStudHandSize) > 0;
}

}  // namespace

bool CaribbeanStudShouldFold(const CardValue* hand, CardValue upCard) {
    if (CaribbeanStudHandValue(hand) > TABLE_HAND_HIGH_CARD) return false;
    int ranks[kCaribbeanStudHandSize];
    for (int k = 0; k < kCaribbeanStudHandSize; ++k) ranks[k] = GetImportantRank(hand, k, kCaribbeanStudHandSize);
    if (ranks[0] != RANK_ACE_HIGH || ranks[1] != RANK_KING) return true;
    const int up = GetRank(upCard);
    // Holding the up card's rank leaves the dealer fewer ways to pair it.
    if (up >= 2 && up <= RANK_QUEEN && CsHoldsRank(hand, up)) return false;
    if (up > RANK_QUEEN && (CsHoldsRank(hand, RANK_JACK) || CsHoldsRank(hand, RANK_QUEEN))) return false;
    if (CsHoldsRank(hand, up)) return true;
    if (!CsHoldsRank(hand, RANK_QUEEN)) return true;
    return up >= ranks[3];
}

const char* CaribbeanStudStrategyTextKey(int handValue, bool fold) {
    if (fold) return "SID_CARIBBEANSTUD_STRATEGY_SHOULDFOLD";
    if (handValue < TABLE_HAND_PAIR) return "SID_CARIBBEANSTUD_STRATEGY_ACEKING";
    return "SID_CARIBBEANSTUD_STRATEGY_PAIRORHIGHER";
}
