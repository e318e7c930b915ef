#pragma once
// The game window on SDL: one window with an OpenGL context, made when the
// game first asks for a state and kept for the run. A windowed state is a
// titled window of the game area's size, centred; full screen is the same
// window made borderless over the whole desktop, with the picture scaled to
// fit. The render thread draws into it (GlRenderer); the input view gets
// its events in picture coordinates. Main thread, except where noted.

#include <atomic>
#include <cstdint>

#include "platform/app/InputView.h"
#include "platform/app/RenderThread.h"
#include "platform/app/WindowController.h"
#include "platform/linux/GlRenderer.h"

struct SDL_Window;

class SdlDisplay : public DisplayHost, public InputHost {
public:
    SdlDisplay();
    ~SdlDisplay() override;

    // DisplayHost
    bool PrepareState(ScreenState& state) override;
    bool HasWindow() override { return window_ != nullptr; }
    void MakeWindow(const ScreenState& state) override;
    void ChangeWindow(const ScreenState& state) override;
    void MakeVisible(const ScreenState& state) override;
    void Recover() override;
    void Close() override;
    void BringToFront() override;
    InputView* RenderView() override { return &view_; }
    FramePresenter* Presenter() override { return window_ ? &presenter_ : nullptr; }

    // InputHost
    bool GameIsActive() override;
    bool SystemCursorVisible() override;
    void ShowSystemCursor() override;
    void HideSystemCursor() override;
    void MoveSystemCursorToGameCentre() override;

    SDL_Window* Handle() const { return window_; }
    uint32_t WindowID() const;
    void SetFocus(bool focused) { focused_ = focused; }
    // The window's size or placement changed: new drawable and picture placement.
    void WindowSizeChanged();
    // A point of the window (SDL's coordinates) in picture coordinates.
    void WindowToView(float wx, float wy, float* vx, float* vy) const;
    // The pointer's present position in picture coordinates.
    bool PointerPosition(float* vx, float* vy) const;
    const ScreenState& Shown() const { return shown_; }
    // The window's size in SDL's coordinates (0 x 0 without a window).
    void WindowSize(int* width, int* height) const;

private:
    void Apply(const ScreenState& state);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    GlRenderer renderer_;
    FramePresenter presenter_{renderer_};
    InputView view_{*this};
    ScreenState shown_;
    std::atomic<bool> focused_{false};
};
