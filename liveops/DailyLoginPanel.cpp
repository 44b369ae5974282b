/*
 * Fills the daily-login calendar from the cached campaign and the player's day count, and reacts
 * to a granted claim. ShowDailyLoginPanel picks the week, SelectWeek fills its cells, and the date
 * of the last claim then decides whether a cell can be claimed. A press leaves the cell as an
 * event; the grant comes back through OnDailyLoginRewardClaimed, which raises the congratulations
 * event that this class also hears for the fade. Day indexes start at 0, so the day count n is
 * also the index of the next day to claim.
 */
#include "liveops/DailyLoginPanel.h"

#include <algorithm>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Toggle.h"
#include "liveops/DailyLoginRewardItem.h"
#include "models/content/ContentDailyLogin.h"
#include "models/content/DailyLogin.h"
#include "models/content/DailyLoginData.h"
#include "models/economy/JovCurrency.h"
#include "models/json/ModelEnum.h"
#include "models/profile/ProfileDailyLogin.h"
#include "models/profile/ProfileGeneral.h"
#include "models/values/JovTimeData.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/UIManager.h"
#include "ui/garage/ShowroomPanel.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

// selectedDailyLoginData and the hooks are not in this list: the first is worked out again on
// opening, the others are registered on enabling.
ENGINE_COPYABLE_DEFINE(DailyLoginPanel, JovPanel, backButton, week1Button, week2Button, week3Button, week4Button,
                       bigRewardImage, dailyLoginRewardItemList, congratulationsPanel, basePanel, tutorial, utcNow);

namespace {

struct DayOfYear {
    int year = 0;
    int day = 0;  // 1 on 1 January
};

DayOfYear DayOfYearOf(DailyLoginPanel::DateTime moment) {
    const auto date = std::chrono::floor<std::chrono::days>(moment);
    const std::chrono::year_month_day ymd(date);
    const std::chrono::sys_days newYear(ymd.year() / std::chrono::January / 1);
    // The days since 1 January plus one: 1 February is 31 days after it and gives 32.
    return {static_cast<int>(ymd.year()), static_cast<int>((date - newYear).count()) + 1};
}

// Null stands both for a missing profile and for a profile without a recorded claim; the two date
// rules treat them alike.
const M::JovTimeData* LastClaim(const M::ProfileDailyLogin* profile) {
    return profile ? profile->lastClaimedTime.get() : nullptr;
}

std::size_t DaysOf(const M::DailyLogin* campaign) {
    return campaign && campaign->dailyLoginDataList ? campaign->dailyLoginDataList->size() : 0;
}

// Null means an index past the campaign's end or an empty entry in its list, so callers test the
// result even for an index in range.
const M::DailyLoginData* DayAt(const M::DailyLogin* campaign, std::size_t index) {
    if (index >= DaysOf(campaign)) return nullptr;
    return (*campaign->dailyLoginDataList)[index].get();
}

}  // namespace

bool DailyLoginPanel::ClaimedToday(const M::ProfileDailyLogin* profile, DateTime now) {
    const M::JovTimeData* last = LastClaim(profile);
    if (!last) return false;
    const DayOfYear claimed = DayOfYearOf(last->ToDateTime()), today = DayOfYearOf(now);
    // The year test keeps a claim on the same day of an earlier year from counting: last year's
    // day 40 is not today's day 40.
    return claimed.day == today.day && claimed.year >= today.year;
}

bool DailyLoginPanel::MayClaim(const M::ProfileDailyLogin* profile, DateTime now) {
    const M::JovTimeData* last = LastClaim(profile);
    if (!last) return true;
    const DayOfYear claimed = DayOfYearOf(last->ToDateTime()), today = DayOfYearOf(now);
    // After a claim on day 40, day 40 of the same year is refused and day 41 passes. In a later
    // year the first test may fail, as with day 1 after day 365, and the year test lets it
    // through.
    return today.day >= claimed.day + 1 || today.year > claimed.year;
}

