#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"

namespace Jov {

// A 3D arrow over the truck pointing at a target; it follows after every other update of the frame.
class NavArrow : public engine::Component {
public:
    void OnAfterFrame() override {
        if (!carTransform || !target) return;
        transform().setPosition(carTransform->position() + above);
        transform().LookAt(target->position());
    }

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> carTransform;
    engine::Vector3 above{0, 2, 0};
};

}  // namespace Jov
