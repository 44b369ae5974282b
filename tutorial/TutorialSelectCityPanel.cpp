/*
 * Fills the select-city text and records the step on its show event, which the user-created step
 * raises from its button. This step's own button only raises the close event and leaves what
 * follows to the listeners.
 */
#include "tutorial/TutorialSelectCityPanel.h"

#include "core/events/groups/UITutorial.h"
#include "engine/ui/Button.h"

namespace Jov {

void TutorialSelectCityPanel::AddHandlers() {
    _hooks.Add(Events::UITutorial::ShowSelectCityPanel, {this, &TutorialSelectCityPanel::OnShow});
    _controls.Click(closeSelectCityButton, {this, &TutorialSelectCityPanel::OnClose});
}

void TutorialSelectCityPanel::OnShow() {
    NoteMissing("TutorialSelectCityPanel",
                {{"selectCityText", !selectCityText}, {"closeSelectCityButton", !closeSelectCityButton}});
    SetText("tutorial_select_city_description", selectCityText);
    Record(TutorialLocalState::SelectCity);
}

void TutorialSelectCityPanel::OnClose() { Events::UITutorial::CloseSelectCityPanel.Call(); }

}  // namespace Jov
