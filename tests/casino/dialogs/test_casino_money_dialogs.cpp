// The money dialogs: loans, the out-of-money choice at a one-seat game, the
// repayment notice and the credit card (shown after the bank change, held
// until answered, ended by a quit), the card's typed name and the credits
// box of the machines.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/MoneyDialogs.h"
#include "casino_room_support.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebEditBox.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "platform/base/SysInfo.h"
#include "shell/TextFormat.h"
#include "shell/rooms/MessageBox.h"

namespace {

constexpr int kMoneyMachineGame = 5;
constexpr int kMoneyKenoLounge = 8;

// A table that notes the choices and the credits it is given.
class MoneyDialogsTable : public TestCasinoTable {
public:
    void HumanOutOfMoneyMadeChoice() override { ++choices; }
    // As a machine at $1 a credit: what the bank covers goes in.
    void InsertCredits(int credits) override {
        // The request is noted before any limit is applied, so tests see what the dialog asked for
        // and not what the bank could pay.
        inserted.push_back(credits);
        CasinoPlayer* p = GetPlayer(0);
        // With moveMoney off the call is a pure record and the bank stays as it was.
        if (!p || !moveMoney) return;
        // The smallest of the three wins: 100 credits with $37 in the bank take 37, and 1000
        // credits with room for 12 take 12 out of a bank of 5000.
        const int n = std::min(credits, std::min(p->GetBankDollars(), meterRoom));
        if (n > 0) p->AddToBank(Money{-n, 0});
    }
    bool moveMoney = false;
    // The default is so large that the bank alone limits what goes in, until a test lowers it.
    int meterRoom = 999999;
    int choices = 0;
    std::vector<int> inserted;
};

std::string MoneyDialogText(zebPlane* plane, int id) {
    zebText* t = plane ? plane->GetTextItem(id) : nullptr;
    return t && t->GetText() ? t->GetText() : "<none>";
}

}  // namespace

class CasinoMoneyDialogs : public CasinoRoomFixture {
protected:
    CasinoMoneyDialogs() { sysInfo.logSoundNumbers = 1; }
    ~CasinoMoneyDialogs() override {
        // The step a test installed may hold references to locals of its body, which are gone by
        // now, so it is dropped before the base fixture is torn down.
        SetMessageBoxStep(nullptr);
        sysInfo.logSoundNumbers = 0;
    }

    // Entering is not passive: a host seated beforehand with a loan out and a large enough bank is
    // made to repay during this call.
    MoneyDialogsTable& EnterMoneyTable(int game = kTableGame) {
        MoneyDialogsTable& t = MakeTable<MoneyDialogsTable>(game);
        t.Init();
        return t;
    }
    // Seats the host anew in seat 0. The loan flag and the card level are written after the bank,
    // so a case can start from a state such as $12,000 with the loan still out.
    CasinoPlayer& Host(const char* name, int dollars, bool loanOut = false, int level = 0) {
        CasinoPlayer& p = Human(0, name, dollars);
        p.GetCasinoSettings().SetLoanOut(loanOut);
        p.SetCreditLevel(level);
        return p;
    }
    // Presses and releases the mouse over the middle of a button.
    void ClickButton(zebPlane* plane, int id) {
        zebButton* b = plane ? plane->GetButton(id) : nullptr;
        // A failed assertion returns from this helper only; the calling test goes on to its own
        // checks.
        ASSERT_NE(b, nullptr);
        // The button's place is relative to its plane and the click wants window coordinates, so
        // both are added: a plane at 100 with a button at 20 that is 60 wide is clicked at 150.
        h.Click(plane->GetX() + b->GetX() + b->GetWidth() / 2, plane->GetY() + b->GetY() + b->GetHeight() / 2);
    }
    // The held dialogs' loops call `step` once a turn.
    void StepHeldLoops(std::function<bool()> step) { SetMessageBoxStep(std::move(step)); }
    int TypingClicks() {
        int n = 0;
        // The comparison counts as 1 or 0, so other sounds in the list add nothing.
        for (int sound : AskedSounds()) n += sound == CreditCardDialog::kTypingSound;
        return n;
    }
};

