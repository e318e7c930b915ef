// Lowball and draw-poker hand classes and discards: the cases of the rules,
// and over every five-card hand the class census and the number of cards
// each discard throws.

#include <gtest/gtest.h>

#include <map>

#include "AnalysisTestSupport.h"
#include "poker/PokerHand.h"

using namespace pokertest;

namespace {

// Starts with every flag true, so a dot proves that the call cleared that entry. The string
// follows the order of the cards in the hand, with x for a card thrown.
std::string LowballDiscard(const char* hand, short index) {
    bool flags[5] = {true, true, true, true, true};
    Hand(hand).GetLowballDiscard(index, flags);
    return DiscardFlags(flags);
}

// Starts with every flag false, so an x proves that the call set it. A bluff of -1 asks for the
// ordinary draw of the class, 0 for standing pat, and 1 or 2 for that number of cards.
std::string DrawDiscard(const char* hand, short index, short bluff) {
    bool flags[5] = {};
    Hand(hand).GetDrawDiscard(index, flags, bluff);
    return DiscardFlags(flags);
}

}  // namespace

// Made classes rise from 0, two pair or worse, through the pairs at 1 to 11, up to 41 for ace to
// five. The drawing classes follow: 42 to 49 throw one card, 50 to 58 two and 59 to 68 three.
TEST(LowballClasses, MadeHandAndDrawClasses) {
    const struct {
        const char* hand;
        short made, draw1, draw2, draw3;
    } cases[] = {
        {"As 2h 3d 4c 5s", 41, 42, 50, 59},
        {"As 2h 3d 4c 6s", 40, 42, 50, 59},
        {"2s 3h 4d 5c 7s", 37, 43, 51, 60},
        {"Ks 9h 4d 3c 2s", 13, 47, 51, 60},
        {"Qs 9h 4d 3c 2s", 15, 47, 51, 60},
        {"Ks Th 4d 3c 2s", 12, 48, 51, 60},
        {"Ks 6h 4d 3c 2s", 14, 44, 51, 60},
        {"Qs 8h 4d 3c 2s", 16, 46, 51, 60},
        {"Js 6h 4d 3c 2s", 20, 44, 51, 60},
        {"Ts 4h 3d 2c As", 26, 42, 50, 59},
        {"9s 8h 7d 6c 5s", 27, 46, 54, 63},
        {"As Ah Kd Qc Js", 11, 49, 58, 68},
        {"As 2h 3d Kc Ks", 1, 49, 50, 59},
        {"Ts Th 2d 3c 4s", 2, 48, 51, 60},
        {"2s 2h 5d 6c 7s", 10, 45, 53, 62},
        {"As Ah Kd Kc 2s", 0, -1, 58, 59},
        {"7s 7h 7d 2c As", 0, -1, 54, 59},
        {"7s 7h 7d 2c 2s", 0, -1, -1, 64},
        {"7s 7h 7d 7c 2s", 0, -1, -1, 64},
    };
    for (const auto& c : cases) {
        const PokerHand h = Hand(c.hand);
        EXPECT_EQ(h.GetLowballHandIndex(), c.made) << c.hand;
        // Up to a ten, the one-card class is 42 plus the highest kept rank less 4: K 9 4 3 2 keeps
        // the nine, so 42 + 9 - 4 = 47. The two-card classes count from a three at 50 and the
        // three-card ones from a two at 59. A result of -1 means too few different ranks for that
        // draw.
        EXPECT_EQ(h.GetLowballHandDrawing1Index(), c.draw1) << c.hand;
        EXPECT_EQ(h.GetLowballHandDrawing2Index(), c.draw2) << c.hand;
        EXPECT_EQ(h.GetLowballHandDrawing3Index(), c.draw3) << c.hand;
    }
}

