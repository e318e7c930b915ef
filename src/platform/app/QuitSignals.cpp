#include "platform/app/QuitSignals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

namespace {

// The signal may land on any thread; a lock-free atomic is safe to store
// from a handler and is seen by the main loop whichever thread took it.
std::atomic<int> quitSignalReceived{0};
// Every quit signal since the handlers went in, taken or not.
std::atomic<int> quitSignalsSeen{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may only store a lock-free atomic");

// A closed terminal (SIGHUP) ends the run as a kill request does.
constexpr int kQuitSignals[] = {SIGTERM, SIGINT, SIGHUP};
constexpr int kQuitSignalCount = sizeof kQuitSignals / sizeof kQuitSignals[0];
struct sigaction replacedQuitHandlers[kQuitSignalCount];
bool handlerInstalled[kQuitSignalCount] = {};
bool quitHandlersInstalled = false;

// Only what a handler may call: write, sigaction, raise.
void EndAtOnce(int signal) {
    const char* line = signal == SIGINT   ? "signal 2 again: ending now\n"
                       : signal == SIGHUP ? "signal 1 again: ending now\n"
                                          : "signal 15 again: ending now\n";
    size_t length = 0;
    while (line[length]) ++length;
    if (::write(STDERR_FILENO, line, length) < 0) {
        // Nothing more can be told.
    }
    // The signal's own action, which ends the process as soon as this
    // handler returns: the run ends as a kill would, with every user file
    // as its last whole write left it.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(signal, &fallback, nullptr);
    std::raise(signal);
}

// The first asks the run to end as its own quit does; a second does not
// wait for that quit (a game stuck in a long step would hold it for ever).
void OnQuitSignal(int signal) {
    if (quitSignalsSeen.fetch_add(1) > 0) {
        EndAtOnce(signal);
        return;
    }
    quitSignalReceived.store(signal);
}

}  // namespace

void InstallQuitSignalHandlers() {
    if (quitHandlersInstalled) return;
    quitSignalsSeen.store(0);
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < kQuitSignalCount; ++i) {
        // A run started under nohup keeps going when its terminal closes.
        struct sigaction current {};
        if (kQuitSignals[i] == SIGHUP && sigaction(SIGHUP, nullptr, &current) == 0 && current.sa_handler == SIG_IGN) {
            handlerInstalled[i] = false;
            continue;
        }
        handlerInstalled[i] = sigaction(kQuitSignals[i], &action, &replacedQuitHandlers[i]) == 0;
    }
    quitHandlersInstalled = true;
}

void RestoreQuitSignalHandlers() {
    if (!quitHandlersInstalled) return;
    for (int i = 0; i < kQuitSignalCount; ++i)
        if (handlerInstalled[i]) sigaction(kQuitSignals[i], &replacedQuitHandlers[i], nullptr);
    quitHandlersInstalled = false;
}

// Taken and cleared in one step: a signal that comes between a read and a
// clear would otherwise be lost.
int TakeQuitSignal() { return quitSignalReceived.exchange(0); }
