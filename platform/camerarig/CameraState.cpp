/*
 * Mixes two camera pictures by one shared fraction, where 0 gives a and 1 gives b; halfway between
 * fields of view of 60 and 40 the result is 50.
 */
#include "platform/camerarig/CameraState.h"

#include "engine/math/Mathf.h"

namespace platform::camerarig {

Lens Lens::Lerp(const Lens& a, const Lens& b, float t) {
    using engine::Mathf;
    return {Mathf::Lerp(a.fieldOfView, b.fieldOfView, t), Mathf::Lerp(a.nearClipPlane, b.nearClipPlane, t),
            Mathf::Lerp(a.farClipPlane, b.farClipPlane, t)};
}

CameraState CameraState::Lerp(const CameraState& a, const CameraState& b, float t) {
    return {engine::Vector3::Lerp(a.position, b.position, t), engine::Quaternion::Slerp(a.rotation, b.rotation, t),
            Lens::Lerp(a.lens, b.lens, t)};
}

}  // namespace platform::camerarig
