// The Three Card Poker room's services through the round driver: repeating
// the last bet, the decision items, practice advice, the hint, the
// tutorial's pages, seats without money, leaving mid-round, the nets of
// two humans, and the faults of the money on the table mended.

#include <cstring>
#include <string>

#include "ThreeCardPokerRoomSupport.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "casino_room_menus.h"
#include "engine/text/zebStrings.h"
#include "games/stud/TableHandRanking.h"
#include "games/studtable/rules/StudOptions.h"
#include "games/threecardpoker/ThreeCardPokerTutorialPages.h"

namespace {

class TcpRoomTest : public TcpRoomFixture {
protected:
    bool WaitForHumanToBet() {
        return RunUntil([this] { return HumanToBet() == 0; });
    }
    bool WaitForHumanToDecide(const StudHumanPlan& plan) {
        return RunUntil([&] {
            if (HumanToDecide() == 0) return true;
            if (HumanToBet() == 0) {
                for (int k = 0; k < spec_.betsPerSeat; ++k)
                    if (plan.dollars[k] > 0) Stake(0, k, plan.dollars[k]);
                FinishBetting();
            }
            return false;
        });
    }
    StudBlock Block(int seat) {
        Player* p = Seat(seat);
        return ReadStudBlock(spec_, reinterpret_cast<const uint8_t*>(p->GetGameSpecificSettings(spec_.game)),
                             static_cast<size_t>(p->GetGameSpecificSettingsSize(spec_.game)));
    }
};

// ---- Repeating the last bet ----------------------------------------------------------------------

TEST_F(TcpRoomTest, KeyPAndTheItemRepeatTheLastBetOnlyWhenThereIsOne) {
    FillTable(5000);
    Enter();
    for (bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "key P" : "item 3215002");
        ASSERT_TRUE(WaitForHumanToBet());
        if (!State().LastBetValid(0)) {
            // Nothing to repeat yet: the human still bets.
            byKey ? Key('p') : SelectItem(kThreeCardPokerPlaceLastBetItem);
            EXPECT_EQ(HumanToBet(), 0);
            EXPECT_FALSE(State().HasMoneyOnTheTable(0));
            ASSERT_TRUE(PlayRounds(1, TcpPlan(15, 5)));
            ASSERT_TRUE(WaitForHumanToBet());
        }
        const Money bank = Seat(0)->GetBank();
        byKey ? Key('p') : SelectItem(kThreeCardPokerPlaceLastBetItem);
        EXPECT_EQ(State().GetStake(0, kThreeCardPokerAnteBet), (Money{15, 0}));
        EXPECT_EQ(State().GetStake(0, kThreeCardPokerPairPlusBet), (Money{5, 0}));
        EXPECT_EQ(Seat(0)->GetBank(), (bank - Money{20, 0}));
        EXPECT_TRUE(Seat(0)->bHasBet);
        EXPECT_EQ(finishedBettingDialog, nullptr);
        ASSERT_TRUE(PlayRounds(1, TcpPlan(15, 5)));
    }
    EXPECT_EQ(moneyFaults, 0);
}

// ---- Decisions ----------------------------------------------------------------------------------------

TEST_F(TcpRoomTest, DecisionItemsActAsTheButtonsOnlyWhileTheDialogShows) {
    FillTable(5000);
    Enter();
    // No dialog: the items do nothing.
    SelectItem(kThreeCardPokerFoldItem);
    SelectItem(kThreeCardPokerPlayItem);
    ASSERT_TRUE(WaitForHumanToDecide(TcpPlan(10)));
    const Money bank = Seat(0)->GetBank();
    SelectItem(kThreeCardPokerPlayItem);
    EXPECT_EQ(ActionDialog(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return State().DecisionMade(0); }));
    EXPECT_FALSE(State().IsFolded(0));
    EXPECT_EQ(State().GetStake(0, kThreeCardPokerPlayBet), (Money{10, 0}));
    EXPECT_EQ(Seat(0)->GetBank(), (bank - Money{10, 0}));
    // Once only: the item again changes nothing.
    SelectItem(kThreeCardPokerFoldItem);
    EXPECT_FALSE(State().IsFolded(0));

    // Next round by the keyboard: F folds.
    ASSERT_TRUE(PlayRounds(1, TcpPlan(10)));
    ASSERT_TRUE(PlayUntil(TcpPlan(10), [this] { return HumanToDecide() == 0; }));
    Key('f');
    EXPECT_EQ(ActionDialog(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return State().DecisionMade(0); }));
    EXPECT_TRUE(State().IsFolded(0));
}

