// Video poker from an empty user folder: a first run's sign-in, the lobby's
// video poker page, a machine at $1, bet max on a stacked deal. On Easy
// Money (the modern cabinet) the two jacks are held and drawn to; on Aces
// and Tens (the older cabinet) the dealt hand is shown; on Wild Party (the
// multi-hand machine, deuces and joker wild) ten hands draw to the jacks and
// are shown once revealed.

#include "casino_walk.h"

namespace {

constexpr int kLobbyVideoPoker = 17;
constexpr const char* kVideoPokerDealIni = "VideoPokerHand0=JS JH 5C 8D 3S\n";
// The video poker page: the single-hand list, then a machine and its $1.
constexpr sPOINT kSingleHandMachines{333, 74};
constexpr sPOINT kMultiHandMachines{330, 104};
constexpr sPOINT kEasyMoney{355, 135};
constexpr sPOINT kAcesAndTens{358, 73};
constexpr sPOINT kWildParty{355, 104};
// The multi-hand machine's coins open below its name: 25 cents, then $1.
constexpr int kMultiFirstDollarBelow = 51;
constexpr sPOINT kTenHands{568, 167};
constexpr int kFirstCoinBelow = 31;

std::string VpAt(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

std::string VideoPokerWalk(const std::string& shot, sPOINT list, sPOINT machine, int coinBelow,
                           const std::string& play) {
    const sPOINT oneDollar{machine.x - 63, machine.y + coinBelow};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# the video poker page, a machine at $1\n" +
           "at 60 click " + VpAt(LobbyGameButtonCentre(kLobbyVideoPoker)) + "\n" + "at 116 click " + VpAt(list) + "\n" +
           "at 172 click " + VpAt(machine) + "\n" + "at 232 click " + VpAt(oneDollar) + "\n" + play +
           "at 385 move 630 300\n" + "at 470 shot \"" + shot + "\"\n" + "at 471 quit\n";
}

class VideoPokerWalkTest : public ::testing::Test {
protected:
    std::string Walk(sPOINT machine, const std::string& play, sPOINT list = kSingleHandMachines,
                     int coinBelow = kFirstCoinBelow) {
        return walk_.Run("videopoker.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kVideoPokerDealIni}},
                         [&](const std::string& shot) { return VideoPokerWalk(shot, list, machine, coinBelow, play); });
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

TEST_F(VideoPokerWalkTest, WildPartyTenHandsDrawnToTheJacksAndRevealed) {
    // Ten hands, bet max (the deal follows), the jacks held by keys 1 and 2, the draw.
    const std::string play = "at 305 click " + VpAt(kTenHands) + "\nat 310 move 630 300\nat 315 key m\n" +
                             "at 350 key 1\nat 352 key 2\nat 354 key d\n";
    EXPECT_EQ(CompareWithGoldenTga(Walk(kWildParty, play, kMultiHandMachines, kMultiFirstDollarBelow),
                                   "videopoker_multi_drawn"),
              "");
}
