/*
 * Waits for SDL events on the main thread and hands each to the application delegate, the input
 * view or the keyboard translator. WaitForEvents drains the queue through Handle, flushes a key
 * still waiting for its text, and re-reads the pointer when that is due. Wake and the Inject
 * methods push events into the same queue, so they take the same path as real ones. SdlSession
 * owns the display and the loop, and frees them in the reverse order of their making.
 */
#include "platform/linux/SdlHostLoop.h"

#include <SDL2/SDL.h>
#include <cstring>

#include "platform/base/Clock.h"
#include "platform/app/GameThread.h"
#include "platform/base/PlatformLog.h"

namespace {

constexpr double kWatchInterval = 1.0;  // the pointer is re-read this often

// SDL stamps events in milliseconds: 2500 becomes 2.5.
float Seconds(uint32_t sdlTimestamp) { return static_cast<float>(sdlTimestamp) / 1000.0f; }

double NowSeconds() { return static_cast<double>(TheClock().Microseconds()) / 1e6; }

}  // namespace

SdlHostLoop::SdlHostLoop(SdlDisplay& display) : display_(display), keyboard_(*display.RenderView()) {
    // Reserves an event type of our own; SDL returns the largest uint32_t when none is left, and
    // Wake tests for that.
    wakeEvent_ = SDL_RegisterEvents(1);
}

// Ends a wait early by queueing an event that Handle has no case for; its arrival is the whole
// message.
void SdlHostLoop::Wake() {
    if (wakeEvent_ == static_cast<uint32_t>(-1)) return;
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = wakeEvent_;
    SDL_PushEvent(&event);
}

// Waits up to `seconds`, or less if the pointer's next reading is due sooner: asked for 1 s with
// the reading 0.25 s away, it waits 250 ms. Once one event arrives, the rest of the queue is
// handled without waiting.
void SdlHostLoop::WaitForEvents(double seconds) {
    double untilWatch = nextWatch_ - NowSeconds();
    if (untilWatch < seconds) seconds = untilWatch > 0 ? untilWatch : 0;
    SDL_Event event;
    int ms = static_cast<int>(seconds * 1000);
    // At least 1 ms, since a fraction of a millisecond would truncate to zero.
    if (SDL_WaitEventTimeout(&event, ms > 0 ? ms : 1)) {
        Handle(event);
        while (SDL_PollEvent(&event)) Handle(event);
    }
    // The queue is empty now, so a key whose text has not come is sent with its own character
    // instead of being held over the next wait.
    keyboard_.Flush();
    if (watchesPointer_ && NowSeconds() >= nextWatch_) {
        WatchMouse();
        nextWatch_ = NowSeconds() + kWatchInterval;
    }
}

// Reads the real pointer instead of an event, so moves that sent no motion event still reach the
// view. The `true` tells the view's entry apart from motion events, which pass false.
void SdlHostLoop::WatchMouse() {
    float x = 0, y = 0;
    if (display_.PointerPosition(&x, &y)) display_.RenderView()->UpdateMouse(x, y, true, 0);
}

void SdlHostLoop::Handle(const SDL_Event& e) {
    AppDelegate* app = AppDelegate::getMain();
    InputView& view = *display_.RenderView();
    // A waiting key press must go out before a click or other event that followed it. Key and text
    // events are left out because the keyboard settles the waiting key itself.
    if (e.type != SDL_TEXTINPUT && e.type != SDL_KEYDOWN && e.type != SDL_KEYUP) keyboard_.Flush();
    switch (e.type) {
    case SDL_QUIT:
        // Closing the window is a request of its own and signals are the
        // application's: whatever raises this ends it without the game's
        // shutdown.
        if (app && !app->Terminating()) app->applicationWillTerminate();
        break;
    case SDL_WINDOWEVENT:
        if (e.window.windowID == display_.WindowID()) HandleWindowEvent(e);
        break;
    case SDL_MOUSEMOTION: {
        if (e.motion.windowID != display_.WindowID()) break;
        float x = 0, y = 0;
        display_.WindowToView(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y), &x, &y);
        view.UpdateMouse(x, y, false, Seconds(e.motion.timestamp));
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        if (e.button.windowID != display_.WindowID()) break;
        bool down = e.type == SDL_MOUSEBUTTONDOWN;
        int32_t type = 0;
        if (e.button.button == SDL_BUTTON_LEFT) type = down ? EventEntry::kMouseDown : EventEntry::kMouseUp;
        if (e.button.button == SDL_BUTTON_RIGHT) type = down ? EventEntry::kRightMouseDown : EventEntry::kRightMouseUp;
        // Buttons other than left and right leave the type at 0 and are dropped.
        if (type == 0) break;
        float x = 0, y = 0;
        display_.WindowToView(static_cast<float>(e.button.x), static_cast<float>(e.button.y), &x, &y);
        view.MouseButton(type, x, y, Seconds(e.button.timestamp));
        break;
    }
    case SDL_MOUSEWHEEL: {
        float dx = e.wheel.preciseX, dy = e.wheel.preciseY;
        // With reversed scrolling SDL reports the opposite sign; negating gives the same direction
        // on every system.
        if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) dx = -dx, dy = -dy;
        view.ScrollWheel(dx, dy, Seconds(e.wheel.timestamp));
        break;
    }
    case SDL_KEYDOWN:
        keyboard_.KeyDown(e.key.keysym.sym, e.key.keysym.mod, Seconds(e.key.timestamp));
        break;
    case SDL_KEYUP:
        keyboard_.KeyUp(e.key.keysym.sym, e.key.keysym.mod, Seconds(e.key.timestamp));
        break;
    case SDL_TEXTINPUT:
        keyboard_.TextInput(e.text.text, Seconds(e.text.timestamp));
        break;
    default:
        break;
    }
}

