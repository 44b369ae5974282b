/*
 * Fades the level-up screen in when the bus asks for it, then starts the animation player on the
 * same object. It listens only while enabled.
 */
#include "ui/menu/LevelUpPanel.h"

#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/UIAnimationPlayer.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(LevelUpPanel, JovPanel, levelUpPanel, levelUpPopupPanel, diamondObject, diamondCountText,
                       talentObject, talentCountText);

void LevelUpPanel::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowLevelUpPanel, {this, &LevelUpPanel::ShowLevelUpPanel});
}

void LevelUpPanel::OnDisabled() { _hooks.RemoveAll(); }

void LevelUpPanel::ShowLevelUpPanel() {
    // The fade ends later, when the screen may be gone; the callback tests this Ref before it
    // touches the object.
    const engine::Ref<LevelUpPanel> self(this);
    PanelActivator::ActivePanelWithFade(levelUpPanel, kFadeInSeconds, 0, [self] {
        if (!self) return;
        if (auto* player = self->gameObject().Get<UIAnimationPlayer>()) player->ShowLevelUpPanel();
    });
}

}  // namespace Jov
