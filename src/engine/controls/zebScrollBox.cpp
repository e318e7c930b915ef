/*
 * Shows a window of rows onto a longer list of items, with firstVisible_ as the state that ties
 * the parts together. The buttons and the page area change it through DoScroll, which then places
 * the thumb; dragging works the other way, and ComputeFirstVisibleItem derives it from the thumb's
 * position. A change by either path ends in DisplayItems, which fills or hides each row. The parts
 * may be deleted before the box, so each use tests for null. ParamInit has to run first, as it
 * gives the parts their plane, places and limits.
 */
#include "engine/controls/zebScrollBox.h"

#include <cmath>

#include "engine/core/zebPlane.h"
#include "platform/base/DebugLog.h"

// ---- parts ----------------------------------------------------------------------------

zebScrollButton::zebScrollButton(zebScrollBox* box, int direction) : box_(box), direction_(direction) {
    SetRepeat(zebScrollBox::kRepeatDelay, zebScrollBox::kRepeatInterval);
}

void zebScrollButton::DoClick() {
    // The direction doubles as DoScroll's back argument, where anything but zero moves toward the
    // start of the list.
    if (box_) box_->DoScroll(direction_, 1);
}

bool zebScrollRect::ShouldHandleEvent(zebEvent& event) {
    return box_ && box_->IsEnabled() && zebRect::ShouldHandleEvent(event);
}

void zebScrollRect::HandleLeftMouseDown(zebEvent& event) {
    HandledMouseDown(event);
    event.Claim();
    if (box_) box_->Page(event);
}

bool zebScrollThumb::ShouldHandleEvent(zebEvent& event) {
    return box_ && box_->IsEnabled() && zebProp::ShouldHandleEvent(event);
}

void zebScrollThumb::HandleLeftMouseDown(zebEvent& event) {
    HandledMouseDown(event);
    event.Claim();
    if (!box_) return;
    // Remembers where on the thumb the press landed, so that it does not jump to the pointer.
    // Pressed at y 65 with its top at 60, the offset is 5, and a move to 80 puts the top at 75.
    if (box_->IsHorizontal())
        xOffset_ = event.x - GetX();
    else
        yOffset_ = event.y - GetY();
}

void zebScrollThumb::HandleMouseMove(zebEvent& event) {
    if (!box_ || !IsMouseButtonDown()) return;
    int along = box_->IsHorizontal() ? event.x - xOffset_ : event.y - yOffset_;
    if (along > maximum_) along = maximum_;
    if (along < minimum_) along = minimum_;
    box_->SetThumbCoordinate(along);
    box_->ComputeFirstVisibleItem();  // the rows follow the thumb
    event.Claim();
}

void zebScrollThumb::HandleLeftMouseUp(zebEvent& event) {
    HandledMouseUp(event);
    event.Claim();
    if (!box_) return;
    // The order matters: the item is first worked out from where the thumb was dropped, then the
    // thumb is aligned to it. With a range of 100 and 4 hidden items, a drop at offset 40 gives
    // 1.6, rounds to item 2 and snaps to offset 50.
    box_->ComputeFirstVisibleItem();
    box_->PositionThumb(box_->GetFirstVisibleItem());  // snaps to the item now at the top
}

// ---- zebScrollBox -----------------------------------------------------------------------

zebScrollBox::zebScrollBox() {
    frame_.Reset(new zebProp);
    page_.Reset(new zebScrollRect(this));
    forward_.Reset(new zebScrollButton(this, zebScrollButton::kForward));
    back_.Reset(new zebScrollButton(this, zebScrollButton::kBack));
    thumb_.Reset(new zebScrollThumb(this));
}

zebScrollBox::~zebScrollBox() {
    // The parts point back to the box, so they go while its other members still exist.
    frame_.Destroy();
    page_.Destroy();
    forward_.Destroy();
    back_.Destroy();
    thumb_.Destroy();
}

