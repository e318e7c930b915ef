// Texas hold'em from an empty user folder: a first run's sign-in, the
// lobby's poker page, the "$5 Limit" Texas hold'em table, Deal, and the
// human's first turn with the betting panel up and its hint (T) lit; then
// the human calls or checks to the showdown, where the hands are shown,
// named, and the winner wears the rosette. The deck is stacked through
// Casino.ini's PokerDeck= so the hand is the same whatever the shuffle.

#include "casino_walk.h"

#include <algorithm>

namespace holdemwalk {

constexpr sPOINT kPokerPageHoldem{333, 74};
constexpr sPOINT kHoldemFiveDollarLimit{290, 104};
constexpr sPOINT kDealButton{313, 284};
// The betting strip's call button, on the rim below the players (limit and no-limit alike).
constexpr sPOINT kCallOrCheck{290, 463};
// The human's first turn, and the showdown's winner shown.
// Dealt one at a time from the dealer's left (Bernadette deals the first
// hand of seed 7): the human holds 2H 5S and Yorick AS AH; the board
// comes QD 9S 5D 8C 3H, and the betting runs to the river's third raise.
constexpr const char* kStackedDeck = "8H AS KD 7C 2H 9D QS 4C 2C AH 3D TC 5S JD 6H KS QD 9S 5D 8C 3H";
constexpr int kPanelTick = 840;
constexpr int kShowdownTick = 3600;
// After the showdown the Deal panel comes back beside the finished hand.
constexpr int kNextDealTick = 6900;

std::string PokerHoldemWalk(const std::string& shot, int shotTick) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    std::string s = FirstRunSignInScript() + "at 20 move 630 470\n" + "# the poker page, hold'em, the $5 limit table\n" +
                    "at 60 click " + at(LobbyGameButtonCentre(kLobbyPoker)) + "\n" + "at 130 click " +
                    at(kPokerPageHoldem) + "\n" + "at 140 click " + at(kHoldemFiveDollarLimit) + "\n" +
                    "at 150 move 630 300\n" + "# Deal, the hint on the first turn, then call to the end\n" +
                    "at 400 click " + at(kDealButton) + "\n" + "at 410 move 630 300\n" + "at 820 key t\n";
    if (shotTick <= kPanelTick) return s + "at " + std::to_string(shotTick) + " shot \"" + shot + "\"\nat " +
                                       std::to_string(shotTick + 10) + " quit\n";
    s += "at 860 click " + at(kCallOrCheck) + "\nat 870 move 630 300\n";
    // The panel comes back on each street: a click where its call button lies, every 120 ticks.
    for (int tick = 1000; tick < std::min(shotTick, kShowdownTick) - 20; tick += 120)
        s += "at " + std::to_string(tick) + " click " + at(kCallOrCheck) + "\nat " + std::to_string(tick + 10) +
             " move 630 300\n";
    return s + "at " + std::to_string(shotTick) + " shot \"" + shot + "\"\nat " + std::to_string(shotTick + 10) +
           " quit\n";
}

class PokerHoldemWalkTest : public ::testing::Test {
protected:
    std::string Walk(int shotTick) {
        return walk_.Run("holdem.tga", {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\nPokerDeck=") + kStackedDeck + "\n"}},
                         [shotTick](const std::string& shot) { return PokerHoldemWalk(shot, shotTick); });
    }
    CasinoWalk walk_;
};

}  // namespace holdemwalk

using holdemwalk::PokerHoldemWalkTest;

TEST_F(PokerHoldemWalkTest, TheHumansTurnWithTheHint) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(holdemwalk::kPanelTick), "poker_holdem_panel"), "");
}

TEST_F(PokerHoldemWalkTest, TheDealPanelLeavesTheFinishedHandInView) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(holdemwalk::kNextDealTick), "poker_holdem_next_deal"), "");
}

TEST_F(PokerHoldemWalkTest, TheShowdown) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(holdemwalk::kShowdownTick), "poker_holdem_showdown"), "");
}
