// The table's seats: who sits where, seven seats in a tournament, the
// computer seats' strategies, the dealer button's rotation, the lookups
// that find nobody, and the pre-deal step that deals with broke seats.

#include <algorithm>
#include <functional>
#include <set>

#include "PokerTableTestSupport.h"
#include "casino/dialogs/CasinoDialogGlobals.h"
#include "support/scripted_random.h"

// Builds tables from different sets of shell players and checks seating, turn and dealer order,
// strategies, talkers and the human's money. Two numberings run side by side: seats 0 to 4 hold
// shell players 1 to 5, seat 5 holds player 0, and seats 6 and 7 hold the players of the same
// number. Players are emptied and tournament flags set before OpenTable(), because the table is
// built from them, and game.reset() takes it down again. Where chance matters, a test seeds the
// generator or scripts its draws. The later tests follow the step before a deal, from a finished
// hand to the replacement of a broke player.
class PokerTableSeats : public PokerTableFixture {};

TEST_F(PokerTableSeats, KimSitsInSeatFiveAndTheShellPlayersFollowTheSeatOrder) {
    SeatEveryone();
    PokerGame& t = OpenTable();
    EXPECT_EQ(pokerGame, &t);
    ASSERT_EQ(t.GetNumberOfPlayersAtTable(), 8);
    const int shellPlayers[8] = {1, 2, 3, 4, 5, 0, 6, 7};
    for (int seat = 0; seat < 8; ++seat) {
        PokerPlayer* p = t.GetPokerPlayer(seat);
        ASSERT_NE(p, nullptr) << seat;
        EXPECT_EQ(p->GetPlayerNumber(), shellPlayers[seat]) << seat;
        EXPECT_EQ(p->GetSeatNumber(), seat);
        EXPECT_EQ(p->IsHuman(), seat == 5) << seat;
    }
    EXPECT_EQ(t.GetHumanPlayer(), t.GetPokerPlayer(5));
    // The human has two numbers: 5 is the seat at the table and 0 the shell's player number.
    // Swapping them picks a computer player in either numbering.
    EXPECT_EQ(t.GetHumanPokerPlayerID(), 5);
    EXPECT_EQ(t.GetHumanPlayerID(), 0);
    EXPECT_EQ(t.GetHumanBank(), kKimsBank);
    // The widow is a player object without a seat. Its type is COMPUTER, so code that goes by type
    // alone must rule it out by its seat number of -1.
    EXPECT_EQ(t.GetWidow()->GetSeatNumber(), -1);
    EXPECT_EQ(t.GetWidow()->GetPlayerType(), PokerSeatView::COMPUTER);
    EXPECT_EQ(Asserts(), 0);
}

TEST_F(PokerTableSeats, ATournamentTableHasSevenSeats) {
    SeatEveryone();
    Words().bEnteringTournament = 1;
    PokerGame& t = OpenTable();
    EXPECT_EQ(t.GetNumberOfPlayersAtTable(), 7);
    EXPECT_NE(t.GetPokerPlayer(6), nullptr);
    EXPECT_EQ(t.GetPokerPlayer(7), nullptr);
    // Seat 6 is the last of seven, so the turn wraps to 0 here and does not go on to 7.
    t.SetCurrentPlayer(6);
    t.IncreaseCurrentPlayer();
    EXPECT_EQ(t.GetCurrentPlayer(), 0);

    // The shell's flags decide, with or without a table.
    struct Case {
        int in, entering, seats;
    };
    // Either flag alone is enough for seven seats. SeatsAtTable is static and reads the flags at
    // each call, so its answer can differ from the number of seats of the table already open.
    for (const Case& c : {Case{0, 0, 8}, Case{1, 0, 7}, Case{0, 1, 7}, Case{1, 1, 7}}) {
        Words().bInTournament = c.in;
        Words().bEnteringTournament = c.entering;
        EXPECT_EQ(PokerGame::SeatsAtTable(), c.seats) << c.in << c.entering;
    }
}

TEST_F(PokerTableSeats, OutsideATournamentTheTurnPassesFromSixToSeven) {
    SeatEveryone();
    PokerGame& t = OpenTable();
    t.SetCurrentPlayer(6);
    t.IncreaseCurrentPlayer();
    EXPECT_EQ(t.GetCurrentPlayer(), 7);
    t.IncreaseCurrentPlayer();
    EXPECT_EQ(t.GetCurrentPlayer(), 0);
}

