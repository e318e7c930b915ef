#include <gtest/gtest.h>

#include <set>

#include "CardsTestSupport.h"
#include "cards/CharacterResources.h"

TEST(CharacterResources, EveryCharacterHasOneRowAndTheTableEnds) {
    const AIResourceRecord* rows = GetAIResources();
    std::set<int> cids;
    for (int i = 0; i < kNumAIResourceRecords - 1; ++i) {
        EXPECT_TRUE(cids.insert(rows[i].cid).second);
        EXPECT_GE(rows[i].cid, 0);
        EXPECT_LE(rows[i].cid, 32);
        // Habit views stay inside the character's block of 100 views.
        for (const AIHabit& habit : rows[i].habits) {
            if (habit.view == 0) break;
            EXPECT_GT(habit.view, rows[i].view);
            EXPECT_LT(habit.view + habit.variants - 1, rows[i].view + 100) << habit.name;
        }
    }
    EXPECT_EQ(rows[kNumAIResourceRecords - 1].cid, -1);
    EXPECT_EQ(CharacterIDToGlobalIndex(BEATRIX), 13);
    EXPECT_EQ(CharacterIDToGlobalIndex(PHANTOM), 32);
}

TEST(CharacterResources, ViewsFollowOrientation) {
    EXPECT_EQ(GetAIHeadViewNum(VINCENT, false), 2205001);
    EXPECT_EQ(GetAIHeadViewNum(VINCENT, true), 2205000);
    EXPECT_EQ(GetAIBodyViewNum(VINCENT, false), 2205001);
    EXPECT_EQ(GetAIHeadViewNum(EUGENIA, true), 2205900);
    EXPECT_EQ(GetAIHeadViewNum(CORNELIUS, false), 2200400);
    EXPECT_EQ(GetAIBodyViewNum(CORNELIUS, true), 2200400);
    EXPECT_EQ(GetAIOrientationType(VINCENT), 1);
    EXPECT_EQ(GetAIOrientationType(CORNELIUS), 0);
}

TEST(CharacterResources, CharactersWithoutARowUseRowZero) {
    LogCapture log;
    EXPECT_EQ(GetAIHeadViewNum(HUMAN_VOICE_MALE_1, false), 2200101);
    EXPECT_EQ(GetAIBodyViewNum(NOBODY, true), 2200100);
    EXPECT_EQ(CharacterIDToGlobalIndex(SPACER), 0);
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("Assert: false"));
}

TEST(CharacterResources, HabitsAreFoundByExactName) {
    EXPECT_EQ(GetHabitNumber(VINCENT, "BJ_HIT"), 2205080);
    EXPECT_EQ(GetHabitNumber(VINCENT, "bj_hit"), 0);
    EXPECT_EQ(GetHabitNumber(VINCENT, "NO_SUCH_HABIT"), 0);
    EXPECT_EQ(GetHabitNumber(VINCENT, nullptr), 0);
    int view = -1, variants = -1;
    EXPECT_TRUE(GetHabitInfo(EUGENIA, "FACE_2", view, variants));
    EXPECT_EQ(view, 2205940);
    EXPECT_EQ(variants, 1);
    EXPECT_TRUE(GetHabitInfo(DESMOND, "BJ_PASS", view, variants));
    EXPECT_EQ(view, 2205890);
    EXPECT_FALSE(GetHabitInfo(DESMOND, "FAN", view, variants));
    EXPECT_EQ(view, 0);
    EXPECT_EQ(variants, 0);
    EXPECT_EQ(GetHabitNumber(DUNSTAN, "PIE_IN_FACE"), 2200594);
}

TEST(CharacterResources, IdleHabitCountStopsAtTheFirstOtherUse) {
    EXPECT_EQ(GetNumHabits(VINCENT), 4);
    EXPECT_EQ(GetNumHabits(BERNADETTE), 2);
    EXPECT_EQ(GetNumHabits(CORNELIUS), 18);
    EXPECT_EQ(GetNumHabits(JASPER), 11);
    EXPECT_EQ(GetNumHabits(PHANTOM), 0);
}

TEST(CharacterResources, ProductIndexAndNameIDs) {
    std::vector<CIDEnum> casino = {VINCENT, WALLACE, XIMENA, YORICK, ZELDA, AMBROSE, BERNADETTE, CLEMENT, DESMOND, EUGENIA};
    EXPECT_EQ(CharacterIDToProductIndex(ZELDA, casino), 4);
    LogCapture log;
    EXPECT_EQ(CharacterIDToProductIndex(ABNER, casino), 0);
    EXPECT_TRUE(log.Contains("Assert: false"));

    EXPECT_STREQ(GetAINameStringID(33), "SID_SHELL_HUMAN_VOICE_MALE_1");
    EXPECT_STREQ(GetAINameStringID(42), "SID_SHELL_HUMAN_VOICE_FEMALE_5");
    EXPECT_STREQ(GetAINameStringID(19), "SID_SHELL_VINCENT");
    EXPECT_STREQ(GetAINameStringID(43), "");
    EXPECT_STREQ(GetAINameStringID(-1), "");
}
