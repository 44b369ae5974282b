#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"

namespace Jov {

// Scene data only: a distance and an object, read by nothing at run time.
class SkyTest : public engine::Component {
public:
    float Distance = 0;
    engine::Ref<engine::Transform> obj;

    ENGINE_COPYABLE(engine::Component, Distance, obj);
};

}  // namespace Jov
