#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// Shows an object only while the main camera is nearer than `distance` (at exactly `distance` it is hidden).
class DistanceDisableObject : public engine::Component {
public:
    float distance = 0;
    engine::Ref<engine::GameObject> objectToDisable;
    // The main camera's transform, taken at the start.
    engine::Ref<engine::Transform> T;

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, distance, objectToDisable);
};

}  // namespace Jov
