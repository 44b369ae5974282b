#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"

namespace engine {
class Transform;
}

namespace Jov {

namespace Nested::CargoLoadBarrierController {
// The kinds of barrier, gate and door in the world.
enum class DoorType : int {
    cargoLoadBarrier = 0,
    fenceBarrier = 1,
    tollGate = 2,
    ironBarrier = 3,
    policeDoor = 4,
    roroDoor = 5,
};
}  // namespace Nested::CargoLoadBarrierController

// Moves the barriers of the scene (one controller per scene) as they ask, each by its kind: a fence slides,
// the others swing. The targets are the barriers' own: a close request leaves a cargo-yard barrier, an iron
// barrier and a ferry door at their open angle.
class CargoLoadBarrierController : public engine::Component {
public:
    using DoorType = Nested::CargoLoadBarrierController::DoorType;

    static constexpr float kMoveSeconds = 2;
    static constexpr float kFenceOpenX = 23;
    static constexpr float kOpenAngle = 90;

    void OnEnabled() override;
    void OnDisabled() override;

    void BarrierOpenClose(engine::Transform* door, bool left, DoorType type);

    ENGINE_COPYABLE(engine::Component);

private:
    EventHooks _hooks;
};

}  // namespace Jov