TEST_F(PokerTableSeats, TheSevenComputerSeatsTakeSevenDifferentStrategies) {
    SeatEveryone();
    // Eight strategies are allowed for seven computer seats, so one is left over at each table.
    // Numbers 3 and 8 are never given out.
    const std::set<int> allowed = {1, 2, 4, 5, 6, 7, 9, 10};
    for (unsigned seed : {1u, 2u, 3u, 77u, 4096u}) {
        // Seeding has to come before OpenTable, since the strategies are already in place when it
        // returns.
        TheRandomGenerator().Seed(seed);
        PokerGame& t = OpenTable();
        std::set<int> given;
        for (int seat = 0; seat < 8; ++seat) {
            if (seat == PokerGame::kHumanSeat) continue;
            const int strategy = t.GetPokerPlayer(seat)->GetPrimaryStrategy();
            EXPECT_TRUE(allowed.count(strategy)) << "seed " << seed << " seat " << seat << ": " << strategy;
            given.insert(strategy);
        }
        // A set drops repeats, so a size of 7 means that no two computer seats share a strategy.
        EXPECT_EQ(given.size(), 7u) << "seed " << seed;
    }
}

TEST_F(PokerTableSeats, TheButtonMovesToTheNextSeatedPlayer) {
    struct Case {
        std::vector<int> emptyShellPlayers;
        std::vector<int> dealers;  // after each move, the button starting at seat 0
    };
    // Seats 1 and 2 hold shell players 2 and 3; seat 7 holds 7; seat 5 Kim.
    const Case cases[] = {
        {{}, {1, 2, 3, 4, 5, 6, 7, 0, 1}},
        {{2, 3}, {3, 4, 5, 6, 7, 0, 3}},
        {{7}, {1, 2, 3, 4, 5, 6, 0}},
        {{1, 2, 3, 4, 5, 6, 7}, {5, 5}},
    };
    // Empty seats are passed over: without players 2 and 3 the button goes from seat 0 straight to
    // 3, and without player 7 it goes from 6 to 0. With only Kim left it leaves seat 0 for 5 and
    // then stays there.
    for (const Case& c : cases) {
        SeatEveryone();
        for (int number : c.emptyShellPlayers) Empty(number);
        PokerGame& t = OpenTable();
        // A new table starts its button at seat 0 even when that seat is empty, as in the last
        // case.
        ASSERT_EQ(t.GetDealer(), 0);
        int previous = 0;
        for (int want : c.dealers) {
            t.MoveToNextDealer();
            ASSERT_EQ(t.GetDealer(), want) << "after seat " << previous;
            EXPECT_TRUE(t.GetPokerPlayer(want)->AmITheDealer());
            // With one player seated the button moves from 5 to 5. That seat must keep its flag,
            // so the check on the previous dealer applies only after a real move.
            if (previous != want) {
                EXPECT_FALSE(t.GetPokerPlayer(previous)->AmITheDealer());
            }
            previous = want;
        }
    }
}

TEST_F(PokerTableSeats, WithNobodySeatedTheButtonStays) {
    for (int number = 0; number < 8; ++number) Empty(number);
    PokerGame& t = OpenTable();
    const int before = t.GetDealer();
    t.MoveToNextDealer();  // loops for ever if it waits for a seated player
    EXPECT_EQ(t.GetDealer(), before);
}

TEST_F(PokerTableSeats, LookupsOutsideTheTableFindNobody) {
    SeatEveryone();
    PokerGame& t = OpenTable();
    ClearLog();
    EXPECT_EQ(t.GetPokerPlayer(-1), nullptr);
    EXPECT_EQ(t.GetPokerPlayer(8), nullptr);
    // Read at this point, the count covers just the two GetPokerPlayer calls and says nothing
    // about the lookups that follow.
    EXPECT_EQ(Asserts(), 2);
    EXPECT_EQ(t.GetPlayerWithPotIndex(3), -1);  // nobody has a pot index yet
    EXPECT_EQ(t.GetPokerPlayerWithPotIndex(3), nullptr);
    EXPECT_EQ(t.GetAITalker(-1), nullptr);
    EXPECT_EQ(t.GetChipPile(-1), nullptr);
    EXPECT_EQ(t.GetChipPile(PokerGame::MAX_CHIP_PILES_IN_POT), nullptr);
    EXPECT_EQ(t.GetHoldemHintText(2), nullptr);
    EXPECT_EQ(t.GetUnsettledChips(-1), 0);
    EXPECT_EQ(t.GetUnsettledChips(8), 0);
    t.SetCurrentPlayer(3);
    // Seat 9 does not exist; the request is dropped and the turn stays with 3 instead of being
    // clamped to the last seat.
    t.SetCurrentPlayer(9);
    EXPECT_EQ(t.GetCurrentPlayer(), 3);

    t.GetPokerPlayer(4)->SetPlayerPotIndex(2);
    EXPECT_EQ(t.GetPlayerWithPotIndex(2), 4);
    EXPECT_EQ(t.GetPokerPlayerWithPotIndex(2), t.GetPokerPlayer(4));
}

