#pragma once
// The multiplier machine's palace cabinet: the lamp that starts, runs and
// winds down each spin, the column of three symbols fading in and out, the
// multiplier's frame, the 7 x 3 pay table with its cell, row and column
// lights, and the sparkle of credits going in. It mirrors
// ThreeWishesMachine's screen state every tick.

#include <array>

#include "games/standaloneslots/ThreeWishesMachine.h"
#include "games/standaloneslots/display/VideoSlotScreen.h"

class ThreeWishesScreenView : public VideoSlotScreen {
public:
    explicit ThreeWishesScreenView(ThreeWishesMachine& machine);

    void Build() override;
    void Sync() override;

    static const VideoSlotScreenLayout& Layout();
    zebProp* CellLight() const { return cellLight_; }

private:
    void SyncLamp();

    ThreeWishesMachine& machine_;
    zebProp* lamp_ = nullptr;
    zebView* lampCover_ = nullptr;
    std::array<zebProp*, kThreeWishesIcons> icons_{};
    zebProp* frame_ = nullptr;
    zebProp* multiplier_ = nullptr;
    zebView* marker_ = nullptr;
    zebProp* cellLight_ = nullptr;
    zebProp* rowLight_ = nullptr;
    zebProp* columnLight_ = nullptr;
    zebView* sparkle_ = nullptr;
    VideoSlotLightState cellShown_{VideoSlotLight::Hidden, -1};
    VideoSlotLightState rowShown_{VideoSlotLight::Hidden, -1};
    VideoSlotLightState columnShown_{VideoSlotLight::Hidden, -1};
};
