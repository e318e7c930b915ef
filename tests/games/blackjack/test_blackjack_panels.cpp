// The human's panels at the blackjack table: the action panel's buttons,
// keys and hint marker, the insurance panel, the flick pad's gestures and
// the card-count panel.

#include <string>

#include "BlackjackPanelsSupport.h"
#include "engine/controls/zebButton.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "games/blackjack/display/BlackjackPanels.h"
#include "games/blackjack/flow/BlackjackScripts.h"
#include "shell/Player.h"
#include "shell/profile/PlayerFile.h"
#include "shell/PlayerShellHooks.h"
#include "shell/TextFormat.h"

namespace {
const CardValue kPanelsEight1 = MakeCard(8, SUIT_CLUBS);
const CardValue kPanelsEight2 = MakeCard(8, SUIT_HEARTS);
}  // namespace

class BlackjackPanelsTest : public BlackjackPanelsFixture {
protected:
    BlackjackActionDialog* Panel() { return blackjackDisplay->GetActionDialog(); }
    // Runs until the flow's script has no sub-script (the spoken line and
    // the action are through).
    void RunUntilSaid(int limit = 600) {
        for (int t = 0; t < limit && flow->GetScript(); ++t) h.RunTicks(1);
        ASSERT_EQ(flow->GetScript(), nullptr);
    }
    // The action went to the round flow.
    void ExpectCarriedOut(int action) {
        EXPECT_EQ(State().GetPendingAction(), action);
        EXPECT_EQ(blackjackGame->actionInProgress, 1);
    }
    void ExpectNothingDone() {
        EXPECT_EQ(State().GetPendingAction(), kActionNone);
        EXPECT_EQ(blackjackGame->actionInProgress, 0);
    }
    int HintMarkers() {
        int n = 0;
        for (int i = 0; i < Panel()->views.Size(); ++i) n += static_cast<zebFeature*>(Panel()->views.At(i))->GetID() == 0;
        return n;
    }
};

TEST_F(BlackjackPanelsTest, EachActionByButtonOrKeyIsSpokenThenCarriedOut) {
    Human(0, "Kim", 1000);
    struct Case {
        int action;
        char key;  // 0: the button
    };
    const Case cases[] = {
        {kActionStand, 0}, {kActionHit, 0}, {kActionDouble, 0}, {kActionSplit, 0}, {kActionSurrender, 0},
        {kActionStand, 's'}, {kActionHit, 'H'}, {kActionDouble, 'd'}, {kActionSplit, 'P'}, {kActionSurrender, 'r'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " key " << (c.key ? c.key : '-'));
        HumanDecides({kPanelsEight1, kPanelsEight2});
        ASSERT_NE(Panel(), nullptr);
        for (int id = 0; id < 5; ++id) ASSERT_TRUE(Panel()->GetButton(id)->IsEnabled()) << id;
        const int ticksBefore = flow->Count(1);
        if (c.key)
            h.Key(c.key);
        else
            Panel()->DoClick(c.action);
        // The panel and the pad go at once; the action waits for the line.
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(blackjackDisplay->GetFlickPad(), nullptr);
        ASSERT_NE(dynamic_cast<BlackjackSayHumanLineScript*>(flow->GetScript()), nullptr);
        ExpectNothingDone();
        RunUntilSaid();
        ExpectCarriedOut(c.action);
        h.RunTicks(2);
        EXPECT_GT(flow->Count(1), ticksBefore);
    }
}

