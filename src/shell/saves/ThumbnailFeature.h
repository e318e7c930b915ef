#pragma once
// A saved game's thumbnail drawn straight from memory: 160 rows of 213
// pixels, each {A, R, G, B} as the saved-game file stores them.

#include <cstdint>
#include <vector>

#include "engine/core/zebFeature.h"

class FrameBuffer;
class zebPlane;

// Every third pixel of every third row of the top-left 639 x 480 of a
// 640 x 480 frame (nearest neighbour for any other size), top row first.
std::vector<uint8_t> TakeSnapshotPixels(const FrameBuffer& frame);

class ThumbnailFeature : public zebFeature {
public:
    // Placed in `plane`'s views at (x, y), hidden.
    static ThumbnailFeature* AddTo(zebPlane& plane, int x, int y, int priority);

    void TakeSnapShot();
    // Shows a saved game's pixels (a short or missing picture shows black).
    void LoadPixels(const std::vector<uint8_t>& pixels);
    const std::vector<uint8_t>& Pixels() const { return pixels_; }

    void Show() override;
    void Hide() override;
    void Render(sRECT& dirty) override;

private:
    std::vector<uint8_t> pixels_;
};
