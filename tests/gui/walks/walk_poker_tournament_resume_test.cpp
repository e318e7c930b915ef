// A poker tournament left and resumed: a first run's sign-in, the Texas
// hold'em tournament at $1,000, one hand played (calling every bet), the
// table left between hands for the casino lobby (the tournament is saved and
// the notice answered), then the tournament resumed from its entry. The
// resumed table shows every seat's stack as it stood when the player left,
// not the $1,000 every seat began with.

#include <string>
#include <vector>

#include "casino_walk.h"

namespace tourneyresumewalk {

constexpr sPOINT kPokerPageHoldem{333, 74};
constexpr sPOINT kHoldemTournament{300, 273};
constexpr sPOINT kEntryOk{439, 451};
constexpr sPOINT kTournamentDeal{233, 247};
constexpr sPOINT kCallOrCheck{290, 463};
constexpr sPOINT kGamesMenuButton{52, 466};
constexpr sPOINT kGamesMenuCasinoLobby{78, 44};
// The hand is over and the deal panel back by then.
constexpr int kLeaveTick = 5400;
// The plates' top left corners, seat by seat; the bank is written across
// the lower half.
constexpr sPOINT kPlates[] = {{-5, 104}, {199, 104}, {511, 104}, {511, 244},
                              {511, 384}, {302, 384}, {-5, 384}, {-5, 244}};
constexpr int kBankLeft = 22, kBankTop = 34, kBankRight = 100, kBankBottom = 54;

std::string At(int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; }
std::string Point(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

std::string ToTheHoldemEntry(int tick) {
    return At(tick, "click " + Point(LobbyGameButtonCentre(kLobbyPoker))) +
           At(tick + 70, "click " + Point(kPokerPageHoldem)) + At(tick + 80, "click " + Point(kHoldemTournament)) +
           At(tick + 85, "move 630 470") + At(tick + 140, "click " + Point(kEntryOk)) + At(tick + 145, "move 630 300");
}

std::string PlayLeaveAndResume(const std::string& folder) {
    std::string s = FirstRunSignInScript() + At(20, "move 630 470") + ToTheHoldemEntry(60) +
                    At(440, "shot \"" + folder + "start.tga\"") + At(450, "click " + Point(kTournamentDeal)) +
                    At(455, "move 630 300");
    // Call or check whenever the betting panel asks.
    for (int tick = 800; tick < kLeaveTick - 200; tick += 120)
        s += At(tick, "click " + Point(kCallOrCheck)) + At(tick + 10, "move 630 300");
    return s + At(kLeaveTick, "shot \"" + folder + "left.tga\"") +
           At(kLeaveTick + 10, "click " + Point(kGamesMenuButton)) +
           At(kLeaveTick + 30, "click " + Point(kGamesMenuCasinoLobby)) + At(kLeaveTick + 40, "move 630 470") +
           At(kLeaveTick + 70, "key Enter") + ToTheHoldemEntry(kLeaveTick + 200) +
           At(kLeaveTick + 650, "shot \"" + folder + "resumed.tga\"") + At(kLeaveTick + 660, "quit");
}

struct Shot {
    int width = 0, height = 0;
    std::vector<RGBA> pixels;
};

Shot LoadShot(const std::string& path) {
    Shot shot;
    const std::string bytes = ReadTestFile(path);
    if (!bytes.empty())
        loadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &shot.width, &shot.height,
                  &shot.pixels);
    return shot;
}

// Whether the bank written on the seat's plate looks the same in both shots.
bool SameBank(const Shot& a, const Shot& b, int seat) {
    const sPOINT plate = kPlates[seat];
    for (int y = plate.y + kBankTop; y < plate.y + kBankBottom; ++y)
        for (int x = plate.x + kBankLeft; x < plate.x + kBankRight; ++x) {
            const RGBA& p = a.pixels[static_cast<size_t>(y) * a.width + x];
            const RGBA& q = b.pixels[static_cast<size_t>(y) * b.width + x];
            if (p.red != q.red || p.green != q.green || p.blue != q.blue) return false;
        }
    return true;
}

}  // namespace tourneyresumewalk

TEST(PokerTournamentResumeWalkTest, TheResumedTableShowsTheStacksAsTheyWereLeft) {
    using namespace tourneyresumewalk;
    ProgramFolders folders;
    WriteTestFile(folders.dir.Path("user/Casino.ini"), "[Settings]\nFullScreen=0\n");
    const std::string folder = folders.dir.Path("");
    WriteTestFile(folders.dir.Path("walk.txt"), PlayLeaveAndResume(folder));
    ASSERT_EQ(RunCasinoProgram({"--headless", "--data", ProgramFolders::PackDir(), "--user", folders.dir.Path("user"),
                                "--seed", "7", "--input", folders.dir.Path("walk.txt")}),
              0);
    const Shot start = LoadShot(folder + "start.tga"), left = LoadShot(folder + "left.tga"),
               resumed = LoadShot(folder + "resumed.tga");
    for (const Shot* shot : {&start, &left, &resumed}) {
        ASSERT_EQ(shot->width, 640);
        ASSERT_EQ(shot->height, 480);
    }
    ASSERT_TRUE(TestFileExists(folders.dir.Path("user/user0.pok")));
    int moved = 0;
    for (int seat = 0; seat < 8; ++seat) {
        if (!SameBank(start, left, seat)) ++moved;
        EXPECT_TRUE(SameBank(left, resumed, seat)) << "seat " << seat;
    }
    // The hand moved chips, so a table back at $1,000 a seat would show.
    EXPECT_GT(moved, 1);
}
