/*
 * Checks the table that ties each character to its views, blinks and habits, and the lookups built
 * on it. A lookup finds the character's row and derives a view from the row's first view and
 * orientation, or searches the row's habits, which end at the first zero view. An id without a row
 * logs an assert and falls back to row zero. The last test compares each row with a second copy of
 * the table kept here, so a change to the data has to be made in both places, in the same row
 * order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CardsTestSupport.h"
#include "cards/CharacterResources.h"

TEST(CharacterResources, EveryCharacterHasOneRowAndTheTableEnds) {
    const AIResourceRecord* rows = GetAIResources();
    std::set<int> cids;
    // The last row is the terminator and is left out; its id of -1 would fail the range check.
    for (int i = 0; i < kNumAIResourceRecords - 1; ++i) {
        // insert reports false for an id already seen. With 33 rows and ids limited to 0 to 32,
        // this means that each id has exactly one row.
        EXPECT_TRUE(cids.insert(rows[i].cid).second);
        EXPECT_GE(rows[i].cid, 0);
        EXPECT_LE(rows[i].cid, 32);
        // Habit views stay inside the character's block of 100 views.
        for (const AIHabit& habit : rows[i].habits) {
            // A zero view ends the used part of the habits array, and entries after it are not
            // looked at.
            if (habit.view == 0) break;
            EXPECT_GT(habit.view, rows[i].view);
            // Variants occupy consecutive views, so the last one is view + variants - 1. It has to
            // stay below the first view + 100, where another character's block may begin.
            EXPECT_LT(habit.view + habit.variants - 1, rows[i].view + 100) << habit.name;
        }
    }
    EXPECT_EQ(rows[kNumAIResourceRecords - 1].cid, -1);
    // The result is a row position, not the id. Rows are not in id order: row 1, for example,
    // holds character 6.
    EXPECT_EQ(CharacterIDToGlobalIndex(BEATRIX), 13);
    EXPECT_EQ(CharacterIDToGlobalIndex(PHANTOM), 32);
}

TEST(CharacterResources, ViewsFollowOrientation) {
    // With orientation 1 a character has two views, the first for true and the next one for false:
    // 2205000 and 2205001. With orientation 0 the flag makes no difference and the first view
    // serves both.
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
    // Row zero starts at view 2200100 and has orientation 1, so false gives 2200101. The fallback
    // is a real character's view, and just the assert shows that the lookup failed.
    EXPECT_EQ(GetAIHeadViewNum(HUMAN_VOICE_MALE_1, false), 2200101);
    EXPECT_EQ(GetAIBodyViewNum(NOBODY, true), 2200100);
    EXPECT_EQ(CharacterIDToGlobalIndex(SPACER), 0);
    EXPECT_EQ(log.Lines().size(), 3u);
    EXPECT_TRUE(log.Contains("Assert: false"));
}

TEST(CharacterResources, HabitsAreFoundByExactName) {
    EXPECT_EQ(GetHabitNumber(VINCENT, "BJ_HIT"), 2205080);
    // The comparison is case-sensitive. Zero means not found, which cannot clash with a habit
    // because a zero view marks the end of the list.
    EXPECT_EQ(GetHabitNumber(VINCENT, "bj_hit"), 0);
    EXPECT_EQ(GetHabitNumber(VINCENT, "NO_SUCH_HABIT"), 0);
    EXPECT_EQ(GetHabitNumber(VINCENT, nullptr), 0);
    // Both start at -1 so that a lookup that failed to write them would show.
    int view = -1, variants = -1;
    EXPECT_TRUE(GetHabitInfo(EUGENIA, "FACE_2", view, variants));
    EXPECT_EQ(view, 2205940);
    EXPECT_EQ(variants, 1);
    EXPECT_TRUE(GetHabitInfo(DESMOND, "BJ_PASS", view, variants));
    EXPECT_EQ(view, 2205890);
    EXPECT_FALSE(GetHabitInfo(DESMOND, "FAN", view, variants));
    // A failed lookup sets both outputs to zero, so the view found for the previous habit is not
    // left behind.
    EXPECT_EQ(view, 0);
    EXPECT_EQ(variants, 0);
    // This character's revenge views start at offset 90 and go up by two, so the third is 2200500
    // + 90 + 2 x 2 = 2200594.
    EXPECT_EQ(GetHabitNumber(DUNSTAN, "PIE_IN_FACE"), 2200594);
}

TEST(CharacterResources, IdleHabitCountStopsAtTheFirstOtherUse) {
    // This row holds ten habits, but its four idle ones come first and the count stops at the game
    // gesture that follows. Idle habits must therefore stay at the front of a row, or some would
    // not be counted.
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
    // A character outside the product also gets 0, the valid index of the first entry, so the
    // assert is what tells the two cases apart.
    EXPECT_EQ(CharacterIDToProductIndex(ABNER, casino), 0);
    EXPECT_TRUE(log.Contains("Assert: false"));

    EXPECT_STREQ(GetAINameStringID(33), "SID_SHELL_HUMAN_VOICE_MALE_1");
    EXPECT_STREQ(GetAINameStringID(42), "SID_SHELL_HUMAN_VOICE_FEMALE_5");
    EXPECT_STREQ(GetAINameStringID(19), "SID_SHELL_VINCENT");
    // Ids without a name give an empty string and not null, so the result can be used as a string
    // without a check.
    EXPECT_STREQ(GetAINameStringID(43), "");
    EXPECT_STREQ(GetAINameStringID(-1), "");
}

namespace {

// One expected row. The blinks, idle, revenge and game fields are counts, and the habits they
// count follow each other in the row in the order idle, then revenge or game.
struct TableRow {
    int cid, orientation, view, blinks, idle, revenge, game;
    std::vector<std::string> idleNames;  // "" where the name is the implementer's
};

const std::vector<std::string> kNone;

// The order of rows matters, since the test pairs them with the real table by position.
std::vector<TableRow> ExpectedTable() {
    std::vector<TableRow> rows = {
        {0, 1, 2200100, 4, 3, 0, 0, {"SCRATCH_FACE", "MAKE_FACE", "THUMBS_UP"}},
        {6, 1, 2200300, 4, 5, 0, 0, {"BROOCH", "EAT", "GLASSES", "KNITTING", "SCRATCH"}},
        {2, 0, 2200400, 4, 18, 0, 0,
         {"FLIP_COLLAR", "SMOOTH_HAIR", "THUMBS_UP", "PULL_EAR", "EAT_HEAD", "PERISCOPE", "HEAD_SINKS", "HEAD_DROOPS",
          "WAVY_HEAD", "BLOW_KISS", "KISS", "SHRUG_KISS", "WAVE", "WINK", "CRUSH_BRICK", "GRAB_FIST", "MAKE_FIST",
          "GLOWING_EYES"}},
        {3, 1, 2200500, 4, 8, 3, 0,
         {"EAT", "FALL_OVER", "CIRCUS_HAT", "GENERAL_HAT", "SCRATCH_EAR", "PICK_TEETH", "RUB_TUMMY", "YAWN"}},
        {4, 1, 2200600, 4, 6, 3, 0, {"RUB_BEARD", "DRINK", "FOLD_ARMS", "WIPE_FACE", "SCRATCH", "SLEEP"}},
        {7, 0, 2200700, 4, 6, 3, 0,
         {"SWAT_BIRD", "COTTON_CANDY", "DRINK", "NIBBLE_TAIL", "SCRATCH_SHOULDER", "BLOW_SMOKE"}},
        {5, 0, 2200800, 4, 6, 0, 0, {"RUB_BEARD", "HIDE", "PET_BEAVER", "BEAVER_BITE", "SLEEP", "WHISPER"}},
        {12, 0, 2200900, 4, 5, 0, 0, {"RUB_CHIN", "DRINK", "SLIDE_MUG", "SCRATCH_HEAD", "ORDER_DRINK"}},
        {8, 0, 2201000, 4, 9, 0, 0,
         {"BINOCULARS", "DRINK", "MAKE_FIST", "ADJUST_HAT", "BORED", "LOOK", "THUMBS_UP", "WRITE", "YAWN"}},
        {9, 0, 2201100, 4, 11, 3, 0,
         {"GLOWING_EYES", "THINKING1", "THINKING2", "GLASSES", "FLOATING_BALLS", "HEAD_BOBBING", "HEADPHONES",
          "LOOK_AROUND", "HEAD_SWELL", "", "WIG"}},
        {11, 0, 2201200, 3, 8, 3, 0,
         {"EYEPATCH", "BOBBING", "DRINK", "LIGHTENING", "SHUFFLE", "PREENING", "MAP", "TELESCOPE"}},
        {10, 0, 2201300, 3, 6, 0, 0, {"ADJUST_GLASSES", "EXPLOSION", "RUB_EYE", "MAGNIFY", "READ", "STUDY"}},
        {13, 0, 2204000, 4, 6, 3, 0,
         {"DANCE_HEADPHONES", "EAT_SALAD", "RUBBER_BAND", "WATER_BOTTLE", "SQUEEZE_BALL", "TUCK_HAIR"}},
        {1, 0, 2204600, 4, 6, 3, 0, {"LIPSTICK", "BUBBLE_GUM", "PICK_UP", "BEADS", "HAIR", "YAWN"}},
        {14, 0, 2204100, 4, 6, 3, 0,
         {"LINT_ROLLER", "RULE_BOOK", "HAIR", "STRETCH_KNUCKLES", "CELERY", "LIZARD"}},
        {15, 0, 2204200, 4, 6, 3, 0, {"DRINK_COFFEE", "BROW_AND_CHIN", "LAPTOP", "SKETCHPAD", "JUGGLE", "HAIR"}},
        {16, 0, 2204300, 4, 6, 3, 0,
         {"BOLO_TIE", "SLEEP", "SCRATCH_BEARD", "BBQ_SAUCE", "WATER_GUN", "WHITTLE_LOG"}},
        {17, 0, 2204400, 4, 6, 3, 0, {"EARRING", "CLAP", "EAT_PIE", "PLAY_WITH_RING", "REST_CHIN", "HAIR"}},
        {18, 0, 2204500, 4, 6, 3, 0,
         {"DALMATION", "SHIRT_COLLAR", "BABY_PICTURES", "SUSPENDERS", "RUB_EYES", "FIRE"}},
    };
    // Indexed by character id minus 19, so the lists must stay in id order.
    const std::vector<std::vector<std::string>> casino = {
        {"SHAKE_FIST", "RUB_HANDS", "LOOK_UP", "LOOK_AROUND"},
        {"RUB_CHIN", "YAWN", "LOOK_AROUND"},
        {"EARRING", "ROLL_NECK", "LOOK_AROUND"},
        {"SCRATCH_FACE", "RUB_TEMPLE", "LOOK_AROUND"},
        {"SHOW_RING", "I_LOVE_YOU", "LOOK_AROUND"},
        {"RUB_HANDS", "SCRATCH_CHIN", "OOOHH"},
        {"FRAME_SCENE", "LOOK_AROUND"},
        {"THUMBS_UP", "TONGUE", "SMILE"},
        {"CUFF_LINKS", "SCRATCH_FACE"},
        {"FAN", "LOOK_AROUND", "FACE_1", "FACE_2"},
    };
    for (int cid = 19; cid <= 28; ++cid) {
        const std::vector<std::string>& names = casino[static_cast<size_t>(cid - 19)];
        // These ten rows follow one pattern: blocks of 100 views from 2205000, making character 28
        // start at 2205900, with six game gestures and no revenge reactions. The idle count comes
        // from the name list, so the two cannot disagree.
        rows.push_back({cid, 1, 2205000 + 100 * (cid - 19), 4, static_cast<int>(names.size()), 0, 6, names});
    }
    rows.push_back({29, 1, 2203000, 4, 4, 0, 0, {"EARS", "EAT", "SNORT", "YES_NO"}});
    rows.push_back({30, 0, 2203100, 4, 5, 0, 0, {"PANT", "PANT_WAG", "WAG", "SCRATCH", "WIPE"}});
    rows.push_back({31, 0, 2203200, 4, 4, 0, 0, {"TURN", "WOLF_GUIDE", "EAT_APPLE", "EAT_PEAR"}});
    rows.push_back({32, 0, 2203300, 4, 0, 0, 0, kNone});
    return rows;
}

}  // namespace

TEST(CharacterResources, EveryRowMatchesTheTable) {
    const std::vector<TableRow> expected = ExpectedTable();
    // ASSERT, because the loop below uses this size to index the real table.
    ASSERT_EQ(expected.size(), 33u);
    const AIResourceRecord* rows = GetAIResources();
    const char* const revengeNames[] = {"BOXING_GLOVE", "ELECTRIC_SHOCK", "PIE_IN_FACE"};
    const char* const gameNames[] = {"BJ_HIT", "BJ_STAND", "BJ_DOUBLE", "BJ_SPLIT", "BJ_SURRENDER", "BJ_PASS"};
    for (size_t r = 0; r < expected.size(); ++r) {
        const TableRow& want = expected[r];
        const AIResourceRecord& row = rows[r];
        // Adds the row and character to failure messages, which would otherwise show just the two
        // differing values.
        SCOPED_TRACE("row " + std::to_string(r) + ", character " + std::to_string(want.cid));
        EXPECT_EQ(row.cid, want.cid);
        EXPECT_EQ(row.orientation, want.orientation);
        EXPECT_EQ(row.view, want.view);
        EXPECT_EQ(row.blinks, want.blinks);
        EXPECT_EQ(GetNumHabits(static_cast<CIDEnum>(want.cid)), want.idle);
        EXPECT_EQ(GetAIHeadViewNum(static_cast<CIDEnum>(want.cid), false), want.view + want.orientation);
        EXPECT_EQ(GetAIBodyViewNum(static_cast<CIDEnum>(want.cid), true), want.view);

        // Idle habits first, then the revenge reactions or the game gestures.
        int count = 0;
        while (count < kMaxHabits && row.habits[count].view != 0) ++count;
        // The count above is bounded by kMaxHabits because a full row has no zero view to stop at.
        // ASSERT guards the three loops below, which index the habits by these expected counts.
        ASSERT_EQ(count, want.idle + want.revenge + want.game);
        for (int i = 0; i < want.idle; ++i) {
            const AIHabit& habit = row.habits[i];
            EXPECT_EQ(habit.use, HABIT_IDLE) << i;
            // An empty expected name is not compared, but the habit's use is still checked.
            if (!want.idleNames[static_cast<size_t>(i)].empty()) {
                EXPECT_STREQ(habit.name, want.idleNames[i].c_str());
            }
            if (want.cid >= 19 && want.cid <= 28) {
                // Idle habits of characters 19 to 28 sit ten views apart, starting at offset 10:
                // the third of character 28 is 2205900 + 30 = 2205930.
                EXPECT_EQ(habit.view, want.view + 10 * (i + 1)) << habit.name;
                // The third and fourth idle habits of character 28 are single views; the other
                // idle habits of these ten characters have two variants.
                int variants = (want.cid == 28 && i >= 2) ? 1 : 2;
                EXPECT_EQ(habit.variants, variants) << habit.name;
            }
        }
        // Characters 3 and 11 each have eight idle habits, and their revenge views come at offsets
        // 90, 92 and 94 in place of the usual 70, 80 and 90.
        const bool lateRevenge = want.cid == 3 || want.cid == 11;
        for (int i = 0; i < want.revenge; ++i) {
            const AIHabit& habit = row.habits[want.idle + i];
            EXPECT_STREQ(habit.name, revengeNames[i]);
            EXPECT_EQ(habit.use, HABIT_REVENGE);
            EXPECT_EQ(habit.variants, 2);
            EXPECT_EQ(habit.view, want.view + (lateRevenge ? 90 + 2 * i : 70 + 10 * i)) << habit.name;
        }
        for (int i = 0; i < want.game; ++i) {
            // Game gestures start right after the idle habits, which works because no row has both
            // revenge reactions and game gestures.
            const AIHabit& habit = row.habits[want.idle + i];
            EXPECT_STREQ(habit.name, gameNames[i]);
            EXPECT_EQ(habit.use, HABIT_GAME);
            EXPECT_EQ(habit.variants, 1);
            // Offsets run 80, 82 and so on up to 90, two apart even though each gesture has one
            // variant.
            EXPECT_EQ(habit.view, want.view + 80 + 2 * i);
        }
    }
    EXPECT_EQ(rows[33].cid, -1);
    EXPECT_EQ(rows[33].view, 0);
    EXPECT_EQ(rows[33].blinks, 0);
}
