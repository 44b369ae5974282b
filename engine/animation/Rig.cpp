/*
 * Keeps the rig's weight within 0..1; WeightTo tweens through setWeight, so values outside the
 * range are clamped too.
 */
#include "engine/animation/Rig.h"

#include <algorithm>

namespace engine {

void Rig::setWeight(float weight) { weight_ = std::clamp(weight, 0.0f, 1.0f); }

Tween Rig::WeightTo(float end, float duration) {
    return Tween::Fade(
        this, [this] { return weight_; }, [this](float value) { setWeight(value); }, end, duration);
}

}  // namespace engine
