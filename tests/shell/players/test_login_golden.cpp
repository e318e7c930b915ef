// The pictures of the sign-in dialog over the lobby: a list of profiles
// with the last host chosen, and a first run with the new-player dialog.

#include <gtest/gtest.h>

#include <string>

#include "cards/FaceFiles.h"
#include "platform/app/Application.h"
#include "platform/base/SysInfo.h"
#include "shell/Player.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/LoginProfiles.h"
#include "shell/login/NewPlayerDialog.h"
#include "shell/shell_harness.h"
#include "support/golden_image.h"

namespace {

// The folder is a macro set by the build; the slash is added here, so the macro needs none at its
// end.
std::string LoginGoldenPath(const char* name) {
    std::string path = CASINO_SHELL_GOLDEN_DIR;
    path += '/';
    path += name;
    return path;
}

}  // namespace

TEST(LoginGolden, TheProfileListWithTheLastHostChosen) {
    ShellHarness h({kSkipIntro});
    const char* names[] = {"Ann", "Lucky 7", "Marguerite", "Bob", "Zoe", "Chen", "Pat"};
    // Profile i goes to user<i>.log, so Lucky 7 is user1.log. The names are stored out of
    // alphabetical order, which lets the picture show the list's own sorting.
    for (int i = 0; i < 7; ++i) StoreShadowProfile(("user" + std::to_string(i) + ".log").c_str(), names[i], i);
    // Must be stored before the dialog opens, since a start-up sign-in picks its row from this
    // name.
    ASSERT_TRUE(WriteLastLogin(pApp->iniFile, "Lucky 7"));
    h.CurrentRoom()->Room::ShowLoginDialog(true, false, -1, -1, false);
    h.RunTicks(2);
    // An empty result means the frame matches; any other text is printed by the failed check.
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), LoginGoldenPath("signin_list.tga")), "");
}

TEST(LoginGolden, AFirstRunAsksForTheFirstPlayer) {
    ShellHarness h({kSkipIntro});
    h.CurrentRoom()->Room::ShowLoginDialog(true, false, -1, -1, false);
    ASSERT_NE(loginDialog, nullptr);
    ASSERT_NE(loginDialog->GetNewPlayerDialog(), nullptr);
    // With no profiles stored the new-player dialog is already open and takes these keys. OK is
    // never pressed, so the picture holds a typed name and an empty list.
    for (char c : std::string("Lucky 7")) h.Key(c);
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), LoginGoldenPath("signin_new_player.tga")), "");
}

TEST(LoginGolden, AProfileWithAFaceMakerFace) {
    ShellHarness h({kSkipIntro});
    FACEINFO look{};
    // Builds one piece number per slot: slot 2 gives 1020000 + 2000 + 10 = 1022010, while hair
    // ends in 30 instead of 10.
    for (int piece = FMP_TORSO; piece <= FMP_RIGHT_EYEBROW; ++piece)
        look.piece[piece] = 1020000 + piece * 1000 + (piece == FMP_HAIR ? 3 : 1) * 10;
    look.skinTone = 1;
    // The face must be on disk before the dialog opens, or Rosa would show as a silhouette.
    ASSERT_TRUE(SaveFaceFile(sysInfo.faceMakerFolder, "0000001.fac", look));
    Player p;
    p.Init(0, PLAYER_HUMAN_FACE);
    p.SetName("Rosa");
    p.SetFaceFileName("0000001.fac");
    ASSERT_TRUE(p.SetFileName("user0.log"));
    ASSERT_TRUE(p.SaveSettingsToFile());
    h.CurrentRoom()->Room::ShowLoginDialog(true, false, -1, -1, false);
    ASSERT_NE(loginDialog, nullptr);
    EXPECT_TRUE(loginDialog->IsFacemakerFaceSelected());
    h.RunTicks(2);
    EXPECT_EQ(CompareFrameWithGolden(h.Frame(), LoginGoldenPath("signin_face.tga")), "");
}
