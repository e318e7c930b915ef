// The tournament dialogs on a test table: the set-up's title, OK and
// Cancel, the status panel, and the winner's texts, picture, dismissal and
// held loop.

#include <algorithm>
#include <string>
#include <vector>

#include "casino/dialogs/CasinoDialogGlobals.h"
#include "casino/dialogs/TournamentDialogs.h"
#include "casino/shell/CasinoShellSeam.h"
#include "casino_room_support.h"
#include "engine/controls/zebRadioButton.h"
#include "engine/core/zebEntry.h"
#include "platform/base/SysInfo.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "shell/rooms/MessageBox.h"

namespace {

std::string TourneyDialogText(zebPlane* plane, int id) {
    zebText* t = plane ? plane->GetTextItem(id) : nullptr;
    return t && t->GetText() ? t->GetText() : "(none)";
}

}  // namespace

class CasinoTournamentDialogs : public CasinoRoomFixture {
protected:
    ~CasinoTournamentDialogs() override { SetMessageBoxStep([] { return false; }); }

    // A running tournament at hand `hand` of `length`, the human ahead.
    TestCasinoTable& Running(int hand, int length) {
        Words().tournamentBuyIn = 25000;
        Words().tournamentLength = length;
        TestCasinoTable& t = EnterTable(kTableGame, false);
        Human(0, "Host", 40000);
        Computer(1, static_cast<CIDEnum>(20), 20000);
        Words().bInTournament = 1;
        Words().tournamentHand = hand;
        return t;
    }
};

TEST_F(CasinoTournamentDialogs, SetUpTitleAndWhatOKStores) {
    struct Case {
        const char* name;
        bool mayLeave;
        int buyInIndex;
        char answer;
        int buyIn;
        bool entering;
        bool opponents;
    };
    const Case cases[] = {
        {"yes to opponents", true, 2, 'y', 25000, true, true},
        {"no to opponents", true, 0, 'n', 1000, true, false},
        {"the game under way is kept", false, 1, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Words() = CasinoStateWords{};
        TestCasinoTable& t = EnterTable(kTableGame, false);
        Human(0, "Host", 30000);
        t.Init();
        h.RunTicks(1);
        t.ShowTournamentDialog(kTableGame, -1);
        ASSERT_NE(tournamentDialog, nullptr);
        EXPECT_EQ(tournamentDialog->GetTitleText() ? std::string(tournamentDialog->GetTitleText()->GetText()) : "",
                  std::string("Test Table") + GSS("SID_CASINO_SPACE_TOURNAMENT"));
        tournamentDialog->GetRadioGroup(TournamentDialog::kBuyInGroup)
            ->SelectButtonByID(TournamentDialog::kFirstBuyInButton + c.buyInIndex);
        if (c.answer) h.AnswerWithKey(c.answer);
        if (!c.mayLeave) {
            // A round under way with the host's money at stake.
            t.preGame = false;
            t.bets.Put(0, 0, Money{10, 0});
        }
        const size_t boxes = h.Boxes().size();
        if (!c.mayLeave) h.AnswerWithKey('n');  // keep playing
        tournamentDialog->DoClick(TournamentDialog::kOKButton);
        EXPECT_EQ(tournamentDialog, nullptr);
        EXPECT_EQ(Words().bEnteringTournament != 0, c.entering);
        EXPECT_EQ(Words().bNewTournamentOpponents != 0, c.opponents);
        if (!c.entering) {
            EXPECT_EQ(Shell().GetNextRoom(), -1);
            EXPECT_EQ(Words().tournamentBuyIn, 0);
            continue;
        }
        ASSERT_EQ(h.Boxes().size(), boxes + 1);
        EXPECT_EQ(h.Boxes().back().caption, GSS("SID_CASINO_TOURNAMENTOPPONENTS_TITLE"));
        EXPECT_EQ(Words().tournamentBuyIn, c.buyIn);
        EXPECT_EQ(Words().tournamentHand, 1);
        // The test game tells no length: the fault is logged.
        EXPECT_EQ(Words().tournamentLength, 0);
        EXPECT_TRUE(std::any_of(h.debugLog.begin(), h.debugLog.end(), [](const std::string& line) {
            return line.find("epoCasinoShell->tournamentLength") != std::string::npos;
        }));
        EXPECT_EQ(Shell().GetNextRoom(), kTableGame);
        Shell().SetNextRoom(-1);
    }
}

// A game with no choices of its own under the buy-ins (blackjack's decks)
// leaves no empty band: the shorter picture, OK and Cancel just below the
// last buy-in.
TEST_F(CasinoTournamentDialogs, SetUpWithoutGameChoicesClosesTheirBand) {
    TestCasinoTable& t = EnterTable(kTableGame, false);
    Human(0, "Host", 30000);
    t.Init();
    h.RunTicks(1);
    t.ShowTournamentDialog(kTableGame, -1);
    ASSERT_NE(tournamentDialog, nullptr);
    zebView* picture = tournamentDialog->GetBackgroundView();
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->GetCel(), TournamentDialog::kWithoutGameChoicesCel);
    zebRadioButton* last = tournamentDialog->GetRadioGroup(TournamentDialog::kBuyInGroup)
                               ->GetButtonByID(TournamentDialog::kFirstBuyInButton + TournamentDialog::kNumBuyIns - 1);
    ASSERT_NE(last, nullptr);
    const int height = tournamentDialog->GetHeightWithoutShadow();
    for (int id : {TournamentDialog::kOKButton, TournamentDialog::kCancelButton}) {
        zebButton* b = tournamentDialog->GetButton(id);
        ASSERT_NE(b, nullptr);
        EXPECT_GT(b->GetY(), last->GetY() + last->GetHeight()) << id;
        EXPECT_LT(b->GetY() - (last->GetY() + last->GetHeight()), 30) << id;
        EXPECT_LE(b->GetY() + b->GetHeight(), height) << id;
    }
    t.DeleteTournamentDialog();
}