TEST_F(TcpRoomTest, PracticeModeShowsTheAdviceBeforeTakingAChoiceAgainstIt) {
    FillTable(5000);
    Seat(0)->SetTutorialMode(true, kThreeCardPokerGame);
    Seat(0)->SetPracticeMode(true, kThreeCardPokerGame);
    Enter();
    ASSERT_TRUE(h.Shell().IsPracticeMode(-1));
    ASSERT_TRUE(WaitForHumanToDecide(TcpPlan(10)));
    const int against = 1 - Advice(0);
    Choose(against);
    // Shown, not taken: the dialog stays.
    EXPECT_NE(ActionDialog(), nullptr);
    EXPECT_TRUE(State().practiceSuggestionShown);
    EXPECT_FALSE(State().DecisionMade(0));
    ASSERT_NE(tutorialDialog, nullptr);
    EXPECT_TRUE(tutorialDialog->IsForcedOpen());
    // The same choice again is taken.
    Choose(against);
    EXPECT_EQ(ActionDialog(), nullptr);
    ASSERT_TRUE(RunUntil([this] { return State().DecisionMade(0); }));
    EXPECT_EQ(State().IsFolded(0), against == kThreeCardPokerFold);
    EXPECT_FALSE(State().practiceSuggestionShown);
}

TEST_F(TcpRoomTest, HintMarksTheAdvisedButtonOnlyInTutorialMode) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        FillTable(5000);
        Seat(0)->SetTutorialMode(tutorial, kThreeCardPokerGame);
        Enter();
        ASSERT_TRUE(WaitForHumanToDecide(TcpPlan(10)));
        Room().DoHint(false);
        EXPECT_EQ(ActionDialog()->HintShown(), tutorial);
        Leave();
    }
}

TEST_F(TcpRoomTest, TutorialShowsTheBettingPageThenTheDecisionPageWithTheHand) {
    FillTable(5000);
    Seat(0)->SetTutorialMode(true, kThreeCardPokerGame);
    Enter();
    ASSERT_TRUE(WaitForHumanToBet());
    ASSERT_NE(tutorialDialog, nullptr);
    EXPECT_EQ(tutorialDialog->GetPageHeader().state, 0);
    EXPECT_STREQ(tutorialDialog->GetPageHeader().title, "SID_TUTORIAL_TIPS");
    ASSERT_NE(tutorialDialog->GetItem(0), nullptr);
    EXPECT_STREQ(tutorialDialog->GetItem(0)->info, "SID_TUTORIAL_3CARD_BETINSTRUCTIONS");

    ASSERT_TRUE(WaitForHumanToDecide(TcpPlan(10)));
    EXPECT_EQ(tutorialDialog->GetPageHeader().state, 1);
    EXPECT_EQ(tutorialDialog->GetPageHeader().hintAvailable, 1);
    EXPECT_STREQ(tutorialDialog->GetItem(0)->info, "SID_TUTORIAL_3CARD_PLAYINSTRUCTIONS");
    // The strategy item tells of the hand in hand.
    ASSERT_NE(tutorialDialog->GetReplacedInfo(1), nullptr);
    char name[64];
    GetHandValueText(TcpState().GetHandValue(0), name, sizeof name);
    EXPECT_NE(std::string(tutorialDialog->GetReplacedInfo(1)).find(name), std::string::npos)
        << tutorialDialog->GetReplacedInfo(1) << " / " << (tutorialDialog->GetReplacedTitle(1) ? tutorialDialog->GetReplacedTitle(1) : "");
}

// Both pages' tips have English texts.
TEST_F(TcpRoomTest, EveryTutorialTipHasAText) {
    for (int page : {0, 1}) {
        const CasinoTutorialInfo& info = ThreeCardPokerTutorialPage(page);
        EXPECT_EQ(info.state, page);
        EXPECT_STREQ(info.title, "SID_TUTORIAL_TIPS");
        int used = 0;
        for (const CasinoTutorialItem& item : info.items) {
            if (!item.title[0]) continue;
            ++used;
            EXPECT_STRNE(GSS(item.title), item.title);
            EXPECT_STRNE(GSS(item.info), item.info);
        }
        EXPECT_EQ(used, page == 0 ? 9 : 8) << page;
    }
}