// The pointer leads into the cached content, so it is fetched anew for each use here and not kept
// in a field.
const M::DailyLogin* DailyLoginPanel::ActiveCampaign() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& content = backend ? backend->pfContent.contentDailyLogin : nullptr;
    if (!content || !content->dailyLoginList) return nullptr;
    for (const auto& campaign : *content->dailyLoginList)
        if (campaign && campaign->dailyLoginId == content->activeDailyLoginId) return campaign.get();
    return nullptr;
}

void DailyLoginPanel::OnEnabled() {
    // Enabling clears the flag, so the tutorial has to set it after the object has become active.
    tutorial = false;
    _hooks.Add(Events::UICommon::ShowDailyLoginPanel, {this, &DailyLoginPanel::ShowDailyLoginPanel});
    _hooks.Add(Events::PlayFab::OnDailyLoginRewardClaimed, {this, &DailyLoginPanel::OnDailyLoginRewardClaimed});
    _hooks.Add(Events::UICommon::ShowDailyLoginRewardClaimPanel, {this, &DailyLoginPanel::ShowDailyLoginRewardClaimPanel});
    _controls.Changed(week1Button, {this, &DailyLoginPanel::OnWeek1});
    _controls.Changed(week2Button, {this, &DailyLoginPanel::OnWeek2});
    _controls.Changed(week3Button, {this, &DailyLoginPanel::OnWeek3});
    _controls.Changed(week4Button, {this, &DailyLoginPanel::OnWeek4});
    _controls.Click(backButton, {this, &DailyLoginPanel::OnBackButton});
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &DailyLoginPanel::BackButtonClick});
}

void DailyLoginPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    _backKey.RemoveAll();
}

void DailyLoginPanel::OnAfterFrame() {
    if (!canvasGroup) return;
    const float alpha = canvasGroup->opacity();
    // In the middle of a fade the panel keeps its last setting; input changes only once the
    // opacity is exactly 0 or 1.
    if (alpha != 0.f && alpha != 1.f) return;
    canvasGroup->setInteractable(alpha == 1.f);
    canvasGroup->setBlocksInput(alpha == 1.f);
}

// A toggle also reports being switched off; only the one switched on may fill the cells, or the
// week being left would overwrite the new one.
void DailyLoginPanel::OnWeek1(bool on) { if (on) SelectWeek(0); }
void DailyLoginPanel::OnWeek2(bool on) { if (on) SelectWeek(1); }
void DailyLoginPanel::OnWeek3(bool on) { if (on) SelectWeek(2); }
void DailyLoginPanel::OnWeek4(bool on) { if (on) SelectWeek(3); }

DailyLoginPanel::DateTime DailyLoginPanel::Now() const {
    return utcNow ? utcNow() : std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

int DailyLoginPanel::DayCount() const {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& profile = backend ? backend->pfProfile.profileDailyLogin : nullptr;
    // A negative count is raised to 0, so the week and cell indexes worked out from it cannot be
    // negative.
    return profile ? std::max(profile->DailyLoginCount, 0) : 0;
}

// Null for an index outside the list or an empty reference, which lets callers pass a computed
// index without checking it first.
DailyLoginRewardItem* DailyLoginPanel::Cell(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= dailyLoginRewardItemList.size()) return nullptr;
    return dailyLoginRewardItemList[static_cast<std::size_t>(index)].get();
}

