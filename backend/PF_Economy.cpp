/*
 * Builds the shop's lists from the PlayFab catalogue and stores, and carries out purchases. Init
 * hosts InitAll, which reads the catalogue first and then the stores in stages; each store answer
 * goes to a mapper that resolves its items against currentCatalog and fills a list, and ready
 * flags let the coroutine move on. Special offers can be read again later, so they are replaced
 * whole and pruned by date. A purchase looks up its store in the filled lists, and on success
 * updates balances, inventory and profile, sets up what was granted and tells the listeners.
 */
#include "backend/PF_Economy.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

#include "backend/PF_Azure.h"
#include "backend/PlayFabManager.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "core/localization/LocalizationManager.h"
#include "core/managers/GameManager.h"
#include "engine/Log.h"
#include "models/economy/EconomyAccessoryConsoleData.h"
#include "models/economy/EconomyAccessoryEmojiData.h"
#include "models/economy/EconomyAccessoryFanData.h"
#include "models/economy/EconomyAccessoryLeftWindowData.h"
#include "models/economy/EconomyAccessoryWindowData.h"
#include "models/economy/EconomyAccessoryWindshieldData.h"
#include "models/economy/EconomyBarBullData.h"
#include "models/economy/EconomyBodyKitData.h"
#include "models/economy/EconomyBundleData.h"
#include "models/economy/EconomyCashData.h"
#include "models/economy/EconomyCharacterData.h"
#include "models/economy/EconomyDiamondData.h"
#include "models/economy/EconomyHornData.h"
#include "models/economy/EconomyHouse.h"
#include "models/economy/EconomyInteriorData.h"
#include "models/economy/EconomyLedData.h"
#include "models/economy/EconomyLuckyData.h"
#include "models/economy/EconomyLuckySpinData.h"
#include "models/economy/EconomyNoAds.h"
#include "models/economy/EconomyNoAdsData.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyRimFrontLineData.h"
#include "models/economy/EconomyTruckCoin.h"
#include "models/economy/EconomyTruckCoinData.h"
#include "models/economy/EconomyTruckData.h"
#include "models/economy/EconomyVinylData.h"
#include "models/economy/EconomyWeapon.h"
#include "models/economy/EconomyWindowTintData.h"
#include "models/json/ModelEnum.h"
#include "models/json/ModelJson.h"
#include "models/profile/ProfileBundle.h"
#include "models/profile/ProfileBundleData.h"
#include "models/values/JovTimeData.h"
#include "platform/backend/sdk/PlayFabApi.h"
#include "ui/menu/UIManagerMenu.h"
#include "world/JovSceneManager.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using namespace platform::backend;

namespace {

// Used by the catalogue, store and purchase requests alike. They must agree, because store items
// are matched to catalogue items by id and a purchase is made against the same version.
constexpr const char* kCatalogueVersion = "main";

// Keeps the prices in the order the store gives them. An item without prices gets an empty table.
M::Map<std::uint32_t> PriceTable(const OrderedTable<std::uint32_t>& prices) {
    M::OrderedMap<std::uint32_t> table;
    for (const auto& [code, amount] : prices.entries) table.Set(code, amount);
    return table;
}

// Lets callers test for an empty list without checking Bundle first. The shared empty list exists
// so that a reference can be returned in that case; otherwise the reference points into the item
// and lives only as long as it does.
const std::vector<std::string>& BundleItemIds(const CatalogItem& item) {
    static const std::vector<std::string> none;
    return item.Bundle ? item.Bundle->ItemIds : none;
}

// A catalogue item's custom data as record R: absent custom data gives R's defaults; text that does not
// read as R gives none, so the caller can leave the item out and keep the store's other entries.
template <class R>
M::Shared<R> ReadData(const CatalogItem& item) {
    if (!item.CustomData || item.CustomData->empty()) return std::make_shared<R>();
    auto read = M::ModelJson::Read<R>(*item.CustomData);
    if (!read.Ok()) {
        engine::Log::Warning("CustomData of " + item.ItemId + " does not read: " + read.Error());
        return nullptr;
    }
    // A read can succeed and still hold no value; that counts as defaults. A null result therefore
    // only means that the text did not read.
    return read.Value() ? read.Value() : std::make_shared<R>();
}

// A typed catalogue item with its display name and custom data, or none when the data does not read.
template <class Kind, class Data>
M::Shared<Kind> MakeItem(const CatalogItem& item) {
    auto data = ReadData<Data>(item);
    if (!data) return nullptr;
    auto made = std::make_shared<Kind>(item.ItemId);
    made->SetData(item.DisplayName, std::move(data));
    return made;
}

// A currency pack item holding `amount` under the given display name.
template <class Kind, class Data>
M::Shared<Kind> MakeCurrency(const M::Text& name, std::uint32_t amount) {
    // The amount comes from the caller and not from custom data, so this cannot fail the way
    // MakeItem can. The item gets no catalogue id, only a name and an amount.
    auto data = std::make_shared<Data>();
    data->Amount = amount;
    auto made = std::make_shared<Kind>();
    made->SetData(name, std::move(data));
    return made;
}

// Unlike ReadData this never returns null: text that does not read gives default data without a
// log entry, so a bundle keeps its place in the list whatever its custom data holds.
M::Shared<M::EconomyBundleData> BundleDataOf(const CatalogItem& item) {
    if (!item.CustomData || item.CustomData->empty()) return std::make_shared<M::EconomyBundleData>();
    auto read = M::ModelJson::Read<M::EconomyBundleData>(*item.CustomData);
    if (!read.Ok() || !read.Value()) return std::make_shared<M::EconomyBundleData>();
    return read.Value();
}

// Limits a 64-bit result to the range of int instead of letting the cast wrap. For example
// -2,999,999,900 comes back as -2,147,483,648, while 700 passes unchanged.
int ClampToInt(std::int64_t amount) {
    if (amount > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (amount < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(amount);
}

// A template because the store lists have different entry types; all it needs is a PurchaseItemId.
// Null entries are skipped.
template <class Entry>
bool Holds(const std::vector<std::shared_ptr<Entry>>& list, const std::string& purchaseItemId) {
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& entry) { return entry && entry->PurchaseItemId == purchaseItemId; });
}

bool IsMenuScene() {
    return JovSceneManager::Instance && JovSceneManager::Instance->currentSceneType == JovSceneType::MenuScene;
}

// Does nothing outside the menu scene or while there is no menu UI, so the purchase callbacks can
// call it without checking where the player is.
void RefreshCarPanel() {
    if (IsMenuScene() && UIManagerMenu::Instance) UIManagerMenu::Instance->CarBoughtPanelState();
}

}  // namespace

