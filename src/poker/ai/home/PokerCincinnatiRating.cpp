/*
 * Turns a hand value into a chance of winning in two steps. The category functions compare the
 * best hand with the community cards' own value and give a rating from about 0 to 1 among hands of
 * the same category, where what the community shows to everybody earns little. HighExpectation
 * then places that rating among the counted final results for the shape of the community cards.
 * The functions hold no state, and By is the lookup that most of the ratings rest on.
 */
#include "poker/ai/home/PokerCincinnatiRating.h"

#include "poker/PokerAssert.h"

namespace PokerCincinnatiRating {
namespace {
constexpr int A = 14, K = 13, Q = 12;

// How often each final category (no pair .. straight flush) ends a hand, by
// the shape of the community cards (Cincinnati hand index 1-27).
constexpr long kExpectedResults[27][9] = {
    {183040, 82368, 2808, 2496, 0, 0, 0, 13, 0},
    {1302540, 1098240, 123552, 54912, 10200, 5108, 3744, 624, 40},
    {6927850, 9440300, 2264724, 605440, 347670, 84505, 125646, 9030, 635},
    {5139693, 7201377, 1764378, 471680, 294795, 448630, 97887, 7035, 4625},
    {0, 9730740, 5127408, 2196480, 76200, 76620, 666432, 88920, 600},
    {3313035, 7019298, 3035190, 557920, 776882, 104629, 224928, 10508, 806},
    {4272752, 9198360, 4031572, 740544, 895947, 667997, 300960, 14060, 6028},
    {3727647, 8668296, 4163940, 770224, 894668, 4046239, 338976, 15836, 44906},
    {0, 10865085, 11980944, 2825496, 605715, 200412, 2181168, 154768, 1548},
    {0, 10325898, 11654398, 2783844, 562535, 948541, 2165130, 153630, 9284},
    {0, 0, 0, 6461620, 50600, 76620, 3528096, 900016, 600},
    {2192904, 7420752, 5533256, 746592, 2064736, 188600, 513216, 18144, 1480},
    {2262026, 7762458, 5896275, 795520, 2357601, 768966, 561302, 19845, 6907},
    {2502170, 8686596, 6671935, 901152, 2564034, 1533431, 646786, 22869, 15207},
    {2027956, 7435944, 6105122, 819844, 2365928, 4435488, 657270, 23239, 62549},
    {723654, 2957310, 2865330, 389652, 745392, 10697016, 523368, 18507, 148611},
    {0, 4797324, 10184758, 1506708, 1136090, 195007, 2296770, 118040, 1623},
    {0, 3828767, 8166060, 1235500, 723273, 607019, 1877150, 96475, 5056},
    {0, 4807468, 10460125, 1460277, 1040290, 731944, 2384844, 122552, 7140},
    {0, 4855070, 10668894, 1645604, 1257032, 1436817, 2561436, 131660, 14767},
    {0, 3532896, 8252252, 1268136, 831466, 3546745, 2251302, 115732, 48631},
    {0, 0, 11700648, 0, 371412, 119250, 5324792, 189280, 1398},
    {0, 0, 12033304, 0, 338561, 618656, 5675762, 201760, 6217},
    {0, 0, 5691290, 0, 185350, 548078, 2808368, 99840, 6914},
    {0, 0, 0, 5577516, 243684, 91686, 6567827, 1138809, 1078},
    {0, 0, 0, 8395958, 352342, 539178, 10319382, 1789563, 7377},
    {0, 0, 0, 0, 0, 0, 0, 2529340, 200},
};

// 1 for a two up to 13 for an ace.
int RankNumber(int value) { return value - 1; }

// When the community's top card is also the hand's top card, opponents have it too, so the rating
// moves on to the next card and a next lower top. With an ace shared, a king kicker scores 0.9 and
// a queen 0.7 after one turned card.
double NoPair(const PokerHandValue& b, const PokerHandValue& w, int n) {
    if (n == 0) return By(Str(b), A, {0.9, 0.7, 0.6, 0.4}, 0.1);
    if (n == 1) {
        if (Str(b) == Str(w)) return By(K1(b), K, {0.9, 0.7, 0.6, 0.4}, 0.1);
        return By(Str(b), A, {0.9, 0.7, 0.4}, 0.2);
    }
    if (Str(b) == Str(w) && K1(b) == K1(w)) return By(K2(b), Q, {0.9, 0.5, 0.2}, 0.05);
    if (Str(b) == Str(w)) return By(K1(b), K, {0.9, 0.6, 0.4, 0.2}, 0.05);
    return By(Str(b), A, {0.9, 0.6, 0.3}, 0.1);
}

double OnePair(const PokerHandValue& b, const PokerHandValue& w, int n) {
    if (w.GetCategory() == PokerHandValue::OnePair) {
        // A community pair belongs to every player, so matching cards are passed over until the
        // first one the seat improves on.
        if (K1(b) == K1(w) && K2(b) == K2(w)) return By(K3(b), Q, {0.9, 0.7, 0.6, 0.4}, 0.1);
        if (K1(b) == K1(w)) return By(K2(b), K, {0.9, 0.7, 0.6, 0.4}, 0.1);
        return By(K1(b), A, {0.9, 0.7, 0.6, 0.4}, 0.1);
    }
    // This is the middle of the rank's slot among thirteen: twos give 1/26, eights 13/26 = 0.5 and
    // aces 25/26.
    if (n == 0) return (2 * RankNumber(Str(b)) - 1) / 26.0;
    // Without a community pair, Str(w) is its highest card, so this separates a pair above the
    // board, one matching its top card and one below it.
    if (Str(b) > Str(w)) return By(Str(b), A, {1.0, 0.9, 0.85, 0.8}, 0.75);
    return Str(b) == Str(w) ? 0.5 : 0.2;
}

double TwoPair(const PokerHandValue& b, const PokerHandValue& w, int n) {
    const auto wc = w.GetCategory();
    if (wc == PokerHandValue::TwoPair) {
        if (Str(b) > Str(w)) return By(Str(b), A, {0.95, 0.85, 0.75, 0.65}, 0.55);
        if (K1(b) > K1(w)) return By(Str(b), K, {0.95, 0.85, 0.75, 0.65}, 0.55);
        return K2(b) == A ? 0.5 : 0.2;
    }
    if (wc == PokerHandValue::OnePair) {
        // The community's pair is the higher of the two, so the seat's own pair, held in K1(b), is
        // what is compared with the community's best side card.
        if (Str(b) == Str(w)) {
            if (K1(b) > K1(w)) return By(Str(b), K, {0.95, 0.85, 0.75}, 0.65);
            return K1(b) == K1(w) ? 0.5 : 0.25;
        }
        // Now the community's pair is the lower one, and the seat's pair in Str(b) is compared
        // with that side card instead.
        if (K1(b) == Str(w)) {
            if (Str(b) > K1(w)) return By(Str(b), A, {0.95, 0.85, 0.75, 0.65}, 0.55);
            if (Str(b) == K1(w)) return By(Str(b), A, {0.95, 0.8, 0.65, 0.5}, 0.35);
            return 0.35;
        }
        return By(Str(b), A, {0.95, 0.9, 0.85, 0.8}, 0.75);
    }
    if (n == 0) return By(Str(b), A, {0.95, 0.85, 0.75, 0.5}, 0.2);
    return Str(b) > Str(w) ? By(Str(b), A, {0.95, 0.8, 0.7, 0.6}, 0.35) : 0.2;
}

double Trips(const PokerHandValue& b, const PokerHandValue& w) {
    const auto wc = w.GetCategory();
    if (wc == PokerHandValue::ThreeOfAKind) {
        if (K1(b) > K1(w)) return By(K1(b), A, {0.95, 0.7}, 0.6);
        return K2(b) > K2(w) ? 0.5 : 0.35;
    }
    // Trips beside a community pair must be of that pair's rank, as other trips would make a full
    // house with it. An opponent can hold the same trips, so the kickers decide.
    if (wc == PokerHandValue::OnePair) {
        if (K1(b) > K1(w)) return By(K1(b), A, {0.95, 0.75}, 0.65);
        return K2(b) > K2(w) ? 0.5 : 0.35;
    }
    return (2 * RankNumber(Str(b)) - 1) / 26.0;
}

double FullHouse(const PokerHandValue& b, const PokerHandValue& w) {
    const auto wc = w.GetCategory();
    if (wc == PokerHandValue::ThreeOfAKind) {
        if (Str(b) > Str(w)) return By(Str(b), A, {1.0, 0.95}, 0.9);
        if (K1(b) > K1(w)) return By(K1(b), A, {0.8, 0.7}, 0.5);
        return 0.2;
    }
    if (wc == PokerHandValue::TwoPair) {
        if (Str(b) > Str(w)) return By(Str(b), A, {1.0, 0.95}, 0.9);
        if (Str(b) == Str(w)) return K1(b) > K1(w) ? 0.8 : 0.5;
        return 0.2;
    }
    if (wc == PokerHandValue::OnePair) {
        if (Str(b) > Str(w)) {
            if (Str(b) > K1(w)) return By(Str(b), A, {1.0, 0.95, 0.9}, 0.85);
            return Str(b) == K1(w) ? 0.8 : 0.75;
        }
        if (Str(b) == Str(w)) return K1(b) > K1(w) ? 0.65 : K1(b) == K1(w) ? 0.5 : 0.35;
        return 0.25;
    }
    // With no pair in the community the rank of the trips alone decides, spread evenly from 0 for
    // twos through 0.5 for eights to 1 for aces.
    return (RankNumber(Str(b)) - 1) / 12.0;
}

double Quads(const PokerHandValue& b, const PokerHandValue& w) {
    const auto wc = w.GetCategory();
    if (wc == PokerHandValue::FourOfAKind) {
        if (Str(b) > Str(w)) return 1.0;
        // The community's own four: the kicker decides.
        return Str(w) == A ? By(K1(b), K, {0.98, 0.3}, 0.1) : By(K1(b), A, {0.98, 0.3}, 0.1);
    }
    // Equal strength means the seat holds the fourth card of the community's trips, so no opponent
    // can have the same four.
    if (wc == PokerHandValue::ThreeOfAKind) return Str(b) > Str(w) ? 1.0 : Str(b) == Str(w) ? 0.99 : 0.05;
    if (wc == PokerHandValue::TwoPair) {
        if (Str(b) > Str(w)) return 1.0;
        if (Str(b) == Str(w)) return 0.95;
        return Str(b) > K1(w) ? 0.6 : Str(b) == K1(w) ? 0.3 : 0.02;
    }
    if (wc == PokerHandValue::OnePair) {
        if (Str(b) > Str(w)) return By(Str(b), A, {1.0, 0.95, 0.9, 0.85}, 0.8);
        if (Str(b) == Str(w)) return By(Str(b), A, {1.0, 0.9, 0.8}, 0.7);
        return 0.2;
    }
    return (RankNumber(Str(b)) - 1) / 12.0;
}
}  // namespace

int Str(const PokerHandValue& v) { return v.GetStrength().ucValue; }
int K1(const PokerHandValue& v) { return v.GetKicker1().ucValue; }
int K2(const PokerHandValue& v) { return v.GetKicker2().ucValue; }
int K3(const PokerHandValue& v) { return v.GetKicker3().ucValue; }

// The first step belongs to top itself and each later one to the next lower value. By(13, 14,
// {0.9, 0.7}, 0.1) gives 0.7, while a value above top or past the last step gives other.
double By(int value, int top, std::initializer_list<double> steps, double other) {
    const int step = top - value;
    if (step < 0 || step >= static_cast<int>(steps.size())) return other;
    return steps.begin()[step];
}

PokerHandValue HighValue(const PokerHand& cards) {
    // Empty hands do come here: the widow before its first card, or a part of the best hand to
    // which one side gave nothing.
    if (cards.GetSize() == 0) return PokerHandValue();
    return cards.GetBestHandValue(true, true, true, true, false, false, false);
}

PokerHand BestHigh(const PokerHand& cards) {
    if (cards.GetSize() == 0) return PokerHand();
    // These flags must match the ones in HighValue, or the chosen cards and their value could
    // follow different rules.
    return cards.GetBestHand(true, true, true, true, false, false, false);
}

int CategoryColumn(const PokerHandValue& v) {
    const auto c = v.GetCategory();
    // The tests run from the strongest category down because each is a lower bound; asking for a
    // pair first would catch the better hands too. The results must match the column order of
    // kExpectedResults.
    if (c >= PokerHandValue::StraightFlush) return 8;
    if (c >= PokerHandValue::FourOfAKind) return 7;
    if (c >= PokerHandValue::FullHouse) return 6;
    if (c >= PokerHandValue::Flush) return 5;
    if (c >= PokerHandValue::Straight) return 4;
    if (c >= PokerHandValue::ThreeOfAKind) return 3;
    if (c >= PokerHandValue::TwoPair) return 2;
    if (c >= PokerHandValue::OnePair) return 1;
    return 0;
}

double RateWithinCategory(const PokerHandValue& best, const PokerHandValue& community, int turned) {
    switch (CategoryColumn(best)) {
        case 0: return NoPair(best, community, turned);
        case 1: return OnePair(best, community, turned);
        case 2: return TwoPair(best, community, turned);
        case 3: return Trips(best, community);
        case 6: return FullHouse(best, community);
        case 7: return Quads(best, community);
        // Straights, flushes and straight flushes end here and are rated by top card alone. The
        // Cincinnati evaluation handles those three itself before calling this.
        default: return RateStraight(best);
    }
}

double RateStraight(const PokerHandValue& best) {
    // Nine steps cover ace-high down to six-high, which leaves 0.05 for the five-high straight.
    return By(Str(best), A, {0.95, 0.85, 0.75, 0.65, 0.55, 0.45, 0.35, 0.25, 0.15}, 0.05);
}

double FlushLadder(int top, int ownTop) { return By(ownTop, top, {1.0, 0.7, 0.4}, 0.2); }

double HighExpectation(int shapeIndex, int column, double rating) {
    if (shapeIndex < 1 || shapeIndex > 27 || column < 0 || column > 8) return 0;
    const long* row = kExpectedResults[shapeIndex - 1];
    long total = 0, below = 0;
    for (int c = 0; c < 9; ++c) {
        total += row[c];
        if (c < column) below += row[c];
    }
    if (total <= 0) return 0;
    // Lower categories count in full and the hand's own category by its rating, cut to a whole
    // number of results. For shape 1, a pair rated 0.5 gives (183040 + 41184) / 270725, about
    // 0.83.
    return (below + static_cast<long>(row[column] * rating)) / static_cast<double>(total);
}

void CheckRating(double rating) {
    // The margin of 0.01 at both ends lets rounding in the products pass while still catching a
    // rating outside 0 to 1.
    PokerCheck(rating > -0.01, "dblWithinCategory > -0.01");
    PokerCheck(rating < 1.01, "dblWithinCategory < 1.01");
}

}  // namespace PokerCincinnatiRating
