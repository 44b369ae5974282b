/*
 * Runs the confirmation step before an account is deleted. The show event locks the confirm button
 * and starts a countdown routine, which writes the number left each second and unlocks the button
 * at its end; only then can a click raise the delete event. Handlers are attached on enable and
 * removed on disable.
 */
#include "ui/menu/DeleteAccountPopUp.h"

#include <string>

#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Jov {

void DeleteAccountPopUp::OnEnabled() {
    _hooks.Add(Events::UIMenu::ShowDeleteAccountPopUpPanel, {this, &DeleteAccountPopUp::ShowDeleteAccountPopUpPanel});
    _controls.Click(closeButton, {this, &DeleteAccountPopUp::OnClose});
    _controls.Click(cancelButton, {this, &DeleteAccountPopUp::OnClose});
    _controls.Click(confirmButton, {this, &DeleteAccountPopUp::OnConfirm});
}

void DeleteAccountPopUp::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

void DeleteAccountPopUp::ShowDeleteAccountPopUpPanel() {
    // Locks first, because an earlier opening may have run its countdown to the end and left the
    // button unlocked.
    SetUnlocked(false);
    countdown = kCountdownSeconds;
    // A second opening while the first countdown runs starts over rather than counting twice as fast.
    StopRoutine(_countdownRoutine);
    _countdownRoutine = StartRoutine(Countdown());
}

engine::Routine DeleteAccountPopUp::Countdown() {
    // The test lets 0 through, so from 5 the loop writes 5, 4, 3, 2, 1 and 0 with a one-second
    // wait after each, six in all, and leaves the counter at -1.
    while (countdown >= 0) {
        WriteCountdown();
        co_await engine::Wait::GameSeconds(1);
        --countdown;
    }
    SetUnlocked(true);
}

void DeleteAccountPopUp::WriteCountdown() {
    if (countdownText) countdownText->setText(std::to_string(countdown));
}

void DeleteAccountPopUp::SetUnlocked(bool unlocked) {
    if (confirmButtonPassive) confirmButtonPassive->SetActive(!unlocked);
    if (confirmButtonActive) confirmButtonActive->SetActive(unlocked);
    if (confirmButton) confirmButton->setInteractable(unlocked);
}

void DeleteAccountPopUp::OnClose() {
    Events::UIMenu::ShowSettingsPanel.Call();
    StopRoutine(_countdownRoutine);
}

void DeleteAccountPopUp::OnConfirm() { Events::UIMenu::DeleteAccount.Call(); }

ENGINE_COPYABLE_DEFINE(DeleteAccountPopUp, engine::Component, closeButton, cancelButton, confirmButton, confirmButtonPassive,
                       confirmButtonActive, countdownText);

}  // namespace Jov