void zebScrollBox::ParamInit(int frameView, int x, int y, int priority, int orientation, int forwardView,
                             int forwardX, int forwardY, int backView, int backX, int backY, int thumbView,
                             int thumbCross, int thumbMin, int thumbMax, int pageX, int pageY, int pageWidth,
                             int pageHeight, int id) {
    Init();
    // The base versions are called by name because the overrides would also move and restack the
    // parts, which are placed one by one below.
    zebFeature::Posn(x, y);
    zebFeature::SetPri(priority);
    id_ = id;
    orientation_ = orientation;
    if (zebProp* frame = GetFrame()) {
        // Without a frame view the frame draws nothing and stays hidden,
        // but still marks where the box is.
        frame->SetPlane(plane_);
        frame->ParamInit(frameView, x, y, priority, -1);
        if (frameView == 0) frame->Hide();
    }
    if (zebScrollRect* page = GetPageRect()) {
        page->SetPlane(plane_);
        page->ParamInit(pageWidth, pageHeight, x + pageX, y + pageY, priority + 1, -1);
    }
    if (zebScrollButton* forward = GetForwardButton()) {
        forward->SetPlane(plane_);
        forward->ParamInit(forwardView, x + forwardX, y + forwardY, priority + 2, -1);
    }
    if (zebScrollButton* back = GetBackButton()) {
        back->SetPlane(plane_);
        back->ParamInit(backView, x + backX, y + backY, priority + 2, -1);
    }
    if (zebScrollThumb* thumb = GetThumb()) {
        thumb->SetPlane(plane_);
        if (IsHorizontal()) {
            // The limits are plane coordinates, not offsets from the box, which is why Posn has to
            // shift them later.
            thumb->SetMinMax(x + thumbMin, x + thumbMax);
            thumb->ParamInit(thumbView, x + thumbMin, y + thumbCross, priority + 3, -1);
        } else {
            thumb->SetMinMax(y + thumbMin, y + thumbMax);
            thumb->ParamInit(thumbView, x + thumbCross, y + thumbMin, priority + 3, -1);
        }
    }
}

int zebScrollBox::GetX() {
    zebProp* frame = GetFrame();
    return frame ? frame->GetX() : rect_.left;
}

int zebScrollBox::GetY() {
    zebProp* frame = GetFrame();
    return frame ? frame->GetY() : rect_.top;
}

bool zebScrollBox::OnMeXY(int x, int y) {
    zebProp* frame = GetFrame();
    return frame && frame->OnMeXY(x, y);
}

void zebScrollBox::Posn(int x, int y) {
    // The shift is taken before anything moves, since GetX and GetY read the frame, which is
    // itself moved below.
    const int dx = x - GetX();
    const int dy = y - GetY();
    zebFeature::Posn(x, y);
    auto move = [dx, dy](zebFeature* f) {
        if (f) f->Posn(f->GetX() + dx, f->GetY() + dy);
    };
    move(GetFrame());
    move(GetPageRect());
    move(GetForwardButton());
    move(GetBackButton());
    if (zebScrollThumb* thumb = GetThumb()) {
        const int d = IsHorizontal() ? dx : dy;
        // Only the shift along the scroll direction affects the limits. Without this the next drag
        // would clamp the thumb to the old place of the box.
        thumb->SetMinMax(thumb->GetMin() + d, thumb->GetMax() + d);
        move(thumb);
    }
}

void zebScrollBox::Show() {
    zebFeature::Show();
    if (zebProp* frame = GetFrame()) frame->Show();
    if (zebScrollRect* page = GetPageRect()) page->Show();
    if (zebScrollButton* forward = GetForwardButton()) forward->Show();
    if (zebScrollButton* back = GetBackButton()) back->Show();
    if (zebScrollThumb* thumb = GetThumb()) thumb->Show();
    // Comes last because it decides again about the thumb shown just above, hiding it when the
    // items fit into the rows.
    DisplayItems();
}

void zebScrollBox::Hide() {
    zebFeature::Hide();
    if (zebProp* frame = GetFrame()) frame->Hide();
    if (zebScrollRect* page = GetPageRect()) page->Hide();
    if (zebScrollButton* forward = GetForwardButton()) forward->Hide();
    if (zebScrollButton* back = GetBackButton()) back->Hide();
    if (zebScrollThumb* thumb = GetThumb()) thumb->Hide();
}

