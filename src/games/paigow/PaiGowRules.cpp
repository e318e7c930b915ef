// The house-way rule of each hand type: which two cards go low, and the
// code that names the reason.

#include <utility>

#include "games/paigow/PaiGowAI.h"
#include "platform/base/DebugLog.h"

namespace {

// A is the high ace, 14. A straight that starts with an ace uses RANK_ACE_LOW for it instead.
constexpr int J = RANK_JACK, Q = RANK_QUEEN, K = RANK_KING, A = RANK_ACE_HIGH;
// Higher than any card rank, so it can't be mistaken for a real entry.
constexpr int kSplit = 99;

// Two pair kept together when the two highest singles reach the entry
// (top first, then second); kSplit: always split. Indexed [high][low].
struct TwoPairEntry {
    int top, second;
};

// Low is the smaller pair's rank. With three singles of different ranks, the second highest is at
// least 3, or 4 when 2s or 3s are paired, so entries like (K, 3) for 6s and 4s or (K, 4) for 6s
// and 3s accept any king-high hand.
TwoPairEntry TwoPairThreshold(int high, int low) {
    auto e = [](int t, int s) { return TwoPairEntry{t, s}; };
    const TwoPairEntry split{kSplit, kSplit};
    switch (high) {
        case 3: return e(J, 10);
        case 4: return e(Q, 5);
        case 5: return low == 2 ? e(Q, 9) : low == 3 ? e(Q, 10) : e(K, 3);
        case 6: return low == 2 ? e(Q, J) : low == 3 ? e(K, 4) : e(K, 3);
        case 7: return low <= 3 ? e(K, 4) : low == 4 ? e(K, 3) : low == 5 ? e(K, 10) : e(K, J);
        case 8: return low == 2 ? e(K, 4) : low == 3 ? e(K, 5) : low == 4 ? e(K, J) : low == 5 ? e(K, Q) : e(A, 3);
        case 9: return low == 2 ? e(K, 10) : low == 3 ? e(K, J) : low == 4 ? e(K, Q) : e(A, 3);
        case 10:
            if (low == 2) return e(K, Q);
            if (low == 3) return e(A, 4);
            if (low <= 6) return e(A, 3);
            return low == 7 ? e(A, 5) : low == 8 ? e(A, J) : e(A, Q);
        case J:
            if (low <= 3) return e(A, 4);
            if (low == 4) return e(A, 3);
            if (low == 5) return e(A, 9);
            if (low == 6) return e(A, 10);
            if (low == 7) return e(A, Q);
            return low <= 9 ? e(A, K) : split;
        case Q:
            if (low == 2) return e(A, 8);
            if (low == 3) return e(A, 10);
            if (low == 4) return e(A, J);
            return low <= 6 ? e(A, K) : split;
        case K: return low == 2 ? e(A, Q) : split;
        // Reached by a pair of aces, which is split whatever the other pair is.
        default: return split;
    }
}

}  // namespace

// The pair stays high and the two highest singles go low. Positions start at -1 because
// GetSingletonRankIndex leaves its outputs alone when there are too few singles.
int PaiGowAI::Hand2AI(CardValue* low1, CardValue* low2) {
    int r, p1 = -1, p2 = -1;
    GetSingletonRankIndex(1, &r, &p1);
    GetSingletonRankIndex(2, &r, &p2);
    SetLowCards(p1, p2, low1, low2);
    return 0;
}

// The straight and flush rules fall back on this and add 1 to its 0 or 1, which keeps 0 and 3 free
// for their own reasons.
int PaiGowAI::TwoPairRule(CardValue* low1, CardValue* low2) { return Hand3AI(low1, low2); }

// Code 1 keeps both pairs high, code 0 puts the lower pair low. With 9s and 4s the entry is (K,
// Q): singles K Q 2 reach it and K-Q goes low, while K J 2 falls short and the 4s go low.
int PaiGowAI::Hand3AI(CardValue* low1, CardValue* low2) {
    int h1, h2, l1, l2;
    const int high = GetDuplicateRank(0, &h1, &h2);
    const int low = GetDuplicateRank(1, &l1, &l2);
    // GetDuplicateRank returns 0 when no rank is held twice.
    if (high == 0 || low == 0) OSAssertNamed("hiPairRank != 0 && loPairRank != 0");
    int top = -1, second = -1, p1 = -1, p2 = -1;
    GetSingletonRankIndex(1, &top, &p1);
    GetSingletonRankIndex(2, &second, &p2);
    const TwoPairEntry entry = TwoPairThreshold(high, low);
    // The second single matters only when the top one equals the entry; a higher top single is
    // enough by itself.
    const bool together = entry.top != kSplit && (top > entry.top || (top == entry.top && second >= entry.second));
    if (together) {
        SetLowCards(p1, p2, low1, low2);
        return 1;
    }
    SetLowCards(l1, l2, low1, low2);
    return 0;
}

