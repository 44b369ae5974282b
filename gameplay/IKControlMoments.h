#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "gameplay/DriverIkFields.h"

namespace engine {
class Animator;
class Rigidbody;
}  // namespace engine

namespace Jov {

class CharacterAnimations;

// A seated model's variant of IKControl that poses nothing: it only follows whether the driver's window is
// open. The goal fields are kept for the scene's set-up; no pass computes them.
class IKControlMoments : public engine::Component, public DriverIkFields {
public:
    engine::Vector3 rightFootPos;
    engine::Vector3 leftFootPos;
    engine::Quaternion rightFootRot = engine::Quaternion::identity();
    engine::Quaternion leftFootRot = engine::Quaternion::identity();
    engine::Ref<CharacterAnimations> characterAnimations;
    float tempLocalPosY = 0;
    float tempGunOriginLocalPosY = 0;
    float testCameraPosy = 0;

    void LWindowOpened(bool value) { lWindowOpen = value; }

    void OnEnabled() override;
    void OnDisabled() override;

    ENGINE_COPYABLE_DECLARED;

private:
    engine::Ref<engine::Rigidbody> _body;
    EventHooks _hooks;
};

}  // namespace Jov
