// The one way into a game, room changes that end the loop or silence the
// music, and the Easter toggle.

#include <gtest/gtest.h>

#include "engine/controls/zebMenu.h"
#include "engine/core/zebEntry.h"
#include "platform/base/SysInfo.h"
#include "shell/Player.h"
#include "shell/screens/SyncViewerRoom.h"
#include "shell/shell_harness.h"

namespace {

using namespace testproduct;

LobbyRoom* Lobby(ShellHarness& h) { return dynamic_cast<LobbyRoom*>(h.CurrentRoom()); }

}  // namespace

TEST(ShellGoToGame, TooFewHumansShowsTheMessageAndAsksForASignIn) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    // The answer is prepared first because the box is put up and answered inside GoToGame; its
    // record is read as soon as the call returns.
    h.AnswerWithKey(13);
    EXPECT_FALSE(h.Shell().GoToGame(kDuelGame, -1));
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].caption, "Opponent Needed");
    EXPECT_EQ(h.Boxes()[0].text, "This table needs another player.\nSign in a second player to play it.");
    ASSERT_NE(Lobby(h), nullptr);
    EXPECT_EQ(Lobby(h)->loginRequests, (std::vector<int>{kDuelGame}));
    // A refused entry leaves no room pending: -1 here, and the lobby is still current after two
    // more ticks.
    EXPECT_EQ(h.Shell().GetNextRoom(), -1);
    EXPECT_TRUE(h.Shell().Game(kDuelGame)->goingTo.empty());
    h.RunTicks(2);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), kLobby);
}

TEST(ShellGoToGame, OneHumanGameResetsEverySeatAfterTheFirstHuman) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    SeatHuman(h, 2, "Bob");
    // Seat 1 gets a character and seat 2 a second human, so the check below covers both kinds of
    // occupant being cleared while Ann keeps seat 0.
    h.Shell().GetPlayer(1)->InitCharacter(WALLACE, nullptr, true, true, true);
    ASSERT_TRUE(h.Shell().GoToGame(kSoloGame, -1));
    EXPECT_TRUE(h.Shell().IsPlayerHuman(0));
    for (int seat = 1; seat < h.Shell().NumSeats(); ++seat) EXPECT_TRUE(h.Shell().IsPlayerEmpty(seat)) << seat;
    EXPECT_EQ(h.Shell().Game(kSoloGame)->goingTo, std::vector<int>{kSoloGame});
    // GoToGame only names the next room. The table itself exists after the following tick.
    EXPECT_EQ(h.Shell().GetNextRoom(), kSoloGame);
    h.RunTicks(1);
    EXPECT_NE(dynamic_cast<PlaceholderTableRoom*>(h.CurrentRoom()), nullptr);
}

TEST(ShellGoToGame, ARoomThatIsNoGameIsOnlyAskedToLetGo) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.EnterRoom(kPartyGame);
    auto* table = dynamic_cast<PlaceholderTableRoom*>(h.CurrentRoom());
    ASSERT_NE(table, nullptr);
    // A game under way: the player is asked, and No keeps the table.
    table->preGame = false;
    h.AnswerWithKey('n');
    EXPECT_FALSE(h.Shell().GoToGame(kLobby, -1));
    ASSERT_EQ(h.Boxes().size(), 1u);
    EXPECT_EQ(h.Boxes()[0].text, "A game of Party Table is under way.\nLeave the table anyway?");
    // The n key comes back as result 7, and GoToGame turns that into false without changing rooms.
    EXPECT_EQ(h.Boxes()[0].result, 7);
    // The game is still under way after the refusal, so the second attempt needs an answer of its
    // own.
    h.AnswerWithKey('y');
    EXPECT_TRUE(h.Shell().GoToGame(kLobby, -1));
    h.RunTicks(1);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), kLobby);
    // The party table is left out of the check because the test itself entered it. No other game
    // may have recorded an entry, since the lobby is not a game.
    for (int g = 0; g < kNumGames; ++g) EXPECT_TRUE(h.Shell().Game(g)->goingTo.empty() || g == kPartyGame);
}

