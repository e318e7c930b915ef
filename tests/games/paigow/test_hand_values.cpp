// Reading cards, valuing two- and five-card hands, comparing them (ties to
// the banker) and the legality of a split.

#include "PaiGowTestSupport.h"

using namespace paigowtest;

namespace {

// The value of the five cards left when `low` is taken out of `seven`.
HandValue Five(Table& t, const std::string& seven, const std::string& low) {
    // The call below is given only the two low cards and takes the other five from seat 0, so the
    // deal has to come first. It replaces whatever hand the caller's table held there.
    t.Deal(seven);
    const std::vector<CardValue> l = Cards(low);
    HandValue v;
    t.ai.GetFiveCardHandValue(0, l[0], l[1], &v);
    return v;
}

}  // namespace

TEST(PaiGowHandValues, CardReading) {
    // The joker reads as rank 14, an ace, but belongs to no suit. Its -1 lies outside the 0 to 3
    // of real suits, so it must be ruled out before a suit is used as an index.
    EXPECT_EQ(PaiGowAI::GetRank(kPaiGowJoker), 14);
    EXPECT_EQ(PaiGowAI::GetSuit(kPaiGowJoker), -1);
    EXPECT_EQ(PaiGowAI::GetSuit(MakeCard(5, SUIT_CLUBS)), 0);
    EXPECT_EQ(PaiGowAI::GetSuit(MakeCard(5, SUIT_SPADES)), 3);
    EXPECT_EQ(PaiGowAI::GetSuit(static_cast<CardValue>(0x0F05)), -1);
}

TEST(PaiGowHandValues, TwoCardHands) {
    Table t;
    HandValue v;
    t.ai.GetTwoCardHandValue(kPaiGowJoker, Card("Ah"), &v);
    EXPECT_EQ(v.category, PAIGOW_PAIR);
    EXPECT_EQ(v.kickers[0], 14);
    // The same v still holds the pair of aces, so this call must overwrite the category as well as
    // the kickers. The joker stays an ace, 14, and beside a king it makes no pair.
    EXPECT_EQ(t.ai.GetTwoCardHandValue(kPaiGowJoker, Card("Kh"), &v), 13);
    EXPECT_EQ(v.category, PAIGOW_HIGH_CARD);
    EXPECT_EQ(v.kickers[0], 14);
    EXPECT_EQ(v.kickers[1], 13);
}

