#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "core/events/EventHooks.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "ui/framework/ControlHooks.h"

namespace engine {
class Button;
class Dropdown;
class GameObject;
}  // namespace engine

namespace Jov {

// The birth-date question between the privacy notice and the login screen: a day, a month and a year
// drop-down and a confirm button. The confirm hands the age gate's result (under 13 or not, by the calendar)
// to the ad SDK and keeps it in the preferences; the birth date itself is never kept.
//
// Each showing starts the drop-downs on their first options (days "01" to "31", months "01" to "12", years
// from this year in UTC down to 1900) and the chosen date on 1 January 2000. A choice that would make a date
// that does not exist (31 April, 29 February of a common year) is refused: the date and the choice flags stay
// as they were and the drop-down goes back to what it showed. Choices made on an earlier showing stay made.
class AgeLimitPanel : public engine::Component {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;

    void OnStarted() override { Wire(); }
    void OnEnabled() override;
    void OnDisabled() override;

    // A player's picks of the three drop-downs' options for that date, day first; an option already shown
    // counts as chosen when picked again. False when the date is not offered or could not be chosen.
    bool SelectDate(int year, int month, int day);
    bool HasDate() const { return isDaySelected && isMonthSelected && isYearSelected; }

    // Whether a player born on `birth` is under 13 on `today`: before the 13th birthday, which for a birthday
    // on 29 February falls on 1 March in a common year.
    static bool IsAgeRestricted(std::chrono::year_month_day birth, std::chrono::year_month_day today);

    // Shown while the date is incomplete at a confirm.
    engine::Ref<engine::GameObject> errorText;
    engine::Ref<engine::Dropdown> dayDropdown;
    engine::Ref<engine::Dropdown> monthDropdown;
    engine::Ref<engine::Dropdown> yearDropdown;
    engine::Ref<engine::Button> confirmButton;
    std::chrono::year_month_day selectedDate{std::chrono::year{2000}, std::chrono::January, std::chrono::day{1}};
    // The year of each year option, by option index.
    std::vector<int> yearList;
    bool isDaySelected = false;
    bool isMonthSelected = false;
    bool isYearSelected = false;
    // Now in UTC; the system clock when unset.
    Clock utcNow;

private:
    void ShowAgeLimitPanel();
    // Replaces the drop-downs' and the confirm button's listeners with this panel's.
    void Wire();
    void OnDayChosen(int option);
    void OnMonthChosen(int option);
    void OnYearChosen(int option);
    // Keeps `date` when it exists; otherwise puts the drop-down back on the option of the kept date.
    bool Choose(std::chrono::year_month_day date, bool& chosenFlag, const engine::Ref<engine::Dropdown>& dropdown,
                int keptOption);
    void Confirm();
    std::chrono::year_month_day Today() const;

    EventHooks _hooks;
    ControlHooks _controls;
};

}  // namespace Jov
