#pragma once

#include "engine/CopyFields.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/physics/WheelCollider.h"
#include "engine/resources/AudioClip.h"

namespace platform::vehicle {

class VehicleController;

// What a wheel's ground step hands its hook before the ground's friction is applied.
struct GroundFrictionStep {
    float forwardStiffness = 1;  // before the ground's factor; starts as the start forward curve's
    bool groundDrift = true;     // the ground material's drift handling runs
    bool groundSkidClip = true;  // the wheel takes the ground material's skid clip
};

// One wheel of a vehicle, wrapping its engine wheel collider (on the same object unless set). The controller
// runs its ground and torque steps; each frame it poses its visual wheel, if it has one, from the collider.
class VehicleWheel : public engine::Component {
public:
    engine::Ref<engine::WheelCollider> wheelCollider;
    float camber = 0;  // degrees the visual wheel leans about its forward axis
    engine::Ref<engine::Transform> wheelModel;

    // The collider's friction as it was when the wheel was created, so drift changes can be undone.
    engine::WheelFrictionCurve startForwardFrictionCurve;
    engine::WheelFrictionCurve startSidewaysFrictionCurve;
    float startForceAppPointDistance = 0;

    // The skid sound of the ground it last stood on.
    engine::Ref<engine::AudioClip> skidClip;

    // The controller above it; none for a loose wheel.
    VehicleController* carController() const;

    void OnCreated() override;
    void OnFrame() override;

    // The ground step: the hook, then the collider's stiffnesses from the start curves and the ground material.
    void GroundStep();
    // The torque step of a driven wheel: the torque onto the collider, then the controller's engine sound.
    void ApplyMotorTorque(float torque);

    // Before the ground's friction, every kit step of an enabled controller.
    virtual void BeforeGroundFriction(GroundFrictionStep& /*step*/) {}

    ENGINE_COPYABLE(engine::Component, wheelCollider, camber, wheelModel);
};

}  // namespace platform::vehicle
