// Three Card Poker from an empty user folder: a first run's sign-in, the
// "$5" table from the lobby, a $25 chip on the human's ante, Done, the deal
// with the dealer's arms, C to play, and the settled table. The deck is
// stacked from the ini: the human's K-Q-J of hearts is a straight flush,
// the dealer's Q-8-6 qualifies with a queen, and Zelda's 7-5-2 folds.

#include "casino_walk.h"
#include "games/threecardpoker/ThreeCardPokerFelt.h"

namespace {

constexpr int kLobbyThreeCardPoker = 15;
// Hands in dealing order: seat 2, the human's seat 0, seats 1 and 3, the dealer.
constexpr const char* kThreeCardPokerDealIni =
    "ThreeCardPokerHand0=9S 9H 4C\nThreeCardPokerHand1=KH QH JH\nThreeCardPokerHand2=7C 5D 2S\n"
    "ThreeCardPokerHand3=AS 7D 3C\nThreeCardPokerHand4=QS 8D 6C\n";

std::string ThreeCardPokerWalk(const std::string& shot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT table = LobbyGameButtonCentre(kLobbyThreeCardPoker);
    const sPOINT fiveDollars{table.x - 40, table.y + 29};
    const sPOINT rackChip25 = RackChipCentre(3);
    const threecardpoker_felt::Point ante = threecardpoker_felt::RingCentre(1);
    const sPOINT humansAnte{ante.x, ante.y};
    const sPOINT bettingDone{320, 423};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# the $5 Three Card Poker table\n" + "at 60 click " +
           at(table) + "\n" + "at 70 click " + at(fiveDollars) + "\n" + "# $25 on the ante\n" + "at 400 click " +
           at(rackChip25) + "\n" + "at 410 move " + at(humansAnte) + "\n" + "at 420 click " + at(humansAnte) +
           "\n" + "at 430 move 630 300\n" + "# betting done; the deal, then play the straight flush\n" +
           "at 480 click " + at(bettingDone) + "\n" + "at 490 move 630 300\n" + "at 1900 key c\n" +
           "at 2500 shot \"" + shot + "\"\n" + "at 2510 quit\n";
}

class ThreeCardPokerWalkTest : public ::testing::Test {
protected:
    std::string Walk() {
        return walk_.Run("threecardpoker.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kThreeCardPokerDealIni}},
                         ThreeCardPokerWalk);
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(ThreeCardPokerWalkTest, FromAFirstRunToASettledHandWithItsStraightFlushBonus) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(), "threecardpoker_settled"), "");
}
