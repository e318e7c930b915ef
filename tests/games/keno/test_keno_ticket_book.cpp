// The ticket window's tickets: opening, new, delete and submit against the
// seated players' banks and files, with the message boxes answered by script.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "games/keno/draws/KenoEngine.h"
#include "games/keno/tickets/KenoTicketDialog.h"
#include "casino/rooms/CasinoRoom.h"
#include "games/keno/lounge/KenoRoom.h"
#include "games/keno/tickets/KenoTicketBook.h"
#include "casino_room_support.h"
#include "engine/controls/zebDropList.h"
#include "engine/controls/zebMessageBox.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "keno_test_ticket.h"

using keno::KenoTicketInfo;

namespace {

// Drives the keno ticket window and the ticket book behind it as a player would, and checks the
// effect on bank, stored tickets and timer. Some tests use the book alone, with a scripted
// function in place of its message boxes; others open the real dialog from the table's menu and
// read its texts, boxes and lists. Both work on the tickets of the players seated at the table, so
// a host must be seated before a book is initialised or a window opened. A ticket counts as
// submitted once its first game is not 0, and many of the checks rest on that.
constexpr int kKenoBookGame = 8;

class KenoTicketBookTest : public CasinoRoomFixture {
protected:
    // ownKeno false keeps the casino's own keno entry, whose menus the window's lists show.
    explicit KenoTicketBookTest(bool ownKeno = true) {
        if (ownKeno) h.OpenGame(kKenoBookGame, "Test Keno");
    }

    // A book whose message boxes answer `answer` and are recorded.
    KenoTicketBook Book(int answer = 6) {
        return KenoTicketBook([this, answer](const char* text, const char* title, int flags) {
            asked.push_back(std::string(title) + ": " + text);
            askedFlags.push_back(flags);
            return answer;
        });
    }
    CasinoPlayer& SeatedHost(int dollars, int cents = 0) {
        EnterTable();
        CasinoPlayer& host = Human(0, "Host", dollars);
        // Human takes whole dollars only, so the cents are set here, before the file is written.
        host.SetBank(Money{dollars, cents});
        EXPECT_TRUE(host.SaveAsNewPlayerFile());
        return host;
    }
    // A ticket of `count` numbers at `bet` for `games` games, being written.
    static void Write(KenoTicketBook& book, int count, int bet, int games) {
        for (int n = 1; n <= count; ++n) book.Handle().ClickedOnNumber(n * 3);
        book.Handle().SetBetAmount(bet);
        book.Handle().SetNumValidGames(games);
    }
    std::vector<std::string> asked;
    std::vector<int> askedFlags;
};

class KenoTicketListsTest : public KenoTicketBookTest {
protected:
    // Opens no test game, so the casino's own keno entry and its menus stay in use; the interval
    // and mark lists are filled from them.
    KenoTicketListsTest() : KenoTicketBookTest(false) {}
};

}  // namespace

TEST_F(KenoTicketBookTest, EachPlayerOpensOnHisLastSubmittedTicketOrABlankOne) {
    CasinoPlayer& host = SeatedHost(500);
    Human(1, "Guest", 500);
    for (int i = 0; i < 3; ++i)
        keno::EncodeKenoTicket(KenoTestTicket(keno::KENO_OWN_NUMBERS, {i + 1}, 1, 1, 10 + i),
                               host.GetCasinoSettings().KenoTicket(i));
    KenoTicketBook book = Book();
    book.InitPlayers();
    ASSERT_EQ(book.GetNumPlayers(), 2);
    EXPECT_STREQ(book.GetName(1), "Guest");
    EXPECT_EQ(book.GetCurNumTickets(), 3);
    // Ticket numbers count from 0, so the third of three tickets is number 2, the one for game 12.
    EXPECT_EQ(book.GetCurTicketNumber(), 2);
    EXPECT_EQ(book.Shown().firstGame, 12);

    book.SetCurPlayer(1);
    // A player without tickets still has one listed, so the window has something to show and edit.
    EXPECT_EQ(book.GetCurNumTickets(), 1);
    EXPECT_EQ(book.Shown().type, keno::KENO_OWN_NUMBERS);  // the unused slot made blank
    EXPECT_EQ(book.Shown().firstGame, 0);

    // New after a submitted ticket appends; New on that blank one clears it.
    book.SetCurPlayer(0);
    // The host is back on his submitted ticket, so this adds a fourth one at index 3. The second
    // call finds that one still unsubmitted and clears it in place instead of adding a fifth.
    book.NewTicket();
    EXPECT_EQ(book.GetCurNumTickets(), 4);
    EXPECT_EQ(book.GetCurTicketNumber(), 3);
    book.Handle().ClickedOnNumber(7);
    book.NewTicket();
    EXPECT_EQ(book.GetCurNumTickets(), 4);
    EXPECT_EQ(book.Shown().NumPicks(), 0);
    EXPECT_TRUE(asked.empty());
}

