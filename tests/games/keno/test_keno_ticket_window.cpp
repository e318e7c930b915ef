// The ticket window's results viewer, quick play and help line, run in the
// casino shell headless on the fake clock with the seeded generator.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "games/keno/draws/KenoEngine.h"
#include "games/keno/tickets/KenoDialogHelpText.h"
#include "games/keno/tickets/KenoDialogWinGameScroller.h"
#include "games/keno/tickets/KenoQuickPlayDialog.h"
#include "games/keno/tickets/KenoTicketDialog.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino_room_support.h"
#include "engine/controls/zebDropList.h"
#include "engine/core/zebEntry.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebView.h"
#include "engine/text/zebStrings.h"
#include "engine/text/zebText.h"
#include "keno_test_ticket.h"
#include "shell/TextFormat.h"

using keno::KenoTicketInfo;

namespace {

constexpr int kWindowQuickPlayItem = 3203008;
constexpr int kWindowTwoMinutes = 3203005;

// The casino's own keno entry stays: its menus are the window's lists.
class KenoTicketWindowTest : public CasinoRoomFixture {
protected:
    CasinoPlayer& SeatedHost(int dollars, int interval = 5) {
        EnterTable();
        CasinoPlayer& host = Human(0, "Host", dollars);
        host.SetBank(Money{dollars, 0});
        host.GetCasinoSettings().SetKenoTimeInterval(interval);
        EXPECT_TRUE(host.SaveAsNewPlayerFile());
        return host;
    }
    // Stores the host's tickets, in order, before the window opens.
    void Store(CasinoPlayer& host, const std::vector<KenoTicketInfo>& tickets) {
        for (size_t i = 0; i < tickets.size(); ++i)
            keno::EncodeKenoTicket(tickets[i], host.GetCasinoSettings().KenoTicket(int(i)));
    }
    KenoTicketDialog& Open() {
        table->HandleMenuItemSelection(3203002, 0);
        EXPECT_NE(kenoDialog, nullptr);
        return *kenoDialog;
    }
    // The draw of game `game` in the history, as given.
    void Draw(int game, std::vector<int> numbers) {
        uint8_t* slot = Keno().kenoHistory.draws[game];
        std::memset(slot, 0, 20);
        for (size_t i = 0; i < numbers.size() && i < 20; ++i) slot[i] = uint8_t(numbers[i]);
    }
    // Twenty numbers from `from` upward.
    static std::vector<int> Run(int from) {
        std::vector<int> v;
        for (int n = from; n < from + 20; ++n) v.push_back(n);
        return v;
    }
    static std::vector<int> CirclesShown(KenoDialogWinGameScroller& viewer) {
        std::vector<int> shown;
        for (int n = 1; n <= 80; ++n)
            if (viewer.IsCircleShown(n)) shown.push_back(n);
        return shown;
    }
    static bool Seen(zebFeature* f) { return f && f->IsNotHidden(); }

    // A pointer event at the centre of a feature, in the window's plane.
    static zebEvent At(zebFeature* f, int type = kEventMouseMove) {
        zebEvent e;
        e.type = type;
        const sRECT& r = f->GetRect();
        e.x = (r.left + r.right) / 2;
        e.y = (r.top + r.bottom) / 2;
        e.plane = f->GetPlane();
        return e;
    }
    static zebEvent AtPoint(int x, int y, int type = kEventMouseMove) {
        zebEvent e;
        e.type = type;
        e.x = x;
        e.y = y;
        e.plane = kenoDialog;
        return e;
    }
    static std::string Help(KenoTicketDialog& d, zebEvent e) {
        d.HelpText()->HandleEvent(e);
        EXPECT_FALSE(e.IsClaimed());
        return d.HelpText()->GetText();
    }
};

}  // namespace

// ---- results viewer ----------------------------------------------------------------------

