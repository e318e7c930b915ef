// The queen-6-4 rule.

#include "games/threecardpoker/ThreeCardPokerAdvice.h"

#include "games/stud/TableHandRanking.h"
#include "games/threecardpoker/ThreeCardPokerRules.h"

bool ThreeCardPokerShouldFold(const CardValue* hand) {
    if (ThreeCardPokerHandValue(hand) > TABLE_HAND_HIGH_CARD) return false;
    const int high = GetImportantRank(hand, 0, kThreeCardPokerHandSize);
    if (high > RANK_QUEEN) return false;
    if (high < RANK_QUEEN) return true;
    const int second = GetImportantRank(hand, 1, kThreeCardPokerHandSize);
    if (second != 6) return second < 6;
    return GetImportantRank(hand, 2, kThreeCardPokerHandSize) < 4;
}

const char* ThreeCardPokerStrategyTextKey(int handValue, bool fold) {
    if (fold) return "SID_THREECARDPOKER_STRATEGY_SHOULDFOLD";
    if (handValue < TABLE_HAND_PAIR) return "SID_THREECARDPOKER_STRATEGY_SHOULDWINMORETHANLOSE";
    return "SID_THREECARDPOKER_STRATEGY_SHOULDPLAY";
}
