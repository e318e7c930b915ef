/*
 * Manages a rectangular area of a window together with the features and props that live in it.
 * Features sit in a cast sorted by falling priority, and HandleEvent offers each event to a
 * snapshot of that cast, then lets a plane with a parent be dragged. Doit runs the props from a
 * copy of their list. Handlers may remove features or delete the plane itself, so both passes
 * watch the plane's lifetime. Show, Hide and the destructor keep the shell's modal and captured
 * planes in step, and drawing calls turn plane coordinates into window coordinates.
 */
#include "engine/core/zebPlane.h"

#include <algorithm>
#include <vector>

#include "engine/controls/zebButton.h"
#include "engine/core/zebEvent.h"
#include "engine/core/zebFeature.h"
#include "engine/core/zebRoom.h"
#include "engine/core/zebShell.h"
#include "engine/core/zebView.h"
#include "platform/app/Application.h"
#include "platform/base/DebugLog.h"
#include "platform/pixels/FrameBuffer.h"
#include "platform/app/VWindow.h"

// The features an event is being offered to. Dispatches can nest (a handler
// that runs a modal loop); the plane keeps a chain of them so that a feature
// leaving the cast is struck out of every one.
struct zebPlaneDispatch {
    // A null entry marks a feature that left the cast after the snapshot was taken; HandleEvent
    // skips it.
    zebFeature** entries;
    int count;
    // The dispatch that was running when this one began, or null for the outermost.
    zebPlaneDispatch* outer;
};


// ---- construction ------------------------------------------------------------------

zebPlane::zebPlane(bool modal, zebPlane* parent, int width, int height) : modal_(modal), parent_(parent) {
    if (ZEBshell) ZEBshell->AddPlane(this);
    top_ = 0;
    left_ = 0;
    bottom_ = height;
    right_ = width;
    // A plane with a parent borrows the parent's window and must not delete it. Without a parent
    // it creates a window, makes it the application's main window and owns it.
    if (parent) {
        window_ = parent->window_;
    } else if (pApp) {
        window_ = pApp->NewWindow();
        if (window_) {
            pApp->mainWindow = window_;
            window_->MakeWindow(width, height);
            ownsWindow_ = 1;
        }
    }
}

void zebPlane::UseOwnWindow(VWindow* window) {
    // Only an owned window is deleted, and the application's pointer to it is cleared first so
    // that it does not dangle. The new window belongs to the plane from here on.
    if (ownsWindow_) {
        if (pApp && pApp->mainWindow == window_) pApp->mainWindow = nullptr;
        delete window_;
    }
    window_ = window;
    ownsWindow_ = window ? 1 : 0;
}

zebPlane::~zebPlane() {
    DeleteItems();
    MarkAsUpdated();
    if (ZEBshell) {
        // If this plane is the current modal one, the plane it replaced takes over again. If it is
        // shown beneath another modal plane, the shell is told instead, with the plane that was
        // below it.
        if (modal_) {
            if (ZEBshell->GetModalPlane() == this)
                ZEBshell->SetModalPlane(previousModal_);
            else if (shown_)
                ZEBshell->ModalPlaneHiding(this, previousModal_);
        }
        if (ZEBshell->GetCapturedPlane() == this) ZEBshell->SetCapturedPlane(nullptr);
        ZEBshell->RemovePlane(this);
    }
    // The background is deleted on its own further down, so it must be out of the cast before the
    // leftovers are deleted, or it would be freed twice.
    if (background_) RemoveFromCast(background_);
    // The cast should be empty by now; whatever is left is reported and then deleted.
    if (cast_.Size() != 0) {
        OSAssertNamed("cast.Size() == 0");
        DeleteAllFromFront(cast_);
    }
    delete[] snapshot_;  // also when the plane goes away inside its own dispatch
    snapshot_ = nullptr;
    if (props_.Size() != 0) {
        OSAssertNamed("props.Size() == 0");
        DeleteAllFromFront(props_);
    }
    delete background_;
    background_ = nullptr;
    if (ownsWindow_) {
        if (pApp && pApp->mainWindow == window_) pApp->mainWindow = nullptr;
        delete window_;
    }
    window_ = nullptr;
}

