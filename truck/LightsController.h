#pragma once

#include "core/events/EventArgs.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

namespace Nested::LightsController {
// The headlight states, as the light button cycles them.
enum class FrontLightStatus : int { offLight = 0, shortLight = 1, longLight = 2 };
enum class BrakeLightStatus : int { off = 0, backLightOn = 1, brakeLightOn = 2 };
enum class ReverseLightStatus : int { offLight = 0, reverseLight = 1 };
// The indicator states the truck's lights announce; `on` is the hazard lights.
enum class SignalLightStatus : int { off = 0, on = 1, left = 2, right = 3 };
}  // namespace Nested::LightsController

// The truck's headlights, brake, reverse and signal lamps.
// Only the player's own truck keeps one; the behaviour comes with the driving features.
class LightsController : public engine::Component {
public:
    using FrontLightStatus = Nested::LightsController::FrontLightStatus;
    using BrakeLightStatus = Nested::LightsController::BrakeLightStatus;
    using ReverseLightStatus = Nested::LightsController::ReverseLightStatus;
    using SignalLightStatus = Nested::LightsController::SignalLightStatus;

    // Flare brightness factor of the main beam (a template value).
    float longLightVal = 0;

    ENGINE_COPYABLE(engine::Component, longLightVal);
};

}  // namespace Jov
