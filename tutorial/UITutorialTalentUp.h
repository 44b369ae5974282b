#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class PanelGroup;
}

namespace Jov {

// The part manager of the talent-upgrade stretch: from the main menu into the profile page, one talent upgraded
// and confirmed, and back to the main menu, where the truck-purchase stretch takes over. The profile-settings
// and back-menu steps are switched off for good once passed. A scene-load start leaves its steps as they are.
class UITutorialTalentUp : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::PanelGroup> tutorialProfileSettingsPanel;
    engine::Ref<engine::PanelGroup> tutorialUpgradeTalentPanel;
    engine::Ref<engine::PanelGroup> tutorialConfirmTalentPanel;
    engine::Ref<engine::PanelGroup> tutorialBackMenuPanel;

private:
    EventHooks _hooks;
};

}  // namespace Jov
