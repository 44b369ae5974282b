/*
 * Hands Google Play and iOS purchase receipts to the PlayFab client API and applies the answer to
 * the game's caches. Each validate method builds one request whose success handler runs
 * OnValidated and whose error handler runs OnValidationFailed, and both paths raise the event that
 * closes the waiting overlay. OnValidated passes the granted items to the economy part and asks
 * GetJovCurrency what the packs among them are worth, which it finds by looking up the item ids in
 * that part's diamond and cash lists. Those lists have to be filled before a grant arrives, since
 * a pack that is not found there adds no currency.
 */
#include "backend/PF_IAP.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <type_traits>

#include "backend/CatalogueSettings.h"
#include "backend/PF_Azure.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/IAP.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/Log.h"
#include "liveops/GooglePurchase.h"
#include "liveops/IAPManager.h"
#include "models/economy/EconomyCash.h"
#include "models/economy/EconomyCashData.h"
#include "models/economy/EconomyDiamond.h"
#include "models/economy/EconomyDiamondData.h"
#include "platform/backend/sdk/PlayFabApi.h"
#include "ui/framework/DialogManager.h"
#include "ui/gameplay/UIManagerGamePlay.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace {

namespace M = MAVO3::Server::Domain::Models;
using platform::backend::PurchaseReceiptFulfillment;

// Gives false while there is no scene manager, so callers can ask at any time.
bool SceneIs(JovSceneType type) {
    return JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == type;
}

// The amount of the pack's first item when it is of kind K; 0 for a pack that holds something else first.
template <class K, class Entry>
std::uint32_t FirstAmount(const Entry& entry) {
    // An absent list and an empty one both give 0, which also keeps front() off an empty list.
    // Only the front item counts: a pack with 100 diamonds first and 500 cash second gives 100 for
    // diamonds and 0 for cash.
    if (!entry.EconomyItemList || entry.EconomyItemList->empty()) return 0;
    const auto item = M::AsEconomyKind<K>(entry.EconomyItemList->front());
    if constexpr (std::is_same_v<K, M::EconomyDiamond>)
        return item && item->economyDiamondData ? item->economyDiamondData->Amount : 0;
    else
        return item && item->economyCashData ? item->economyCashData->Amount : 0;
}

// Linear search in which the first match wins and null entries are stepped over. The pointer is
// borrowed from the list's shared entry, so use it before the list can change; it is null when no
// id matches.
template <class List>
const typename List::value_type::element_type* FindPack(const List& list, const std::string& itemId) {
    for (const auto& entry : list)
        if (entry && entry->PurchaseItemId == itemId) return entry.get();
    return nullptr;
}

// A receipt may be handed over before the start-up has started this part: the caches are the client's all
// the same, and a grant applied to none would leave the shown balances short.
PlayFabManager* Owner(PlayFabManager* started) {
    if (started) return started;
    return PlayFabManager::Instance ? &*PlayFabManager::Instance : nullptr;
}

// Narrows a 64-bit total to the 32-bit balance type. Two packs of 2,000,000,000 sum to
// 4,000,000,000 and come back as 2,147,483,647 instead of wrapping to a negative balance.
int ClampedSum(std::int64_t sum) { return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX)); }

}  // namespace

void PF_IAP::Init(PlayFabManager* pm) {
    playFabManager = pm;
    _isInitialized = true;
}

void PF_IAP::ValidateGooglePlayPurchase(const GooglePurchase& receipt, const std::string& currencyCode,
                                        std::uint32_t purchasePrice) {
    platform::backend::ValidateGooglePlayPurchaseRequest request;
    request.CurrencyCode = currencyCode;
    request.PurchasePrice = purchasePrice;
    request.ReceiptJson = receipt.PayloadData.json;
    request.Signature = receipt.PayloadData.signature;
    // Both handlers copy the product id, so they do not depend on the receipt outliving this call.
    // They hold the part as a bare pointer, so it has to stay alive until the answer has come.
    platform::backend::PlayFabClientAPI::ValidateGooglePlayPurchase(
        request,
        [this, productId = receipt.PayloadData.JsonData.productId](
            const platform::backend::ValidateGooglePlayPurchaseResult& result) {
            engine::Log::Info("Validation successful!");
            // The grant goes in before the overlay closes, so the caches already hold the purchase
            // when the closing event goes out.
            OnValidated(result.Fulfilments, productId);
            Events::IAP::WaitingProcessClose.Call(false);
        },
        [this, productId = receipt.PayloadData.JsonData.productId](const platform::backend::PlayFabError& error) {
            OnValidationFailed(error, productId);
        });
}

