// The casino room's prompts and pop-ups: finished betting, finished viewing,
// gambler stats, the dialog slots and their deletes, the host's name and
// bank on the menu frame, the bank on the plaques and the turn highlight.

#include <string>
#include <vector>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/FinishedBettingDialog.h"
#include "casino/dialogs/FinishedViewingResultsDialog.h"
#include "casino/dialogs/GamblerStatsDialog.h"
#include "casino/dialogs/HallOfFameDialog.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "casino/dialogs/TournamentDialogs.h"
#include "casino/rooms/MenuFrame.h"
#include "casino/table/BettingControls.h"
#include "casino/table/CasinoTutorialDialog.h"
#include "casino_room_support.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebCheckBox.h"
#include "engine/core/zebCycle.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

namespace {

constexpr int kDialogsLoanItem = 5017;
// The extra bar buttons take ids counted up from here, and GetMenuButtonInfo answers for the first
// eight of them, so extraBarButtons must not go above 8.
constexpr int kDialogsExtraMenuBase = 3299100;

}  // namespace

// A table that answers the prompts, tells its stakes and may carry a rack
// and a longer menu bar.
class DialogsTestTable : public TestCasinoTable {
public:
    // Set before Init: bar buttons added after the test table's own.
    static int extraBarButtons;
    // Read each time the room asks whether it has bet adjustment chips. Like the button count it
    // has to be set before Init, because the tests fetch the rack straight afterwards.
    static bool usesRack;

    // The base class goes first so that its own buttons keep their places and the extra ones
    // follow them. With extraBarButtons at 4 the ids added are the base id plus 0 to 3.
    bool MenuBarCreated() override {
        TestCasinoTable::MenuBarCreated();
        for (int i = 0; i < extraBarButtons; ++i) AddMenuButton(kDialogsExtraMenuBase + i, 40, -2);
        return true;
    }
    // Ids outside the eight extra ones go to the base class. The array is static because the
    // caller receives a pointer into it that must outlive this call; a button's id picks its
    // entry, so the base id plus 3 fills infos[3].
    bool GetMenuButtonInfo(int menu, zebMenuButtonInfo** out) override {
        static zebMenuButtonInfo infos[8];
        const int i = menu - kDialogsExtraMenuBase;
        if (i < 0 || i >= 8) return TestCasinoTable::GetMenuButtonInfo(menu, out);
        infos[i] = zebMenuButtonInfo{menu, 3200200, 40};
        *out = &infos[i];
        return true;
    }
    bool GameUsesBetAdjustmentChips() override { return usesRack; }
    // The two prompt answers are just recorded. Neither override takes its prompt down, so a test
    // can press the same button again and has to delete the dialog itself.
    void FinishedBetting() override { ++finishedBetting; }
    void FinishedViewing(bool dontAskAgain) override { viewed.push_back(dontAskAgain); }
    // The seat indexes totals directly, so it must be 0 to 3.
    void GetTotalBet(int seat, Money& total) override { total = totals[seat]; }
    sPOINT GetGamblerStatsPosition(int) override { return statsAt; }
    // In a tournament's betting phase only the player whose turn it is bets.
    int GetCurPlayerIndex() override { return 0; }

    int finishedBetting = 0;
    // One entry for each time the viewing prompt is answered, in order, holding the state of its
    // tick box at that moment.
    std::vector<bool> viewed;
    Money totals[4] = {};
    // Left at 0, 0 the room gives no place of its own and the pop-up is put over the character.
    // Other values are taken as the pop-up's position.
    sPOINT statsAt{0, 0};
};

int DialogsTestTable::extraBarButtons = 0;
bool DialogsTestTable::usesRack = false;

class CasinoRoomDialogs : public CasinoRoomFixture {
protected:
    // The two settings are static and outlive the table, so without this reset a test that asks
    // for a rack or a longer bar would change the tables of the tests after it.
    ~CasinoRoomDialogs() override {
        DialogsTestTable::extraBarButtons = 0;
        DialogsTestTable::usesRack = false;
    }

    // Init runs in here, so the static settings must be in place before the call. A test that has
    // to set bankOnMenuBar before Init makes its table by hand instead.
    DialogsTestTable& EnterDialogsTable() {
        DialogsTestTable& t = MakeTable<DialogsTestTable>();
        t.Init();
        return t;
    }

