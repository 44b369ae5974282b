/*
 * Runs the pulse as a chain of tweens: the end of the grow tween starts the shrink tween, whose
 * end either calls ScaleButtonAnimation again or, once isStopped is set, turns the shine off. The
 * event handlers that set this going exist only while the component is enabled.
 */
#include "tutorial/TutorialButtonScaler.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "platform/uieffects/UIShiny.h"

namespace Jov {

void TutorialButtonScaler::OnCreated() { buttonRectTransform = Get<engine::RectTransform>(); }

void TutorialButtonScaler::OnEnabled() { AddHandlers(); }

void TutorialButtonScaler::OnDisabled() { _hooks.RemoveAll(); }

void TutorialButtonScaler::StartPulse() {
    if (isWorked) return;
    isWorked = true;
    ScaleButtonAnimation();
}

void TutorialButtonScaler::SetShine(bool on) {
    if (!effectImage) return;
    effectImage->SetActive(on);
    auto* shine = effectImage->Get<platform::uieffects::UIShiny>();
    if (!shine) return;
    if (!on) {
        shine->Stop();
        return;
    }
    shine->setEnabled(true);
    shine->loop = true;
    shine->Play();
}

void TutorialButtonScaler::ScaleButtonAnimation() {
    SetShine(true);
    if (!buttonRectTransform) return;
    engine::Transform* button = &buttonRectTransform->gameObject().transform();
    engine::GameObject* link = &gameObject();
    // The callbacks run long after this call returns, so they hold a reference they can test and
    // give up if the component is gone.
    const engine::Ref<TutorialButtonScaler> self(this);
    const float s = kPulseScale;
    engine::Tween::Scale(button, {s, s, s}, kHalfCycleSeconds)
        .SetDelay(delay)
        .SetEase(engine::Ease::Linear)
        .SetLink(link)
        .OnComplete([self, button, link] {
            if (!self) return;
            engine::Tween::Scale(button, {1, 1, 1}, kHalfCycleSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLink(link)
                .OnComplete([self] {
                    if (!self) return;
                    // A stop is read only here, back at scale 1. With no delay a cycle is one
                    // second up and one down, so a stop at 0.3 seconds takes effect at 2.
                    if (!self->isStopped)
                        self->ScaleButtonAnimation();
                    else
                        self->SetShine(false);
                });
        });
}

}  // namespace Jov
