#pragma once

#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/vehicle/VehicleChassis.h"

namespace Jov {

class SpawnManager;
class VehicleController;

// A truck's chassis: the body and cab sway on a joint of their own, while copies of their colliders stay on
// the truck's rigid body so the truck still collides as one. Without the joint the chassis leans by itself.
class VehicleChassis : public platform::vehicle::VehicleChassis {
public:
    static constexpr const char* kCollidersName = "Colliders";
    static constexpr float kMaxLean = 3;

    engine::Ref<SpawnManager> _spawnManager;
    engine::Ref<engine::GameObject> GO;  // not used
    bool once = false;                     // not used
    // The joint the chassis hangs on, once set up; none while the chassis leans by itself.
    engine::Ref<engine::GameObject> chassisJoint;
    engine::Ref<engine::GameObject> colliders;

    void OnCreated() override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnPhysicsStep() override;

    ENGINE_COPYABLE(platform::vehicle::VehicleChassis, chassisJoint, colliders);

private:
    VehicleController* Controller() const;
    void CopyColliders(engine::GameObject& chassis, engine::GameObject& root);
    bool HangOnJoint(engine::GameObject& chassis);
    engine::Routine WaitForJoint();
    void Lean();
    void KnockSuspension();
};

}  // namespace Jov
