/*
 * Checks the fixed tables of situations and characters and the lookups on them. Situations are
 * found by name, number or index, and a failed lookup gives the NO_SITUATION record at slot 0
 * instead of a null pointer, so callers can compare against GetNOSITUATIONRecord. Character
 * lookups answer NOBODY for an unknown name but nullptr for a number without a name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "CardsTestSupport.h"
#include "cards/CharacterIDs.h"
#include "cards/Situations.h"

TEST(Situations, SortedTableStartsWithNoSituationAndAscends) {
    const SituationRecord* table = SortedSituations();
    EXPECT_STREQ(table[0].name, "NO_SITUATION");
    EXPECT_EQ(table[0].number, -1);
    // Equal neighbours are allowed, since two names may share one number.
    for (int i = 1; i < kNumSituations; ++i) EXPECT_LE(table[i - 1].number, table[i].number) << i;
    EXPECT_EQ(GetNOSITUATIONRecord(), &table[0]);
}

TEST(Situations, NamesAreUniqueAndNumbersFallInTheirRanges) {
    std::set<std::string> names;
    int twoNamed = 0;
    for (const SituationRecord& r : garSituations) {
        // The set refuses a name it already holds, so `second` is false for a duplicate.
        EXPECT_TRUE(names.insert(r.name).second) << r.name;
        EXPECT_LT(std::string(r.name).size(), 68u);
        if (r.number >= 0 && r.number <= 11) ++twoNamed;
    }
    // 0-11 carry a character-to-character name and a per-character name.
    EXPECT_EQ(twoNamed, 24);
    // Spot checks along the enum: a value added or dropped in the middle would shift the ones
    // after it that are numbered by counting on.
    EXPECT_EQ(GENERIC_I_WIN, 1020);
    EXPECT_EQ(GENERIC_YOUR_WINNING_STREAK, 1044);
    EXPECT_EQ(BLACKJACK_I_DO_NOT_TAKE_INSURANCE, 2095);
    EXPECT_EQ(BLACKJACK_I_SURRENDER, 2096);
    EXPECT_EQ(GENERIC_USER_AI_I_HATE_MYSELF_DUMMY, 1186);
    EXPECT_EQ(GENERIC_CHOOSE_VOICE, 6000);
    EXPECT_EQ(GENERIC_BAD_FOR_VINCENT, 0);
    EXPECT_EQ(GENERIC_UNLUCKY_FOR_LEOPOLD, 321);
    EXPECT_EQ(GENERIC_I_ADDRESS_SILAS, 5011);
    EXPECT_EQ(GENERIC_USER_SAYS_BAD_FOR_EUGENIA, 6020);
    EXPECT_EQ(GENERIC_TO_LEOPOLD_HATE_YOU, 6044);
}

TEST(Situations, BothNamesOfARenamedSituationFindOneSlot) {
    const SituationRecord* first = GetSituationRecord("GENERIC_DAY_FRIDAY");
    // Written in small letters to show that the search by name ignores case.
    const SituationRecord* second = GetSituationRecord("generic_day_of_the_week_friday");
    ASSERT_NE(first, GetNOSITUATIONRecord());
    ASSERT_NE(second, GetNOSITUATIONRecord());
    EXPECT_EQ(first->number, 1001);
    EXPECT_EQ(second->number, 1001);
    // A lookup by number gives the first name; the slot is shared.
    EXPECT_STREQ(GetSituationName(GENERIC_DAY_FRIDAY), "GENERIC_DAY_FRIDAY");
    EXPECT_EQ(GetSituationIndex(GENERIC_DAY_FRIDAY), GetSituationIndex(GENERIC_DAY_OF_THE_WEEK_FRIDAY));
    EXPECT_EQ(GetSituationRecord(POKER_TOURNAMENT_T_I_ADVANCE)->number, 400);
}

TEST(Situations, UnknownNumbersNamesAndIndicesGiveNoSituation) {
    LogCapture log;
    EXPECT_EQ(GetSituationIndex(static_cast<SituationNumber>(12345)), 0);
    EXPECT_EQ(GetSituationRecord("NOT_A_SITUATION"), GetNOSITUATIONRecord());
    EXPECT_EQ(GetSituationRecord(static_cast<const char*>(nullptr)), GetNOSITUATIONRecord());
    // Unknown names and numbers are ordinary misses and log nothing. The two bad indices that
    // follow log one line each, hence the 2 below.
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(GetSituationRecordByIndex(848), GetNOSITUATIONRecord());
    EXPECT_EQ(GetSituationRecordByIndex(-1), GetNOSITUATIONRecord());
    EXPECT_EQ(log.Lines().size(), 2u);
    EXPECT_TRUE(log.Contains("Assert: false"));
    // Index 847 is the last slot, just inside the bound tried above; in ascending order it holds
    // the highest number, 6044.
    EXPECT_EQ(GetSituationRecordByIndex(847)->number, GENERIC_TO_LEOPOLD_HATE_YOU);
}

TEST(CharacterIDs, LookupsSeeOnlyTheFirst44Records) {
    // The spacer has a record, but the lookups stop before it, so neither its name nor its number
    // is found.
    EXPECT_EQ(GetCIDFromName("SPACER"), NOBODY);
    EXPECT_EQ(GetCIDFromName("spacer"), NOBODY);
    EXPECT_EQ(GetCIDFromName("human_voice_female_5"), HUMAN_VOICE_FEMALE_5);
    EXPECT_EQ(GetCIDFromName("Vincent"), VINCENT);
    EXPECT_EQ(GetCIDFromName(nullptr), NOBODY);
    EXPECT_EQ(GetNameFromCID(SPACER), nullptr);
    EXPECT_STREQ(GetNameFromCID(HUMAN_VOICE_MALE_1), "HUMAN_VOICE_MALE_1");
    EXPECT_STREQ(GetNameFromCID(NOBODY), "NOBODY");
    // Numbers run one behind the position: record 0 holds -1 and record 20 holds 19. A record put
    // in out of order breaks this.
    for (int i = 0; i < kNumCIDRecords; ++i) EXPECT_EQ(garCIDs[i].cid, i - 1);
}
