/*
 * Runs the hint as a single endless coroutine. Each step starts a tween, waits out that tween's
 * own length in game time and then starts the next, so the order rests on matching durations and
 * not on completion callbacks.
 */
#include "liveops/WatchEarnAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Jov {

void WatchEarnAnimation::OnStarted() {
    if (watchEarnImage && cursorImage) StartRoutine(Loop());
}

engine::Routine WatchEarnAnimation::Loop() {
    // Reads the cursor's position afresh for each slide, so only x changes and y and z stay where
    // they are.
    const auto slideCursorTo = [this](float x) {
        engine::Transform& cursor = cursorImage->transform();
        engine::Vector3 to = cursor.localPosition();
        to.x = x;
        engine::Tween::MoveLocal(&cursor, to, duration);
    };
    // With the default values a cycle takes 2 + 0.5 + 0.2 + 0.2 + 0.5 = 3.4 seconds, plus the
    // closing frame.
    for (;;) {
        co_await engine::Wait::GameSeconds(restartTime);
        // Either image may be gone after a wait, so both are checked before use; a missing one
        // ends the routine for good.
        if (!watchEarnImage || !cursorImage) co_return;
        slideCursorTo(endValue);
        co_await engine::Wait::GameSeconds(duration);
        if (!watchEarnImage || !cursorImage) co_return;
        engine::Tween::Scale(&watchEarnImage->transform(), engine::Vector3{scaleValue, scaleValue, scaleValue}, scaleDuration);
        co_await engine::Wait::GameSeconds(scaleDuration);
        if (!watchEarnImage || !cursorImage) co_return;
        engine::Tween::Scale(&watchEarnImage->transform(), engine::Vector3{1, 1, 1}, scaleDuration);
        co_await engine::Wait::GameSeconds(scaleDuration);
        if (!watchEarnImage || !cursorImage) co_return;
        slideCursorTo(kCursorRestX);
        co_await engine::Wait::GameSeconds(duration);
        // A cycle of no length still gives the frame back.
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace Jov
