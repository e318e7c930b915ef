// Who sits at a casino table: money on the table when the line-up changes,
// copies of seats, the sign-in check of a tournament, plaque clicks and
// leaving a game under way.

#include <cstring>
#include <fstream>
#include <iterator>

#include "casino_room_support.h"
#include "engine/core/zebEvent.h"
#include "engine/text/zebStrings.h"
#include "platform/base/SysInfo.h"
#include "shell/TextFormat.h"
#include "shell/figures/Character.h"
#include "shell/login/LoginDialog.h"

class CasinoRoomSeats : public CasinoRoomFixture {};

TEST_F(CasinoRoomSeats, EverySpotGoesBackToItsOwnerOnceAndALockedOneStays) {
    CasinoPlayer& host = Human(0, "Host", 1000);
    Computer(1, static_cast<CIDEnum>(20), 500);
    TestCasinoTable& t = EnterTable();
    GetPlayer(1)->GetCasinoSettings().SetBank(Money{500, 0});
    t.bets.Put(0, 0, Money{25, 0});
    t.bets.Put(0, 3, Money{5, 50});
    t.bets.Put(1, 1, Money{100, 0});
    t.bets.Put(1, 2, Money{40, 0});
    t.lockedSeat = 1;  // a bet that may no longer be taken back
    t.lockedSpot = 2;

    EXPECT_EQ(t.ReturnBetsOnTable(t.bets, 0), (Money{30, 50}));
    EXPECT_EQ(t.ReturnBetsOnTable(t.bets, 1), (Money{100, 0}));
    // A second call finds nothing left to give.
    EXPECT_EQ(t.ReturnBetsOnTable(t.bets, 0), (Money{0, 0}));
    EXPECT_EQ(t.ReturnBetsOnTable(t.bets, 1), (Money{0, 0}));
    EXPECT_EQ(host.GetBank(), (Money{1030, 50}));
    EXPECT_EQ(Bank(1), 600);
    EXPECT_EQ(t.bets.GetTotalBet(0), (Money{0, 0}));
    EXPECT_EQ(t.bets.GetBet(1, 2), (Money{40, 0}));

    // After the deal nothing goes back: the game settles it.
    t.preGame = false;
    t.bets.Put(0, 1, Money{15, 0});
    EXPECT_EQ(t.ReturnBetsOnTable(t.bets, 0), (Money{0, 0}));
    EXPECT_EQ(t.bets.GetBet(0, 1), (Money{15, 0}));

    // A seat with nobody in it keeps its money on the table.
    t.preGame = true;
    t.bets.Put(3, 0, Money{20, 0});
    EXPECT_EQ(t.ReturnBetsOnTable(t.bets, 3), (Money{0, 0}));
    EXPECT_EQ(t.bets.GetBet(3, 0), (Money{20, 0}));
    // Another owner can be named (a game whose spots are not its seats).
    EXPECT_EQ(t.ReturnBetsOnTable(t.bets, 3, &host), (Money{20, 0}));
    EXPECT_EQ(host.GetBank(), (Money{1050, 50}));
}

TEST_F(CasinoRoomSeats, ReseatingTheSameHumanChangesNothing) {
    CasinoPlayer& host = Human(0, "Host", 1000);
    TestCasinoTable& t = EnterTable();
    t.bets.Put(0, 0, Money{25, 0});
    std::unique_ptr<Player> copy(Shell().MakeProductPlayer());
    t.SetProductPlayer(copy.get(), &host);
    EXPECT_TRUE(t.HandlePrePlayerChange(0, copy.get(), false));
    EXPECT_TRUE(t.returnedSeats.empty());
    EXPECT_FALSE(t.PlayersChanged());
    EXPECT_EQ(t.bets.GetBet(0, 0), (Money{25, 0}));
}

