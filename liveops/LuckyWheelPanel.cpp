/*
 * Runs the lucky-wheel screen: it finds the reward set of the current ad placement, lays its
 * prizes out as slices and chooses between the ad, buy and ticket buttons. A granted prize arrives
 * on the bus; the panel looks up its slice, locks the canvas group and sends the slice's angle out
 * for the wheel to turn. The event that closes the spin lifts the lock, and backend or store
 * failures lift it too unless a turn is under way. Between ad spins a countdown is rewritten every
 * frame until the wait is over.
 */
#include "liveops/LuckyWheelPanel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "backend/PlayFabManager.h"
#include "core/events/groups/IAP.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UICommon.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "liveops/LuckyWheelManager.h"
#include "liveops/WatchToEarnPanel.h"
#include "liveops/WheelPieRewardItem.h"
#include "models/content/ContentAdRule.h"
#include "models/content/ContentLuckyWheelReward.h"
#include "models/content/LuckyWheelReward.h"
#include "models/content/LuckyWheelRuleData.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryLuckySpin.h"
#include "models/inventory/InventoryLuckySpinData.h"
#include "models/inventory/InventoryTruck.h"
#include "models/profile/AdPlacementData.h"
#include "models/profile/ProfileAd.h"
#include "models/profile/ProfileLuckyWheel.h"
#include "models/values/JovTimeData.h"
#include "platform/backend/sdk/ClientModels.h"
#include "platform/backend/sdk/PlayFabError.h"
#include "ui/framework/JovUIButton.h"
#include "ui/framework/PanelActivator.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/menu/ItemList.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using screen_parts::SetActive;

namespace {

constexpr const char* kLuckyWheelPage = "luckywheel";

PlayFabManager* Backend() { return PlayFabManager::Instance.get(); }

// Without a loaded rule the wait is zero minutes, so RemainingTime adds nothing to the last
// reward's stamp.
int ResetMinutes() {
    const PlayFabManager* backend = Backend();
    const M::ContentAdRule* rule = backend ? backend->pfContent.contentAdRule.get() : nullptr;
    return rule && rule->LuckyWheelRuleData ? rule->LuckyWheelRuleData->AdResetMinute : 0;
}

// The reward set of that placement, or none.
M::Shared<M::LuckyWheelReward> RewardSetOf(const M::Text& placementName) {
    const PlayFabManager* backend = Backend();
    const auto& content = backend ? backend->pfContent.contentLuckyWheelReward : nullptr;
    // A missing name is refused up front; otherwise it would compare equal to a set that has no
    // name either.
    if (!placementName || !content || !content->LuckyWheelRewardList) return nullptr;
    for (const auto& set : *content->LuckyWheelRewardList)
        if (set && set->PlacementName == placementName) return set;
    return nullptr;
}

// A missing id becomes an empty string instead of being dropped, so an index means the same slice
// when the wheel is built and when SliceOf looks up a prize.
std::vector<std::string> SlicesOf(const M::Shared<M::LuckyWheelReward>& set) {
    std::vector<std::string> ids;
    if (set && set->RewardItemList)
        for (const auto& id : *set->RewardItemList) ids.push_back(id.value_or(""));
    return ids;
}

// Replaces the click action instead of adding one, because ShowLuckyPanel wires the buttons on
// every call and a press must act once.
void SetClick(const engine::Ref<JovUIButton>& button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

}  // namespace

void LuckyWheelPanel::OnEnabled() {
    namespace UICommon = Events::UICommon;
    namespace PlayFab = Events::PlayFab;
    _hooks.Add(UICommon::ShowLuckyPanel, {this, &LuckyWheelPanel::ShowLuckyPanel});
    _hooks.Add(UICommon::ShowLuckyWheelCongratulationsPanel, {this, &LuckyWheelPanel::ShowCongratulations});
    _hooks.Add(UICommon::OnLuckyWheelRewarded, {this, &LuckyWheelPanel::OnLuckyWheelRewarded});
    _hooks.Add(PlayFab::LuckyWheelAdReady, {this, &LuckyWheelPanel::LuckyWheelAdReady});
    _hooks.Add(PlayFab::OnRewardAd, {this, &LuckyWheelPanel::OnRewardAd});
    _hooks.Add(UICommon::OnFreeSpin, {this, &LuckyWheelPanel::OnFreeSpin});
    _hooks.Add(UICommon::OnLuckySpinModify, {this, &LuckyWheelPanel::SetIAPButton});
    _hooks.Add(UICommon::OnLuckyWheelIAP, {this, &LuckyWheelPanel::OnLuckyWheelIAP});
    _hooks.Add(PlayFab::OnIAPValidateSuccess, {this, &LuckyWheelPanel::OnIAPValidateSuccess});
    // The failures that end a draw, a grant or a store purchase.
    _hooks.Add(PlayFab::OnPlayFabError, {this, &LuckyWheelPanel::OnServiceError});
    _hooks.Add(PlayFab::OnPlayFabFunctionError, {this, &LuckyWheelPanel::OnFunctionError});
    _hooks.Add(PlayFab::OnPlayFabFunctionContextError, {this, &LuckyWheelPanel::OnContextError});
    _hooks.Add(Events::IAP::InitializationFail, {this, &LuckyWheelPanel::OnStoreFailed});
    _hooks.Add(Events::IAP::ProductFail, {this, &LuckyWheelPanel::OnStoreFailed});
    // Only false counts as the end of a purchase here; true leaves the lock as it is.
    _hooks.AddLinked(this, Events::IAP::WaitingProcessClose, [this](bool open) {
        if (!open) OnStoreFailed();
    });
    _controls.Click(backButton, {this, &LuckyWheelPanel::CloseButtonClick});
    _backKey.Add(UIManagerMenu::OnEscapeButton, {this, &LuckyWheelPanel::BackButtonClick});
}

void LuckyWheelPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    _backKey.RemoveAll();
}

