// Quick facts about a hand for the players' AI, the play scripts and the
// split-pot rules: suits, runs, high cards, eights-or-better lows and the
// fake low values of the home games.

#include <algorithm>

#include "poker/PokerAnalysisSupport.h"
#include "poker/PokerAssert.h"
#include "poker/PokerHand.h"

namespace {

using pokeranalysis::AceLowValueOf;
using pokeranalysis::LowOfChosen;

constexpr int kAceLow = 1;
constexpr int kAceHigh = 14;
constexpr int kEight = 8;

// NoPair nine: no eights-or-better low.
PokerHandValue NoEightsLow() {
    // Byte 0x19 compares above every NoPair value of strength eight or less, whatever its kickers.
    PokerHandValue v;
    v.SetTo(PokerHandValue::NoPair, PokerHandValue::NineValue);
    return v;
}

// FiveOfAKind ace high: the worst low there is, "does not qualify".
PokerHandValue NotQualifying() {
    PokerHandValue v;
    v.SetTo(PokerHandValue::FiveOfAKind, PokerHandValue::AceHighValue);
    return v;
}

// Strength must stay within 1 to 15: SetTo adds it to the category, so 16 would turn 0x10 into
// OnePair's 0x20.
PokerHandValue NoPairOf(int strength) {
    PokerHandValue v;
    v.SetTo(PokerHandValue::NoPair, PokerCardValue{static_cast<uint8_t>(strength)});
    return v;
}

// Cards per value with every card at its ace-high value (bugs and wild
// cards as aces) and each ace also at the ace-low place.
void CountForRuns(const PokerCard* cards, short n, short counts[15], bool* holdsAce) {
    // Only adds, so the caller passes zeroed counts. A natural ace counts at both 14 and 1, a bug
    // or wild card at 14 alone, without setting holdsAce.
    for (short i = 0; i < n; ++i) {
        const PokerCard card = cards[i];
        if (card.IsBug() || card.IsWild()) {
            ++counts[kAceHigh];
        } else if (card.IsStandard()) {
            ++counts[card.GetRank().GetValueWithAceHigh().ucValue];
            if (card.GetRank() == PokerCard::AceRank) {
                ++counts[kAceLow];
                if (holdsAce) *holdsAce = true;
            }
        }
    }
}

}  // namespace

short PokerHand::GetMostOfOneSuit() const {
    // A standard card's suit nibble must be 1 to 4 to index this array.
    short perSuit[4] = {};
    for (short i = 0; i < shSize; ++i)
        if (ppcCardsInHand[i].IsStandard()) ++perSuit[(ppcCardsInHand[i].ucSuitAndRank >> 4) - 1];
    short shReturn = 0;
    for (short count : perSuit)
        if (count > shReturn) shReturn = count;
    PokerCheck((shSize == 0) || (shReturn > 0), "(shSize == 0) || (shReturn > 0)");
    return shReturn;
}

short PokerHand::GetGapCount() const {
    short counts[15] = {};
    bool holdsAce = false;
    CountForRuns(ppcCardsInHand, shSize, counts, &holdsAce);
    auto gaps = [&](int from, int to) {
        int sum = 0, previous = 0;
        for (int v = from; v <= to; ++v) {
            if (!counts[v]) continue;
            if (previous) sum += v - previous - 1;
            previous = v;
        }
        return sum;
    };
    // The smaller of the two ace readings counts: 2 3 5 A leaves 9 gaps, A 2 3 5 only 1. Pairs add
    // none. A bug or wild card sits at 14 alone, so the ace-low reading leaves it out.
    int result = std::min(gaps(2, kAceHigh), gaps(kAceLow, 13));
    // A closed run with a natural ace still gets 1: 10 J Q K A gives 1, while 9 10 J Q K gives 0.
    if (result == 0 && holdsAce) result = 1;
    return static_cast<short>(result);
}

// Counts standard cards only, unlike CountForRuns. Runs do not wrap round the ace: Q K A 2 3 gives
// 3, not 5.
short PokerHand::GetLongestSequence() const {
    // Fourteen places: ace, two .. king, ace.
    bool present[15] = {};
    for (short i = 0; i < shSize; ++i) {
        const PokerCard card = ppcCardsInHand[i];
        if (!card.IsStandard()) continue;
        const int v = card.GetRank().GetValueWithAceHigh().ucValue;
        present[v] = true;
        if (v == kAceHigh) present[kAceLow] = true;
    }
    short longest = 0, run = 0;
    for (int v = kAceLow; v <= kAceHigh; ++v) {
        run = present[v] ? static_cast<short>(run + 1) : 0;
        if (run > longest) longest = run;
    }
    return longest;
}

