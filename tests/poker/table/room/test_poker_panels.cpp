// The betting panel and the deal panel at a real poker room: what they
// show, what their buttons do, and that Deal never strands the table.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "PokerShowdownTestSupport.h"
#include "PokerRoomTestSupport.h"
#include "engine/core/zebGlue.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "poker/table/panels/PokerBettingPanel.h"
#include "poker/table/panels/PokerBettingTutorial.h"
#include "poker/table/panels/PokerDealDialog.h"
#include "poker/table/core/PokerDeck.h"
#include "poker/players/PokerDisplayCard.h"
#include "poker/players/PokerSeatTags.h"
#include "shell/TextFormat.h"
#include "support/golden_image.h"

namespace {

class MarkedDealScript : public zebScript {};

zebScript* MakeMarkedDealScript(PokerGame&) { return new MarkedDealScript; }

class PokerPanelsTest : public PokerRoomFixture {
protected:
    PokerPanelsTest() {
        // The installed factory's own panels; no family deals yet.
        SetPokerTableFactory(nullptr);
        for (int family = 0; family < 3; ++family) SetPokerFamilyScriptMakers(family, {});
        h.Shell().state.tableMinimum = 25;
    }
    ~PokerPanelsTest() override {
        for (int family = 0; family < 3; ++family) SetPokerFamilyScriptMakers(family, {});
    }

    MakePlayDialog& Betting() { return *static_cast<MakePlayDialog*>(roomPoker->GetActionPanel()); }
    DealDialog& Deal() { return *static_cast<DealDialog*>(Table().GetDealPanel()); }
    static std::string TextOf(zebText* t) { return t && t->GetText() ? t->GetText() : ""; }