namespace {

// Type 8: the flush is broken for a pair of x's rank when this holds.
bool BreakFlushForPair(int x, int a2, int y) {
    // a2 is the second-highest suited single and y the off-suit card that isn't paired. With 8s
    // and a2 a king, y = 10 breaks the flush and y = J keeps it. The J case tests y alone because
    // Hand9AI has already required a2 >= J.
    switch (x) {
        case 7: return a2 == K && y <= 10;
        case 8: return (a2 == Q && y <= 9) || (a2 == K && y <= 10);
        case 9: return (a2 == J && y <= 7) || (a2 == Q && y <= 10) || a2 == K;
        case 10: return ((a2 == J || a2 == Q) && y <= 9) || a2 == K;
        case J: return y <= 10;
        case Q: return a2 == K;
        default: return false;
    }
}

// Type 20: the full house stays together (the singles go low) when this
// holds for trips t, pair p and second single u.
bool KeepFullHouse(int t, int p, int u) {
    // Tests the pair's rank against an inclusive range. Hand21AI calls this only with an ace as
    // top single and u at least 10, so u is the card beside that ace: kings over 3s stay together
    // with A-Q but not with A-J.
    auto in = [p](int lo, int hi) { return p >= lo && p <= hi; };
    switch (t) {
        case K: return (p == 2 && u >= J) || (in(3, 4) && u >= Q);
        case Q: return (p == 2 && u >= J) || (in(3, 5) && u >= K);
        case J: return (p == 2 && u >= Q) || (in(3, 5) && u >= K);
        case 10: return (in(2, 3) && u >= Q) || (in(4, 5) && u >= K);
        case 7: case 8: case 9: return (in(2, 3) && u >= Q) || (in(4, 6) && u >= K);
        case 5: case 6: return (p == 2 && u >= J) || (in(3, 4) && u >= Q) || (in(5, 7) && u >= K);
        case 4: return (p == 2 && u >= J) || (in(3, 5) && u >= Q) || (in(6, 8) && u >= K);
        case 3: return p == 2 || (p == 4 && u >= J) || (in(5, 6) && u >= Q) || (in(7, 8) && u >= K);
        case 2: return (p == 3 && u >= J) || (in(4, 6) && u >= Q) || (in(7, 8) && u >= K);
        default: return false;
    }
}

// Type 23: four of a kind stays together with these singles.
bool KeepFourOfAKind(int q, int top, int second) {
    // Sixes and lower stay together with any singles, and aces fall to the default and split. In
    // between, the singles must be better as the rank rises: 8s stay with K-high or Q-J, but not
    // with Q-10.
    if (q <= 6) return true;
    switch (q) {
        case 7: return top >= Q;
        case 8: return top >= K || (top == Q && second >= J);
        case 9: return top == A || (top == K && second >= 3);
        case 10: return top == A || (top == K && second >= Q);
        case J: return top == A && second >= 3;
        case Q: return top == A && second >= 10;
        case K: return top == A && second >= Q;
        default: return false;
    }
}

}  // namespace

// Finds the first position, from the given one down the hand, whose rank isn't between the run's
// low rank and limit. Passing the run's fifth rank as limit makes a sixth or seventh straight card
// count as outside. Returns -1 when none is found.
int PaiGowAI::FirstPositionOutside(const PaiGowRun& run, int from, int limit) const {
    for (int p = from; p < kPaiGowCardsPerHand; ++p) {
        // The joker is judged by the rank it fills. A real ace still reads as 14, so in an ace-low
        // run it looks outside; callers holding the joker and an ace start at position 2 to pass
        // over both.
        const int r = IsJokerAt(p) ? run.jokerRankInStraight : ReadRankAt(p);
        if (r > limit || r < run.lowRank) return p;
    }
    return -1;
}

// The highest rank held more than once goes low, and the other five cards stay high.
int PaiGowAI::Hand4AI(CardValue* low1, CardValue* low2) {
    int i1, i2;
    GetDuplicateRank(0, &i1, &i2);
    SetLowCards(i1, i2, low1, low2);
    return 0;
}

// Three aces are broken so that a pair of aces stays high while the third leads the low hand.
// Other ranks stay together, except kings with weak singles. Codes: 0 for aces, 1 for split kings,
// 2 for kings kept, 3 for lower ranks.
int PaiGowAI::Hand5AI(CardValue* low1, CardValue* low2) {
    int trips = 0;
    for (int r = A; r >= 2 && !trips; --r)
        if (CountOfRank(r) == 3) trips = r;
    int top = -1, second = -1, p1 = -1, p2 = -1;
    GetSingletonRankIndex(1, &top, &p1);
    GetSingletonRankIndex(2, &second, &p2);
    if (trips == A) {
        SetLowCards(FirstOfRank(A), p1, low1, low2);
        return 0;
    }
    // With K K K 10 9 4 2 the low hand becomes K-10 and a pair of kings stays high. A jack among
    // the singles is enough to keep the three kings together.
    if (trips == K && top < J && second <= 9) {
        SetLowCards(FirstOfRank(K), p1, low1, low2);
        return 1;
    }
    SetLowCards(p1, p2, low1, low2);
    return trips == K ? 2 : 3;
}