TEST_F(KenoTicketBookTest, AHundredTicketsRefuseAnotherWithTheCountInTheMessage) {
    CasinoPlayer& host = SeatedHost(500);
    // The first games run from 1 to 100, so the last ticket, on which the book opens, is the one
    // for game 100.
    for (int i = 0; i < KenoTicketBook::kTickets; ++i)
        keno::EncodeKenoTicket(KenoTestTicket(keno::KENO_OWN_NUMBERS, {5}, 1, 1, 1 + i),
                               host.GetCasinoSettings().KenoTicket(i));
    KenoTicketBook book = Book();
    book.InitPlayers();
    book.DuplicateTicket();
    EXPECT_EQ(book.GetCurNumTickets(), 100);
    EXPECT_EQ(book.Shown().firstGame, 100);  // the copy changed nothing
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_NE(asked[0].find("at most 100 keno tickets"), std::string::npos) << asked[0];
}

TEST_F(KenoTicketBookTest, SubmitChargesTheBankAndKenoNetOnce) {
    CasinoPlayer& host = SeatedHost(100);
    Keno().kenoHistory.currentGame = 37;
    KenoTicketBook book = Book();
    int redraws = 0;
    book.onRedraw = [&redraws] { ++redraws; };
    book.InitPlayers();
    // Eight numbers at $5 for 10 games cost $50.
    Write(book, 8, 5, 10);
    book.SubmitTicket();
    // The bank of 100 could pay for the ticket twice, so the 50 left over shows that the second
    // call was ignored because the ticket is submitted, not for want of money.
    book.SubmitTicket();
    EXPECT_EQ(host.GetBank(), (Money{50, 0}));
    // A submitted ticket starts at the game now open, and its net begins at minus the price.
    EXPECT_EQ(book.Shown().firstGame, 37);
    EXPECT_EQ(book.Shown().net, -50);
    EXPECT_GT(redraws, 0);
    // The stored copy is the submitted ticket, and the file holds both.
    KenoTicketInfo stored;
    ASSERT_TRUE(Keno().GetKenoInfo("Host", &stored, 0));
    EXPECT_EQ(stored.firstGame, 37);
    EXPECT_EQ(stored.NumPicks(), 8);
    CasinoPlayer* seated = GetPlayer(0);
    ASSERT_NE(seated, nullptr);
    EXPECT_EQ(seated->GetBankDollars(), 50);

    // Duplicate writes a new unsubmitted ticket with the same picks.
    book.DuplicateTicket();
    // The copy takes picks and games but not the first game, so it has still to be paid for and
    // can be edited.
    EXPECT_EQ(book.GetCurNumTickets(), 2);
    EXPECT_EQ(book.Shown().firstGame, 0);
    EXPECT_EQ(book.Shown().NumPicks(), 8);
    EXPECT_EQ(book.Shown().games, 10);
    EXPECT_TRUE(asked.empty());
}

