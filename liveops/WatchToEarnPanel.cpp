/*
 * Shows the watch-to-earn ladder from the cached profile and placements, and runs the countdown to
 * its reset. The ladder index decides how each slot looks; the last reward's time plus the reset
 * minutes decides when the round is over. Opening the screen or receiving a reward first checks
 * that time, then redraws, so a finished round is set back to slot 0 before it is drawn. The reset
 * changes the cached ladder first and then hands over to the backend client.
 */
#include "liveops/WatchToEarnPanel.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/Text.h"
#include "liveops/WatchToEarnButton.h"
#include "models/content/ContentAdRule.h"
#include "models/content/WatchToEarnRuleData.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileWatchToEarn.h"
#include "models/values/JovTimeData.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/ScreenParts.h"
#include "ui/menu/ItemList.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using screen_parts::SetActive;

ENGINE_COPYABLE_DEFINE(WatchToEarnPanel, JovPanel, watchToEarnButton, backButton, countdownText,
                       watchToEarnButtonParent, lockImages, yellowPointImages, tickImages, greenArrowImages, barLines,
                       congratulationsPanel, watchToEarnButtonList, countPanel, basePanel);

namespace {

// Points into the cached profile and is no copy: SetAllToDefault writes through it. Null without a
// backend, an ad profile or a ladder, so callers check it.
M::ProfileWatchToEarn* CachedLadder() {
    PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend || !backend->pfProfile.profileAd) return nullptr;
    return backend->pfProfile.profileAd->profileWatchToEarn.get();
}

const std::vector<M::Shared<M::AdPlacementData>>* Placements() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend || !backend->pfAd.watchToEarnAdData.adPlacementDataList) return nullptr;
    return &*backend->pfAd.watchToEarnAdData.adPlacementDataList;
}

// The placement of that slot index, or none when the backend delivered none for it.
M::Shared<M::AdPlacementData> PlacementAt(int index) {
    // Slots are matched by their Index, not by their position in the list. Null entries are
    // skipped, and of two placements with the same index the first wins.
    if (const auto* list = Placements())
        for (const auto& placement : *list)
            if (placement && placement->Index == index) return placement;
    return nullptr;
}

// Without a rule the wait is 0 minutes, so a round counts as over from the moment of its last
// reward.
int ResetMinutes() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const M::ContentAdRule* rule = backend ? backend->pfContent.contentAdRule.get() : nullptr;
    return rule && rule->WatchToEarnRuleData ? rule->WatchToEarnRuleData->AdResetMinute : 0;
}

// The mark lists are filled apart from the slots and may be shorter, so an index past the end is
// ignored.
template <class Widget>
void SetAt(const std::vector<engine::Ref<Widget>>& list, std::size_t index, bool active) {
    if (index < list.size()) SetActive(list[index], active);
}

}  // namespace

void WatchToEarnPanel::OnEnabled() {
    _hooks.Add(Events::UICommon::ShowWatchToEarnPanel, {this, &WatchToEarnPanel::ShowWatchToEarnPanel});
    _hooks.Add(Events::UICommon::CloseWatchToEarnPanel, {this, &WatchToEarnPanel::CloseWatchToEarnPanel});
    _hooks.Add(Events::UICommon::ShowWatchToEarnCongratulationsPanel,
               {this, &WatchToEarnPanel::ShowWatchToEarnCongratulationsPanel});
    _hooks.Add(Events::UICommon::CloseWatchToEarnCongratulationsPanel,
               {this, &WatchToEarnPanel::CloseWatchToEarnCongratulationsPanel});
    _hooks.Add(Events::PlayFab::OnRewardAd, {this, &WatchToEarnPanel::OnRewardAd});
    _hooks.Add(Events::PlayFab::WatchToEarnAdReady, {this, &WatchToEarnPanel::WatchToEarnAdReady});
    _controls.Click(backButton, {this, &WatchToEarnPanel::OnBackButton});
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &WatchToEarnPanel::BackButtonClick});
}

void WatchToEarnPanel::OnDisabled() {
    // All three holders are emptied, so enabling the panel again does not leave a handler
    // registered twice.
    _hooks.RemoveAll();
    _controls.RemoveAll();
    _backKey.RemoveAll();
}

