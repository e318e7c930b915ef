// The application's threads for real: the main thread's lock and idle
// windows, suspension, and the ways the application quits.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/app/AppLock.h"
#include "platform/base/PlatformLog.h"
#include "test_thread_support.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// A game loop that passes a suspension point every millisecond until told to stop.
struct SteppingGame {
    std::atomic<int> steps{0};
    // Counts the suspension points that returned true; the tests expect one for each time the game
    // was held, however long that lasted.
    std::atomic<int> heldReports{0};
    std::atomic<bool> stop{false};
    // Stays false when the thread is ended inside a suspension point, which is how the tests tell
    // a forced end from the game's own way out.
    std::atomic<bool> finishedNormally{false};

    // The returned function keeps a pointer to this object, so the game must stay alive for as
    // long as a thread runs it.
    std::function<void()> Body() {
        return [this] {
            while (!stop) {
                if (goodSuspendPoint()) ++heldReports;
                ++steps;
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            finishedNormally = true;
        };
    }
};

// Takes the queue's entries of one type.
int CountQueued(int type) {
    // This empties the whole queue: entries of other types are taken off and dropped too, so a
    // second call for another type would find nothing.
    int count = 0;
    EventEntry e;
    while (pollEvent(&e) > 0)
        if (e.type == type) ++count;
    return count;
}

// The engine's forced quit, as the signal path reaches it.
std::atomic<SteppingGame*> demandedGame{nullptr};
std::atomic<int> quitDemands{0};
// Only raises the game's flag, so the game leaves its loop at the next turn. With no game
// registered, as in the death test, the call is just counted.
void QuitDemanded() {
    ++quitDemands;
    if (SteppingGame* game = demandedGame.load()) game->stop = true;
}

// With a null new action, sigaction reports the handler in place and changes nothing.
void (*CurrentHandler(int signal))(int) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

}  // namespace

TEST(AppThreads, GameThreadGetsTheLockWithinAnIdleWindowAndNestsFreely) {
    ThreadedApp t;
    t.app.timing = AppDelegate::Timing{};  // the real rhythm: 0.75 s, 0.1 s
    std::atomic<double> waited{-1};
    std::atomic<bool> heldInside{false}, heldNested{false}, heldAfterInner{false}, releasedAtEnd{false};
    t.Start([&] {
        auto start = SteadyClock::now();
        beginOSAccess();
        waited = SecondsSince(start);
        heldInside = t.app.Lock().HeldByCaller();
        beginOSAccess();  // nested: must not wait for the next idle window
        heldNested = t.app.Lock().Depth() == 2;
        endOSAccess();
        heldAfterInner = t.app.Lock().HeldByCaller();
        endOSAccess();
        releasedAtEnd = !t.app.Lock().HeldByCaller();
    });
    EXPECT_EQ(t.Join(), 0);
    // The variable starts at -1, so this also fails if the game function never got past its first
    // beginOSAccess.
    EXPECT_GE(waited, 0.0);
    // The limit is one idle interval of 0.75 s plus 0.25 s of slack for scheduling.
    EXPECT_LT(waited, 0.75 + 0.25);
    EXPECT_TRUE(heldInside);
    EXPECT_TRUE(heldNested);
    EXPECT_TRUE(heldAfterInner);
    EXPECT_TRUE(releasedAtEnd);
    EXPECT_FALSE(t.app.Lock().IsHeld());  // released for good by its holder
}

TEST(AppThreads, TheMainThreadHoldsTheLockAndPassesNoSuspensionPoint) {
    ThreadedApp t;
    SteppingGame game;
    t.Start(game.Body());
    // Each starts as the opposite of the value expected below, so the checks fail if the work
    // never runs on the main thread.
    bool held = false, suspendPoint = true, parked = true;
    t.OnMain([&] {
        held = t.app.Lock().HeldByCaller();
        suspendPoint = goodSuspendPoint();
        parked = t.app.IsParked();
        beginOSAccess();  // a no-op on the main thread
        endOSAccess();
    });
    EXPECT_TRUE(held);
    EXPECT_FALSE(suspendPoint);
    EXPECT_FALSE(parked);
    game.stop = true;
    EXPECT_EQ(t.Join(), 0);
    EXPECT_TRUE(game.finishedNormally);
}

