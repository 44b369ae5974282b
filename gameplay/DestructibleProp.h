#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace Jov {

// A world prop the truck breaks (its broken copy is `objectToInstantiate`), or a pedestrian (tagged "citizen")
// the truck runs over. A pedestrian's death tells the gameplay UI (a police chase may start, and the pedestrian
// cries out); its effect and the walk paths come with the world's pedestrians.
class DestructibleProp : public engine::Component {
public:
    static constexpr const char* kCitizenTag = "citizen";

    engine::Ref<engine::GameObject> objectToInstantiate;
    // Which cries a pedestrian has.
    bool male = true;

    void CitizenDead();

    ENGINE_COPYABLE(engine::Component, objectToInstantiate, male);
};

}  // namespace Jov
