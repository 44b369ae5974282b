#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace Jov {

// On a child of a truck placed above the ground: sets the truck down on what is below it. For now it only
// marks the child; the settling comes with the camera and environment features.
class RaycastToGround : public engine::Component {
public:
    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
