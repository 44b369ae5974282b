/*
 * Leads the player through buying the tutorial truck: the showroom, select, buy, confirm and close
 * steps, each raising the next one's show event. The confirm step holds the state of the stretch:
 * the id it was last shown with, and the ids awaited from the start of a purchase until one of two
 * backend reports matches. The report that matches first clears the awaited item id, so one
 * purchase is congratulated once. The close step does not wait for that report and leads on to the
 * daily login.
 */
#include "tutorial/TruckBuySteps.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/events/groups/UITutorial.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "platform/backend/sdk/ClientModels.h"
#include "ui/framework/DialogManager.h"
#include "ui/garage/ShowroomPanel.h"
#include "ui/garage/ShowroomPurchase.h"
#include "ui/menu/MainMenuPanel.h"
#include "ui/menu/UIManagerMenu.h"

namespace Jov {

namespace UT = Events::UITutorial;

void TutorialOpenShowroomPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowOpenShowroomPanel, [this] {
        NoteMissing("TutorialOpenShowroomPanel", {{"openShowroomText", !openShowroomText},
                                                  {"openShowroomButton", !openShowroomButton},
                                                  {"animationList", AnimationListIncomplete()}});
        SetText("tutorial_showroom_description", openShowroomText);
        Record(TutorialLocalState::Showroom);
        PlayAnimation();
    });
    _controls.Click(openShowroomButton, engine::Delegate<>::Linked(this, [] {
        // The showroom is opened before the step that points into it is raised. This button leads
        // to the Europe variant; the America one has its own event.
        if (MainMenuPanel::Instance) MainMenuPanel::Instance->OpenShowroom();
        UT::ShowSelectTruckEuropePanel.Call();
    }));
}

void TutorialSelectTruckPanel::AddHandlers() {
    // The virtual ShowEvent() is asked once, when the handlers are added, so one body serves both
    // variants.
    _hooks.AddLinked(this, ShowEvent(), [this] {
        NoteMissing("TutorialSelectTruckPanel", {{"selectTruckText", !selectTruckText},
                                                 {"selectTruckButton", !selectTruckButton},
                                                 {"animationList", AnimationListIncomplete()}});
        SetText("tutorial_select_first_truck_description", selectTruckText);
        Record(TutorialLocalState::SelectTruck);
        PlayAnimation();
    });
    _controls.Click(selectTruckButton, engine::Delegate<>::Linked(this, [] { UT::ShowBuyTruckPanel.Call(); }));
}

Event<>& TutorialSelectTruckEuropePanel::ShowEvent() const { return UT::ShowSelectTruckEuropePanel; }

Event<>& TutorialSelectTruckAmericaPanel::ShowEvent() const { return UT::ShowSelectTruckAmericaPanel; }

void TutorialBuyTruckPanel::AddHandlers() {
    _hooks.AddLinked(this, UT::ShowBuyTruckPanel, [this] {
        NoteMissing("TutorialBuyTruckPanel", {{"buyTruckText", !buyTruckText},
                                              {"buyTruckButton", !buyTruckButton},
                                              {"animationList", AnimationListIncomplete()}});
        SetText("tutorial_buy_truck_description", buyTruckText);
        Record(TutorialLocalState::BuyTruck);
        PlayAnimation();
    });
    _controls.Click(buyTruckButton, engine::Delegate<>::Linked(this, [] {
        // The pop-up and the confirm step receive the same id, so the truck offered is the one
        // OnConfirm will look up and buy.
        const std::string truck = ShowroomPanel::kTutorialTruckId;
        Events::UIMenu::ShowBuyTruckForMePopUpPanel.Call(truck);
        UT::ShowBuyTruckConfirmPanel.Call(truck);
    }));
}

void TutorialBuyTruckConfirmPanel::AddHandlers() {
    // The confirm button is not wired here but in OnShow, so a press can only reach OnConfirm
    // after a truck id has arrived.
    _hooks.Add(UT::ShowBuyTruckConfirmPanel, {this, &TutorialBuyTruckConfirmPanel::OnShow});
    _hooks.Add(Events::UIMenu::TruckBoughtForTutorial, {this, &TutorialBuyTruckConfirmPanel::OnTruckBought});
    _hooks.Add(Events::PlayFab::OnIAPValidateSuccess, {this, &TutorialBuyTruckConfirmPanel::OnStorePurchaseValidated});
}

