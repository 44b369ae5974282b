/*
 * Looks up trucks by item id in the backend client's economy and inventory lists, and turns a buy
 * request into UI events. The lookups are linear scans that hand out raw pointers to records those
 * lists hold, or null when there is no backend, no id or no match. The purchase step changes no
 * balance or inventory itself: it picks which events to raise from the price and the player's
 * balance.
 */
#include "ui/garage/ShowroomPurchase.h"

#include "backend/PlayFabManager.h"
#include "core/events/groups/UIMenu.h"
#include "liveops/PriceCheck.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryTruck.h"
#include "ui/menu/TrucksSelectionPanel.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

const ShowroomPurchase::TruckEntry* ShowroomPurchase::CatalogueTruck(const std::string& itemId) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    if (!backend || itemId.empty()) return nullptr;
    for (const auto& entry : backend->pfEconomy.truckList)
        if (entry && TrucksSelectionPanel::ItemIdOf(*entry) == itemId) return entry.get();
    return nullptr;
}

const M::EconomyTruck* ShowroomPurchase::CatalogueTruckItem(const std::string& itemId) {
    const TruckEntry* entry = CatalogueTruck(itemId);
    if (!entry || !entry->EconomyItemList || entry->EconomyItemList->empty()) return nullptr;
    return M::AsEconomyKind<M::EconomyTruck>(entry->EconomyItemList->front()).get();
}

const M::InventoryTruck* ShowroomPurchase::OwnedTruck(const std::string& itemId) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    // The empty id has to be refused here, because an owned truck without an ItemId compares as ""
    // below and would match it.
    if (!backend || itemId.empty()) return nullptr;
    for (const auto& truck : backend->pfInventory.truckList)
        if (truck && truck->ItemId.value_or("") == itemId) return truck.get();
    return nullptr;
}

bool ShowroomPurchase::BuyForYourself(const TruckEntry& entry) {
    // Also guards the dereference of SalePrice in the switch, so it has to stay first.
    if (!PriceCheck::Purchasable(entry.SalePrice.get())) return false;
    namespace Menu = Events::UIMenu;
    // Each shortage returns before the purchase and close events, so one call raises either a
    // single error or that pair.
    switch (PriceCheck::ShortOfPlayer(*entry.SalePrice)) {
        case PriceCheck::Short::TruckCoin: Menu::ShowErrorShowroomBuyYourselfTruckCoin.Call(); return false;
        case PriceCheck::Short::Diamond: Menu::ShowErrorShowroomBuyYourselfDiamond.Call(); return false;
        case PriceCheck::Short::Cash: Menu::ShowErrorShowroomBuyYourselfCash.Call(); return false;
        case PriceCheck::Short::Nothing: break;
    }
    // The handlers get the price itself, not the cache's record, which the purchase's answer may replace.
    M::JovCurrency price = *entry.SalePrice;
    Menu::ShowroomTruckPurchase.Call(entry.PurchaseItemId.value_or(""), price);
    Menu::OnShowroomClosePopups.Call();
    return true;
}

}  // namespace Jov
