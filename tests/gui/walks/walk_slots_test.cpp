// Reel slot machines from an empty user folder: a first run's sign-in and
// the lobby's slot page. Bug Out (a bonus machine) at $1 with its reels
// forced to three 7s: a credit bet (key b), the spin (s) hurried by the
// space bar while the reels turn (they rest on the three 7s paid, laid out
// as a spin left to run lays them out), the win's lights, then the cash-out
// (c). Margarita Madness (a progressive machine) at $1, idle, its reader
// board showing the pool.

#include "casino_walk.h"

namespace {

constexpr const char* kThreeSevensIni = "SlotReel0=0\nSlotReel1=16\nSlotReel2=12\n";
// The slot page's lists, a machine in each, and the coin list below it.
constexpr sPOINT kBonusMachines{320, 197};
constexpr sPOINT kProgressiveMachines{324, 166};
constexpr sPOINT kBugOut{350, 104};
constexpr sPOINT kMargaritaMadness{350, 166};
constexpr int kDollarBelow = 91;

std::string SlotAt(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

std::string SlotWalk(const std::string& shot, sPOINT list, sPOINT machine, const std::string& play, int shotTick) {
    const sPOINT oneDollar{300, machine.y + kDollarBelow};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# the slot page, a machine at $1\n" + "at 60 click " +
           SlotAt(LobbyGameButtonCentre(kLobbySlotMachines)) + "\n" + "at 115 click " + SlotAt(list) + "\n" +
           "at 175 click " + SlotAt(machine) + "\n" + "at 200 click " + SlotAt(oneDollar) + "\n" + "at 260 move 630 470\n" +
           play + "at " + std::to_string(shotTick) + " shot \"" + shot + "\"\n" + "at " +
           std::to_string(shotTick + 1) + " quit\n";
}

class SlotsWalkTest : public ::testing::Test {
protected:
    std::string Walk(sPOINT list, sPOINT machine, const std::string& play, int shotTick) {
        return walk_.Run("slots.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kThreeSevensIni}},
                         [&](const std::string& shot) { return SlotWalk(shot, list, machine, play, shotTick); });
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(SlotsWalkTest, BugOutThreeSevensLightUpAndCashOut) {
    const std::string play = "at 300 key b\nat 310 key s\nat 312 key Space\nat 610 key c\n";
    EXPECT_EQ(CompareWithGoldenTga(Walk(kBonusMachines, kBugOut, play, 700), "slots_bugout_cashed_out"), "");
}

TEST_F(SlotsWalkTest, MargaritaMadnessIdleWithItsReaderBoard) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(kProgressiveMachines, kMargaritaMadness, "", 330), "slots_margarita_idle"), "");
}