TEST_F(KenoTicketWindowTest, TheViewerShowsTheDrawnGamesOfTheShownTicket) {
    struct Case {
        const char* what;
        int current;       // the next game to draw
        KenoTicketInfo ticket;
        bool done;
        int opensOn;       // 0: nothing shown
        bool gameText, back, forward;
    };
    const Case cases[] = {
        {"submitted for the game about to be drawn", 40, KenoTestTicket(0, {1, 2, 3}, 1, 5, 40), false, 0, false,
         false, false},
        {"one game, drawn", 41, KenoTestTicket(0, {1, 2, 3}, 1, 1, 40), true, 40, false, false, false},
        {"ten games, three drawn", 43, KenoTestTicket(0, {1, 2, 3}, 1, 10, 40), false, 42, true, true, false},
        {"finished run from 995 to 1004", 5, KenoTestTicket(0, {1, 2, 3}, 1, 10, 995), true, 4, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CasinoPlayer& host = SeatedHost(100);
        KenoTicketInfo t = c.ticket;
        t.done = c.done;
        Store(host, {t});
        Keno().kenoHistory.currentGame = c.current;
        for (int g = 1; g <= 1000; ++g) Draw(g, Run(1 + g % 61));
        KenoTicketDialog& d = Open();
        KenoDialogWinGameScroller& viewer = *d.Viewer();
        EXPECT_EQ(Seen(viewer.GameText()), c.gameText);
        EXPECT_EQ(Seen(viewer.BackArrow()), c.back);
        EXPECT_EQ(Seen(viewer.ForwardArrow()), c.forward);
        if (c.opensOn == 0) {
            EXPECT_TRUE(CirclesShown(viewer).empty());
        } else {
            EXPECT_EQ(viewer.ShownGame(), c.opensOn);
            EXPECT_EQ(CirclesShown(viewer), Run(1 + c.opensOn % 61));
            char text[8];
            std::snprintf(text, sizeof text, "%04d", c.opensOn);
            EXPECT_STREQ(viewer.GameText()->GetText(), text);
        }
        d.Command(KenoTicketDialog::kClose);
        h.RunTicks(1);
    }
}

TEST_F(KenoTicketWindowTest, SteppingBackGoesToTheFirstGameAndAcrossOneThousand) {
    CasinoPlayer& host = SeatedHost(100);
    KenoTicketInfo across = KenoTestTicket(0, {5}, 1, 10, 995);
    across.done = 1;
    Store(host, {KenoTestTicket(0, {5}, 1, 10, 40), across});
    Keno().kenoHistory.currentGame = 43;
    KenoTicketDialog& d = Open();
    KenoDialogWinGameScroller& viewer = *d.Viewer();

    // The finished run 995-1004 is shown first (the last ticket): game 4.
    ASSERT_EQ(viewer.ShownGame(), 4);
    for (int expected : {3, 2, 1, 1000, 999}) {
        ASSERT_TRUE(Seen(viewer.BackArrow()));
        viewer.BackArrow()->DoClick();
        EXPECT_EQ(viewer.ShownGame(), expected);
        EXPECT_TRUE(Seen(viewer.ForwardArrow()));
    }
    viewer.ForwardArrow()->DoClick();
    viewer.ForwardArrow()->DoClick();
    EXPECT_EQ(viewer.ShownGame(), 1);

    // The ten-game ticket with three drawn opens on its third and stops at its first.
    d.ShowThisTicket(0);
    ASSERT_EQ(viewer.ShownGame(), 42);
    EXPECT_FALSE(Seen(viewer.ForwardArrow()));
    viewer.ScrollLeft();
    viewer.ScrollLeft();
    EXPECT_EQ(viewer.ShownGame(), 40);
    EXPECT_FALSE(Seen(viewer.BackArrow()));
    EXPECT_TRUE(Seen(viewer.ForwardArrow()));
    viewer.ScrollLeft();  // nothing before the first game
    EXPECT_EQ(viewer.ShownGame(), 40);
    viewer.ScrollRight();
    viewer.ScrollRight();
    viewer.ScrollRight();  // nothing past the last game drawn
    EXPECT_EQ(viewer.ShownGame(), 42);
    d.Command(KenoTicketDialog::kClose);
}

TEST_F(KenoTicketWindowTest, AHistoryRecordOffTheBoardCirclesOnlyTheSoundNumbers) {
    CasinoPlayer& host = SeatedHost(100);
    KenoTicketInfo t = KenoTestTicket(0, {5}, 1, 1, 7);
    t.done = 1;
    Store(host, {t});
    Keno().kenoHistory.currentGame = 8;
    Draw(7, {0, 81, 255, 80, 1, 128, 200, 44});
    KenoTicketDialog& d = Open();
    EXPECT_EQ(CirclesShown(*d.Viewer()), (std::vector<int>{1, 44, 80}));
    d.Command(KenoTicketDialog::kClose);
}

// ---- quick play --------------------------------------------------------------------------

TEST_F(KenoTicketWindowTest, QuickPlayOfOneGamePlaysItAtTheFirstPassAndClosesAtTheNext) {
    CasinoPlayer& host = SeatedHost(100);
    Store(host, {KenoTestTicket(keno::KENO_EDGE, {}, 5, 1, 20)});
    Keno().kenoHistory.currentGame = 20;
    KenoTicketDialog& d = Open();
    zebMenuItem* item = d.IntervalList()->GetMenu()->GetMenuItem(kWindowQuickPlayItem);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->IsEnabled());

    d.IntervalList()->SelectItem(kWindowQuickPlayItem, true);
    KenoQuickPlayDialog* quick = d.QuickPlay();
    ASSERT_NE(quick, nullptr);
    EXPECT_EQ(quick->GamesToPlay(), 1);
    zebWatch alive(quick->Lifetime());
    h.RunTicks(1);
    ASSERT_TRUE(alive.Alive());
    EXPECT_STREQ(quick->ProgressText()->GetText(), "1/1");
    EXPECT_EQ(quick->ProgressBar()->GetWidth(), 143);
    EXPECT_EQ(Keno().kenoHistory.currentGame, 21);
    h.RunTicks(1);
    EXPECT_FALSE(alive.Alive());
    EXPECT_EQ(d.QuickPlay(), nullptr);
    EXPECT_EQ(Keno().kenoHistory.currentGame, 21);
    // Its ticket is settled, and the item goes with nothing left to play.
    EXPECT_TRUE(d.Book().Ticket(0, 0).done);
    EXPECT_FALSE(item->IsEnabled());
    d.Command(KenoTicketDialog::kClose);
}

