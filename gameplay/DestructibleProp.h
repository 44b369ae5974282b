#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/physics/ITriggerHandler.h"

namespace Jov {

// A world prop the truck breaks (its broken copy is `objectToInstantiate`), or a pedestrian (tagged "citizen")
// the truck runs over or a weapon hits. A pedestrian dies once, however many hits reach it in a frame: the
// gameplay UI hears of the kill once (a police chase may start, and the pedestrian cries out), the death effect
// and one cash pickup take its place, the walkers nearby hear of it and the pedestrian goes.
class DestructibleProp : public engine::Component, public engine::ITriggerHandler {
public:
    static constexpr const char* kCitizenTag = "citizen";

    // Not read; kept as scene data.
    bool once = false;
    // The death effect.
    engine::Ref<engine::GameObject> objectToInstantiate;
    // Which cries a pedestrian has.
    bool male = true;
    bool isDead = false;

    void CitizenDead();

    // A weapon's hit box kills it.
    void OnTriggerEnter(engine::Collider& other) override;

    ENGINE_COPYABLE(engine::Component, once, objectToInstantiate, male, isDead);
};

}  // namespace Jov