// ---- start-up ----

void PF_Economy::Init(PlayFabManager* pm) {
    // _isStarted goes up at once and _isInitialized only when loading ends, so together they turn
    // away a second Init during and after the load. Without this a second run would append the
    // store entries again, because most mappers add to their lists and do not clear them.
    if (_isInitialized || _isStarted) return;
    _isStarted = true;
    playFabManager = pm;
    // The first call needs a manager: with null nothing is hosted, and since the started flag is
    // already set, later calls return at the guard.
    if (pm) pm->Host(InitAll());
}

// Ends in the same state as InitAll (flags, event, GameManager) without sending a request; the
// lists stay as they are. Setting _isStarted also keeps a later Init from loading over them.
void PF_Economy::TestMarkLoaded() {
    if (_isInitialized) return;
    _isStarted = true;
    _isInitialized = true;
    Events::PlayFab::OnInitializedEconomy.Call();
    if (GameManager::Instance) GameManager::Instance->IsPfEconomyInitialized = true;
}

// The catalogue has to come first, since an entry mapped without it would be left without its
// item. A store request that fails raises an error event but not its ready flag, so the coroutine
// then stays at that stage and the initialised event does not go out.
engine::Routine PF_Economy::InitAll() {
    GetCatalogItems();
    co_await engine::Wait::Until([this] { return catalogReady; });

    // Trucks, paints, front rims and bull bars load strictly one after another: each request is
    // sent only when the answer before it has been mapped.
    GetStoreItem("store_truck", [this](const StoreItems& items) { MapEconomyTruck(items); });
    co_await engine::Wait::Until([this] { return truckReady; });

    GetStoreItem("store_paint", [this](const StoreItems& items) { MapEconomyPaint(items); });
    co_await engine::Wait::Until([this] { return paintReady; });

    GetStoreItem("store_rim_front_line", [this](const StoreItems& items) { MapEconomyRimFrontLine(items); });
    co_await engine::Wait::Until([this] { return rimFrontLineReady; });

    GetStoreItem("store_bar_bull", [this](const StoreItems& items) { MapEconomyBarBull(items); });
    co_await engine::Wait::Until([this] { return barBullReady; });

    // From here the requests of a stage go out together. Their answers may arrive in any order,
    // which works because each mapper writes only its own list and flag.
    GetStoreItem("store_window_tint", [this](const StoreItems& items) { MapEconomyWindowTint(items); });
    GetStoreItem("store_vinyl", [this](const StoreItems& items) { MapEconomyVinyl(items); });
    GetStoreItem("store_horn", [this](const StoreItems& items) { MapEconomyHorn(items); });
    GetStoreItem("store_led", [this](const StoreItems& items) { MapEconomyLed(items); });
    GetStoreItem("store_interior", [this](const StoreItems& items) { MapEconomyInterior(items); });
    GetStoreItem("store_accessory_console", [this](const StoreItems& items) { MapEconomyAccessoryConsole(items); });
    GetStoreItem("store_accessory_window", [this](const StoreItems& items) { MapEconomyAccessoryWindow(items); });
    GetStoreItem("store_accessory_left_window", [this](const StoreItems& items) { MapEconomyAccessoryLeftWindow(items); });
    GetStoreItem("store_accessory_windshield", [this](const StoreItems& items) { MapEconomyAccessoryWindshield(items); });
    GetStoreItem("store_accessory_fan", [this](const StoreItems& items) { MapEconomyAccessoryFan(items); });
    GetStoreItem("store_accessory_emoji", [this](const StoreItems& items) { MapEconomyAccessoryEmoji(items); });
    // Body kits are listed like the other parts; like vinyls the start-up does not wait for them.
    GetStoreItem("store_body_kit", [this](const StoreItems& items) { MapEconomyBodyKit(items); });
    // Ten flags for the twelve stores requested above. windowReady belongs to the window tints and
    // accessoryWindowReady to the window accessories; they are easy to mix up.
    co_await engine::Wait::Until([this] {
        return windowReady && hornReady && ledReady && interiorReady && accessoryConsoleReady && accessoryWindowReady &&
               accessoryLeftWindowReady && accessoryWindshieldReady && accessoryFanReady && accessoryEmojiReady;
    });

    GetStoreItem("store_shop_diamond", [this](const StoreItems& items) { MapEconomyDiamond(items); });
    GetStoreItem("store_shop_cash", [this](const StoreItems& items) { MapEconomyCash(items); });
    GetStoreItem("store_shop_character", [this](const StoreItems& items) { MapEconomyCharacter(items); });
    co_await engine::Wait::Until([this] { return diamondReady && cashReady && characterReady; });

    // Goes through ReadSpecialOffers so that the start-up read is numbered too. If a refresh
    // overtakes it, the answer to the newer read raises specialOfferReady instead.
    ReadSpecialOffers();
    GetStoreItem("store_lucky", [this](const StoreItems& items) { MapEconomyLucky(items); });
    GetStoreItem("store_lucky_spin", [this](const StoreItems& items) { MapEconomyLuckySpin(items); });
    GetStoreItem("store_pro_pack", [this](const StoreItems& items) { MapEconomyProPack(items); });
    GetStoreItem("store_house", [this](const StoreItems& items) { MapHouse(items); });
    GetStoreItem("store_weapon", [this](const StoreItems& items) { MapWeapon(items); });
    // Lucky spins, houses and weapons are requested but not waited for, so their lists can still
    // be empty when the initialised event goes out. Code that shows them must allow for that.
    co_await engine::Wait::Until([this] { return specialOfferReady && luckyReady && proPackReady; });

    // Set before the event, so a listener that asks whether the economy is ready gets yes.
    _isInitialized = true;
    Events::PlayFab::OnInitializedEconomy.Call();
    if (GameManager::Instance) GameManager::Instance->IsPfEconomyInitialized = true;
}

