#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// Keeps a checkpoint's sign facing the way the main camera looks: every frame it takes the camera's yaw alone.
class CheckpointRotator : public engine::Component {
public:
    // The main camera's transform, taken when it first starts.
    engine::Ref<engine::Transform> ct;

    void OnStarted() override;
    void OnFrame() override;

    ENGINE_COPYABLE(engine::Component, ct);
};

}  // namespace Jov