// ---- Seats without money ---------------------------------------------------------------------------

TEST_F(TcpRoomTest, HumanWithoutTheMinimumIsAskedAndAComputerSeatReplaced) {
    FillTable(5000);
    Seat(0)->GetCasinoSettings().SetBank(Money{3, 0});
    Seat(1)->GetCasinoSettings().SetBank(Money{2, 0});
    Enter();
    ASSERT_TRUE(RunUntil([] { return outOfMoneyDialog != nullptr; }));
    EXPECT_EQ(finishedBettingDialog, nullptr);
    // Seat 1 bets after the host: give the host money and go on.
    Seat(0)->GetCasinoSettings().SetBank(Money{1000, 0});
    Room().DeleteOutOfMoneyDialog();
    Room().HumanOutOfMoneyMadeChoice();
    ASSERT_TRUE(PlayRounds(1, TcpPlan(10)));
    // A new character (perhaps the same face, drawn again) with a new bank
    // played the round.
    EXPECT_TRUE(ledger[1].playing);
    EXPECT_GT(ledger[1].bankAtDeal + ledger[1].stake[kThreeCardPokerAnteBet], (Money{2, 0}));
}

TEST_F(TcpRoomTest, InATournamentSeatsWithoutTheMinimumSitOut) {
    FillTable(5000);
    Seat(0)->GetCasinoSettings().SetBank(Money{30000, 0});
    EnterTournament();
    if (HasFatalFailure()) return;
    const CIDEnum before = Seat(3)->GetAIID();
    Seat(3)->GetCasinoSettings().SetBank(Money{1, 0});
    ASSERT_TRUE(PlayUntil(TcpPlan(10), [this] { return Seat(3)->bSitsOut != 0; }));
    EXPECT_EQ(Seat(3)->GetAIID(), before);
    EXPECT_FALSE(State().HasMoneyOnTheTable(3));

    // So does the human, without being asked, from the next round on.
    ASSERT_TRUE(PlayUntil(TcpPlan(10), [] { return finishedViewingDialog != nullptr; }));
    Seat(0)->GetCasinoSettings().SetBank(Money{2, 0});
    ForgetRound();
    ASSERT_TRUE(PlayUntil(TcpPlan(10), [this] { return Seat(0)->bSitsOut != 0; }));
    EXPECT_EQ(outOfMoneyDialog, nullptr);
    EXPECT_FALSE(State().HasMoneyOnTheTable(0));
}

// ---- Leaving mid-round ---------------------------------------------------------------------------------

TEST_F(TcpRoomTest, LeavingDuringBettingGivesEveryBetBack) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(WaitForHumanToBet());
    Stake(0, kThreeCardPokerAnteBet, 40);
    Stake(0, kThreeCardPokerPairPlusBet, 10);
    EXPECT_EQ(Seat(0)->GetBankDollars(), 950);
    Leave();
    h.RunTicks(1);
    EXPECT_EQ(threeCardPokerRoom, nullptr);
    EXPECT_EQ(Seat(0)->GetBankDollars(), 1000);
    EXPECT_EQ(Block(0).regularNet, (Money{0, 0}));
}

TEST_F(TcpRoomTest, LeavingAfterBettingClosedCountsTheHumansBetsAsLost) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(WaitForHumanToDecide(TcpPlan(40, 10)));
    Leave();
    h.RunTicks(1);
    EXPECT_EQ(threeCardPokerRoom, nullptr);
    EXPECT_EQ(Seat(0)->GetBankDollars(), 950);
    EXPECT_EQ(Block(0).regularNet, (Money{-50, 0}));
}

// ---- Nets -----------------------------------------------------------------------------------------------------

TEST_F(TcpRoomTest, TwoHumansInATournamentKeepTheirOwnTournamentNets) {
    FillTable(5000);
    Human(1, "Guest", 30000);
    Seat(0)->GetCasinoSettings().SetBank(Money{30000, 0});
    EnterTournament();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Seat(1)->IsHuman());
    Seat(0)->tournamentNet = Money{12, 50};
    Seat(1)->tournamentNet = Money{-7, 0};
    Room().SaveTournamentNet(0);
    Room().SaveTournamentNet(1);
    EXPECT_EQ(Block(0).tournamentNet, (Money{12, 50}));
    EXPECT_EQ(Block(1).tournamentNet, (Money{-7, 0}));
    EXPECT_EQ(Block(0).regularNet, (Money{0, 0}));
    EXPECT_EQ(Block(1).regularNet, (Money{0, 0}));
}