    static std::string Text(zebPlane* plane, int id) {
        zebText* t = plane ? plane->GetTextItem(id) : nullptr;
        return t && t->GetText() ? t->GetText() : "<none>";
    }
    static std::string Text(zebText* t) { return t && t->GetText() ? t->GetText() : "<none>"; }

    // Presses and releases the mouse over the middle of a control.
    void ClickButton(zebPlane* plane, zebButton* b) {
        // A failed ASSERT leaves this helper but not the test that called it, so the test carries
        // on without the click.
        ASSERT_NE(b, nullptr);
        // A control's position is relative to its plane, so the plane's own position is added. A
        // button 40 wide at x 10 on a plane at x 100 is clicked at x 130.
        h.Click(plane->GetX() + b->GetX() + b->GetWidth() / 2, plane->GetY() + b->GetY() + b->GetHeight() / 2);
    }
};

TEST_F(CasinoRoomDialogs, GamblerStatsReadTheSeatsMoney) {
    CasinoPlayer& host = Human(0, "Host", 2000);
    Computer(1, static_cast<CIDEnum>(20), 900);
    DialogsTestTable& t = EnterDialogsTable();
    GetPlayer(1)->GetCasinoSettings().SetBank(Money{900, 0});
    host.SetCreditLevel(3);
    host.SetLastNet(Money{-25, -50});
    // Both parts of a negative amount carry the sign: -125 and -75 together are -$125.75.
    host.SetNet(Money{-125, -75});
    t.totals[0] = Money{40, 25};

    // The sign of the last net picks the label and the amount is printed without it. The -$0.50
    // case has a whole part of 0, so its loss can be told from the second part alone; exactly zero
    // gets the third label.
    struct Case {
        Money lastNet;
        const char* label;
        const char* value;
    } cases[] = {
        {Money{-25, -50}, "SID_CASINO_JUSTLOST_COLON", "$25.50"},
        {Money{0, -50}, "SID_CASINO_JUSTLOST_COLON", "$0.50"},
        {Money{130, 0}, "SID_CASINO_JUSTWON_COLON", "$130.00"},
        {Money{0, 0}, "SID_CASINO_LASTNET_COLON", "$0.00"},
    };
    Character* figure = host.GetCharacter();
    ASSERT_NE(figure, nullptr);
    // No mouse up comes between the cases, so each press after the first finds a pop-up already
    // showing and must still end with the new figures. The global is read again each time because
    // the dialog may be a different object.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        host.SetLastNet(c.lastNet);
        zebEvent down;
        down.type = kEventMouseDown;
        t.HandleMouseDownOnCharacter(down, figure);
        ASSERT_NE(gamblerStatsDialog, nullptr);
        EXPECT_EQ(Text(gamblerStatsDialog, 2), GSS(c.label));
        EXPECT_EQ(Text(gamblerStatsDialog, 6), c.value);
    }
    // Taken after the loop, so this is the pop-up left by the last case and not one from an
    // earlier press.
    GamblerStatsDialog* stats = gamblerStatsDialog;
    EXPECT_EQ(Text(stats, 0), GSS("SID_CASINO_BANK_COLON"));
    EXPECT_EQ(Text(stats, 4), "$2,000.00");
    EXPECT_EQ(Text(stats, 1), GSS("SID_CASINO_TOTALBET_COLON"));
    EXPECT_EQ(Text(stats, 5), "$40.25");
    EXPECT_EQ(Text(stats, 3), GSS("SID_CASINO_SESSIONNET_COLON"));
    // Unlike the last net, the session net keeps its minus sign, placed before the dollar sign,
    // since its label is the same for wins and losses.
    EXPECT_EQ(Text(stats, 7), "-$125.75");
    EXPECT_EQ(Text(stats, GamblerStatsDialog::kNameText), "Host");
    zebView* card = stats->GetView(GamblerStatsDialog::kCreditCard);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->GetView(), GamblerStatsDialog::kCreditCardView);
    // One cel for each credit level.
    if (card->LastCel() >= 6) {
        // Compared only when the view has cels up to number 6; a view with fewer skips the check.
        // Credit level 3 is expected to show cel 3.
        EXPECT_EQ(card->GetCel(), 3);
    }
    EXPECT_TRUE(card->IsNotHidden());
    // Over the character by default.
    EXPECT_EQ(stats->GetX(), figure->GetX() - 20);
    EXPECT_EQ(stats->GetY(), figure->GetY() - 80);

    // Mouse up takes it away; the next seat's pop-up is filled and placed
    // anew, at the room's place when it gives one, and a computer player
    // holds no card.
    zebEvent up;
    up.type = kEventMouseUp;
    t.HandleMouseUpOnCharacter(up, figure);
    EXPECT_EQ(gamblerStatsDialog, nullptr);
    t.statsAt = sPOINT{300, 120};
    t.ShowGamblerStatsDialog(GetPlayer(1)->GetCharacter());
    // The second call comes while the first pop-up is still up and must leave one that is filled
    // and placed just as well.
    t.ShowGamblerStatsDialog(GetPlayer(1)->GetCharacter());
    ASSERT_NE(gamblerStatsDialog, nullptr);
    EXPECT_EQ(Text(gamblerStatsDialog, 4), "$900.00");
    EXPECT_EQ(Text(gamblerStatsDialog, 6), "$0.00");
    EXPECT_EQ(gamblerStatsDialog->GetX(), 300);
    EXPECT_EQ(gamblerStatsDialog->GetY(), 120);
    // Either outcome is right for a seat without a card: no such view in the dialog at all, or one
    // that is hidden.
    zebView* none = gamblerStatsDialog->GetView(GamblerStatsDialog::kCreditCard);
    EXPECT_TRUE(none == nullptr || none->IsHidden());
    // Not while the settings dialog is open, and not for a stranger.
    t.DeleteGamblerStatsDialog();
    // The slot was emptied just before, so finding it null after the call proves that no pop-up
    // was made, not that an old one was removed.
    t.settingsOpen = true;
    t.ShowGamblerStatsDialog(figure);
    EXPECT_EQ(gamblerStatsDialog, nullptr);
    t.settingsOpen = false;
    t.ShowGamblerStatsDialog(nullptr);
    EXPECT_EQ(gamblerStatsDialog, nullptr);
}

