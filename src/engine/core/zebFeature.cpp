/*
 * Gives a feature its place in a plane and its first handling of input. Construction puts it on
 * unInitedFeatures, Init finds a plane and joins its cast, and the destructor leaves both.
 * HandleEvent asks ShouldHandleEvent, then picks a handler by event type; the default button
 * handlers end in HandledMouseDown and HandledMouseUp, which keep the held flags and the drag
 * offset. Moves go through Posn, which asks for no repaint.
 */
#include "engine/core/zebFeature.h"

#include "engine/core/zebPlane.h"
#include "engine/core/zebShell.h"

zebList unInitedFeatures;

zebFeature::zebFeature() { unInitedFeatures.AddToFront(this); }

zebFeature::~zebFeature() {
    // Leave whichever list holds the feature: Init without any plane marks
    // it initialised but leaves it waiting on unInitedFeatures.
    if (plane_) plane_->RemoveFromCast(this);
    unInitedFeatures.Remove(this);
}

void zebFeature::Init() {
    // A plane set earlier wins over the shell's main plane. It must be settled first, since both
    // the cast and the repaint below need it.
    if (!plane_ && ZEBshell) plane_ = ZEBshell->GetMainPlane();
    if (!plane_) {
        initialised_ = 1;
        return;
    }
    plane_->AddToCast(this);
    if (IsNotHidden()) MarkAsUpdated(rect_);
    unInitedFeatures.Remove(this);
    initialised_ = 1;
}

void zebFeature::ParamInit(int x, int y, int priority, int id) {
    // Init goes first so that plane_ is set by the time SetPri reports the new priority to it.
    Init();
    Posn(x, y);
    SetPri(priority);
    id_ = id;
}

void zebFeature::Posn(int x, int y) {
    // The size is read before rect_ is overwritten, so a move keeps it: 30 by 20 moved to (100,
    // 50) ends at right 130, bottom 70.
    int w = GetWidth();
    int h = GetHeight();
    rect_ = sRECT{x, y, x + w, y + h};
}

sPOINT zebFeature::GetCenterPoint() { return sPOINT{GetX() + GetWidth() / 2, GetY() + GetHeight() / 2}; }

void zebFeature::SetPri(int priority) {
    if (priority == priority_) return;
    const int oldPriority = priority_;
    // Stored before PriorityChange, so the plane sees the new value on the feature and gets the
    // old one as an argument.
    priority_ = priority;
    if (!plane_) return;
    plane_->PriorityChange(this, oldPriority);
    if (initialised_ && IsNotHidden()) MarkAsUpdated(rect_);
}

void zebFeature::SetSize(int width, int height) {
    rect_.right = rect_.left + width;
    rect_.bottom = rect_.top + height;
}

void zebFeature::SetMagnification(int m) {
    magnification_ = m;
    MarkAsUpdated();
}

bool zebFeature::OnMeXY(int x, int y) {
    // Right and bottom edges count as inside: a feature from 10 to 20 still answers at x = 20. The
    // magnification plays no part.
    return IsNotHidden() && rect_.left <= x && x <= rect_.right && rect_.top <= y && y <= rect_.bottom;
}

void zebFeature::CenterInPlane(int dx, int dy) {
    if (!plane_) return;
    Posn(plane_->GetWidth() / 2 - GetWidth() / 2 + dx, plane_->GetHeight() / 2 - GetHeight() / 2 + dy);
}

void zebFeature::CenterOverFeature(zebFeature* other) {
    if (!other) return;
    Posn(other->GetX() + other->GetWidth() / 2 - GetWidth() / 2,
         other->GetY() + other->GetHeight() / 2 - GetHeight() / 2);
}

void zebFeature::HideOffScreen() {
    int x = GetX();
    // Adds 10000 once: x = 40 becomes 10040, a second call finds it parked and does nothing, and
    // ShowOnScreen takes it back to 40. The hidden flag is untouched.
    if (x <= kParkedX - 1) Posn(x + kParkedX, GetY());
}

void zebFeature::ShowOnScreen() {
    int x = GetX();
    if (x > kParkedX - 1) Posn(x - kParkedX, GetY());
}

