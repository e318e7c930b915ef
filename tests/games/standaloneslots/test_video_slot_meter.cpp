// The meter both machines share: conversions, betting from the meter or
// the bank, buying credits, cashing out at the bank's ceiling and the
// out-of-money check.

#include <gtest/gtest.h>

#include "VideoSlotTestSupport.h"
#include "casino/money/CreditLevels.h"
#include "support/log_capture.h"

namespace {

class VideoSlotMeterTest : public VideoSlotFixture {};

TEST_F(VideoSlotMeterTest, CreditsAndMoneyConvertExactly) {
    struct Case { int index; int64_t credits; int64_t cents; };
    const Case table[] = {
        {2, 7, 175},
        {10, 1999999, 99999950000},
        // A whole meter at $500 is its full worth, not a cut-off billion.
        {10, 2000000, 100000000000},
        {11, 999999, 99999900000},
        {0, 999999999, 4999999995},
        {3, 999999999, 99999999900},
    };
    for (const Case& c : table) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(VideoSlotCreditsToMoney(c.credits, c.index).Cents(), c.cents);
    }
    EXPECT_EQ(VideoSlotMoneyToCredits(M(3, 99), 2), 15);
    EXPECT_EQ(VideoSlotMoneyToCredits(M(3, 99), 4), 0);
    EXPECT_EQ(VideoSlotMoneyToCredits(M(1000000000), 0), 20000000000);
    EXPECT_EQ(VideoSlotMoneyToCredits(M(-5), 3), 0);
}

TEST_F(VideoSlotMeterTest, DenominationOutsideTheTwelveIsOneDollarWithOneLogLine) {
    for (int word : {-1, 12}) {
        SCOPED_TRACE(word);
        Bank(M(100), word);
        LogCapture log;
        RoadPizzaMachine m(host);
        EXPECT_EQ(m.Denomination(), kVideoSlotDollarDenomination);
        EXPECT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(m.CreditsToMoney(1), M(1));
        players.clear();
    }
    LogCapture log;
    EXPECT_EQ(VideoSlotCreditDollarValue(1), 0);
    EXPECT_EQ(VideoSlotCreditCentsValue(3), 0);
    EXPECT_EQ(VideoSlotCreditDollarValue(11), 1000);
    EXPECT_EQ(VideoSlotCreditCentsValue(2), 25);
}

TEST_F(VideoSlotMeterTest, InsertingIsCutToTheBankAndAFullMeter) {
    Bank(M(302), 4);
    ThreeWishesMachine m(host);
    m.InitGame();
    EXPECT_EQ(m.InsertAndShow(100), 60);
    EXPECT_EQ(BankNow(), M(2));
    EXPECT_EQ(players[0]->net, M(-300));
    players[0]->GetCasinoSettings().SetBank(M(1000));
    RunUntilWaiting(m);
    m.AddCredits(999999990 - m.Credits());
    EXPECT_EQ(m.InsertCredits(20), 9);
    EXPECT_EQ(m.Credits(), 999999999);
}

TEST_F(VideoSlotMeterTest, BettingTakesTheMeterFirstThenTheBank) {
    Bank(M(100));
    ThreeWishesMachine m(host);
    m.InitGame();
    // Bet Max at bet 1 with 1 credit: bet 2, meter empty, bank untouched.
    m.AddCredits(1);
    m.InstaBet(1);
    ASSERT_EQ(m.Bet(), 1);
    EXPECT_EQ(BankNow(), M(99));
    m.BetMaximum();
    EXPECT_EQ(m.Bet(), 2);
    EXPECT_EQ(m.Credits(), 0);
    EXPECT_EQ(BankNow(), M(99));
    // With the meter empty the bank pays the rest.
    m.BetMaximum();
    EXPECT_EQ(m.Bet(), 3);
    EXPECT_EQ(BankNow(), M(98));
    m.BetOne();
    EXPECT_EQ(m.Bet(), 3);
}

TEST_F(VideoSlotMeterTest, InstaBetBetsWhatASmallBankCovers) {
    Bank(M(1, 50));
    ThreeWishesMachine m(host);
    m.InitGame();
    m.BetMaximum();
    EXPECT_EQ(m.Bet(), 1);
    EXPECT_EQ(BankNow(), M(0, 50));
    m.BetOne();
    EXPECT_EQ(m.Bet(), 1);
}

