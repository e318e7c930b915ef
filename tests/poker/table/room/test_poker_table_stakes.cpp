// The table's stakes and pot arithmetic: the bet sizes a table minimum
// gives, the piles an amount going into the pot makes (200 at most), and the
// text and numbers that show the pot's total.

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "poker/table/core/PokerStakes.h"
#include "support/scripted_random.h"

TEST(PokerTableStakes, PilesTakeTheLargestDenominationThatFitsUntilTwoHundredLie) {
    struct Case {
        int64_t dollars;
        int pilesInUse;
        std::vector<int> piles;
    };
    const Case cases[] = {
        {37, 0, {25, 10, 1, 1}},
        {2000000, 0, {1000000, 1000000}},
        {1666, 0, {1000, 500, 100, 50, 10, 5, 1}},
        {37, 198, {25, 10}},
        {37, 200, {}},
        {0, 0, {}},
        {-5, 0, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChipPileDenominations(c.dollars, c.pilesInUse), c.piles) << c.dollars << " at " << c.pilesInUse;
    // A fortune in ones never lays more than 200 piles.
    EXPECT_EQ(ChipPileDenominations(int64_t{400} * 1000000, 0).size(), 200u);
}

TEST(PokerTableStakes, EachDenominationHasItsOwnThreeCels) {
    EXPECT_EQ(ChipPileCelBase(1000000), 42);
    EXPECT_EQ(ChipPileCelBase(25), 9);
    EXPECT_EQ(ChipPileCelBase(1), 0);
    EXPECT_EQ(ChipPileCelBase(7), -1);
    for (int i = 1; i < kPokerChipDenominationCount; ++i)
        EXPECT_EQ(kPokerChipDenominations[i - 1].celBase, kPokerChipDenominations[i].celBase + 3);
}

TEST(PokerTableStakes, ThePotTextSplitsTheTotalIntoMillionsThousandsAndDollars) {
    struct Case {
        int64_t dollars;
        const char* key;
        int count;
        int64_t parts[3];
    };
    const Case cases[] = {
        {1234567, "SID_POKER_POT0_FORMAT", 3, {1, 234, 567}},
        {1000000, "SID_POKER_POT0_FORMAT", 3, {1, 0, 0}},
        {999999, "SID_POKER_POT1_FORMAT", 2, {999, 999, 0}},
        {1000, "SID_POKER_POT1_FORMAT", 2, {1, 0, 0}},
        {999, "SID_POKER_POT2_FORMAT", 1, {999, 0, 0}},
        {0, "SID_POKER_POT2_FORMAT", 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const PokerPotText text = ChoosePotText(c.dollars);
        EXPECT_STREQ(text.key, c.key) << c.dollars;
        ASSERT_EQ(text.count, c.count) << c.dollars;
        for (int i = 0; i < c.count; ++i) EXPECT_EQ(text.parts[i], c.parts[i]) << c.dollars << " part " << i;
    }
}

TEST(PokerTableStakes, APileLiesAtTheMeanOfTwoDrawsOrAtTheStartWhenItDoesNotFit) {
    {
        // 460 - 40 - 315 + 1 = 106 places across.
        CheckedScriptedRandom draws{{106, 0}, {106, 105}};
        EXPECT_EQ(PlaceChipPile(315, 460, 40), 315 + 52);
    }
    {
        CheckedScriptedRandom draws{{1, 0}, {1, 0}};
        EXPECT_EQ(PlaceChipPile(315, 460, 145), 315);
    }
    // Wider than the area: no draw of an empty range, the pile at the start.
    for (int size : {146, 400}) {
        CheckedScriptedRandom none;
        EXPECT_EQ(PlaceChipPile(315, 460, size), 315) << size;
    }
}
