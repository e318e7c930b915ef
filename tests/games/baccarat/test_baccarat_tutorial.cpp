// Baccarat's tutorial table: one page of six tips, shown while a human
// bets, with no practice item and no Hint.

#include <gtest/gtest.h>

#include <iterator>

#include "games/baccarat/BaccaratGame.h"
#include "games/baccarat/BaccaratTutorialPages.h"

TEST(BaccaratTutorialPage, SixTipsThenEmptySlots) {
    const CasinoTutorialInfo& page = BaccaratTutorialPage(0);
    EXPECT_EQ(page.state, 0);
    EXPECT_EQ(page.hintAvailable, 0);
    EXPECT_STREQ(page.title, "SID_TUTORIAL_TIPS");

    const struct {
        const char* title;
        const char* info;
        int width;
    } tips[] = {
        {"SID_TUTORIAL_BETTING", "SID_TUTORIAL_BACCARAT_BETINSTRUCTIONS", 400},
        {"SID_TUTORIAL_STRATEGY", "SID_TUTORIAL_BACCARAT_STRATEGY", 400},
        {"SID_TUTORIAL_ADJUSTBET", "SID_TUTORIAL_ADJUSTBET_INSTRUCTIONS", 475},
        {"SID_TUTORIAL_PLAYERS", "SID_TUTORIAL_CHANGEPLAYER", 475},
        {"SID_TUTORIAL_CHANGEGAME", "SID_TUTORIAL_BACCARAT_GAMESETUP", 475},
        {"SID_TUTORIAL_STATISTICS", "SID_TUTORIAL_STATISTICS_INSTRUCTIONS", 475},
    };
    // The round flow hands the panel exactly the tips the page fills.
    ASSERT_EQ(static_cast<int>(std::size(tips)), kBaccaratTutorialItems);
    for (int slot = 0; slot < CasinoTutorialInfo::kMaxItems; ++slot) {
        SCOPED_TRACE(slot);
        const CasinoTutorialItem& item = page.items[slot];
        if (slot < kBaccaratTutorialItems) {
            EXPECT_STREQ(item.title, tips[slot].title);
            EXPECT_STREQ(item.info, tips[slot].info);
            EXPECT_EQ(item.width, tips[slot].width);
        } else {
            EXPECT_STREQ(item.title, "");
            EXPECT_STREQ(item.info, "");
            EXPECT_EQ(item.width, 0);
        }
        // Boxes as tall as their text, without pictures.
        EXPECT_EQ(item.height, -1);
        EXPECT_EQ(item.pictureView, 0);
        EXPECT_EQ(item.overlayView, 0);
        EXPECT_EQ(item.overlayX, 0);
        EXPECT_EQ(item.overlayY, 0);
    }
}

TEST(BaccaratTutorialPage, EveryPageNumberGivesTheOnePage) {
    ASSERT_EQ(kBaccaratTutorialPages, 1);
    const CasinoTutorialInfo* page = &BaccaratTutorial::garTutorialInfoTable[0];
    for (int number : {0, 1, -1, 2, 100}) EXPECT_EQ(&BaccaratTutorialPage(number), page) << number;
}