TEST_F(VideoSlotMeterTest, CashOutPaysMeterAndBet) {
    Bank(M(100));
    ThreeWishesMachine m(host);
    m.InitGame();
    m.AddCredits(5);
    m.BetOne();
    m.BetOne();
    m.SetWinnings(0);
    m.CashOut();
    EXPECT_EQ(BankNow(), M(105));
    EXPECT_EQ(m.Credits(), 0);
    EXPECT_EQ(m.Bet(), 0);
    EXPECT_EQ(m.Winnings(), 0);
    EXPECT_EQ(seam.sounds.back(), kVideoSlotCashOutSound);
}

TEST_F(VideoSlotMeterTest, CashOutAtTheBankCeilingKeepsTheRestOnTheMeter) {
    Bank(M(kBankCeilingDollars - 10), 11);
    RoadPizzaMachine m(host);
    m.InitGame();
    m.AddCredits(3);
    LogCapture log;
    m.CashOut();
    // Not one $1000 credit fits under the ceiling: nothing moves, nothing is lost.
    EXPECT_EQ(m.Credits(), 3);
    EXPECT_EQ(BankNow(), M(kBankCeilingDollars - 10));
    EXPECT_EQ(players[0]->net, M(0));
    EXPECT_EQ(log.lines.size(), 1u);
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, "SID_ROADPIZZA_MAXCREDITS");
    // The bank takes the credits that fit below its ceiling.
    players.clear();
    Bank(M(kBankCeilingDollars - 1500), 11);
    RoadPizzaMachine d(host);
    d.InitGame();
    d.AddCredits(5);
    d.CashOut();
    EXPECT_EQ(BankNow(), M(kBankCeilingDollars - 500));
    EXPECT_EQ(d.Credits(), 4);
    EXPECT_EQ(players[0]->net, M(1000));
}

// Leaving with credits the bank cannot take: held for the player (in the
// profile's money-on-the-table record), told once, the meter left empty;
// the next cash-out with room in the bank pays them.
TEST_F(VideoSlotMeterTest, LeavingAtTheBankCeilingHoldsTheRestUntilTheBankHasRoom) {
    Bank(M(kBankCeilingDollars - 1500), 11);
    RoadPizzaMachine m(host);
    m.InitGame();
    m.AddCredits(5);
    m.LeaveMachine();
    EXPECT_EQ(BankNow(), M(kBankCeilingDollars - 500));
    EXPECT_EQ(m.Credits(), 0);
    EXPECT_EQ(m.TotalMoneyInMachine(), M(0));
    EXPECT_EQ(players[0]->GetHeldCents(), 400000);
    EXPECT_EQ(players[0]->GetTableStake().Cents(), 400000);
    EXPECT_TRUE(seam.messages.empty());  // the held notice says it, not the full meter's

    players[0]->SetBank(M(100));
    RoadPizzaMachine next(host);
    next.InitGame();
    next.CashOut();
    EXPECT_EQ(BankNow(), M(4100));
    EXPECT_EQ(players[0]->GetHeldCents(), 0);
    EXPECT_FALSE(players[0]->GetTableStake().Any());
}

TEST_F(VideoSlotMeterTest, AMeterPastItsTopIsCashedOutAfterTheMessage) {
    Bank(M(0), 0);
    RoadPizzaMachine m(host);
    m.InitGame();
    m.AddCredits(999999999);
    m.AddCredits(5);
    EXPECT_EQ(m.Credits(), 0);
    EXPECT_EQ(BankNow(), M(50000000, 20));
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].caption, "SID_ROADPIZZA");
}

TEST_F(VideoSlotMeterTest, OutOfMoneyOnlyWhenNotOneCreditIsLeftAnywhere) {
    struct Case { int index; Money bank; bool out; };
    const Case table[] = {{0, M(0, 4), true}, {1, M(0, 9), true}, {1, M(0, 10), false}, {4, M(4, 99), true},
                          {3, M(1), false}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.index);
        players.clear();
        Bank(c.bank, c.index);
        host.outOfMoney = 0;
        RoadPizzaMachine m(host);
        m.InitGame();
        EXPECT_EQ(host.outOfMoney, c.out ? 1 : 0);
        EXPECT_EQ(m.Buttons().betOne, !c.out);
        EXPECT_FALSE(m.Buttons().spin);
        EXPECT_FALSE(m.Buttons().cashOut);
    }
}

}  // namespace