TEST(PaiGowHandValues, FiveCardCategoriesAndStraightTops) {
    struct Row {
        const char* seven;
        const char* low;
        // True ranks A-2-3-4-5 just below the ace-high straight, false ranks it lowest. This
        // decides what the joker becomes beside 5-4-3-2: an ace for a top of 5 when true, a six
        // for a top of 6 when false.
        bool lowSecond;
        // rank1 is the rank that leads the category: the pair, the higher of two pairs, the three
        // in a full house or the top of a straight. Five aces carry -1.
        int category, rank1;
    };
    const Row rows[] = {
        {"Jo 9c 8d 8h 7s 3c 2d", "3c 2d", true, PAIGOW_PAIR, 8},
        {"Jo 9c 8d 6h 5s 3c 2d", "3c 2d", true, PAIGOW_STRAIGHT, 9},
        {"Jo 9c 8d 7h 6s 3c 2d", "3c 2d", true, PAIGOW_STRAIGHT, 10},
        {"Jo Ac 4d 3h 2s Kc Qd", "Kc Qd", true, PAIGOW_STRAIGHT, 5},
        {"Jo Ac Kd Qh Js 3c 2d", "3c 2d", true, PAIGOW_STRAIGHT, 14},
        {"Jo Ac Kd 5h 4s 9c 8d", "9c 8d", true, PAIGOW_PAIR, 14},  // no straight: a pair of aces
        {"Jo 5c 4d 3h 2s Kc Qd", "Kc Qd", false, PAIGOW_STRAIGHT, 6},
        {"Jo 5c 4d 3h 2s Kc Qd", "Kc Qd", true, PAIGOW_STRAIGHT, 5},
        {"Jo 6c 4d 3h 2s Kc Qd", "Kc Qd", false, PAIGOW_STRAIGHT, 6},
        {"Jo 6c 4d 3h 2s Kc Qd", "Kc Qd", true, PAIGOW_STRAIGHT, 6},
        {"Jo Ac Ad Ah As Kc Qd", "Kc Qd", true, PAIGOW_FIVE_ACES, -1},
        {"Ac Ad Ah As Kc Qd 2h", "Qd 2h", true, PAIGOW_FOUR_OF_A_KIND, 14},
        {"Kc Kd Kh 9s 9c Qd 2h", "Qd 2h", true, PAIGOW_FULL_HOUSE, 13},
        {"Kc Kd 9h 9s 5c Qd 2h", "Qd 2h", true, PAIGOW_TWO_PAIR, 13},
    };
    Table t;
    for (const Row& r : rows) {
        // The ordering belongs to the table, so each row builds its own. The outer t serves only
        // the flush after the loop.
        Table table(r.lowSecond);
        const HandValue v = Five(table, r.seven, r.low);
        EXPECT_EQ(v.category, r.category) << r.seven;
        EXPECT_EQ(v.rank1, r.rank1) << r.seven;
    }
    // A flush holding the joker counts it as an ace among its kickers.
    const HandValue flush = Five(t, "Jo Kh 9h 7h 4h Qc 2d", "Qc 2d");
    EXPECT_EQ(flush.category, PAIGOW_FLUSH);
    EXPECT_EQ(flush.kickers[0], 14);
    EXPECT_EQ(flush.kickers[1], 13);
}

TEST(PaiGowHandValues, ComparisonsGiveTiesToTheBanker) {
    Table t;
    // Builds a value directly, without dealing cards. Kickers go in as listed and are not sorted,
    // so each list must already be in the order the comparison expects.
    auto hv = [](int category, int rank1, std::initializer_list<int> kickers) {
        HandValue v;
        v.category = static_cast<int8_t>(category);
        v.rank1 = static_cast<int8_t>(rank1);
        int i = 0;
        for (int k : kickers) v.kickers[i++] = static_cast<int8_t>(k);
        return v;
    };
    // The ace is the first kicker although rank1 is 5. Compared by kickers alone, this hand's 14
    // would beat the king-high straight's 13 under either rule, so the ordering has to be applied
    // separately.
    const HandValue straight5 = hv(PAIGOW_STRAIGHT, 5, {14, 5, 4, 3, 2});
    const HandValue straightK = hv(PAIGOW_STRAIGHT, 13, {13, 12, 11, 10, 9});
    const HandValue straightA = hv(PAIGOW_STRAIGHT, 14, {14, 13, 12, 11, 10});
    const HandValue five = hv(PAIGOW_FIVE_ACES, -1, {14, 14, 14, 14, 14});
    const HandValue royal = hv(PAIGOW_STRAIGHT_FLUSH, 14, {14, 13, 12, 11, 10});
    // Equal hands go to the banker in both orderings.
    for (bool lowSecond : {true, false}) {
        Table table(lowSecond);
        // The banker's hand is the first argument and the player's the second, so swapping them
        // turns a win into a loss except when the hands are equal.
        EXPECT_TRUE(table.ai.BankerWonHiHand(&straight5, &straight5));
        EXPECT_TRUE(table.ai.BankerWonHiHand(&straightK, &straightK));
        EXPECT_TRUE(table.ai.BankerWonHiHand(&five, &royal));
        EXPECT_FALSE(table.ai.BankerWonHiHand(&royal, &five));
    }
    // A-2-3-4-5 second: beats a king-high straight, loses to ace-high.
    Table second(true), wheelLow(false);
    EXPECT_TRUE(second.ai.BankerWonHiHand(&straight5, &straightK));
    EXPECT_FALSE(second.ai.BankerWonHiHand(&straightK, &straight5));
    EXPECT_FALSE(second.ai.BankerWonHiHand(&straight5, &straightA));
    EXPECT_FALSE(wheelLow.ai.BankerWonHiHand(&straight5, &straightK));
    // Low hands: equal goes to the banker; the second card decides.
    HandValue bankerLow, playerLow;
    t.ai.GetTwoCardHandValue(Card("Kc"), Card("9d"), &bankerLow);
    t.ai.GetTwoCardHandValue(Card("Kh"), Card("9s"), &playerLow);
    EXPECT_TRUE(t.ai.BankerWonLoHand(&bankerLow, &playerLow));
    // Both hands lead with a king, then the player's ten beats the banker's nine.
    t.ai.GetTwoCardHandValue(Card("Kh"), Card("Ts"), &playerLow);
    EXPECT_FALSE(t.ai.BankerWonLoHand(&bankerLow, &playerLow));
    const HandValue kingsHigh = hv(PAIGOW_HIGH_CARD, -1, {13, 12, 9, 5, 3});
    // A separate object with the same contents, so the tie must come from the values and not from
    // comparing a hand with itself.
    const HandValue kingsHighToo = hv(PAIGOW_HIGH_CARD, -1, {13, 12, 9, 5, 3});
    EXPECT_TRUE(t.ai.BankerWonHiHand(&kingsHigh, &kingsHighToo));
}

