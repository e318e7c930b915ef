#pragma once
// The program's window: the host half of VWindow. On the game thread it
// pumps the input queue into the engine's entry points, copies repainted
// rectangles of the frame buffer into the present buffer for the render
// thread, and switches between a window and full screen through the window
// controller, keeping the user's choice in the ini key "FullScreen". With
// no display (headless) the same window keeps its picture in memory.

#include <vector>

#include "platform/app/EventEntry.h"
#include "platform/app/RenderThread.h"
#include "platform/app/ScreenState.h"
#include "platform/app/VWindow.h"

class FramePresenter;

class Window : public VWindow {
public:
    Window();
    ~Window() override;

    void MakeWindow(int width, int height) override;
    void Erase(sRECT&) override {}
    void CopyToScreen(sRECT& r) override;
    void GoFullScreen() override;
    // `save`: the switch is the user's choice and is stored; otherwise it
    // is temporary and the next activation returns to full screen.
    void GoWindowed(bool save) override;
    void ToggleFullScreen() override;
    bool CanToggleFullScreen() override { return true; }
    bool InFullScreen() override;

    // Empties the input queue into the engine, then passes a suspension point.
    void processEvents();

    // The entry the pump took last; its modifiers are the ones the engine's
    // modifier queries answer with.
    const EventEntry& LastEvent() const { return lastEvent_; }
    const ScreenState& RequestedState() const { return requested_; }
    // The picture as the render thread sees it (tests).
    PresentBuffer& GetPresentBuffer() { return present_; }
    bool PresenterStarted() const { return presenter_ != nullptr; }

protected:
    // Rectangles presented during a pass wait, and reach the render thread
    // together when it ends: it never shows half a pass.
    void PresentPassStarts() override;
    void PresentPassEnds() override;

private:
    // Copies the rectangles into the present buffer and marks it ready, once.
    void Publish(const std::vector<sRECT>& rects);
    void Dispatch(const EventEntry& entry);
    void RequestRedraw();
    void StoreFullScreenChoice(bool on);

    ScreenState requested_;
    EventEntry lastEvent_;
    PresentBuffer present_;
    FramePresenter* presenter_ = nullptr;  // the render thread, once started
    int passDepth_ = 0;
    std::vector<sRECT> passRects_;
};

// The first window made, while it exists.
extern Window* gWind;

// The application's event pump: the window's processEvents, or without a
// window only the suspension point.
void MainEvent();
