/*
 * Holds a list of ladders, so overlapping ones can be held together, and runs each ladder's events
 * as it joins or leaves the list.
 */
#include "platform/character/LadderAction.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "platform/character/CharacterKitHooks.h"

namespace platform::character {

void LadderAction::OnTriggerEnter(engine::Collider& other) {
    if (auto* ladder = other.gameObject().Get<LadderTrigger>()) TakeUp(*ladder);
}

void LadderAction::OnTriggerExit(engine::Collider& other) {
    if (auto* ladder = other.gameObject().Get<LadderTrigger>()) LetGo(*ladder);
}

void LadderAction::TakeUp(LadderTrigger& ladder) {
    // Drops references that no longer point to a ladder, which LetGo could not find by address.
    std::erase_if(ladders_, [](const engine::Ref<LadderTrigger>& held) { return !held; });
    // A repeated enter for a held ladder runs no event.
    if (std::find(ladders_.begin(), ladders_.end(), &ladder) != ladders_.end()) return;
    ladders_.emplace_back(&ladder);
    ladder.onEnter.Invoke();
    if (auto& hook = CharacterKitHooks::Current().setActionButton) hook(true);
}

void LadderAction::LetGo(LadderTrigger& ladder) {
    auto held = std::find(ladders_.begin(), ladders_.end(), &ladder);
    if (held == ladders_.end()) return;
    // Removed before the exit event, so listeners see the list without it and a nested LetGo for
    // this ladder returns early.
    ladders_.erase(held);
    ladder.onExit.Invoke();
    if (auto& hook = CharacterKitHooks::Current().setActionButton) hook(false);
}

}  // namespace platform::character
