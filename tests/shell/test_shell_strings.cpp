// String tables as the shell loads them: the order, the language package,
// the escapes with the current game, and hot-key names.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/text/zebStrings.h"
#include "platform/resources/ResourceManager.h"
#include "platform/test_prf_builders.h"
#include "engine/core/zebPlane.h"
#include "engine/text/zebText.h"
#include "shell/ShellStrings.h"
#include "shell/TextFormat.h"
#include "shell_harness.h"

namespace {

using namespace testproduct;

void WritePackage(const std::string& name, const std::string& table) {
    std::string bytes = testarchive::BuildPrf({{"TXT ", 3504000, table, ""}});
    std::ofstream(name, std::ios::binary) << bytes;
}

}  // namespace

TEST(ShellStrings, ALanguagePackageReplacesTheTexts) {
    // The harness's folder is the current one; packages there are found.
    {
        HarnessOptions options{"[Settings]\nSkipMovie=1\nLanguageCode=xx\n", 1, false, false};
        ShellHarness h(options);
        WritePackage("l8n-xx.prf", "SID_GENERIC_YES Ja\nSID_GENERIC_NO Nein\n");
        h.Start();
        EXPECT_STREQ(GSS("SID_GENERIC_YES"), "Ja");
        EXPECT_STREQ(GSS("SID_GENERIC_NO"), "Nein");
    }
    {
        // A code that is no language code falls back to English.
        HarnessOptions options{"[Settings]\nSkipMovie=1\nLanguageCode=../xx\n", 1, true, false};
        ShellHarness h(options);
        WritePackage("l8n-xx.prf", "SID_GENERIC_YES Ja\n");
        h.Start();
        EXPECT_STREQ(GSS("SID_GENERIC_YES"), "Yes");
    }
}

TEST(ShellStrings, EscapesSeeTheProductAndTheCurrentGame) {
    ShellHarness h({"[Settings]\nSkipMovie=1\n"});
    // The lobby has no game: "%g" gives nothing.
    EXPECT_STREQ(h.Shell().InternalMassageLocalString("[%g]"), "[]");
    EXPECT_STREQ(h.Shell().InternalMassageLocalString("%p / %P"), "Test Casino / Test Casino Deluxe");
    h.EnterRoom(kDuelGame);
    EXPECT_STREQ(h.Shell().InternalMassageLocalString("[%g]"), "[Duel Table]");
    EXPECT_STREQ(GSS("SID_GENERIC_ABOUT_PRODUCT"), "About Test Casino Deluxe");
    // A text kept by a caller stays whole however many texts follow.
    const char* kept = GSS("SID_SHELL_CLEARPLAYERWARNING");
    for (int i = 0; i < 10; ++i) GSS("SID_GENERIC_CONFIRMRESTART");
    EXPECT_STREQ(kept, "Clearing this seat ends the game in progress.\nClear it anyway?");
    EXPECT_STREQ(h.Shell().GetHotKeyString(13), "Enter");
    EXPECT_STREQ(h.Shell().GetHotKeyString(33), "");
    EXPECT_STREQ(h.Shell().GetHotKeyString(-1), "");
    // A format of the tables is filled only with arguments that fit it.
    EXPECT_EQ(FormatString("SID_SHELL_GAMEINPROGRESS_FORMAT", "Duel Table"),
              "A game of Duel Table is under way.\nLeave the table anyway?");
    EXPECT_EQ(FormatString("SID_SHELL_GAMEINPROGRESS_FORMAT", 3), "SID_SHELL_GAMEINPROGRESS_FORMAT");
}

TEST(ShellStrings, PackagesAreRegisteredInOrder) {
    ShellHarness h({"[Settings]\nSkipMovie=1\n"});
    std::vector<std::string> prfs;
    for (int slot = 0; slot < ResourceManager::kPathSlots; ++slot)
        if (const char* name = ResourceManager::GetDynamicPrf(slot); name && *name) prfs.push_back(name);
    std::vector<std::string> want = {"l8n-en.prf", "l8n-en.zip", "l8n-en.pod", kit::kKitArchive};
    for (int n = 1; n <= 10; ++n) want.push_back("patch" + std::to_string(n) + ".prf");
    // The characters' packages take their fixed names.
    for (const char* name : {"VINCENT", "WALLACE", "XIMENA"})
        for (const char* ext : {".prf", ".zip", ".pod"}) want.push_back(std::string(name) + ext);
    // Then the face maker's two ranges, highest first.
    for (int base : {1020000, 1000000})
        for (int n = base + 10; n >= base; --n) want.push_back(std::to_string(n) + ".prf");
    EXPECT_EQ(prfs, want);
}

TEST(ShellStrings, TwoNamesShareTheirCaptionWithTheAmpersand) {
    ShellHarness h({"[Settings]\nSkipMovie=1\n"});
    zebPlane* plane = h.Shell().GetMainPlane();
    zebText* line1 = plane->AddText(nullptr, 901, "", 31, 300, 16, 0, 100, 5, 5, -1);
    zebText* line2 = plane->AddText(nullptr, 902, "", 31, 300, 16, 0, 120, 5, 5, -1);
    FormatTwoNamesTwoTextsAmpersand("Ann", "Bob", line1, line2);
    EXPECT_STREQ(line1->GetText(), "Ann &");
    EXPECT_STREQ(line2->GetText(), "Bob");
    // Too wide with the ampersand: it opens the second line.
    line1->SetWidth(60);
    line2->SetWidth(300);
    FormatTwoNamesTwoTextsAmpersand("Bartholomew", "Bob", line1, line2);
    EXPECT_STREQ(line2->GetText(), "& Bob");
    zebText* one = plane->AddText(nullptr, 903, "", 31, 300, 40, 0, 140, 5, 5, -1);
    FormatTwoNamesOneTextAmpersand("Ann", "Bob", one);
    EXPECT_STREQ(one->GetText(), "Ann &\nBob");
    one->SetWidth(60);
    FormatTwoNamesOneTextAmpersand("Bartholomew", "Bob", one);
    EXPECT_STREQ(one->GetText(), "Bartholomew\n& Bob");
}
