// Let It Ride's settlement at the table: every bet still on the table paid
// by the pay table, bets taken back left alone, the billion-dollar caps and
// the win streak, all through the state's own payout.

#include <gtest/gtest.h>

#include <string>

#include "LetItRideTableSupport.h"
#include "casino/money/BankOperation.h"
#include "games/stud/TableHandRanking.h"

namespace {

Money LirCash(int dollars) { return MakeMoney(dollars, 0); }

class LetItRideSettlementTest : public LetItRideTableTest {
protected:
    void SetUp() override {
        LetItRideTableTest::SetUp();
        kim = &seats.Seat(0, 0);
        seats.seam.maxBet = 5000000;
        state->Init();
    }

    // A fresh round for seat 0: `each` on all three bets from a bank of
    // `bank`, the five cards (own three, then the two community cards) and
    // both decisions (true: ride), each round's nets from zero.
    void Round(Money bank, Money each, const char* five, bool first, bool second, int streak = 0) {
        state->ResetForNewGame();
        kim->SetBank(bank);
        kim->net = Money{0, 0};
        kim->streak = streak;
        state->SetCurPlayerIndex(0, false);
        state->GetBet(0, kLetItRideFirstBet).AddToBet(each, 0, true);
        const std::string cards(five);
        Hand(0, cards.substr(0, 6).c_str());
        Community(cards.substr(6, 4).c_str());
        Decide(0, first, second);
    }

    bool Settled(int kind) const {
        return state->GetBetResult(LetItRideBetNumber(0, kind)) != kStudBetUnsettled;
    }
    int SettledCount() const {
        int n = 0;
        for (int k = 0; k < kLetItRideBetsPerSeat; ++k) n += Settled(k) ? 1 : 0;
        return n;
    }

    CasinoPlayer* kim = nullptr;
};

}  // namespace

TEST_F(LetItRideSettlementTest, EveryRemainingBetIsPaidByThePayTable) {
    struct Case {
        const char* hand;
        int odds;  // to one; 0 loses
    };
    const Case cases[] = {
        {"ThJhQhKhAh", 1000}, {"9hThJhQhKh", 200}, {"Ah2h3h4h5h", 200}, {"7h7c7d7s2h", 50},
        {"7h7c7d2s2h", 11},   {"2h5h9hJhKh", 8},   {"Ah2c3d4s5h", 5},   {"TcJdQhKsAh", 5},
        {"4h4c4d9sKh", 3},    {"2h2c3d3sKh", 2},   {"ThTc3d7sKh", 1},   {"AhAc3d7sKh", 1},
        {"9h9c3d7sKh", 0},    {"2h2c3d7sKh", 0},   {"2h5c9dJsKh", 0},   {"Kh2c3d4s5h", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hand);
        // Three bets of $10, all riding, each paid alike.
        Round(LirCash(30), LirCash(10), c.hand, true, true);
        ASSERT_EQ(kim->GetBankDollars(), 0);
        state->Payout(0);
        const int back = c.odds > 0 ? 10 * (c.odds + 1) : 0;
        EXPECT_EQ(state->GetHandResult(0), c.odds > 0 ? 1 : 0);
        EXPECT_EQ(SettledCount(), 3);
        for (int k = 0; k < kLetItRideBetsPerSeat; ++k) {
            EXPECT_EQ(state->GetBetResult(LetItRideBetNumber(0, k)), c.odds > 0 ? kStudBetWins : kStudBetLoses) << k;
            // Each bet's chips show what it paid back.
            EXPECT_EQ(state->GetStake(0, k), LirCash(back)) << k;
        }
        EXPECT_EQ(kim->GetBank(), LirCash(3 * back));
        const Money net = c.odds > 0 ? LirCash(30 * c.odds) : LirCash(-30);
        EXPECT_EQ(kim->net, net);
        EXPECT_EQ(LastNet(0), net);
    }
}

