#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// Writes the driving screen's input events into the truck's vehicle controller.
// Only the player's own truck keeps one; the behaviour comes with the driving features.
class CarInputListener : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