void zebFeature::ChangePlane(zebPlane* plane) {
    if (plane_) {
        // The repaint request goes to the current plane_, so the old plane must be told before the
        // pointer changes.
        MarkAsUpdated();
        plane_->RemoveFromCast(this);
    }
    plane_ = plane;
    if (initialised_ && plane_) {
        plane_->AddToCast(this);
        MarkAsUpdated();
    }
}

void zebFeature::MarkAsUpdated(const sRECT& r) {
    if (!plane_) return;
    sRECT area = r;
    if (magnification_ > 1) {
        // Scaled from the top left corner: at magnification 2, a 30 by 20 area at (5, 5) reaches
        // to (65, 45).
        area.right = area.left + magnification_ * (area.right - area.left);
        area.bottom = area.top + magnification_ * (area.bottom - area.top);
    }
    plane_->MarkAsUpdated(area);
}

bool zebFeature::ShouldHandleEvent(zebEvent& event) {
    if (IsHidden()) return false;
    switch (event.type) {
        case kEventMouseDown:
            if (event.IsClaimed() || !OnMe(event)) return false;
            // With both button bits set and the left not yet held, the left check alone decides
            // for the whole event.
            if (!leftHeld_ && (event.modifiers & kModLeftButton)) return ShouldHandleLeftMouseDown(event);
            if (rightHeld_ || !(event.modifiers & kModRightButton)) return false;
            return ShouldHandleRightMouseDown(event);
        case kEventMouseUp:
            // A release goes to the feature the press began on, wherever it is.
            if (event.IsClaimed()) return false;
            if (leftHeld_ && (event.modifiers & kModLeftButton)) return ShouldHandleLeftMouseUp(event);
            if (rightHeld_ && (event.modifiers & kModRightButton)) return ShouldHandleRightMouseUp(event);
            return false;
        case kEventKeyPress:
            if (event.IsClaimed()) return false;
            return ShouldHandleKeyPress(event);
        default:
            // Moves, the wheel, and key down and up pass even when claimed.
            return true;
    }
}

void zebFeature::HandleEvent(zebEvent& event) {
    if (!ShouldHandleEvent(event)) return;
    // A handler may delete this feature. The watch is on the stack, so it can still be asked
    // before the second handler is called.
    zebWatch alive(lifetime_);
    switch (event.type) {
        case kEventMouseDown:
            if (event.modifiers & kModLeftButton) HandleLeftMouseDown(event);
            if (alive.Alive() && (event.modifiers & kModRightButton)) HandleRightMouseDown(event);
            break;
        case kEventMouseUp:
            if (event.modifiers & kModLeftButton) HandleLeftMouseUp(event);
            if (alive.Alive() && (event.modifiers & kModRightButton)) HandleRightMouseUp(event);
            break;
        case kEventMouseMove:
            HandleMouseMove(event);
            break;
        case kEventKeyPress:
            HandleKeyPress(event);
            break;
        case kEventMouseWheel:
            HandleMouseWheel(event);
            break;
        default:
            HandleDefaultEvent(event);
            break;
    }
}

void zebFeature::HandledMouseDown(zebEvent& event) {
    if (event.modifiers & kModLeftButton) {
        leftHeld_ = 1;
        if (draggable_) {
            // A press at x = 120 on a feature at 100 stores 20; a move to 150 then puts it at 130,
            // so it does not jump to the pointer.
            xOffset_ = event.x - GetX();
            yOffset_ = event.y - GetY();
        }
    } else if (event.modifiers & kModRightButton) {
        rightHeld_ = 1;
    }
}

void zebFeature::HandledMouseUp(zebEvent& event) {
    if (event.modifiers & kModLeftButton) {
        leftHeld_ = 0;
        if (draggable_) Posn(event.x - xOffset_, event.y - yOffset_);
    } else if (event.modifiers & kModRightButton) {
        rightHeld_ = 0;
    }
}

void zebFeature::HandledMouseMove(zebEvent& event) {
    // The default HandleMouseMove is empty, so a class that should follow the pointer has to call
    // this from its own override.
    if (draggable_ && leftHeld_) Posn(event.x - xOffset_, event.y - yOffset_);
}
