#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"

namespace Jov {

// A road worker digs with the shovel, or, when not digging, talks with the shovel put away.
class RoadWorker : public engine::Component {
public:
    bool digging = true;
    engine::Ref<engine::Transform> shovel;
    engine::Ref<engine::Animator> animator;

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, digging, shovel, animator);
};

}  // namespace Jov