// A set utcNow takes the place of the system clock, whose reading is otherwise cut to whole
// milliseconds to fit DateTime.
LuckyWheelPanel::DateTime LuckyWheelPanel::Now() const {
    return utcNow ? utcNow() : std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
}

// Last reward plus the reset time, minus now: a stamp of 10:00 with a reset of 60 minutes, read at
// 10:45, leaves 15 minutes. Zero or a negative span means the wait is over.
LuckyWheelPanel::Span LuckyWheelPanel::RemainingTime() const {
    const PlayFabManager* backend = Backend();
    const auto& ad = backend ? backend->pfProfile.profileAd : nullptr;
    const M::ProfileLuckyWheel* wheel = ad ? ad->profileLuckyWheel.get() : nullptr;
    // No stamp is the earliest moment, long past.
    const DateTime last =
        wheel && wheel->LastRewardedTime ? wheel->LastRewardedTime->ToDateTime() : M::JovTimeData{}.ToDateTime();
    return last + std::chrono::minutes(ResetMinutes()) - Now();
}

bool LuckyWheelPanel::IsTurning() const { return luckyWheelManager && luckyWheelManager->IsTurning(); }

// Checks the backend, the list and the first entry's pointer, because SetIAPButton dereferences
// all three on the strength of this answer.
bool LuckyWheelPanel::HasTicket() const {
    const PlayFabManager* backend = Backend();
    return backend && !backend->pfInventory.luckySpinList.empty() && backend->pfInventory.luckySpinList.front();
}

void LuckyWheelPanel::SetInteractable(bool interactable) {
    if (canvasGroup) canvasGroup->setInteractable(interactable);
}

// The failure handlers do not look at which request failed, so one may run while the wheel turns.
// The lock then stays until the turn's own closing event; the same holds when the screen is shown
// again mid-turn.
void LuckyWheelPanel::UnlockUnlessTurning() {
    if (!IsTurning()) SetInteractable(true);
}

