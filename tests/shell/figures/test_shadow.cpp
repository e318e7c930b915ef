/*
 * Checks the table that maps a shadow figure's index to its east view, west view and a third
 * number, and the lookups back from a view to an index. Regular figures come first and the extra
 * ones follow, so a product's own counts shift where the extra ones begin.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/ShadowTable.h"

TEST(ShadowTable, TellingRows) {
    EXPECT_EQ(GetShadowView(0), (tag_ZarvoShadow{1012027, 1012027, 0}));
    EXPECT_EQ(GetShadowView(2), (tag_ZarvoShadow{1012039, 1012040, 1383}));
    EXPECT_EQ(GetShadowView(17), (tag_ZarvoShadow{1012043, 1012043, 1012043}));
    EXPECT_EQ(GetShadowView(53), (tag_ZarvoShadow{1012072, 1012072, 1012043}));
    EXPECT_EQ(GetShadowView(89), (tag_ZarvoShadow{1012165, 1012165, 0}));
    EXPECT_EQ(GetShadowView(90), (tag_ZarvoShadow{}));
    EXPECT_EQ(GetShadowView(-1), (tag_ZarvoShadow{}));
}

TEST(ShadowTable, OnlyTheNineTurningFiguresHaveTheirOwnWestView) {
    const std::set<int> turning = {2, 5, 10, 11, 21, 22, 26, 31, 48};
    std::set<int> seen;
    for (int i = 0; i < kNumShadowViews + kNumEasterShadowViews; ++i) {
        tag_ZarvoShadow s = GetShadowView(i);
        EXPECT_GE(s.east, 1012001);
        EXPECT_LE(s.west, 1012165);
        // A turning figure's west view is the number after its east view, as with figure 2:
        // 1012039 and 1012040. The others use one view for both sides.
        EXPECT_EQ(s.west, turning.count(i) ? s.east + 1 : s.east) << i;
        EXPECT_TRUE(seen.insert(s.east).second) << i;
        EXPECT_EQ(GetShadowIndexFromShadow(s), i);
        EXPECT_EQ(GetShadowViewNum(i, true), s.east);
        EXPECT_EQ(GetShadowViewNum(i, false), s.west);
    }
}

TEST(ShadowTable, LookupsOfUnknownFiguresAndChangedCounts) {
    EXPECT_EQ(GetShadowIndexFromShadow({1012027, 1012027, 5}), 0);
    EXPECT_EQ(GetShadowIndexFromShadow({1, 2, 3}), 0);
    // A product with fewer regular figures puts the extra ones right after them.
    EXPECT_EQ(GetShadowView(10, 10, 37), GetShadowView(53));
    // Index 46 with 10 regular figures is extra figure 36, the last of 37, and equals 53 + 36 = 89
    // in the full table. With only 36 extra ones it is past the end and gives an empty entry.
    EXPECT_EQ(GetShadowView(46, 10, 37), GetShadowView(89));
    EXPECT_EQ(GetShadowView(46, 10, 36), (tag_ZarvoShadow{}));
    EXPECT_EQ(GetShadowView(53, 60, 37), (tag_ZarvoShadow{}));  // beyond the regular table
    EXPECT_EQ(GetShadowIndexFromShadow(GetShadowView(53), 10), 10);
}
