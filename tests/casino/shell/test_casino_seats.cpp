// The casino's seating rules and the services keyed by a person's name:
// playing alone, the tournament buy-in, one person in two seats, the money
// on the table when the characters go, the bank of someone not signed in
// (read and booked through his file only), and the chip stack beside each
// character.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "casino/money/ChipStack.h"
#include "casino/shell/CasinoShellSeam.h"
#include "casino_room_support.h"
#include "engine/core/zebView.h"
#include "platform/base/ByteReader.h"
#include "shell/profile/PlayerFile.h"
#include "shell/figures/Character.h"
#include "shell/figures/Plaque.h"

namespace {

// Exercises seating, bank and chip stack rules through the shell, with a test table that notes
// what the shell asks of it. A test usually enters the table, puts people in seats, sets the
// tournament words and then calls one shell service. Results are read from the seats, from the
// table's notes or from a fresh read of the player file, so that a change in memory and one on
// file can be told apart. The keno game opened for each test gives every profile a settings block
// in which a net can be followed.
constexpr int kSeatsTestKeno = 8;

// The test table with its money counted from the spots, its saved nets
// noted and a sign-in answer of its own.
class SeatsTestTable : public TestCasinoTable {
public:
    // Seats without betting spots leave the total as the caller set it; only seats below kBetSeats
    // reach the base table.
    void GetTotalBet(int seat, Money& total) override {
        if (seat >= 0 && seat < kBetSeats) TestCasinoTable::GetTotalBet(seat, total);
    }
    // The flag is noted before the base call because it holds only while bets are going back; by
    // the end of ClearCharacters it is 0 again and could not be checked.
    void ReturnBetsToPlayer(int seat) override {
        returnedWhileFlagged.push_back(epoProductShell->state.bReturningBets != 0);
        TestCasinoTable::ReturnBetsToPlayer(seat);
    }
    // Keeps the net as it stands at the moment of saving, so a test can see whether a loss was
    // booked before or after it. The middle value tells which of the two saves was called.
    void SaveRegularNet(int seat) override { saved.push_back({seat, false, GetPlayer(seat)->net}); }
    void SaveTournamentNet(int seat) override { saved.push_back({seat, true, GetPlayer(seat)->net}); }
    int RoomDontAddThisPlayerToLoginDialogList(Player*) override { return signInAnswer; }

    struct SavedNet {
        int seat;
        bool tournament;
        Money net;
    };
    std::vector<SavedNet> saved;
    std::vector<bool> returnedWhileFlagged;
    // With -1 the room has no opinion and the shell's own rule decides; 0 lists the player and 1
    // leaves him out.
    int signInAnswer = -1;
};

class CasinoSeatsTest : public CasinoRoomFixture {
protected:
    // Opened before the test body runs, so the game is there when the first profile is made and
    // SetKenoNet finds a block to write to.
    CasinoSeatsTest() { keno = &h.OpenGame(kSeatsTestKeno, "Test Keno"); }

    // The tests that call FillGameSeats themselves pass false and so skip Init. The table is also
    // kept in seats for the fixture.
    SeatsTestTable& EnterSeatsTable(bool init = true) {
        seats = &MakeTable<SeatsTestTable>();
        if (init) seats->Init();
        return *seats;
    }

