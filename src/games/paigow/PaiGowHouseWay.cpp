// The house way: the hand type, the rule of the type (run once more on a
// second reading of a joker straight), and the description number that
// explains the split.

#include <utility>

#include "games/paigow/PaiGowAI.h"
#include "platform/base/DebugLog.h"

namespace {

// Description numbers: the type's base plus its rule's code.
constexpr int kDescriptionBase[kPaiGowHandTypes] = {0,  1,  2,  4,  5,  9,  10, 11, 14, 17, 22, 27, 32, 34,
                                                    38, 42, 46, 50, 51, 53, 60, 62, 64, 65, 67, 69, 71, 72};
// Each type owns this many description numbers from its base up, and base plus count is the next
// type's base: type 4 starts at 5 with four codes, so type 5 starts at 9. A rule that returned a
// code at or above its count would report a number of the next type, so both tables change
// together.
constexpr int kDescriptionCodes[kPaiGowHandTypes] = {1, 1, 2, 1, 4, 1, 1, 3, 3, 5, 5, 5, 2, 4,
                                                     4, 4, 4, 1, 2, 7, 2, 2, 1, 2, 2, 2, 1, 1};

}  // namespace

// The first match wins, so the order of the tests carries meaning: a hand with more features must
// be tested before the plainer type whose flags it also sets.
int PaiGowAI::GetHandType() const {
    const PaiGowAnalysis& a = a_;
    if (a.handInfo[RANK_ACE_HIGH].count == 5) return 26;
    if (a.hasFourOfAKind && a.hasThreeOfAKind) return 25;
    if (a.hasFourOfAKind && a.hasPair) return 24;
    // Quads with trips or a pair have already returned above, so a straight or flush decides the
    // type only when the other three cards hold neither.
    if (a.hasFourOfAKind && (a.hasStraight || a.hasFlush)) return 27;
    if (a.hasFourOfAKind) return 23;
    if (a.hasTwoThreeOfAKinds) return 22;
    if (a.hasThreeOfAKind && a.hasTwoPair) return 21;
    // Must come before type 20, whose test asks only for trips and a pair and would take these
    // hands too.
    if (a.hasThreeOfAKind && a.hasPair && a.hasJoker && a.hasRealAce && (a.hasStraight || a.hasFlush)) return 19;
    if (a.hasThreeOfAKind && a.hasPair) return 20;
    if (a.hasThreeOfAKind && (a.hasStraight || a.hasFlush)) return 18;
    if (a.hasThreePair && (a.hasStraight || a.hasFlush)) return 17;
    if (a.hasStraightFlush && a.hasTwoPair) return 16;
    if (a.hasFlush && a.hasTwoPair) return 15;
    if (a.hasStraight && a.hasTwoPair) return 14;
    // The joker form goes ahead of type 13. A joker hand whose straight and flush are not one
    // straight flush fails here and falls through to 13.
    if (a.hasJoker && a.hasStraightFlush && a.hasPair) return 11;
    if (a.hasStraight && a.hasFlush && a.hasPair) return 13;
    if (a.hasStraight && a.hasFlush) return 12;
    if (a.hasJoker && a.hasFlush && a.hasPair) return 10;
    if (a.hasFlush && a.hasPair) return 8;
    if (a.hasJoker && a.hasStraight && a.hasPair) return 9;
    if (a.hasStraight && a.hasPair) return 7;
    if (a.hasFlush) return 6;
    if (a.hasStraight) return 5;
    if (a.hasThreeOfAKind) return 4;
    if (a.hasThreePair) return 3;
    if (a.hasTwoPair) return 2;
    if (a.hasPair) return 1;
    return 0;
}

