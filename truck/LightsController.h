#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// The truck's headlights, brake, reverse and signal lamps.
// Only the player's own truck keeps one; the behaviour comes with the driving features.
class LightsController : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
