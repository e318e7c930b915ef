// The video blackjack screen in its room, headless on the default pack and
// a fake clock: what it shows and which controls it offers through a game,
// on both machines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "casino/money/CasinoPlayer.h"
#include "casino/registry/GameRegistry.h"
#include "casino/shell/CasinoShell.h"
#include "casino_shell_harness.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "engine/controls/zebButton.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "games/videoblackjack/VideoBlackjackCharts.h"
#include "games/videoblackjack/VideoBlackjackEntry.h"
#include "games/videoblackjack/VideoBlackjackRoom.h"
#include "games/videoblackjack/VideoBlackjackState.h"
#include "games/videoblackjack/display/VideoBlackjackDisplay.h"
#include "games/videoblackjack/display/VideoBlackjackDisplayLayout.h"
#include "platform/app/Application.h"
#include "platform/base/IniFile.h"
#include "platform/base/SysInfo.h"
#include "platform/pixels/Sprite.h"
#include "shell/TextFormat.h"
#include "shell/Shell.h"
#include "support/temp_dir.h"

namespace {

using namespace vb_layout;

class VBDisplayTest : public ::testing::Test {
protected:
    VBDisplayTest() : dir(false) {
        h.Shell().Registry().Replace(kVideoBlackjackGame, std::make_unique<VideoBlackjackRoomInterface>());
        host = &SeatQuickCasinoHuman(h, 0, "Host", 1000);
        host->InitGameSpecificSettings(kVideoBlackjackGame);
        h.Shell().LoadLocalStrings();
        host->GetCommonSettings().soundEffects = 1;
        sysInfo.logSoundNumbers = 1;
        Stack("", "");
    }
    ~VBDisplayTest() override {
        sysInfo.logSoundNumbers = 0;
        Leave();
    }

    // A new room of the machine type at the denomination index, as a room
    // change makes it, with its animations run to their end.
    VideoBlackjackRoom& Enter(int machineType = kVBClassic, int denomination = 3) {
        Leave();
        h.Shell().state.machineType = machineType;
        h.Shell().state.machineValue = denomination;
        h.Shell().SetCurrentRoomNum(kVideoBlackjackGame);
        room = new VideoBlackjackRoom;
        epoProductRoom = room;
        room->Init();
        Settle();
        return *room;
    }
    void Leave() {
        h.Shell().LoadTheRoom(-1);
        epoProductRoom = nullptr;
        room = nullptr;
    }
    // The player's and the dealer's cards in deal order (hole card first),
    // then the cards drawn after, alternately.
    void Stack(const std::string& player, const std::string& dealer) {
        const std::string path = dir.Path("Stack.ini");
        WriteTestFile(path, "[Settings]\nVideoBlackjackHand0=" + player + "\nVideoBlackjackHand1=" + dealer + "\n");
        delete pApp->iniFile;
        pApp->iniFile = new IniFile(path.c_str(), "Settings");
    }
    VideoBlackjackState& M() { return *room->GetMachine(); }
    VideoBlackjackDisplay& S() { return *static_cast<VideoBlackjackDisplay*>(room->GetScreen()); }
    // Runs the engine until no machine animation is left.
    void Settle() {
        ASSERT_TRUE(h.RunUntil([&] { return !room || !M().IsScriptRunning(); }));
        h.RunTicks(2);
    }
    // A touch button pressed, as a click does, then the animations run out.
    void Touch(int id) {
        ASSERT_TRUE(S().IsShowingTouchButton(id)) << "touch button " << id;
        S().GetTouchButton(id)->DoClick();
        Settle();
    }
    void BetMaxAndDeal() {
        room->DoClick(kVBButtonBetMax);
        Settle();
    }
    // The touch buttons usable now, by id ("hsdp..." order of ids).
    std::string Usable() {
        std::string ids;
        for (int id = 0; id < kVBTouchButtons; ++id)
            if (S().IsShowingTouchButton(id)) ids += std::to_string(id);
        return ids;
    }
    int Asked(int sound) const {
        char text[40];
        std::snprintf(text, sizeof text, "resourceID = %d", sound);
        return static_cast<int>(std::count_if(h.debugLog.begin(), h.debugLog.end(), [&](const std::string& l) {
            return l.find(text) != std::string::npos;
        }));
    }

