// A seat's life and bookkeeping: who sits in it, where its tags are laid
// out, its card lists, its bank through the casino player, its net win and
// whether it antes into the next hand.

#include "PokerSeatTestSupport.h"

namespace {

class PokerSeatTest : public PokerSeatFixture {};

TEST_F(PokerSeatTest, TypeFollowsTheShellPlayer) {
    Human(0, M(100));
    Seat(1, PLAYER_AI, "Vic", M(100));
    Seat(2, PLAYER_EMPTY, "", M(0));
    Seat(3, PLAYER_HUMAN_FACE, "Ann", M(100), false);
    struct Case {
        int player;
        int type;
    } cases[] = {
        {-1, PokerSeatView::HUMAN},  // the widow, until the table makes it a computer
        {0, PokerSeatView::HUMAN},
        {1, PokerSeatView::COMPUTER},
        {2, PokerSeatView::EMPTY},
        {3, PokerSeatView::HUMAN},
        {9, PokerSeatView::EMPTY},  // no shell player at all
    };
    for (const Case& c : cases) {
        PokerPlayer seat(table, c.player);
        EXPECT_EQ(seat.GetPlayerType(), c.type) << c.player;
        EXPECT_EQ(seat.GetPlayerStatus(), PokerSeatView::ACTIVE);
        EXPECT_EQ(seat.GetPlayerPotIndex(), -1);
        EXPECT_EQ(seat.GetSeatNumber(), 1);
        EXPECT_FALSE(seat.AmITheDealer());
        EXPECT_EQ(seat.GetNetWin(), 0);
    }
    PokerPlayer widow(table, -1);
    widow.SetPlayerType(PokerSeatView::COMPUTER);
    EXPECT_EQ(widow.GetPlayerType(), PokerSeatView::COMPUTER);
    EXPECT_EQ(&widow.GetPersonality(), static_cast<PokerPersonality*>(&widow));
}

TEST_F(PokerSeatTest, SeatNumbersSetTheTagAnchor) {
    struct Case {
        int seat, x, y;
    } cases[] = {
        {-1, 119, 213}, {0, 14, 30},   {1, 218, 30},  {2, 530, 30}, {3, 530, 170},
        {4, 530, 310},  {5, 321, 310}, {6, 14, 310},  {7, 14, 170},
    };
    for (const Case& c : cases) {
        PokerPlayer seat(table, 0);
        seat.SetSeatNumber(c.seat);
        EXPECT_EQ(seat.GetSeatNumber(), c.seat);
        EXPECT_EQ(seat.GetAnchorX(), c.x) << c.seat;
        EXPECT_EQ(seat.GetAnchorY(), c.y) << c.seat;
        // A number off the table is kept and leaves the anchor where it was.
        for (int odd : {9, -2, 8}) {
            seat.SetSeatNumber(odd);
            EXPECT_EQ(seat.GetSeatNumber(), odd);
            EXPECT_EQ(seat.GetAnchorX(), c.x) << odd;
            EXPECT_EQ(seat.GetAnchorY(), c.y) << odd;
        }
    }
}

TEST_F(PokerSeatTest, InitMakesListsAndMarkersOnlyForSeatedPlayers) {
    Human(0, M(100));
    Seat(1, PLAYER_EMPTY, "", M(0));
    PokerPlayer& human = Sit(0, 5);
    ASSERT_NE(human.GetHand(), nullptr);
    ASSERT_NE(human.GetHandSecondRow(), nullptr);
    for (int i = 0; i < PokerPlayer::MAX_TAGS; ++i) {
        ASSERT_NE(human.GetHighHandMarker(i), nullptr);
        ASSERT_NE(human.GetLowHandMarker(i), nullptr);
        EXPECT_TRUE(human.GetHighHandMarker(i)->IsHidden());
        EXPECT_EQ(human.GetHighHandMarker(i)->GetView(), PokerPlayer::kHandMarkerView);
        EXPECT_EQ(human.GetHighHandMarker(i)->GetPri(), PokerPlayer::kHandMarkerPriority);
    }
    for (int i = 0; i < PokerPlayer::MAX_HOLE_TAGS; ++i) {
        ASSERT_NE(human.GetHoleCardMarker(i), nullptr);
        EXPECT_EQ(human.GetHoleCardMarker(i)->GetView(), PokerPlayer::kHoleMarkerView);
        EXPECT_EQ(human.GetHoleCardMarker(i)->GetPri(), PokerPlayer::kHoleMarkerPriority);
    }
    EXPECT_EQ(human.GetHighHandMarker(PokerPlayer::MAX_TAGS), nullptr);
    EXPECT_EQ(human.GetHoleCardMarker(-1), nullptr);

    // Init(true) gives new lists and keeps the count of hands and the markers.
    human.RecordHandPlayed();
    human.RecordHandPlayed();
    zebView* marker = human.GetHighHandMarker(0);
    Deal(human, {C("As")});
    human.Init(true);
    EXPECT_EQ(human.GetHand()->Size(), 0);
    EXPECT_EQ(human.GetHandsPlayed(), 2);
    EXPECT_EQ(human.GetHighHandMarker(0), marker);
    // Init(false) starts the count again and keeps the markers it has.
    human.Init(false);
    EXPECT_EQ(human.GetHandsPlayed(), 0);
    EXPECT_EQ(human.GetHighHandMarker(0), marker);

    PokerPlayer& empty = Sit(1, 0);
    EXPECT_EQ(empty.GetHand(), nullptr);
    EXPECT_EQ(empty.GetHandSecondRow(), nullptr);
    EXPECT_EQ(empty.GetHighHandMarker(0), nullptr);

    // The widow gets lists but no markers.
    PokerPlayer& widow = Sit(-1, -1);
    EXPECT_NE(widow.GetHand(), nullptr);
    EXPECT_EQ(widow.GetHoleCardMarker(0), nullptr);
}

TEST_F(PokerSeatTest, BankMovesThroughTheCasinoPlayerAndBooksTheNetWin) {
    CasinoPlayer& p = Seat(1, PLAYER_AI, "Vic", M(500, 25));
    PokerPlayer& seat = Sit(1, 0);
    EXPECT_EQ(seat.GetBank(), 500);
    EXPECT_EQ(seat.IncreaseBank(120), 620);
    EXPECT_EQ(seat.DecreaseBank(20), 600);
    EXPECT_EQ(seat.GetNetWin(), 100);
    EXPECT_EQ(p.GetBankCents(), 25);
    // A change of nothing still answers the bank.
    EXPECT_EQ(seat.DecreaseBank(0), 600);
    seat.SetBank(42);
    EXPECT_EQ(p.GetBank(), M(42, 25));
    EXPECT_EQ(seat.GetNetWin(), 100);
    seat.ResetNetWin();
    EXPECT_EQ(seat.GetNetWin(), 0);
    EXPECT_EQ(seat.GetTournamentStash(), 0);
}

TEST_F(PokerSeatTest, AtTheBankCeilingTheNetWinBooksOnlyWhatTheBankTook) {
    CasinoPlayer& p = Seat(1, PLAYER_AI, "Vic", M(999999990));
    PokerPlayer& seat = Sit(1, 0);
    log.clear();
    EXPECT_EQ(seat.IncreaseBank(50), 1000000000);
    EXPECT_EQ(p.GetBankDollars(), 1000000000);
    EXPECT_EQ(seat.GetNetWin(), 10);
    bool logged = false;
    for (const std::string& line : log) logged |= line.find("casino: Vic's bank took $10 of $50") == 0;
    EXPECT_TRUE(logged);
    // Paying back out of a full bank books the whole debit.
    EXPECT_EQ(seat.DecreaseBank(30), 999999970);
    EXPECT_EQ(seat.GetNetWin(), -20);
}

TEST_F(PokerSeatTest, StoreNetWinWritesTheDollarsOfTheLastAndSessionNets) {
    CasinoPlayer& p = Seat(1, PLAYER_AI, "Vic", M(500));
    p.SetLastNet(M(7, 50));
    p.SetNet(M(40, 10));
    PokerPlayer& seat = Sit(1, 0);
    seat.IncreaseBank(25);
    seat.StoreNetWin();
    Money last, session;
    p.GetLastNet(last);
    p.GetNet(session);
    EXPECT_EQ(last, M(25, 50));
    EXPECT_EQ(session, M(65, 10));
}

// In a tournament the chips won are booked as the tournament's net: the
// session's money net stays as it was.
TEST_F(PokerSeatTest, StoreNetWinLeavesTournamentChipsOutOfTheSessionNet) {
    CasinoPlayer& p = Seat(1, PLAYER_AI, "Vic", M(500));
    p.SetNet(M(40, 10));
    table.inTournament = true;
    PokerPlayer& seat = Sit(1, 0);
    seat.IncreaseBank(355);
    seat.StoreNetWin();
    Money session;
    p.GetNet(session);
    EXPECT_EQ(session, M(40, 10));
    table.inTournament = false;
}

TEST_F(PokerSeatTest, CanAnteFromOneLowChip) {
    Seat(1, PLAYER_AI, "Vic", M(0));
    PokerPlayer& seat = Sit(1, 0);
    struct Case {
        int bank, lowChip;
        bool can;
    } cases[] = {{1, 1, true}, {0, 1, false}, {5, 5, true}, {4, 5, false}, {1000, 1, true}};
    for (const Case& c : cases) {
        seat.SetBank(c.bank);
        table.lowChip = c.lowChip;
        EXPECT_EQ(seat.CanAnte(), c.can) << c.bank << " / " << c.lowChip;
    }
}

TEST_F(PokerSeatTest, AnteByTypeAutoAnteAndDealer) {
    Human(0, M(0));
    Seat(1, PLAYER_AI, "Vic", M(0));
    Seat(2, PLAYER_EMPTY, "", M(0));
    PokerPlayer& human = Sit(0, 5);
    PokerPlayer& computer = Sit(1, 0);
    PokerPlayer& empty = Sit(2, 1);
    struct Case {
        PokerPlayer* seat;
        bool autoAnte, dealer;
        int bank;
        bool result;
        int status;
        bool cued;
        int current;  // the table's current player afterwards
    } cases[] = {
        // The human is asked: the table waits on him, out until he antes.
        {&human, false, false, 10, true, PokerSeatView::NOTPLAYING, false, 5},
        {&human, false, false, 0, false, PokerSeatView::NOTPLAYING, true, 3},
        {&human, true, false, 10, true, PokerSeatView::ACTIVE, true, 3},
        {&human, false, true, 10, true, PokerSeatView::ACTIVE, true, 3},
        {&human, true, false, 0, false, PokerSeatView::NOTPLAYING, true, 3},
        {&computer, false, false, 1, true, PokerSeatView::ACTIVE, true, 3},
        {&computer, true, false, 0, false, PokerSeatView::NOTPLAYING, true, 3},
        {&empty, true, false, 100, false, PokerSeatView::NOTPLAYING, true, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seat->GetName());
        SCOPED_TRACE(c.bank);
        table.autoAnte = c.autoAnte;
        table.currentPlayer = 3;
        c.seat->SetImTheDealer(c.dealer);
        if (c.seat != &empty) c.seat->SetBank(c.bank);
        c.seat->SetPlayerStatus(PokerSeatView::FOLDED);
        NotedScript caller;
        EXPECT_EQ(c.seat->Ante(&caller), c.result);
        EXPECT_EQ(c.seat->GetPlayerStatus(), c.status);
        EXPECT_EQ(caller.cues, c.cued ? std::vector<int>{0} : std::vector<int>{});
        EXPECT_EQ(table.currentPlayer, c.current);
    }
}

// A seat the table or the shell cannot place answers nothing and writes nothing.
TEST_F(PokerSeatTest, BadSeatsAssertAnswerZeroAndWriteNothing) {
    Human(0, M(100));
    PokerPlayer& lost = Sit(9, 0);  // no shell player behind it
    lost.SetPlayerType(PokerSeatView::COMPUTER);
    log.clear();
    EXPECT_EQ(lost.IncreaseBank(50), 0);
    EXPECT_EQ(lost.DecreaseBank(50), 0);
    EXPECT_EQ(lost.GetBank(), 0);
    EXPECT_EQ(lost.GetNetWin(), 0);
    lost.StoreNetWin();
    EXPECT_FALSE(lost.TookALoan());
    EXPECT_STREQ(lost.GetName(), "");
    EXPECT_EQ(lost.GetCharacter(), nullptr);
    EXPECT_GE(Asserts(), 5);

    // A human off the table's seats is not made its current player.
    PokerPlayer& human = Sit(0, 5);
    human.SetSeatNumber(9);
    table.autoAnte = false;
    table.currentPlayer = 2;
    log.clear();
    NotedScript caller;
    EXPECT_FALSE(human.Ante(&caller));
    EXPECT_EQ(table.currentPlayer, 2);
    EXPECT_EQ(human.GetPlayerStatus(), PokerSeatView::NOTPLAYING);
    EXPECT_EQ(caller.cues, std::vector<int>{0});
    EXPECT_EQ(Asserts(), 1);
}

TEST_F(PokerSeatTest, LoanFlagComesFromTheCasinoBlock) {
    CasinoPlayer& p = Human(0, M(100));
    PokerPlayer& seat = Sit(0, 5);
    EXPECT_FALSE(seat.TookALoan());
    p.TakeOutALoan();
    EXPECT_TRUE(seat.TookALoan());
    EXPECT_TRUE(seat.IsHuman());
    EXPECT_TRUE(seat.IsInTheGame());
    EXPECT_STREQ(seat.GetName(), "Kim");
}

}  // namespace
