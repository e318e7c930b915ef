// The house way's rules on hands chosen to sit on their edges.

#include "PaiGowTestSupport.h"

using namespace paigowtest;

namespace {
struct Case {
    const char* hand;
    const char* low;
};

void ExpectLows(const std::vector<Case>& cases, bool lowSecond = true) {
    Table t(lowSecond);
    for (const Case& c : cases) EXPECT_EQ(t.Low(c.hand), c.low) << c.hand;
}
}  // namespace

TEST(PaiGowHouseWay, EdgeHands) {
    ExpectLows({
        {"Ac Kd 9h 7s 5c 3d 2h", "Kd 9h"},          // no pair: second and third cards
        {"Ac Ad Kh 9s 7c 4d 2h", "Kh 9s"},          // one pair: the two highest singles
        {"Jo Kd Kh 9s 7c 4d 2h", "Jo 9s"},          // the joker without an ace is a single ace
        {"Ac Ad Ah Ks 9c 4d 2h", "Ah Ks"},          // three aces: an ace and the highest single
        {"Jo Ad Ah Ks 9c 4d 2h", "Jo Ks"},          // the joker is the first of three aces
        {"Kc Kd Kh Ts 9c 4d 2h", "Kh Ts"},          // three kings, weak singles
        {"Kc Kd Kh Js 5c 4d 2h", "Js 5c"},          // three kings kept with a jack
        {"6c 6d 6h 6s Ac Kd 2h", "Ac Kd"},          // four sixes never split
        {"Ac Ad Ah As Kc Qd 2h", "As Ah"},          // four aces always split
        {"Kc Kd Kh Ks Ac Qd 2h", "Ac Qd"},          // four kings with A-Q kept
        {"Jo Ac Ad Ah As Kd 2h", "Jo As"},          // five aces: the joker and an ace
        {"3c 3d 3h 2s 2c Ad Th", "Ad Th"},          // threes full of twos with A-10 kept
        {"Ac Ad Ah 9s 9c Kd Th", "9s 9c"},          // aces full: the pair low
        {"Ac Ad Kh Ks 9c 7d 2h", "Ks Kh"},          // aces over anything: split
    });
}

TEST(PaiGowHouseWay, SevenCardStraightPlaysItsTwoHighestCardsLow) {
    ExpectLows({{"9c 8d 7h 6s 5c 4d 3h", "9c 8d"}});
}

TEST(PaiGowHouseWay, TwoPairTableAtEachThresholdAndOneBelow) {
    // Each row: pairs h and l, the entry's singles (kept together) and the
    // next lower second single (split).
    struct Row {
        int high, low, top, second;
    };
    const Row rows[] = {
        {3, 2, 11, 10}, {4, 2, 12, 5},  {4, 3, 12, 5},  {5, 2, 12, 9},  {5, 3, 12, 10}, {5, 4, 13, 3},
        {6, 2, 12, 11}, {6, 3, 13, 4},  {6, 4, 13, 3},  {6, 5, 13, 3},  {7, 2, 13, 4},  {7, 3, 13, 4},
        {7, 4, 13, 3},  {7, 5, 13, 10}, {7, 6, 13, 11}, {8, 2, 13, 4},  {8, 3, 13, 5},  {8, 4, 13, 11},
        {8, 5, 13, 12}, {8, 6, 14, 3},  {8, 7, 14, 3},  {9, 2, 13, 10}, {9, 3, 13, 11}, {9, 4, 13, 12},
        {9, 5, 14, 3},  {9, 8, 14, 3},  {10, 2, 13, 12}, {10, 3, 14, 4}, {10, 4, 14, 3}, {10, 6, 14, 3},
        {10, 7, 14, 5}, {10, 8, 14, 11}, {10, 9, 14, 12}, {11, 2, 14, 4}, {11, 3, 14, 4}, {11, 4, 14, 3},
        {11, 5, 14, 9}, {11, 6, 14, 10}, {11, 7, 14, 12}, {11, 8, 14, 13}, {11, 9, 14, 13}, {12, 2, 14, 8},
        {12, 3, 14, 10}, {12, 4, 14, 11}, {12, 5, 14, 13}, {12, 6, 14, 13}, {13, 2, 14, 12},
    };
    Table t;
    for (const Row& r : rows) {
        for (int second : {r.second, r.second - 1}) {
            // A third single below everything else keeps the table's two
            // highest singles as they are.
            int third = 2;
            while (third == r.high || third == r.low || third == second || third == r.top) ++third;
            if (third > second && second != r.second) continue;  // no room below
            CardValue cards[7] = {MakeCard(r.high, 1), MakeCard(r.high, 2), MakeCard(r.low, 3), MakeCard(r.low, 4),
                                  MakeCard(r.top, 1),  MakeCard(second, 2), MakeCard(third, 3)};
            if (second == r.high || second == r.low || second < 2) continue;
            t.Deal(cards);
            CardValue l1, l2;
            t.ai.GetBestLowCardHand(0, &l1, &l2);
            const bool together = GetRank(l1) == r.top;
            EXPECT_EQ(together, second == r.second)
                << r.high << "/" << r.low << " singles " << r.top << "/" << second << ": " << Name(l1) << " " << Name(l2);
        }
    }
    // Sixes and twos: Q-J kept together, Q-10 split.
    EXPECT_EQ(t.Low("Qc Jd 6h 6s 2c 2d 4h"), "Qc Jd");
    EXPECT_EQ(t.Low("Qc Td 6h 6s 2c 2d 4h"), "2d 2c");
}