TEST_F(CasinoRoomSeats, ANewComputerPlayerGetsTheBetsBackAndTheTablesBank) {
    Human(0, "Host", 1000);
    Computer(1, static_cast<CIDEnum>(20), 300);
    TestCasinoTable& t = EnterTable();
    GetPlayer(1)->GetCasinoSettings().SetBank(Money{300, 0});
    Words().tableMinimum = 10;
    t.bets.Put(0, 0, Money{25, 0});
    t.bets.Put(1, 0, Money{50, 0});
    std::unique_ptr<Player> newcomer(Shell().MakeProductPlayer());
    newcomer->Init(1, PLAYER_EMPTY);
    newcomer->InitCharacter(static_cast<CIDEnum>(24), nullptr, true, true, true);
    static_cast<CasinoPlayer*>(newcomer.get())->GetCasinoSettings().SetBank(Money{1, 0});
    EXPECT_TRUE(t.HandlePrePlayerChange(1, newcomer.get(), true));
    EXPECT_EQ(t.returnedSeats, (std::vector<int>{0, 1, 2, 3}));
    EXPECT_TRUE(t.PlayersChanged());
    EXPECT_EQ(Bank(0), 1025);
    EXPECT_EQ(Bank(1), 350);
    EXPECT_EQ(static_cast<CasinoPlayer*>(newcomer.get())->GetBankDollars(), 5000);
}

TEST_F(CasinoRoomSeats, AHumanJoiningFromTheSettingsDuringATournamentKeepsHisBank) {
    Human(0, "Host", 1000);
    TestCasinoTable& t = EnterTable();
    Words().bEnteringTournament = 1;
    Words().tournamentBuyIn = 1000;
    t.settingsOpen = true;
    std::unique_ptr<Player> guest(Shell().MakeProductPlayer());
    guest->Init(1, PLAYER_HUMAN_SHADOW);
    guest->SetName("Guest");
    static_cast<CasinoPlayer*>(guest.get())->GetCasinoSettings().SetBank(Money{2500, 0});
    EXPECT_TRUE(t.HandlePrePlayerChange(1, guest.get(), false));
    EXPECT_EQ(static_cast<CasinoPlayer*>(guest.get())->GetBankDollars(), 2500);
    // Outside the settings dialog he sets the money above the buy-in aside.
    t.settingsOpen = false;
    std::unique_ptr<Player> other(Shell().MakeProductPlayer());
    t.SetProductPlayer(other.get(), guest.get());
    other->SetName("Other");
    EXPECT_TRUE(t.HandlePrePlayerChange(1, other.get(), false));
    EXPECT_EQ(static_cast<CasinoPlayer*>(other.get())->GetBankDollars(), 1000);
    EXPECT_EQ(static_cast<CasinoPlayer*>(other.get())->tournamentSetAside, (Money{1500, 0}));
}

TEST_F(CasinoRoomSeats, AWorkingCopyHasItsOwnBlocksAndNeverTheSeatsFigure) {
    CasinoPlayer& host = Human(0, "Host", 1234);
    TestCasinoTable& t = EnterTable();
    ASSERT_NE(host.GetCharacter(), nullptr);
    host.bHasBet = 1;
    host.SetNet(Money{-75, 0});
    {
        std::unique_ptr<Player> copy(Shell().MakeProductPlayer());
        auto* c = static_cast<CasinoPlayer*>(copy.get());
        EXPECT_EQ(t.SetProductPlayer(copy.get(), &host), copy.get());
        EXPECT_STREQ(c->GetName(), "Host");
        EXPECT_EQ(c->GetSeat(), 0);
        EXPECT_EQ(c->GetBankDollars(), 1234);
        EXPECT_EQ(c->bHasBet, 1);
        Money net{};
        c->GetNet(net);
        EXPECT_EQ(net, (Money{-75, 0}));
        EXPECT_EQ(c->GetCharacter(), nullptr);
        // The blocks are copies: changing one leaves the other.
        c->GetCasinoSettings().SetBank(Money{1, 0});
        EXPECT_NE(c->GetProductSpecificSettings(), host.GetProductSpecificSettings());
        EXPECT_NE(c->GetGameSpecificSettings(3), host.GetGameSpecificSettings(3));
    }
    // The copy is gone; the seat keeps its bank and its figure.
    EXPECT_EQ(host.GetBankDollars(), 1234);
    ASSERT_NE(host.GetCharacter(), nullptr);
    EXPECT_EQ(host.GetCharacter()->GetPlayer(), &host);

    // Back into the seat: the seat keeps its own figure.
    std::unique_ptr<Player> source(Shell().MakeProductPlayer());
    t.SetProductPlayer(source.get(), &host);
    static_cast<CasinoPlayer*>(source.get())->GetCasinoSettings().SetBank(Money{999, 0});
    Character* figure = host.GetCharacter();
    t.SetProductPlayer(0, source.get());
    EXPECT_EQ(host.GetBankDollars(), 999);
    EXPECT_EQ(host.GetCharacter(), figure);
}