// Prefers the manager given to Init and falls back to the global one. The result can be null, so
// callers check it; they do not own it.
PlayFabManager* PF_Economy::Manager() const {
    if (playFabManager) return playFabManager;
    return PlayFabManager::Instance.get();
}

// ---- catalogue and stores ----

void PF_Economy::GetCatalogItems() {
    GetCatalogItemsRequest request;
    request.CatalogueVersion = kCatalogueVersion;
    PlayFabClientAPI::GetCatalogItems(
        request,
        [this](const GetCatalogItemsResult& result) {
            // Replaces the whole catalogue, so pointers obtained from FindCatalogItem before this
            // must not be used after it. The flag follows the assignment, so the stores are
            // requested only once the items are in place.
            currentCatalog = result.Items;
            catalogReady = true;
        },
        PF::Frame::RaiseServiceError);
}

// The callback runs only on success. On failure the store id is added to a copy of the error,
// because the one passed in is const, and listeners can then tell which store did not load.
void PF_Economy::GetStoreItem(const std::string& storeId, StoreCallback callback) {
    GetStoreItemsRequest request;
    request.CatalogueVersion = kCatalogueVersion;
    request.StoreId = storeId;
    PlayFabClientAPI::GetStoreItems(
        request,
        [callback = std::move(callback)](const GetStoreItemsResult& result) {
            if (callback) callback(result.Items);
        },
        [storeId](const PlayFabError& error) {
            PlayFabError copy = error;
            copy.CustomData = "storeId " + storeId;
            Events::PlayFab::OnPlayFabError.Call(copy);
        });
}

// Scans the catalogue in order and returns the first exact match, or null. The pointer refers into
// currentCatalog: use it at once and do not store it.
const CatalogItem* PF_Economy::FindCatalogItem(const std::string& itemId) const {
    for (const CatalogItem& item : currentCatalog)
        if (item.ItemId == itemId) return &item;
    return nullptr;
}

// One entry per store item, in the store's order. A catalogue item that bundles another stands for the first
// item it bundles. An entry whose item is missing from the catalogue, or whose data does not read, is kept
// without an item.
template <class Kind, class Data>
void PF_Economy::MapSingleItems(List<M::EconomyItem<Kind>>& list, const StoreItems& items, bool& ready) {
    for (const StoreItem& storeItem : items) {
        // The entry keeps the store item's own id and prices even if its item comes from a bundle,
        // because that is the id a purchase must name. If store item A bundles catalogue item B,
        // PurchaseItemId is A and the item held is B.
        auto entry = std::make_shared<M::EconomyItem<Kind>>(storeItem.ItemId, PriceTable(storeItem.Prices));
        const CatalogItem* item = FindCatalogItem(storeItem.ItemId);
        // Only one level is followed: if the first bundled item is itself a bundle, it is used as
        // it is. When it is not in the catalogue, item becomes null and the entry goes in without
        // one.
        if (item && !BundleItemIds(*item).empty()) {
            const std::string& first = BundleItemIds(*item).front();
            item = FindCatalogItem(first);
            if (!item) engine::Log::Warning("storeItem " + storeItem.ItemId + " bundles " + first + ", which is not in the catalogue");
        }
        if (item) {
            if (auto made = MakeItem<Kind, Data>(*item)) entry->AddEconomyItem(std::move(made));
        }
        list.push_back(std::move(entry));
    }
    // Raised for an empty store too, so a store with nothing on sale does not hold up the start.
    ready = true;
}

