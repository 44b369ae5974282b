#pragma once

#include "engine/CopyFields.h"
#include "engine/physics/Collider.h"

namespace engine {

// A mesh shape, stood in for by the mesh's box in the object's own space.
class MeshCollider : public Collider {
public:
    Bounds meshBounds{Vector3::zero(), Vector3::one()};
    bool convex = false;

    Bounds LocalBounds() const override { return meshBounds; }

    ENGINE_COPYABLE(Collider, meshBounds, convex);
};

}  // namespace engine
