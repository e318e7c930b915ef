#pragma once
// Turns a requested ScreenState into the real game window, through the
// host's display layer: one window that is either a titled window of the
// game area's size or a borderless window covering the desktop with the
// picture scaled to fit. Every change happens on the main thread; a request
// from another thread is handed over and waited for. A small stack keeps the
// states to return to after a temporary switch to a window (while the
// application is hidden or the quit alert is up).

#include <atomic>
#include <exception>
#include <mutex>

#include "platform/app/ScreenState.h"

class InputView;
class FramePresenter;

// A failure of the display layer; the controller catches it and carries on
// with the state it reached.
class osExcept : public std::exception {
public:
    osExcept(const char* message, int code, const char* file, int line);
};

// The host's windows, drawing context and input view, as the controller
// drives them (main thread).
class DisplayHost {
public:
    virtual ~DisplayHost() = default;
    // Fills in what the host decides: the display, the screen area in use,
    // the colour bits. False when the state cannot be shown.
    virtual bool PrepareState(ScreenState& state) = 0;
    virtual bool HasWindow() = 0;
    // Builds the game window and its drawing context for the state (the
    // first time, or whenever the host cannot adapt the window it has).
    virtual void MakeWindow(const ScreenState& state) = 0;
    // Adapts the existing window to the state.
    virtual void ChangeWindow(const ScreenState& state) = 0;
    // Shows the window, in front, with the keyboard.
    virtual void MakeVisible(const ScreenState& state) = 0;
    virtual void OrderOut() {}
    // After a failed reset: gives back whatever the reset took.
    virtual void Recover() {}
    // Stops presenting and takes the window and its context down.
    virtual void Close() = 0;
    // Brings a minimised window back to the front.
    virtual void BringToFront() {}
    // The view that turns window-system input into queue entries (null: none).
    virtual InputView* RenderView() { return nullptr; }
    // Shows finished frames (null: frames stay in memory).
    virtual FramePresenter* Presenter() { return nullptr; }
    // Render thread: makes the drawing context current on the calling thread.
    virtual void MakeContextCurrent() {}
    // Render thread: shows the frame just drawn.
    virtual void Present() {}
};

class GameWindowController {
public:
    static constexpr int kStackSize = 3;

    // Without a display host every state is accepted and nothing is shown.
    void SetDisplayHost(DisplayHost* host);
    DisplayHost* GetDisplayHost();

    // Switches to the state; from another thread than the main thread the
    // work is handed to it and waited for.
    void resetToState(const ScreenState& requested);
    // Copies the current state out.
    void state(ScreenState* out);
    bool isFullscreen();

    void startTemporaryWindowedMode();
    void doneTemporaryWindowedMode();
    int StackDepth();

    // Takes everything down (main thread). Safe to call twice.
    void close();

    InputView* renderView();
    FramePresenter* presenter();
    void makeDisplayContextCurrent();
    void present();

    // Back to the start: no state, empty stack, no host (tests).
    void Reset();

private:
    void ResetOnThisThread(ScreenState s);

    std::recursive_mutex mutex_;  // guards now_ and the stack; readers may be on any thread
    ScreenState now_;
    ScreenState stack_[kStackSize];
    int stateUsed_ = 0;
    std::atomic<DisplayHost*> host_{nullptr};  // read by the render thread without the mutex
    bool closed_ = false;
};

// The process's window controller.
GameWindowController& TheGameWindowController();

// The game's side of the controller.
void currentGameWindowState(ScreenState* out);
void resetGameWindowToState(const ScreenState& state);
// Render thread: the display context made current on it; a finished frame shown.
void secondaryRenderThreadStarted();
void present();
