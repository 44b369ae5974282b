#include "ui/menu/FollowUsDescriptionPanel.h"

#include "core/events/groups/UIMenu.h"
#include "engine/ui/Button.h"

namespace Jov {

ENGINE_COPYABLE_DEFINE(FollowUsDescriptionPanel, JovPanel, panelButton);

void FollowUsDescriptionPanel::OnEnabled() {
    if (panelButton) panelButton->onClick.AddListener(&FollowUsDescriptionPanel::BackToBasePage);
}

void FollowUsDescriptionPanel::OnDisabled() {
    if (panelButton) panelButton->onClick.RemoveAllListeners();
}

void FollowUsDescriptionPanel::BackToBasePage() { Events::UIMenu::ShowFollowUsPanel.Call(true); }

}  // namespace Jov
