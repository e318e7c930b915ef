/*
 * Runs the game body on its own thread while the calling thread serves the host's events. The main
 * thread holds the application lock and gives it up briefly in idle, which is when the game thread
 * can get it through lockApp. Work for the main thread travels as queued tasks, run by the main
 * loop and also by any wait in WaitServingTasks. Suspension and quitting are flags under
 * stateMutex_ that the game thread obeys at its suspension points, where it parks, goes on or
 * leaves by throwing GameThreadExit.
 */
#include "platform/app/GameThread.h"

#include <chrono>

#include "platform/app/AppWrapperStrings.h"
#include "platform/app/Application.h"
#include "platform/app/EngineEntryPoints.h"
#include "platform/base/Clock.h"
#include "platform/app/EventQueue.h"
#include "platform/app/HostLoop.h"
#include "platform/app/InputView.h"
#include "platform/app/QuitSignals.h"
#include "platform/base/PlatformLog.h"
#include "platform/sound/VSoundManager.h"
#include "platform/app/WindowController.h"

// Shared by a blocked caller and its queued task: finished means that the function ran, cancelled
// that the loop ended before it could.
struct TaskDone {
    std::mutex mutex;
    std::condition_variable changed;
    bool finished = false;
    bool cancelled = false;
};

std::atomic<AppDelegate*> AppDelegate::running_{nullptr};

namespace {
// Atomic because one thread may set these while the main thread reads them. While the first is
// off, a quit request brings up the native question instead.
std::atomic<bool> handlesQuit{false};
std::atomic<bool> handlesFullscreen{false};
std::atomic<bool> handlesHelp{false};

double NowSeconds() { return static_cast<double>(TheClock().Microseconds()) / 1e6; }
void SleepSeconds(double s) {
    if (s > 0) TheClock().SleepMicroseconds(static_cast<uint64_t>(s * 1e6));
}
}  // namespace

void setGameHandlesQuitRequests(bool on) { handlesQuit = on; }
void setGameHandlesFullscreenToggles(bool on) { handlesFullscreen = on; }
void setGameHandlesHelpRequests(bool on) { handlesHelp = on; }
bool gameHandlesQuitRequests() { return handlesQuit; }
bool gameHandlesFullscreenToggles() { return handlesFullscreen; }
bool gameHandlesHelpRequests() { return handlesHelp; }

AppDelegate::~AppDelegate() {
    // Destroying a std::thread that is still joinable would end the process.
    if (gameThread_.joinable()) gameThread_.join();
}

AppDelegate* AppDelegate::getMain() { return running_.load(); }

bool AppDelegate::IsMainThread() const { return std::this_thread::get_id() == mainThread_.load(); }

bool AppDelegate::IsGameThread() const { return std::this_thread::get_id() == gameThreadId_.load(); }

bool AppDelegate::GameThreadEnded() {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return gameThreadEnded_;
}

bool AppDelegate::QuitRequested() {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return quitRequest_;
}

bool AppDelegate::QuitDemanded() {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return quitDemanded_;
}

bool AppDelegate::IsSuspended() {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return suspended_;
}

bool AppDelegate::IsParked() {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return parked_;
}

// ---- Start and the main loop -------------------------------------------------