void PF_IAP::ValidateIOSReceipt(const std::string& payload, const std::string& currencyCode, int purchasePrice) {
    // The payload is the player's receipt: only its size goes to the log.
    engine::Log::Info("Validation Payload: " + std::to_string(payload.size()) + " characters");
    platform::backend::ValidateIOSReceiptRequest request;
    request.CurrencyCode = currencyCode;
    request.PurchasePrice = purchasePrice;
    request.ReceiptData = payload;
    platform::backend::PlayFabClientAPI::ValidateIOSReceipt(
        request,
        [this](const platform::backend::ValidateIOSReceiptResult& result) {
            engine::Log::Info("Validation successful: " + std::to_string(result.Fulfilments.size()) + " fulfillments");
            // This path passes no product id, so the basket is notified with the empty default.
            OnValidated(result.Fulfilments);
            if (DialogManager::Instance)
                DialogManager::Instance->OpenDialog("MechanicGirl", "CONGRATULATIONS ON YOUR PURCHASE!",
                                                    "I'm happy that you liked our shop. Hope to see you again!");
            Events::IAP::WaitingProcessClose.Call(false);
        },
        [this](const platform::backend::PlayFabError& error) { OnValidationFailed(error, ""); });
}

// A refused receipt grants nothing. The overlay closes and a customisation basket waiting on this purchase
// ends with a failure, so neither waits for a grant that will not come.
void PF_IAP::OnValidationFailed(const platform::backend::PlayFabError& error, const std::string& productId) {
    // A receipt that was already used gets one extra log line and then takes the same path as
    // every other error.
    if (error.ErrorCode == platform::backend::PlayFabErrorCode::ReceiptAlreadyUsed)
        engine::Log::Info("**** Receipt Already used ****");
    PF::Frame::RaiseServiceError(error);
    engine::Log::Warning("Validation failed: " + error.Report());
    Events::IAP::WaitingProcessClose.Call(false);
    if (IAPManager::Instance) IAPManager::Instance->CustomizePurchaseFailed(productId, error.ErrorCode);
}

// Works in stages: cache updates for each fulfilment, one currency addition, then the notices to
// the basket and the event's listeners, who therefore find items and balances already updated.
// With an empty list the loop does nothing, yet the later stages still run.
void PF_IAP::OnValidated(const std::vector<PurchaseReceiptFulfillment>& fulfilments, const std::string& productId) {
    engine::Log::Info("fulfillments " + platform::backend::Json(fulfilments).dump());
    M::InventoryVirtualCurrency total;
    PlayFabManager* pm = Owner(playFabManager);
    PF_Economy* economy = pm ? &pm->pfEconomy : nullptr;
    const std::vector<std::string>& offers = CatalogueSettings::Current().specialOfferBundleIds;
    for (const PurchaseReceiptFulfillment& fulfilment : fulfilments) {
        const auto& items = fulfilment.Items;
        total = total + GetJovCurrency(items);
        // Without a manager there are no caches to update, but the basket and the listeners are
        // still told of the purchase.
        if (economy) {
            economy->InventoryChanged(items);
            economy->SetDefaultCustomData(items);
            economy->OnInventoryChanged(items);
        }
        for (const auto& item : items) {
            // The class is tested before the offer ids, so an item that matches both is handled as
            // a ProPack only. The menu and gameplay managers are touched only in their own scene.
            if (item.ItemClass == "ProPack") {
                Events::UIMenu::ProPackBought.Call();
                if (SceneIs(JovSceneType::GameScene) && UIManagerGamePlay::Instance)
                    UIManagerGamePlay::Instance->DisableVipBlocks();
            } else if (std::find(offers.begin(), offers.end(), item.ItemId) != offers.end()) {
                if (SceneIs(JovSceneType::MenuScene) && UIManagerMenu::Instance)
                    UIManagerMenu::Instance->CloseSpecialOffer();
            }
        }
    }
    // Grants of 100 and 50 diamonds in two fulfilments arrive here as a single addition of 150.
    if (economy) economy->VirtualCurrencyAdded(total);
    if (IAPManager::Instance) IAPManager::Instance->CustomizePurchaseValidated(productId);
    // The event gets its own copy, so nothing a listener does to the vector reaches the caller's
    // list.
    std::vector<PurchaseReceiptFulfillment> announced = fulfilments;
    Events::PlayFab::OnIAPValidateSuccess.Call(announced);
}

M::InventoryVirtualCurrency PF_IAP::GetJovCurrency(const std::vector<platform::backend::ItemInstance>& items) const {
    std::int64_t diamonds = 0, cash = 0;
    if (const PlayFabManager* pm = Owner(playFabManager)) {
        const PF_Economy& economy = pm->pfEconomy;
        // Every instance counts on its own: the same 100-diamond pack granted twice adds 200. The
        // sums are 64-bit and are clamped only at the end.
        for (const auto& item : items) {
            // A pack listed in both stores counts as diamonds only.
            if (const auto* pack = FindPack(economy.diamondList, item.ItemId))
                diamonds += FirstAmount<M::EconomyDiamond>(*pack);
            else if (const auto* cashPack = FindPack(economy.cashList, item.ItemId))
                cash += FirstAmount<M::EconomyCash>(*cashPack);
        }
    }
    M::InventoryVirtualCurrency currency;
    currency.DiamondCount = ClampedSum(diamonds);
    currency.CashCount = ClampedSum(cash);
    return currency;
}

}  // namespace Jov
