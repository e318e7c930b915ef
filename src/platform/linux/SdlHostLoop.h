#pragma once
// The main thread's event loop on SDL: SDL's events become the application
// delegate's requests (close, focus, minimise) and the input view's entries
// (pointer, buttons, wheel, keys); the quit alert is SDL's message box.
// SdlSession starts and stops SDL's video around one run.

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "platform/app/HostLoop.h"
#include "platform/linux/SdlDisplay.h"
#include "platform/linux/SdlKeys.h"

union SDL_Event;

class SdlHostLoop : public HostLoop {
public:
    using Responder = std::function<bool(const std::string& title, const std::string& message)>;

    explicit SdlHostLoop(SdlDisplay& display);

    void WaitForEvents(double seconds) override;
    void Wake() override;
    bool AskQuestion(const char* title, const char* message, const char* defaultButton,
                     const char* alternateButton) override;

    // Off while a script moves the pointer: the real one is then not read
    // back every so often, so it cannot undo the script's moves.
    void SetWatchesPointer(bool on) { watchesPointer_ = on; }
    // Tests: alerts are answered by `responder` instead of a message box.
    void SetResponderForTests(Responder responder);
    // Tests: events pushed through SDL's own queue, as the window system
    // would deliver them (window coordinates). Any thread.
    void InjectMouseButton(float x, float y, bool down);
    void InjectMouseMotion(float x, float y);
    void InjectKey(const char* keyName, bool down, const char* text = nullptr);
    void InjectWindowClose();

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void WatchMouse();

    SdlDisplay& display_;
    SdlKeyboard keyboard_;
    uint32_t wakeEvent_ = 0;
    double nextWatch_ = 0;
    bool watchesPointer_ = true;
    bool minimised_ = false;
    Responder responder_;
};

class SdlSession {
public:
    SdlSession() = default;
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    // Starts SDL's video; false (with the reason) when there is no display.
    bool Start(std::string* whyNot);
    SdlDisplay& Display() { return *display_; }
    SdlHostLoop& Loop() { return *loop_; }

private:
    bool started_ = false;
    SdlDisplay* display_ = nullptr;
    SdlHostLoop* loop_ = nullptr;
};
