// Craps from an empty user folder: a first run's sign-in, the "$5" table
// from the lobby, a $25 chip on the pass line, Done, the computer players'
// bets, Yes to shoot, then the human grabs the shooter's hand, shakes it
// and lets go. The dice are fixed from the ini at three and three: the
// come-out six lights the puck over the six, the dice rest on the felt and
// the big dice show the roll. While he bets, the shooter's marker is his.

#include "casino_walk.h"

namespace {

constexpr int kLobbyCraps = 4;
constexpr const char* kCrapsDiceIni = "CrapsDie0=3\nCrapsDie1=3\n";

std::string At(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// Into the $5 table, Yes to shoot, $25 on the pass line.
std::string CrapsBettingSteps() {
    const sPOINT table = LobbyGameButtonCentre(kLobbyCraps);
    const sPOINT fiveDollars{table.x - 40, table.y + 29};
    const sPOINT shooterYes{263, 287};
    const sPOINT rackChip25 = RackChipCentre(3);
    const sPOINT passLine{300, 276};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# the $5 craps table; yes, the human shoots\n" +
           "at 60 click " + At(table) + "\n" + "at 70 click " + At(fiveDollars) + "\n" + "at 150 click " +
           At(shooterYes) + "\n" + "# $25 on the pass line, then done\n" + "at 210 click " + At(rackChip25) + "\n" +
           "at 220 move " + At(passLine) + "\n" + "at 230 click " + At(passLine) + "\n" + "at 240 move 630 300\n";
}

// The betting turn of the human who took the dice.
std::string CrapsShooterBets(const std::string& shot) {
    return CrapsBettingSteps() + "at 250 shot \"" + shot + "\"\n" + "at 255 quit\n";
}

std::string CrapsWalk(const std::string& shot) {
    const sPOINT bettingDone{138, 418};
    const sPOINT hand{151, 300};
    return CrapsBettingSteps() + "at 260 click " + At(bettingDone) + "\n" + "at 270 move 630 300\n" +
           "# grab the hand, shake it left and right, let go\n" + "at 440 move " + At(hand) + "\n" +
           "at 442 press " + At(hand) + "\n" + "at 446 move 60 300\n" + "at 450 move 110 300\n" +
           "at 454 move 170 300\n" + "at 458 release 170 300\n" + "at 460 move 630 300\n" + "at 620 shot \"" +
           shot + "\"\n" + "at 630 quit\n";
}

class CrapsWalkTest : public ::testing::Test {
protected:
    std::string Walk(const std::function<std::string(const std::string&)>& script = CrapsWalk) {
        return walk_.Run("craps.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kCrapsDiceIni}}, script);
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(CrapsWalkTest, TheHumanThrowsAComeOutSix) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(), "craps_thrown"), "");
}

TEST_F(CrapsWalkTest, TheHumanWhoTookTheDiceWearsTheShooterMarkerWhileBetting) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(CrapsShooterBets), "craps_shooter_betting"), "");
}