TEST_F(CasinoMoneyDialogs, LoanDialogShowsTheCaseThePlayerIsIn) {
    // The percent marks would be taken as missing arguments if the name were ever used as the
    // format itself.
    const char* name = "Ann %s %n";
    // The cases sit around the first loan of $2,500: a bank of 2500 can just repay it and 2499
    // cannot, while a tournament entry refuses repayment even with 9000. The last field says
    // whether an accept button is there at all.
    struct Case {
        const char* what;
        int bank;
        bool loanOut;
        bool entering;
        const char* title;
        std::string message;
        bool accept;
    } cases[] = {
        {"no loan, low bank", 400, false, false, "SID_CASINO_LOANAVAILABLE",
         FormatChecked(LoanDialog::kWelcomeText, {name, "$2,500.00"}, "test", "?"), true},
        {"no loan, bank too big", 1000, false, false, "SID_CASINO_LOANNOTAVAILABLE",
         FormatString("SID_CASINO_LOANNOTAVAILABLE_MESSAGE_FORMAT", name), false},
        {"loan, bank covers it", 2500, true, false, "SID_CASINO_PAYOFFLOAN",
         FormatString("SID_CASINO_PAYOFFLOANMESSAGE_FORMAT", name), true},
        {"loan, bank short", 2499, true, false, "SID_CASINO_UNABLETOPAYOFFLOAN",
         FormatString("SID_CASINO_UNABLETOPAYOFFLOANMESSAGE_FORMAT", name, "$2,500.00"), false},
        {"loan, entering a tournament", 9000, true, true, "SID_CASINO_UNABLETOPAYOFFLOAN",
         FormatString("SID_CASINO_UNABLETOPAYOFFLOANMESSAGE_FORMAT", name, "$2,500.00"), false},
    };
    MoneyDialogsTable& t = EnterMoneyTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host(name, c.bank, c.loanOut);
        // Set before the dialog is shown, since the flag decides which of the texts it is built
        // with.
        Words().bEnteringTournament = c.entering ? 1 : 0;
        t.ShowLoanDialog();
        ASSERT_NE(loanDialog, nullptr);
        EXPECT_EQ(loanDialog->GetPlayer(), GetPlayer(0));
        EXPECT_EQ(MoneyDialogText(loanDialog, LoanDialog::kTitleText), GSS(c.title));
        // The title on one line, whole.
        zebText* title = loanDialog->GetTextItem(LoanDialog::kTitleText);
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->CountLines(), 1);
        EXPECT_LE(title->GetMinWidth(), title->GetLayoutWidth());
        EXPECT_EQ(MoneyDialogText(loanDialog, LoanDialog::kMessageText), c.message);
        // The name is shown as typed, never read as a format.
        EXPECT_NE(c.message.find(name), std::string::npos);
        // A case that allows nothing leaves the accept button out, while cancel is there in every
        // case.
        EXPECT_EQ(loanDialog->GetButton(LoanDialog::kAcceptButton) != nullptr, c.accept);
        EXPECT_NE(loanDialog->GetButton(LoanDialog::kCancelButton), nullptr);
        t.DeleteLoanDialog();
    }
    // The last case leaves the flag at 1, so it is put back by hand.
    Words().bEnteringTournament = 0;
}

TEST_F(CasinoMoneyDialogs, LoanAcceptTakesOrRepaysAndCancelChangesNothing) {
    // Accepting moves the first loan of $2,500 either way: 400 becomes 2900 when it is taken, and
    // 3000 becomes 500 when it is repaid. Cancelling keeps both the bank and the loan flag.
    struct Case {
        const char* what;
        int bank;
        bool loanOut;
        int button;
        int bankAfter;
        bool loanAfter;
    } cases[] = {
        {"take", 400, false, LoanDialog::kAcceptButton, 2900, true},
        {"repay", 3000, true, LoanDialog::kAcceptButton, 500, false},
        {"cancel the offer", 400, false, LoanDialog::kCancelButton, 400, false},
        {"cancel the repayment", 3000, true, LoanDialog::kCancelButton, 3000, true},
    };
    MoneyDialogsTable& t = EnterMoneyTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CasinoPlayer& host = Host("Ann", c.bank, c.loanOut);
        // The table serves all the cases, so its count keeps growing and each case compares
        // against its own start.
        const int choicesBefore = t.choices;
        t.ShowLoanDialog();
        // A copy is kept for the click, because the global pointer is null once the answer closes
        // the dialog.
        LoanDialog* dialog = loanDialog;
        ASSERT_NE(dialog, nullptr);
        ClickButton(dialog, c.button);
        EXPECT_EQ(loanDialog, nullptr);
        EXPECT_EQ(host.GetBankDollars(), c.bankAfter);
        EXPECT_EQ(host.GetCasinoSettings().IsLoanOut(), c.loanAfter);
        // In a game room the game hears of the answer.
        EXPECT_EQ(t.choices, choicesBefore + 1);
        h.RunTicks(1);
    }
}

