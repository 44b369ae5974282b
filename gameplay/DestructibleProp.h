#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// A world prop the truck breaks (its broken copy is `objectToInstantiate`), or a pedestrian (tagged "citizen")
// the truck runs over. What a pedestrian's death sets off comes with the world's gameplay; for now the call is
// counted.
class DestructibleProp : public engine::Component {
public:
    static constexpr const char* kCitizenTag = "citizen";

    engine::Ref<engine::GameObject> objectToInstantiate;

    void CitizenDead() { ++citizenDeadCalls; }
    int citizenDeadCalls = 0;

    ENGINE_COPYABLE(engine::Component, objectToInstantiate);
};

}  // namespace Jov
