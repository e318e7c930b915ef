/*
 * Values a seat's four cards in two separate ways, as a high hand and for the suit split. The high
 * side joins own cards and widow, divides the best hand into what the seat and the widow supply,
 * rates it within its category and turns the rating into a chance through the shared result table.
 * The split side works from the cards still unseen. Parts carries the intermediate values, and
 * nothing is kept between calls.
 */
#include "poker/ai/home/PokerCincinnatiEvaluation.h"

#include "poker/ai/home/PokerCincinnatiRating.h"

namespace poker_cincinnati_eval {
using namespace PokerCincinnatiRating;

constexpr int kAce = 14;
constexpr PokerCardSuit kSuitOrder[4] = {PokerCard::SpadesSuit, PokerCard::HeartsSuit, PokerCard::DiamondsSuit,
                                         PokerCard::ClubsSuit};

// The straight penalty's divisor: how many ways a widow of n cards can be
// completed at all.
double StraightWaysDivisor(int n) {
    if (n <= 1) return 194580;
    if (n == 2) return 211876;
    return n == 3 ? 230300 : 249900;
}

// The five values describe the seat's best hand, the whole widow, and the pieces the best hand
// takes from the seat, takes from the widow or leaves unused. widowIndex picks the result table's
// row.
struct Parts {
    PokerHandValue best, widow, bestOwn, bestWidow, widowUnused;
    int widowWays = 0;
    short widowSuit = 0;
    short widowIndex = 1;
};

// The first comparison that the seat's part of the flush wins over the widow's part sets the
// ladder's top, and the seat's strongest flush card is measured down from it. With top 13, a king
// scores 1.0, a queen 0.7, a jack 0.4 and a lower card 0.2.
double RateFlush(const Parts& p) {
    const PokerHandValue& o = p.bestOwn;
    const PokerHandValue& w = p.bestWidow;
    const auto ladder = [&](int top) { return FlushLadder(top, Str(o)); };
    switch (p.widowSuit) {
        case 4:
            if (Str(o) > Str(w)) return ladder(kAce);
            if (K1(o) > K1(w)) return ladder(13);
            if (K2(o) > K2(w)) return ladder(12);
            return K3(o) > K3(w) ? ladder(11) : ladder(9);
        case 3:
            if (Str(o) > Str(w)) return ladder(kAce);
            if (K1(o) > K1(w)) return ladder(13);
            return K2(o) > K2(w) ? ladder(12) : ladder(11);
        case 2: {
            // Two suits twice: the widow's unused pair of a suit is a flush draw too.
            const bool twoSuitsTwice = p.widowIndex == 14 || p.widowIndex == 20 || p.widowIndex == 24;
            const PokerHandValue& u = p.widowUnused;
            if (Str(o) > Str(w) && (!twoSuitsTwice || Str(o) > Str(u))) return ladder(kAce);
            if (K1(o) > K1(w) && (!twoSuitsTwice || K1(o) > K1(u))) return ladder(13);
            return ladder(12);
        }
        default: return By(Str(p.best), kAce, {0.95, 0.7, 0.4}, 0.1);
    }
}

double Rate(const Parts& p, int column, int n) {
    // A straight loses value when the widow alone can be completed to one, as opponents share
    // those cards. With four cards turned and 24990 widow ways, the factor is 1 - 24990 / 249900 =
    // 0.9.
    if (column == 4 || column == 8) return RateStraight(p.best) * (1 - p.widowWays / StraightWaysDivisor(n));
    if (column == 5) return RateFlush(p);
    return RateWithinCategory(p.best, p.widow, n);
}

// Positions 1-13 of a suit's cards, the split's winning card at 13: by
// rank (ace 13) for a high split, ace 13 then two 12 down to king 1 for a low one.
int Position(PokerCard card, bool high) {
    const int rank = card.GetRank().ucRank;
    if (high) return rank + 1;
    return rank == PokerCard::AceRank.ucRank ? 13 : 12 - rank;
}

// The chance one opponent's four cards beat the seat's best card of `suit`
// for the split (0 cards of the suit: no part, -1).
double SplitChance(const PokerHand& own, const PokerHand& widow, PokerCardSuit suit, bool high, int& position) {
    position = 0;
    for (short i = 0; i < own.GetSize(); ++i) {
        const PokerCard c = own.GetCard(i);
        if (c.IsStandard() && c.GetSuit() == suit && Position(c, high) > position) position = Position(c, high);
    }
    if (position == 0) return -1;
    // Widow cards of the suit ranked above the seat's card are out of the opponents' hands.
    bool shown[14] = {};
    for (short i = 0; i < widow.GetSize(); ++i) {
        const PokerCard c = widow.GetCard(i);
        if (c.IsStandard() && c.GetSuit() == suit) shown[Position(c, high)] = true;
    }
    // The scan must run upward because position moves with it. A seat card at 10 with 11, 12 and
    // 13 shown climbs to 13, while a downward scan would stop at 12.
    for (int at = 2; at <= 13; ++at)
        if (shown[at] && at > position) ++position;
    const int n = widow.GetSize();
    // d counts the unseen cards that beat the seat's, and the product is the chance that an
    // opponent holds none of them. For a high split with four widow cards and d = 1 it is 43/44 *
    // 42/43 * 41/42 * 40/41, about 0.91.
    const int d = 13 - position;
    double none = 1;
    for (int k = 0; k < 4; ++k) {
        const double unseen = high ? 48 - n - k : 48 - n;
        none *= (unseen - d) / unseen;
    }
    return none;
}

double ImproveToMonster(int column, int n, int ways, short suit, const Parts& p) {
    // Columns above 3 are straights or better, which count as already made here.
    if (column > 3) return 0;
    double x = 0;
    switch (n) {
        case 0:
            x = ways / 194580.0;
            if (suit == 4) x += 0.574992207295982;
            else if (suit == 3) x += 0.09994603761948814;
            return x;
        case 1: {
            // Straights open to the widow itself are taken off, and a negative difference is
            // dropped so it cannot reduce the other terms.
            const double straight = ways / 16215.0 - p.widowWays / 249900.0;
            if (straight > 0) x += straight;
            if (suit == 4) x += 0.4909343200740056;
            return x;
        }
        case 2:
            if (p.widowIndex <= 3) {
                const double straight = ways / 1035.0 - p.widowWays / 230300.0;
                if (straight > 0) x += straight;
                if (suit == 4) x += 42.0 / 115;
            } else if (p.widowIndex == 4 && suit == 4) {
                x += 21.0 / 115;
            }
            return x;
        case 3:
            if (p.widowIndex <= 6) {
                const double straight = ways / 45.0 - p.widowWays / 211876.0;
                if (straight > 0) x += straight;
                x += 0.2;
            } else if (p.widowIndex == 7) {
                x += 0.14;
            }
            return x;
        default: return 0;
    }
}
}  // namespace poker_cincinnati_eval