    CasinoShellHarness h;
    TempDir dir;
    CasinoPlayer* host = nullptr;
    VideoBlackjackRoom* room = nullptr;
};

TEST(VBDisplayPartsTest, CardDigitAndSignCels) {
    struct Card {
        CardValue card;
        bool faceUp;
        int cel;
    };
    const Card cards[] = {
        {MakeCard(14, SUIT_SPADES), true, 0},   {MakeCard(13, SUIT_SPADES), true, 12}, {MakeCard(14, SUIT_CLUBS), true, 13},
        {MakeCard(2, SUIT_DIAMONDS), true, 27}, {MakeCard(13, SUIT_HEARTS), true, 51}, {MakeCard(15, 0), true, 52},
        {MakeCard(13, SUIT_HEARTS), false, 53}, {kNoCard, true, 53},
    };
    for (const Card& c : cards) EXPECT_EQ(VideoBlackjackCardCel(c.card, c.faceUp), c.cel) << c.card;
    const int digitCels[10] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    for (int d = 0; d < 10; ++d) EXPECT_EQ(VideoBlackjackDigitCel(d), digitCels[d]) << d;
    const int signs[][2] = {{3, 0}, {4, 1}, {6, 2}, {8, 3}, {0, 0}, {11, 0}, {-1, 0}};
    for (const auto& s : signs) EXPECT_EQ(VideoBlackjackDenominationCel(s[0]), s[1]) << s[0];
}

TEST_F(VBDisplayTest, EachMachineShowsItsOwnPanelRulesAndCoin) {
    struct Case {
        int type, denomination, panel, rules, coinCel;
    };
    const Case cases[] = {{kVBClassic, 3, kClassicPanel, kClassicRules, 0},
                          {kVBSuper, 4, kSuperPanel, kSuperRules, 1},
                          {kVBClassic, 6, kClassicPanel, kClassicRules, 2},
                          {kVBSuper, 8, kSuperPanel, kSuperRules, 3}};
    for (const Case& c : cases) {
        Enter(c.type, c.denomination);
        EXPECT_EQ(S().GetPanel()->GetView(), c.panel) << c.type;
        EXPECT_TRUE(S().GetPanel()->IsNotHidden());
        EXPECT_EQ(S().GetRules()->GetView(), c.rules) << c.type;
        EXPECT_TRUE(S().GetRules()->IsHidden());
        EXPECT_EQ(S().GetDenominationSign()->GetCel(), c.coinCel) << c.denomination;
    }
}

TEST_F(VBDisplayTest, RoomEntryShowsTheDemonstrationGameSilentlyAndOffersBetting) {
    h.debugLog.clear();
    Enter();
    // The demonstration game's cards, totals and captions, and no sound.
    EXPECT_TRUE(S().GetCard(VB_PLAYER_HAND1, 0)->IsNotHidden());
    EXPECT_TRUE(S().GetCard(VB_DEALER_HAND, 1)->IsNotHidden());
    EXPECT_TRUE(S().GetScore(VB_PLAYER_HAND1).IsShown());
    EXPECT_EQ(S().GetScore(VB_PLAYER_HAND1).GetScore(), M().GetScore(VB_PLAYER_HAND1));
    EXPECT_TRUE(S().GetText(VideoBlackjackDisplay::kPlayerCaptionText)->IsNotHidden());
    EXPECT_EQ(Asked(kVBSoundCard), 0);
    for (int sound = kVBSoundWin; sound <= kVBSoundSpecial; ++sound) EXPECT_EQ(Asked(sound), 0) << sound;
    // Bet buttons with a bank; no cash-out with no credits; only the rules.
    EXPECT_TRUE(S().IsMachineButtonEnabled(kVBButtonBetOne));
    EXPECT_TRUE(S().IsMachineButtonEnabled(kVBButtonBetMax));
    EXPECT_FALSE(S().IsMachineButtonEnabled(kVBButtonCashOut));
    EXPECT_TRUE(S().IsMachineButtonEnabled(kVBButtonInsertMoney));
    EXPECT_EQ(Usable(), "2");
    EXPECT_EQ(S().GetBetMeter().Reading(), "0");
    EXPECT_EQ(S().GetCreditsMeter().Reading(), "0");
    EXPECT_TRUE(room->ItemOn(kVBItemBetOne));
    EXPECT_FALSE(room->ItemOn(kVBItemDeal));
}

TEST_F(VBDisplayTest, ABetOffersDealAndTheMetersFollow) {
    Enter();
    room->InsertCredits(20);
    Settle();
    EXPECT_EQ(S().GetCreditsMeter().Reading(), "20");
    EXPECT_TRUE(S().IsMachineButtonEnabled(kVBButtonCashOut));
    room->DoClick(kVBButtonBetOne);
    room->DoClick(kVBButtonBetOne);
    EXPECT_EQ(S().GetBetMeter().Reading(), "2");
    EXPECT_EQ(S().GetCreditsMeter().Reading(), "18");
    EXPECT_EQ(Usable(), "26");
    EXPECT_TRUE(room->ItemOn(kVBItemDeal));
}

TEST_F(VBDisplayTest, TheDealerTotalLeavesTheHoleCardOutUntilItTurns) {
    // Player 10-6 against a hole 9 and a 5 up: a hard 16; the dealer's draw.
    Stack("10S 6H 10D", "9C 5D");
    Enter();
    BetMaxAndDeal();
    EXPECT_FALSE(S().IsCardFaceUp(VB_DEALER_HAND, 0));
    EXPECT_EQ(S().GetCard(VB_DEALER_HAND, 0)->GetCel(), kBackCel);
    EXPECT_EQ(S().GetScore(VB_DEALER_HAND).GetScore(), 5);
    EXPECT_EQ(S().GetScore(VB_PLAYER_HAND1).GetScore(), 16);
    // Hit, stand and double on any two cards; no split without a pair.
    EXPECT_EQ(Usable(), "2457");
    for (int item : {kVBItemHit, kVBItemStand, kVBItemDouble}) EXPECT_TRUE(room->ItemOn(item)) << item;
    EXPECT_FALSE(room->ItemOn(kVBItemSplit));
    EXPECT_FALSE(room->ItemOn(kVBItemBetOne));
    Touch(kVBTouchStand);
    EXPECT_TRUE(S().IsCardFaceUp(VB_DEALER_HAND, 0));
    // 14 draws a 10: the dealer busts and shows it; the 16 wins.
    EXPECT_EQ(S().GetScore(VB_DEALER_HAND).GetScore(), 24);
    EXPECT_EQ(S().GetResultTag(VB_DEALER_HAND)->GetView(), kTagViews[VB_RESULT_BUST]);
    EXPECT_EQ(S().GetResultTag(VB_DEALER_HAND)->GetX(), 326);
    EXPECT_EQ(S().GetResultTag(VB_PLAYER_HAND1)->GetView(), kTagViews[VB_RESULT_WIN]);
    EXPECT_EQ(S().GetResultTag(VB_PLAYER_HAND1)->GetX(), 107);
    EXPECT_TRUE(S().GetGameOver()->IsNotHidden());
    EXPECT_EQ(Usable(), "2");
}

TEST_F(VBDisplayTest, WhileTheMachineAnimatesEveryControlIsWithdrawn) {
    Stack("10S 6H 10D", "9C 5D");
    Enter();
    room->InsertCredits(10);
    Settle();
    room->DoClick(kVBButtonBetMax);
    // The deal's cards are still coming.
    ASSERT_TRUE(M().IsScriptRunning());
    EXPECT_EQ(Usable(), "");
    for (int b : {kVBButtonBetOne, kVBButtonBetMax, kVBButtonCashOut})
        EXPECT_FALSE(S().IsMachineButtonEnabled(b)) << b;
    for (int item : {kVBItemHit, kVBItemStand, kVBItemDouble, kVBItemCashOut}) EXPECT_FALSE(room->ItemOn(item)) << item;
    Settle();
    EXPECT_EQ(Usable(), "2457");
    EXPECT_TRUE(S().IsMachineButtonEnabled(kVBButtonCashOut));
}

// The question stands above the meter wells: the bet and the credits stay
// in view while the player decides.
TEST_F(VBDisplayTest, InsuranceReplacesTheActionsUntilAnsweredAndLeavesTheMetersInView) {
    // An ace up over a 7 hole card: no dealer blackjack.
    Stack("10S 8H", "7C AD");
    Enter();
    BetMaxAndDeal();
    EXPECT_TRUE(S().GetText(VideoBlackjackDisplay::kInsuranceText)->IsNotHidden());
    EXPECT_TRUE(S().GetBetMeter().IsShown());
    EXPECT_EQ(S().GetBetMeter().Reading(), "5");
    EXPECT_TRUE(S().GetCreditsMeter().IsShown());
    EXPECT_EQ(Usable(), "012");
    EXPECT_TRUE(room->ItemOn(kVBItemYes));
    EXPECT_FALSE(room->ItemOn(kVBItemHit));
    Touch(kVBTouchNo);
    EXPECT_TRUE(S().GetText(VideoBlackjackDisplay::kInsuranceText)->IsHidden());
    EXPECT_TRUE(S().GetBetMeter().IsShown());
    EXPECT_EQ(S().GetBetMeter().Reading(), "5");
    EXPECT_EQ(Usable(), "2457");
    EXPECT_TRUE(S().GetText(VideoBlackjackDisplay::kInsurancePaidText)->IsHidden());
}

// A hand lost to a dealer blackjack it was insured against reads LOSE, and
// the band above the meters says the insurance paid; uninsured, only LOSE.
// The next deal puts the band away.
TEST_F(VBDisplayTest, AnInsuredDealerBlackjackSaysWhatTheInsurancePaid) {
    for (bool insure : {true, false}) {
        Stack("10S 8H 9C 7D", "KC AD 8S 6H");
        Enter();
        room->InsertCredits(20);
        Settle();
        BetMaxAndDeal();
        ASSERT_TRUE(S().GetText(VideoBlackjackDisplay::kInsuranceText)->IsNotHidden());
        Touch(insure ? kVBTouchYes : kVBTouchNo);
        ASSERT_TRUE(M().IsGameSettled()) << insure;
        EXPECT_EQ(S().GetResultTag(VB_PLAYER_HAND1)->GetView(), kTagViews[VB_RESULT_LOSE]) << insure;
        EXPECT_EQ(S().GetText(VideoBlackjackDisplay::kInsurancePaidText)->IsNotHidden(), insure);
        BetMaxAndDeal();
        EXPECT_TRUE(S().GetText(VideoBlackjackDisplay::kInsurancePaidText)->IsHidden()) << insure;
    }
}

TEST_F(VBDisplayTest, SplitEightsMoveHandOnesTotalAndPointAtEachHand) {
    // 8-8 against a 6; hand 1 draws a 3 then a 9, hand 2 a 10; the dealer's
    // 16 draws a 7 and busts.
    Stack("8S 8H 3C 10S", "10C 6D 9H 7C");
    Enter();
    BetMaxAndDeal();
    EXPECT_EQ(Usable(), "23457");
    Touch(kVBTouchSplit);
    EXPECT_TRUE(M().IsSplit());
    zebView* hand1Digit = S().GetScore(VB_PLAYER_HAND1).Digit(1);
    EXPECT_EQ(hand1Digit->GetX(), kSplitHand1ScorePlace.x2);
    EXPECT_EQ(hand1Digit->GetY(), kSplitHand1ScorePlace.y2);
    EXPECT_EQ(S().GetScore(VB_PLAYER_HAND1).GetScore(), 11);
    EXPECT_TRUE(S().GetScore(VB_PLAYER_HAND2).IsShown());
    EXPECT_EQ(S().GetScore(VB_PLAYER_HAND2).GetScore(), 8);
    EXPECT_TRUE(S().GetSplitIndicator()->IsNotHidden());
    EXPECT_EQ(S().GetSplitIndicator()->GetCel(), 0);
    // No second split; the 11 may double.
    EXPECT_EQ(Usable(), "2457");
    Touch(kVBTouchHit);
    Touch(kVBTouchStand);
    EXPECT_EQ(S().GetSplitIndicator()->GetCel(), 1);
    EXPECT_EQ(S().GetScore(VB_PLAYER_HAND2).GetScore(), 18);
    Touch(kVBTouchStand);
    EXPECT_TRUE(S().GetSplitIndicator()->IsHidden());
    for (int hand : {VB_PLAYER_HAND1, VB_PLAYER_HAND2}) {
        EXPECT_TRUE(S().GetResultTag(hand)->IsNotHidden()) << hand;
        EXPECT_EQ(S().GetResultTag(hand)->GetView(), kTagViews[VB_RESULT_WIN]) << hand;
    }
    EXPECT_EQ(S().GetResultTag(VB_PLAYER_HAND2)->GetX(), 103);
    EXPECT_EQ(S().GetResultTag(VB_PLAYER_HAND1)->GetX(), 120);
    EXPECT_EQ(Asked(kVBSoundWin), 2);
}

TEST_F(VBDisplayTest, TheSuperMachineNeverOffersASplit) {
    Stack("8S 8H", "10C 6D");
    Enter(kVBSuper);
    BetMaxAndDeal();
    EXPECT_EQ(Usable(), "2457");
    EXPECT_FALSE(room->ItemOn(kVBItemSplit));
}

TEST_F(VBDisplayTest, ABlackjackTagSitsTwoPixelsRightOfAWinAndFlashes) {
    Stack("AS KH", "9C 8D");
    Enter();
    h.debugLog.clear();
    BetMaxAndDeal();
    zebProp* tag = S().GetResultTag(VB_PLAYER_HAND1);
    EXPECT_EQ(tag->GetView(), kTagViews[VB_RESULT_BLACKJACK]);
    EXPECT_EQ(tag->GetX(), 109);
    EXPECT_NE(tag->GetCycle(), nullptr);
    EXPECT_NE(S().GetPanel()->GetCycle(), nullptr);
    EXPECT_EQ(Asked(kVBSoundBlackjack), 1);
    // The dealer's tag shows only on a bust.
    EXPECT_TRUE(S().GetResultTag(VB_DEALER_HAND)->IsHidden());
    // The next bet stops the flashing.
    room->DoClick(kVBButtonBetOne);
    EXPECT_EQ(tag->GetCycle(), nullptr);
    EXPECT_EQ(S().GetPanel()->GetCycle(), nullptr);
}

TEST_F(VBDisplayTest, TheRulesScreenRestoresExactlyTheUsableButtons) {
    Stack("8S 8H", "10C 6D");
    Enter();
    BetMaxAndDeal();
    const std::string before = Usable();
    const bool cashOut = S().IsMachineButtonEnabled(kVBButtonCashOut);
    Touch(kVBTouchRules);
    EXPECT_TRUE(S().GetRules()->IsNotHidden());
    EXPECT_EQ(Usable(), "8");
    for (int b = 0; b < 4; ++b) EXPECT_FALSE(S().IsMachineButtonEnabled(b)) << b;
    EXPECT_FALSE(room->ItemOn(kVBItemHit));
    Touch(kVBTouchBack);
    EXPECT_TRUE(S().GetRules()->IsHidden());
    EXPECT_EQ(Usable(), before);
    EXPECT_EQ(S().IsMachineButtonEnabled(kVBButtonCashOut), cashOut);
    EXPECT_TRUE(S().IsMachineButtonEnabled(kVBButtonInsertMoney));
    EXPECT_TRUE(room->ItemOn(kVBItemHit));
}

TEST_F(VBDisplayTest, TheHintOnAHard16AgainstATenLightsHitAndAClickPutsItOut) {
    Stack("10S 6H", "7C 10D");
    Enter();
    BetMaxAndDeal();
    S().ShowHints();
    EXPECT_TRUE(S().GetHint()->IsNotHidden());
    EXPECT_EQ(S().GetHint()->GetView(), kHintHit);
    EXPECT_EQ(S().GetHint()->GetX(), 403);
    EXPECT_EQ(S().GetHint()->GetY(), 350);
    Touch(kVBTouchRules);
    EXPECT_TRUE(S().GetHint()->IsHidden());
    // No hint over the rules screen.
    S().ShowHints();
    EXPECT_TRUE(S().GetHint()->IsHidden());
}

// As a player meets them: the key t and the Help menu's tutorial item, with
// no menu ever opened, in tutorial mode (a new player's) and out of it.
TEST_F(VBDisplayTest, TheHintKeyAndTheTutorialItemWorkMidHand) {
    constexpr int kHelpMenu = 100055;
    // Every card the hand draws is stacked (the dealer's key holds the
    // player's second hit): 12, then 16, 18 and a soft 19, still in play.
    Stack("10S 2H 4C AD", "7C 10D 2S");
    Enter();
    ASSERT_TRUE(epoProductShell->IsTutorialMode(-1));
    ASSERT_NE(tutorialDialog, nullptr);
    EXPECT_TRUE(tutorialDialog->IsNotHidden());
    BetMaxAndDeal();
    h.Key('t');
    h.RunTicks(2);
    EXPECT_TRUE(S().GetHint()->IsNotHidden());
    EXPECT_EQ(S().GetHint()->GetView(), kHintHit);
    // Unfolded at its strategy tip, the panel stays wholly on the screen.
    tutorialDialog->ShowStrategy();
    EXPECT_TRUE(tutorialDialog->IsExpanded());
    EXPECT_GE(tutorialDialog->GetY(), 0);
    EXPECT_LE(tutorialDialog->GetY() + tutorialDialog->GetHeight(), 480);
    EXPECT_LE(tutorialDialog->GetX() + tutorialDialog->GetWidth(), 640);
    tutorialDialog->Close();

    // Tutorial mode off: the panel goes, the hint stays; 12 against a 10
    // draws a 4 and hard 16 still hits.
    room->HandleMenuItemSelection(kVBItemTutorial, kHelpMenu);
    h.RunTicks(2);
    EXPECT_FALSE(epoProductShell->IsTutorialMode(-1));
    EXPECT_TRUE(tutorialDialog->IsHidden());
    Touch(kVBTouchHit);
    ASSERT_TRUE(S().GetHint()->IsHidden());
    h.Key('t');
    h.RunTicks(2);
    EXPECT_TRUE(S().GetHint()->IsNotHidden());
    EXPECT_EQ(S().GetHint()->GetView(), kHintHit);

    // And on again: the panel shows the playing page.
    room->HandleMenuItemSelection(kVBItemTutorial, kHelpMenu);
    h.RunTicks(2);
    EXPECT_TRUE(tutorialDialog->IsNotHidden());
    Touch(kVBTouchHit);
    EXPECT_EQ(tutorialDialog->GetItemCount(), 6);
}

// The tutorial panel sits folded in the machine's menu bar over the bet
// buttons. A player points at its close box and clicks: the click is the
// panel's (tutorial mode ends at once), and nothing reaches the machine.
TEST_F(VBDisplayTest, AClickOnTheTutorialPanelsCloseBoxIsThePanelsAlone) {
    // Pressed as the pointer arrives, or after it rests there; the button
    // comes up a few ticks later, as a hand's does.
    for (int restTicks : {0, 12}) {
        Stack("10S 6H", "7C 10D");
        Enter();
        room->InsertCredits(20);
        Settle();
        host->SetTutorialMode(true, -1);
        room->ShowHideTutorial();
        ASSERT_NE(tutorialDialog, nullptr);
        ASSERT_TRUE(tutorialDialog->IsNotHidden());
        zebButton* close = tutorialDialog->GetButton(CasinoTutorialDialog::kCloseButton);
        ASSERT_NE(close, nullptr);
        const int x = tutorialDialog->GetX() + close->GetX() + close->GetWidth() / 2;
        const int y = tutorialDialog->GetY() + close->GetY() + close->GetHeight() / 2;
        ZEBHandleMouseMove(x, y);
        h.RunTicks(restTicks);
        ZEBHandleMouse(pApp->mainWindow, x, y, 0, true);
        h.RunTicks(3);
        ZEBHandleMouse(pApp->mainWindow, x, y, 0, false);
        Settle();
        EXPECT_FALSE(epoProductShell->IsTutorialMode(-1)) << restTicks;
        EXPECT_TRUE(tutorialDialog->IsHidden()) << restTicks;
        EXPECT_TRUE(M().PreGame()) << restTicks;
        EXPECT_FALSE(M().IsGameInProgress()) << restTicks;
    }
}

TEST_F(VBDisplayTest, ADoubleTheMoneyCannotPayForShowsAMessageAndChangesNothing) {
    // All the host's money is bet: nothing is left to double with.
    Stack("6S 5H", "7C 10D");
    Enter(kVBClassic, 8);  // $100 a credit
    room->InsertCredits(5);
    Settle();
    host->SetBank(Money{0, 0});
    BetMaxAndDeal();
    ASSERT_TRUE(S().IsShowingTouchButton(kVBTouchDouble));
    Touch(kVBTouchDouble);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].caption, GSS("SID_VIDEOBLACKJACK_CANTDOUBLE_TITLE"));
    EXPECT_EQ(M().GetHandSize(VB_PLAYER_HAND1), 2);
    EXPECT_EQ(M().GetCreditsBet(), 5);
}