// Runs on opening and again when the congratulations close, so each step must bear repeating. The
// placement, its reward set and the product id are read first because the later steps use them.
// SetIAPButton comes last: it overrides the buy button's visibility that CountdownStatus has just
// set, so a player with a ticket sees only the ticket button.
void LuckyWheelPanel::ShowLuckyPanel() {
    PlayFabManager* backend = Backend();
    adPlacementData = backend ? backend->pfAd.luckyWheelAdData : nullptr;
    luckyWheelReward = adPlacementData ? RewardSetOf(adPlacementData->PlacementName) : nullptr;
    // The spin packs of the store, not the wheel entries the draw uses.
    luckyIAPId.clear();
    if (backend && !backend->pfEconomy.luckySpinList.empty() && backend->pfEconomy.luckySpinList.front())
        luckyIAPId = backend->pfEconomy.luckySpinList.front()->PurchaseItemId.value_or("");
    UnlockUnlessTurning();
    CountdownStatus();
    BuildSlices();
    if (spinRealMoneyText) UIManager::SetCurrencyText(luckyIAPId, M::JovCurrency{M::CurrencyCode::RM, 0}, spinRealMoneyText.get());
    if (UIManager::Instance && bigRewardImage) UIManager::Instance->SetImageSpriteAsync(kBigRewardSpriteKey, bigRewardImage.get());
    SetClick(spinNowVideoButton, [this] { OnAdButton(); });
    SetClick(spinNowIAPBuyButton, [this] { OnBuyButton(); });
    SetClick(spinNowIAPFreeButton, [this] { OnTicketButton(); });
    SetIAPButton();
}

void LuckyWheelPanel::BuildSlices() {
    // The slices are a pool. Hiding all of them first keeps leftovers of a longer set out of
    // sight; indexes below the pool's size reuse the slice already there.
    ItemList::HideAll(wheelPieRewardItemList);
    const std::vector<std::string> ids = SlicesOf(luckyWheelReward);
    int made = 0;
    for (std::size_t j = 0; j < ids.size(); ++j) {
        const bool isNew = j >= wheelPieRewardItemList.size();
        WheelPieRewardItem* slice = ItemList::At(wheelPieRewardItemList, j, wheelPieRewardItem, wheelPieParent);
        if (!slice) break;
        if (isNew) slice->transform().setRotation(engine::Quaternion::Euler(0, 0, static_cast<float>(kSliceDegrees * made++)));
        slice->Set(ids[j]);
        // Comes after Set, because it compares the slice's ItemId with the big reward.
        SetWheelPieColor(j);
        slice->gameObject().SetActive(true);
    }
}

// Sets angles and size, not a colour: the big reward's picture is turned by 180 degrees and
// doubled, the others' by 90 at normal size. The big slice is recognised by the reward's id plus a
// suffix, so a BigRewardItemId of "x" matches the slice "x_bundle", while ownership is checked
// against the bare "x" in the truck list. Both branches write the angles and the picture's scale,
// since a reused slice may have held the other kind before.
void LuckyWheelPanel::SetWheelPieColor(std::size_t index) {
    if (index >= wheelPieRewardItemList.size() || !wheelPieRewardItemList[index]) return;
    WheelPieRewardItem& slice = *wheelPieRewardItemList[index];
    const std::string bigReward = luckyWheelReward ? luckyWheelReward->BigRewardItemId.value_or("") : "";
    const bool big = !bigReward.empty() && slice.ItemId == bigReward + "_bundle";
    // A scale of 0 leaves the widget's size alone, which is how the count text is turned without
    // being resized.
    const auto turn = [](auto& widget, float degrees, float scale) {
        if (!widget) return;
        widget->transform().setLocalEulerAngles({0, 0, degrees});
        if (scale > 0) widget->transform().setLocalScale({scale, scale, scale});
    };
    if (!big) {
        turn(slice.itemImage, 90, 1);
        turn(slice.itemCountText, 90, 0);
        return;
    }
    turn(slice.itemImage, 180, 2);
    turn(slice.itemCountText, 180, 0);
    const PlayFabManager* backend = Backend();
    bool owned = false;
    if (backend)
        for (const auto& truck : backend->pfInventory.truckList)
            if (truck && truck->ItemId == bigReward) owned = true;
    SetActive(slice.ownedText, owned);
}

// The ad spin waits for the reset time; without a placement there is no ad to watch at all.
void LuckyWheelPanel::CountdownStatus() {
    const bool available = IsAdSpinAvailable();
    // This flag makes OnFrame rewrite the text and watch for the end of the wait.
    _isCountdownActive = !available;
    SetActive(spinNowIAPBuyButton, !available && !luckyIAPId.empty());
    SetActive(countdownField, !available);
    // The filter is the exact opposite of the button's interactable state below: the ad button
    // works only when the wait is over and a placement is there.
    SetActive(spinNowVideoButtonFilter, !available || !adPlacementData);
    screen_parts::SetInteractable(spinNowVideoButton, available && adPlacementData);
    if (!available) screen_parts::SetText(countdownText, WatchToEarnPanel::CountdownText(RemainingTime()));
}

