// The poker tournament lobby from a first run: the poker page's Texas
// hold'em tournament item opens the lobby with that tournament's entry up;
// Cancel leaves the lobby with the pointer on the stud high-low chip
// (golden poker_lobby). A tournament entered at $1,000 and left at once is
// saved; a second run on the same user folder offers it in the lobby
// (golden poker_lobby_saved).

#include <string>

#include "casino_walk.h"

namespace tourneylobbywalk {

constexpr sPOINT kPokerPageHoldem{333, 74};
constexpr sPOINT kHoldemTournament{290, 273};
constexpr sPOINT kEntryOk{437, 450};
constexpr sPOINT kEntryCancel{560, 450};
constexpr sPOINT kStudHiLoChip{250, 134};
constexpr sPOINT kHoldemChip{112, 134};
constexpr sPOINT kGamesMenuButton{52, 466};
constexpr sPOINT kGamesMenuCasinoLobby{78, 44};

std::string At(int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; }
std::string Point(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// From the main screen (tick 20 on) to the lobby with the hold'em entry up, by tick 260.
std::string ToTheHoldemEntry() {
    return At(20, "move 630 470") + At(60, "click " + Point(LobbyGameButtonCentre(kLobbyPoker))) +
           At(130, "click " + Point(kPokerPageHoldem)) + At(140, "click " + Point(kHoldemTournament));
}

std::string LobbyWalk(const std::string& shot) {
    return FirstRunSignInScript() + ToTheHoldemEntry() + At(270, "click " + Point(kEntryCancel)) +
           At(280, "move " + Point(kStudHiLoChip)) + At(330, "shot \"" + shot + "\"") + At(340, "quit");
}

// $1,000 (the entry's first fee), the table, then back to the casino's
// main screen: the tournament is saved and its notice answered.
std::string SaveATournament() {
    return FirstRunSignInScript() + ToTheHoldemEntry() + At(270, "click " + Point(kEntryOk)) +
           At(700, "click " + Point(kGamesMenuButton)) + At(720, "click " + Point(kGamesMenuCasinoLobby)) +
           At(760, "key Enter") + At(900, "quit");
}

// The second run signs the same player in again and hovers the saved game's chip.
std::string TheSavedGame(const std::string& shot) {
    return At(10, "click 320 240") + At(18, "click " + Point(kSignInOk)) + ToTheHoldemEntry() +
           At(270, "click " + Point(kEntryCancel)) + At(280, "move " + Point(kHoldemChip)) +
           At(330, "shot \"" + shot + "\"") + At(340, "quit");
}

}  // namespace tourneylobbywalk

class PokerTournamentLobbyWalkTest : public ::testing::Test {
protected:
    CasinoWalk walk_;
};

TEST_F(PokerTournamentLobbyWalkTest, TheLobbyWithAChipUnderThePointer) {
    using namespace tourneylobbywalk;
    const std::string shot = walk_.Run("lobby.tga", {}, [](const std::string& s) { return LobbyWalk(s); });
    EXPECT_EQ(CompareWithGoldenTga(shot, "poker_lobby"), "");
}

TEST_F(PokerTournamentLobbyWalkTest, ASecondRunOffersTheSavedGame) {
    using namespace tourneylobbywalk;
    ProgramFolders folders;
    const auto run = [&](const std::string& script) {
        WriteTestFile(folders.dir.Path("walk.txt"), script);
        return RunCasinoProgram({"--headless", "--data", ProgramFolders::PackDir(), "--user", folders.dir.Path("user"),
                                 "--seed", "7", "--input", folders.dir.Path("walk.txt")});
    };
    ASSERT_EQ(run(SaveATournament()), 0);
    ASSERT_TRUE(TestFileExists(folders.dir.Path("user/user0.pok")));
    const std::string shot = folders.dir.Path("saved.tga");
    ASSERT_EQ(run(TheSavedGame(shot)), 0);
    ASSERT_TRUE(TestFileExists(shot));
    EXPECT_EQ(CompareWithGoldenTga(shot, "poker_lobby_saved"), "");
}