    // Writes a profile of that name and bank to a new player file; its name.
    std::string SaveProfile(const char* name, Money bank, Money kenoNet = Money{0, 0}) {
        std::unique_ptr<Player> made(Shell().MakeProductPlayer());
        auto* p = dynamic_cast<CasinoPlayer*>(made.get());
        p->Init(-1, PLAYER_HUMAN_SHADOW);
        p->SetName(name);
        p->GetCasinoSettings().SetBank(bank);
        // Both bank and net have to be set before the save, since the profile is gone when this
        // method returns and only the file remains.
        SetKenoNet(*p, kenoNet);
        EXPECT_TRUE(p->SaveAsNewPlayerFile());
        // Returned as a string of its own, so the name outlives the profile it came from.
        return p->GetFileName();
    }
    // Returns nothing because ASSERT_NE needs a void function. A failure there leaves only this
    // helper, and the caller goes on.
    static void SetKenoNet(Player& p, Money net) {
        char* block = p.GetGameSpecificSettings(kSeatsTestKeno);
        ASSERT_NE(block, nullptr);
        // Dollars and then cents, four bytes each with the highest byte first, which is the order
        // ReadProfile reads them in. A net of $40.00 becomes 0, 0, 0, 40, 0, 0, 0, 0.
        const uint8_t bytes[8] = {static_cast<uint8_t>(net.dollars >> 24), static_cast<uint8_t>(net.dollars >> 16),
                                  static_cast<uint8_t>(net.dollars >> 8),  static_cast<uint8_t>(net.dollars),
                                  static_cast<uint8_t>(net.cents >> 24),   static_cast<uint8_t>(net.cents >> 16),
                                  static_cast<uint8_t>(net.cents >> 8),    static_cast<uint8_t>(net.cents)};
        std::memcpy(block, bytes, sizeof bytes);
    }
    // The bank and keno net a fresh read of the file gives.
    struct OnFile {
        Money bank;
        Money kenoNet;
    };
    // Loads into a new player object, so the answer comes from the file and not from someone
    // seated under the same name.
    OnFile ReadProfile(const std::string& file) {
        std::unique_ptr<Player> made(Shell().MakeProductPlayer());
        auto* p = dynamic_cast<CasinoPlayer*>(made.get());
        EXPECT_TRUE(p->LoadSettingsFromFile(file.c_str(), PlayerLoadMode::InMemoryOnly));
        // A size of zero or less becomes an empty range; cast directly, a negative one would turn
        // into a huge size_t.
        const int size = p->GetGameSpecificSettingsSize(kSeatsTestKeno);
        ByteReader in(p->GetGameSpecificSettings(kSeatsTestKeno), size > 0 ? static_cast<size_t>(size) : 0,
                      ByteOrder::Big);
        const Money net = ReadMoney(in);
        return OnFile{p->GetBank(), net};
    }
    static std::vector<uint8_t> FileBytes(const std::string& file) {
        std::vector<uint8_t> bytes;
        EXPECT_TRUE(ReadPlayerFileBytes(file.c_str(), kMaxPlayerFileBytes, bytes));
        return bytes;
    }
    // Works on whoever sits in seat 0, so the host has to be seated first. The setting says the
    // opposite of alone, hence the negation.
    void SetHostAlone(bool alone, int preferred) {
        GetPlayer(0)->GetCasinoSettings().SetPlaysWithOthers(!alone);
        Shell().GetPlayer(0)->GetCommonSettings().preferredNumPlayers[kTableGame] = static_cast<int8_t>(preferred);
    }
    // Asks for a human as well as the name, so a computer player with the same name does not
    // count. A missing player gives false.
    bool Seated(int seat, const char* name) {
        Player* p = Shell().GetPlayer(seat);
        return p && p->IsHuman() && std::strcmp(p->GetName(), name) == 0;
    }

