// Scripts walking the program on the in-memory window: past the intro and
// a first run's sign-in through the lobby, open the menu, choose an item. Time is counted, so two
// runs of one script give the same frames; a loop that waits for the user
// (as a message box does) still gets the script's input and gives up at the
// tick limit; --seed seeds the one random source; bad scripts stop the
// program before it starts.

#include <cstdio>
#include <map>

#include "ProgramRun.h"
#include "platform/app/Application.h"
#include "platform/base/OSRandom.h"
#include "program_support.h"
#include "../../tools/mkresources/figures/FaceKit.h"

namespace {

const std::string kSignInTheFirstPlayer = FirstRunSignInScript();

const std::string kWalk = LobbyWalkScript();

struct Walked {
    int status = -1;
    std::vector<int> rooms, choices, keys;
    std::map<std::string, std::vector<uint8_t>> shots;  // by the walk's shot names
    std::vector<uint32_t> lastFrame;
    int stepsPlayed = 0;
    bool counted = false;
};

InputScript Script(const std::string& text, const TempDir& dir) {
    InputScript script;
    std::string error;
    EXPECT_TRUE(ParseInputScript(text, "walk.txt", &script, &error)) << error;
    for (InputStep& step : script.steps)
        if (step.kind == InputStep::kShot) step.text = dir.Path(step.text);
    return script;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
    std::string text = TestFileExists(path) ? ReadTestFile(path) : "";
    return std::vector<uint8_t>(text.begin(), text.end());
}

// One headless run of `text` to its end, on this thread as the main thread.
Walked Walk(const std::string& text, AppOptions options, std::function<void(ShellProgram&)> before = {},
            const std::string& keepShotsIn = "") {
    TempDir shots(false);
    Walked walked;
    ShellProgram product;
    AppRunner runner(options, product, Script(text, shots));
    std::string error;
    EXPECT_TRUE(runner.Prepare(&error)) << error;
    if (before) before(product);
    walked.status = runner.Run();
    walked.rooms = product.Rooms();
    walked.choices = product.MenuChoices();
    walked.keys = product.KeyPresses();
    for (const std::string& name : kLobbyWalkShots) {
        const std::string file = name + ".tga";
        walked.shots[name] = ReadBytes(shots.Path(file));
        if (!keepShotsIn.empty() && TestFileExists(shots.Path(file)))
            WriteTestFile(keepShotsIn + "/" + file, ReadTestFile(shots.Path(file)));
    }
    walked.lastFrame = runner.Program().LastFrame();
    walked.stepsPlayed = runner.Program().StepsPlayed();
    walked.counted = runner.Program().CountedTime();
    TheEventQueue().Reset();
    return walked;
}

class ScriptedWalk : public ::testing::Test {
protected:
    VideoBlackjackKeptNotOpen notOpen_;

    ProgramFolders folders;
};

}  // namespace

TEST_F(ScriptedWalk, WalksPastTheIntroThroughTheLobbyAndOutThroughItsMenuTheSameWayTwice) {
    Walked first = Walk(kWalk, folders.Options(true), {}, folders.dir.Path(""));
    EXPECT_EQ(first.status, 0);
    EXPECT_TRUE(first.counted);
    EXPECT_EQ(first.stepsPlayed, 29);  // Yes ends the run before the script does
    // Signed in: the profile and the key that preselects it next time.
    const std::string profile = folders.dir.Path("user/user0.log");
    ASSERT_TRUE(TestFileExists(profile));
    EXPECT_NE(ReadTestFile(profile).find(kFirstPlayerName), std::string::npos);
    EXPECT_NE(ReadTestFile(folders.dir.Path("user/Casino.ini")).find(std::string("LastLogin=") + kFirstPlayerName),
              std::string::npos);
    EXPECT_EQ(first.rooms, (std::vector<int>{kIntroRoom, kMainScreen, zebShell::kExitRoom}));
    EXPECT_EQ(first.choices, (std::vector<int>{100002}));  // Exit
    for (const auto& [name, shot] : first.shots) ASSERT_EQ(shot.size(), 18u + 640u * 480u * 4u) << name;
    ASSERT_EQ(first.lastFrame.size(), 640u * 480u);
    // The slots' page slid all the way out again.
    EXPECT_TRUE(first.shots["closed"] == first.shots["main"]) << "the lobby differs once the page has gone";
    for (const std::string& name : kLobbyWalkShots) {
        if (name == "closed") continue;
        SCOPED_TRACE(name);
        EXPECT_EQ(CompareWithGoldenTga(folders.dir.Path(name + ".tga"), LobbyWalkGolden(name)), "");
    }

    // Again from a first run: a user folder of its own.
    ProgramFolders again;
    Walked second = Walk(kWalk, again.Options(true));
    EXPECT_EQ(second.status, 0);
    EXPECT_EQ(second.choices, first.choices);
    EXPECT_EQ(second.rooms, first.rooms);
    for (const std::string& name : kLobbyWalkShots)
        EXPECT_TRUE(second.shots[name] == first.shots[name]) << "the " << name << " shots of two runs differ";
    EXPECT_EQ(CompareOpaque(second.lastFrame, first.lastFrame, 640), "");
}

