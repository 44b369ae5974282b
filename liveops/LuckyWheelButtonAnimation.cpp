#include "liveops/LuckyWheelButtonAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/rendering/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Jov {

void LuckyWheelButtonAnimation::StartLuckyWheelAnimation() {
    _finalAngle = kTurnDegrees;
    StopAllRoutines();
    if (luckyWheelImage) StartRoutine(Loop());
}

engine::Routine LuckyWheelButtonAnimation::Loop() {
    for (;;) {
        co_await engine::Wait::GameSeconds(restartTime);
        if (!luckyWheelImage) co_return;
        engine::Transform& icon = luckyWheelImage->transform();
        // Each spin starts from the rest angle, so the icon never winds up.
        icon.setLocalEulerAngles({0, 0, 0});
        auto spin = engine::Tween::RotateLocalZ(&icon, _finalAngle, kSpinSeconds, engine::RotateMode::Euler);
        if (curve.KeyCount() > 0) spin.SetEase(curve);
        co_await engine::Wait::GameSeconds(kSpinSeconds);
        if (particle) particle->Play();
        // A cycle of no length still gives the frame back.
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace Jov
