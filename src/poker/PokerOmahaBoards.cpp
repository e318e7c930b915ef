// Omaha board completions after the flop: over every way the widow can be
// filled to five cards, whether trips, full houses, flushes, straights and
// eights-or-better lows are impossible, ours at best, ours but beaten, or
// on the board without us. Fast estimates on values and suits: the value
// kinds weigh each value pattern by the cards it stands for.

#include "poker/PokerAnalysisSupport.h"
#include "poker/PokerAssert.h"
#include "poker/PokerCombinations.h"
#include "poker/PokerHand.h"

using namespace pokeranalysis;

namespace {

// Cards per value 1 .. 14, the ace at both ends.
struct Histogram {
    // An ace is counted in both slot 1 and slot 14, so adding up every slot would count it twice.
    // Loops over all values therefore run either 1 to 13 or 14 down to 2.
    short n[15] = {};

    // A negative count takes cards back out, and the mirrored ace slot follows, so Add(v, -1)
    // exactly undoes Add(v).
    void Add(int v, int count = 1) {
        n[v] = static_cast<short>(n[v] + count);
        if (v == 14) n[1] = static_cast<short>(n[1] + count);
        else if (v == 1) n[14] = static_cast<short>(n[14] + count);
    }
};

Histogram HistogramOf(const PokerHand& hand) {
    Histogram h;
    for (short i = 0; i < hand.GetSize(); ++i) {
        // A card whose value comes back as 0 is left out, so the histogram can hold fewer cards
        // than the hand.
        const int v = AceHighValueOf(hand.Cards()[i]);
        if (v) h.Add(v);
    }
    return h;
}

// Logs every broken precondition, but only the widow's size decides the result: a hand of other
// than four cards, or a bug or wild card, is reported and the count goes on.
bool CheckOmahaPosition(const PokerHand& own, const PokerHand& widow) {
    PokerCheck(own.GetSize() == 4, "shSize == 4");
    const bool sized = PokerCheck((widow.GetSize() == 3) || (widow.GetSize() == 4) || (widow.GetSize() == 5),
                                  "(phWidow.shSize == 3) || (phWidow.shSize == 4) || (phWidow.shSize == 5)");
    const PokerCard bug(PokerCard::BugRank, PokerCard::BugSuit), wild(PokerCard::WildRank, PokerCard::WildSuit);
    PokerCheck(!own.ContainsCard(bug), "!ContainsCard(PokerCard(BugRank,BugSuit))");
    PokerCheck(!own.ContainsCard(wild), "!ContainsCard(PokerCard(WildRank,WildSuit))");
    PokerCheck(!widow.ContainsCard(bug), "!phWidow.ContainsCard(PokerCard(BugRank,BugSuit))");
    PokerCheck(!widow.ContainsCard(wild), "!phWidow.ContainsCard(PokerCard(WildRank,WildSuit))");
    return sized;
}

// Calls visit(board, weight) for every value completion of the widow.
template <class Visit>
void ForEachValueCompletion(const Histogram& own, const Histogram& widow, short widowSize, Visit visit) {
    // Cards of value v still unseen, out of four. This goes negative when hand and widow together
    // hold more than four of a value, which the weights below have to allow for.
    auto available = [&](int v) { return static_cast<short>(4 - own.n[v] - widow.n[v]); };
    // One board is changed in place and restored after each visit, so visit must use it during the
    // call and not keep the reference.
    Histogram board = widow;
    if (widowSize >= 5) {
        visit(board, short{1});
        return;
    }
    if (widowSize == 4) {
        // With eight distinct cards known, the weights of the 13 values add up to the 44 cards
        // left.
        for (int v = 1; v <= 13; ++v) {
            const short weight = available(v);
            if (weight < 1) continue;
            board.Add(v);
            visit(board, weight);
            board.Add(v, -1);
        }
        return;
    }
    // Two cards to come are split into two different values here and a pair of one value in the
    // loop after. With seven distinct cards known, both parts together weigh C(45,2) = 990.
    Combinations pairs(13, 2);
    while (pairs.GenerateNext()) {
        const int v1 = static_cast<int>(pairs.GetIndex(0)) + 1, v2 = static_cast<int>(pairs.GetIndex(1)) + 1;
        const short a1 = available(v1), a2 = available(v2);
        short weight = static_cast<short>(a1 * a2);
        // Two negative counts would multiply to a positive weight, so the signs are tested apart
        // from the product.
        if (a1 < 0 || a2 < 0) weight = 0;
        if (weight < 1) continue;
        board.Add(v1);
        board.Add(v2);
        visit(board, weight);
        board.Add(v1, -1);
        board.Add(v2, -1);
    }
    for (int v = 1; v <= 13; ++v) {
        const short a = available(v);
        // Ways to pick two of the a cards left: 4 give 6, 3 give 3, 2 give 1. A count of -1 would
        // also give 1, hence the separate test of a.
        const short weight = static_cast<short>(a * (a - 1) / 2);
        if (a < 0 || weight < 1) continue;
        board.Add(v, 2);
        visit(board, weight);
        board.Add(v, -2);
    }
}

// 0 none, 1 matched, 2 unmatched trips on the board.
int TripsKind(const Histogram& own, const Histogram& board) {
    // The highest value that passes either test decides, so three kings on the board, with none in
    // our hand, hide a lower board pair matched by our own. Matched means that we and the board
    // together hold all four cards of the value.
    for (int v = 14; v >= 2; --v) {
        const int b = board.n[v], o = own.n[v];
        if ((b == 2 && o == 2) || (b == 3 && o == 1)) return 1;
        if (b == 3 && o == 0) return 2;
    }
    return 0;
}

// 0 none possible, 1 ours the best, 2 ours lesser, 3 missed.
int FullHouseKind(const Histogram& own, const Histogram& board) {
    bool anyPossible = false;
    int bestT = 0, bestP = 0;
    // Trips value first, then pair value, both downward, so the first full house found possible is
    // the best one. On K K 7 that is kings full of sevens; a hand with 7 7 and no king fails
    // there, then succeeds at sevens full of kings and gets 2.
    for (int t = 14; t >= 2; --t)
        for (int p = 14; p >= 2; --p) {
            if (p == t) continue;
            // Two cards come from the hand, so the board must supply three of the five. The caps
            // drop surplus cards: three 7s count only two towards a pair, so aces full of 7s is
            // not taken as possible when no ace is out.
            const int bt = board.n[t] < 3 ? board.n[t] : 3, bp = board.n[p] < 2 ? board.n[p] : 2;
            if (bt + bp < 3) continue;
            if (!anyPossible) {
                anyPossible = true;
                bestT = t, bestP = p;
            }
            // Our cards must fill the gaps in both parts, and at least two of them must be of
            // these values, because Omaha plays exactly two hole cards.
            if (bt + own.n[t] >= 3 && bp + own.n[p] >= 2 && own.n[t] + own.n[p] >= 2)
                return (t == bestT && p == bestP) ? 1 : 2;
        }
    return anyPossible ? 3 : 0;
}

// 0 none possible, 1 ours the best, 2 ours lesser, 3 missed.
int StraightKind(const Histogram& own, const Histogram& board) {
    int bestTop = 0;
    // The lowest window, top 5, reads slot 1, where the ace stands as the low end.
    for (int top = 14; top >= 5; --top) {
        int onBoard = 0, ours = 0, either = 0;
        for (int v = top - 4; v <= top; ++v) {
            onBoard += board.n[v] > 0;
            ours += own.n[v] > 0;
            either += board.n[v] > 0 || own.n[v] > 0;
        }
        // Two hole cards cannot complete a window with fewer than three board values. On 9 8 7 the
        // first window to pass is jack high: J 10 gets 1, while 10 6 fails there and gets 2 at ten
        // high.
        if (onBoard < 3) continue;
        if (!bestTop) bestTop = top;
        // These tests are enough: the board lacks at most two of the five values, we hold those,
        // and if it lacks fewer, another of our values in the window can stand in for a board
        // card.
        if (ours >= 2 && either == 5) return top == bestTop ? 1 : 2;
    }
    return bestTop ? 3 : 0;
}

// 0 no low possible, 1 ours the best, 2 ours lesser, 3 missed.
int LowKind(const Histogram& own, const Histogram& board) {
    int ownValues = 0, boardValues = 0, either = 0;
    for (int v = 1; v <= 8; ++v) {
        // Distinct values count, not cards, so a pair adds only one.
        ownValues += own.n[v] > 0;
        boardValues += board.n[v] > 0;
        either += own.n[v] > 0 || board.n[v] > 0;
    }
    if (boardValues < 3) return 0;
    if (either < 5 || ownValues < 2) return 3;
    // The best low anyone can make: every board value and at most two more.
    int taken = 0, offBoard = 0, oursInIt = 0;
    // Walks up from the ace, taking board values and the first two values that are not on the
    // board. On 8 7 6 it takes A 2 6 7 8: a hand with A 2 has both and gets 1, one with A 3 but no
    // 2 has only the ace and gets 2.
    for (int ucCurrent = 1; taken < 5; ++ucCurrent) {
        // At least three board values lie between ace and eight, so five are taken by the time the
        // eight is reached. The check stops the walk if that ever fails to hold.
        if (!PokerCheck(ucCurrent <= 8, "ucCurrent <= EightValue.ucValue")) break;
        const bool onBoard = board.n[ucCurrent] > 0;
        if (!onBoard && offBoard >= 2) continue;
        if (!onBoard) ++offBoard;
        ++taken;
        oursInIt += own.n[ucCurrent] > 0;
    }
    return oursInIt >= 2 ? 1 : 2;
}

// The card of a 52-card index: suit index / 13 (spades, hearts, diamonds,
// clubs), rank index % 13 (ace, two .. king).
PokerCard CardOfIndex(int i) {
    static constexpr PokerCardSuit kSuits[4] = {PokerCard::SpadesSuit, PokerCard::HeartsSuit,
                                                PokerCard::DiamondsSuit, PokerCard::ClubsSuit};
    // The ace leads each suit in the index, while the rank type starts with the two at 0, hence r
    // - 1. Index 0 is the ace of spades, 14 the two of hearts, 51 the king of clubs.
    const int r = i % 13;
    return PokerCard(r == 0 ? PokerCard::AceRank : PokerCardRank{static_cast<uint8_t>(r - 1)}, kSuits[i / 13]);
}

}  // namespace

