// The program on a real window (SDL, OpenGL through Mesa under Xvfb): the
// picture shown equals the picture in memory, clicks and keys pushed through
// SDL's queue lead past the intro, through a first run's sign-in and to a
// lobby button, closing the window asks the
// quit question and Yes ends the program cleanly; and the casino program
// itself, run with a tick limit, writes the same frame as an in-memory run,
// and that frame matches the golden picture (the intro's splash, and a
// first run's new-player dialog over the sign-in); a script signs in and
// walks through the lobby on the window (a game's list, its page of slots,
// the menu, Exit and Yes) and its shots match the in-memory walk's golden
// pictures.

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>

#include "platform/app/Application.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/app/RenderThread.h"
#include "platform/pixels/Tga.h"
#include "platform/app/VWindow.h"
#include "platform/linux/GlRenderer.h"
#include "ScriptedInput.h"
#include "casino_program_run.h"
#include "program_support.h"
#include "shell/Player.h"
#include "shell/Shell.h"
#include "shell/login/LoginDialog.h"
#include "shell/login/NewPlayerDialog.h"
#include "shell/settings/SetupWizardDialog.h"

// SDL, D-Bus and the GL driver keep allocations of their own until the
// process ends; the program's own memory is checked by the in-memory runs.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {

std::vector<uint8_t> ReadFile(const std::string& path) {
    std::vector<uint8_t> data;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return data;
    int c;
    while ((c = std::fgetc(f)) != EOF) data.push_back(static_cast<uint8_t>(c));
    std::fclose(f);
    return data;
}

// Answers `ask` on the game thread between two steps; false when the
// program gave no answer in time. The answer outlives a late task.
bool AskGameThread(ShellProgram& product, std::function<bool()> ask) {
    struct Answer {
        std::atomic<bool> done{false}, yes{false};
    };
    auto answer = std::make_shared<Answer>();
    product.RunOnGameThread([answer, ask] {
        answer->yes = ask();
        answer->done = true;
    });
    return WaitFor([&] { return answer->done.load(); }) && answer->yes;
}

// Keys for each character of `text`, as typing them would push them.
void TypeThroughSdl(AppDelegate& app, SdlHostLoop& sdl, const std::string& text) {
    app.PostToMainThread([&sdl, text] {
        for (char c : text) {
            const std::string name = c == ' ' ? "Space" : std::string(1, static_cast<char>(std::toupper(c)));
            const std::string typed(1, c);
            sdl.InjectKey(name.c_str(), true, typed.c_str());
            sdl.InjectKey(name.c_str(), false);
        }
    });
}

// A first run's sign-in through SDL's queue: waits for the new-player
// dialog, types the name and presses OK there and on the sign-in with
// `press` (a click or a key). Empty when the host sits under that name,
// else the step that did not happen.
std::string SignInThroughSdl(ShellProgram& product, AppRunner& runner, const std::function<void(sPOINT)>& press) {
    auto ask = [&](std::function<bool()> fn) { return WaitFor([&] { return AskGameThread(product, fn); }); };
    if (!ask([] { return loginDialog && loginDialog->GetNewPlayerDialog(); })) return "no new-player dialog";
    TypeThroughSdl(runner.Delegate(), *runner.Sdl(), kFirstPlayerName);
    if (!ask([] {
            NewPlayerDialog* dialog = loginDialog ? loginDialog->GetNewPlayerDialog() : nullptr;
            const char* typed = dialog ? dialog->GetEditText(NewPlayerDialog::kNameField) : nullptr;
            return typed && std::string(typed) == kFirstPlayerName;
        }))
        return "the name never reached the new-player dialog";
    press(kNewPlayerOk);
    if (!ask([] { return loginDialog && !loginDialog->GetNewPlayerDialog(); })) return "the new-player dialog stayed";
    if (!ask([] { return setupWizardDialog != nullptr; })) return "the new profile opened no setup wizard";
    press(kWizardDone);
    if (!ask([] { return setupWizardDialog == nullptr; })) return "the setup wizard stayed";
    press(kSignInOk);
    if (!ask([] { return !loginDialog && std::string(TheShell()->GetHost()->GetName()) == kFirstPlayerName; }))
        return "the sign-in did not seat the host";
    return "";
}