    OpenTestGameEntry* keno = nullptr;
    SeatsTestTable* seats = nullptr;
};

// ---- Filling the seats ---------------------------------------------------------------------

TEST_F(CasinoSeatsTest, PlayingAloneGivesOpenSeatsUpToThePreferredCount) {
    h.OpenGame(kTableGame, "Test Table").aiSeats = 1;
    struct Case {
        bool alone;
        int preferred;
        int computerSeat;  // -1: none in the way
        int filled;
        bool openSeats;  // seats 1 to 3 empty with a figure; else computer players
    };
    const Case cases[] = {
        {true, 4, -1, 4, true},
        {true, 2, -1, 2, true},
        // A computer player in the way ends the filling where it stands.
        {true, 4, 2, 2, true},
        {false, 4, -1, 4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "alone " << c.alone << " preferred " << c.preferred);
        EnterSeatsTable(false);
        Human(0, "Host", 5000);
        for (int i = 1; i < 4; ++i) Empty(i);
        if (c.computerSeat >= 0) Computer(c.computerSeat, static_cast<CIDEnum>(19), 5000);
        SetHostAlone(c.alone, c.preferred);
        EXPECT_EQ(Shell().FillGameSeats(), c.filled);
        EXPECT_TRUE(Seated(0, "Host"));
        // Seat 0 is the host, so the seats given by the filling begin at 1. An open seat is empty
        // but still has a figure, which is what sets it apart from the seats beyond the count.
        for (int i = 1; i < c.filled; ++i) {
            Player* p = Shell().GetPlayer(i);
            EXPECT_EQ(p->IsEmpty(), c.openSeats) << "seat " << i;
            EXPECT_NE(p->GetCharacter(), nullptr) << "seat " << i;
        }
        // Left out when a computer player was put in the way, because he sits beyond the count.
        // When not alone all four seats are filled.
        if (c.alone && c.computerSeat < 0) {
            for (int i = c.filled; i < 4; ++i) EXPECT_EQ(Shell().GetPlayer(i)->GetCharacter(), nullptr);
        }
        // Takes the figures down between cases. The second case fills only two seats and expects
        // none in seats 2 and 3, where the first case had put some.
        Shell().ClearCharacters();
    }
}

TEST_F(CasinoSeatsTest, AloneTheHumansBeyondTheGamesMostStandUp) {
    EnterSeatsTable(false);
    Human(0, "Host", 5000);
    Human(1, "Bob", 5000);
    Human(2, "Cy", 5000);
    SetHostAlone(true, 1);
    // The test game takes up to four humans: all stay, no seat is added.
    EXPECT_EQ(Shell().FillGameSeats(), 3);
    EXPECT_TRUE(Seated(1, "Bob"));
    EXPECT_TRUE(Seated(2, "Cy"));
    EXPECT_TRUE(Shell().GetPlayer(3)->IsEmpty());
}

TEST_F(CasinoSeatsTest, EnteringATournamentSeatsOnlyThoseWhoCanPayTheBuyIn) {
    EnterSeatsTable(false);
    Words().bEnteringTournament = 1;
    Words().tournamentBuyIn = 1000;
    // Far below the buy-in of 1000, so only his being the host can keep him seated.
    Human(0, "Host", 10);
    // One cent short of the buy-in. Cy below has exactly 1000 and stays, so the bank must be at
    // least the buy-in.
    Human(1, "Bob", 999).GetCasinoSettings().SetBank(Money{999, 99});
    Human(2, "Cy", 1000);
    Empty(3);
    Shell().FillGameSeats();
    EXPECT_TRUE(Seated(0, "Host")) << "the host is never dropped";
    EXPECT_TRUE(Shell().GetPlayer(1)->IsEmpty());
    EXPECT_TRUE(Seated(2, "Cy"));
    Words().bEnteringTournament = 0;
}

TEST_F(CasinoSeatsTest, OnlyAHumanOfTheSameNameMakesASecondSeatGoWhenEntering) {
    EnterSeatsTable(false);
    Human(0, "Cy", 2000);
    Computer(1, static_cast<CIDEnum>(19), 5000);
    // Taken from the seated computer player so that the human in seat 3 can bear exactly the same
    // name. An empty name would prove nothing, hence the check that follows.
    const std::string aiName = Shell().GetPlayer(1)->GetName();
    ASSERT_FALSE(aiName.empty());
    Human(2, "Cy", 2000);
    Human(3, aiName.c_str(), 5000);
    Words().bEnteringTournament = 1;
    // Everyone here has at least 2000, so a seat can only be lost over the name and not over the
    // money.
    Words().tournamentBuyIn = 1000;
    Shell().FillGameSeats();
    EXPECT_TRUE(Seated(0, "Cy"));
    EXPECT_TRUE(Shell().GetPlayer(2)->IsEmpty()) << "Cy sits in seat 0 already";
    EXPECT_TRUE(Seated(3, aiName.c_str())) << "a computer player of the name is no reason";

    // The characters going empty him: that comparison ignores the type.
    Words().bEnteringTournament = 0;
    Shell().ClearCharacters();
    EXPECT_TRUE(Seated(0, "Cy"));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Seated(i, aiName.c_str())) << "seat " << i;
}

