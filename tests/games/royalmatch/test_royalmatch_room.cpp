// The Royal Match room: its life and the blackjack globals it shares, money
// on the table over both bets, the finished-betting confirmation, the two
// viewing stops a game, and the nets in the 80-byte block.

#include "RoyalMatchRoomTestSupport.h"
#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/table/BetTag.h"
#include "engine/core/zebEvent.h"
#include "games/blackjack/flow/BlackjackGame.h"
#include "games/blackjack/display/BlackjackPanels.h"
#include "games/blackjack/display/BlackjackText.h"
#include "games/royalmatch/RoyalMatchAI.h"
#include "games/royalmatch/RoyalMatchDisplay.h"
#include "games/royalmatch/RoyalMatchGame.h"

namespace {

constexpr int kRmRoomActionMenu = 3233001;
constexpr int kRmRoomStandItem = 3233003;
constexpr int kRmRoomInsuranceNo = 2;
constexpr int kRmRoomTickLimit = 4000;

class RmRoomTest : public RmRoomFixture {
protected:
    void Press(char key) {
        zebEvent e;
        e.type = kEventKeyPress;
        e.keyCode = key;
        rm->HandleEvent(e);
    }
    Money Staked(int seat) { return royalMatchState->GetTotalBet(seat); }
    static bool TagShown(BetAreaDisplay* area) { return area->GetTag() && !area->GetTag()->IsHidden(); }

