#include "platform/app/QuitSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t quitSignalReceived = 0;

constexpr int kQuitSignals[] = {SIGTERM, SIGINT};
struct sigaction replacedQuitHandlers[2];
bool quitHandlersInstalled = false;

void OnQuitSignal(int signal) { quitSignalReceived = signal; }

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

int TakeQuitSignal() {
    int signal = quitSignalReceived;
    if (signal) quitSignalReceived = 0;
    return signal;
}