TEST_F(CasinoRoomDialogs, ATournamentsBettingPhaseHidesTheOthersStakes) {
    Words().tournamentBuyIn = 1000;
    Human(0, "Host", 1000);
    CasinoPlayer& rival = Computer(1, static_cast<CIDEnum>(21), 1000);
    DialogsTestTable& t = EnterDialogsTable();
    rival.GetCasinoSettings().SetBank(Money{1000, 0});
    // The tournament state is switched on after Init. Together with preGame it makes this the
    // betting phase, in which the table names seat 0 as the current player.
    Words().bInTournament = 1;
    Words().tournamentHand = 1;
    t.preGame = true;
    t.totals[0] = Money{50, 0};
    t.totals[1] = Money{200, 0};

    // The plaque shows the bank before the bets.
    t.ShowBankOnPlaque(1, true);
    // The same text item is read through this pointer for the rest of the test, so the later
    // checks also need the plaque to keep it.
    zebText* score = rival.GetCharacter()->GetPlaque()->GetScoreText();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(Text(score), "$1,000.00");
    // The bank drops to $800, but an unforced update during the betting phase leaves $1,000 on the
    // plaque. Otherwise the others could work out the $200 stake from the difference.
    rival.AddToBank(Money{-200, 0});
    t.ShowBankOnPlaque(1, false);
    EXPECT_EQ(Text(score), "$1,000.00");
    t.ShowGamblerStatsDialog(rival.GetCharacter());
    ASSERT_NE(gamblerStatsDialog, nullptr);
    // The total bet line is there but blank, although totals holds $200 for this seat.
    EXPECT_EQ(Text(gamblerStatsDialog, 5), "");
    // The lone human sees his own stake.
    t.ShowGamblerStatsDialog(GetPlayer(0)->GetCharacter());
    EXPECT_EQ(Text(gamblerStatsDialog, 5), "$50.00");
    // Forced, or once the cards are out, the plaque follows the bank again.
    t.ShowBankOnPlaque(1, true);
    EXPECT_EQ(Text(score), "$800.00");
    rival.AddToBank(Money{-100, 0});
    // With preGame off the unforced update goes through again: $800 less $100 is $700. The rival's
    // $200 stake shows in the pop-up from here on too.
    t.preGame = false;
    t.ShowBankOnPlaque(1, false);
    EXPECT_EQ(Text(score), "$700.00");
    t.ShowGamblerStatsDialog(rival.GetCharacter());
    EXPECT_EQ(Text(gamblerStatsDialog, 5), "$200.00");
    // A mouse down on a character does nothing while a tournament runs.
    t.DeleteGamblerStatsDialog();
    // The pop-up could still be raised by a direct call above; it is the mouse handler that
    // refuses during a tournament, even with the betting phase over.
    zebEvent down;
    down.type = kEventMouseDown;
    t.HandleMouseDownOnCharacter(down, rival.GetCharacter());
    EXPECT_EQ(gamblerStatsDialog, nullptr);
}

