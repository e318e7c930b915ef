// Let It Ride from an empty user folder: a first run's sign-in, the "$5"
// table from the lobby, one $25 chip on the human's first circle (all
// three bets at once), R to let the first bet ride, B to take the second
// back, and the settled table with both community cards turned and the
// seats' results. The deck is stacked from the ini: the human's K-Q-4
// pairs the first community card's king; Bernadette's nines make three of
// a kind with the second.

#include "casino_walk.h"

namespace {

constexpr int kLobbyLetItRide = 9;
// Hands in dealing order: seat 2, the human's seat 0, seats 1 and 3, then
// the two community cards.
constexpr const char* kLetItRideDealIni =
    "LetItRideHand0=9S 9H 4C\nLetItRideHand1=KH QH 4D\nLetItRideHand2=7C 5D 2S\n"
    "LetItRideHand3=AS 7D 3C\nLetItRideHand4=KS 9D 2H\n";

std::string LetItRideWalk(const std::string& shot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT table = LobbyGameButtonCentre(kLobbyLetItRide);
    const sPOINT fiveDollars{table.x - 40, table.y + 29};
    const sPOINT rackChip25 = RackChipCentre(3);
    const sPOINT humansFirstBet{390, 400};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# the $5 Let It Ride table\n" + "at 60 click " +
           at(table) + "\n" + "at 70 click " + at(fiveDollars) + "\n" + "# $25 on each of the three bets\n" +
           "at 400 click " + at(rackChip25) + "\n" + "at 410 move " + at(humansFirstBet) + "\n" + "at 420 click " +
           at(humansFirstBet) + "\n" + "at 430 move 630 300\n" + "# the first bet rides, the second comes back\n" +
           "at 1200 key r\n" + "at 1900 key b\n" + "at 3500 shot \"" + shot + "\"\n" + "at 3510 quit\n";
}

class LetItRideWalkTest : public ::testing::Test {
protected:
    std::string Walk() {
        return walk_.Run("letitride.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kLetItRideDealIni}},
                         LetItRideWalk);
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(LetItRideWalkTest, FromAFirstRunToASettledTableWithBothCommunityCards) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(), "letitride_settled"), "");
}
