#pragma once
// Tick and millisecond clocks, the seconds clock timeBase and the frame
// limiter. All of them read TheClock(), which counts from process start.

#include <cstdint>

#include "platform/base/Object.h"

class VTimer : public Object {
public:
    virtual uint32_t Get60ths() = 0;
    virtual uint32_t Get1000ths() = 0;
};

// Both counts come from the clock's 64-bit microseconds and wrap at 2^32.
class Timer : public VTimer {
public:
    uint32_t Get60ths() override;
    uint32_t Get1000ths() override;
};

// Seconds since the first call, plus 1.0. Kept in double precision so the
// frame limiter stays exact however long the program runs.
double timeBase();
// Forgets the origin so the next call starts again at 1.0 (tests that swap clocks).
void ResetTimeBaseForTests();

// Sleeps that many seconds.
void delay(float seconds);

// Maps the host's control characters for Enter and the arrow keys to the
// Windows key codes, in place.
void TranslateMacKeys(char& c);

struct FramerateManager {
    int32_t maxFPS = 30;
    double lastFrameTime = 0.0;  // timeBase seconds of the last frame
    double currentTime = 5.0;    // set by yield, read by nothing else

    void setMaxFPS(int fps) { maxFPS = fps; }
    // Sleeps out the rest of the current frame; never sleeps when it is over.
    void yield();
    // Seconds left in the current frame.
    double nextFrameTime() const;
};

extern FramerateManager frameLimit;
