// A headless script counts its time: one script and seed give the same
// frames however fast the machine runs them. The stud high-low table's first
// hand, where the computer players start to speak, is played once straight
// through and once held stopped for longer than the first line lasts
// just as it is spoken (as a busy machine may hold it, while the audio device's mixer
// catches up in real time), and every shot is compared: a line ends when its
// sound has played by the run's clock.

#include <string>
#include <vector>

#include "program_child.h"
#include "program_support.h"

namespace countedtime {

constexpr sPOINT kPokerPageStudHighLow{333, 194};
constexpr sPOINT kStudHighLowTwentyFiveDollarLimit{290, 267};
constexpr sPOINT kDealButton{313, 284};
constexpr const char* kStackedDeck = "9C KS 8D QD AH JC TD 7S KH 5C JD 2D 9H 6S QC KD TH 8S 3C 4S 9S";
// The first line, about four seconds long, is spoken from about tick 640;
// the run stalls just after it starts for longer than the line lasts.
constexpr int kMarkTick = 646;
constexpr int kStallMs = 4500;
constexpr int kFirstShotTick = 660;
constexpr int kLastShotTick = 900;
constexpr int kShotEvery = 40;

std::string ShotName(int tick) { return "shot" + std::to_string(tick) + ".tga"; }

std::string StudHandScript(const ProgramFolders& folders) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    std::string s = FirstRunSignInScript() + "at 20 move 630 470\n" + "at 60 click " +
                    at(LobbyGameButtonCentre(kLobbyPoker)) + "\n" + "at 130 click " + at(kPokerPageStudHighLow) +
                    "\n" + "at 140 click " + at(kStudHighLowTwentyFiveDollarLimit) + "\n" + "at 150 move 630 300\n" +
                    "at 400 click " + at(kDealButton) + "\n" + "at 410 move 630 300\n" + "at " +
                    std::to_string(kMarkTick) + " shot \"" + folders.dir.Path("mark.tga") + "\"\n";
    for (int tick = kFirstShotTick; tick <= kLastShotTick; tick += kShotEvery)
        s += "at " + std::to_string(tick) + " shot \"" + folders.dir.Path(ShotName(tick)) + "\"\n";
    return s + "at " + std::to_string(kLastShotTick + 10) + " quit\n";
}

void StackTheDeck(const ProgramFolders& folders) {
    WriteTestFile(folders.dir.Path("user/Casino.ini"),
                  std::string("[Settings]\nFullScreen=0\nPokerDeck=") + kStackedDeck + "\n");
}

}  // namespace countedtime

TEST(CountedTimeWalk, AStalledRunGivesTheSameFramesAsAStraightOne) {
    using namespace countedtime;
    const ProgramFolders straight, stalled;
    StackTheDeck(straight);
    StackTheDeck(stalled);
    ASSERT_EQ(ChildProgram(straight).RunToItsEnd(StudHandScript(straight)), 0);
    ASSERT_EQ(ChildProgram(stalled).RunStalledAtMark(StudHandScript(stalled), stalled.dir.Path("mark.tga"), kStallMs), 0);
    for (int tick = kFirstShotTick; tick <= kLastShotTick; tick += kShotEvery) {
        const std::string a = ReadTestFile(straight.dir.Path(ShotName(tick)));
        ASSERT_FALSE(a.empty()) << tick;
        EXPECT_TRUE(a == ReadTestFile(stalled.dir.Path(ShotName(tick)))) << "the frames part at tick " << tick;
    }
}