class GuiProgram : public ::testing::Test {
protected:
    VideoBlackjackKeptNotOpen notOpen_;

    void SetUp() override { ASSERT_TRUE(GuiHasDisplay()) << "needs an X display: run under xvfb-run -a"; }
    void TearDown() override { TheEventQueue().Reset(); }
    ProgramFolders folders;
};

}  // namespace

TEST_F(GuiProgram, TheShownPictureIsTheFrameAndClicksThroughSdlReachTheRooms) {
    AppOptions options = folders.Options(false);
    options.ticks = 6000;  // the quit comes from the window long before this
    ShellProgram product;
    AppRunner runner(options, product);
    std::string error;
    ASSERT_TRUE(runner.Prepare(&error)) << error;
    SdlHostLoop& sdl = *runner.Sdl();
    // The test's own steps run beside the program; window-system events go
    // through SDL's queue from the main thread, as the window system's do.
    std::string signInFault = "not started";  // the driver's, read after it ends
    std::atomic<bool> clicked{false}, sawPicture{false}, asked{false};
    std::vector<uint32_t> shown, frame;
    auto click = [&](float x, float y) {
        runner.Delegate().PostToMainThread([&sdl, x, y] {
            sdl.InjectMouseMotion(x, y);
            sdl.InjectMouseButton(x, y, true);
            sdl.InjectMouseButton(x + 1, y + 1, false);
        });
    };
    std::thread driver([&] {
        if (!WaitFor([&] { return product.CurrentRoom() == kIntroRoom; })) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        AppDelegate& app = runner.Delegate();
        click(320, 240);
        if (!WaitFor([&] { return product.CurrentRoom() == kMainScreen; })) {
            signInFault = "the intro never left";
            return;
        }
        signInFault = SignInThroughSdl(product, runner, [&](sPOINT p) {
            click(static_cast<float>(p.x), static_cast<float>(p.y));
        });
        if (!signInFault.empty()) return;
        // A game not open yet answers with a message box over the lobby.
        const int boxSteps = runner.Program().ModalSteps();
        for (const LobbyClick& c : NotOpenGameClicks()) {
            const int before = product.Steps();
            click(static_cast<float>(c.at.x), static_cast<float>(c.at.y));
            WaitFor([&] { return product.Steps() > before + c.waitSteps; });
        }
        clicked = WaitFor([&] { return runner.Program().ModalSteps() > boxSteps + 2; });
        // OK by key; the next steps repaint the lobby.
        app.PostToMainThread([&] {
            sdl.InjectKey("Return", true);
            sdl.InjectKey("Return", false);
        });
        int steps = product.Steps();
        WaitFor([&] { return product.Steps() > steps + 2; });
        // What the screen shows against the picture in memory, read on the
        // game thread between two steps.
        std::atomic<bool> read{false};
        product.RunOnGameThread([&] {
            FramePresenter* presenter = TheGameWindowController().presenter();
            FrameBuffer* fb = pApp->mainWindow->GetFrameBuffer();
            int w = 0, h = 0;
            if (presenter && presenter->ReadBack(&shown, &w, &h)) {
                frame.resize(static_cast<size_t>(fb->GetWidth()) * fb->GetHeight());
                for (int y = 0; y < fb->GetHeight(); ++y)
                    std::memcpy(&frame[static_cast<size_t>(y) * fb->GetWidth()], fb->GetRow(y),
                                fb->GetWidth() * sizeof(uint32_t));
                sawPicture = w == 640 && h == 480;
            }
            read = true;
        });
        WaitFor([&] { return read.load(); });
        // Closing asks the shell's question; Yes by key.
        const int modal = runner.Program().ModalSteps();
        app.PostToMainThread([&] { sdl.InjectWindowClose(); });
        asked = WaitFor([&] { return runner.Program().ModalSteps() > modal + 2; });
        app.PostToMainThread([&] {
            sdl.InjectKey("Y", true, "y");
            sdl.InjectKey("Y", false);
        });
    });
    int status = runner.Run();
    driver.join();
    EXPECT_EQ(status, 0);
    EXPECT_EQ(signInFault, "");
    EXPECT_TRUE(clicked);
    ASSERT_TRUE(sawPicture);
    EXPECT_EQ(CompareOpaque(shown, frame, 640), "");
    EXPECT_TRUE(asked);
    // Out through the exit room, shut down in order.
    EXPECT_EQ(product.Rooms(), (std::vector<int>{kIntroRoom, kMainScreen, zebShell::kExitRoom}));
    EXPECT_FALSE(product.HasShell());
}

