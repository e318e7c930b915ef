/*
 * Turns pointer, button, wheel and key input into event queue entries with whole-number
 * coordinates. Pointer handling centres on UpdateMouse, which decides whether the pointer belongs
 * to the game, shows or hides the system cursor to match and leaves a pending move; button presses
 * and cursor requests go through it too. Modifier changes become key events of their own, queued
 * ahead of the key they arrived with.
 */
#include "platform/app/InputView.h"

#include "platform/app/GameThread.h"
#include "platform/base/OSFunctions.h"
#include "platform/app/WindowController.h"

InputView::InputView(InputHost& host, EventQueue& queue) : host_(host), queue_(queue) {}

void InputView::Attach(float width, float height) {
    width_ = width;
    height_ = height;
    systemMouseVisible_ = true;
    wantVisible_ = true;
    sx_ = sy_ = 0;
    ownMouse_ = false;
    forceMouseToCenter_ = false;
    modifiers_ = 0;
    queue_.ClearPendingMove();
    hardwareMouse_ = true;
}

// Unlike Attach, a resize keeps the wheel fractions, the modifiers and the cursor state.
void InputView::SetBounds(float width, float height) {
    width_ = width;
    height_ = height;
}

int32_t InputView::ReportedY(float y) const {
    if (MouseOriginInTopLeft()) return static_cast<int32_t>(y);
    // Flips y for a bottom-left origin: with a height of 600, y 10.7 is reported as 600 - 10 =
    // 590.
    return static_cast<int32_t>(height_) - static_cast<int32_t>(y);
}

void InputView::ShowCursorSteps(bool force) {
    // With force the flag is set again even if the cursor is already visible, but the loop below
    // then makes no host call.
    if (host_.SystemCursorVisible() && !force) return;
    systemMouseVisible_ = true;
    // Stops once the host reports the cursor visible, and after kCursorSteps calls at the latest,
    // so a host that never changes cannot hang the loop.
    for (int i = 0; i < kCursorSteps && !host_.SystemCursorVisible(); ++i) host_.ShowSystemCursor();
}

void InputView::HideCursorSteps(bool force) {
    if (!host_.SystemCursorVisible() && !force) return;
    systemMouseVisible_ = false;
    for (int i = 0; i < kCursorSteps && host_.SystemCursorVisible(); ++i) host_.HideSystemCursor();
}

void InputView::UpdateMouse(float x, float y, bool forceVisible, float time) {
    lastX_ = x;
    lastY_ = y;
    {
        std::lock_guard<std::mutex> lock(mouseLock_);
        ownMouse_ = false;
        bool ours = false;
        float cx = width_ / 2, cy = height_ / 2;
        bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
        bool near = x >= -kPointerSlack && x < width_ + kPointerSlack && y >= -kPointerSlack &&
                    y < height_ + kPointerSlack;
        if (!host_.GameIsActive()) {
            x = cx, y = cy;
        } else if (inside) {
            ours = true;
        } else if (near) {
            // Within the slack the pointer still counts as the game's and is pulled to the edge:
            // in a view 800 wide, a negative x becomes 0 and one of 800 or more becomes 799.
            if (x < 0) x = 0;
            if (y < 0) y = 0;
            if (x >= width_) x = width_ - 1;
            if (y >= height_) y = height_ - 1;
            ours = true;
        } else {
            // Too far outside, the game is told the view's centre, just as when it is inactive.
            x = cx, y = cy;
        }
        ownMouse_ = ours;

        if (!ours) {
            if (!host_.SystemCursorVisible()) {
                systemMouseVisible_ = true;
                host_.SetArrowCursor();
                for (int i = 0; i < kCursorSteps && !host_.SystemCursorVisible(); ++i) host_.ShowSystemCursor();
            }
        } else if (hardwareMouse_ && wantVisible_) {
            ShowCursorSteps(forceVisible);
        } else {
            HideCursorSteps(forceVisible);
            if (forceMouseToCenter_) host_.MoveSystemCursorToGameCentre();
        }
    }
    int32_t rx = static_cast<int32_t>(x);
    int32_t ry = ReportedY(y);
    queue_.SetPendingMove(time, modifiers_, rx, ry);
    // The polled position keeps y measured as the host gave it; only the queued move uses the
    // flipped value.
    OSSetMousePosition(sPOINT{rx, static_cast<int32_t>(y)});
}

