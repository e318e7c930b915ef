// The executors in the poker room: the table knows whether it was chosen
// as a no-limit table and reads the human's amount from the room's betting
// panel.

#include "PokerRoomTestSupport.h"
#include "poker/table/core/PokerActionExecutor.h"

class PokerExecutorRoomTest : public PokerRoomFixture {};

TEST_F(PokerExecutorRoomTest, ANoLimitChoiceMakesANoLimitTableWhoseHumanSizesHisBets) {
    struct Row {
        int noLimitFlag;
        bool noLimit;
        int paid;
    };
    for (const Row& r : {Row{1, true, 35}, Row{0, false, 10}}) {
        SCOPED_TRACE(r.noLimit ? "no-limit" : "limit");
        h.Shell().bNoLimitPokerTournaments = r.noLimitFlag;
        h.EnterRoom(CasinoShell::kMainNavigationRoom);
        Enter();
        PokerGame& t = Table();
        EXPECT_EQ(t.IsNoLimitTable(), r.noLimit);
        EXPECT_EQ(t.GetRoundBetFloor(), 0);
        ASSERT_NE(roomPoker->GetActionPanel(), nullptr);
        EXPECT_EQ(t.GetActionPanel(), roomPoker->GetActionPanel());

        // Kim bets what the panel says at a no-limit table, the fixed size at a limit one.
        NotingPokerFactory::action->amountText = "$35";
        t.SetCasinoFirstChipAmount(10);
        t.SetCasinoSecondChipAmount(20);
        t.SetRoundBetFloor(0);
        t.GetHumanPlayer()->SetPlayerPotIndex(0);
        t.GetPokerPlayer(0)->SetPlayerPotIndex(1);
        t.thePot.Initialize(2);
        t.thePot.StartBettingRound(0, 3);
        t.SetCurrentPlayer(PokerGame::kHumanSeat);
        t.GetHoldemHandState().cardsInWidow = 0;
        const int before = t.GetHumanPlayer()->GetBank();
        PokerHoldemExecutor(t).DoBestBet(false, 0);
        EXPECT_EQ(before - t.GetHumanPlayer()->GetBank(), r.paid);
        EXPECT_EQ(t.thePot.GetChipsPutIn(0), r.paid);
        // The room is left as it would be between hands.
        t.MarkPotPaid();
        t.GetHumanPlayer()->IncreaseBank(r.paid);
    }
}
