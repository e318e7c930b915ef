// Two-card and five-card values, the comparisons (ties go to the banker)
// and the legality of a split.

#include "games/paigow/PaiGowAI.h"

int PaiGowAI::GetTwoCardHandValue(CardValue card1, CardValue card2, HandValue* out) const {
    const int r1 = GetRank(card1), r2 = GetRank(card2);
    const int hi = r1 > r2 ? r1 : r2, lo = r1 > r2 ? r2 : r1;
    if (out) {
        *out = HandValue{};
        out->category = r1 == r2 ? PAIGOW_PAIR : PAIGOW_HIGH_CARD;
        out->kickers[0] = static_cast<int8_t>(hi);
        out->kickers[1] = static_cast<int8_t>(lo);
    }
    return lo;
}

void PaiGowAI::GetFiveCardHandValue(int seat, CardValue low1, CardValue low2, HandValue* out) {
    Init(seat);
    if (out) *out = SplitOfCurrent(low1, low2).five;
}

void PaiGowAI::FiveCardValueOfAnalysed(CardValue low1, CardValue low2, HandValue* out) const {
    if (!out) return;
    CardValue five[5] = {kNoCard, kNoCard, kNoCard, kNoCard, kNoCard};
    int n = 0;
    for (int i = 0; i < kPaiGowCardsPerHand && n < 5; ++i) {
        const CardValue c = a_.cards[i];
        if (c != low1 && c != low2) five[n++] = c;
    }
    int ranks[5];
    for (int i = 0; i < n; ++i) ranks[i] = GetRank(five[i]);
    const bool flush = FlushHand(five);
    const int top = StraightHand(five);
    // The cards are in hand order, so read ranks never rise: each rank's
    // cards stand together and the groups come highest first.
    int fives = 0, fours = 0, threes = 0, hiPair = 0, loPair = 0, pairs = 0;
    for (int i = 0; i < n;) {
        const int r = ranks[i];
        int j = i + 1;
        while (j < n && ranks[j] == r) ++j;
        const int count = j - i;
        i = j;
        if (r < 2 || r > RANK_ACE_HIGH) continue;
        if (count == 5) fives = r;
        if (count == 4) fours = r;
        if (count == 3) threes = r;
        if (count == 2) {
            ++pairs;
            if (hiPair == 0) hiPair = r;
            else loPair = r;
        }
    }
    *out = HandValue{};
    int category, rank1 = -1, rank2 = -1;
    if (fives) category = PAIGOW_FIVE_ACES;
    else if (flush && top) category = PAIGOW_STRAIGHT_FLUSH, rank1 = top;
    else if (fours) category = PAIGOW_FOUR_OF_A_KIND, rank1 = fours;
    else if (threes && pairs) category = PAIGOW_FULL_HOUSE, rank1 = threes;
    else if (flush) category = PAIGOW_FLUSH;
    else if (top) category = PAIGOW_STRAIGHT, rank1 = top;
    else if (threes) category = PAIGOW_THREE_OF_A_KIND, rank1 = threes;
    else if (pairs >= 2) category = PAIGOW_TWO_PAIR, rank1 = hiPair, rank2 = loPair;
    else if (pairs == 1) category = PAIGOW_PAIR, rank1 = hiPair;
    else category = PAIGOW_HIGH_CARD;
    out->category = static_cast<int8_t>(category);
    out->rank1 = static_cast<int8_t>(rank1);
    out->rank2 = static_cast<int8_t>(rank2);
    for (int i = 0; i < 5; ++i) out->kickers[i] = static_cast<int8_t>(i < n ? ranks[i] : -1);
}

bool PaiGowAI::FlushHand(const CardValue* five) const {
    if (!a_.hasFlush || !five) return false;
    for (int i = 0; i < 5; ++i) {
        if (five[i] != kPaiGowJoker && GetSuit(five[i]) != a_.flushSuit) return false;
    }
    return true;
}

