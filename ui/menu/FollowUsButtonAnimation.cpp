/*
 * Runs one routine that waits, shakes the picture vertically and waits the shake out before
 * starting over, until the picture is gone.
 */
#include "ui/menu/FollowUsButtonAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Jov {

void FollowUsButtonAnimation::OnStarted() {
    if (followUsImage) StartRoutine(Loop());
}

engine::Routine FollowUsButtonAnimation::Loop() {
    for (;;) {
        // With the defaults a shake begins about every 3.5 seconds: 3 of pause and 0.5 of shaking.
        co_await engine::Wait::GameSeconds(restartTime);
        // The picture can go away during the pause, so it is checked again before use.
        if (!followUsImage) co_return;
        ++_cycles;
        engine::Tween::ShakePosition(&followUsImage->transform(), duration,
                                     engine::Vector3{0, static_cast<float>(strength), 0}, vibrato);
        co_await engine::Wait::GameSeconds(duration);
        // A cycle of no length still gives the frame back.
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace Jov
