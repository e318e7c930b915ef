// Baccarat games through the real room on the fake clock: the seats settled
// in the order 3, 1, 0, 2 each with its reaction, a whole tournament, and
// the stakes given back when the table is left before the deal.

#include <string>
#include <vector>

#include "BaccaratRoomFlowSupport.h"

namespace {

class BacRoomFlowTest : public BacRoomFlowFixture {};

TEST_F(BacRoomFlowTest, SeatsSettleThreeOneZeroTwoEachWithItsReaction) {
    Enter();
    FillTable(5000);
    std::vector<std::string> events;
    bool noted[4] = {};
    int lastLine = -1;
    bool ended = false;
    for (int tick = 0; tick < 20000 && !ended; ++tick) {
        if (finishedViewingDialog) {
            ended = true;
            break;
        }
        PlayHumansPart();
        h.RunTicks(1);
        for (int s = 0; s < 4; ++s)
            if (!noted[s] && Seat(s)->bFinishedThisGame) {
                noted[s] = true;
                events.push_back("settle " + std::to_string(s));
            }
        const int line = baccaratState->lineToSpeak;
        if ((lastLine == kBaccaratLineResult || lastLine == kBaccaratLineNatural) && line == -1)
            events.push_back("react");
        lastLine = line;
    }
    ASSERT_TRUE(ended);
    EXPECT_EQ(events, (std::vector<std::string>{"settle 3", "react", "settle 1", "react", "settle 0", "react",
                                                "settle 2", "react"}));
}

TEST_F(BacRoomFlowTest, LeavingBeforeTheDealGivesEveryStakeBack) {
    Enter();
    FillTable(5000);
    // The host has ended his betting: seat 2 bet before him, seats 1 and 3
    // have still to bet.
    ASSERT_TRUE(RunUntil([this] { return HumanToBet() == 0 && finishedBettingDialog; }));
    ASSERT_TRUE(baccaratState->HasMoneyOnTheTable(2));
    Stake(0, kBaccaratPlayerBet, 40);
    finishedBettingDialog->DoClick(0);
    ASSERT_TRUE(RunUntil([this] { return baccaratState->HasMoneyOnTheTable(1); }));
    ASSERT_EQ(baccaratState->GetNumCardsPlayerHasInHand(kBaccaratPlayerHand), 0);
    EXPECT_EQ(Seat(0)->GetBankDollars(), 960);
    // A computer seat's stakes go back as a human's do (leaving empties
    // the computer seats, so they are asked here).
    for (int s = 1; s < 3; ++s) {
        EXPECT_LT(Seat(s)->GetBankDollars(), 5000) << s;
        Room().ReturnBetsToPlayer(s);
        EXPECT_EQ(Seat(s)->GetBankDollars(), 5000) << s;
        EXPECT_FALSE(baccaratState->HasMoneyOnTheTable(s));
    }
    Leave();
    EXPECT_EQ(baccaratRoom, nullptr);
    EXPECT_EQ(Seat(0)->GetBankDollars(), 1000);
}

TEST_F(BacRoomFlowTest, TwentyFiveGameTournamentEndsWithAWinner) {
    Seat(0)->GetCasinoSettings().SetBank(Money{30000, 0});
    h.EnterRoom(CasinoShell::kMainNavigationRoom);
    ASSERT_NE(epoProductRoom, nullptr);
    epoProductRoom->ShowTournamentDialog(kBacRoomGame, -1);
    ASSERT_NE(tournamentDialog, nullptr);
    h.AnswerWithKey('n');
    tournamentDialog->DoClick(TournamentDialog::kOKButton);
    h.RunTicks(1);
    ASSERT_NE(baccaratRoom, nullptr);
    ASSERT_TRUE(epoProductRoom->InATournament());
    EXPECT_EQ(h.Shell().state.tournamentLength, 25);

    // The winner's dialog ends on a mouse-up.
    std::string winner;
    SetMessageBoxStep([this, &winner] {
        auto* dialog = dynamic_cast<TournamentWinnerDialog*>(h.Shell().GetModalPlane());
        if (!dialog) return false;
        if (zebText* t = dialog->GetTextItem(TournamentWinnerDialog::kNameText)) winner = t->GetText();
        ZEBHandleMouse(nullptr, 320, 240, 0, false);
        return true;
    });
    int lastHand = 0;
    for (int tick = 0; tick < 2000000 && winner.empty() && h.Shell().GetNextRoom() == -1; ++tick) {
        PlayHumansPart();
        lastHand = std::max(lastHand, static_cast<int>(h.Shell().state.tournamentHand));
        h.RunTicks(1);
    }
    EXPECT_FALSE(winner.empty());
    EXPECT_GE(lastHand, 25);
    EXPECT_EQ(h.Shell().GetNextRoom(), CasinoShell::kMainNavigationRoom);
    h.RunTicks(1);
    EXPECT_EQ(baccaratRoom, nullptr);
    EXPECT_FALSE(h.Shell().state.bInTournament);
}

}  // namespace
