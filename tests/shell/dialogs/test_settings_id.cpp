/*
 * Checks the arithmetic that turns a settings group and item into a control ID and back, and the
 * placing of a group's items in one or two columns.
 */
#include <gtest/gtest.h>

#include "shell/SettingsIds.h"

TEST(SettingsIds, NumberingRoundTrips) {
    // The IDs fit 100 * group + 52 + item: 300 + 52 + 0 = 352 and 1200 + 52 + 7 = 1259. Item -1
    // gives 350, the check box's ID.
    EXPECT_EQ(GetButtonID(3, 0), 352);
    EXPECT_EQ(GetButtonID(3, -1), 350);
    EXPECT_EQ(GetButtonID(12, 7), 1259);
    EXPECT_EQ(GetRadioGroupID(3), 351);
    EXPECT_EQ(GetGroupBoxGroupID(352), 3);
    EXPECT_EQ(GetGroupBoxItemNum(352), 0);
    EXPECT_EQ(GetCheckBoxGroupID(350), 3);
    for (int n = 0; n < 50; ++n)
        for (int i = 0; i < 48; ++i) {
            int id = GetButtonID(n, i);
            ASSERT_EQ(GetGroupBoxGroupID(id), n);
            ASSERT_EQ(GetGroupBoxItemNum(id), i);
        }
    // Truncation toward zero below the first item.
    EXPECT_EQ(GetGroupBoxGroupID(50), 0);
    EXPECT_EQ(GetGroupBoxItemNum(50), -2);
}

TEST(SettingsIds, TwoColumnLayout) {
    SettingsGroupLayout layout = LayOutSettingsGroup(100, 200, 5, 300);
    // Five items need three rows, and the height is 18 + 3 * 25 = 93.
    EXPECT_EQ(layout.rows, 3);
    EXPECT_EQ(layout.boxHeight, 93);
    ASSERT_EQ(layout.items.size(), 5u);
    // The first column fills before the second, whose x is absolute. Rows start 15 below the top
    // and step by 25.
    const int xs[] = {112, 112, 112, 300, 300};
    const int ys[] = {215, 240, 265, 215, 240};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(layout.items[i].x, xs[i]) << i;
        EXPECT_EQ(layout.items[i].y, ys[i]) << i;
    }
}

TEST(SettingsIds, OneColumnLayout) {
    // A second column of -1 means one column, so the third item sits at 20 + 15 + 2 * 25 = 85.
    SettingsGroupLayout layout = LayOutSettingsGroup(10, 20, 3, -1);
    EXPECT_EQ(layout.rows, 3);
    EXPECT_EQ(layout.boxHeight, 93);
    EXPECT_EQ(layout.items[2].x, 22);
    EXPECT_EQ(layout.items[2].y, 85);
    EXPECT_TRUE(LayOutSettingsGroup(0, 0, 0, 50).items.empty());
    EXPECT_EQ(LayOutSettingsGroup(0, 0, 0, 50).boxHeight, 18);
}
