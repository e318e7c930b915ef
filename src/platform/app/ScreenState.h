#pragma once
// A display configuration the game asks for, or the one in force: window or
// full screen, the game area's size, and the buffers of the drawing context.
// Copied whole by value.

#include <cstdint>

struct DisplayMode {
    int32_t width = 0;
    int32_t height = 0;
    int32_t bitsPerPixel = 0;
    bool operator==(const DisplayMode&) const = default;
};

struct ScreenState {
    int32_t mDisplay = 0;       // 0: the main display (filled in when prepared)
    bool mFullscreen = false;
    int32_t mRefreshRate = 0;   // full screen only; 0 = any
    bool mForceSync = false;    // swap interval: wait for the vertical refresh
    int32_t mWide = 0;          // game area (drawable and viewport) in pixels
    int32_t mHigh = 0;
    int32_t mColorBits = 0;     // replaced by the display's bits per pixel when prepared
    int32_t mDepthBits = 0;     // 0 none, -1 means 24
    int32_t mStencilBits = 0;
    int32_t mAntiAlias = 0;     // multisample count; 0 none
    int32_t mSWide = 0;         // screen area in use: the desktop when full screen, else the game area
    int32_t mSHigh = 0;
    DisplayMode mFullMode;      // the display's mode used for full screen
    long mRendererID = 0;       // 0 = any

    bool operator==(const ScreenState&) const = default;
};
