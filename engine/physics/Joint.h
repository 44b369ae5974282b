#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

// A link between its object's body and another. Joints hold their settings only: nothing is simulated, and
// the object's local rotation stands for how far the joint has turned.
class Joint : public Component {
public:
    Ref<Rigidbody> connectedBody;
    Vector3 anchor;
    Vector3 axis = Vector3::right();
    bool autoConfigureConnectedAnchor = true;
    Vector3 connectedAnchor;
    float breakForce = Mathf::Infinity;
    float breakTorque = Mathf::Infinity;
    bool enableCollision = false;

    Quaternion localRotation() const { return transform().localRotation(); }

protected:
    Joint() = default;
};

}  // namespace engine
