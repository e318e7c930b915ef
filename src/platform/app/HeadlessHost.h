#pragma once
// The main thread's host when there is no display: the event loop only
// waits to be woken (requests reach the main thread as posted tasks), the
// game window is a record of the state asked for, and alerts are answered by
// a responder (the default button when there is none). The game thread, the
// engine and the window's picture run exactly as with a display.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/app/HostLoop.h"
#include "platform/app/InputView.h"
#include "platform/app/WindowController.h"

class HeadlessHostLoop : public HostLoop {
public:
    using Responder = std::function<bool(const std::string& title, const std::string& message)>;

    void WaitForEvents(double seconds) override;
    void Wake() override;
    bool AskQuestion(const char* title, const char* message, const char* defaultButton,
                     const char* alternateButton) override;

    // Answers alerts from now on; true chooses the alternate button.
    void SetResponder(Responder responder);
    // Every alert asked so far as "title|message|default|alternate".
    std::vector<std::string> Questions();

private:
    std::mutex mutex_;
    std::condition_variable woken_;
    bool wake_ = false;
    Responder responder_;
    std::vector<std::string> questions_;
};

// A pointer that is always over an active game, and a cursor that is only a flag.
class HeadlessInputHost : public InputHost {
public:
    bool GameIsActive() override { return active; }
    bool SystemCursorVisible() override { return cursorVisible; }
    void ShowSystemCursor() override { cursorVisible = true; }
    void HideSystemCursor() override { cursorVisible = false; }

    bool active = true;
    bool cursorVisible = true;
};

class HeadlessDisplay : public DisplayHost {
public:
    HeadlessDisplay() : view_(input_) {}

    bool PrepareState(ScreenState& state) override;
    bool HasWindow() override { return hasWindow_; }
    void MakeWindow(const ScreenState& state) override;
    void ChangeWindow(const ScreenState& state) override;
    void MakeVisible(const ScreenState&) override { ++showCount_; }
    void Close() override;
    InputView* RenderView() override { return &view_; }

    // What the host did, for tests (main thread).
    int MakeCount() const { return makeCount_; }
    int ChangeCount() const { return changeCount_; }
    int ShowCount() const { return showCount_; }
    bool Closed() const { return closed_; }
    HeadlessInputHost& Input() { return input_; }

    // The desktop a full-screen state covers.
    DisplayMode desktop{1024, 768, 32};

private:
    HeadlessInputHost input_;
    InputView view_;
    bool hasWindow_ = false;
    bool closed_ = false;
    int makeCount_ = 0;
    int changeCount_ = 0;
    int showCount_ = 0;
};