TEST_F(KenoTicketBookTest, ABankShortOfThePriceByACentSubmitsNothing) {
    struct Case {
        int dollars, cents, games;
        bool submitted;
    };
    // An empty games box plays one game.
    for (const Case& c : {Case{9, 99, 1, false}, Case{10, 0, 1, true}, Case{10, 0, 0, true}, Case{19, 99, 2, false}}) {
        SCOPED_TRACE(c.dollars * 100 + c.cents);
        // The list of questions belongs to the fixture and would carry over from the previous
        // case.
        asked.clear();
        CasinoPlayer& host = SeatedHost(c.dollars, c.cents);
        KenoTicketBook book = Book();
        book.InitPlayers();
        Write(book, 3, 10, c.games);
        book.SubmitTicket();
        EXPECT_EQ(book.Shown().firstGame != 0, c.submitted);
        if (c.submitted) {
            // Only whole dollars are taken, so the cents must come through unchanged.
            EXPECT_EQ(host.GetBank(), (Money{c.dollars - 10, c.cents}));
            EXPECT_EQ(book.Shown().games, 1);
            EXPECT_TRUE(asked.empty());
        } else {
            EXPECT_EQ(host.GetBank(), (Money{c.dollars, c.cents}));
            ASSERT_EQ(asked.size(), 1u);
            EXPECT_EQ(asked[0], std::string(GSS("SID_KENO_CANTSUBMITTICKET")) + ": " + GSS("SID_KENO_NOTENOUGHMONEY"));
        }
    }
}

TEST_F(KenoTicketBookTest, DeletingAsksOnlyForASubmittedTicketAndKeepsOneListed) {
    // No comes first and must leave the ticket alone, then Yes removes it. Each round seats a new
    // host and stores the ticket for game 20 again.
    for (int answer : {7, 6}) {
        SCOPED_TRACE(answer);
        asked.clear();
        CasinoPlayer& host = SeatedHost(500);
        keno::EncodeKenoTicket(KenoTestTicket(keno::KENO_OWN_NUMBERS, {4, 5}, 1, 2, 20),
                               host.GetCasinoSettings().KenoTicket(0));
        KenoTicketBook book = Book(answer);
        book.InitPlayers();
        book.NewTicket();
        book.Handle().ClickedOnNumber(9);
        book.DeleteTicket();  // being written: cleared, no question
        EXPECT_TRUE(asked.empty());
        EXPECT_EQ(book.Shown().NumPicks(), 0);
        // Back to the submitted ticket, since deleting acts on the one shown. This time money was
        // paid for it, so the question must come.
        book.ShowThisTicket(0);
        book.DeleteTicket();
        EXPECT_EQ(asked.size(), 1u);
        // Its price is lost: Yes and No, with No the default (Enter).
        EXPECT_EQ(askedFlags, (std::vector<int>{zebMessageBox::kFlagYesNo | zebMessageBox::kFlagDefaultNo}));
        askedFlags.clear();
        KenoTicketInfo stored;
        ASSERT_TRUE(Keno().GetKenoInfo("Host", &stored, 0));
        if (answer == 7) {
            EXPECT_EQ(book.Shown().firstGame, 20);
            EXPECT_EQ(stored.firstGame, 20);
        } else {
            // Of the two listed tickets only the blank one is left. It has moved to slot 0, so the
            // stored first game there is 0.
            EXPECT_EQ(book.GetCurNumTickets(), 1);
            EXPECT_EQ(book.GetCurTicketNumber(), 0);
            EXPECT_EQ(stored.firstGame, 0);
        }
    }
}

