// The poker room from an empty user folder with the stand-in hands: a first
// run's sign-in, the lobby's poker page, the "$5 Limit" Texas Hold'em table,
// and the table of eight after the flop: hole cards (the human's face up),
// the board's three cards, the pot's chip piles from the antes and the
// first round of bets, and the dealer button.

#include "casino_walk.h"

namespace {

// The poker page's first variant (Texas Hold'em) and its list's first row.
constexpr sPOINT kPokerPageHoldem{333, 74};
constexpr sPOINT kHoldemFiveDollarLimit{290, 104};
// The tick of the shot: the flop is on the table and the second round's
// first bets are in.
constexpr int kPokerFlopTick = 580;

std::string PokerTableWalk(const std::string& shot, int shotTick) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# the poker page, hold'em, the $5 limit table\n" +
           "at 60 click " + at(LobbyGameButtonCentre(kLobbyPoker)) + "\n" + "at 130 click " + at(kPokerPageHoldem) +
           "\n" + "at 140 click " + at(kHoldemFiveDollarLimit) + "\n" + "at 150 move 630 300\n" + "at " +
           std::to_string(shotTick) + " shot \"" + shot + "\"\n" + "at " + std::to_string(shotTick + 10) + " quit\n";
}

class PokerTableWalkTest : public ::testing::Test {
protected:
    std::string Walk(int shotTick) {
        return walk_.Run(
            "poker.tga", {{"user/Casino.ini", "[Settings]\nFullScreen=0\n"}},
            [shotTick](const std::string& shot) { return PokerTableWalk(shot, shotTick); }, {"--poker-test-hands"});
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(PokerTableWalkTest, EightPlayersAfterTheFlop) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(kPokerFlopTick), "poker_table_flop"), "");
}
