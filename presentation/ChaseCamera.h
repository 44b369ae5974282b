#pragma once

#include "core/events/EventHooks.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "platform/vehicle/ChaseCamera.h"

namespace Jov {

class GameManager;
class SpawnManager;
struct TruckPool;

// The third-person driving view, on the persistent main camera. It follows the truck the spawner holds: a new
// game truck is taken when announced, and a target that went away (a scene change, a truck change) is found
// again on the first frame the spawner has one. Behind the truck it rises with the slope, follows heights
// faster on the ground, and pulls back or closes in as the truck speeds up or brakes.
class ChaseCamera : public platform::vehicle::ChaseCamera {
public:
    // Switched on with the fog while the chase camera runs, where the scene gives one.
    engine::Ref<engine::GameObject> fog;

    // How far the follow distance may shrink under braking and grow under acceleration, as fractions.
    static constexpr float kMinDistanceChange = -0.5f;
    static constexpr float kMaxDistanceChange = 0.7f;
    // The kit's accumulated acceleration at which the distance changes by its whole length.
    static constexpr float kAccelerationScale = 109;
    static constexpr float kGroundedHeightDamping = 15;
    static constexpr float kAirborneHeightDamping = 8;
    // The slope term: rear wheel above front wheel, times this, raises the camera; a climb lowers it at most
    // this little.
    static constexpr float kSlopeFactor = 1.8f;
    static constexpr float kMinExtraHeight = -0.15f;
    static constexpr float kMaxExtraHeight = 40;

    void OnEnabled() override;
    void OnDisabled() override;
    void OnStarted() override;
    void OnAfterFrame() override;
    void Follow(float frameTime) override;

    ENGINE_COPYABLE(platform::vehicle::ChaseCamera, fog);

private:
    void OnGameTruckSpawned(TruckPool& truck);
    // The slope of the root game manager's truck, clamped; 0 without one.
    float SlopeHeight() const;

    engine::Ref<SpawnManager> _spawnManager;
    engine::Ref<GameManager> _gameManager;

    EventHooks _hooks;
};

}  // namespace Jov