// The straight is kept whole; which cards can be spared is decided by the selection, so there is
// just one reason code.
int PaiGowAI::Hand6AI(CardValue* low1, CardValue* low2) {
    int i1, i2;
    SetTwoHighestCardsThatLeaveAStraight(&i1, &i2);
    SetLowCards(i1, i2, low1, low2);
    return 0;
}

int PaiGowAI::Hand7AI(CardValue* low1, CardValue* low2) {
    int i1, i2;
    SetTwoHighestCardsThatLeaveAFlush(&i1, &i2);
    SetLowCards(i1, i2, low1, low2);
    return 0;
}

// Tries three plans in order: the pair low behind a whole straight (0), an ace-high low hand with
// the pair high (2), and the two best cards the straight can spare (1).
int PaiGowAI::Hand8AI(CardValue* low1, CardValue* low2) {
    int i1, i2, r, o1, o2;
    SetSinglePairIndexAndRank(&i1, &i2, &r);
    if (CanTwoCardAPairAndFiveCardAStraight(r, i1, i2, &o1, &o2)) {
        SetLowCards(o1, o2, low1, low2);
        return 0;
    }
    // Reached only when the pair can't leave without breaking the straight. With A K Q J J 10 4,
    // A-K goes low and the jacks stay high, rather than J-4 low behind the straight.
    if (a_.straight.TopRank() == A && r >= 10 && r <= Q) {
        int single = -1;
        // Starts at 1 because position 0, the ace, is already taken.
        for (int p = 1; p < kPaiGowCardsPerHand && single < 0; ++p)
            if (IsSingleAt(p)) single = p;
        SetLowCards(0, single, low1, low2);
        return 2;
    }
    SetTwoHighestCardsThatLeaveAStraight(&o1, &o2);
    SetLowCards(o1, o2, low1, low2);
    return 1;
}

// Pair low with the flush high gives code 0. Otherwise the two off-suit cards go low (1), unless
// the suited ace and its neighbour are strong enough low to give up the flush (2). Hand11AI also
// ends here.
int PaiGowAI::Hand9AI(CardValue* low1, CardValue* low2) {
    int i1, i2, r, o1, o2;
    SetSinglePairIndexAndRank(&i1, &i2, &r);
    if (CanTwoCardAPairAndFiveCardAFlush(r, i1, i2, &o1, &o2)) {
        SetLowCards(o1, o2, low1, low2);
        return 0;
    }
    int n1, n2;
    SetTwoNonFlushCards(&n1, &n2);
    const bool firstPaired = CountOfRank(ReadRankAt(n1)) > 1;
    // x becomes the off-suit card that pairs with another card, and y the remaining one.
    const int x = firstPaired ? n1 : n2, y = firstPaired ? n2 : n1;
    int a1 = -1, a2 = -1;
    // Collects the two highest singles of the flush, the joker counting as suited. The paired
    // suited card is passed over, because it would stay with its partner if the flush were broken.
    for (int p = 0, found = 0; p < kPaiGowCardsPerHand && found < 2; ++p) {
        if (!IsSingleAt(p) || (!IsJokerAt(p) && SuitAt(p) != a_.flushSuit)) continue;
        (found == 0 ? a1 : a2) = ReadRankAt(p);
        ++found;
    }
    const int xr = ReadRankAt(x), yr = ReadRankAt(y);
    // With A K 9 6 3 suited plus an off-suit 9 and 5, x is 9, y is 5 and a2 is K, so A-K goes low
    // and the 9s stay high. In the cases that pass, a1 and a2 outrank x and y, which is why they
    // are at positions 0 and 1.
    if (a1 == A && a2 >= J && yr <= J && xr >= 7 && xr <= Q && BreakFlushForPair(xr, a2, yr)) {
        SetLowCards(0, 1, low1, low2);
        return 2;
    }
    SetLowCards(x, y, low1, low2);
    return 1;
}

