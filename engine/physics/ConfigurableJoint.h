#pragma once

#include "engine/CopyFields.h"
#include "engine/physics/Joint.h"

namespace engine {

enum class JointMotion { Locked, Limited, Free };

// Each linear and angular axis locked, limited or free (settings only, see Joint).
class ConfigurableJoint : public Joint {
public:
    Vector3 secondaryAxis = Vector3::up();
    JointMotion xMotion = JointMotion::Free;
    JointMotion yMotion = JointMotion::Free;
    JointMotion zMotion = JointMotion::Free;
    JointMotion angularXMotion = JointMotion::Free;
    JointMotion angularYMotion = JointMotion::Free;
    JointMotion angularZMotion = JointMotion::Free;

    ENGINE_COPYABLE(Joint, secondaryAxis, xMotion, yMotion, zMotion, angularXMotion, angularYMotion, angularZMotion);
};

}  // namespace engine
