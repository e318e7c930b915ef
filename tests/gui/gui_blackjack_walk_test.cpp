// The first playable table from an empty user folder: a first run's
// sign-in, blackjack's "$5" table from the lobby, a $25 chip from the rack
// onto the human's circle, and the dealt hand with the action panel up.
// The shoe is stacked from the ini, so the same cards come every time; the
// window's frame and the in-memory one are the same golden picture.

#include "casino_program_run.h"
#include "program_support.h"

namespace {

class GuiBlackjackWalk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(GuiHasDisplay()) << "needs an X display: run under xvfb-run -a"; }

    // One run of the walk; the path of its shot.
    std::string Walk(bool headless) {
        ProgramFolders folders;
        WriteTestFile(folders.dir.Path("user/Casino.ini"), std::string("[Settings]\nFullScreen=0\n") + kBlackjackDealIni);
        const std::string shot = folders.dir.Path("dealt.tga");
        const std::string script = folders.dir.Path("walk.txt");
        WriteTestFile(script, BlackjackDealWalkScript(shot));
        std::vector<std::string> args = {"--data", ProgramFolders::PackDir(), "--user", folders.dir.Path("user"),
                                         "--seed", "7", "--input", script};
        // Counted time on the window too: computer characters draw from the
        // one random source as they idle, so only counted passes give the
        // window and the in-memory picture the same draws.
        args.insert(args.begin(), headless ? "--headless" : "--counted");
        EXPECT_EQ(RunCasinoProgram(args), 0);
        // The shot outlives the run's folder.
        const std::string kept = keep.Path(headless ? "headless.tga" : "window.tga");
        if (TestFileExists(shot)) WriteTestFile(kept, ReadTestFile(shot));
        return kept;
    }
    TempDir keep{false};
};

}  // namespace

TEST_F(GuiBlackjackWalk, FromAFirstRunToTheDealtHandWithTheActionPanelUp) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(false), "blackjack_dealt"), "");
    EXPECT_EQ(CompareWithGoldenTga(Walk(true), "blackjack_dealt"), "");
}