TEST_F(GuiProgram, TheCasinoWritesTheSameFrameOnScreenAsInMemory) {
    const std::pair<int, const char*> runs[] = {{150, "first_screen"}, {kTicksToTheSignIn, "first_run_sign_in"}};
    for (const auto& [ticks, golden] : runs) {
        SCOPED_TRACE(golden);
        // Each run starts from an empty user folder: a first run.
        ProgramFolders fresh;
        std::string shown = fresh.dir.Path("shown.tga"), memory = fresh.dir.Path("memory.tga");
        std::vector<std::string> real = {"--data", ProgramFolders::PackDir(), "--user", fresh.dir.Path("user"),
                                         "--ticks", std::to_string(ticks)};
        std::vector<std::string> headless = real;
        real.insert(real.end(), {"--screenshot", shown});
        headless.insert(headless.end(), {"--headless", "--screenshot", memory});
        ASSERT_EQ(RunCasinoProgram(real), 0);
        ASSERT_EQ(RunCasinoProgram(headless), 0);

        std::vector<uint8_t> a = ReadFile(shown), b = ReadFile(memory);
        ASSERT_EQ(a.size(), 18u + 640u * 480u * 4u);
        int width = 0, height = 0;
        std::vector<RGBA> pixels;
        ASSERT_TRUE(loadImage(a.data(), a.size(), &width, &height, &pixels));
        EXPECT_EQ(width, 640);
        EXPECT_EQ(height, 480);
        EXPECT_TRUE(a == b) << "the window's frame differs from the in-memory one";
        EXPECT_EQ(CompareWithGoldenTga(shown, golden), "");
        EXPECT_FALSE(TestFileExists(fresh.dir.Path("user/user0.log")));  // nobody signed in
    }
}

