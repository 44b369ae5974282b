#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/animation/IIkPassHandler.h"
#include "gameplay/DriverIkFields.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Jov {

// The seated driver's pose: both hands on the steering wheel, either side of its centre along the wheel's up
// axis, and the head turned to the camera. While the driver's window is open the left hand stays where it
// last held the wheel. The rotation multipliers are taken as they are; the animator normalises a goal.
class IKControl : public engine::Component, public engine::IIkPassHandler, public DriverIkFields {
public:

    // The seated model's height in the cab.
    static constexpr float kSeatHeight = 0.27f;

    void LWindowOpened(bool value) { lWindowOpen = value; }

    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnIkPass(int layer) override;

    ENGINE_COPYABLE(engine::Component, ikActive, steeringWheel, lWindow, multiplier, rotMultiplierRight,
                    rotMultiplierLeft);

private:
    engine::Ref<engine::Animator> _animator;
    EventHooks _hooks;
};

}  // namespace Jov
