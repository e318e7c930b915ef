/*
 * Checks the poker variant table, and the rule set that is filled from it, against a hand-written
 * copy of the rows. The first two tests walk that copy, once against the table and once against a
 * rule set loaded with each variant. Flattening a rule set into a vector lets a test compare it
 * whole, so a write to an unrelated field shows up too. The later tests cover the lookups keyed by
 * master game number or variant: game type, panel title and tournament type. Bad input is expected
 * to leave a line in an AssertLog, which has to exist before the bad call is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PokerTestSupport.h"
#include "poker/PokerRules.h"
#include "poker/PokerVariantTable.h"

using namespace pokertest;

namespace {

// Marks a column the variant does not set. The table must hold this very value, while a rule set
// loaded from the row keeps whatever it held before.
constexpr int X = PokerVariant::kLeaveAsIs;

// Rows are brace-initialized, so the member order must match the column order below, and a row's
// position is its variant number.
struct ExpectedVariant {
    int family, type, highlowType, highlowRules, betting, wild, studDeal, suitSplit, opening;
    const char* nameId;
    // Differs from nameId in two rows, 14 and 21, so the two ids cannot stand in for each other.
    const char* titleId;
};

// The rule values and names of all 23 variants, one row per variant.
const ExpectedVariant kExpected[kPokerVariantCount] = {
    {3, 2, 0, X, 0, 0, X, 0, 0, "SID_POKER_TEXASHOLDEM", "SID_POKER_TEXASHOLDEM"},
    {4, 2, 0, X, 0, 0, X, 0, 0, "SID_POKER_OMAHAHOLDEM", "SID_POKER_OMAHAHOLDEM"},
    {4, 2, 2, 1, 0, 0, X, 0, 0, "SID_POKER_OMAHAHOLDEMHILO", "SID_POKER_OMAHAHOLDEMHILO"},
    {1, 1, 0, X, 0, 0, 0, 0, 0, "SID_POKER_7CARDSTUD", "SID_POKER_7CARDSTUD"},
    {1, 1, 2, 0, 0, 0, 0, 0, 0, "SID_POKER_7CARDSTUDHILO", "SID_POKER_7CARDSTUDHILO"},
    {0, 0, 0, X, 0, 0, X, 0, 0, "SID_POKER_5CARDDRAW", "SID_POKER_5CARDDRAW"},
    {0, 0, 1, X, 0, 0, X, 0, 0, "SID_POKER_5CARDDRAWLOWBALL", "SID_POKER_5CARDDRAWLOWBALL"},
    {3, 2, 0, X, 1, 0, X, 0, 0, "SID_POKER_TEXASHOLDEM", "SID_POKER_TEXASHOLDEM"},
    {4, 2, 0, X, 1, 0, X, 0, 0, "SID_POKER_OMAHAHOLDEM", "SID_POKER_OMAHAHOLDEM"},
    {4, 2, 2, 1, 1, 0, X, 0, 0, "SID_POKER_OMAHAHOLDEMHILO", "SID_POKER_OMAHAHOLDEMHILO"},
    {1, 1, 0, X, 1, 0, 0, 0, 0, "SID_POKER_7CARDSTUD", "SID_POKER_7CARDSTUD"},
    {1, 1, 2, 0, 1, 0, 0, 0, 0, "SID_POKER_7CARDSTUDHILO", "SID_POKER_7CARDSTUDHILO"},
    {0, 0, 0, X, 1, 0, X, 0, 0, "SID_POKER_5CARDDRAW", "SID_POKER_5CARDDRAW"},
    {0, 0, 1, X, 1, 0, X, 0, 0, "SID_POKER_5CARDDRAWLOWBALL", "SID_POKER_5CARDDRAWLOWBALL"},
    {0, 0, 0, X, 1, 0, X, 0, 1, "SID_POKER_5CARDDRAWJACKSORBETTER", "SID_POKER_5CARDDRAWJACKS"},
    {2, 1, 0, X, 1, 0, 0, 0, 0, "SID_POKER_5CARDSTUD", "SID_POKER_5CARDSTUD"},
    {1, 1, 0, X, 1, 1, 1, 0, 0, "SID_POKER_BASEBALL", "SID_POKER_BASEBALL"},
    {1, 1, 0, X, 1, 0, 0, 4, 0, "SID_POKER_HIGHCHICAGO", "SID_POKER_HIGHCHICAGO"},
    {1, 1, 0, X, 1, 2, 2, 3, 0, "SID_POKER_MURDER", "SID_POKER_MURDER"},
    {1, 1, 0, X, 1, 0, 2, 2, 0, "SID_POKER_THEBITCH", "SID_POKER_THEBITCH"},
    {5, 2, 0, X, 1, 0, X, 1, 0, "SID_POKER_CINCINNATI", "SID_POKER_CINCINNATI"},
    {6, 2, 2, 2, 1, 0, X, 0, 0, "SID_POKER_CRISSCROSS1", "SID_POKER_CRISSCROSS"},
    {7, 1, 2, 2, 1, 0, 0, 0, 0, "SID_POKER_PASSTHETRASH", "SID_POKER_PASSTHETRASH"},
};

// Every field of a rule set, in record order.
std::vector<int> Fields(const PokerGameRuleSet& r) {
    // The variant number comes first; a later test relies on that when it patches element 0. The
    // stored game type is read because GetGameType also depends on a master game.
    return {r.GetGameRules(),    r.GetGameNumber(),   r.GetStoredGameType(), r.GetHighlowType(),
            r.GetHighlowRules(), r.GetBettingRules(), r.GetWildCardRules(),  r.GetStudDealRules(),
            r.GetSuitSplitRules(), r.GetOpeningRules()};
}

// A rule set whose every field holds `v`.
PokerGameRuleSet Filled(int v) {
    PokerGameRuleSet r;
    // Has to come first, since loading a variant overwrites other fields. The variant number
    // itself stays 0: Filled(77) flattens to 0 followed by nine 77s.
    r.SetGameRules(0);
    r.SetGameNumber(v);
    r.SetGameType(v);
    r.SetHighlowType(v);
    r.SetHighlowRules(v);
    r.SetBettingRules(v);
    r.SetWildCardRules(v);
    r.SetStudDealRules(v);
    r.SetSuitSplitRules(v);
    r.SetOpeningRules(v);
    return r;
}

}  // namespace

TEST(PokerRules, TableRowsMatchEveryVariantFieldByField) {
    for (int v = 0; v < kPokerVariantCount; ++v) {
        SCOPED_TRACE(v);
        const PokerVariant* row = FindPokerVariant(v);
        // The row is dereferenced below, so a null ends the whole test, not just this pass.
        ASSERT_NE(row, nullptr);
        const ExpectedVariant& e = kExpected[v];
        EXPECT_EQ(row->variant, v);
        EXPECT_EQ(std::vector<int>({row->gameNumber, row->gameType, row->highlowType, row->highlowRules,
                                    row->bettingRules, row->wildCardRules, row->studDealRules, row->suitSplitRules,
                                    row->openingRules}),
                  std::vector<int>({e.family, e.type, e.highlowType, e.highlowRules, e.betting, e.wild, e.studDeal,
                                    e.suitSplit, e.opening}));
        EXPECT_STREQ(row->gameNameId, e.nameId);
        EXPECT_STREQ(row->dealPanelTitleId, e.titleId);
        EXPECT_STREQ(PokerGameNameTextId(v), e.nameId);
    }
    // Valid variants run from 0 to 22. Past either end the row lookup gives null, but the name
    // lookup gives an empty string.
    EXPECT_EQ(FindPokerVariant(-1), nullptr);
    EXPECT_EQ(FindPokerVariant(23), nullptr);
    EXPECT_STREQ(PokerGameNameTextId(23), "");
    EXPECT_STREQ(PokerGameNameTextId(-1), "");
}

TEST(PokerRules, SetGameRulesWritesTheRowAndLeavesTheDashedFields) {
    for (int v = 0; v < kPokerVariantCount; ++v) {
        SCOPED_TRACE(v);
        const ExpectedVariant& e = kExpected[v];
        // No row contains 77, so a field that still reads 77 was not written. Variant 0 must give
        // {0, 3, 2, 0, 77, 0, 0, 77, 0, 0}.
        PokerGameRuleSet r = Filled(77);
        r.SetGameRules(v);
        const int keep = 77;
        EXPECT_EQ(Fields(r), std::vector<int>({v, e.family, e.type, e.highlowType,
                                               e.highlowRules == X ? keep : e.highlowRules, e.betting, e.wild,
                                               e.studDeal == X ? keep : e.studDeal, e.suitSplit, e.opening}));
    }
}

TEST(PokerRules, ANewRuleSetIsAllZero) {
    PokerGameRuleSet r;
    // Parentheses matter: braces would build the two elements 10 and 0. The count must match the
    // number of getters in Fields.
    EXPECT_EQ(Fields(r), std::vector<int>(10, 0));
}

// Variant 2 writes 1 to the high-low rules and row 0 leaves that column alone, so the 1 survives
// while the high-low type drops from 2 to 0. A leftover rules value is therefore no sign of a
// high-low game.
TEST(PokerRules, SwitchingFromOmahaHighLowToHoldemKeepsTheUnusedHighLowRules) {
    PokerGameRuleSet r;
    r.SetGameRules(2);
    r.SetGameRules(0);
    EXPECT_EQ(r.GetHighlowRules(), PokerGameRuleSet::NODECLARE_EIGHTSORBETTER);
    EXPECT_EQ(r.GetHighlowType(), PokerGameRuleSet::HIGH);
}

TEST(PokerRules, DeclareGamesAndTheOnlyVariantsOfTheirKind) {
    PokerGameRuleSet r;
    r.SetGameRules(21);
    EXPECT_EQ(r.GetHighlowRules(), PokerGameRuleSet::DECLARE);
    EXPECT_EQ(r.GetStoredGameType(), 2);
    r.SetGameRules(22);
    EXPECT_EQ(r.GetHighlowRules(), PokerGameRuleSet::DECLARE);
    EXPECT_EQ(r.GetStoredGameType(), PokerGameRuleSet::STUDPOKER);

    for (int v = 0; v < kPokerVariantCount; ++v) {
        // A fresh rule set makes the result depend on one row only. With a shared one, variant 20
        // would still show the stud deal value 2 written by variant 19.
        PokerGameRuleSet s;
        s.SetGameRules(v);
        // Comparing two conditions checks both directions: the named variant has the value and no
        // other variant does.
        EXPECT_EQ(s.GetOpeningRules() == 1, v == 14) << v;
        EXPECT_EQ(s.GetWildCardRules() == 1, v == 16) << v;
        EXPECT_EQ(s.GetStudDealRules() == 1, v == 16) << v;
        EXPECT_EQ(s.GetBettingRules(), v <= 6 ? 0 : 1) << v;
    }
}

TEST(PokerRules, ABadVariantIsKeptButChangesNothingElse) {
    AssertLog log;
    PokerGameRuleSet r;
    r.SetGameRules(9);
    const std::vector<int> before = Fields(r);
    // The number is stored even though no row exists for it, so a caller cannot take the stored
    // variant as proof of a valid one. The other nine fields stay as variant 9 set them.
    r.SetGameRules(23);
    EXPECT_TRUE(log.Contains("0"));
    std::vector<int> expected = before;
    expected[0] = 23;
    EXPECT_EQ(Fields(r), expected);
    EXPECT_STREQ(r.GetCurrentGameTextId(), "");
    r.SetGameRules(-4);
    EXPECT_EQ(r.GetGameRules(), -4);
    // Still the game number of variant 9, after two bad variants in a row.
    EXPECT_EQ(r.GetGameNumber(), 4);
}

TEST(PokerRules, MasterGameNumberChoosesOnlyTheCasinoVariants) {
    AssertLog log;
    PokerGameRuleSet r = Filled(5);
    r.ApplyMasterGameNumber(3);
    EXPECT_EQ(r.GetGameRules(), 3);
    EXPECT_EQ(r.GetGameNumber(), 1);
    EXPECT_TRUE(log.Lines().empty());

    // Dealer's choice and the home variants keep the previous variant.
    for (int master : {7, 13, 22, 23, 24, -2}) {
        // Without clearing, the line logged for an earlier master number would satisfy the check
        // for this one.
        log.Clear();
        const std::vector<int> before = Fields(r);
        r.ApplyMasterGameNumber(master);
        EXPECT_EQ(Fields(r), before) << master;
        EXPECT_TRUE(log.Contains("0")) << master;
    }
}

TEST(PokerRules, NoMasterGameClearsTheRuleSetToNoGame) {
    // Starting from 5 exposes the two fields that clearing leaves alone, the high-low rules and
    // the stud deal. The variant becomes 0, which is also a real variant, so "no game" is
    // recognized by the game number of -1.
    PokerGameRuleSet r = Filled(5);
    r.ApplyMasterGameNumber(kMasterGameNone);
    // rules, number, type, h/l type, h/l rules, betting, wild, stud deal, split, opening
    EXPECT_EQ(Fields(r), std::vector<int>({0, -1, -1, 0, 5, -1, 0, 5, 0, 0}));
    EXPECT_EQ(r.GetGameType(kMasterGameNone), -1);
}

TEST(PokerRules, GameTypeComesFromTheCasinoMasterGame) {
    PokerGameRuleSet r;
    r.SetGameType(0);
    const int expected[7] = {2, 2, 2, 1, 1, 0, 0};
    // Masters 0 to 6 give the type of the variant with the same number, whatever is stored: with 1
    // stored, master 1 still yields 2. The other masters tried fall back to the stored type.
    for (int master = 0; master <= 6; ++master) EXPECT_EQ(r.GetGameType(master), expected[master]) << master;
    r.SetGameType(1);
    EXPECT_EQ(r.GetGameType(1), 2);
    for (int master : {-1, 7, 15, 23}) EXPECT_EQ(r.GetGameType(master), 1) << master;
}

TEST(PokerRules, DealPanelTitleForEveryMasterGame) {
    struct Case {
        int master;
        const char* title;
        int font, x, y;
        const char* homeLine;
    };
    // Home masters 7 to 22 listed here take the title of the variant with that number, plus the
    // extra line. Master 23 has no variant row and brings its own title.
    const Case cases[] = {
        {-1, "SID_POKER_5CARDDRAW", 32, 0, 0, ""},
        {0, "SID_POKER_TEXASHOLDEM", 31, 0, 3, ""},
        {6, "SID_POKER_5CARDDRAWLOWBALL", 31, 0, 3, ""},
        {7, "SID_POKER_TEXASHOLDEM", 32, 0, 0, "SID_POKER_FRIDAYNIGHT"},
        {14, "SID_POKER_5CARDDRAWJACKS", 32, 0, 0, "SID_POKER_FRIDAYNIGHT"},
        {21, "SID_POKER_CRISSCROSS", 32, 0, 0, "SID_POKER_FRIDAYNIGHT"},
        {22, "SID_POKER_PASSTHETRASH", 32, 0, 0, "SID_POKER_FRIDAYNIGHT"},
        {23, "SID_POKER_DEALERSCHOICE", 32, 0, 0, "SID_POKER_FRIDAYNIGHT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.master);
        auto title = PokerDealPanelTitleForMaster(c.master);
        ASSERT_TRUE(title.has_value());
        EXPECT_STREQ(title->titleId, c.title);
        EXPECT_EQ(title->font, c.font);
        EXPECT_EQ(title->x, c.x);
        EXPECT_EQ(title->y, c.y);
        EXPECT_STREQ(title->homeGameLineId, c.homeLine);
    }
    // Created after the loop, so the two expected lines can come only from the two calls below.
    AssertLog log;
    EXPECT_FALSE(PokerDealPanelTitleForMaster(24).has_value());
    EXPECT_FALSE(PokerDealPanelTitleForMaster(-2).has_value());
    EXPECT_EQ(log.Lines(), std::vector<std::string>({"0", "0"}));
}

TEST(PokerRules, TournamentOfEachCasinoVariantAndItsHomeTwin) {
    const int expected[7] = {0, 6, 2, 7, 1, 5, 3};
    for (int v = 0; v < 7; ++v) {
        // Variants seven apart share a tournament: 1 and 8 both give 6.
        EXPECT_EQ(ConvertNormalGameTypeToTournamentGameType(v), expected[v]) << v;
        EXPECT_EQ(ConvertNormalGameTypeToTournamentGameType(v + 7), expected[v]) << v + 7;
    }
    AssertLog log;
    // The 0 returned on failure is also the proper answer for variant 0, so only the logged line
    // tells them apart.
    EXPECT_EQ(ConvertNormalGameTypeToTournamentGameType(14), 0);
    EXPECT_EQ(ConvertNormalGameTypeToTournamentGameType(-1), 0);
    EXPECT_EQ(log.Lines(), std::vector<std::string>({"false", "false"}));
}
