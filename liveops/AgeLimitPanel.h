#pragma once

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace Jov {

// The birth-date question between the privacy notice and the login screen. Nothing of the answer is stored.
class AgeLimitPanel : public engine::Component {
public:
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The player's choice of the three date fields. A date that does not exist (31 April, 29 February of a
    // common year) is refused and leaves the choice as it was. False when refused.
    bool SelectDate(int year, int month, int day);
    bool HasDate() const { return isDaySelected && isMonthSelected && isYearSelected; }

    // Shown while the date is incomplete at a confirm.
    engine::Ref<engine::GameObject> errorText;
    engine::Ref<engine::Button> confirmButton;

    int selectedYear = 2000;
    int selectedMonth = 1;
    int selectedDay = 1;
    bool isDaySelected = false;
    bool isMonthSelected = false;
    bool isYearSelected = false;

private:
    void AddListeners();
    void OnShowAgeLimitPanel();
    void Confirm();
    bool _listening = false;

    EventHooks _hooks;
};

}  // namespace Jov
