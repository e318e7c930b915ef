// The ride-or-take-back rules of three and four cards.

#include "games/letitride/LetItRideAdvice.h"

#include "games/stud/TableHandRanking.h"

namespace {

constexpr int kLirHighRank = 10;  // ten and above are high cards here

bool LirThreeCardsRide(const CardValue* hand) {
    const int n = 3;
    const int value = GetHandValue(hand, n, false);
    auto rank = [hand](int k) { return GetImportantRank(hand, k, n); };
    switch (value) {
        case TABLE_HAND_THREE_OF_A_KIND: return true;
        case TABLE_HAND_PAIR: return rank(0) >= kLirHighRank;
        case TABLE_HAND_FLUSH:
        case TABLE_HAND_STRAIGHT_FLUSH: {
            // A straight's ranks are all its top card; an ace-low run tops at three.
            if (rank(2) >= kLirHighRank) return true;
            if (value == TABLE_HAND_STRAIGHT_FLUSH) return CountRank(hand, n, 2) == 0;
            const int spread = rank(0) - rank(2);
            if (spread == 3 && rank(0) >= kLirHighRank) return true;
            return spread == 4 && rank(1) >= kLirHighRank;
        }
        default: return false;
    }
}

bool LirFourCardsRide(const CardValue* hand) {
    const int n = 4;
    switch (GetHandValue(hand, n, false)) {
        case TABLE_HAND_FOUR_OF_A_KIND:
        case TABLE_HAND_THREE_OF_A_KIND:
        case TABLE_HAND_TWO_PAIR:
        case TABLE_HAND_FLUSH:
        case TABLE_HAND_STRAIGHT:
        case TABLE_HAND_STRAIGHT_FLUSH: return true;
        case TABLE_HAND_PAIR: return GetImportantRank(hand, 0, n) >= kLirHighRank;
        case TABLE_HAND_HIGH_CARD:
            return GetImportantRank(hand, 0, n) - GetImportantRank(hand, 3, n) == 4 &&
                   GetImportantRank(hand, 3, n) >= kLirHighRank;
        default: return false;
    }
}

bool LirMadeHand(const CardValue* hand, int n) {
    switch (GetHandValue(hand, n, false)) {
        case TABLE_HAND_FOUR_OF_A_KIND:
        case TABLE_HAND_THREE_OF_A_KIND:
        case TABLE_HAND_TWO_PAIR: return true;
        case TABLE_HAND_PAIR: return GetImportantRank(hand, 0, n) >= kLirHighRank;
        default: return false;
    }
}

}  // namespace

bool LetItRideWantsToRide(const CardValue* hand, int n) {
    if (!hand) return false;
    if (n == 3) return LirThreeCardsRide(hand);
    if (n == 4) return LirFourCardsRide(hand);
    return false;
}

const char* LetItRideStrategyTextKey(const CardValue* hand, int n, bool letItRide) {
    if (!letItRide || !hand) return "SID_LETITRIDE_STRATEGY_DEFAULT";
    if (LirMadeHand(hand, n)) return "SID_LETITRIDE_STRATEGY_PAIROFTENSORHIGHER";
    return n == 3 ? "SID_LETITRIDE_STRATEGY_STRAIGHFLUSH_ROYALFLUSH" : "SID_LETITRIDE_STRATEGY_STRAIGHT_FLUSH_STRAIGHTFLUSH";
}