    // Runs the table until `done`, answering the human's turns as a player
    // who stands and refuses insurance would; false when it never comes.
    template <class Done>
    bool RunUntil(Done done, int* viewingStops = nullptr) {
        for (int tick = 0; tick < kRmRoomTickLimit; ++tick) {
            if (done()) return true;
            if (viewingStops && finishedViewingDialog) return false;
            if (royalMatchDisplay->GetActionDialog() && royalMatchState->GetCurPlayerIndex() == 0)
                rm->HandleMenuItemSelection(kRmRoomStandItem, kRmRoomActionMenu);
            if (BlackjackInsuranceDialog* insurance = royalMatchDisplay->GetInsuranceDialog())
                insurance->DoClick(kRmRoomInsuranceNo);
            h.RunTicks(1);
        }
        return done();
    }
    bool RunToBetting(int* viewingStops = nullptr) {
        return RunUntil([] { return finishedBettingDialog != nullptr; }, viewingStops);
    }
    bool RunToViewingStop() {
        return RunUntil([] { return finishedViewingDialog != nullptr; });
    }
    // The human's chips: $10 on the main bet and the $1 side bet, confirmed.
    void BetAndConfirm() {
        Seat(0)->SetBetToBePlaced(Money{10, 0});
        royalMatchState->GetMainBet(0).LeftClickedBet();
        Seat(0)->SetBetToBePlaced(Money{1, 0});
        royalMatchState->GetSideBet(0).LeftClickedBet();
        ASSERT_EQ(Staked(0), (Money{11, 0}));
        rm->FinishedBetting();
    }
};

TEST_F(RmRoomTest, InitMakesTheObjectsUnderBothNamesAndLeavingClearsThem) {
    Enter();
    EXPECT_EQ(royalMatchRoom, rm);
    EXPECT_EQ(blackjackRoom, rm);
    ASSERT_NE(royalMatchState, nullptr);
    ASSERT_NE(royalMatchGame, nullptr);
    ASSERT_NE(royalMatchDisplay, nullptr);
    ASSERT_NE(royalMatchAI, nullptr);
    EXPECT_EQ(static_cast<BlackjackState*>(royalMatchState), blackjackState);
    EXPECT_EQ(static_cast<BlackjackGame*>(royalMatchGame), blackjackGame);
    EXPECT_EQ(static_cast<BlackjackDisplay*>(royalMatchDisplay), blackjackDisplay);
    EXPECT_EQ(static_cast<BlackjackAI*>(royalMatchAI), blackjackAI);
    EXPECT_EQ(rm->GetScript(), rm->GetRoomScript());
    EXPECT_EQ(rm->GetBackgroundView(), 65004);
    EXPECT_EQ(rm->GetTournamentWinnerDialogCel(), 11);
    EXPECT_STREQ(GetBlackjackTextGame(), "ROYALMATCH");
    EXPECT_EQ(BlackjackTextKey("SID_BLACKJACK_HIT"), "SID_ROYALMATCH_HIT");
    Leave();
    for (const void* global : {static_cast<const void*>(royalMatchRoom), static_cast<const void*>(royalMatchState),
                               static_cast<const void*>(royalMatchGame), static_cast<const void*>(royalMatchDisplay),
                               static_cast<const void*>(royalMatchAI), static_cast<const void*>(blackjackRoom),
                               static_cast<const void*>(blackjackState), static_cast<const void*>(blackjackGame),
                               static_cast<const void*>(blackjackDisplay), static_cast<const void*>(blackjackAI)})
        EXPECT_EQ(global, nullptr);
    EXPECT_STREQ(GetBlackjackTextGame(), "BLACKJACK");
}

TEST_F(RmRoomTest, ActionMenuIsRoyalMatchs) {
    Enter();
    ASSERT_TRUE(rm->MenuBarCreated());
    EXPECT_NE(rm->GetMenuButton(kRmRoomActionMenu), nullptr);
}

// Chips on the table before the finished-betting dialog is closed are the
// player's: whatever takes them back pays both spots.
TEST_F(RmRoomTest, UnconfirmedChipsComeBackOnLeavingAndOnT) {
    enum How { kLeaving, kTKey };
    for (How how : {kLeaving, kTKey}) {
        SCOPED_TRACE(how == kLeaving ? "leaving" : "T");
        Human(0, "Host", 1000);
        Enter();
        if (how == kTKey) {
            // Last game: $25 and the side bet, confirmed and given back.
            StakeMain(0, 25);
            StakeSide(0);
            Seat(0)->bHasBet = 1;
            royalMatchState->SaveLastBets();
            rm->ReturnBetsToPlayer(0);
            royalMatchState->ResetForNewGame();
            ASSERT_EQ(Seat(0)->GetBankDollars(), 1000);
        }
        StakeMain(0, 10);
        StakeSide(0);
        rm->HumanPlacedABet();
        ASSERT_EQ(Seat(0)->bHasBet, 0);
        ASSERT_EQ(Seat(0)->GetBankDollars(), 989);
        if (how == kLeaving) {
            h.Shell().ReturnBetsToAllPlayers();
            EXPECT_EQ(Seat(0)->GetBankDollars(), 1000);
            EXPECT_EQ(Staked(0), (Money{0, 0}));
        } else {
            ASSERT_EQ(royalMatchState->GetNextPlayerToBet(), 0);
            Press('t');
            EXPECT_EQ(royalMatchState->GetMainBet(0).GetBet(0, 0), (Money{25, 0}));
            EXPECT_EQ(royalMatchState->GetSideBet(0).GetBet(0, 0), (Money{1, 0}));
            EXPECT_EQ(Seat(0)->GetBankDollars(), 974);
        }
    }
}

TEST_F(RmRoomTest, PlayerChangeGivesBothBetsBackAndClosesTheBettingDialog) {
    Enter();
    StakeMain(0, 10);
    StakeSide(0);
    rm->ShowFinishedBettingDialog(0, 175);
    ASSERT_NE(finishedBettingDialog, nullptr);
    rm->HandlePrePlayerChange(1, nullptr, false);
    rm->HandlePlayerChange(false, NOBODY);
    EXPECT_EQ(finishedBettingDialog, nullptr);
    EXPECT_EQ(Seat(0)->GetBankDollars(), 1000);
    EXPECT_EQ(Staked(0), (Money{0, 0}));
}

TEST_F(RmRoomTest, ConfirmingBettingMarksTheSeatByItsMoneyOnTheTable) {
    struct Case {
        const char* what;
        int main;
        bool side;
        bool hasBet;
    };
    const Case cases[] = {
        {"nothing", 0, false, false},
        {"main bet", 10, false, true},
        {"side bet only", 0, true, true},
        {"both", 10, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Enter();
        royalMatchState->SetCurPlayerIndex(0, false);
        if (c.main) StakeMain(0, c.main);
        // A side bet whose main bet has been taken back lies alone.
        if (c.side) royalMatchState->GetSideBet(0).SetBet(Money{1, 0}, 0, 0);
        rm->ShowFinishedBettingDialog(0, 175);
        rm->FinishedBetting();
        EXPECT_EQ(Seat(0)->bHasBet, c.hasBet ? 1 : 0);
        EXPECT_EQ(Seat(0)->bSitsOut, c.hasBet ? 0 : 1);
        EXPECT_EQ(finishedBettingDialog, nullptr);
    }
}

TEST_F(RmRoomTest, TotalBetCountsEachBetUntilItIsSettled) {
    Enter();
    StakeMain(0, 10);
    StakeSide(0);
    Money total;
    rm->GetTotalBet(0, total);
    EXPECT_EQ(total, (Money{11, 0}));
    royalMatchState->DetermineRmPayout(0);
    rm->GetTotalBet(0, total);
    EXPECT_EQ(total, (Money{10, 0})) << "the side bet is settled, the hand not";
    royalMatchState->Payout(0, 0, kResultLost, 1, 1);
    Seat(0)->bFinishedThisGame = 1;
    rm->GetTotalBet(0, total);
    EXPECT_EQ(total, (Money{0, 0}));
}

// One tag shows at a time: a tag shown hides every other, side bets' too.
TEST_F(RmRoomTest, HidingBetTextsReachesTheSideBetAreas) {
    Enter();
    StakeMain(0, 10);
    StakeSide(0);
    royalMatchDisplay->Show();
    BetAreaDisplay* side = royalMatchDisplay->GetSideBetArea(0);
    BetAreaDisplay* main = royalMatchDisplay->GetBetArea(0);
    ASSERT_NE(side, nullptr);
    ASSERT_NE(main, nullptr);
    side->ShowBetText(0, 0);
    ASSERT_TRUE(TagShown(side));
    rm->HideAllBetTexts(side);
    EXPECT_TRUE(TagShown(side));
    main->ShowBetText(0, 0);
    EXPECT_TRUE(TagShown(main));
    EXPECT_FALSE(TagShown(side));
    side->ShowBetText(0, 0);
    EXPECT_FALSE(TagShown(main));
    rm->HideAllBetTexts(nullptr);
    EXPECT_FALSE(TagShown(side));
}

// With the continue button on a game stops after the side bets and at its
// end; the first close goes on with the same game, the second deals anew.
TEST_F(RmRoomTest, AGameStopsTwice) {
    Enter();
    ASSERT_EQ(royalMatchState->intermission, 0);
    ASSERT_TRUE(RunToBetting());
    BetAndConfirm();
    EXPECT_EQ(Seat(0)->bHasBet, 1);

    ASSERT_TRUE(RunToViewingStop());
    EXPECT_TRUE(royalMatchState->IsSideBetSettled(0));
    EXPECT_EQ(royalMatchState->GetNumCardsPlayerHasInHand(0, 0), 2);
    rm->FinishedViewing(false);
    EXPECT_EQ(finishedViewingDialog, nullptr);
    EXPECT_EQ(royalMatchState->intermission, 1);
    EXPECT_EQ(royalMatchState->GetNumCardsPlayerHasInHand(0, 0), 2);

    ASSERT_TRUE(RunToViewingStop());
    EXPECT_EQ(royalMatchState->intermission, 1);
    rm->FinishedViewing(false);
    EXPECT_EQ(royalMatchState->intermission, 0);
    EXPECT_EQ(royalMatchState->GetNumCardsPlayerHasInHand(0, 0), 0);
    EXPECT_EQ(Options().showContinue, true);
    // The next game asks for bets again.
    EXPECT_TRUE(RunToBetting());
}

TEST_F(RmRoomTest, DontAskAgainAtTheIntermissionEndsBothStops) {
    Enter();
    ASSERT_TRUE(RunToBetting());
    BetAndConfirm();
    ASSERT_TRUE(RunToViewingStop());
    rm->FinishedViewing(true);
    EXPECT_EQ(Word(28), 0u);
    EXPECT_EQ(royalMatchState->intermission, 1);
    // The game ends without a stop, and so does the next one.
    int stops = 0;
    ASSERT_TRUE(RunToBetting(&stops));
    BetAndConfirm();
    ASSERT_TRUE(RunUntil([] { return royalMatchState->GetNumCardsPlayerHasInHand(0, 0) == 0; }, &stops));
    ASSERT_TRUE(RunToBetting(&stops));
    EXPECT_EQ(finishedViewingDialog, nullptr);
}

// Switched off in the settings mid-game, the option goes to word 28 and the
// flag is left to the round flow, which must not wait for a dialog.
TEST_F(RmRoomTest, ContinueSwitchedOffInTheSettingsNeverStallsTheGame) {
    Enter();
    ASSERT_TRUE(RunToBetting());
    BetAndConfirm();
    OpenDialog();
    Toggle(62);
    Confirm();
    CloseDialog();
    EXPECT_EQ(Word(28), 0u);
    EXPECT_EQ(royalMatchState->intermission, 0);
    int stops = 0;
    EXPECT_TRUE(RunUntil([] { return royalMatchState->GetNumCardsPlayerHasInHand(0, 0) == 0; }, &stops));
    EXPECT_TRUE(RunToBetting(&stops));
}

TEST_F(RmRoomTest, NetsBookUnderTheBlocksOwnCountFields) {
    struct Case {
        const char* what;
        int betCount;  // -1, 0 or 1
        int field;
    };
    for (const Case& c : {Case{"negative", -1, 56}, Case{"zero", 0, 72}, Case{"positive", 1, 64}}) {
        SCOPED_TRACE(c.what);
        Human(0, "Host", 1000);
        Enter();
        const int weight = c.betCount > 0 ? 2 : 10;
        for (int i = 0; c.betCount != 0 && i < 20 && royalMatchState->GetTrueCount() * c.betCount <= 0; ++i) {
            royalMatchState->AddCard(1, MakeCard(weight, SUIT_SPADES), 0);
            royalMatchState->AddCardToCount(1, 0, royalMatchState->GetNumCardsPlayerHasInHand(1, 0) - 1);
        }
        royalMatchState->RecordBetTrueCount();
        const int count = royalMatchState->GetBetTrueCount();
        ASSERT_EQ(count > 0 ? 1 : count < 0 ? -1 : 0, c.betCount);
        Seat(0)->AddToBank(Money{-10, 0});
        Seat(0)->AddToBank(Money{25, 0});
        for (int field : {56, 64, 72})
            EXPECT_EQ(Net(field), field == c.field ? (Money{15, 0}) : (Money{0, 0})) << field;
    }
}

TEST_F(RmRoomTest, RegularAndTournamentNetsGoToTheirFields) {
    Enter();
    Seat(0)->net = Money{-20, 0};
    rm->SaveRegularNet(0);
    Seat(0)->tournamentNet = Money{100, 0};
    rm->SaveTournamentNet(0);
    EXPECT_EQ(Net(40), (Money{-20, 0}));
    EXPECT_EQ(Net(48), (Money{100, 0}));
    // The options before them are untouched.
    EXPECT_EQ(Options().deckIndex, 3);
    EXPECT_TRUE(Options().showContinue);
}

}  // namespace

TEST_F(RmRoomTest, TheSideCircleTakesAClickOnceTheMainBetHoldsADollar) {
    // Where the felt draws the circles round the human's chips.
    constexpr int kMainCircleX = 365, kMainCircleY = 327;
    constexpr int kSideCircleX = 405, kSideCircleY = 283;
    Enter();
    ASSERT_TRUE(RunToBetting());
    ASSERT_EQ(royalMatchState->GetCurPlayerIndex(), 0);
    Seat(0)->SetBetToBePlaced(Money{25, 0});
    // No main bet yet: the side bet refuses and the main bet takes the chip.
    h.Click(kSideCircleX, kSideCircleY);
    EXPECT_EQ(royalMatchState->GetMainBet(0).GetBet(0, 0), (Money{25, 0}));
    EXPECT_EQ(royalMatchState->GetSideBet(0).GetBet(0, 0), (Money{0, 0}));
    // Apart, so that the second click is not taken for a double click.
    h.RunTicks(60);
    h.Click(kSideCircleX, kSideCircleY);
    EXPECT_EQ(royalMatchState->GetSideBet(0).GetBet(0, 0), (Money{1, 0}));
    h.RunTicks(60);
    h.Click(kMainCircleX, kMainCircleY);
    EXPECT_EQ(royalMatchState->GetMainBet(0).GetBet(0, 0), (Money{50, 0}));
    EXPECT_EQ(royalMatchState->GetSideBet(0).GetBet(0, 0), (Money{1, 0}));
}