TEST_F(VBDisplayTest, WithNoCreditsLeftGameOverLightsTheBillSlot) {
    // A lost game of the only five credits.
    Stack("10S 7H", "10C 9D");
    Enter();
    room->InsertCredits(5);
    Settle();
    BetMaxAndDeal();
    Touch(kVBTouchStand);
    EXPECT_EQ(M().GetCredits(), 0);
    EXPECT_TRUE(S().GetGameOver()->IsNotHidden());
    EXPECT_TRUE(S().GetBillInsert()->IsNotHidden());
    EXPECT_NE(S().GetBillInsert()->GetCycle(), nullptr);
    EXPECT_EQ(S().GetResultTag(VB_PLAYER_HAND1)->GetView(), kTagViews[VB_RESULT_LOSE]);
}

TEST_F(VBDisplayTest, CashingOutPlaysTheCoinsOnceAndTheirSoundOnce) {
    Enter();
    room->InsertCredits(7);
    Settle();
    h.debugLog.clear();
    room->DoClick(kVBButtonCashOut);
    EXPECT_EQ(Asked(kVBSoundCashOut), 1);
    EXPECT_TRUE(S().GetCashOutAnimation()->IsNotHidden());
    EXPECT_FALSE(S().IsMachineButtonEnabled(kVBButtonCashOut));
    EXPECT_EQ(S().GetCreditsMeter().Reading(), "0");
    h.RunTicks(40);
    EXPECT_TRUE(S().GetCashOutAnimation()->IsHidden());
    EXPECT_EQ(S().GetCashOutAnimation()->GetCycle(), nullptr);
    EXPECT_EQ(Asked(kVBSoundCashOut), 1);
}

