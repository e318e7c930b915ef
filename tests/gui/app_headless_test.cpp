// The whole program on the in-memory window with its real threads: start-up
// into the intro and on to the main screen, a first run's sign-in with a new
// profile and its Quit, the quit question and the way
// out through room 1100, a quit refused while a modal plane is up,
// suspension, clicks travelling from the input view to the lobby's
// buttons, and the first screen drawn from the resource pack as the golden
// picture shows it.

#include <cstdio>
#include <cstdlib>

#include "ProgramRun.h"
#include "ScriptedInput.h"
#include "engine/controls/zebButton.h"
#include "engine/controls/zebMenu.h"
#include "engine/core/zebPlane.h"
#include "engine/core/zebRoom.h"
#include "platform/app/Application.h"
#include "platform/app/InputView.h"
#include "platform/app/Startup.h"
#include "platform/pixels/Tga.h"
#include "program_support.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/NewPlayerDialog.h"
#include "shell/settings/SetupWizardDialog.h"

namespace {

class HeadlessProgram : public ::testing::Test {
protected:
    VideoBlackjackKeptNotOpen notOpen_;

    void Start() {
        options = folders.Options(true);
        product = std::make_unique<ShellProgram>();
        runner = std::make_unique<AppRunner>(options, *product);
        std::string error;
        ASSERT_TRUE(runner->Prepare(&error)) << error;
        main = std::thread([this] { status = runner->Run(); });
        ASSERT_TRUE(WaitFor([this] { return product->CurrentRoom() == kIntroRoom; }));
    }
    // Past the intro with a click, onto a first run's sign-in.
    void StartOnTheSignIn() {
        Start();
        Click(320, 240);
        ASSERT_TRUE(WaitFor([this] { return product->CurrentRoom() == kMainScreen; }));
        ASSERT_TRUE(WaitFor([this] { return OnGame([] { return NewPlayerIsModal(); }); }));
    }
    // Past the intro and signed in as a new player: the bare main screen.
    void StartOnTheMainScreen() {
        StartOnTheSignIn();
        // The scripts click these places: they must be the OK buttons.
        sPOINT newPlayerOk{}, signInOk{};
        OnGameThreadAndWait([&] {
            newPlayerOk = ModalButtonCentre(0);
            signInOk = ButtonCentre(loginDialog, 0);
        });
        EXPECT_TRUE(Near(newPlayerOk, kNewPlayerOk)) << newPlayerOk.x << "," << newPlayerOk.y;
        EXPECT_TRUE(Near(signInOk, kSignInOk)) << signInOk.x << "," << signInOk.y;
        Type(kFirstPlayerName);
        Click(kNewPlayerOk.x, kNewPlayerOk.y);
        ASSERT_TRUE(WaitFor([this] { return OnGame([] { return loginDialog && !loginDialog->GetNewPlayerDialog(); }); }));
        // The new profile's setup wizard comes up over the sign-in; Done closes it.
        ASSERT_TRUE(WaitFor([this] { return OnGame([] { return setupWizardDialog != nullptr; }); }));
        sPOINT wizardDone{};
        OnGameThreadAndWait([&] { wizardDone = ModalButtonCentre(SetupWizardDialog::kDoneButton); });
        EXPECT_TRUE(Near(wizardDone, kWizardDone)) << wizardDone.x << "," << wizardDone.y;
        Click(kWizardDone.x, kWizardDone.y);
        ASSERT_TRUE(WaitFor([this] { return OnGame([] { return setupWizardDialog == nullptr; }); }));
        Click(kSignInOk.x, kSignInOk.y);
        ASSERT_TRUE(WaitFor([this] { return OnGame([] { return !loginDialog; }); }));
        std::string host;
        OnGameThreadAndWait([&] { host = TheShell()->GetHost()->GetName(); });
        EXPECT_EQ(host, kFirstPlayerName);
        // The scripts click the lobby's buttons here.
        sPOINT horseRacing{};
        OnGameThreadAndWait([&] { horseRacing = ButtonCentre(ZEBshell->pMainPlane, kHorseRacingItem); });
        EXPECT_TRUE(Near(horseRacing, LobbyGameButtonCentre(kLobbyHorseRacing)))
            << horseRacing.x << "," << horseRacing.y;
    }
    static constexpr int kHorseRacingItem = 3209000;
    static bool NewPlayerIsModal() {
        return loginDialog && loginDialog->GetNewPlayerDialog() &&
               TheShell()->GetModalPlane() == loginDialog->GetNewPlayerDialog();
    }
    static sPOINT ButtonCentre(zebPlane* plane, int id) {
        zebButton* button = plane ? plane->GetButton(id) : nullptr;
        if (!button) return sPOINT{-1, -1};
        return sPOINT{plane->GetX() + button->GetX() + button->GetWidth() / 2,
                      plane->GetY() + button->GetY() + button->GetHeight() / 2};
    }
    static sPOINT ModalButtonCentre(int id) { return ButtonCentre(TheShell()->GetModalPlane(), id); }
    // Within a few pixels: the constants only need to land on the button.
    static bool Near(sPOINT a, sPOINT b) { return std::abs(a.x - b.x) <= 4 && std::abs(a.y - b.y) <= 4; }
    // Answers `ask` on the game thread.
    bool OnGame(const std::function<bool()>& ask) {
        bool answer = false;
        OnGameThreadAndWait([&] { answer = ask(); });
        return answer;
    }
    int Join() {
        if (main.joinable()) main.join();
        return status;
    }
    void TearDown() override {
        if (main.joinable()) {
            runner->Delegate().PostToMainThread([this] { runner->Delegate().applicationWillTerminate(); });
            main.join();
        }
        // A forced quit ends the game thread without the shutdown; the next
        // run in this process starts from nothing.
        if (pApp) {
            product->PrepareForDeletion();
            product->DeleteShell();
            Epilog();
        }
        runner.reset();
        product.reset();
        TheEventQueue().Reset();
    }
    void RunToTheTickLimit(int ticks, const char* golden, const std::vector<int>& rooms);
    AppDelegate& App() { return runner->Delegate(); }
    void Click(int x, int y) {
        App().PerformOnMainThread([x, y] {
            InputView* view = TheGameWindowController().renderView();
            view->MouseButton(EventEntry::kMouseDown, x, y, 1);
            view->MouseButton(EventEntry::kMouseUp, x, y, 1);
        });
    }
    // A key as the window system's would come: through the input queue.
    void Key(char c) { Key(std::string(1, c)); }
    void Key(const std::string& name) {
        InputScript script;
        std::string error;
        ASSERT_TRUE(ParseInputScript("at 0 key " + name, "key", &script, &error)) << error;
        ScriptedInput(TheEventQueue()).Play(script.steps[0]);
    }
    // Typed text as the window system's would come.
    void Type(const std::string& text) {
        InputScript script;
        std::string error;
        ASSERT_TRUE(ParseInputScript("at 0 text \"" + text + "\"", "text", &script, &error)) << error;
        ScriptedInput(TheEventQueue()).Play(script.steps[0]);
    }
    // The window system's close box or quit command.
    void AskToQuit() {
        App().PerformOnMainThread([this] { App().RequestTerminate(); });
    }
    // The shell's message box is waiting for an answer.
    bool WaitForMessageBox() {
        const int before = runner->Program().ModalSteps();
        return WaitFor([&] { return runner->Program().ModalSteps() > before + 2; });
    }
    void OnGameThreadAndWait(std::function<void()> fn) {
        std::atomic<bool> done{false};
        product->RunOnGameThread([&] {
            fn();
            done = true;
        });
        ASSERT_TRUE(WaitFor([&] { return done.load(); }));
    }