// ---- One person in two seats -------------------------------------------------------------------

TEST_F(CasinoSeatsTest, OnePersonInTwoSeatsSharesOneBankUntilTheCharactersGo) {
    EnterSeatsTable();
    Human(0, "Host", 5000);
    Human(2, "Host", 5000);
    Empty(1);
    Empty(3);
    EXPECT_EQ(Shell().GetNumberOfSeatsPlayerIsIn(0), 2);
    EXPECT_EQ(Shell().GetNumberOfSeatsPlayerIsIn(2), 2);
    // Seat 3 is empty too, but empty seats are not counted together, so the answer is 1.
    EXPECT_EQ(Shell().GetNumberOfSeatsPlayerIsIn(1), 1);
    // A seat number below 0 or at the maximum is out of range and gives 0.
    EXPECT_EQ(Shell().GetNumberOfSeatsPlayerIsIn(-1), 0);
    EXPECT_EQ(Shell().GetNumberOfSeatsPlayerIsIn(Shell().GetMaxPlayersInAnyGame()), 0);

    // Paid in through seat 2 and seen in seat 0 as well: 5000 and 250 make 5250 in both.
    GetPlayer(2)->AddToBank(Money{250, 0});
    EXPECT_EQ(Bank(0), 5250);
    EXPECT_EQ(Bank(2), 5250);

    Shell().ClearCharacters();
    EXPECT_TRUE(Seated(0, "Host"));
    for (int i = 1; i < 4; ++i) EXPECT_FALSE(Seated(i, "Host")) << "seat " << i;
    // The second seat is gone and the shared bank has been neither doubled nor set back.
    EXPECT_EQ(Bank(0), 5250);
}

// ---- Money on the table when the characters go ----------------------------------------------