TEST_F(KenoTicketWindowTest, QuickPlayOfThreeGamesGrowsItsBarAndTheWindowFollowsEachGame) {
    CasinoPlayer& host = SeatedHost(100, 10);
    Store(host, {KenoTestTicket(keno::KENO_EDGE, {}, 5, 3, 998)});
    Keno().kenoHistory.currentGame = 998;
    KenoTicketDialog& d = Open();
    CasinoRoom::nextKenoTime = -1;
    h.RunTicks(1);
    EXPECT_STREQ(d.TimeText()->GetText(), FormatString("SID_KENO_GAMETIME_FORMAT", 10, 0).c_str());
    // A draw of its own would be due at once: the scheduler waits for the quick play.
    CasinoRoom::nextKenoTime = Shell().GetTime();

    d.HandleMenuItemSelection(kWindowQuickPlayItem, 0);
    KenoQuickPlayDialog* quick = d.QuickPlay();
    ASSERT_NE(quick, nullptr);
    ASSERT_EQ(quick->GamesToPlay(), 3);
    struct Step {
        const char* text;
        int width, nextGame;
    };
    for (const Step& s : {Step{"1/3", 47, 999}, Step{"2/3", 95, 1000}, Step{"3/3", 143, 1}}) {
        SCOPED_TRACE(s.text);
        h.RunTicks(1);
        EXPECT_STREQ(quick->ProgressText()->GetText(), s.text);
        EXPECT_EQ(quick->ProgressBar()->GetWidth(), s.width);
        EXPECT_EQ(quick->ProgressBar()->GetHeight(), 10);
        EXPECT_EQ(Keno().kenoHistory.currentGame, s.nextGame);
        EXPECT_STREQ(d.GameText()->GetText(), FormatString("SID_KENO_NEXTGAME_FORMAT", s.nextGame).c_str());
        EXPECT_STREQ(d.TimeText()->GetText(), FormatString("SID_KENO_GAMETIME_FORMAT", 0, 0).c_str());
    }
    h.RunTicks(1);
    EXPECT_EQ(d.QuickPlay(), nullptr);
    EXPECT_EQ(Keno().kenoHistory.currentGame, 1);

    // Afterwards the list is back on two minutes, stored, and the countdown starts again.
    EXPECT_EQ(d.IntervalList()->GetSelectedItem(), kWindowTwoMinutes);
    EXPECT_EQ(host.GetCasinoSettings().GetKenoTimeInterval(), 2);
    EXPECT_EQ(CasinoRoom::nextKenoTime, Shell().GetTime() + 2 * 3600);
    // Outside the keno lounge the winnings wait for the next visit.
    const KenoTicketInfo& played = d.Book().Ticket(0, 0);
    EXPECT_TRUE(played.done);
    EXPECT_GT(played.net, -15);
    EXPECT_EQ(host.GetCasinoSettings().GetKenoWinnings(), played.net + 15);
    EXPECT_EQ(host.GetBank(), (Money{100, 0}));
    d.Command(KenoTicketDialog::kClose);
}