void zebScrollBox::SetPri(int priority) {
    zebFeature::SetPri(priority);
    if (zebProp* frame = GetFrame()) frame->SetPri(priority);
    if (zebScrollRect* page = GetPageRect()) page->SetPri(priority + 1);
    if (zebScrollButton* forward = GetForwardButton()) forward->SetPri(priority + 2);
    if (zebScrollButton* back = GetBackButton()) back->SetPri(priority + 2);
    if (zebScrollThumb* thumb = GetThumb()) thumb->SetPri(priority + 3);
}

void zebScrollBox::Enable() {
    enabled_ = 1;
    if (zebScrollThumb* thumb = GetThumb()) thumb->Show();
    if (zebScrollButton* forward = GetForwardButton()) forward->Enable();
    if (zebScrollButton* back = GetBackButton()) back->Enable();
}

void zebScrollBox::Disable() {
    enabled_ = 0;
    if (zebScrollThumb* thumb = GetThumb()) thumb->Hide();
    if (zebScrollButton* forward = GetForwardButton()) forward->Disable();
    if (zebScrollButton* back = GetBackButton()) back->Disable();
}

int zebScrollBox::GetNumHiddenItems() {
    const int hidden = GetNumItems() - GetMaxVisibleItems();
    return hidden > 0 ? hidden : 0;
}

int zebScrollBox::GetThumbRange() {
    zebScrollThumb* thumb = GetThumb();
    return thumb ? thumb->GetMax() - thumb->GetMin() : 0;
}

int zebScrollBox::ThumbCoordinate() {
    zebScrollThumb* thumb = GetThumb();
    if (!thumb) return 0;
    return IsHorizontal() ? thumb->GetX() : thumb->GetY();
}

void zebScrollBox::SetThumbCoordinate(int coordinate) {
    zebScrollThumb* thumb = GetThumb();
    if (!thumb) return;
    if (IsHorizontal())
        thumb->SetX(coordinate);
    else
        thumb->SetY(coordinate);
}

void zebScrollBox::PositionThumb(int first) {
    zebScrollThumb* thumb = GetThumb();
    if (!thumb) return;
    const int items = GetNumItems();
    const int rows = GetMaxVisibleItems();
    const int hidden = GetNumHiddenItems();
    const int range = GetThumbRange();
    int p = thumb->GetMin();
    // The last page goes straight to the end of the range, free of rounding; the rest is
    // proportional. With 20 items, 5 rows and a range of 120, 15 items are hidden: item 5 lands at
    // offset 40, and item 15 or later at 120. The product is formed in long long so that a long
    // list cannot overflow it.
    if (first != 0 && first >= items - rows)
        p = thumb->GetMin() + range;
    else if (hidden > 0)
        p = thumb->GetMin() + static_cast<int>(static_cast<long long>(first) * range / hidden);
    SetThumbCoordinate(p);
}

void zebScrollBox::ComputeFirstVisibleItem() {
    zebScrollThumb* thumb = GetThumb();
    const int offset = thumb ? ThumbCoordinate() - thumb->GetMin() : 0;
    const int items = GetNumItems();
    const int hidden = GetNumHiddenItems();
    const int range = GetThumbRange();
    // The list may have shrunk since the last call; a first item past its end starts over at the
    // top.
    if (firstVisible_ >= items) firstVisible_ = 0;
    if (hidden > 0) {
        if (range <= 0) {
            // A thumb with nowhere to go stands for the top of the list.
            firstVisible_ = 0;
        } else {
            // Divides the offset by the pixels per hidden item and rounds to the nearest, halves
            // upward. With a range of 120 and 15 hidden items one step is 8 pixels: offset 35
            // gives 4.375 and item 4, offset 36 gives 4.5 and item 5.
            const double q = offset / (static_cast<double>(range) / hidden);
            int first = static_cast<int>(std::fmod(q, 1.0) < 0.5 ? std::floor(q) : std::ceil(q));
            if (first < 0) first = 0;
            if (first > hidden) first = hidden;
            firstVisible_ = first;
        }
    }
    DisplayItems();
}

