#include "casino/table/KenoScrollBox.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/zebGroupBox.h"
#include "platform/base/DebugLog.h"

// ---- KenoScroller ----------------------------------------------------------------------------

KenoScroller::KenoScroller(KenoScrollBox* box) : box_(box) { leftHeld_ = rightHeld_ = 0; }

int KenoScroller::Along() { return box_->GetDirection() == 0 ? GetY() : GetX(); }

int KenoScroller::Along(const zebEvent& event) { return box_->GetDirection() == 0 ? event.y : event.x; }

void KenoScroller::MoveAlong(int position) {
    if (box_->GetDirection() == 0)
        Posn(GetX(), position);
    else
        Posn(position, GetY());
}

void KenoScroller::HandleEvent(zebEvent& event) {
    if (event.IsClaimed()) return;
    if (IsHidden()) {
        // A hidden thumb (a disabled box) cannot be dragged on.
        leftHeld_ = rightHeld_ = 0;
        return;
    }
    const bool held = IsMouseButtonDown();
    if (!held && !OnMe(event)) return;
    switch (event.type) {
        case kEventMouseDown:
            if ((event.modifiers & kModLeftButton) && !held) {
                leftHeld_ = rightHeld_ = 1;
                grabX_ = event.x - GetX();
                grabY_ = event.y - GetY();
                event.Claim();
            } else if (event.modifiers & kModRightButton) {
                event.Claim();
            }
            break;
        case kEventMouseMove:
            if (held) {
                const int grab = box_->GetDirection() == 0 ? grabY_ : grabX_;
                MoveAlong(std::clamp(Along(event) - grab, minimum_, std::max(minimum_, maximum_)));
                // The list follows the drag live.
                box_->ScrollerRelease(&event);
                event.Claim();
            }
            break;
        case kEventMouseUp:
            if (held && (event.modifiers & kModLeftButton)) {
                box_->ScrollerRelease(&event);
                leftHeld_ = rightHeld_ = 0;
                event.Claim();
            }
            break;
        default:
            break;
    }
}

// ---- KenoScrollButton ------------------------------------------------------------------------

KenoScrollButton::KenoScrollButton(KenoScrollBox* box, int step) : box_(box), step_(step) {}

void KenoScrollButton::DoClick() { box_->DoScroll(step_, 1); }

// ---- KenoScrollBox ---------------------------------------------------------------------------

KenoScrollBox::KenoScrollBox(int direction) : direction_(direction) {
    up_.Reset(new KenoScrollButton(this, 1));
    down_.Reset(new KenoScrollButton(this, 0));
    up_->SetRepeat(kRepeatDelay, kRepeatInterval);
    down_->SetRepeat(kRepeatDelay, kRepeatInterval);
    thumb_.Reset(new KenoScroller(this));
}

KenoScrollBox::~KenoScrollBox() {
    up_.Destroy();
    down_.Destroy();
    thumb_.Destroy();
}

void KenoScrollBox::SetViews(int up, int down, int thumb) {
    upView_ = up;
    downView_ = down;
    thumbView_ = thumb;
    if (up_) up_->SetView(up);
    if (down_) down_->SetView(down);
    if (thumb_) thumb_->SetView(thumb);
}

void KenoScrollBox::InitPart(zebView* part, int view, int defaultView) {
    if (!part) return;
    part->SetPlane(GetPlane());
    part->SetView(view != 0 ? view : defaultView);
    part->SetCel(0);
    part->Init();
}

void KenoScrollBox::Init() {
    SetOutlineColor(0, 0, 0);
    zebRect::Init();
    InitPart(up_.Get(), upView_, kDefaultUpView);
    InitPart(down_.Get(), downView_, kDefaultDownView);
    InitPart(thumb_.Get(), thumbView_, kDefaultThumbView);
    Disable();
}

void KenoScrollBox::Posn(int x, int y) {
    zebRect::Posn(x, y);
    LayOut();
}

void KenoScrollBox::SetSize(int width, int height) {
    zebRect::SetSize(width, height);
    LayOut();
}

void KenoScrollBox::LayOut() {
    KenoScrollButton* up = up_.Get();
    KenoScrollButton* down = down_.Get();
    KenoScroller* thumb = thumb_.Get();
    if (!up || !down || !thumb) return;
    const int x = GetX();
    const int y = GetY();
    up->Posn(x, y);
    int minimum = 0;
    int maximum = 0;
    if (Vertical()) {
        down->Posn(x, y + GetHeight() - down->GetHeight() + 1);
        thumb->Posn(x, y + up->GetHeight());
        minimum = thumb->GetY();
        maximum = down->GetY() - thumb->GetHeight();
    } else {
        down->Posn(x + GetWidth() - down->GetWidth() + 1, y);
        thumb->Posn(x + up->GetWidth(), y);
        minimum = thumb->GetX();
        maximum = down->GetX() - thumb->GetWidth();
    }
    // A track shorter than the thumb leaves it no travel rather than a
    // range that runs backwards.
    maximum = std::max(minimum, maximum);
    thumb->SetMinMax(minimum, maximum);
    travel_ = maximum - minimum;
}