TEST_F(KenoTicketWindowTest, WhileQuickPlayRunsTheWindowTakesNoInput) {
    CasinoPlayer& host = SeatedHost(100);
    Store(host, {KenoTestTicket(keno::KENO_EDGE, {}, 5, 5, 30)});
    Keno().kenoHistory.currentGame = 30;
    KenoTicketDialog& d = Open();
    d.Command(KenoTicketDialog::kNew);  // a ticket being written: quick play shows the one before
    ASSERT_EQ(d.GetCurTicketNumber(), 1);
    d.HandleMenuItemSelection(kWindowQuickPlayItem, 0);
    EXPECT_EQ(d.GetCurTicketNumber(), 0);
    ASSERT_NE(d.QuickPlay(), nullptr);
    const sRECT close = d.Button(KenoTicketDialog::kClose)->GetRect();
    h.Click(d.GetX() + (close.left + close.right) / 2, d.GetY() + (close.top + close.bottom) / 2);
    EXPECT_EQ(kenoDialog, &d);
    EXPECT_NE(d.QuickPlay(), nullptr);
    h.RunTicks(6);
    EXPECT_EQ(d.QuickPlay(), nullptr);
    EXPECT_EQ(Keno().kenoHistory.currentGame, 35);
    d.Command(KenoTicketDialog::kClose);
}

TEST_F(KenoTicketWindowTest, AQuickPlayCountOutsideOneToAHundredPlaysNothingOrAHundred) {
    SeatedHost(100, 0);  // no draws of the scheduler's own
    struct Case {
        int asked, played;
    };
    for (const Case& c : {Case{0, 0}, Case{-5, 0}, Case{101, 100}, Case{100, 100}}) {
        SCOPED_TRACE(c.asked);
        Keno().kenoHistory.currentGame = 1;
        auto* quick = new KenoQuickPlayDialog(c.asked);
        EXPECT_EQ(quick->GamesToPlay(), c.played);
        zebWatch alive(quick->Lifetime());
        int passes = 0;
        while (alive.Alive() && passes < 200) {
            h.RunTicks(1);
            ++passes;
        }
        EXPECT_FALSE(alive.Alive());
        EXPECT_EQ(passes, c.played + 1);
        EXPECT_EQ(Keno().kenoHistory.currentGame, 1 + c.played);
    }
}

