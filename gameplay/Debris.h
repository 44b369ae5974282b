#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Curve.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

namespace Jov {

class Tornado;

// How hard tornadoes pull, lift and spin the debris near them; the last one switched on is the one in force.
class TornadoData : public engine::Component {
public:
    static engine::Ref<TornadoData> current;

    float suctionForce = 0;
    float liftForce = 0;
    float rotationForce = 0;
    // Force over distance from the funnel's axis / 100, and lift over height / 100.
    engine::Curve forceCurve;
    engine::Curve forceLiftCurve;

    void OnStarted() override { current = this; }

    ENGINE_COPYABLE(engine::Component, suctionForce, liftForce, rotationForce, forceCurve, forceLiftCurve);
};

// A loose body the tornado sucks in, lifts and spins while it is within reach of the funnel's axis.
class Debris : public engine::Component {
public:
    // Beyond this distance from the axis the funnel has no hold on the body.
    static constexpr float kReach = 100;
    // Suction stops this close to the axis, and lift at this height.
    static constexpr float kCoreRadius = 1;
    static constexpr float kLiftCeiling = 100;

    engine::Ref<engine::Rigidbody> debrisRB;
    // The tornado's pieces, bottom first, once it has built them.
    std::vector<engine::Ref<engine::Transform>> skeletonPiecesArray;
    engine::Ref<Tornado> tornadoScript;

    // v² over the horizontal distance from the centre; the mass is not used. 0 on the axis.
    static float CalculateCentrifulgalForce(float velocity, float mass, engine::Vector3 centre, engine::Vector3 position);

    void OnStarted() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    ENGINE_COPYABLE_DECLARED;
};

// Scatters debris about itself when it starts.
class SpawnDebris : public engine::Component {
public:
    static constexpr int kCount = 40;
    static constexpr float kSpread = 400;

    engine::Ref<engine::GameObject> sphereDebris;

    void OnStarted() override;

    ENGINE_COPYABLE(engine::Component, sphereDebris);
};

}  // namespace Jov
