// The face maker's start-up: the faces folder named by the string table,
// and the face-maker packages found there and in the resource folders.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cards/FaceMakerPieceList.h"
#include "platform/base/SysInfo.h"
#include "platform/resources/ResourceIniFile.h"
#include "platform/resources/ResourceManager.h"
#include "platform/test_prf_builders.h"
#include "shell/startup/FaceMakerStartup.h"
#include "shell/shell_harness.h"

namespace {

// Parent folders are made only when the name has any, since a bare name has an empty parent path.
// The stream is a temporary, so the file is closed and complete once the statement ends, ready for
// Start to read.
void WriteFaceStartupPackage(const std::string& name, const std::vector<testarchive::PrfItem>& items) {
    std::filesystem::path path(name);
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(name, std::ios::binary) << testarchive::BuildPrf(items);
}

// Walks the slots from 0 until a null name ends the list; -1 means the package was not registered.
int DynamicPrfSlot(const std::string& name) {
    for (int slot = 0; ResourceManager::GetDynamicPrf(slot); ++slot)
        if (name == ResourceManager::GetDynamicPrf(slot)) return slot;
    return -1;
}

}  // namespace

TEST(FaceMakerStartup, OnlyABareFolderNameIsTakenForTheFacesFolder) {
    EXPECT_EQ(FacesFolderFromText("faces"), "faces");
    EXPECT_EQ(FacesFolderFromText("Mes visages"), "Mes visages");
    // A refused name is replaced as a whole, not trimmed: "a/b" gives "faces", not "b". Two dots
    // are refused even inside a name, as in "x..y", and so is a control character such as the tab.
    for (const char* bad : {"", "../faces", "..", ".", "/tmp/faces", "a/b", "a\\b", "C:faces", "x..y", "tab\there"})
        EXPECT_EQ(FacesFolderFromText(bad), "faces") << bad;
    EXPECT_EQ(FacesFolderFromText(nullptr), "faces");
    // Length counts too: 201 plain letters are refused.
    EXPECT_EQ(FacesFolderFromText(std::string(201, 'f').c_str()), "faces");
}

TEST(FaceMakerStartup, StartUpMakesTheFolderAndRegistersBothPackageRanges) {
    ShellHarness h(HarnessOptions{kSkipIntro});
    EXPECT_STREQ(sysInfo.faceMakerFolder, "faces");
    EXPECT_TRUE(std::filesystem::is_directory("faces"));
    bool folderRegistered = false;
    for (int slot = 0; ResourceManager::GetDynamicPrfPath(slot); ++slot)
        folderRegistered |= std::string(ResourceManager::GetDynamicPrfPath(slot)) == "faces";
    EXPECT_TRUE(folderRegistered);
    // Highest first within each range; the talking pieces' range first.
    const int first = DynamicPrfSlot("1020010.prf");
    // Stops here if the package is absent, as the slots below are all counted from this one.
    ASSERT_GE(first, 0);
    for (int i = 0; i <= 10; ++i) {
        // Each range holds 11 packages, hence the + 11. For i = 3, 1020007.prf sits at first + 3
        // and 1000007.prf at first + 14.
        EXPECT_EQ(DynamicPrfSlot(std::to_string(1020010 - i) + ".prf"), first + i) << i;
        EXPECT_EQ(DynamicPrfSlot(std::to_string(1000010 - i) + ".prf"), first + 11 + i) << i;
    }
}

TEST(FaceMakerStartup, APackageInTheFacesFolderIsFoundAfterStartUp) {
    HarnessOptions options{kSkipIntro};
    // Start-up is held back so the package is already in the folder when Start looks there.
    options.start = false;
    ShellHarness h(options);
    // The pack's own pieces use the top list number, so this one is read
    // only as itself.
    WriteFaceStartupPackage("faces/1020003.prf", {{"INI ", 1020005, "[HEAD]\n1=1020200\n2=1020210\n", ""}});
    h.Start();
    // The list is asked for by its number inside the package, 1020005, not by the file's name,
    // 1020003.
    ResourceIniFile list(1020005, nullptr, false);
    ASSERT_TRUE(list.Loaded());
    ASSERT_TRUE(list.Init("HEAD"));
    EXPECT_EQ(list.ReadValue("2", 0), 1020210);
}

TEST(FaceMakerStartup, ALanguagePackageCannotPointTheFacesOutsideTheirFolder) {
    for (const char* text : {"../escaped", "/tmp/escaped", "~"}) {
        HarnessOptions options{"[Settings]\nSkipMovie=1\nLanguageCode=xx\n", 1, false, false};
        ShellHarness h(options);
        // Written before Start, because the folder's name is taken from the string table during
        // start-up.
        WriteFaceStartupPackage(
            "l8n-xx.prf", {{"TXT ", 3504000, std::string("SID_SHELL_FACECREATPATH_MAC ") + text + "\n", ""}});
        h.Start();
        // Even "~", which has no separator or dot, falls back to the default name.
        EXPECT_STREQ(sysInfo.faceMakerFolder, "faces") << text;
        EXPECT_TRUE(std::filesystem::is_directory("faces")) << text;
        EXPECT_FALSE(std::filesystem::exists("../escaped")) << text;
    }
    // A plain name is the translator's choice.
    HarnessOptions options{"[Settings]\nSkipMovie=1\nLanguageCode=xx\n", 1, false, false};
    ShellHarness h(options);
    WriteFaceStartupPackage("l8n-xx.prf", {{"TXT ", 3504000, "SID_SHELL_FACECREATPATH_MAC Gesichter\n", ""}});
    h.Start();
    // An accepted name is used for both the setting and the folder made on disk.
    EXPECT_STREQ(sysInfo.faceMakerFolder, "Gesichter");
    EXPECT_TRUE(std::filesystem::is_directory("Gesichter"));
}
