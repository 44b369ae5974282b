#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Layers.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "truck/TruckProperties.h"

namespace Jov {

struct TruckPool;

// Beside the truck's holder: lets a freshly placed truck drop onto the ground softly, stills the spawned truck
// once it is in place, and runs the collision assistant, which pulls the handbrake when something is ahead.
class TruckController : public engine::Component {
public:
    // Side offset of the assistant's two look-ahead rays from the front point.
    static constexpr float kAssistantRayOffset = 0.3f;
    static constexpr float kAssistantHandbrake = 0.8f;
    // Gravity comes back this many game seconds after the start, once the truck's parts are in place.
    static constexpr double kGravityDelaySeconds = 0.01;

    engine::Ref<TruckProperties> truckProperties;
    // The collision assistant; off until the driving screen toggles it.
    bool assistant = false;
    // What the assistant looks for.
    engine::LayerMask layerMask = engine::LayerMask::Nothing();
    engine::Ref<engine::Rigidbody> rigidbody;

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, truckProperties, assistant, layerMask, rigidbody);

private:
    void OnAssistant();
    void OnGameTruckSpawned(TruckPool& truck);
    engine::Routine GravityBack();
    engine::Routine StillSpawnedTruck();
    engine::Routine SettleInTheMenu();
    // Whether a look-ahead ray meets an obstacle.
    bool ObstacleAhead() const;

    EventHooks _hooks;
};

}  // namespace Jov
