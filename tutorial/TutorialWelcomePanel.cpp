/*
 * Fills the welcome title and description and records the step when its show event arrives; its
 * button raises one event for others to act on.
 */
#include "tutorial/TutorialWelcomePanel.h"

#include "core/events/groups/UITutorial.h"
#include "engine/ui/Button.h"

namespace Jov {

void TutorialWelcomePanel::AddHandlers() {
    _hooks.Add(Events::UITutorial::ShowTutorialWelcomePanel, {this, &TutorialWelcomePanel::OnShow});
    _controls.Click(letsStartButton, {this, &TutorialWelcomePanel::OnLetsStart});
}

void TutorialWelcomePanel::OnShow() {
    NoteMissing("TutorialWelcomePanel", {{"welcomeTitleText", !welcomeTitleText},
                                         {"welcomeDescriptionText", !welcomeDescriptionText},
                                         {"letsStartButton", !letsStartButton}});
    SetText("tutorial_welcome_title", welcomeTitleText);
    SetText("tutorial_welcome_description", welcomeDescriptionText);
    Record(TutorialLocalState::Welcome);
}

// The press neither hides the group nor records a step here, so Welcome stays the recorded step
// until something else writes another.
void TutorialWelcomePanel::OnLetsStart() { Events::UITutorial::LetsStartButton.Call(); }

}  // namespace Jov