TEST_F(BlackjackPanelsTest, ActionsTheRulesRefuseAreDisabledAndTheirKeysDoNothing) {
    Human(0, "Kim", 1000);
    Rules([](BlackjackOptions& o) {
        o.doubleRestriction = 0;  // 11 only
        o.surrender = 1;          // never
    });
    HumanDecides({MakeCard(10, SUIT_CLUBS), MakeCard(7, SUIT_HEARTS)});
    const bool enabled[5] = {true, true, false, false, false};
    // The room's action items agree with the buttons.
    const int items[5] = {3201003, 3201002, 3201004, 3201005, 3201006};
    for (int id = 0; id < 5; ++id) {
        EXPECT_EQ(Panel()->GetButton(id)->IsEnabled(), enabled[id]) << id;
        EXPECT_EQ(bjTable->RoomIsMenuItemEnabled(items[id]), enabled[id]) << id;
    }
    for (char key : {'d', 'p', 'r', 'x'}) {
        h.Key(key);
        h.RunTicks(2);
        ASSERT_NE(Panel(), nullptr) << key;
        EXPECT_EQ(flow->GetScript(), nullptr) << key;
    }
    ExpectNothingDone();
    h.Key('s');
    // Gone with the panel.
    for (int item : items) EXPECT_FALSE(bjTable->RoomIsMenuItemEnabled(item)) << item;
    RunUntilSaid();
    ExpectCarriedOut(kActionStand);

    // After split aces a hand takes no more cards: no hit.
    HumanDecides({MakeCard(1, SUIT_CLUBS), MakeCard(1, SUIT_HEARTS)});
    State().SplitHand(0, 0);
    blackjackDisplay->DeleteActionDialog();
    blackjackDisplay->ShowActionDialog();
    ASSERT_TRUE(State().SplitAces(0));
    EXPECT_FALSE(Panel()->GetButton(kActionHit)->IsEnabled());
    EXPECT_FALSE(bjTable->RoomIsMenuItemEnabled(items[kActionHit]));
    EXPECT_TRUE(Panel()->GetButton(kActionStand)->IsEnabled());
    h.Key('h');
    h.RunTicks(2);
    EXPECT_NE(Panel(), nullptr);
    ExpectNothingDone();
}

TEST_F(BlackjackPanelsTest, TheHintKeyMarksTheAdvisedButtonOnceAndOnlyWhenTheHintItemIsOn) {
    Human(0, "Kim", 1000);
    HumanDecides({kPanelsEight1, kPanelsEight2});
    bjTable->RoomEnableMenuItem(kBlackjackHintItem, false);
    h.Key('t');
    EXPECT_EQ(Panel()->GetView(0), nullptr);

    bjTable->RoomEnableMenuItem(kBlackjackHintItem, true);
    const int advised = blackjackAI->GetAction(0);
    ASSERT_EQ(advised, kActionSplit);  // eights against a six
    h.Key('t');
    zebView* marker = Panel()->GetView(0);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetView(), kBlackjackActionHintView);
    EXPECT_EQ(marker->GetX(), Panel()->GetButton(kActionSplit)->GetX());
    EXPECT_EQ(marker->GetY(), Panel()->GetButton(kActionSplit)->GetY());
    // A second press, even with other advice, leaves the one marker.
    Panel()->ShowHint(kActionSurrender);
    h.Key('T');
    EXPECT_EQ(HintMarkers(), 1);
    EXPECT_EQ(Panel()->GetView(0)->GetView(), kBlackjackActionHintView);
    ExpectNothingDone();
}

TEST_F(BlackjackPanelsTest, TheSurrenderHintHasItsOwnMarker) {
    Human(0, "Kim", 1000);
    HumanDecides({kPanelsEight1, kPanelsEight2});
    Panel()->ShowHint(kActionSurrender);
    ASSERT_NE(Panel()->GetView(0), nullptr);
    EXPECT_EQ(Panel()->GetView(0)->GetView(), kBlackjackSurrenderHintView);
    EXPECT_EQ(Panel()->GetView(0)->GetX(), Panel()->GetButton(kActionSurrender)->GetX());
}

TEST_F(BlackjackPanelsTest, InsuranceIsRecordedAfterTheHumanHasSpoken) {
    Human(0, "Kim", 1000);
    struct Case {
        bool yes;
        char key;  // 0: the button
    };
    const Case cases[] = {{true, 0}, {false, 0}, {true, 'Y'}, {false, 'n'}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.yes ? "yes" : "no") << " key " << (c.key ? c.key : '-'));
        State().ResetForNewGame();
        Bet(0, 10);
        Deal(0, {MakeCard(10, SUIT_CLUBS), MakeCard(9, SUIT_HEARTS)});
        Deal(kBlackjackDealer, {MakeCard(1, SUIT_CLUBS), MakeCard(10, SUIT_HEARTS)});
        State().SetCurPlayerIndex(0, false);
        const int bank = Bank(0);
        blackjackDisplay->ShowInsuranceDialog();
        BlackjackInsuranceDialog* panel = blackjackDisplay->GetInsuranceDialog();
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->GetHintMarker(), nullptr);
        EXPECT_TRUE(panel->GetHintMarker()->IsHidden());
        if (c.key)
            h.Key(c.key);
        else
            panel->DoClick(c.yes ? 0 : 1);
        EXPECT_EQ(blackjackDisplay->GetInsuranceDialog(), nullptr);
        // Not yet: the character speaks first.
        EXPECT_FALSE(State().IsInsured(0));
        EXPECT_EQ(Bank(0), bank);
        RunUntilSaid();
        EXPECT_EQ(State().IsInsured(0), c.yes);
        EXPECT_EQ(Bank(0), c.yes ? bank - 5 : bank);
        EXPECT_EQ(flow->GetNextState(), 1);
    }
}

