#pragma once
// The application's threads. The main thread runs the window system's event
// loop and holds the recursive application lock except for a short idle
// window every 0.75 s; the game thread runs start-up, the engine and every
// game, and takes the lock around its own use of the window system. The
// main thread can park the game thread at its next suspension point (while
// the application is hidden, or a quit alert is up) and asks it to quit.
// AppDelegate is the main thread's side of all this.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/app/AppLock.h"

class HostLoop;

// Thrown at a suspension point when the application is terminating without
// the game's own shutdown; the game thread's body ends there (the sound
// device is still closed).
struct GameThreadExit {};

class AppDelegate {
public:
    // Seconds of the main thread's rhythm; tests shorten them.
    struct Timing {
        double idleInterval = 0.75;  // between the lock's idle windows
        double idleGap = 0.1;        // the lock is free this long
        double waitStep = 1.0;       // steps while waiting for the game thread
    };

    enum TerminateReply { kTerminateCancel, kTerminateNow };

    AppDelegate() = default;
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // The delegate whose Run is in progress, or null.
    static AppDelegate* getMain();

    // Main thread: takes the lock, starts the game thread on `gameBody` and
    // runs the host's event loop until the application has terminated.
    // Returns the exit status (0).
    int Run(HostLoop& host, std::function<void()> gameBody);

    // ---- Main thread: the window system's requests ----
    // The quit command or a window's close box: asks, and terminates when
    // the answer allows it.
    void RequestTerminate();
    TerminateReply applicationShouldTerminate();
    // The application is ending: the game thread is asked to quit at its
    // next suspension point and waited for, the window is closed.
    void applicationWillTerminate();
    void applicationDidBecomeActive();
    void applicationWillResignActive();
    void applicationWillHide();
    void applicationDidUnhide();
    void windowDidMiniaturize();
    void windowDidDeminiaturize();
    void toggleFullscreen();
    void showHelp();
    // Parks the game thread (waits until it is parked) / lets it go on.
    void suspendGameThread();
    void resumeGameThread();
    // One idle window of the application lock.
    void idle();
    // SIGTERM, SIGINT or SIGHUP: the first asks the game to quit at its next
    // suspension point, as its own quit command does without the question
    // (another one never comes here: its handler ends the process).
    void quitOnSignal(int signal);

    // ---- Game thread ----
    // True when the game thread was held here; on any other thread false at once.
    bool goodSuspendPoint();
    void yield(float seconds);
    void lockApp();
    void unlockApp();
    void flagGameIsQuitting() { gameQuitting_ = true; }

    // ---- Any thread ----
    // Runs `fn` on the main thread at its next turn.
    void PostToMainThread(std::function<void()> fn);
    // Runs `fn` on the main thread and waits for it; false (not run) once
    // the main loop has ended. On the main thread it runs at once.
    bool PerformOnMainThread(std::function<void()> fn);
    // The host's two-button alert, shown on the main thread (the caller
    // waits); true for the alternate button, false when no host runs.
    bool AskQuestion(const char* title, const char* message, const char* defaultButton,
                     const char* alternateButton);
    bool IsMainThread() const;
    bool IsGameThread() const;

    bool GameThreadDone() const { return gameThreadDone_; }
    bool GameThreadEnded();
    bool Terminating() const { return terminating_; }
    bool QuitRequested();
    // A quit signal (SIGTERM, SIGINT, SIGHUP) has been taken.
    bool QuitDemanded();
    bool IsActive() const { return active_; }
    bool IsFrontmost() const { return active_; }
    bool IsSuspended();
    bool IsParked();
    AppLock& Lock() { return appLock_; }
    Timing timing;

private:
    struct Task {
        std::function<void()> fn;
        std::shared_ptr<struct TaskDone> done;
    };

    void GameThreadMain(std::function<void()> body);
    void quitGameThread();
    TerminateReply handleQuitRequested();
    void PostEntry(int type);
    // Game thread: hands the signal's quit to the engine (or, with no engine
    // to take it, ends the game thread here).
    void passQuitDemand();
    bool ParkHere(std::unique_lock<std::mutex>& lock);
    void RunPendingTasks();
    void CancelPendingTasks();
    // Waits (serving main-thread requests) until `done` holds, in steps.
    void WaitServingTasks(const std::function<bool()>& done);
    void WakeMain();

    static std::atomic<AppDelegate*> running_;

    HostLoop* host_ = nullptr;
    AppLock appLock_;
    std::thread gameThread_;
    std::atomic<std::thread::id> mainThread_{};
    std::atomic<std::thread::id> gameThreadId_{};

    std::atomic<bool> gameThreadDone_{false};
    std::atomic<bool> terminating_{false};
    std::atomic<bool> active_{false};
    std::atomic<bool> gameQuitting_{false};
    std::atomic<bool> finished_{false};
    bool lockReleasedForGood_ = false;  // main thread only

    // Suspension and the game thread's life, under stateMutex_.
    std::mutex stateMutex_;
    std::condition_variable stateChanged_;
    bool gameThreadStarted_ = false;
    bool gameThreadEnded_ = false;
    bool quitRequest_ = false;
    bool quitDemanded_ = false;      // by a signal
    bool quitDemandPassed_ = false;  // the engine was told
    bool suspendHeld_ = false;
    bool suspended_ = false;
    bool parked_ = false;
    bool waitingForLock_ = false;

    std::mutex taskMutex_;
    std::deque<Task> tasks_;
    std::atomic<int> pendingTasks_{0};
    bool tasksClosed_ = false;
};

// Process-wide switches, set by the game's window when it exists: the game
// then answers quit, full-screen and help commands itself.
void setGameHandlesQuitRequests(bool on);
void setGameHandlesFullscreenToggles(bool on);
void setGameHandlesHelpRequests(bool on);
bool gameHandlesQuitRequests();
bool gameHandlesFullscreenToggles();
bool gameHandlesHelpRequests();

// The game thread's entry points (no-ops when no application runs).
void beginOSAccess();
void endOSAccess();
void yield(float seconds);
bool goodSuspendPoint();
