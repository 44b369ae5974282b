/*
 * Points both hand goals at their targets on each IK pass, with full position and rotation weight.
 */
#include "gameplay/HandIK.h"

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"

namespace Jov {

void HandIK::OnStarted() { _animator = gameObject().Get<engine::Animator>(); }

void HandIK::OnIkPass(int /*layer*/) {
    // Looked up again in case the animator was not there at start or has gone since.
    if (!_animator) _animator = gameObject().Get<engine::Animator>();
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    const auto follow = [animator](engine::IkGoal goal, const engine::Transform* target, engine::Vector3 offset) {
        animator->SetIkPositionWeight(goal, 1);
        animator->SetIkRotationWeight(goal, 1);
        if (!target) return;
        // The offset does not turn with the target: (0, 0.1, 0) raises the hand by 0.1 whichever
        // way the target faces.
        animator->SetIkPosition(goal, target->position() + offset);
        animator->SetIkRotation(goal, target->rotation());
    };
    follow(engine::IkGoal::LeftHand, leftHandTarget.get(), leftHandOffset);
    follow(engine::IkGoal::RightHand, rightHandTarget.get(), rightHandOffset);
}

}  // namespace Jov
