#pragma once
// The portable half of the application window: the offscreen frame buffer the
// engine draws the whole scene into, and the list of rectangles waiting to be
// repainted. Paint queues and merges them; TruePaintDirty repaints each one
// offscreen (through the engine's handler) and hands it to the screen. The
// host window implements the pure operations (presenting, full screen).

#include <cstddef>
#include <cstdint>

#include "platform/base/Geometry.h"
#include "platform/base/Object.h"

class FrameBuffer;
class VWindow;

// One queued rectangle. Nodes come from a pool of 32-node blocks that is
// never given back, so queueing allocates once per 32 nodes in steady use.
class VWindowRECT : public Object {
public:
    explicit VWindowRECT(const sRECT& r) : rect(r) {}

    static void* operator new(size_t size);
    static void operator delete(void* p, size_t size);

    bool Equal(const VWindowRECT& o) const { return rect == o.rect; }
    bool TestSect(const VWindowRECT& o) const {
        return rect.left < o.rect.right && rect.right > o.rect.left && rect.top < o.rect.bottom &&
               rect.bottom > o.rect.top;
    }
    bool Encloses(int x, int y) const { return rect.left <= x && x < rect.right && rect.top <= y && y < rect.bottom; }
    bool Encloses(const VWindowRECT& o) const {
        return rect.left <= o.rect.left && rect.top <= o.rect.top && rect.right >= o.rect.right &&
               rect.bottom >= o.rect.bottom;
    }
    bool EnclosedBy(const VWindowRECT& o) const { return o.Encloses(*this); }

    // Pool inspection (tests): 32-node blocks allocated so far.
    static int BlocksAllocated();

    sRECT rect;
};

// Repaints one rectangle (window coordinates) of a window's frame buffer;
// the engine installs its plane compositor here.
using OffscreenUpdateHandler = void (*)(VWindow* window, sRECT& r);
void SetOffscreenUpdateHandler(OffscreenUpdateHandler handler);

class VWindow : public Object {
public:
    static constexpr int kCollapseCount = 30;  // more queued rectangles become one full repaint

    VWindow();
    ~VWindow() override;
    VWindow(const VWindow&) = delete;
    VWindow& operator=(const VWindow&) = delete;

    // Sizes the client area and makes a new all-zero frame buffer; nothing
    // when the size is unchanged (the picture stays).
    virtual void MakeWindow(int width, int height);
    virtual void Show() { shown_ = 1; }
    virtual void Hide() { shown_ = 0; }
    virtual void Erase(sRECT& r) = 0;
    // Queues r for repainting and merges the queue. Ignored when r is empty
    // or the window is hidden.
    virtual void Paint(sRECT& r);
    // Makes r of the frame buffer visible.
    virtual void CopyToScreen(sRECT& r) = 0;
    virtual void SetTitle(const char* title);
    virtual void GoFullScreen() = 0;
    virtual void GoWindowed(bool force) = 0;
    virtual void ToggleFullScreen() = 0;
    virtual bool CanToggleFullScreen() = 0;
    virtual bool InFullScreen() = 0;
    virtual void DestroyWindow() {}
    virtual int GetMinimumWindowWidth() { return ActiveWidth(); }
    virtual int GetMinimumWindowHeight() { return ActiveHeight(); }

    // Queues without merging, under the same conditions as Paint.
    void AddRectToUpdateList(sRECT& r);
    // Repaints and presents every queued rectangle, first come first; 0.
    int TruePaintDirty();
    // TruePaintDirty, then presents r (when enabled) without repainting it.
    void TruePaint(sRECT& r);
    void ForceUpdate();
    void PaintAll();
    // Drops every queued rectangle unpainted.
    void UnPaintAll();
    // Repaints r (clipped to the client area) into the frame buffer.
    void OffscreenUpdate(sRECT& r);
    void OffscreenErase(sRECT&) {}

    int WindowWidth() const { return static_cast<int16_t>(windowRect_.right - windowRect_.left); }
    int WindowHeight() const { return static_cast<int16_t>(windowRect_.bottom - windowRect_.top); }
    int ClientWidth() const { return static_cast<int16_t>(clientRect_.right - clientRect_.left); }
    int ClientHeight() const { return static_cast<int16_t>(clientRect_.bottom - clientRect_.top); }
    int ActiveWidth() const { return static_cast<int16_t>(activeRect_.right - activeRect_.left); }
    int ActiveHeight() const { return static_cast<int16_t>(activeRect_.bottom - activeRect_.top); }
    const sRECT& GetActiveRect() const { return activeRect_; }
    const sRECT& GetClientRect() const { return clientRect_; }

    bool IsHidden() const { return shown_ == 0; }
    bool IsNotHidden() const { return shown_ != 0; }
    void Enable() { enabled_ = 1; }
    void Disable() { enabled_ = 0; }
    bool IsEnabled() const { return enabled_ != 0; }
    const char* GetTitle() const { return title_; }

    void SetKeepUpWithDisplayChanges(bool on) { keepUpWithDisplayChanges_ = on; }
    void SetTrackMouseMovesWhenInactive(bool on) { trackMouseMovesWhenInactive_ = on; }
    void SetTrackCDEjection(bool on) { trackCDEjection_ = on; }
    void SetCloseOnCDEjection(bool on) { closeOnCDEjection_ = on; }
    void SetLockDownWindowedMode(bool on) { lockDownWindowedMode_ = on; }

    FrameBuffer* GetFrameBuffer() const { return frameBuffer_; }

    // Writes the frame buffer as the first free "<folder>/screenshotNNN.tga"
    // (folder "screenshots" when null); false when nothing was written.
    bool saveScreenshot(const char* folder);

    // The queued rectangles, in order (tests and tools).
    int UpdateListSize() const { return updateList_.Size(); }
    sRECT UpdateListRect(int i) const;

protected:
    // TruePaintDirty brackets the presentations of one pass with these, so a
    // host can show the pass as a whole instead of rectangle by rectangle.
    virtual void PresentPassStarts() {}
    virtual void PresentPassEnds() {}

    sRECT windowRect_;
    sRECT clientRect_;
    sRECT activeRect_;
    FrameBuffer* frameBuffer_ = nullptr;

private:
    void MergeUpdateList();
    void HatchDirtyRect(const sRECT& r);

    int32_t keepUpWithDisplayChanges_ = 1;
    int32_t trackMouseMovesWhenInactive_ = 0;
    int32_t trackCDEjection_ = 1;
    int32_t closeOnCDEjection_ = 0;
    int32_t lockDownWindowedMode_ = 0;
    List updateList_;
    int32_t shown_ = 0;
    char* title_ = nullptr;
    int32_t enabled_ = 1;
};

// Line spacing of the next ShowDirtyRects hatch (tests).
void ResetDirtyRectHatchForTests();
int LastDirtyRectHatchStep();
