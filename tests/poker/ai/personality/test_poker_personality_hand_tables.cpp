/*
 * Checks how often a loaded personality plays its hold'em hands, and what it expects draw and
 * lowball hands to win. Load fills a PokerPersonality with a strategy, draws scripts the random
 * numbers as pairs of range and result, and asserts collects failed assertions as text.
 * GetTxOwnUse takes a share by hand strength and player count and then shifts it by mood; moods 1
 * to 3 use up two draws, so these must be queued before the call. The expected-win getters depend
 * on strategy and hand index, not on mood.
 */
#include <gtest/gtest.h>

#include "PersonalityTestSupport.h"

using namespace pokertest;

TEST_F(PersonalityTest, TheStrongestStartingHandsArePlayedAlmostAlways) {
    for (int s = 1; s <= 10; ++s) {
        PokerPersonality p;
        Load(p, s);
        for (short n = 2; n <= 8; ++n) {
            SCOPED_TRACE(testing::Message() << "strategy " << s << ", " << n << " players");
            // Strategy 6 alone eases off at fuller tables: 0.99 with six players, 0.97 with seven,
            // 0.95 with eight. The others stay at 1.0 for strength 6, the highest the table holds.
            const double atEase = s == 6 && n >= 6 ? (n == 6 ? 0.99 : n == 7 ? 0.97 : 0.95) : 1.0;
            p.SetMood(0);
            EXPECT_DOUBLE_EQ(p.GetTxOwnUse(6, n), atEase);
            p.SetMood(2);
            // Mood 2 adds both draws as hundredths, here 0 + 29 = 0.29, and the sum is capped at
            // 1.0.
            draws.Expect({{30, 0}, {30, 29}});
            EXPECT_DOUBLE_EQ(p.GetTxOwnUse(6, n), std::min(atEase + 0.29, 1.0));
            p.SetMood(3);
            // Mood 3 draws from 60 instead of 30, so 59 + 59 would add 1.18 and reach the cap from
            // any base.
            draws.Expect({{60, 59}, {60, 59}});
            EXPECT_DOUBLE_EQ(p.GetTxOwnUse(6, n), 1.0);
            p.SetMood(1);
            // Mood 1 subtracts: 29 + 29 takes off 0.58, which leaves 0.42 from 1.0 and 0.37 from
            // 0.95, the two bounds checked below.
            draws.Expect({{30, 29}, {30, 29}});
            const double leading = p.GetTxOwnUse(6, n);
            EXPECT_GE(leading, 0.37);
            EXPECT_LE(leading, 0.42);
            draws.ExpectAllDrawn();
        }
    }
}

TEST_F(PersonalityTest, OwnUseCases) {
    struct Case {
        int strategy;
        short mood;
        short strength, players;
        std::vector<std::pair<int, int>> script;
        double use;
    };
    const Case cases[] = {
        {6, 0, 1, 7, {}, 0.0},
        {6, 0, 1, 8, {}, 0.01},
        {3, 0, 2, 4, {}, 0.80},
        {2, 1, 1, 8, {{30, 29}, {30, 29}}, 0.0},  // never below nothing
        {2, 1, 3, 2, {{30, 5}, {30, 10}}, 0.70},
        {2, 2, 1, 2, {{30, 1}, {30, 2}}, 0.18},
        {2, 3, 1, 2, {{60, 59}, {60, 59}}, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "strategy " << c.strategy << " class " << c.strength << " players "
                                        << c.players << " mood " << c.mood);
        PokerPersonality p;
        Load(p, c.strategy, c.mood);
        for (const auto& d : c.script) draws.Expect(d.first, d.second);
        EXPECT_DOUBLE_EQ(p.GetTxOwnUse(c.strength, c.players), c.use);
        draws.ExpectAllDrawn();
    }
    EXPECT_TRUE(asserts.Lines().empty());
}

