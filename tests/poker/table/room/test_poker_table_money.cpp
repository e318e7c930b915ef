// The table's half of the money rule: a seat's chips in the pot of a hand
// being played are undecided money on the table until the pot is paid; a
// new pot makes them undecided again. And the round-start services the pot
// calls, and the bets the room sees on the table.

#include "PokerTableTestSupport.h"

class PokerTableMoney : public PokerTableFixture {
protected:
    PokerGame& Table() {
        SeatEveryone();
        PokerGame& t = OpenTable();
        // Kim (seat 5) is pot seat 0, seat 2 pot seat 1.
        t.GetPokerPlayer(5)->SetPlayerPotIndex(0);
        t.GetPokerPlayer(2)->SetPlayerPotIndex(1);
        return t;
    }
};

TEST_F(PokerTableMoney, ChipsInThePotAreUnsettledUntilThePotIsPaid) {
    PokerGame& t = Table();
    EXPECT_EQ(t.GetUnsettledChips(5), 0);  // no hand yet
    EXPECT_FALSE(t.AtLeastOneBetOnTable());

    t.thePot.Initialize(2);
    EXPECT_FALSE(t.IsPotPaid());
    t.thePot.StartBettingRound(0, 3);
    t.thePot.Bet(40);
    t.thePot.Raise(20);
    struct Row {
        int seat;
        int64_t chips;
    };
    for (const Row& r : {Row{5, 40}, Row{2, 60}, Row{0, 0}, Row{7, 0}})
        EXPECT_EQ(t.GetUnsettledChips(r.seat), r.chips) << "seat " << r.seat;
    EXPECT_TRUE(t.AtLeastOneBetOnTable());

    t.MarkPotPaid();
    EXPECT_EQ(t.GetUnsettledChips(5), 0);
    EXPECT_EQ(t.GetUnsettledChips(2), 0);

    // The next hand's pot counts again from nothing.
    t.thePot.Initialize(2);
    EXPECT_EQ(t.GetUnsettledChips(5), 0);
    t.thePot.StartBettingRound(0, 3);
    t.thePot.Bet(15);
    EXPECT_EQ(t.GetUnsettledChips(5), 15);
}

TEST_F(PokerTableMoney, ASeatWhosePotIndexIsOutsideThePotHasNothingInIt) {
    PokerGame& t = Table();
    t.GetPokerPlayer(6)->SetPlayerPotIndex(4);
    t.thePot.Initialize(2);
    t.thePot.StartBettingRound(0, 3);
    t.thePot.Bet(10);
    EXPECT_EQ(t.GetUnsettledChips(6), 0);
    EXPECT_EQ(t.GetUnsettledChips(3), 0);  // pot index -1
}

TEST_F(PokerTableMoney, ABettingRoundForgetsTheHumansResultsAndBet) {
    PokerGame& t = Table();
    t.SetHumanHandResult(0, true);
    t.SetHumanHandResult(2, true);
    t.SetHumanBet(30);
    EXPECT_TRUE(t.GetHumanHandResult(0));
    t.thePot.Initialize(2);
    t.thePot.StartBettingRound(0, 3);
    for (int which = 0; which < 3; ++which) EXPECT_FALSE(t.GetHumanHandResult(which)) << which;
    EXPECT_EQ(t.GetHumanBet(), 0);
    EXPECT_FALSE(t.GetHumanHandResult(3));
}

TEST_F(PokerTableMoney, TheEndOfAHandBooksEverySeatsNetWin) {
    PokerGame& t = Table();
    t.GetPokerPlayer(5)->IncreaseBank(50);
    t.GetPokerPlayer(1)->DecreaseBank(20);
    t.NowOKToSwitchGames();
    Money last{0, 0};
    GetPlayer(0)->GetLastNet(last);
    EXPECT_EQ(last.dollars, 50);
    GetPlayer(2)->GetLastNet(last);
    EXPECT_EQ(last.dollars, -20);
    t.ClearTheTable(true);
    EXPECT_EQ(t.GetPokerPlayer(5)->GetNetWin(), 0);
}