TEST_F(GuiProgram, FullScreenCoversTheDesktopAndClicksAreScaledBackToThePicture) {
    WriteTestFile(folders.dir.Path("user/Casino.ini"), "[Settings]\nFullScreen=1\n");
    AppOptions options = folders.Options(false);
    ShellProgram product;
    AppRunner runner(options, product);
    std::string error;
    ASSERT_TRUE(runner.Prepare(&error)) << error;
    SdlHostLoop& sdl = *runner.Sdl();
    int ww = 0, wh = 0;
    sRECT fit;
    std::string signInFault = "not started";  // the driver's, read after it ends
    std::atomic<bool> clicked{false};
    std::thread driver([&] {
        if (!WaitFor([&] { return product.CurrentRoom() == kIntroRoom; })) return;
        AppDelegate& app = runner.Delegate();
        // The window manager-less server applies the size a moment later.
        WaitFor([&] {
            app.PerformOnMainThread([&] { runner.SdlScreen()->WindowSize(&ww, &wh); });
            return ww > 640;
        }, 5.0);
        fit = GlRenderer::FitRect(640, 480, ww, wh);
        float scale = static_cast<float>(fit.Width()) / 640.0f;
        // Picture pixels to the window's, the intro's click-anywhere first.
        auto scaled = [&](sPOINT p) {
            return std::make_pair(static_cast<float>(fit.left) + p.x * scale, static_cast<float>(fit.top) + p.y * scale);
        };
        const float x = scaled(sPOINT{320, 240}).first;
        const float y = scaled(sPOINT{320, 240}).second;
        app.PostToMainThread([&, x, y] {
            sdl.InjectMouseButton(x, y, true);
            sdl.InjectMouseButton(x, y, false);
        });
        if (!WaitFor([&] { return product.CurrentRoom() == kMainScreen; })) {
            signInFault = "the intro never left";
            return;
        }
        // The sign-in by keys: Enter is OK on both dialogs.
        signInFault = SignInThroughSdl(product, runner, [&](sPOINT) {
            app.PostToMainThread([&] {
                sdl.InjectKey("Return", true);
                sdl.InjectKey("Return", false);
            });
        });
        if (!signInFault.empty()) return;
        // It is not open yet: its message box comes up, and Enter answers it.
        const int boxSteps = runner.Program().ModalSteps();
        for (const LobbyClick& c : NotOpenGameClicks()) {
            const float cx = scaled(c.at).first;
            const float cy = scaled(c.at).second;
            const int before = product.Steps();
            app.PostToMainThread([&, cx, cy] {
                sdl.InjectMouseMotion(cx, cy);
                sdl.InjectMouseButton(cx, cy, true);
                sdl.InjectMouseButton(cx, cy, false);
            });
            WaitFor([&] { return product.Steps() > before + c.waitSteps; });
        }
        clicked = WaitFor([&] { return runner.Program().ModalSteps() > boxSteps + 2; });
        app.PostToMainThread([&] {
            sdl.InjectKey("Return", true);
            sdl.InjectKey("Return", false);
        });
        const int steps = product.Steps();
        WaitFor([&] { return product.Steps() > steps + 2; });
        const int modal = runner.Program().ModalSteps();
        app.PostToMainThread([&] { sdl.InjectWindowClose(); });
        WaitFor([&] { return runner.Program().ModalSteps() > modal + 2; });
        app.PostToMainThread([&] {
            sdl.InjectKey("Y", true, "y");
            sdl.InjectKey("Y", false);
        });
    });
    int status = runner.Run();
    driver.join();
    EXPECT_EQ(status, 0);
    EXPECT_GT(ww, 640);
    EXPECT_GT(wh, 480);
    EXPECT_TRUE(fit.Width() == ww || fit.Height() == wh);  // scaled to fit one way, centred the other
    EXPECT_EQ(signInFault, "");
    EXPECT_TRUE(clicked);
}

TEST_F(GuiProgram, AScriptWalksThroughTheLobbyOnTheWindow) {
    const std::string shots = folders.dir.Path("");
    std::string script = folders.dir.Path("walk.txt");
    WriteTestFile(script, LobbyWalkScript(shots));
    // Counted time: on a busy machine real frames would land on other ticks.
    ASSERT_EQ(RunCasinoProgram({"--counted", "--data", ProgramFolders::PackDir(), "--user", folders.dir.Path("user"),
                                "--seed", "7", "--input", script, "--game-not-open",
                                std::to_string(kLobbyVideoBlackjack)}),
              0);
    // The same pictures as the in-memory walk's.
    for (const std::string& name : kLobbyWalkShots) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CompareWithGoldenTga(shots + name + ".tga", LobbyWalkGolden(name)), "");
    }
    EXPECT_NE(ReadTestFile(folders.dir.Path("user/user0.log")).find(kFirstPlayerName), std::string::npos);
}

TEST_F(GuiProgram, ABadScriptIsRefusedBeforeAWindowOpens) {
    std::string script = folders.dir.Path("bad.txt");
    WriteTestFile(script, "at 5 click 700 10\n");
    EXPECT_EQ(RunCasinoProgram({"--data", ProgramFolders::PackDir(), "--user", folders.dir.Path("user"), "--input", script}),
              2);
}

