#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/math/Vector3.h"

namespace platform::navigation {

// A box that, while enabled, takes the nodes inside it out of every path query. The box follows its object: it
// is read when a path is calculated, wherever the object stands then.
class NavMeshObstacle : public engine::Component {
public:
    engine::Vector3 center{0, 0, 0};  // in the object's space
    engine::Vector3 size{1, 1, 1};

    bool Contains(engine::Vector3 worldPoint) const;
    // The box's extent along the world axes.
    void WorldBounds(engine::Vector3& min, engine::Vector3& max) const;

    void OnEnabled() override;
    void OnDisabled() override;

    ENGINE_COPYABLE(engine::Component, center, size);
};

}  // namespace platform::navigation