int AppDelegate::Run(HostLoop& host, std::function<void()> gameBody) {
    // Launch: every field cleared, then the application is active.
    host_ = &host;
    // Recorded before the game thread exists, since IsMainThread decides whether a call runs
    // directly or is queued.
    mainThread_.store(std::this_thread::get_id());
    gameThreadDone_ = false;
    terminating_ = false;
    gameQuitting_ = false;
    finished_ = false;
    lockReleasedForGood_ = false;
    active_ = true;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        gameThreadStarted_ = true;
        gameThreadEnded_ = false;
        quitRequest_ = suspendHeld_ = suspended_ = parked_ = waitingForLock_ = false;
        quitDemanded_ = quitDemandPassed_ = false;
    }
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        tasksClosed_ = false;
    }
    // Taken before the game thread starts, so the game's first lockApp waits for an idle gap.
    appLock_.Lock();
    running_.store(this);
    // With or without a display, SIGTERM, SIGINT and SIGHUP quit like the
    // game's own quit command (the game shuts down, its picture and sound
    // are closed).
    TakeQuitSignal();
    InstallQuitSignalHandlers();

    // Once the loop turns: the idle rhythm starts and the game thread runs.
    double nextIdle = NowSeconds() + timing.idleInterval;
    gameThread_ = std::thread([this, body = std::move(gameBody)] { GameThreadMain(body); });

    while (!finished_) {
        // A queued task cancels the wait; otherwise the loop sleeps no longer than until the next
        // idle is due.
        double wait = pendingTasks_ > 0 ? 0 : nextIdle - NowSeconds();
        host.WaitForEvents(wait > 0 ? wait : 0);
        if (int signal = TakeQuitSignal()) quitOnSignal(signal);
        RunPendingTasks();
        // A task may have carried out the termination, after which there is no idle left to do.
        if (finished_) break;
        if (NowSeconds() >= nextIdle) {
            idle();
            // Counted from the end of this idle, so a slow pass is not followed by a burst of
            // catch-up calls.
            nextIdle = NowSeconds() + timing.idleInterval;
        }
    }

    if (gameThread_.joinable()) gameThread_.join();
    // From here nobody serves the queue, so callers still waiting are released and later ones
    // refused.
    CancelPendingTasks();
    if (appLock_.HeldByCaller()) appLock_.Unlock();
    RestoreQuitSignalHandlers();
    running_.store(nullptr);
    host_ = nullptr;
    return 0;
}

void AppDelegate::idle() {
    // Once termination has given the lock up, taking it again could block a game thread on its way
    // out.
    if (lockReleasedForGood_ || !appLock_.HeldByCaller()) return;
    appLock_.Unlock();
    // A game thread blocked in lockApp gets its turn during this sleep; without the gap the main
    // loop would keep the lock until termination.
    SleepSeconds(timing.idleGap);
    appLock_.Lock();
}

void AppDelegate::GameThreadMain(std::function<void()> body) {
    gameThreadId_.store(std::this_thread::get_id());
    try {
        if (body) body();
    } catch (const GameThreadExit&) {
        PlatformTrace("game thread ended at a suspension point");
        // The game's shutdown did not run; the sound device is closed anyway.
        if (pApp && pApp->soundManager) {
            delete pApp->soundManager;
            // Cleared because VApplication::Stop deletes this pointer as well.
            pApp->soundManager = nullptr;
        }
    }
    // The lock must not outlive the thread that holds it.
    while (appLock_.HeldByCaller()) appLock_.Unlock();
    // Must come before gameThreadEnded_ is set: the main thread serves tasks until it sees that
    // flag and then joins, so a window close queued later would leave both threads waiting for
    // each other.
    quitGameThread();
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        gameThreadEnded_ = true;
    }
    stateChanged_.notify_all();
    WakeMain();
}

void AppDelegate::quitGameThread() {
    // Makes applicationShouldTerminate agree at once, without asking the player.
    gameThreadDone_ = true;
    PerformOnMainThread([] { TheGameWindowController().close(); });
    // Termination runs on the main thread, which holds the lock it releases.
    if (!terminating_) PostToMainThread([this] { RequestTerminate(); });
}

// ---- Main-thread requests --------------------------------------------------------

void AppDelegate::WakeMain() {
    if (host_) host_->Wake();
}

void AppDelegate::PostToMainThread(std::function<void()> fn) {
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        // Once the loop has ended, the function is dropped without being run.
        if (tasksClosed_) return;
        tasks_.push_back(Task{std::move(fn), nullptr});
        ++pendingTasks_;
    }
    { std::lock_guard<std::mutex> lock(stateMutex_); }
    // WaitServingTasks checks the task count under stateMutex_. Passing through that mutex after
    // raising the count means that the waiter has either seen the new count or is already asleep
    // and hears this notification.
    stateChanged_.notify_all();
    WakeMain();
}

