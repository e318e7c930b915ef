#pragma once
// An invisible button over a reel: a click on the reel while it spins
// reaches the room by the button's ID.

#include "engine/controls/zebButton.h"

class MLVSlotClickArea : public zebButton {
public:
    MLVSlotClickArea(int x, int y, int width, int height) : x_(x), y_(y), width_(width), height_(height) {}
    bool OnMeXY(int x, int y) override {
        return !IsHidden() && x >= x_ && x < x_ + width_ && y >= y_ && y < y_ + height_;
    }
    void Render(sRECT&) override {}

private:
    int x_, y_, width_, height_;
};

inline zebButton* MakeMLVClickArea(int id, int x, int y, int width, int height, int priority) {
    auto* area = new MLVSlotClickArea(x, y, width, height);
    area->ParamInit(0, x, y, priority, id);
    area->SetSize(width, height);
    area->Show();
    return area;
}