TEST(PaiGowHouseWay, AlternateJokerStraightIsTriedBothWays) {
    // 5 6 7 8 with the joker as 4 or as 9, beside a king and a two.
    Table t;
    t.Deal("Jo Kc 8d 7h 6s 5c 2d");
    t.ai.Init(0);
    const PaiGowAnalysis& a = t.ai.Analysis();
    EXPECT_EQ(a.straight.lowRank, 5);
    EXPECT_EQ(a.straight.jokerRankInStraight, 9);
    EXPECT_EQ(a.alternateStraight.lowRank, 4);
    EXPECT_EQ(a.alternateStraight.jokerRankInStraight, 4);
    // Either reading leaves K-2 low under a straight.
    EXPECT_EQ(t.Low("Jo Kc 8d 7h 6s 5c 2d"), "Kc 2d");
    // 5-9 spares K-3; 3-8 (the joker as 4) spares K-8. The two low hands
    // compare even, and the second reading is played.
    t.Deal("Jo Kc 8d 7h 6s 5c 3d");
    t.ai.Init(0);
    EXPECT_EQ(t.ai.Analysis().straight.lowRank, 5);
    EXPECT_EQ(t.ai.Analysis().alternateStraight.lowRank, 3);
    EXPECT_EQ(t.ai.Analysis().alternateStraight.length, 6);
    EXPECT_EQ(t.Low("Jo Kc 8d 7h 6s 5c 3d"), "Kc 8d");
}

TEST(PaiGowHouseWay, ForcedSelectionFailurePlaysTheBestLegalSplit) {
    Table t;
    t.Deal("Ac Ad Kh 9s 7c 4d 2h");
    t.ai.ForceSelectionFailure(true);
    AssertCounter log;
    CardValue l1, l2;
    t.ai.GetBestLowCardHand(0, &l1, &l2);
    EXPECT_GT(log.Asserts(), 0);  // the selection's own assertion
    EXPECT_EQ(t.ai.FallbackCount(), 1);
    EXPECT_TRUE(t.ai.FiveCardBeatsTwoCard(0, l1, l2));
    // The best by CompareTwoCardHands puts the highest first card low.
    EXPECT_EQ(GetRank(l1), 14);
}

TEST(PaiGowHouseWay, HandTypesOfTheAnalysis) {
    Table t;
    EXPECT_EQ(t.Type("Jo Ah Kc Kd Ks Qh Jh"), 19);
    EXPECT_EQ(t.Type("Jo As Ks Qs Js Kh Qh"), 17);
    t.Deal("Jo Ah Kc 9d 7s 4h 2h");
    t.ai.Init(0);
    EXPECT_TRUE(t.ai.Analysis().hasPair);
    EXPECT_TRUE(t.ai.Analysis().hasRealAce);
    EXPECT_EQ(t.ai.Analysis().handInfo[14].count, 2);
    EXPECT_EQ(t.ai.Analysis().handInfo[1].count, 2);
    t.Deal("Jo Kh 9c 7d 5s 4h 3c");
    t.ai.Init(0);
    EXPECT_EQ(t.ai.Analysis().handInfo[14].count, 1);
    EXPECT_FALSE(t.ai.Analysis().hasRealAce);
    t.Deal("9c 9d 7h 7s 5c 5d 2h");
    t.ai.Init(0);
    EXPECT_TRUE(t.ai.Analysis().hasThreePair && t.ai.Analysis().hasTwoPair && t.ai.Analysis().hasPair);
    t.Deal("9c 9d 9h 7s 7c 5d 2h");
    t.ai.Init(0);
    EXPECT_TRUE(t.ai.Analysis().hasThreeOfAKind && t.ai.Analysis().hasPair);
    EXPECT_FALSE(t.ai.Analysis().hasTwoPair);
    // The joker with 2-3-4-5 and no ace: read as 2-6, and as A-5, which
    // under the A-2-3-4-5 ordering is recorded from 2 with the joker on top.
    t.Deal("Jo Kh 9c 5d 4s 3h 2c");
    t.ai.Init(0);
    EXPECT_EQ(t.ai.Analysis().straight.lowRank, 2);
    EXPECT_EQ(t.ai.Analysis().straight.jokerRankInStraight, 6);
    EXPECT_EQ(t.ai.Analysis().alternateStraight.lowRank, 2);
    EXPECT_EQ(t.ai.Analysis().alternateStraight.jokerRankInStraight, 14);
    Table wheelLow(false);
    wheelLow.Deal("Jo Kh 9c 5d 4s 3h 2c");
    wheelLow.ai.Init(0);
    EXPECT_EQ(wheelLow.ai.Analysis().alternateStraight.lowRank, 1);
    EXPECT_EQ(wheelLow.ai.Analysis().alternateStraight.jokerRankInStraight, 1);
}
