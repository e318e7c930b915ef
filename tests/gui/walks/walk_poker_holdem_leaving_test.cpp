// The $5 limit Texas hold'em table (seed 7, no deck stacked): the human
// calls the first hand through to its river, where his high card loses the
// $30 he has put in. Once the river's betting is over the hand is decided:
// a signal or a script's quit at that tick leaves the bank the showdown
// leaves, as a run that watches the hand to its end does, with nothing of
// it recorded as money on the table.

#include <string>

#include "program_child.h"
#include "program_support.h"

namespace holdemleavingwalk {

constexpr sPOINT kPokerPageHoldem{333, 74};
constexpr sPOINT kHoldemFiveDollarLimit{290, 104};
constexpr sPOINT kDealButton{313, 284};
constexpr sPOINT kCallOrCheck{290, 463};
// The human has called the river's bet by this tick; the showdown shows
// and pays a little later.
constexpr int kRiverBettingOver = 2000;
constexpr int kHandPaid = 2400;

std::string At(int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; }
std::string Point(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

std::string FirstHandCalledThrough() {
    std::string s = FirstRunSignInScript() + At(20, "move 630 470") +
                    At(60, "click " + Point(LobbyGameButtonCentre(kLobbyPoker))) +
                    At(130, "click " + Point(kPokerPageHoldem)) + At(140, "click " + Point(kHoldemFiveDollarLimit)) +
                    At(150, "move 630 300") + At(400, "click " + Point(kDealButton)) + At(410, "move 630 300");
    for (int tick = 860; tick < kRiverBettingOver; tick += 120)
        s += At(tick, "click " + Point(kCallOrCheck)) + At(tick + 10, "move 630 300");
    return s;
}

}  // namespace holdemleavingwalk

TEST(PokerHoldemLeavingWalkTest, EveryWayOutOfADecidedHandLeavesWhatItsShowdownPays) {
    using namespace holdemleavingwalk;
    int64_t watched = -1;
    {
        ProgramFolders folders;
        ChildProgram program{folders};
        ASSERT_EQ(program.RunToItsEnd(FirstHandCalledThrough() + At(kHandPaid, "quit")), 0) << program.Output();
        watched = ReadProfileMoney(folders.dir.Path("user/user0.log")).bank;
    }
    // The $5,000 a first run starts with, less the $30 the hand took.
    ASSERT_EQ(watched, 497000);
    for (const char* way : {"signal TERM", "quit"}) {
        SCOPED_TRACE(way);
        ProgramFolders folders;
        ChildProgram program{folders};
        const std::string mark = folders.dir.Path("mark.tga");
        const std::string script =
            FirstHandCalledThrough() + At(kRiverBettingOver, "shot \"" + mark + "\"") + At(kRiverBettingOver + 1, way);
        ASSERT_EQ(program.RunAndSignal(script, mark, 0), 0) << program.Output();
        const ProfileMoneyCents left = ReadProfileMoney(folders.dir.Path("user/user0.log"));
        EXPECT_EQ(left.bank, watched);
        EXPECT_EQ(left.onTable, 0);
        EXPECT_EQ(program.Output().find("went back to the bank"), std::string::npos) << program.Output();
    }
}
