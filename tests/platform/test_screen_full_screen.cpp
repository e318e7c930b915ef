// The window's full-screen choice: asked for when the window is sized, kept
// in the ini key "FullScreen", left alone by temporary switches and brought
// back on activation.

#include <gtest/gtest.h>

#include "platform/base/IniFile.h"
#include "platform/base/SysInfo.h"
#include "platform/app/Window.h"
#include "support/temp_dir.h"
#include "support/test_application.h"
#include "test_thread_support.h"

namespace {

// Each test drives a real window against a headless display and its own ini file. The window is
// built with the fixture's members, before SetUp installs the display host and opens the ini. It
// is a raw pointer, so TearDown deletes it, and does so while the display and application members
// still exist.
class FullScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetPlatformGlobals();
        TheGameWindowController().SetDisplayHost(&display);
        InitSysInfo();
        app.iniFile = app.NewIniFile(dir.Path("Casino.ini").c_str(), "Settings");
    }
    void TearDown() override {
        delete window;
        ResetPlatformGlobals();
        InitSysInfo();
    }
    // Returns "(none)" when the key is absent, which separates a choice never stored from a stored
    // "0" or "1".
    std::string Choice() {
        char buf[32] = "";
        app.iniFile->ReadString("FullScreen", "(none)", buf, sizeof buf);
        return buf;
    }
    // Queues the activation event and has the window process it at once, so a test can check the
    // result on the next line.
    void Activate() {
        EventEntry e;
        e.type = EventEntry::kAppActivated;
        TheEventQueue().Append(e);
        window->processEvents();
    }

    TempDir dir;
    TestApplication app;
    HeadlessDisplay display;
    Window* window = new Window;
};

}  // namespace

TEST_F(FullScreenTest, SizingTheWindowAsksForTheUsersChoice) {
    EXPECT_EQ(window->RequestedState().mWide, 400);
    EXPECT_EQ(window->RequestedState().mHigh, 300);
    EXPECT_EQ(window->RequestedState().mColorBits, 24);
    app.iniFile->WriteValue("FullScreen", false);
    window->MakeWindow(640, 480);
    ScreenState s;
    currentGameWindowState(&s);
    EXPECT_FALSE(s.mFullscreen);
    EXPECT_EQ(s.mWide, 640);
    EXPECT_EQ(s.mHigh, 480);
    EXPECT_EQ(sysInfo.fullScreen, 0);
    EXPECT_EQ(display.MakeCount(), 1);

    // Makes and changes are summed, so a second request handled by either route would raise the
    // total above 1.
    window->MakeWindow(640, 480);  // the size asked for already: nothing
    EXPECT_EQ(display.MakeCount() + display.ChangeCount(), 1);
}

TEST_F(FullScreenTest, WithNoChoiceStoredTheWindowStartsFullScreen) {
    window->MakeWindow(640, 480);
    EXPECT_TRUE(window->InFullScreen());
    EXPECT_EQ(sysInfo.fullScreen, 1);
    EXPECT_EQ(Choice(), "(none)");  // reading the choice stores nothing
    ScreenState s;
    currentGameWindowState(&s);
    EXPECT_EQ(s.mSWide, display.desktop.width);  // the whole desktop, picture scaled
    EXPECT_EQ(s.mWide, 640);
}

TEST_F(FullScreenTest, GoingFullScreenStoresTheChoiceAndTwiceChangesNothing) {
    app.iniFile->WriteValue("FullScreen", false);
    window->MakeWindow(640, 480);
    EXPECT_TRUE(window->CanToggleFullScreen());
    window->GoFullScreen();
    EXPECT_TRUE(window->InFullScreen());
    EXPECT_EQ(Choice(), "1");
    EXPECT_EQ(sysInfo.fullScreen, 1);

    int resets = display.MakeCount() + display.ChangeCount();
    // A marker that is neither "0" nor "1": if the second GoFullScreen stored the choice again, it
    // would be overwritten.
    app.iniFile->WriteString("FullScreen", "untouched");
    window->GoFullScreen();
    EXPECT_EQ(display.MakeCount() + display.ChangeCount(), resets);
    EXPECT_EQ(Choice(), "untouched");
}

TEST_F(FullScreenTest, ATemporaryWindowKeepsTheChoiceAndActivationReturnsToFullScreen) {
    window->MakeWindow(640, 480);
    // With false the window leaves full screen, but sysInfo.fullScreen stays 1 and the key stays
    // absent. Activation then restores full screen. With true, below, both become 0, so the same
    // activation leaves the window windowed.
    window->GoWindowed(false);
    EXPECT_FALSE(window->InFullScreen());
    EXPECT_EQ(sysInfo.fullScreen, 1);
    EXPECT_EQ(Choice(), "(none)");
    Activate();
    EXPECT_TRUE(window->InFullScreen());

    window->GoWindowed(true);  // the user's own switch: stored
    EXPECT_EQ(Choice(), "0");
    EXPECT_EQ(sysInfo.fullScreen, 0);
    Activate();
    EXPECT_FALSE(window->InFullScreen());
    window->GoWindowed(true);  // already windowed: nothing
    EXPECT_EQ(Choice(), "0");
}

TEST_F(FullScreenTest, ToggleFlipsAndStores) {
    // Storing false first makes the window start windowed. With no stored choice it would start
    // full screen and the first toggle would go the other way.
    app.iniFile->WriteValue("FullScreen", false);
    window->MakeWindow(640, 480);
    window->ToggleFullScreen();
    EXPECT_TRUE(window->InFullScreen());
    EXPECT_EQ(Choice(), "1");
    window->ToggleFullScreen();
    EXPECT_FALSE(window->InFullScreen());
    EXPECT_EQ(Choice(), "0");
}
