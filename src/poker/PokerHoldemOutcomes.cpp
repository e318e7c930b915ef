// Hold'em: the strength class of two hole cards, how they fare against
// every opponent holding, what the next board card does for them, and
// whether the board leaves a straight flush open.

#include <array>

#include "poker/PokerAnalysisSupport.h"
#include "poker/PokerAssert.h"
#include "poker/PokerHand.h"

using namespace pokeranalysis;

namespace {

// The class of a starting hand by its higher and lower value (ace 14).
constexpr short StrengthClass(int h, int l, bool suited) {
    // The tests run from strongest to weakest and the first match wins, so each later line may
    // assume the earlier ones failed. Ace-king, ace-queen, king-queen and the pairs from queens up
    // give 6, suited or not.
    if (h >= 12 && l >= 12) return 6;
    if (h >= 10 && l >= 10) return 5;
    if (h >= 9 && l >= 9) return 4;
    // Only aces with a lower card of 8 or less get this far: ace-ten took 5 and ace-nine took 4
    // above.
    if (h == 14) return 4;
    if (suited) {
        // The higher card decides: suited 9-8 and 10-8 give 4, while jack, queen or king with an 8
        // give 3.
        if (l == 8) return h <= 10 ? 4 : 3;
        if ((h == 8 && l == 7) || (h == 7 && l == 6)) return 4;
        if (h == 13) return 3;
        if ((h == 9 && l == 7) || (h == 8 && l == 6) || (h == 6 && l == 5) || (h == 5 && l == 4)) return 3;
        return 2;
    }
    // From here the cards are of different suits, or a pair. 8-8 and 9-8 give 4, 10-8 up to king-8
    // give 3.
    if (l == 8) return h <= 9 ? 4 : 3;
    if (h == 7 && l == 7) return 4;
    // Sevens have already returned 4, so the h == l test catches only the pairs from twos to
    // sixes.
    if (h == 13 || (h == 8 && l == 7) || h == l) return 3;
    // Both limits must hold: 10-5 offsuit gives 1, but jack-2 and 10-6 fall through to 2.
    if (h <= 10 && l <= 5) return 1;
    return 2;
}

// By the two cards' ranks (0 two .. 12 ace) and whether they are suited.
constexpr std::array<short, 2 * 13 * 13> MakeStrengthTable() {
    std::array<short, 2 * 13 * 13> table{};
    for (int suited = 0; suited < 2; ++suited)
        for (int a = 0; a < 13; ++a)
            for (int b = 0; b < 13; ++b) {
                const int h = (a > b ? a : b) + 2, l = (a > b ? b : a) + 2;
                // Both orders of a and b are filled with the same class, so a lookup need not sort
                // its cards.
                table[(suited * 13 + a) * 13 + b] = StrengthClass(h, l, suited == 1);
            }
    return table;
}

constexpr std::array<short, 2 * 13 * 13> kStrength = MakeStrengthTable();

// Two standard cards; anything else reads as the weakest class.
short StrengthOfCards(PokerCard a, PokerCard b) {
    // This test also guards the index below, which relies on a rank of 0 to 12 in the low four
    // bits.
    if (!a.IsStandard() || !b.IsStandard()) return 1;
    const int suited = (a.ucSuitAndRank & 0xF0) == (b.ucSuitAndRank & 0xF0) ? 1 : 0;
    // The layout must match MakeStrengthTable. Suited ace and king, ranks 12 and 11, read entry
    // (13 + 12) * 13 + 11 = 336 of 338.
    return kStrength[(suited * 13 + (a.ucSuitAndRank & 0x0F)) * 13 + (b.ucSuitAndRank & 0x0F)];
}

void CheckHoleCards(const PokerHand& hand) {
    PokerCheck(hand.GetSize() == 2, "shSize == 2");
    PokerCheck(!hand.ContainsCard(PokerCard(PokerCard::BugRank, PokerCard::BugSuit)),
               "!ContainsCard(PokerCard(BugRank,BugSuit))");
    PokerCheck(!hand.ContainsCard(PokerCard(PokerCard::WildRank, PokerCard::WildSuit)),
               "!ContainsCard(PokerCard(WildRank,WildSuit))");
}

}  // namespace

short PokerHand::GetTexasHoldemHandStrength() const {
    CheckHoleCards(*this);
    // A failed PokerCheck may return to its caller, so the size is tested again before two cards
    // are read.
    if (shSize < 2) return 1;
    return StrengthOfCards(ppcCardsInHand[0], ppcCardsInHand[1]);
}

