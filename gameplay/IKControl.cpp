/*
 * Writes the head and hand goals into the animator whenever an IK pass runs, provided ikActive is
 * set and a main camera exists. The window event only flips a flag; the next pass reads it and
 * either recomputes the left hand or reuses the stored goal.
 */
#include "gameplay/IKControl.h"

#include "core/events/groups/UIGamePlay.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/Cameras.h"

namespace Jov {

void IKControl::OnStarted() { _animator = gameObject().Get<engine::Animator>(); }

void IKControl::OnEnabled() {
    _hooks.Add(Events::UIGamePlay::LWindowOpened, {this, &IKControl::LWindowOpened});
    engine::Vector3 local = transform().localPosition();
    // Only the height is overridden; x and z keep their placed values, and it is applied again on
    // every enable.
    local.y = kSeatHeight;
    transform().setLocalPosition(local);
}

void IKControl::OnDisabled() { _hooks.RemoveAll(); }

void IKControl::OnIkPass(int /*layer*/) {
    if (!_animator) _animator = gameObject().Get<engine::Animator>();
    engine::Animator* animator = _animator.get();
    if (!animator) return;
    const engine::Camera* camera = engine::Cameras::Main();
    if (!ikActive || !camera) return;
    using engine::IkGoal;
    const auto apply = [animator](IkGoal goal, engine::Vector3 position, engine::Quaternion rotation) {
        animator->SetIkPositionWeight(goal, 1);
        animator->SetIkRotationWeight(goal, 1);
        animator->SetIkPosition(goal, position);
        animator->SetIkRotation(goal, rotation);
    };

    lookPos = camera->transform().position();
    animator->SetLookAtWeight(1);
    animator->SetLookAtPosition(lookPos);

    const engine::Transform* wheel = steeringWheel.get();
    const float s = wheel ? wheel->lossyScale().y : 0;
    if (wheel) {
        // The offset is the wheel's world scale over multiplier: scale 0.4 and multiplier 2 put
        // the hand 0.2 below centre. multiplier must not be zero.
        rightHandPos = wheel->position() - wheel->up() * s / multiplier;
        rightHandRot = wheel->rotation() * rotMultiplierLeft;
        apply(IkGoal::RightHand, rightHandPos, rightHandRot);
    }
    if (lWindowOpen) {
        // Held still where it was when the window opened.
        if (lWindow) apply(IkGoal::LeftHand, leftHandPos, leftHandRot);
    } else if (wheel) {
        // Skipped while the window is open, which is what preserves the stored pose.
        leftHandPos = wheel->position() + wheel->up() * s / multiplier;
        leftHandRot = wheel->rotation() * rotMultiplierRight;
        apply(IkGoal::LeftHand, leftHandPos, leftHandRot);
    }
}

}  // namespace Jov
