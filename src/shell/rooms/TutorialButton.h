#pragma once
// A button of the tutorial bar: a topic (IDs 0-5), drawn as five nested
// frames whose colours say whether it is the current topic, one already
// passed or another, or a control (100 Next, 101 Back, 102 Pause, 103 End)
// drawn by its own view.

#include <cstdint>

#include "engine/controls/zebButton.h"

class Tutorial;
class zebRect;

class TutorialButton : public zebButton {
public:
    enum ControlID : int32_t { kNext = 100, kBack = 101, kPause = 102, kEnd = 103 };
    static constexpr int kFrames = 5;

    TutorialButton(Tutorial* tutorial, int id);
    ~TutorialButton() override;

    // Frame k (0 outermost) takes priority p + k, the button p + 5.
    void SetPri(int priority) override;
    void SetSize(int width, int height) override;
    void Posn(int x, int y) override;
    void Show() override;
    void Hide() override;
    void SetState(int state) override;
    void DoClick() override;

    bool IsTopic() const { return id_ >= 0 && id_ < kControlBase; }
    int GetID() const { return id_; }
    // The style a topic button shows: 0 other, 1 current, 2 pressed or lit,
    // 3 already passed.
    int GetStyle() const { return style_; }
    zebRect* GetFrame(int k) const { return k >= 0 && k < kFrames ? frames_[k] : nullptr; }

    // The style and label font of a topic button in `state`, with `mine`
    // its topic index and `current` the current one (-1 when not playable).
    static void StyleFor(int state, int mine, int current, int* style, int* font);

private:
    static constexpr int kControlBase = 100;
    void PaintFrames();

    Tutorial* tutorial_;
    zebRect* frames_[kFrames] = {};
    int32_t style_ = 0;
};