// Takes indexes into the analysed cards and writes the higher rank first; equal ranks keep the
// order given. A bad index writes kNoCard twice and sets selectionFailed_, which RulePass reads,
// so callers may ignore the result.
bool PaiGowAI::SetLowCards(int i1, int i2, CardValue* low1, CardValue* low2) {
    // Turns every selection into a failed one, which drives RulePass into its fallback.
    if (forceSelectionFailure_) i1 = -1;
    const bool ok1 = i1 > -1 && i1 < 7;
    const bool ok2 = i2 > -1 && i2 < 7;
    if (!ok1) OSAssertNamed("index1 > -1 && index1 < 7");
    if (!ok2) OSAssertNamed("index2 > -1 && index2 < 7");
    if (!ok1 || !ok2) {
        selectionFailed_ = true;
        *low1 = *low2 = kNoCard;
        return false;
    }
    const CardValue c1 = a_.cards[i1], c2 = a_.cards[i2];
    if (GetRank(c2) > GetRank(c1)) {
        *low1 = c2;
        *low2 = c1;
    } else {
        *low1 = c1;
        *low2 = c2;
    }
    return true;
}

// Returns the rule's code, an offset that the caller adds to the type's description base.
int PaiGowAI::ApplyRule(int type, CardValue* low1, CardValue* low2) {
    switch (type) {
        case 0: SetLowCards(1, 2, low1, low2); return 0;
        case 1: return Hand2AI(low1, low2);
        case 2: return Hand3AI(low1, low2);
        case 3: return Hand4AI(low1, low2);
        case 4: return Hand5AI(low1, low2);
        case 5: return Hand6AI(low1, low2);
        case 6: return Hand7AI(low1, low2);
        case 7: return Hand8AI(low1, low2);
        case 8: return Hand9AI(low1, low2);
        case 9: return Hand10AI(low1, low2);
        case 10: return Hand11AI(low1, low2);
        case 11: return Hand12AI(low1, low2);
        case 12: return Hand13AI(low1, low2);
        case 13: return Hand14AI(low1, low2);
        case 14: return Hand15AI(low1, low2);
        case 15: return Hand16AI(low1, low2);
        case 16: return Hand17AI(low1, low2);
        // Shares the rule of type 3; the description still differs, because the base is 50 here
        // and 4 there.
        case 17: return Hand4AI(low1, low2);
        case 18: return Hand19AI(low1, low2);
        case 19: return Hand20AI(low1, low2);
        case 20: return Hand21AI(low1, low2);
        case 21: return Hand22AI(low1, low2);
        case 22: return Hand23AI(low1, low2);
        case 23: return Hand24AI(low1, low2);
        case 24: return Hand25AI(low1, low2);
        case 25: return Hand26AI(low1, low2);
        case 26: SetLowCards(0, 1, low1, low2); return 0;
        case 27: return Hand28AI(low1, low2);
        // Two equal cards make RulePass fall back to the best legal split.
        default: *low1 = *low2 = kNoCard; return 0;
    }
}

// Asks the comparison both ways round: differing answers settle it, equal answers mean a tie. Two
// splits that are level throughout give false.
bool PaiGowAI::BetterSplitOfAnalysed(CardValue a1, CardValue a2, CardValue b1, CardValue b2) const {
    const bool ab = CompareSplitsOfAnalysed(a1, a2, b1, b2), ba = CompareSplitsOfAnalysed(b1, b2, a1, a2);
    if (ab != ba) return ab;
    // Even by that measure: the stronger high hand, then the stronger low.
    HandValue fiveA, fiveB, twoA, twoB;
    FiveCardValueOfAnalysed(a1, a2, &fiveA);
    FiveCardValueOfAnalysed(b1, b2, &fiveB);
    // The banker's hand is the first argument and wins copies, so a false result means that A's
    // five cards are strictly stronger. The next line asks the reverse, and only equal high hands
    // reach the low hands.
    if (!BankerWonHiHand(&fiveB, &fiveA)) return true;
    if (!BankerWonHiHand(&fiveA, &fiveB)) return false;
    GetTwoCardHandValue(a1, a2, &twoA);
    GetTwoCardHandValue(b1, b2, &twoB);
    return !BankerWonLoHand(&twoB, &twoA);
}

