#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class PanelGroup;
}

namespace Jov {

// The part manager of the guided profile creation: it shows and hides the groups of its twelve steps, the
// explanation steps at once, the hints of the selection screens with the hint fades (real time, never taking a
// touch). Every scene-load start hides all twelve at once; a group the scene left empty is passed over.
//
// It shows nothing on the select-city and garage-taken events: those steps fill themselves, their groups stay
// as they are.
class UITutorialCreate : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<engine::PanelGroup> tutorialWelcomePanel;
    engine::Ref<engine::PanelGroup> tutorialCreateUserPanel;
    engine::Ref<engine::PanelGroup> tutorialCreateUserFillPanel;
    engine::Ref<engine::PanelGroup> tutorialUserCreatedPanel;
    engine::Ref<engine::PanelGroup> tutorialSelectCityPanel;
    engine::Ref<engine::PanelGroup> tutorialGarageTakenPanel;
    engine::Ref<engine::PanelGroup> tutorialSelectCharacterPanel;
    engine::Ref<engine::PanelGroup> tutorialSelectTruckPanel;
    engine::Ref<engine::PanelGroup> tutorialSelectCompanyLogoPanel;
    engine::Ref<engine::PanelGroup> tutorialCreateProfileSelectionPanel;
    engine::Ref<engine::PanelGroup> tutorialSelectCountryConfirmPanel;
    engine::Ref<engine::PanelGroup> tutorialSelectCityConfirmPanel;

private:
    void CloseAllPanel();

    EventHooks _hooks;
};

}  // namespace Jov