    ProgramFolders folders;
    AppOptions options;
    std::unique_ptr<ShellProgram> product;
    std::unique_ptr<AppRunner> runner;
    std::thread main;
    std::atomic<int> status{-1};
};

}  // namespace

TEST_F(HeadlessProgram, StartsInTheIntroAndYesToTheQuestionLeavesThroughRoom1100) {
    StartOnTheMainScreen();
    EXPECT_EQ(runner->HeadlessScreen()->MakeCount(), 1);
    ScreenState s;
    currentGameWindowState(&s);
    EXPECT_FALSE(s.mFullscreen);
    EXPECT_EQ(s.mWide, 640);
    EXPECT_EQ(s.mHigh, 480);

    AskToQuit();
    ASSERT_TRUE(WaitForMessageBox());
    Key('y');
    EXPECT_EQ(Join(), 0);
    // The shell's own box asked: the host's alert never did.
    EXPECT_TRUE(runner->Headless()->Questions().empty());
    EXPECT_EQ(product->Rooms(), (std::vector<int>{kIntroRoom, kMainScreen, zebShell::kExitRoom}));
    EXPECT_FALSE(product->HasShell());
    EXPECT_EQ(pApp, nullptr);  // shut down in order
    EXPECT_TRUE(runner->HeadlessScreen()->Closed());
    // The new profile and the key that chooses it next time stay.
    const std::string profile = folders.dir.Path("user/user0.log");
    ASSERT_TRUE(TestFileExists(profile));
    EXPECT_NE(ReadTestFile(profile).find(kFirstPlayerName), std::string::npos);
    EXPECT_NE(ReadTestFile(folders.dir.Path("user/Casino.ini")).find(std::string("LastLogin=") + kFirstPlayerName),
              std::string::npos);
}