void DailyLoginPanel::ShowDailyLoginPanel() {
    if (auto* animation = basePanel ? basePanel->Get<engine::TweenAnimation>() : nullptr) {
        animation->Rewind();
        animation->Restart();
    }
    PlayFabManager* backend = PlayFabManager::Instance.get();
    if (backend && backend->pfProfile.profileGeneral) backend->pfProfile.FinishTutorial();
    PanelActivator::DeActivePanel(congratulationsPanel);
    for (const auto& cell : dailyLoginRewardItemList)
        if (cell) cell->utcNow = utcNow;

    const M::DailyLogin* campaign = ActiveCampaign();
    const int n = DayCount();
    const std::size_t days = DaysOf(campaign);
    // Cleared before the early returns below, so an absent or complete campaign leaves no day from
    // an earlier opening.
    selectedDailyLoginData = nullptr;
    for (const auto& cell : dailyLoginRewardItemList)
        if (cell) cell->SetClaimButton(false);
    // Nothing to show or claim; the cells keep what they showed last.
    if (!campaign || days == 0) return;

    // The big picture comes from the first currency of the campaign's last day; when that day has
    // none, the picture is left as it is.
    if (const M::DailyLoginData* last = DayAt(campaign, days - 1);
        last && last->prizeCurrencyList && !last->prizeCurrencyList->empty() && last->prizeCurrencyList->front() &&
        bigRewardImage && UIManager::Instance)
        UIManager::Instance->SetImageSpriteAsync(
            "daily_login_" + std::string(M::ModelEnum::Name(last->prizeCurrencyList->front()->CurrencyCode)),
            bigRewardImage.get());

    // A complete campaign shows its last week, every day of it claimed.
    const bool complete = static_cast<std::size_t>(n) >= days;
    // With 28 days, a count of 10 gives week 10 / 7 = 1, the second. A complete count of 28 would
    // give 4, past the last week, so the last day's index is used instead: 27 / 7 = 3.
    const int week = complete ? static_cast<int>((days - 1) / kDaysPerWeek) : n / kDaysPerWeek;
    const engine::Ref<engine::Toggle>* toggles[] = {&week1Button, &week2Button, &week3Button, &week4Button};
    // The bound guards the array of four toggles: a campaign of more than 28 days can reach week
    // 4, which has no toggle.
    if (week < kWeeks && *toggles[week]) (*toggles[week])->setOn(true);
    // Called directly as well, so the cells are filled even where the week has no toggle to report
    // the change.
    SelectWeek(week);
    if (complete) return;

    const auto& selected = (*campaign->dailyLoginDataList)[static_cast<std::size_t>(n)];
    // Holding the shared pointer keeps this day alive until its claim is granted, even if the
    // cached campaign is replaced meanwhile.
    selectedDailyLoginData = selected;
    // SelectWeek has just enabled the next day's button from the count alone, so it is switched
    // off again before the date decides.
    for (const auto& cell : dailyLoginRewardItemList)
        if (cell) cell->SetClaimButton(false);
    if (ClaimedToday(backend ? backend->pfProfile.profileDailyLogin.get() : nullptr, Now())) {
        // The last claimed day is the one before n: with n = 9 it is cell 9 % 7 - 1 = 1. With n =
        // 7 it lies in the previous week, which is not the one shown, so there is no cell to mark.
        if (n % kDaysPerWeek != 0)
            if (DailyLoginRewardItem* cell = Cell(n % kDaysPerWeek - 1)) cell->SetBoughtFilter(true);
    } else if (DailyLoginRewardItem* cell = Cell(n % kDaysPerWeek)) {
        cell->SetClaimButton(true);
    }
}