TEST_F(CasinoRoomDialogs, TheHostsNameAndBankAppearOnceTheFrameHasSlidIn) {
    Human(0, "Host", 4321);
    // More than four bar buttons call for the wide frame, and the host's texts then start further
    // right, at 233 instead of 176. Four extra buttons are enough to cross that limit.
    struct Case {
        int extraButtons;
        int view;
        int x;
    } cases[] = {{0, MenuFrame::kNarrowView, 176}, {4, MenuFrame::kWideView, 233}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        // The bank is set afresh for each case because the end of the previous one took $21.50
        // from it.
        GetPlayer(0)->GetCasinoSettings().SetBank(Money{4321, 0});
        DialogsTestTable::extraBarButtons = c.extraButtons;
        DialogsTestTable* t = &MakeTable<DialogsTestTable>();
        // Set before Init, since the frame's slide is already being checked on the first pass
        // after it.
        t->bankOnMenuBar = true;
        t->Init();
        // Makes sure the button count really falls on the side of the limit that this case is
        // meant to test.
        ASSERT_EQ(t->GetNumMenuBarButtons() > 4, c.view == MenuFrame::kWideView);
        MenuFrame* frame = t->GetMenuFrame();
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->GetView(), c.view);
        EXPECT_EQ(frame->GetX(), 0);
        EXPECT_EQ(frame->GetY(), 450);
        EXPECT_TRUE(frame->IsNotHidden());
        // Nothing is written while it slides in, even when asked.
        int passes = 0;
        // The cap of 600 passes keeps a frame that stops moving from hanging the test; the check
        // on its cel after the loop then fails instead.
        while (frame->GetCel() < frame->LastCel() && passes < 600) {
            t->ShowPlayerBank(0);
            EXPECT_EQ(t->GetHostNameText(), nullptr);
            EXPECT_EQ(t->GetHostBankText(), nullptr);
            h.RunTicks(1);
            ++passes;
        }
        // A view with a single cel is already at its end, so the loop must be skipped for it and
        // must run for a longer one.
        EXPECT_EQ(passes > 0, frame->LastCel() > 0);
        ASSERT_GE(frame->GetCel(), frame->LastCel());
        // No call to ShowPlayerBank follows the last tick, so reaching the final cel has to bring
        // up both texts by itself.
        ASSERT_NE(t->GetHostNameText(), nullptr);
        ASSERT_NE(t->GetHostBankText(), nullptr);
        EXPECT_EQ(Text(t->GetHostNameText()), "Host");
        EXPECT_EQ(Text(t->GetHostBankText()), "$4,321.00");
        EXPECT_EQ(t->GetHostNameText()->GetX(), c.x);
        EXPECT_EQ(t->GetHostBankText()->GetX(), c.x);
        EXPECT_EQ(t->GetHostNameText()->GetY(), 453);
        EXPECT_EQ(t->GetHostBankText()->GetY(), 464);
        // Later changes of the bank follow.
        GetPlayer(0)->AddToBank(Money{-21, -50});
        // $4,321.00 less $21.50 gives $4,299.50, written into the text that is already there.
        t->ShowPlayerBank(0);
        EXPECT_EQ(Text(t->GetHostBankText()), "$4,299.50");
    }

    // A table that shows the banks on the plaques keeps a still frame.
    DialogsTestTable::extraBarButtons = 0;
    // bankOnMenuBar is left alone here. The frame has no cycle to move it, and after 60 ticks
    // there is still no host name.
    DialogsTestTable& plaques = EnterDialogsTable();
    ASSERT_NE(plaques.GetMenuFrame(), nullptr);
    EXPECT_TRUE(plaques.GetMenuFrame()->IsNotHidden());
    EXPECT_EQ(plaques.GetMenuFrame()->GetCycle(), nullptr);
    h.RunTicks(60);
    EXPECT_EQ(plaques.GetHostNameText(), nullptr);
}

