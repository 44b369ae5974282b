#include "liveops/AgeLimitPanel.h"

#include <chrono>

#include "core/events/groups/UIInitialize.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Jov {

void AgeLimitPanel::OnStarted() { AddListeners(); }

void AgeLimitPanel::OnEnabled() {
    _hooks.Add(Events::UIInitialize::ShowAgeLimitPanel, {this, &AgeLimitPanel::OnShowAgeLimitPanel});
    AddListeners();
}

void AgeLimitPanel::OnDisabled() {
    _hooks.RemoveAll();
    if (confirmButton) confirmButton->onClick.RemoveAllListeners();
    _listening = false;
}

void AgeLimitPanel::AddListeners() {
    if (_listening || !confirmButton) return;
    _listening = true;
    confirmButton->onClick.AddListener([this] { Confirm(); });
}

// The fields start on their first options; choices made on an earlier showing stay made.
void AgeLimitPanel::OnShowAgeLimitPanel() {
    selectedYear = 2000;
    selectedMonth = 1;
    selectedDay = 1;
}

bool AgeLimitPanel::SelectDate(int year, int month, int day) {
    using namespace std::chrono;
    const auto thisYear = static_cast<int>(year_month_day{floor<days>(system_clock::now())}.year());
    if (year < 1900 || year > thisYear) return false;
    if (!year_month_day{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                        std::chrono::day{static_cast<unsigned>(day)}}
             .ok())
        return false;
    selectedYear = year;
    selectedMonth = month;
    selectedDay = day;
    isYearSelected = isMonthSelected = isDaySelected = true;
    return true;
}

void AgeLimitPanel::Confirm() {
    if (!HasDate()) {
        if (errorText) errorText->SetActive(true);
        return;
    }
    if (errorText) errorText->SetActive(false);
    Events::UIInitialize::ShowLoginPanel.Call();
}

}  // namespace Jov
