#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/animation/IIkPassHandler.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Jov {

// Both hands follow their target transforms, each moved by a world-space offset.
class HandIK : public engine::Component, public engine::IIkPassHandler {
public:
    engine::Ref<engine::Transform> leftHandTarget;
    engine::Ref<engine::Transform> rightHandTarget;
    engine::Vector3 leftHandOffset;
    engine::Vector3 rightHandOffset;

    void OnStarted() override;
    void OnIkPass(int layer) override;

    ENGINE_COPYABLE(engine::Component, leftHandTarget, rightHandTarget, leftHandOffset, rightHandOffset);

private:
    engine::Ref<engine::Animator> _animator;
};

}  // namespace Jov
