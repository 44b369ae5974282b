/*
 * Keeps at most one trigger action current and runs the events around each change; colliders
 * without a TriggerAction are ignored.
 */
#include "platform/character/GenericAction.h"

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "platform/character/CharacterKitHooks.h"

namespace platform::character {

void GenericAction::OnTriggerEnter(engine::Collider& other) {
    if (auto* action = other.gameObject().Get<TriggerAction>()) Pick(*action);
}

void GenericAction::OnTriggerExit(engine::Collider& other) {
    if (auto* action = other.gameObject().Get<TriggerAction>()) Leave(*action);
}

void GenericAction::Pick(TriggerAction& action) {
    if (current_ == &action) return;
    // Going from A to B hides the button in Leave and shows it again below.
    if (TriggerAction* previous = current_.get()) Leave(*previous);
    current_ = engine::Ref<TriggerAction>(&action);
    onPlayerEnter.Invoke();
    action.onEnter.Invoke();
    if (auto& hook = CharacterKitHooks::Current().setActionButton) hook(true);
}

void GenericAction::Leave(TriggerAction& action) {
    // After entering A and then B, leaving A changes nothing.
    if (current_ != &action) return;
    // Cleared before the events, so their listeners find no current action.
    current_.reset();
    action.onExit.Invoke();
    onPlayerExit.Invoke();
    if (auto& hook = CharacterKitHooks::Current().setActionButton) hook(false);
}

}  // namespace platform::character