// The class sets how many cards go; the hand decides which. Repeated ranks go first, then the
// highest cards: A 2 3 K K loses one king, then both, then the three as well.
TEST(LowballClasses, Discards) {
    const struct {
        const char* hand;
        short index;
        const char* thrown;
    } cases[] = {
        {"As 2h 3d Kc Ks", 59, "..xxx"},
        {"As 2h 3d Kc Ks", 50, "...xx"},
        {"As 2h 3d Kc Ks", 49, "...x."},
        {"7s 7h 7d 2c As", 50, "xx..."},
        {"7s 7h 7d 2c As", 59, "xxx.."},
        {"2s 2h 2d 7c As", 59, ".xxx."},  // the triple below the side card: keep one two
        {"7s 7h 7d 2c 2s", 59, ".xxx."},  // full house: two of the sevens and the first two
        {"As 2h 3d 4c 5s", 41, "....."},
        {"9s 2h 3d 4c 5s", 42, "x...."},
        {"5s 5h 3d 4c As", 43, "x...."},
        {"Ks Kh 2d 2c As", 50, "x.x.."},
        {"6s 6h 2d 2c Ks", 59, "x.x.x"},  // fifth card king above the pairs
        {"6s 6h 2d 2c As", 59, "xxx.."},
        {"7s 7h 7d 7c 2s", 59, ".xxx."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LowballDiscard(c.hand, c.index), c.thrown) << c.hand << " class " << c.index;
}

TEST(LowballClasses, DiscardReports) {
    AssertLog log;
    // The flags went in true, so the dots show that a rejected index still clears them.
    EXPECT_EQ(LowballDiscard("As 2h 3d 4c 5s", -1), ".....");
    EXPECT_TRUE(log.Contains("shHandIndex>=0"));
    // Reported, then read as a three-card draw.
    EXPECT_EQ(LowballDiscard("As 2h 3d 4c 5s", 69), "..xxx");
    EXPECT_TRUE(log.Contains("shHandIndex<LOWBALLNUMBEROFINDICES"));
    log.Clear();
    // Two pair with a one-card class: nothing thrown, the count reported.
    EXPECT_EQ(LowballDiscard("As Ah Kd Kc 2s", 42), ".....");
    EXPECT_TRUE(log.Contains("((bDiscard[0] ? 1 : 0) + (bDiscard[1] ? 1 : 0) + (bDiscard[2] ? 1 : 0) + "
                             "(bDiscard[3] ? 1 : 0) + (bDiscard[4] ? 1 : 0) ) == 1"));
}

// Classes 0 to 4 hold hands without a pair by top card: ten or lower, then jack to ace. A pair is
// its rank plus 3, so kings give 16. Two pair and three of a kind each split into ten or lower,
// jack to king, and ace. Class 28 takes the royal flush along with the other straight flushes.
TEST(DrawClasses, HandClasses) {
    const struct {
        const char* hand;
        short index;
    } cases[] = {
        {"As Ah Kd 7c 2s", 17}, {"Ks Qh 9d 6c 3s", 3}, {"Ts 9h 7d 4c 2s", 0}, {"As Ah 3d 3c 2s", 20},
        {"Qs Qh Qd 8c 3s", 22}, {"As 2h 3d 4c 5s", 24}, {"Js 8s 6s 4s 2s", 25}, {"Js Jh Jd 4c 4s", 26},
        {"9s 9h 9d 9c 4s", 27}, {"9s Ts Js Qs Ks", 28}, {"As Ks Qs Js Ts", 28}, {"2s 2h 5d 7c 9s", 5},
        {"Ks Kh 5d 7c 9s", 16}, {"Ts Th 5d 5c 9s", 18}, {"Ks Kh 5d 5c 9s", 19}, {"Ts Th Td 5c 9s", 21},
        {"As Ah Ad 5c 9s", 23}, {"Js 9h 7d 4c 2s", 1}, {"As 9h 7d 4c 2s", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(Hand(c.hand).GetDrawHandIndex(), c.index) << c.hand;
}

// Without a pair, each play keeps different cards: Q 7 3 9 4 keeps queen and nine in the ordinary
// draw, the three spades when two cards go, and all but the three when one goes. Classes 29 to 31
// are four to a flush, an open straight, and a straight that only one rank completes.
TEST(DrawClasses, Discards) {
    const struct {
        const char* hand;
        short index, bluff;
        const char* thrown;
    } cases[] = {
        {"As Ah Kd 7c 2s", 17, -1, "..xxx"}, {"As Ah Kd 7c 2s", 17, 2, "...xx"}, {"As Ah Kd 7c 2s", 17, 1, "....x"},
        {"As Ah Kd 7c 2s", 17, 0, "....."},  {"Qs Qh Qd 8c 3s", 22, -1, "....x"}, {"Qs Qh Qd 8c 3s", 22, 2, "...xx"},
        {"5s 6h 7d 8c Ks", 30, -1, "....x"}, {"5s 5h 6d 7c 8s", 30, -1, "x...."}, {"As 2h 3d 4c 9s", 31, -1, "....x"},
        {"5s 6h 8d 9c Ks", 31, -1, "....x"}, {"Qs 7s 3s 9h 4d", 2, 2, "...xx"},   {"Qs 7s 3s 9h 4d", 2, -1, ".xx.x"},
        {"Qs 7s 3s 9h 4d", 2, 1, "..x.."},   {"As Ah 3d 3c 2s", 20, -1, "....x"}, {"9s 9h 9d 9c 4s", 27, -1, "....x"},
        {"Js Jh Jd 4c 4s", 26, -1, "....."}, {"2h 7h 9h Kh 4s", 29, -1, "....x"}, {"Jh Qd Ks Ac 3s", 31, -1, "....x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DrawDiscard(c.hand, c.index, c.bluff), c.thrown) << c.hand << " class " << c.index << " bluff " << c.bluff;

    AssertLog log;
    // Two pair takes only the ordinary play, and class 32 is one past the last, so both calls are
    // made just for their reports.
    DrawDiscard("As Ah 3d 3c 2s", 20, 1);
    EXPECT_TRUE(log.Contains("shBluffIndex == -1"));
    DrawDiscard("As Ah 3d 3c 2s", 32, -1);
    EXPECT_TRUE(log.Contains("shHandIndex<DRAWNUMBEROFINDICES"));
    log.Clear();
    // No suit of four: every flag stays set.
    EXPECT_EQ(DrawDiscard("2h 7h 9d Kc 4s", 29, -1), "xxxxx");
    EXPECT_TRUE(log.Contains("shSuitIndex<4"));
}

TEST(DrawClassesSlow, CensusOfEveryFiveCardHand) {
    std::map<int, int> byClass;
    ForEachHand(5, [&](const PokerHand& h) { ++byClass[h.GetDrawHandIndex()]; });
    std::map<int, int> expected = {{0, 123420}, {1, 127500}, {2, 213180}, {3, 335580}, {4, 502860},
                                   {18, 57024}, {19, 47520}, {20, 19008}, {21, 38016}, {22, 12672},
                                   {23, 4224},  {24, 10200}, {25, 5108},  {26, 3744},  {27, 624},
                                   {28, 40}};
    // Each pair rank has 6 suit pairs, C(12,3) = 220 sets of side ranks and 64 suit choices for
    // them: 84480 hands.
    for (int c = 5; c <= 17; ++c) expected[c] = 84480;
    EXPECT_EQ(byClass, expected);
}

// A set of five different ranks stands for 4^5 = 1024 hands, because straights and flushes are not
// set apart here. Class 13, a king followed by a nine, eight or seven, has C(9,4) - 15 = 111 sets,
// or 113664 hands.
TEST(LowballClassesSlow, CensusOfEveryFiveCardHand) {
    std::map<int, int> byClass;
    ForEachHand(5, [&](const PokerHand& h) { ++byClass[h.GetLowballHandIndex()]; });
    // Rows checked by hand: 0 two pair or worse; 1 three pair ranks x 6 x
    // C(12,3) x 64; 12 king-high over 369 rank sets; 14 over 15; 41 the wheel.
    const std::map<int, int> expected = {
        {0, 182832},  {1, 253440},  {2, 84480},  {3, 84480},  {4, 84480},  {5, 84480},  {6, 84480},
        {7, 84480},   {8, 84480},   {9, 84480},  {10, 84480}, {11, 84480}, {12, 377856}, {13, 113664},
        {14, 15360},  {15, 266240}, {16, 56320}, {17, 15360}, {18, 143360}, {19, 56320}, {20, 15360},
        {21, 57344},  {22, 35840},  {23, 20480}, {24, 10240}, {25, 4096},  {26, 1024},  {27, 35840},
        {28, 20480},  {29, 10240},  {30, 4096},  {31, 1024},  {32, 20480}, {33, 10240}, {34, 4096},
        {35, 1024},   {36, 10240},  {37, 4096},  {38, 1024},  {39, 4096},  {40, 1024},  {41, 1024},
    };
    EXPECT_EQ(byClass, expected);
}

// Every class a hand can be given, with every play, throws as many cards as
// the class and the play call for.
TEST(LowballClasses, EveryDiscardThrowsTheCardsItsClassCallsFor) {
    long wrong = 0;
    ForEachHand(5, [&](const PokerHand& h) {
        // Nothing is preset, so the count is right only if each discard writes all five flags.
        bool flags[5];
        const short draws[3] = {h.GetLowballHandDrawing1Index(), h.GetLowballHandDrawing2Index(),
                                h.GetLowballHandDrawing3Index()};
        h.GetLowballDiscard(h.GetLowballHandIndex(), flags);
        wrong += Thrown(flags) != 0;
        for (int d = 0; d < 3; ++d) {
            // There is no such draw for this hand, and a negative index would only be reported.
            if (draws[d] < 0) continue;
            h.GetLowballDiscard(draws[d], flags);
            wrong += Thrown(flags) != d + 1;
        }
    });
    EXPECT_EQ(wrong, 0);
}

TEST(DrawClasses, EveryDiscardThrowsTheCardsItsClassAndPlayCallFor) {
    long wrong = 0;
    ForEachHand(5, [&](const PokerHand& h) {
        bool flags[5];
        const short index = h.GetDrawHandIndex();
        const short drawing = h.GetDrawHandDrawingIndex();
        for (short bluff = -1; bluff <= 2; ++bluff) {
            h.GetDrawDiscard(index, flags, bluff);
            int expected = 0;
            // Straight, flush, full house and straight flush stand pat. Class 27 is left out
            // because four of a kind still throws its side card.
            if (bluff == 0 || (index >= 24 && index <= 28 && index != 27)) expected = 0;
            else if (index <= 17) expected = bluff == -1 ? 3 : bluff == 2 ? 2 : 1;
            else if (index >= 21 && index <= 23) expected = bluff == 2 ? 2 : 1;
            else expected = 1;  // two pair, four of a kind
            wrong += Thrown(flags) != expected;
        }
        // The drawing classes throw one card (other plays are reported).
        if (drawing >= 29)
            for (short bluff = -1; bluff <= 2; ++bluff) {
                h.GetDrawDiscard(drawing, flags, bluff);
                wrong += Thrown(flags) != (bluff == 0 ? 0 : 1);
            }
    });
    EXPECT_EQ(wrong, 0);
}