// Makes one entry per store item. A pack whose currency table is [("DM", 500)], for example, gets
// a single item with Amount 500. A pack without currencies still gets its name, image and data but
// holds no item, and one that is not in the catalogue keeps only its id and prices.
template <class Kind, class Data>
void PF_Economy::MapCurrencyPacks(List<M::EconomyBundle<Kind>>& list, const StoreItems& items, bool& ready) {
    for (const StoreItem& storeItem : items) {
        auto entry = std::make_shared<M::EconomyBundle<Kind>>(storeItem.ItemId, PriceTable(storeItem.Prices));
        if (const CatalogItem* item = FindCatalogItem(storeItem.ItemId)) {
            // The pack's amount is the first entry of its currency table, whatever that entry's code.
            if (item->Bundle && !item->Bundle->Currencies.entries.empty())
                entry->AddEconomyItem(MakeCurrency<Kind, Data>(item->DisplayName, item->Bundle->Currencies.entries.front().second));
            entry->SetData(item->DisplayName, item->ImageUrl, BundleDataOf(*item));
        }
        list.push_back(std::move(entry));
    }
    ready = true;
}

// Bundled items are added first and currencies after them. A bundle of one truck and 1000 CM
// becomes an entry with a truck followed by cash of 1000. Contents that are unknown to the
// catalogue are left out, but the entry stays. The list is returned, so the caller decides whether
// to replace or append.
PF_Economy::List<M::EconomyBundle<M::IEconomyItem>> PF_Economy::MapBundles(const StoreItems& items) {
    List<M::EconomyBundle<M::IEconomyItem>> list;
    for (const StoreItem& storeItem : items) {
        auto entry = std::make_shared<M::EconomyBundle<M::IEconomyItem>>(storeItem.ItemId, PriceTable(storeItem.Prices));
        if (const CatalogItem* item = FindCatalogItem(storeItem.ItemId)) {
            for (const std::string& contentId : BundleItemIds(*item))
                if (const CatalogItem* content = FindCatalogItem(contentId)) MapIEconomyItemHelper(*entry, *content);
            if (item->Bundle)
                for (const auto& currency : item->Bundle->Currencies.entries) MapIEconomyCurrencyHelper(*entry, *item, currency);
            entry->SetData(item->DisplayName, item->ImageUrl, BundleDataOf(*item));
        }
        list.push_back(std::move(entry));
    }
    return list;
}

// This mapper and the similar ones below only choose the item type, data type, list and flag. The
// four must belong together: with the wrong flag InitAll would move on too early or wait for a
// flag that is not raised.
void PF_Economy::MapEconomyTruck(const StoreItems& items) { MapSingleItems<M::EconomyTruck, M::EconomyTruckData>(truckList, items, truckReady); }
void PF_Economy::MapEconomyPaint(const StoreItems& items) { MapSingleItems<M::EconomyPaint, M::EconomyPaintData>(paintList, items, paintReady); }
void PF_Economy::MapEconomyRimFrontLine(const StoreItems& items) {
    MapSingleItems<M::EconomyRimFrontLine, M::EconomyRimFrontLineData>(rimFrontLineList, items, rimFrontLineReady);
}
void PF_Economy::MapEconomyAccessoryConsole(const StoreItems& items) {
    MapSingleItems<M::EconomyAccessoryConsole, M::EconomyAccessoryConsoleData>(accessoryConsoleList, items, accessoryConsoleReady);
}
void PF_Economy::MapEconomyAccessoryWindow(const StoreItems& items) {
    MapSingleItems<M::EconomyAccessoryWindow, M::EconomyAccessoryWindowData>(accessoryWindowList, items, accessoryWindowReady);
}
void PF_Economy::MapEconomyAccessoryLeftWindow(const StoreItems& items) {
    MapSingleItems<M::EconomyAccessoryLeftWindow, M::EconomyAccessoryLeftWindowData>(accessoryLeftWindowList, items,
                                                                                     accessoryLeftWindowReady);
}
void PF_Economy::MapEconomyAccessoryWindshield(const StoreItems& items) {
    MapSingleItems<M::EconomyAccessoryWindshield, M::EconomyAccessoryWindshieldData>(accessoryWindshieldList, items,
                                                                                     accessoryWindshieldReady);
}
void PF_Economy::MapEconomyAccessoryFan(const StoreItems& items) {
    MapSingleItems<M::EconomyAccessoryFan, M::EconomyAccessoryFanData>(accessoryFanList, items, accessoryFanReady);
}
void PF_Economy::MapEconomyAccessoryEmoji(const StoreItems& items) {
    MapSingleItems<M::EconomyAccessoryEmoji, M::EconomyAccessoryEmojiData>(accessoryEmojiList, items, accessoryEmojiReady);
}
void PF_Economy::MapEconomyWindowTint(const StoreItems& items) {
    MapSingleItems<M::EconomyWindowTint, M::EconomyWindowTintData>(windowTintList, items, windowReady);
}
void PF_Economy::MapEconomyVinyl(const StoreItems& items) { MapSingleItems<M::EconomyVinyl, M::EconomyVinylData>(vinylList, items, vinylReady); }
void PF_Economy::MapEconomyBarBull(const StoreItems& items) {
    MapSingleItems<M::EconomyBarBull, M::EconomyBarBullData>(barBullList, items, barBullReady);
}
void PF_Economy::MapEconomyBodyKit(const StoreItems& items) {
    MapSingleItems<M::EconomyBodyKit, M::EconomyBodyKitData>(bodyKitList, items, bodyKitReady);
}
void PF_Economy::MapEconomyHorn(const StoreItems& items) { MapSingleItems<M::EconomyHorn, M::EconomyHornData>(hornList, items, hornReady); }
void PF_Economy::MapEconomyLed(const StoreItems& items) { MapSingleItems<M::EconomyLed, M::EconomyLedData>(ledList, items, ledReady); }
void PF_Economy::MapEconomyInterior(const StoreItems& items) {
    MapSingleItems<M::EconomyInterior, M::EconomyInteriorData>(interiorList, items, interiorReady);
}
void PF_Economy::MapEconomyCharacter(const StoreItems& items) {
    MapSingleItems<M::EconomyCharacter, M::EconomyCharacterData>(characterList, items, characterReady);
}
void PF_Economy::MapEconomyLuckySpin(const StoreItems& items) {
    MapSingleItems<M::EconomyLuckySpin, M::EconomyLuckySpinData>(luckySpinList, items, luckySpinReady);
}