void InputView::MouseButton(int32_t type, float x, float y, float time) {
    UpdateMouse(x, y, true, time);
    EventEntry entry;
    entry.type = type;
    entry.time = time;
    entry.modifiers = modifiers_;
    entry.x = static_cast<int32_t>(x);
    entry.y = ReportedY(y);
    queue_.Append(entry);
}

void InputView::ScrollWheel(float dx, float dy, float time) {
    sx_ += dx;
    sy_ += dy;
    // Whole steps are sent and fractions carried over: two dy values of 0.6 make 1.2, which sends
    // one step and keeps 0.2. The cast truncates toward zero, so scrolling back behaves the same
    // way.
    int32_t ix = static_cast<int32_t>(sx_);
    int32_t iy = static_cast<int32_t>(sy_);
    if (ix == 0 && iy == 0) return;
    sx_ -= static_cast<float>(ix);
    sy_ -= static_cast<float>(iy);
    queue_.AddWheelSteps(time, modifiers_, ix, MouseOriginInTopLeft() ? -iy : iy);
}

void InputView::FlagsChanged(int32_t modifiers, float time) {
    static constexpr struct {
        int32_t bit;
        int32_t pseudoKey;
    } kOrder[] = {{EventEntry::kModCommand, keyfield::kCommandKey},
                  {EventEntry::kModControl, keyfield::kControlKey},
                  {EventEntry::kModShift, keyfield::kShiftKey},
                  {EventEntry::kModOption, keyfield::kOptionKey}};
    for (const auto& m : kOrder) {
        bool now = (modifiers & m.bit) != 0;
        // Only changed bits make events: if shift is held and command is added, just a command
        // key-down is queued, carrying both modifiers.
        if (now == ((modifiers_ & m.bit) != 0)) continue;
        EventEntry entry;
        entry.type = now ? EventEntry::kKeyDown : EventEntry::kKeyUp;
        entry.time = time;
        entry.modifiers = modifiers;
        entry.x = m.pseudoKey;
        entry.y = m.pseudoKey;
        queue_.Append(entry);
    }
    // Stored after the loop, which compares against the old set.
    modifiers_ = modifiers;
}

void InputView::HandleKey(int32_t key, int32_t typed, bool down, int32_t modifiers, float time) {
    // Must come first: it queues modifier changes ahead of this key and updates the modifiers_
    // that the entry below copies.
    FlagsChanged(modifiers, time);
    switch (key) {
    case keyfield::kHostUp: key = keyfield::kUp; break;
    case keyfield::kHostDown: key = keyfield::kDown; break;
    case keyfield::kHostLeft: key = keyfield::kLeft; break;
    case keyfield::kHostRight: key = keyfield::kRight; break;
    default: break;
    }
    // Uses the key after the arrow remapping. Codes outside 0 to 127 skip the state table but are
    // still queued.
    if (key >= 0 && key < 128) OSSetKeyState(key, down);
    EventEntry entry;
    entry.type = down ? EventEntry::kKeyDown : EventEntry::kKeyUp;
    entry.time = time;
    entry.modifiers = modifiers_;
    entry.x = key;
    entry.y = typed;
    queue_.Append(entry);
}

void InputView::SendEvent(const EventEntry& entry) { queue_.Append(entry); }

void InputView::SetCursorVisible(bool visible) {
    wantVisible_ = visible;
    // Replaying the last position applies the wish at once instead of at the next pointer move.
    UpdateMouse(lastX_, lastY_, true, 0);
}

void currentMousePos(int* x, int* y) {
    sPOINT p = OSGetCursorPos();
    if (x) *x = p.x;
    if (y) *y = p.y;
}

void InstallCursorVisibilityHandler() {
    SetCursorVisibilityHandler([](bool visible) {
        AppDelegate* app = AppDelegate::getMain();
        if (!app) return;
        // The view is looked up inside the task, on the main thread, because the window may have
        // changed or gone by the time it runs.
        app->PostToMainThread([visible] {
            if (InputView* view = TheGameWindowController().renderView()) view->SetCursorVisible(visible);
        });
    });
}
