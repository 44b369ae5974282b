/*
 * Drives the lights as a chain of tweens: Step starts a fade, and that fade's completion calls
 * Step again. The index i carries the position from call to call.
 */
#include "liveops/SpecialOfferButtonAnimation.h"

#include "engine/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Jov {

namespace {

engine::Tween FadeLight(engine::Image& light, float alpha, float seconds) {
    return engine::Tween::Fade(
               &light, [&light] { return light.color().a; },
               [&light](float a) { light.setColor(light.color().WithAlpha(a)); }, alpha, seconds)
        .SetEase(engine::Ease::Linear);
}

}  // namespace

void SpecialOfferButtonAnimation::OnStarted() {
    if (lightImageList.empty()) return;
    i = 0;
    Step();
}

void SpecialOfferButtonAnimation::Step() {
    if (lightImageList.empty()) return;
    if (i >= static_cast<std::int32_t>(lightImageList.size())) {
        // Going dark takes 0.1 s while the next fade-on waits 0.2 s, so the lights are out before
        // the first comes on again.
        for (const auto& light : lightImageList)
            if (light) FadeLight(*light, 0, kOffSeconds);
        i = 0;
    }
    const engine::Ref<engine::Image>& light = lightImageList[static_cast<std::size_t>(i)];
    if (!light) {
        ++i;
        return;
    }
    // The callback holds a Ref and tests it, as the component may be gone by then.
    const engine::Ref<SpecialOfferButtonAnimation> self(this);
    FadeLight(*light, 1, kOnSeconds).SetDelay(kOnDelaySeconds).SetLink(&gameObject()).OnComplete([self] {
        if (!self) return;
        self->Step();
        ++self->i;
    });
}

}  // namespace Jov