// A ticket written but never submitted waits for the next opening of the
// window, closed by Enter or by Close; emptied, it is no longer kept.
TEST_F(KenoTicketBookTest, AnUnsubmittedTicketWaitsForTheNextOpening) {
    CasinoPlayer& host = SeatedHost(100);
    keno::EncodeKenoTicket(KenoTestTicket(keno::KENO_OWN_NUMBERS, {4, 5}, 1, 2, 20),
                           host.GetCasinoSettings().KenoTicket(0));
    // Each call opens the window through the table's menu. The returned reference is good only
    // until the window closes, when kenoDialog becomes null, so later steps open it anew.
    auto open = [&]() -> KenoTicketDialog& {
        table->HandleMenuItemSelection(3203002, 0);
        EXPECT_NE(kenoDialog, nullptr);
        return *kenoDialog;
    };
    KenoTicketDialog& d = open();
    d.Command(KenoTicketDialog::kNew);
    for (int n : {3, 17, 42}) {
        // The box is selected first and then clicked, which together stand for a press on it.
        d.NumberBox(n)->Select();
        d.NumberBox(n)->DoClick();
    }
    d.Book().Handle().SetBetAmount(5);
    h.Key(13);  // Enter: Close
    EXPECT_EQ(kenoDialog, nullptr);

    // The label tells how the window was closed before this pass: by Enter the first time, by the
    // Close command at the end of the previous pass the second time.
    for (const char* closing : {"Enter", "Close"}) {
        SCOPED_TRACE(closing);
        KenoTicketDialog& again = open();
        // The waiting ticket is shown as the second of two, ahead of the submitted one for game
        // 20.
        EXPECT_STREQ(again.RatioText()->GetText(), "2/2");
        EXPECT_EQ(again.Book().Shown().firstGame, 0);
        EXPECT_EQ(std::vector<int>(again.Book().Shown().picks, again.Book().Shown().picks + 3),
                  (std::vector<int>{3, 17, 42}));
        EXPECT_EQ(again.Book().Shown().bet, 5);
        EXPECT_TRUE(again.NumberBox(17)->IsSelected());
        // It is kept as a full ticket and could be submitted right after reopening.
        EXPECT_TRUE(again.Button(KenoTicketDialog::kSubmit)->IsEnabled());
        again.Command(KenoTicketDialog::kClose);
        EXPECT_EQ(kenoDialog, nullptr);
    }
    EXPECT_EQ(host.GetBank(), (Money{100, 0}));  // nothing was bought

    KenoTicketDialog& cleared = open();
    // Clearing leaves a ticket without picks, which is dropped on closing, so the next opening
    // falls back to the submitted ticket alone.
    cleared.Book().Handle().Clear();
    cleared.Command(KenoTicketDialog::kClose);
    KenoTicketDialog& last = open();
    EXPECT_STREQ(last.RatioText()->GetText(), "1/1");
    EXPECT_EQ(last.Book().Shown().firstGame, 20);
    last.Command(KenoTicketDialog::kClose);
}

TEST(KenoGameRangeText, ShowsTheRunAndItsWrapPastGameOneThousand) {
    struct Case {
        int first, games;
        const char* text;
    };
    // A first game of 0 was never submitted and gives no text, and a single game gives no range.
    // 996 with 5 games ends exactly on 1000, while 998 with 5 games runs 998, 999, 1000, 1, 2 and
    // so ends at 0002.
    for (const Case& c : {Case{0, 5, ""}, Case{12, 1, "0012"}, Case{998, 5, "0998-0002"}, Case{996, 5, "0996-1000"},
                          Case{1000, 1, "1000"}, Case{1, 100, "0001-0100"}}) {
        KenoTicketInfo t = KenoTestTicket(keno::KENO_OWN_NUMBERS, {1}, 1, c.games, c.first);
        EXPECT_EQ(KenoGameRangeText(t), c.text) << c.first << "+" << c.games;
    }
}

TEST_F(KenoTicketBookTest, TheCountdownRestartsFromNowWithTheHostsInterval) {
    for (int interval : {5, 0}) {
        SCOPED_TRACE(interval);
        CasinoPlayer& host = SeatedHost(500);
        host.GetCasinoSettings().SetKenoTimeInterval(interval);
        // A stale time that has to be replaced, whichever interval is set.
        CasinoRoom::nextKenoTime = 12;
        KenoRoom::ResetTimer();
        // Five minutes are 18000 ticks from now; interval 0 switches the draws off, which is
        // written as -1.
        EXPECT_EQ(CasinoRoom::nextKenoTime, interval ? Shell().GetTime() + interval * 3600 : -1);
    }
}

