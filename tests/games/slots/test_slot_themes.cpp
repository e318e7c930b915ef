// The themes' tables: what each machine answers, and the data every
// machine's loops rely on.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "casino/shell/ProgressivePools.h"
#include "games/slots/SlotReturnCalculator.h"
#include "games/slots/SlotSpinDecision.h"
#include "games/slots/SlotThemes.h"

namespace {

// Every row is read from a freshly made theme, before coinsBet is set. That matters for machine
// 13, which answers 8 payouts and 8 combos here but 5 and 5 once coinsBet is 1.
TEST(SlotThemes, EveryMachineAnswersItsTable) {
    struct Case { int id, type, lines, progressive, maxCredits, payouts, combos, moving; };
    const Case table[] = {
        {1, 0, 1, 0, 3, 7, 7, 0},    {2, 0, 1, 0, 3, 7, 7, 0},    {3, 0, 1, 0, 3, 7, 7, 0},    {4, 0, 1, 0, 3, 8, 8, 0},
        {5, 0, 1, 0, 5, 9, 9, 0},    {6, 0, 1, 0, 3, 7, 7, 0},    {7, 0, 1, 0, 3, 8, 8, 0},    {8, 0, 1, 0, 5, 9, 9, 0},
        {9, 0, 3, 1, 3, 7, 7, 0},    {11, 1, 1, 0, 5, 9, 23, 1},  {12, 1, 1, 0, 3, 9, 32, 0},  {13, 1, 1, 0, 3, 8, 8, 0},
        {14, 1, 1, 0, 3, 7, 19, 0},  {15, 1, 1, 0, 5, 8, 30, 1},  {16, 1, 1, 0, 3, 12, 59, 0}, {17, 1, 1, 0, 3, 7, 23, 1},
        {18, 1, 1, 0, 3, 7, 23, 0},  {19, 1, 3, 0, 3, 7, 23, 0},  {20, 1, 5, 0, 5, 7, 23, 0},  {21, 1, 3, 1, 3, 7, 23, 0},
        {22, 1, 1, 0, 3, 7, 22, 0},  {23, 1, 3, 0, 3, 7, 22, 0},  {24, 1, 5, 0, 5, 7, 22, 0},  {25, 1, 3, 1, 3, 7, 22, 0},
        {26, 1, 1, 0, 2, 13, 15, 0}, {27, 1, 3, 0, 3, 13, 15, 0}, {28, 1, 5, 0, 5, 13, 15, 0}, {29, 1, 3, 1, 3, 13, 15, 0},
    };
    for (const Case& c : table) {
        const auto theme = MakeSlotTheme(c.id);
        SCOPED_TRACE(c.id);
        EXPECT_EQ(theme->MachineId(), c.id);
        EXPECT_EQ(theme->GetType(), c.type);
        EXPECT_EQ(theme->GetNumLines(), c.lines);
        EXPECT_EQ(theme->IsProgressive(), c.progressive != 0);
        EXPECT_EQ(theme->GetMaxCreditsCanBet(), c.maxCredits);
        EXPECT_EQ(theme->GetNumPayouts(), c.payouts);
        EXPECT_EQ(theme->GetNumCombos(), c.combos);
        EXPECT_EQ(theme->HasMovingSymbols(), c.moving != 0);
    }
    // Ids 10 and 30 have no row above: MakeSlotTheme answers them with machine 8, so a theme's
    // MachineId can differ from the id that was asked for.
    EXPECT_EQ(MakeSlotTheme(10)->MachineId(), 8);
    EXPECT_EQ(MakeSlotTheme(30)->MachineId(), 8);
}

TEST(SlotThemes, PicturesLightsAndPayRows) {
    const auto monster = MakeSlotTheme(5);
    EXPECT_EQ(monster->GetLightStart(3), 31);
    EXPECT_EQ(monster->GetLightStart(7), 49);
    EXPECT_EQ(MakeSlotTheme(9)->GetLightStart(2), 7);
    EXPECT_EQ(MakeSlotTheme(26)->GetLightStart(5), 27);
    EXPECT_EQ(MakeSlotTheme(9)->GetBackgroundView(), 90130);
    EXPECT_EQ(MakeSlotTheme(8)->GetReelBackgroundView(), 90050);
    EXPECT_EQ(MakeSlotTheme(20)->GetBlurStartY(), 270);
    EXPECT_EQ(MakeSlotTheme(1)->GetIconX(2), 356);
    // Machine 9 has one row whatever the coins; 16's top outgrows them.
    EXPECT_EQ(MakeSlotTheme(9)->GetCoinPayout(3, 6), 5);
    EXPECT_EQ(MakeSlotTheme(16)->GetCoinPayout(3, 0), 10000);
    // Machine 16 takes at most 3 credits, so a fourth coin lies outside its pay rows and must
    // answer 0, not the top row's 10000 again.
    EXPECT_EQ(MakeSlotTheme(16)->GetCoinPayout(4, 0), 0);
    // 24 pays its wild rows at x9 and x3 where 22, 23 and 25 pay x81 and x9.
    EXPECT_EQ(MakeSlotTheme(24)->GetWildMultiplier(7), 9);
    EXPECT_EQ(MakeSlotTheme(24)->GetWildMultiplier(12), 3);
    EXPECT_EQ(MakeSlotTheme(23)->GetWildMultiplier(7), 81);
    // A combo's displayIndex is not its position in the table: combo 4 of machine 9 happens to
    // have 4, but combo 0 of machine 23 has 1000. Code that needs one must not use the other.
    EXPECT_EQ(MakeSlotTheme(23)->GetCombo(0).displayIndex, 1000);
    EXPECT_EQ(MakeSlotTheme(9)->GetCombo(4).displayIndex, 4);
}

TEST(SlotThemes, ColdCashPlaysItsOneCreditTable) {
    const auto theme = MakeSlotTheme(13);
    // The theme picks its table from coinsBet at each call, so the stake has to be set before
    // asking. Combo 4 is the last row at one credit, while at two credits the same object answers
    // 8 rows, and an index kept from one stake may be wrong at another.
    theme->coinsBet = 1;
    EXPECT_EQ(theme->GetNumCombos(), 5);
    EXPECT_EQ(theme->GetNumPayouts(), 5);
    EXPECT_EQ(theme->GetCombo(4).s[0], -1);
    theme->coinsBet = 2;
    EXPECT_EQ(theme->GetNumCombos(), 8);
    EXPECT_EQ(theme->GetCombo(2).type, 2);
}

// Strips: even cells symbols of the reel's set, odd cells blank, 64
// entries per mapping, every symbol cell of a designed theme able to stop on
// the centre line;
// 23/25 and 27/29 share theirs; machine 1 as it always was.
TEST(SlotThemes, StripsAndMappingsAreWellFormed) {
    for (int id : kSlotMachineIds) {
        SCOPED_TRACE(id);
        const auto theme = MakeSlotTheme(id);
        for (int reel = 0; reel < 3; ++reel) {
            const int8_t* set = SlotThemeSymbolSet(id, reel);
            std::set<int> carried;
            int total = 0;
            for (int cell = 0; cell < 22; ++cell) {
                const int symbol = theme->GetReelValue(reel, cell);
                if (cell % 2) {
                    EXPECT_EQ(symbol, -1);
                } else {
                    EXPECT_NE(std::find(set, set + 12, symbol), set + 12) << "reel " << reel << " cell " << cell;
                    if (id != 1) {  // 1 keeps its old weights
                        EXPECT_GT(theme->Weight(reel, cell), 0);
                    }
                    carried.insert(symbol);
                }
                total += theme->Weight(reel, cell);
            }
            EXPECT_EQ(total, 64);
            // This is the check the other way round: the cells above carry nothing outside the
            // set, and here each symbol of the set must turn up on the strip. The walk ends at the
            // first negative entry, so a set needs one after its last symbol.
            for (const int8_t* s = set; *s >= 0; ++s) EXPECT_TRUE(carried.count(*s)) << "reel " << reel << " lacks " << int{*s};
            // A weight is the number of the 64 mapping entries that lead to a cell. A cell of
            // weight 11 must appear 11 times in the mapping, which gives it 11 chances in 64 when
            // the entries are drawn evenly. Changing a weight without the mapping, or the reverse,
            // fails here.
            std::vector<int> counts(22, 0);
            for (int i = 0; i < 64; ++i) ++counts[static_cast<size_t>(theme->GetMapping(reel, i))];
            for (int cell = 0; cell < 22; ++cell) EXPECT_EQ(counts[static_cast<size_t>(cell)], theme->Weight(reel, cell));
        }
    }
    // Addresses are compared, not contents, so two equal copies would fail. An edit to the strips
    // of 23 is therefore an edit to those of 25 as well.
    EXPECT_EQ(&SlotThemeStrips(23), &SlotThemeStrips(25));
    EXPECT_EQ(&SlotThemeStrips(27), &SlotThemeStrips(29));
    EXPECT_EQ(SlotThemeStrips(1).weights[0][2], 11);
    EXPECT_EQ(SlotThemeStrips(1).symbols[2][6], 6);
}

// The redraws end only if the data allow: on every reel of a multi-line
// theme both cell kinds weigh, and every coin count has losing outcomes.
TEST(SlotThemes, EveryRedrawLoopCanEnd) {
    int32_t starts[5];
    for (int i = 0; i < 5; ++i) starts[i] = ProgressivePoolStart(i);
    for (int id : kSlotMachineIds) {
        SCOPED_TRACE(id);
        const auto theme = MakeSlotTheme(id);
        if (theme->GetNumLines() > 1) {
            for (int reel = 0; reel < 3; ++reel) {
                // Each cell's weight goes to one of the two sums, so together they make the reel's
                // 64. With a split of 0 and 64, a redraw waiting for the kind that weighs nothing
                // would never end.
                int blank = 0, symbol = 0;
                for (int cell = 0; cell < 22; ++cell)
                    (SlotCellIsBlank(*theme, reel, cell) ? blank : symbol) += theme->Weight(reel, cell);
                EXPECT_GT(blank, 0);
                EXPECT_GT(symbol, 0);
            }
        }
        // The jackpots stand at their pools' starting amounts, and denomination index 3 is one
        // dollar.
        const SlotProgressiveOffer jackpot = SlotProgressiveOfferFor(id, 3, starts);
        // Coin counts are checked one by one because the pay table can change with the stake, as
        // machine 13's does. A hit rate of 100 percent would leave no losing outcome for a redraw
        // to find.
        for (int coins = 1; coins <= theme->GetMaxCreditsCanBet(); ++coins)
            EXPECT_LT(SlotExactReturn(*theme, coins, jackpot).hitPercent, 100.0) << coins << " coins";
    }
}

TEST(SlotThemes, MachineOneReturnsAsGiven) {
    const auto theme = MakeSlotTheme(1);
    // The return is net of the stake: -7.4745 means that about 92.53 of every 100 credits staked
    // come back, the same at one, two or three coins. Machine 1 is not progressive, so an empty
    // offer is enough. The tolerance holds the figure to its four decimals.
    for (int coins = 1; coins <= 3; ++coins)
        EXPECT_NEAR(SlotExactReturn(*theme, coins, {}).returnPercent, -7.4745, 0.00005) << coins;
}

}  // namespace