// ---- Flick pad ----------------------------------------------------------------------------------

TEST_F(BlackjackPanelsTest, FlicksAreJudgedOnTheirLongerPartFromFiftyPixels) {
    Human(0, "Kim", 1000);
    // Under the 11-only double rule: 5 and 6 may double but not split, two
    // eights may split but not double.
    enum Hand { kEleven, kEights };
    struct Case {
        int button;
        int dx, dy;
        Hand hand;
        int action;
        const char* what;
    };
    const int L = kModLeftButton, R = kModRightButton;
    const Case cases[] = {
        {L, 49, 0, kEleven, kActionNone, "49 px sideways"},
        {L, 0, 49, kEleven, kActionNone, "49 px down"},
        {L, 50, 0, kEleven, kActionStand, "50 px right"},
        {L, -50, 0, kEleven, kActionStand, "50 px left"},
        {L, 0, 50, kEleven, kActionHit, "50 px down"},
        {L, 60, 60, kEleven, kActionNone, "as far across as down"},
        {L, 70, 60, kEleven, kActionStand, "more across than down"},
        {L, 30, -200, kEleven, kActionNone, "upward, 30 across"},
        {L, 80, -200, kEleven, kActionStand, "upward, 80 across"},
        {R, 0, 50, kEleven, kActionDouble, "right down, may double"},
        {R, 0, 80, kEights, kActionNone, "right down, may not double"},
        {R, 50, 0, kEights, kActionSplit, "right sideways, a pair"},
        {R, 90, 10, kEleven, kActionNone, "right sideways, no pair"},
        {R, 60, 60, kEleven, kActionNone, "right, as far across as down"},
    };
    Rules([](BlackjackOptions& o) { o.doubleRestriction = 0; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.hand == kEleven)
            HumanDecides({MakeCard(5, SUIT_CLUBS), MakeCard(6, SUIT_HEARTS)});
        else
            HumanDecides({kPanelsEight1, kPanelsEight2});
        FlickPad* pad = blackjackDisplay->GetFlickPad();
        ASSERT_NE(pad, nullptr);
        zebEvent down;
        down.type = kEventMouseDown;
        down.modifiers = c.button;
        down.x = 300;
        down.y = 200;
        pad->HandleEvent(down);
        EXPECT_FALSE(down.IsClaimed());
        zebEvent up = down;
        up.type = kEventMouseUp;
        up.x += c.dx;
        up.y += c.dy;
        pad->HandleEvent(up);
        EXPECT_FALSE(up.IsClaimed());
        if (c.action == kActionNone) {
            ExpectNothingDone();
            EXPECT_NE(Panel(), nullptr);
            EXPECT_EQ(blackjackDisplay->GetFlickPad(), pad);
        } else {
            ExpectCarriedOut(c.action);
            // At once, with no spoken line; the panel and the pad are gone.
            EXPECT_EQ(flow->GetScript(), nullptr);
            EXPECT_EQ(Panel(), nullptr);
            EXPECT_EQ(blackjackDisplay->GetFlickPad(), nullptr);
        }
    }
}

