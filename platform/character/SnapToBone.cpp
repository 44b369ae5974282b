/*
 * Reports enabling and disabling to the hook, and at start hangs the object under a bone found by
 * path. Without a body or a matching bone it warns and keeps its present parent.
 */
#include "platform/character/SnapToBone.h"

#include "engine/Log.h"
#include "platform/character/CharacterKitHooks.h"

namespace platform::character {

void SnapToBone::OnEnabled() {
    if (auto& hook = CharacterKitHooks::Current().snapToBoneEnabled) hook(*this, true);
}

void SnapToBone::OnDisabled() {
    if (auto& hook = CharacterKitHooks::Current().snapToBoneEnabled) hook(*this, false);
}

void SnapToBone::OnStarted() {
    engine::GameObject* bone = bodySnappingControl ? bodySnappingControl->Bone(bonePath) : nullptr;
    if (!bone) {
        engine::Log::Warning(gameObject().name() + ": no bone \"" + bonePath + "\" to snap to");
        return;
    }
    gameObject().SetParent(bone, false);
}

}  // namespace platform::character