void DailyLoginPanel::SelectWeek(int weekIndex) {
    const M::DailyLogin* campaign = ActiveCampaign();
    if (!campaign) return;
    const int first = kDaysPerWeek * weekIndex, n = DayCount();
    const std::size_t days = DaysOf(campaign);
    // The slot counts prizes while i counts days. They point at the same cell as long as each day
    // holds exactly one prize; an empty prize entry still uses up a slot.
    std::size_t slot = 0;
    const auto cellAt = [this](std::size_t index) {
        return index < dailyLoginRewardItemList.size() ? dailyLoginRewardItemList[index].get() : nullptr;
    };
    for (int i = first; i < first + kDaysPerWeek; ++i) {
        // A short last week ends here: with 10 days, the second week fills days 7 to 9 and stops
        // at 10, and the remaining cells keep what they showed.
        if (i < 0 || static_cast<std::size_t>(i) >= days) {
            engine::Log::Error("Daily Login Count Error");
            return;
        }
        const M::DailyLoginData* day = DayAt(campaign, static_cast<std::size_t>(i));
        // Players see days counted from 1, so index 0 is shown as day 1.
        const int d = i + 1;
        if (day && day->prizeCurrencyList)
            for (const auto& currency : *day->prizeCurrencyList)
                if (DailyLoginRewardItem* cell = cellAt(slot++); cell && currency) cell->Set(*currency, d);
        if (day && day->prizeList)
            for (const auto& prize : *day->prizeList)
                if (DailyLoginRewardItem* cell = cellAt(slot++); cell && prize) cell->Set(*prize, d);
        DailyLoginRewardItem* cell = Cell(i % kDaysPerWeek);
        if (!cell) continue;
        // This must come before the claim button is set, because it also switches the button's
        // highlight off. With n = 9 the days with index 0 to 8 are marked.
        cell->SetBoughtFilter(i < n);
        // 49, not 7: the rule as the content was made for, which only affects other weeks' buttons.
        if (n < 49 * weekIndex || i > n) cell->SetClaimButton(false);
        // Only the day count is looked at here, also when a week toggle brings the player back to
        // this week. The once-a-day rule is applied by the cell when its button is pressed.
        if (i == n) cell->SetClaimButton(true);
    }
}

void DailyLoginPanel::OnDailyLoginRewardClaimed() {
    // The day was chosen when the screen was filled, so the congratulations show the day that was
    // on offer, not the one after it.
    if (selectedDailyLoginData)
        Events::UICommon::ShowDailyLoginRewardClaimPanel.Call(true, *selectedDailyLoginData);
    // The count is expected to include the day just granted: 8 gives cell 0, and 7 gives remainder
    // 0, which means the week's last cell, 6.
    const int m = DayCount() % kDaysPerWeek;
    if (DailyLoginRewardItem* cell = Cell(m == 0 ? kDaysPerWeek - 1 : m - 1)) cell->SetBoughtFilter(true);
}

// The day is not needed for the fade; the congratulations panel reads it from the same event.
void DailyLoginPanel::ShowDailyLoginRewardClaimPanel(bool state, M::DailyLoginData&) {
    if (state)
        PanelActivator::ActivePanelWithFade(congratulationsPanel, kCongratulationsFadeSeconds, 0);
    else
        PanelActivator::DeActivePanelWithFade(congratulationsPanel, kCongratulationsFadeSeconds, 0);
}

void DailyLoginPanel::OnBackButton() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (!menu) return;
    if (menu->dailyLoginPanel) menu->dailyLoginPanel->SetActive(false);
    if (tutorial) {
        // In the tutorial the showroom handles the way back, so the menu's active canvas group is
        // left alone on this path.
        if (auto* showroom = menu->ShowroomPanel ? menu->ShowroomPanel->gameObject().Get<ShowroomPanel>() : nullptr)
            showroom->GoBackTutorial();
        tutorial = false;
    } else if (menu->activeCanvasGroup == menu->DailyLoginPanel) {
        // The screen opened over the main menu without hiding it: the main menu is the shown screen again, so
        // the next switch fades it out rather than this closed screen.
        menu->activeCanvasGroup = menu->MainMenuPanel;
    }
    menu->lastPanel = MainMenuPanel::kMainMenu;
}

void DailyLoginPanel::BackButtonClick() {
    if (!canvasGroup || canvasGroup->opacity() == 0.f) return;
    // Firing the button sends the back key through the same handler as a press, so both leave the
    // screen in the same way.
    if (backButton) backButton->Fire();
}

}  // namespace Jov