bool AppDelegate::PerformOnMainThread(std::function<void()> fn) {
    // Queueing here would make the main thread wait for itself.
    if (IsMainThread()) {
        fn();
        return true;
    }
    // Shared ownership keeps the record alive until both the waiting caller and the task have let
    // go of it.
    auto done = std::make_shared<TaskDone>();
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        if (tasksClosed_) return false;
        tasks_.push_back(Task{std::move(fn), done});
        ++pendingTasks_;
    }
    { std::lock_guard<std::mutex> lock(stateMutex_); }
    stateChanged_.notify_all();
    WakeMain();
    std::unique_lock<std::mutex> lock(done->mutex);
    done->changed.wait(lock, [&] { return done->finished || done->cancelled; });
    return done->finished;
}

bool AppDelegate::AskQuestion(const char* title, const char* message, const char* defaultButton,
                              const char* alternateButton) {
    bool yes = false;
    // The locals can be captured by reference because the call returns only after the task has run
    // or been cancelled; when cancelled, the answer stays no.
    PerformOnMainThread([&] {
        if (host_) yes = host_->AskQuestion(title, message, defaultButton, alternateButton);
    });
    return yes;
}

void AppDelegate::RunPendingTasks() {
    for (;;) {
        Task task;
        {
            std::lock_guard<std::mutex> lock(taskMutex_);
            if (tasks_.empty()) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
            --pendingTasks_;
        }
        // Runs with the queue unlocked, so a task may queue others or, as termination does, serve
        // the queue itself from within.
        task.fn();
        if (task.done) {
            std::lock_guard<std::mutex> lock(task.done->mutex);
            task.done->finished = true;
            task.done->changed.notify_all();
        }
    }
}

void AppDelegate::CancelPendingTasks() {
    std::deque<Task> left;
    {
        std::lock_guard<std::mutex> lock(taskMutex_);
        tasksClosed_ = true;
        left.swap(tasks_);
        pendingTasks_ = 0;
    }
    for (Task& task : left) {
        // Posted tasks have nobody waiting and just vanish; the others must be answered or their
        // callers would block for ever.
        if (!task.done) continue;
        std::lock_guard<std::mutex> lock(task.done->mutex);
        task.done->cancelled = true;
        task.done->changed.notify_all();
    }
}

// Waits on the main thread without going deaf to tasks: the game thread may itself be blocked in
// PerformOnMainThread and could not reach the awaited state until its task is run. `done` is
// always called with stateMutex_ held.
void AppDelegate::WaitServingTasks(const std::function<bool()>& done) {
    std::unique_lock<std::mutex> lock(stateMutex_);
    while (!done()) {
        // Released while tasks run, because they may take stateMutex_ themselves.
        lock.unlock();
        RunPendingTasks();
        lock.lock();
        if (done()) break;
        stateChanged_.wait_for(lock, std::chrono::duration<double>(timing.waitStep),
                               [&] { return done() || pendingTasks_ > 0; });
    }
}

// ---- Suspension ------------------------------------------------------------------

void AppDelegate::suspendGameThread() {
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        // Suspension is a flag and not a count: a second suspend adds nothing, and one resume ends
        // them all.
        if (suspendHeld_) return;
        suspendHeld_ = true;
    }
    // A game thread waiting for the application lock cannot reach its
    // suspension point while this thread holds the lock, so it counts as
    // parked; it steps aside once it gets the lock (lockApp).
    WaitServingTasks([this] { return parked_ || waitingForLock_ || gameThreadEnded_ || !gameThreadStarted_; });
    std::lock_guard<std::mutex> lock(stateMutex_);
    suspended_ = true;
}

void AppDelegate::resumeGameThread() {
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        suspendHeld_ = false;
        suspended_ = false;
    }
    stateChanged_.notify_all();
}

// Expects stateMutex_ held through `lock` and returns with it held again. With nothing to wait for
// it passes straight through; the result tells whether the thread was really held.
bool AppDelegate::ParkHere(std::unique_lock<std::mutex>& lock) {
    parked_ = true;
    stateChanged_.notify_all();
    // Either kind of quit ends the wait even while suspended, but a termination request does not
    // release a game that is already quitting.
    auto free = [this] { return !suspendHeld_ || (quitRequest_ && !gameQuitting_) || quitDemanded_; };
    bool wasHeld = !free();
    stateChanged_.wait(lock, free);
    suspended_ = false;
    parked_ = false;
    if (quitRequest_ && !gameQuitting_) {
        lock.unlock();
        // Unwinds the game body from wherever it stands; GameThreadMain catches it and finishes
        // the thread.
        throw GameThreadExit{};
    }
    return wasHeld;
}

