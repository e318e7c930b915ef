// Five-card draw from an empty user folder: a first run's sign-in, the
// lobby's poker page, the "$5 Limit" five-card draw table, Deal, a call
// (the C key) on each turn, and at the draw two cards marked with the keys
// 1 and 2 on the discard panel, then OK and calls to the showdown, where
// the hands still in are shown and named and the winner wears the rosette.
// The deck is stacked through Casino.ini's PokerDeck= so the hand is the
// same whatever the shuffle.

#include "casino_walk.h"

namespace drawwalk {

constexpr sPOINT kPokerPageDraw{525, 89};
constexpr sPOINT kDrawFiveDollarLimit{482, 119};
constexpr sPOINT kDealButton{313, 284};
constexpr sPOINT kDiscardOK{318, 340};
// Dealt one at a time from the dealer's left: the human holds 2H 7C TD KS
// KH and throws the 2 and the 7 (buttons 1 and 2 after his hand is sorted).
constexpr const char* kStackedDeck =
    "2H 3H 4H 5H KS 6H 7H 8H 9H TH JH QH KH AH 2C KC 3C 4C 5C 6C 7C 8C 9C TC 7D JC QC AC 2D 3D 4D 5D 4S 6D 8D "
    "9D TD JD QD KD AD 2S 3S 5S 6S 7S 8S 9S TS JS QS AS";
constexpr int kFirstCall = 860;
constexpr int kDiscardPanelUp = 1720;
constexpr int kDiscardTick = 1750;
constexpr int kShowdownTick = 2650;

std::string PokerDrawWalk(const std::string& shot, int shotTick) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    auto line = [](int tick, const std::string& what) { return "at " + std::to_string(tick) + " " + what + "\n"; };
    std::string s = FirstRunSignInScript() + "at 20 move 630 470\n" + "# the poker page, five-card draw, the $5 limit table\n" +
                    line(60, "click " + at(LobbyGameButtonCentre(kLobbyPoker))) + line(130, "click " + at(kPokerPageDraw)) +
                    line(140, "click " + at(kDrawFiveDollarLimit)) + line(150, "move 630 300") +
                    "# Deal, then call (C) on every turn\n" + line(400, "click " + at(kDealButton)) +
                    line(410, "move 630 300");
    for (int tick = kFirstCall; tick < kDiscardPanelUp - 40; tick += 60) s += line(tick, "key c");
    s += "# the discard panel: the first two cards marked with their keys\n" + line(kDiscardPanelUp, "key 1") +
         line(kDiscardPanelUp + 10, "key 2");
    if (shotTick <= kDiscardTick)
        return s + line(shotTick, "shot \"" + shot + "\"") + line(shotTick + 10, "quit");
    s += line(kDiscardTick + 10, "click " + at(kDiscardOK)) + line(kDiscardTick + 20, "move 630 300");
    for (int tick = kDiscardTick + 50; tick < shotTick - 20; tick += 60) s += line(tick, "key c");
    return s + line(shotTick, "shot \"" + shot + "\"") + line(shotTick + 10, "quit");
}

class PokerDrawWalkTest : public ::testing::Test {
protected:
    std::string Walk(int shotTick) {
        return walk_.Run("draw.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\nPokerDeck=") + kStackedDeck + "\n"}},
                         [shotTick](const std::string& shot) { return PokerDrawWalk(shot, shotTick); });
    }
    CasinoWalk walk_;
};

}  // namespace drawwalk

using drawwalk::PokerDrawWalkTest;

TEST_F(PokerDrawWalkTest, TwoCardsMarkedOnTheDiscardPanel) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(drawwalk::kDiscardTick), "poker_draw_discard"), "");
}

TEST_F(PokerDrawWalkTest, TheShowdown) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(drawwalk::kShowdownTick), "poker_draw_showdown"), "");
}
