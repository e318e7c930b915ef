#pragma once
// What a stand-alone video slot asks of the room it stands in: the
// player's sound and animation settings and the out-of-money dialog. The
// default answers are those of a silent test bench.

#include "games/standaloneslots/VideoSlotMeter.h"

class VideoSlotHost {
public:
    virtual ~VideoSlotHost() = default;
    virtual bool SoundEffectsOn() { return false; }
    virtual bool AnimationsOn() { return true; }
    virtual void ShowOutOfMoneyDialog() {}
    // A machine sound cut short (a hurried spin's reels).
    virtual void StopSound(int sound) { (void)sound; }
};

// How a highlight prop shows: hidden, one still cel, flashing on one cel,
// or cycling (the attract display).
enum class VideoSlotLight { Hidden, Still, Flashing, Cycling };
// A pay-table highlight's sprite keeps its frames of rows and cells, still
// or flashing, on loop 0 and runs its attract cycle on loop 1: dim lamps
// chasing beside the rows, so the attract display never reads as a win.
constexpr int kVideoSlotFrameLoop = 0;
constexpr int kVideoSlotChaseLoop = 1;

struct VideoSlotLightState {
    VideoSlotLight mode = VideoSlotLight::Hidden;
    int cel = 0;
    bool operator==(const VideoSlotLightState&) const = default;
};
