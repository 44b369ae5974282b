#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace platform::navigation {

// A box that, while enabled, takes the nodes inside it out of every path query. The box follows its object: it
// is read when a path is calculated, wherever the object stands then.
class NavMeshObstacle : public engine::Component {
public:
    engine::Vector3 center{0, 0, 0};  // in the object's space
    engine::Vector3 size{1, 1, 1};

    // The box where its object stands now. Reading the object's pose walks its parents, so a query takes it once
    // and tests every node near the box against the copy.
    struct WorldBox {
        engine::Vector3 position;
        engine::Quaternion inverseRotation;
        engine::Vector3 scale;
        engine::Vector3 center;
        engine::Vector3 half;
        engine::Vector3 min;  // the box's extent along the world axes
        engine::Vector3 max;
        bool Contains(engine::Vector3 worldPoint) const;
    };
    WorldBox Box() const;

    void OnEnabled() override;
    void OnDisabled() override;

    ENGINE_COPYABLE(engine::Component, center, size);
};

}  // namespace platform::navigation
