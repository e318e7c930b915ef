// Seven-card stud high-low from an empty user folder: a first run's
// sign-in, the lobby's poker page, the "$25 Limit" stud high-low table,
// Deal, and the human calling or checking to the showdown, where every hand
// is shown with its high and low tags, the hole cards marked, and the high
// and low winners wear their ribbons. The deck is stacked through
// Casino.ini's PokerDeck= so the first cards are the same whatever the shuffle.

#include "casino_walk.h"

namespace studwalk {

constexpr sPOINT kPokerPageStudHighLow{333, 194};
constexpr sPOINT kStudHighLowTwentyFiveDollarLimit{290, 267};
constexpr sPOINT kDealButton{313, 284};
constexpr sPOINT kCallOrCheck{290, 463};
// The button is on the top-left seat, so the cards go round from the top
// middle seat and the host is fifth: he holds AH 2D under a 3C, the second
// seat round from the button (top right) three kings.
constexpr const char* kStackedDeck =
    "9C KS 8D QD AH JC TD 7S KH 5C JD 2D 9H 6S QC KD TH 8S 3C 4S 9S";
constexpr int kShowdownTick = 5000;

std::string PokerStudWalk(const std::string& shot, int shotTick) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    std::string s = FirstRunSignInScript() + "at 20 move 630 470\n" +
                    "# the poker page, seven-card stud high-low, the $25 limit table\n" + "at 60 click " +
                    at(LobbyGameButtonCentre(kLobbyPoker)) + "\n" + "at 130 click " + at(kPokerPageStudHighLow) +
                    "\n" + "at 140 click " + at(kStudHighLowTwentyFiveDollarLimit) + "\n" + "at 150 move 630 300\n" +
                    "# Deal, then call or check to the end\n" + "at 400 click " + at(kDealButton) + "\n" +
                    "at 410 move 630 300\n";
    // The panel comes back on each street: a click where its call button lies, every 120 ticks.
    for (int tick = 860; tick < shotTick - 20; tick += 120)
        s += "at " + std::to_string(tick) + " click " + at(kCallOrCheck) + "\nat " + std::to_string(tick + 10) +
             " move 630 300\n";
    return s + "at " + std::to_string(shotTick) + " shot \"" + shot + "\"\nat " + std::to_string(shotTick + 10) +
           " quit\n";
}

class PokerStudWalkTest : public ::testing::Test {
protected:
    std::string Walk(int shotTick) {
        return walk_.Run("stud.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\nPokerDeck=") + kStackedDeck + "\n"}},
                         [shotTick](const std::string& shot) { return PokerStudWalk(shot, shotTick); });
    }
    CasinoWalk walk_;
};

}  // namespace studwalk

using studwalk::PokerStudWalkTest;

TEST_F(PokerStudWalkTest, TheHighLowShowdown) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(studwalk::kShowdownTick), "poker_stud_hilo_showdown"), "");
}