TEST_F(CasinoMoneyDialogs, LoanDialogServesTheHostOutsideGameRooms) {
    // No current player at the table: the host.
    Host("Ann", 400);
    MoneyDialogsTable& t = EnterMoneyTable(kMoneyKenoLounge);
    t.ShowLoanDialog();
    ASSERT_NE(loanDialog, nullptr);
    EXPECT_EQ(loanDialog->GetPlayer(), GetPlayer(0));
    t.DeleteLoanDialog();
    // Nobody signed in: nothing to show.
    Empty(0);
    t.ShowLoanDialog();
    EXPECT_EQ(loanDialog, nullptr);
}

TEST_F(CasinoMoneyDialogs, OutOfMoneyAtAOneSeatGameGoesToTheCasinoFloor) {
    // The seat count is set before the room is entered; with a single seat the dialog offers the
    // casino floor where a table would offer sitting out.
    h.OpenGame(kMoneyMachineGame, "Machine").maxPlayers = 1;
    CasinoPlayer& host = Host("Ann", 2);
    MoneyDialogsTable& t = EnterMoneyTable(kMoneyMachineGame);
    t.ShowOutOfMoneyDialog(&host);
    OutOfMoneyDialog* dialog = outOfMoneyDialog;
    ASSERT_NE(dialog, nullptr);
    zebRadioButtonGroup* group = dialog->GetRadioGroup(OutOfMoneyDialog::kChoiceGroup);
    ASSERT_NE(group, nullptr);
    EXPECT_NE(group->GetButtonByID(OutOfMoneyDialog::kTakeLoan), nullptr);
    EXPECT_NE(group->GetButtonByID(OutOfMoneyDialog::kStartOver), nullptr);
    EXPECT_EQ(group->GetButtonByID(OutOfMoneyDialog::kSitOut), nullptr);
    zebRadioButton* floor = group->GetButtonByID(OutOfMoneyDialog::kGoToCasinoFloor);
    ASSERT_NE(floor, nullptr);
    EXPECT_EQ(std::string(floor->GetText()), GSS("SID_CASINO_GOTOCASINOFLOOR"));
    // The floor is selected from the start, so the OK below takes it without a radio button being
    // touched.
    EXPECT_EQ(dialog->GetSelectedChoice(), OutOfMoneyDialog::kGoToCasinoFloor);

    ClickButton(dialog, OutOfMoneyDialog::kOkButton);
    EXPECT_EQ(host.bSitsOut, 1);
    EXPECT_EQ(t.choices, 1);
    EXPECT_EQ(outOfMoneyDialog, nullptr);
    EXPECT_EQ(host.GetBankDollars(), 2);
    // This reads the request alone: no tick has run since the click, so the room itself has not
    // changed yet.
    EXPECT_EQ(Shell().GetNextRoom(), Shell().GetMainScreenRoomNumber());
}