TEST(KenoQuickPlayBar, GrowsInStepsAndIsFullWithTheLastGame) {
    struct Case {
        int played, toPlay, width;
    };
    for (const Case& c : {Case{0, 3, 0}, Case{1, 3, 47}, Case{2, 3, 95}, Case{3, 3, 143}, Case{1, 1, 143},
                          Case{99, 100, 141}, Case{5, 0, 0}, Case{7, 7, 143}}) {
        EXPECT_EQ(KenoQuickPlayDialog::BarWidth(c.played, c.toPlay), c.width) << c.played << "/" << c.toPlay;
    }
}

// ---- help line ---------------------------------------------------------------------------

TEST_F(KenoTicketWindowTest, TheHelpLineNamesWhatThePointerIsOver) {
    SeatedHost(100);
    KenoTicketDialog& d = Open();
    ASSERT_NE(d.HelpText(), nullptr);
    EXPECT_EQ(Help(d, At(d.Button(KenoTicketDialog::kNew))), GSS("SID_KENO_HELP_NEW"));
    // An empty part of the window: a key press leaves the line, a move empties it.
    EXPECT_EQ(Help(d, AtPoint(315, 385, kEventKeyPress)), GSS("SID_KENO_HELP_NEW"));
    EXPECT_EQ(Help(d, AtPoint(315, 385)), "");

    struct Case {
        const char* what;
        zebFeature* over;
        const char* key;
    };
    for (const Case& c : {Case{"delete", d.Button(KenoTicketDialog::kDelete), "SID_KENO_HELP_DELETE"},
                          Case{"pay button", d.PayButton(), "SID_KENO_HELP_USEICONTOSEEPAYOUTS"},
                          Case{"interval list", d.IntervalList(), "SID_KENO_HELP_SETTIME"},
                          Case{"mark list", d.MarkList(), "SID_KENO_HELP_AUTOPICK"},
                          Case{"submit, nothing marked", d.Button(KenoTicketDialog::kSubmit),
                               "SID_KENO_HELP_PICKATLEASTONE"},
                          Case{"picks", d.PicksText(), "SID_KENO_HELP_NUMBEROFPICKS"},
                          Case{"games box", d.GamesBox(), "SID_KENO_HELP_NUMBEROFGAMES"},
                          Case{"price", d.PriceText(), "SID_KENO_HELP_PRICETOPLAY"},
                          Case{"ticket list", d.TicketList(), "SID_KENO_HELP_VIEWALLTICKETS"},
                          Case{"ratio", d.RatioText(), "SID_KENO_HELP_TICKETRATIO"},
                          Case{"a number", d.NumberBox(33), ""}}) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Help(d, At(c.over)), c.key[0] ? GSS(c.key) : "");
    }

    // Seventeen numbers: Submit is out, and says why; the pay button invites a look.
    for (int n = 1; n <= 17; ++n) d.Book().Handle().ClickedOnNumber(n);
    EXPECT_EQ(Help(d, At(d.Button(KenoTicketDialog::kSubmit))), GSS("SID_KENO_HELP_PICKMAX15"));
    EXPECT_EQ(Help(d, At(d.PayButton())), GSS("SID_KENO_HELP_ROLLMOUSETOSEEPAYOUTS"));
    EXPECT_EQ(Help(d, At(d.NumberBox(3))), GSS("SID_KENO_HELP_SELECTED"));
    d.Book().Handle().ClickedOnNumber(17);
    d.Book().Handle().ClickedOnNumber(16);
    EXPECT_EQ(Help(d, At(d.Button(KenoTicketDialog::kSubmit))), GSS("SID_KENO_HELP_SUBMIT"));

    // Five numbers make the special box the subject of the picks' corner.
    d.Command(KenoTicketDialog::kNew);
    for (int n = 1; n <= 5; ++n) d.Book().Handle().ClickedOnNumber(n);
    EXPECT_EQ(Help(d, At(d.PicksText())), GSS("SID_KENO_HELP_SPECIALBOX"));

    // An edge ticket's numbers are not the player's to change.
    d.MarkList()->SelectItem(3203013, true);
    EXPECT_EQ(Help(d, At(d.NumberBox(1))), GSS("SID_KENO_HELP_NOCHANGE"));
    EXPECT_EQ(Help(d, At(d.NumberBox(45))), GSS("SID_KENO_HELP_NOCHANGE"));
    d.Command(KenoTicketDialog::kClose);
}

