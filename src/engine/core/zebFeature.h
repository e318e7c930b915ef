/*
 * Declares the base class of whatever a plane shows: virtual hooks over shared state. An event
 * enters at HandleEvent, passes ShouldHandleEvent and its per-button checks, and ends in one of
 * the Handle methods, which subclasses override. Repaint requests go to plane_ and are dropped
 * while there is none. Init must run before the feature takes part in a cast, and the Lifetime
 * watch lets callers notice a deletion in the middle of a call.
 */
#pragma once
// A feature is anything shown in a plane: an integer rectangle in plane
// coordinates with a priority (higher draws on top and gets events first),
// an identifier, a hidden flag and a magnification. Features wait on
// unInitedFeatures from construction until Init puts them in their plane's
// cast; a room change deletes whatever never got there.

#include <cstdint>

#include "engine/core/zebEvent.h"
#include "engine/core/zebLifetime.h"
#include "engine/core/zebObject.h"
#include "platform/base/Geometry.h"

class zebPlane;
class VPrintJob;

class zebFeature : public zebObject {
public:
    static constexpr int kParkedX = 10000;  // x at or above this is parked off screen

    zebFeature();
    ~zebFeature() override;
    zebFeature(const zebFeature&) = delete;
    zebFeature& operator=(const zebFeature&) = delete;

    virtual bool ShouldHandleEvent(zebEvent& event);
    // An override that does not call HandledMouseDown leaves leftHeld_ clear, and
    // ShouldHandleEvent then turns down the matching release.
    virtual void HandleLeftMouseDown(zebEvent& event) { HandledMouseDown(event); }
    virtual void HandleRightMouseDown(zebEvent& event) { HandledMouseDown(event); }
    virtual void HandleLeftMouseUp(zebEvent& event) { HandledMouseUp(event); }
    virtual void HandleRightMouseUp(zebEvent& event) { HandledMouseUp(event); }
    virtual void HandleMouseMove(zebEvent&) {}
    virtual void HandleKeyPress(zebEvent&) {}
    virtual void HandleMouseWheel(zebEvent&) {}
    virtual void HandleDefaultEvent(zebEvent&) {}
    // Vetoes for subclasses, asked only after the hidden and claimed tests, and for presses the
    // hit test, have passed.
    virtual bool ShouldHandleLeftMouseDown(zebEvent&) { return true; }
    virtual bool ShouldHandleRightMouseDown(zebEvent&) { return true; }
    virtual bool ShouldHandleLeftMouseUp(zebEvent&) { return true; }
    virtual bool ShouldHandleRightMouseUp(zebEvent&) { return true; }
    virtual bool ShouldHandleKeyPress(zebEvent&) { return true; }
    virtual void HandleEvent(zebEvent& event);
    virtual void Init();
    virtual void Posn(int x, int y);
    // Goes through the virtual Posn, as SetY does, so a subclass that overrides Posn sees these
    // moves as well.
    virtual void SetX(int x) { Posn(x, GetY()); }
    virtual int GetX() { return rect_.left; }
    virtual void SetY(int y) { Posn(GetX(), y); }
    virtual int GetY() { return rect_.top; }
    virtual void SetXOffset(int x) { xOffset_ = x; }
    virtual int GetXOffset() { return xOffset_; }
    virtual void SetYOffset(int y) { yOffset_ = y; }
    virtual int GetYOffset() { return yOffset_; }
    virtual sPOINT GetCenterPoint();
    virtual void SetPri(int priority);
    // Hide and Show only flip the flag; the caller must ask for the repaint.
    virtual void Hide() { hidden_ = 1; }
    virtual void Show() { hidden_ = 0; }
    virtual void SetSize(int width, int height);
    virtual void SetMagnification(int m);
    virtual bool OnMeXY(int x, int y);
    virtual bool OnMe(zebEvent& event) { return OnMeXY(event.x, event.y); }
    virtual void CenterInPlane(int dx, int dy);
    virtual void CenterOverFeature(zebFeature* other);
    virtual void HideOffScreen();
    virtual void ShowOnScreen();
    virtual void ChangePlane(zebPlane* plane);
    // Draws the part of the feature inside clip (plane coordinates).
    virtual void Render(sRECT& clip) {}
    virtual void Print(VPrintJob*, sRECT*, int, int, sRECT*) {}
    virtual void SimulatePrint(VPrintJob*, sRECT*, int, int, sRECT*) {}
    virtual bool IsMouseButtonDown() { return leftHeld_ || rightHeld_; }
    // Overriding this in a subclass hides the sRECT overload there, unless a using declaration
    // brings it back.
    virtual void MarkAsUpdated() { MarkAsUpdated(rect_); }

