/*
 * Turns the time since a blend began into the eased fraction of the move, using the quadratic
 * curve that its style picks.
 */
#include "platform/camerarig/BlendDefinition.h"

#include "engine/tween/Easing.h"

namespace platform::camerarig {

float BlendDefinition::Fraction(double elapsed) const {
    // Comes first because a time of 0 or less also counts as a cut, so the division below has a
    // positive divisor.
    if (IsCut()) return 1;
    const float progress = static_cast<float>(elapsed / time);
    switch (style) {
        case BlendStyle::EaseIn: return engine::Easing::Evaluate(engine::Ease::InQuad, progress);
        case BlendStyle::EaseOut: return engine::Easing::Evaluate(engine::Ease::OutQuad, progress);
        case BlendStyle::EaseInOut: return engine::Easing::Evaluate(engine::Ease::InOutQuad, progress);
        case BlendStyle::Linear:
        case BlendStyle::Cut: break;
    }
    return engine::Easing::Evaluate(engine::Ease::Linear, progress);
}

}  // namespace platform::camerarig