TEST_F(ScriptedWalk, AnInputScriptMakesAndSavesAFace) {
    // The face maker fills the screen; its action buttons stand down the
    // right, Random Face first and Save fourth.
    auto action = [](int i) {
        return sPOINT{facekit::kActionX + facekit::kActionWidth / 2,
                      facekit::kActionY + i * facekit::kActionStep + facekit::kActionHeight / 2};
    };
    auto at = [](sPOINT p) { return std::to_string(p.x) + " " + std::to_string(p.y); };
    auto script = [&](bool random) {
        return kSignInTheFirstPlayer + "# open the face maker, save a face, answer the box\n" +
               "at 30 click " + at(kLobbyFaceMakerButton) + "\n" +
               (random ? "at 60 click " + at(action(0)) + "\n" : std::string()) +
               "at 80 click " + at(action(3)) + "\n" + "at 100 key Enter\nat 120 quit\n";
    };
    Walked walked = Walk(script(true), folders.Options(true));
    EXPECT_EQ(walked.status, 0);
    EXPECT_EQ(walked.stepsPlayed, 10);
    const std::string faces = folders.dir.Path("user/faces/");
    ASSERT_TRUE(TestFileExists(faces + "0000000.fac")) << "no face saved";
    const std::string made = ReadTestFile(faces + "0000000.fac");
    EXPECT_EQ(made.size(), 76u);
    EXPECT_EQ(ReadTestFile(faces + "0000000.voc").size(), 4u);
    EXPECT_FALSE(TestFileExists(faces + "0000001.fac"));  // one click, one face

    // Saved without Random, the face is the plain one: the Random click
    // reached its button.
    ProgramFolders plain;
    EXPECT_EQ(Walk(script(false), plain.Options(true)).status, 0);
    const std::string plainFace = plain.dir.Path("user/faces/0000000.fac");
    ASSERT_TRUE(TestFileExists(plainFace));
    EXPECT_TRUE(ReadTestFile(plainFace) != made) << "the saved face is the plain one";
}

TEST_F(ScriptedWalk, KeysAndTextReachTheShell) {
    Walked walked = Walk(kSignInTheFirstPlayer +
                             "at 40 key a\n"
                             "at 40 key ctrl+w\n"
                             "at 41 key Enter\n"
                             "at 42 key Left\n"
                             "at 43 text \"Hi\"\n"
                             "at 44 key ctrl+Enter\n"
                             "at 50 quit\n",
                         folders.Options(true));
    EXPECT_EQ(walked.status, 0);
    // Ctrl+Enter is no key: it is the full-screen command, as the menu's item
    // is (on the in-memory window it changes nothing).
    EXPECT_EQ(walked.choices, (std::vector<int>{-100}));
    // The name typed into the new-player dialog and the Enter that closes
    // the new profile's setup wizard reach the shell too.
    EXPECT_EQ(walked.keys, (std::vector<int>{'L', 'u', 'c', 'k', 'y', ' ', '7', 13, 'a', 23, 13, 3, 'H', 'i'}));
}

