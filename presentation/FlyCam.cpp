/*
 * Flies an object by hand, one step per frame. The mouse feeds two running angles, the rotation is
 * rebuilt from them, and the moves then follow the object's freshly turned axes. Turning and
 * moving are both scaled by the frame time.
 */
#include "presentation/FlyCam.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace Jov {

using engine::Input;
using engine::Key;

void FlyCam::OnStarted() { Input::setCursorLockState(engine::CursorLockMode::Locked); }

void FlyCam::OnFrame() {
    const float dt = static_cast<float>(engine::Time::frameDelta());
    rotationX += Input::GetAxis("Mouse X") * cameraSensitivity * dt;
    rotationY = engine::Mathf::Clamp(rotationY + Input::GetAxis("Mouse Y") * cameraSensitivity * dt, -90.f, 90.f);
    engine::Transform& t = transform();
    // Pitch applies first and yaw then turns the result about the world's up, so no roll builds
    // up.
    t.setLocalRotation(engine::Quaternion::AngleAxis(rotationX, engine::Vector3::up()) *
                       engine::Quaternion::AngleAxis(rotationY, engine::Vector3::left()));

    float factor = 1;
    // Shift wins when both keys are held: 10 * 3 gives 30 units a second.
    if (Input::GetKey(Key::Shift))
        factor = fastMoveFactor;
    else if (Input::GetKey(Key::Control))
        factor = slowMoveFactor;
    const float speed = normalMoveSpeed * factor * dt;
    t.setPosition(t.position() + t.right() * (Input::GetAxis("Horizontal") * speed) +
                  t.forward() * (Input::GetAxis("Vertical") * speed));
    // The climb ignores the speed factor and follows the object's own up, which tilts with the
    // pitch.
    if (Input::GetKey(Key::Space)) t.setPosition(t.position() + t.up() * (climbSpeed * dt));
    if (Input::GetKey(Key::C)) t.setPosition(t.position() - t.up() * (climbSpeed * dt));

    if (Input::GetKeyDown(Key::End)) {
        const bool locked = Input::cursorLockState() == engine::CursorLockMode::Locked;
        Input::setCursorLockState(locked ? engine::CursorLockMode::None : engine::CursorLockMode::Locked);
        Input::setCursorVisible(locked);
    }
}

}  // namespace Jov