// A machine has no table minimum: its out-of-money box says what it lacks,
// a credit; a table's says the table minimum.
TEST_F(CasinoMoneyDialogs, TheOutOfMoneyTitleNamesAMachinesCredit) {
    // Searches the dialog's whole cast for the wording, so the check does not depend on the
    // title's id. Members that are not texts give a null cast and are passed over.
    auto titled = [](zebPlane& dialog, const char* key) {
        zebList& cast = dialog.GetCast();
        for (int i = 0; i < cast.Size(); ++i) {
            auto* text = dynamic_cast<zebText*>(cast.At(i));
            if (text && text->GetText() && std::string(text->GetText()) == GSS(key)) return true;
        }
        return false;
    };
    const struct {
        int game;
        const char* title;
    } cases[] = {{kTableGame, "SID_CASINO_CANTCOVERMINIMUM"},
                 {14, "SID_CASINO_CANTCOVERCREDIT"},
                 {21, "SID_CASINO_CANTCOVERCREDIT"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        // The machines are opened here with one seat; the table game is used as the fixture
        // provides it.
        if (c.game != kTableGame) h.OpenGame(c.game, "Machine").maxPlayers = 1;
        CasinoPlayer& host = Host("Ann", 0);
        MoneyDialogsTable& t = EnterMoneyTable(c.game);
        t.ShowOutOfMoneyDialog(&host);
        ASSERT_NE(outOfMoneyDialog, nullptr);
        EXPECT_TRUE(titled(*outOfMoneyDialog, c.title));
        t.DeleteOutOfMoneyDialog();
        h.RunTicks(1);
    }
}

// The loan is never granted in silence: the choice names the amount, and
// taking it tells what was lent and when it is repaid.
TEST_F(CasinoMoneyDialogs, TheLoanChoiceNamesTheAmountAndTakingItTellsTheTerms) {
    // Both sums grow with the card level: level 0 lends $2,500 and names $10,000 for the
    // repayment, level 2 lends $10,000 and names $100,000.
    struct Case {
        int level;
        const char* lent;
        std::string told;
    } cases[] = {
        {0, "$2,500.00", FormatString("SID_CASINO_LOANGRANTED_FORMAT", "$2,500.00", "$10,000.00")},
        {2, "$10,000.00", FormatString("SID_CASINO_LOANGRANTED_FORMAT", "$10,000.00", "$100,000.00")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        CasinoPlayer& host = Host("Ann", 2, false, c.level);
        MoneyDialogsTable& t = EnterMoneyTable();
        t.ShowOutOfMoneyDialog(&host);
        OutOfMoneyDialog* dialog = outOfMoneyDialog;
        ASSERT_NE(dialog, nullptr);
        zebRadioButtonGroup* group = dialog->GetRadioGroup(OutOfMoneyDialog::kChoiceGroup);
        ASSERT_NE(group, nullptr);
        zebRadioButton* loan = group->GetButtonByID(OutOfMoneyDialog::kTakeLoan);
        ASSERT_NE(loan, nullptr);
        EXPECT_EQ(std::string(loan->GetText()), FormatString("SID_CASINO_TAKELOAN_FORMAT", c.lent));
        group->SelectButtonByID(OutOfMoneyDialog::kTakeLoan);
        // Boxes() keeps the boxes of earlier cases, so the new one is found by comparing sizes.
        const size_t before = h.Boxes().size();
        ClickButton(dialog, OutOfMoneyDialog::kOkButton);
        EXPECT_EQ(outOfMoneyDialog, nullptr);
        EXPECT_TRUE(host.GetCasinoSettings().IsLoanOut());
        // The loan comes on top of the $2 already held, which gives 2502 at level 0 and 10002 at
        // level 2.
        EXPECT_EQ(host.GetBank(), (Money{2, 0} + StringToMoney(c.lent)));
        // No step of its own is installed in this test, so the harness's message-box step is still
        // in place and records the box.
        ASSERT_EQ(h.Boxes().size(), before + 1);
        EXPECT_EQ(h.Boxes().back().text, c.told);
        EXPECT_EQ(h.Boxes().back().caption, GSS("SID_CASINO_LOANS"));
        // The next case makes its own table, so this one is left first.
        LeaveTable();
    }
}

TEST_F(CasinoMoneyDialogs, OutOfMoneyIsNotOfferedDuringATournament) {
    CasinoPlayer& host = Host("Ann", 2);
    MoneyDialogsTable& t = EnterMoneyTable();
    // The same $2 bank brings the dialog up in the loan test above, so the flag alone is what
    // holds it back here.
    Words().bInTournament = 1;
    t.ShowOutOfMoneyDialog(&host);
    EXPECT_EQ(outOfMoneyDialog, nullptr);
    Words().bInTournament = 0;
}

TEST_F(CasinoMoneyDialogs, RepayNoticeComesAfterTheBankChangeAndHoldsUntilAgreed) {
    CasinoPlayer& host = Host("Ann %s %n", 3000, true);
    EnterMoneyTable();
    std::vector<std::string> seen;
    StepHeldLoops([&] {
        // False tells the asking loop that there is nothing to wait for, so this step holds no
        // loop but that of the notice.
        if (!repayLoanDialog) return false;
        if (seen.empty()) {
            seen.push_back(MoneyDialogText(repayLoanDialog, RepayLoanDialog::kTitleText));
            seen.push_back(MoneyDialogText(repayLoanDialog, RepayLoanDialog::kMessageText));
            return true;  // one turn unanswered: the loop waits
        }
        ClickButton(repayLoanDialog, RepayLoanDialog::kAgreedButton);
        return true;
    });
    // Over the next card's threshold: the loan is repaid inside the change,
    // the notice waits for the shell's next pass.
    host.SetBank(Money{12000, 0});
    // No tick has run yet, so the step has not been called and the notice is still to come.
    EXPECT_EQ(repayLoanDialog, nullptr);
    EXPECT_TRUE(seen.empty());
    // The loan of $2,500 has already left the $12,000.
    EXPECT_EQ(host.GetBankDollars(), 9500);
    EXPECT_FALSE(host.GetCasinoSettings().IsLoanOut());

    // This single tick contains the whole life of the notice: its loop calls the step twice, once
    // to read the texts and once to click, and the tick ends after that.
    h.RunTicks(1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], FormatString("SID_CASINO_REPAYTIME_FORMAT", "Ann %s %n"));
    EXPECT_NE(seen[0].find("Ann %s %n"), std::string::npos);
    EXPECT_EQ(seen[1], GSS("SID_CASINO_REPAYLOANMESSAGE"));
    EXPECT_EQ(repayLoanDialog, nullptr);
    EXPECT_FALSE(Shell().IsDone());
}

TEST_F(CasinoMoneyDialogs, EnteringARoomRepaysAndHoldsTheNoticeOutsideTheBankChange) {
    CasinoPlayer& host = Host("Ann", 12000, true);
    std::vector<int> banksSeen;
    // The step has to be in place before the table is entered, because the notice is held inside
    // that call and would otherwise find no one to answer it.
    StepHeldLoops([&] {
        if (!repayLoanDialog) return false;
        // The loan is already gone from the bank when the notice shows.
        banksSeen.push_back(GetPlayer(0)->GetBankDollars());
        ClickButton(repayLoanDialog, RepayLoanDialog::kAgreedButton);
        return true;
    });
    EnterMoneyTable();
    // Comparing the whole list also proves that the step met the notice exactly once, with 12000
    // less 2500 in the bank.
    EXPECT_EQ(banksSeen, std::vector<int>{9500});
    EXPECT_EQ(host.GetBankDollars(), 9500);
    EXPECT_FALSE(host.GetCasinoSettings().IsLoanOut());
    EXPECT_EQ(repayLoanDialog, nullptr);
}

TEST_F(CasinoMoneyDialogs, HeldDialogsEndOnAQuit) {
    MoneyDialogsTable& t = EnterMoneyTable(kMoneyKenoLounge);
    CasinoPlayer& host = Host("Ann", 12000, false, 1);
    // Pairs each of the two held dialogs with both ways to end: the step returning false at once,
    // or a quit asked for during the first turn.
    struct Case {
        const char* what;
        bool card;
        bool quitRequest;
    } cases[] = {
        {"repay notice, loop stopped", false, false},
        {"repay notice, quit asked", false, true},
        {"card in the keno lounge, loop stopped", true, false},
        {"card in the keno lounge, quit asked", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int turns = 0;
        StepHeldLoops([&] {
            ++turns;
            // The first turn asks to quit, as a window close does; any turn
            // after that ends whatever loop asks.
            if (c.quitRequest && turns == 1) {
                // True is returned after the request so that this turn's answer does not itself
                // stop the loop.
                ZEBQuitRequested();
                return true;
            }
            return false;
        });
        if (c.card)
            t.ShowCreditCardDialog(&host);
        else
            t.ShowRepayLoanDialog("Ann");
        // At least one turn shows that the dialog really was held; without it the null checks
        // below would pass even if nothing had opened.
        EXPECT_GE(turns, 1);
        EXPECT_EQ(repayLoanDialog, nullptr);
        EXPECT_EQ(creditCardDialog, nullptr);
        h.RunTicks(1);
    }
}

TEST_F(CasinoMoneyDialogs, CardInTheKenoLoungeShowsTheNameAndHoldsUntilOk) {
    CasinoPlayer& host = Host("Ann", 12000, false, 2);
    host.GetCasinoSettings().SetCardNumber("4321 0000 1111 2222");
    MoneyDialogsTable& t = EnterMoneyTable(kMoneyKenoLounge);
    // These are filled from inside the step, because the dialog is already gone when
    // ShowCreditCardDialog returns. A cel of -1 would mean that no card was found.
    std::string name, number;
    int cel = -1;
    StepHeldLoops([&] {
        if (!creditCardDialog) return false;
        name = MoneyDialogText(creditCardDialog, CreditCardDialog::kNameText);
        number = MoneyDialogText(creditCardDialog, CreditCardDialog::kNumberText);
        if (zebProp* card = creditCardDialog->GetCard()) cel = card->GetCel();
        ClickButton(creditCardDialog, CreditCardDialog::kOkButton);
        return true;
    });
    t.ShowCreditCardDialog(&host);
    EXPECT_EQ(name, "Ann");
    EXPECT_EQ(number, "4321 0000 1111 2222");
    zebProp probe;
    probe.SetView(CreditCardDialog::kCardView);
    // The picture is compared with level 2 only when the loaded view has cels up to number 6; with
    // a shorter view the check is left out.
    if (probe.LastCel() >= 6) {
        EXPECT_EQ(cel, 2);
    }
    EXPECT_EQ(creditCardDialog, nullptr);
    EXPECT_FALSE(Shell().IsDone());
}

TEST_F(CasinoMoneyDialogs, CardAwardComesAtTheNextPassAndTypesTheName) {
    CasinoPlayer& host = Host("Christabelle", 9000);
    EnterMoneyTable();
    // Going from 9000 to 12000 passes the first card's mark of $10,000. The level rises inside
    // this call, while the dialog waits for the next tick.
    host.SetBank(Money{12000, 0});
    EXPECT_EQ(host.GetCreditLevel(), 1);
    EXPECT_EQ(creditCardDialog, nullptr);
    h.debugLog.clear();
    h.RunTicks(1);
    CreditCardDialog* dialog = creditCardDialog;
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetCard(), nullptr);
    zebButton* ok = dialog->GetButton(CreditCardDialog::kOkButton);
    ASSERT_NE(ok, nullptr);
    // OK stays hidden until the typing is over, so the card cannot be clicked away half-written.
    EXPECT_TRUE(ok->IsHidden());

    // The name fits the card: one letter and one click every 10 ticks,
    // read half-way between two letters.
    zebText probe;
    // Font and width are set before the text, since they decide how much of it is kept. The
    // assertion makes sure the name is not cut, which the letter-by-letter loop below depends on.
    probe.SetFont(40);
    probe.SetWidth(CreditCardDialog::kNameWidth);
    probe.SetTextToWidth("Christabelle");
    ASSERT_EQ(std::string(probe.GetText()), "Christabelle");
    // At ten ticks a letter this moves the reads to 15, 25 and 35 ticks after the opening pass, so
    // being one tick off does not change what is read.
    h.RunTicks(CreditCardDialog::kTicksPerLetter / 2);
    const std::string name = "Christabelle";
    for (size_t i = 0; i < name.size(); ++i) {
        h.RunTicks(CreditCardDialog::kTicksPerLetter);
        EXPECT_EQ(MoneyDialogText(dialog, CreditCardDialog::kNameText), name.substr(0, i + 1));
        EXPECT_EQ(TypingClicks(), static_cast<int>(i) + 1);
        // The button is still hidden even when the last letter has just been typed; it comes with
        // the wait that follows the loop.
        EXPECT_TRUE(ok->IsHidden());
    }
    h.RunTicks(CreditCardDialog::kTicksPerLetter + 1);
    EXPECT_TRUE(ok->IsNotHidden());
    ClickButton(dialog, CreditCardDialog::kOkButton);
    EXPECT_EQ(creditCardDialog, nullptr);
}

TEST_F(CasinoMoneyDialogs, TypingStopsWhereTheCardCutsTheName) {
    const std::string name = "WWWWWWWWWWWWWWWWWWWWWWWW";
    CasinoPlayer& host = Host(name.c_str(), 12000, false, 1);
    MoneyDialogsTable& t = EnterMoneyTable();
    h.debugLog.clear();
    // At this table the call returns with the dialog still up, unlike in the keno lounge, so the
    // typing is driven by the ticks below.
    t.ShowCreditCardDialog(&host);
    CreditCardDialog* dialog = creditCardDialog;
    ASSERT_NE(dialog, nullptr);
    // Forty letter times are more than the name has letters, so the typing has ended by now for
    // one reason or the other.
    h.RunTicks(CreditCardDialog::kTicksPerLetter * 40);
    const std::string shown = MoneyDialogText(dialog, CreditCardDialog::kNameText);
    // Cut short: the last letter typed no longer fit, and typing stopped
    // there with the button shown.
    ASSERT_LT(shown.size(), name.size());
    EXPECT_EQ(name.compare(0, shown.size(), shown), 0);
    // The typed text is one letter ahead of the shown one: if 9 letters fit, 10 were typed, 10
    // clicks were heard and the card still shows 9.
    EXPECT_EQ(dialog->GetTyped(), name.substr(0, shown.size() + 1));
    // Letters are left over, which shows that the width ended the typing and not the end of the
    // name.
    EXPECT_GT(dialog->GetLettersToType(), 0);
    EXPECT_EQ(TypingClicks(), static_cast<int>(shown.size()) + 1);
    zebButton* ok = dialog->GetButton(CreditCardDialog::kOkButton);
    ASSERT_NE(ok, nullptr);
    EXPECT_TRUE(ok->IsNotHidden());
    zebText* text = dialog->GetNameText();
    ASSERT_NE(text, nullptr);
    EXPECT_LT(text->CalculateFlatWidth(), CreditCardDialog::kNameWidth);
}

TEST_F(CasinoMoneyDialogs, TopCardResetsTheBankWithoutADialog) {
    // Level 6 puts the bank at 1000000 and shows nothing, with or without the settings dialog.
    // Level 3 leaves the 250000 alone and shows the card unless the settings dialog is open.
    struct Case {
        const char* what;
        bool settingsOpen;
        int level;
        bool shown;
        int bankAfter;
    } cases[] = {
        {"level 6", false, 6, false, 1000000},
        {"level 6 under the settings dialog", true, 6, false, 1000000},
        {"level 3 under the settings dialog", true, 3, false, 250000},
        {"level 3", false, 3, true, 250000},
    };
    MoneyDialogsTable& t = EnterMoneyTable();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CasinoPlayer& host = Host("Ann", 250000, false, c.level);
        // The table is shared by the cases, so the flag is written every time and not just when it
        // is true.
        t.settingsOpen = c.settingsOpen;
        t.ShowCreditCardDialog(&host);
        EXPECT_EQ(creditCardDialog != nullptr, c.shown);
        EXPECT_EQ(host.GetBankDollars(), c.bankAfter);
        // Called for the cases that showed nothing as well, so it has to cope with there being no
        // dialog.
        t.DeleteCreditCardDialog();
        h.RunTicks(1);
    }
}

