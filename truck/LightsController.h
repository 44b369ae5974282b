#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

namespace Nested::LightsController {
// The headlight states, as the light button cycles them.
enum class FrontLightStatus : int { offLight = 0, shortLight = 1, longLight = 2 };
// The indicator states; `on` is the hazard lights.
enum class SignalLightStatus : int { off = 0, on = 1, left = 2, right = 3 };
}  // namespace Nested::LightsController

// The truck's headlights, brake, reverse and signal lamps.
// Only the player's own truck keeps one; the behaviour comes with the driving features.
class LightsController : public engine::Component {
public:
    using FrontLightStatus = Nested::LightsController::FrontLightStatus;
    using SignalLightStatus = Nested::LightsController::SignalLightStatus;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
