#pragma once

#include <string>

#include "engine/Object.h"
#include "engine/math/Vector3.h"

namespace engine {

// A mesh as content names it: no vertices, only the box around them in the mesh's own space, which renderer
// bounds are made from.
class Mesh : public Object {
public:
    explicit Mesh(std::string name, Vector3 boundsCenter = Vector3::zero(), Vector3 boundsExtents = Vector3::zero())
        : Object(std::move(name)), boundsCenter(boundsCenter), boundsExtents(boundsExtents) {}

    Vector3 boundsCenter;
    Vector3 boundsExtents;  // half the size on each axis
};

}  // namespace engine