TEST_F(CasinoSeatsTest, LeavingTheTableReturnsOrLosesTheMoneyOnIt) {
    struct Case {
        const char* what;
        bool preGame;
        int decidedBack;  // -1: the round is not decided
        bool tournament;
        int bank;
        int net;
    };
    // Bob has 1000 in the bank and 30 + 20 = 50 on the table. Before the deal the 50 goes back,
    // giving 1050 and no net. In mid-hand it is lost, giving 1000 and -50. Decided with 80 coming
    // back, the bank is 1080 and the net 80 - 50 = 30.
    const Case cases[] = {
        {"before the deal", true, -1, false, 1050, 0},
        {"in the middle of a hand", false, -1, false, 1000, -50},
        {"in a tournament hand", false, -1, true, 1000, -50},
        {"decided and won, not yet paid", false, 80, false, 1080, 30},
        {"decided and lost", false, 0, false, 1000, -50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A table for each case, so the seats and nets it has noted belong to this case alone.
        SeatsTestTable& t = EnterSeatsTable();
        Human(0, "Host", 5000);
        Human(1, "Bob", 1000);
        Empty(2);
        Empty(3);
        t.preGame = c.preGame;
        Words().bInTournament = c.tournament ? 1 : 0;
        // Left unset for -1, so the table reports no decision; a decided 0 is different and means
        // that nothing comes back.
        if (c.decidedBack >= 0) t.decidedBack[1] = Money{c.decidedBack, 0};
        t.bets.Put(1, 0, Money{30, 0});
        t.bets.Put(1, 2, Money{20, 0});

        Shell().ClearCharacters();
        ASSERT_TRUE(Seated(1, "Bob"));
        EXPECT_EQ(Bank(1), c.bank);
        EXPECT_EQ(GetPlayer(1)->net, (Money{c.net, 0}));
        EXPECT_EQ(Words().bReturningBets, 0);
        if (c.preGame) {
            // The host is asked too although he has no bet, while the empty seats 2 and 3 are
            // passed over.
            EXPECT_EQ(t.returnedSeats, (std::vector<int>{0, 1}));
            for (bool flagged : t.returnedWhileFlagged) EXPECT_TRUE(flagged);
        } else {
            EXPECT_TRUE(t.returnedSeats.empty());
        }
        // One save for each of the two humans, in seat order, so Bob's is the second. The size has
        // to hold before the entries are read.
        ASSERT_EQ(t.saved.size(), 2u);
        EXPECT_EQ(t.saved[1].seat, 1);
        EXPECT_EQ(t.saved[1].tournament, c.tournament);
        EXPECT_EQ(t.saved[1].net, (Money{c.net, 0})) << "the result is kept after the loss is booked";
        Words().bInTournament = 0;
    }
}

// ---- Sign-in -----------------------------------------------------------------------------------

TEST_F(CasinoSeatsTest, TheSignInListFollowsTheBuyInOrTheRoom) {
    SeatsTestTable& t = EnterSeatsTable();
    Human(0, "Host", 5000);
    std::unique_ptr<Player> made(Shell().MakeProductPlayer());
    auto* candidate = dynamic_cast<CasinoPlayer*>(made.get());
    candidate->Init(-1, PLAYER_HUMAN_SHADOW);
    struct Case {
        const char* name;
        int bank;
        bool entering;
        int roomAnswer;
        bool leftOut;
    };
    // While entering a tournament the buy-in and the name decide, and the room's answer changes
    // nothing. Otherwise an answer of 0 lists the player and 1 leaves him out, whatever his name
    // or bank; only -1 falls back to the shell's check for someone already signed in.
    const Case cases[] = {
        {"Ann", 999, true, 0, true},      // below the buy-in
        {"Ann", 1000, true, 1, false},    // the room is not asked in a tournament
        {"Host", 5000, true, 0, true},    // already signed in
        {"Ann", 10, false, 0, false},
        {"Host", 5000, false, 0, false},  // the room lists him anyway
        {"Ann", 10, false, 1, true},
        {"Host", 5000, false, -1, true},  // the shell's rule
        {"Ann", 10, false, -1, false},
    };
    Words().tournamentBuyIn = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " $" << c.bank << " entering " << c.entering << " room "
                                        << c.roomAnswer);
        candidate->SetName(c.name);
        candidate->GetCasinoSettings().SetBank(Money{c.bank, 0});
        Words().bEnteringTournament = c.entering ? 1 : 0;
        t.signInAnswer = c.roomAnswer;
        EXPECT_EQ(Shell().DontAddThisPlayerToLoginDialogList(candidate), c.leftOut);
        // Adding and deleting players is barred exactly while a tournament is being entered.
        EXPECT_EQ(Shell().DontAllowAddDeletePlayersInSignInDialog(), c.entering);
    }
    Words().bEnteringTournament = 0;
}

// ---- Services by file and name -------------------------------------------------------------------

TEST_F(CasinoSeatsTest, TheCurrentGamesNetsComeFromTheSeatWithTheFile) {
    EnterSeatsTable();
    Human(0, "Host", 5000);
    CasinoPlayer& bob = Human(1, "Bob", 1000);
    ASSERT_TRUE(bob.SaveAsNewPlayerFile());
    Computer(2, static_cast<CIDEnum>(20), 5000);
    // Set after the save, so the file does not have these nets and they can only come from the
    // seat.
    bob.net = Money{-25, 50};
    bob.tournamentNet = Money{300, 0};

    std::unique_ptr<Player> made(Shell().MakeProductPlayer());
    ASSERT_TRUE(made->LoadSettingsFromFile(bob.GetFileName(), PlayerLoadMode::InMemoryOnly));
    // Odd starting amounts, so a call that writes nothing would show.
    Money net{1, 1}, tournamentNet{1, 1};
    Shell().GetPlayerCurrentGameStats(made.get(), net, tournamentNet);
    EXPECT_EQ(net, (Money{-25, 50}));
    EXPECT_EQ(tournamentNet, (Money{300, 0}));
    EXPECT_EQ(Shell().GetPlayerWithFilename(bob.GetFileName()), &bob);
    // A computer player has no file; an empty name finds nobody.
    EXPECT_EQ(Shell().GetPlayerWithFilename(""), nullptr);

    // Set up anew, the profile matches no seat, and both amounts must become zero instead of
    // keeping the last answer.
    made->Init(-1, PLAYER_HUMAN_SHADOW);
    Shell().GetPlayerCurrentGameStats(made.get(), net, tournamentNet);
    EXPECT_EQ(net, (Money{0, 0}));
    EXPECT_EQ(tournamentNet, (Money{0, 0}));
}