void KenoScrollBox::SetPri(int priority) {
    zebRect::SetPri(priority);
    // The parts take their presses before the track.
    if (up_) up_->SetPri(priority + 1);
    if (down_) down_->SetPri(priority + 1);
    if (thumb_) thumb_->SetPri(priority + 1);
}

void KenoScrollBox::Show() {
    zebRect::Show();
    if (up_) up_->Show();
    if (down_) down_->Show();
    if (thumb_) {
        if (enabled_)
            thumb_->Show();
        else
            thumb_->Hide();
    }
}

void KenoScrollBox::Hide() {
    zebRect::Hide();
    if (up_) up_->Hide();
    if (down_) down_->Hide();
    if (thumb_) thumb_->Hide();
}

void KenoScrollBox::Enable() {
    enabled_ = 1;
    SetInnerColor(DEFAULT_DKGREY);
    if (thumb_) thumb_->Show();
    if (up_) up_->Enable();
    if (down_) down_->Enable();
}

void KenoScrollBox::Disable() {
    enabled_ = 0;
    SetInnerColor(DEFAULT_LTGREY);
    if (thumb_) thumb_->Hide();
    if (up_) up_->Disable();
    if (down_) down_->Disable();
}

void KenoScrollBox::SetScrollable() { SetInnerColor(DEFAULT_DKGREY); }

void KenoScrollBox::SetNonScrollable() { SetInnerColor(DEFAULT_LTGREY); }

int KenoScrollBox::GetNumHiddenItems() { return std::max(0, GetNumItems() - GetMaxVisibleItems()); }

void KenoScrollBox::HandleEvent(zebEvent& event) {
    if (event.IsClaimed() || !enabled_ || !OnMe(event)) return;
    if (event.type == kEventMouseDown) {
        if (event.modifiers & kModLeftButton) {
            event.Claim();
            Page(&event);
        } else if (event.modifiers & kModRightButton) {
            event.Claim();
        }
    } else if (event.type == kEventMouseUp && (event.modifiers & kModLeftButton)) {
        event.Claim();
    }
}

void KenoScrollBox::Page(zebEvent* event) {
    KenoScroller* thumb = thumb_.Get();
    if (!event || !thumb) return;
    const int visible = GetMaxVisibleItems();
    const int count = visible >= 1 ? visible : 1;
    const int pointer = Vertical() ? event->y : event->x;
    const int thumbAt = Vertical() ? thumb->GetY() : thumb->GetX();
    DoScroll(pointer < thumbAt ? 1 : 0, count);
}

void KenoScrollBox::DoScroll(int up, int count) {
    if (up == 1)
        selectedID = std::max(0, selectedID - count);
    else
        selectedID = std::min(selectedID + count, GetNumItems() - 1);
    if (!OSAssert(selectedID >= 0 && selectedID <= (GetNumItems() - 1))) {
        // No items at all: the list stays at its start.
        selectedID = std::max(0, std::min(selectedID, GetNumItems() - 1));
    }
    DoRefresh(selectedID);
}

void KenoScrollBox::DoRefresh(int first) {
    selectedID = first;
    SnapThumbnail(first);
}

void KenoScrollBox::SnapThumbnail(int first) {
    KenoScroller* thumb = thumb_.Get();
    if (!thumb) return;
    const int minimum = thumb->GetMin();
    const int hidden = GetNumHiddenItems();
    int position = minimum;
    if (first != 0 && first >= GetNumItems() - GetMaxVisibleItems())
        position = minimum + travel_;
    else if (hidden > 0)
        position = minimum + (first * travel_) / hidden;
    // An owner's first item out of range still leaves the thumb on its track.
    position = std::clamp(position, minimum, minimum + travel_);
    if (Vertical())
        thumb->Posn(thumb->GetX(), position);
    else
        thumb->Posn(position, thumb->GetY());
}

void KenoScrollBox::ScrollerRelease(zebEvent*) {
    KenoScroller* thumb = thumb_.Get();
    if (!thumb) return;
    const int offset = (Vertical() ? thumb->GetY() : thumb->GetX()) - thumb->GetMin();
    const int hidden = GetNumHiddenItems();
    int firstItem = 0;
    if (hidden != 0 && travel_ != 0) {
        const double q = offset / (static_cast<double>(travel_) / hidden);
        const double whole = std::floor(q);
        // Halves go up.
        firstItem = static_cast<int>(q - whole < 0.5 ? whole : std::ceil(q));
    }
    OSAssert(firstItem >= 0 && (!GetNumItems() || firstItem < GetNumItems()));
    DoRefresh(firstItem);
}
