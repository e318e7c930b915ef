// The first playable table from an empty user folder: a first run's
// sign-in, blackjack's "$5" table from the lobby, a $25 chip from the rack
// onto the human's circle, and the dealt hand with the action panel up.
// The shoe is stacked from the ini, so the same cards come every time.

#include "casino_walk.h"

namespace {

class BlackjackWalkTest : public ::testing::Test {
protected:
    // One run of the walk; the path of its shot.
    std::string Walk() {
        return walk_.Run("dealt.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kBlackjackDealIni}},
                         BlackjackDealWalkScript);
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(BlackjackWalkTest, FromAFirstRunToTheDealtHandWithTheActionPanelUp) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(), "blackjack_dealt"), "");
}
