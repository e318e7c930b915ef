#include "ProgramRun.h"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/app/Application.h"
#include "platform/app/GameThread.h"
#include "platform/base/DebugLog.h"
#include "platform/base/OSRandom.h"

namespace {
std::atomic<ProgramRun*> current{nullptr};

// Runs that end by themselves need not wait on real time without a display
// (nor on a window, when asked: its frames then match the in-memory ones).
bool CountsTime(const AppOptions& options, const InputScript& script) {
    return (options.headless || options.counted) &&
           (options.ticks >= 0 || !options.input.empty() || !script.steps.empty());
}
}  // namespace

ProgramRun::ProgramRun(const AppOptions& options, InputScript script)
    : options_(options),
      script_(std::move(script)),
      clock_(CountsTime(options_, script_), [this] { AfterGameSleep(); }) {}

ProgramRun::~ProgramRun() { Uninstall(); }

void ProgramRun::Install() {
    SetClock(&clock_);
    current.store(this);
}

void ProgramRun::Uninstall() {
    ProgramRun* self = this;
    if (current.compare_exchange_strong(self, nullptr)) SetClock(nullptr);
}

void ProgramRun::SeedRandom() {
    if (options_.seed >= 0 && pApp && pApp->randomGenerator) pApp->randomGenerator->Seed(options_.seed);
}

void ProgramRun::Begin() {
    start_ = pApp ? pApp->Get60ths() : 0;
    begun_ = true;
}

int ProgramRun::Tick() {
    if (!begun_ || !pApp) return 0;
    return static_cast<int>(pApp->Get60ths() - start_);
}

int ProgramRun::Limit() const {
    int quit = script_.QuitTick();
    if (options_.ticks < 0) return quit;
    return quit < 0 ? options_.ticks : std::min(quit, options_.ticks);
}

bool ProgramRun::MustEnd() {
    AppDelegate* app = AppDelegate::getMain();
    if (app && app->QuitRequested()) return true;
    int limit = Limit();
    return begun_ && limit >= 0 && Tick() >= limit;
}

void ProgramRun::AfterGameSleep() {
    if (!begun_) return;
    int tick = Tick();
    int limit = Limit();
    for (size_t i = static_cast<size_t>(next_.load()); i < script_.steps.size(); ++i) {
        const InputStep& step = script_.steps[i];
        if (step.tick > tick) break;
        next_ = static_cast<int>(i) + 1;
        if (step.kind == InputStep::kShot) {
            if (!WriteFramePicture(CaptureFramePicture(), step.text)) shotFailed_ = true;
        } else if (step.kind == InputStep::kSignal) {
            SignalSelf(step.signal);
        } else if (limit < 0 || step.tick < limit) {
            // Input at the end would only reach the way out.
            input_.Play(step);
        }
    }
}

void ProgramRun::SignalSelf(int signal) {
    // Sent as from outside, then held here until the application has taken
    // it: the game's quit then comes at this very tick, however fast the
    // run goes.
    AppDelegate* app = AppDelegate::getMain();
    ::kill(::getpid(), signal);
    // SIGKILL never comes back; the others are taken by the application.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (app && !app->QuitDemanded() && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void ProgramRun::CaptureLastFrame() {
    FramePicture picture = CaptureFramePicture();
    std::lock_guard<std::mutex> lock(mutex_);
    last_ = std::move(picture);
}

bool ProgramRun::WriteScreenshot() {
    if (!options_.screenshot.empty()) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!WriteFramePicture(last_, options_.screenshot)) shotFailed_ = true;
    }
    return !shotFailed_;
}

std::vector<uint32_t> ProgramRun::LastFrame() {
    std::lock_guard<std::mutex> lock(mutex_);
    return last_.frame;
}

std::vector<uint32_t> ProgramRun::LastReadBack() {
    std::lock_guard<std::mutex> lock(mutex_);
    return last_.shown;
}

ProgramRun* CurrentRun() { return current.load(); }

bool RunMustEnd() {
    ProgramRun* run = current.load();
    return run && run->MustEnd();
}

void CaptureRunFrame() {
    if (ProgramRun* run = current.load()) run->CaptureLastFrame();
}
