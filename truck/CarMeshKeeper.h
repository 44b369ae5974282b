#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// On an exterior model: where its passenger door and window are, so the truck's holder can reach them.
class CarMeshKeeper : public engine::Component {
public:
    engine::Ref<engine::Transform> RightDoorTransform;
    engine::Ref<engine::Transform> RightWindowTransform;

    ENGINE_COPYABLE(engine::Component, RightDoorTransform, RightWindowTransform);
};

}  // namespace Jov