// ---- The faults of the money on the table -------------------------------------------------------------

// A change of players resets the round; the stakes already out of the
// banks come back, once.
TEST_F(TcpRoomTest, PlayerChangeGivesUnsettledStakesBackExactlyOnce) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(WaitForHumanToDecide(TcpPlan(40, 10)));
    EXPECT_EQ(Seat(0)->GetBankDollars(), 950);
    Money computerBanks[kStudSeats];
    for (int s = 1; s < kStudSeats; ++s) {
        computerBanks[s] = Seat(s)->GetBank();
        for (int k = 0; k < 3; ++k) computerBanks[s] = computerBanks[s] + State().GetStake(s, k);
    }
    Room().HandlePlayerChange(false, NOBODY);
    Room().HandlePlayerChange(false, NOBODY);
    ForgetRound();
    EXPECT_EQ(Seat(0)->GetBankDollars(), 1000);
    for (int s = 1; s < kStudSeats; ++s)
        EXPECT_EQ(Seat(s)->GetBank(), computerBanks[s]) << s << " folded " << State().IsFolded(s);
    EXPECT_EQ(State().GetNumCardsOnTable(), 0);
    // The round starts over and plays out.
    ASSERT_TRUE(PlayRounds(1, TcpPlan(10)));
    EXPECT_EQ(moneyFaults, 0);
}

TEST_F(TcpRoomTest, BankAboveTheCeilingStillSettles) {
    FillTable(5000);
    Seat(0)->GetCasinoSettings().SetBank(Money{1000000500, 0});
    Enter();
    ASSERT_TRUE(PlayRounds(4, TcpPlan(100, 100)));
    EXPECT_EQ(moneyFaults, 0);
}

// The casino replaced the host's bank while the round was on: the round
// settles into the new bank and the seat's last net starts again.
TEST_F(TcpRoomTest, BankResetMidRoundSettlesIntoTheNewBank) {
    // The start-over: the casino gives a broke player a new bank.
    const int kResetBank = 1000;
    FillTable(5000);
    Enter();
    ASSERT_TRUE(WaitForHumanToDecide(TcpPlan(40, 10)));
    Seat(0)->GetCasinoSettings().SetBank(Money{3, 0});
    Seat(0)->SetLastNet(Money{-300, 0});
    Seat(0)->GetCasinoSettings().SetBank(Money{kResetBank, 0});
    Room().SeatBankWasReset(0);
    Money lastNet;
    Seat(0)->GetLastNet(lastNet);
    EXPECT_EQ(lastNet, (Money{0, 0}));
    ledger[0].bankAtDeal = Seat(0)->GetBank();
    ASSERT_TRUE(PlayRounds(1, TcpPlan(40, 10)));
    EXPECT_EQ(moneyFaults, 0);
    EXPECT_GE(Seat(0)->GetBankDollars(), kResetBank - 90);
}

// ---- Room hooks -----------------------------------------------------------------------------------------------