// The box shows what is typed and OK inserts only whole credits: a point,
// a sign or a letter refuses the amount with a word in the title, and the
// box stays open (a dropped point made "12.5" insert 125, "-5" insert 5).
// Fewer credits going in than were typed is said, with how many went in
// and why not more: the bank held too little, or the meter is full; all of
// them going in says nothing.
TEST_F(CasinoMoneyDialogs, CreditsTheMachineCouldNotTakeAreSaid) {
    // Whichever is smaller, the bank or the meter's room, decides the wording. With $37 and 100
    // typed, 37 go in and the bank is blamed; with $5,000 and room for 12, 12 of 1,000 go in and
    // the meter is blamed.
    struct Case {
        const char* what;
        int bank, meterRoom;
        const char* typed;
        std::string said;  // empty: nothing
    } cases[] = {
        {"all of them", 500, 999999, "100", ""},
        {"more than the bank", 37, 999999, "100",
         FormatString("SID_CASINO_CREDITS_SOME_BANK_FORMAT", "$37.00", "37", "100", "$37.00")},
        {"nothing left", 0, 999999, "5", FormatString("SID_CASINO_CREDITS_NONE_BANK_FORMAT", "$0.00", "$1.00")},
        {"a meter nearly full", 5000, 12, "1000", FormatString("SID_CASINO_CREDITS_SOME_METER_FORMAT", "12", "1,000")},
        {"a full meter", 500, 0, "100", FormatString("SID_CASINO_CREDITS_NONE_METER_FORMAT", "100")},
    };
    MoneyDialogsTable& t = EnterMoneyTable(kMoneyKenoLounge);
    // InsertCredits returns nothing and meterRoom belongs to the test's table, so the drop in the
    // bank is the one sign of how many credits went in.
    t.moveMoney = true;
    Words().machineValue = 3;  // $1 a credit
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Host("Ann", c.bank);
        t.meterRoom = c.meterRoom;
        const size_t boxes = h.Boxes().size();
        t.ShowCreditDialog();
        ASSERT_NE(creditDialog, nullptr);
        // The keys go to the main window with no click first, so the edit box must take them as
        // soon as the dialog is shown.
        for (const char* k = c.typed; *k; ++k) h.Key(*k);
        ClickButton(creditDialog, CreditDialog::kOkButton);
        // The box closes even when fewer credits went in than were typed; the shortfall is told in
        // a message box of its own.
        EXPECT_EQ(creditDialog, nullptr);
        if (c.said.empty()) {
            EXPECT_EQ(h.Boxes().size(), boxes);
        } else {
            ASSERT_EQ(h.Boxes().size(), boxes + 1);
            EXPECT_EQ(h.Boxes().back().text, c.said);
            EXPECT_EQ(h.Boxes().back().caption, GSS("SID_CASINO_ENTERCREDITS"));
        }
        h.RunTicks(1);
    }
}

