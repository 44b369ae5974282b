/*
 * Shows the name-entry explanation when the start button's event arrives, and records the step.
 * The close button hides nothing by itself: it raises CloseCreateUser and leaves the rest to
 * whatever listens.
 */
#include "tutorial/TutorialCreateUserPanel.h"

#include "core/events/groups/UITutorial.h"
#include "engine/ui/Button.h"

namespace Jov {

void TutorialCreateUserPanel::AddHandlers() {
    _hooks.Add(Events::UITutorial::LetsStartButton, {this, &TutorialCreateUserPanel::OnShow});
    _controls.Click(closeCreateUserButton, {this, &TutorialCreateUserPanel::OnClose});
}

void TutorialCreateUserPanel::OnShow() {
    NoteMissing("TutorialCreateUserPanel",
                {{"createUserText", !createUserText}, {"closeCreateUserButton", !closeCreateUserButton}});
    SetText("tutorial_create_user_description", createUserText);
    Record(TutorialLocalState::CreateUser);
}

void TutorialCreateUserPanel::OnClose() { Events::UITutorial::CloseCreateUser.Call(); }

}  // namespace Jov