// A ticket takes precedence and hides both the buy and the ad button. Without one, the ad button
// is shown even while it cannot be pressed, and the buy button needs a product id.
void LuckyWheelPanel::SetIAPButton() {
    const PlayFabManager* backend = Backend();
    if (!HasTicket()) {
        SetActive(spinNowIAPBuyButton, !luckyIAPId.empty());
        SetActive(spinNowIAPFreeButton, false);
        SetActive(spinNowVideoButton, true);
        return;
    }
    SetActive(spinNowIAPBuyButton, false);
    SetActive(spinNowIAPFreeButton, true);
    SetActive(spinNowVideoButton, false);
    const auto& ticket = backend->pfInventory.luckySpinList.front();
    // A ticket without data counts as 0 uses, and 0 is shown as the unknown-count text instead of
    // a number.
    const int uses = ticket->InventoryLuckySpinData ? ticket->InventoryLuckySpinData->RemainingUsage : 0;
    screen_parts::SetText(remainingSpinText, uses == 0 ? kUnknownSpinCountText : std::to_string(uses));
}

void LuckyWheelPanel::OnAdButton() { Events::UICommon::LuckyWheelVideo.Call(); }

void LuckyWheelPanel::OnBuyButton() {
    if (luckyIAPId.empty()) return;
    // The amount stays 0: the RM code marks a purchase in real money, and the price of those comes
    // from the platform store.
    M::JovCurrency price{M::CurrencyCode::RM, 0};
    Events::UICommon::PurchaseLuckyWheel.Call(luckyIAPId, price);
}

// Without a ticket nothing is asked and nothing locks.
void LuckyWheelPanel::OnTicketButton() {
    // The screen locks before the request goes out, which keeps a second press from asking for
    // another grant meanwhile. The end of the spin or a failure event lifts the lock.
    if (!HasTicket() || IsTurning()) return;
    SetInteractable(false);
    if (PlayFabManager* backend = Backend()) backend->pfAzure.GrantLuckyItem();
}

void LuckyWheelPanel::ShowCongratulations(bool state, const std::string&) {
    if (state)
        PanelActivator::ActivePanelWithFade(congratulationsPanel, kCongratulationsFadeSeconds, 0);
    else
        PanelActivator::DeActivePanelWithFade(congratulationsPanel, kCongratulationsFadeSeconds, 0);
}

// An ad spin also affects when the next one is due, so the countdown is worked out again; a ticket
// spin only unlocks.
void LuckyWheelPanel::OnLuckyWheelRewarded() {
    SetInteractable(true);
    CountdownStatus();
}

void LuckyWheelPanel::OnLuckyWheelIAP() { SetInteractable(true); }

void LuckyWheelPanel::LuckyWheelAdReady() {
    PlayFabManager* backend = Backend();
    adPlacementData = backend ? backend->pfAd.luckyWheelAdData : nullptr;
}

void LuckyWheelPanel::OnIAPValidateSuccess(std::vector<platform::backend::PurchaseReceiptFulfillment>&) { SetIAPButton(); }

void LuckyWheelPanel::OnServiceError(platform::backend::PlayFabError&) { UnlockUnlessTurning(); }
void LuckyWheelPanel::OnFunctionError(platform::backend::FunctionExecutionError&) { UnlockUnlessTurning(); }
void LuckyWheelPanel::OnContextError(M::AzureFunctionError&) { UnlockUnlessTurning(); }
void LuckyWheelPanel::OnStoreFailed() { UnlockUnlessTurning(); }

// Also replaces luckyWheelReward with the set of that placement. The position in the list is the
// slice number: in a, b, c the prize c is slice 2. A missing set or an absent prize gives -1, and
// an id listed twice gives its first slice.
int LuckyWheelPanel::SliceOf(const std::string& placementName, const std::string& itemId) {
    luckyWheelReward = RewardSetOf(placementName);
    const std::vector<std::string> ids = SlicesOf(luckyWheelReward);
    const auto found = std::find(ids.begin(), ids.end(), itemId);
    return found == ids.end() ? -1 : static_cast<int>(found - ids.begin());
}

