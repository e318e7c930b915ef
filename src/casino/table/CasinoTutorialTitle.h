#pragma once
// One tip's line in the tutorial panel, with the small arrow at its right
// end that points towards the info box. The panel owns the line; the line
// owns its arrow. Lines take no events: the panel watches the pointer.

#include <cstdint>

#include "engine/text/zebText.h"

class zebEvent;
class zebView;

class CasinoTutorialTitle : public zebText {
public:
    static constexpr int kArrowView = 1055;
    static constexpr int kLinePriority = 501;
    static constexpr int kArrowPriority = 502;

    explicit CasinoTutorialTitle(int item);
    ~CasinoTutorialTitle() override;

    // Makes the arrow in the same plane as the line.
    void Init() override;
    void Hide() override;
    void HandleEvent(zebEvent&) override {}

    // Redraws the line plain or highlighted and places its arrow; a line
    // whose item has no title is left alone.
    void Draw(bool highlighted);

    int GetItem() const { return item_; }
    bool IsHighlighted() const { return highlighted_ != 0; }
    zebView* GetArrow() const { return arrow_; }
    // 47 for the main and strategy tips, 103 for the others.
    int PlainFont() const;

private:
    int32_t item_;
    int32_t highlighted_ = 0;
    zebView* arrow_ = nullptr;
};