TEST_F(HeadlessProgram, AFirstRunsQuitAsksAndYesLeavesWithoutAProfile) {
    StartOnTheSignIn();
    sPOINT quit{};
    OnGameThreadAndWait([&] { quit = ModalButtonCentre(1); });
    Click(quit.x, quit.y);
    ASSERT_TRUE(WaitForMessageBox());
    Key('y');
    EXPECT_EQ(Join(), 0);
    EXPECT_EQ(product->Rooms(), (std::vector<int>{kIntroRoom, kMainScreen, zebShell::kExitRoom}));
    EXPECT_FALSE(TestFileExists(folders.dir.Path("user/user0.log")));
}

TEST_F(HeadlessProgram, NoToTheQuestionKeepsPlaying) {
    StartOnTheMainScreen();
    AskToQuit();
    ASSERT_TRUE(WaitForMessageBox());
    Key('n');
    int steps = product->Steps();
    ASSERT_TRUE(WaitFor([&] { return product->Steps() > steps + 3; }));
    EXPECT_FALSE(App().Terminating());
    EXPECT_EQ(product->CurrentRoom(), kMainScreen);

    AskToQuit();
    ASSERT_TRUE(WaitForMessageBox());
    Key('y');
    EXPECT_EQ(Join(), 0);
}

TEST_F(HeadlessProgram, TheIntroQuitsWithoutAQuestion) {
    Start();
    AskToQuit();
    EXPECT_EQ(Join(), 0);
    EXPECT_EQ(runner->Program().ModalSteps(), 0);
    EXPECT_EQ(product->Rooms(), std::vector<int>{kIntroRoom});
}

TEST_F(HeadlessProgram, AQuitRequestIsRefusedWhileAModalPlaneIsUp) {
    StartOnTheMainScreen();
    zebPlane* dialog = nullptr;
    OnGameThreadAndWait([&] {
        dialog = new zebPlane(true, ZEBshell->pMainPlane, 100, 100);
        dialog->Show();
    });
    AskToQuit();
    int steps = product->Steps();
    ASSERT_TRUE(WaitFor([&] { return product->Steps() > steps + 5; }));
    EXPECT_EQ(runner->Program().ModalSteps(), 0);
    EXPECT_FALSE(App().GameThreadDone());

    OnGameThreadAndWait([&] { delete dialog; });
    AskToQuit();
    ASSERT_TRUE(WaitForMessageBox());
    Key('y');
    EXPECT_EQ(Join(), 0);
}

TEST_F(HeadlessProgram, MinimisingHoldsTheEngineAndRestoringLetsItGoOn) {
    Start();
    App().PerformOnMainThread([this] { App().windowDidMiniaturize(); });
    EXPECT_TRUE(App().IsSuspended());
    int steps = product->Steps();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(product->Steps(), steps + 1);
    App().PerformOnMainThread([this] { App().windowDidDeminiaturize(); });
    ASSERT_TRUE(WaitFor([&] { return product->Steps() > steps + 3; }));
    AskToQuit();
    EXPECT_EQ(Join(), 0);
}

