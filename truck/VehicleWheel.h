#pragma once

#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "platform/vehicle/VehicleWheel.h"

namespace Jov {

class VehicleController;

// A truck's wheel: the kit's wheel with the truck's forward-grip band, its drift friction, its share of the
// dirt road and the brake caliper that follows its steering.
class VehicleWheel : public platform::vehicle::VehicleWheel {
public:
    // The forward grip is this between these speeds of the player's truck (km/h, both exclusive).
    static constexpr float kGripBandFrom = 16;
    static constexpr float kGripBandTo = 34;
    static constexpr float kGripBandStiffness = 1;

    // The forward stiffness outside the grip band: the collider's own when the wheel was made.
    float defaultOrgForwardStiffnes = 1;
    // This wheel's share is counted in its truck's offroadValue.
    bool offroadSet = false;
    // Fitted with the rims; turned every frame to follow the steering but not the spin.
    engine::Ref<engine::Transform> caliper;
    // Set with the caliper: whether the wheel is on the truck's left, and that a caliper has been fitted.
    bool caliperLeft = false;
    bool uc = false;

    void OnCreated() override;
    void OnFrame() override;
    // A wheel that leaves the truck's working, or the world, while on the dirt road takes its share with it.
    void OnDisabled() override;
    void OnDestroyed() override;

    // The drift friction while the drift flag is set, the wheel's start friction otherwise.
    void SetProperBehaviourSettings();

    void BeforeGroundFriction(platform::vehicle::GroundFrictionStep& step) override;

    ENGINE_COPYABLE(platform::vehicle::VehicleWheel, defaultOrgForwardStiffnes, caliper);

private:
    void CountDirtRoad(bool onDirt);
    void TakeShareBack();

    // The truck the share was counted on.
    engine::Ref<VehicleController> sharedWith_;
};

}  // namespace Jov