TEST_F(CasinoSeatsTest, TheBankOfSomeoneNotSignedInIsBookedInHisFileOnly) {
    EnterSeatsTable();
    Human(0, "Host", 5000);
    const std::string dora = SaveProfile("Dora", Money{100, 25}, Money{40, 0});
    const std::string eve = SaveProfile("Eve", Money{700, 0});
    // Kept to show at the end that saving Dora's bank leaves another profile's file the same byte
    // for byte.
    const std::vector<uint8_t> eveBefore = FileBytes(eve);

    struct Case {
        Money bank;
        int kenoNet;  // after the change, whole dollars
    };
    // The net moves by the change of whole dollars; cents never count.
    const Case cases[] = {
        {Money{89, 50}, 29},   // 100 -> 89: -11
        {Money{120, 99}, 60},  // 89 -> 120: +31
        {Money{120, 1}, 60},
    };
    // The cases build on one another, so their order counts. The net starts at 40 and goes to 40 -
    // 11 = 29, then 29 + 31 = 60, and stays there when only the cents change.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank.dollars);
        EXPECT_TRUE(Shell().SaveHumanBank("Dora", c.bank));
        const OnFile read = ReadProfile(dora);
        EXPECT_EQ(read.bank, c.bank);
        EXPECT_EQ(read.kenoNet, (Money{c.kenoNet, 0}));
        Money bank{0, 0};
        EXPECT_TRUE(Shell().GetBankForThisHumanPlayer("Dora", bank));
        EXPECT_EQ(bank, c.bank);
    }
    EXPECT_EQ(FileBytes(eve), eveBefore);
    EXPECT_EQ(Bank(0), 5000);
    EXPECT_FALSE(Shell().IsHumanSignedIn("Dora"));
}

TEST_F(CasinoSeatsTest, TheBankOfSomeoneSeatedIsHisSeatsAndSavedAtOnce) {
    EnterSeatsTable();
    Human(0, "Host", 5000);
    CasinoPlayer& bob = Human(1, "Bob", 1000);
    ASSERT_TRUE(bob.SaveAsNewPlayerFile());
    const std::string file = bob.GetFileName();
    // An older copy of him on file does not count while he sits.
    Money bank{0, 0};
    EXPECT_TRUE(Shell().GetBankForThisHumanPlayer("Bob", bank));
    EXPECT_EQ(bank, (Money{1000, 0}));

    EXPECT_TRUE(Shell().SaveHumanBank("Bob", Money{990, 0}));
    EXPECT_EQ(Bank(1), 990);
    const OnFile read = ReadProfile(file);
    EXPECT_EQ(read.bank, (Money{990, 0}));
    // The bank fell from 1000 to 990, so the net went from 0 to -10, and both are in the file
    // without a further save.
    EXPECT_EQ(read.kenoNet, (Money{-10, 0}));
}

