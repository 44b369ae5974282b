#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"

namespace engine {
class Rigidbody;
}

namespace Jov {

// Spins a rim with the body it is mounted on: every frame it turns about its own x axis by as many degrees as
// the parent's body moves in units per second (a step per frame, not per second), the other way when `right`.
class RimRotator : public engine::Component {
public:
    void OnStarted() override;
    void OnFrame() override;

    // The parent object's body, taken when the spinner first runs.
    engine::Ref<engine::Rigidbody> rb;
    // The last step, in degrees.
    float velocity = 0;
    bool right = false;

    ENGINE_COPYABLE(engine::Component, rb, velocity, right);
};

}  // namespace Jov
