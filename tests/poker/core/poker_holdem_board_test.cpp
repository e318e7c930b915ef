// Hold'em board classes: the cases of the rules and the census of every
// flop, turn and river.

#include <gtest/gtest.h>

#include <map>

#include "AnalysisTestSupport.h"
#include "poker/PokerHand.h"

using namespace pokertest;

// Zero stands for the empty widow, 1 to 12 are flops, 13 to 41 turns and 42 to 70 rivers. Several
// cases are neighbours that differ in one card to pin a boundary: 44 is four of a kind with the
// best possible kicker, which is an ace beside fives but a king beside aces.
TEST(HoldemBoards, Cases) {
    const struct {
        const char* widow;
        unsigned index;
    } cases[] = {
        {"", 0},
        {"9s 9h 9d", 1},
        {"Ks Kh 4s", 2},
        {"Ks Kh 4d", 3},
        {"5s 6s 7s", 4},
        {"2s 7s Ks", 6},
        {"Ah 2c 3d", 10},
        {"Ah Qc 9d", 11},
        {"7s 7h 7d 7c", 13},
        {"8s 9h Td Jc", 38},
        {"2s 6h Td Ac", 40},
        {"As Ks Qs Js Ts", 42},
        {"9s Ks Qs Js Ts", 43},
        {"5c 5d 5h 5s Ad", 44},
        {"5c 5d 5h 5s Kd", 45},
        {"Ac Ad Ah As Kd", 44},
        {"Ac Ad Ah As Qd", 45},
        {"Th Jc Qd Ks Ah", 52},
        {"Th Jc Qd Ks 9h", 53},
        {"2c 4d 6h 9s Qc", 69},
        {"2c 4d 7h 9s Qc", 70},
    };
    for (const auto& c : cases) EXPECT_EQ(Hand(c.widow).GetHoldemHighWidowIndex(), c.index) << c.widow;

    // Two cards are neither an empty widow nor a flop, so the call reports and falls back to 0,
    // the same index as the empty widow.
    AssertLog log;
    EXPECT_EQ(Hand("As Kd").GetHoldemHighWidowIndex(), 0u);
    EXPECT_TRUE(log.Contains("(shSize==0) || ((shSize>=3) && (shSize<=5))"));
    EXPECT_TRUE(log.Contains("0"));
}

TEST(HoldemBoardsSlow, CensusOfEveryFlopTurnAndRiver) {
    // A class that is never seen gets no key, so the map comparisons below also fail on an
    // unexpected or a missing class.
    std::map<unsigned, int> flops, turns, rivers;
    ForEachHand(3, [&](const PokerHand& h) { ++flops[h.GetHoldemHighWidowIndex()]; });
    ForEachHand(4, [&](const PokerHand& h) { ++turns[h.GetHoldemHighWidowIndex()]; });
    ForEachHand(5, [&](const PokerHand& h) { ++rivers[h.GetHoldemHighWidowIndex()]; });
    // The counts can be derived. Three of a kind is 13 values x 4 = 52. There are 64 sets of three
    // values that fit in one straight, and with 4, 36 or 24 ways to spread them over one, two or
    // three suits they give 256, 2304 and 1536. The twelve classes add up to 22,100, the number of
    // flops.
    const std::map<unsigned, int> expectedFlops = {{1, 52},   {2, 1872}, {3, 1872},  {4, 256},
                                                   {5, 796},  {6, 92},   {7, 2304},  {8, 7164},
                                                   {9, 828},  {10, 1536}, {11, 4776}, {12, 552}};
    // Four different values always have two within five: the last no-pair
    // class of each suit pattern (25, 29, 33, 37, 41) never occurs.
    const std::map<unsigned, int> expectedTurns = {
        {13, 13},    {14, 2496},  {15, 468},   {16, 1872},  {17, 468},   {18, 10296}, {19, 10296},
        {20, 51480}, {21, 10296}, {22, 164},   {23, 1564},  {24, 1132},  {26, 1968},  {27, 18768},
        {28, 13584}, {30, 1476},  {31, 14076}, {32, 10188}, {34, 5904},  {35, 56304}, {36, 40752},
        {38, 984},   {39, 9384},  {40, 6792}};
    // Reviewed: the categories add up to the five-card census, 44 holds 13
    // quads x 4 best kickers, 50 to 53 split the 10,200 straights by suits.
    const std::map<unsigned, int> expectedRivers = {
        {42, 4},      {43, 36},     {44, 52},     {45, 572},    {46, 3744},   {47, 1100},   {48, 3692},
        {49, 316},    {50, 600},    {51, 3600},   {52, 600},    {53, 5400},   {54, 54912},  {55, 30888},
        {56, 92664},  {57, 34320},  {58, 343200}, {59, 41328},  {60, 394128}, {61, 285264}, {62, 16500},
        {63, 55380},  {64, 4740},   {65, 99000},  {66, 332280}, {67, 28440},  {68, 165000}, {69, 553800},
        {70, 47400}};
    EXPECT_EQ(flops, expectedFlops);
    EXPECT_EQ(turns, expectedTurns);
    EXPECT_EQ(rivers, expectedRivers);
    // Each map counts a key as 0 or 1, so a sum of 1 proves that a class belongs to one street
    // alone.
    for (unsigned c = 1; c <= 70; ++c) {
        const bool never = c == 25 || c == 29 || c == 33 || c == 37 || c == 41;
        EXPECT_EQ(flops.count(c) + turns.count(c) + rivers.count(c), never ? 0u : 1u) << "class " << c;
    }
}