// Deals the opponent each pair of unseen cards and compares the result with this hand on the same
// widow. lBetterHands counts holdings that beat this hand, not holdings it beats. A shStrength
// above zero limits the count to holdings of that class; zero or less counts them all.
void PokerHand::GetTexasHoldemProbabilities(PokerHand phWidow, long& lBetterHands, long& lEqualHands,
                                            long& lWorseHands, short shStrength) const {
    lBetterHands = lEqualHands = lWorseHands = 0;
    CheckHoleCards(*this);
    PokerCheck(phWidow.shSize >= 3, "phWidow.shSize >= 3");
    if (shStrength > 0) PokerCheck(shStrength <= MAXTEXASHOLDEMHANDSTRENGTH, "shStrength <= MAXTEXASHOLDEMHANDSTRENGTH");

    const PokerHandValue ours = HighValueOf(*this + phWidow);
    PokerCardBag bag;
    bag.SetFull();
    // Own and widow cards must both leave the bag, or the opponent could be dealt a card already
    // in use.
    bag.RemoveCards(*this);
    bag.RemoveCards(phWidow);
    // The widow first, each holding pushed after it and popped again. The
    // class test comes before any evaluation.
    PokerHand scratch(phWidow);
    const BagCards unseen(bag);
    // Starting j after i takes each unordered pair once: 47 unseen cards make 47 * 46 / 2 = 1081
    // holdings.
    for (int i = 0; i < unseen.count; ++i)
        for (int j = i + 1; j < unseen.count; ++j) {
            const PokerCard c1 = unseen.cards[i], c2 = unseen.cards[j];
            if (shStrength > 0 && StrengthOfCards(c1, c2) != shStrength) continue;
            scratch.PushCard(c1);
            scratch.PushCard(c2);
            const PokerHandValue v = HighValueOf(scratch);
            if (v > ours) ++lBetterHands;
            else if (v == ours) ++lEqualHands;
            else ++lWorseHands;
            // Both pops are needed to bring scratch back to the bare widow for the next holding.
            scratch.PopCard();
            scratch.PopCard();
        }
}

// Tries each unseen card as the next board card and compares the value before and after.
// Improvement, small improvement and no improvement add up to the number of cards tried; the
// straight-or-better count is a part of the improvements, not a fourth group.
void PokerHand::GetTexasHoldemImprovementProbabilities(PokerHand phWidow, long& lImproveStraightOrBetterHands,
                                                       long& lImprovementHands, long& lSmallImprovementHands,
                                                       long& lNoImprovementHands) const {
    lImproveStraightOrBetterHands = lImprovementHands = lSmallImprovementHands = lNoImprovementHands = 0;
    CheckHoleCards(*this);
    PokerCheck((phWidow.shSize == 3) || (phWidow.shSize == 4), "(phWidow.shSize == 3) || (phWidow.shSize == 4)");

    PokerHand work = *this + phWidow;
    const PokerHandValue old = HighValueOf(work);
    PokerCardBag bag;
    bag.SetFull();
    bag.RemoveCards(work);
    PokerCard pc;
    // Drawing empties the bag, so each card is tried once and the loop ends by itself.
    while (bag.RemoveAnyCard(pc)) {
        work.PushCard(pc);
        const PokerHandValue v = HighValueOf(work);
        work.PopCard();
        // A higher category is a full improvement, a better value within the category a small one.
        // With ace-king on 9-5-2 of mixed suits, an ace makes a pair and counts as the first, a
        // queen only betters the kickers and counts as the second.
        if (v.GetCategory() > old.GetCategory()) {
            if (v.GetCategory() >= PokerHandValue::Straight) ++lImproveStraightOrBetterHands;
            ++lImprovementHands;
        } else if (v > old) {
            ++lSmallImprovementHands;
        } else {
            ++lNoImprovementHands;
        }
    }
}

// Looks for a suit with at least three widow cards inside one run of five values, since two hole
// cards can then fill the run. An empty widow passes the check and gives false.
bool PokerHand::IsHoldemWidowStraightFlushPossible(bool bThreeOrMore) const {
    PokerCheck((shSize == 0) || ((shSize >= 3) && (shSize <= 5)), "(shSize==0) || ((shSize>=3) && (shSize<=5))");
    // Bit v of a suit: the widow holds that suit's card of value v (ace 1
    // and 14).
    int perSuit[4] = {};
    uint32_t held[4] = {};
    for (short i = 0; i < shSize; ++i) {
        const int suit = SuitIndexOf(ppcCardsInHand[i]);
        if (suit < 0) continue;
        const int v = AceHighValueOf(ppcCardsInHand[i]);
        ++perSuit[suit];
        held[suit] |= 1u << v;
        // The second bit lets an ace serve in the run 5 to 1 too: ace, 2 and 4 of a suit set bits
        // 14, 1, 2 and 4, and the window with top 5 finds three of them.
        if (v == 14) held[suit] |= 1u << 1;
    }
    for (int suit = 0; suit < 4; ++suit) {
        // perSuit counts cards rather than bits, so an ace with its two bits still counts once.
        if (perSuit[suit] < 3) continue;
        for (int top = 14; top >= 5; --top) {
            int found = 0;
            bool abandoned = false;
            for (int v = top; v > top - 5; --v) {
                if (!((held[suit] >> v) & 1u)) continue;
                // Without bThreeOrMore a fourth card rules out this window only, and the lower
                // ones are still tried. With 10, jack, queen and king the windows topped by ace
                // and king are dropped, but the one topped by queen holds three and gives true.
                if (++found == 4 && !bThreeOrMore) {
                    abandoned = true;
                    break;
                }
            }
            if (!abandoned && found >= 3) return true;
        }
    }
    return false;
}
