/*
 * Fills the garage-taken step's text and records the step when its show event arrives; the base
 * class calls AddHandlers on enable and drops the handlers on disable, so each enable adds them
 * afresh.
 */
#include "tutorial/TutorialGarageTakenPanel.h"

#include "core/events/groups/UITutorial.h"
#include "engine/ui/Button.h"

namespace Jov {

void TutorialGarageTakenPanel::AddHandlers() {
    _hooks.Add(Events::UITutorial::ShowGarageTakenPanel, {this, &TutorialGarageTakenPanel::OnShow});
    _controls.Click(closeGarageTakenButton, {this, &TutorialGarageTakenPanel::OnClose});
}

void TutorialGarageTakenPanel::OnShow() {
    NoteMissing("TutorialGarageTakenPanel",
                {{"closeGarageTakenText", !closeGarageTakenText}, {"closeGarageTakenButton", !closeGarageTakenButton}});
    SetText("tutorial_garage_taken_title", closeGarageTakenText);
    Record(TutorialLocalState::GarageTaken);
}

}  // namespace Jov