TEST_F(ScriptedWalk, ALoopWaitingForTheUserGetsTheInputAndEndsAtTheLimit) {
    AppOptions options = folders.Options(true);
    options.ticks = 40;
    std::atomic<int> loopEndedAt{-1};
    std::atomic<int> keysInLoop{0};
    std::function<void()> modal;
    Walked walked = Walk("at 10 key a\n", options, [&](ShellProgram& product) {
        // As a message box waits for a click: only the application's Idle
        // runs. It opens once the first room is there.
        modal = [&] {
            if (product.CurrentRoom() < 0) return product.RunOnGameThread(modal);
            while (!RunMustEnd()) pApp->Idle();
            loopEndedAt = CurrentRun()->Tick();
            keysInLoop = static_cast<int>(product.KeyPresses().size());
        };
        product.RunOnGameThread(modal);
    });
    EXPECT_EQ(walked.status, 0);
    EXPECT_EQ(keysInLoop, 1);
    EXPECT_GE(loopEndedAt, 40);
    EXPECT_LE(loopEndedAt, 41);
}

TEST_F(ScriptedWalk, AShotThatCannotBeWrittenFailsTheRun) {
    Walked walked = Walk("at 5 shot no/such/folder/x.tga\nat 10 quit\n", folders.Options(true));
    EXPECT_EQ(walked.status, 1);
    EXPECT_EQ(walked.stepsPlayed, 2);
}

TEST_F(ScriptedWalk, TheSeedGivesTheRandomSourceItsSequence) {
    auto draws = [&](int seed) {
        AppOptions options = folders.Options(true);
        options.seed = seed;
        std::vector<int32_t> drawn;
        Walk("at 1 quit\n", options, [&](ShellProgram& product) {
            product.RunOnGameThread([&] {
                for (int i = 0; i < 5; ++i) drawn.push_back(pApp->randomGenerator->GetRandom());
            });
        });
        return drawn;
    };
    // The start-up draws some first; what follows is the seed's own sequence.
    OSRandom expected(1234);
    std::vector<int32_t> sequence;
    for (int i = 0; i < 100000; ++i) sequence.push_back(expected.GetRandom());
    const std::vector<int32_t> first = draws(1234);
    EXPECT_NE(std::search(sequence.begin(), sequence.end(), first.begin(), first.end()), sequence.end());
    EXPECT_EQ(draws(1234), first);
    EXPECT_NE(draws(99), first);
}
TEST_F(ScriptedWalk, ABadScriptStopsTheProgramBeforeItStarts) {
    const std::pair<const char*, const char*> cases[] = {
        {"at 10 click 10 465\nat 5 quit\n", "bad.txt:2: tick 5 comes after tick 10"},
        {"\n\nat 1 key Hyper\n", "bad.txt:3: unknown key \"Hyper\""},
        {"at 1 shot\n", "bad.txt:1: shot needs a file name"},
        // Headless and without --ticks, only the script can end the run
        // (by a quit, or by a signal it sends the run).
        {"at 10 click 320 240\n",
         "bad.txt: the script never quits and no --ticks is given; a headless run would never end"},
    };
    TempDir dir;  // the program is given a name relative to it
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        WriteTestFile("bad.txt", text);
        std::vector<std::string> args = {"casino", "--headless", "--data", ProgramFolders::PackDir(), "--user",
                                         folders.dir.Path("user"), "--input", "bad.txt"};
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        testing::internal::CaptureStderr();
        int status = CasinoMain(static_cast<int>(argv.size()), argv.data());
        std::string printed = testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2);
        EXPECT_EQ(printed, std::string(message) + "\n");
        EXPECT_EQ(pApp, nullptr);  // nothing started
    }
    const char* missing[] = {"casino", "--headless", "--input", "nowhere.txt"};
    testing::internal::CaptureStderr();
    EXPECT_EQ(CasinoMain(4, missing), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "nowhere.txt: cannot read the file\n");
}