// A real pair and a pair made by the joker with an ace need different plans, so the code divides
// on r. Codes: 0 pair low, 1 straight kept with the best spare cards or an ace-low straight kept,
// 2 joker low, 3 ace low, 4 aces kept high.
int PaiGowAI::Hand10AI(CardValue* low1, CardValue* low2) {
    int i1, i2, r, o1, o2;
    SetSinglePairIndexAndRank(&i1, &i2, &r);
    if (CanTwoCardAPairAndFiveCardAStraight(r, i1, i2, &o1, &o2)) {
        SetLowCards(o1, o2, low1, low2);
        return 0;
    }
    const PaiGowRun& run = a_.straight;
    const int fifth = run.straight[4], low = run.lowRank;
    if (r < A) {
        const int first = FirstPositionOutside(run, 0, fifth);
        const int v = first >= 0 ? ReadRankAt(first) : 0;
        // Considers giving up the straight only for a pair of 7s or better, a straight reaching at
        // least 10, a joker that isn't its fifth rank, and a first outside card no more than one
        // rank above it. No outside card gives v = 0, which passes.
        if (v <= fifth + 1 && r >= 7 && fifth >= 10 && run.jokerRankInStraight != fifth) {
            bool jokerLow = false;
            if (fifth == 10) jokerLow = r == 9 || r == 10;
            else if (fifth == J) jokerLow = r >= 7 && r <= Q;
            else if (fifth == Q) jokerLow = r >= 8 && r <= Q;
            else if (fifth == K) jokerLow = r >= 9 && r <= (run.jokerRankInStraight == Q ? Q : K);
            // The joker goes low as an ace beside the highest card not in the pair. With joker Q J
            // 9 9 8 3 the joker fills the 10 and fifth is Q; r = 9 is in range, so joker-Q goes
            // low and the 9s stay high.
            if (jokerLow) {
                int other = -1;
                for (int p = 1; p < kPaiGowCardsPerHand && other < 0; ++p)
                    if (ReadRankAt(p) != r) other = p;
                SetLowCards(0, other, low1, low2);
                return 2;
            }
        }
        SetBestTwoCardHandThatLeavesAStraight(&o1, &o2);
        SetLowCards(o1, o2, low1, low2);
        return 1;
    }
    // The joker and one real ace make the pair.
    const int ace = i1;
    // SetSinglePairIndexAndRank puts the real ace first, so i1 goes low and the joker stays high
    // to help the straight. Joker and ace hold positions 0 and 1, so 2 is the next highest card.
    if (run.length == 7) {
        SetLowCards(ace, 2, low1, low2);
        return 3;
    }
    // Here the straight has a sixth card to give, or doesn't use an ace, so the real ace can go
    // low with the first card outside the lowest five ranks.
    if (run.length == 6 || (low != RANK_ACE_LOW && run.TopRank() != A)) {
        SetLowCards(ace, FirstPositionOutside(run, 2, fifth), low1, low2);
        return 3;
    }
    // Both aces stay high. In an ace-low straight the two cards outside it rank above its 5, so
    // they are at 2 and 3 and the straight survives. In an ace-high one they come out of the
    // straight: joker A K Q 10 5 3 plays K-Q low with the aces high.
    SetLowCards(2, 3, low1, low2);
    return low == RANK_ACE_LOW ? 1 : 4;
}

// Chooses by how many real suited cards there are, since flushCount leaves out the joker: five
// make the flush without it, four need it. Codes 3 and 4 cover a suited ace paired by the joker,
// with the flush kept or broken.
int PaiGowAI::Hand11AI(CardValue* low1, CardValue* low2) {
    int i1, i2, r, o1, o2;
    SetSinglePairIndexAndRank(&i1, &i2, &r);
    if (CanTwoCardAPairAndFiveCardAFlush(r, i1, i2, &o1, &o2)) {
        SetLowCards(o1, o2, low1, low2);
        return 0;
    }
    const int suit = a_.flushSuit;
    if (a_.flushCount == 5) {
        int f1 = -1, f2 = -1;
        for (int p = 0; p < kPaiGowCardsPerHand; ++p) {
            // The joker isn't passed over here as it is in the later loop, because five suited
            // cards don't need it.
            if (SuitAt(p) == suit) continue;
            if (f1 < 0) f1 = p;
            else if (f2 < 0) f2 = p;
        }
        SetLowCards(f1, f2, low1, low2);
        return 1;
    }
    // The suited ace and the joker are the pair and hold positions 0 and 1, so position 2 is the
    // best of the rest.
    if (a_.flushCount == 4 && HasThisCard(A, suit)) {
        if (ReadRankAt(2) == K) {
            // A suited king can't leave without breaking the flush. The king and the next card go
            // low, and the pair of aces stays high.
            if (SuitAt(2) == suit) {
                SetLowCards(2, 3, low1, low2);
                return 4;
            }
            int other = -1;
            for (int p = 3; p < kPaiGowCardsPerHand && other < 0; ++p)
                if (SuitAt(p) != suit) other = p;
            // An off-suit king costs the flush nothing, so it goes low with the other off-suit
            // card and the joker completes the four suited cards.
            SetLowCards(2, other, low1, low2);
            return 3;
        }
        if (ReadRankAt(2) == Q && SuitAt(2) == suit && (HasThisCard(J, suit) || HasThisCard(10, suit))) {
            SetLowCards(2, 3, low1, low2);
            return 4;
        }
        int f1 = -1, f2 = -1;
        for (int p = 1; p < kPaiGowCardsPerHand; ++p) {
            // The joker must stay high here, being the fifth card of the flush.
            if (SuitAt(p) == suit || IsJokerAt(p)) continue;
            if (f1 < 0) f1 = p;
            else if (f2 < 0) f2 = p;
        }
        SetLowCards(f1, f2, low1, low2);
        return 3;
    }
    // The pair test in Hand9AI has the same input as the one above and fails again, so this
    // returns only 1 or 2.
    return Hand9AI(low1, low2);
}