// Every picture the screen and the advice ask for is in the pack, with the
// cels the screen uses.
TEST_F(VBDisplayTest, EveryViewTheMachineShowsIsInThePack) {
    struct Case {
        int view, cels;
    };
    std::vector<Case> cases = {
        {kBackground, 1},      {kBetOneButton, 4},    {kBetMaxButton, 4},       {kCashOutButton, 4},
        {kBillSlotButton, 1},  {kBetLabel, 1},        {kCreditsLabel, 1},       {kDealerCaption, 1},
        {kPlayerCaption, 1},   {kInsuranceQuestion, 1}, {kDigitsView, 10},      {kGameOver, 1},
        {kClassicPanel, 4},    {kClassicRules, 1},    {kSuperPanel, 4},         {kSuperRules, 1},
        {kDenominationSign, 4}, {kSplitIndicator, 2}, {kBillInsert, 2},         {kHintDouble, 1},
        {kHintSplit, 1},       {kHintHit, 1},         {kHintStand, 1},
    };
    for (int result = VB_RESULT_BLACKJACK; result <= VB_RESULT_SPECIAL; ++result)
        cases.push_back({kTagViews[result], kTagCels});
    for (int hand = 0; hand < kVBHands; ++hand) {
        cases.push_back({kDeckViews[hand], kCardCels});
        cases.push_back({kSidewaysDeckViews[hand], kCardCels});
    }
    for (int id = 0; id < kVBTouchButtons; ++id) cases.push_back({kTouchViews[id], 4});
    for (bool super : {false, true})
        for (const VBChartPicture& p : kVBChartPictures) cases.push_back({VBChartPictureNumber(super, p.kind), 1});
    Enter();
    for (const Case& c : cases) {
        zebView v;
        v.ParamInit(c.view, 0, 0, 1, -1);
        ASSERT_NE(v.GetSprite(), nullptr) << c.view;
        EXPECT_EQ(v.GetSprite()->GetNumCels(0), c.cels) << c.view;
    }
}