void SdlHostLoop::HandleWindowEvent(const SDL_Event& e) {
    AppDelegate* app = AppDelegate::getMain();
    switch (e.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        // The close box asks the application to quit; the answer decides.
        if (app) app->RequestTerminate();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        display_.SetFocus(true);
        if (app) app->applicationDidBecomeActive();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        display_.SetFocus(false);
        if (app) app->applicationWillResignActive();
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
        minimised_ = true;
        if (app) app->windowDidMiniaturize();
        break;
    case SDL_WINDOWEVENT_RESTORED:
        // SDL also sends RESTORED after a maximised window returns to size, so the delegate hears
        // of it only when a minimise came before.
        if (minimised_ && app) app->windowDidDeminiaturize();
        minimised_ = false;
        display_.WindowSizeChanged();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_MOVED:
        display_.WindowSizeChanged();
        break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SHOWN:
        if (FramePresenter* p = display_.Presenter()) p->RequestRedraw();
        break;
    // Crossing the window's edge reads the pointer at once, without waiting for the next timed
    // reading.
    case SDL_WINDOWEVENT_ENTER:
    case SDL_WINDOWEVENT_LEAVE:
        WatchMouse();
        break;
    default:
        break;
    }
}

// Returns true only for the alternate button. Return and Escape both choose the default button,
// and a box that cannot be shown counts as false too, so the answer without a clear choice is the
// default one.
bool SdlHostLoop::AskQuestion(const char* title, const char* message, const char* defaultButton,
                              const char* alternateButton) {
    if (responder_) return responder_(title, message);
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, defaultButton},
        {0, 1, alternateButton},
    };
    SDL_MessageBoxData data;
    std::memset(&data, 0, sizeof data);
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    data.window = display_.Handle();
    data.title = title;
    data.message = message;
    data.numbuttons = 2;
    data.buttons = buttons;
    int chosen = 0;
    if (SDL_ShowMessageBox(&data, &chosen) != 0) {
        PlatformLog("cannot show the alert: %s", SDL_GetError());
        return false;
    }
    return chosen == 1;
}

void SdlHostLoop::SetResponderForTests(Responder responder) { responder_ = std::move(responder); }

// Builds a left-button event with this window's ID, without which Handle would drop it. Fractions
// of the coordinates are cut off: 10.9 becomes 10.
void SdlHostLoop::InjectMouseButton(float x, float y, bool down) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = display_.WindowID();
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<Sint32>(x);
    e.button.y = static_cast<Sint32>(y);
    e.button.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

void SdlHostLoop::InjectMouseMotion(float x, float y) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = display_.WindowID();
    e.motion.x = static_cast<Sint32>(x);
    e.motion.y = static_cast<Sint32>(y);
    e.motion.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

// Queues the key event and, for a press with text, a text event behind it, the order in which
// SdlKeyboard pairs them. No modifiers are set. Without text, the press is sent later with the
// key's own character.
void SdlHostLoop::InjectKey(const char* keyName, bool down, const char* text) {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = display_.WindowID();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = SDL_GetKeyFromName(keyName);
    e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
    e.key.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
    if (down && text) {
        SDL_Event t;
        std::memset(&t, 0, sizeof t);
        t.type = SDL_TEXTINPUT;
        t.text.windowID = display_.WindowID();
        // Copies one byte less than the array holds; the zeroed last byte ends the string, so
        // longer text is cut.
        std::strncpy(t.text.text, text, sizeof t.text.text - 1);
        t.text.timestamp = e.key.timestamp;
        SDL_PushEvent(&t);
    }
}

void SdlHostLoop::InjectWindowClose() {
    SDL_Event e;
    std::memset(&e, 0, sizeof e);
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = display_.WindowID();
    e.window.event = SDL_WINDOWEVENT_CLOSE;
    e.window.timestamp = SDL_GetTicks();
    SDL_PushEvent(&e);
}

// ---- Session -----------------------------------------------------------------

SdlSession::~SdlSession() {
    // The loop refers to the display, so it goes first; the display must free its window and
    // context before SDL_Quit ends the video system.
    delete loop_;
    if (display_) display_->Close();
    delete display_;
    if (started_) SDL_Quit();
}

bool SdlSession::Start(std::string* whyNot) {
    // Closing the window is a quit request of the game's, not the end.
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    // SIGTERM, SIGINT and SIGHUP are the application's own (the game quits), not SDL's.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Full screen is a window like any other: losing the keyboard does not
    // minimise it.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The hints above come before this call because SDL reads some of them while starting.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (whyNot) *whyNot = SDL_GetError();
        return false;
    }
    // Set only after success, so a failed Start leaves the destructor nothing to undo. Display and
    // Loop may be used only once Start has returned true.
    started_ = true;
    display_ = new SdlDisplay;
    loop_ = new SdlHostLoop(*display_);
    return true;
}