// Tries all 21 pairs of the seven cards. A later pair must be strictly better to replace the best
// so far, so ties keep the earlier one. With no legal pair the outputs stay as the caller left
// them.
void PaiGowAI::BestLegalSplit(CardValue* low1, CardValue* low2) const {
    int best1 = -1, best2 = -1;
    for (int i = 0; i < kPaiGowCardsPerHand; ++i) {
        for (int j = i + 1; j < kPaiGowCardsPerHand; ++j) {
            const CardValue c1 = a_.cards[i], c2 = a_.cards[j];
            if (!ValueSplitOfAnalysed(c1, c2).legal) continue;
            if (best1 < 0 || BetterSplitOfAnalysed(c1, c2, a_.cards[best1], a_.cards[best2])) best1 = i, best2 = j;
        }
    }
    if (best1 < 0) return;  // seven real cards always allow a legal split
    const CardValue c1 = a_.cards[best1], c2 = a_.cards[best2];
    const bool swap = GetRank(c2) > GetRank(c1);
    *low1 = swap ? c2 : c1;
    *low2 = swap ? c1 : c2;
}

int PaiGowAI::RulePass(int type, CardValue* low1, CardValue* low2) {
    // Cleared for each pass, or a failure in the first reading of a joker straight would condemn
    // the second.
    selectionFailed_ = false;
    const int code = ApplyRule(type, low1, low2);
    if (GetRank(*low1) < GetRank(*low2)) {
        OSAssertNamed("GetRank(*lowCard1) >= GetRank(*lowCard2)");
        std::swap(*low1, *low2);
    }
    // The equality test catches both an unset pair of kNoCard and a rule that named the same index
    // twice, which SetLowCards does not reject.
    if (selectionFailed_ || *low1 == *low2 || !IsLegalSplitOfAnalysed(*low1, *low2)) {
        ++fallbacks_;
        DebugString("Pai Gow house way: type %d rule gave no legal split; playing the best legal split\n", type);
        BestLegalSplit(low1, low2);
    }
    return code;
}

// Needs a_ filled in for the hand beforehand. The type is found once and serves both passes, so
// only the rule's code can change the description.
int PaiGowAI::HouseWayOfAnalysed(CardValue* low1, CardValue* low2) {
    const int type = GetHandType();
    CardValue first1 = kNoCard, first2 = kNoCard;
    int description = kDescriptionBase[type] + RulePass(type, &first1, &first2);
    *low1 = first1;
    *low2 = first2;
    if (a_.alternateStraight.length > 0) {
        const PaiGowRun primary = a_.straight;
        // The second reading is swapped into a_ itself for the length of the pass, then the
        // primary is put back so that the analysis ends as it began.
        a_.straight = a_.alternateStraight;
        CardValue second1 = kNoCard, second2 = kNoCard;
        const int secondDescription = kDescriptionBase[type] + RulePass(type, &second1, &second2);
        a_.straight = primary;
        // The first reading stands unless the second compares as better; cards and description
        // change together.
        if (CompareSplitsOfAnalysed(second1, second2, first1, first2)) {
            *low1 = second1;
            *low2 = second2;
            description = secondDescription;
        }
    }
    handType_ = type;
    return description;
}

int PaiGowAI::GetHouseWay(int seat, CardValue* low1, CardValue* low2) {
    Init(seat);
    return HouseWayOfAnalysed(low1, low2);
}

void PaiGowAI::GetBestLowCardHand(int seat, CardValue* low1, CardValue* low2) {
    CardValue l1 = kNoCard, l2 = kNoCard;
    GetHouseWay(seat, &l1, &l2);
    if (low1) *low1 = l1;
    if (low2) *low2 = l2;
}

int PaiGowAI::GetHandDescriptionType(int seat) {
    CardValue l1, l2;
    return GetHouseWay(seat, &l1, &l2);
}

// Out of range gives -1, since 0 is a real base.
int PaiGowDescriptionBase(int type) { return (type >= 0 && type < kPaiGowHandTypes) ? kDescriptionBase[type] : -1; }
int PaiGowDescriptionCodes(int type) { return (type >= 0 && type < kPaiGowHandTypes) ? kDescriptionCodes[type] : 0; }
