/*
 * Derives tick counts, a seconds clock and frame pacing from TheClock(). timeBase takes its origin
 * at the first call, and again when the clock reads earlier than that origin. yield uses it to
 * sleep until one frame length after lastFrameTime.
 */
#include "platform/base/Timer.h"

#include <atomic>

#include "platform/base/Clock.h"

FramerateManager frameLimit;

namespace {
// The game thread and the render thread both read the seconds clock.
std::atomic<bool> haveOrigin{false};
std::atomic<uint64_t> originMicroseconds{0};
}  // namespace

uint32_t Timer::Get60ths() {
    uint64_t ms = TheClock().Microseconds() / 1000;
    // Same as ms * 60 / 1000 in smaller terms: 16 ms gives 0, 17 ms gives 1, 1000 ms gives 60.
    return static_cast<uint32_t>(ms * 3 / 50);
}

uint32_t Timer::Get1000ths() { return static_cast<uint32_t>(TheClock().Microseconds() / 1000); }

double timeBase() {
    uint64_t now = TheClock().Microseconds();
    uint64_t origin = originMicroseconds.load();
    if (!haveOrigin.load() || now < origin) {
        origin = now;
        originMicroseconds.store(now);
        haveOrigin.store(true);
    }
    return static_cast<double>(now - origin) / 1e6 + 1.0;
}

void ResetTimeBaseForTests() { haveOrigin = false; }

void delay(float seconds) {
    if (seconds > 0) TheClock().SleepMicroseconds(static_cast<uint64_t>(static_cast<double>(seconds) * 1e6));
}

void TranslateMacKeys(char& c) {
    switch (c) {
    case 3: c = 13; break;
    case 28: c = 37; break;
    case 29: c = 39; break;
    case 30: c = 38; break;
    case 31: c = 40; break;
    default: break;
    }
}

void FramerateManager::yield() {
    double now = timeBase();
    currentTime = now;
    // A limit of zero or less gives a zero-length frame, so yield does not sleep. At 30 a frame is
    // 33.3 ms; 20 ms after the last one, 13.3 ms remain.
    double frame = maxFPS > 0 ? 1.0 / maxFPS : 0.0;
    double remaining = frame - (now - lastFrameTime);
    // A clock that went back (a new origin) must not make one frame last longer.
    if (remaining > frame) remaining = frame;
    if (remaining > 0) {
        TheClock().SleepMicroseconds(static_cast<uint64_t>(remaining * 1e6));
        // Read again after the sleep, so oversleeping is not made up in the next frame.
        lastFrameTime = timeBase();
    } else {
        lastFrameTime = now;
    }
}

double FramerateManager::nextFrameTime() const {
    if (maxFPS <= 0) return 0;
    return 1.0 / maxFPS - (timeBase() - lastFrameTime);
}