// The advice's number texts take the one number they are given, and the
// hand's summary its seven parts.
TEST_F(VBDisplayTest, TheAdviceTextsFitTheirArguments) {
    const char* const numbered[] = {
        "SID_VBLACKJACK_ACTION12_DEALERSTRONG_DONTSPLIT_FORMAT", "SID_VBLACKJACK_ACTION12_DEALERWEAK_FORMAT",
        "SID_VBLACKJACK_ACTION12_DEALERSTRONG_FORMAT",           "SID_VBLACKJACK_ACTION13_DEALERWEAK_TRUECOUNTLOW_FORMAT",
        "SID_VBLACKJACK_ACTION13_DEALERWEAK_FORMAT",             "SID_VBLACKJACK_DEALERSTRONG_FORMAT",
        "SID_VBLACKJACK_ACTION14_DEALERSTRONG_DONTSPLIT7_FORMAT", "SID_VBLACKJACK_ACTION14_DEALERWEAK_DONTHIT_FORMAT",
        "SID_VBLACKJACK_ACTION14_DEALERSTRONG_HIT_FORMAT",       "SID_VBLACKJACK_ACTION15_DEALERWEAK_DONTHIT_FORMAT",
        "SID_VBLACKJACK_ACTION15_DEALERSTRONG_HIT_FORMAT",       "SID_VBLACKJACK_ACTION16_DEALERWEAK_DONTHIT_FORMAT",
        "SID_VBLACKJACK_ACTION16_DEALERSTRONG_HIT_FORMAT",       "SID_VBLACKJACK_ACTION16_DEALERVERYSTRONG_MORE",
        "SID_VBLACKJACK_ACTION18_SOFT_DONTDOUBLE_FORMAT",        "SID_VBLACKJACK_ACTION18_SOFT_FORMAT",
        "SID_VBLACKJACK_ACTION18_ONEHIT_FORMAT",
    };
    for (const char* key : numbered) EXPECT_TRUE(FormatFits(GSS(key), {20})) << key;
    EXPECT_TRUE(FormatFits(GSS("SID_VBLACKJACK_HANDSUMMARY_FORMAT"), {"soft", 17, "strong", "6", "weak", "Hit", "Why"}));
    const std::string summary = FormatString("SID_VBLACKJACK_HANDSUMMARY_FORMAT", "hard", 16, "very weak", "10",
                                             "very strong", "Hit", "Because.");
    for (const char* part : {"hard 16, very weak", "shows 10, very strong", "Best play: Hit.", "Because."})
        EXPECT_NE(summary.find(part), std::string::npos) << part << " in " << summary;
}

}  // namespace
