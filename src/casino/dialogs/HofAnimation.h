#pragma once
// The burst drawn over the whole room when a hall-of-fame record falls:
// view 3207405 from the screen's top left corner, above everything, run
// once at 3 ticks per cel, then hidden. The room makes one on the first
// record and replays it from cel 0 for later ones; a record while it runs
// changes nothing.
//
// A caption says whose record it is: under the burst's ribbon for a
// human's; a computer player's record plays no burst (the table stays in
// view) and its caption stands alone at the top of the screen a while.

#include <cstdint>
#include <string>

#include "engine/core/zebScript.h"
#include "engine/core/zebView.h"

class zebText;

class HofAnimation : public zebActor {
public:
    static constexpr int kView = 3207405;
    static constexpr int kPriority = 2000;
    static constexpr int kTicksPerCel = 3;
    // How long a computer player's record stays told without the burst.
    static constexpr int kQuietTicks = 240;
    // The caption's text item on the main plane.
    static constexpr int kCaptionId = 3207406;
    static constexpr int kCaptionWidth = 600;
    static constexpr int kCaptionHeight = 22;
    static constexpr int kCaptionY = 282;       // under the ribbon
    static constexpr int kQuietCaptionY = 6;    // at the top of the table
    static constexpr int kCaptionFont = 146;
    static constexpr int kQuietCaptionFont = 70;

    HofAnimation() = default;

    // Starts the burst from cel 0; its script plays it at the next tick.
    void MyInit();
    // The same with whose record it is: `quiet` (a computer player's) plays
    // no burst and shows only the caption.
    void MyInit(const std::string& caption, bool quiet);
    zebText* GetCaption() const { return caption_; }
    bool IsQuiet() const { return quiet_; }
    // 0: show and run the cels, cueing the script at the end; 1: stop
    // through the room.
    void Animate(int state);
    // Hidden, no cycle, no script, inactive.
    void Stop();
    bool IsActive() const { return active != 0; }

    int32_t active = 1;

private:
    void ShowCaption();

    std::string captionText_;
    bool quiet_ = false;
    zebText* caption_ = nullptr;  // the main plane's; lives as long as it
};

class HofAnimationScript : public zebScript {
public:
    void HandleStateChange() override;
};
