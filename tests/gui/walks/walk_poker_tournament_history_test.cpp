// The tournament history files as a first run leaves them: a new player
// signs in, plays one Texas hold'em hand at the "$5 Limit" table, goes back
// to the casino lobby through the Games menu and quits. Leaving the poker
// room writes "<player>.pok" and "<player>.bak" beside the player file: a
// new history with the session closed and no tournament game saved.

#include <cstdint>
#include <string>

#include "casino_walk.h"

namespace tourneyhistorywalk {

constexpr sPOINT kPokerPageHoldem{333, 74};
constexpr sPOINT kHoldemFiveDollarLimit{290, 104};
constexpr sPOINT kDealButton{313, 284};
// The betting strip's call button, on the rim below the players (limit and no-limit alike).
constexpr sPOINT kCallOrCheck{290, 463};
constexpr sPOINT kGamesMenuButton{52, 466};
constexpr sPOINT kGamesMenuCasinoLobby{78, 44};
constexpr const char* kStackedDeck = "AS KD 7C 2H 9D QS 4C 8H AH 3D TC 5S JD 6H KS 2C QD 9S 5D 8C 3H";
// The hand is over and the deal panel back by then.
constexpr int kLeaveTick = 5400;

std::string OneHandThenTheLobby(const std::string& shot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    auto step = [](int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; };
    std::string s = FirstRunSignInScript() + step(20, "move 630 470") + step(60, "click " + at(LobbyGameButtonCentre(kLobbyPoker))) +
                    step(130, "click " + at(kPokerPageHoldem)) + step(140, "click " + at(kHoldemFiveDollarLimit)) +
                    step(150, "move 630 300") + step(400, "click " + at(kDealButton)) + step(410, "move 630 300");
    // Call or check on every street: the panel comes back every 120 ticks or so.
    for (int tick = 860; tick < kLeaveTick - 100; tick += 120)
        s += step(tick, "click " + at(kCallOrCheck)) + step(tick + 10, "move 630 300");
    return s + step(kLeaveTick, "click " + at(kGamesMenuButton)) + step(kLeaveTick + 20, "click " + at(kGamesMenuCasinoLobby)) +
           step(kLeaveTick + 30, "move 630 470") + step(kLeaveTick + 200, "shot \"" + shot + "\"") +
           step(kLeaveTick + 210, "quit");
}

int32_t BigEndianWord(const std::string& bytes, size_t at) {
    return static_cast<int32_t>(uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
                                uint32_t(uint8_t(bytes[at + 2])) << 8 | uint32_t(uint8_t(bytes[at + 3])));
}

}  // namespace tourneyhistorywalk

TEST(PokerTournamentHistoryWalkTest, AHandAtTheTableLeavesANewHistoryBesideThePlayerFile) {
    using namespace tourneyhistorywalk;
    ProgramFolders folders;
    WriteTestFile(folders.dir.Path("user/Casino.ini"),
                  std::string("[Settings]\nFullScreen=0\nPokerDeck=") + kStackedDeck + "\n");
    const std::string shot = folders.dir.Path("lobby.tga");
    WriteTestFile(folders.dir.Path("walk.txt"), OneHandThenTheLobby(shot));
    ASSERT_EQ(RunCasinoProgram({"--headless", "--data", ProgramFolders::PackDir(), "--user", folders.dir.Path("user"),
                                "--seed", "7", "--input", folders.dir.Path("walk.txt")}),
              0);
    ASSERT_TRUE(TestFileExists(shot)) << "the walk did not get back to the lobby";

    ASSERT_TRUE(TestFileExists(folders.dir.Path("user/user0.log")));
    for (const char* name : {"user/user0.pok", "user/user0.bak"}) {
        SCOPED_TRACE(name);
        const std::string bytes = ReadTestFile(folders.dir.Path(name));
        ASSERT_EQ(bytes.size(), 27204u);
        EXPECT_EQ(BigEndianWord(bytes, 0), 0);  // the session is closed
        for (int record = 0; record < 16; ++record) EXPECT_EQ(BigEndianWord(bytes, 4 + 1700 * record), -1) << record;
    }
}