TEST_F(CasinoSeatsTest, AFileThatCannotBeReadWholeChangesNothing) {
    EnterSeatsTable();
    Human(0, "Host", 5000);
    const std::string file = SaveProfile("Fay", Money{300, 0});
    std::vector<uint8_t> whole = FileBytes(file);
    std::unique_ptr<Player> made(Shell().MakeProductPlayer());
    ASSERT_TRUE(made->LoadSettingsFromFile(file.c_str(), PlayerLoadMode::InMemoryOnly));
    // Copies of the blocks of a good file, from which files with one block of the wrong size can
    // be encoded below.
    const std::vector<uint8_t> product(made->GetProductSpecificSettings(),
                                       made->GetProductSpecificSettings() + made->GetProductSpecificSettingsSize());
    std::vector<std::vector<uint8_t>> games;
    for (int g = 0; g < Shell().GetNumberOfGames(); ++g) {
        const char* b = made->GetGameSpecificSettings(g);
        games.emplace_back(b, b + made->GetGameSpecificSettingsSize(g));
    }

    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool bankReads;
    };
    std::vector<uint8_t> staleGame;
    {
        auto changed = games;
        // Only the first game's block grows by four bytes; the casino block with the bank stays as
        // it was.
        changed[0].resize(changed[0].size() + 4);
        staleGame = EncodePlayerFile(made->GetCommonSettings(), product, changed);
    }
    std::vector<uint8_t> shortCasino = EncodePlayerFile(
        made->GetCommonSettings(), std::vector<uint8_t>(product.begin(), product.begin() + 100), games);
    // The last three bytes are missing, which still leaves the bank readable.
    std::vector<uint8_t> cut(whole.begin(), whole.end() - 3);
    const Case cases[] = {
        // A game block of another size: read as it is, never repaired.
        {"a stale game block", staleGame, true},
        {"a file cut short", cut, true},
        {"a casino block of another size", shortCasino, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(WritePlayerFileBytes(file.c_str(), c.bytes));
        // An amount that is not in the file: if the read fails it must still be there untouched.
        Money bank{7, 7};
        EXPECT_EQ(Shell().GetBankForThisHumanPlayer("Fay", bank), c.bankReads);
        EXPECT_EQ(bank, (c.bankReads ? Money{300, 0} : Money{7, 7}));
        // Saving is refused in all three cases, even where the bank could be read, and the file
        // must keep its bytes.
        EXPECT_FALSE(Shell().SaveHumanBank("Fay", Money{5, 0}));
        EXPECT_EQ(FileBytes(file), c.bytes);
    }
    Money bank{7, 7};
    EXPECT_FALSE(Shell().GetBankForThisHumanPlayer("Nobody", bank));
    EXPECT_FALSE(Shell().SaveHumanBank("Nobody", Money{5, 0}));
    EXPECT_EQ(bank, (Money{7, 7}));
}

// ---- The chip stack beside each character -----------------------------------------------------

