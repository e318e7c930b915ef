// Start-up order, the first room, room changes that end the loop or switch
// the music off, the Easter toggle and language packages.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/controls/zebMenu.h"
#include "engine/core/zebEntry.h"
#include "engine/text/zebStrings.h"
#include "platform/base/SysInfo.h"
#include "cards/CharacterLines.h"
#include "shell/Player.h"
#include "shell/startup/ShellInfo.h"
#include "shell_harness.h"

TEST(ShellStartup, FirstRoomFollowsSkipMovieAndTheProduct) {
    struct Case {
        const char* ini;
        bool introMovie;
        int firstRoom;
    } cases[] = {
        {"[Settings]\nSkipMovie=1\n", true, Shell::kMainScreenRoom},
        {"[Settings]\nSkipMovie=0\n", true, Shell::kIntroRoom},
        {"", true, Shell::kIntroRoom},
        {"[Settings]\nSkipMovie=0\n", false, Shell::kMainScreenRoom},
    };
    for (const Case& c : cases) {
        HarnessOptions options{c.ini, 1, true, false};
        options.signedIn = false;
        ShellHarness h(options);
        h.Shell().hasIntroMovie = c.introMovie;
        h.Start();
        EXPECT_EQ(h.Shell().GetCurrentRoomNum(), c.firstRoom) << c.ini;
        // Every seat exists and is empty; the first room is built.
        EXPECT_EQ(h.Shell().NumSeats(), 8);
        EXPECT_EQ(h.Shell().NumPlayersInGame(), 0);
        EXPECT_NE(h.CurrentRoom(), nullptr);
    }
}

TEST(ShellStartup, PlayAddressAndSwitchesComeFromTheIni) {
    {
        ShellHarness h({"[Settings]\nSkipMovie=1\nPlayURL=https://example.org/play\nShowAllHands=7\n"});
        EXPECT_STREQ(sysInfo.playAddress, "https://example.org/play");
        EXPECT_TRUE(h.Shell().ShowAllHands());
        EXPECT_FALSE(h.Shell().IsNoThinkTime());
    }
    {
        // Absent or empty: the product's address (an empty text here).
        ShellHarness h({"[Settings]\nSkipMovie=1\nPlayURL=\n"});
        EXPECT_STREQ(sysInfo.playAddress, GSS("SID_SHELL_ZARVO_INTERNET_GAMES_URL"));
        EXPECT_STREQ(sysInfo.playAddress, "");
    }
}

TEST(ShellStartup, NoGameGetsMoreThanEightSeats) {
    ShellHarness h({"[Settings]\nSkipMovie=1\n", 1, true, false});
    h.Shell().Game(testproduct::kPartyGame)->SetCounts(PlayerCounts{4, 2, 9, 1, 9, 0, 1});
    h.Start();
    EXPECT_EQ(h.Shell().NumSeats(), 8);
    bool asserted = false;
    for (const std::string& line : h.debugLog) asserted = asserted || line.find("GetMaxPlayers() <= 8") != std::string::npos;
    EXPECT_TRUE(asserted);
    // The speech lines of the product's characters are set up.
    EXPECT_EQ(h.Shell().GetCharacterLines().GetNumBitsets(), 3);
}
