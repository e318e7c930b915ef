#pragma once
// A window with no display: its frame buffer stays in memory. The engine
// runs against it exactly as against the real one; presenting only records
// what would have been shown, so tests and a headless run can read the
// picture back.

#include "platform/app/VWindow.h"

class HeadlessWindow : public VWindow {
public:
    HeadlessWindow() = default;

    void Erase(sRECT&) override {}
    // Records the presented rectangle; the picture is already in the buffer.
    void CopyToScreen(sRECT& r) override;
    void GoFullScreen() override {}
    void GoWindowed(bool) override {}
    void ToggleFullScreen() override {}
    bool CanToggleFullScreen() override { return false; }
    bool InFullScreen() override { return false; }

    // Presentations since construction or the last ResetPresented.
    int PresentCount() const { return presentCount_; }
    // Union of the rectangles presented since then.
    const sRECT& PresentedArea() const { return presented_; }
    void ResetPresented();

private:
    int presentCount_ = 0;
    sRECT presented_;
};
