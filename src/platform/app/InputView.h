#pragma once
// The game view's input half: it turns the window system's pointer, button,
// wheel, modifier and key events (main thread) into EventEntry records on the
// input queue, and decides whether the pointer belongs to the game, showing
// or hiding the system cursor accordingly. Points arrive in view
// coordinates: origin at the top-left of the game picture, y downwards.

#include <cstdint>
#include <mutex>

#include "platform/app/EventQueue.h"
#include "platform/base/Geometry.h"

// What the view needs of the window system.
class InputHost {
public:
    virtual ~InputHost() = default;
    // The game window has the keyboard and the application is frontmost.
    virtual bool GameIsActive() = 0;
    virtual bool SystemCursorVisible() = 0;
    // One step each; the view repeats them until the window system agrees.
    virtual void ShowSystemCursor() = 0;
    virtual void HideSystemCursor() = 0;
    virtual void SetArrowCursor() {}
    // Puts the system cursor at the centre of the game window.
    virtual void MoveSystemCursorToGameCentre() {}
};

class InputView {
public:
    static constexpr float kPointerSlack = 32;  // a pointer this close outside still belongs to the game
    static constexpr int kCursorSteps = 5;

    explicit InputView(InputHost& host, EventQueue& queue = TheEventQueue());

    // The view is placed in a (new) game window of the given size: pointer
    // state back to its start, pending move cleared, queued entries kept.
    void Attach(float width, float height);
    void SetBounds(float width, float height);

    // Moves, drags, enter and exit, and the once-a-second re-read: decides
    // whose the pointer is and overwrites the pending move.
    void UpdateMouse(float x, float y, bool forceVisible, float time);
    // A press or release (EventEntry::kMouseDown .. EventEntry::kRightMouseUp): a forced pointer
    // update, then the button entry at the true position.
    void MouseButton(int32_t type, float x, float y, float time);
    // Wheel movement; whole steps go into the pending move, fractions wait.
    void ScrollWheel(float dx, float dy, float time);
    // A new modifier word: one pseudo-key entry per modifier that changed.
    void FlagsChanged(int32_t modifiers, float time);
    // One key entry (after bringing the modifiers up to date); arrow keys
    // are renumbered.
    void HandleKey(int32_t key, int32_t typed, bool down, int32_t modifiers, float time);
    // Queues an application entry as it is.
    void SendEvent(const EventEntry& entry);

    bool CursorVisible() const { return wantVisible_; }
    // Whether the game wants the system cursor over the game; re-runs the
    // pointer update at the last position the view re-evaluates.
    void SetCursorVisible(bool visible);
    void SetForceMouseToCenter(bool on) { forceMouseToCenter_ = on; }
    bool OwnMouse() const { return ownMouse_; }
    int32_t Modifiers() const { return modifiers_; }
    bool SystemMouseVisibleRecord() const { return systemMouseVisible_; }
    void ResetSystemCursorFlagTo(bool visible) { systemMouseVisible_ = visible; }

private:
    int32_t ReportedY(float y) const;
    void ShowCursorSteps(bool force);
    void HideCursorSteps(bool force);

    InputHost& host_;
    EventQueue& queue_;
    std::mutex mouseLock_;
    float width_ = 0;
    float height_ = 0;
    bool hardwareMouse_ = false;
    bool wantVisible_ = true;
    bool ownMouse_ = false;
    bool systemMouseVisible_ = true;
    bool forceMouseToCenter_ = false;
    int32_t modifiers_ = 0;
    float sx_ = 0;
    float sy_ = 0;
    // Where SetCursorVisible re-evaluates the pointer: the last position the
    // view was given, so a visibility change does not move the pointer.
    float lastX_ = 0;
    float lastY_ = 0;
};

// The pointer's position in the game window as the view last saw it, in the
// entries' own convention (game thread).
void currentMousePos(int* x, int* y);
// Makes OSShowCursor and OSHideCursor reach the game view's wish for the
// system cursor, on the main thread.
void InstallCursorVisibilityHandler();
