// Big Raise from an empty user folder: a first run's sign-in, the "$5"
// table from the lobby, a $25 chip on each of the human's bonus, ante and
// big raise, Done, the deal with the dealer's arms, A for all in, and the
// settled table. The deck is stacked from the ini: the dealer's queen up
// replaces its second card, the human's nines make three of a kind with
// the community cards, and the other seats keep the ante, the big raise or
// both by the advice.

#include "casino_walk.h"

namespace {

// Dealt in order, three cards a key: seat 2's two, the human's two,
// seat 1's two, seat 3's two, the dealer's three, the community's three.
constexpr const char* kBigRaiseDealIni =
    "BigRaiseHand0=8S 8D 9H\nBigRaiseHand1=9C AC 3D\nBigRaiseHand2=7C 2H 5D\nBigRaiseHand3=JC QS 9S\n"
    "BigRaiseHand4=KD 4H\n";

std::string BigRaiseWalk(const std::string& shot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT table = LobbyGameButtonCentre(kLobbyBigRaise);
    const sPOINT fiveDollars{table.x - 40, table.y + 29};
    const sPOINT rackChip25 = RackChipCentre(3);
    const sPOINT humansBonus{357, 315};
    const sPOINT humansAnte{330, 364};
    const sPOINT humansBigRaise{384, 364};
    const sPOINT bettingDone{320, 423};
    std::string s = FirstRunSignInScript() + "at 20 move 630 470\n" + "# the $5 Big Raise table\n" + "at 60 click " +
                    at(table) + "\n" + "at 70 click " + at(fiveDollars) + "\n" + "# $25 on each circle\n" +
                    "at 400 click " + at(rackChip25) + "\n";
    int tick = 410;
    for (const sPOINT circle : {humansBonus, humansAnte, humansBigRaise}) {
        s += "at " + std::to_string(tick) + " move " + at(circle) + "\n";
        s += "at " + std::to_string(tick + 10) + " click " + at(circle) + "\n";
        tick += 20;
    }
    return s + "at 480 move 630 300\n" + "# betting done; the deal, then all in on the nines\n" + "at 500 click " +
           at(bettingDone) + "\n" + "at 510 move 630 300\n" + "at 1900 key a\n" + "at 2600 shot \"" + shot + "\"\n" +
           "at 2610 quit\n";
}

class BigRaiseWalkTest : public ::testing::Test {
protected:
    std::string Walk() {
        return walk_.Run("bigraise.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kBigRaiseDealIni}},
                         BigRaiseWalk);
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(BigRaiseWalkTest, FromAFirstRunToASettledHandWithItsBonus) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(), "big_raise_settled"), "");
}
