#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// Shows its object only while the main camera is nearer than `distance` to this component's position.
class DisableEnableObject : public engine::Component {
public:
    void OnStarted() override;
    void OnFrame() override;

    float distance = 0;
    engine::Ref<engine::GameObject> objectToDisable;
    engine::Ref<engine::Transform> T;  // the main camera's

    ENGINE_COPYABLE(engine::Component, distance, objectToDisable, T);
};

}  // namespace Jov