TEST(PaiGowHandValues, LegalSplits) {
    struct Row {
        const char* seven;
        const char* low;
        bool legal;
    };
    // With a pair of aces split, both hands lead with an ace and the next card settles it. Ac Qh
    // low leaves A-7-5-3-2, and 7 is under the queen; Ac 7s low leaves A-Q-5-3-2, and the queen is
    // over 7.
    const Row rows[] = {
        {"9c 9d 9h 9s 5c 3d 2h", "9h 9s", true},    // nines over nines
        {"9c 9d 8h 8s 5c 3d 2h", "9c 9d", false},   // eights under nines
        {"Ac Kd 9h 7s 5c 3d 2h", "Ac Kd", false},
        {"Ac Kd 9h 7s 5c 3d 2h", "Kd 9h", true},
        {"Ac Kd Qh 7s 5c 3d 2h", "Ac 2d", false},   // equal first cards: the second decides
        {"Ac Ad Qh 7s 5c 3d 2h", "Ac Qh", false},
        {"Ac Ad Qh 7s 5c 3d 2h", "Ac 7s", true},
    };
    Table t;
    for (const Row& r : rows) {
        // The legality check receives only the low cards and reads the rest from the seat, so each
        // row must be dealt before it is asked about.
        t.Deal(r.seven);
        const std::vector<CardValue> l = Cards(r.low);
        EXPECT_EQ(t.ai.FiveCardBeatsTwoCard(0, l[0], l[1]), r.legal) << r.seven << " / " << r.low;
    }
}

TEST(PaiGowHandValues, WeakAndStrongSplits) {
    Table t;
    t.Deal("Qc Jd 9h 7s 5c 3d 2h");
    // The seat's split is read from the table, not passed in. J-9 low leaves Q-7-5-3-2 high, with
    // no pair on either side.
    t.table.SetLowCards(0, Card("Jd"), Card("9h"));
    EXPECT_TRUE(t.ai.HasTwoWeakHands(0));
    EXPECT_FALSE(t.ai.HasTwoStrongHands(0));
    t.Deal("Kc Kd 9h 9s 9c 3d 2h");
    // The low cards must be set again after a new deal, since the jack and nine of the last split
    // are not this hand's. Kings low leave three nines high.
    t.table.SetLowCards(0, Card("Kc"), Card("Kd"));
    EXPECT_TRUE(t.ai.HasTwoStrongHands(0));
    EXPECT_FALSE(t.ai.HasTwoWeakHands(0));
}
