#pragma once
// The scroll bar of the casino's item lists: a track with an arrow at each
// end and a draggable thumb between them. It keeps the index of the first
// visible item and nothing else; a subclass gives the item count and how
// many items show at once, and redraws its rows in DoRefresh.

#include <cstdint>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebPlaneControlsPart.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebView.h"

class KenoScrollBox;

// The draggable thumb.
class KenoScroller : public zebActor {
public:
    explicit KenoScroller(KenoScrollBox* box);
    ~KenoScroller() override = default;

    void HandleEvent(zebEvent& event) override;

    void SetMinMax(int minimum, int maximum) {
        minimum_ = minimum;
        maximum_ = maximum;
    }
    int GetMin() const { return minimum_; }
    int GetMax() const { return maximum_; }

private:
    // The thumb's coordinate along the box's direction, and the event's.
    int Along();
    int Along(const zebEvent& event);
    void MoveAlong(int position);

    KenoScrollBox* box_;
    int32_t grabX_ = 0;
    int32_t grabY_ = 0;
    int32_t minimum_ = 0;
    int32_t maximum_ = 0;
};

// An arrow: a click (or a held repeat) moves the list one item.
class KenoScrollButton : public zebButton {
public:
    // step: 1 toward the first item, 0 toward the last.
    KenoScrollButton(KenoScrollBox* box, int step);
    ~KenoScrollButton() override = default;

    void DoClick() override;

private:
    KenoScrollBox* box_;
    int32_t step_;
};

class KenoScrollBox : public zebRect {
public:
    static constexpr int kDefaultUpView = 3200203;
    static constexpr int kDefaultDownView = 3200204;
    static constexpr int kDefaultThumbView = 3200207;
    static constexpr int kRepeatDelay = 20;
    static constexpr int kRepeatInterval = 10;

    // direction: 0 vertical, anything else horizontal.
    explicit KenoScrollBox(int direction);
    ~KenoScrollBox() override;

    virtual int GetNumItems() { return 0; }
    virtual int GetMaxVisibleItems() { return 0; }
    // up 1: toward the first item; anything else: toward the last.
    virtual void DoScroll(int up, int count);
    // A subclass calls this first, then draws its rows from `first`.
    virtual void DoRefresh(int first);

    void HandleEvent(zebEvent& event) override;
    void Init() override;
    void Posn(int x, int y) override;
    void SetPri(int priority) override;
    void Hide() override;
    void Show() override;
    void SetSize(int width, int height) override;

    void SetViews(int up, int down, int thumb);
    void Enable();
    void Disable();
    void SetScrollable();
    void SetNonScrollable();
    int GetNumHiddenItems();
    int GetSelectedID() const { return selectedID; }
    int GetDirection() const { return direction_; }
    bool IsEnabled() const { return enabled_ != 0; }
    int GetTravel() const { return travel_; }

    void Page(zebEvent* event);
    void SnapThumbnail(int first);
    void ScrollerRelease(zebEvent* event);

    KenoScrollButton* GetUpArrow() const { return up_.Get(); }
    KenoScrollButton* GetDownArrow() const { return down_.Get(); }
    KenoScroller* GetThumb() const { return thumb_.Get(); }

protected:
    bool Vertical() const { return direction_ == 0; }
    void LayOut();
    void InitPart(zebView* part, int view, int defaultView);

    zebOwnedPart<KenoScrollButton> up_;
    zebOwnedPart<KenoScrollButton> down_;
    zebOwnedPart<KenoScroller> thumb_;
    int32_t direction_;
    int32_t enabled_ = 1;
    int32_t travel_ = 0;
    int32_t selectedID = 0;
    int32_t upView_ = 0;
    int32_t downView_ = 0;
    int32_t thumbView_ = 0;
};
