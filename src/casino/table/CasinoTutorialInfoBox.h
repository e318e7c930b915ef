#pragma once
// The box beside the tutorial panel that shows one tip's text, with an
// optional picture under it and an overlay on the picture, in a framed
// plane of its own over the main plane. The panel owns it.

#include <cstdint>

#include "engine/core/zebPlane.h"

class CasinoTutorialDialog;
class zebEvent;
class zebRect;
class zebText;
class zebView;

class CasinoTutorialInfoBox : public zebPlane {
public:
    static constexpr int kFrameRects = 6;
    static constexpr int kTextPriority = 510;
    static constexpr int kPicturePriority = 511;
    static constexpr int kOverlayPriority = 512;
    static constexpr int kFramePriority = 501;

    explicit CasinoTutorialInfoBox(CasinoTutorialDialog* panel);
    ~CasinoTutorialInfoBox() override;

    void HandleEvent(zebEvent& event) override;
    void Init();
    // Shows the plane and fills it with item `item` of the panel; -1 only
    // shows the plane.
    void Show(int item);
    // Hides the plane and its parts; every tip line goes back to plain.
    void Hide();
    // Shown and the pointer inside the frame.
    bool MouseIsOnMe() const;

    int GetShownItem() const { return shownItem_; }
    zebText* GetText() const { return text_; }
    zebView* GetPicture() const { return picture_; }
    zebView* GetOverlay() const { return overlay_; }
    zebRect* GetFrameRect(int k) const { return k >= 0 && k < kFrameRects ? frame_[k] : nullptr; }

    // The text shown for an info key: four keys have variants that
    // describe this host's mouse and keys.
    static const char* HostVariantKey(const char* key);

private:
    CasinoTutorialDialog* panel_;
    int32_t shownItem_ = -1;
    zebRect* frame_[kFrameRects] = {};
    zebText* text_ = nullptr;
    zebView* picture_ = nullptr;
    zebView* overlay_ = nullptr;
};
