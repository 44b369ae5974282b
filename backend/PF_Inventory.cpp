/*
 * Fills and patches the lists of owned items and the balance record from backend answers.
 * GetInventory maps the balances first, then sorts the items into their lists by class, then lets
 * TruckControl look for a truck without part data, and only then marks the part ready. Ad rewards
 * and truck-data answers enter later through their own methods, but they share the Keep helper,
 * which holds one record per instance id and preserves the pointers other parts have taken.
 * Nothing here removes an item: a repeated read adds and updates, and an item absent from the new
 * answer stays in its list.
 */
#include "backend/PF_Inventory.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "backend/PF_Azure.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "engine/Log.h"
#include "models/inventory/InventoryTruckData.h"
#include "platform/backend/sdk/PlayFabApi.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using namespace platform::backend;

namespace {

// An item the list already holds (same instance id) is updated in place, so that every part keeping the
// record sees the new state and the list never holds the same item twice.
template <class R>
void Keep(PF_Inventory::List<R>& list, std::shared_ptr<R> record) {
    // A null record is ignored, which lets InventoryTruckDataResponse pass on every part field
    // without testing it first.
    if (!record) return;
    // Without an instance id two records cannot be told apart, so such a record is appended each
    // time.
    if (record->ItemInstanceId && !record->ItemInstanceId->empty()) {
        for (auto& held : list) {
            // The contents are copied into the held object and the pointer stays the same. If the
            // list holds instance A and a new record for A arrives, the size is unchanged and
            // holders of the old pointer read the new values.
            if (held && held->ItemInstanceId == record->ItemInstanceId) {
                *held = *record;
                return;
            }
        }
    }
    list.push_back(std::move(record));
}

// Keeps apart an item without custom data, which gives no table at all, and one whose table is
// empty, which gives an empty table. Entries are copied in the order the backend lists them.
M::Map<M::Text> CustomDataOf(const ItemInstance& item) {
    if (!item.CustomData) return std::nullopt;
    M::OrderedMap<M::Text> data;
    for (const auto& [key, value] : item.CustomData->entries) data.Set(key, value);
    return data;
}

// Balances are 32-bit in the game's records; a larger backend amount stays at the limit instead of wrapping.
int ClampToInt(std::int64_t amount) {
    // The limits are tested before the cast, while the amount is still 64-bit: 3,000,000,000
    // becomes 2,147,483,647.
    if (amount > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (amount < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(amount);
}

M::OrderedMap<int> BalancesOf(const GetUserInventoryResult& result) {
    M::OrderedMap<int> balances;
    for (const auto& [code, amount] : result.Balances.entries) balances.Set(code, ClampToInt(amount));
    return balances;
}

// A truck counts as lacking data when it has no data record or when both the paint and the front
// rim id are absent or empty. One of the two ids is enough to pass, so a truck with a paint id and
// no rim id is not asked about again.
bool LacksPartData(const M::InventoryTruck& truck) {
    const auto empty = [](const M::Text& id) { return !id || id->empty(); };
    return !truck.inventoryTruckData ||
           (empty(truck.inventoryTruckData->PaintInstanceId) && empty(truck.inventoryTruckData->RimFrontLineInstanceId));
}

}  // namespace

PF_Inventory::PF_Inventory() : virtualCurrency(std::make_shared<M::InventoryVirtualCurrency>()) {}

void PF_Inventory::Init(PlayFabManager* pm) {
    playFabManager = pm;
    GetInventory();
}

void PF_Inventory::GetInventory() {
    PlayFabClientAPI::GetUserInventory(
        GetUserInventoryRequest{},
        [this](const GetUserInventoryResult& result) {
            // The order matters: TruckControl walks the list that MapInventory fills, and the
            // ready flag comes last so that whoever waits for it finds balances and items in
            // place.
            MapVirtualCurrency(BalancesOf(result));
            MapInventory(result.Items);
            TruckControl();
            _isInitialized = true;
        },
        PF::Frame::RaiseServiceError);
}

void PF_Inventory::RefreshVirtualCurrency() {
    PlayFabClientAPI::GetUserInventory(
        GetUserInventoryRequest{},
        [this](const GetUserInventoryResult& result) {
            // The same request also returns the items, but they are left unread and the item lists
            // stay as they are. The new record is in place before the event, so listeners that
            // fetch it see the new amounts.
            MapVirtualCurrency(BalancesOf(result));
            Events::PlayFab::OnVirtualCurrencyChanged.Call();
        },
        [](const PlayFabError& error) { engine::Log::Warning("RefreshVirtualCurrency: " + error.Report()); });
}

void PF_Inventory::MapVirtualCurrency(const M::OrderedMap<int>& vc) {
    engine::Log::Info("MapVirtualCurrency: " + std::to_string(vc.size()));
    // All three start at zero, so the table is taken as the full state and not as a change: CM 500
    // and DM 20 without TC give 500 cash, 20 diamonds and 0 truck coins, whatever was held before.
    int cash = 0, diamond = 0, truckCoin = 0;
    for (const auto& [code, amount] : vc) {
        engine::Log::Info("MapVirtualCurrency: " + code + " " + std::to_string(amount));
        if (code == "CM") cash = amount;
        else if (code == "DM") diamond = amount;
        else if (code == "TC") truckCoin = amount;
    }
    virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>(cash, diamond, truckCoin);
}

void PF_Inventory::MapInventory(const std::vector<ItemInstance>& items) {
    for (const ItemInstance& item : items) {
        const std::string& itemClass = item.ItemClass;
        const M::Text id = item.ItemId, instance = item.ItemInstanceId, name = item.DisplayName;
        // The record type is deduced from the list passed in, so each class below needs only its
        // list. This helper is for records built with custom data; the next one is for records
        // whose constructor takes none.
        const auto withData = [&]<class R>(List<R>& list) {
            Keep(list, std::make_shared<R>(id, instance, name, CustomDataOf(item)));
        };
        const auto named = [&]<class R>(List<R>& list) { Keep(list, std::make_shared<R>(id, instance, name)); };

        // Class names are compared exactly and exclude one another, so the order of the branches
        // does not affect the result. A new item class needs its own branch here, and another in
        // MapInventoryGranted if ads can grant it.
        if (itemClass == "Character") Keep(characterList, std::make_shared<M::InventoryCharacter>(id, instance));
        else if (itemClass == "Truck") withData(truckList);
        else if (itemClass == "Paint") withData(paintList);
        else if (itemClass == "RimFrontLine") withData(rimFrontLineList);
        else if (itemClass == "AccessoryConsole") withData(accessoryConsoleList);
        else if (itemClass == "AccessoryWindow") withData(accessoryWindowList);
        else if (itemClass == "AccessoryLeftWindow") withData(accessoryLeftWindowList);
        else if (itemClass == "AccessoryWindshield") withData(accessoryWindshieldList);
        else if (itemClass == "AccessoryFan") withData(accessoryFanList);
        else if (itemClass == "AccessoryEmoji") withData(accessoryEmojiList);
        else if (itemClass == "WindowTint") withData(windowTintList);
        else if (itemClass == "Vinyl") withData(vinylList);
        else if (itemClass == "BarBull") withData(barBullList);
        else if (itemClass == "BodyKit") withData(bodyKitList);
        else if (itemClass == "Horn") withData(hornList);
        else if (itemClass == "Led") withData(ledList);
        else if (itemClass == "Interior") withData(interiorList);
        else if (itemClass == "BoostNoAds") named(inventoryBoostNoAdsList);
        else if (itemClass == "LuckyWheelSpin") withData(luckySpinList);
        else if (itemClass == "SpecialOffer") named(inventorySpecialOfferList);
        else if (itemClass == "ProPack") named(inventoryProPackList);
        else if (itemClass == "House") named(houseList);
        else if (itemClass == "Weapon") named(weaponList);
    }
}

void PF_Inventory::MapInventoryGranted(const std::vector<AdRewardItemGranted>& items) {
    // Falls back to the global manager when Init has not yet stored the owner. If there is
    // neither, no item can be looked up and each one is skipped with a warning.
    PlayFabManager* pm = playFabManager ? playFabManager : PlayFabManager::Instance.get();
    for (const AdRewardItemGranted& item : items) {
        const CatalogItem* catalogued = pm ? pm->pfEconomy.FindCatalogItem(item.ItemId) : nullptr;
        if (!catalogued) {
            // Without its catalogue item the grant cannot be classified; the backend still holds it.
            engine::Log::Warning("MapInventoryGranted: " + item.ItemId + " is not in the catalogue");
            continue;
        }
        const std::string& itemClass = catalogued->ItemClass;
        const M::Text id = item.ItemId, instance = item.ItemInstanceId, name = item.DisplayName;
        // The records get an empty table, not an absent one, because the ad answer is not read for
        // custom data. If the instance is already held, Keep overwrites its custom data with this
        // empty table too.
        const auto withDefaults = [&]<class R>(List<R>& list) {
            Keep(list, std::make_shared<R>(id, instance, name, M::OrderedMap<M::Text>{}));
        };
        if (itemClass == "Character") Keep(characterList, std::make_shared<M::InventoryCharacter>(id, instance));
        else if (itemClass == "Truck") withDefaults(truckList);
        else if (itemClass == "Paint") withDefaults(paintList);
        else if (itemClass == "RimFrontLine") withDefaults(rimFrontLineList);
        else if (itemClass == "AccessoryConsole") withDefaults(accessoryConsoleList);
        else if (itemClass == "AccessoryWindow") withDefaults(accessoryWindowList);
        else if (itemClass == "AccessoryLeftWindow") withDefaults(accessoryLeftWindowList);
        else if (itemClass == "AccessoryWindshield") withDefaults(accessoryWindshieldList);
        else if (itemClass == "AccessoryFan") withDefaults(accessoryFanList);
        else if (itemClass == "AccessoryEmoji") withDefaults(accessoryEmojiList);
        else if (itemClass == "WindowTint") withDefaults(windowTintList);
        else if (itemClass == "Vinyl") withDefaults(vinylList);
        else if (itemClass == "BarBull") withDefaults(barBullList);
        else if (itemClass == "BodyKit") withDefaults(bodyKitList);
        else if (itemClass == "Horn") withDefaults(hornList);
        else if (itemClass == "Led") withDefaults(ledList);
        else if (itemClass == "Interior") withDefaults(interiorList);
        else if (itemClass == "LuckyWheelSpin") withDefaults(luckySpinList);
    }
}

void PF_Inventory::InventoryTruckDataResponse(const M::TruckDataResponse& response) {
    std::shared_ptr<M::InventoryTruck> truck;
    // Finds the truck by instance id, since a player can own several trucks with the same item id.
    for (const auto& held : truckList) {
        if (held && held->ItemInstanceId == response.ItemInstanceId) {
            truck = held;
            break;
        }
    }
    // Leaving before the first Keep means that the parts in an answer for an unknown truck are not
    // added either.
    if (!truck) return;
    // The held truck object is changed in place, so parts that share the record see the new data
    // at once.
    truck->inventoryTruckData = response.inventoryTruckData;
    Keep(paintList, response.paint);
    Keep(rimFrontLineList, response.rimFrontLine);
    Keep(accessoryConsoleList, response.accessoryConsole);
    Keep(accessoryWindowList, response.accessoryWindow);
    Keep(accessoryLeftWindowList, response.accessoryLeftWindow);
    Keep(accessoryWindshieldList, response.accessoryWindshield);
    Keep(accessoryFanList, response.accessoryFan);
    Keep(accessoryEmojiList, response.accessoryEmoji);
    Keep(windowTintList, response.windowTint);
    Keep(vinylList, response.vinyl);
    Keep(barBullList, response.barBull);
    Keep(bodyKitList, response.bodyKit);
    Keep(hornList, response.horn);
    Keep(ledList, response.led);
    Keep(interiorList, response.interior);
}

// Handles one truck per call: with two incomplete trucks only the first in list order is asked
// for, and the second waits for a later call made once the first has its data.
void PF_Inventory::TruckControl() {
    for (const auto& truck : truckList) {
        if (!truck || !LacksPartData(*truck)) continue;
        // The id is copied before the event, and the loop is left right after it, so a listener
        // may change the truck list without disturbing this walk.
        const std::string instanceId = truck->ItemInstanceId.value_or("");
        Events::PlayFab::TruckDataControl.Call(instanceId);
        return;
    }
}

}  // namespace Jov