// Both a straight and a flush are available. The pair goes low if either can stand without it (0).
// After that, aces follow their own branch, and lower pairs choose between one card of the pair
// low (3) and the two highest singles low (4).
int PaiGowAI::Hand12AI(CardValue* low1, CardValue* low2) {
    int i1, i2, r, o1, o2;
    SetSinglePairIndexAndRank(&i1, &i2, &r);
    // The second test runs only if the first fails, and a failed test leaves o1 and o2 unwritten.
    if (CanTwoCardAPairAndFiveCardAFlush(r, i1, i2, &o1, &o2) || CanTwoCardAPairAndFiveCardAStraight(r, i1, i2, &o1, &o2)) {
        SetLowCards(o1, o2, low1, low2);
        return 0;
    }
    const int suit = a_.flushSuit;
    int s = -1;
    // The highest real off-suit single, which the flush can spare; -1 when there is none.
    for (int p = 0; p < kPaiGowCardsPerHand && s < 0; ++p)
        if (!IsJokerAt(p) && SuitAt(p) != suit && IsSingleAt(p)) s = p;
    const PaiGowRun& run = a_.straight;
    const int low = run.lowRank, top = run.TopRank(), fifth = run.straight[4];
    if (r == A) {
        // True when the flush needs both the suited ace and the joker.
        const bool holdsAce = HasThisCard(A, suit) && a_.flushCount <= 4;
        const bool shortAtAnEnd = run.length <= 5 && (low == RANK_ACE_LOW || top == A);
        const int ace = i1;
        // Flush and straight both lean on the aces here, so the pair stays high and the next two
        // cards go low.
        if (holdsAce && shortAtAnEnd) {
            SetLowCards(2, 3, low1, low2);
            return low == RANK_ACE_LOW ? 3 : 2;
        }
        // The ace goes low and the joker stays, so the straight is what must survive. The other
        // low card is one the straight can spare: an outside card, or one from its top end when
        // the run is longer than five.
        if (holdsAce) {
            int other;
            if (run.length <= 5) other = FirstPositionOutside(run, 2, fifth);
            else if (run.length == 6)
                other = (low != RANK_ACE_LOW && top != A) ? FirstOfRank(run.straight[5])
                                                          : FirstPositionOutside(run, 2, run.straight[5]);
            else other = FirstOfRank(low == RANK_ACE_LOW ? run.straight[6] : run.straight[5]);
            SetLowCards(ace, other, low1, low2);
            return 1;
        }
        // Here the flush can spare the ace, while the short straight can't, so the ace goes low
        // with the off-suit single.
        if (shortAtAnEnd) {
            if (s == -1) OSAssertNamed("singletonCardNotInFlush != -1");
            SetLowCards(ace, s, low1, low2);
            return 1;
        }
        // Only the card choice of Hand13AI is used; its code is dropped.
        Hand13AI(low1, low2);
        return 1;
    }
    // With no off-suit single, the companion comes from outside a five-card straight, or from an
    // end of a longer one.
    if (s == -1) {
        if (run.length == 5) s = FirstPositionOutside(run, 1, fifth);
        else s = low == RANK_ACE_LOW ? 0 : FirstOfRank(run.straight[5]);
    }
    // At most one card of the pair is suited, so the off-suit one can go low without hurting the
    // flush.
    const int q = SuitAt(i1) != suit ? i1 : i2;
    // The two highest ranks of the straight flush, of its top four, other
    // than the one the joker fills in the straight.
    const PaiGowRun& sf = a_.straightFlush;
    int t1 = -1, t2 = -1;
    for (int k = sf.length - 1; k >= 0 && k >= sf.length - 4; --k) {
        const int rank = sf.straight[k];
        // The joker's rank has no real card behind it, so it can't count as a high card for the
        // low hand.
        if (rank == run.jokerRankInStraight) continue;
        if (t1 < 0) t1 = rank;
        else if (t2 < 0) t2 = rank;
    }
    const int sr = ReadRankAt(s);
    // Keeps a pair of 8s or better high when the top of the straight flush is strong enough to
    // play low. With t1 = Q, t2 = J, a pair of 8s and sr = 5, the third case holds.
    const bool singlesLow = r >= 8 && sf.TopRank() >= J &&
                            ((t1 == K && t2 == Q && r >= 9) || (t1 == K && t2 == J && r >= 9 && r <= Q) ||
                             (t1 == Q && t2 >= 10 && sr <= Q) || (t1 == J && r >= 9 && sr <= J));
    if (singlesLow) {
        int rank, p1 = -1, p2 = -1;
        GetSingletonRankIndex(1, &rank, &p1);
        GetSingletonRankIndex(2, &rank, &p2);
        SetLowCards(p1, p2, low1, low2);
        return 4;
    }
    SetLowCards(q, s, low1, low2);
    return 3;
}