TEST_F(PokerTableSeats, ARandomActiveComputerIsOneOfThoseThatExist) {
    SeatEveryone();
    PokerGame& t = OpenTable();
    for (int seat = 0; seat < 8; ++seat) t.GetPokerPlayer(seat)->SetPlayerStatus(PokerSeatView::FOLDED);
    // Nobody active: none (drawing until one turns up never ends).
    EXPECT_FALSE(t.IsActiveAIPlayer());
    EXPECT_EQ(t.GetRandomActiveAIPlayer(), nullptr);

    // Seat 7 is not among the candidates, nor the human's seat.
    for (int seat : {1, 4, 5, 7}) t.GetPokerPlayer(seat)->SetPlayerStatus(PokerSeatView::ACTIVE);
    EXPECT_TRUE(t.IsActiveAIPlayer());
    {
        // The range of 2 shows that only two candidates were counted. Draw 1 picks the second of
        // them, seat 4, and draw 0 below picks seat 1.
        CheckedScriptedRandom draws{{2, 1}};
        EXPECT_EQ(t.GetRandomActiveAIPlayer(), t.GetPokerPlayer(4));
    }
    {
        CheckedScriptedRandom draws{{2, 0}};
        EXPECT_EQ(t.GetRandomActiveAIPlayer(), t.GetPokerPlayer(1));
    }
}

TEST_F(PokerTableSeats, TheTalkersAreTheComputerSeatsWithAVoiceOfTheirOwn) {
    SeatEveryone();
    Empty(3);                         // seat 2
    GetPlayer(5)->SetAIShadow(4);     // seat 4: a shadow figure
    PokerGame& t = OpenTable();
    int talkers[7];
    ASSERT_EQ(t.GetAITalkers(talkers), 4);
    // Seat 5 is the human, 2 is empty, 4 has a shadow figure, and 7 is not listed either. The four
    // talkers come first in seat order, and -1 fills the rest of the array.
    EXPECT_EQ(std::vector<int>(talkers, talkers + 7), (std::vector<int>{0, 1, 3, 6, -1, -1, -1}));
    // One draw among the four talkers: index 2 in 0, 1, 3, 6 is seat 3.
    CheckedScriptedRandom draws{{4, 2}};
    EXPECT_EQ(t.GetRandomAITalker(), t.GetPokerPlayer(3));
}

namespace {

// The last hand's cards, face up at seats 2 and 3 and on the board; whether any still shows.
void LeaveAHandOnTheTable(PokerGame& t, const std::function<Card*(const char*)>& card) {
    const char* const names[3][2] = {{"As", "Kd"}, {"2c", "2h"}, {"9s", "Ts"}};
    PokerPlayer* holders[3] = {t.GetPokerPlayer(2), t.GetPokerPlayer(3), t.GetWidow()};
    for (int i = 0; i < 3; ++i) {
        for (const char* name : names[i]) {
            // The card needs its view before ShowHandFaceUp can show it and before ACardShows
            // reads that view.
            card(name)->InitCardView();
            holders[i]->GetHand()->AddToFront(card(name));
        }
        holders[i]->ShowHandFaceUp();
    }
}
// An emptied hand and a hand of hidden cards both count as showing nothing. GetView() is used
// without a null check, so cards in these three hands must have been through InitCardView.
bool ACardShows(PokerGame& t) {
    for (PokerPlayer* p : {t.GetPokerPlayer(2), t.GetPokerPlayer(3), t.GetWidow()})
        for (int i = 0; i < p->GetHand()->Size(); ++i)
            if (!static_cast<Card*>(p->GetHand()->At(i))->GetView()->IsHidden()) return true;
    return false;
}

}  // namespace