TEST_F(BlackjackPanelsTest, ADragOnTheTableReachesThePadThroughTheEngine) {
    Human(0, "Kim", 1000);
    HumanDecides({MakeCard(10, SUIT_CLUBS), MakeCard(2, SUIT_HEARTS)});
    ASSERT_NE(MainWindow(), nullptr);
    // Above the panel, whatever its picture's size.
    ZEBHandleMouse(MainWindow(), 100, 50, 0, true);
    ZEBHandleMouseMove(100, 110);
    ZEBHandleMouse(MainWindow(), 100, 110, 0, false);
    ExpectCarriedOut(kActionHit);
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(BlackjackPanelsTest, AFlickDoesNothingForAComputerSeatOrWithoutTheActionPanel) {
    Human(0, "Kim", 1000);
    Computer(1, static_cast<CIDEnum>(21), 1000);
    HumanDecides({MakeCard(10, SUIT_CLUBS), MakeCard(2, SUIT_HEARTS)});
    Bet(1, 10);
    Deal(1, {MakeCard(10, SUIT_DIAMONDS), MakeCard(3, SUIT_HEARTS)});
    FlickPad* pad = blackjackDisplay->GetFlickPad();
    auto drag = [&](int button) {
        zebEvent down;
        down.type = kEventMouseDown;
        down.modifiers = button;
        down.x = 100;
        down.y = 100;
        pad->HandleEvent(down);
        zebEvent up = down;
        up.type = kEventMouseUp;
        up.y += 120;
        pad->HandleEvent(up);
    };
    // The computer seat is the current one.
    State().SetCurPlayerIndex(1, false);
    drag(kModLeftButton);
    ExpectNothingDone();
    // The panel is hidden.
    State().SetCurPlayerIndex(0, false);
    Panel()->Hide();
    drag(kModLeftButton);
    ExpectNothingDone();
    // Taken by another feature first.
    Panel()->Show();
    zebEvent claimed;
    claimed.type = kEventMouseDown;
    claimed.modifiers = kModLeftButton;
    claimed.Claim();
    pad->HandleEvent(claimed);
    EXPECT_FALSE(pad->IsMouseButtonDown());
    // And the pad still works once the panel is up.
    drag(kModLeftButton);
    ExpectCarriedOut(kActionHit);
}

TEST(BlackjackFlickJudge, TheRulesOfAHandDecideWhatADragMayDo) {
    struct Case {
        int button, dx, dy;
        bool canHit, canSplit, canDouble;
        int action;
    };
    const int L = kModLeftButton, R = kModRightButton;
    const Case cases[] = {
        {L, 0, 50, false, true, true, kActionNone},    // split aces: no hit
        {L, 50, 0, false, false, false, kActionStand}, // a stand is always allowed
        {R, 0, 50, true, true, false, kActionNone},
        {R, 50, 0, true, false, true, kActionNone},
        {R, 0, 50, true, false, true, kActionDouble},
        {R, -50, 0, true, true, false, kActionSplit},
        {0, 50, 0, true, true, true, kActionNone},     // no button held
    };
    for (const Case& c : cases)
        EXPECT_EQ(FlickPad::JudgeFlick(10, 10, 10 + c.dx, 10 + c.dy, c.button, c.canHit, c.canSplit, c.canDouble),
                  c.action)
            << c.button << " " << c.dx << "," << c.dy;
}

// ---- Card count ---------------------------------------------------------------------------------

TEST_F(BlackjackPanelsTest, TheCountPanelReadsTheAcesLeftOfASixDeckShoe) {
    Rules([](BlackjackOptions& o) { o.deckIndex = 3; });
    State().Init();
    ASSERT_EQ(State().GetNumDecks(), 6);
    Deal(kBlackjackDealer, {MakeCard(1, SUIT_SPADES)});
    State().AddCardToCount(kBlackjackDealer, 0, 0);
    blackjackGame->betsCalled = 1;
    blackjackDisplay->ShowCardCountDialog();
    BlackjackCardCountDialog* panel = blackjackDisplay->GetCardCountDialog();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsNotHidden());
    const char* acesKey = State().GetAceRichness() > 0   ? "SID_BLACKJACK_ACES_RICH_FORMAT"
                          : State().GetAceRichness() < 0 ? "SID_BLACKJACK_ACES_POOR_FORMAT"
                                                         : "SID_BLACKJACK_ACES_NEUTRAL_FORMAT";
    const std::string aces = panel->GetTextItem(3)->GetText();
    EXPECT_EQ(aces, FormatString(acesKey, 23));
    EXPECT_NE(aces.find("23"), std::string::npos);
    EXPECT_EQ(std::string(panel->GetTextItem(0)->GetText()), FormatString("SID_BLACKJACK_RUNNINGCOUNT_FORMAT", -1));
    EXPECT_EQ(std::string(panel->GetTextItem(1)->GetText()),
              FormatString("SID_BLACKJACK_TRUECOUNT_FORMAT", State().GetTrueCount()));
}