// Works out the low hand left by keeping the flush and the one left by keeping the straight, then
// compares them. The flush is the default (0); the straight must offer a clearly better low hand
// (1). Hand12AI and Hand14AI use this too.
int PaiGowAI::Hand13AI(CardValue* low1, CardValue* low2) {
    int f1, f2, s1, s2;
    SetTwoHighestCardsThatLeaveAFlush(&f1, &f2);
    SetTwoHighestCardsThatLeaveAStraight(&s1, &s2);
    if (f1 == -1 || f2 == -1 || s1 == -1 || s2 == -1)
        OSAssertNamed(
            "highFlushTwoCard != -1 && nextHighFlushTwoCard != -1 && highStraightTwoCard != -1 && "
            "nextHighStraightTwoCard != -1");
    // The selections return cards in the order they can be spared, not by rank, so each pair is
    // sorted before its top cards are compared.
    if (ReadRankAt(f2) > ReadRankAt(f1)) std::swap(f1, f2);
    if (ReadRankAt(s2) > ReadRankAt(s1)) std::swap(s1, s2);
    const int fr = ReadRankAt(f1), sr1 = ReadRankAt(s1), sr2 = ReadRankAt(s2);
    // If the flush leaves 9-4, a straight leaving Q-3 wins, since Q is at least J and beats 9. One
    // leaving 10-3 doesn't, as 10 is below J. On equal tops the straight's second card decides,
    // needing J beside an ace and 9 otherwise.
    const bool straightHigh =
        (sr1 >= J && sr1 > fr) || (sr1 == fr && ((sr1 == A && sr2 >= J) || (sr1 < A && sr2 >= 9)));
    if (straightHigh) {
        SetLowCards(s1, s2, low1, low2);
        return 1;
    }
    SetLowCards(f1, f2, low1, low2);
    return 0;
}

// The flush is tried before the straight because it is the stronger five-card hand. If the pair
// can't go low with either, Hand13AI's 0 and 1 become 2 and 3.
int PaiGowAI::Hand14AI(CardValue* low1, CardValue* low2) {
    int i1, i2, r, o1, o2;
    SetSinglePairIndexAndRank(&i1, &i2, &r);
    if (CanTwoCardAPairAndFiveCardAFlush(r, i1, i2, &o1, &o2)) {
        SetLowCards(o1, o2, low1, low2);
        return 0;
    }
    if (CanTwoCardAPairAndFiveCardAStraight(r, i1, i2, &o1, &o2)) {
        SetLowCards(o1, o2, low1, low2);
        return 1;
    }
    return Hand13AI(low1, low2) + 2;
}

// A pair low behind a straight is best (0). Small pairs keep the straight with whatever it can
// spare (3), and the rest are played as plain two pair (1 or 2).
int PaiGowAI::Hand15AI(CardValue* low1, CardValue* low2) {
    int p1, p2;
    SetBestTwoCardHandThatLeavesAStraight(&p1, &p2);
    // The position checks are needed because ReadRankAt gives -1 for a missing position, and two
    // of those would look like a pair.
    if (p1 >= 0 && p2 >= 0 && ReadRankAt(p1) == ReadRankAt(p2)) {
        SetLowCards(p1, p2, low1, low2);
        return 0;
    }
    if (CountOfRank(2) == 2 && (CountOfRank(3) == 2 || CountOfRank(4) == 2)) {
        SetLowCards(p1, p2, low1, low2);
        return 3;
    }
    return TwoPairRule(low1, low2) + 1;
}

// The flush counterpart of Hand15AI, with the same meaning for each code.
int PaiGowAI::Hand16AI(CardValue* low1, CardValue* low2) {
    int p1, p2;
    SetBestTwoCardHandThatLeavesAFlush(&p1, &p2);
    if (p1 >= 0 && p2 >= 0 && ReadRankAt(p1) == ReadRankAt(p2)) {
        SetLowCards(p1, p2, low1, low2);
        return 0;
    }
    int h1, h2, l1, l2, u1 = -1, u2 = -1, u;
    const int high = GetDuplicateRank(0, &h1, &h2), low = GetDuplicateRank(1, &l1, &l2);
    GetSingletonRankIndex(1, &u1, &u);
    GetSingletonRankIndex(2, &u2, &u);
    // Pairs adding up to 7 or less, such as 4s and 3s, are too weak to prefer over the flush,
    // unless a queen or a second single of J or better gives the two-pair rule something to work
    // with.
    if (high + low < 8 && u1 < Q && u2 < J) {
        SetLowCards(p1, p2, low1, low2);
        return 3;
    }
    return TwoPairRule(low1, low2) + 1;
}

