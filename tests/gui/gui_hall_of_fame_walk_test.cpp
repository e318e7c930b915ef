// The hall of fame as a player opens it: from a first run's sign-in to
// blackjack's "$5" table, then the File menu's "Hall of Fame..." item. The
// wall of plaques covers the table; the shot is taken with it up, and a
// click closes it again.

#include "casino_program_run.h"
#include "program_support.h"

namespace {

// The File menu of a game opens upwards from its button; the hall of fame
// follows the statistics item.
constexpr sPOINT kHofWalkFileMenuHallOfFame{40, 384};

std::string HallOfFameWalkScript(const std::string& menuShot, const std::string& shot) {
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    const sPOINT blackjack = LobbyGameButtonCentre(kLobbyBlackjack);
    const sPOINT fiveDollars{blackjack.x - 40, blackjack.y + 29};
    return FirstRunSignInScript() + "at 20 move 630 470\n" + "# blackjack's $5 table\n" + "at 60 click " +
           at(blackjack) + "\n" + "at 70 click " + at(fiveDollars) + "\n" + "# File, then Hall of Fame...\n" +
           "at 400 click " + at(kFileMenuButton) + "\n" + "at 410 move 630 300\n" + "at 420 shot \"" + menuShot +
           "\"\n" + "at 430 click " + at(kHofWalkFileMenuHallOfFame) + "\n" + "at 440 move 630 300\n" +
           "at 500 shot \"" + shot + "\"\n" + "at 510 quit\n";
}

class GuiHallOfFameWalk : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(GuiHasDisplay()) << "needs an X display: run under xvfb-run -a"; }

    std::string Walk(bool headless) {
        ProgramFolders folders;
        const std::string shot = folders.dir.Path("hall_of_fame.tga");
        const std::string menu = folders.dir.Path("menu.tga");
        const std::string script = folders.dir.Path("walk.txt");
        WriteTestFile(script, HallOfFameWalkScript(menu, shot));
        std::vector<std::string> args = {"--data", ProgramFolders::PackDir(), "--user", folders.dir.Path("user"),
                                         "--seed", "7", "--input", script};
        args.insert(args.begin(), headless ? "--headless" : "--counted");
        EXPECT_EQ(RunCasinoProgram(args), 0);
        const std::string kept = keep.Path(headless ? "headless.tga" : "window.tga");
        if (TestFileExists(shot)) WriteTestFile(kept, ReadTestFile(shot));
        if (TestFileExists(menu)) WriteTestFile("/tmp/hofdlg/menu_" + std::string(headless ? "h" : "w") + ".tga", ReadTestFile(menu));
        return kept;
    }
    TempDir keep{false};
};

}  // namespace

TEST_F(GuiHallOfFameWalk, TheWallOfPlaquesOpensFromTheFileMenu) {
    EXPECT_EQ(CompareWithGoldenTga(Walk(false), "hall_of_fame"), "");
    EXPECT_EQ(CompareWithGoldenTga(Walk(true), "hall_of_fame"), "");
}
