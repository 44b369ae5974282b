/*
 * Gives virtual cameras their targets, aiming and order of enabling. A camera's own reference
 * comes first, and the parent's blend list is asked only when that one is unset.
 */
#include "platform/camerarig/VirtualCameraBase.h"

#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "platform/camerarig/BlendListCamera.h"

namespace platform::camerarig {

namespace {
// Shared by all cameras, so their stamps can be compared; the first enabling gets 1.
std::uint64_t lastEnabledStamp = 0;
}

BlendListCamera* VirtualCameraBase::ParentBlendList() const {
    const engine::GameObject* parent = gameObject().parent();
    // Looks at the direct parent only, not at objects further up.
    return parent ? parent->Get<BlendListCamera>() : nullptr;
}

engine::Transform* VirtualCameraBase::FollowTarget() const {
    if (follow) return follow.get();
    const BlendListCamera* list = ParentBlendList();
    return list ? list->follow.get() : nullptr;
}

engine::Transform* VirtualCameraBase::LookAtTarget() const {
    if (lookAt) return lookAt.get();
    const BlendListCamera* list = ParentBlendList();
    return list ? list->lookAt.get() : nullptr;
}

void VirtualCameraBase::OnEnabled() { enabledStamp_ = ++lastEnabledStamp; }

CameraState VirtualCameraBase::Aimed(engine::Vector3 position, engine::Quaternion rotation) const {
    // The rotation is settled before the offset uses it, so an offset of (0, 0, 2) moves the
    // camera two units towards its target.
    if (const engine::Transform* target = LookAtTarget()) rotation = Facing(position, target->position(), rotation);
    return {position + rotation * cameraOffset, rotation, lens};
}

engine::Quaternion VirtualCameraBase::Facing(engine::Vector3 position, engine::Vector3 point,
                                             engine::Quaternion rotation) {
    const engine::Vector3 direction = point - position;
    // The limit is on the squared length, so points closer than about 0.00001 units count as one
    // and give no direction to look along.
    return direction.SqrMagnitude() > 1e-10f ? engine::Quaternion::LookRotation(direction) : rotation;
}

void VirtualCameraBase::CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const {
    engine::Component::CopyFieldsTo(copy, map);
    auto& to = static_cast<VirtualCameraBase&>(copy);
    to.priority = priority;
    engine::CopyField(to.follow, follow, map);
    engine::CopyField(to.lookAt, lookAt, map);
    to.lens = lens;
    to.cameraOffset = cameraOffset;
}

}  // namespace platform::camerarig
