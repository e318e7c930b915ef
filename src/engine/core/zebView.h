#pragma once
// A view shows one cel of one loop of a "TEX " sprite, chosen by resource
// number or by name. Its position is an anchor; the drawn rectangle is the
// anchor plus the cel's offset, scaled by the magnification. A prop is a view
// that animates (its plane runs its script and cycle every pass); an actor
// is a prop that also moves (its motion runs after them).

#include <cstdint>

#include "engine/core/zebFeature.h"

class ResourceManager;
class TSprite;
class zebCycle;
class zebMotion;
class zebScript;

class zebView : public zebFeature {
public:
    static constexpr int kNameSize = 260;

    zebView();
    ~zebView() override;

    void Init() override;
    void Posn(int x, int y) override;
    void SetX(int x) override { Posn(x, GetY()); }
    int GetX() override { return anchorX_; }
    void SetY(int y) override { Posn(GetX(), y); }
    int GetY() override { return anchorY_; }
    void Hide() override;
    void Show() override;
    void SetMagnification(int m) override;
    bool OnMeXY(int x, int y) override;
    bool OnMe(zebEvent& event) override { return OnMeXY(event.x, event.y); }
    void Render(sRECT& clip) override;
    void MarkAsUpdated() override;
    virtual void SetCel(int cel);

    void ParamInit(int view, int x, int y, int priority, int id);
    void ParamInit(const char* name, int x, int y, int priority, int id);

    void SetView(int view);
    void SetView(const char* name);
    int GetView() const { return view_; }
    const char* GetViewName() const { return viewName_; }
    void SetLoop(int loop);
    int GetLoop() const { return loop_; }
    int LastLoop() const { return lastLoop_; }
    int GetCel() const { return cel_; }
    int LastCel() const { return lastCel_; }
    void SetAlpha(unsigned char alpha);
    unsigned char GetAlpha() const { return alpha_; }
    void ClickSolidOnly(bool on) { clickSolidOnly_ = on; }
    void SetClickOnAlphaLimit(unsigned char limit) { clickAlphaLimit_ = limit; }
    void SetShowAlphaOutline(bool on);
    bool GetShowAlphaOutline() const { return showAlphaOutline_ != 0; }
    void SetTransferMode(int mode) { transferMode_ = mode; }
    int GetTransferMode() const { return transferMode_; }
    int GetBitmapX() const;
    int GetBitmapY() const;
    void GetColors(RGB* table) const;
    // A rectangle of fully opaque pixels of the current cel, found by walking
    // in from the edges (suits a rounded panel with a drop shadow).
    sRECT GetRectNoAlpha();
    // Bounding box of the current cel's fully opaque pixels.
    sRECT GetMaximalOpaqueRect();
    void FigureTrim(int& left, int& top, int& right, int& bottom);
    void LoadSprite();
    TSprite* GetSprite() const { return sprite_; }

    // Alias used by the redraw code.
    using zebFeature::MarkAsUpdated;

protected:
    // Re-places the view at its anchor (the cel's size and offset may have
    // changed) between repaints of the old and the new area.
    void Replace();
    bool PixelOpaque(int x, int y);

    ResourceManager* resourceManager_;
    int32_t view_ = 0;
    char viewName_[kNameSize] = {};
    int32_t anchorX_ = 0;
    int32_t anchorY_ = 0;
    int32_t cel_ = 0;
    int32_t lastCel_ = 0;
    int32_t loop_ = 0;
    int32_t lastLoop_ = 0;
    uint8_t alpha_ = 255;
    int32_t clickSolidOnly_ = 0;
    uint8_t clickAlphaLimit_ = 255;
    int32_t showAlphaOutline_ = 0;
    int32_t transferMode_ = 4;
    TSprite* sprite_ = nullptr;
};

class zebProp : public zebView {
public:
    zebProp();
    ~zebProp() override;

    void Init() override;
    void ChangePlane(zebPlane* plane) override;
    void SetCel(int cel) override;
    // The script, then the cycle; nothing while suspended.
    virtual void Doit();
    virtual void CelChanged() {}

    // Deletes the current cycle (unless it is c) and starts c.
    void SetCycle(zebCycle* c);
    zebCycle* GetCycle() const { return cycle_; }
    void SetScript(zebScript* s);
    zebScript* GetScript() const { return script_; }

    int32_t cycleSpeed = 4;  // ticks per cel

protected:
    zebScript* script_ = nullptr;
    zebCycle* cycle_ = nullptr;
};

class zebActor : public zebProp {
public:
    zebActor();
    ~zebActor() override;

    // Script, cycle, then the motion; nothing while suspended.
    void Doit() override;

    void SetMotion(zebMotion* m);
    zebMotion* GetMotion() const { return motion_; }

    int32_t moveSpeed = 4;   // ticks between steps
    int32_t stepSize = 25;   // pixels per step

protected:
    zebMotion* motion_ = nullptr;
};
