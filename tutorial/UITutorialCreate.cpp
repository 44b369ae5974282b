/*
 * Wires tutorial events to the panels of the profile-creation steps. While the component is
 * enabled, an event runs a listener that shows, hides or fades groups through TutorialShow. No
 * current step is remembered here, so the sequence comes purely from the order in which the events
 * fire. OnDisabled drops the hooks that OnEnabled added, so enabling again does not double them.
 */
#include "tutorial/UITutorialCreate.h"

#include "core/events/groups/UITutorial.h"
#include "engine/ui/PanelGroup.h"
#include "tutorial/TutorialShow.h"

namespace Jov {

namespace UT = Events::UITutorial;

void UITutorialCreate::OnEnabled() {
    // Each hint group fades in on its show event and out on its close event.
    const auto hint = [this](Event<>& show, Event<>& close, engine::Ref<engine::PanelGroup>& group) {
        // The listener outlives this call, so it captures a reference bound to the member itself:
        // a group assigned later is still found. Passing a local Ref to hint would leave the
        // listener dangling.
        _hooks.AddLinked(this, show, [&group] { TutorialShow::HintIn(group); });
        _hooks.AddLinked(this, close, [&group] { TutorialShow::HintOut(group); });
    };
    _hooks.Add(UT::CloseAllPanel, {this, &UITutorialCreate::CloseAllPanel});
    // The welcome step goes before the create-user step appears, so the two are not up together.
    _hooks.AddLinked(this, UT::LetsStartButton, [this] {
        TutorialShow::Hide(tutorialWelcomePanel);
        TutorialShow::Show(tutorialCreateUserPanel);
    });
    _hooks.AddLinked(this, UT::ShowTutorialWelcomePanel, [this] { TutorialShow::Show(tutorialWelcomePanel); });
    _hooks.AddLinked(this, UT::CloseCreateUser, [this] { TutorialShow::Hide(tutorialCreateUserPanel); });
    // An empty listener: the event leaves the groups as they are.
    _hooks.AddLinked(this, UT::CloseCreateUserNameIndicators, [] {});
    _hooks.AddLinked(this, UT::ShowTutorialUserCreatedPanel, [this] { TutorialShow::Show(tutorialUserCreatedPanel); });
    _hooks.AddLinked(this, UT::CloseTutorialUserCreatedPanel, [this] { TutorialShow::Hide(tutorialUserCreatedPanel); });
    _hooks.AddLinked(this, UT::ShowSelectCityPanel, [] {});
    _hooks.AddLinked(this, UT::CloseSelectCityPanel, [] {});
    _hooks.AddLinked(this, UT::ShowGarageTakenPanel, [] {});
    hint(UT::ShowTutorialSelectCharacterConfirmPanel, UT::CloseTutorialSelectCharacterConfirmPanel,
         tutorialSelectCharacterPanel);
    hint(UT::ShowTutorialSelectTruckConfirmPanel, UT::CloseTutorialSelectTruckConfirmPanel, tutorialSelectTruckPanel);
    hint(UT::ShowTutorialSelectCompanyLogoConfirmPanel, UT::CloseTutorialSelectCompanyLogoConfirmPanel,
         tutorialSelectCompanyLogoPanel);
    hint(UT::ShowTutorialCreateProfileSelectionPanel, UT::CloseTutorialCreateProfileSelectionPanel,
         tutorialCreateProfileSelectionPanel);
    hint(UT::ShowTutorialSelectCountryConfirmPanel, UT::CloseTutorialSelectCountryConfirmPanel,
         tutorialSelectCountryConfirmPanel);
    hint(UT::ShowTutorialSelectCityConfirmPanel, UT::CloseTutorialSelectCityConfirmPanel,
         tutorialSelectCityConfirmPanel);
}

void UITutorialCreate::OnDisabled() { _hooks.RemoveAll(); }

void UITutorialCreate::CloseAllPanel() {
    // Covers all twelve groups, including the fill, select-city and garage-taken ones that no
    // listener above shows. A group added to the class needs an entry here, or it stays up after
    // this call.
    for (const auto* group :
         {&tutorialWelcomePanel, &tutorialCreateUserPanel, &tutorialCreateUserFillPanel, &tutorialUserCreatedPanel,
          &tutorialSelectCityPanel, &tutorialGarageTakenPanel, &tutorialSelectCharacterPanel, &tutorialSelectTruckPanel,
          &tutorialSelectCompanyLogoPanel, &tutorialCreateProfileSelectionPanel, &tutorialSelectCountryConfirmPanel,
          &tutorialSelectCityConfirmPanel})
        TutorialShow::Hide(*group);
}

}  // namespace Jov
