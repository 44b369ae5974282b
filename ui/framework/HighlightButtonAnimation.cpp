#include "ui/framework/HighlightButtonAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "platform/uieffects/UIShiny.h"

namespace Jov {

void HighlightButtonAnimation::OnStarted() {
    if (startShine) PlayShine();
    if (highlightImage && gameObject().activeInHierarchy()) StartButtonAnimation();
}

// The wait is a zero-length rotation of the image after `restartTime`: it ends with the image, and so does the
// cycle.
void HighlightButtonAnimation::StartButtonAnimation() {
    if (gameObject().activeInHierarchy()) PlayShine();
    if (!highlightImage) return;
    engine::Tween::RotateLocal(&highlightImage->transform(), {0, 0, 0}, 0)
        .SetDelay(restartTime)
        .OnComplete([self = engine::Ref<HighlightButtonAnimation>(this)] {
            if (self) self->StartButtonAnimation();
        });
}

void HighlightButtonAnimation::PlayShine() {
    if (!highlightImage) return;
    if (auto* shine = highlightImage->gameObject().Get<platform::uieffects::UIShiny>()) shine->Play();
}

}  // namespace Jov
