// Horse racing from an empty user folder: a first run's sign-in, horse
// racing from the lobby, a race card of $10 to win on the top horse and
// $20 to show on the next, and the race's first track view. The seed fixes
// the odds and the race.

#include "casino_walk.h"

namespace {

// The card's lines, top to bottom, are horses 4 down to 0; the top box
// takes the typing first.
constexpr sPOINT kTopHorseWin{124 + 10, 216 + 10};
constexpr sPOINT kSecondHorseBox{18 + 40, 256 + 12};
constexpr sPOINT kSecondHorseShow{233 + 10, 249 + 10};
constexpr sPOINT kRaceButton{480 + 40, 439 + 15};
// The race starts 20 ticks after the card and its call; the seeded race is
// well on in the first track view (the start) at the first tick and in the
// second (the back stretch) at the next.
constexpr int kCardShotTick = 200;
constexpr int kStartShotTick = 1000;
constexpr int kBackStretchShotTick = 1950;

// Escape closes what is open and nothing else: blackjack's stakes list in
// the lobby, then the File menu at the race card, each before the click or
// the typing that follows; the card then is the same card.
std::string EscapeSteps(bool escapes, int listTick, int menuTick) {
    if (!escapes) return "";
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    if (listTick > 0)
        return "at " + std::to_string(listTick) + " click " + at(LobbyGameButtonCentre(kLobbyBlackjack)) + "\n" +
               "at " + std::to_string(listTick + 5) + " key Escape\n" + "at " + std::to_string(listTick + 6) +
               " move 630 470\n";
    return "at " + std::to_string(menuTick) + " click " + at(kFileMenuButton) + "\n" + "at " +
           std::to_string(menuTick + 1) + " key Escape\n" + "at " + std::to_string(menuTick + 2) + " move 630 300\n";
}

std::string HorseRacingWalk(const std::string& shot, bool race, int shotTick, bool escapes = false) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    std::string s = FirstRunSignInScript() + "at 20 move 630 470\n" + EscapeSteps(escapes, 30, 0) +
                    "# horse racing from the lobby\n" +
                    "at 60 click " + at(LobbyGameButtonCentre(kLobbyHorseRacing)) + "\n" +
                    EscapeSteps(escapes, 0, 100) +
                    "# $10 to win on the top horse, $20 to show on the next\n" + "at 120 text \"10\"\n" +
                    "at 130 click " + at(kTopHorseWin) + "\n" + "at 140 click " + at(kSecondHorseBox) + "\n" +
                    "at 150 text \"20\"\n" + "at 160 click " + at(kSecondHorseShow) + "\n" +
                    "at 170 move 630 300\n";
    if (race) s += "# off they go\nat 190 click " + at(kRaceButton) + "\nat 195 move 630 300\n";
    s += "at " + std::to_string(shotTick) + " shot \"" + shot + "\"\n" + "at " + std::to_string(shotTick + 10) +
         " quit\n";
    return s;
}

class HorseRacingWalkTest : public ::testing::Test {
protected:
    std::string Walk(bool race, int shotTick, bool escapes = false) {
        return walk_.Run("horse_racing.tga", {{"user/Casino.ini", "[Settings]\nFullScreen=0\n"}},
                         [race, shotTick, escapes](const std::string& shot) {
                             return HorseRacingWalk(shot, race, shotTick, escapes);
                         });
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(HorseRacingWalkTest, TheRaceCardShowsBothBetsAndWhatTheyWin) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(false, kCardShotTick), "horse_racing_card"), "");
}

TEST_F(HorseRacingWalkTest, EscapeClosesALobbyListAndAMenuAndTheClicksAfterAreThePlayers) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(false, kCardShotTick, true), "horse_racing_card"), "");
}

TEST_F(HorseRacingWalkTest, TheHorsesLeaveTheGateInTheFirstTrackView) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(true, kStartShotTick), "horse_racing_track_view0"), "");
}

TEST_F(HorseRacingWalkTest, TheFieldRunsTheBackStretchInTheSecondTrackView) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(true, kBackStretchShotTick), "horse_racing_track_view1"), "");
}
