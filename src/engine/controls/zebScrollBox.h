#pragma once
// A scrolling frame for a column (or row) of items longer than the space
// shown: a frame view, an invisible trough that pages on a click, a
// forward and a back button that repeat while held, and a draggable thumb.
// It keeps the selected item and the first visible one, maps the thumb's
// position to the first visible item and back, and leaves the items
// themselves to a subclass.

#include <cstdint>

#include "engine/controls/zebButton.h"
#include "engine/controls/zebPlaneControlsPart.h"
#include "engine/core/zebRect.h"
#include "engine/core/zebView.h"

class zebScrollBox;

class zebScrollThumb : public zebProp {
public:
    explicit zebScrollThumb(zebScrollBox* box) : box_(box) {}

    bool ShouldHandleEvent(zebEvent& event) override;
    void HandleLeftMouseDown(zebEvent& event) override;
    void HandleLeftMouseUp(zebEvent& event) override;
    void HandleMouseMove(zebEvent& event) override;

    void SetMinMax(int minimum, int maximum) {
        minimum_ = minimum;
        maximum_ = maximum;
    }
    int GetMin() const { return minimum_; }
    int GetMax() const { return maximum_; }

private:
    zebScrollBox* box_;
    int32_t minimum_ = 0;
    int32_t maximum_ = 0;
};

// The trough: a click before or after the thumb pages.
class zebScrollRect : public zebRect {
public:
    explicit zebScrollRect(zebScrollBox* box) : box_(box) {}

    bool ShouldHandleEvent(zebEvent& event) override;
    void HandleLeftMouseDown(zebEvent& event) override;

private:
    zebScrollBox* box_;
};

class zebScrollButton : public zebButton {
public:
    enum Direction { kForward = 0, kBack = 1 };

    zebScrollButton(zebScrollBox* box, int direction);
    // Scrolls one item; the press is not reported to the plane.
    void DoClick() override;

private:
    zebScrollBox* box_;
    int32_t direction_;
};

class zebScrollBox : public zebFeature {
public:
    static constexpr int kRepeatDelay = 20;
    static constexpr int kRepeatInterval = 10;

    zebScrollBox();
    ~zebScrollBox() override;

    // Moves every part, and the thumb's range, by the same offset.
    void Posn(int x, int y) override;
    int GetX() override;
    int GetY() override;
    void SetPri(int priority) override;
    void Hide() override;
    void Show() override;
    bool OnMeXY(int x, int y) override;
    virtual void Enable();
    virtual void Disable();
    virtual int GetNumItems() { return 0; }
    virtual int GetMaxVisibleItems() { return 0; }
    virtual void SelectItem(int index, bool makeVisible);
    virtual void UnselectAll();
    virtual void ItemSelected();
    virtual bool NotShowingAllItemsWhenWeCan() { return false; }
    virtual void DisplayItems();
    virtual void DisplayItem(int, int) {}
    virtual void HideItem(int) {}
    // Towards the start (back not 0) or the end, by n items.
    virtual void DoScroll(int back, int n);

    void ParamInit(int frameView, int x, int y, int priority, int orientation, int forwardView, int forwardX,
                   int forwardY, int backView, int backX, int backY, int thumbView, int thumbCross, int thumbMin,
                   int thumbMax, int pageX, int pageY, int pageWidth, int pageHeight, int id);
    int GetSelectedItem() const { return selected_; }
    int GetFirstVisibleItem() const { return firstVisible_; }
    bool IsHorizontal() const { return orientation_ == 1; }
    bool IsEnabled() const { return enabled_ != 0; }
    int GetNumHiddenItems();
    int GetThumbRange();
    void PositionThumb(int first);
    void ComputeFirstVisibleItem();
    // A click at the event's point pages towards it.
    void Page(zebEvent& event);
    void MakeItemVisible(int index);
    bool ItemIsVisible(int index);
    bool SelectedItemIsVisible() { return ItemIsVisible(selected_); }

    zebProp* GetFrame() const { return frame_.Get(); }
    zebScrollRect* GetPageRect() const { return page_.Get(); }
    zebScrollButton* GetForwardButton() const { return forward_.Get(); }
    zebScrollButton* GetBackButton() const { return back_.Get(); }
    zebScrollThumb* GetThumb() const { return thumb_.Get(); }
    // The thumb's coordinate along the axis.
    int ThumbCoordinate();
    void SetThumbCoordinate(int coordinate);

protected:
    zebOwnedPart<zebProp> frame_;
    zebOwnedPart<zebScrollRect> page_;
    zebOwnedPart<zebScrollButton> forward_;
    zebOwnedPart<zebScrollButton> back_;
    zebOwnedPart<zebScrollThumb> thumb_;
    int32_t orientation_ = 1;
    int32_t enabled_ = 1;
    int32_t selected_ = -1;
    int32_t firstVisible_ = 0;
};
