#pragma once

#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ITriggerHandler.h"
#include "truck/GarageController.h"

namespace Jov {

// One door of a company garage. The player (a collider tagged "Player" or on the truck's layer 6) walking or
// driving into its trigger asks the scene's door controller to open it, once: its own trigger is switched off
// then. A floor trigger asks every door to snap open. A template may also bind the door to its own path.
class GarageDoor : public engine::Component, public engine::ITriggerHandler {
public:
    using LevelGarage = GarageController::LevelGarage;

    static constexpr const char* kPlayerTag = "Player";
    static constexpr int kTruckLayer = 6;
    // The path tween's turn lasts this much longer than its move.
    static constexpr float kRotationExtraSeconds = 0.32f;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // A left-hand door: picks the slide target of a Level1 door.
    bool left = false;
    LevelGarage garageLevel = LevelGarage::Level1;
    // A path of local positions the door follows when it opens by itself.
    std::vector<engine::Vector3> konum;
    float duration = 2;
    float rotation = 72;

    // Along konum in `duration`, turning to (rotation, 0, 0); both tweens are kept after they finish.
    void opendoor();
    // Plays every tween of the door backwards.
    void closedoor();

    ENGINE_COPYABLE(engine::Component, left, garageLevel, konum, duration, rotation);

private:
    void OnOpenAllGarageDoors();

    EventHooks _hooks;
};

}  // namespace Jov
