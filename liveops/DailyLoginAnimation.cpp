/*
 * Runs the icon's endless shine and swing as one routine, started once and ended when the image is
 * gone.
 */
#include "liveops/DailyLoginAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "platform/uieffects/UIShiny.h"

namespace Jov {

void DailyLoginAnimation::OnStarted() {
    if (dailyLoginImage && gameObject().activeInHierarchy()) StartRoutine(StartDailyLoginAnimation());
}

engine::Routine DailyLoginAnimation::StartDailyLoginAnimation() {
    for (;;) {
        // The image can disappear during a wait, so it is tested again after each one before use.
        if (!dailyLoginImage) co_return;
        if (gameObject().activeSelf())
            if (auto* shine = dailyLoginImage->gameObject().Get<platform::uieffects::UIShiny>()) shine->Play();
        co_await engine::Wait::GameSeconds(restartTime);
        // With the default values the angles are 15, -15, 15 and 0, so the swing takes 4 x 0.15 =
        // 0.6 s after a 3 s pause.
        for (const float angle : {rotateValue, -rotateValue, rotateValue, 0.f}) {
            if (!dailyLoginImage) co_return;
            engine::Tween::RotateLocalZ(&dailyLoginImage->transform(), angle, duration);
            co_await engine::Wait::GameSeconds(duration);
        }
        // A cycle of no length still gives the frame back.
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace Jov