WatchToEarnPanel::DateTime WatchToEarnPanel::Now() const {
    // A clock set in utcNow takes the place of the system clock, whose time is cut to
    // milliseconds.
    return utcNow ? utcNow() : std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

WatchToEarnPanel::Span WatchToEarnPanel::RemainingTime() const {
    const M::ProfileWatchToEarn* ladder = CachedLadder();
    // No stamp is the earliest moment, long past.
    const DateTime last = ladder && ladder->LastRewardedTime ? ladder->LastRewardedTime->ToDateTime()
                                                              : M::JovTimeData{}.ToDateTime();
    // Goes negative once the wait is over. With a stamp of 12:00 and 60 minutes, 12:45 gives 15
    // minutes and 13:10 gives minus 10.
    return last + std::chrono::minutes(ResetMinutes()) - Now();
}

std::string WatchToEarnPanel::CountdownText(Span remaining) {
    if (remaining < Span::zero()) remaining = Span::zero();
    // Fractions of a second are dropped: 3725.9 seconds become 3725, shown as 01:02:05. A negative
    // span has already been raised to zero.
    const long long seconds = std::chrono::duration_cast<std::chrono::seconds>(remaining).count();
    char text[16];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
    return text;
}

std::string WatchToEarnPanel::SpanText(Span span) {
    const bool negative = span < Span::zero();
    // The sign is written separately, so the parts are worked out from the absolute value. Minus
    // 90061500 ms gives -1.01:01:01.5000000; the day part and the fraction are left out when they
    // are zero.
    const long long ms = std::llabs(span.count());
    const long long seconds = ms / 1000, days = seconds / 86400;
    char text[48];
    int at = std::snprintf(text, sizeof text, "%s", negative ? "-" : "");
    if (days > 0) at += std::snprintf(text + at, sizeof text - at, "%lld.", days);
    at += std::snprintf(text + at, sizeof text - at, "%02lld:%02lld:%02lld", seconds / 3600 % 24, seconds / 60 % 60,
                        seconds % 60);
    // The fraction in ten-millionths of a second, as the form has it.
    if (ms % 1000 != 0) std::snprintf(text + at, sizeof text - at, ".%07lld", ms % 1000 * 10000);
    return text;
}

int WatchToEarnPanel::CachedAvailableIndex() const {
    const M::ProfileWatchToEarn* ladder = CachedLadder();
    return ladder ? ladder->AvailableIndex : 0;
}

// The client moves the ladder to slot 0 after its last slot, as the backend's next read does once the round is
// over; until then the backend takes no reward, so the round just completed shows every slot collected rather
// than a slot 0 the backend would refuse.
int WatchToEarnPanel::LadderIndex() const {
    const M::ProfileWatchToEarn* ladder = CachedLadder();
    const int index = CachedAvailableIndex();
    // A cached index of 0 means either a ladder not yet begun or a round just completed. The
    // recorded placement name and the time left tell them apart: with both present the result is
    // kAllCollectedIndex, otherwise it stays 0.
    if (index == 0 && ladder && !ladder->LastRewardedPlacementName.value_or("").empty() && RemainingTime() > Span::zero())
        return kAllCollectedIndex;
    return index;
}

std::size_t WatchToEarnPanel::SlotCount() const {
    // Starting at -1 makes an empty list come out as 0 slots. Indices 0, 1 and 4 give 5 slots, of
    // which 2 and 3 have no placement.
    int highest = -1;
    if (const auto* list = Placements())
        for (const auto& placement : *list)
            if (placement && placement->Index > highest) highest = placement->Index;
    return static_cast<std::size_t>(highest + 1);
}

// A countdown switched on shows the time left at once, not the text of its last run.
void WatchToEarnPanel::SetCountdown(bool active) {
    // This flag is what keeps OnFrame refreshing the text.
    _isCountdownActive = active;
    if (active) screen_parts::SetText(countdownText, CountdownText(RemainingTime()));
    SetActive(countPanel, active);
}

void WatchToEarnPanel::ShowWatchToEarnPanel() {
    if (auto* animation = basePanel ? basePanel->Get<engine::TweenAnimation>() : nullptr) {
        animation->Rewind();
        animation->Restart();
    }
    PanelActivator::DeActivePanel(congratulationsPanel);
    // Must come before the redraw: it may reset the cached ladder, and the slots are drawn from
    // that cache.
    ControlLastClaimDate();
    SetWatchToEarnData();
}

void WatchToEarnPanel::ControlLastClaimDate() {
    const Span remaining = RemainingTime();
    const int available = CachedAvailableIndex();
    engine::Log::Info("Remaining Time:" + SpanText(remaining) + " Watched ADS Count:" + std::to_string(available));
    // A reset needs both an expired wait and at least one slot watched. With an expired wait at
    // slot 0 the countdown is switched on below, and the next OnFrame finds no time left and hides
    // it again.
    if (remaining <= Span::zero() && available >= 1) {
        SetCountdown(false);
        SetAllToDefault();
        return;
    }
    SetCountdown(true);
    if (LadderIndex() >= kAllCollectedIndex) {
        // The slots are drawn first because DisableAllButtons only reaches buttons already in the
        // list.
        SetWatchToEarnData();
        DisableAllButtons();
    }
}

void WatchToEarnPanel::SetMarks(std::size_t slot, bool arrow, bool lock, bool point, bool tick) {
    SetAt(greenArrowImages, slot, arrow);
    SetAt(lockImages, slot, lock);
    SetAt(yellowPointImages, slot, point);
    SetAt(tickImages, slot, tick);
}

// One slot per index up to the highest the backend delivered; an index it left out shows locked.
void WatchToEarnPanel::SetWatchToEarnData() {
    const int a = LadderIndex();
    // Everything is hidden first and the loop shows what it needs, so buttons left from a longer
    // list stay hidden.
    ItemList::HideAll(watchToEarnButtonList);
    const std::size_t count = SlotCount();
    for (std::size_t slot = 0; slot < count; ++slot) {
        WatchToEarnButton* button = ItemList::At(watchToEarnButtonList, slot, watchToEarnButton, watchToEarnButtonParent);
        if (!button) break;
        const int i = static_cast<int>(slot);
        const M::Shared<M::AdPlacementData> placement = PlacementAt(i);
        if (placement) button->Set(*placement);
        button->gameObject().SetActive(true);
        // With the ladder at 2, slots 0 and 1 are watched, slot 2 is available and the later ones
        // are locked.
        if (placement && i == a) {
            button->SetButtonAvailable();
            SetMarks(slot, true, false, true, false);
        } else if (placement && i < a) {
            button->SetButtonWatched();
            SetMarks(slot, false, false, true, true);
        } else {
            button->SetButtonLocked();
            SetMarks(slot, false, true, false, false);
        }
    }
    CheckLineStatus(a);
}

void WatchToEarnPanel::CheckLineStatus(int availableIndex) {
    for (const auto& line : barLines) SetActive(line, false);
    if (availableIndex < 1 || availableIndex > static_cast<int>(barLines.size())) return;
    for (int k = 0; k < availableIndex; ++k) SetActive(barLines[static_cast<std::size_t>(k)], true);
}

void WatchToEarnPanel::OnFrame() {
    if (!_isCountdownActive) {
        SetActive(countPanel, false);
        return;
    }
    const Span remaining = RemainingTime();
    const std::string text = CountdownText(remaining);
    screen_parts::SetText(countdownText, text);
    // The flag drops only when the time has truly run out, while the panel hides as soon as the
    // text reads zero. With 999 ms left the panel is therefore already hidden and the flag still
    // set; the call after the flag drops takes the early return.
    if (remaining <= Span::zero()) _isCountdownActive = false;
    SetActive(countPanel, text != "00:00:00");
}

void WatchToEarnPanel::OnRewardAd(M::AdPlacementData& apd) {
    if (apd.AdType != M::AdType::WatchToEarn) return;
    // Runs before the event, because this panel's own handler for the event redraws the slots and
    // must see the ladder already reset if its round is over.
    CountdownStatus();
    Events::UICommon::ShowWatchToEarnCongratulationsPanel.Call(apd);
}

void WatchToEarnPanel::CountdownStatus() {
    // Unlike ControlLastClaimDate this does not look at the index, so an expired wait resets the
    // ladder even at slot 0.
    if (RemainingTime() > Span::zero()) return;
    SetCountdown(false);
    SetAllToDefault();
}

// The placement is not needed here, as the pop-up fills itself from the same event. This handler
// fades it in, redraws the slots and starts the countdown.
void WatchToEarnPanel::ShowWatchToEarnCongratulationsPanel(M::AdPlacementData&) {
    PanelActivator::ActivePanelWithFade(congratulationsPanel, kCongratulationsFadeSeconds, 0);
    SetWatchToEarnData();
    SetCountdown(true);
}

void WatchToEarnPanel::CloseWatchToEarnPanel() {
    // Fades out the pop-up only; the screen itself is hidden by OnBackButton.
    PanelActivator::DeActivePanelWithFade(congratulationsPanel, kCongratulationsFadeSeconds, 0);
}

void WatchToEarnPanel::CloseWatchToEarnCongratulationsPanel() {
    PanelActivator::DeActivePanelWithFade(congratulationsPanel, kCongratulationsFadeSeconds, 0);
}

// The backend client raises this after every re-read of the placements: a ladder back at slot 0 then has
// just completed its round.
void WatchToEarnPanel::WatchToEarnAdReady() {
    if (CachedAvailableIndex() == 0) DisableAllButtons();
}

void WatchToEarnPanel::DisableAllButtons() {
    const std::size_t count = SlotCount();
    // Bounded by both the slot count and the buttons made so far, so a call before the first draw
    // does nothing.
    for (std::size_t slot = 0; slot < count && slot < watchToEarnButtonList.size(); ++slot) {
        if (!watchToEarnButtonList[slot]) continue;
        watchToEarnButtonList[slot]->SetButtonWatched();
        SetMarks(slot, false, false, true, true);
    }
}

void WatchToEarnPanel::SetAllToDefault() {
    if (M::ProfileWatchToEarn* ladder = CachedLadder()) {
        // The cached ladder is cleared before the backend client is told, so any redraw from here
        // on starts at slot 0.
        ladder->AvailableIndex = 0;
        ladder->LastRewardedPlacementName = "";
        // The stamp is made if missing and then set to the default time, which lies long past, so
        // RemainingTime does not report the old wait.
        if (!ladder->LastRewardedTime) ladder->LastRewardedTime = std::make_shared<M::JovTimeData>();
        *ladder->LastRewardedTime = M::JovTimeData{};
    }
    ResetWatchToEarnData();
}

// Only the kind and the state of the record matter to the backend client.
void WatchToEarnPanel::ResetWatchToEarnData() {
    M::AdPlacementData reset(kAllCollectedIndex, "pn", "", "", "", M::AdType::WatchToEarn);
    reset.AdState = M::AdState::Rewarded;
    if (PlayFabManager::Instance) PlayFabManager::Instance->ResetWatchToEarnData(reset);
    engine::Log::Info("WatchToEarnData Reset");
}

// The screen is opened from the main menu only, so the back key is the main menu's again however it was left.
void WatchToEarnPanel::OnBackButton() {
    // Raised before the screen is hidden, since OnDisabled drops this panel's handler for the
    // event.
    Events::UICommon::CloseWatchToEarnPanel.Call();
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (!menu) return;
    menu->lastPanel = MainMenuPanel::kMainMenu;
    SetActive(menu->watchToEarnPanel, false);
}

void WatchToEarnPanel::BackButtonClick() {
    // The back key can arrive while the panel is fully transparent; it is then left alone.
    if (!canvasGroup || canvasGroup->opacity() == 0.f) return;
    if (UIManagerMenu::Instance) UIManagerMenu::Instance->lastPanel = MainMenuPanel::kMainMenu;
    // Goes through the button's click, so the key closes the screen by the same path as
    // OnBackButton.
    if (backButton) backButton->Fire();
}

}  // namespace Jov
