/*
 * Rates four own cards against one opponent for each of two community lines, high and low. The
 * entry function at the end first finds which line makes the better high hand and which one may
 * carry it, then turns that hand's category and a rating within it into a chance of winning high.
 * Lows counts opposing holdings for each line's low, and the draw helpers estimate the chance of
 * improving while cards are still to come. What the lines show by themselves is gathered in Lines,
 * which must be filled before the rating and draw helpers read it.
 */
#include "poker/ai/home/PokerCrissCrossEvaluation.h"

#include <algorithm>
#include <array>

#include "poker/ai/home/PokerCincinnatiRating.h"

namespace poker_criss_cross_eval {
using namespace PokerCincinnatiRating;

constexpr int kAce = 14;

// No cards give the empty value without asking the hand for one.
PokerHandValue LowValue(const PokerHand& cards) {
    if (cards.GetSize() == 0) return PokerHandValue();
    return cards.GetBestHandValue(false, true, true, false, false, false, false);
}

// A low no worse than nine-high: nothing left to draw to.
bool NineLowOrBetter(const PokerHandValue& low) {
    return low.GetCategory() == PokerHandValue::NoPair && Str(low) <= 9;
}

struct Lines {
    PokerHandValue horizontal, vertical, better;
    int waysH = 0, waysV = 0;
    short suitH = 0, suitV = 0;
    short indexH = 1, indexV = 1;
};

// The share of the low completions topped by a five to a nine, weighed by `weights`.
double LowDrawShare(const PokerHand& cards, const std::array<double, 5>& weights) {
    // The first five counts earn a weight, but all ten enter the total, so completions in the
    // later places dilute the share. Counts of 1 and 1 in the first two places and 2 in the sixth
    // give about 1.998 / 4 = 0.4995 with the early weights. No completions at all give 0 rather
    // than a division by zero.
    std::array<short, 10> c{};
    cards.GetCrissCrossLowProbabilities(c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8], c[9]);
    double weighted = 0;
    long total = 0;
    for (size_t i = 0; i < c.size(); ++i) {
        if (i < weights.size()) weighted += weights[i] * c[i];
        total += c[i];
    }
    return total > 0 ? weighted / total : 0;
}

// Used with nothing turned, and for the horizontal line when one card is turned.
constexpr std::array<double, 5> kEarlyLowWeights = {1, 0.9980132151060097, 0.9890852576709899, 0.9653192864707257,
                                                    0.9169071229146323};
// These fall faster than the early weights, ending at 0.82 against 0.92, so the same rougher low
// is worth less.
constexpr std::array<double, 5> kLateLowWeights = {1, 0.9941560969367467, 0.9706006134041177, 0.9150892748759648,
                                                   0.8166384521502332};

// The share by which a straight's rating is cut for the straights the lines offer to others; the
// worse line counts. With one card turned only the vertical line is looked at. With three the
// divisors differ by line: 23030 ways cost 0.1 on the vertical but about 0.092 on the horizontal.
double StraightPenalty(const Lines& l, int n) {
    switch (n) {
        case 0: return 0;
        case 1: return l.waysV / 249900.0;
        case 2: return std::max(l.waysV, l.waysH) / 249900.0;
        case 3: return std::max(l.waysV / 230300.0, l.waysH / 249900.0);
        case 4: return std::max(l.waysV, l.waysH) / 230300.0;
        default: return std::max(l.waysV, l.waysH) / 211876.0;
    }
}

double RateFlush(const Lines& l, const PokerHand& horizontal, const PokerHand& vertical, const PokerHandValue& own,
                 const PokerHandValue& best) {
    const short maxSuit = std::max(l.suitH, l.suitV);
    // With no two suited cards in either line, the flush is rated by its own top card alone.
    if (maxSuit < 2) return By(Str(best), kAce, {0.95, 0.7, 0.4}, 0.1);
    const PokerHandValue& h = l.horizontal;
    const PokerHandValue& v = l.vertical;
    const bool horizontalBeats =
        Str(h) > Str(v) ||
        (Str(h) == Str(v) && (K1(h) > K1(v) || (K1(h) == K1(v) && maxSuit == 3 && K2(h) > K2(v))));
    const PokerHandValue flushLine = HighValue(l.suitH > l.suitV || horizontalBeats ? horizontal : vertical);
    const auto ladder = [&](int top) { return FlushLadder(top, Str(own)); };
    // Each line card that the seat's own cards fail to beat lowers the top of the ladder by one,
    // so the rating follows the best card still available. Own values of 13 then 12 against a line
    // of 14 then 7 fail the first test, pass the second and get ladder(13), which is 1.0 for the
    // king.
    if (Str(own) > Str(flushLine)) return ladder(kAce);
    if (K1(own) > K1(flushLine)) return ladder(13);
    if (maxSuit == 2) return ladder(12);
    return K2(own) > K2(flushLine) ? ladder(12) : ladder(11);
}

