// The casino shell on the default pack with every game not open yet: its
// product answers, the rooms it leads to, the refusals that keep the state
// words, the quit question, the menu commands, the pools' drift, the music
// restart and the notices shown at the next pass.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "casino/money/CasinoPlayer.h"
#include "casino/rooms/CasinoRoom.h"
#include "casino/shell/CasinoShell.h"
#include "casino/shell/CasinoShellSeam.h"
#include "casino_shell_harness.h"
#include "engine/controls/zebMenu.h"
#include "engine/text/zebStrings.h"
#include "platform/app/Application.h"
#include "platform/base/SysInfo.h"
#include "shell/TextFormat.h"

namespace {

constexpr int kCasinoLobby = 3200000;
constexpr int kBlackjack = 2;

bool SameStateWords(const CasinoStateWords& a, const CasinoStateWords& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::string GameNameOf(CasinoShell& shell, int game) {
    RoomInterface* entry = shell.GetRoomInterface(game);
    return entry && entry->GetGameName() ? entry->GetGameName() : "";
}

TEST(CasinoShellTest, ProductAnswers) {
    CasinoShellHarness h;
    CasinoShell& s = h.Shell();
    EXPECT_EQ(epoProductShell, &s);
    // The main screen is the casino's own room.
    EXPECT_EQ(s.GetCurrentRoomNum(), kCasinoLobby);
    EXPECT_NE(epoProductRoom, nullptr);
    EXPECT_EQ(static_cast<Room*>(epoProductRoom), h.CurrentRoom());
    EXPECT_EQ(s.GetMainScreenRoomNumber(), kCasinoLobby);
    EXPECT_EQ(s.GetNumberOfGames(), 22);
    EXPECT_EQ(s.GetSizeOfProductSpecificSettings(), 31048);
    EXPECT_EQ(s.GetFirstSplashTex(), 3200401);
    struct Row {
        int value, expected;
    };
    const Row rows[] = {
        {s.GetMenuOffsetX(3200000), 30}, {s.GetMenuOffsetX(3200002), 57},   {s.GetMenuOffsetX(3200004), 39},
        {s.GetMenuOffsetX(3200005), 0},  {s.GetMenuItemView(0, 4), 3200011}, {s.GetMenuItemView(0, 5), 0},
        {s.GetMenuItemView(1, 0), 3200005}, {s.GetMenuItemView(2, 1), 3200508}, {s.GetMenuItemView(3, 0), 0},
        {s.GetMenuItemView(0, -1), 0},   {s.GetSetupWizardView(4), 3200271}, {s.GetSetupWizardView(5), 0},
        {s.GetAICharacterID(0), 19},     {s.GetAICharacterID(9), 28},        {s.GetAICharacterID(10), 33},
        {s.GetAICharacterID(19), 42},    {s.GetAICharacterID(20), -1},       {s.GetAICharacterID(-1), -1},
        {s.GetMachineValue(3207036), 0}, {s.GetMachineValue(3207047), 11},   {s.GetMachineValue(3207048), 0},
        {s.GetContinueGameTicks(), 50},  {s.GetActionMenuWidth(), 56},
    };
    for (size_t i = 0; i < std::size(rows); ++i) EXPECT_EQ(rows[i].value, rows[i].expected) << "row " << i;

    // Shadows: the casino's 25 rows, then the shell's extra ones, then none.
    EXPECT_EQ(s.GetShadowView(13), (tag_ZarvoShadow{1012123, 1012124, 1383}));
    EXPECT_EQ(s.GetShadowView(25), s.Shell::GetShadowView(25));
    EXPECT_NE(s.GetShadowView(25), tag_ZarvoShadow{});
    EXPECT_EQ(s.GetShadowView(s.GetNumTotalShadowViews()), tag_ZarvoShadow{});
    EXPECT_EQ(s.GetShadowView(-1), tag_ZarvoShadow{});
    EXPECT_EQ(s.GetShadowIndexFromShadow(s.GetShadowView(13)), 13);
    EXPECT_EQ(s.GetShadowIndexFromShadow(s.GetShadowView(26)), 26);

    // The menu table ends with its -1 record; the tournament item opens its submenu.
    zebMenuItemInfo* items = s.GetMenuItemInfo();
    int n = 0;
    while (items[n].itemID != -1) ++n;
    EXPECT_EQ(n, 11);
    EXPECT_EQ(items[10].itemID, 3205001);
    EXPECT_EQ(items[10].subMenuID, 3205018);
    EXPECT_EQ(items[6].hotkey, 'T');

    // Three shell texts become the casino's.
    EXPECT_STREQ(s.GetString("SID_SHELL_OPENSEAT"), GSS("SID_CASINO_OPENSEAT"));
    EXPECT_STREQ(s.GetString("SID_SHELL_MENU_MAINSCREEN"), GSS("SID_CASINO_MENU_MAINSCREEN"));
    EXPECT_STRNE(s.GetString("SID_SHELL_MENU_MAINSCREEN"), "SID_SHELL_MENU_MAINSCREEN");
    // The poker keys' own table is loaded with the casino's.
    EXPECT_STREQ(GSS("SID_POKERTOURNAMENT_1ST"), "1st");

    // Our own pack: its folder and its archive.
    ASSERT_NE(s.GetPrfNames(), nullptr);
    EXPECT_STREQ(s.GetPrfNames()[0], "casino.prf");
    EXPECT_STREQ(s.GetPrfNames()[1], "");
    EXPECT_EQ(std::string(s.GetResourcePaths()[0]), std::string(CASINO_PACK_DIR) + "/");
}

TEST(CasinoShellTest, RoomNumbersAndHelpTopics) {
    CasinoShellHarness h;
    CasinoShell& s = h.Shell();
    const int rooms[][2] = {{19, 14}, {20, 14}, {21, 14}, {18, 18}, {22, 22}, {14, 14}, {-1, -1}};
    for (const auto& r : rooms) EXPECT_EQ(s.TranslateRoomNumber(r[0]), r[1]) << r[0];

    const int topics[][2] = {{3200001, 3110001}, {11, 3110000}, {kBlackjack, 3201000}, {5, 3223002},
                             {10, 3204000},      {17, 3208000}, {18, 3208000},       {21, 3210000}};
    for (const auto& t : topics) EXPECT_EQ(s.GetGameHelpTopic(t[0]), t[1]) << t[0];
    h.debugLog.clear();
    EXPECT_EQ(s.GetGameHelpTopic(22), 0);
    EXPECT_FALSE(h.debugLog.empty());  // the assertion is logged
}

TEST(CasinoShellTest, GetPlayerGivesOnlyOccupiedCasinoSeats) {
    CasinoShellHarness h;
    EXPECT_NE(GetPlayer(0), nullptr);
    EXPECT_EQ(GetPlayer(0), h.Shell().Shell::GetPlayer(0));
    EXPECT_EQ(GetPlayer(-1), nullptr);
    EXPECT_EQ(GetPlayer(h.Shell().GetMaxPlayersInAnyGame()), nullptr);
    EXPECT_EQ(GetPlayer(1), nullptr);  // empty
    EXPECT_EQ(GetHost(), h.Shell().Shell::GetPlayer(0));
}

// A game that is not open yet is refused where it is asked for: the box
// names it, the room stays and the state words are as before.
TEST(CasinoShellTest, RefusedGoToGameKeepsTheStateWords) {
    CasinoShellHarness h;
    CasinoShell& s = h.Shell();
    ASSERT_EQ(s.GetCurrentRoomNum(), kCasinoLobby);
    s.state.tableMinimum = 25;
    s.state.lastGameRoom = 7;
    const CasinoStateWords before = s.state;

    s.SaveState();
    s.state.tableMinimum = 100;
    if (!s.GoToGame(kBlackjack, -1)) s.RestoreState();
    EXPECT_TRUE(SameStateWords(s.state, before));
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_NE(h.Boxes()[0].text.find(GameNameOf(s, kBlackjack)), std::string::npos) << h.Boxes()[0].text;

    // GoToGame itself leaves the words it writes as they were.
    EXPECT_FALSE(s.GoToGame(kBlackjack, 3));
    EXPECT_TRUE(SameStateWords(s.state, before));
    h.RunTicks(3);
    EXPECT_EQ(s.GetCurrentRoomNum(), kCasinoLobby);
}

TEST(CasinoShellTest, PokerTournamentsMenuKeepsTheWordsButTheNoLimitChoice) {
    CasinoShellHarness h;
    CasinoShell& s = h.Shell();
    s.state.pokerLobbyGameType = 3;
    s.state.tournamentBuyIn = 5000;
    const CasinoStateWords before = s.state;
    EXPECT_TRUE(s.HandleMenuItemSelection(3205020, 0));
    EXPECT_EQ(s.bNoLimitPokerTournaments, 1);
    EXPECT_TRUE(SameStateWords(s.state, before));
    ASSERT_EQ(h.Boxes().size(), 1u);  // the poker lobby opens with poker
    EXPECT_NE(h.Boxes()[0].text.find(GameNameOf(s, 11)), std::string::npos) << h.Boxes()[0].text;

    EXPECT_TRUE(s.HandleMenuItemSelection(3205019, 0));
    EXPECT_EQ(s.bNoLimitPokerTournaments, 0);
    EXPECT_TRUE(SameStateWords(s.state, before));
    h.RunTicks(2);
    EXPECT_EQ(s.GetCurrentRoomNum(), kCasinoLobby);
}

TEST(CasinoShellTest, MenuCommandsTheShellCarriesOut) {
    CasinoShellHarness h;
    CasinoShell& s = h.Shell();
    EXPECT_TRUE(s.HandleMenuItemSelection(5017, 0));
    EXPECT_TRUE(s.HandleMenuItemSelection(5018, 0));
    EXPECT_FALSE(s.HandleMenuItemSelection(5009, 0));
    EXPECT_FALSE(s.HandleMenuItemSelection(100004, 0));
}

TEST(CasinoShellTest, AnOpenGameIsEntered) {
    CasinoShellHarness h;
    CasinoShell& s = h.Shell();
    h.OpenGame(kBlackjack, "Test Blackjack");
    EXPECT_TRUE(s.GoToGame(kBlackjack, 1));
    EXPECT_EQ(s.state.lastGameRoom, kBlackjack);
    EXPECT_EQ(s.state.lastGameVariant, 1);
    h.RunTicks(1);
    EXPECT_EQ(s.GetCurrentRoomNum(), kBlackjack);
    EXPECT_TRUE(h.Boxes().empty());
    // A room of another kind than the casino's is no casino room.
    EXPECT_EQ(epoProductRoom, nullptr);

    // A room that will not be left refuses too, and the words stay.
    static_cast<OpenTestTableRoom*>(h.CurrentRoom())->mayLeave = false;
    h.OpenGame(3, "Test Stud");
    const CasinoStateWords before = s.state;
    EXPECT_FALSE(s.GoToGame(3, -1));
    EXPECT_TRUE(SameStateWords(s.state, before));
}

// Quitting asks about the game under way, by its name, or about the casino.
TEST(CasinoShellTest, QuitQuestions) {
    CasinoShellHarness h;
    CasinoShell& s = h.Shell();
    h.OpenGame(kBlackjack, "Test Blackjack");
    h.EnterRoom(kBlackjack);
    auto* table = static_cast<OpenTestTableRoom*>(h.CurrentRoom());
    ASSERT_NE(table, nullptr);

    table->preGame = true;
    h.AnswerWithKey('n');
    EXPECT_FALSE(s.QuitGame(false));
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, FormatString("SID_SHELL_CONFIRMQUIT_FORMAT", sysInfo.applicationName));
    EXPECT_EQ(h.Boxes()[0].caption, GSS("SID_SHELL_QUITTING"));
    EXPECT_EQ(s.GetNextRoom(), -1);

    table->preGame = false;
    h.AnswerWithKey('y');
    EXPECT_TRUE(s.QuitGame(false));
    ASSERT_EQ(h.Boxes().size(), 2u);
    EXPECT_EQ(h.Boxes()[1].text, FormatString("SID_CASINO_GAMEINPROGRESS_FORMAT", "Test Blackjack"));
    EXPECT_NE(h.Boxes()[1].text.find("Test Blackjack"), std::string::npos);
    EXPECT_EQ(s.GetNextRoom(), CasinoShell::kQuitRoom);
    EXPECT_FALSE(s.IsDone());
}

TEST(CasinoShellTest, ForcedQuitAsksNothing) {
    CasinoShellHarness h;
    CasinoShell& s = h.Shell();
    h.OpenGame(kBlackjack, "Test Blackjack");
    h.EnterRoom(kBlackjack);
    static_cast<OpenTestTableRoom*>(h.CurrentRoom())->preGame = false;
    EXPECT_TRUE(s.QuitGame(true));
    EXPECT_TRUE(s.IsDone());
    EXPECT_TRUE(h.Boxes().empty());
}

TEST(CasinoShellTest, TutorialAndPracticeFollowTheGamesTutorial) {
    CasinoShellHarness h;
    CasinoShell& s = h.Shell();
    OpenTestGameEntry& entry = h.OpenGame(kBlackjack, "Test Blackjack");
    CasinoPlayer* host = GetPlayer(0);
    ASSERT_NE(host, nullptr);
    host->SetTutorialMode(true, kBlackjack);
    host->SetPracticeMode(true, kBlackjack);
    EXPECT_FALSE(s.IsTutorialMode(kBlackjack));  // not in a game room
    EXPECT_FALSE(s.IsPracticeMode(kBlackjack));

    h.EnterRoom(kBlackjack);
    entry.hasTutorial = false;
    EXPECT_FALSE(s.IsTutorialMode(-1));
    EXPECT_FALSE(s.IsPracticeMode(-1));
    entry.hasTutorial = true;
    EXPECT_TRUE(s.IsTutorialMode(-1));
    EXPECT_TRUE(s.IsPracticeMode(-1));
    host->SetTutorialMode(false, kBlackjack);
    EXPECT_FALSE(s.IsPracticeMode(-1));  // practice lives inside the tutorial
}

// The pools first drift once the tick count passes 200, then every 200 ticks.
TEST(CasinoShellTest, PoolsDriftEveryTwoHundredTicks) {
    CasinoShellHarness h;
    CasinoShell& s = h.Shell();
    const int32_t start[CasinoShell::kNumPools] = {2500, 10000, 50000, 100000, 1000000};
    EXPECT_EQ(s.state.nextJackpotTick, 200);
    while (s.GetTime() < 200) h.RunTicks(1);
    if (s.GetTime() == 200) {
        for (int i = 0; i < CasinoShell::kNumPools; ++i) EXPECT_EQ(s.progressiveJackpots[i], start[i]) << i;
    }
    while (s.GetTime() <= 200) h.RunTicks(1);
    const int driftAt = s.GetTime();
    EXPECT_EQ(s.state.nextJackpotTick, driftAt + 200);
    int grown = 0;
    for (int i = 0; i < CasinoShell::kNumPools; ++i) {
        EXPECT_GE(s.progressiveJackpots[i], start[i]) << i;
        grown += s.progressiveJackpots[i] > start[i];
    }
    EXPECT_GT(grown, 0);
    h.RunTicks(100);
    EXPECT_EQ(s.state.nextJackpotTick, driftAt + 200);
    while (s.GetTime() <= driftAt + 200) h.RunTicks(1);
    EXPECT_EQ(s.state.nextJackpotTick, s.GetTime() + 200);

    s.progressiveJackpots[3] = 123;
    s.SetProgressiveJackpot(25);
    EXPECT_EQ(s.progressiveJackpots[3], 100000);
    h.debugLog.clear();
    s.SetProgressiveJackpot(10);
    EXPECT_FALSE(h.debugLog.empty());
}

// The music is restarted on the first pass and then whenever more than 180
// seconds of the calendar went by since the last restart.
TEST(CasinoShellTest, MusicRestartsEveryThreeMinutes) {
    CasinoShellHarness h;
    CasinoShell& s = h.Shell();
    if (!pApp || !pApp->soundManager) GTEST_SKIP() << "no sound manager";
    EXPECT_EQ(s.musicRestarts, 1);
    const int64_t t0 = h.clock.CalendarSeconds();
    h.clock.SetCalendarSeconds(t0 + 170);
    h.RunTicks(1);
    EXPECT_EQ(s.musicRestarts, 1);
    h.clock.SetCalendarSeconds(t0 + 180);
    h.RunTicks(1);
    EXPECT_EQ(s.musicRestarts, 1);
    h.clock.SetCalendarSeconds(t0 + 181);
    h.RunTicks(1);
    EXPECT_EQ(s.musicRestarts, 2);
    h.RunTicks(5);
    EXPECT_EQ(s.musicRestarts, 2);
    h.clock.SetCalendarSeconds(t0 + 362);
    h.RunTicks(1);
    EXPECT_EQ(s.musicRestarts, 3);
}

// The billion message is not shown inside the bank change that causes it,
// but at the shell's next pass.
TEST(CasinoShellTest, NoticesWaitForTheNextPass) {
    CasinoShellHarness h;
    CasinoPlayer* host = GetPlayer(0);
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(&TheCasinoSeam(), static_cast<CasinoSeam*>(h.Shell().Seam()));
    host->SetBank(Money{999999000, 0});
    host->GetCasinoSettings().SetCreditLevel(5);
    host->AddToBank(Money{5000, 0});
    EXPECT_EQ(host->GetBank(), (Money{1000000, 0}));
    EXPECT_TRUE(h.Boxes().empty());
    EXPECT_TRUE(h.Shell().Seam()->HasQueuedNotices());
    h.AnswerWithKey(' ');
    h.RunTicks(1);
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].caption, GSS("SID_CASINO_RESETBANKAFTERBILLION_TITLE"));
    EXPECT_FALSE(h.Shell().Seam()->HasQueuedNotices());
    h.RunTicks(2);
    EXPECT_EQ(h.Boxes().size(), 1u);
}

