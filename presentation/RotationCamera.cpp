/*
 * Turns its object by a yaw angle summed up frame by frame, with pointer drags adding to the yaw
 * and tilting the pitch.
 */
#include "presentation/RotationCamera.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"

namespace Jov {

void RotationCamera::OnFrame() {
    const float dt = static_cast<float>(engine::Time::frameDelta());
    if (engine::Input::GetPointerDown()) oldPosDown = engine::Input::pointerPosition();
    if (engine::Input::GetPointer()) {
        const engine::Vector2 pointer = engine::Input::pointerPosition();
        // At speed 0.5 and a frame of 0.02 s, a drag of 100 units gives a yaw step of 1 degree.
        mp = (pointer.x - oldPosDown.x) * speed * dt;
        mpY = (pointer.y - oldPosDown.y) * speed * dt * kPitchScale;
        transform().Rotate({mpY, mp, 0}, engine::Space::Self);
        oldPosDown = pointer;
    }
    r += SpeedAutoRotation * dt + mp;
    // Only the pitch survives from the rotation above; yaw comes from r and roll is forced to
    // zero.
    transform().setRotation(engine::Quaternion::Euler(transform().eulerAngles().x, r, 0));
}

}  // namespace Jov