// Looks for a pair that can go low behind a flush, then behind a straight (0). Failing that, the
// straight flush is kept only with small pairs (3); larger ones use the two-pair rule (1 or 2).
int PaiGowAI::Hand17AI(CardValue* low1, CardValue* low2) {
    int p1, p2;
    SetBestTwoCardHandThatLeavesAFlush(&p1, &p2);
    if (p1 < 0 || p2 < 0 || ReadRankAt(p1) != ReadRankAt(p2)) SetBestTwoCardHandThatLeavesAStraight(&p1, &p2);
    if (p1 >= 0 && p2 >= 0 && ReadRankAt(p1) == ReadRankAt(p2)) {
        SetLowCards(p1, p2, low1, low2);
        return 0;
    }
    // The two pair ranks in hand order.
    int pair1 = 0, pair2 = 0;
    for (int p = 0; p < kPaiGowCardsPerHand; ++p) {
        const int r = ReadRankAt(p);
        // A pair fills two positions, so its second card is skipped and pair1 ends up the higher
        // rank.
        if (CountOfRank(r) < 2 || r == pair1) continue;
        if (pair1 == 0) pair1 = r;
        else if (pair2 == 0 && r != pair1) pair2 = r;
    }
    const PaiGowRun& sf = a_.straightFlush;
    const int sfFifth = sf.straight[4];
    // 5s and 4s add up to 9 and keep the straight flush. 6s and 4s make 10 and go to the two-pair
    // rule, unless the straight flush's fifth rank is 6.
    if (pair1 + pair2 > 9 && !(sfFifth == 6 && pair1 <= 6 && pair2 <= 5)) return TwoPairRule(low1, low2) + 1;
    const int suit = a_.flushSuit;
    int c1 = -1, c2 = -1;
    for (int p = 0; p < kPaiGowCardsPerHand; ++p) {
        if (IsJokerAt(p) || SuitAt(p) == suit) continue;
        if (c1 < 0) c1 = p;
        else if (c2 < 0) c2 = p;
    }
    // One off-suit card was found, so the second low card must be a suited one the straight flush
    // can spare.
    if (c1 >= 0 && c2 < 0) {
        if (sf.length == 6) {
            c2 = SuitAt(0) == suit ? 0 : 1;
        } else {
            for (int p = 0; p < kPaiGowCardsPerHand && c2 < 0; ++p) {
                const int r = ReadRankAt(p);
                // An ace reads as 14 and would seem to lie above an ace-low run that needs it, so
                // it is ruled out.
                if (SuitAt(p) == suit && r != A && (r > sfFifth || r < sf.lowRank)) c2 = p;
            }
        }
    }
    SetLowCards(c1, c2, low1, low2);
    return 3;
}

// Keeps the flush if there is one, otherwise the straight, and names the reason from the two cards
// left over: a pair (0) or an ace with another card (1).
int PaiGowAI::Hand19AI(CardValue* low1, CardValue* low2) {
    int i1, i2;
    if (a_.hasFlush) SetTwoHighestCardsThatLeaveAFlush(&i1, &i2);
    else SetTwoHighestCardsThatLeaveAStraight(&i1, &i2);
    SetLowCards(i1, i2, low1, low2);
    if (GetRank(*low1) == GetRank(*low2)) return 0;
    if (GetRank(*low1) != A) OSAssertNamed("GetRank(*low1) == 14");
    return 1;
}

// Three of one rank, two of another and two singles hold four ranks, so a straight or flush here
// needs the joker, and the joker pairs with a real ace. The choice is whether those aces or two of
// the three go low.
int PaiGowAI::Hand20AI(CardValue* low1, CardValue* low2) {
    int trips = 0, pair = 0;
    for (int r = A; r >= 2; --r) {
        if (CountOfRank(r) == 3 && !trips) trips = r;
        if (CountOfRank(r) == 2 && !pair) pair = r;
    }
    const int suit = a_.flushSuit;
    // Picks two cards of the three. With offSuit set it passes over the suited one, which the
    // flush needs.
    auto twoOfTrips = [&](bool offSuit, int* q1, int* q2) {
        *q1 = *q2 = -1;
        for (int p = 0; p < kPaiGowCardsPerHand; ++p) {
            if (ReadRankAt(p) != trips || (offSuit && SuitAt(p) == suit)) continue;
            if (*q1 < 0) *q1 = p;
            else if (*q2 < 0) *q2 = p;
        }
    };
    int q1, q2;
    // With three aces, joker included, they stay high and the other pair goes low.
    if (trips == A) {
        const int first = FirstOfRank(pair);
        SetLowCards(first, FirstOfRank(pair, first), low1, low2);
        return 0;
    }
    if (a_.hasStraightFlush) {
        if (a_.straight.lowRank != RANK_ACE_LOW) {
            twoOfTrips(true, &q1, &q2);
            SetLowCards(q1, q2, low1, low2);
            return 2;
        }
        // The three aren't aces, so positions 0 and 1 are the joker and the real ace: the aces go
        // low and the three stay high.
        SetLowCards(0, 1, low1, low2);
        return 1;
    }
    if (a_.hasStraight && !a_.hasFlush) {
        // Jacks or better are a good enough low pair to keep the straight. With lower ranks the
        // aces go low instead. The flush branch does the same from 10 up.
        if (trips >= J) {
            twoOfTrips(false, &q1, &q2);
            SetLowCards(q1, q2, low1, low2);
            return 4;
        }
        SetLowCards(0, 1, low1, low2);
        return 3;
    }
    if (a_.hasFlush) {
        if (trips >= 10) {
            twoOfTrips(true, &q1, &q2);
            SetLowCards(q1, q2, low1, low2);
            return 6;
        }
        SetLowCards(0, 1, low1, low2);
        return 5;
    }
    OSAssertNamed("false");
    SetLowCards(-1, -1, low1, low2);
    return 0;
}