TEST_F(CasinoRoomSeats, PlaqueClicksFollowTheTableAndTheTournament) {
    Human(0, "Host", 1000);
    CasinoPlayer& ai = Computer(1, static_cast<CIDEnum>(21), 1000);
    TestCasinoTable& t = EnterTable();
    zebEvent up;
    up.type = kEventMouseUp;
    // The host's own plaque opens the players tab.
    t.HandleMouseUpOnPlaque(up, Shell().GetHost());
    EXPECT_EQ(t.settingsTabs, (std::vector<int>{4}));
    EXPECT_TRUE(t.ShouldShowPlayerChangePopupMenu(ai.GetCharacter()));
    t.preGame = false;
    EXPECT_FALSE(t.ShouldShowPlayerChangePopupMenu(ai.GetCharacter()));
    EXPECT_TRUE(t.DontAllowPlayerChangesInSettingsDialog());

    // During a tournament every plaque says the line-up is fixed.
    t.preGame = true;
    Words().bInTournament = 1;
    EXPECT_TRUE(t.DisablePlayersTab());
    EXPECT_TRUE(t.DontAllowPlayerClearingInSettingsDialog());
    t.HandleMouseUpOnPlaque(up, &ai);
    t.HandleMouseUpOnPlaque(up, Shell().GetHost());
    ASSERT_EQ(h.Boxes().size(), 2u);
    EXPECT_EQ(h.Boxes()[0].text, GSS("SID_CASINO_TOURNAMENT_CANTCHANGEPLAYERS"));
    EXPECT_EQ(h.Boxes()[1].text, GSS("SID_CASINO_TOURNAMENT_CANTCHANGEPLAYERS"));
    EXPECT_EQ(t.settingsTabs.size(), 1u);
}

TEST_F(CasinoRoomSeats, LeavingAGameUnderWayAsksOnlyWhatIsAtStakeAndNamesIt) {
    Human(0, "Host", 1000);
    Computer(1, static_cast<CIDEnum>(20), 500);
    TestCasinoTable& t = EnterTable();
    char name[64] = {};
    Shell().GetGameName(kTableGame, name, sizeof name);
    // Before the round nothing is asked: the bets go back.
    t.bets.Put(0, 0, Money{10, 0});
    EXPECT_TRUE(t.OKToLeaveGame());
    EXPECT_TRUE(h.Boxes().empty());

    // Under way, the question names what the humans lose; a computer
    // player's stake is not theirs.
    t.preGame = false;
    t.bets.Put(0, 2, Money{5, 50});
    t.bets.Put(1, 0, Money{40, 0});
    h.AnswerWithKey('n');
    EXPECT_FALSE(t.OKToLeaveGame());
    h.AnswerWithKey('y');
    EXPECT_TRUE(t.OKToLeaveGame());
    ASSERT_EQ(h.Boxes().size(), 2u);
    EXPECT_EQ(h.Boxes()[0].text, FormatString("SID_CASINO_LEAVE_LOSESTAKE_FORMAT", name, "$15.50"));
    EXPECT_NE(h.Boxes()[0].text.find("$15.50"), std::string::npos);
    EXPECT_NE(h.Boxes()[0].text.find(name), std::string::npos);

    // Quitting asks the same, in its own words.
    h.AnswerWithKey('n');
    EXPECT_FALSE(Shell().QuitGame(false));
    ASSERT_EQ(h.Boxes().size(), 3u);
    EXPECT_EQ(h.Boxes()[2].text, FormatString("SID_CASINO_QUIT_LOSESTAKE_FORMAT", name, "$15.50"));

    // A room that plays the round out without the player loses nothing and
    // says so.
    t.playsRoundOut = true;
    h.AnswerWithKey('y');
    EXPECT_TRUE(t.OKToLeaveGame());
    ASSERT_EQ(h.Boxes().size(), 4u);
    EXPECT_EQ(h.Boxes()[3].text, FormatString("SID_CASINO_LEAVE_PLAYEDOUT_FORMAT", name));
    t.playsRoundOut = false;

    // Once the human's round is decided (or he has no stake) nothing is at
    // stake: leaving asks nothing, quitting asks the plain question.
    t.decidedBack[0] = Money{31, 0};
    EXPECT_TRUE(t.OKToLeaveGame());
    EXPECT_EQ(h.Boxes().size(), 4u);
    h.AnswerWithKey('n');
    EXPECT_FALSE(Shell().QuitGame(false));
    ASSERT_EQ(h.Boxes().size(), 5u);
    EXPECT_EQ(h.Boxes()[4].text, FormatString("SID_SHELL_CONFIRMQUIT_FORMAT", sysInfo.applicationName));
    t.decidedBack.clear();

    // In a table tournament leaving ends it: the question names what is
    // bet on the round, lost, and the chips in front of the player, which
    // stay in the bank as money; quitting asks the same in its own words.
    Words().bInTournament = 1;
    h.AnswerWithKey('n');
    EXPECT_FALSE(t.OKToLeaveGame());
    ASSERT_EQ(h.Boxes().size(), 6u);
    EXPECT_EQ(h.Boxes()[5].text,
              FormatString("SID_CASINO_TOURNAMENT_LEAVE_LOSESTAKE_FORMAT", "$15.50", "$1,000.00"));
    h.AnswerWithKey('n');
    EXPECT_FALSE(Shell().QuitGame(false));
    ASSERT_EQ(h.Boxes().size(), 7u);
    EXPECT_EQ(h.Boxes()[6].text, FormatString("SID_CASINO_TOURNAMENT_QUIT_LOSESTAKE_FORMAT", "$15.50", "$1,000.00"));
    // With the player's round decided only the chips are named.
    t.decidedBack[0] = Money{31, 0};
    h.AnswerWithKey('n');
    EXPECT_FALSE(t.OKToLeaveGame());
    ASSERT_EQ(h.Boxes().size(), 8u);
    EXPECT_EQ(h.Boxes()[7].text, FormatString("SID_CASINO_TOURNAMENT_LEAVE_FORMAT", "$1,000.00"));
    t.decidedBack.clear();
    // Entering a tournament leaves freely.
    Words().bInTournament = 0;
    Words().bEnteringTournament = 1;
    EXPECT_TRUE(t.OKToLeaveGame());
    EXPECT_EQ(h.Boxes().size(), 8u);
}