void PokerHand::GetOmahaHoldemPostFlopProbabilities(PokerHand phWidow, long& lNoTripsInWidow,
                                                    long& lMatchedTripsInWidow, long& lUnmatchedTripsInWidow,
                                                    long& lNoFullHousesPossible, long& lBestFullHouses,
                                                    long& lLesserFullHouses, long& lMissedFullHouses,
                                                    long& lNoFlushesPossible, long& lBestFlushes,
                                                    long& lLesserFlushes, long& lMissedFlushes,
                                                    long& lNoStraightsPossible, long& lBestStraights,
                                                    long& lLesserStraights, long& lMissedStraights) const {
    // The order in these arrays must match the return codes of the classifiers, which index them
    // directly.
    long* trips[3] = {&lNoTripsInWidow, &lMatchedTripsInWidow, &lUnmatchedTripsInWidow};
    long* fullHouses[4] = {&lNoFullHousesPossible, &lBestFullHouses, &lLesserFullHouses, &lMissedFullHouses};
    long* flushes[4] = {&lNoFlushesPossible, &lBestFlushes, &lLesserFlushes, &lMissedFlushes};
    long* straights[4] = {&lNoStraightsPossible, &lBestStraights, &lLesserStraights, &lMissedStraights};
    // All fifteen results are cleared before the position check, so a refused widow leaves zeros
    // and not the caller's old values.
    for (long* p : trips) *p = 0;
    for (long** kind : {fullHouses, flushes, straights})
        for (int i = 0; i < 4; ++i) *kind[i] = 0;
    // A widow of another size has no completions to count.
    if (!CheckOmahaPosition(*this, phWidow)) return;

    const Histogram own = HistogramOf(*this), widow = HistogramOf(phWidow);
    ForEachValueCompletion(own, widow, phWidow.shSize, [&](const Histogram& board, short weight) {
        *trips[TripsKind(own, board)] += weight;
        *fullHouses[FullHouseKind(own, board)] += weight;
        *straights[StraightKind(own, board)] += weight;
    });

    // Flushes card by card.
    bool known[52] = {};
    int widowPerSuit[4] = {};
    for (int i = 0; i < 52; ++i) {
        const PokerCard card = CardOfIndex(i);
        // A card in our hand or in the widow cannot be dealt again; sets containing one are
        // dropped in the last loop.
        known[i] = ContainsCard(card) || phWidow.ContainsCard(card);
        if (phWidow.ContainsCard(card)) ++widowPerSuit[i / 13];
    }
    auto onBoard = [&](int i, const int* newCards, int count) {
        if (phWidow.ContainsCard(CardOfIndex(i))) return true;
        for (int k = 0; k < count; ++k)
            if (newCards[k] == i) return true;
        return false;
    };
    auto classify = [&](const int* newCards, int count) {
        int perSuit[4] = {widowPerSuit[0], widowPerSuit[1], widowPerSuit[2], widowPerSuit[3]};
        for (int k = 0; k < count; ++k) ++perSuit[newCards[k] / 13];
        // Five cards have room for only one suit with three, so the first one found is the only
        // one.
        int suit = 0;
        while (suit < 4 && perSuit[suit] < 3) ++suit;
        if (suit == 4) return 0;
        int ours = 0;
        // This relies on SuitIndexOf numbering the suits in the same order as CardOfIndex.
        for (short i = 0; i < shSize; ++i) ours += SuitIndexOf(ppcCardsInHand[i]) == suit;
        if (ours < 2) return 3;
        // Ace, king, queen, jack, ten of the suit; the nine when all are out.
        static constexpr int kNutRanks[5] = {0, 12, 11, 10, 9};
        int nut = suit * 13 + 8;
        // Looks for the highest card of the suit that is not on the board. With A Q 5 of spades
        // out, the ace is passed over and the king, index 12, becomes nut: two spades including
        // the king get 1, two without it get 2. Straight flushes do not enter into it.
        for (int r : kNutRanks)
            if (!onBoard(suit * 13 + r, newCards, count)) {
                nut = suit * 13 + r;
                break;
            }
        return ContainsCard(CardOfIndex(nut)) ? 1 : 2;
    };
    const int missing = 5 - phWidow.shSize;
    if (missing <= 0) {
        ++*flushes[classify(nullptr, 0)];
        return;
    }
    // For two missing cards this goes through all C(52,2) = 1326 sets and counts the 990 that
    // avoid seven known cards, the same total as the weighted value walk. The size check lets at
    // most two cards be missing, which is what newCards has room for.
    Combinations sets(52, missing);
    while (sets.GenerateNext()) {
        int newCards[2];
        bool skip = false;
        for (int k = 0; k < missing; ++k) {
            newCards[k] = static_cast<int>(sets.GetIndex(k));
            skip = skip || known[newCards[k]];
        }
        if (!skip) ++*flushes[classify(newCards, missing)];
    }
}

