// Web addresses and the help page leave the program through one opener.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "shell/ExternalOpener.h"
#include "shell_harness.h"

namespace {

class RecordingOpener {
public:
    RecordingOpener() {
        SetExternalOpener([this](const std::string& target) {
            opened.push_back(target);
            return true;
        });
    }
    ~RecordingOpener() { SetExternalOpener(nullptr); }
    std::vector<std::string> opened;
};

}  // namespace

TEST(ExternalOpener, OnlyWebAddressesAreOpened) {
    struct Case {
        const char* address;
        bool web;
    } cases[] = {{"https://example.org/play", true}, {"http://a", true},         {"https://", false},
                 {"file:///etc/passwd", false},      {"ftp://example.org", false}, {"", false},
                 {"https://a b", false},             {"https://a\nb", false},      {"-https://x", false},
                 {"javascript:alert(1)", false}};
    RecordingOpener opener;
    for (const Case& c : cases) {
        EXPECT_EQ(IsWebAddress(c.address), c.web) << c.address;
        EXPECT_EQ(OpenWebAddress(c.address), c.web) << c.address;
    }
    EXPECT_EQ(opener.opened.size(), 2u);
}

TEST(ExternalOpener, BrowserLinksCarryTheProductIdentifier) {
    ShellHarness h({"[Settings]\nSkipMovie=1\n"});
    RecordingOpener opener;
    h.Shell().LaunchBrowserWithID("https://example.org/games");
    std::ofstream("ostrel.inf") << "[Ident]\nProductID=77\n";
    h.Shell().LaunchBrowserWithID("https://example.org/games");
    std::ofstream("ostrel.inf") << "[Ident]\nProductID=77\nSubProductID=5\n";
    h.Shell().LaunchBrowserWithID("https://example.org/games");
    // Our own address texts are empty: the menu item opens nothing.
    h.CurrentRoom()->HandleMenuCommand(100063, 100056);
    EXPECT_EQ(opener.opened, (std::vector<std::string>{"https://example.org/games#2000", "https://example.org/games#77",
                                                       "https://example.org/games#5"}));
}

TEST(ExternalOpener, HelpOpensThePacksPage) {
    ShellHarness h({"[Settings]\nSkipMovie=1\n"});
    RecordingOpener opener;
    h.CurrentRoom()->HandleMenuCommand(100054, 100056);
    ASSERT_EQ(opener.opened.size(), 1u);
    EXPECT_EQ(opener.opened[0], PackFolder() + "help.html");
}

TEST(ExternalOpener, TheDefaultOpenerNeverRunsWithoutADisplay) {
    ShellHarness h({"[Settings]\nSkipMovie=1\n"});
    SetExternalOpener(nullptr);
    // The in-memory window is no display: nothing is started.
    EXPECT_FALSE(OpenWebAddress("https://example.org"));
}