void zebScrollBox::DoScroll(int back, int n) {
    const int items = GetNumItems();
    const int rows = GetMaxVisibleItems();
    if (GetNumHiddenItems() == 0 && !NotShowingAllItemsWhenWeCan()) return;
    int first = firstVisible_;
    // Both directions stop at the ends. With 20 items and 5 rows, going on by 4 from item 10 gives
    // 14, but from item 13 it would pass the end and stops at 15, the last full page. Going back
    // by 4 from item 3 stops at 0.
    if (back != 0) {
        first = first - n > 0 ? first - n : 0;
    } else if (first + n + rows - 1 >= items) {
        first = items - rows;
    } else {
        first += n;
    }
    // At either end nothing changes, so the thumb and rows are left alone.
    if (first == firstVisible_) return;
    firstVisible_ = first;
    if (firstVisible_ < 0 || firstVisible_ > items - 1)
        OSAssertNamed("firstVisibleItem >= 0 && firstVisibleItem <= (GetNumItems() - 1)");
    PositionThumb(firstVisible_);
    DisplayItems();
}

void zebScrollBox::Page(zebEvent& event) {
    const int rows = GetMaxVisibleItems();
    // One row stays in view as a link between pages: 5 rows move by 4, so the bottom row becomes
    // the top one. A single row still has to move by 1.
    const int page = rows > 1 ? rows - 1 : 1;
    const int at = IsHorizontal() ? event.x : event.y;
    DoScroll(at < ThumbCoordinate() ? 1 : 0, page);
}

bool zebScrollBox::ItemIsVisible(int index) {
    return firstVisible_ <= index && index < firstVisible_ + GetMaxVisibleItems();
}

void zebScrollBox::MakeItemVisible(int index) {
    const int rows = GetMaxVisibleItems();
    if (firstVisible_ <= index && index < firstVisible_ + rows) return;
    if (index > firstVisible_) {
        const int d = index - firstVisible_;
        // One more than the items left below the window, enough for DoScroll to stop at the last
        // page. With 20 items, 5 rows and the top at 0 this is 16: item 7 scrolls by 7 and becomes
        // the top row, while item 18 scrolls by 16 and the top stops at 15.
        const int rest = GetNumItems() - (firstVisible_ + rows) + 1;
        DoScroll(0, d < rest ? d : rest);
    } else {
        DoScroll(1, firstVisible_ - index);
    }
}

void zebScrollBox::SelectItem(int index, bool makeVisible) {
    // Selecting the same item again is no change, so the plane gets no second report.
    if (index == selected_) return;
    selected_ = index;
    if (index < 0) return;
    if (makeVisible && !ItemIsVisible(index)) {
        PositionThumb(index);
        MakeItemVisible(index);
        ComputeFirstVisibleItem();
    }
    DisplayItems();
    // Reported last, when the selection is stored and the rows are drawn, so a handler that asks
    // the box sees the new state.
    ItemSelected();
}

void zebScrollBox::UnselectAll() {
    selected_ = -1;
    DisplayItems();
}

void zebScrollBox::ItemSelected() {
    if (plane_) plane_->SelectionChanged(id_);
}

void zebScrollBox::DisplayItems() {
    const int rows = GetMaxVisibleItems();
    if (rows == 0) return;
    const int items = GetNumItems();
    zebScrollButton* forward = GetForwardButton();
    zebScrollButton* back = GetBackButton();
    zebScrollThumb* thumb = GetThumb();
    if (items > rows) {
        if (forward) forward->Enable();
        if (back) back->Enable();
        if (thumb) thumb->Show();
    } else {
        if (forward) forward->Disable();
        if (back) back->Disable();
        if (thumb) thumb->Hide();
    }
    // Every row is visited so that rows past the end lose their old content: with 3 items in 5
    // rows, the last two are hidden.
    for (int r = 0; r < rows; ++r) {
        const int index = firstVisible_ + r;
        if (index < items)
            DisplayItem(index, r);
        else
            HideItem(r);
    }
}
