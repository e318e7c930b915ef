/*
 * Stands in for the main thread's event wait, alerts and game window when nothing is on screen.
 * One mutex guards the wake flag, the responder and the alert log, so threads may share the loop
 * object. The display half takes no lock: PrepareState completes a requested state, and MakeWindow
 * or ChangeWindow size the view from a state's width and height.
 */
#include "platform/app/HeadlessHost.h"

#include <chrono>

void HeadlessHostLoop::WaitForEvents(double seconds) {
    std::unique_lock<std::mutex> lock(mutex_);
    woken_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return wake_; });
    // Cleared under the lock, so a Wake that came before the wait ends it at once, and several
    // wakes before then count as one.
    wake_ = false;
}

void HeadlessHostLoop::Wake() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wake_ = true;
    }
    woken_.notify_all();
}

bool HeadlessHostLoop::AskQuestion(const char* title, const char* message, const char* defaultButton,
                                   const char* alternateButton) {
    Responder responder;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        questions_.push_back(std::string(title) + "|" + message + "|" + defaultButton + "|" + alternateButton);
        responder = responder_;
    }
    // Runs on a copy after the lock is released, so a responder may itself call Questions or
    // SetResponder without deadlock.
    return responder ? responder(title, message) : false;
}

void HeadlessHostLoop::SetResponder(Responder responder) {
    std::lock_guard<std::mutex> lock(mutex_);
    responder_ = std::move(responder);
}

std::vector<std::string> HeadlessHostLoop::Questions() {
    std::lock_guard<std::mutex> lock(mutex_);
    return questions_;
}

bool HeadlessDisplay::PrepareState(ScreenState& s) {
    if (s.mDisplay == 0) s.mDisplay = 1;
    if (s.mDepthBits == -1) s.mDepthBits = 24;
    if (s.mFullscreen) {
        s.mFullMode = desktop;
        s.mSWide = desktop.width;
        s.mSHigh = desktop.height;
        s.mColorBits = desktop.bitsPerPixel;
        return true;
    }
    // Only a windowed state needs a size of its own; a full-screen one has taken the desktop's
    // above.
    if (s.mWide == 0 || s.mHigh == 0) return false;
    s.mSWide = s.mWide;
    s.mSHigh = s.mHigh;
    s.mColorBits = desktop.bitsPerPixel;
    return true;
}

void HeadlessDisplay::MakeWindow(const ScreenState& s) {
    hasWindow_ = true;
    closed_ = false;
    ++makeCount_;
    view_.Attach(static_cast<float>(s.mWide), static_cast<float>(s.mHigh));
}

void HeadlessDisplay::ChangeWindow(const ScreenState& s) {
    ++changeCount_;
    view_.SetBounds(static_cast<float>(s.mWide), static_cast<float>(s.mHigh));
}

void HeadlessDisplay::Close() {
    hasWindow_ = false;
    closed_ = true;
}