TEST_F(CasinoRoomDialogs, TheHighlightOpensTheRackAndTheLoanItemOnlyForBetting) {
    DialogsTestTable::usesRack = true;
    CasinoPlayer& host = Human(0, "Host", 5000);
    DialogsTestTable& t = EnterDialogsTable();
    BettingControls* rack = t.GetBettingControls();
    ASSERT_NE(rack, nullptr);
    // True only if all the chip buttons exist and are enabled. A false result therefore means that
    // at least one is missing or disabled, not that all of them are.
    auto rackOpen = [&] {
        for (int i = 0; i < BettingControls::kNumChipButtons; ++i)
            if (zebButton* chip = rack->GetChipButton(i); !chip || !chip->IsEnabled()) return false;
        return true;
    };

    // Off with nothing highlighted still closes both.
    rack->EnableChipButtons();
    // Both are opened by hand first, so the checks below show that the call closed them rather
    // than that they started out closed.
    t.RoomEnableMenuItem(kDialogsLoanItem, true);
    t.HighlightPlaque(false, -1, false);
    EXPECT_FALSE(rackOpen());
    EXPECT_FALSE(t.RoomIsMenuItemEnabled(kDialogsLoanItem));
    EXPECT_EQ(t.GetPlaqueHighlight(), nullptr);

    // The arguments are on or off, the seat, and whether that seat may bet now. The last one
    // decides about the rack and the loan item, while the highlight itself appears either way.
    t.HighlightPlaque(true, 0, true);
    zebProp* glow = t.GetPlaqueHighlight();
    ASSERT_NE(glow, nullptr);
    Plaque* plaque = host.GetCharacter()->GetPlaque();
    EXPECT_EQ(glow->GetView(), 1047);
    EXPECT_EQ(glow->GetX(), plaque->GetX() - 30);
    EXPECT_EQ(glow->GetY(), plaque->GetY() - 49);
    EXPECT_EQ(glow->cycleSpeed, 6);
    EXPECT_NE(glow->GetCycle(), nullptr);
    EXPECT_TRUE(glow->IsNotHidden());
    EXPECT_TRUE(rackOpen());
    EXPECT_TRUE(t.RoomIsMenuItemEnabled(kDialogsLoanItem));
    // It cycles for ever, one cel every 6 ticks.
    if (glow->LastCel() > 0) {
        const int cel = glow->GetCel();
        // Seven ticks are one more than the cycle speed of 6, so one change of cel is due. Waiting
        // for 12 or more could bring a view with two cels back to where it started and hide the
        // movement.
        h.RunTicks(7);
        EXPECT_NE(glow->GetCel(), cel);
    }

    // Someone else's turn, or not a betting one: the same highlight, both closed.
    t.HighlightPlaque(true, 0, false);
    // The highlight is the same object as before, so turning it on again must not add a second one
    // to the plane.
    EXPECT_EQ(t.GetPlaqueHighlight(), glow);
    EXPECT_FALSE(rackOpen());
    EXPECT_FALSE(t.RoomIsMenuItemEnabled(kDialogsLoanItem));

    t.HighlightPlaque(false, 0, false);
    EXPECT_EQ(t.GetPlaqueHighlight(), nullptr);
    EXPECT_FALSE(t.RoomIsMenuItemEnabled(kDialogsLoanItem));
    // Runs further passes after the highlight is gone, so that anything still cycling or waiting
    // to be freed gets its turn within the test.
    h.RunTicks(2);
}