    int GetID() const { return id_; }
    void SetID(int id) { id_ = id; }
    bool IsHidden() const { return hidden_ != 0; }
    bool IsNotHidden() const { return hidden_ == 0; }
    bool IsVisible() const { return hidden_ == 0; }
    void ShowHide(bool show) {
        if (show)
            Show();
        else
            Hide();
    }
    // Moves the right edge only and asks for no repaint: with left at 100, a width of 30 puts
    // right at 130.
    void SetWidth(int w) { rect_.right = rect_.left + w; }
    void SetHeight(int h) { rect_.bottom = rect_.top + h; }
    int GetWidth() const { return rect_.right - rect_.left; }
    int GetHeight() const { return rect_.bottom - rect_.top; }
    int GetPri() const { return priority_; }
    int GetMagnification() const { return magnification_; }
    bool IsSuspended() const { return suspended_ != 0; }
    void Suspend(bool on) { suspended_ = on; }
    bool IsInitialised() const { return initialised_ != 0; }
    zebPlane* GetPlane() const { return plane_; }
    // Stores the pointer and leaves the casts alone, so it suits a feature before Init, which then
    // joins this plane. ChangePlane also moves the feature between casts.
    void SetPlane(zebPlane* plane) { plane_ = plane; }
    const sRECT& GetRect() const { return rect_; }
    bool IsDraggable() const { return draggable_ != 0; }
    void SetDraggable(bool on) { draggable_ = on; }
    bool IsLeftHeld() const { return leftHeld_ != 0; }
    bool IsRightHeld() const { return rightHeld_ != 0; }

    void ParamInit(int x, int y, int priority, int id);
    void HandledMouseDown(zebEvent& event);
    void HandledMouseUp(zebEvent& event);
    void HandledMouseMove(zebEvent& event);
    // Asks the plane to repaint r, scaled by the magnification.
    void MarkAsUpdated(const sRECT& r);

    zebWatched& Lifetime() { return lifetime_; }

protected:
    // Not owned: the destructor only takes the feature out of its cast.
    zebPlane* plane_ = nullptr;
    int32_t leftHeld_ = 0;
    int32_t rightHeld_ = 0;
    int32_t draggable_ = 0;
    int32_t id_ = -1;
    sRECT rect_;
    int32_t priority_ = 0;
    // Features start hidden, so Init asks for a repaint only if Show came first.
    int32_t hidden_ = 1;
    // Set by Init even when no plane was found; ChangePlane joins a cast only once this is set.
    int32_t initialised_ = 0;
    // Pointer position less the top left corner, taken afresh at each left press on a draggable
    // feature.
    int32_t xOffset_ = 0;
    int32_t yOffset_ = 0;
    // Values of 1 and below leave the repaint area unscaled.
    int32_t magnification_ = 1;
    int32_t suspended_ = 0;

private:
    // Destroyed after the destructor's body has run, so a watch still reads alive while the
    // feature is leaving its cast.
    zebWatched lifetime_;
};

// Every feature constructed and not yet initialised.
extern zebList unInitedFeatures;