// Keys pushed through SDL's own queue and handled by the SDL layer make the
// same entries as the script's steps for them (SDL's timestamps aside).
TEST_F(GuiProgram, ScriptKeysMakeTheEntriesOfSdlsKeyEvents) {
    SdlSession session;
    std::string why;
    ASSERT_TRUE(session.Start(&why)) << why;
    struct Case {
        const char* sdlName;
        const char* text;
        const char* step;
    };
    const Case cases[] = {
        {"A", "a", "at 0 key a"},        {"Return", nullptr, "at 0 key Enter"},
        {"Up", nullptr, "at 0 key Up"},  {"PageDown", nullptr, "at 0 key PageDown"},
        {"F5", nullptr, "at 0 key F5"},  {"Escape", nullptr, "at 0 key Escape"},
        {"Space", " ", "at 0 key Space"}, {"Delete", nullptr, "at 0 key Delete"},
    };
    auto drain = [](EventQueue& queue) {
        std::vector<EventEntry> entries;
        EventEntry e;
        while (queue.Poll(&e) > 0) {
            e.time = 0;
            entries.push_back(e);
        }
        return entries;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        TheEventQueue().Reset();
        session.Loop().InjectKey(c.sdlName, true, c.text);
        session.Loop().InjectKey(c.sdlName, false);
        session.Loop().WaitForEvents(0.05);
        std::vector<EventEntry> fromSdl = drain(TheEventQueue());

        EventQueue queue;
        ScriptedInput input(queue);
        InputScript script;
        std::string error;
        ASSERT_TRUE(ParseInputScript(c.step, "s", &script, &error)) << error;
        input.Play(script.steps[0]);
        EXPECT_EQ(drain(queue), fromSdl);
        EXPECT_EQ(fromSdl.size(), 2u);
    }
}

// The notice a start shows after a killed run, on the window with the intro
// movie playing: Enter, Escape, Space and a click on OK each answer it, and
// the start goes on as one with nothing to tell (the same frame later); not
// answered, it stays up. The killed run is the profile with the stake block
// such a run leaves.
TEST_F(GuiProgram, TheNoticeAfterAKillIsAnsweredOnTheWindow) {
    const std::string user = folders.dir.Path("user");
    const std::string script = folders.dir.Path("run.txt");
    auto run = [&](const std::string& steps) {
        WriteTestFile(script, steps);
        return RunCasinoProgram({"--counted", "--data", ProgramFolders::PackDir(), "--user", user, "--seed", "7",
                                 "--input", script});
    };
    ASSERT_EQ(run(FirstRunSignInScript() + "at 40 quit\n"), 0);
    std::string killed = ReadTestFile(user + "/user0.log");
    for (int32_t word : {16, 0x53544B31, 14, 20, 0})  // size, "STK1", room, $20.00
        for (int shift = 24; shift >= 0; shift -= 8) killed += static_cast<char>(static_cast<uint32_t>(word) >> shift);
    const std::string shot = folders.dir.Path("after.tga");
    auto frame = [&](const std::string& file, const std::string& answer) {
        WriteTestFile(user + "/user0.log", file);
        const std::string first = answer.empty() ? "" : "at 30 " + answer + "\n";
        EXPECT_EQ(run(first + "at 40 click 320 240\nat 200 shot \"" + shot + "\"\nat 201 quit\n"), 0);
        return ReadTestFile(shot);
    };
    std::vector<std::string> answered;
    for (const char* answer : {"key Enter", "key Escape", "key Space", "click 311 287"})
        answered.push_back(frame(killed, answer));
    // The profile as the stake's return left it, started with nothing to tell.
    const std::string plain = frame(ReadTestFile(user + "/user0.log"), "");
    for (size_t i = 0; i < answered.size(); ++i) EXPECT_TRUE(answered[i] == plain) << "answer " << i;
    EXPECT_FALSE(frame(killed, "") == plain);  // not answered, the notice is up
}