TEST_F(CasinoSeatsTest, TheChipStackStandsBesideTheCharacter) {
    EnterSeatsTable();
    Human(0, "Host", 5000);
    CasinoPlayer& bob = Human(1, "Bob", 5000);
    // A stack is placed by the seat's figure, so Bob needs one before any chips are shown.
    bob.InitCharacter(NOBODY, nullptr, true, true, true);
    Character* figure = bob.GetCharacter();
    ASSERT_NE(figure, nullptr);
    figure->Posn(220, 140);
    // Read back from the figure, because the chips are placed relative to where it stands.
    const int x = figure->GetX();
    const int y = figure->GetY();
    CasinoShellSeam& seam = *Shell().Seam();

    bob.ShowChips(Money{1234, 0}, false);
    // 1,000, 100, 100, 25, 5 and four ones from the bottom up.
    const int denominations[] = {9, 11, 11, 13, 15, 16, 16, 16, 16};
    for (int k = 0; k < 9; ++k) {
        SCOPED_TRACE(k);
        zebView* v = seam.BetChipView(1, k);
        ASSERT_NE(v, nullptr);
        EXPECT_EQ(v->GetView(), kChipView);
        EXPECT_EQ(v->GetX(), x + 75);
        // Each chip lies two rows higher than the one under it: the first at y + 81, the ninth at
        // y + 81 - 16 = y + 65.
        EXPECT_EQ(v->GetY(), y + 81 - 2 * k);
        // Rising one a chip, above the seat's name plate.
        EXPECT_EQ(v->GetPri(), seam.BetChipView(1, 0)->GetPri() + k);
        EXPECT_GT(v->GetPri(), figure->GetPlaque()->GetPri() + 5);
        EXPECT_TRUE(v->IsNotHidden());
        const int d = denominations[k];
        if (d == 16) {
            EXPECT_EQ(v->GetCel(), 0);
        } else {
            // Three cels belong to each of these denominations and any of them will do: 9 allows
            // 19 to 21, and 15 allows 1 to 3. Denomination 16 has the single cel 0.
            EXPECT_GE(v->GetCel(), 46 - 3 * d);
            EXPECT_LE(v->GetCel(), 48 - 3 * d);
        }
    }
    EXPECT_EQ(seam.BetChipView(1, 9), nullptr);

    // A new amount replaces the stack; the most a stack shows is 30 chips.
    bob.ShowChips(Money{99999999, 0}, false);
    for (int k = 0; k < kMaxChipsInStack; ++k) EXPECT_NE(seam.BetChipView(1, k), nullptr) << k;
    EXPECT_EQ(seam.BetChipView(1, 0)->GetCel(), 32) << "a $10,000,000 chip";
    // Skipping leaves the stack as it is; nothing to show clears it.
    bob.ShowChips(Money{5, 0}, true);
    // The thirtieth chip is still there. Had the $5 been shown, the tall stack would have been
    // replaced by a much shorter one.
    EXPECT_NE(seam.BetChipView(1, 29), nullptr);
    bob.ShowChips(Money{0, 0}, false);
    EXPECT_EQ(seam.BetChipView(1, 0), nullptr);

    bob.ShowChips(Money{1234, 0}, false);
    bob.ClearChipsBet();
    for (int k = 0; k < kMaxChipsInStack; ++k) EXPECT_EQ(seam.BetChipView(1, k), nullptr) << k;

    // The characters going take the stacks along.
    bob.ShowChips(Money{60, 0}, false);
    ASSERT_NE(seam.BetChipView(1, 0), nullptr);
    Shell().ClearCharacters();
    EXPECT_EQ(seam.BetChipView(1, 0), nullptr);
}

TEST_F(CasinoSeatsTest, TheStacksGoWithTheRoomAndNeedAFigure) {
    h.EnterRoom(kTableGame);
    CasinoPlayer& host = *GetPlayer(0);
    host.InitCharacter(NOBODY, nullptr, true, true, true);
    host.ShowChips(Money{77, 0}, false);
    // Makes sure that there was a stack, so finding none after the change of room means it was
    // taken away.
    ASSERT_NE(Shell().Seam()->BetChipView(0, 0), nullptr);
    h.EnterRoom(CasinoShell::kMainNavigationRoom);
    EXPECT_EQ(Shell().Seam()->BetChipView(0, 0), nullptr);
    // A seat without a figure shows no stack.
    host.DeleteCharacter();
    host.ShowChips(Money{77, 0}, false);
    EXPECT_EQ(Shell().Seam()->BetChipView(0, 0), nullptr);
}

// ---- Shutting down ---------------------------------------------------------------------------------

TEST_F(CasinoSeatsTest, MoneySetAsideForATournamentIsBackInTheFileWhenTheProgramEnds) {
    EnterSeatsTable();
    CasinoPlayer& host = Human(0, "Host", 1000);
    // The file is written with 1000 in the bank, before anything is set aside, so the rest can
    // only get there during the shutdown.
    ASSERT_TRUE(host.SaveAsNewPlayerFile());
    const std::string file = host.GetFileName();
    // No room is left to hand it back.
    LeaveTable();
    host.tournamentSetAside = Money{4000, 0};
    Shell().PrepareForDeletion();
    // The 1000 in the bank and the 4000 set aside make 5000, read from the file and not from the
    // seat.
    EXPECT_EQ(ReadProfile(file).bank, (Money{5000, 0}));
}

}  // namespace