// Diamonds and cash take the currency-pack route because their amount is in the bundle's currency
// table, not in the item's custom data.
void PF_Economy::MapEconomyDiamond(const StoreItems& items) {
    MapCurrencyPacks<M::EconomyDiamond, M::EconomyDiamondData>(diamondList, items, diamondReady);
}
void PF_Economy::MapEconomyCash(const StoreItems& items) {
    MapCurrencyPacks<M::EconomyCash, M::EconomyCashData>(cashList, items, cashReady);
}

void PF_Economy::MapEconomySpecialOffer(const StoreItems& items) {
    // The list is built whole from this answer and then swapped in, so a reader never sees it half filled
    // and two refreshes never add their offers twice.
    specialOfferList = MapBundles(items);
    specialOfferReady = true;
    // The store's answer can contain offers that have already ended for this player, so the new
    // list is pruned straight away.
    RefreshBundleTime();
}

void PF_Economy::MapEconomyProPack(const StoreItems& items) {
    // Pro packs are appended and not filtered by date, unlike the special offers, which share
    // MapBundles.
    for (auto& entry : MapBundles(items)) proPackList.push_back(std::move(entry));
    proPackReady = true;
}

void PF_Economy::MapEconomyLucky(const StoreItems& items) {
    for (const StoreItem& storeItem : items) {
        engine::Log::Info("storeItem " + Json(storeItem).dump());
        auto entry = std::make_shared<M::EconomyLucky<M::IEconomyItem>>(storeItem.ItemId, PriceTable(storeItem.Prices));
        // Every entry carries draw data, so the drop-table request can read its table id; one without a table
        // in the catalogue has an empty id.
        auto data = std::make_shared<M::EconomyLuckyData>();
        const CatalogItem* item = FindCatalogItem(storeItem.ItemId);
        // Only the first drop table counts; further ids in the bundle are ignored.
        if (item && item->Bundle && !item->Bundle->DropTableIds.empty()) data->TableId = item->Bundle->DropTableIds.front();
        entry->SetData(std::move(data));
        luckyList.push_back(std::move(entry));
    }
    // Must come after the loop, when every entry with its table id is in luckyList. Without a
    // manager the request is skipped, yet luckyReady still goes up so the start can go on.
    if (PlayFabManager* pm = Manager()) pm->pfAzure.LuckyDropTable();
    luckyReady = true;
}

void PF_Economy::MapHouse(const StoreItems& items) { MapOwnedPlaces<M::EconomyHouse>(houseList, items); }
void PF_Economy::MapWeapon(const StoreItems& items) { MapOwnedPlaces<M::EconomyWeapon>(weaponList, items); }

// Follows the same first-bundled-item rule as MapSingleItems, but builds the item from its
// catalogue id alone, without name or custom data. It raises no ready flag, so nothing can wait
// for these lists.
template <class Kind>
void PF_Economy::MapOwnedPlaces(List<M::EconomyItem<M::IEconomyItem>>& list, const StoreItems& items) {
    for (const StoreItem& storeItem : items) {
        auto entry = std::make_shared<M::EconomyItem<M::IEconomyItem>>(storeItem.ItemId, PriceTable(storeItem.Prices));
        const CatalogItem* item = FindCatalogItem(storeItem.ItemId);
        if (item && !BundleItemIds(*item).empty()) item = FindCatalogItem(BundleItemIds(*item).front());
        if (item) entry->AddEconomyItem(std::make_shared<Kind>(item->ItemId));
        list.push_back(std::move(entry));
    }
}