void TutorialBuyTruckConfirmPanel::OnShow(const std::string& itemId) {
    NoteMissing("TutorialBuyTruckConfirmPanel",
                {{"confirmButton", !confirmButton}, {"animationList", AnimationListIncomplete()}});
    // One listener, for the id of this show.
    _controls.RemoveAll();
    _controls.Click(confirmButton, {this, &TutorialBuyTruckConfirmPanel::OnConfirm});
    // OnConfirm reads this at the press, so a later show changes what is bought. A purchase
    // already under way keeps its own id in _awaitedItemId and is still recognised.
    _itemId = itemId;
    Record(TutorialLocalState::BuyTruckConfirm);
    PlayAnimation();
}

void TutorialBuyTruckConfirmPanel::OnConfirm() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    // The lookup and the balance check below need the inventory's currency and a filled catalogue.
    // If either is absent, the press only logs and leaves the step as it is.
    if (!backend || !backend->pfInventory.virtualCurrency || backend->pfEconomy.truckList.empty()) {
        engine::Log::Warning("TutorialBuyTruckConfirmPanel: the balances or the catalogue have not been read; " +
                             _itemId + " is not bought");
        return;
    }
    const ShowroomPurchase::TruckEntry* entry = ShowroomPurchase::CatalogueTruck(_itemId);
    if (!entry) {
        engine::Log::Warning("TutorialBuyTruckConfirmPanel: the catalogue has no truck " + _itemId);
        return;
    }
    // Copied before the purchase: its answer may replace the cached entry.
    const std::string purchaseId = entry->PurchaseItemId.value_or("");
    // A short balance raises its error and the step stays for another press.
    if (!ShowroomPurchase::BuyForYourself(*entry)) return;
    // Set only once the purchase has been accepted, so a press refused for a short balance does
    // not change what is awaited.
    _awaitedItemId = _itemId;
    _awaitedPurchaseId = purchaseId;
    // The tutorial moves on at once; the purchase reports are handled separately, whenever they
    // come.
    UT::ShowBuyTruckClosePanel.Call();
}

void TutorialBuyTruckConfirmPanel::OnTruckBought() {
    // Raised after every catalogue purchase with game currency: only the awaited truck, now owned, counts.
    if (_awaitedItemId.empty() || !ShowroomPurchase::OwnedTruck(_awaitedItemId)) return;
    // Cleared before the routine starts, so a further report returns at the test above instead of
    // starting a second congratulation.
    _awaitedItemId.clear();
    StartRoutine(Congratulate());
}

void TutorialBuyTruckConfirmPanel::OnStorePurchaseValidated(std::vector<Events::Args::PurchaseReceiptFulfillment>& fulfilments) {
    // With nothing awaited, a validated store purchase has no bearing on this step.
    if (_awaitedItemId.empty()) return;
    // The receipt may name the truck by its item id or by its purchase id. The purchase id is
    // compared only when the catalogue gave one; otherwise an empty id in the receipt would match
    // the empty _awaitedPurchaseId.
    for (const auto& fulfilment : fulfilments)
        for (const auto& item : fulfilment.Items)
            if (item.ItemId == _awaitedItemId || (!_awaitedPurchaseId.empty() && item.ItemId == _awaitedPurchaseId)) {
                // One match is enough: the return leaves both loops, so a receipt that lists the
                // truck under both ids still congratulates once.
                _awaitedItemId.clear();
                StartRoutine(Congratulate());
                return;
            }
}

engine::Routine TutorialBuyTruckConfirmPanel::Congratulate() {
    co_await engine::Wait::GameSeconds(kCongratulationDelaySeconds);
    // Tested after the wait, so the check holds for the moment the dialog is opened.
    if (DialogManager::Instance)
        DialogManager::Instance->OpenDialog(kCongratulationCharacter, kCongratulationHeadline, kCongratulationText);
}

void TutorialBuyTruckClosePanel::AddHandlers() {
    _hooks.Add(UT::ShowBuyTruckClosePanel, {this, &TutorialBuyTruckClosePanel::OnShow});
}

void TutorialBuyTruckClosePanel::OnShow() {
    NoteMissing("TutorialBuyTruckClosePanel",
                {{"closeButton", !closeButton}, {"animationList", AnimationListIncomplete()}});
    // The step may be shown more than once; clearing first keeps a single listener on the button,
    // so one press opens the daily-login page once.
    _controls.RemoveAll();
    _controls.Click(closeButton, engine::Delegate<>::Linked(this, [] {
        if (UIManagerMenu::Instance) UIManagerMenu::Instance->OpenDailyLoginPanel();
        UT::ShowDailyLoginPanel.Call();
    }));
    Record(TutorialLocalState::BuyTruckClose);
    PlayAnimation();
}

}  // namespace Jov