CincinnatiExpectations EvaluateCincinnatiHand(const PokerHand& own, const PokerHand& turnedWidow, short splitPosition,
                                              bool splitHigh) {
    using namespace poker_cincinnati_eval;
    CincinnatiExpectations out;
    const int n = turnedWidow.GetSize();
    const PokerHand all = own + turnedWidow;
    const PokerHand best = BestHigh(all);
    const PokerHand bestOwn = best - turnedWidow;
    const PokerHand bestWidow = best - bestOwn;
    const PokerHand widowUnused = turnedWidow - bestWidow;

    Parts p;
    p.best = HighValue(best);
    p.widow = HighValue(turnedWidow);
    p.bestOwn = HighValue(bestOwn);
    p.bestWidow = HighValue(bestWidow);
    p.widowUnused = HighValue(widowUnused);
    turnedWidow.GetCincinnatiCharacteristics(p.widowWays, p.widowSuit);
    p.widowIndex = turnedWidow.GetCincinnatiHandIndex();
    int ways = 0;
    short suit = 0;
    // With four widow cards no card is left to come, so ways and suit stay 0 and ImproveToMonster
    // returns 0 without reading them.
    if (n <= 3) all.GetCincinnatiCharacteristics(ways, suit);

    const int column = CategoryColumn(p.best);
    const double rating = Rate(p, column, n);
    CheckRating(rating);
    out.high = HighExpectation(p.widowIndex, column, rating);

    // The split card, once turned.
    const bool splitTurned = splitPosition >= 1 && splitPosition <= 4 && n >= splitPosition;
    int locks = 0;
    for (const PokerCardSuit u : kSuitOrder) {
        if (splitTurned && turnedWidow.GetCard(static_cast<short>(splitPosition - 1)).GetSuit() != u) continue;
        for (const bool high : {true, false}) {
            if (splitTurned && high != splitHigh) continue;
            int position = 0;
            const double chance = SplitChance(own, turnedWidow, u, high, position);
            if (chance < 0) continue;
            if (splitTurned) {
                out.low = chance;
            } else {
                // Until the split card is turned, four suits and two directions make eight equally
                // weighted cases. An unbeatable card in two of them adds 0.25 to low and, through
                // locks, 0.25 to improveToMonster.
                out.low += chance / 8;
                if (position == 13) ++locks;
            }
        }
    }
    out.improveToMonster = locks / 8.0 + ImproveToMonster(column, n, ways, suit, p);
    return out;
}