namespace {

// The item a bundle or plain entry holds for a catalogue item, by its class; none for other classes.
M::Shared<M::IEconomyItem> DispatchItem(const CatalogItem& item) {
    // Null stands for a class not listed here and also for custom data that does not read; callers
    // treat both alike and add nothing. Currency classes are not handled because MapBundles takes
    // currencies from the bundle's own table.
    if (item.ItemClass == "Character") return MakeItem<M::EconomyCharacter, M::EconomyCharacterData>(item);
    if (item.ItemClass == "Truck") return MakeItem<M::EconomyTruck, M::EconomyTruckData>(item);
    if (item.ItemClass == "BoostNoAds") return MakeItem<M::EconomyNoAds, M::EconomyNoAdsData>(item);
    return nullptr;
}

// Gives 0 when the item has no currency table, so a currency prize without an amount is still
// listed, with Amount 0, and not dropped.
std::uint32_t FirstAmount(const CatalogItem& item) {
    if (!item.Bundle || item.Bundle->Currencies.entries.empty()) return 0;
    return item.Bundle->Currencies.entries.front().second;
}

}  // namespace

// An item that cannot be made leaves the entry as it was, so a bundle may hold fewer items than
// its catalogue record names.
void PF_Economy::MapIEconomyItemHelper(M::EconomyBundle<M::IEconomyItem>& entry, const CatalogItem& item) {
    if (auto made = DispatchItem(item)) entry.AddEconomyItem(std::move(made));
}

void PF_Economy::MapIEconomyItemHelper(M::EconomyItem<M::IEconomyItem>& entry, const CatalogItem& item) {
    if (auto made = DispatchItem(item)) entry.AddEconomyItem(std::move(made));
}

void PF_Economy::MapIEconomyCurrencyHelper(M::EconomyBundle<M::IEconomyItem>& entry, const CatalogItem& item,
                                           const std::pair<std::string, std::uint32_t>& currency) {
    // The name comes from the bundle, so a bundle "Starter" with 1000 CM and 50 DM gives two
    // items, both called "Starter", with amounts 1000 and 50. A currency with any other code is
    // skipped without a log entry.
    const auto& [code, amount] = currency;
    if (code == M::ModelEnum::Name(M::CurrencyCode::CM))
        entry.AddEconomyItem(MakeCurrency<M::EconomyCash, M::EconomyCashData>(item.DisplayName, amount));
    else if (code == M::ModelEnum::Name(M::CurrencyCode::DM))
        entry.AddEconomyItem(MakeCurrency<M::EconomyDiamond, M::EconomyDiamondData>(item.DisplayName, amount));
    else if (code == M::ModelEnum::Name(M::CurrencyCode::TC))
        entry.AddEconomyItem(MakeCurrency<M::EconomyTruckCoin, M::EconomyTruckCoinData>(item.DisplayName, amount));
}

// Adds one prize to a lucky entry, found by its catalogue id. Here the currency classes are
// handled, unlike in DispatchItem, because the prize is a catalogue item of its own and its amount
// has to come from its own bundle.
void PF_Economy::MapIEconomyItemHelper(M::EconomyLucky<M::IEconomyItem>& entry, const std::string& itemId) {
    const CatalogItem* item = FindCatalogItem(itemId);
    if (!item) {
        engine::Log::Warning("dropTableList " + itemId + " is not in the catalogue");
        return;
    }
    // Stays null for a class not listed below or for custom data that does not read; the entry
    // then gets no prize for this id.
    M::Shared<M::IEconomyItem> prize;
    const std::string& itemClass = item->ItemClass;
    if (itemClass == "Character") prize = MakeItem<M::EconomyCharacter, M::EconomyCharacterData>(*item);
    else if (itemClass == "Truck") prize = MakeItem<M::EconomyTruck, M::EconomyTruckData>(*item);
    else if (itemClass == "Cash") prize = MakeCurrency<M::EconomyCash, M::EconomyCashData>(item->DisplayName, FirstAmount(*item));
    else if (itemClass == "Diamond")
        prize = MakeCurrency<M::EconomyDiamond, M::EconomyDiamondData>(item->DisplayName, FirstAmount(*item));
    else if (itemClass == "TruckCoin")
        prize = MakeCurrency<M::EconomyTruckCoin, M::EconomyTruckCoinData>(item->DisplayName, FirstAmount(*item));
    else if (itemClass == "BoostNoAds") prize = MakeItem<M::EconomyNoAds, M::EconomyNoAdsData>(*item);
    if (prize) entry.AddEconomyItem(std::move(prize));
}

// For callers that hold the entry by shared pointer; a null entry is ignored.
void PF_Economy::MapIEconomyItemHelper(const std::shared_ptr<M::EconomyLucky<M::IEconomyItem>>& entry,
                                       const std::string& itemId) {
    if (entry) MapIEconomyItemHelper(*entry, itemId);
}

// The order of the checks decides when an id is in several lists: one found in both the special
// offers and the pro packs gives "store_special_offer". Paints, rims and the other part lists are
// not searched, so their ids give an empty text, as does an offer that has been pruned.
std::string PF_Economy::FindStoreId(const std::string& purchaseItemId) const {
    if (Holds(truckList, purchaseItemId)) return "store_truck";
    if (Holds(diamondList, purchaseItemId)) return "store_shop_diamond";
    if (Holds(cashList, purchaseItemId)) return "store_shop_cash";
    if (Holds(characterList, purchaseItemId)) return "store_shop_character";
    if (Holds(specialOfferList, purchaseItemId)) return "store_special_offer";
    if (Holds(luckyList, purchaseItemId)) return "store_lucky";
    if (Holds(proPackList, purchaseItemId)) return "store_pro_pack";
    if (Holds(luckySpinList, purchaseItemId)) return "store_lucky_spin";
    if (Holds(houseList, purchaseItemId)) return "store_house";
    if (Holds(weaponList, purchaseItemId)) return "store_weapon";
    return "";
}

