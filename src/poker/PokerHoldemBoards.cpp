// Hold'em board classes: what the widow alone makes possible for the
// players (a flush coming, a straight likely, a full house on the board),
// for the hint texts of the hold'em table.

#include "poker/PokerAnalysisSupport.h"
#include "poker/PokerAssert.h"
#include "poker/PokerHand.h"

using namespace pokeranalysis;

namespace {

// The board's different values ascending, an ace both at 1 and at 14, read
// as the gaps between neighbours.
class BoardGaps {
public:
    explicit BoardGaps(const PokerHand& widow) {
        bool present[15] = {};
        for (short i = 0; i < widow.GetSize(); ++i) {
            const int v = AceHighValueOf(widow.Cards()[i]);
            present[v] = true;
            if (v == 14) present[1] = true;
        }
        int previous = 0;
        for (int v = 1; v <= 14; ++v) {
            if (!present[v]) continue;
            if (previous) gaps_[count_++] = v - previous - 1;
            previous = v;
        }
    }

    // Some `span` consecutive gaps add up to `most` or less.
    bool Within(int span, int most) const {
        for (int first = 0; first + span <= count_; ++first) {
            int sum = 0;
            for (int i = first; i < first + span; ++i) sum += gaps_[i];
            if (sum <= most) return true;
        }
        return false;
    }
    bool FourWithinFive() const { return Within(3, 1); }
    bool ThreeWithinFive() const { return Within(2, 2); }
    bool TwoWithinFive() const { return Within(1, 3); }
    bool TwoWithinFour() const { return Within(1, 2); }

private:
    int gaps_[14] = {};
    int count_ = 0;
};

unsigned FlopClass(const PokerHand& widow) {
    const PokerHandValue board = HighValueOf(widow);
    const PokerHandValueCategory c = board.GetCategory();
    const short suited = widow.GetMostOfOneSuit();
    if (c == PokerHandValue::ThreeOfAKind) return 1;
    if (c == PokerHandValue::OnePair) return suited == 2 ? 2 : 3;
    const BoardGaps gaps(widow);
    const unsigned first = suited == 3 ? 4 : suited == 2 ? 7 : 10;
    if (gaps.ThreeWithinFive()) return first;
    return gaps.TwoWithinFour() ? first + 1 : first + 2;
}

unsigned TurnClass(const PokerHand& widow) {
    const short shCincinnatiIndex = widow.GetCincinnatiHandIndex();
    switch (shCincinnatiIndex) {
        case 27: return 13;
        case 25:
        case 26: return 14;
        case 24: return 15;
        case 23: return 16;
        case 22: return 17;
        case 21: return 18;
        case 20: return 19;
        case 18:
        case 19: return 20;
        case 17: return 21;
        default: break;
    }
    if (!PokerCheck(shCincinnatiIndex <= 16, "shCincinnatiIndex <= 16") ||
        !PokerCheck(shCincinnatiIndex >= 12, "shCincinnatiIndex >= 12")) {
        PokerCheck(false, "0");
        return 0;
    }
    // No pair: 16 one suit .. 12 four suits, four classes each. Four
    // different values always have two within five, so the fourth class of
    // each row (25, 29, 33, 37, 41) never occurs.
    const unsigned first = 22 + 4 * (16 - shCincinnatiIndex);
    const BoardGaps gaps(widow);
    if (gaps.FourWithinFive()) return first;
    if (gaps.ThreeWithinFive()) return first + 1;
    if (gaps.TwoWithinFive()) return first + 2;
    return first + 3;
}

unsigned RiverClass(const PokerHand& widow) {
    const PokerHandValue board = HighValueOf(widow);
    const PokerHandValueCategory c = board.GetCategory();
    const int s = StrengthOf(board);
    const short suited = widow.GetMostOfOneSuit();
    const BoardGaps gaps(widow);
    auto byRuns = [&](unsigned first) {
        return gaps.FourWithinFive() ? first : gaps.ThreeWithinFive() ? first + 1 : first + 2;
    };
    if (c == PokerHandValue::StraightFlush) return s == 14 ? 42 : 43;
    if (c == PokerHandValue::FourOfAKind) return Kicker1Of(board) == (s == 14 ? 13 : 14) ? 44 : 45;
    if (c == PokerHandValue::FullHouse) return 46;
    if (c == PokerHandValue::Flush) return byRuns(47);
    if (c == PokerHandValue::Straight) return suited == 4 ? 50 : suited == 3 ? 51 : s == 14 ? 52 : 53;
    if (c == PokerHandValue::ThreeOfAKind) return 54;
    if (c == PokerHandValue::TwoPair) return suited == 3 ? 55 : 56;
    if (c == PokerHandValue::OnePair) return suited == 4 ? 57 : suited == 3 ? 58 : byRuns(59);
    if (c == PokerHandValue::NoPair) return byRuns(suited == 4 ? 62 : suited == 3 ? 65 : 68);
    PokerCheck(false, "0");
    return 0;
}

}  // namespace

unsigned PokerHand::GetHoldemHighWidowIndex() const {
    switch (shSize) {
        case 0: return 0;
        case 3: return FlopClass(*this);
        case 4: return TurnClass(*this);
        case 5: return RiverClass(*this);
        default:
            PokerCheck(false, "(shSize==0) || ((shSize>=3) && (shSize<=5))");
            PokerCheck(false, "0");
            return 0;
    }
}
