#include "platform/app/QuitSignals.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t received = 0;

constexpr int kQuitSignals[] = {SIGTERM, SIGINT};
struct sigaction replaced[2];
bool installed = false;

void OnQuitSignal(int signal) { received = signal; }

}  // namespace

void InstallQuitSignalHandlers() {
    if (installed) return;
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int i = 0; i < 2; ++i) sigaction(kQuitSignals[i], &action, &replaced[i]);
    installed = true;
}

void RestoreQuitSignalHandlers() {
    if (!installed) return;
    for (int i = 0; i < 2; ++i) sigaction(kQuitSignals[i], &replaced[i], nullptr);
    installed = false;
}

int TakeQuitSignal() {
    int signal = received;
    if (signal) received = 0;
    return signal;
}