// A null ad means a ticket spin. The lock is set even when no slice matches, because Announce then
// raises the unlocking event at once and the player still sees the prize.
void LuckyWheelPanel::Spin(int slice, const M::AdPlacementData* ad, const std::string& itemId) {
    SetInteractable(false);
    if (slice < 0) {
        engine::Log::Warning("LuckyWheelPanel: the prize " + itemId + " is on no slice; the wheel does not turn");
        LuckyWheelManager::Announce(ad, itemId);
        return;
    }
    if (ad) {
        // The event takes its argument by non-const reference, so listeners get a copy and the
        // caller's data stays as it was.
        M::AdPlacementData told = *ad;
        Events::UICommon::TurnLuckyWheelRewarded.Call(slice * kSliceDegrees, told);
    } else {
        Events::UICommon::TurnLuckyWheelIAP.Call(slice * kSliceDegrees, itemId);
    }
}

void LuckyWheelPanel::OnRewardAd(M::AdPlacementData& apd) {
    // Only a rewarded lucky-wheel ad spins; anything else this event brings is ignored.
    if (apd.AdType != M::AdType::LuckyWheel || apd.AdState != M::AdState::Rewarded) return;
    const std::string prize = apd.RewardName.value_or("");
    Spin(SliceOf(apd.PlacementName.value_or(""), prize), &apd, prize);
}

// The event names only the item, so its slice is looked up in the current ad placement's set.
// Without a placement the slice is -1 and the prize is announced with no turn.
void LuckyWheelPanel::OnFreeSpin(const std::string& grantedItemId) {
    const PlayFabManager* backend = Backend();
    const auto& placement = backend ? backend->pfAd.luckyWheelAdData : nullptr;
    Spin(placement ? SliceOf(placement->PlacementName.value_or(""), grantedItemId) : -1, nullptr, grantedItemId);
}

// The screen is opened from the main menu only, so the back key is the main menu's again however it was left.
void LuckyWheelPanel::CloseButtonClick() {
    Events::UICommon::CloseLuckyPanel.Call();
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (!menu) return;
    menu->lastPanel = MainMenuPanel::kMainMenu;
    SetActive(menu->mainParent, true);
    SetActive(menu->topBar, true);
    SetActive(menu->luckyWheelPanel, false);
}

// Acts only while lastPanel names this page, so the key is left alone elsewhere. The page is reset
// before the button fires, so a further press finds nothing to close.
void LuckyWheelPanel::BackButtonClick() {
    UIManagerMenu* menu = UIManagerMenu::Instance.get();
    if (!menu || menu->lastPanel != kLuckyWheelPage) return;
    menu->lastPanel = MainMenuPanel::kMainMenu;
    if (backButton) backButton->Fire();
}

// Tilts the pointer by its world distance to the nearest peg, so it swings as the pegs pass: a
// distance of five times kPointerDistancePerDegree gives 5 degrees.
void LuckyWheelPanel::PointerFollowsPegs() {
    if (!arrowPivot || objectsToMeasure.empty()) return;
    float nearest = std::numeric_limits<float>::max();
    const engine::Vector3 at = arrowPivot->position();
    for (const auto& peg : objectsToMeasure)
        if (peg) nearest = std::min(nearest, engine::Vector3::Distance(peg->position(), at));
    // The starting value is still there when every peg reference is empty; the pointer then keeps
    // its tilt.
    if (nearest == std::numeric_limits<float>::max()) return;
    arrowPivot->setEulerAngles({0, 0, nearest / kPointerDistancePerDegree});
}

void LuckyWheelPanel::OnFrame() {
    PointerFollowsPegs();
    if (!_isCountdownActive) return;
    const Span remaining = RemainingTime();
    screen_parts::SetText(countdownText, WatchToEarnPanel::CountdownText(remaining));
    // The buttons are worked out again on the frame the wait ends. CountdownStatus sets the flag
    // anew, so the counting goes on if the ad spin still is not available.
    if (remaining <= Span::zero()) {
        _isCountdownActive = false;
        CountdownStatus();
    }
}

}  // namespace Jov
