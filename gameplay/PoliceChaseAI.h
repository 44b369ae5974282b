#pragma once

#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Rigidbody;
}

namespace Jov {

class VehicleController;

// The physics of a chasing police car or helicopter: it turns towards the gameplay UI's follow target and is
// pushed after it, faster the farther behind it is, kept upright and pressed to the road. It gives up (and
// leaves the chase's count) beyond 100 units, and goes when the chase's result screen closes.
//
// It stays idle until the truck's vehicle controller exists, then binds to it once.
class PoliceChaseAI : public engine::Component {
public:
    static constexpr float kGiveUpDistance = 100;
    static constexpr float kNearDistance = 20;
    static constexpr float kHelicopterHeight = 20;
    static constexpr float kTurnTorque = 10000;
    static constexpr float kSpeedAhead = 40;
    static constexpr float kMaxRise = 1;
    static constexpr float kTruckSpeedShare = 1.28f;
    static constexpr float kRightingTorque = 2000;
    static constexpr float kPressImpulse = 100;
    static constexpr float kWreckMass = 1000;
    static constexpr float kWreckTorque = 80000;
    static constexpr float kWreckImpulse = 8000;
    static constexpr double kWreckClearSeconds = 3;
    static constexpr const char* kExplosionTemplate = "Explosion15";
    // Where a wreck is put out of the way.
    static constexpr engine::Vector3 kWreckPlace{0, -100, 0};

    engine::Ref<engine::GameObject> followTarget;
    float moveSpeed = 0;
    engine::Ref<engine::Rigidbody> rb;
    engine::Ref<engine::Rigidbody> rbCar;
    engine::Ref<VehicleController> truckController;
    // Force per unit of speed.
    float policeSpeed = 1;
    float maxSpeed = 100;
    float distanceFromCar = 0;
    bool helicopter = false;
    engine::Vector3 followPosition;
    bool canMove = false;

    void OnStarted() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void DestroyExplosion();

    // Bound to the truck's controller (and so started).
    bool bound() const { return _bound; }

    ENGINE_COPYABLE(engine::Component, policeSpeed, maxSpeed, helicopter);

private:
    bool TryBind();

    bool _bound = false;
};

}  // namespace Jov
