// The computer players' stakes and systems.

#include <gtest/gtest.h>

#include <set>

#include "RouletteTestSupport.h"
#include "games/roulette/RouletteAI.h"

class RouletteAIFixture : public RouletteFixture {
protected:
    CasinoPlayer& Computer(CIDEnum cid, Money bank = RM(1000)) {
        CasinoPlayer& p = Seat(1, bank, PLAYER_AI, cid);
        state->SetCurPlayerIndex(1, false);
        return p;
    }
    // The bets the seat holds, with their stakes.
    std::vector<std::pair<int, int>> Laid() {
        std::vector<std::pair<int, int>> v;
        for (int b = 0; b < kRouletteBets; ++b)
            if (int d = state->GetBet(b).GetBet(1, 0).dollars) v.push_back({b, d});
        return v;
    }
    void SetUp() override {
        RouletteFixture::SetUp();
        aiPtr = std::make_unique<RouletteAI>(*state);
    }
    std::unique_ptr<RouletteAI> aiPtr;
};

TEST_F(RouletteAIFixture, StraightUpStakeAtAFiveDollarTable) {
    CasinoPlayer& p = Computer(VINCENT);
    const int f = p.GetCharMultiplier();
    // 5 + 5f / (random(10) + 1): with f = 1 that is $10, $7, $6 or $5.
    std::set<int> expected;
    for (int r = 1; r <= 10; ++r) expected.insert(5 + 5 * f / r);
    std::set<int> seen;
    for (int i = 0; i < 300; ++i) seen.insert(aiPtr->FigureBestBet(7));
    EXPECT_EQ(seen, expected);
    // Capped by the bank and the maximum.
    p.SetBank(RM(6));
    for (int i = 0; i < 50; ++i) EXPECT_LE(aiPtr->FigureBestBet(7), 6);
    p.SetBank(RM(4));
    EXPECT_EQ(aiPtr->FigureBestBet(7), 0);
}

TEST_F(RouletteAIFixture, StreaksMoveTheProgressionStakes) {
    CasinoPlayer& p = Computer(VINCENT, RM(100000));
    const int f = p.GetCharMultiplier();
    seam.maxBet = 100000;
    // Same draws with and without a streak of 3: the difference is 3 f m.
    for (int bet : {40, 133, 134, 145, 148, 151}) {
        p.streak = 0;
        TheRandomGenerator().Seed(77);
        const int plain = aiPtr->FigureBestBet(bet);
        p.streak = 3;
        TheRandomGenerator().Seed(77);
        EXPECT_EQ(aiPtr->FigureBestBet(bet), plain + 3 * f * 5) << bet;
        p.streak = -3;
        TheRandomGenerator().Seed(77);
        EXPECT_EQ(aiPtr->FigureBestBet(bet), std::max(5, plain - 3 * f * 5)) << bet;
    }
}

TEST_F(RouletteAIFixture, NoLimitStakesGrowButStayWithinTheBank) {
    CasinoPlayer& p = Computer(VINCENT, RM(300));
    table.tableMaximum = 1000000000;
    seam.maxBet = 1000000000;
    int most = 0;
    for (int i = 0; i < 400; ++i) {
        const int s = aiPtr->FigureBestBet(7);
        EXPECT_LE(s, 300);
        most = std::max(most, s);
    }
    EXPECT_GT(most, 10);
    (void)p;
}

TEST_F(RouletteAIFixture, CharacterTwentyBetsEvenAndFourOfItsNumbers) {
    for (int round = 0; round < 30; ++round) {
        state->ResetForNewGame();
        CasinoPlayer& p = Computer(static_cast<CIDEnum>(20));
        p.SetBank(RM(1000));
        TheRandomGenerator().Seed(100 + round);
        aiPtr->PlaceBets(1);
        const auto laid = Laid();
        bool even = false;
        int numbers = 0;
        for (auto [bet, dollars] : laid) {
            if (bet == 152) even = true;
            else if (std::set<int>{2, 4, 12, 14, 22, 24, 32, 36}.count(bet)) ++numbers;
        }
        // One turn in ten is a plain even-money bet.
        if (laid.size() == 1) continue;
        EXPECT_TRUE(even);
        EXPECT_EQ(numbers, 4);
        EXPECT_EQ(laid.size(), 5u);
    }
}

TEST_F(RouletteAIFixture, CharacterNineteenNeverFlagsTheDozen) {
    for (int round = 0; round < 60; ++round) {
        state->ResetForNewGame();
        Computer(static_cast<CIDEnum>(19));
        aiPtr->PlaceBets(1);
        const auto laid = Laid();
        ASSERT_EQ(laid.size(), 1u);
        int flags = 0;
        for (const auto& e : state->betLines[1]) flags += e.flag;
        EXPECT_EQ(flags, laid[0].first == 148 ? 0 : 1) << laid[0].first;
    }
}

TEST_F(RouletteAIFixture, OddAndEvenSystemsEndWhenTheBankIsSpent) {
    // The bank covers only the even-money stake: the draws still end.
    for (int cid : {23, 26}) {
        state->ResetForNewGame();
        CasinoPlayer& p = Computer(static_cast<CIDEnum>(cid), RM(5));
        TheRandomGenerator().Seed(3);
        aiPtr->PlaceBets(1);
        EXPECT_LE(p.GetBankDollars(), 5);
    }
    // With money, four numbers of the system's parity.
    for (int cid : {23, 26}) {
        for (int seed = 0; seed < 10; ++seed) {
            state->ResetForNewGame();
            Computer(static_cast<CIDEnum>(cid), RM(1000));
            TheRandomGenerator().Seed(seed);
            aiPtr->PlaceBets(1);
            const auto laid = Laid();
            if (laid.size() == 1) continue;
            for (auto [bet, dollars] : laid)
                if (bet <= 36) { EXPECT_EQ(bet % 2, cid == 23 ? 1 : 0) << cid << " " << bet; }
        }
    }
}