// A full house normally puts its pair low (0). It stays whole, with the singles low (1), only for
// a pair of 8s or lower and an ace with a 10 or better, and then only if the table agrees.
int PaiGowAI::Hand21AI(CardValue* low1, CardValue* low2) {
    int trips = 0, pair = 0;
    for (int r = A; r >= 2; --r) {
        if (CountOfRank(r) == 3 && !trips) trips = r;
        if (CountOfRank(r) == 2 && !pair) pair = r;
    }
    int top = -1, second = -1, p1 = -1, p2 = -1;
    GetSingletonRankIndex(1, &top, &p1);
    GetSingletonRankIndex(2, &second, &p2);
    if (pair <= 8 && top == A && second >= 10 && KeepFullHouse(trips, pair, second)) {
        SetLowCards(p1, p2, low1, low2);
        return 1;
    }
    const int first = FirstOfRank(pair);
    SetLowCards(first, FirstOfRank(pair, first), low1, low2);
    return 0;
}

// Of two pairs beside three of a kind, the higher goes low. A A A 3 3 2 2 is the exception: two
// aces go low, and 3s and 2s with the last ace stay high.
int PaiGowAI::Hand22AI(CardValue* low1, CardValue* low2) {
    if (CountOfRank(A) == 3 && CountOfRank(3) == 2 && CountOfRank(2) == 2) {
        SetLowCards(0, 1, low1, low2);
        return 1;
    }
    int pair = 0;
    for (int r = A; r >= 2 && !pair; --r)
        if (CountOfRank(r) == 2) pair = r;
    const int first = FirstOfRank(pair);
    SetLowCards(first, FirstOfRank(pair, first), low1, low2);
    return 0;
}

// The loop stops at the higher of the three-of-a-kinds. Two of it go low and the lower three stay
// whole.
int PaiGowAI::Hand23AI(CardValue* low1, CardValue* low2) {
    int trips = 0;
    for (int r = A; r >= 2 && !trips; --r)
        if (CountOfRank(r) == 3) trips = r;
    const int first = FirstOfRank(trips);
    SetLowCards(first, FirstOfRank(trips, first), low1, low2);
    return 0;
}

// Either the singles go low behind four of a kind (0), or the four are split into a pair in each
// hand (1).
int PaiGowAI::Hand24AI(CardValue* low1, CardValue* low2) {
    int quads = 0;
    for (int r = A; r >= 2 && !quads; --r)
        if (CountOfRank(r) == 4) quads = r;
    int top = -1, second = -1, p1 = -1, p2 = -1;
    GetSingletonRankIndex(1, &top, &p1);
    GetSingletonRankIndex(2, &second, &p2);
    if (KeepFourOfAKind(quads, top, second)) {
        SetLowCards(p1, p2, low1, low2);
        return 0;
    }
    const int first = FirstOfRank(quads);
    SetLowCards(first, FirstOfRank(quads, first), low1, low2);
    return 1;
}

// The pair usually goes low behind the four (0). High fours with a small pair are split (1): aces
// with 5s leave two pair high and aces low, while aces with 6s stay whole.
int PaiGowAI::Hand25AI(CardValue* low1, CardValue* low2) {
    int quads = 0, pair = 0;
    for (int r = A; r >= 2; --r) {
        if (CountOfRank(r) == 4) quads = r;
        if (CountOfRank(r) == 2) pair = r;
    }
    const bool splitQuads = (quads == A && pair <= 5) || ((quads == K || quads == Q) && pair <= 4) || (quads == J && pair <= 3);
    const int rank = splitQuads ? quads : pair;
    const int first = FirstOfRank(rank);
    SetLowCards(first, FirstOfRank(rank, first), low1, low2);
    return splitQuads ? 1 : 0;
}

// The low pair comes from the higher rank unless the two ranks are neighbours. K K K K 5 5 5 plays
// kings low and leaves a full house; 9 9 9 9 8 8 8 plays 8s low and keeps the four 9s.
int PaiGowAI::Hand26AI(CardValue* low1, CardValue* low2) {
    int quads = 0, trips = 0;
    for (int r = A; r >= 2; --r) {
        if (CountOfRank(r) == 4) quads = r;
        if (CountOfRank(r) == 3) trips = r;
    }
    const bool adjacent = quads - trips == 1 || trips - quads == 1;
    const int rank = adjacent ? trips : (quads > trips ? quads : trips);
    const int first = FirstOfRank(rank);
    SetLowCards(first, FirstOfRank(rank, first), low1, low2);
    return adjacent ? 0 : 1;
}

// Without a flush the two highest positions go low. With one, the first two real off-suit cards
// among the top four positions go low, so the flush stays whole.
int PaiGowAI::Hand28AI(CardValue* low1, CardValue* low2) {
    if (!a_.hasFlush) {
        SetLowCards(0, 1, low1, low2);
        return 0;
    }
    int f1 = -1, f2 = -1;
    for (int p = 0; p <= 3; ++p) {
        if (IsJokerAt(p) || SuitAt(p) == a_.flushSuit) continue;
        if (f1 < 0) f1 = p;
        else if (f2 < 0) f2 = p;
    }
    SetLowCards(f1, f2, low1, low2);
    return 0;
}