// The money rules see the running casino through the seam the shell
// installs, and the null seam again once the shell is gone.
TEST(CasinoShellTest, TheSeamAnswersFromTheShell) {
    {
        CasinoShellHarness h;
        CasinoShell& s = h.Shell();
        CasinoSeam& seam = TheCasinoSeam();
        ASSERT_EQ(&seam, static_cast<CasinoSeam*>(s.Seam()));
        EXPECT_EQ(seam.GetPlayer(0), GetPlayer(0));
        EXPECT_EQ(seam.GetPlayer(-1), nullptr);
        EXPECT_EQ(seam.GetMaxPlayersInAnyGame(), s.GetMaxPlayersInAnyGame());
        EXPECT_EQ(seam.GetCurrentRoomNumber(), kCasinoLobby);
        EXPECT_FALSE(seam.InAGameRoom());
        s.state.machineValue = 7;
        s.state.tournamentBuyIn = 25000;
        s.state.bReturningBets = 1;
        EXPECT_EQ(seam.GetMachineValue(), 7);
        EXPECT_EQ(seam.GetTournamentBuyIn(), 25000);
        EXPECT_TRUE(seam.IsReturningBets());
        // The running flag counts only in a game room; entering counts anywhere.
        s.state.bInTournament = 1;
        EXPECT_FALSE(seam.InATournament());
        EXPECT_FALSE(seam.InOrEnteringATournament());
        s.state.bEnteringTournament = 1;
        EXPECT_TRUE(seam.InOrEnteringATournament());
        s.state.bEnteringTournament = 0;
        h.OpenGame(kBlackjack, "Test Blackjack");
        h.EnterRoom(kBlackjack);
        EXPECT_TRUE(seam.InAGameRoom());
        s.state.bInTournament = 1;
        EXPECT_TRUE(seam.InATournament());
        ASSERT_NE(seam.GetGameName(kBlackjack), nullptr);
        EXPECT_STREQ(seam.GetGameName(kBlackjack), "Test Blackjack");
        EXPECT_STREQ(seam.GetGameName(0), GameNameOf(s, 0).c_str());
        EXPECT_EQ(seam.GetGameName(22), nullptr);
        EXPECT_EQ(seam.GetShadowViewNum(13, false), 1012124);
        // No casino room here: nobody bets and nothing is refused.
        EXPECT_EQ(seam.GetCurPlayer(), nullptr);
        EXPECT_FALSE(seam.HandleTournamentFeesLater());
    }
    EXPECT_EQ(dynamic_cast<CasinoShellSeam*>(&TheCasinoSeam()), nullptr);
    EXPECT_EQ(epoProductShell, nullptr);
    EXPECT_EQ(epoProductRoom, nullptr);
}

// An ini that starts in a game that is not open (or in the poker lobby)
// shows the message over the intro, then the casino's main screen follows.
TEST(CasinoShellTest, IniRoomOfAGameNotOpenLeadsToTheMainScreen) {
    const int rooms[][2] = {{kBlackjack, kBlackjack}, {3200001, 11}};
    for (const auto& r : rooms) {
        CasinoHarnessOptions options;
        options.ini = "[Settings]\nRoom=" + std::to_string(r[0]) + "\n";
        CasinoShellHarness h(options);
        ASSERT_EQ(h.Shell().GetCurrentRoomNum(), Shell::kIntroRoom);
        h.RunTicks(2);
        h.Click(320, 240);
        h.AnswerWithKey(' ');
        h.RunTicks(3);
        EXPECT_EQ(h.Shell().GetCurrentRoomNum(), kCasinoLobby) << r[0];
        std::string shown;
        for (const auto& box : h.Boxes()) shown += "[" + box.text + "] ";
        ASSERT_EQ(h.Boxes().size(), 1u) << r[0] << ": " << shown;
        EXPECT_NE(h.Boxes()[0].text.find(GameNameOf(h.Shell(), r[1])), std::string::npos) << h.Boxes()[0].text;
    }
}

}  // namespace
