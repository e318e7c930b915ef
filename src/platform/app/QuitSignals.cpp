#include "platform/app/QuitSignals.h"

#include <atomic>
#include <csignal>

namespace {

// The signal may land on any thread; a lock-free atomic is safe to store
// from a handler and is seen by the main loop whichever thread took it.
std::atomic<int> quitSignalReceived{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only store a lock-free atomic");

constexpr int kQuitSignals[] = {SIGTERM, SIGINT};
struct sigaction replacedQuitHandlers[2];
bool quitHandlersInstalled = false;

void OnQuitSignal(int signal) { quitSignalReceived.store(signal); }

}  // namespace

void InstallQuitSignalHandlers() {
    if (quitHandlersInstalled) return;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) sigaction(kQuitSignals[i], &action, &replacedQuitHandlers[i]);
    quitHandlersInstalled = true;
}

void RestoreQuitSignalHandlers() {
    if (!quitHandlersInstalled) return;
    for (int i = 0; i < 2; ++i) sigaction(kQuitSignals[i], &replacedQuitHandlers[i], nullptr);
    quitHandlersInstalled = false;
}

// Taken and cleared in one step: a signal that comes between a read and a
// clear would otherwise be lost.
int TakeQuitSignal() { return quitSignalReceived.exchange(0); }