TEST_F(CasinoTournamentDialogs, StatusPanelIsMadeOnceAtTheCornerAndCountsPastTheLength) {
    TestCasinoTable& t = Running(3, 10);
    t.ShowTournamentStatusDialog();
    TournamentStatusDialog* status = tournamentStatusDialog;
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetX(), 0);
    EXPECT_EQ(status->GetY(), 0);
    EXPECT_FALSE(status->IsHidden());
    EXPECT_EQ(TourneyDialogText(status, TournamentStatusDialog::kStatusText), "3/10");
    // A tie for the lead plays on past the length; a hidden panel comes back.
    Words().tournamentHand = 11;
    status->Hide();
    t.ShowTournamentStatusDialog();
    EXPECT_EQ(tournamentStatusDialog, status);
    EXPECT_FALSE(status->IsHidden());
    EXPECT_EQ(TourneyDialogText(status, TournamentStatusDialog::kStatusText), "11/10");
}

TEST_F(CasinoTournamentDialogs, WinnerShowsNamePrizeAndTheGamesPicture) {
    Running(11, 10);
    // The picture of the game being played.
    constexpr int kTourneyPictureGame = 7;
    Shell().SetCurrentRoomNum(kTourneyPictureGame);
    EXPECT_EQ(table->GetTournamentWinnerDialogCel(), kTourneyPictureGame);
    sysInfo.logSoundNumbers = 1;
    h.debugLog.clear();
    // The harness ends the held loop at once: the dialog stays up.
    EXPECT_FALSE(table->AdvanceTournamentHand());
    ASSERT_NE(tournamentWinnerDialog, nullptr);
    EXPECT_FALSE(tournamentWinnerDialog->IsHidden());
    EXPECT_EQ(TourneyDialogText(tournamentWinnerDialog, TournamentWinnerDialog::kNameText), "Host");
    EXPECT_EQ(TourneyDialogText(tournamentWinnerDialog, TournamentWinnerDialog::kPrizeText), "won $25,000!");
    if (zebView* picture = tournamentWinnerDialog->GetBackgroundView())
        if (picture->LastCel() >= kTourneyPictureGame) { EXPECT_EQ(picture->GetCel(), kTourneyPictureGame); }
    EXPECT_EQ(Bank(0), 65000);
    const std::vector<int> sounds = AskedSounds();
    sysInfo.logSoundNumbers = 0;
    EXPECT_NE(std::find(sounds.begin(), sounds.end(), 101019), sounds.end());
}

