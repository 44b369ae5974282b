#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/ParticleSystem.h"

namespace Jov {

// A ground cloud that swirls about this object: each particle is kept on a circle whose radius follows the
// dust's shape at its height, turning at rotationSpeed degrees per second, and dies above the cloud's height.
class GroundDust : public engine::Component {
public:
    engine::Ref<engine::GameObject> groundPSObj;
    engine::Ref<engine::GameObject> debugCylinder;
    float rotationSpeed = 10;
    float bottomRadius = 15;
    float height = 20;
    // Radius factor by height, 0 at the ground and 1 at the top.
    engine::Curve dustShape;

    void OnStarted() override;
    // After every frame's updates, so the particles are placed where this frame left them.
    void OnAfterFrame() override;

    ENGINE_COPYABLE(engine::Component, groundPSObj, debugCylinder, rotationSpeed, bottomRadius, height, dustShape);

private:
    engine::Ref<engine::ParticleSystem> particleSystem_;
    std::vector<engine::Particle> particles_;
    engine::Vector3 oldCenterPos_;
};

}  // namespace Jov
