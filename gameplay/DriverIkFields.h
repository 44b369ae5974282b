#pragma once

#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Jov {

// The seated driver's wheel and window set-up and its last hand goals, shared by the driver's IK components.
struct DriverIkFields {
    bool ikActive = false;
    engine::Vector3 rightHandPos;
    engine::Vector3 leftHandPos;
    engine::Quaternion rightHandRot = engine::Quaternion::identity();
    engine::Quaternion leftHandRot = engine::Quaternion::identity();
    engine::Vector3 lookPos;
    engine::Ref<engine::Transform> steeringWheel;
    engine::Ref<engine::Transform> lWindow;
    float multiplier = -4.5f;
    engine::Quaternion rotMultiplierRight{350, 117, 180, 1};
    engine::Quaternion rotMultiplierLeft{350, 117, 0, 1};
    bool lWindowOpen = false;
};

}  // namespace Jov