bool AppDelegate::goodSuspendPoint() {
    // Parking any other thread, the main one above all, could leave nobody to resume it.
    if (!IsGameThread()) return false;
    bool held = false;
    bool demand = false;
    {
        std::unique_lock<std::mutex> lock(stateMutex_);
        held = ParkHere(lock);
        demand = quitDemanded_ && !quitDemandPassed_;
        // Marked under the lock, so the demand is passed on once in a run, however many suspension
        // points follow.
        if (demand) quitDemandPassed_ = true;
    }
    // Called after stateMutex_ is released, so the engine's function can reach methods here that
    // lock it.
    if (demand) passQuitDemand();
    return held;
}

void AppDelegate::passQuitDemand() {
    const EngineEntryPoints& engine = GetEngineEntryPoints();
    // With no engine function installed, the thread is unwound as it is for a termination request.
    if (!engine.quitDemanded) throw GameThreadExit{};
    engine.quitDemanded();
}

void AppDelegate::yield(float seconds) {
    goodSuspendPoint();
    if (seconds > 0) SleepSeconds(seconds);
}

// ---- The application lock ----------------------------------------------------------

void AppDelegate::lockApp() {
    // The main thread already holds the lock, and a second level would keep the single Unlock in
    // idle from freeing it.
    if (IsMainThread()) return;
    // A nested call by the holder only adds a level; parking there would keep the lock from
    // everyone else.
    if (!IsGameThread() || appLock_.HeldByCaller()) {
        appLock_.Lock();
        return;
    }
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(stateMutex_);
            // Tells suspendGameThread that this thread is blocked here, so that it does not wait
            // for a suspension point that cannot be reached.
            waitingForLock_ = true;
        }
        stateChanged_.notify_all();
        appLock_.Lock();
        std::unique_lock<std::mutex> lock(stateMutex_);
        waitingForLock_ = false;
        // A game told to quit is held no more: it must reach its way out.
        if (!suspendHeld_ || quitDemanded_) return;
        // Suspended while waiting: no window-system use until resumed.
        lock.unlock();
        // Given back before parking, so the loop has to compete for the lock afresh after the
        // resume.
        appLock_.Unlock();
        lock.lock();
        ParkHere(lock);
    }
}

void AppDelegate::unlockApp() {
    if (IsMainThread()) return;
    appLock_.Unlock();
}

// ---- Quitting --------------------------------------------------------------------

// Only the first signal comes here: a second ends the process from its
// handler (QuitSignals.cpp), whatever the game thread is doing.
void AppDelegate::quitOnSignal(int signal) {
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        // Later calls in the same run change nothing.
        if (quitDemanded_) return;
        quitDemanded_ = true;
    }
    PlatformLog("signal %d: quitting", signal);
    resumeGameThread();  // a parked game thread goes on, to quit
}

void AppDelegate::RequestTerminate() {
    if (applicationShouldTerminate() == kTerminateNow) applicationWillTerminate();
}

AppDelegate::TerminateReply AppDelegate::applicationShouldTerminate() {
    terminating_ = true;
    if (gameThreadDone_) return kTerminateNow;
    TerminateReply reply = handleQuitRequested();
    // Left set, the flag would make quitGameThread believe that termination is under way and post
    // none.
    if (reply == kTerminateCancel) terminating_ = false;
    return reply;
}

