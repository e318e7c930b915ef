// A stud bet's circle: who may put chips on it, and settling it in Money
// with the streak, the comeback mark, the caps and a bank at its ceiling.

#include <gtest/gtest.h>

#include "StudTestSupport.h"
#include "StudToyStateFixture.h"
#include "casino/money/BankOperation.h"
#include "StudToyGame.h"

namespace {

class StudBetTest : public StudToyStateFixture {
protected:
    StudBetTest() : StudToyStateFixture(11) {}
    Money LastNet(CasinoPlayer& p) {
        Money m{0, 0};
        p.GetLastNet(m);
        return m;
    }
};

}  // namespace

TEST_F(StudBetTest, OnlyTheBettingHumansOwnCirclesTakeChips) {
    CasinoPlayer& kim = seats.Seat(0, 500);
    seats.Seat(1, 500, PLAYER_AI);
    state->Init();
    // With three bets a seat, flat index 5 is 1 * 3 + 2: seat 1, kind 2.
    EXPECT_EQ(state->GetBet(5).Seat(), 1);
    EXPECT_EQ(state->GetBet(5).Kind(), 2);
    state->SetCurPlayerIndex(0, true);
    EXPECT_TRUE(state->GetBet(0, 1).CanPlaceABet());
    EXPECT_TRUE(state->GetBet(0, 2).CanPlaceABet());
    EXPECT_FALSE(state->GetBet(0, 0).CanPlaceABet());  // the game places the play bet
    EXPECT_FALSE(state->GetBet(1, 1).CanPlaceABet());
    // Once the seat is marked as having bet, its own ante circle closes too, though it is still
    // the current seat.
    kim.bHasBet = 1;
    EXPECT_FALSE(state->GetBet(0, 1).CanPlaceABet());
    state->SetCurPlayerIndex(1, false);
    EXPECT_FALSE(state->GetBet(1, 1).CanPlaceABet());  // a computer seat
    state->SetCurPlayerIndex(-1, false);
    EXPECT_FALSE(state->GetBet(0, 1).CanPlaceABet());
}

TEST_F(StudBetTest, SettlingBooksBankNetsStreakAndResult) {
    CasinoPlayer& kim = seats.Seat(0, 1000);
    state->Init();
    struct Case {
        int result, num, den, stake;
        int bankAfter;   // from 1000 less the stake
        int64_t netCents;
        int streakBefore, streakAfter;
        bool comeback;
        int circleAfter;
    };
    // A win gives back stake and winnings: $5 at 3 to 2 makes 995 + 12.50 = 1007.50, and the
    // dollars fields read 1007 and 12 while the net keeps all 750 cents. A win after losses
    // restarts the streak at 1, and a loss after wins restarts it at -1. For the comeback mark, a
    // losing streak of -5 is enough and -4 is not.
    const Case cases[] = {
        {kStudBetWins, 1, 1, 10, 1010, 1000, 2, 3, false, 10 + 10},
        {kStudBetWins, 40, 1, 10, 1400, 40000, -5, 1, true, 410},
        {kStudBetWins, 40, 1, 10, 1400, 40000, -4, 1, false, 410},
        {kStudBetWins, 3, 2, 5, 1007, 750, 0, 1, false, 12},  // $7.50 winnings
        {kStudBetLoses, 1, 1, 10, 990, -1000, 3, -1, false, 0},
        {kStudBetLoses, 1, 1, 10, 990, -1000, -2, -3, false, 0},
        {kStudBetPush, 1, 1, 10, 1000, 0, -2, -2, false, 10},
    };
    for (const Case& c : cases) {
        state->ResetForNewGame();
        kim.SetBank(Money{1000, 0});
        // Settlement adds to the last net, so it starts from zero in each case.
        kim.SetLastNet(Money{0, 0});
        kim.streak = c.streakBefore;
        seats.Stake(*state, 0, 1, c.stake);
        state->GetBet(0, 1).Payout(0, c.result, c.num, c.den);
        const Money bank = kim.GetBank();
        EXPECT_EQ(bank.dollars, c.bankAfter) << c.result << " " << c.num;
        EXPECT_EQ(LastNet(kim).Cents(), c.netCents) << c.result << " " << c.num;
        EXPECT_EQ(kim.streak, c.streakAfter) << c.result << " " << c.num;
        EXPECT_EQ(state->comeback[0] != 0, c.comeback) << c.streakBefore;
        EXPECT_EQ(state->GetStake(0, 1).dollars, c.circleAfter) << c.result << " " << c.num;
        EXPECT_EQ(state->GetBetResult(1), c.result);
    }
    // An empty circle settles nothing.
    state->ResetForNewGame();
    state->GetBet(0, 2).Payout(0, kStudBetWins);
    EXPECT_EQ(state->GetBetResult(2), kStudBetUnsettled);
}