    // The human to act in a two-seat pot; `bet` chips already bet by the
    // seat before (0: nothing to call).
    void HumanToAct(int bank, int64_t bet) {
        PokerGame& t = Table();
        t.SetCurrentPlayer(PokerGame::kHumanSeat);
        t.GetHumanPlayer()->SetBank(bank);
        t.thePot.Initialize(2);
        t.thePot.StartBettingRound(0, 4);
        if (bet > 0) t.thePot.Bet(bet);
        t.SetRoundBetFloor(bet);
    }
};

// What Show writes and enables, for the cases a human meets.
TEST_F(PokerPanelsTest, ShowFillsTheLabelsAmountsAndRaiseButton) {
    Enter();
    struct Case {
        const char* name;
        int bank;
        int64_t bet;
        int raiseAmount;
        bool noOpen, noRaise;
        short hint;
        const char *callLabel, *raiseLabel, *callText, *bankText, *raiseText;
        bool raiseEnabled;
        int suggested;
    } cases[] = {
        {"nothing to call", 1000, 0, 25, false, false, 2, "SID_POKER_CHECK", "SID_POKER_OPEN", "", "$1,000", "$25",
         true, 2},
        {"nothing to call, no open", 1000, 0, 25, true, false, 2, "SID_POKER_CHECK", "SID_POKER_RAISE", "", "$1,000",
         "$25", true, 2},
        {"a call, raise of the bet", 1000, 25, 0, false, false, 3, "SID_POKER_CALL", "SID_POKER_RAISE", "$25",
         "$1,000", "$25", true, 3},
        {"a call, larger suggested raise", 999, 25, 50, false, false, 1, "SID_POKER_CALL", "SID_POKER_RAISE", "$25",
         "$999", "$50", true, 1},
        {"bank below the call", 10, 25, 0, false, false, 1, "SID_POKER_CALL", "SID_POKER_RAISE", "$10", "$10", "$25",
         true, 1},
        // A call it cannot pay reads as nothing to call: the button's value is the same.
        {"bank 0", 0, 25, 0, false, false, 1, "SID_POKER_CHECK", "SID_POKER_OPEN", "", "", "$25", true, 1},
        {"a million", 1000000, 0, 25, false, false, 0, "SID_POKER_CHECK", "SID_POKER_OPEN", "", "$1,000,000", "$25",
         true, 0},
        {"no raise: hint 2 becomes 1", 1000, 0, 25, false, true, 2, "SID_POKER_CHECK", "SID_POKER_OPEN", "", "$1,000",
         "$25", false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HumanToAct(c.bank, c.bet);
        Betting().Show(c.raiseAmount, c.noOpen, c.noRaise, c.hint);
        EXPECT_FALSE(Betting().IsHidden());
        EXPECT_STREQ(Betting().GetCallLabelKey(), c.callLabel);
        EXPECT_STREQ(Betting().GetRaiseLabelKey(), c.raiseLabel);
        EXPECT_STREQ(Betting().GetRaiseMenuHotkey(), std::strcmp(c.raiseLabel, "SID_POKER_OPEN") == 0 ? "O" : "R");
        EXPECT_EQ(TextOf(Betting().GetCallAmountText()), c.callText);
        EXPECT_EQ(TextOf(Betting().GetBankText()), c.bankText);
        EXPECT_EQ(TextOf(Betting().GetRaiseAmountText()), c.raiseText);
        EXPECT_EQ(Betting().GetRaiseOpenButton()->IsEnabled(), c.raiseEnabled);
        EXPECT_EQ(Betting().GetSuggestedAction(), c.suggested);
        EXPECT_EQ(Betting().GetButtonClicked(), 0);
        EXPECT_TRUE(Table().ActionsMenuEnabled());
        EXPECT_TRUE(Betting().GetHintMarker()->IsHidden());
    }
}

// Each button stores its value, hides the panel and disables the action
// menu; a raise lifts the round's floor only when its amount is larger.
TEST_F(PokerPanelsTest, ClicksStoreTheActionAndRaiseTheFloor) {
    Enter();
    struct Case {
        int action;
        int raiseAmount;
        long floorBefore, floorAfter;
    } cases[] = {
        {1, 75, 25, 25}, {3, 75, 25, 25}, {2, 75, 25, 75}, {2, 0, 25, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "action " << c.action << " raise " << c.raiseAmount);
        HumanToAct(1000, c.floorBefore);
        Betting().Show(c.raiseAmount, false, false, 1);
        ASSERT_TRUE(Betting().ClickAction(c.action));
        EXPECT_EQ(Betting().GetButtonClicked(), c.action);
        EXPECT_TRUE(Betting().IsHidden());
        EXPECT_FALSE(Table().ActionsMenuEnabled());
        EXPECT_EQ(Table().GetRoundBetFloor(), c.floorAfter);
        // A hidden panel clicks nothing.
        EXPECT_FALSE(Betting().ClickAction(c.action));
    }
}

// The hint marker lies one pixel right of and below the suggested button.
TEST_F(PokerPanelsTest, HintMarkerSitsOnTheSuggestedButton) {
    Enter();
    HumanToAct(1000, 25);
    Betting().Show(0, false, false, 3);
    Betting().ShowHintMarker(Betting().GetSuggestedAction());
    zebView* marker = Betting().GetHintMarker();
    EXPECT_FALSE(marker->IsHidden());
    EXPECT_EQ(marker->GetX(), Betting().GetFoldButton()->GetX() + 1);
    EXPECT_EQ(marker->GetY(), Betting().GetFoldButton()->GetY() + 1);
}

// At a no-limit table + and - move the amount by the family's round size,
// never above the bank nor below one step or the round's largest bet.
TEST_F(PokerPanelsTest, NoLimitStepsStayWithinTheirBounds) {
    Enter();
    struct Case {
        const char* name;
        int master;
        bool later;
        int bank;
        long floor;
        bool up;
        const char *before, *after;
    } cases[] = {
        {"hold'em early +", 0, false, 1000, 0, true, "$100", "$125"},
        {"hold'em later +", 0, true, 1000, 0, true, "$100", "$150"},
        {"draw later +", 5, true, 1000, 0, true, "$100", "$150"},
        {"stud early +", 3, false, 1000, 0, true, "$100", "$125"},
        {"stud later -", 3, true, 1000, 0, false, "$100", "$50"},
        {"+ above the bank", 0, false, 120, 0, true, "$100", "$100"},
        {"+ up to the bank", 0, false, 125, 0, true, "$100", "$125"},
        {"- below one step", 0, false, 1000, 0, false, "$40", "$40"},
        {"- below the floor", 0, false, 1000, 90, false, "$100", "$100"},
        {"- to the floor", 0, false, 1000, 75, false, "$100", "$75"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PokerGame& t = Table();
        t.SetMasterGameNumber(c.master);
        t.SetStakesFromMinimum(25);
        t.SetNoLimitTable(true);
        t.GetHoldemHandState().cardsInWidow = c.later ? 4 : 3;
        t.GetDrawHandState().bDoneDrawYet = c.later;
        t.GetStudHandState().cardsInStudHand = c.later ? 5 : 4;
        MakePlayDialog panel(t);
        panel.Init();
        ASSERT_NE(panel.GetIncreaseButton(), nullptr);
        ASSERT_NE(panel.GetDecreaseButton(), nullptr);
        t.SetCurrentPlayer(PokerGame::kHumanSeat);
        t.GetHumanPlayer()->SetBank(c.bank);
        t.SetRoundBetFloor(c.floor);
        panel.GetRaiseAmountText()->SetText(c.before);
        (c.up ? static_cast<zebButton*>(panel.GetIncreaseButton()) : panel.GetDecreaseButton())->DoClick();
        EXPECT_EQ(TextOf(panel.GetRaiseAmountText()), c.after);
        EXPECT_EQ(panel.GetBetAmountText(), c.after);
    }
    Table().SetNoLimitTable(false);
}

// No limit: A puts the whole bank in the raise and P a pot-sized bet (the
// pot once called), neither below the round's floor; a held + (presses
// close together) steps further the longer it is held and stops at the
// bank, so a $5,000 bank is a second's hold away from $5; presses apart
// step once each.
TEST_F(PokerPanelsTest, NoLimitTakesAllInAPotBetAndLongStepsWhenHeld) {
    Enter();
    PokerGame& t = Table();
    t.SetMasterGameNumber(0);
    t.SetStakesFromMinimum(5);
    t.SetNoLimitTable(true);
    MakePlayDialog panel(t);
    panel.Init();
    HumanToAct(5000, 5);
    panel.Show(5, false, false, 2);
    auto key = [&](char c) {
        zebEvent e;
        e.type = kEventKeyPress;
        e.keyCode = c;
        panel.HandleEvent(e);
        return e.IsClaimed();
    };
    EXPECT_TRUE(key('a'));
    EXPECT_EQ(TextOf(panel.GetRaiseAmountText()), "$5,000");
    // The pot holds the $5 bet; calling it makes $10.
    EXPECT_TRUE(key('p'));
    EXPECT_EQ(TextOf(panel.GetRaiseAmountText()), "$10");
    // Below the round's floor neither is taken.
    t.SetRoundBetFloor(20);
    EXPECT_FALSE(key('p'));
    EXPECT_EQ(TextOf(panel.GetRaiseAmountText()), "$10");
    t.SetRoundBetFloor(5);

    // Held: one press a tick apart, the steps grow; apart, each is one step.
    panel.GetRaiseAmountText()->SetText("$5");
    int presses = 0;
    while (TextOf(panel.GetRaiseAmountText()) != "$5,000" && presses < 60) {
        panel.GetIncreaseButton()->DoClick();
        h.RunTicks(1);
        ++presses;
    }
    EXPECT_EQ(TextOf(panel.GetRaiseAmountText()), "$5,000");
    EXPECT_LT(presses, 60);
    h.RunTicks(60);
    panel.GetDecreaseButton()->DoClick();
    EXPECT_EQ(TextOf(panel.GetRaiseAmountText()), "$" + FormatPlayTagAmount(5000 - t.GetCasinoFirstChipAmount()).substr(1));
    h.RunTicks(60);
    panel.GetIncreaseButton()->DoClick();
    EXPECT_EQ(TextOf(panel.GetRaiseAmountText()), "$5,000");
    // A limit table's panel takes neither key.
    t.SetNoLimitTable(false);
    MakePlayDialog limit(t);
    limit.Init();
    limit.Show(5, false, false, 2);
    zebEvent e;
    e.type = kEventKeyPress;
    e.keyCode = 'a';
    limit.HandleEvent(e);
    EXPECT_FALSE(e.IsClaimed());
}

// No limit's + held down with the mouse steps at once and again and again
// while held, by ever larger steps, and not once more when let go; a quick
// click steps once. The - and + are a size a pointer finds, side by side
// between the raise amount and Fold.
TEST_F(PokerPanelsTest, NoLimitStepButtonsRepeatWhileHeldAndAreEasyToHit) {
    Enter();
    PokerGame& t = Table();
    t.SetMasterGameNumber(0);
    t.SetStakesFromMinimum(5);
    t.SetNoLimitTable(true);
    MakePlayDialog panel(t);
    panel.Init();
    HumanToAct(5000, 5);
    panel.Show(5, false, false, 2);
    IncreaseBetButton* plus = panel.GetIncreaseButton();
    DecreaseBetButton* minus = panel.GetDecreaseButton();
    ASSERT_NE(plus, nullptr);
    ASSERT_NE(minus, nullptr);
    for (zebButton* b : {static_cast<zebButton*>(plus), static_cast<zebButton*>(minus)}) {
        const sRECT hit = b->GetMaximalOpaqueRect();
        EXPECT_GE(hit.right - hit.left, 20);
        EXPECT_GE(hit.bottom - hit.top, 24);
    }
    EXPECT_LE(panel.GetRaiseAmountText()->GetX() + panel.GetRaiseAmountText()->GetWidth(), minus->GetX());
    EXPECT_LE(minus->GetX() + minus->GetWidth(), plus->GetX());
    EXPECT_LE(plus->GetX() + plus->GetWidth(), panel.GetFoldButton()->GetX());

    auto mouse = [&](zebButton* b, int type) {
        zebEvent e;
        e.type = type;
        e.x = b->GetX() + b->GetWidth() / 2;
        e.y = b->GetY() + b->GetHeight() / 2;
        if (type == kEventMouseDown)
            b->HandleLeftMouseDown(e);
        else
            b->HandleLeftMouseUp(e);
    };
    auto amount = [&] { return TextOf(panel.GetRaiseAmountText()); };
    // Held for 130 ticks: at once, then more and more.
    std::vector<std::string> seen{amount()};
    mouse(plus, kEventMouseDown);
    seen.push_back(amount());
    for (int tick = 0; tick < 130; ++tick) {
        h.RunTicks(1);
        if (amount() != seen.back()) seen.push_back(amount());
    }
    mouse(plus, kEventMouseUp);
    EXPECT_EQ(seen[1], "$10");
    EXPECT_GE(seen.size(), 10u);
    EXPECT_EQ(seen.back(), "$5,000");
    EXPECT_EQ(amount(), "$5,000");
    // Let go, nothing more; a click steps once.
    h.RunTicks(60);
    EXPECT_EQ(amount(), "$5,000");
    mouse(minus, kEventMouseDown);
    h.RunTicks(5);
    mouse(minus, kEventMouseUp);
    h.RunTicks(60);
    EXPECT_EQ(amount(), FormatPlayTagAmount(5000 - t.GetCasinoFirstChipAmount()));
    t.SetNoLimitTable(false);
}

// Item 0 of the tutorial: check or call, then open, can't raise or raise,
// then fold when there is something to call.
TEST_F(PokerPanelsTest, TutorialInstructionsFollowTheButtons) {
    Enter();
    auto text = [](std::initializer_list<const char*> keys) {
        std::string s;
        for (const char* k : keys) s += GSS(k);
        return s;
    };
    struct Case {
        bool check, open, raiseEnabled;
        std::string expected;
    } cases[] = {
        {true, true, true, text({"SID_POKER_CHECKINSTRUCTIONS", "SID_POKER_OPENINSTRUCTIONS_FORMAT"})},
        {true, false, false, text({"SID_POKER_CHECKINSTRUCTIONS", "SID_POKER_CANTRAISE_FORMAT"})},
        {false, false, true,
         text({"SID_POKER_CALLINSTRUCTIONS", "SID_POKER_RAISEINSTRUCTIONS_FORMAT",
               "SID_POKER_FOLDINSTRUCTIONS_FORMAT"})},
        {false, false, false,
         text({"SID_POKER_CALLINSTRUCTIONS", "SID_POKER_CANTRAISE_FORMAT", "SID_POKER_FOLDINSTRUCTIONS_FORMAT"})},
    };
    for (const Case& c : cases) EXPECT_EQ(PokerActionInstructions(c.check, c.open, c.raiseEnabled), c.expected);
    EXPECT_NE(PokerHintGiverText("Sally").find("Sally"), std::string::npos);
    // Texts appended as they stand hold no conversion for printf to fill.
    for (const char* key : kPokerVerbatimTutorialKeys) {
        SCOPED_TRACE(key);
        EXPECT_STRNE(GSS(key), key);
        EXPECT_EQ(std::strchr(GSS(key), '%'), nullptr);
    }
    // Item 1 of lowball before the draw.
    Table().SetMasterGameNumber(6);
    Table().GetDrawHandState().bDoneDrawYet = false;
    EXPECT_EQ(PokerDrawHint(Table()), GSS("SID_POKER_HINT_BEFOREDRAW"));
}

// Item 1 of a draw game after the draw: each opponent still in, what it
// bet, what it drew and what that likely means, high or lowball.
TEST_F(PokerPanelsTest, DrawSummaryTellsWhatEachOpponentDrew) {
    Enter();
    PokerGame& t = Table();
    struct Case {
        int master;
        int drew0, drew1;
        const char *pat, *likely0, *likely1;
    } cases[] = {
        {5, 0, 2, "SID_POKER_STOODPAT", "SID_POKER_LIKELYHAND0", "SID_POKER_LIKELYHAND4"},
        {6, 0, 2, "SID_POKER_STOODPAT_FORMAT", "SID_POKER_LIKELYHAND7", "SID_POKER_LIKELYHAND11"},
        {5, 1, 3, "", "SID_POKER_LIKELYHAND1", "SID_POKER_LIKELYHAND6"},
        {6, 1, 3, "", "SID_POKER_LIKELYHAND9", "SID_POKER_LIKELYHAND12"},
        {5, 3, 4, "", "SID_POKER_LIKELYHAND5", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "master " << c.master << " drew " << c.drew0 << ", " << c.drew1);
        t.SetMasterGameNumber(c.master);
        t.GetDrawHandState().bDoneDrawYet = true;
        for (int seat = 0; seat < t.GetNumberOfPlayersAtTable(); ++seat)
            t.GetPokerPlayer(seat)->SetPlayerStatus(seat == 0 || seat == 1 || seat == PokerGame::kHumanSeat
                                                        ? PokerSeatView::ACTIVE
                                                        : PokerSeatView::FOLDED);
        PokerPlayer* first = t.GetPokerPlayer(0);
        PokerPlayer* second = t.GetPokerPlayer(1);
        first->nCardsDrawn = c.drew0;
        first->bVoluntaryBetBeforeDraw = 1;
        second->nCardsDrawn = c.drew1;
        second->bVoluntaryBetBeforeDraw = 0;
        auto drew = [&](int n) { return n == 0 ? std::string(GSS(c.pat)) : FormatString("SID_POKER_DREWCOUNT_FORMAT", n); };
        std::string expected = GSS("SID_POKER_SUMMARY_FIRSTROUND");
        expected += FormatString("SID_POKER_PLAYERNAMES_FORMAT", first->GetName(), GSS("SID_POKER_UNFORCEDBET"));
        expected += drew(c.drew0) + GSS(c.likely0);
        expected += FormatString("SID_POKER_PLAYERNAMES_FORMAT", second->GetName(), GSS("SID_POKER_FORCEDBET"));
        expected += drew(c.drew1) + (c.likely1 ? GSS(c.likely1) : "");
        h.debugLog.clear();
        EXPECT_EQ(PokerDrawHint(t), expected);
        // A count the table does not know is reported.
        EXPECT_EQ(h.Logged("Assert:"), c.likely1 == nullptr);
    }
}

// Showing the deal panel sets the hand's stakes from the table minimum and
// writes the early and late bets.
TEST_F(PokerPanelsTest, DealPanelSetsTheStakesFromTheMinimum) {
    Enter();
    ASSERT_TRUE(h.RunUntil([&] { return Deal().IsShowing(); }, 600));
    PokerGame& t = Table();
    EXPECT_EQ(t.GetAnteChipAmount(), 12);
    EXPECT_EQ(t.GetCasinoBlindChipAmount(), 12);
    EXPECT_EQ(t.GetCasinoFirstChipAmount(), 25);
    EXPECT_EQ(t.GetLimitMinimumChipAmount(), 25);
    EXPECT_EQ(t.GetLimitFirstMaximumChipAmount(), 25);
    EXPECT_EQ(t.GetCasinoSecondChipAmount(), 50);
    EXPECT_EQ(t.GetLimitSecondMaximumChipAmount(), 50);
    const std::string line = TextOf(Deal().GetEarlyLateText());
    EXPECT_NE(line.find("$25"), std::string::npos) << line;
    EXPECT_NE(line.find("$50"), std::string::npos) << line;
}

// Deal starts the hand only when a deal script exists; otherwise the panel
// stays up, nothing is marked dealt and the failure is logged, so the
// human can deal again once the table can.
TEST_F(PokerPanelsTest, DealStartsAHandOrLeavesThePanelUp) {
    Enter();
    ASSERT_TRUE(h.RunUntil([&] { return Deal().IsShowing(); }, 600));
    roomPoker->SetHandDealt(false);
    h.debugLog.clear();
    EXPECT_FALSE(Deal().DealClicked());
    EXPECT_TRUE(Deal().IsShowing());
    EXPECT_FALSE(roomPoker->GetHandDealt());
    EXPECT_TRUE(h.Logged("Deal started no hand"));
    EXPECT_EQ(roomPoker->GetRoomScript()->GetScript(), nullptr);

    const int family = Table().GetRuleSet().GetGameType(Table().GetMasterGameNumber());
    SetPokerFamilyScriptMakers(family, {MakeMarkedDealScript, nullptr});
    Deal().GetDealButton()->DoClick();
    EXPECT_FALSE(Deal().IsShowing());
    EXPECT_TRUE(roomPoker->GetHandDealt());
    EXPECT_NE(dynamic_cast<MarkedDealScript*>(roomPoker->GetRoomScript()->GetScript()), nullptr);
}

// With the human alone in the game Deal does nothing and the panel stays.
TEST_F(PokerPanelsTest, DealWithOnePlayerDoesNothing) {
    Enter();
    ASSERT_TRUE(h.RunUntil([&] { return Deal().IsShowing(); }, 600));
    for (int seat = 1; seat < 8; ++seat) h.Shell().GetPlayer(seat)->Init(seat, PLAYER_EMPTY);
    ASSERT_EQ(h.Shell().NumPlayersInGame(), 1);
    SetPokerFamilyScriptMakers(kPokerHoldemFamily, {MakeMarkedDealScript, nullptr});
    roomPoker->SetHandDealt(false);
    EXPECT_FALSE(Deal().DealClicked());
    EXPECT_TRUE(Deal().IsShowing());
    EXPECT_FALSE(roomPoker->GetHandDealt());
}

// The tags, panels and hint marker as a player sees them: two top seats'
// play tags with their amounts, the bottom-right seat's high hand and low
// line with both ribbons, the limit betting panel with the hint on Raise, the no-limit
// panel with its + and - buttons, and the deal panel.
TEST_F(PokerPanelsTest, TagsAndPanelsLookRight) {
    // The table's opponents are drawn at random: the same ones whatever ran
    // before in this process.
    TheRandomGenerator().Seed(7);
    Enter();
    ASSERT_TRUE(h.RunUntil([&] { return Deal().IsShowing(); }, 600));
    PokerGame& t = Table();
    struct Tag {
        int seat, code;
        int64_t dollars;
    } tags[] = {{1, kPlayTagRaise, 1250}, {2, kPlayTagCall, 25}};
    for (const Tag& tag : tags) {
        PokerPlayer* p = t.GetPokerPlayer(tag.seat);
        ASSERT_NE(p, nullptr);
        p->SetupPlayTags();
        p->ShowPlayTag(tag.code, tag.dollars);
    }
    PokerPlayer* winner = t.GetPokerPlayer(4);
    ASSERT_NE(winner, nullptr);
    winner->SetupEndOfHandTags();
    winner->ShowHandTag(PokerHandValue::Flush);
    PokerHandValue low;
    low.SetTo(PokerHandValue::NoPair, PokerHandValue::EightValue, PokerHandValue::SixValue,
              PokerHandValue::FourValue, PokerHandValue::ThreeValue, PokerHandValue::AceLowValue);
    winner->ShowLowHandTag(low);
    winner->ShowHighWinnerTag();
    winner->ShowLowWinnerTag(0);

    HumanToAct(2500, 25);
    Betting().Show(50, false, false, 2);
    // The limit strip in its own place on the rim; the no-limit one above the Deal panel.
    Betting().ShowHintMarker(Betting().GetSuggestedAction());
    t.SetNoLimitTable(true);
    MakePlayDialog noLimit(t);
    noLimit.Init();
    t.SetNoLimitTable(false);
    noLimit.Show(100, false, false, 1);
    noLimit.Posn(118, 192);
    Deal().Posn(225, 240);
    h.RunTicks(10);
    ASSERT_NE(HeadlessMainFrame(), nullptr);
    EXPECT_EQ(CompareFrameWithGolden(HeadlessMainFrame(),
                                     std::string(CASINO_SOURCE_DIR) + "/tests/gui/golden/poker_tags_panels.tga"),
              "");
}


// After a hand the Deal panel leaves the hand in view: with a full board,
// two cards at every seat, a winner's tags and the pot's words on the
// table, the panel covers none of them; the next Deal clears the table and
// the whole panel comes back in the middle.
TEST_F(PokerPanelsTest, AfterAHandTheDealPanelLeavesTheBoardAndTheWinnersInView) {
    Enter();
    ASSERT_TRUE(h.RunUntil([&] { return Deal().IsShowing(); }, 600));
    EXPECT_FALSE(Deal().IsBesideTheHand());
    const sRECT whole = Deal().GetRect();
    PokerGame& t = Table();
    PokerPlayer* winner = LayOutAFinishedHoldemHand(t);
    t.ShowCurrentGameText();
    Deal().Hide();
    Deal().Show();
    ASSERT_TRUE(Deal().IsShowing());
    EXPECT_TRUE(Deal().IsBesideTheHand());
    const sRECT panel = Deal().GetRect();
    auto overlaps = [&](const sRECT& r) {
        return panel.left < r.right && r.left < panel.right && panel.top < r.bottom && r.top < panel.bottom;
    };
    auto text = [](const sRECT& r) {
        return "(" + std::to_string(r.left) + "," + std::to_string(r.top) + ")-(" + std::to_string(r.right) + "," +
               std::to_string(r.bottom) + ")";
    };
    for (int seat = -1; seat < t.GetNumberOfPlayersAtTable(); ++seat) {
        PokerPlayer* p = seat < 0 ? t.GetWidow() : t.GetPokerPlayer(seat);
        for (int i = 0; i < p->GetHand()->Size(); ++i) {
            CardView* v = static_cast<Card*>(p->GetHand()->At(i))->GetView();
            EXPECT_FALSE(overlaps(v->GetRect())) << "seat " << seat << " card " << i << " " << text(v->GetRect());
        }
    }
    for (zebFeature* f : {static_cast<zebFeature*>(winner->GetTags().HandBox()),
                          static_cast<zebFeature*>(winner->GetTags().Winner())})
        EXPECT_FALSE(overlaps(f->GetRect())) << text(f->GetRect());
    // The pot's words: the amount and the game's name across the middle.
    EXPECT_FALSE(overlaps(sRECT{200, 180, 440, 220})) << text(panel);
    // The button still deals from the keyboard and the panel's box is whole on screen.
    EXPECT_TRUE(panel.left >= 0 && panel.top >= 0 && panel.right <= 640 && panel.bottom <= 480) << text(panel);
    const sRECT button = Deal().GetDealButton()->GetRect();
    EXPECT_TRUE(button.right <= panel.right - panel.left && button.bottom <= panel.bottom - panel.top)
        << text(button);

    // The next hand's table is cleared: the whole panel in the middle again.
    t.ClearTheTable(true);
    Deal().Hide();
    Deal().Show();
    EXPECT_FALSE(Deal().IsBesideTheHand());
    EXPECT_EQ(Deal().GetRect().left, whole.left);
    EXPECT_EQ(Deal().GetRect().top, whole.top);
    EXPECT_EQ(Deal().GetRect().right, whole.right);
}

// Leaving during a hand asks only a player still in it, and names the chips
// he has put in the pot, which stay there; a player who has folded leaves at
// once.
TEST_F(PokerPanelsTest, LeavingMidHandAsksOnlyAPlayerStillInTheHand) {
    Enter();
    ASSERT_TRUE(h.RunUntil([] { return roomPoker->GetTable()->GetDealPanel()->IsShowing(); }, 600));
    roomPoker->SetHandDealt(true);
    Table().GetDealPanel()->Hide();
    ASSERT_FALSE(roomPoker->PreGame());
    PokerPlayer* human = Table().GetHumanPlayer();
    ASSERT_NE(human, nullptr);
    const size_t boxes = h.Boxes().size();
    human->SetPlayerStatus(PokerSeatView::FOLDED);
    EXPECT_TRUE(roomPoker->OKToLeaveGame());
    EXPECT_EQ(h.Boxes().size(), boxes);

    human->SetPlayerStatus(PokerSeatView::ACTIVE);
    h.AnswerWithKey('n');
    EXPECT_FALSE(roomPoker->OKToLeaveGame());
    h.AnswerWithKey('y');
    EXPECT_TRUE(roomPoker->OKToLeaveGame());
    ASSERT_EQ(h.Boxes().size(), boxes + 2);
    char name[64] = {};
    h.Shell().GetGameName(h.Shell().GetCurrentRoomNum(), name, sizeof name);
    // It names what he has put in the pot.
    char stake[32] = {};
    MoneyToString(Money{static_cast<int32_t>(Table().DollarsInPot(*human)), 0}, stake, true, true, false);
    EXPECT_EQ(h.Boxes().back().text, FormatString("SID_POKER_HANDINPROGRESS_STAKE_FORMAT", name, stake));
    EXPECT_NE(h.Boxes().back().text.find("pot"), std::string::npos);
    EXPECT_NE(h.Boxes().back().text.find(stake), std::string::npos);
}

}  // namespace