TEST_F(KenoTicketBookTest, TheWindowOpensFromATableAndSubmitsARunPastGameOneThousand) {
    CasinoPlayer& host = SeatedHost(100);
    // Money lying on the table goes back to the bank when the window opens, so the player can
    // spend it on tickets: 100 + 25 = 125.
    table->bets.Put(0, 0, Money{25, 0});
    Keno().kenoHistory.currentGame = 998;
    table->HandleMenuItemSelection(3203002, 0);
    EXPECT_EQ(host.GetBank(), (Money{125, 0}));  // the table's bet came back first
    ASSERT_NE(kenoDialog, nullptr);
    KenoTicketDialog& d = *kenoDialog;
    EXPECT_STREQ(d.RatioText()->GetText(), "1/1");
    for (int n : {3, 17, 42}) {
        d.NumberBox(n)->Select();
        d.NumberBox(n)->DoClick();
    }
    EXPECT_EQ(d.Book().Shown().NumPicks(), 3);
    EXPECT_EQ(d.GetNumSelectedNumbers(), 3);
    d.Book().Handle().SetBetAmount(5);
    d.Book().Handle().SetNumValidGames(5);
    // Five games at $5. The ticket is changed directly here, and the window's price still has to
    // follow at once.
    EXPECT_STREQ(d.PriceText()->GetText(), "$25");
    EXPECT_TRUE(d.Button(KenoTicketDialog::kSubmit)->IsEnabled());
    // Duplicate is offered only for a submitted ticket, Submit only for one still being written.
    EXPECT_FALSE(d.Button(KenoTicketDialog::kDuplicate)->IsEnabled());
    d.Command(KenoTicketDialog::kSubmit);
    // The ticket's $25 brings the bank from 125 back to 100.
    EXPECT_EQ(host.GetBank(), (Money{100, 0}));
    EXPECT_STREQ(d.RangeText()->GetText(), "0998-0002");
    EXPECT_FALSE(d.Button(KenoTicketDialog::kSubmit)->IsEnabled());
    // The picks are fixed once the ticket is paid for, so the number boxes are locked.
    EXPECT_FALSE(d.NumberBox(5)->IsEnabled());
    d.Command(KenoTicketDialog::kClose);
    EXPECT_EQ(kenoDialog, nullptr);
}

TEST(KenoGamesBox, TakesDigitsUpToOneHundredGames) {
    struct Case {
        int key, value;
        bool accepted;
    };
    // The value is what the box holds before the key. A 0 after 10 makes 100 and is the largest
    // entry taken; a 1 after 10 would make 101, and a 0 after 100 would make 1000. Letters are
    // refused.
    for (const Case& c : {Case{'5', 0, true}, Case{'5', 5, true}, Case{'0', 10, true}, Case{'1', 10, false},
                          Case{'0', 100, false}, Case{'a', 1, false}, Case{'9', 9, true}}) {
        EXPECT_EQ(NumGamesEditBox::Accepts(c.key, c.value), c.accepted) << char(c.key) << " after " << c.value;
    }
}

