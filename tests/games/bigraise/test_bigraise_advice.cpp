// Which of ante and big raise the advice keeps, at its rows' edges; the
// hint mark's place per choice; and the computer players' bet sizes.

#include <gtest/gtest.h>

#include <string>

#include "BigRaiseTableSupport.h"
#include "games/bigraise/BigRaiseAIRules.h"
#include "games/bigraise/BigRaiseGame.h"

namespace {

TEST(BigRaiseAdvice, RowBoundaries) {
    struct Case {
        int up;
        const char* cards;
        bool ante, bigRaise;
        const char* key;
    };
    const Case cases[] = {
        {5, "Qc3d", false, true, "SID_BIGRAISE_STRATEGY_SIX"},
        {5, "Jc6d", true, false, "SID_BIGRAISE_STRATEGY_RISK_ANTE"},
        {5, "Jc7d", false, true, "SID_BIGRAISE_STRATEGY_SIX"},
        {7, "Jc7d", true, false, "SID_BIGRAISE_STRATEGY_RISK_ANTE"},
        {7, "Jc8d", false, true, "SID_BIGRAISE_STRATEGY_SEVEN"},
        {8, "Ac8d", true, false, "SID_BIGRAISE_STRATEGY_EIGHT_EXCEPTION"},
        {8, "Ac7d", false, true, "SID_BIGRAISE_STRATEGY_EIGHT"},
        {9, "Kc9d", true, false, "SID_BIGRAISE_STRATEGY_NINE_EXCEPTION"},
        {9, "Jc6d", true, false, "SID_BIGRAISE_STRATEGY_RISK_ANTE"},
        {10, "Tc8d", false, true, "SID_BIGRAISE_STRATEGY_TEN"},
        {10, "Tc7d", true, false, "SID_BIGRAISE_STRATEGY_RISK_ANTE"},
        {11, "Jc7d", false, true, "SID_BIGRAISE_STRATEGY_JACK"},
        {12, "Qc8d", false, true, "SID_BIGRAISE_STRATEGY_QUEEN"},
        {12, "Qc7d", true, false, "SID_BIGRAISE_STRATEGY_RISK_ANTE"},
        {12, "2c2d", true, true, "SID_BIGRAISE_STRATEGY_ALL_IN"},
        {2, "7c7d", true, true, "SID_BIGRAISE_STRATEGY_ALL_IN"},
        {13, "3c7d", true, true, "SID_BIGRAISE_STRATEGY_ALL_IN_REQUIRED"},
        {14, "AcAd", true, true, "SID_BIGRAISE_STRATEGY_ALL_IN_REQUIRED"},
    };
    for (const Case& c : cases) {
        const auto cards = BrCards(c.cards);
        const BigRaiseAdvice a = GetBigRaiseAdvice(c.up, cards[0], cards[1]);
        EXPECT_EQ(a.riskAnte, c.ante) << c.up << " " << c.cards;
        EXPECT_EQ(a.riskBigRaise, c.bigRaise) << c.up << " " << c.cards;
        EXPECT_STREQ(a.key, c.key) << c.up << " " << c.cards;
    }
}

class BigRaiseAdviceTableTest : public BigRaiseTableTest {
protected:
    void SetUp() override {
        BigRaiseTableTest::SetUp();
        seats.Seat(0, 500);
        state->Init();
        state->ResetForNewGame();
        game = std::make_unique<BigRaiseGame>(*state, stage);
    }
    void TearDown() override {
        game.reset();
        BigRaiseTableTest::TearDown();
    }
    StudRecordingStage stage;
    std::unique_ptr<BigRaiseGame> game;
};

TEST_F(BigRaiseAdviceTableTest, TheHintMarksTheAdvisedButton) {
    Stake(0, kBigRaiseAnteBet, 10);
    Stake(0, kBigRaiseBigRaiseBet, 30);
    stage.tutorial = true;
    stage.actionDialog = true;
    state->SetCurPlayerIndex(0, false);
    struct Case {
        const char* dealer;
        const char* cards;
        int hint;
    };
    // Button 0 the ante alone, 1 the big raise alone, 2 both.
    const Case cases[] = {{"2c3d5h", "Jc6d", 0}, {"2c3d5h", "Qc3d", 1}, {"2c3dQh", "4c4d", 2}, {"2c3dAh", "4c9d", 2}};
    for (const Case& c : cases) {
        stage.log.clear();
        Hand(0, c.cards);
        Dealer(c.dealer);
        game->DoHint();
        ASSERT_FALSE(stage.log.empty());
        EXPECT_EQ(stage.log.back(), "hint " + std::to_string(c.hint)) << c.cards;
    }
    // Outside the tutorial no mark.
    stage.tutorial = false;
    stage.log.clear();
    game->DoHint();
    EXPECT_TRUE(stage.log.empty());
}

TEST(BigRaiseComputerBets, SizesFromTheTableAndTheStanding) {
    struct Case {
        int minBet, maxBet, bank, multiplier, streak;
    };
    BigRaiseSeatBetting seat;
    seat.minBet = 5;
    seat.maxBet = 1000;
    seat.bankDollars = 5000;
    seat.charMultiplier = 1;
    seat.winStreak = 0;
    // Every draw of a, b and c: the ante is 5, 10 or 15, the big raise three antes.
    bool seen[16] = {};
    for (int a = 0; a < 5; ++a)
        for (int b = 0; b < 5; ++b)
            for (int c = 0; c < 5; ++c) {
                const int draws[3] = {a, b, c};
                int next = 0;
                const int ante = BigRaiseNonTournamentAnte(seat, [&](int) { return draws[next++ % 3]; });
                ASSERT_TRUE(ante == 5 || ante == 10 || ante == 15) << ante;
                seen[ante] = true;
                EXPECT_EQ(BigRaiseBigRaiseBet(seat, ante), 3 * ante);
            }
    EXPECT_TRUE(seen[5] && seen[10] && seen[15]);
    // Forty behind on the last hand at a minimum of ten: the ante is fifty.
    seat.minBet = 10;
    seat.bankDollars = 960;
    BigRaiseTournamentStanding standing;
    standing.length = 25;
    standing.hand = 25;
    standing.highestBank = 1000;
    EXPECT_EQ(BigRaiseTournamentAnte(seat, standing, [](int) { return 0; }), 50);
    // Three times in ten no bonus; a bank short of the minimum bets nothing.
    EXPECT_EQ(BigRaiseBonusBet(seat, [](int n) { return n == 10 ? 7 : 0; }), 0);
    seat.bankDollars = 5;
    EXPECT_EQ(BigRaiseNonTournamentAnte(seat, [](int) { return 0; }), 0);
    EXPECT_EQ(BigRaiseBigRaiseBet(seat, 0), 0);
    EXPECT_EQ(BigRaiseRoundUpToFive(11), 15);
    EXPECT_EQ(BigRaiseRoundUpToFive(10), 10);
}

}  // namespace
