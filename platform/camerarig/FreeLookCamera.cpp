/*
 * Places a camera on rings around its follow target and turns it towards a look point. OnFrame
 * moves the two axes by their input; State reads them and works out position, look point and
 * rotation afresh on each call, storing nothing.
 */
#include "platform/camerarig/FreeLookCamera.h"

#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace platform::camerarig {

using engine::Vector3;

void CopyField(FreeLookRig& to, const FreeLookRig& from, const engine::CopyMap& map) {
    engine::CopyField(to.lookAt, from.lookAt, map);
}

void FreeLookCamera::OnFrame() {
    const float dt = static_cast<float>(engine::Time::frameDelta());
    xAxis.Update(dt);
    yAxis.Update(dt);
}

engine::Vector3 FreeLookCamera::RigLookPoint(std::size_t rig, const engine::Transform& target) const {
    if (const engine::Transform* own = rigs[rig].lookAt.get()) return own->position();
    if (const engine::Transform* shared = LookAtTarget()) return shared->position();
    // With neither a rig target nor a shared one, the camera looks at the follow target itself.
    return target.position();
}

CameraState FreeLookCamera::State() const {
    const engine::Transform* target = FollowTarget();
    if (!target) return Aimed(transform().position(), transform().rotation());

    // Orbits are listed top first: above the middle the camera lies between orbits 0 and 1, below it 1 and 2.
    const float vertical = engine::Mathf::Clamp01(yAxis.value);
    const std::size_t upper = vertical >= 0.5f ? 0 : 1;
    // At 0.75 this gives 0.5, halfway from orbit 1 to orbit 0; at 0.25 it gives 0.5 between orbits
    // 2 and 1. Both formulas meet on orbit 1 at 0.5, so crossing the middle causes no jump.
    const float towardsUpper = vertical >= 0.5f ? (vertical - 0.5f) * 2 : vertical * 2;
    const Orbit& high = orbits[upper];
    const Orbit& low = orbits[upper + 1];
    const float height = engine::Mathf::Lerp(low.height, high.height, towardsUpper);
    const float radius = engine::Mathf::Lerp(low.radius, high.radius, towardsUpper);

    float heading = xAxis.value;
    if (bindingMode == BindingMode::LockToTarget) heading += target->eulerAngles().y;
    // Turning about the up axis leaves the height alone, so a target that pitches or rolls doesn't
    // tilt the ring.
    const Vector3 position = target->position() + engine::Quaternion::AngleAxis(heading, Vector3::up()) *
                                                      Vector3{0, height, -radius};
    const Vector3 lookPoint =
        Vector3::Lerp(RigLookPoint(upper + 1, *target), RigLookPoint(upper, *target), towardsUpper);
    const engine::Quaternion rotation = Facing(position, lookPoint, transform().rotation());
    // The offset is added once the rotation is fixed, so it shifts the view along the camera's own
    // axes without turning it.
    return {position + rotation * cameraOffset, rotation, lens};
}

}  // namespace platform::camerarig