void zebPlane::DeleteAllFromFront(zebList& list) {
    // Each entry leaves the list before it is deleted, and the size is read again every round, so
    // a destructor that changes the list does not upset the loop.
    while (list.Size() > 0) {
        zebObject* o = list.At(0);
        list.RemoveAt(0);
        delete o;
    }
}

void zebPlane::AddPlane() {
    if (ZEBshell) ZEBshell->AddPlane(this);
}

void zebPlane::RemovePlane() {
    if (ZEBshell) ZEBshell->RemovePlane(this);
}

// ---- geometry and state --------------------------------------------------------------

void zebPlane::MarkAsUpdated() {
    if (!window_) return;
    sRECT r = GetRect();
    window_->Paint(r);
}

void zebPlane::MarkAsUpdated(const sRECT& r) {
    if (!window_) return;
    // The rectangle comes in plane coordinates and the window wants its own: on a plane at (100,
    // 50), (10, 10, 20, 20) becomes (110, 60, 120, 70).
    sRECT moved{r.left + left_, r.top + top_, r.right + left_, r.bottom + top_};
    window_->Paint(moved);
}

void zebPlane::MarkWholeAreaUpdated() { MarkAsUpdated(); }

void zebPlane::Posn(int x, int y) {
    // The old area is marked before the move and the new one after it, so the place the plane
    // leaves is repainted too.
    if (shown_) MarkAsUpdated();
    int w = GetWidth();
    int h = GetHeight();
    left_ = x;
    top_ = y;
    right_ = x + w;
    bottom_ = y + h;
    if (shown_) MarkAsUpdated();
}

void zebPlane::SetSize(int width, int height) {
    right_ = left_ + width;
    bottom_ = top_ + height;
    MarkAsUpdated();
}

bool zebPlane::OnMe(zebEvent& event) {
    // The bounds are in window coordinates, so the event must be too. All four edges count as
    // inside: a plane from 10 to 110 is hit at x 110.
    return shown_ && left_ <= event.x && event.x <= right_ && top_ <= event.y && event.y <= bottom_;
}

void zebPlane::Show() {
    if (window_) window_->Show();
    if (ZEBshell) {
        ZEBshell->planes.Remove(this);
        ZEBshell->planes.AddToBack(this);
    }
    // Only the change from hidden to shown takes the modal role, so showing a visible plane again
    // does not overwrite the plane to return to.
    if (modal_ && !shown_ && ZEBshell) {
        if (!previousModal_) previousModal_ = ZEBshell->GetModalPlane();
        // A plane that is already the modal one must not remember itself, or Hide would hand the
        // role back to the plane being hidden.
        if (previousModal_ == this) previousModal_ = nullptr;
        ZEBshell->SetModalPlane(this);
    }
    shown_ = 1;
    MarkAsUpdated();
}

void zebPlane::Hide() {
    // A second Hide stops here, so the modal role is handed back once per Show.
    if (!shown_) return;
    UnhighlightButtons();
    if (ZEBshell) {
        if (ZEBshell->GetCapturedPlane() == this) ZEBshell->SetCapturedPlane(nullptr);
        if (modal_) {
            if (ZEBshell->GetModalPlane() == this)
                ZEBshell->SetModalPlane(previousModal_);
            else
                ZEBshell->ModalPlaneHiding(this, previousModal_);
        }
    }
    // Cleared so that the next Show records whichever plane is modal at that time.
    previousModal_ = nullptr;
    cursorX_ = -1;
    cursorY_ = -1;
    dragging_ = 0;
    shown_ = 0;
    MarkAsUpdated();
}

void zebPlane::Delete() {
    // Only hides and flags the plane. The object still exists when this returns, so it can be
    // called from one of the plane's own handlers.
    Hide();
    toBeDeleted_ = 1;
}

void zebPlane::UnhighlightButtons() {
    // Highlighted buttons drop back to their plain states. Menus stop the
    // walk upwards.
    for (zebPlane* p = this; p;) {
        UnhighlightButtonsOf(p);
        zebPlane* parent = p->parent_;
        if (!parent || !p->ShouldUnhiliteParentPlaneButtons()) break;
        p = parent;
    }
}

// ---- cast and props --------------------------------------------------------------------

bool zebPlane::IsInCast(zebFeature* f) const { return cast_.Contains(f); }