TEST_F(KenoTicketWindowTest, OverANumberTheHelpSaysWhetherItWasMarkedAndDrawn) {
    CasinoPlayer& host = SeatedHost(100);
    KenoTicketInfo t = KenoTestTicket(0, {10, 11, 12}, 1, 1, 50);
    t.done = 1;
    Store(host, {t});
    Keno().kenoHistory.currentGame = 51;
    Draw(50, {10, 11, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47});
    KenoTicketDialog& d = Open();
    struct Case {
        int number;
        const char* key;
    };
    for (const Case& c : {Case{10, "SID_KENO_HELP_SELECTEDANDDRAWN"}, Case{12, "SID_KENO_HELP_SELECTED"},
                          Case{30, "SID_KENO_HELP_DRAWN"}, Case{60, ""}}) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(Help(d, At(d.NumberBox(c.number))), c.key[0] ? GSS(c.key) : "");
    }
    // A submitted ticket: its Mark list and Submit are out of use.
    EXPECT_EQ(Help(d, At(d.MarkList())), GSS("SID_KENO_HELP_NOTAVAILABLEFORSUBMITTED"));
    EXPECT_EQ(Help(d, At(d.Button(KenoTicketDialog::kSubmit))), GSS("SID_KENO_HELP_ALREADYSUBMITTED"));
    d.Command(KenoTicketDialog::kClose);
}

TEST_F(KenoTicketWindowTest, TheHelpLineFollowsThePointerThroughTheWindowsOwnEvents) {
    SeatedHost(100);
    KenoTicketDialog& d = Open();
    zebFeature* net = d.NetText();
    const sRECT r = net->GetRect();
    zebEvent move = AtPoint((r.left + r.right) / 2, r.bottom - 2);
    d.HandleEvent(move);
    EXPECT_STREQ(d.HelpText()->GetText(), GSS("SID_KENO_HELP_NETAMOUNT"));
    d.Command(KenoTicketDialog::kClose);
}

// ---- the ticket's pattern picture and the Mark list ---------------------------------------

TEST_F(KenoTicketWindowTest, PatternTicketsShowTheirPictureAndRandomTicketsKeepTheirCount) {
    SeatedHost(100);
    KenoTicketDialog& d = Open();
    ASSERT_NE(d.PatternView(), nullptr);
    EXPECT_TRUE(d.PatternView()->IsHidden());
    struct Case {
        int item, cel;
    };
    for (const Case& c : {Case{3203014, 0}, Case{3203015, 1}, Case{3203013, 2}}) {
        SCOPED_TRACE(c.item);
        d.MarkList()->SelectItem(c.item, true);
        EXPECT_TRUE(d.PatternView()->IsNotHidden());
        EXPECT_EQ(d.PatternView()->GetCel(), c.cel);
        EXPECT_STREQ(d.PicksText()->GetText(), "");
    }
    // Five at random keep the list on five; a number taken off turns the ticket into own picks.
    d.MarkList()->SelectItem(3203010, true);
    EXPECT_TRUE(d.PatternView()->IsHidden());
    EXPECT_EQ(d.MarkList()->GetSelectedItem(), 3203010);
    EXPECT_EQ(d.Book().Shown().type, keno::KENO_QUICK_5);
    EXPECT_EQ(d.GetNumSelectedNumbers(), 5);
    d.Book().Handle().ClickedOnNumber(d.Book().Shown().picks[0]);
    EXPECT_EQ(d.MarkList()->GetSelectedItem(), 3203009);
    EXPECT_EQ(d.Book().Shown().type, keno::KENO_OWN_NUMBERS);
    d.Command(KenoTicketDialog::kClose);
}

