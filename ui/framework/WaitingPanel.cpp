/*
 * Turns the waiting circle a little after each frame, in step with frame time.
 */
#include "ui/framework/WaitingPanel.h"

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Jov {

void WaitingPanel::OnAfterFrame() {
    if (!CircleTransform) return;
    // At 360 degrees a second, a frame of 0.02 s turns it by -7.2 degrees; the minus sign makes it
    // clockwise.
    const float degrees = -AnimationSpeed * static_cast<float>(engine::Time::frameDelta());
    CircleTransform->Rotate({0, 0, degrees});
}

ENGINE_COPYABLE_DEFINE(WaitingPanel, JovPanel, CircleTransform, AnimationSpeed);

}  // namespace Jov