// Low expectation from counts of opponent lows better, equal, worse.
double LowShare(long better, long equal, long worse) {
    // Ties count half: 3 better, 2 equal and 5 worse give (5 + 1) / 10 = 0.6. Without any counts
    // the share is 0.
    const long total = better + equal + worse;
    return total > 0 ? (worse + equal / 2.0) / total : 0;
}

// Returning early leaves the lows in `out` at their initial 0. With one card turned only the
// vertical low is rated and the horizontal one stays 0.
void Lows(const PokerHand& own, const PokerHand& horizontal, const PokerHand& vertical, int n,
          const PokerHandValue& lowH, const PokerHandValue& lowV, CrissCrossExpectations& out) {
    // The opponents' holdings are counted against a seat of four cards.
    if (n == 0 || own.GetSize() != 4) return;
    long c[6] = {};
    if (n == 1) {
        own.GetCrissCrossLowOpponentProbabilities(lowV, lowV, vertical, horizontal, c[0], c[1], c[2], c[3], c[4], c[5]);
        out.lowVertical = LowShare(c[0], c[1], c[2]);
    } else {
        own.GetCrissCrossLowOpponentProbabilities(lowV, lowH, vertical, horizontal, c[0], c[1], c[2], c[3], c[4], c[5]);
        const double a = LowShare(c[0], c[1], c[2]), cc = LowShare(c[3], c[4], c[5]);
        // The second call swaps the lines, so each low is rated once in first place and once in
        // second, and keeps the smaller share. The counts are overwritten here, which is why `a`
        // and `cc` are worked out before.
        own.GetCrissCrossLowOpponentProbabilities(lowH, lowV, horizontal, vertical, c[0], c[1], c[2], c[3], c[4], c[5]);
        const double d = LowShare(c[0], c[1], c[2]), b = LowShare(c[3], c[4], c[5]);
        out.lowVertical = std::min(a, b);
        out.lowHorizontal = std::min(cc, d);
    }
    out.low = std::max(out.lowVertical, out.lowHorizontal);
}

// The better of two straight draws; the horizontal one counts even when negative.
double BetterDraw(double horizontal, double vertical) {
    // Draws of -0.1 horizontal and -0.2 vertical give -0.1, while the same figures swapped give 0.
    if (vertical < horizontal) return horizontal;
    return vertical > 0 ? vertical : 0;
}

// A straight draw counts for the seat's ways less those the line alone gives, and four suited
// cards add a flush share. At four cards turned, 8 vertical ways, none from the lines and four
// suited cards give 8 / 46 + 9 / 46, about 0.37, if both indices are at most 3.
double StraightAndFlushDraws(const Lines& l, int n, int waysHH, int waysHV, short maxSuit) {
    switch (n) {
        case 0: return waysHV / 17296.0 + (maxSuit == 4 ? 0.6637530485240939 : maxSuit == 3 ? 0.07284921369102684 : 0);
        case 1:
            return std::max(waysHV / 1081.0 - l.waysV / 249900.0, waysHH / 17296.0) + (maxSuit == 4 ? 765.0 / 2162 : 0);
        case 2:
            return BetterDraw(waysHH / 1081.0 - l.waysH / 249900.0, waysHV / 1081.0 - l.waysV / 249900.0) +
                   (maxSuit == 4 ? 765.0 / 2162 : 0);
        case 3:
        case 4: {
            if (l.indexV <= 3 && l.indexH <= 3) {
                const double xV = waysHV / 46.0 - l.waysV / 230300.0;
                const double xH = n == 3 ? waysHH / 1081.0 - l.waysH / 249900.0 : waysHH / 46.0 - l.waysH / 230300.0;
                return BetterDraw(xH, xV) + (maxSuit == 4 ? 9.0 / 46 : 0);
            }
            // Here the straight draw is ignored and the flush share is half of the 9 / 46 above.
            const bool oneSuitedPair = (l.indexV == 4 && l.indexH <= 3) || (l.indexH == 4 && l.indexV <= 3);
            return oneSuitedPair && maxSuit == 4 ? 9.0 / 92 : 0;
        }
        default: return 0;
    }
}
}  // namespace poker_criss_cross_eval

