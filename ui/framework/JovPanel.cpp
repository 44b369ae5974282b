/*
 * Shows and hides a screen through its panel group and keeps the shown flag in step. Each
 * operation first checks for the group. The instant ones hand over to PanelActivator and set the
 * flag at once, while the fades start a tween and change the flag in its completion step.
 */
#include "ui/framework/JovPanel.h"

#include <utility>

#include "engine/CopyFields.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "ui/framework/GroupFade.h"
#include "ui/framework/PanelActivator.h"

namespace Jov {

void JovPanel::OnCreated() {
    // A group already set by the scene wins over the one on the object.
    if (!canvasGroup) canvasGroup = gameObject().Get<engine::PanelGroup>();
}

bool JovPanel::HasGroup() {
    if (canvasGroup) return true;
    if (!_missingGroupLogged) {
        _missingGroupLogged = true;
        engine::Log::Warning("JovPanel: the screen '" + gameObject().name() +
                             "' has no canvas group; showing and hiding it do nothing");
    }
    return false;
}

void JovPanel::ActivePanel() {
    if (!HasGroup()) return;
    PanelActivator::ActivePanel(canvasGroup);
    _isActive = true;
}

void JovPanel::DeActivePanel() {
    if (!HasGroup()) return;
    PanelActivator::DeActivePanel(canvasGroup);
    _isActive = false;
}

void JovPanel::ActivePanelWithFade(float duration, std::function<void()> onComplete) {
    if (!HasGroup()) {
        // Callers may chain their next step on the callback, so it runs even when there is nothing
        // to fade.
        if (onComplete) onComplete();
        return;
    }
    // The tween can outlast the screen, so the completion step holds references and checks the
    // screen before touching its flag. The caller's callback runs even if the screen is gone.
    const engine::Ref<JovPanel> self(this);
    const engine::Ref<engine::PanelGroup> group = canvasGroup;
    // The tween ends without completing once the group is gone, so the group is there when this runs.
    GroupFade::To(group, 1, duration).OnComplete([self, group, onComplete = std::move(onComplete)] {
        group->setInteractable(true);
        group->setBlocksInput(true);
        if (self) self->_isActive = true;
        if (onComplete) onComplete();
    });
}

void JovPanel::DeActivePanelWithFade(float duration, std::function<void()> onComplete) {
    if (!HasGroup()) {
        if (onComplete) onComplete();
        return;
    }
    // Switched off before the tween starts, so a screen that is fading out takes no more touches,
    // while IsActive stays true until the fade ends.
    canvasGroup->setInteractable(false);
    canvasGroup->setBlocksInput(false);
    const engine::Ref<JovPanel> self(this);
    GroupFade::To(canvasGroup, 0, duration).OnComplete([self, onComplete = std::move(onComplete)] {
        if (self) self->_isActive = false;
        if (onComplete) onComplete();
    });
}

void JovPanel::CopyFieldsTo(engine::Component& copy, const engine::CopyMap& map) const {
    engine::Component::CopyFieldsTo(copy, map);
    auto& to = static_cast<JovPanel&>(copy);
    engine::CopyField(to.canvasGroup, canvasGroup, map);
    // The logged flag is not copied along, so a copy without a group logs a warning of its own.
    to._isActive = _isActive;
}

}  // namespace Jov
