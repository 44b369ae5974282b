#pragma once

#include "engine/CopyFields.h"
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

    // The shared fields of both joints; each declares its own copy on top.
    void CopyFieldsTo(Component& copy, const CopyMap& map) const override {
        Component::CopyFieldsTo(copy, map);
        auto& to = static_cast<Joint&>(copy);
        CopyField(to.connectedBody, connectedBody, map);
        to.anchor = anchor;
        to.axis = axis;
        to.autoConfigureConnectedAnchor = autoConfigureConnectedAnchor;
        to.connectedAnchor = connectedAnchor;
        to.breakForce = breakForce;
        to.breakTorque = breakTorque;
        to.enableCollision = enableCollision;
    }

protected:
    Joint() = default;
};

}  // namespace engine