TEST_F(PersonalityTest, OwnUseOutsideItsTableIsNothing) {
    struct Case {
        short strength, players, mood;
        const char* assertion;
    };
    // Valid input is strength 1 to 6, 2 to 8 players and mood 0 to 3; the cases step just past
    // each end.
    const Case cases[] = {
        {0, 5, 0, "shHandStrength>0"},
        {-3, 5, 2, "shHandStrength>0"},
        {7, 5, 3, "shHandStrength<=PokerHand::MAXTEXASHOLDEMHANDSTRENGTH"},
        {3, 1, 1, "shPlayerCount>=2"},
        {3, -1, 0, "shPlayerCount>=2"},
        {3, 9, 2, "shPlayerCount<=pokerGame->GetNumberOfPlayersAtTable()"},
        {32767, 32767, 0, "shHandStrength<=PokerHand::MAXTEXASHOLDEMHANDSTRENGTH"},
        {3, 5, 4, "0"},
        {3, 5, -1, "0"},
    };
    PokerPersonality p;
    Load(p, 3);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << "/" << c.players << "/" << c.mood);
        // Without this an assertion logged by an earlier case could satisfy the check below.
        asserts.Clear();
        p.SetMood(c.mood);
        EXPECT_EQ(p.GetTxOwnUse(c.strength, c.players), 0.0);
        EXPECT_TRUE(asserts.Contains(c.assertion));
    }
}

TEST_F(PersonalityTest, ExpectedWinTables) {
    // One entry per strategy, at s - 1, in thousandths: 85 means 8.5 wins in a hundred. Index 31
    // is the last in the draw table and 68 the last in the lowball one.
    const short drawIndex31[10] = {85, 65, 105, 55, 75, 45, 85, 100, 85, 85};
    const short lowballIndex68[10] = {5, 2, 6, 2, 6, 1, 6, 5, 5, 6};
    for (int s = 1; s <= 10; ++s) {
        // Whatever the mood.
        PokerPersonality p;
        Load(p, s, 3);
        EXPECT_EQ(p.GetDrawExpectedWin(28), 1000) << s;
        EXPECT_EQ(p.GetLowballExpectedWin(41), 1000) << s;
        EXPECT_EQ(p.GetDrawExpectedWin(0), 24) << s;
        EXPECT_EQ(p.GetLowballExpectedWin(68), lowballIndex68[s - 1]) << s;
        EXPECT_EQ(p.GetDrawExpectedWin(31), drawIndex31[s - 1]) << s;
    }
    // Strategies 2 and 7 think a lone pair wins a hundredth less often.
    PokerPersonality typical, wary2, wary7;
    Load(typical, 1);
    Load(wary2, 2);
    Load(wary7, 7);
    // Indices 5 to 17 are the thirteen lone pairs, one for each rank.
    for (short i = 5; i <= 17; ++i) {
        EXPECT_EQ(wary2.GetDrawExpectedWin(i), typical.GetDrawExpectedWin(i) - 10) << i;
        EXPECT_EQ(wary7.GetDrawExpectedWin(i), typical.GetDrawExpectedWin(i) - 10) << i;
    }
    EXPECT_TRUE(asserts.Lines().empty());
}

TEST_F(PersonalityTest, ExpectedWinOutsideItsTableIsNothing) {
    PokerPersonality p;
    Load(p, 1);
    const short bad[] = {-1, -32768, 32, 69, 32767};
    for (short i : bad) {
        SCOPED_TRACE(i);
        asserts.Clear();
        EXPECT_EQ(p.GetDrawExpectedWin(i), 0);
        EXPECT_TRUE(asserts.Contains(i < 0 ? "shHandIndex>=0" : "shHandIndex<PokerHand::DRAWNUMBEROFINDICES"));
        if (i >= 32 && i < 69) continue;  // still inside the lowball table
        asserts.Clear();
        EXPECT_EQ(p.GetLowballExpectedWin(i), 0);
        EXPECT_TRUE(asserts.Contains(i < 0 ? "shHandIndex>=0" : "shHandIndex<PokerHand::LOWBALLNUMBEROFINDICES"));
    }
    // The draw table ends at 31 even though the lowball one goes on.
    asserts.Clear();
    EXPECT_EQ(p.GetDrawExpectedWin(40), 0);
    EXPECT_EQ(p.GetLowballExpectedWin(40), 997);
}
