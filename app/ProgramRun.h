#pragma once
// What the command line asks of one run, whatever the product: the seed of
// the random source, the tick limit (--ticks, or a script's quit step), the
// scripted input and its shots, and the last frame for --screenshot. Ticks
// count from the start of the product's main loop.
//
// The product's main loop polls RunMustEnd() between passes and ends the
// run as a Yes to the quit question would; a loop of its own that waits for
// the user (a message box waiting for a click) polls it too and gives up.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "AppOptions.h"
#include "FrameShot.h"
#include "InputScript.h"
#include "RunClock.h"
#include "ScriptedInput.h"

class ProgramRun {
public:
    ProgramRun(const AppOptions& options, InputScript script);
    ~ProgramRun();
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;

    // Main thread, around the application's run: the run's clock and this
    // run as the current one.
    void Install();
    void Uninstall();

    // ---- Game thread ----
    // Once the application object has started: --seed.
    void SeedRandom();
    // The main loop starts: tick 0.
    void Begin();
    // Ticks since Begin (0 before it).
    int Tick();
    // The tick limit has run out, the script has quit, or the application is
    // being forced to quit.
    bool MustEnd();
    // Keeps the frame as it is now, for --screenshot and tests.
    void CaptureLastFrame();

    // ---- Any thread ----
    // Counted time: the game thread never waits on the real clock.
    bool CountedTime() const { return clock_.Counted(); }
    // Script steps played so far.
    int StepsPlayed() const { return next_; }
    bool HasScript() const { return !script_.steps.empty(); }
    // Main thread, after the run: writes --screenshot; false when it was
    // asked for and failed, or a script's shot failed.
    bool WriteScreenshot();
    bool ShotFailed() const { return shotFailed_; }
    std::vector<uint32_t> LastFrame();
    std::vector<uint32_t> LastReadBack();
    // Game thread: a message box's loop waits for its answer; any thread:
    // how many such waits there were (tests see a box is up).
    void NoteModalStep() { ++modalSteps_; }
    int ModalSteps() const { return modalSteps_; }

private:
    void AfterGameSleep();
    // A script's signal step: the run signals itself.
    void SignalSelf(int signal);
    int Limit() const;

    AppOptions options_;
    InputScript script_;
    RunClock clock_;
    ScriptedInput input_;
    std::atomic<bool> begun_{false};
    uint32_t start_ = 0;
    std::atomic<int> next_{0};  // the next step to play
    std::atomic<bool> shotFailed_{false};
    std::atomic<int> modalSteps_{0};
    std::mutex mutex_;
    FramePicture last_;
};

// The run in progress (installed), or null.
ProgramRun* CurrentRun();
// Game thread: the current run must end (false without a run).
bool RunMustEnd();
// Game thread: the current run keeps the frame as it is now.
void CaptureRunFrame();