TEST_F(CasinoRoomDialogs, AShownPromptIsShownAgainAsItIs) {
    Human(0, "Host", 1000);
    DialogsTestTable& t = EnterDialogsTable();
    t.ShowFinishedBettingDialog(0, 175);
    FinishedBettingDialog* betting = finishedBettingDialog;
    ASSERT_NE(betting, nullptr);
    EXPECT_EQ(betting->GetBackgroundViewNumber(), FinishedBettingDialog::kBackgroundView);
    EXPECT_EQ(betting->GetDraggableArea(), 16);
    EXPECT_EQ(Text(betting->GetTextItem(-1)), GSS("SID_CASINO_BETTING"));
    // 175 below where a centred one stands.
    auto* probe = new FinishedBettingDialog;
    // A second dialog of the same class, centred with no offset, gives the position to measure
    // from. It is not put in the global slot, so the test has to delete it itself.
    probe->Init();
    probe->Center(0, 0);
    EXPECT_EQ(betting->GetX(), probe->GetX());
    EXPECT_EQ(betting->GetY(), probe->GetY() + 175);
    probe->Delete();
    t.ShowFinishedViewingResultsDialog(0, 0);
    FinishedViewingResultsDialog* viewing = finishedViewingDialog;
    ASSERT_NE(viewing, nullptr);
    EXPECT_EQ(Text(viewing->GetTextItem(-1)), GSS("SID_CASINO_REVIEWING"));

    // Hidden and moved by hand so that the next call has something to undo. It must bring the
    // dialog back into view but leave it at 10, 20, ignoring the offsets it is given.
    betting->Hide();
    betting->Posn(10, 20);
    // An unchanged cast size shows that the second call did not add the dialog's controls again.
    const int features = betting->GetCastSize();
    t.ShowFinishedBettingDialog(0, 0);
    EXPECT_EQ(finishedBettingDialog, betting);
    EXPECT_TRUE(betting->IsNotHidden());
    EXPECT_EQ(betting->GetX(), 10);
    EXPECT_EQ(betting->GetY(), 20);
    EXPECT_EQ(betting->GetCastSize(), features);

    // The tick stands in for what the player has already chosen; showing the prompt again must not
    // clear it.
    viewing->SelectDontAskAgainCheckbox(true);
    t.ShowFinishedViewingResultsDialog(40, 40);
    EXPECT_EQ(finishedViewingDialog, viewing);
    EXPECT_TRUE(viewing->IsDontAskAgainChecked());
}

TEST_F(CasinoRoomDialogs, ThePromptsHandTheTableBackToTheGame) {
    Human(0, "Host", 1000);
    DialogsTestTable& t = EnterDialogsTable();
    t.ShowFinishedBettingDialog(0, 175);
    h.RunTicks(1);
    ClickButton(finishedBettingDialog, finishedBettingDialog->GetButton(FinishedBettingDialog::kDoneButton));
    EXPECT_EQ(t.finishedBetting, 1);
    // Return does the same.
    h.Key(13);
    // The count reaches 2 because the first answer left the prompt up, still taking keys.
    EXPECT_EQ(t.finishedBetting, 2);
    t.DeleteFinishedBettingDialog();
    // One pass after the delete lets the old prompt be freed before the next one goes up.
    h.RunTicks(1);

    t.ShowFinishedViewingResultsDialog(0, 0);
    h.RunTicks(1);
    FinishedViewingResultsDialog* viewing = finishedViewingDialog;
    ClickButton(viewing, viewing->GetButton(FinishedViewingResultsDialog::kContinueButton));
    // The first continue came with the box clear and gave false. This click ticks it, so the
    // second continue gives true.
    ClickButton(viewing, viewing->GetCheckBox(FinishedViewingResultsDialog::kDontAskAgainBox));
    EXPECT_TRUE(viewing->IsDontAskAgainChecked());
    ClickButton(viewing, viewing->GetButton(FinishedViewingResultsDialog::kContinueButton));
    EXPECT_EQ(t.viewed, (std::vector<bool>{false, true}));
    viewing->SelectDontAskAgainCheckbox(false);
    EXPECT_FALSE(viewing->IsDontAskAgainChecked());
}