TEST_F(CasinoTournamentDialogs, WinnerGoesOnEscapeOrAMouseUpOnly) {
    struct Case {
        const char* name;
        int type;
        char key;
        bool closes;
    };
    const Case cases[] = {
        {"mouse-down", kEventMouseDown, 0, false},
        {"Return", kEventKeyPress, 13, false},
        {"a letter", kEventKeyPress, 'a', false},
        {"key down of Escape", kEventKeyDown, 27, false},
        {"Escape", kEventKeyPress, 27, true},
        {"mouse-up", kEventMouseUp, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestCasinoTable& t = Running(11, 10);
        t.ShowTournamentStatusDialog();
        t.ShowTournamentWinnerDialog("Host", 25000);
        TournamentWinnerDialog* winner = tournamentWinnerDialog;
        ASSERT_NE(winner, nullptr);
        Shell().SetNextRoom(-1);
        zebEvent e;
        e.type = c.type;
        e.keyCode = c.key;
        e.x = 10;
        e.y = 10;
        winner->HandleEvent(e);
        EXPECT_EQ(e.IsClaimed(), c.closes);
        EXPECT_EQ(tournamentWinnerDialog == nullptr, c.closes);
        EXPECT_EQ(tournamentStatusDialog == nullptr, c.closes);
        EXPECT_EQ(Shell().GetNextRoom(), c.closes ? Shell().GetMainScreenRoomNumber() : -1);
        // A hidden dialog or an event already claimed is left alone.
        if (!c.closes) continue;
        auto* hidden = new TournamentWinnerDialog;
        hidden->Init("Host", 1000, 0);
        zebEvent up;
        up.type = kEventMouseUp;
        hidden->HandleEvent(up);
        EXPECT_FALSE(hidden->IsDone());
        hidden->Delete();
        h.RunTicks(1);
        Shell().SetNextRoom(-1);
    }
}

TEST_F(CasinoTournamentDialogs, AQuitEndsTheHeldWinnerDialog) {
    struct Case {
        const char* name;
        bool confirm;
    };
    for (const Case& c : {Case{"called off", false}, Case{"confirmed", true}}) {
        SCOPED_TRACE(c.name);
        TestCasinoTable& t = Running(11, 10);
        t.ShowTournamentStatusDialog();
        Shell().SetNextRoom(-1);
        int winnerTurns = 0;
        int otherTurns = 0;
        SetMessageBoxStep([&winnerTurns, &otherTurns, &c, this] {
            if (!dynamic_cast<TournamentWinnerDialog*>(Shell().GetModalPlane())) {
                // The quit passed on asks to be confirmed.
                if (++otherTurns > 1 || !c.confirm) return false;
                h.Key('y');
                return true;
            }
            if (++winnerTurns == 2) ZEBQuitRequested();
            return winnerTurns < 50;
        });
        EXPECT_FALSE(t.AdvanceTournamentHand());
        EXPECT_EQ(winnerTurns, 2);
        EXPECT_GE(otherTurns, 1);
        // The prize was paid before the dialog came.
        EXPECT_EQ(Bank(0), 65000);
        if (c.confirm) {
            // The program heads for its end; the dialog went out of the way.
            EXPECT_EQ(Shell().GetNextRoom(), CasinoShell::kQuitRoom);
            ASSERT_NE(tournamentWinnerDialog, nullptr);
            EXPECT_TRUE(tournamentWinnerDialog->IsHidden());
            EXPECT_FALSE(tournamentWinnerDialog->IsDone());
            Shell().SetNextRoom(-1);
            continue;
        }
        EXPECT_FALSE(Shell().IsDone());
        // Called off: the table is not left behind a hidden dialog, the
        // tournament ends as on a dismissal.
        EXPECT_EQ(tournamentWinnerDialog, nullptr);
        EXPECT_EQ(tournamentStatusDialog, nullptr);
        EXPECT_EQ(Shell().GetNextRoom(), Shell().GetMainScreenRoomNumber());
        h.RunTicks(1);
    }
}

// The prize is paid inside the tournament, where no card is awarded; the
// money set aside comes back with the room change, and the card that brings
// is shown at the pass after it, not inside any bank change or dialog.
TEST_F(CasinoTournamentDialogs, ANoticeTheWinnerEarnsComesAfterTheRoomChange) {
    TestCasinoTable& t = Running(11, 10);
    GetPlayer(0)->tournamentSetAside = Money{500000, 0};
    CasinoShellSeam* seam = Shell().Seam();
    ASSERT_NE(seam, nullptr);
    EXPECT_FALSE(t.AdvanceTournamentHand());
    ASSERT_NE(tournamentWinnerDialog, nullptr);
    EXPECT_EQ(Bank(0), 65000);
    EXPECT_FALSE(seam->HasQueuedNotices());
    h.Click(320, 240);
    ASSERT_EQ(Shell().GetNextRoom(), Shell().GetMainScreenRoomNumber());
    h.RunTicks(1);
    table = nullptr;
    EXPECT_EQ(Bank(0), 565000);
    EXPECT_TRUE(seam->HasQueuedNotices());
    h.RunTicks(1);
    EXPECT_FALSE(seam->HasQueuedNotices());
}
