/*
 * Moves the character by the latest input, which stays in force until Move is called again.
 */
#include "platform/character/ShooterController.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace platform::character {

void ShooterController::OnFrame() {
    engine::Transform& body = transform();
    const auto step = static_cast<float>(moveSpeed * engine::Time::frameDelta());
    // With moveSpeed 2, a 0.5 second frame and input (0, 1), the body moves 1 unit forwards.
    body.setPosition(body.position() + body.rotation() * engine::Vector3{input_.x, 0, input_.y} * step);
}

}  // namespace platform::character
