/*
 * Runs a promotion loop as a coroutine that starts a tween, waits out its length and moves on to
 * the next. StartSteamAnimation owns the running routine through `_loop`, and without both images
 * no loop is started.
 */
#include "ui/menu/SteamAnimation.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/framework/ImageFade.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(SteamAnimation, engine::Component, steamImage, playOnPCImage, restartTime);

namespace {

constexpr float kFadeSeconds = 1;
constexpr float kPunchSeconds = 3;
// Five punches of 3 s and four fades of 1 s give the 19 s of kCycleSeconds, so a change to these
// constants has to be carried over there.
constexpr int kPunches = 5;

engine::Tween FadeAlpha(engine::Image* image, float end) {
    return FadeImageAlpha(image, end, kFadeSeconds).SetEase(engine::Ease::Linear);
}

}  // namespace

void SteamAnimation::StartSteamAnimation() {
    // Two loops at once would tween the same images against each other.
    StopRoutine(_loop);
    if (!steamImage || !playOnPCImage) return;
    _loop = StartRoutine(Loop());
}

// Each step waits for its moment counted from the cycle's start, so the frames a wait overruns by do not add up
// from one step and one cycle to the next.
engine::Routine SteamAnimation::Loop() {
    double cycleStart = engine::Time::gameTime();
    double at = 0;
    const auto until = [&](double seconds) {
        at += seconds;
        // With a `restartTime` of 5 the first fade is due at 5 s and the next step at 6 s; if the
        // loop resumes at 5.03 s, it waits only 0.97 s.
        return engine::Wait::GameSeconds(cycleStart + at - engine::Time::gameTime());
    };
    for (;;) {
        co_await until(restartTime);
        // The images are checked again because the references may have emptied during the pause.
        if (!steamImage || !playOnPCImage) co_return;
        FadeAlpha(steamImage.get(), 0.5f);
        co_await until(kFadeSeconds);
        FadeAlpha(playOnPCImage.get(), 1);
        co_await until(kFadeSeconds);
        for (int punch = 0; punch < kPunches; ++punch) {
            engine::Tween::PunchScale(&playOnPCImage->transform(), {0.1f, 0.1f, 0.1f}, kPunchSeconds, 1)
                .SetEase(engine::Ease::Linear);
            co_await until(kPunchSeconds);
        }
        FadeAlpha(playOnPCImage.get(), 0);
        co_await until(kFadeSeconds);
        FadeAlpha(steamImage.get(), 1);
        co_await until(kFadeSeconds);
        // The start moves on by the planned length, 24 s for a `restartTime` of 5, and not to the
        // current clock reading.
        cycleStart += at;
        at = 0;
    }
}

}  // namespace Jov
