#pragma once
// Helpers for tests that run the application's real threads without a
// display: a main thread (on a thread of its own) running the headless host,
// a game thread running the test's body, and the platform's process-wide
// state put back between tests.

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/app/EngineEntryPoints.h"
#include "platform/app/EventQueue.h"
#include "platform/app/GameThread.h"
#include "platform/app/HeadlessHost.h"
#include "platform/base/OSFunctions.h"
#include "platform/app/WindowController.h"

// Polls `done` for up to `seconds`; true once it holds.
inline bool WaitUntil(const std::function<bool()>& done, double seconds = 5.0) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// The process-wide input and window state back to the start.
inline void ResetPlatformGlobals() {
    TheEventQueue().Reset();
    TheGameWindowController().Reset();
    setGameHandlesQuitRequests(false);
    setGameHandlesFullscreenToggles(false);
    setGameHandlesHelpRequests(false);
    setMouseOriginInTopLeft(false);
    SetEngineEntryPoints(EngineEntryPoints{});
    SetCursorVisibilityHandler(nullptr);
    gCursorHidden = 0;
}

class ThreadedApp {
public:
    ThreadedApp() {
        ResetPlatformGlobals();
        TheGameWindowController().SetDisplayHost(&display);
        // A quick rhythm, so that tests wait milliseconds, not seconds.
        app.timing.idleInterval = 0.05;
        app.timing.idleGap = 0.01;
        app.timing.waitStep = 0.02;
    }
    ~ThreadedApp() {
        if (main_.joinable()) {
            app.PostToMainThread([this] { app.applicationWillTerminate(); });
            main_.join();
        }
        ResetPlatformGlobals();
    }

    // Starts the main thread, which starts the game thread on `body`.
    void Start(std::function<void()> body) {
        main_ = std::thread([this, body] { status = app.Run(host, body); });
        WaitUntil([this] { return AppDelegate::getMain() == &app; });
    }
    // Runs `fn` on the main thread and waits for it.
    void OnMain(std::function<void()> fn) { app.PerformOnMainThread(std::move(fn)); }
    // Waits for the application to end; its exit status.
    int Join() {
        if (main_.joinable()) main_.join();
        return status;
    }
    bool Running() const { return main_.joinable() && AppDelegate::getMain() != nullptr; }

    HeadlessHostLoop host;
    HeadlessDisplay display;
    AppDelegate app;
    std::atomic<int> status{-1};

private:
    std::thread main_;
};