TEST(AppThreads, SuspensionParksTheGameAndResumingLetsItGoOnOnce) {
    ThreadedApp t;
    SteppingGame game;
    t.Start(game.Body());
    // Makes sure the game is really stepping, so that the suspension catches a running loop and
    // not a thread still starting.
    ASSERT_TRUE(WaitUntil([&] { return game.steps > 5; }));

    t.OnMain([&] { t.app.suspendGameThread(); });
    EXPECT_TRUE(t.app.IsSuspended());
    // Checked without any waiting: by the time suspendGameThread returns, the game thread must
    // already stand still, or the step count read next could go stale.
    EXPECT_TRUE(t.app.IsParked());
    int at = game.steps;
    // A running game would take dozens of steps in this time, at little more than a millisecond
    // each.
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(game.steps, at);  // held still
    t.OnMain([&] { t.app.suspendGameThread(); });  // already held: nothing more

    t.OnMain([&] { t.app.resumeGameThread(); });
    ASSERT_TRUE(WaitUntil([&] { return game.steps > at + 5; }));
    // Two suspend calls were made but a single resume let the game go on, and the one suspension
    // point that held it reported this once.
    EXPECT_EQ(game.heldReports, 1);
    EXPECT_FALSE(t.app.IsSuspended());
    game.stop = true;
    EXPECT_EQ(t.Join(), 0);
}

