/*
 * Picks the camera's position by its body mode, then leaves turning, offset and lens to Aimed. A
 * mode whose target or path is missing falls back to the object's own position.
 */
#include "platform/camerarig/VirtualCamera.h"

#include "engine/Transform.h"

namespace platform::camerarig {

CameraState VirtualCamera::State() const {
    engine::Vector3 position = transform().position();
    if (body == CameraBody::Transposer) {
        if (const engine::Transform* target = FollowTarget())
            position = target->position() + target->rotation() * followOffset;
    } else if (body == CameraBody::TrackedDolly && path) {
        position = path->EvaluatePosition(pathPosition, pathPositionUnits);
    }
    return Aimed(position, transform().rotation());
}

}  // namespace platform::camerarig
