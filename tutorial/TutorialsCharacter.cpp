#include "tutorial/TutorialsCharacter.h"

#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/animation/Animator.h"

namespace Jov {

void TutorialsCharacter::OnStarted() {
    _animator = Get<engine::Animator>();
    if (!_animator) {
        engine::Log::Warning("TutorialsCharacter: no animator on " + gameObject().name());
        return;
    }
    _animator->setController(_runtimeAnimatorController.get());
    _animator->applyRootMotion = false;
    StartRoutine(Pose());
}

engine::Routine TutorialsCharacter::Pose() {
    ramdomValue = engine::Random::Int(0, kPoseCount);
    if (_animator) _animator->SetInteger(status, ramdomValue);
    const float seconds = _animator ? _animator->CurrentState(0).length() : 0.f;
    // A state of no length would pose again within the frame; one frame is the least a pose is held.
    if (seconds > 0)
        co_await engine::Wait::GameSeconds(seconds);
    else
        co_await engine::Wait::NextFrame();
    StartRoutine(Pose());
}

}  // namespace Jov