TEST_F(LetItRideSettlementTest, OnlyTheBetsStillOnTheTableAreSettled) {
    struct Case {
        const char* name;
        const char* hand;
        bool first, second;  // ride
        int count, toBank, net;
    };
    const Case cases[] = {
        {"both taken back, a royal: 1,000 to 1 on the third bet only", "ThJhQhKhAh", false, false, 1, 5005, 5000},
        {"first taken back, two pair", "2h2c3d3sKh", false, true, 2, 30, 20},
        {"second taken back, a pair of nines", "9h9c3d7sKh", true, false, 2, 0, -10},
        {"a trip in the seat's own cards still needs both decisions made", "4h4c4d9sKh", true, true, 3, 60, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Round(LirCash(15), LirCash(5), c.hand, c.first, c.second);
        const Money before = kim->GetBank();
        state->Payout(0);
        EXPECT_EQ(SettledCount(), c.count);
        EXPECT_EQ(Settled(kLetItRideFirstBet), c.first);
        EXPECT_EQ(Settled(kLetItRideSecondBet), c.second);
        EXPECT_TRUE(Settled(kLetItRideLastBet));
        EXPECT_EQ(kim->GetBank() - before, LirCash(c.toBank));
        EXPECT_EQ(kim->net, LirCash(c.net));
    }
    // The royal's one bet shows its stake and the 5,000 it won.
    Round(LirCash(15), LirCash(5), "ThJhQhKhAh", false, false);
    state->Payout(0);
    EXPECT_EQ(state->GetStake(0, kLetItRideLastBet), LirCash(5005));
    EXPECT_EQ(state->GetStake(0, kLetItRideFirstBet), LirCash(0));

    // A loss after taking both back costs the one bet, to the cent; the net
    // never saw the others.
    Round(MakeMoney(38, 25), MakeMoney(12, 75), "9h9c4d2sKh", false, false);
    EXPECT_EQ(kim->GetBank(), MakeMoney(25, 50));
    EXPECT_EQ(kim->net, MakeMoney(0, 0));
    state->Payout(0);
    EXPECT_EQ(SettledCount(), 1);
    EXPECT_EQ(kim->net, MakeMoney(-12, -75));
    EXPECT_EQ(kim->GetBank(), MakeMoney(25, 50));
}

TEST_F(LetItRideSettlementTest, WinsAndPayBacksAreCappedAtABillionDollars) {
    struct Case {
        const char* name;
        Money stake;
        const char* hand;
        Money toBank;
    };
    const Money billion = LirCash(1000000000);
    const Case cases[] = {
        // 1,000 to 1 on $1.5m would be $1.5bn: the pay-back is held to a billion.
        {"a royal on $1,500,000", LirCash(1500000), "ThJhQhKhAh", billion},
        // 200 to 1 wins $999,999,998.00, under the cap; with the stake it is over.
        {"a win under the cap, a pay-back over it", MakeMoney(4999999, 99), "9hThJhQhKh", billion},
        {"a pay-back of exactly a billion", LirCash(500000000), "ThTc3d7sKh", billion},
        {"just under the cap", MakeMoney(499999999, 99), "ThTc3d7sKh", MakeMoney(999999999, 98)},
        {"cents are paid to the cent", MakeMoney(2, 50), "Ah2c3d4s5h", MakeMoney(15, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first two taken back; the last bet carries the stake, and an
        // empty bank has room for the whole pay-back.
        Round(LirCash(30), LirCash(10), c.hand, false, false);
        state->GetBet(0, kLetItRideLastBet).SetBet(c.stake, 0, 0);
        kim->SetBank(Money{0, 0});
        // Read before a bank at the ceiling is replaced, as the outermost
        // bank operation ends.
        BankOperation outer;
        state->Payout(0);
        EXPECT_EQ(state->GetHandResult(0), 1);
        EXPECT_EQ(state->GetStake(0, kLetItRideLastBet), c.toBank);
        EXPECT_EQ(kim->GetBank(), c.toBank);
        // The nets book what the bank gains over the stake, never more.
        EXPECT_EQ(LastNet(0), c.toBank - c.stake);
    }
}

TEST_F(LetItRideSettlementTest, EachBetMovesTheStreakAndAWinAfterMinusFourBreaksIt) {
    struct Case {
        const char* name;
        int streak;
        const char* hand;
        bool first, second;  // ride
        int after;
        bool broken;
    };
    const Case cases[] = {
        {"a win after -4 breaks the streak", -4, "ThTc3d7sKh", false, false, 1, true},
        {"a win after -3 does not", -3, "ThTc3d7sKh", false, false, 1, false},
        {"a win after -9, three bets", -9, "ThTc3d7sKh", true, true, 3, true},
        {"a win on a winning streak adds a bet each", 2, "ThTc3d7sKh", true, true, 5, false},
        {"a loss ends a winning streak", 4, "9h9c3d7sKh", false, false, -1, false},
        {"each losing bet counts", -1, "9h9c3d7sKh", true, true, -4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Round(LirCash(15), LirCash(5), c.hand, c.first, c.second, c.streak);
        state->Payout(0);
        EXPECT_EQ(kim->streak, c.after);
        EXPECT_EQ(state->comeback[0], c.broken ? 1 : 0);
    }
}
