/*
 * Keeps two sets of button handlers: the no button's close, which lasts while enabled, and the yes
 * button's click, which SetYesAction swaps for the steps of the latest routed refusal. A click
 * walks those steps through Run, and the guarded step closes the dialog, locks the button and
 * starts a routine that unlocks it.
 */
#include "ui/framework/ErrorPanelTextYesNo.h"

#include <vector>

#include "core/events/groups/UIMenu.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/framework/ErrorDialogText.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace {
constexpr double kYesReArmSeconds = 2;
constexpr ErrorYesStep kGuardedClose[]{ErrorYesStep::GuardedClose};
}  // namespace

void ErrorPanelTextYesNo::OnEnabled() {
    for (const ErrorRoute& route : ErrorRoutes()) {
        if (route.kind != ErrorDialogKind::TextYesNo) continue;
        _hooks.AddLinked(this, *route.event, [this, &route] {
            ShowTexts(route.headerKey, route.descriptionKey);
            SetYesAction(route.yes);
        });
    }
    // Gives the yes button a close until a routed event replaces it; enabling again also drops the
    // action of an earlier refusal.
    SetYesAction(kGuardedClose);
    ErrorDialogText::MakeCloseButton(_controls, noButton);
}

void ErrorPanelTextYesNo::OnDisabled() {
    _hooks.RemoveAll();
    _yesAction.RemoveAll();
    _controls.RemoveAll();
}

void ErrorPanelTextYesNo::ShowTexts(const std::string& headerKey, const std::string& descriptionKey) {
    ErrorDialogText::Set(headerKey, headerText);
    ErrorDialogText::Set(descriptionKey, explanationText);
}

void ErrorPanelTextYesNo::SetYesAction(std::span<const ErrorYesStep> steps) {
    // Without this removal a click would run the previous refusal's steps as well as the new ones.
    _yesAction.RemoveAll();
    // The click handler owns its copy, so the caller's storage need not outlive this call.
    const std::vector<ErrorYesStep> actions(steps.begin(), steps.end());
    _yesAction.Click(yesButton, engine::Delegate<>::Linked(this, [this, actions] {
        for (ErrorYesStep step : actions) Run(step);
    }));
}

void ErrorPanelTextYesNo::Run(ErrorYesStep step) {
    switch (step) {
        case ErrorYesStep::GuardedClose: OnYesButtonClick(); return;
        case ErrorYesStep::Close: ErrorDialogText::RaiseClose(); return;
        case ErrorYesStep::OpenShop:
            if (UIManagerMenu::Instance) UIManagerMenu::Instance->OpenShop();
            return;
        case ErrorYesStep::CashTab: Events::UIMenu::SetCashPanelToggle.Call(); return;
        case ErrorYesStep::DiamondTab: Events::UIMenu::SetDiamondPanelToggle.Call(); return;
    }
}

void ErrorPanelTextYesNo::OnYesButtonClick() {
    if (_isYesButtonClicked) return;
    // Set before the close is raised, so a press that arrives while the close is being handled
    // already returns at the check above.
    _isYesButtonClicked = true;
    if (yesButton) yesButton->setInteractable(false);
    ErrorDialogText::RaiseClose();
    StartRoutine(ReArmYesButton());
}

engine::Routine ErrorPanelTextYesNo::ReArmYesButton() {
    co_await engine::Wait::GameSeconds(kYesReArmSeconds);
    ResetYesButton();
}

void ErrorPanelTextYesNo::ResetYesButton() {
    _isYesButtonClicked = false;
    if (yesButton) yesButton->setInteractable(true);
}

ENGINE_COPYABLE_DEFINE(ErrorPanelTextYesNo, engine::Component, headerText, explanationText, yesButton, noButton);

}  // namespace Jov
