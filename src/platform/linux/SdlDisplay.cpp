/*
 * Keeps one SDL window and its OpenGL context and turns requested screen states into changes of
 * that window. PrepareState fills in a state from the desktop's mode, MakeWindow builds the window
 * hidden or passes the state to Apply when one exists, and MakeVisible shows it. The last state
 * applied stays in shown_, whose picture size WindowToView needs to turn window points into
 * picture points. Each change of size ends in WindowSizeChanged, which gives the renderer the new
 * drawable size and asks for a redraw. Close stops the presenter first, then frees the context and
 * the window.
 */
#include "platform/linux/SdlDisplay.h"

#include <SDL2/SDL.h>

#include "platform/app/AppWrapperStrings.h"
#include "platform/base/PlatformLog.h"

namespace {

// SDL's error text is logged before the throw; the exception itself carries only `what`.
[[noreturn]] void Fail(const char* what) {
    PlatformLog("%s (%s)", what, SDL_GetError());
    throw osExcept(what, -1, __FILE__, __LINE__);
}

}  // namespace

SdlDisplay::SdlDisplay() = default;

SdlDisplay::~SdlDisplay() { Close(); }

uint32_t SdlDisplay::WindowID() const { return window_ ? SDL_GetWindowID(window_) : 0; }

// Completes the state in place. Full screen takes the desktop's own width, height and depth, so no
// mode switch is needed; a windowed state keeps its size and takes only the depth.
bool SdlDisplay::PrepareState(ScreenState& s) {
    if (s.mDisplay == 0) s.mDisplay = 1;  // display numbers count from 1; SDL's from 0
    if (s.mDepthBits == -1) s.mDepthBits = 24;
    SDL_DisplayMode desktop;
    if (SDL_GetDesktopDisplayMode(s.mDisplay - 1, &desktop) != 0) {
        PlatformLog("Cannot find a fullscreen display mode! (%s)", SDL_GetError());
        return false;
    }
    int bits = static_cast<int>(SDL_BITSPERPIXEL(desktop.format));
    if (s.mFullscreen) {
        s.mFullMode = DisplayMode{desktop.w, desktop.h, bits};
        s.mSWide = desktop.w;
        s.mSHigh = desktop.h;
        s.mColorBits = bits;
        return true;
    }
    // A window needs a size from the caller; with either side zero the state is refused.
    if (s.mWide == 0 || s.mHigh == 0) return false;
    s.mSWide = s.mWide;
    s.mSHigh = s.mHigh;
    s.mColorBits = bits;
    return true;
}

void SdlDisplay::MakeWindow(const ScreenState& s) {
    if (window_) {
        // The window switches between a window and full screen in place, so
        // the context and the render thread's texture survive.
        Apply(s);
        return;
    }
    PlatformTrace("creating window...");
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, s.mDepthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, s.mStencilBits);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, s.mAntiAlias ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, s.mAntiAlias);
    int wide = s.mWide > 0 ? s.mWide : 640, high = s.mHigh > 0 ? s.mHigh : 480;
    int display = s.mDisplay > 0 ? s.mDisplay - 1 : 0;
    // Hidden until MakeVisible, so an unfinished window is never seen.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
    if (s.mFullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(AppWrapperString("windTitle"), SDL_WINDOWPOS_CENTERED_DISPLAY(display),
                               SDL_WINDOWPOS_CENTERED_DISPLAY(display), wide, high, flags);
    if (!window_) Fail("Unable to create the game window.");
    SDL_GLContext context = SDL_GL_CreateContext(window_);
    if (!context) {
        // The window goes before the throw and window_ is nulled, so HasWindow stays false and a
        // later MakeWindow starts afresh.
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        Fail("Unable to create an OpenGL context.");
    }
    // The render thread makes it current for itself; nothing else draws.
    SDL_GL_MakeCurrent(window_, nullptr);
    context_ = context;
    renderer_.Bind(window_, context_);
    shown_ = s;
    view_.Attach(static_cast<float>(s.mWide), static_cast<float>(s.mHigh));
    WindowSizeChanged();
}

void SdlDisplay::ChangeWindow(const ScreenState& s) { Apply(s); }