CrissCrossExpectations EvaluateCrissCrossHand(const PokerHand& own, const PokerHand& horizontal,
                                              const PokerHand& vertical, int turned) {
    using namespace poker_criss_cross_eval;
    CrissCrossExpectations out;
    const int n = turned;
    Lines l;
    l.horizontal = HighValue(horizontal);
    l.vertical = HighValue(vertical);
    l.better = l.vertical > l.horizontal ? l.vertical : l.horizontal;

    const PokerHand withH = own + horizontal;
    const PokerHand withV = own + vertical;
    const PokerHandValue bestH = HighValue(BestHigh(withH));
    const PokerHandValue bestV = HighValue(BestHigh(withV));
    // Kickers are left out, so lines that differ only in them may both carry the high hand.
    const bool sameRank = bestH.GetCategory() == bestV.GetCategory() && Str(bestH) == Str(bestV);
    const bool horizontalBest = bestH > bestV;
    out.highHorizontalOK = horizontalBest || sameRank;
    out.highVerticalOK = !horizontalBest || sameRank;
    // Equal high values take the vertical line.
    const PokerHand& x = horizontalBest ? withH : withV;

    // When both lines carry the high hand, the better low picks one; equal lows keep the vertical.
    const PokerHandValue lowH = LowValue(withH);
    const PokerHandValue lowV = LowValue(withV);
    // A smaller value is the better low. At least one flag is set on entry and exactly one
    // afterwards, which the line choice in the betting code relies on.
    if (lowH < lowV) {
        if (out.highHorizontalOK) out.highVerticalOK = false;
    } else if (out.highVerticalOK) {
        out.highHorizontalOK = false;
    }

    const PokerHandValue best = HighValue(x);
    const int column = CategoryColumn(best);
    const PokerHandValue ownValue = HighValue(own);
    int waysHH = 0, waysHV = 0;
    short suitHH = 0, suitHV = 0;
    // With the full widow no draws remain, so the ways stay 0.
    if (n <= 4) {
        withH.GetCrissCrossCharacteristics(waysHH, suitHH);
        withV.GetCrissCrossCharacteristics(waysHV, suitHV);
    }
    const short maxSuitHX = std::max(suitHH, suitHV);
    horizontal.GetCrissCrossCharacteristics(l.waysH, l.suitH);
    vertical.GetCrissCrossCharacteristics(l.waysV, l.suitV);
    l.indexH = horizontal.GetCrissCrossHandIndex();
    l.indexV = vertical.GetCrissCrossHandIndex();

    double rating;
    if (column == 4 || column == 8)
        rating = RateStraight(best) * (1 - StraightPenalty(l, n));
    else if (column == 5)
        rating = RateFlush(l, horizontal, vertical, ownValue, best);
    else if (column == 3 && l.better.GetCategory() == PokerHandValue::ThreeOfAKind)
        rating = By(K1(best), kAce, {0.95, 0.7}, 0.6);
    else
        rating = RateWithinCategory(best, l.better, n);
    PokerCincinnatiRating::CheckRating(rating);
    const double highV = HighExpectation(l.indexV, column, rating);
    // With two, four or five cards turned, the less favourable line's shape sets the chance;
    // otherwise the vertical shape alone does.
    out.high = n == 0 || n == 1 || n == 3 ? highV : std::min(HighExpectation(l.indexH, column, rating), highV);

    Lows(own, horizontal, vertical, n, lowH, lowV, out);

    double improve = 0;
    bool drawsCount = true;
    if (n <= 4) {
        if (n == 0) {
            // Once a nine-high low or better is made, the branch below skips the low draws and
            // also switches off the straight and flush draws.
            improve = LowDrawShare(withV, kEarlyLowWeights);
        } else if ((n == 1 && NineLowOrBetter(lowV)) || (n >= 2 && (NineLowOrBetter(lowH) || NineLowOrBetter(lowV)))) {
            drawsCount = false;
        } else if (n == 1) {
            improve = 0.65 * LowDrawShare(withH, kEarlyLowWeights) + 0.35 * LowDrawShare(withV, kLateLowWeights);
        } else {
            const double h = LowDrawShare(withH, kLateLowWeights), v = LowDrawShare(withV, kLateLowWeights);
            // The heavier weight moves from the vertical line at two cards to the horizontal at
            // three: shares of 0.4 horizontal and 0.2 vertical give 0.26 + 0.07 = 0.33 there.
            improve = n == 2 ? 0.65 * v + 0.35 * h : n == 3 ? 0.65 * h + 0.35 * v : std::max(h, v);
        }
    }
    // Columns above 3 already hold a straight or better, so such draws add nothing.
    if (drawsCount && column <= 3) improve += StraightAndFlushDraws(l, n, waysHH, waysHV, maxSuitHX);
    out.improveToMonster = improve;
    return out;
}
