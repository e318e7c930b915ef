// A script changes the game speed in the environment
// dialog: it opens the dialog from the Options menu, moves the speed slider
// and presses OK. The host's player file keeps the new speed, and the next
// run's dialog starts with the slider where the first run left it.
//
// The walk uses the shell's menu bar, the centred dialog and the sign-in
// steps of a first run; what it takes from the product is where the lobby's
// Options menu stands and the intro that the first click passes.

#include <cstdio>
#include <cstring>

#include "casino_program_run.h"
#include "platform/pixels/Tga.h"
#include "program_support.h"

namespace {

// Where things are on the screen. The environment dialog (520 x 428 and its
// shadow) is centred by its body; its speed slider's ruler stands at (281, 161) in it,
// the groove 28 down, the thumb's left edge from 2 before it to 198 after.
constexpr int kEnvDialogX = (640 - 520) / 2, kEnvDialogY = (480 - 428) / 2;
constexpr int kSpeedRulerX = kEnvDialogX + 281, kSpeedRulerY = kEnvDialogY + 161;
constexpr sPOINT kEnvOk{kEnvDialogX + 244 + 40, kEnvDialogY + 392 + 12};
constexpr sPOINT kEnvCancel{kEnvDialogX + 334 + 40, kEnvDialogY + 392 + 12};
// The speed group: what the two runs' shots must agree on.
constexpr sRECT kSpeedGroup{kEnvDialogX + 267, kEnvDialogY + 153, kEnvDialogX + 510, kEnvDialogY + 234};

// The lobby's Options menu; its first item is the environment.
sPOINT OptionsButton() { return kOptionsMenuButton; }
sPOINT EnvironmentItem() { return kOptionsMenuEnvironment; }

std::string EnvAt(sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); }

std::vector<RGBA> LoadShot(const std::string& path) {
    std::vector<RGBA> pixels;
    const std::string bytes = TestFileExists(path) ? ReadTestFile(path) : "";
    int w = 0, h = 0;
    if (bytes.empty() ||
        !loadImage(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &w, &h, &pixels) || w != 640)
        pixels.clear();
    return pixels;
}

// The first pixel of `r` where the shots differ, or empty.
std::string CompareRegion(const std::vector<RGBA>& a, const std::vector<RGBA>& b, const sRECT& r) {
    if (a.size() != 640u * 480u || b.size() != a.size()) return "a shot is missing";
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x) {
            const RGBA& pa = a[static_cast<size_t>(y) * 640 + x];
            const RGBA& pb = b[static_cast<size_t>(y) * 640 + x];
            if (pa.red != pb.red || pa.green != pb.green || pa.blue != pb.blue)
                return "the shots differ at " + std::to_string(x) + "," + std::to_string(y);
        }
    return "";
}

class EnvironmentWalkTest : public ::testing::Test {
protected:
    ProgramFolders folders;
};

}  // namespace

TEST_F(EnvironmentWalkTest, TheSpeedSetInTheEnvironmentDialogHoldsInTheNextRun) {
    const std::string moved = folders.dir.Path("moved.tga"), reopened = folders.dir.Path("reopened.tga");
    const std::string first = folders.dir.Path("first.txt"), second = folders.dir.Path("second.txt");
    // A press on the ruler puts the thumb's far edge (16 pixels on) under the
    // pointer; here the thumb stands just where value 2 (speed 8) puts it.
    const sPOINT slow{kSpeedRulerX - 2 + 201 * 2 / 10 + 16, kSpeedRulerY + 28};
    WriteTestFile(first, FirstRunSignInScript() +
                             "# the environment from the Options menu; the speed slider to 2; OK\n"
                             "at 40 click " + EnvAt(OptionsButton()) + "\n" +
                             "at 55 click " + EnvAt(EnvironmentItem()) + "\n" +
                             "at 70 click " + EnvAt(slow) + "\n" +
                             "at 75 move 630 470\n"
                             "at 100 shot \"" + moved + "\"\n" +
                             "at 110 click " + EnvAt(kEnvOk) + "\n" +
                             "at 130 quit\n");
    ASSERT_EQ(RunCasinoProgram({"--headless", "--data", ProgramFolders::PackDir(), "--user", folders.dir.Path("user"),
                                           "--seed", "7", "--input", first}),
              0);
    const std::string profile = folders.dir.Path("user/user0.log");
    ASSERT_TRUE(TestFileExists(profile)) << "nobody signed in";
    std::string bytes = ReadTestFile(profile);
    ASSERT_GT(bytes.size(), 105u);
    EXPECT_EQ(static_cast<int>(static_cast<uint8_t>(bytes[104])), 8);

    // The next run: past the intro, the sign-in chooses the last player;
    // the dialog opens with the slider where it was left. Cancel.
    WriteTestFile(second, std::string("at 10 click 320 240\n") + "at 18 click " + EnvAt(kSignInOk) + "\n" +
                              "at 40 click " + EnvAt(OptionsButton()) + "\n" +
                              "at 55 click " + EnvAt(EnvironmentItem()) + "\n" +
                              "at 75 move 630 470\n"
                              "at 100 shot \"" + reopened + "\"\n" +
                              "at 110 click " + EnvAt(kEnvCancel) + "\n" +
                              "at 130 quit\n");
    ASSERT_EQ(RunCasinoProgram({"--headless", "--data", ProgramFolders::PackDir(), "--user", folders.dir.Path("user"),
                                           "--seed", "7", "--input", second}),
              0);
    EXPECT_EQ(CompareRegion(LoadShot(moved), LoadShot(reopened), kSpeedGroup), "");
    bytes = ReadTestFile(profile);
    EXPECT_EQ(static_cast<int>(static_cast<uint8_t>(bytes[104])), 8);
}