// Up to count standard cards may lie above value, and a pair counts twice: with value 8 and count
// 2, the cards 3 5 9 9 K give false.
bool PokerHand::NoCardsHigher(short value, short count) const {
    short higher = 0;
    for (short i = 0; i < shSize; ++i) {
        const PokerCard card = ppcCardsInHand[i];
        if (card.IsStandard() && AceLowValueOf(card) > value) ++higher;
    }
    return higher <= count;
}

short PokerHand::GetDrawHandDrawingIndex() const {
    // Four of one suit come before any straight draw, so 5 6 7 8 of one suit give 29, not 30.
    if (GetMostOfOneSuit() == 4) return 29;

    short counts[15] = {};
    CountForRuns(ppcCardsInHand, shSize, counts, nullptr);
    int run = 0, longest = 0, longestEnd = 0, different = 0;
    for (int v = kAceLow; v <= kAceHigh; ++v) {
        run = counts[v] ? run + 1 : 0;
        if (run > longest) {
            longest = run;
            longestEnd = v;
        }
        if (v > kAceLow && counts[v]) ++different;
    }
    if (longest >= 5) return -1;
    // A run of four that includes an ace can grow at one end only: A 2 3 4 ends at 4, J Q K A at
    // 14, and both give 31. 5 6 7 8 gives 30.
    if (longest == 4) return (longestEnd == 4 || longestEnd == kAceHigh) ? 31 : 30;
    if (different < 4) return -1;

    int shMostHave = 0;
    // Slides a window of five values from A-5 up to 10-A: 5 6 8 9 fill four places of 5 to 9 and
    // give 31. A full window would be a run of five, which has already returned above.
    for (int start = kAceLow; start <= 10; ++start) {
        int have = 0;
        for (int v = start; v < start + 5; ++v)
            if (counts[v]) ++have;
        if (have > shMostHave) shMostHave = have;
    }
    if (!PokerCheck(shMostHave != 5, "shMostHave != 5")) return -1;
    return shMostHave == 4 ? 31 : -1;
}

short PokerHand::GetDifferentEightsOrBetterCount() const {
    bool seen[9] = {};
    short different = 0;
    for (short i = 0; i < shSize; ++i) {
        const int v = AceLowValueOf(ppcCardsInHand[i]);
        // The range test also keeps the index inside seen. A pair adds one, so A A 3 8 9 gives 3.
        if (v >= kAceLow && v <= kEight && !seen[v]) {
            seen[v] = true;
            ++different;
        }
    }
    return different;
}

// Treats this hand as the widow and finds the best low that two own cards could make with it. For
// widow 2 3 6 K K, the A must be an own card and 2 3 stay open; 4 is the second own card, which
// pushes 2 and 3 to the widow; 5 is skipped and 6 completes A 2 3 4 6.
PokerHandValue PokerHand::GetBestEightsOrBetterFromWidow() const {
    // Three different low values plus two own cards are enough to fill five places by the eight.
    PokerCheck(GetDifferentEightsOrBetterCount() >= 3, "GetDifferentEightsOrBetterCount() >= 3");
    PokerCheck(shSize <= 5, "shSize <= 5");
    short widowCount[15] = {};
    for (short i = 0; i < shSize; ++i) ++widowCount[AceLowValueOf(ppcCardsInHand[i])];

    // own: values only a player's own cards can give (at most 2); widow:
    // values that must come from the widow (at most 3); open: either.
    int chosen[5] = {};
    int count = 0, shOwnUsed = 0, shWidowUsed = 0, open = 0;
    for (int ucCurrent = kAceLow; count < 5; ++ucCurrent) {
        if (!PokerCheck(ucCurrent <= kEight, "ucCurrent <= EightValue.ucValue")) return NoEightsLow();
        const int held = widowCount[ucCurrent];
        if (held >= 1 && held <= 3) {
            chosen[count++] = ucCurrent;
            ++open;
        } else if (held == 0 && shOwnUsed <= 1) {
            chosen[count++] = ucCurrent;
            ++shOwnUsed;
            while (shOwnUsed + open > 2 && open > 0) {
                ++shWidowUsed;
                --open;
                PokerCheck(shWidowUsed <= 3, "shWidowUsed <= 3");
            }
        } else if (held >= 4 && shWidowUsed <= 2) {
            chosen[count++] = ucCurrent;
            ++shWidowUsed;
            while (shWidowUsed + open > 3 && open > 0) {
                ++shOwnUsed;
                --open;
                PokerCheck(shOwnUsed <= 2, "shOwnUsed <= 2");
            }
        }
    }
    return LowOfChosen(chosen);
}