// The cast stays sorted by falling priority (every entry comes in through
// AddToCast or PriorityChange), so the place of a feature is found by
// halving: after every feature of its priority or above.
static int CastPlaceFor(const zebList& cast, int priority) {
    int low = 0;
    int high = cast.Size();
    // Entries before low have this priority or more, entries from high on have less. For priority
    // 5 in 9, 5, 5, 2 the search ends at index 3, behind the equals, so features of one priority
    // keep their order of arrival.
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (static_cast<zebFeature*>(cast.At(mid))->GetPri() >= priority)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

void zebPlane::AddToCast(zebFeature* f) {
    // A feature is held once at most; adding it again changes nothing, not even its place.
    if (!f || cast_.Contains(f)) return;
    cast_.Insert(CastPlaceFor(cast_, f->GetPri()), f);
}

void zebPlane::RemoveFromCast(zebFeature* f) {
    if (!cast_.Contains(f)) return;
    cast_.Remove(f);
    // A running dispatch may still have the feature ahead of it, and calling it after it was
    // deleted would be fatal. The slot is nulled rather than closed up, so the loops' indexes stay
    // right.
    for (zebPlaneDispatch* d = dispatch_; d; d = d->outer)
        for (int i = 0; i < d->count; ++i)
            if (d->entries[i] == f) d->entries[i] = nullptr;
    // Otherwise the next event would run into the assertion in HandleEvent.
    if (captured_ == f) captured_ = nullptr;
}

void zebPlane::PriorityChange(zebFeature* f, int oldPriority) {
    // f still stands where its old priority put it: look for it among the
    // features of that priority only.
    auto priorityAt = [&](int i) {
        // The feature already reports its new priority, so the list may look unsorted. Giving the
        // old value for this one entry makes the search by halves valid.
        auto* e = static_cast<zebFeature*>(cast_.At(i));
        return e == f ? oldPriority : e->GetPri();
    };
    int low = 0;
    int high = cast_.Size();
    while (low < high) {
        const int mid = low + (high - low) / 2;
        if (priorityAt(mid) > oldPriority)
            low = mid + 1;
        else
            high = mid;
    }
    int at = -1;
    for (int i = low; i < cast_.Size() && priorityAt(i) == oldPriority; ++i)
        if (cast_.At(i) == f) {
            at = i;
            break;
        }
    // Not found means the feature is not in the cast, or the old priority passed in is not the one
    // it was sorted by.
    if (at < 0) return;
    // Its new place among the others (f left out of the count), then one
    // move that shifts only the entries between the two places.
    const int priority = f->GetPri();
    low = 0;
    high = cast_.Size() - 1;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        // Indexes from the feature's place on are shifted by one to leave it out. In A9 B5 C5 D2,
        // when C rises to 9, it is found at 2 and its new place is 1, giving A9 C9 B5 D2.
        if (static_cast<zebFeature*>(cast_.At(mid < at ? mid : mid + 1))->GetPri() >= priority)
            low = mid + 1;
        else
            high = mid;
    }
    cast_.Move(at, low);
}

void zebPlane::AddToProps(zebProp* p) {
    // New props go to the front, so the one added last runs first in Doit.
    if (p && !props_.Contains(p)) props_.AddToFront(p);
}

void zebPlane::RemoveFromProps(zebProp* p) { props_.Remove(p); }

void zebPlane::Doit() {
    // Props added during the pass wait for the next one; props deleted
    // during it are skipped; the plane itself may go away meanwhile.
    std::vector<zebProp*> running;
    running.reserve(static_cast<size_t>(props_.Size()));
    for (int i = 0; i < props_.Size(); ++i) running.push_back(static_cast<zebProp*>(props_.At(i)));
    zebWatch alive(lifetime_);
    for (size_t i = 0; i < running.size(); ++i) {
        // The prop may have been deleted earlier in this pass, so it is only compared as a pointer
        // until the list is known to hold it.
        zebProp* p = running[i];
        // Most passes change no list: the prop is still where it was, and
        // only a changed list needs the search.
        if (props_.At(static_cast<int>(i)) != p && !props_.Contains(p)) continue;
        p->Doit();
        // If the prop deleted the plane, no member may be touched any more, not even the list.
        if (!alive.Alive()) return;
    }
}

// ---- input -------------------------------------------------------------------------------