// ---- special offers ----

void PF_Economy::ReadSpecialOffers() {
    // Numbers each read so that only the newest answer counts. If reads 1 and 2 are both under
    // way, the counter is 2 and answer 1 is dropped, whether it arrives before or after answer 2.
    const std::uint64_t read = ++_bundleReadCount;
    GetStoreItem("store_special_offer", [this, read](const StoreItems& items) {
        // A later read is on its way: this answer is older than what it will bring.
        if (read != _bundleReadCount) return;
        MapEconomySpecialOffer(items);
    });
}

void PF_Economy::RefreshBundle() {
    // The offers shown so far stay until the new answer replaces them; a failed read keeps them.
    ReadSpecialOffers();
}

// Prunes with the player's bundle records once the profile has them. Before that an empty record
// set is used, so only the last consume dates apply. A pruned offer returns only with a new read
// of the store.
void PF_Economy::RefreshBundleTime() {
    PlayFabManager* pm = Manager();
    if (pm && pm->pfProfile.profileBundle) {
        RefreshBundleTime(*pm->pfProfile.profileBundle);
        return;
    }
    RefreshBundleTime(M::ProfileBundle{});
}

void PF_Economy::RefreshBundleTime(const M::ProfileBundle& profileBundle) {
    // The clock is read once, so all offers are judged at the same instant. utcNow, when set,
    // takes the place of the system clock, which is cut to whole milliseconds.
    const DateTime now =
        utcNow ? utcNow() : std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now());
    // An absent date is read as the date of a default JovTimeData, so the comparisons below need
    // no null case.
    const auto dateOf = [](const M::Shared<M::JovTimeData>& time) { return time ? time->ToDateTime() : M::JovTimeData{}.ToDateTime(); };
    // Matches a record's BundleId with the offer's PurchaseItemId and takes the first hit. The
    // pointer refers into profileBundle and is used only during this call.
    const auto recordOf = [&](const M::Text& bundleId) -> const M::ProfileBundleData* {
        if (!profileBundle.profileBundleDataList) return nullptr;
        for (const auto& record : *profileBundle.profileBundleDataList)
            if (record && record->BundleId == bundleId) return record.get();
        return nullptr;
    };
    // A record's available time is the end of the player's own window: the offer goes once now has reached it.
    // Past its last consume date it is gone for every player.
    const auto expired = [&](const std::shared_ptr<M::EconomyBundle<M::IEconomyItem>>& offer) {
        // Null offers count as expired, so the list holds none after pruning.
        if (!offer) return true;
        const DateTime lastConsume = dateOf(offer->EconomyBundleData ? offer->EconomyBundleData->LastConsumeDate : nullptr);
        // The two limits treat their end differently. An offer whose last consume date is exactly
        // now stays and goes a millisecond later; one whose available time is exactly now goes at
        // once.
        if (lastConsume < now) return true;
        if (const M::ProfileBundleData* record = recordOf(offer->PurchaseItemId)) return now >= dateOf(record->AvailableTime);
        return false;
    };
    std::erase_if(specialOfferList, expired);
}

// ---- purchases ----

void PF_Economy::PurchaseItem(const std::string& purchaseItemId, const M::JovCurrency& price,
                              std::function<void()> onBought) {
    const std::string code(M::ModelEnum::Name(price.CurrencyCode));
    engine::Log::Info("PurchaseItem: " + purchaseItemId + " " + code + " " + std::to_string(price.Amount));
    PurchaseItemRequest request;
    request.ItemId = purchaseItemId;
    request.Currency = code;
    // This is the price the caller showed the player. PlayFab checks it against the store's price
    // and refuses the purchase if they differ, so it must come from the same store entry.
    request.Price = price.Amount;
    request.CatalogueVersion = kCatalogueVersion;
    request.StoreId = FindStoreId(purchaseItemId);
    PlayFabClientAPI::PurchaseItem(
        request,
        [this, purchaseItemId, price, onBought = std::move(onBought)](const PurchaseItemResult& result) {
            Events::PlayFab::WaitingProcessClose.Call(false);
            engine::Log::Info("PurchaseItem: " + Json(result).dump());
            // The order matters: the price is taken off and the granted items are mapped before
            // their defaults are set. The showroom and menu events and onBought follow, so their
            // listeners find the inventory already updated.
            VirtualCurrencyChanged(price);
            InventoryChanged(result.Items);
            SetDefaultCustomData(result.Items);
            OnInventoryChanged(result.Items);
            Events::UIMenu::TruckBoughtForTutorial.Call();
            RefreshCarPanel();
            // Runs only after a successful purchase. A failed one raises the error and closes the
            // waiting panel but does not call it.
            if (onBought) onBought();
            // Only the paid currency is known here; currency the purchase granted (a cash pack bought with
            // diamonds, an offer holding cash) is read back from the backend so the balances are right.
            if (GrantsCurrency(purchaseItemId, result.Items)) {
                if (PlayFabManager* pm = Manager()) pm->pfInventory.RefreshVirtualCurrency();
            }
        },
        [](const PlayFabError& error) {
            PF::Frame::RaiseServiceError(error);
            Events::PlayFab::WaitingProcessClose.Call(false);
        });
}