TEST_F(KenoTicketListsTest, TheWindowsListsStoreTheIntervalAndMarkRandomAndPatternTickets) {
    CasinoPlayer& host = SeatedHost(100);
    host.GetCasinoSettings().SetKenoTimeInterval(10);
    table->HandleMenuItemSelection(3203002, 0);
    ASSERT_NE(kenoDialog, nullptr);
    KenoTicketDialog& d = *kenoDialog;
    ASSERT_NE(d.IntervalList(), nullptr);
    ASSERT_NE(d.MarkList(), nullptr);
    // The list opens on the entry that matches the stored interval, here ten minutes.
    EXPECT_EQ(d.IntervalList()->GetSelectedItem(), 3203007);
    ASSERT_NE(d.IntervalList()->GetMenu(), nullptr);
    EXPECT_EQ(d.IntervalList()->GetMenu()->GetNumItemsInMenu(), 4);
    zebMenuItem* quick = d.IntervalList()->GetMenu()->GetMenuItem(3203008);
    ASSERT_NE(quick, nullptr);
    EXPECT_FALSE(quick->IsEnabled());

    CasinoRoom::nextKenoTime = 12;
    // Choosing an entry stores its interval and restarts the countdown in one step, without
    // waiting for the window to close. The old time of 12 must be gone afterwards.
    d.IntervalList()->SelectItem(3203006, true);
    EXPECT_EQ(host.GetCasinoSettings().GetKenoTimeInterval(), 5);
    EXPECT_EQ(CasinoRoom::nextKenoTime, Shell().GetTime() + 5 * 3600);

    struct Case {
        int item, type, picks;
    };
    // The order matters: twenty picks come first, so each later choice has to replace the old
    // numbers and not add to them. The return to own numbers leaves the ticket empty.
    for (const Case& c : {Case{3203012, keno::KENO_QUICK_20, 20}, Case{3203010, keno::KENO_QUICK_5, 5},
                          Case{3203011, keno::KENO_QUICK_10, 10}, Case{3203009, keno::KENO_OWN_NUMBERS, 0}}) {
        SCOPED_TRACE(c.item);
        d.MarkList()->SelectItem(c.item, true);
        const KenoTicketInfo& t = d.Book().Shown();
        EXPECT_EQ(t.type, c.type);
        EXPECT_EQ(t.NumPicks(), c.picks);
        EXPECT_EQ(d.GetNumSelectedNumbers(), c.picks);  // distinct picks, each on its box
    }
    d.MarkList()->SelectItem(3203013, true);
    // A pattern ticket plays no numbers of its own, so the boxes are locked while it can be
    // submitted without a pick.
    EXPECT_EQ(d.Book().Shown().type, keno::KENO_EDGE);
    EXPECT_FALSE(d.NumberBox(45)->IsEnabled());
    EXPECT_TRUE(d.Button(KenoTicketDialog::kSubmit)->IsEnabled());

    // After a quick play the list is back on two minutes, stored at once.
    d.ResetTimerDropList();
    EXPECT_EQ(d.IntervalList()->GetSelectedItem(), 3203005);
    EXPECT_EQ(host.GetCasinoSettings().GetKenoTimeInterval(), 2);
    EXPECT_FALSE(quick->IsEnabled());
    d.Command(KenoTicketDialog::kClose);
}

TEST_F(KenoTicketListsTest, AnIntervalTheListLacksShowsNothingAndClosingStoresTwoMinutes) {
    CasinoPlayer& host = SeatedHost(100);
    host.GetCasinoSettings().SetKenoTimeInterval(7);
    table->HandleMenuItemSelection(3203002, 0);
    ASSERT_NE(kenoDialog, nullptr);
    // Seven minutes match no entry. Opening the window only shows that and leaves the stored value
    // alone; closing it puts two minutes in its place.
    EXPECT_EQ(kenoDialog->IntervalList()->GetSelectedItem(), -1);
    EXPECT_EQ(host.GetCasinoSettings().GetKenoTimeInterval(), 7);
    kenoDialog->Command(KenoTicketDialog::kClose);
    EXPECT_EQ(host.GetCasinoSettings().GetKenoTimeInterval(), 2);
}

