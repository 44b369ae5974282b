#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// Scene data only: the finish and the star points of a course.
class ImpossibleKeeper : public engine::Component {
public:
    engine::Ref<engine::Transform> finishTransform;
    std::vector<engine::Ref<engine::Transform>> starTransforms;

    ENGINE_COPYABLE(engine::Component, finishTransform, starTransforms);
};

}  // namespace Jov
