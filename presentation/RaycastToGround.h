#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Layers.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"

namespace Jov {

// On a child of a truck placed above the ground: holds the truck still until there is ground below it, then
// lets it down — upright, sliding neither forward nor sideways — and goes. Not during an online drive, where
// the truck's pose is the network's.
class RaycastToGround : public engine::Component {
public:
    static constexpr float kRayLength = 30;
    static constexpr float kRaise = 1;
    // The truck may then only fall and tilt: position X and Z and rotation Y stay frozen.
    static constexpr int kReleasedConstraints = engine::kFreezePositionX | engine::kFreezePositionZ |
                                                engine::kFreezeRotationY;

    bool raycastCollided = false;
    std::optional<engine::RaycastHit> rayHit;
    engine::Vector3 tempPos;
    // Everything but the truck's own body and head layers and the user interface.
    engine::LayerMask layerMask;

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component);
};

}  // namespace Jov