void zebPlane::CaptureEvents(zebFeature* f) {
    captured_ = f;
    if (!ZEBshell) return;
    if (f) {
        ZEBshell->SetCapturedPlane(this);
    } else if (ZEBshell->GetCapturedPlane() == this && !dragging_) {
        // Letting go of the feature lets go of the plane: a plane kept
        // captured would take every later key first, ahead of the panels
        // shown over it.
        ZEBshell->SetCapturedPlane(nullptr);
    }
}

// Returns the box that had the focus, so the caller can put it back later. Neither box is told
// about the change here.
zebEditBox* zebPlane::SetEditFocus(zebEditBox* box) {
    zebEditBox* previous = editFocus_;
    editFocus_ = box;
    return previous;
}

void zebPlane::FreeSnapshot() {
    // The outermost dispatch reads directly from this array, so it cannot be freed until that
    // dispatch has ended.
    if (dispatch_) return;  // an event is still being handed out
    delete[] snapshot_;
    snapshot_ = nullptr;
    snapshotCapacity_ = 0;
    snapshotCount_ = 0;
}

void zebPlane::HandleEvent(zebEvent& event) {
    // Recorded before the test for shown, so the cursor position is also updated on a hidden
    // plane.
    if (event.type == kEventMouseMove) {
        cursorX_ = event.x;
        cursorY_ = event.y;
    }
    if (!shown_) return;
    zebWatch alive(lifetime_);

    // The captured feature gets the event first. The event then still goes to the whole cast,
    // which includes that feature again unless it is suspended.
    if (captured_) {
        if (cast_.Contains(captured_)) {
            captured_->HandleEvent(event);
            if (!alive.Alive()) return;
        } else {
            OSAssertNamed("false");
            CaptureEvents(nullptr);
        }
    }

    // Snapshot of the cast: the outermost dispatch reuses the plane's array.
    zebPlaneDispatch*& chain = dispatch_;
    std::vector<zebFeature*> nested;
    zebPlaneDispatch frame{nullptr, 0, chain};
    int n = cast_.Size();
    if (!chain) {
        // The array grows to twice the need, with at least 20 entries, so that most events
        // allocate nothing: 5 features give 20 entries, 12 give 24.
        if (snapshotCapacity_ < n) {
            delete[] snapshot_;
            snapshotCapacity_ = std::max(20, 2 * n);
            snapshot_ = new zebFeature*[static_cast<size_t>(snapshotCapacity_)];
        }
        frame.entries = snapshot_;
    } else {
        // The outer dispatch is still walking the plane's array, so a nested one needs storage of
        // its own.
        nested.resize(static_cast<size_t>(n));
        frame.entries = nested.data();
    }
    for (int i = 0; i < n; ++i) {
        auto* f = static_cast<zebFeature*>(cast_.At(i));
        // Suspension is checked when the snapshot is taken; a feature suspended by an earlier
        // handler in the same pass still gets this event.
        if (!f->IsSuspended()) frame.entries[frame.count++] = f;
    }
    if (!frame.outer) snapshotCount_ = frame.count;
    // From here RemoveFromCast can reach this frame and strike out features. It must be unlinked
    // before the function returns normally, because it lives on the stack.
    chain = &frame;

    for (int i = 0; i < frame.count; ++i) {
        zebFeature* f = frame.entries[i];
        if (!f) continue;
        f->HandleEvent(event);
        if (!alive.Alive()) return;  // the frame lived on the stack; nothing to unlink
    }
    dispatch_ = frame.outer;
    if (!frame.outer) snapshotCount_ = 0;

    // Planes without a parent cannot be dragged.
    if (parent_) HandleDrag(event);
}