// A broke computer keeps its seat while the finished hand stays in view
// under the Deal strip; Deal clears the hand away and seats a newcomer.
TEST_F(PokerTableSeats, ABrokeComputerIsReplacedOnlyWhenDealClearsTheHand) {
    SeatEveryone();
    PokerGame& t = OpenTable();
    const auto card = [this](const char* name) { return C(name); };
    LeaveAHandOnTheTable(t, card);
    // The first call runs with nobody broke, to show that this step by itself leaves the finished
    // hand in view.
    t.DoReguarPreDeal();
    EXPECT_TRUE(ACardShows(t));

    CasinoPlayer* broke = ShellPlayerAt(2);
    // The AIID tells who sits there. Taken before the bank is emptied, it lets the checks below
    // tell the old player from a newcomer.
    const CIDEnum before = broke->GetAIID();
    broke->GetCasinoSettings().SetBank(Money{0, 0});
    t.DoReguarPreDeal();
    EXPECT_TRUE(ACardShows(t));
    EXPECT_EQ(ShellPlayerAt(2)->GetAIID(), before);

    // PreDeal is the step that replaces the broke player: the seat has a new AIID that is not
    // NOBODY, and a bank of at least one dollar. The seat is looked up again each time and not
    // read through `broke`, which was fetched before the change.
    EXPECT_TRUE(t.PreDeal());
    EXPECT_NE(ShellPlayerAt(2)->GetAIID(), before);
    EXPECT_NE(ShellPlayerAt(2)->GetAIID(), NOBODY);
    EXPECT_GE(ShellPlayerAt(2)->GetBankDollars(), 1);
    // The dialog is for a broke human; a broke computer is replaced without it.
    EXPECT_EQ(outOfMoneyDialog, nullptr);
    EXPECT_FALSE(ACardShows(t));
}

TEST_F(PokerTableSeats, ABrokeHumanIsOfferedTheOutOfMoneyDialog) {
    SeatEveryone();
    PokerGame& t = OpenTable();
    GetPlayer(0)->GetCasinoSettings().SetBank(Money{0, 0});
    t.DoReguarPreDeal();
    EXPECT_NE(outOfMoneyDialog, nullptr);
    EXPECT_TRUE(GetPlayer(0)->IsHuman());
    // Removes the dialog again, since other tests expect outOfMoneyDialog to be null.
    table->DeleteOutOfMoneyDialog();
}

TEST_F(PokerTableSeats, InAttractModeTheHumanSitsOutAndTheComputersPlay) {
    SeatEveryone();
    PokerGame& t = OpenTable();
    // The human's bank has not been emptied here, so the flag alone makes the same step sit the
    // human out.
    table->SetAttractModeFlag(true);
    t.DoReguarPreDeal();
    EXPECT_EQ(GetPlayer(0)->bSitsOut, 1);
    EXPECT_EQ(outOfMoneyDialog, nullptr);

    // Back in play once the bank covers a chip again (outside attract mode).
    table->SetAttractModeFlag(false);
    // The flag is turned off first, because the return to play is meant for a table outside
    // attract mode.
    t.TryToPutHumanBackIntoGame();
    EXPECT_EQ(GetPlayer(0)->bSitsOut, 0);
}

TEST_F(PokerTableSeats, ATableBuiltForATournamentLeavesTheHumanNoChips) {
    SeatEveryone();
    Words().bEnteringTournament = 1;
    OpenTable();
    // Asked before game.reset(), which destroys the table and sets pokerGame to null.
    EXPECT_TRUE(game->BuiltForATournament());
    game.reset();
    EXPECT_EQ(pokerGame, nullptr);
    EXPECT_EQ(GetPlayer(0)->GetBankDollars(), 0);

    Words().bEnteringTournament = 0;
    // The bank is still 0 from the tournament table, and an ordinary table does not refill it. The
    // 300 set below then shows that an ordinary table does not empty it either.
    OpenTable();
    game.reset();
    EXPECT_EQ(GetPlayer(0)->GetBankDollars(), 0);
    GetPlayer(0)->GetCasinoSettings().SetBank(Money{300, 0});
    OpenTable();
    game.reset();
    EXPECT_EQ(GetPlayer(0)->GetBankDollars(), 300);
}

TEST_F(PokerTableSeats, SettingTheHumansBankWritesEveryHumanSeat) {
    SeatEveryone();
    PokerGame& t = OpenTable();
    t.SetHumanBank(777);
    EXPECT_EQ(GetPlayer(0)->GetBankDollars(), 777);
    EXPECT_EQ(t.GetHumanBank(), 777);
    // The computer player keeps its bank, so the write reaches human seats only.
    EXPECT_EQ(GetPlayer(1)->GetBankDollars(), kComputerBank);
}
