#pragma once
// What the application's main thread needs of the window system: waiting
// for its events (and handling them), being woken from another thread, and
// a two-button alert. The SDL layer and the headless host implement it.

class HostLoop {
public:
    virtual ~HostLoop() = default;
    // Main thread: waits at most `seconds` for host events and handles any
    // that arrived; returns early when woken.
    virtual void WaitForEvents(double seconds) = 0;
    // Any thread: makes the main thread's wait return.
    virtual void Wake() = 0;
    // Main thread: a modal alert with a default and an alternate button;
    // true when the alternate one was chosen.
    virtual bool AskQuestion(const char* title, const char* message, const char* defaultButton,
                             const char* alternateButton) = 0;
};