TEST_F(CasinoRoomDialogs, EveryDeleteClearsItsSlot) {
    DialogsTestTable& t = EnterDialogsTable();
    // One row for each dialog: where its global pointer lives, how to build one, and the room's
    // method that must take it down. A new dialog slot is covered by adding a row.
    struct Slot {
        const char* name;
        zebDialogBox** global;
        zebDialogBox* (*make)();
        void (CasinoRoom::*remove)();
    };
// Each global has its own dialog type, and the cast lets them all be handled as zebDialogBox
// pointers. That holds only while zebDialogBox sits at the start of each dialog object. Class is
// pasted after new, so it may carry constructor arguments, as TournamentDialog does.
#define CASINO_DIALOG_SLOT(global, Class, Delete)                                                      \
    Slot {                                                                                             \
        #global, reinterpret_cast<zebDialogBox**>(&global), []() -> zebDialogBox* { return new Class; }, \
            &CasinoRoom::Delete                                                                        \
    }
    const Slot slots[] = {
        CASINO_DIALOG_SLOT(finishedBettingDialog, FinishedBettingDialog, DeleteFinishedBettingDialog),
        CASINO_DIALOG_SLOT(finishedViewingDialog, FinishedViewingResultsDialog, DeleteFinishedViewingResultsDialog),
        CASINO_DIALOG_SLOT(gamblerStatsDialog, GamblerStatsDialog, DeleteGamblerStatsDialog),
        CASINO_DIALOG_SLOT(outOfMoneyDialog, OutOfMoneyDialog, DeleteOutOfMoneyDialog),
        CASINO_DIALOG_SLOT(loanDialog, LoanDialog, DeleteLoanDialog),
        CASINO_DIALOG_SLOT(creditDialog, CreditDialog, DeleteCreditDialog),
        CASINO_DIALOG_SLOT(creditCardDialog, CreditCardDialog, DeleteCreditCardDialog),
        CASINO_DIALOG_SLOT(repayLoanDialog, RepayLoanDialog, DeleteRepayLoanDialog),
        CASINO_DIALOG_SLOT(tournamentDialog, TournamentDialog(2, -1), DeleteTournamentDialog),
        CASINO_DIALOG_SLOT(tournamentStatusDialog, TournamentStatusDialog, DeleteTournamentStatusDialog),
        CASINO_DIALOG_SLOT(tournamentWinnerDialog, TournamentWinnerDialog, DeleteTournamentWinnerDialog),
        CASINO_DIALOG_SLOT(hallOfFameDialog, HallOfFameDialog, DeleteHallOfFameDialog),
    };
#undef CASINO_DIALOG_SLOT
    for (const Slot& s : slots) {
        SCOPED_TRACE(s.name);
        // Nothing up: nothing happens.
        (t.*s.remove)();
        EXPECT_EQ(*s.global, nullptr);
        // The dialog is put in its slot without Init, so the delete methods must also cope with
        // one that was never set up.
        zebDialogBox* d = s.make();
        *s.global = d;
        d->Show();
        (t.*s.remove)();
        EXPECT_EQ(*s.global, nullptr);
        // The delete marks the dialog and hides it but does not free it at once, which is why it
        // can still be read here. After the next pass the pointer must not be used.
        EXPECT_TRUE(d->IsToBeDeleted());
        EXPECT_TRUE(d->IsHidden());
    }
    // The shell frees them after the pass.
    h.RunTicks(1);
}

TEST_F(CasinoRoomDialogs, LeavingTheRoomLeavesNothingBehind) {
    DialogsTestTable::usesRack = true;
    Human(0, "Host", 1000);
    Computer(1, static_cast<CIDEnum>(22), 1000);
    DialogsTestTable& t = EnterDialogsTable();
    t.bankOnMenuBar = true;
    ASSERT_NE(t.GetBettingControls(), nullptr);
    t.ShowFinishedBettingDialog(0, 175);
    t.ShowFinishedViewingResultsDialog(0, 0);
    t.ShowGamblerStatsDialog(GetPlayer(1)->GetCharacter());
    t.HighlightPlaque(true, 0, true);
    tournamentStatusDialog = new TournamentStatusDialog;
    // The tutorial slot may already be filled when the table comes up. Writing a new dialog over
    // it would lose the first one.
    if (!tutorialDialog) {
        tutorialDialog = new CasinoTutorialDialog;
        tutorialDialog->Init();
    }
    // Let the frame slide in so the host's texts exist too.
    for (int i = 0; i < 240 && !t.GetHostNameText(); ++i) h.RunTicks(1);
    t.ShowHostNameAndBankOnMenuBar();
    zebPlane* main = Shell().GetMainPlane();
    // Counted once everything is up, so that the drop after leaving includes all that the test has
    // put on the plane.
    const int features = main->GetCastSize();
    EXPECT_GT(features, 0);

    // From here on only the globals and the main plane are read, not the table.
    LeaveTable();
    EXPECT_EQ(finishedBettingDialog, nullptr);
    EXPECT_EQ(finishedViewingDialog, nullptr);
    EXPECT_EQ(gamblerStatsDialog, nullptr);
    EXPECT_EQ(tournamentStatusDialog, nullptr);
    EXPECT_EQ(tutorialDialog, nullptr);
    // The dialogs from here down were not raised by this test; their slots are checked so that
    // leaving is shown to fill none of them.
    EXPECT_EQ(outOfMoneyDialog, nullptr);
    EXPECT_EQ(loanDialog, nullptr);
    EXPECT_EQ(creditDialog, nullptr);
    EXPECT_EQ(creditCardDialog, nullptr);
    EXPECT_EQ(repayLoanDialog, nullptr);
    EXPECT_EQ(tournamentDialog, nullptr);
    EXPECT_EQ(tournamentWinnerDialog, nullptr);
    EXPECT_EQ(hallOfFameDialog, nullptr);
    // The frame, the host's texts, the highlight and the rack left the plane.
    EXPECT_LT(main->GetCastSize(), features);
    // These passes run with the room gone, so a deleted item still in use would show up here and
    // not in a later test.
    h.RunTicks(2);
}

