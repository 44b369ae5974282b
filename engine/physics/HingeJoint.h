#pragma once

#include "engine/CopyFields.h"
#include "engine/physics/Joint.h"

namespace engine {

struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0;
};

struct JointLimits {
    float min = 0;
    float max = 0;
};

// Turns about one axis (settings only, see Joint).
class HingeJoint : public Joint {
public:
    bool useSpring = false;
    JointSpring spring;
    bool useLimits = false;
    JointLimits limits;

    ENGINE_COPYABLE(Joint, useSpring, spring, useLimits, limits);
};

}  // namespace engine
