// Royal Match from an empty user folder: a first run's sign-in, the "$5"
// table from the lobby, a $25 chip on the human's main circle and the $1
// side bet beside it, Done, the deal, and the intermission after the side
// bets with the won and lost badges up and the continue dialog waiting.
// The shoe is stacked from the ini, so the same cards come every time.

#include "casino_walk.h"

namespace {

constexpr int kLobbyRoyalMatch = 13;
// Dealt round the table (seats 2, 0, 1, 3, then the dealer, whose first
// card lies face down): the human's 10-7 of hearts wins the side bet 5 to 2.
constexpr const char* kRoyalMatchDealIni =
    "RoyalMatchHand0=KS QS\nRoyalMatchHand1=10H 7H\nRoyalMatchHand2=9C 9D\nRoyalMatchHand3=5H 6D\n"
    "RoyalMatchHand4=KD 6C\n";

std::string RoyalMatchIntermissionWalk(const std::string& shot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT royalMatch = LobbyGameButtonCentre(kLobbyRoyalMatch);
    const sPOINT fiveDollars{royalMatch.x - 40, royalMatch.y + 29};
    const sPOINT rackChip25 = RackChipCentre(3);
    const sPOINT mainCircle{365, 327};
    const sPOINT sideCircle{405, 283};
    const sPOINT bettingDone{320, 423};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# Royal Match's $5 table\n" + "at 60 click " +
           at(royalMatch) + "\n" + "at 70 click " + at(fiveDollars) + "\n" + "# $25 on the main circle, $1 beside it\n" +
           "at 400 click " + at(rackChip25) + "\n" + "at 410 move " + at(mainCircle) + "\n" + "at 420 click " +
           at(mainCircle) + "\n" + "at 430 move " + at(sideCircle) + "\n" + "at 440 click " + at(sideCircle) + "\n" +
           "at 450 move 630 300\n" + "# betting done; the deal and the side bets\n" + "at 480 click " +
           at(bettingDone) + "\n" + "at 490 move 630 300\n" + "at 1400 shot \"" + shot + "\"\n" + "at 1410 quit\n";
}

class RoyalMatchWalkTest : public ::testing::Test {
protected:
    std::string Walk() {
        return walk_.Run("intermission.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kRoyalMatchDealIni}},
                         RoyalMatchIntermissionWalk);
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(RoyalMatchWalkTest, FromAFirstRunToTheIntermissionWithTheSideBetBadgesUp) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(), "royal_match_intermission"), "");
}
