#pragma once
// An offscreen window of any size for drawing a plane to print: it owns a
// frame buffer and shows nothing anywhere.

#include "platform/app/VWindow.h"

class PrintCanvas : public VWindow {
public:
    PrintCanvas(int width, int height) { MakeWindow(width, height); }

    void Erase(sRECT&) override {}
    void CopyToScreen(sRECT&) override {}
    void GoFullScreen() override {}
    void GoWindowed(bool) override {}
    void ToggleFullScreen() override {}
    bool CanToggleFullScreen() override { return false; }
    bool InFullScreen() override { return false; }
};
