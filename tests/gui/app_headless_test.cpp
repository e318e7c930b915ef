// The whole program on the in-memory window with its real threads: start-up
// into the room, the quit question and the way out through room 1100, a
// quit refused while a modal plane is up, suspension, a click travelling
// from the input view to the room's button with its click sound over the
// room's music, and the room drawn from the
// resource pack as the golden picture shows it.

#include <cstdio>

#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebRoom.h"
#include "platform/app/Application.h"
#include "platform/app/InputView.h"
#include "platform/app/Startup.h"
#include "platform/pixels/Tga.h"
#include "program_support.h"

namespace {

class HeadlessProgram : public ::testing::Test {
protected:
    void Start() {
        options = folders.Options(true);
        product = std::make_unique<StandInProduct>();
        runner = std::make_unique<AppRunner>(options, *product);
        std::string error;
        ASSERT_TRUE(runner->Prepare(&error)) << error;
        main = std::thread([this] { status = runner->Run(); });
        ASSERT_TRUE(WaitFor([this] { return product->RoomShown(); }));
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
    AppDelegate& App() { return runner->Delegate(); }
    HeadlessHostLoop& Host() { return *runner->Headless(); }
    // The window system's close box or quit command.
    void AskToQuit() {
        App().PerformOnMainThread([this] { App().RequestTerminate(); });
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
    std::unique_ptr<StandInProduct> product;
    std::unique_ptr<AppRunner> runner;
    std::thread main;
    std::atomic<int> status{-1};
};

}  // namespace

TEST_F(HeadlessProgram, StartsIntoTheRoomAndYesLeavesThroughRoom1100) {
    Start();
    EXPECT_EQ(runner->HeadlessScreen()->MakeCount(), 1);
    ScreenState s;
    currentGameWindowState(&s);
    EXPECT_FALSE(s.mFullscreen);
    EXPECT_EQ(s.mWide, 640);
    EXPECT_EQ(s.mHigh, 480);

    Host().SetResponder([](const std::string&, const std::string&) { return true; });
    AskToQuit();
    EXPECT_EQ(Join(), 0);
    ASSERT_EQ(Host().Questions().size(), 1u);
    EXPECT_EQ(Host().Questions()[0], "Quitting|Quit ?|No|Yes");
    EXPECT_EQ(product->ShellLog(),
              (std::vector<std::string>{"load 1000", "init stand-in", "load 1100", "delete stand-in", "load -1"}));
    EXPECT_FALSE(product->HasShell());
    EXPECT_EQ(pApp, nullptr);  // shut down in order
    EXPECT_TRUE(runner->HeadlessScreen()->Closed());
}

TEST_F(HeadlessProgram, NoToTheQuestionKeepsPlaying) {
    Start();
    Host().SetResponder([](const std::string&, const std::string&) { return false; });
    AskToQuit();
    ASSERT_TRUE(WaitFor([this] { return Host().Questions().size() == 1; }));
    int steps = product->Steps();
    ASSERT_TRUE(WaitFor([&] { return product->Steps() > steps + 3; }));
    EXPECT_FALSE(App().Terminating());

    Host().SetResponder([](const std::string&, const std::string&) { return true; });
    AskToQuit();
    EXPECT_EQ(Join(), 0);
    EXPECT_EQ(Host().Questions().size(), 2u);
}

TEST_F(HeadlessProgram, AQuitRequestIsRefusedWhileAModalPlaneIsUp) {
    Start();
    Host().SetResponder([](const std::string&, const std::string&) { return true; });
    zebPlane* dialog = nullptr;
    OnGameThreadAndWait([&] {
        dialog = new zebPlane(true, ZEBshell->pMainPlane, 100, 100);
        dialog->Show();
    });
    AskToQuit();
    int steps = product->Steps();
    ASSERT_TRUE(WaitFor([&] { return product->Steps() > steps + 5; }));
    EXPECT_TRUE(Host().Questions().empty());
    EXPECT_FALSE(App().GameThreadDone());

    OnGameThreadAndWait([&] { delete dialog; });
    AskToQuit();
    EXPECT_EQ(Join(), 0);
    EXPECT_EQ(Host().Questions().size(), 1u);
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
    Host().SetResponder([](const std::string&, const std::string&) { return true; });
    AskToQuit();
    EXPECT_EQ(Join(), 0);
}

TEST_F(HeadlessProgram, AClickTravelsFromTheViewToTheRoomsButton) {
    Start();
    App().PerformOnMainThread([this] {
        InputView* view = TheGameWindowController().renderView();
        view->MouseButton(EventEntry::kMouseDown, StandInProduct::kButtonX, StandInProduct::kButtonY, 1);
        view->MouseButton(EventEntry::kMouseUp, StandInProduct::kButtonX + 1, StandInProduct::kButtonY + 1, 1);
        view->MouseButton(EventEntry::kMouseDown, 10, 10, 2);  // on the backdrop: nobody's click
        view->MouseButton(EventEntry::kMouseUp, 10, 10, 2);
    });
    ASSERT_TRUE(WaitFor([this] { return !product->Clicks().empty(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(product->Clicks(), (std::vector<int>{StandInProduct::kButtonId}));
    // On the null audio device the click sound plays, and the medley goes on.
    EXPECT_EQ(product->SoundsPlayed(), (std::vector<int>{3200100}));
    bool song = false;
    OnGameThreadAndWait([&] { song = ZEBshell->IsSongPlaying(2405500); });
    EXPECT_TRUE(song);
    Host().SetResponder([](const std::string&, const std::string&) { return true; });
    AskToQuit();
    EXPECT_EQ(Join(), 0);
}

TEST_F(HeadlessProgram, TheTickLimitQuitsAndWritesTheLastFrame) {
    options = folders.Options(true);
    options.ticks = 30;
    options.screenshot = folders.dir.Path("shot.tga");
    product = std::make_unique<StandInProduct>();
    runner = std::make_unique<AppRunner>(options, *product);
    std::string error;
    ASSERT_TRUE(runner->Prepare(&error)) << error;
    EXPECT_EQ(runner->Run(), 0);  // this thread is the main thread
    EXPECT_FALSE(runner->Program().ShotFailed());
    EXPECT_TRUE(runner->Headless()->Questions().empty());
    EXPECT_EQ(product->ShellLog()[2], "load 1100");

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
    // The room is drawn from the pack: the backdrop covers the fallback colour.
    EXPECT_NE(PixelOf(frame, 640, 2, 2), (Rgb{0, 96, 48}));
    EXPECT_EQ(CompareWithGoldenTga(options.screenshot, "stand_in_room"), "");
}

TEST_F(HeadlessProgram, TheMenuBarButtonOpensItsMenuAbove) {
    Start();
    App().PerformOnMainThread([this] {
        InputView* view = TheGameWindowController().renderView();
        view->MouseButton(EventEntry::kMouseDown, 10, 465, 1);
        view->MouseButton(EventEntry::kMouseUp, 10, 465, 1);
    });
    bool shown = false;
    ASSERT_TRUE(WaitFor([&] {
        OnGameThreadAndWait([&] { shown = ZEBroom && ZEBroom->IsMenuShown(100); });
        return shown;
    }));
    int bottom = 0;
    OnGameThreadAndWait([&] {
        zebPlane* menu = ZEBroom->GetMenu(100);
        bottom = menu->GetY() + menu->GetHeight();
    });
    EXPECT_LE(bottom, 452);  // above the bar
    // A modal menu holds the quit request; the teardown ends the program.
}
