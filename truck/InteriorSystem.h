#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// The truck's cab: passengers, rain on the windows, the dashboard lamps.
// Only the player's own truck keeps one; the behaviour comes with the driving features.
class InteriorSystem : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
