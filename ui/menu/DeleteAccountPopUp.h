#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/CopyFields.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

namespace Jov {

// The question before the account is deleted. Its confirm button stays locked through a visible countdown
// from 5 to 0 in game time and unlocks a second after the 0 shows; confirming sends the delete request.
// Closing or cancelling goes back to the general tab and stops the countdown.
class DeleteAccountPopUp : public engine::Component {
public:
    void OnEnabled() override;
    void OnDisabled() override;

    // Locks the confirm button and starts the countdown again from 5.
    void ShowDeleteAccountPopUpPanel();
    void WriteCountdown();

    engine::Ref<engine::Button> closeButton, cancelButton, confirmButton;
    engine::Ref<engine::GameObject> confirmButtonPassive, confirmButtonActive;
    engine::Ref<engine::Text> countdownText;
    int countdown = 0;

    static constexpr int kCountdownSeconds = 5;

    ENGINE_COPYABLE_DECLARED;

private:
    engine::Routine Countdown();
    // The locked or unlocked look and whether the confirm button takes presses.
    void SetUnlocked(bool unlocked);
    void OnClose();
    void OnConfirm();

    engine::RoutineHandle _countdownRoutine;
    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