void zebPlane::HandleDrag(zebEvent& event) {
    switch (event.type) {
        case kEventMouseDown:
            if (ZEBshell) {
                ZEBshell->planes.Remove(this);
                ZEBshell->planes.AddToBack(this);
            }
            MarkAsUpdated();
            // Here event coordinates count from the plane's corner. A drag starts only in the top
            // strip, and not in the last few pixels at the right.
            if (!dragging_ && 0 <= event.y && event.y <= dragStrip_ && 0 <= event.x && event.x <= GetWidth() - 4) {
                dragging_ = 1;
                dragStartX_ = event.x;
                dragStartY_ = event.y;
                // Capturing the plane keeps the moves and the release coming when the pointer runs
                // ahead of the plane.
                if (ZEBshell) ZEBshell->SetCapturedPlane(this);
                event.Claim();
            }
            break;
        case kEventMouseMove:
            if (dragging_) {
                // Moves the plane by the pointer's distance from the grabbed point: left 100,
                // grabbed at x 10, pointer now at x 15 gives 105.
                int newLeft = std::max(0, left_ + event.x - dragStartX_);
                int newTop = std::max(0, top_ + event.y - dragStartY_);
                int mainWidth = ZEBshell ? ZEBshell->GetMainPlaneWidth() : 640;
                int mainHeight = ZEBshell ? ZEBshell->GetMainPlaneHeight() : 480;
                // The right and bottom limits are applied after the limit of 0 and win over it: a
                // plane 700 wide in a main plane of 640 ends at left -60.
                if (newLeft + GetWidthWithoutShadow() > mainWidth) newLeft = mainWidth - GetWidthWithoutShadow();
                if (newTop + GetHeightWithoutShadow() > mainHeight) newTop = mainHeight - GetHeightWithoutShadow();
                Posn(newLeft, newTop);
                event.Claim();
            }
            break;
        case kEventMouseUp:
            if (dragging_) {
                dragging_ = 0;
                if (ZEBshell && ZEBshell->GetCapturedPlane() == this) ZEBshell->SetCapturedPlane(nullptr);
                event.Claim();
            }
            break;
        default:
            break;
    }
}

// This and the three notifications below are passed to the current room; without a room they are
// dropped.
void zebPlane::DoClick(int id) {
    if (ZEBroom) ZEBroom->DoClick(id);
}

void zebPlane::DoRightClick(int id) {
    if (ZEBroom) ZEBroom->DoRightClick(id);
}

void zebPlane::SelectedStateChanged(int id) {
    if (ZEBroom) ZEBroom->SelectedStateChanged(id);
}

void zebPlane::SelectionChanged(int id) {
    if (ZEBroom) ZEBroom->SelectionChanged(id);
}

// ---- background --------------------------------------------------------------------------

void zebPlane::SetBackgroundView(int view, int cel) {
    // Asking for the picture already set does nothing, so it is neither reloaded nor repainted.
    if (view == backgroundViewNumber_ && cel == backgroundCel_) return;
    backgroundViewNumber_ = view;
    backgroundCel_ = cel;
    LoadPic();
}

void zebPlane::LoadPic() {
    // Marks the area the plane covers now, because its rectangle may change below; the new area is
    // marked at the end.
    MarkAsUpdated();
    // View 0 stands for no background. The old view leaves the cast before it is deleted, so no
    // dispatch keeps a pointer to it.
    if (backgroundViewNumber_ == 0) {
        if (background_) RemoveFromCast(background_);
        delete background_;
        background_ = nullptr;
        return;
    }
    if (!background_) {
        background_ = new zebView;
        background_->Show();
        background_->SetPlane(this);
        background_->Init();
        background_->SetLoop(0);
        background_->SetCel(0);
    }
    background_->SetView(backgroundViewNumber_);
    background_->SetLoop(0);
    background_->SetCel(backgroundCel_);
    int offsetX = background_->GetBitmapX();
    int offsetY = background_->GetBitmapY();
    int width = background_->GetWidth();
    int height = background_->GetHeight();
    if (offsetX != 0 || offsetY != 0) {
        // The cel's offset places the plane in the window; the picture
        // starts at the plane's (0, 0).
        background_->Posn(-offsetX, -offsetY);
        left_ = offsetX;
        top_ = offsetY;
        right_ = offsetX + width;
        bottom_ = offsetY + height;
    } else {
        // A picture without a width or height takes that measure from the main plane.
        if (width == 0) width = ZEBshell ? ZEBshell->GetMainPlaneWidth() : 0;
        if (height == 0) height = ZEBshell ? ZEBshell->GetMainPlaneHeight() : 0;
        right_ = left_ + width;
        bottom_ = top_ + height;
    }
    // The picture replaces any background colour, and the opaque area is now taken from its cel.
    useBackgroundColor_ = 0;
    opaque_ = background_->GetRectNoAlpha();
    shadowless_ = background_->GetMaximalOpaqueRect();
    MarkAsUpdated();
    // The plane keeps and deletes the background itself, so it must not stay in the cast, where it
    // would also be offered events.
    RemoveFromCast(background_);
}