TEST_F(KenoTicketBookTest, ThePayScheduleListsTheShownTicketsRowsFromThePayTables) {
    SeatedHost(100);
    table->HandleMenuItemSelection(3203002, 0);
    ASSERT_NE(kenoDialog, nullptr);
    KenoTicketDialog& d = *kenoDialog;
    KenoPayoutDisplay* popup = d.PayDisplay();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(d.PayButton(), nullptr);
    // The reference is taken once and used for all cases; the window's New command clears this
    // ticket before each of them.
    keno::KenoTicket& t = d.Book().Handle();

    d.ShowPaySchedule();  // no numbers yet
    EXPECT_TRUE(popup->IsHidden());
    // Seventeen picks have no pay table, so the schedule stays hidden just as it does for none.
    for (int n = 1; n <= 17; ++n) t.ClickedOnNumber(n);
    d.ShowPaySchedule();
    EXPECT_TRUE(popup->IsHidden());

    struct Case {
        const char* what;
        std::function<void(keno::KenoTicket&)> write;
        const char* title;
        int rows;
        const char* firstCatch;
        const char* firstPay;
        const char* lastCatch;
        const char* lastPay;
    };
    const Case cases[] = {
        {"4-spot special at $14",
         [](keno::KenoTicket& e) {
             for (int n = 1; n <= 4; ++n) e.ClickedOnNumber(n * 2);
             // The picks must come first: a special ticket is refused without a fitting number of
             // them.
             e.SetSpecial(true);
             e.SetBetAmount(14);
         },
         "4 Spot Ticket at $14", 2, "4", "2,720", "3", "40"},
        {"20 numbers at $10", [](keno::KenoTicket& e) { e.SetBetType(3), e.SetBetAmount(10); },
         "20 Spot Ticket at $10", 21, "20", "100,000", "0", "1,000"},
        {"top and bottom", [](keno::KenoTicket& e) { e.SetBetType(5); }, "Top and Bottom", 21, "20",
         "250,000", "0", "250,000"},
        {"one spot at $1", [](keno::KenoTicket& e) { e.ClickedOnNumber(9); }, "1 Spot Ticket", 1, "1", "3",
         "1", "3"},
    };
    // Rows run from the highest catch that pays to the lowest. The 20-number and the
    // top-and-bottom tickets also pay for catching nothing, so they have rows 20 down to 0, which
    // makes 21. The one-spot ticket has a single row, so its first and last are the same. The bet
    // is part of some titles only.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        d.Command(KenoTicketDialog::kNew);
        c.write(t);
        d.ShowPaySchedule();
        ASSERT_FALSE(popup->IsHidden());
        EXPECT_STREQ(popup->Title()->GetText(), c.title);
        ASSERT_EQ(popup->NumRows(), c.rows);
        EXPECT_STREQ(popup->CatchText(0)->GetText(), c.firstCatch);
        EXPECT_STREQ(popup->PayText(0)->GetText(), c.firstPay);
        EXPECT_STREQ(popup->CatchText(c.rows - 1)->GetText(), c.lastCatch);
        EXPECT_STREQ(popup->PayText(c.rows - 1)->GetText(), c.lastPay);
    }

    // The pointer leaving the button takes the popup and its rows away.
    zebEvent away;
    away.type = kEventMouseMove;
    // A point far outside the button, so the move counts as leaving it.
    away.x = -500;
    away.y = -500;
    d.PayButton()->HandleEvent(away);
    EXPECT_TRUE(popup->IsHidden());
    EXPECT_EQ(popup->NumRows(), 0);
    // The rows are gone and not just hidden; asking for one now gives null.
    EXPECT_EQ(popup->PayText(0), nullptr);
    d.Command(KenoTicketDialog::kClose);
}

TEST_F(KenoTicketBookTest, SwitchingPlayerShowsHisNameAndTicket) {
    SeatedHost(100);
    Human(1, "Guest", 50);
    table->HandleMenuItemSelection(3203002, 0);
    ASSERT_NE(kenoDialog, nullptr);
    KenoTicketDialog& d = *kenoDialog;
    EXPECT_STREQ(d.NameText()->GetText(), "Host");
    d.Book().Handle().ClickedOnNumber(12);
    // Guest must not see the host's pick of 12, and on the way back the host must find his
    // unsubmitted ticket as he left it.
    for (int player : {1, 0}) {
        d.PlayerScroller()->SetItem(player);
        EXPECT_STREQ(d.NameText()->GetText(), player ? "Guest" : "Host");
        EXPECT_EQ(d.GetNumSelectedNumbers(), player ? 0 : 1);
    }
    d.Command(KenoTicketDialog::kClose);
}