TEST_F(BlackjackPanelsTest, TheTrueCountSaysWhichCardsTheShoeIsRichIn) {
    Rules([](BlackjackOptions& o) { o.deckIndex = 0; });
    State().Init();
    blackjackGame->betsCalled = 1;
    struct Case {
        int rank;    // counted cards of this rank
        int counted;
        int trueCount;
        const char* line;
    };
    const Case cases[] = {
        {5, 3, 2, "SID_BLACKJACK_DECK_HIGHCARDRICH"}, {5, 1, 1, "SID_BLACKJACK_DECK_NEUTRAL"},
        {5, 0, 0, "SID_BLACKJACK_DECK_NEUTRAL"},      {10, 1, -1, "SID_BLACKJACK_DECK_NEUTRAL"},
        {10, 3, -2, "SID_BLACKJACK_DECK_LOWCARDRICH"},
    };
    for (const Case& c : cases) {
        State().ShuffleDeck();
        State().ResetForNewGame();
        for (int i = 0; i < c.counted; ++i) {
            Deal(kBlackjackDealer, {MakeCard(c.rank, SUIT_CLUBS + i)});
            State().AddCardToCount(kBlackjackDealer, 0, i);
        }
        ASSERT_EQ(State().GetTrueCount(), c.trueCount) << c.rank << " x" << c.counted;
        blackjackDisplay->ShowCardCountDialog();
        EXPECT_STREQ(blackjackDisplay->GetCardCountDialog()->GetTextItem(2)->GetText(), GSS(c.line)) << c.trueCount;
    }
}

TEST_F(BlackjackPanelsTest, TheCountPanelWaitsForTheFirstCallForBets) {
    blackjackDisplay->ShowCardCountDialog();
    ASSERT_NE(blackjackDisplay->GetCardCountDialog(), nullptr);
    EXPECT_TRUE(blackjackDisplay->GetCardCountDialog()->IsHidden());
    blackjackGame->betsCalled = 1;
    blackjackDisplay->ShowCardCountDialog();
    EXPECT_TRUE(blackjackDisplay->GetCardCountDialog()->IsNotHidden());
}

TEST_F(BlackjackPanelsTest, ClosingTheCountPanelSwitchesTheOptionOffInTheSavedFile) {
    // Blackjack's block at its full size, whatever entry the test shell has.
    h.OpenGame(2, "Blackjack").settingsSize = static_cast<int>(kBlackjackBlockSize);
    Player* host = Shell().GetHost();
    ASSERT_TRUE(host->SetFileName(PlayerFileName(1).c_str()));
    host->InitGameSpecificSettings(2);
    ASSERT_EQ(host->GetGameSpecificSettingsSize(2), static_cast<int>(kBlackjackBlockSize));
    host->GetGameSpecificSettings(2)[12] = 1;
    ASSERT_TRUE(host->SaveSettingsToFile());

    blackjackGame->betsCalled = 1;
    blackjackDisplay->ShowCardCountDialog();
    blackjackDisplay->GetCardCountDialog()->DoClick(0);
    EXPECT_EQ(blackjackDisplay->GetCardCountDialog(), nullptr);
    EXPECT_EQ(host->GetGameSpecificSettings(2)[12], 0);
    Player saved;
    ASSERT_TRUE(saved.LoadSettingsFromFile(host->GetFileName()));
    ASSERT_GE(saved.GetGameSpecificSettingsSize(2), 13);
    EXPECT_EQ(saved.GetGameSpecificSettings(2)[12], 0);
}

TEST_F(BlackjackPanelsTest, AnOldProfilesShortBlockIsLeftAloneWhenTheCountPanelCloses) {
    h.OpenGame(2, "Blackjack").settingsSize = 1;
    Player* host = Shell().GetHost();
    host->InitGameSpecificSettings(2);
    ASSERT_EQ(host->GetGameSpecificSettingsSize(2), 1);
    blackjackGame->betsCalled = 1;
    blackjackDisplay->ShowCardCountDialog();
    blackjackDisplay->GetCardCountDialog()->DoClick(0);
    EXPECT_EQ(blackjackDisplay->GetCardCountDialog(), nullptr);
    EXPECT_EQ(host->GetGameSpecificSettingsSize(2), 1);
}