TEST_F(StudBetTest, ABankAtItsCeilingStillSettlesAndTheNetBooksWhatItTook) {
    CasinoPlayer& kim = seats.Seat(0, 0);
    state->Init();
    kim.SetBank(Money{999999990, 0});
    seats.Stake(*state, 0, 1, 10);  // bank 999,999,980
    kim.SetLastNet(Money{0, 0});
    {
        // The scope holds back the casino's bank reset until the settlement is complete, so the
        // checks inside still see the full bank. Only $20 of the $50 fits, and less the $10 stake
        // that books a net of $10 instead of $40.
        BankOperation settlement;
        state->GetBet(0, 1).Payout(0, kStudBetWins, 4, 1);  // 50 back, room for 20
        EXPECT_EQ(kim.GetBank(), (Money{1000000000, 0}));
        EXPECT_EQ(LastNet(kim), (Money{10, 0}));
        EXPECT_EQ(kim.streak, 1);
        EXPECT_EQ(state->GetBetResult(1), kStudBetWins);
    }
    // The casino then replaces the bank and says so; the net stays as booked.
    EXPECT_EQ(seats.seam.resets, (std::vector<int>{0}));
    EXPECT_EQ(kim.GetBank(), (Money{1000000, 0}));
}

TEST_F(StudBetTest, WinningsAndPaymentsAreCappedAtABillion) {
    // Forty times 500 million would be 20 billion, so the cap decides. Ten dollars at 1 to 3 drops
    // the fraction of a cent, and a zero denominator yields nothing instead of dividing.
    EXPECT_EQ(StudWinnings(Money{500000000, 0}, 40, 1), (Money{1000000000, 0}));
    EXPECT_EQ(StudWinnings(Money{10, 0}, 1, 3), (Money{3, 33}));
    EXPECT_EQ(StudWinnings(Money{10, 0}, 0, 1), (Money{0, 0}));
    EXPECT_EQ(StudWinnings(Money{10, 0}, 1, 0), (Money{0, 0}));
}

TEST_F(StudBetTest, ABonusIsPaidBesideTheStakeThenJoinsIt) {
    CasinoPlayer& kim = seats.Seat(0, 100);
    state->Init();
    seats.Stake(*state, 0, 1, 10);
    kim.SetLastNet(Money{0, 0});
    kim.streak = -2;
    // The bonus is 5 times the $10 stake and sits in the circle's second slot, apart from the
    // stake.
    EXPECT_EQ(state->GetBet(0, 1).PayBonus(0, 5), (Money{50, 0}));
    EXPECT_EQ(state->GetBet(0, 1).GetBet(0, 1), (Money{50, 0}));
    EXPECT_EQ(kim.streak, -2);  // a bonus leaves the streak alone
    // The win settles on the $10 alone, leaving $20 in the stake; merging then adds the $50 and
    // empties the second slot. The bank goes 100 - 10 + 50 + 20 = 160, and the net is 50 + 10 =
    // 60.
    state->GetBet(0, 1).Payout(0, kStudBetWins);
    state->GetBet(0, 1).MergeBonusIntoStake(0);
    EXPECT_EQ(state->GetStake(0, 1), (Money{70, 0}));
    EXPECT_EQ(state->GetBet(0, 1).GetBet(0, 1), (Money{0, 0}));
    EXPECT_EQ(kim.GetBankDollars(), 160);
    EXPECT_EQ(LastNet(kim), (Money{60, 0}));
}
