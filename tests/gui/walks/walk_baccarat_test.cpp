// Baccarat from an empty user folder: a first run's sign-in, the "$5" table
// from the lobby, a $25 chip on the human's banker box, Done, the deal with
// its result markers; then, at the human's next bet, S opens his score card
// with the first hand on it. The shoe is stacked from the ini, so the same
// cards come every time: the player's 3 draws a 9 (2), the banker's 5 stands.

#include "casino_walk.h"

namespace {

constexpr int kLobbyBaccarat = 0;
constexpr const char* kBaccaratDealIni = "BaccaratHand0=KS 3H 9C\nBaccaratHand1=5D KC 2H\n";

// Up to the results of the first game; `after` goes on from tick 1400.
std::string BaccaratWalk(const std::string& after) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT baccarat = LobbyGameButtonCentre(kLobbyBaccarat);
    const sPOINT fiveDollars{baccarat.x - 40, baccarat.y + 29};
    const sPOINT rackChip25 = RackChipCentre(3);
    const sPOINT bankerBox{348, 268};
    const sPOINT bettingDone{320, 423};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# baccarat's $5 table\n" + "at 60 click " +
           at(baccarat) + "\n" + "at 70 click " + at(fiveDollars) + "\n" + "# $25 on the banker\n" + "at 400 click " +
           at(rackChip25) + "\n" + "at 410 move " + at(bankerBox) + "\n" + "at 420 click " + at(bankerBox) + "\n" +
           "at 430 move 630 300\n" + "# betting done; the deal and the results\n" + "at 480 click " +
           at(bettingDone) + "\n" + "at 490 move 630 300\n" + after;
}

std::string ResultWalk(const std::string& shot) {
    return BaccaratWalk("at 1400 shot \"" + shot + "\"\n" + "at 1410 quit\n");
}

// Continue, then S once the human is to bet again.
std::string ScoreCardWalk(const std::string& shot) {
    const sPOINT resultsContinue{320, 408};
    return BaccaratWalk("at 1410 click " + std::to_string(resultsContinue.x) + " " +
                        std::to_string(resultsContinue.y) + "\n" + "at 1420 move 630 300\n" + "at 1810 key s\n" +
                        "at 1850 shot \"" + shot + "\"\n" + "at 1860 quit\n");
}

class BaccaratWalkTest : public ::testing::Test {
protected:
    std::string Walk(const std::function<std::string(const std::string&)>& script) {
        return walk_.Run("baccarat.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kBaccaratDealIni}}, script);
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(BaccaratWalkTest, FromAFirstRunToTheResultsWithTheirMarkers) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(ResultWalk), "baccarat_result"), "");
}

TEST_F(BaccaratWalkTest, STheNextBetOpensTheHumansScoreCard) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(ScoreCardWalk), "baccarat_score_card"), "");
}
