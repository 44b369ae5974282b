/*
 * Turns a click on the panel's button into the ShowFollowUsPanel event with true, which
 * FollowUsPanel answers by fading its base page back in.
 */
#include "ui/menu/FollowUsDescriptionPanel.h"

#include "core/events/groups/UIMenu.h"
#include "engine/ui/Button.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(FollowUsDescriptionPanel, JovPanel, panelButton);

void FollowUsDescriptionPanel::OnEnabled() {
    _controls.Click(panelButton, &FollowUsDescriptionPanel::BackToBasePage);
}

void FollowUsDescriptionPanel::OnDisabled() {
    _controls.RemoveAll();
}

void FollowUsDescriptionPanel::BackToBasePage() { Events::UIMenu::ShowFollowUsPanel.Call(true); }

}  // namespace Jov