TEST_F(TcpRoomTest, SeatLayoutTotalsAndAStrayCue) {
    FillTable(5000);
    Enter();
    const int x[4] = {440, 98, 527, 12};
    const int y[4] = {267, 267, 81, 81};
    const sPOINT stats[4] = {{306, 246}, {150, 246}, {458, 76}, {5, 74}};
    for (int s = 0; s < 4; ++s) {
        EXPECT_EQ(Room().GetCharacterX(s), x[s]);
        EXPECT_EQ(Room().GetCharacterY(s), y[s]);
        EXPECT_EQ(Room().GetGamblerStatsPosition(s).x, stats[s].x);
        EXPECT_EQ(Room().GetGamblerStatsPosition(s).y, stats[s].y);
    }
    EXPECT_FALSE(Logged("Assert: false"));
    const sPOINT none = Room().GetGamblerStatsPosition(4);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
    EXPECT_TRUE(Logged("Assert: false"));
    EXPECT_EQ(Room().GetGamePlaqueView(false), 1046);
    EXPECT_EQ(Room().GetTournamentWinnerDialogCel(), 7);
    EXPECT_TRUE(Room().GameUsesBetAdjustmentChips());
    EXPECT_FALSE(Room().ShowBankOnMenuBar());

    // Money on the table counts until the seat is settled.
    ASSERT_TRUE(WaitForHumanToDecide(TcpPlan(40, 10)));
    Money total;
    Room().GetTotalBet(0, total);
    EXPECT_EQ(total, (Money{50, 0}));
    ASSERT_TRUE(PlayUntil(TcpPlan(40, 10), [this] { return Seat(0)->bFinishedThisGame != 0; }));
    Room().GetTotalBet(0, total);
    EXPECT_EQ(total, (Money{0, 0}));

    // A cue the room does not know is logged and changes nothing.
    h.debugLog.clear();
    Room().GetRoomScript()->SetNextStateTicks(7, 0);
    h.RunTicks(2);
    EXPECT_TRUE(Logged("Assert: false"));
}

TEST_F(TcpRoomTest, PayoffsItemShowsBothPayTables) {
    Enter();
    SelectItem(kThreeCardPokerPayoffsItem);
    ASSERT_FALSE(h.Boxes().empty());
    EXPECT_EQ(h.Boxes().back().caption, GSS("SID_CASINO_MENU_THREECARDPOKERPAYOFFS"));
    EXPECT_NE(h.Boxes().back().text.find("40 to 1"), std::string::npos) << h.Boxes().back().text;
}

}  // namespace

namespace {

class TcpRoomInputTest : public TcpRoomFixture {};

// The T key of the action dialog asks the room for the hint.
TEST_F(TcpRoomInputTest, KeyTMarksTheAdvisedButtonInTutorialMode) {
    FillTable(5000);
    Seat(0)->SetTutorialMode(true, kThreeCardPokerGame);
    Enter();
    ASSERT_TRUE(PlayUntil(TcpPlan(10), [this] { return HumanToDecide() == 0; }));
    ASSERT_FALSE(ActionDialog()->HintShown());
    Key('t');
    ASSERT_NE(ActionDialog(), nullptr);
    EXPECT_TRUE(ActionDialog()->HintShown());
}

// With the dealer's hands in motion a click on the table hurries the deal.
TEST_F(TcpRoomInputTest, ClickWhileTheDealersHandsShowSkipsTheirAnimation) {
    FillTable(5000);
    Seat(0)->GetCommonSettings().speed = 4;
    Enter();
    zebEvent click;
    click.type = kEventMouseDown;
    click.x = 320;
    click.y = 200;
    // Nothing to skip while the hands rest.
    Room().HandleEvent(click);
    EXPECT_EQ(State().skipAnimation, 0);
    ASSERT_TRUE(PlayUntil(TcpPlan(10), [this] { return Display().DealerHandsVisible(); }, 40000));
    zebEvent again;
    again.type = kEventMouseDown;
    again.x = 320;
    again.y = 200;
    Room().HandleEvent(again);
    EXPECT_EQ(State().skipAnimation, 1);
    ASSERT_TRUE(PlayRounds(1, TcpPlan(10)));
    EXPECT_EQ(moneyFaults, 0);
}

}  // namespace

namespace {

class TcpRoomMenuTest : public TcpRoomFixture {};

TEST_F(TcpRoomMenuTest, MenusTrimTheShellsItemsAndAddLoanHintAndTutorial) {
    Enter();
    ExpectTableMenusTrimTheShellsItems(Room(), true);
}

// Unticking the box of the continue dialog turns the option off for the
// host, and the next round starts at once.
TEST_F(TcpRoomMenuTest, FinishedViewingFollowsTheDontAskBox) {
    FillTable(5000);
    Enter();
    ASSERT_TRUE(PlayUntil(TcpPlan(10), [] { return finishedViewingDialog != nullptr; }));
    Room().FinishedViewing(true);
    EXPECT_EQ(finishedViewingDialog, nullptr);
    EXPECT_FALSE(State().ShouldShowContinueButton());
    EXPECT_EQ(State().GetNumCardsOnTable(), 0);
    Room().FinishedViewing(false);
    EXPECT_TRUE(State().ShouldShowContinueButton());
}

}  // namespace
