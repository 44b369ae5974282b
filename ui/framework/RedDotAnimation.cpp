/*
 * Pulses the dot with two tweens that start each other: the end of the swelling starts the
 * shrinking, and its end starts the next delayed swelling.
 */
#include "ui/framework/RedDotAnimation.h"

#include "engine/Transform.h"
#include "engine/tween/Tween.h"

namespace Jov {

void RedDotAnimation::StartDotAnimation() {
    if (!dotImage) return;
    // With the default values one cycle lasts 2 + 0.3 + 0.3 = 2.6 seconds.
    engine::Tween::Scale(&dotImage->transform(), {scaleValue, scaleValue, scaleValue}, scaleDuration)
        .SetDelay(restartTime)
        .OnComplete([self = engine::Ref<RedDotAnimation>(this)] {
            if (self) self->ShrinkBack();
        });
}

void RedDotAnimation::ShrinkBack() {
    if (!dotImage) return;
    engine::Tween::Scale(&dotImage->transform(), {1, 1, 1}, scaleDuration)
        .OnComplete([self = engine::Ref<RedDotAnimation>(this)] {
            if (self) self->StartDotAnimation();
        });
}

}  // namespace Jov
