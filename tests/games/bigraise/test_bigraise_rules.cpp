// Big Raise's rules at the table: the dealer's up card, the decision and
// the bets it hands back, the chips on the three circles, the bonus table
// and the settlement in banks and nets.

#include <gtest/gtest.h>

#include "BigRaiseTableSupport.h"
#include "games/stud/TableHandRanking.h"

namespace {

class BigRaiseRulesTest : public BigRaiseTableTest {
protected:
    void SetUp() override {
        BigRaiseTableTest::SetUp();
        seats.Seat(0, 1000);
        state->Init();
        state->ResetForNewGame();
    }
};

TEST_F(BigRaiseRulesTest, TheUpCardChangesTheDealersHand) {
    struct Case {
        const char* dealt;
        int upRank, upSlot;
        int cardsLeft;
        const char* community;
        int dealerValue;  // of its best five
    };
    const Case cases[] = {
        // A seven is taken away: nothing shows; the two hidden cards play.
        {"2c9d7h", 7, -1, 2, "KsQs3h", TABLE_HAND_HIGH_CARD},
        // A queen replaces the second card and shows there.
        {"5c9dQh", 12, 1, 2, "QsJd3h", TABLE_HAND_PAIR},
        // An ace stays: the best five of six (here the nines and the aces).
        {"9c9dAh", 14, 2, 3, "As5d3h", TABLE_HAND_TWO_PAIR},
        // An ace up with A-2-3-4-5-6 plays the six-high straight.
        {"2c6dAh", 14, 2, 3, "3s4d5h", TABLE_HAND_STRAIGHT},
    };
    for (const Case& c : cases) {
        state->ResetForNewGame();
        state->Init();
        state->ResetForNewGame();
        Dealer(c.dealt);
        EXPECT_EQ(state->GetUpCardRank(), c.upRank) << c.dealt;
        EXPECT_EQ(state->GetUpCardSlot(), c.upSlot) << c.dealt;
        EXPECT_EQ(state->GetNumCardsPlayerHasInHand(kStudDealerSeat), c.cardsLeft) << c.dealt;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(state->ShowsCardFaceUp(kStudDealerSeat, i), i == c.upSlot) << c.dealt << " slot " << i;
        if (c.upSlot >= 0) {
            EXPECT_EQ(GetRank(state->GetPlayerCard(kStudDealerSeat, c.upSlot)), c.upRank);
        }
        Community(c.community);
        EXPECT_EQ(state->GetHandValue(kStudDealerSeat), c.dealerValue) << c.dealt;
    }
    // With the six-high straight, a seat's 2-3-4-5-6 ties it; a wheel loses.
    Hand(0, "6c2h");
    EXPECT_EQ(state->GetHandResult(0), TABLE_RESULT_TIE);
    Hand(0, "Ac2h");
    EXPECT_EQ(state->GetHandResult(0), TABLE_RESULT_SECOND_WINS);
}

TEST_F(BigRaiseRulesTest, TheDecisionHandsBackTheBetNotRisked) {
    struct Case {
        int choice;
        int bankAfterDecision;  // from 1000 with ante 10 and big raise 30 on the table
        int anteResult, raiseResult;
    };
    const Case cases[] = {
        {kBigRaiseRiskAnte, 990, kStudBetUnsettled, kBigRaiseBetReturned},
        {kBigRaiseRiskBigRaise, 970, kBigRaiseBetReturned, kStudBetUnsettled},
        {kBigRaiseAllIn, 960, kStudBetUnsettled, kStudBetUnsettled},
    };
    for (const Case& c : cases) {
        state->ResetForNewGame();
        state->GetPlayer(0)->SetBank(Money{1000, 0});
        Stake(0, kBigRaiseAnteBet, 10);
        Stake(0, kBigRaiseBigRaiseBet, 30);
        state->ApplyDecision(0, c.choice);
        EXPECT_EQ(state->GetPlayer(0)->GetBankDollars(), c.bankAfterDecision) << c.choice;
        EXPECT_EQ(state->GetBetResult(kBigRaiseAnteBet), c.anteResult) << c.choice;
        EXPECT_EQ(state->GetBetResult(kBigRaiseBigRaiseBet), c.raiseResult) << c.choice;
        EXPECT_EQ(state->RisksAnte(0), BigRaiseChoiceRisksAnte(c.choice));
        EXPECT_EQ(state->RisksBigRaise(0), BigRaiseChoiceRisksBigRaise(c.choice));
        // Nothing of a returned bet reaches the net.
        EXPECT_EQ(LastNet(0).Cents(), 0);
    }
}

TEST_F(BigRaiseRulesTest, TheBigRaiseStaysBetweenOneAndThreeAntes) {
    CasinoPlayer* p = state->GetPlayer(0);
    // No ante: no big raise.
    Stake(0, kBigRaiseBigRaiseBet, 25);
    EXPECT_EQ(state->GetStake(0, kBigRaiseBigRaiseBet).dollars, 0);
    Stake(0, kBigRaiseAnteBet, 10);
    // More than three antes is cut to three, less than one raised to one.
    Stake(0, kBigRaiseBigRaiseBet, 50);
    EXPECT_EQ(state->GetStake(0, kBigRaiseBigRaiseBet).dollars, 30);
    state->ReturnBetsToPlayer(0);
    Stake(0, kBigRaiseAnteBet, 10);
    Stake(0, kBigRaiseBigRaiseBet, 5);
    EXPECT_EQ(state->GetStake(0, kBigRaiseBigRaiseBet).dollars, 10);
    EXPECT_EQ(p->GetBankDollars(), 980);
    // A change of the ante hands the whole big raise back.
    Stake(0, kBigRaiseAnteBet, 5);
    EXPECT_EQ(state->GetStake(0, kBigRaiseAnteBet).dollars, 15);
    EXPECT_EQ(state->GetStake(0, kBigRaiseBigRaiseBet).dollars, 0);
    EXPECT_EQ(p->GetBankDollars(), 985);
    // Taking chips off below the minimum takes the whole bet; a big raise
    // under the ante goes whole too.
    Stake(0, kBigRaiseBigRaiseBet, 45);
    Stake(0, kBigRaiseBigRaiseBet, -35);
    EXPECT_EQ(state->GetStake(0, kBigRaiseBigRaiseBet).dollars, 0);
    Stake(0, kBigRaiseAnteBet, -12);
    EXPECT_EQ(state->GetStake(0, kBigRaiseAnteBet).dollars, 0);
    EXPECT_EQ(p->GetBankDollars(), 1000);

    // The pure rule with a bank that limits it.
    EXPECT_EQ(AdjustBigRaiseChip(kBigRaiseBigRaiseBet, 100, 0, 20, 0, 5, 35), 35);
    EXPECT_EQ(AdjustBigRaiseChip(kBigRaiseBigRaiseBet, 100, 0, 20, 0, 5, 15), 0);
    EXPECT_EQ(AdjustBigRaiseChip(kBigRaiseBonusBet, 1, 0, 0, 0, 5, 100), 5);
}

// A chip under the table minimum on an empty circle goes down as the
// minimum, and the minimum becomes the chosen chip, so the rack's Bet shows
// what was placed (as at the other tables); a chip that needs no raising
// leaves the choice alone.
TEST_F(BigRaiseRulesTest, AChipRaisedToTheMinimumSelectsTheMinimum) {
    CasinoPlayer* p = state->GetPlayer(0);
    state->SetCurPlayerIndex(0, true);
    struct Case {
        int kind, chosen, placed, chosenAfter;
    };
    const Case cases[] = {
        {kBigRaiseBonusBet, 1, 5, 5},
        {kBigRaiseAnteBet, 2, 5, 5},
        {kBigRaiseBonusBet, 10, 10, 10},
    };
    for (const Case& c : cases) {
        state->ReturnBetsToPlayer(0);
        p->SetBetToBePlaced(Money{c.chosen, 0});
        Money click{0, 0};
        state->GetBet(0, c.kind).AddToBet(click, 0, true);
        EXPECT_EQ(state->GetStake(0, c.kind).dollars, c.placed) << c.kind << " " << c.chosen;
        EXPECT_EQ(p->GetDollarBetToBePlaced(), c.chosenAfter) << c.kind << " " << c.chosen;
        EXPECT_EQ(p->GetBankDollars(), 1000 - c.placed);
    }
    state->ReturnBetsToPlayer(0);
    state->SetCurPlayerIndex(-1, false);
}

TEST_F(BigRaiseRulesTest, TheBonusTable) {
    struct Case {
        const char* cards;  // the seat's two, then the community's three
        bool wins;
        int odds;
    };
    const Case cases[] = {
        {"7c7dKs4h2c", false, 0},  {"8c8dKs4h2c", true, 1},  {"8c9dKsKh9c", true, 3},   {"8c8d8sKh2c", true, 7},
        {"5c6d7s8h9c", true, 10},  {"2h6h9hJhKh", true, 15}, {"8c8d8sKhKc", true, 20},  {"8c8d8s8hKc", true, 30},
        {"5h6h7h8h9h", true, 40},  {"AhKhQhJhTh", true, 50}, {"AcKdQs4h2c", false, 0},
    };
    for (const Case& c : cases) {
        const auto cards = BrCards(c.cards);
        EXPECT_EQ(BigRaiseWinsBonus(cards.data()), c.wins) << c.cards;
        EXPECT_EQ(c.wins ? BigRaiseBonusOdds(GetHandValue(cards.data(), 5, false)) : 0, c.odds) << c.cards;
    }
}

TEST_F(BigRaiseRulesTest, SettlingASeat) {
    struct Case {
        const char* what;
        const char* player;
        const char* dealer;
        const char* community;
        int bonus, ante, raise;
        int choice;
        int bankAfter;  // from 1000
        int netAfter;
        int anteCircle, raiseCircle, bonusCircle;
    };
    const Case cases[] = {
        {"7-7 loses the bonus", "7c7d", "2c3dKs", "Jd9h4c", 10, 0, 0, -1, 990, -10, 0, 0, 0},
        // Only the win goes to the net; stake and win to the bank.
        {"8-8 pays the bonus one to one", "8c8d", "2c3d5s", "Jd9h4c", 10, 0, 0, -1, 1010, 10, 0, 0, 20},
        {"two pair pays three", "Jc9d", "2c3d5s", "Jd9h4c", 10, 0, 0, -1, 1030, 30, 0, 0, 40},
        // A straight flush beating the dealer: 40 and 1 on the risked ante.
        {"straight flush on the ante", "5h6h", "2c3dQs", "7h8h9h", 0, 10, 30, kBigRaiseRiskAnte, 1410, 410, 420, 0, 0},
        // A royal on the big raise alone: the ante went back at the decision.
        {"royal on the big raise", "AhKh", "2c3dQs", "QhJhTh", 0, 10, 30, kBigRaiseRiskBigRaise, 2530, 1530, 0, 1560,
         0},
        {"a tie pushes both", "Kc9d", "Kd9c2s", "9hJsQd", 0, 10, 20, kBigRaiseAllIn, 1000, 0, 10, 20, 0},
        {"all in beaten", "3c4d", "KdQc2s", "9hJs7d", 0, 10, 20, kBigRaiseAllIn, 970, -30, 0, 0, 0},
    };
    for (const Case& c : cases) {
        state->ResetForNewGame();
        CasinoPlayer* p = state->GetPlayer(0);
        p->SetBank(Money{1000, 0});
        p->SetLastNet(Money{0, 0});
        p->streak = 0;
        p->bHasBet = 1;
        Hand(0, c.player);
        Dealer(c.dealer);
        if (c.bonus) Stake(0, kBigRaiseBonusBet, c.bonus);
        if (c.ante) Stake(0, kBigRaiseAnteBet, c.ante);
        if (c.raise) Stake(0, kBigRaiseBigRaiseBet, c.raise);
        if (c.choice >= 0) state->ApplyDecision(0, c.choice);
        Community(c.community);
        state->Payout(0);
        EXPECT_EQ(p->GetBankDollars(), c.bankAfter) << c.what;
        EXPECT_EQ(LastNet(0).dollars, c.netAfter) << c.what;
        EXPECT_EQ(state->GetStake(0, kBigRaiseAnteBet).dollars, c.anteCircle) << c.what;
        EXPECT_EQ(state->GetStake(0, kBigRaiseBigRaiseBet).dollars, c.raiseCircle) << c.what;
        EXPECT_EQ(state->GetStake(0, kBigRaiseBonusBet).dollars, c.bonusCircle) << c.what;
    }
}

TEST_F(BigRaiseRulesTest, ABankAtItsCeilingSettlesThroughTheCappedCredit) {
    CasinoPlayer* p = state->GetPlayer(0);
    p->SetBank(Money{999999995, 0});
    p->bHasBet = 1;
    Hand(0, "8c8d");
    Dealer("2c3d5s");
    Stake(0, kBigRaiseBonusBet, 10);
    Stake(0, kBigRaiseAnteBet, 10);
    Stake(0, kBigRaiseBigRaiseBet, 10);
    // The big raise handed back lands in the bank, not lost.
    state->ApplyDecision(0, kBigRaiseRiskAnte);
    EXPECT_EQ(state->GetStake(0, kBigRaiseBigRaiseBet).dollars, 0);
    EXPECT_EQ(p->GetBankDollars(), 999999975);
    Community("Jd9h4c");
    state->Payout(0);
    // Every bet is settled; the last win takes the bank over the casino's
    // ceiling, which replaces it with a new one.
    EXPECT_EQ(p->GetBankDollars(), 1000000);
    EXPECT_EQ(state->GetBetResult(kBigRaiseBonusBet), kStudBetWins);
    EXPECT_EQ(state->GetBetResult(kBigRaiseAnteBet), kStudBetWins);
}

}  // namespace
