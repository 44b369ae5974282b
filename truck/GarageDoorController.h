#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "truck/GarageController.h"

namespace engine {
class Transform;
}

namespace Jov {

// Moves the garage doors of the scene (one controller per scene) as the doors ask: a Level1 door slides
// aside, a door of a bigger garage lifts and swings up. Nothing closes a door again.
class GarageDoorController : public engine::Component {
public:
    using LevelGarage = GarageController::LevelGarage;

    // Where a Level1 door's slide ends, by its side.
    static constexpr float kLeftDoorOpenX = 2.5f;
    static constexpr float kRightDoorOpenX = -9.71f;
    static constexpr float kSlideSeconds = 1.5f;
    static constexpr float kLiftSeconds = 1;
    // A floor trigger's snap.
    static constexpr float kSnapSeconds = 0.01f;

    void OnEnabled() override;
    void OnDisabled() override;

    void DoorOpenClose(engine::Transform* door, LevelGarage level, bool left);
    void GarageDoorOCForFloorReset(engine::Transform* door, LevelGarage level, bool left);

    ENGINE_COPYABLE(engine::Component);

private:
    static void Slide(engine::Transform& door, bool left, float seconds);

    EventHooks _hooks;
};

}  // namespace Jov