TEST_F(CasinoMoneyDialogs, CreditsBoxInsertsWholeCreditsOnly) {
    // A seventh digit is dropped, so 1234567 goes in as 123456. Zero and an empty box close
    // without inserting, and cancel never looks at the amount. The escape literal is split in two
    // because the hex code would otherwise swallow the digits after it.
    struct Case {
        const char* typed;
        const char* shown;
        int button;
        std::vector<int> inserted;
        bool refused;
    } cases[] = {
        {"123", "123", CreditDialog::kOkButton, {123}, false},
        {"1234567", "123456", CreditDialog::kOkButton, {123456}, false},
        {"0", "0", CreditDialog::kOkButton, {}, false},
        {"", "", CreditDialog::kOkButton, {}, false},
        {"12.5", "12.5", CreditDialog::kOkButton, {}, true},
        {"-5", "-5", CreditDialog::kOkButton, {}, true},
        {"12a3", "12a3", CreditDialog::kOkButton, {}, true},
        {"\x1b" "45", "45", CreditDialog::kOkButton, {45}, false},
        {"4.5", "4.5", CreditDialog::kCancelButton, {}, false},
    };
    MoneyDialogsTable& t = EnterMoneyTable(kMoneyKenoLounge);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        t.inserted.clear();
        // The 100 is a marker: it must still be there afterwards unless whole credits were
        // inserted.
        Words().creditsToInsert = 100;
        t.ShowCreditDialog();
        CreditDialog* dialog = creditDialog;
        ASSERT_NE(dialog, nullptr);
        for (const char* k = c.typed; *k; ++k) h.Key(*k);
        // Escape does not close the box.
        EXPECT_EQ(creditDialog, dialog);
        EXPECT_EQ(std::string(dialog->GetEditText(CreditDialog::kCreditsBox)), c.shown);
        ClickButton(dialog, c.button);
        // moveMoney is off in this test, so the list holds the amounts asked for whatever the bank
        // could cover.
        EXPECT_EQ(t.inserted, c.inserted);
        EXPECT_EQ(Words().creditsToInsert, c.inserted.empty() ? 100 : c.inserted.front());
        if (c.refused) {
            // A refusal keeps the same dialog up with its box emptied and the reason in its title,
            // so it is deleted by hand before the next case.
            ASSERT_EQ(creditDialog, dialog);
            EXPECT_STREQ(dialog->GetTitleText()->GetText(), GSS("SID_CASINO_CREDITS_WHOLE"));
            EXPECT_EQ(std::string(dialog->GetEditText(CreditDialog::kCreditsBox)), "");
            t.DeleteCreditDialog();
        }
        EXPECT_EQ(creditDialog, nullptr);
        h.RunTicks(1);
    }
    // Backspace still edits.
    t.ShowCreditDialog();
    for (char k : {'7', '8'}) h.Key(k);
    h.Key(static_cast<char>(kKeyBackspace));
    EXPECT_EQ(std::string(creditDialog->GetEditText(CreditDialog::kCreditsBox)), "7");
    // Not while the settings dialog is open.
    t.DeleteCreditDialog();
    // The earlier dialog is deleted before the flag is set, so the null below can only mean that
    // the new one was not opened.
    t.settingsOpen = true;
    t.ShowCreditDialog();
    EXPECT_EQ(creditDialog, nullptr);
}
