/*
 * Plays the highlight's shine along two paths: one delayed call, and a loop that re-arms itself
 * through a tween's completion.
 */
#include "core/splash/SplashShinyEffect.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/timed/TimedCalls.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "platform/uieffects/UIShiny.h"

namespace Jov {
namespace {

void PlayShine(const engine::Ref<engine::Image>& image) {
    if (!image) return;
    if (auto* shine = image->gameObject().Get<platform::uieffects::UIShiny>()) shine->Play();
}

}  // namespace

void SplashShinyEffect::OnStarted() {
    engine::TimedCalls::Register<SplashShinyEffect>("StartShine", &SplashShinyEffect::StartShine);
    engine::TimedCalls::CallLater(this, "StartShine", 1);
    if (highlightImage && gameObject().activeInHierarchy()) StartButtonAnimation();
}

// A zero-length rotation after `restartTime` serves as the timer of the next shine.
void SplashShinyEffect::StartButtonAnimation() {
    // An inactive object misses this shine but the loop goes on; a missing image ends it.
    if (gameObject().activeInHierarchy()) PlayShine(highlightImage);
    if (!highlightImage) return;
    // The delay is read anew each round: with 3 the loop shines at about 0, 3 and 6 seconds. The
    // callback checks its reference because the component may be gone by then.
    engine::Tween::RotateLocal(&highlightImage->transform(), {0, 0, 0}, 0)
        .SetDelay(restartTime)
        .OnComplete([self = engine::Ref<SplashShinyEffect>(this)] {
            if (self) self->StartButtonAnimation();
        });
}

void SplashShinyEffect::StartShine() { PlayShine(highlightImage); }

}  // namespace Jov
