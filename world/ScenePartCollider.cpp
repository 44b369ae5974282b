/*
 * Turns the player's entry into a trigger volume into a grid-load request. The box is off for 0.5
 * s after the start, and a latch then drops repeated entries until a delayed call reopens it.
 */
#include "world/ScenePartCollider.h"

#include "engine/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/tween/Tween.h"
#include "world/JovSceneManager.h"

namespace Jov {

void ScenePartCollider::OnStarted() { StartRoutine(EnableColliderLater()); }

engine::Routine ScenePartCollider::EnableColliderLater() {
    auto* box = gameObject().Get<engine::BoxCollider>();
    if (!box) co_return;
    box->setEnabled(false);
    co_await engine::Wait::GameSeconds(kColliderDelaySeconds);
    box->setEnabled(true);
}

void ScenePartCollider::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().tag() == kPlayerTag) ScenePartColliderTrigger();
}

void ScenePartCollider::ScenePartColliderTrigger() {
    if (_isTriggered) return;
    if (JovSceneManager::Instance) JovSceneManager::Instance->LoadScenePartGrid(scenePartNumber, _scenePartColliderType);
    _isTriggered = true;
    // The delayed call may run after this component is gone, so it holds a Ref and tests it first.
    engine::Ref<ScenePartCollider> self = this;
    engine::Tween::DelayedCall(
        kRearmSeconds,
        [self] {
            if (self) self->_isTriggered = false;
        },
        true);
}

}  // namespace Jov
