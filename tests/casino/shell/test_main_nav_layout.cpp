// The main screen's fixed data: button places down the area lists, the
// curve of the overlays, level offsets and the hover picture rules.

#include <gtest/gtest.h>

#include <vector>

#include "casino/rooms/MainNavigationLayout.h"
#include "casino/rooms/MainNavigationTables.h"

namespace {

std::vector<sPOINT> MainNavPlaceItems(MainScreenLayoutManager& layout, int count) {
    std::vector<sPOINT> places;
    places.push_back(layout.cur());
    for (int i = 1; i < count; ++i) places.push_back(layout.next());
    return places;
}

}  // namespace

TEST(MainNavLevelOffset, LevelsZeroAndOneSitAtTheEdgeAndEachDeeperOneThirtyRight) {
    const struct {
        int level, offset;
    } cases[] = {{-5, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 30}, {3, 60}, {10, 270}};
    for (const auto& c : cases) EXPECT_EQ(mainnav::LevelOffset(c.level), c.offset) << c.level;
}

TEST(MainNavLayout, ItemsFillEachAreaDownwardsAndOnlyWhereTheirWholeHeightFits) {
    MainScreenLayoutManager layout;
    layout.setAreaList(gMainAvailableAreas);
    layout.setItemSize(sPOINT{170, 31});
    const std::vector<sPOINT> places = MainNavPlaceItems(layout, 21);
    // Area 1, top 129, bottom 409: nine items (the ninth ends at 408).
    for (int i = 0; i < 9; ++i) EXPECT_EQ(places[i], (sPOINT{246, 129 + 31 * i})) << i;
    // Area 2, top 113, bottom 424: ten items (the tenth ends at 423).
    for (int i = 0; i < 10; ++i) EXPECT_EQ(places[9 + i], (sPOINT{437, 113 + 31 * i})) << i;
    // Full: the terminator is never passed.
    EXPECT_EQ(places[19], (sPOINT{-1, -1}));
    EXPECT_EQ(places[20], (sPOINT{-1, -1}));
    EXPECT_EQ(layout.next(), (sPOINT{-1, -1}));
}

TEST(MainNavLayout, AnItemExactlyAsTallAsTheRoomLeftStillFits) {
    const sRECT areas[] = {{10, 0, 50, 60}, {100, 5, 150, 20}, {-1, -1, -1, -1}};
    MainScreenLayoutManager layout;
    layout.setAreaList(areas);
    layout.setItemSize(sPOINT{5, 20});
    // 0, 20 and 40 end at 20, 40 and 60; the second area holds one item
    // of 15 px only, so a 20 px item skips straight to the terminator.
    const std::vector<sPOINT> places = MainNavPlaceItems(layout, 5);
    EXPECT_EQ(places[0], (sPOINT{10, 0}));
    EXPECT_EQ(places[2], (sPOINT{10, 40}));
    EXPECT_EQ(places[3], (sPOINT{100, 5}));
    EXPECT_EQ(places[4], (sPOINT{-1, -1}));
}

TEST(MainNavLayout, OverlayButtonsBendRightTowardsTheTop) {
    SubScreenLayoutManager layout;
    layout.setAreaList(gOverlayAvailableAreas);
    layout.setItemSize(sPOINT{170, 31});
    const std::vector<sPOINT> places = MainNavPlaceItems(layout, 12);
    // 0.0003 * (245 - 60)^2 = 10.27: about ten pixels at the top.
    EXPECT_EQ(places[0], (sPOINT{250, 60}));
    EXPECT_EQ(places[1], (sPOINT{247, 91}));
    // The bend shrinks downwards.
    for (int i = 1; i < 5; ++i) EXPECT_LE(places[i].x, places[i - 1].x) << i;
    EXPECT_EQ(places[4].y, 184);
    EXPECT_EQ(places[4].x, 241);  // 1.1 px at y 184
    // Area 2 starts at (440, 75); five fit above 242.
    EXPECT_EQ(places[5], (sPOINT{448, 75}));
    EXPECT_EQ(places[9], (sPOINT{440, 199}));
    // Beyond the areas every item lands on the terminator, bent to x 17.
    EXPECT_EQ(places[10], (sPOINT{17, -1}));
    EXPECT_EQ(places[11], (sPOINT{17, -1}));
}

TEST(MainNavHoverPicture, ARowOfTheTableWinsElseTheBlockOfTheItemPicksAFallback) {
    const struct {
        int id;
        bool mainPage;
        int view;
    } cases[] = {
        {3201000, true, 3200601},    // blackjack's list on the main page
        {-3201000, true, 3200601},   // its drop list shows the same picture
        {3209000, true, 3200609},    // horse racing
        {3205000, true, 3200605},    // poker's overlay button
        {3207049, false, 3200707},   // no row: the overlay fallback
        {3207018, false, 3200705},   // a row
        {-3207018, false, 3200705},  // a row, by the positive ID
        {3205008, false, 3200766},   // the table's last row
        {100032, true, 3200670},     // face maker
        {100054, true, 3200671},     // help
        {3234000, true, 3200700},    // a row holds on the main page too
    };
    for (const auto& c : cases) {
        const ImageDescription picture = mainnav::HoverPicture(c.id, c.mainPage);
        EXPECT_EQ(picture.view, c.view) << c.id;
        EXPECT_EQ(picture.loop, 0) << c.id;
        EXPECT_EQ(picture.cel, 0) << c.id;
    }
}

TEST(MainNavTables, TheFirstRowOfAnItemIsTakenAndTablesEndAtIdZero) {
    // 3207050 heads an overlay with the slot machines' title and has a
    // hover picture of its own.
    ASSERT_NE(mainnav::FindMapping(gMainMenuHeaderMapping, 3207050), nullptr);
    EXPECT_EQ(mainnav::FindMapping(gMainMenuHeaderMapping, 3207050)->view, 3200751);
    EXPECT_EQ(mainnav::FindMapping(gMainMenuButtonMapping, 3207050)->view, 3200705);
    EXPECT_EQ(mainnav::FindMapping(gMainMenuHeaderMapping, 3201000), nullptr);
    EXPECT_EQ(mainnav::FindMapping(gMainMenuButtonMapping, 0), nullptr);
    EXPECT_EQ(mainnav::FindMapping(nullptr, 100032), nullptr);
    EXPECT_EQ(mainnav::FindMapping(gMainMenuHeaderMapping, 3205000)->view, 3200750);
    EXPECT_EQ(mainnav::FindMapping(gMainMenuHeaderMapping, 3217000)->view, 3200752);
    EXPECT_EQ(mainnav::FindMapping(gMainMenuHeaderMapping, 3208027)->view, 3200753);
}
