/*
 * Fills the two texts of the user-created step and records it when its show event arrives. Its
 * button then passes the tutorial on to the select-city step by events alone.
 */
#include "tutorial/TutorialUserCreatedPanel.h"

#include "core/events/groups/UITutorial.h"
#include "engine/ui/Button.h"

namespace Jov {

void TutorialUserCreatedPanel::AddHandlers() {
    _hooks.Add(Events::UITutorial::ShowTutorialUserCreatedPanel, {this, &TutorialUserCreatedPanel::OnShow});
    _controls.Click(closeUserCreatedButton, {this, &TutorialUserCreatedPanel::OnClose});
}

void TutorialUserCreatedPanel::OnShow() {
    NoteMissing("TutorialUserCreatedPanel", {{"userCreatedTitleText", !userCreatedTitleText},
                                             {"userCreatedDescriptionText", !userCreatedDescriptionText},
                                             {"closeUserCreatedButton", !closeUserCreatedButton}});
    SetText("tutorial_user_created_title", userCreatedTitleText);
    SetText("tutorial_user_created_description", userCreatedDescriptionText);
    Record(TutorialLocalState::UserCreated);
}

// The close event goes out before the next step's show event. That second event makes the
// select-city step record itself, which replaces UserCreated as the current step.
void TutorialUserCreatedPanel::OnClose() {
    Events::UITutorial::CloseTutorialUserCreatedPanel.Call();
    Events::UITutorial::ShowSelectCityPanel.Call();
}

}  // namespace Jov
