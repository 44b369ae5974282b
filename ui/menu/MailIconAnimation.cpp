#include "ui/menu/MailIconAnimation.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "ui/framework/RedDotUIManager.h"

namespace Jov {

void MailIconAnimation::OnStarted() {
    // Both pictures are needed: without them a cycle would take no time and never yield the frame.
    if (!RedDotUIManager::CheckTopBarMailButton() || !mailImage || !mailImageHead) return;
    _running = true;
    StartRoutine(Loop());
}

engine::Routine MailIconAnimation::Loop() {
    for (;;) {
        if (!mailImage || !mailImageHead) co_return;
        engine::Tween::ShakePosition(
            &mailImage->transform(), duration, engine::Vector3{0, static_cast<float>(yStrength), 0}, vibrato);
        co_await engine::Wait::GameSeconds(duration);
        if (!mailImageHead) co_return;
        const engine::Tween turn =
            engine::Tween::RotateLocal(&mailImageHead->transform(), engine::Vector3{rotateValue, 0, 0}, duration)
                .SetAutoKill(false);
        co_await engine::Wait::GameSeconds(duration);
        // The flap goes back to where it started before the next cycle.
        turn.Rewind();
        turn.Kill();
        co_await engine::Wait::NextFrame();
    }
}

}  // namespace Jov
