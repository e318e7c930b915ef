/*
 * Supplies the terms of a stud expectation that need no knowledge of the opponents' cards: fixed
 * frequency tables, a factor for the seat's top card, and the share of the seat's own completions
 * that end strong. The card count picks a table row, and the improvement functions weigh
 * completion counts with the priors of that row, so a category an opponent often beats earns less.
 * The weighted sum is then divided by a number of completions through PokerStudShare, which
 * settles the zero case. Nothing here keeps state, so the functions can be called in any order.
 */
#include "poker/ai/stud/PokerStudExpectation.h"


namespace poker_stud_expectation {
// Frequencies among five-, six- and seven-card hands.
constexpr PokerStudPriors kNoWild[3] = {
    {0.02112845138055222, 0.003924646781789639, 0.001965401545233478, 0.0014405762304921968,
     0.00024009603841536616, 1.5390771693292702e-05, 0},
    {0.03596332149881229, 0.017762587850197364, 0.010108396877572633, 0.008153048453423923,
     0.0007202881152460984, 9.057632873116513e-05, 0},
    {0.048298697547758875, 0.046193820871406985, 0.030254941227896553, 0.025961022706955123,
     0.0016806722689075631, 0.0003108280955590092, 0},
};
// Columns follow PokerStudPriors and rows follow Row(). Five of a kind, the last column, is zero
// without wild cards and positive in the two wild tables.
constexpr PokerStudPriors kBaseball[3] = {
    {0.2431434112106381, 0.034398374734509185, 0.010231785021700988, 0.007110536522301228, 0.05023240065256872,
     0.0075476344383907405, 0.0031366392710930526},
    {0.23922289046551518, 0.09923589730491214, 0.03804795240518466, 0.03272143554639532, 0.0980623345901372,
     0.03282144281607897, 0.013366590498719947},
    {0.17413728460145178, 0.14166238615278176, 0.07560603405953573, 0.08227137720526195, 0.15080514522752103,
     0.08246870939366993, 0.03658413198055142},
};
constexpr PokerStudPriors kQueenOfSpades[3] = {
    {0.04835164835164835, 0.007363329947363561, 0.0027326315141441193, 0.0022993812909779298,
     0.0011035183304090868, 7.810816634346047e-05, 4.61723150798781e-06},
    {0.07627970991997454, 0.031107369297964683, 0.013780520391462641, 0.012697583124902989,
     0.003241296518607443, 0.00044988535512404635, 2.7703389047926862e-05},
    {0.08691041776420239, 0.07347730560238043, 0.03924907328618489, 0.03915371101119591,
     0.007379805263028858, 0.0015104059840687148, 9.696186166774402e-05},
};
constexpr double kLow[3][4] = {
    {0.00039400375534829317, 0.002364022532089759, 0.005910056330224398, 0.01379013143719026},
    {0.0019867848939903294, 0.010914742329010164, 0.023765971200264066, 0.04841216355609347},
    {0.0058439030632533384, 0.029399386595882215, 0.05551133852815302, 0.09845082272573158},
};

// Clamps at both ends, so any card count lands inside the three-row tables.
int Row(int cards) { return cards <= 3 ? 0 : cards == 4 ? 1 : 2; }

// Indexes into the completion counts, strongest first. Weaker categories earn no credit, but they
// still count in the total and so lower the share.
enum { kQuint, kStraightFlush, kQuads, kFullHouse, kFlush, kStraight, kTrips };
}  // namespace poker_stud_expectation


const PokerStudPriors& PokerStudHighPriors(PokerStudWilds wilds, int cards) {
    switch (wilds) {
        case PokerStudWilds::Baseball: return poker_stud_expectation::kBaseball[poker_stud_expectation::Row(cards)];
        case PokerStudWilds::QueenOfSpades: return poker_stud_expectation::kQueenOfSpades[poker_stud_expectation::Row(cards)];
        default: return poker_stud_expectation::kNoWild[poker_stud_expectation::Row(cards)];
    }
}

std::array<double, 4> PokerStudLowPriors(int cards) {
    const double* row = poker_stud_expectation::kLow[poker_stud_expectation::Row(cards)];
    return {row[0], row[1], row[2], row[3]};
}

// The factor scales the opponents' trips prior in PokerStudHighImprovement: with an ace it is 0
// and that prior takes nothing off the seat's own trips.
double PokerStudHighCardFactor(const PokerHandValue& best) {
    switch (best.GetStrength().ucValue) {
        case 14: return 0;
        case 13: return 0.2;
        case 12: return 0.3;
        case 11: return 0.4;
        case 10: return 0.5;
        case 9: return 0.6;
        case 8: return 0.7;
        case 7: return 0.8;
        default: return 0.9;
    }
}

// Summed as a long because ten short counts can exceed the range of a short.
long PokerStudCountTotal(const std::array<short, PokerStudDecisionState::kCategories>& counts) {
    long n = 0;
    for (short c : counts) n += c;
    return n;
}

double PokerStudHighImprovement(const std::array<short, PokerStudDecisionState::kCategories>& c,
                                const PokerStudPriors& p, double highCard, double tripsSwitch) {
    const double quadsOrStraightFlush = p.quads + p.straightFlush;
    const double fullOrBetter = quadsOrStraightFlush + p.fullHouse;
    const double flushOrBetter = fullOrBetter + p.flush;
    const double straightOrBetter = flushOrBetter + p.straight;
    const double weighted = c[poker_stud_expectation::kQuint] + (1 - p.fiveOfAKind) * c[poker_stud_expectation::kStraightFlush] +
                            (1 - p.straightFlush) * c[poker_stud_expectation::kQuads] + (1 - quadsOrStraightFlush) * c[poker_stud_expectation::kFullHouse] +
                            (1 - fullOrBetter) * c[poker_stud_expectation::kFlush] + (1 - flushOrBetter) * c[poker_stud_expectation::kStraight] +
                            tripsSwitch * (1 - highCard * p.trips - straightOrBetter) * c[poker_stud_expectation::kTrips];
    return PokerStudShare(weighted, PokerStudCountTotal(c));
}

double PokerStudBaseballImprovement(const std::array<short, PokerStudDecisionState::kCategories>& c,
                                    const PokerStudPriors& p) {
    return PokerStudShare(c[poker_stud_expectation::kQuint] + (1 - p.fiveOfAKind) * c[poker_stud_expectation::kStraightFlush], PokerStudCountTotal(c));
}

// The five counts used are the five-high to nine-high lows. With three cards a nine-high weighs 1
// - 0.00236 - 0.00591 - 0.01379, about 0.978. The caller supplies the total, so it must cover the
// same set of completions.
double PokerStudLowImprovement(const std::array<short, PokerStudDecisionState::kCategories>& l, long total,
                               int cards) {
    const std::array<double, 4> p = PokerStudLowPriors(cards);
    const double weighted = l[0] + (1 - p[0]) * l[1] + (1 - p[1]) * l[2] + (1 - p[1] - p[2]) * l[3] +
                            (1 - p[1] - p[2] - p[3]) * l[4];
    return PokerStudShare(weighted, total);
}

// An empty count would otherwise divide by zero and spread a NaN through the expectations built on
// it.
double PokerStudShare(double part, long whole) { return whole > 0 ? part / static_cast<double>(whole) : 0.0; }
