/*
 * Builds a birth date one field at a time and turns it into an under-13 answer. Each drop-down
 * handler replaces its own field in selectedDate and passes the candidate to Choose, which keeps
 * it or puts the drop-down back. Confirm goes on only when all three fields have been chosen. A
 * showing has to fill yearList before a year can be picked, since year options are only indexes
 * into it.
 */
#include "liveops/AgeLimitPanel.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/events/groups/UIInitialize.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "liveops/ConsentPreferences.h"

namespace Jov {

namespace {

using namespace std::chrono;

constexpr int kFirstYear = 1900;

// Pads to two digits, so 7 becomes "07"; the buffer holds three characters and the terminator.
std::string TwoDigits(int value) {
    char text[4];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

// Option 0 reads "01", so the day and month handlers add 1 to the option index.
std::vector<std::string> Numbered(int count) {
    std::vector<std::string> options;
    for (int i = 1; i <= count; ++i) options.push_back(TwoDigits(i));
    return options;
}

}  // namespace

void AgeLimitPanel::OnEnabled() {
    _hooks.Add(Events::UIInitialize::ShowAgeLimitPanel, {this, &AgeLimitPanel::ShowAgeLimitPanel});
    Wire();
}

void AgeLimitPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
}

// Runs on start, on enable and on each showing; removing the old listeners first keeps one per
// control, so a pick or click is handled once.
void AgeLimitPanel::Wire() {
    _controls.RemoveAll();
    _controls.Changed(dayDropdown, {this, &AgeLimitPanel::OnDayChosen});
    _controls.Changed(monthDropdown, {this, &AgeLimitPanel::OnMonthChosen});
    _controls.Changed(yearDropdown, {this, &AgeLimitPanel::OnYearChosen});
    _controls.Click(confirmButton, {this, &AgeLimitPanel::Confirm});
}

// Flooring to whole days drops the time of day, which leaves the UTC calendar date.
year_month_day AgeLimitPanel::Today() const { return year_month_day{floor<days>(utcNow ? utcNow() : system_clock::now())}; }

void AgeLimitPanel::ShowAgeLimitPanel() {
    // January has 31 days and 2000 is a leap year, so every day can be picked first, and 29
    // February can be picked before the year.
    selectedDate = year{2000} / January / 1;
    yearList.clear();
    std::vector<std::string> years;
    // Both lists grow together, newest year first, so an option index finds its year: if this year
    // is 2024, option 24 is 2000.
    for (int y = static_cast<int>(Today().year()); y >= kFirstYear; --y) {
        yearList.push_back(y);
        years.push_back(std::to_string(y));
    }
    // Filled before the listeners go on, so the fill reports nothing as chosen.
    _controls.RemoveAll();
    const std::pair<const engine::Ref<engine::Dropdown>*, std::vector<std::string>> fills[] = {
        {&dayDropdown, Numbered(31)}, {&monthDropdown, Numbered(12)}, {&yearDropdown, std::move(years)}};
    for (const auto& [dropdown, options] : fills) {
        if (!*dropdown) continue;
        (*dropdown)->ClearOptions();
        (*dropdown)->AddOptions(options);
        (*dropdown)->SetValueWithoutNotify(0);
        (*dropdown)->RefreshShownValue();
    }
    Wire();
}

// Apart from the reset on showing, selectedDate changes only here, so it stays a date that exists.
// The flag is passed by reference and is only ever set, never cleared, by a choice. Restoring
// without notification keeps the correction from arriving as another pick.
bool AgeLimitPanel::Choose(year_month_day date, bool& chosenFlag, const engine::Ref<engine::Dropdown>& dropdown,
                           int keptOption) {
    if (date.ok()) {
        selectedDate = date;
        chosenFlag = true;
        return true;
    }
    // What the drop-down shows must be the date the confirm will use.
    if (dropdown) dropdown->SetValueWithoutNotify(keptOption);
    return false;
}

void AgeLimitPanel::OnDayChosen(int option) {
    // Day 15 is option 14; a day not chosen yet goes back to the first option.
    const int kept = isDaySelected ? static_cast<int>(static_cast<unsigned>(selectedDate.day())) - 1 : 0;
    Choose(selectedDate.year() / selectedDate.month() / day{static_cast<unsigned>(option + 1)}, isDaySelected,
           dayDropdown, kept);
}

void AgeLimitPanel::OnMonthChosen(int option) {
    const int kept = isMonthSelected ? static_cast<int>(static_cast<unsigned>(selectedDate.month())) - 1 : 0;
    // With 31 January kept, picking April gives 31 April, which is refused, and the drop-down
    // returns to the month it showed.
    Choose(selectedDate.year() / month{static_cast<unsigned>(option + 1)} / selectedDate.day(), isMonthSelected,
           monthDropdown, kept);
}

void AgeLimitPanel::OnYearChosen(int option) {
    if (option < 0 || option >= static_cast<int>(yearList.size())) return;
    int kept = 0;
    if (isYearSelected) {
        const auto at = std::find(yearList.begin(), yearList.end(), static_cast<int>(selectedDate.year()));
        kept = at == yearList.end() ? 0 : static_cast<int>(at - yearList.begin());
    }
    // With 29 February 2000 kept, picking 2001 is refused, because that year has no such day.
    Choose(year{yearList[static_cast<std::size_t>(option)]} / selectedDate.month() / selectedDate.day(), isYearSelected,
           yearDropdown, kept);
}

bool AgeLimitPanel::SelectDate(int yearValue, int monthValue, int dayValue) {
    if (!dayDropdown || !monthDropdown || !yearDropdown) return false;
    const auto yearAt = std::find(yearList.begin(), yearList.end(), yearValue);
    if (yearAt == yearList.end() || monthValue < 1 || monthValue > 12 || dayValue < 1 || dayValue > 31) return false;
    const year_month_day wanted = year{yearValue} / month{static_cast<unsigned>(monthValue)} / day{static_cast<unsigned>(dayValue)};
    // Tested before a drop-down is touched, so an impossible date leaves the panel as it was.
    if (!wanted.ok()) return false;
    const int yearOption = static_cast<int>(yearAt - yearList.begin());
    // An option already on show goes straight to the handler so that its flag is still set; any
    // other goes through the drop-down and the listener added by Wire.
    const auto pick = [](engine::Dropdown& dropdown, int option, void (AgeLimitPanel::*chosen)(int), AgeLimitPanel& panel) {
        if (dropdown.value() == option)
            (panel.*chosen)(option);
        else
            dropdown.setValue(option);
    };
    // A pick the date of the moment refuses (the 31st in February) goes through once the other fields are
    // picked, so a second round settles every date.
    for (int round = 0; round < 3 && !(HasDate() && selectedDate == wanted); ++round) {
        // Going from 15 February 2001 to 31 March 2000, the first round refuses day 31 but takes
        // March and 2000, and the second round takes day 31.
        pick(*dayDropdown, dayValue - 1, &AgeLimitPanel::OnDayChosen, *this);
        pick(*monthDropdown, monthValue - 1, &AgeLimitPanel::OnMonthChosen, *this);
        pick(*yearDropdown, yearOption, &AgeLimitPanel::OnYearChosen, *this);
    }
    return HasDate() && selectedDate == wanted;
}

// Compares whole days: born on 10 May 2010, a player is restricted on 9 May 2023 and no longer on
// 10 May 2023. Born on 29 February 2008, the limit falls on 1 March 2021. Both dates must exist;
// then 29 February is the only birthday that can be missing 13 years later.
bool AgeLimitPanel::IsAgeRestricted(year_month_day birth, year_month_day today) {
    const year adult = birth.year() + years{13};
    year_month_day thirteenth = adult / birth.month() / birth.day();
    if (!thirteenth.ok()) thirteenth = adult / March / 1;  // born on 29 February, a common year
    return sys_days{today} < sys_days{thirteenth};
}

// An incomplete date shows the error and stops. Otherwise the answer is stored before the login
// panel is called for, so whatever follows starts with it in place.
void AgeLimitPanel::Confirm() {
    if (!HasDate()) {
        if (errorText) errorText->SetActive(true);
        return;
    }
    if (errorText) errorText->SetActive(false);
    ConsentPreferences::SetAgeRestricted(IsAgeRestricted(selectedDate, Today()));
    Events::UIInitialize::ShowLoginPanel.Call();
}

}  // namespace Jov