// Clicks as a pointer gives them: on New straight after marking, with the
// Mark list left open, with or without motion before each, and some in quick
// succession at one place; the boxes of the fresh ticket take every later
// click.
TEST_F(KenoTicketWindowTest, AfterNewTheNumberBoxesTakeClicksWithOrWithoutMotion) {
    SeatedHost(100);
    KenoTicketDialog& d = Open();
    const auto click = [&](zebFeature* f, bool move, int times = 1) {
        const sRECT r = f->GetRect();
        const int x = d.GetX() + (r.left + r.right) / 2, y = d.GetY() + (r.top + r.bottom) / 2;
        if (move) ZEBHandleMouseMove(x, y);
        for (int i = 0; i < times; ++i) h.Click(x, y);
        h.RunTicks(1);
    };
    for (const bool move : {false, true}) {
        SCOPED_TRACE(move ? "with motion" : "without motion");
        for (int n : {1, 2, 3}) click(d.NumberBox(n), move);
        ASSERT_EQ(d.GetNumSelectedNumbers(), 3);
        click(d.Button(KenoTicketDialog::kNew), move);
        // The Mark list left open: the click on New closes it first.
        click(d.MarkList(), move);
        click(d.Button(KenoTicketDialog::kNew), move, 2);
        EXPECT_EQ(d.GetNumSelectedNumbers(), 0);
        for (int n : {11, 12, 24, 40, 41}) click(d.NumberBox(n), move);
        EXPECT_EQ(d.GetNumSelectedNumbers(), 5);
        click(d.NumberBox(24), move, 2);
        click(d.NumberBox(30), move);
        EXPECT_TRUE(d.NumberBox(30)->IsSelected());
        d.Command(KenoTicketDialog::kDelete);
    }
    d.Command(KenoTicketDialog::kClose);
}

// A fresh window's board as the player sees it: a click in the middle of
// any number's square marks that number, whatever was marked before (the
// squares of the board's picture: ten columns, four rows above the band
// and four below it).
TEST_F(KenoTicketWindowTest, AFreshTicketTakesAnyNumberAsItsFirstPick) {
    constexpr int kColumnX[10] = {3, 29, 55, 81, 107, 132, 158, 182, 208, 234};
    const auto squareCentre = [&](int n) {
        const int row = (n - 1) / 10, column = (n - 1) % 10;
        const int top = row < 4 ? 103 + 26 * row : 223 + 26 * (row - 4);
        return sPOINT{kColumnX[column] + 13, top + 13};
    };
    SeatedHost(100);
    for (const std::vector<int>& picks : {std::vector<int>{7, 17, 27, 37, 47}, std::vector<int>{80, 24, 2}}) {
        SCOPED_TRACE(testing::PrintToString(picks));
        KenoTicketDialog& d = Open();
        // The first ticket, closed unsubmitted, comes back: New clears it.
        d.Command(KenoTicketDialog::kNew);
        EXPECT_EQ(d.GetNumSelectedNumbers(), 0);
        for (int n : picks) {
            const sPOINT at = squareCentre(n);
            const sRECT r = d.NumberBox(n)->GetRect();
            EXPECT_TRUE(at.x > r.left && at.x < r.right && at.y > r.top && at.y < r.bottom)
                << "number " << n << " answers at " << r.left << "," << r.top;
            h.Click(d.GetX() + at.x, d.GetY() + at.y);
            h.RunTicks(1);
            EXPECT_TRUE(d.NumberBox(n)->IsSelected()) << "number " << n;
        }
        EXPECT_EQ(d.GetNumSelectedNumbers(), int(picks.size()));
        EXPECT_TRUE(d.Button(KenoTicketDialog::kSubmit)->IsEnabled());
        d.Command(KenoTicketDialog::kClose);
        h.RunTicks(1);
    }
}