// Changes the existing window and does nothing without one. If SDL refuses the switch, Fail throws
// before shown_ and the view's bounds change, so these still describe the previous state.
void SdlDisplay::Apply(const ScreenState& s) {
    if (!window_) return;
    if (s.mFullscreen) {
        PlatformTrace("altering for full screen...");
        if (SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) Fail("Unable to go full screen.");
    } else {
        PlatformTrace("altering for windowed...");
        // Full screen is left first, because the size and position below are meant for the plain
        // window.
        if (SDL_SetWindowFullscreen(window_, 0) != 0) Fail("Unable to leave full screen.");
        int display = s.mDisplay > 0 ? s.mDisplay - 1 : 0;
        SDL_SetWindowSize(window_, s.mWide, s.mHigh);
        SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    }
    shown_ = s;
    view_.SetBounds(static_cast<float>(s.mWide), static_cast<float>(s.mHigh));
    WindowSizeChanged();
    presenter_.RequestRedraw();
}

void SdlDisplay::MakeVisible(const ScreenState&) {
    if (!window_) return;
    SDL_ShowWindow(window_);
    SDL_RaiseWindow(window_);
    WindowSizeChanged();
    presenter_.RequestRedraw();
}

void SdlDisplay::Recover() {
    // Nothing was captured or switched; the cursor is shown again in case
    // the failed step hid it.
    SDL_ShowCursor(SDL_ENABLE);
}

// May be called again, as the destructor does after an explicit Close: the handles are nulled once
// freed.
void SdlDisplay::Close() {
    // The render thread deletes its texture in its context and lets the
    // context go before the context and the window are destroyed here.
    presenter_.Stop();
    if (context_) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
        context_ = nullptr;
    }
    if (window_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    renderer_.Bind(nullptr, nullptr);
}

void SdlDisplay::BringToFront() {
    if (window_) SDL_RaiseWindow(window_);
}

void SdlDisplay::WindowSizeChanged() {
    if (!window_) return;
    int dw = 0, dh = 0;
    // The drawable is measured in pixels, which can outnumber the window's units on a high-DPI
    // screen.
    SDL_GL_GetDrawableSize(window_, &dw, &dh);
    renderer_.SetDrawableSize(dw, dh);
    presenter_.RequestRedraw();
}

// Undoes the scaling and the borders of the fitted picture. With an 800-wide picture drawn 1440
// wide from left edge 240, window x 960 gives (960 - 240) * 800 / 1440 = 400. Points on the
// borders fall outside the picture's range and are not clamped. An empty fit, as without a window,
// returns the point unchanged to avoid dividing by zero.
void SdlDisplay::WindowToView(float wx, float wy, float* vx, float* vy) const {
    int ww = 0, wh = 0;
    if (window_) SDL_GetWindowSize(window_, &ww, &wh);
    int pw = shown_.mWide, ph = shown_.mHigh;
    sRECT fit = GlRenderer::FitRect(pw, ph, ww, wh);
    if (fit.IsEmpty()) {
        *vx = wx;
        *vy = wy;
        return;
    }
    *vx = (wx - static_cast<float>(fit.left)) * static_cast<float>(pw) / static_cast<float>(fit.Width());
    *vy = (wy - static_cast<float>(fit.top)) * static_cast<float>(ph) / static_cast<float>(fit.Height());
}

void SdlDisplay::WindowSize(int* width, int* height) const {
    *width = *height = 0;
    if (window_) SDL_GetWindowSize(window_, width, height);
}

// Takes the desktop-wide pointer minus the window's origin, so it also works while the pointer is
// outside the window. Without a window it returns false and leaves the outputs untouched.
bool SdlDisplay::PointerPosition(float* vx, float* vy) const {
    if (!window_) return false;
    int gx = 0, gy = 0, wx = 0, wy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    SDL_GetWindowPosition(window_, &wx, &wy);
    WindowToView(static_cast<float>(gx - wx), static_cast<float>(gy - wy), vx, vy);
    return true;
}

bool SdlDisplay::GameIsActive() { return focused_; }

bool SdlDisplay::SystemCursorVisible() { return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE; }

void SdlDisplay::ShowSystemCursor() { SDL_ShowCursor(SDL_ENABLE); }

void SdlDisplay::HideSystemCursor() { SDL_ShowCursor(SDL_DISABLE); }

void SdlDisplay::MoveSystemCursorToGameCentre() {
    if (!window_) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    SDL_WarpMouseInWindow(window_, ww / 2, wh / 2);
}