int PaiGowAI::StraightHand(const CardValue* five) const {
    if (!a_.hasStraight || !five) return 0;
    const bool joker = five[0] == kPaiGowJoker;
    const int first = joker ? 1 : 0;
    const bool ace = GetRank(five[first]) == RANK_ACE_HIGH;
    int r[5];
    for (int i = 0; i < 5; ++i) r[i] = GetRank(five[i]);
    auto fallsByOne = [&](int from) {
        for (int i = from; i < 4; ++i)
            if (r[i] - r[i + 1] != 1) return false;
        return true;
    };
    if (!joker && !ace) return fallsByOne(0) ? r[0] : 0;
    if (!joker && ace) {
        if (!fallsByOne(1)) return 0;
        if (r[4] == 2) return 5;
        if (r[4] == 10) return RANK_ACE_HIGH;
        return 0;
    }
    if (joker && ace) {
        const int a = r[2], b = r[3], c = r[4];
        if (a == b || b == c || a == c) return 0;
        auto within = [&](int lo, int hi) { return a >= lo && a <= hi && b >= lo && b <= hi && c >= lo && c <= hi; };
        if (within(2, 5)) return 5;
        if (within(10, 13)) return RANK_ACE_HIGH;
        return 0;
    }
    // The joker and four cards below the ace.
    int gaps = 0;
    for (int i = 1; i < 4; ++i) {
        const int step = r[i] - r[i + 1];
        if (step == 2) ++gaps;
        else if (step != 1) return 0;
    }
    if (gaps > 1) return 0;
    if (r[1] == 5 && r[2] == 4 && r[3] == 3 && r[4] == 2) {
        valueReadLowSecond_ = LowStraightSecond();
        if (valueReadLowSecond_) return 5;
    }
    return r[4] + 4;
}

bool PaiGowAI::BankerWonLoHand(const HandValue* banker, const HandValue* player) const {
    if (banker->category != player->category) return banker->category > player->category;
    if (banker->category == PAIGOW_PAIR) return banker->kickers[0] >= player->kickers[0];
    if (banker->kickers[0] != player->kickers[0]) return banker->kickers[0] > player->kickers[0];
    return banker->kickers[1] >= player->kickers[1];
}

namespace {
// The first differing kicker decides; all equal goes to the banker.
bool BankerWinsOnKickers(const HandValue* banker, const HandValue* player) {
    for (int i = 0; i < 5; ++i)
        if (banker->kickers[i] != player->kickers[i]) return banker->kickers[i] > player->kickers[i];
    return true;
}
}  // namespace

bool PaiGowAI::BankerWonHiHand(const HandValue* banker, const HandValue* player) const {
    if (banker->category != player->category) return banker->category > player->category;
    switch (banker->category) {
        case PAIGOW_HIGH_CARD:
        case PAIGOW_FLUSH:
            return BankerWinsOnKickers(banker, player);
        case PAIGOW_PAIR:
            if (banker->rank1 != player->rank1) return banker->rank1 > player->rank1;
            return BankerWinsOnKickers(banker, player);
        case PAIGOW_TWO_PAIR:
            if (banker->rank1 != player->rank1) return banker->rank1 > player->rank1;
            if (banker->rank2 != player->rank2) return banker->rank2 > player->rank2;
            return BankerWinsOnKickers(banker, player);
        case PAIGOW_THREE_OF_A_KIND:
        case PAIGOW_FULL_HOUSE:
        case PAIGOW_FOUR_OF_A_KIND:
            return banker->rank1 >= player->rank1;
        case PAIGOW_STRAIGHT:
        case PAIGOW_STRAIGHT_FLUSH: {
            const int b = banker->rank1, p = player->rank1;
            if (b == p) return true;
            if (LowStraightSecond()) {
                if (b == RANK_ACE_HIGH || p == RANK_ACE_HIGH) return b == RANK_ACE_HIGH;
                if (b == 5 || p == 5) return b == 5;
            }
            return b > p;
        }
        default:
            return true;
    }
}

bool PaiGowAI::FiveCardBeatsTwoCard(int seat, CardValue low1, CardValue low2) {
    Init(seat);
    return SplitOfCurrent(low1, low2).legal;
}

bool PaiGowAI::IsLegalSplitOfAnalysed(CardValue low1, CardValue low2) { return SplitOfCurrent(low1, low2).legal; }