void PokerHand::GetOmahaHoldemHiLoPostFlopProbabilities(
    PokerHand phWidow, long& lNoLowsPossible, long& lBestLows, long& lLesserLows, long& lMissedLows,
    long& lNoTripsInWidow, long& lMatchedTripsInWidow, long& lUnmatchedTripsInWidow, long& lNoFullHousesPossible,
    long& lBestFullHouses, long& lLesserFullHouses, long& lMissedFullHouses, long& lNoFlushesPossible,
    long& lBestFlushes, long& lLesserFlushes, long& lMissedFlushes, long& lNoStraightsPossible, long& lBestStraights,
    long& lLesserStraights, long& lMissedStraights) const {
    long* lows[4] = {&lNoLowsPossible, &lBestLows, &lLesserLows, &lMissedLows};
    for (long* p : lows) *p = 0;
    if (CheckOmahaPosition(*this, phWidow)) {
        const Histogram own = HistogramOf(*this), widow = HistogramOf(phWidow);
        ForEachValueCompletion(own, widow, phWidow.shSize,
                               [&](const Histogram& board, short weight) { *lows[LowKind(own, board)] += weight; });
    }
    // Runs even after a refused widow, because this call also clears the other fifteen results. It
    // repeats the position checks, so a broken one is logged twice.
    GetOmahaHoldemPostFlopProbabilities(phWidow, lNoTripsInWidow, lMatchedTripsInWidow, lUnmatchedTripsInWidow,
                                        lNoFullHousesPossible, lBestFullHouses, lLesserFullHouses,
                                        lMissedFullHouses, lNoFlushesPossible, lBestFlushes, lLesserFlushes,
                                        lMissedFlushes, lNoStraightsPossible, lBestStraights, lLesserStraights,
                                        lMissedStraights);
}
