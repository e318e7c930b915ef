#pragma once
// The base of every dialog: a child plane the size of the scene, modal or
// not, with an optional title line and the engraved double lines dialogs
// divide their area with. A subclass builds its contents in Init (usually
// SetBackgroundView for its picture first) and places itself with Center.

#include <cstdint>

#include "engine/core/zebPlane.h"

class zebText;

class zebDialogBox : public zebPlane {
public:
    static constexpr int kTitleJustification = 17;  // left, centred down
    static constexpr int kTitlePriority = 3;
    static constexpr int kLinePriority = 1;

    // A null parent means the shell's main plane.
    zebDialogBox(bool modal, zebPlane* parent);
    ~zebDialogBox() override;

    void HandleEvent(zebEvent& event) override;
    // Each dialog class builds itself here.
    virtual void Init() {}

    void Posn(int x, int y) { zebPlane::Posn(x, y); }
    // Centres the dialog's body (its picture without the shadow) in the main
    // plane, moved by (dx, dy); a title then spans the dialog's width.
    void Center(short dx = 0, short dy = 0);
    void SetTitleText(const char* text, int font, int x, int y);
    zebText* GetTitleText() const { return title_; }
    // Two rects of one pixel, in the shell's group-box outline colours: the
    // second one pixel right and down (horizontal) or right (vertical).
    void AddHorizontalDoubleLine(int x, int y, int length);
    void AddVerticalDoubleLine(int x, int y, int length);

    void SetCaptureAllEvents(bool on) { captureAllEvents_ = on; }
    bool IsCapturingAllEvents() const { return captureAllEvents_ != 0; }

protected:
    zebText* title_ = nullptr;
    // Every event that reaches the dialog is claimed once it has handled it.
    int32_t captureAllEvents_ = 0;
};
