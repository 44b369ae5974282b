#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// Where a character's hands, feet and gaze go and its fuel-giving animation: scene data kept with the model.
class CharacterAnimations : public engine::Component {
public:
    engine::Ref<engine::Transform> leftHandTransform;
    engine::Ref<engine::Transform> rightHandTransform;
    engine::Ref<engine::Transform> leftFootTransform;
    engine::Ref<engine::Transform> rightFootTransform;
    engine::Ref<engine::Transform> lookTargetTransform;
    // The animator state that plays it.
    std::string fuelGiveAnimation;

    ENGINE_COPYABLE(engine::Component, leftHandTransform, rightHandTransform, leftFootTransform, rightFootTransform,
                    lookTargetTransform, fuelGiveAnimation);
};

}  // namespace Jov
