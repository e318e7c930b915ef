/*
 * Scores one stud seat's up cards by the made hand they show and, failing that, by how suited or
 * connected they are. Both entry points return 0 for no up cards, then take the high value and
 * branch on the number of cards in the whole hand. Baseball has a scale of its own where wild
 * cards count, and the high-low game also weighs the best low. No state is kept here: the caller
 * hands in its last score, which some late cases give back unchanged.
 */
#include "poker/ai/stud/PokerStudScareCards.h"

#include "poker/PokerHandValue.h"
#include "poker/ai/stud/PokerStudDecision.h"

namespace poker_stud_scare {

int Strength(const PokerHandValue& v) { return v.GetStrength().ucValue; }
int Kicker1(const PokerHandValue& v) { return v.GetKicker1().ucValue; }

bool ShowsAWildCard(const PokerHand& up) {
    for (short i = 0; i < up.GetSize(); ++i)
        if (up.GetCard(i).IsWild()) return true;
    return false;
}

short Baseball(const PokerHand& up, int cards) {
    const PokerHandValue high = PokerStudHighValue(up);
    const auto category = high.GetCategory();
    // True for trips or a pair of aces as well as a lone ace, since only the leading rank is
    // compared.
    const bool ace = Strength(high) == PokerHandValue::AceHighValue.ucValue;
    switch (cards) {
        case 3: return ShowsAWildCard(up) ? 10 : 0;
        case 4:
            // A pair of aces with a wild card scores 10 and a lower one 5. Without a wild card a
            // pair scores 3, aces included.
            if (category >= PokerHandValue::OnePair && ShowsAWildCard(up)) return ace ? 10 : 5;
            return category >= PokerHandValue::OnePair ? 3 : 0;
        case 5:
            if (category >= PokerHandValue::ThreeOfAKind) return ace ? 10 : 8;
            return category >= PokerHandValue::OnePair ? 3 : 0;
        default:
            if (category >= PokerHandValue::FourOfAKind) return 10;
            if (category >= PokerHandValue::ThreeOfAKind) return ace ? 10 : 6;
            return 0;
    }
}

// Three up cards of one suit, four, or the up cards in sequence.
short NoPairLate(const PokerHand& up) {
    const short gaps = up.GetGapCount();
    const short suited = up.GetMostOfOneSuit();
    if (gaps == 0) return 10;
    if (gaps == 1) return 5;
    if (suited >= 4) return 10;
    return suited == 3 ? 4 : 0;
}
}  // namespace poker_stud_scare


short SevenStudScareCardIndex(const PokerHand& up, int cards, bool baseball, short previous) {
    if (up.GetSize() == 0) return 0;
    if (baseball) return poker_stud_scare::Baseball(up, cards);
    const PokerHandValue high = PokerStudHighValue(up);
    const auto category = high.GetCategory();
    const int value = poker_stud_scare::Strength(high);
    switch (cards) {
        case 3: return value == PokerHandValue::AceHighValue.ucValue ? 4 : value == PokerHandValue::KingValue.ucValue ? 1 : 0;
        case 4:
            if (category != PokerHandValue::OnePair) return 0;
            // Jacks or better score 10, sevens to tens 7, lower pairs 5.
            return value >= PokerHandValue::JackValue.ucValue ? 10 : value >= PokerHandValue::SevenValue.ucValue ? 7 : 5;
        case 5:
            if (category >= PokerHandValue::ThreeOfAKind) return 10;
            if (category == PokerHandValue::OnePair)
                return value >= PokerHandValue::KingValue.ucValue ? 10 : value >= PokerHandValue::TenValue.ucValue ? 7 : 4;
            // Three suited cards are tested before a sequence, so cards that are both score 7, not
            // 5.
            if (up.GetMostOfOneSuit() >= 3) return 7;
            return up.GetGapCount() == 0 ? 5 : 0;
        default:
            if (category >= PokerHandValue::TwoPair) return 10;
            if (category == PokerHandValue::OnePair)
                return value >= PokerHandValue::KingValue.ucValue ? 5 : value >= PokerHandValue::TenValue.ucValue ? 2 : previous;
            return poker_stud_scare::NoPairLate(up);
    }
}

namespace poker_stud_scare {
// 10 for a five-high low or better, `eight` for eight-high or better, else `worse`.
short ByLow(int low, short eight, short worse) { return low <= 5 ? 10 : low <= 8 ? eight : worse; }
}  // namespace poker_stud_scare

short SevenStudHiLoScareCardIndex(const PokerHand& up, int cards, short previous) {
    if (up.GetSize() == 0) return 0;
    const PokerHandValue high = PokerStudHighValue(up);
    const PokerHandValue lowValue = up.GetBestHandValue(false, true, true, true, false, false, false);
    const auto category = high.GetCategory();
    // Exactly one pair, of aces. Two pair or trips with aces are left to the category tests.
    const bool aces = category == PokerHandValue::OnePair && poker_stud_scare::Strength(high) == PokerHandValue::AceHighValue.ucValue;
    const int low = poker_stud_scare::Strength(lowValue);
    const short gaps = up.GetGapCount();
    const short suited = up.GetMostOfOneSuit();
    switch (cards) {
        case 3: return poker_stud_scare::Strength(high) == PokerHandValue::AceHighValue.ucValue ? 3 : 0;
        case 4:
            if (category == PokerHandValue::OnePair) return aces ? 7 : 0;
            // A low of 5 scores 7, a low of 8 scores 3 and a low of 9 nothing.
            return low <= 5 ? 7 : low <= 8 ? 3 : 0;
        case 5:
            if (category >= PokerHandValue::ThreeOfAKind) return 10;
            // Beside paired aces the side card decides: a four gives 10, an eight 7, a king 2.
            if (aces) return poker_stud_scare::ByLow(poker_stud_scare::Kicker1(high), 7, 2);
            if (category == PokerHandValue::OnePair) return 0;
            if (suited >= 3) return poker_stud_scare::ByLow(low, 8, 3);
            if (gaps == 0) return poker_stud_scare::ByLow(low, 5, 1);
            return 0;
        default:
            if (category >= PokerHandValue::TwoPair) return 10;
            // With aces still paired a poor side card adds nothing new, so the earlier score
            // stands.
            if (aces) return poker_stud_scare::ByLow(poker_stud_scare::Kicker1(high), 7, previous);
            if (category == PokerHandValue::OnePair) {
                // Pairs up to eights can still belong to a low hand, so the low value's kicker is
                // judged. Larger pairs score 0.
                if (poker_stud_scare::Strength(high) <= PokerHandValue::EightValue.ucValue) return poker_stud_scare::ByLow(poker_stud_scare::Kicker1(lowValue), 7, previous);
                return 0;
            }
            // Four of a suit score 10 whatever the low; the cases below depend on it.
            if (suited >= 4) return 10;
            if (gaps == 0) return poker_stud_scare::ByLow(low, 7, 5);
            if (gaps == 1) return poker_stud_scare::ByLow(low, 4, 0);
            if (suited == 3) return poker_stud_scare::ByLow(low, 8, 2);
            return poker_stud_scare::ByLow(low, 5, 0);
    }
}
