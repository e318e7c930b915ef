// The poker room on the stand-in hands: the hands go round without end and
// keep every chip; the human's chips in the pot are money on the table.

#include <gtest/gtest.h>

#include "PokerRoomTestSupport.h"
#include "poker/table/room/PokerGameSettings.h"
#include "shell/Player.h"
#include "engine/text/zebStrings.h"
#include "platform/app/Application.h"
#include "platform/app/VWindow.h"

namespace {

class PokerRoomTest : public PokerRoomFixture {};

// Each family's table plays hand after hand without stalling: nobody is
// asked anything, and a chip only moves between a bank and the pot. (The
// slow tests play 200.)
TEST_F(PokerRoomTest, HandsOfEachFamilyNeverStallAndKeepEveryChip) {
    for (int master : {0, 3, 5}) {
        SCOPED_TRACE(master);
        bool kept = false;
        EXPECT_TRUE(PlayHands(master, 8, kept));
        EXPECT_TRUE(kept);
    }
}

// While the hand is undecided the human's chips in the pot are reported as
// his stake, and the shell records them in his profile; once the pot is
// paid nothing is.
TEST_F(PokerRoomTest, TheHumansChipsInThePotAreMoneyOnTheTable) {
    Enter();
    const int humanSeat = PokerGame::kHumanSeat;
    ASSERT_TRUE(h.RunUntil([&] { return Table().GetUnsettledChips(humanSeat) >= 10; }, 3000));
    Money stake;
    roomPoker->GetTotalBet(0, stake);
    EXPECT_EQ(stake, (Money{static_cast<int32_t>(Table().GetUnsettledChips(humanSeat)), 0}));
    for (int seat : {1, 5, 7}) {
        Money other;
        roomPoker->GetTotalBet(seat, other);
        EXPECT_EQ(other.dollars, Table().GetUnsettledChips(PokerRoom::PokerSeatOfRoomSeat(seat))) << seat;
    }
    h.RunTicks(1);
    EXPECT_EQ(Host()->GetTableStake().room, kPoker);
    EXPECT_GT(Host()->GetTableStake().dollars, 0);

    // Between betting rounds (the flop on its way) the chips are still his.
    ASSERT_TRUE(h.RunUntil([&] { return !Table().GetPot().IsBettingRoundInProgress() && Table().GetUnsettledChips(humanSeat) > 10; }, 3000));
    ASSERT_FALSE(Table().IsPotPaid());
    roomPoker->GetTotalBet(0, stake);
    EXPECT_EQ(stake.dollars, Table().GetUnsettledChips(humanSeat));
    EXPECT_GT(stake.dollars, 10);

    ASSERT_TRUE(h.RunUntil([&] { return Table().IsPotPaid(); }, 3000));
    roomPoker->GetTotalBet(0, stake);
    EXPECT_EQ(stake, (Money{0, 0}));
    h.RunTicks(1);
    EXPECT_FALSE(Host()->GetTableStake().Any());
    Money outside;
    roomPoker->GetTotalBet(9, outside);
    EXPECT_EQ(outside, (Money{0, 0}));
}

// The regular table's limits come from the chosen minimum; a tournament's
// from its buy-in (draw and lowball at double, or 250/500 at $5,000).
TEST_F(PokerRoomTest, TableLimitsAndStartingBanks) {
    Enter();
    const struct {
        int entering, buyIn, master, minimum;
        int wantMin, wantMax;
    } cases[] = {
        {0, 0, 0, 25, 25, 50},         {0, 0, 5, 1000, 1000, 2000},  {1, 1000, 0, 5, 25, 50},
        {1, 5000, 3, 5, 100, 200},     {1, 25000, 0, 5, 500, 1000},  {1, 100000, 0, 5, 2500, 5000},
        {1, 500000, 0, 5, 10000, 20000}, {1, 1234, 0, 5, 0, 0},      {1, 5000, 5, 5, 250, 500},
        {1, 25000, 6, 5, 1000, 2000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.buyIn);
        h.Shell().state.bEnteringTournament = c.entering;
        h.Shell().state.tournamentBuyIn = c.buyIn;
        h.Shell().state.pokerGameType = c.master;
        h.Shell().state.tableMinimum = c.minimum;
        int min = -1, max = -1;
        roomPoker->GetTableLimits(&min, &max);
        EXPECT_EQ(min, c.wantMin);
        EXPECT_EQ(max, c.wantMax);
    }
    h.Shell().state.bEnteringTournament = 0;

    const struct {
        int minimum, bank;
    } banks[] = {{5, 1000}, {25, 5000}, {250, 25000}, {1000, 100000}, {10, 777}};
    for (const auto& b : banks) {
        SCOPED_TRACE(b.minimum);
        h.Shell().state.tableMinimum = b.minimum;
        CasinoPlayer* computer = ::GetPlayer(3);
        computer->SetBank(Money{777, 0});
        roomPoker->SetInitialBankForPlayer(computer);
        EXPECT_EQ(computer->GetBank(), (Money{b.bank, 0}));
        EXPECT_EQ(computer->startBank, computer->GetBank());
        EXPECT_EQ(computer->lowestBank, computer->GetBank());
        Host()->SetBank(Money{321, 0});
        roomPoker->SetInitialBankForPlayer(Host());
        EXPECT_EQ(Host()->GetBank(), (Money{321, 0}));
    }
}

// A seat's session net is added to the game-play net of its own poker
// block and saved.
TEST_F(PokerRoomTest, TheRegularNetIsSavedInTheSeatsBlock) {
    Enter();
    auto* block = reinterpret_cast<uint8_t*>(Host()->GetGameSpecificSettings(kPoker));
    PokerGameSettings s = ReadPokerBlock(block, kPokerBlockSize, {});
    s.gamePlayNet = Money{10, 50};
    WritePokerBlock(s, block);
    Host()->SetNet(Money{-3, -75});
    roomPoker->SaveRegularNet(0);
    EXPECT_EQ(ReadPokerBlock(block, kPokerBlockSize, {}).gamePlayNet, (Money{6, 75}));
    CasinoPlayer reread;
    ASSERT_TRUE(reread.LoadSettingsFromFile(Host()->GetFileName(), PlayerLoadMode::InMemoryOnly));
    const auto* saved = reinterpret_cast<const uint8_t*>(reread.GetGameSpecificSettings(kPoker));
    EXPECT_EQ(ReadPokerBlock(saved, kPokerBlockSize, {}).gamePlayNet, (Money{6, 75}));
}

// The window's title names the game at the table, and a tournament while
// one runs; the lobby's title names none.
TEST_F(PokerRoomTest, TheWindowTitleNamesTheGame) {
    ASSERT_NE(pApp, nullptr);
    ASSERT_NE(pApp->mainWindow, nullptr);
    auto title = [] { return std::string(pApp->mainWindow->GetTitle() ? pApp->mainWindow->GetTitle() : ""); };
    h.Shell().state.pokerGameType = 3;
    Enter();
    EXPECT_NE(title().find(GSS("SID_POKER_7CARDSTUD")), std::string::npos) << title();
    h.EnterRoom(CasinoShell::kMainNavigationRoom);
    h.RunTicks(2);
    EXPECT_EQ(title().find(GSS("SID_POKER_7CARDSTUD")), std::string::npos) << title();
}

// Room seats and poker seats: the human in room seat 0 is poker seat 5.
TEST_F(PokerRoomTest, RoomSeatsMapToPokerSeats) {
    const int pokerOfRoom[8] = {5, 0, 1, 2, 3, 4, 6, 7};
    for (int room = 0; room < 8; ++room) {
        EXPECT_EQ(PokerRoom::PokerSeatOfRoomSeat(room), pokerOfRoom[room]);
        EXPECT_EQ(PokerRoom::RoomSeatOfPokerSeat(pokerOfRoom[room]), room);
    }
    EXPECT_EQ(PokerRoom::PokerSeatOfRoomSeat(8), -1);
    EXPECT_EQ(PokerRoom::RoomSeatOfPokerSeat(-1), -1);
}

}  // namespace
