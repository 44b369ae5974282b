/*
 * Turns the target by the pointer's sideways travel since the last frame, scaled by speed and
 * frame time.
 */
#include "presentation/ObjectRotator.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/input/Input.h"

namespace Jov {

void ObjectRotator::OnFrame() {
    if (!targetObject) return;
    const engine::Vector2 pointer = engine::Input::pointerPosition();
    if (engine::Input::GetPointer()) {
        const float degrees =
            (pointer.x - _lastPointer.x) * rotationSpeed * static_cast<float>(engine::Time::frameDelta());
        targetObject->transform().Rotate({0, degrees, 0});
    }
    // Stored without a press too, so travel is measured from the frame before.
    _lastPointer = pointer;
}

}  // namespace Jov
