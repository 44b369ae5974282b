/*
 * Animates the level text in two steps, alpha first and scale after, towards 1 and 1 when the
 * animation plays and towards 0 and 3 when it completes.
 */
#include "ui/menu/LevelUpAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(LevelUpAnimation, UIAnimationPlayer, levelText);

void LevelUpAnimation::OnPlayAnimation() { FadeThenScale(1, 1); }

void LevelUpAnimation::OnAnimationCompleted() { FadeThenScale(0, kTextGoneScale); }

void LevelUpAnimation::FadeThenScale(float alpha, float scale) {
    engine::Text* text = levelText.get();
    if (!text) return;
    engine::Transform* grown = &text->transform();
    // The scale starts from the fade's completion, so the two half-second steps take one second
    // together.
    engine::Tween::TextAlpha(text, alpha, kTextStepSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([grown, scale] {
            engine::Tween::Scale(grown, {scale, scale, scale}, kTextStepSeconds).SetEase(engine::Ease::Linear);
        });
}

}  // namespace Jov
