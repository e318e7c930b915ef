/*
 * Pins down how a computer seat picks and sizes its bet. The rules themselves are plain functions
 * of numbers already drawn, so they are checked over whole ranges or against worked cases. The
 * calls that draw for themselves are checked by replay: the test seeds the shared generator, takes
 * the draws by hand, seeds it again and expects the same answer as the plain function gives. That
 * makes the order of the draws part of what is tested.
 */
#include <gtest/gtest.h>

#include "BaccaratTestSupport.h"
#include "games/baccarat/BaccaratAI.h"

namespace {

class BaccaratAITest : public BaccaratFixture {
protected:
    CasinoPlayer& Computer(int seat, int cid, int bankDollars, int streak) {
        CasinoPlayer& p = Seat(seat, BM(bankDollars), PLAYER_AI);
        p.SetAIID(static_cast<CIDEnum>(cid));
        p.streak = streak;
        return p;
    }
};

TEST(BaccaratAIBetKindTest, EveryPairOfDrawsGivesTheDocumentedShares) {
    int tie = 0, banker = 0, player = 0;
    for (int first = 0; first <= 100; ++first)
        for (int second = 0; second <= 100; ++second) switch (BaccaratAIBetKind(first, second)) {
                case kBaccaratTieBet: ++tie; break;
                case kBaccaratBankerBet: ++banker; break;
                case kBaccaratPlayerBet: ++player; break;
            }
    // A first draw of 90 to 100 gives a tie whatever the second is: 11 × 101 = 1111 pairs. The
    // other 90 first draws split the 101 second draws 51 to 50, and 1111 + 4590 + 4500 makes up
    // all 10201 pairs.
    EXPECT_EQ(tie, 11 * 101);
    EXPECT_EQ(banker, 90 * 51);
    EXPECT_EQ(player, 90 * 50);
}

TEST(BaccaratAIBetKindTest, ChoiceDrawsTheSecondNumberOnlyWithoutATie) {
    int ties = 0;
    for (int seed = 1; seed <= 300; ++seed) {
        TheRandomGenerator().Seed(seed);
        const int first = random(0, 100);
        const int second = first > 89 ? -1 : random(0, 100);
        const int next = random(1000);
        TheRandomGenerator().Seed(seed);
        const BaccaratBetKind kind = BaccaratAI::ChooseBetKind();
        EXPECT_EQ(kind, BaccaratAIBetKind(first, second)) << seed;
        EXPECT_EQ(random(1000), next) << "the choice used a different number of draws, seed " << seed;
        if (kind == kBaccaratTieBet) ++ties;
    }
    EXPECT_GT(ties, 10);
    EXPECT_LT(ties, 60);
}

TEST(BaccaratAIStakeTest, CharacterOfMultiplierOneRaisesOnlyWhenTheSecondDrawIsZero) {
    int raised = 0;
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            for (int c = 1; c <= 5; ++c) {
                // With multiplier 1 the integer division 1 ÷ (b + 1) is 0 for every b above 0, so
                // the sum is 0 and the minimum lifts it to 5. The streak of 0 leaves c without
                // effect.
                const int bet = BaccaratAIStake(5, 1000, 10000, 0, 1, a, b, c);
                EXPECT_EQ(bet, b == 0 ? 5 * (a + 1) : 5) << a << b << c;
                if (b == 0) ++raised;
            }
    EXPECT_EQ(raised, 25);  // one time in five
}

TEST(BaccaratAIStakeTest, FormulaAndLimits) {
    struct Case {
        int min, max, bank, streak, m, a, b, c, want;
    };
    // The order of the limits shows in the row with a bank of 10: 25 is lowered to 10, then raised
    // to the minimum of 25, above the bank. The row with streak -4 comes to 10 - 200 = -190 before
    // the minimum lifts it to 5.
    const Case cases[] = {
        // min × (a + 1) × (m ÷ (b + 1)) + s × min × (m ÷ c), integer divisions.
        {5, 1000, 10000, 0, 10, 2, 2, 3, 5 * 3 * 3},
        {5, 1000, 10000, 2, 10, 2, 2, 3, 45 + 2 * 5 * 3},
        {5, 1000, 10000, -1, 8, 4, 0, 1, 5 * 5 * 8 - 5 * 8},
        {10, 1000, 10000, 3, 6, 1, 3, 4, 10 * 2 * 1 + 3 * 10 * 1},
        // Lowered to the maximum, then the bank, then raised to the minimum.
        {5, 100, 10000, 4, 10, 4, 0, 1, 100},
        {5, 1000, 37, 4, 10, 4, 0, 1, 37},
        {5, 1000, 10000, -4, 10, 0, 4, 1, 5},
        {25, 1000, 10, 0, 1, 0, 0, 1, 25},
        // A huge minimum must not overflow on the way.
        {200000000, 2000000000, 2000000000, 0, 10, 4, 0, 1, 2000000000},
    };
    for (const Case& k : cases)
        EXPECT_EQ(BaccaratAIStake(k.min, k.max, k.bank, k.streak, k.m, k.a, k.b, k.c), k.want)
            << k.min << " " << k.streak << " " << k.m << " " << k.a << k.b << k.c;
}

TEST(BaccaratAIStakeTest, MultipliersByCharacter) {
    const int want[] = {8, 10, 2, 1, 5, 5, 8, 4, 6, 10};
    for (int cid = 19; cid <= 28; ++cid) EXPECT_EQ(BaccaratCharMultiplier(cid), want[cid - 19]) << cid;
    EXPECT_EQ(BaccaratCharMultiplier(18), 1);
    EXPECT_EQ(BaccaratCharMultiplier(29), 1);
}

TEST_F(BaccaratAITest, GetBetDrawsThreeNumbersForTheSeatsCharacterAndStreak) {
    BaccaratAI ai(*state);
    Computer(1, 26, 5000, 2);
    EXPECT_EQ(ai.GetCharMultiplier(1), 4);
    EXPECT_EQ(ai.GetTournamentBet(3), 0);  // an empty seat
    for (int seed = 1; seed <= 50; ++seed) {
        TheRandomGenerator().Seed(seed);
        // Separate declarators are evaluated left to right, which fixes the order of the draws.
        // The last is shifted to 1 to 5 because it is a divisor.
        const int a = random(5), b = random(5), c = random(5) + 1;
        TheRandomGenerator().Seed(seed);
        EXPECT_EQ(ai.GetBet(1), BaccaratAIStake(5, 1000, 5000, 2, 4, a, b, c)) << seed;
    }
}

TEST_F(BaccaratAITest, LongLosingStreakIsRedrawnAndNeverBetsBelowTheMinimum) {
    BaccaratAI ai(*state);
    CasinoPlayer& p = Computer(2, 19, 5000, -7);
    for (int seed = 1; seed <= 50; ++seed) {
        TheRandomGenerator().Seed(seed);
        // The replacement streak, -1 to -5, is drawn before the three stake numbers, so a long
        // losing streak costs four draws instead of three.
        const int s = -(random(5) + 1);
        EXPECT_GE(s, -5);
        const int a = random(5), b = random(5), c = random(5) + 1;
        TheRandomGenerator().Seed(seed);
        const int bet = ai.GetNonTournamentBet(2);
        EXPECT_EQ(bet, BaccaratAIStake(5, 1000, 5000, s, 8, a, b, c)) << seed;
        EXPECT_GE(bet, 5);
        EXPECT_LE(bet, 1000);
    }
    EXPECT_EQ(p.streak, -7);  // the seat's own counter is left alone

    // A streak of -4 is not redrawn: with multiplier 8 and c = 1 it reaches
    // the minimum floor for most draws, never under it.
    p.streak = -4;
    // The streak takes off 4 × 5 × 8 = 160 when c is 1. The first term is at most 5 × 5 × 8 = 200
    // with b = 0 and 100 with b = 1, which would end at -60 without the floor.
    for (int seed = 1; seed <= 50; ++seed) {
        TheRandomGenerator().Seed(seed);
        EXPECT_GE(ai.GetBet(2), 5);
    }
}

}  // namespace
