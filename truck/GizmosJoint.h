#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Jov {

// Marks a point a trailer hitches to; the trailer finds it by the tag it gives its object.
class GizmosJoint : public engine::Component {
public:
    static constexpr const char* kTag = "TrailerJoint";

    // The editor's marker sphere.
    float size = 0.1f;
    engine::Color m_color;
    engine::Vector3 localPos;  // not used

    void OnEnabled() override { gameObject().setTag(kTag); }

    ENGINE_COPYABLE(engine::Component, size, m_color, localPos);
};

}  // namespace Jov