TEST(ShellRooms, Room1100EndsTheLoopWithoutARoom) {
    ShellHarness h({kSkipIntro});
    h.Shell().SetNextRoom(zebShell::kExitRoom);
    h.RunTicks(1);
    EXPECT_TRUE(h.Shell().IsDone());
    EXPECT_EQ(h.CurrentRoom(), nullptr);
}

TEST(ShellRooms, TheSpeechLineViewerSwitchesTheHostsMusicOff) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    // The setting is turned on first, so the 0 read later must come from entering the viewer and
    // not from a default.
    h.Shell().GetHost()->GetCommonSettings().backgroundMusic = 1;
    h.EnterRoom(Shell::kSyncViewerRoom);
    EXPECT_EQ(h.Shell().GetHost()->GetCommonSettings().backgroundMusic, 0);
    EXPECT_NE(dynamic_cast<SyncViewerRoom*>(h.CurrentRoom()), nullptr);
}

TEST(ShellRooms, TheMainScreenButtonOfAGameEntersItThroughGoToGame) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.Shell().ClickedMainScreenRoomButton(kSoloGame);
    EXPECT_EQ(h.Shell().Game(kSoloGame)->goingTo, std::vector<int>{kSoloGame});
    // No tick runs between the two clicks, so the credits room replaces the solo table as the
    // pending room. Only the game's button leaves an entry in goingTo.
    h.Shell().ClickedMainScreenRoomButton(Shell::kCreditsRoom);
    EXPECT_EQ(h.Shell().GetNextRoom(), Shell::kCreditsRoom);
}

TEST(ShellEaster, ControlWOnReleaseTogglesTheExitItem) {
    ShellHarness h({kSkipIntro});
    ASSERT_NE(h.CurrentRoom(), nullptr);
    // The menu stays open for the whole test, because the toggle has to swap the item in a menu
    // that is already showing: 100002 goes and 100011 comes, then the reverse.
    zebMenu* file = h.CurrentRoom()->ShowMenu(Room::kFileMenu, 0, 28, kMenuBelowPoint, nullptr, kMenuStyleBar);
    ASSERT_NE(file, nullptr);
    ASSERT_NE(file->GetMenuItem(100002), nullptr);
    // Masking with 0x1F turns a letter into its control code: 'w' is 0x77, which becomes 0x17, or
    // 23. The last two arguments tell a release (false, true) from a press (true, false).
    auto releaseControlW = [&] { ZEBHandleKey(nullptr, 'w' & 0x1F, false, true); };
    // A key press or key down of the same key changes nothing.
    ZEBHandleKey(nullptr, 'w' & 0x1F, true, false);
    EXPECT_EQ(sysInfo.easterMode, 0);
    releaseControlW();
    EXPECT_EQ(sysInfo.easterMode, 1);
    EXPECT_EQ(file->GetMenuItem(100002), nullptr);
    EXPECT_NE(file->GetMenuItem(100011), nullptr);
    // The second release also puts the global easterMode back to 0, the value this test expects at
    // its start.
    releaseControlW();
    EXPECT_EQ(sysInfo.easterMode, 0);
    EXPECT_NE(file->GetMenuItem(100002), nullptr);
    EXPECT_EQ(file->GetMenuItem(100011), nullptr);
}

TEST(ShellLobby, ASignLeadsToItsTable) {
    ShellHarness h({kSkipIntro});
    SeatHuman(h, 0, "Ann");
    h.RunTicks(1);
    const sPOINT at = kit::kMainScreenButtonsAt[kPartyGame];
    // The stored point is moved 140 right and 30 down so that the click lands within the sign.
    h.Click(at.x + 140, at.y + 30);
    EXPECT_EQ(h.Shell().Game(kPartyGame)->goingTo, std::vector<int>{kPartyGame});
    h.RunTicks(1);
    EXPECT_EQ(h.Shell().GetCurrentRoomNum(), kPartyGame);
    // The test seats only Ann, so the other three players come with entering the table.
    EXPECT_EQ(h.Shell().NumPlayersInGame(), 4);
}
