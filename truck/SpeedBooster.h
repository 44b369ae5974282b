#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/physics/Rigidbody.h"

namespace Jov {

// A constant forward push on a body, every physics step.
class SpeedBooster : public engine::Component {
public:
    static constexpr float kPush = 50000.0f;

    engine::Ref<engine::Rigidbody> carRigidbody;

    void OnPhysicsStep() override {
        if (carRigidbody) carRigidbody->AddRelativeForce({0, 0, kPush});
    }

    ENGINE_COPYABLE(engine::Component, carRigidbody);
};

}  // namespace Jov
