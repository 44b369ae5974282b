#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "truck/LightsController.h"

namespace Jov {

// The in-cab dashboard screen. Its buttons and readouts come with the gameplay UI; for now it keeps the speed
// the player's truck last reported and the headlight state its light button shows.
class DashboardFullPanel : public engine::Component {
public:
    static inline engine::Ref<DashboardFullPanel> Instance;

    void OnCreated() override { Instance = this; }

    // The truck's speed in km/h.
    void ShowSpeed(float speed) { shownSpeed = speed; }
    float shownSpeed = 0;

    // The truck's lights tell it each headlight change; the light button's picture follows.
    void ChangedFrontLightStatus(LightsController::FrontLightStatus status) { lightButtonStatus = status; }
    LightsController::FrontLightStatus lightButtonStatus = LightsController::FrontLightStatus::offLight;
};

}  // namespace Jov
