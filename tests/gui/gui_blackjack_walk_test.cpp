// The first playable table from an empty user folder: a first run's
// sign-in, blackjack's "$5" table from the lobby, a $25 chip from the rack
// onto the human's circle, and the dealt hand with the action panel up.
// The shoe is stacked from the ini, so the same cards come every time; the
// window's frame and the in-memory one are the same golden picture.

#include "casino_walk.h"

namespace {

class GuiBlackjackWalk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(GuiHasDisplay()) << "needs an X display: run under xvfb-run -a"; }

    // One run of the walk; the path of its shot.
    std::string Walk(bool headless) {
        return walk_.Run(headless, "dealt.tga",
                         {{"user/Casino.ini", std::string("[Settings]\nFullScreen=0\n") + kBlackjackDealIni}},
                         BlackjackDealWalkScript);
    }
    CasinoWalk walk_;
};

}  // namespace

TEST_F(GuiBlackjackWalk, FromAFirstRunToTheDealtHandWithTheActionPanelUp) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(false), "blackjack_dealt"), "");
    EXPECT_EQ(CompareWithGoldenTga(Walk(true), "blackjack_dealt"), "");
}
