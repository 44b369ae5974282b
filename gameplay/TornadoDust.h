#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/ParticleSystem.h"
#include "gameplay/OnceWarning.h"

namespace Jov {

// The funnel's cloud (or, with isJunk, the wider junk cloud about it): every particle kept on a circle about the
// skeleton at its height, as wide as the funnel's shape says there, turning with the funnel and carried along
// as the skeleton sways. Particles above the funnel die.
class TornadoDust : public engine::Component {
public:
    // A junk cloud swirls this much wider than the funnel.
    static constexpr float kJunkExtraRadius = 12;

    engine::Ref<engine::GameObject> groundPSObj;
    engine::Ref<engine::GameObject> debugCylinder;
    float rotationSpeed = 10;
    float radius = 15;
    float tornadoHeight = 0;
    float topRadius = 0;
    std::vector<engine::Ref<engine::Transform>> skeletonPiecesArray;
    std::vector<engine::Vector3> lastSkeletonPiecesPosArray;
    engine::Curve tornadoShape;
    engine::Ref<engine::Transform> tornadoTrans;
    bool isJunk = false;
    float lastRotY = 0;  // kept for the scene; unused

    void OnAfterFrame() override;

    ENGINE_COPYABLE(engine::Component, groundPSObj, debugCylinder, rotationSpeed, radius, tornadoHeight, topRadius,
                    skeletonPiecesArray, lastSkeletonPiecesPosArray, tornadoShape, tornadoTrans, isJunk, lastRotY);

private:
    bool _stored = false;
    std::vector<engine::Particle> _particles;
    OnceWarning _warning;
};

// The cloud cap over the funnel: particles on circles widening from the funnel's top radius as the cap's shape
// says, turning slower towards its rim, fading above the cap and dying a little higher.
class TornadoDustTop : public engine::Component {
public:
    static constexpr float kFadedAlpha = 150.0f / 255.0f;
    static constexpr float kDeathMargin = 20;

    engine::Ref<engine::GameObject> groundPSObj;
    engine::Ref<engine::GameObject> debugCylinder;
    float rotationSpeed = 10;
    float bottomRadius = 15;
    float topRadius = 50;
    float height = 40;
    float tornadoHeight = 0;
    engine::Curve dustShape;
    engine::Vector3 oldCenterPos;

    void OnStarted() override;
    void OnAfterFrame() override;

    ENGINE_COPYABLE(engine::Component, groundPSObj, debugCylinder, rotationSpeed, bottomRadius, topRadius, height,
                    tornadoHeight, dustShape, oldCenterPos);

private:
    engine::Ref<engine::ParticleSystem> _system;
    std::vector<engine::Particle> _particles;
    OnceWarning _warning;
};

}  // namespace Jov