TEST_F(CasinoRoomDialogs, PlaquesSitUnderTheirCharactersWithTheCommentButtonsOnThem) {
    Human(0, "Host", 1000);
    Computer(2, static_cast<CIDEnum>(23), 1000);
    DialogsTestTable& t = EnterDialogsTable();
    // Seat 1 is left empty, so positions have to follow the seat's own character and not the order
    // in which players were added.
    for (int seat : {0, 2}) {
        SCOPED_TRACE(seat);
        Character* c = GetPlayer(seat)->GetCharacter();
        ASSERT_NE(c, nullptr);
        Plaque* p = c->GetPlaque();
        ASSERT_NE(p, nullptr);
        // The plaque is placed before its name and score because their expected places are
        // measured from it.
        t.PosnPlaque(p, c);
        t.PosnPlaqueName(p, c);
        t.PosnPlaqueScore(p, c);
        EXPECT_EQ(p->GetX(), c->GetX() - 19);
        // The plaque overlaps the character's feet by 10: a character at y 100 with a height of 80
        // has its plaque at y 170.
        EXPECT_EQ(p->GetY(), c->GetY() + c->GetHeight() - 10);
        EXPECT_EQ(p->GetNameText()->GetX(), p->GetX() + 20);
        EXPECT_EQ(p->GetNameText()->GetY(), p->GetY() + 19);
        EXPECT_EQ(p->GetScoreText()->GetX(), p->GetX() + 20);
        EXPECT_EQ(p->GetScoreText()->GetY(), p->GetY() + 36);
        EXPECT_EQ(t.GetCommentButtonX(seat, true), p->GetX() + 10);
        // The flag chooses between two buttons on the same plaque, 83 apart: true gives the left
        // one at 10, false the right one at 93.
        EXPECT_EQ(t.GetCommentButtonX(seat, false), p->GetX() + 93);
        EXPECT_EQ(t.GetCommentButtonY(seat, true), p->GetY() + 44);
    }
    // A seat outside the table has no buttons.
    EXPECT_EQ(t.GetCommentButtonX(Shell().GetMaxPlayersInAnyGame(), true), -1);
    // Both ends of the seat range are tried: -1 here, and above it the maximum number of players,
    // which is the first seat number past the last.
    EXPECT_EQ(t.GetCommentButtonY(-1, true), -1);
}

TEST_F(CasinoRoomDialogs, HoldingTheMouseOnACharacterShowsHisStatsUntilReleased) {
    Human(0, "Host", 1000);
    CasinoPlayer& ai = Computer(1, static_cast<CIDEnum>(20), 1000);
    EnterDialogsTable();
    h.RunTicks(2);
    Character* c = ai.GetCharacter();
    ASSERT_NE(c, nullptr);
    const int x = c->GetX() + c->GetWidth() / 2;
    const int y = c->GetY() + c->GetHeight() / 2;
    // The press goes in at the window, so it has to find the character under the mouse and reach
    // the handler that the other tests call directly. The last argument is true for a press and
    // false for a release.
    ZEBHandleMouse(Shell().GetMainPlane()->GetWindow(), x, y, 0, true);
    h.RunTicks(1);
    ASSERT_NE(gamblerStatsDialog, nullptr);
    EXPECT_TRUE(gamblerStatsDialog->IsNotHidden());
    EXPECT_EQ(Text(gamblerStatsDialog, GamblerStatsDialog::kNameText), ai.GetName());
    // Released at the same point, so the character under the mouse is the one that was pressed.
    ZEBHandleMouse(Shell().GetMainPlane()->GetWindow(), x, y, 0, false);
    h.RunTicks(1);
    EXPECT_EQ(gamblerStatsDialog, nullptr);
}
