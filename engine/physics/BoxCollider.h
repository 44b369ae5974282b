/*
 * A box shape that supplies only its local box and leaves ray queries to Collider's default box
 * test.
 */
#pragma once

#include "engine/CopyFields.h"
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vector3 center;
    Vector3 size = Vector3::one();

    Bounds LocalBounds() const override { return Bounds(center, size); }

    ENGINE_COPYABLE(Collider, center, size);
};

}  // namespace engine
