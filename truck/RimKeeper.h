#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/resources/Texture.h"

namespace Jov {

// On a rim model: the caliper mounts and the two detail levels the rim spawning switches between.
class RimKeeper : public engine::Component {
public:
    engine::Ref<engine::Transform> caliperTransformRear;
    engine::Ref<engine::Transform> caliperTransformFront;
    engine::Ref<engine::GameObject> highRim;
    engine::Ref<engine::GameObject> lowRim;
    engine::Ref<engine::Texture> aoTexture;

    ENGINE_COPYABLE(engine::Component, caliperTransformRear, caliperTransformFront, highRim, lowRim, aoTexture);
};

}  // namespace Jov
