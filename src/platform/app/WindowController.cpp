/*
 * Keeps the current screen state and a short stack of saved ones, and drives the display host from
 * one state to the next. Requests come in through resetToState, which moves to the main thread
 * when needed, and ResetOnThisThread does the switch under the mutex. Temporary windowed mode
 * pushes the state and later resets to it. The host pointer is atomic, so drawing calls reach it
 * without taking the mutex.
 */
#include "platform/app/WindowController.h"

#include "platform/app/GameThread.h"
#include "platform/base/PlatformLog.h"

// None of the arguments is kept, so the thrower has to log the details itself.
osExcept::osExcept(const char*, int, const char*, int) {}

void GameWindowController::SetDisplayHost(DisplayHost* host) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    host_.store(host);
    // A new host makes close() effective again.
    closed_ = false;
}

DisplayHost* GameWindowController::GetDisplayHost() { return host_.load(); }

void GameWindowController::resetToState(const ScreenState& requested) {
    ScreenState s = requested;
    AppDelegate* app = AppDelegate::getMain();
    // With no application delegate the switch runs on the calling thread.
    if (app && !app->IsMainThread()) {
        PlatformTrace("resetToState pushing to main thread");
        app->PerformOnMainThread([this, s] { ResetOnThisThread(s); });
        return;
    }
    ResetOnThisThread(s);
}

void GameWindowController::ResetOnThisThread(ScreenState s) {
    // The mutex is recursive because the temporary-mode methods already hold it when they arrive
    // here through resetToState.
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    DisplayHost* host = host_.load();
    if (!host) {
        now_ = s;
        return;
    }
    beginOSAccess();
    bool adopted = false;
    try {
        host->OrderOut();
        // PrepareState may alter s, and the altered copy is what the window is built from and what
        // now_ becomes. A false result is only logged.
        if (!host->PrepareState(s)) PlatformLog("screen state cannot be used as asked; trying it as it stands");
        // The existing window is adapted only if the mode stays the same, as in a resize; going
        // from windowed to full screen builds a new one.
        if (host->HasWindow() && s.mFullscreen == now_.mFullscreen)
            host->ChangeWindow(s);
        else
            host->MakeWindow(s);
        // Recorded before MakeVisible: if that throws, the new state stands, while a failure in an
        // earlier step leaves the old one.
        now_ = s;
        adopted = true;
        PlatformTrace("make visible...");
        host->MakeVisible(s);
        PlatformTrace("done.");
    } catch (const osExcept&) {
        // The host logged what failed; the state stays where it got to.
        host->Recover();
        if (!adopted) PlatformLog("reset failed; keeping the previous screen state");
    }
    endOSAccess();
}

void GameWindowController::state(ScreenState* out) {
    if (!out) return;
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    *out = now_;
}

bool GameWindowController::isFullscreen() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return now_.mFullscreen;
}

void GameWindowController::startTemporaryWindowedMode() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (stateUsed_ == kStackSize) {
        PlatformLog("push() called when stack full");
        return;
    }
    for (int i = kStackSize - 1; i > 0; --i) stack_[i] = stack_[i - 1];
    // Saved even when already windowed, so that each later doneTemporaryWindowedMode has an entry
    // to take off.
    stack_[0] = now_;
    ++stateUsed_;
    if (now_.mFullscreen) {
        ScreenState windowed = now_;
        windowed.mFullscreen = false;
        resetToState(windowed);
    }
}

void GameWindowController::doneTemporaryWindowedMode() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    if (stateUsed_ == 0) {
        PlatformLog("pop() called on empty stack");
        return;
    }
    ScreenState saved = stack_[0];
    if (!(saved == now_)) resetToState(saved);
    now_ = saved;
    --stateUsed_;
    // Slot 0 is the newest entry. With A, B saved in slots 0 and 1, taking off A moves B to slot 0
    // and the count drops from 2 to 1.
    for (int i = 0; i < kStackSize - 1; ++i) stack_[i] = stack_[i + 1];
    stack_[kStackSize - 1] = ScreenState{};
}

int GameWindowController::StackDepth() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return stateUsed_;
}

void GameWindowController::close() {
    DisplayHost* host = nullptr;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        if (closed_) return;
        // Set under the lock, so of two callers only one goes on. The lock ends before the host is
        // closed, leaving state queries from other threads free to proceed meanwhile.
        closed_ = true;
        host = host_.load();
    }
    PlatformTrace("close start");
    beginOSAccess();
    if (host) host->Close();
    endOSAccess();
    PlatformTrace("close done");
}

InputView* GameWindowController::renderView() {
    // The pointer is loaded once, so the null test and the call use the same host even if another
    // thread replaces it in between.
    DisplayHost* host = host_.load();
    return host ? host->RenderView() : nullptr;
}

FramePresenter* GameWindowController::presenter() {
    DisplayHost* host = host_.load();
    return host ? host->Presenter() : nullptr;
}

void GameWindowController::makeDisplayContextCurrent() {
    if (DisplayHost* host = host_.load()) host->MakeContextCurrent();
}

void GameWindowController::present() {
    if (DisplayHost* host = host_.load()) host->Present();
}

void GameWindowController::Reset() {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    now_ = ScreenState{};
    for (auto& s : stack_) s = ScreenState{};
    stateUsed_ = 0;
    // The host is only forgotten, not closed.
    host_.store(nullptr);
    closed_ = false;
}

GameWindowController& TheGameWindowController() {
    static GameWindowController controller;
    return controller;
}

void currentGameWindowState(ScreenState* out) { TheGameWindowController().state(out); }

void resetGameWindowToState(const ScreenState& state) { TheGameWindowController().resetToState(state); }

void secondaryRenderThreadStarted() { TheGameWindowController().makeDisplayContextCurrent(); }

void present() { TheGameWindowController().present(); }