TEST_F(CasinoRoomSeats, TheTournamentSignInScanOnlyReadsThePlayerFiles) {
    CasinoPlayer& host = Human(0, "Host", 8000);
    ASSERT_TRUE(host.SaveAsNewPlayerFile(0));
    // Someone who cannot pay, whose file holds a game block of an old size:
    // a repairing load would rewrite it.
    std::unique_ptr<Player> poor(Shell().MakeProductPlayer());
    poor->Init(-1, PLAYER_HUMAN_SHADOW);
    poor->SetName("Poor");
    static_cast<CasinoPlayer*>(poor.get())->GetCasinoSettings().SetBank(Money{500, 0});
    ASSERT_TRUE(poor->SaveAsNewPlayerFile(1));
    const std::string file = poor->GetFileName();
    std::vector<char> bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const int last = Shell().GetNumberOfGames() - 1;
    const size_t size = static_cast<size_t>(Shell().GetSizeOfGameSettings(last));
    ASSERT_GT(bytes.size(), size + 4);
    bytes.resize(bytes.size() - size - 4);
    const uint32_t grown = static_cast<uint32_t>(size + 1);
    for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((grown >> shift) & 0xFF));
    bytes.insert(bytes.end(), size + 1, '\0');
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));

    TestCasinoTable& t = EnterTable();
    Words().bEnteringTournament = 1;
    Words().tournamentBuyIn = 1000;
    t.ShowLoginDialog(false, false, -1, -1, true);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, GSS("SID_CASINO_TOURNAMENT_OTHERS_NOTENOUGHMONEY"));
    {
        std::ifstream in(file, std::ios::binary);
        EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(in), {}), bytes);
    }
    // At a buy-in he can pay the sign-in dialog opens, still without a write.
    Words().tournamentBuyIn = 500;
    t.ShowLoginDialog(false, false, -1, -1, true);
    EXPECT_EQ(h.Boxes().size(), 1u);
    EXPECT_NE(loginDialog, nullptr);
    std::ifstream in(file, std::ios::binary);
    EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(in), {}), bytes);
}