TEST_F(HeadlessProgram, ClicksTravelFromTheViewToTheLobbysButtons) {
    StartOnTheMainScreen();
    // On the marquee: nobody's click.
    Click(320, 40);
    // A game not open yet says so; the lobby stays.
    for (const LobbyClick& c : NotOpenGameClicks()) {
        const int before = product->Steps();
        Click(c.at.x, c.at.y);
        ASSERT_TRUE(WaitFor([&] { return product->Steps() > before + c.waitSteps; }));
    }
    ASSERT_TRUE(WaitForMessageBox());
    Key("Enter");
    int steps = product->Steps();
    ASSERT_TRUE(WaitFor([&] { return product->Steps() > steps + 3; }));
    EXPECT_EQ(product->Rooms(), (std::vector<int>{kIntroRoom, kMainScreen}));
    AskToQuit();
    ASSERT_TRUE(WaitForMessageBox());
    Key('y');
    EXPECT_EQ(Join(), 0);
}

// Runs to the tick limit on this thread as the main thread; the frame it
// writes is the last one in memory and matches the golden picture.
void HeadlessProgram::RunToTheTickLimit(int ticks, const char* golden, const std::vector<int>& rooms) {
    options = folders.Options(true);
    options.ticks = ticks;
    options.screenshot = folders.dir.Path("shot.tga");
    product = std::make_unique<ShellProgram>();
    runner = std::make_unique<AppRunner>(options, *product);
    std::string error;
    ASSERT_TRUE(runner->Prepare(&error)) << error;
    EXPECT_EQ(runner->Run(), 0);
    EXPECT_FALSE(runner->Program().ShotFailed());
    EXPECT_EQ(product->Rooms(), rooms);

    FILE* file = std::fopen(options.screenshot.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    int width = 0, height = 0;
    std::vector<RGBA> pixels;
    ASSERT_TRUE(loadImage(file, &width, &height, &pixels));
    std::fclose(file);
    ASSERT_EQ(width, 640);
    ASSERT_EQ(height, 480);
    std::vector<uint32_t> frame = runner->Program().LastFrame();
    ASSERT_EQ(frame.size(), pixels.size());
    for (int y = 0; y < 480; y += 7)
        for (int x = 0; x < 640; x += 5) {
            const RGBA& p = pixels[static_cast<size_t>(y) * 640 + x];
            ASSERT_EQ((Rgb{p.red, p.green, p.blue}), PixelOf(frame, 640, x, y)) << x << "," << y;
            ASSERT_EQ(p.alpha, 255);
        }
    EXPECT_EQ(CompareWithGoldenTga(options.screenshot, golden), "");
}

TEST_F(HeadlessProgram, TheTickLimitEndsOnTheFirstScreenAndWritesItsFrame) {
    // The splash has faded in and rests.
    RunToTheTickLimit(150, "first_screen", {kIntroRoom, zebShell::kExitRoom});
}

TEST_F(HeadlessProgram, AFirstRunLeftAloneEndsOnTheNewPlayerDialogOverTheSignIn) {
    RunToTheTickLimit(kTicksToTheSignIn, "first_run_sign_in", {kIntroRoom, kMainScreen, zebShell::kExitRoom});
    // Ending there makes no profile.
    EXPECT_FALSE(TestFileExists(folders.dir.Path("user/user0.log")));
}

TEST_F(HeadlessProgram, TheMenuBarButtonOpensItsMenu) {
    StartOnTheMainScreen();
    Click(kFileMenuButton.x, kFileMenuButton.y);
    bool shown = false;
    ASSERT_TRUE(WaitFor([&] {
        OnGameThreadAndWait([&] { shown = ZEBroom && ZEBroom->IsMenuShown(100000); });
        return shown;
    }));
    int top = 0, bottom = 0;
    OnGameThreadAndWait([&] {
        zebMenu* menu = ZEBroom->GetMenu(100000);
        top = menu->GetY();
        bottom = top + menu->GetHeight();
    });
    // On the screen, above the bar along the bottom.
    EXPECT_GE(top, 0);
    EXPECT_LE(bottom, 452);
    // A modal menu holds the quit request; the teardown ends the program.
}