AppDelegate::TerminateReply AppDelegate::handleQuitRequested() {
    if (gameHandlesQuitRequests()) {
        // The host's termination is called off; the game decides, and when its thread ends,
        // quitGameThread asks for termination again.
        PostEntry(EventEntry::kQuitRequested);
        return kTerminateCancel;
    }
    GameWindowController& controller = TheGameWindowController();
    // The game stands still while the question is up and the window mode and cursor are changed
    // for it.
    suspendGameThread();
    controller.startTemporaryWindowedMode();
    InputView* view = controller.renderView();
    bool cursorWasVisible = view ? view->CursorVisible() : true;
    if (view) view->SetCursorVisible(true);
    bool yes = host_ && host_->AskQuestion(AppWrapperString("quit_title"), AppWrapperString("quit_message"),
                                           AppWrapperString("quit_no"), AppWrapperString("quit_yes"));
    // After a yes the window is about to close, so neither its mode nor the cursor is put back.
    if (!yes) {
        controller.doneTemporaryWindowedMode();
        if (view) view->SetCursorVisible(cursorWasVisible);
    }
    resumeGameThread();
    return yes ? kTerminateNow : kTerminateCancel;
}

void AppDelegate::applicationWillTerminate() {
    terminating_ = true;
    {
        std::lock_guard<std::mutex> lock(stateMutex_);
        // Set before the resume below, so a parked thread wakes to find the request and leaves
        // instead of playing on.
        if (!gameThreadEnded_) quitRequest_ = true;
    }
    // Released by its holder, this thread, for good.
    while (appLock_.HeldByCaller()) appLock_.Unlock();
    lockReleasedForGood_ = true;
    resumeGameThread();
    // Tasks must still be served here, because the ending thread has the window closed through
    // one.
    WaitServingTasks([this] { return gameThreadEnded_; });
    if (gameThread_.joinable()) gameThread_.join();
    TheGameWindowController().close();
    finished_ = true;
    // Lets the main loop notice finished_ without waiting for another host event.
    WakeMain();
}

// ---- Activation, hiding, full screen, help ------------------------------------------------

void AppDelegate::PostEntry(int type) {
    EventEntry entry;
    entry.type = type;
    // Sharing the input queue keeps such requests in order with the keys and clicks around them.
    TheEventQueue().Append(entry);
}

void AppDelegate::applicationDidBecomeActive() {
    active_ = true;
    PostEntry(EventEntry::kAppActivated);
}

void AppDelegate::applicationWillResignActive() {
    active_ = false;
    PostEntry(EventEntry::kAppDeactivated);
}

void AppDelegate::applicationWillHide() {
    // The game is stopped before its window changes; applicationDidUnhide restores the window
    // first and then lets the game go on.
    suspendGameThread();
    TheGameWindowController().startTemporaryWindowedMode();
}

void AppDelegate::applicationDidUnhide() {
    TheGameWindowController().doneTemporaryWindowedMode();
    resumeGameThread();
}

void AppDelegate::windowDidMiniaturize() { suspendGameThread(); }

void AppDelegate::windowDidDeminiaturize() {
    GameWindowController& controller = TheGameWindowController();
    if (!controller.isFullscreen())
        if (DisplayHost* host = controller.GetDisplayHost()) host->BringToFront();
    resumeGameThread();
}

void AppDelegate::toggleFullscreen() {
    if (gameHandlesFullscreenToggles()) PostEntry(EventEntry::kFullscreenToggled);
    GameWindowController& controller = TheGameWindowController();
    ScreenState s;
    controller.state(&s);
    s.mFullscreen = !s.mFullscreen;
    controller.resetToState(s);
}

void AppDelegate::showHelp() {
    if (gameHandlesHelpRequests()) PostEntry(EventEntry::kHelpRequested);
}

// ---- Free entry points -------------------------------------------------------------

void beginOSAccess() {
    // Does nothing when no Run is active; otherwise each call needs a matching endOSAccess from
    // the same thread.
    if (AppDelegate* app = AppDelegate::getMain()) app->lockApp();
}

void endOSAccess() {
    if (AppDelegate* app = AppDelegate::getMain()) app->unlockApp();
}

void yield(float seconds) {
    // Outside Run there is nothing to park for, so only the sleep remains.
    if (AppDelegate* app = AppDelegate::getMain())
        app->yield(seconds);
    else if (seconds > 0)
        SleepSeconds(seconds);
}

bool goodSuspendPoint() {
    AppDelegate* app = AppDelegate::getMain();
    return app ? app->goodSuspendPoint() : false;
}
