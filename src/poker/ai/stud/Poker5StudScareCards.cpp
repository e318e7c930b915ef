/*
 * Scores up cards by hand category first, then by suit and gaps, on a separate scale for each card
 * count. No up cards, or a count outside 2 to 5, scores 0.
 */
#include "poker/ai/stud/Poker5StudScareCards.h"

#include "poker/PokerHandValue.h"
#include "poker/ai/stud/PokerStudDecision.h"

namespace poker_five_stud_scare {
int Value(const PokerHandValue& v) { return v.GetStrength().ucValue; }

// A pair showing: `high` from `highFrom` up, `middle` from `middleFrom`, else `low`.
short PairIndex(int value, int highFrom, short high, int middleFrom, short middle, short low) {
    // The upper bound is tested first, so highFrom must not lie below middleFrom.
    return value >= highFrom ? high : value >= middleFrom ? middle : low;
}
}  // namespace poker_five_stud_scare

short FiveStudScareCardIndex(const PokerHand& up, int cards, short previous) {
    if (up.GetSize() == 0) return 0;
    const PokerHandValue high = PokerStudHighValue(up);
    const auto category = high.GetCategory();
    const int value = poker_five_stud_scare::Value(high);
    const int jacks = PokerHandValue::JackValue.ucValue, sevens = PokerHandValue::SevenValue.ucValue;
    const int kings = PokerHandValue::KingValue.ucValue, tens = PokerHandValue::TenValue.ucValue;
    const bool pair = category == PokerHandValue::OnePair;
    // True when the largest suit group is the whole set of up cards; a single card is always
    // suited.
    const bool suited = up.GetMostOfOneSuit() == up.GetSize();
    switch (cards) {
        case 2: return value == PokerHandValue::AceHighValue.ucValue ? 4 : value == kings ? 1 : 0;
        case 3: return pair ? poker_five_stud_scare::PairIndex(value, jacks, 10, sevens, 8, 6) : 0;
        case 4:
            if (category >= PokerHandValue::ThreeOfAKind) return 10;
            if (pair) return poker_five_stud_scare::PairIndex(value, kings, 10, tens, 8, 6);
            // Reached only without a pair, so this rates three cards that point to a flush or
            // straight.
            return suited || up.GetGapCount() == 0 ? 4 : 0;
        case 5: {
            if (category >= PokerHandValue::TwoPair) return 10;
            // The same pair scores less than a card earlier: queens give 8 at four cards but 4
            // here.
            if (pair) return poker_five_stud_scare::PairIndex(value, kings, 6, tens, 4, previous);
            const short gaps = up.GetGapCount();
            if (gaps == 0) return 6;
            if (gaps == 1) return 3;
            return suited ? 7 : 0;
        }
        default: return 0;
    }
}
