// Video blackjack from an empty user folder: a first run's sign-in, the
// lobby's video blackjack page, a machine and its coin, bet max on a stacked
// deal. On Classic at $5 a pair of 8s against a 6 is split and both hands
// are played; on Super at $1 a 7-7-7 pays as a Super 21; T mid-hand lights
// the advised button; the tutorial panel in the menu bar opens upward with
// the strategy tip's box beside it.

#include "casino_walk.h"

namespace {

// The page's second game and a list's second stake, below the first ones.
constexpr sPOINT kSuperVideoBlackjack{333, 105};
constexpr int kStakeRow = 20;
// The machine's buttons: bet max on the cabinet's column, the touch
// buttons along the field's foot.
constexpr sPOINT kBetMax{572, 313};
constexpr sPOINT kSplit{263, 366};
constexpr sPOINT kStand{353, 366};
constexpr sPOINT kHit{443, 366};

std::string At(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

// The pointer rests at `rest` for the shot.
std::string VideoBlackjackWalk(const std::string& shot, sPOINT machine, sPOINT stake, const std::string& play,
                               sPOINT rest) {
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# the video blackjack page, a machine and its coin\n" +
           "at 60 click " + At(LobbyGameButtonCentre(kLobbyVideoBlackjack)) + "\n" + "at 130 click " + At(machine) +
           "\n" + "at 140 click " + At(stake) + "\n" + "at 300 click " + At(kBetMax) + "\n" + play +
           "at 880 move " + At(rest) + "\n" + "at 900 shot \"" + shot + "\"\n" + "at 901 quit\n";
}

class VideoBlackjackWalkTest : public ::testing::Test {
protected:
    std::string Walk(const std::string& stack, sPOINT machine, sPOINT stake, const std::string& play,
                     sPOINT rest = {630, 300}) {
        return walk_.Run("videoblackjack.tga", {{"user/Casino.ini", "[Settings]\nFullScreen=0\n" + stack}},
                         [&](const std::string& shot) { return VideoBlackjackWalk(shot, machine, stake, play, rest); });
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(VideoBlackjackWalkTest, ClassicAtFiveDollarsSplitsEightsAgainstASixAndPlaysBothHands) {
    // 8-8 against a 6 (a 10 in the hole); hand 1 draws a 3 and hits to 20
    // with a 9; hand 2 draws a 10 and stands on 18; the dealer's 16 draws a 7.
    const std::string stack = "VideoBlackjackHand0=8S 8H 3C 10S\nVideoBlackjackHand1=10C 6D 9H 7C\n";
    const sPOINT fiveDollars{kLobbyClassicVideoBlackjackFirstStake.x,
                             kLobbyClassicVideoBlackjackFirstStake.y + kStakeRow};
    const std::string play = "at 420 click " + At(kSplit) + "\n" + "at 520 click " + At(kHit) + "\n" +
                             "at 600 click " + At(kStand) + "\n" + "at 700 click " + At(kStand) + "\n";
    EXPECT_EQ(CompareWithGoldenTga(Walk(stack, kLobbyClassicVideoBlackjack, fiveDollars, play), "videoblackjack_split"),
              "");
}

TEST_F(VideoBlackjackWalkTest, SuperPaysASevenSevenSeven) {
    // 7-7 against a 9 up (a 10 in the hole); the hit brings the third 7.
    const std::string stack = "VideoBlackjackHand0=7S 7H 7D\nVideoBlackjackHand1=10C 9D\n";
    const sPOINT oneDollar{kLobbyClassicVideoBlackjackFirstStake.x,
                           kSuperVideoBlackjack.y + (kLobbyClassicVideoBlackjackFirstStake.y - kLobbyClassicVideoBlackjack.y)};
    const std::string play = "at 420 click " + At(kHit) + "\n";
    EXPECT_EQ(CompareWithGoldenTga(Walk(stack, kSuperVideoBlackjack, oneDollar, play), "videoblackjack_super_777"), "");
}

TEST_F(VideoBlackjackWalkTest, TheHintKeyLightsHitOnAHardSixteenAgainstATen) {
    // 10-6 against a 10 up (a 7 in the hole); no menu is opened first.
    const std::string stack = "VideoBlackjackHand0=10S 6H\nVideoBlackjackHand1=7C 10D\n";
    const sPOINT fiveDollars{kLobbyClassicVideoBlackjackFirstStake.x,
                             kLobbyClassicVideoBlackjackFirstStake.y + kStakeRow};
    EXPECT_EQ(CompareWithGoldenTga(Walk(stack, kLobbyClassicVideoBlackjack, fiveDollars, "at 420 key t\n"),
                                   "videoblackjack_hint"),
              "");
}

TEST_F(VideoBlackjackWalkTest, TheTutorialPanelOpensUpwardWithTheStrategyBeside) {
    // A new player is in tutorial mode: the pointer on the folded panel
    // unfolds it, then rests on its strategy tip.
    const std::string stack = "VideoBlackjackHand0=10S 6H\nVideoBlackjackHand1=7C 10D\n";
    const sPOINT fiveDollars{kLobbyClassicVideoBlackjackFirstStake.x,
                             kLobbyClassicVideoBlackjackFirstStake.y + kStakeRow};
    const sPOINT strategyTip{540, 356};
    EXPECT_EQ(CompareWithGoldenTga(Walk(stack, kLobbyClassicVideoBlackjack, fiveDollars, "at 840 move 560 465\n",
                                        strategyTip),
                                   "videoblackjack_tutorial_strategy"),
              "");
}