TEST(AppThreads, SuspendingWhileTheGameWaitsForTheLockNeitherBlocksNorLetsItIn) {
    ThreadedApp t;
    // Short enough for several idle windows to fit into the 600 ms below, yet long enough that the
    // game thread is usually still waiting when the suspension comes about 20 ms later.
    t.app.timing.idleInterval = 0.2;
    std::atomic<bool> aboutToLock{false}, gotLock{false}, suspendedWhenInside{false};
    SteppingGame game;
    t.Start([&] {
        aboutToLock = true;
        beginOSAccess();
        gotLock = true;
        suspendedWhenInside = t.app.IsSuspended();
        endOSAccess();
        game.Body()();
    });
    ASSERT_TRUE(WaitUntil([&] { return aboutToLock.load(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    auto start = SteadyClock::now();
    t.OnMain([&] {
        // Once the game thread has had the lock, the situation under test is gone; the suspension
        // is then left out and the test skips itself below.
        if (!gotLock) t.app.suspendGameThread();
    });
    // The main thread holds the lock the game thread is waiting for, so a suspension that first
    // waited for the game to reach a suspension point would get nowhere.
    EXPECT_LT(SecondsSince(start), 1.0);
    if (!t.app.IsSuspended()) GTEST_SKIP() << "the game thread got the lock before the suspension";
    // Several idle windows pass while suspended; the game thread stays out.
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    EXPECT_FALSE(gotLock);
    t.OnMain([&] { t.app.resumeGameThread(); });
    ASSERT_TRUE(WaitUntil([&] { return gotLock.load(); }));
    // The game thread read this while holding the lock, so false means that it was let in only
    // after the suspension had been lifted.
    EXPECT_FALSE(suspendedWhenInside);
    game.stop = true;
    EXPECT_EQ(t.Join(), 0);
}

TEST(AppThreads, AQuitCommandWithTheGameWindowUpIsTheGamesToAnswer) {
    ThreadedApp t;
    // With this set, a request to terminate turns into a kQuitRequested entry for the game to
    // poll, and the host is asked nothing.
    setGameHandlesQuitRequests(true);
    std::atomic<bool> sawQuit{false}, release{false};
    t.Start([&] {
        EventEntry e;
        while (!release) {
            while (pollEvent(&e) > 0)
                if (e.type == EventEntry::kQuitRequested) sawQuit = true;
            goodSuspendPoint();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    bool terminatingAfter = true;
    t.OnMain([&] {
        t.app.RequestTerminate();
        terminatingAfter = t.app.Terminating();
    });
    EXPECT_FALSE(terminatingAfter);
    ASSERT_TRUE(WaitUntil([&] { return sawQuit.load(); }));
    // Gives the application time to end wrongly on its own before the next line checks that it is
    // still running.
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_TRUE(t.Running());  // nothing ends until the game quits
    EXPECT_TRUE(t.host.Questions().empty());
    release = true;  // the game quits: the application follows
    // Leaving the game function is all the game does to quit; the application must notice it,
    // close the display and return 0.
    EXPECT_EQ(t.Join(), 0);
    EXPECT_TRUE(t.app.GameThreadDone());
    EXPECT_TRUE(t.display.Closed());
}

TEST(AppThreads, BeforeTheGameWindowTheQuitQuestionIsTheHostsAndNoKeepsPlaying) {
    ThreadedApp t;
    SteppingGame game;
    std::atomic<bool> suspendedDuringQuestion{false};
    // The responder stands in for the user and runs while the question is up, which makes it the
    // place to see whether the game is held. Returning false means "Don't Quit".
    t.host.SetResponder([&](const std::string&, const std::string&) {
        suspendedDuringQuestion = t.app.IsSuspended();
        return false;
    });
    t.Start(game.Body());
    ScreenState full;
    full.mWide = 640;
    full.mHigh = 480;
    full.mFullscreen = true;
    // Starting from full screen gives the question a state to leave and to restore; from a window,
    // the checks after it would show nothing.
    t.OnMain([&] { TheGameWindowController().resetToState(full); });
    t.OnMain([&] { t.app.RequestTerminate(); });
    ASSERT_EQ(t.host.Questions().size(), 1u);
    EXPECT_EQ(t.host.Questions()[0], "Quit|Do you really want to quit?|Don't Quit|Quit");
    EXPECT_TRUE(suspendedDuringQuestion);
    EXPECT_FALSE(t.app.Terminating());
    EXPECT_TRUE(TheGameWindowController().isFullscreen());  // the temporary window is gone again
    // The state put aside for the question must have been taken back, or the stack would grow with
    // each refused quit.
    EXPECT_EQ(TheGameWindowController().StackDepth(), 0);
    int at = game.steps;
    // The answer no must also lift the suspension made for the question; otherwise the step count
    // would stay where it is.
    ASSERT_TRUE(WaitUntil([&] { return game.steps > at + 3; }));
    game.stop = true;
    EXPECT_EQ(t.Join(), 0);
}

TEST(AppThreads, YesToTheHostsQuestionEndsTheGameAtItsNextSuspensionPoint) {
    ThreadedApp t;
    SteppingGame game;
    t.host.SetResponder([](const std::string&, const std::string&) { return true; });
    t.Start(game.Body());
    ASSERT_TRUE(WaitUntil([&] { return game.steps > 2; }));
    t.OnMain([&] { t.app.RequestTerminate(); });
    // Nothing sets stop here, so the join can succeed only if the answer yes itself ends the game
    // thread.
    EXPECT_EQ(t.Join(), 0);
    EXPECT_FALSE(game.finishedNormally);  // ended without its own shutdown
    EXPECT_TRUE(t.app.QuitRequested());
    EXPECT_TRUE(t.display.Closed());
}

TEST(AppThreads, TerminationFromOutsideEndsTheGameWithoutItsShutdown) {
    ThreadedApp t;
    SteppingGame game;
    t.Start(game.Body());
    ASSERT_TRUE(WaitUntil([&] { return game.steps > 2; }));
    t.OnMain([&] { t.app.suspendGameThread(); });  // even a parked game thread ends
    t.app.PostToMainThread([&] { t.app.applicationWillTerminate(); });
    // The game thread is parked and stop is never set, so termination has to wake the thread and
    // end it where it stands.
    EXPECT_EQ(t.Join(), 0);
    EXPECT_FALSE(game.finishedNormally);
    EXPECT_FALSE(t.app.Lock().IsHeld());
}

TEST(AppThreads, TheLockIsOnlyEverReleasedByItsHolder) {
    std::vector<std::string> lines;
    std::mutex linesMutex;
    // Lines may come from several threads, hence the mutex around the list.
    SetPlatformLogSink([&](const char* line) {
        std::lock_guard<std::mutex> lock(linesMutex);
        lines.push_back(line);
    });
    AppLock lock;
    std::thread holder([&] { lock.Lock(); });
    // The holder ends without unlocking, so the lock now belongs to a thread that is gone and no
    // other thread may release it.
    holder.join();
    // A refused release returns false, leaves the lock held and logs one line.
    EXPECT_FALSE(lock.Unlock());  // not ours
    EXPECT_TRUE(lock.IsHeld());
    EXPECT_EQ(lines.size(), 1u);

    // A whole run, ended by the game, never trips over it.
    lines.clear();
    {
        ThreadedApp t;
        t.Start([] { beginOSAccess(); });  // the game even ends holding the lock
        EXPECT_EQ(t.Join(), 0);
        EXPECT_FALSE(t.app.Lock().IsHeld());
    }
    // The sink refers to two locals of this test, so it must go before they do; it is removed only
    // after the application is destroyed, so that lines from its shutdown are caught as well.
    SetPlatformLogSink(nullptr);
    for (const std::string& line : lines) EXPECT_EQ(line.find("does not hold"), std::string::npos) << line;
}

TEST(AppThreads, TheFullScreenCommandSwitchesEvenWhenTheGameAlsoHandlesIt) {
    ThreadedApp t;
    SteppingGame game;
    t.Start(game.Body());
    ScreenState windowed;
    windowed.mWide = 640;
    windowed.mHigh = 480;
    t.OnMain([&] { TheGameWindowController().resetToState(windowed); });
    // This setting decides whether the game is told, not whether the window switches: the first
    // toggle does both, the second, with the setting off, only switches.
    setGameHandlesFullscreenToggles(true);
    t.OnMain([&] { t.app.toggleFullscreen(); });
    EXPECT_TRUE(TheGameWindowController().isFullscreen());
    setGameHandlesFullscreenToggles(false);
    t.OnMain([&] { t.app.toggleFullscreen(); });
    EXPECT_FALSE(TheGameWindowController().isFullscreen());
    game.stop = true;
    EXPECT_EQ(t.Join(), 0);
    // SteppingGame never polls, so whatever the two toggles queued is still there to be counted.
    EXPECT_EQ(CountQueued(EventEntry::kFullscreenToggled), 1);
}

TEST(AppThreads, ActivationHelpAndHidingReachTheGame) {
    ThreadedApp t;
    SteppingGame game;
    t.Start(game.Body());
    ScreenState full;
    full.mWide = 640;
    full.mHigh = 480;
    full.mFullscreen = true;
    t.OnMain([&] { TheGameWindowController().resetToState(full); });
    t.OnMain([&] { t.app.applicationWillResignActive(); });
    EXPECT_FALSE(t.app.IsActive());
    t.OnMain([&] { t.app.applicationDidBecomeActive(); });
    EXPECT_TRUE(t.app.IsActive());
    t.OnMain([&] { t.app.showHelp(); });  // the game does not handle help: nothing queued
    setGameHandlesHelpRequests(true);
    t.OnMain([&] { t.app.showHelp(); });

    t.OnMain([&] { t.app.applicationWillHide(); });
    // Hiding both holds the game and leaves full screen; unhiding has to undo the two together.
    EXPECT_TRUE(t.app.IsSuspended());
    EXPECT_FALSE(TheGameWindowController().isFullscreen());
    t.OnMain([&] { t.app.applicationDidUnhide(); });
    EXPECT_FALSE(t.app.IsSuspended());
    EXPECT_TRUE(TheGameWindowController().isFullscreen());

    game.stop = true;
    EXPECT_EQ(t.Join(), 0);
    std::vector<int> types;
    EventEntry e;
    while (pollEvent(&e) > 0) {
        types.push_back(e.type);
        // These entries come from the application and not from the mouse, so they carry neither a
        // time nor a position.
        EXPECT_EQ(e.time, 0.0f);
        EXPECT_EQ(e.x, 0);
    }
    // Help was asked for twice but queued once, since the first request came before the game said
    // it handles help. Hiding and unhiding add no entry.
    EXPECT_EQ(types, (std::vector<int>{EventEntry::kAppDeactivated, EventEntry::kAppActivated,
                                       EventEntry::kHelpRequested}));
}

TEST(AppThreads, MinimisingHoldsTheGameUntilTheWindowComesBack) {
    ThreadedApp t;
    SteppingGame game;
    t.Start(game.Body());
    t.OnMain([&] { t.app.windowDidMiniaturize(); });
    EXPECT_TRUE(t.app.IsSuspended());
    t.OnMain([&] { t.app.windowDidDeminiaturize(); });
    int at = game.steps;
    // The held suspension point must return before heldReports goes up, so further steps are
    // awaited before the count is read.
    ASSERT_TRUE(WaitUntil([&] { return game.steps > at + 2; }));
    EXPECT_EQ(game.heldReports, 1);
    game.stop = true;
    EXPECT_EQ(t.Join(), 0);
}

TEST(AppThreads, TheGamesCursorWishReachesTheViewOnTheMainThread) {
    ThreadedApp t;
    SteppingGame game;
    std::atomic<bool> hidden{false};
    t.Start([&] {
        ScreenState windowed;
        windowed.mWide = 640;
        windowed.mHigh = 480;
        resetGameWindowToState(windowed);
        InstallCursorVisibilityHandler();
        OSHideCursor();
        hidden = true;
        // Keeps the game thread alive after its request, so that the main thread can carry it out
        // while the application is still running.
        game.Body()();
    });
    ASSERT_TRUE(WaitUntil([&] { return hidden.load(); }));
    bool wants = true, shown = true;
    // The request reaches the main thread in its own time, so the view and the input state are
    // polled until both show the cursor hidden.
    ASSERT_TRUE(WaitUntil([&] {
        t.OnMain([&] {
            wants = t.display.RenderView()->CursorVisible();
            shown = t.display.Input().cursorVisible;
        });
        return !wants && !shown;
    }));
    game.stop = true;
    EXPECT_EQ(t.Join(), 0);
}

TEST(AppThreads, ASignalAsksTheGameToQuitEvenWhileItIsParked) {
    // Read before the application exists, so that it can be compared with what is in place once
    // the run is over.
    auto before = CurrentHandler(SIGTERM);
    ThreadedApp t;
    SteppingGame game;
    demandedGame = &game;
    quitDemands = 0;
    EngineEntryPoints engine;
    engine.quitDemanded = QuitDemanded;
    SetEngineEntryPoints(engine);
    t.Start(game.Body());
    ASSERT_TRUE(WaitUntil([&] { return game.steps > 2; }));
    t.OnMain([&] { t.app.suspendGameThread(); });  // hidden, say
    std::raise(SIGTERM);
    // A parked game cannot look at its stop flag, so the signal must also let the game thread go
    // on; without that this join would not return.
    EXPECT_EQ(t.Join(), 0);
    EXPECT_TRUE(game.finishedNormally);  // the game quit by its own way out
    EXPECT_EQ(quitDemands, 1);
    EXPECT_TRUE(t.display.Closed());
    EXPECT_EQ(CurrentHandler(SIGTERM), before);  // the handlers last as long as the run
    // The game is a local of this test, so the global pointer must not outlive it.
    demandedGame = nullptr;
}

// A second signal does not wait for the quit the first asked for: with the
// game thread stuck in one long step (no suspension point for seconds), the
// process ends at once, by the signal's own action.
TEST(AppThreadsDeathTest, ASecondSignalEndsTheProcessAtOnceWhileTheGameIsStuck) {
    // This style runs the test program afresh for the child instead of only forking, which matters
    // because other tests in the program start threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The wait for QuitDemanded between the two signals makes sure the first has been taken up
    // before the second arrives; raised back to back, they would not show which one ended the
    // process.
    EXPECT_EXIT(
        {
            ThreadedApp t;
            std::atomic<bool> stuck{false};
            EngineEntryPoints engine;
            engine.quitDemanded = QuitDemanded;
            SetEngineEntryPoints(engine);
            t.Start([&] {
                stuck = true;
                // The limit keeps a failure from hanging: if the second signal did nothing, the
                // game would end after five seconds and the child would exit with 0, which is not
                // the death expected.
                const auto until = SteadyClock::now() + std::chrono::seconds(5);
                while (SteadyClock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            });
            WaitUntil([&] { return stuck.load(); });
            std::raise(SIGINT);
            WaitUntil([&] { return t.app.QuitDemanded(); });
            std::raise(SIGINT);
            t.Join();
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGINT), "signal 2 again: ending now");
}
