// The Three Card Poker action dialog: its buttons, the keys F, C, P and T,
// the decision items it opens and closes, the hint mark, and the human's
// line script that carries the choice out.

#include "ThreeCardPokerDisplaySupport.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebRoom.h"
#include "engine/text/zebStrings.h"

namespace {
constexpr int kTcpDialogComputer = 31;
}

class TcpActionDialogTest : public TcpDisplayFixture {
protected:
    TcpActionDialogTest() {
        Human(0, "Ann", 1000);
        Computer(2, static_cast<CIDEnum>(kTcpDialogComputer), 1000);
        Empty(1);
        Empty(3);
    }

    // The human has anted, holds `hand` face up and is to decide; the room
    // script waits for the round's next cue.
    void HumanToDecide(const char* hand) {
        OpenTable();
        roomScript = new TcpRoomWaitScript;
        tableRoom->SetScript(roomScript);
        h.RunTicks(1);
        roomScript->states.clear();
        Stake(0, kThreeCardPokerAnteBet, 10);
        State().GetPlayer(2)->bHasBet = 1;
        Give(0, hand);
        Give(kStudDealerSeat, "Js9d4c");
        State().SetCurPlayerIndex(0, false);
        State().ShowHandFaceUp(0);
        Display().ShowActionDialog();
    }
    // Runs the engine until the room script is cued or `ticks` pass.
    void RunUntilCued(int ticks) {
        for (int i = 0; i < ticks && roomScript->states.empty(); ++i) h.RunTicks(1);
    }
    bool ItemOpen(int item) { return tableRoom->RoomIsMenuItemEnabled(item); }

    TcpRoomWaitScript* roomScript = nullptr;
};

TEST_F(TcpActionDialogTest, TheDialogHasFoldAndPlayButtonsAndOpensTheDecisionItems) {
    HumanToDecide("KhKd4c");
    StudActionDialog* dialog = Display().GetActionDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->IsHidden());
    EXPECT_EQ(std::string(dialog->GetTitleText()->GetText()), GSS("SID_GENERIC_ACTIONS"));
    zebButton* fold = dialog->GetButton(kThreeCardPokerFold);
    zebButton* play = dialog->GetButton(kThreeCardPokerPlay);
    ASSERT_NE(fold, nullptr);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(fold->GetView(), 3200222);
    EXPECT_EQ(fold->GetX(), 10);
    EXPECT_EQ(fold->GetY(), 38);
    EXPECT_EQ(play->GetY(), 73);
    EXPECT_EQ(dialog->GetButton(2), nullptr);
    EXPECT_TRUE(ItemOpen(kThreeCardPokerFoldItem));
    EXPECT_TRUE(ItemOpen(kThreeCardPokerPlayItem));

    Display().DeleteActionDialog();
    EXPECT_EQ(Display().GetActionDialog(), nullptr);
    EXPECT_FALSE(ItemOpen(kThreeCardPokerFoldItem));
    EXPECT_FALSE(ItemOpen(kThreeCardPokerPlayItem));
}

TEST_F(TcpActionDialogTest, EachKeyCarriesItsChoiceOutOnceThroughTheHumansLine) {
    struct Case {
        char key;
        bool folds;
    } cases[] = {{'f', true}, {'F', true}, {'c', false}, {'P', false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        HumanToDecide("Qh7c2d");
        h.Key(c.key);
        // The dialog goes at once and the line script runs under the room script.
        EXPECT_EQ(Display().GetActionDialog(), nullptr);
        EXPECT_FALSE(ItemOpen(kThreeCardPokerFoldItem));
        ASSERT_NE(roomScript->GetScript(), nullptr);
        RunUntilCued(600);
        EXPECT_EQ(roomScript->states, std::vector<int>{1});
        EXPECT_EQ(roomScript->GetScript(), nullptr);
        EXPECT_TRUE(State().DecisionMade(0));
        EXPECT_EQ(State().IsFolded(0), c.folds);
        EXPECT_EQ(State().GetStake(0, kThreeCardPokerPlayBet).dollars, c.folds ? 0 : 10);
        // Turned down again once decided.
        EXPECT_FALSE(State().IsHandFaceUp(0));
        // A second press finds no dialog.
        h.Key(c.key);
        EXPECT_EQ(roomScript->GetScript(), nullptr);
        tableRoom->SetScript(nullptr);
    }
}

TEST_F(TcpActionDialogTest, AKeyWhoseItemIsClosedDoesNothing) {
    HumanToDecide("Qh7c2d");
    tableRoom->RoomDisableMenuItem(kThreeCardPokerFoldItem);
    h.Key('f');
    EXPECT_NE(Display().GetActionDialog(), nullptr);
    EXPECT_EQ(roomScript->GetScript(), nullptr);
    EXPECT_FALSE(State().DecisionMade(0));
    tableRoom->SetScript(nullptr);
}

TEST_F(TcpActionDialogTest, PracticeAdviceHoldsTheFirstClickAgainstItAndTakesTheSecond) {
    HumanToDecide("KhKd4c");
    tableRoom->stage.practice = true;
    Display().GetActionDialog()->DoClick(kThreeCardPokerFold);
    // Advice shown: the dialog stays.
    EXPECT_NE(Display().GetActionDialog(), nullptr);
    EXPECT_EQ(roomScript->GetScript(), nullptr);
    Display().GetActionDialog()->DoClick(kThreeCardPokerFold);
    EXPECT_EQ(Display().GetActionDialog(), nullptr);
    RunUntilCued(600);
    EXPECT_TRUE(State().IsFolded(0));
    tableRoom->SetScript(nullptr);
}

TEST_F(TcpActionDialogTest, TAsksTheRoomForTheHint) {
    HumanToDecide("Qh7c2d");
    // The casino's hint item is open in tutorial mode.
    ASSERT_NE(tableRoom->GetMenuItem(5009, 0), nullptr);
    tableRoom->RoomEnableMenuItem(5009, true);
    h.Key('t');
    EXPECT_EQ(tableRoom->hints, 1);
    EXPECT_NE(Display().GetActionDialog(), nullptr);
    tableRoom->SetScript(nullptr);
}

TEST_F(TcpActionDialogTest, TheHintMarksTheAdvisedButtonOnce) {
    HumanToDecide("Qh7c2d");
    StudActionDialog* dialog = Display().GetActionDialog();
    EXPECT_FALSE(dialog->HintShown());
    dialog->ShowHint(kThreeCardPokerPlay);
    ASSERT_TRUE(dialog->HintShown());
    int marks = 0;
    zebView* mark = nullptr;
    for (int id = 0; id < 200; ++id)
        if (zebView* v = dialog->GetView(id); v && v->GetView() == 5016) {
            ++marks;
            mark = v;
        }
    ASSERT_EQ(marks, 1);
    EXPECT_EQ(mark->GetX(), 10);
    EXPECT_EQ(mark->GetY(), 73);
    EXPECT_EQ(mark->GetAlpha(), 100);
    // A second hint leaves the first mark where it is.
    dialog->ShowHint(kThreeCardPokerFold);
    EXPECT_EQ(mark->GetY(), 73);
    tableRoom->SetScript(nullptr);
}
