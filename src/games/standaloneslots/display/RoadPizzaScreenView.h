#pragma once
// The pizza machine's cabinet: four reels in two windows, the pizza board
// with its slices and clock, the pay table with its row light, and the
// machine's neon. It mirrors RoadPizzaMachine's screen state every tick.

#include <array>

#include "games/standaloneslots/RoadPizzaMachine.h"
#include "games/standaloneslots/display/VideoSlotScreen.h"

class RoadPizzaScreenView : public VideoSlotScreen {
public:
    explicit RoadPizzaScreenView(RoadPizzaMachine& machine);

    void Build() override;
    void Sync() override;

    static const VideoSlotScreenLayout& Layout();
    zebProp* PayLight() const { return payLight_; }

private:
    RoadPizzaMachine& machine_;
    zebView* background_ = nullptr;
    std::array<zebView*, kRoadPizzaReels> symbols_{};
    std::array<zebProp*, kRoadPizzaReels> reels_{};
    std::array<zebView*, 2> overlays_{};
    std::array<zebProp*, 2> decorations_{};
    zebProp* oneShot_ = nullptr;
    zebProp* spinLights_ = nullptr;
    zebProp* payLight_ = nullptr;
    zebProp* pizzaLight_ = nullptr;
    std::array<zebView*, kRoadPizzaSlices> slices_{};
    std::array<zebView*, 3> clock_{};
    VideoSlotLightState payShown_{VideoSlotLight::Hidden, -1};
    VideoSlotLightState pizzaShown_{VideoSlotLight::Hidden, -1};
    int oneShotPlays_ = 0;
    bool spinning_ = false;
};
