/*
 * Moves an object with the pointer at a fixed screen depth. The press stores that depth and the
 * object's offset from the pointer's world point; each drag adds the same offset to the new point,
 * so a press has to come first. The range check runs in every frame, drag or no drag.
 */
#include "ui/menu/MoveDiamonds.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Vector2.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Cameras.h"

namespace Jov {

void MoveDiamonds::OnColliderPress() {
    const engine::Camera* camera = engine::Cameras::Main();
    if (!camera) return;
    const engine::Vector3 position = transform().position();
    // Must be set before the offset, because GetMouseWorldPos reads this depth.
    mZCoord = camera->WorldToScreenPoint(position).z;
    mOffset = position - GetMouseWorldPos();
}

void MoveDiamonds::OnColliderDrag() {
    if (!engine::Cameras::Main()) return;
    transform().setPosition(GetMouseWorldPos() + mOffset);
}

engine::Vector3 MoveDiamonds::GetMouseWorldPos() const {
    const engine::Camera* camera = engine::Cameras::Main();
    if (!camera) return {};
    const engine::Vector2 pointer = engine::Input::pointerPosition();
    return camera->ScreenToWorldPoint(engine::Vector3{pointer.x, pointer.y, mZCoord});
}

void MoveDiamonds::OnFrame() { KeepInRange(); }

void MoveDiamonds::KeepInRange() {
    engine::Vector3 position = transform().position();
    bool moved = false;
    const auto put = [&moved](float& axis, float value) {
        axis = value;
        moved = true;
    };
    // With MaxDistance 8 the floor is 8 * -0.3 = -2.4: y = -3 becomes 3, while x and z stay.
    if (static_cast<double>(position.y) < static_cast<double>(MaxDistance) * kLowestShare) put(position.y, kLiftHeight);
    if (position.x < -MaxDistance || position.x > MaxDistance) put(position.x, 0);
    if (position.z < -MaxDistance || position.z > MaxDistance) put(position.z, 0);
    if (moved) transform().setPosition(position);
}

}  // namespace Jov
