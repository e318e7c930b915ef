// Web addresses and the help page leave the program through one opener.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/text/zebStrings.h"
#include "platform/base/OSFunctions.h"
#include "platform/base/PlatformLog.h"
#include "shell/ExternalOpener.h"
#include "shell/TextFormat.h"
#include "shell_harness.h"

namespace {

class RecordingOpener {
public:
    // `opens`: whether a browser takes what is handed to it.
    explicit RecordingOpener(bool opens = true) {
        SetExternalOpener([this, opens](const std::string& target) {
            opened.push_back(target);
            return opens;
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

// Where no browser takes the help page, the Help items, Rules of This Game
// and the help buttons (through ShowHelpTopic) say where the page is, in a
// box and in the log; where one takes it, nothing is said.
TEST(ExternalOpener, HelpWithoutABrowserSaysWhereThePageIs) {
    const std::string page = PackFolder() + "help.html";
    struct Case {
        const char* what;
        int item;  // 0: a help button's ShowHelpTopic
        bool opens;
    } cases[] = {{"Help > Help", 100054, false}, {"Rules of This Game", 100057, false},
                 {"a help button", 0, false},    {"Help with a browser", 100054, true},
                 {"a help button with a browser", 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ShellHarness h({"[Settings]\nSkipMovie=1\n"});
        RecordingOpener opener(c.opens);
        std::vector<std::string> log;
        SetPlatformLogSink([&log](const char* line) { log.push_back(line); });
        if (c.item)
            h.CurrentRoom()->HandleMenuCommand(c.item, 100056);
        else
            ShowHelpTopic(1);
        SetPlatformLogSink(nullptr);
        EXPECT_EQ(opener.opened, std::vector<std::string>{page});
        if (c.opens) {
            EXPECT_TRUE(h.Boxes().empty());
            EXPECT_TRUE(log.empty());
            continue;
        }
        ASSERT_EQ(h.Boxes().size(), 1u);
        EXPECT_EQ(h.Boxes()[0].caption, GSS("SID_GENERIC_HELP"));
        EXPECT_EQ(h.Boxes()[0].text, FormatString("SID_SHELL_HELPNOTOPENED_FORMAT", page));
        EXPECT_NE(h.Boxes()[0].text.find(page), std::string::npos);
        ASSERT_EQ(log.size(), 1u);
        EXPECT_NE(std::string(log[0]).find(page), std::string::npos) << log[0];
    }
}