void zebPlane::SetBackgroundColor(unsigned char r, unsigned char g, unsigned char b) {
    backgroundColor_ = RGBA{r, g, b, 255};
    useBackgroundColor_ = 1;
    // A solid colour covers the whole plane as it is sized at this call, in plane coordinates.
    opaque_ = sRECT{0, 0, GetWidth(), GetHeight()};
}

void zebPlane::UnsetBackgroundColor() {
    useBackgroundColor_ = 0;
    // The opaque area falls back to that of the picture, or to an empty rectangle without one.
    opaque_ = background_ ? background_->GetRectNoAlpha() : sRECT{};
}

void zebPlane::DrawBackground(sRECT r) {
    // The repaint rectangle includes its right and bottom edges here too.
    DrawClosedRect(r.left, r.top, r.right, r.bottom, backgroundColor_, kModeAlpha);
}

// ---- drawing -------------------------------------------------------------------------------

void zebPlane::DrawPixel(int x, int y, RGBA colour, int mode) {
    FrameBuffer* fb = window_ ? window_->GetFrameBuffer() : nullptr;
    if (!fb) return;
    x += left_;
    y += top_;
    // Clipping is against the frame buffer, not the plane, so a pixel outside the plane but inside
    // the window is still drawn.
    if (x < 0 || y < 0 || x >= fb->GetWidth() || y >= fb->GetHeight()) return;
    fb->DrawPixel(x, y, colour, mode);
}

void zebPlane::DrawHLine(int x1, int x2, int y, RGBA colour, int mode) {
    FrameBuffer* fb = window_ ? window_->GetFrameBuffer() : nullptr;
    if (!fb) return;
    x1 += left_;
    x2 += left_;
    y += top_;
    if (x1 > x2) std::swap(x1, x2);
    // Lines wholly outside must go before the clamping, which would otherwise cross their ends:
    // -20 to -10 would become 0 to -10.
    if (y < 0 || y >= fb->GetHeight() || x2 < 0 || x1 >= fb->GetWidth()) return;
    // Both ends are drawn, so in a buffer 640 wide the last valid x is 639.
    fb->DrawHLine(std::max(x1, 0), std::min(x2, fb->GetWidth() - 1), y, colour, mode);
}

void zebPlane::DrawVLine(int x, int y1, int y2, RGBA colour, int mode) {
    FrameBuffer* fb = window_ ? window_->GetFrameBuffer() : nullptr;
    if (!fb) return;
    x += left_;
    y1 += top_;
    y2 += top_;
    if (y1 > y2) std::swap(y1, y2);
    if (x < 0 || x >= fb->GetWidth() || y2 < 0 || y1 >= fb->GetHeight()) return;
    fb->DrawVLine(x, std::max(y1, 0), std::min(y2, fb->GetHeight() - 1), colour, mode);
}

void zebPlane::DrawLine(int x1, int y1, int x2, int y2, RGBA colour, int mode) {
    // Straight lines are passed on in plane coordinates because the helpers add the plane's corner
    // themselves; adding it here would shift them twice.
    if (y1 == y2) {
        DrawHLine(x1, x2, y1, colour, mode);
        return;
    }
    if (x1 == x2) {
        DrawVLine(x1, y1, y2, colour, mode);
        return;
    }
    FrameBuffer* fb = window_ ? window_->GetFrameBuffer() : nullptr;
    if (fb) fb->DrawLine(x1 + left_, y1 + top_, x2 + left_, y2 + top_, colour, mode);
}

void zebPlane::DrawClosedRect(int left, int top, int right, int bottom, RGBA colour, int mode) {
    FrameBuffer* fb = window_ ? window_->GetFrameBuffer() : nullptr;
    if (!fb) return;
    left += left_;
    right += left_;
    top += top_;
    bottom += top_;
    // Corners may come in either order. They are sorted before the clamping, which relies on left
    // and top being the smaller ones.
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, fb->GetWidth() - 1);
    bottom = std::min(bottom, fb->GetHeight() - 1);
    // A rectangle wholly outside is crossed by the clamping: 700 to 750 in a buffer 640 wide
    // becomes 700 to 639 and is dropped here.
    if (left > right || top > bottom) return;
    fb->DrawClosedRect(left, top, right, bottom, colour, mode);
}