// Looks at the bought item's own bundle first, then at the class and bundle of each granted item.
// A cash pack paid with diamonds is caught by its currency table; a plain truck without currencies
// gives false and saves the extra request.
bool PF_Economy::GrantsCurrency(const std::string& purchaseItemId, const GrantedItems& items) const {
    const auto hasCurrencies = [](const CatalogItem* item) {
        return item && item->Bundle && !item->Bundle->Currencies.entries.empty();
    };
    if (hasCurrencies(FindCatalogItem(purchaseItemId))) return true;
    for (const ItemInstance& granted : items) {
        if (granted.ItemClass == "Cash" || granted.ItemClass == "Diamond" || granted.ItemClass == "TruckCoin") return true;
        if (hasCurrencies(FindCatalogItem(granted.ItemId))) return true;
    }
    return false;
}

// Takes a paid price off the local balance without asking the backend. With 1000 diamonds and a
// price of 300 DM, DiamondCount becomes 700. The result is limited to the int range but not to
// zero.
void PF_Economy::VirtualCurrencyChanged(const M::JovCurrency& price) {
    PlayFabManager* pm = Manager();
    if (!pm) return;
    PF_Inventory& inventory = pm->pfInventory;
    // Creates the record if no balances have been read yet, so the reference below always has
    // something to point at.
    if (!inventory.virtualCurrency) inventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>();
    M::InventoryVirtualCurrency& balances = *inventory.virtualCurrency;
    // In 64 bits, so a large price cannot wrap a balance round.
    const auto lower = [&](int& balance) { balance = ClampToInt(static_cast<std::int64_t>(balance) - price.Amount); };
    switch (price.CurrencyCode) {
        case M::CurrencyCode::TC: lower(balances.TruckCoinCount); break;
        case M::CurrencyCode::DM: lower(balances.DiamondCount); break;
        case M::CurrencyCode::CM: lower(balances.CashCount); break;
        default: break;
    }
    // Passes all three balances, not just the one that changed. Their values are copied into the
    // map before the call; do not use the balances reference after it, as the record may have been
    // replaced.
    inventory.MapVirtualCurrency(M::OrderedMap<int>{
        {"CM", balances.CashCount}, {"DM", balances.DiamondCount}, {"TC", balances.TruckCoinCount}});
    Events::PlayFab::OnVirtualCurrencyChanged.Call();
}

// Puts a new record in place of the old one instead of changing it, so code still holding the
// earlier pointer keeps seeing the earlier balances. If there was no record, the sum starts from a
// default one.
void PF_Economy::VirtualCurrencyAdded(const M::InventoryVirtualCurrency& added) {
    PlayFabManager* pm = Manager();
    if (!pm) return;
    PF_Inventory& inventory = pm->pfInventory;
    const M::InventoryVirtualCurrency held = inventory.virtualCurrency ? *inventory.virtualCurrency : M::InventoryVirtualCurrency{};
    inventory.virtualCurrency = std::make_shared<M::InventoryVirtualCurrency>(held + added);
    Events::PlayFab::OnVirtualCurrencyChanged.Call();
}

// Hands the same granted items to the inventory first and to the profile's selection second.
void PF_Economy::InventoryChanged(const GrantedItems& items) {
    PlayFabManager* pm = Manager();
    if (!pm) return;
    pm->pfInventory.MapInventory(items);
    pm->pfProfile.MapSelected(items);
}

// Sets up what a purchase granted, by item class; other classes need nothing here. Each truck is
// selected as it is reached, so when an offer grants two, the last selection call is for the
// second.
void PF_Economy::SetDefaultCustomData(const GrantedItems& items) {
    PlayFabManager* pm = Manager();
    if (!pm) return;
    for (const ItemInstance& item : items) {
        if (item.ItemClass == "Truck") {
            pm->pfProfile.MyTrucksSelected(item.ItemInstanceId);
            pm->pfAzure.SetTruckDataDefault(item.ItemInstanceId, item.ItemId);
            std::string name = item.ItemId;
            // The news text uses the translated truck name and falls back to the item id, both
            // when there is no localisation manager and when it has no text for the id.
            if (LocalizationManager::Instance) name = LocalizationManager::Instance->GetLocalizedString(item.ItemId).value_or(item.ItemId);
            M::OrderedMap<M::Text> customData;
            customData.Set(item.ItemId, name);
            pm->pfAzure.ProfileNews("news_purchase_truck_title", "news_purchase_truck_message", "news_purchase_truck_sender",
                                    customData);
        } else if (item.ItemClass == "LuckyWheelSpin") {
            pm->pfAzure.SetLuckySpinDefault(item.ItemInstanceId, item.ItemId);
        } else if (item.ItemClass == "ProPack") {
            pm->pfAzure.ProPackDefault(item.ItemInstanceId, item.ItemId);
        }
    }
}

// Raises the showroom event once for each granted truck, so two trucks raise it twice and a
// purchase without a truck does not raise it.
void PF_Economy::OnInventoryChanged(const GrantedItems& items) {
    for (const ItemInstance& item : items) {
        if (item.ItemClass != "Truck") continue;
        Events::PlayFab::OnShowroomInventoryChanged.Call();
        RefreshCarPanel();
    }
}

}  // namespace Jov
