#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/math/Vector3.h"
#include "platform/camerarig/CameraState.h"

namespace platform::camerarig {

class BlendListCamera;

// A camera the rig's brain can show: it works out a pose and a lens, and the brain puts the live one on the
// main camera. The live one is the enabled camera on an active object with the highest priority; a camera
// placed under a blend list's object is that list's child and is only ever shown through it.
class VirtualCameraBase : public engine::Component {
public:
    int priority = 10;
    // What the camera moves with, and what it turns to face; either may be left empty. A blend list's child
    // with either unset uses its list's.
    engine::Ref<engine::Transform> follow;
    engine::Ref<engine::Transform> lookAt;
    Lens lens;
    // The camera-offset extension: a shift in the camera's own space (x right, y up, z forward) applied last,
    // after aiming, so a zoom moves the camera along its view without turning it.
    engine::Vector3 cameraOffset;

    // The pose and lens this camera asks for now.
    virtual CameraState State() const = 0;

    // The blend list this camera is a child of, or none.
    BlendListCamera* ParentBlendList() const;
    engine::Transform* FollowTarget() const;
    engine::Transform* LookAtTarget() const;
    // Grows with every enabling, so of two cameras of one priority the one enabled later wins.
    std::uint64_t enabledStamp() const { return enabledStamp_; }

    void OnEnabled() override;
    void CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const override;

protected:
    VirtualCameraBase() = default;
    // The state at `position`, facing the look-at target when there is one (else `rotation`), with the camera
    // offset applied.
    CameraState Aimed(engine::Vector3 position, engine::Quaternion rotation) const;
    // Faces `point` from `position`; keeps `rotation` when the two coincide.
    static engine::Quaternion Facing(engine::Vector3 position, engine::Vector3 point, engine::Quaternion rotation);

private:
    std::uint64_t enabledStamp_ = 0;
};

}  // namespace platform::camerarig
