/*
 * Turns calls wired in the scene into tutorial events: the three selection operations raise the
 * same event, which closes the name indicators, and continuing raises the one for the user-created
 * step.
 */
#include "tutorial/TutorialCreateUserFillPanel.h"

#include "core/events/groups/UITutorial.h"

namespace Jov {

void TutorialCreateUserFillPanel::ShowDriverSelectionPanel() { Events::UITutorial::CloseCreateUserNameIndicators.Call(); }

void TutorialCreateUserFillPanel::ShowCompanyLogoSelectionPanel() {
    Events::UITutorial::CloseCreateUserNameIndicators.Call();
}

void TutorialCreateUserFillPanel::ShowTruckSelectionPanel() { Events::UITutorial::CloseCreateUserNameIndicators.Call(); }

void TutorialCreateUserFillPanel::ContinueProfile() { Events::UITutorial::ShowTutorialUserCreatedPanel.Call(); }

}  // namespace Jov