PokerHandValue PokerHand::CheckBestOmahaHoldemEightsOrBetter(const PokerHand& widow) const {
    bool own[15] = {}, board[15] = {};
    for (short i = 0; i < shSize; ++i) own[AceLowValueOf(ppcCardsInHand[i])] = true;
    for (short i = 0; i < widow.shSize; ++i) board[AceLowValueOf(widow.ppcCardsInHand[i])] = true;
    int ownDifferent = 0, widowDifferent = 0, eitherDifferent = 0;
    for (int v = kAceLow; v <= kEight; ++v) {
        ownDifferent += own[v];
        widowDifferent += board[v];
        eitherDifferent += own[v] || board[v];
    }
    // These three counts ensure that two own and three widow values, all different, exist up to
    // eight, so the loop below can finish.
    if (ownDifferent < 2 || widowDifferent < 3 || eitherDifferent < 5) return NoEightsLow();

    int chosen[5] = {};
    int count = 0, shOwnUsed = 0, shWidowUsed = 0, open = 0;
    for (int ucCurrent = kAceLow; count < 5; ++ucCurrent) {
        if (!PokerCheck(ucCurrent <= kEight, "ucCurrent <= EightValue.ucValue")) return NoEightsLow();
        const bool o = own[ucCurrent], w = board[ucCurrent];
        if (o && w) {
            chosen[count++] = ucCurrent;
            ++open;
        } else if (w && shWidowUsed <= 2) {
            chosen[count++] = ucCurrent;
            ++shWidowUsed;
            // With own A 2 and widow 2 5 7 8, the 2 stays open until the 8 takes the third widow
            // place. The 2 must then come from the player's hand, which completes A 2 5 7 8.
            while (open + shWidowUsed > 3 && open > 0) {
                ++shOwnUsed;
                --open;
                PokerCheck(shOwnUsed <= 2, "shOwnUsed <= 2");
            }
        } else if (o && shOwnUsed <= 1) {
            chosen[count++] = ucCurrent;
            ++shOwnUsed;
            while (open + shOwnUsed > 2 && open > 0) {
                ++shWidowUsed;
                --open;
                PokerCheck(shWidowUsed <= 3, "shWidowUsed <= 3");
            }
        }
    }
    return LowOfChosen(chosen);
}

// Gives callers no result to act on, so GetRandomSplitFakeLowHandValue still skips nonstandard
// cards itself.
void PokerHand::CheckNoSpecialCards() const {
    for (short shCardIndex = 0; shCardIndex < shSize; ++shCardIndex) {
        PokerCheck(ppcCardsInHand[shCardIndex].GetSuit() != PokerCard::WildSuit,
                   "ppcCardsInHand[shCardIndex].GetSuit() != WildSuit");
        PokerCheck(ppcCardsInHand[shCardIndex].GetSuit() != PokerCard::BugSuit,
                   "ppcCardsInHand[shCardIndex].GetSuit() != BugSuit");
    }
}

PokerHandValue PokerHand::GetBestHighSpadeFakeLowHandValue() const {
    return GetRandomSplitFakeLowHandValue(PokerCard::SpadesSuit, true);
}

PokerHandValue PokerHand::GetBestBitchSplitFakeLowHandValue() const {
    CheckNoSpecialCards();
    // Strength 1 makes byte 0x11, far below the 0xFE of NotQualifying.
    if (ContainsCard(PokerCard(PokerCard::QueenRank, PokerCard::SpadesSuit))) return NoPairOf(kAceLow);
    return NotQualifying();
}

PokerHandValue PokerHand::GetRandomSplitFakeLowHandValue(PokerCardSuit suit, bool highest) const {
    CheckNoSpecialCards();
    int best = 0;  // ace-high value of the highest, ace-low value of the lowest card of the suit
    for (short i = 0; i < shSize; ++i) {
        const PokerCard card = ppcCardsInHand[i];
        if (!card.IsStandard() || card.GetSuit() != suit) continue;
        if (highest) {
            const int v = card.GetRank().GetValueWithAceHigh().ucValue;
            if (v > best) best = v;
        } else {
            const int v = card.GetRank().GetValueWithAceLow().ucValue;
            if (!best || v < best) best = v;
        }
    }
    if (!best) return NotQualifying();
    // The smaller value is the better low, so the highest card is mirrored: ace 14 becomes 1, king
    // 13 becomes 2, two becomes 13. The lowest card keeps its value, with the ace at 1.
    return NoPairOf(highest ? 15 - best : best);
}

double PokerHand::GetTexasHoldemHandStrengthProbability(short shStrength) {
    // Starting hands per strength class, as the classifier sorts the 1,326.
    static constexpr int kHandsInClass[MAXTEXASHOLDEMHANDSTRENGTH] = {312, 372, 214, 238, 124, 66};
    bool ok = PokerCheck(shStrength > 0, "shStrength>0");
    ok = ok && PokerCheck(shStrength <= MAXTEXASHOLDEMHANDSTRENGTH, "shStrength<=MAXTEXASHOLDEMHANDSTRENGTH");
    if (!ok) {
        PokerCheck(false, "0");
        return 0.0;
    }
    // The share of this one class, not a running total: class 1 gives 312 / 1326, about 0.235. The
    // six counts add up to 1,326, so the shares sum to 1.
    return kHandsInClass[shStrength - 1] / 1326.0;
}
