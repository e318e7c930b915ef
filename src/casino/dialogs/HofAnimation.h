#pragma once
// The burst drawn over the whole room when a hall-of-fame record falls:
// view 3207405 from the screen's top left corner, above everything, run
// once at 3 ticks per cel, then hidden. The room makes one on the first
// record and replays it from cel 0 for later ones; a record while it runs
// changes nothing.
//
// A caption says whose record it is: under the burst's ribbon for a
// human's; a computer player's record plays no burst (the table stays in
// view) and its caption stands a while on a small plate in the top right
// corner, clear of the tutorial panel, the dealer and the tables' boards.

#include <cstdint>
#include <string>

#include "engine/core/zebScript.h"
#include "platform/base/Geometry.h"
#include "engine/core/zebView.h"

class zebRect;
class zebText;

class HofAnimation : public zebActor {
public:
    static constexpr int kView = 3207405;
    static constexpr int kPriority = 2000;
    static constexpr int kTicksPerCel = 3;
    // How long a computer player's record stays told without the burst.
    static constexpr int kQuietTicks = 240;
    // The caption's text item and the quiet caption's plate on the main plane.
    static constexpr int kCaptionId = 3207406;
    static constexpr int kQuietCaptionId = 3207407;
    static constexpr int kCaptionWidth = 600;
    static constexpr int kCaptionHeight = 22;
    static constexpr int kCaptionY = 282;  // under the ribbon
    static constexpr int kCaptionFont = 146;
    static constexpr sRECT kQuietPlate{458, 2, 636, 58};
    static constexpr int kQuietCaptionFont = 138;

    HofAnimation() = default;

    // Starts the burst from cel 0; its script plays it at the next tick.
    void MyInit();
    // The same with whose record it is: `quiet` (a computer player's) plays
    // no burst and shows only the caption.
    void MyInit(const std::string& caption, bool quiet);
    // The caption in use: under the ribbon, or on the quiet plate.
    zebText* GetCaption() const { return quiet_ ? quietCaption_ : caption_; }
    zebRect* GetPlate() const { return plate_; }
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
    void HideCaption();

    std::string captionText_;
    bool quiet_ = false;
    // The main plane's; they live as long as it.
    zebText* caption_ = nullptr;
    zebText* quietCaption_ = nullptr;
    zebRect* plate_ = nullptr;
};

class HofAnimationScript : public zebScript {
public:
    void HandleStateChange() override;
};