PaiGowAI::SplitValue PaiGowAI::ValueSplitOfAnalysed(CardValue low1, CardValue low2) const {
    SplitValue v;
    valueReadLowSecond_ = -1;
    HandValue& two = v.two;
    HandValue& five = v.five;
    GetTwoCardHandValue(low1, low2, &two);
    FiveCardValueOfAnalysed(low1, low2, &five);
    if (five.category > PAIGOW_PAIR) v.legal = true;
    else if (five.category != two.category) v.legal = five.category > two.category;
    else if (five.category == PAIGOW_PAIR) v.legal = five.rank1 >= two.kickers[0];
    else if (five.kickers[0] != two.kickers[0]) v.legal = five.kickers[0] > two.kickers[0];
    else v.legal = five.kickers[1] >= two.kickers[1];
    return v;
}

bool PaiGowAI::KeptSplitHolds(const KeptSplit& kept, CardValue low1, CardValue low2) const {
    return kept.valid && kept.low1 == low1 && kept.low2 == low2 &&
           (kept.lowSecond < 0 || kept.lowSecond == static_cast<int8_t>(LowStraightSecond()));
}

PaiGowAI::SplitValue PaiGowAI::SplitOfCurrent(CardValue low1, CardValue low2) {
    // The current analysis is the seat's kept one whenever a seat is current.
    KeptSplit* kept = (seat_ >= 0 && seat_ < kAnalysedHands && analysed_[seat_].valid) ? &analysed_[seat_].split : nullptr;
    if (kept && KeptSplitHolds(*kept, low1, low2)) return kept->value;
    const SplitValue v = ValueSplitOfAnalysed(low1, low2);
    if (kept) *kept = KeptSplit{low1, low2, v, valueReadLowSecond_, true};
    return v;
}

PaiGowAI::SplitValue PaiGowAI::ValueSplit(int seat, CardValue low1, CardValue low2) {
    CardValue seven[kPaiGowCardsPerHand];
    Analysed* kept = KeptFor(seat, seven);
    if (kept && KeptSplitHolds(kept->split, low1, low2)) return kept->split.value;
    MakeCurrent(seat, seven, kept);
    return SplitOfCurrent(low1, low2);
}

bool PaiGowAI::CompareTwoCardHands(CardValue a1, CardValue a2, CardValue b1, CardValue b2) {
    return CompareSplitsOfAnalysed(a1, a2, b1, b2);
}

bool PaiGowAI::CompareSplitsOfAnalysed(CardValue a1, CardValue a2, CardValue b1, CardValue b2) const {
    HandValue fiveA, fiveB, twoA, twoB;
    FiveCardValueOfAnalysed(a1, a2, &fiveA);
    FiveCardValueOfAnalysed(b1, b2, &fiveB);
    const bool fiveDiffer = fiveA.category != fiveB.category;
    const bool aFiveBetter = fiveDiffer && BankerWonHiHand(&fiveA, &fiveB);
    GetTwoCardHandValue(a1, a2, &twoA);
    GetTwoCardHandValue(b1, b2, &twoB);
    if (twoA.category != twoB.category) return twoA.category > twoB.category;
    if (twoA.category == PAIGOW_PAIR) return twoA.kickers[0] >= twoB.kickers[0];
    if (twoA.kickers[0] <= 10 && twoB.kickers[0] <= 10 && fiveDiffer) return aFiveBetter;
    return twoA.kickers[0] >= twoB.kickers[0];
}

bool PaiGowAI::HasTwoWeakHands(int seat) {
    if (!table_) return false;
    const CardValue low1 = table_->GetLowCard(seat, 0), low2 = table_->GetLowCard(seat, 1);
    HandValue two, five;
    GetTwoCardHandValue(low1, low2, &two);
    GetFiveCardHandValue(seat, low1, low2, &five);
    const bool weakLow = two.category == PAIGOW_HIGH_CARD && two.kickers[0] <= RANK_QUEEN;
    const bool weakHigh = five.category == PAIGOW_HIGH_CARD || (five.category == PAIGOW_PAIR && five.rank1 <= 9);
    return weakLow && weakHigh;
}

bool PaiGowAI::HasTwoStrongHands(int seat) {
    if (!table_) return false;
    const CardValue low1 = table_->GetLowCard(seat, 0), low2 = table_->GetLowCard(seat, 1);
    HandValue two, five;
    GetTwoCardHandValue(low1, low2, &two);
    GetFiveCardHandValue(seat, low1, low2, &five);
    return two.category == PAIGOW_PAIR && five.category > PAIGOW_PAIR;
}
