// Each hand's analysis is kept between asks: it must follow the hand's
// cards, the seat asked for and the A-2-3-4-5 rule, never a stale copy.

#include <gtest/gtest.h>

#include "PaiGowTestSupport.h"

using paigowtest::Cards;
using paigowtest::Names;
using paigowtest::Table;

namespace {

std::string SortedText(const char* text) {
    Table fresh;
    fresh.Deal(text);
    fresh.ai.Init(0);
    return Names(fresh.ai.Analysis().cards, 7);
}

// Seat 0 holds a wheel with the joker (the rule decides its straights;
// Kh 9c low leaves it 5 high or 6 high), seat 1 a pair of aces.
class PaiGowKeptAnalysis : public testing::Test {
protected:
    PaiGowKeptAnalysis() {
        t.Deal(a, 0);
        t.Deal(b, 1);
    }
    const char* const a = "Jo Kh 9c 5d 4s 3h 2c";
    const char* const b = "Ac Ad Kh 9s 7c 4d 2h";
    Table t{true};
};

TEST_F(PaiGowKeptAnalysis, FollowsTheCardsTheSeatAndTheRule) {
    struct Step {
        int seat;
        bool lowSecond;
        const char* hand;
        int alternateLow;  // the joker wheel's low rank; 0 to skip
    };
    const Step steps[] = {
        {0, true, a, 2}, {0, true, a, 2}, {1, true, b, 0}, {0, true, a, 2},
        {0, false, a, 1}, {1, false, b, 0}, {0, false, a, 1}, {0, true, a, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "seat " << s.seat << " rule " << s.lowSecond);
        t.table.SetLowStraightSecond(s.lowSecond);
        t.ai.Init(s.seat);
        EXPECT_EQ(Names(t.ai.Analysis().cards, 7), SortedText(s.hand));
        if (s.alternateLow) { EXPECT_EQ(t.ai.Analysis().alternateStraight.lowRank, s.alternateLow); }
        Table fresh(s.lowSecond);
        EXPECT_EQ(t.Low(s.seat == 0 ? a : b), fresh.Low(s.seat == 0 ? a : b)) << "the house way as a fresh table's";
        t.Deal(b, 1);  // Low() dealt into seat 0: put seat 1's hand back
        t.Deal(a, 0);
    }
    // New cards in the seat: a new analysis.
    t.Deal(b, 0);
    t.ai.Init(0);
    EXPECT_EQ(Names(t.ai.Analysis().cards, 7), SortedText(b));
    // A hand read without a seat never stands in for a seat's.
    const auto c = Cards("7c 7d 7h 7s Ac 4d 2h");
    t.ai.InitWithCards(c.data());
    t.ai.Init(0);
    EXPECT_EQ(Names(t.ai.Analysis().cards, 7), SortedText(b));
}

std::string SplitText(const PaiGowAI::SplitValue& v) {
    return testing::PrintToString(std::vector<int>{v.two.category, v.two.kickers[0], v.two.kickers[1],
                                                   v.five.category, v.five.rank1, v.five.rank2, v.five.kickers[0],
                                                   v.five.kickers[4], v.legal});
}

// The same split valued on a fresh table.
std::string FreshSplitText(const char* hand, const char* low, bool lowSecond) {
    Table fresh(lowSecond);
    fresh.Deal(hand);
    const auto l = Cards(low);
    HandValue two, five;
    fresh.ai.GetTwoCardHandValue(l[0], l[1], &two);
    fresh.ai.GetFiveCardHandValue(0, l[0], l[1], &five);
    return SplitText({two, five, fresh.ai.FiveCardBeatsTwoCard(0, l[0], l[1])});
}

TEST_F(PaiGowKeptAnalysis, SplitValuesFollowTheSplitTheCardsAndTheRule) {
    struct Step {
        int seat;
        bool lowSecond;
        const char* low;
    };
    const Step steps[] = {
        {0, true, "Kh 9c"}, {1, true, "Ac Ad"}, {0, true, "Kh 9c"},  {0, false, "Kh 9c"},
        {0, false, "5d 4s"}, {1, false, "Kh 9s"}, {0, true, "Kh 9c"}, {1, true, "Ac Ad"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "seat " << s.seat << " rule " << s.lowSecond << " low " << s.low);
        t.table.SetLowStraightSecond(s.lowSecond);
        const auto l = Cards(s.low);
        EXPECT_EQ(SplitText(t.ai.ValueSplit(s.seat, l[0], l[1])), FreshSplitText(s.seat == 0 ? a : b, s.low, s.lowSecond));
    }
    // The joker wheel's top follows the rule even where the seven cards'
    // analysis never read it (their straight runs 2 to 7 without the joker).
    t.Deal("Jo 7c 6d 5d 4s 3h 2c", 0);
    const auto low = Cards("7c 6d");
    for (bool lowSecond : {true, false, true}) {
        t.table.SetLowStraightSecond(lowSecond);
        EXPECT_EQ(t.ai.ValueSplit(0, low[0], low[1]).five.rank1, lowSecond ? 5 : 6);
    }
    // New cards in the seat: new values.
    t.Deal(b, 0);
    const auto aa = Cards("Ac Ad");
    EXPECT_EQ(SplitText(t.ai.ValueSplit(0, aa[0], aa[1])), FreshSplitText(b, "Ac Ad", false));
}

}  // namespace
