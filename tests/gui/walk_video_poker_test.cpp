// Video poker from an empty user folder: a first run's sign-in, the lobby's
// video poker page, a single-hand machine at $1, bet max on a stacked deal.
// On Easy Money (the modern cabinet) the two jacks are held and drawn to;
// on Aces and Tens (the older cabinet) the dealt hand is shown.

#include "casino_walk.h"

namespace {

constexpr int kLobbyVideoPoker = 17;
constexpr const char* kVideoPokerDealIni = "VideoPokerHand0=JS JH 5C 8D 3S\n";
// The video poker page: the single-hand list, then a machine and its $1.
constexpr sPOINT kSingleHandMachines{333, 74};
constexpr sPOINT kEasyMoney{355, 135};
constexpr sPOINT kAcesAndTens{358, 73};
constexpr int kFirstCoinBelow = 31;

std::string VideoPokerWalk(const std::string& shot, sPOINT machine, const std::string& play) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT oneDollar{machine.x - 63, machine.y + kFirstCoinBelow};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# the video poker page, a machine at $1\n" +
           "at 60 click " + at(LobbyGameButtonCentre(kLobbyVideoPoker)) + "\n" + "at 116 click " +
           at(kSingleHandMachines) + "\n" + "at 172 click " + at(machine) + "\n" + "at 232 click " + at(oneDollar) +
           "\n" + play + "at 385 move 630 300\n" + "at 470 shot \"" + shot + "\"\n" + "at 471 quit\n";
}

class VideoPokerWalkTest : public ::testing::Test {
protected:
    std::string Walk(sPOINT machine, const std::string& play) {
        return walk_.Run("videopoker.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kVideoPokerDealIni}},
                         [&](const std::string& shot) { return VideoPokerWalk(shot, machine, play); });
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(VideoPokerWalkTest, EasyMoneyBetMaxTwoJacksHeldAndDrawn) {
    // Bet max, the jacks at the first two places, the draw.
    const std::string play = "at 300 click 488 423\nat 360 click 100 260\nat 370 click 209 260\nat 380 click 576 423\n";
    EXPECT_EQ(CompareWithGoldenTga(Walk(kEasyMoney, play), "videopoker_drawn"), "");
}

TEST_F(VideoPokerWalkTest, AcesAndTensOnTheOlderCabinetAfterTheDeal) {
    const std::string play = "at 300 click 357 433\n";
    EXPECT_EQ(CompareWithGoldenTga(Walk(kAcesAndTens, play), "videopoker_older_dealt"), "");
}
