#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// The reverse guide lines behind the truck; they bend with the cab's steering wheel.
class CarReverseController : public engine::Component {
public:
    // Degrees of bend per unit of the steering wheel's rotation.
    static constexpr float kBendPerSteer = 20.0f;

    engine::Ref<engine::GameObject> Origin;
    int maxDistance = 0;
    float distance = 0;
    std::vector<engine::Ref<engine::Transform>> backLinePoints;
    float exval = 0;
    float LinePower = 0;

    void OnStarted() override { maxDistance = 20; }
    void OnPhysicsStep() override;

    ENGINE_COPYABLE(engine::Component, Origin, maxDistance, distance, backLinePoints, exval, LinePower);
};

}  // namespace Jov
