// Roulette from an empty user folder: a first run's sign-in, the "$5"
// table from the lobby, $5 chips on 17, on the split 17-20 and on red,
// Done, the wheel mid-spin, and the settled table with the marker on the
// winning number, the win marks, the board of numbers and the net plaques.
// The seed fixes the pocket.

#include "casino_walk.h"

namespace {

constexpr int kLobbyRoulette = 12;
// Ticks of the two shots: the ball on its way round, and the table after
// the round (the continue button waiting).
constexpr int kRouletteMidSpinTick = 800;
constexpr int kRouletteSettledTick = 2500;

std::string RouletteWalk(const std::string& shot, int shotTick) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT table = LobbyGameButtonCentre(kLobbyRoulette);
    const sPOINT fiveDollars{table.x - 40, table.y + 29};
    const sPOINT rackChip5 = RackChipCentre(1);
    const sPOINT seventeen{258, 143};
    const sPOINT split17to20{275, 143};
    const sPOINT red{240, 287};
    const sPOINT bettingDone{140, 410};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# the $5 roulette table\n" + "at 60 click " + at(table) +
           "\n" + "at 70 click " + at(fiveDollars) + "\n" + "# $5 on 17, on 17-20 and on red\n" + "at 400 click " +
           at(rackChip5) + "\n" + "at 410 click " + at(seventeen) + "\n" + "at 420 click " + at(split17to20) + "\n" +
           "at 430 click " + at(red) + "\n" + "at 440 move 630 300\n" + "# betting done; the spin\n" +
           "at 480 click " + at(bettingDone) + "\n" + "at 490 move 630 300\n" + "at " + std::to_string(shotTick) +
           " shot \"" + shot + "\"\n" + "at " + std::to_string(shotTick + 10) + " quit\n";
}

class RouletteWalkTest : public ::testing::Test {
protected:
    std::string Walk(int shotTick) {
        return walk_.Run("roulette.tga", {{"user/Casino.ini", "[Settings]\nFullScreen=0\n"}},
                         [shotTick](const std::string& shot) { return RouletteWalk(shot, shotTick); });
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(RouletteWalkTest, TheWheelSpinsAfterTheBets) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(kRouletteMidSpinTick), "roulette_spin"), "");
}

TEST_F(RouletteWalkTest, TheSettledTableShowsTheNumberTheMarksAndTheNets) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(kRouletteSettledTick), "roulette_settled"), "");
}
