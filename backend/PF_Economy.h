#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/PF_Part.h"
#include "engine/Routine.h"
#include "models/Nullable.h"
#include "models/economy/EconomyAccessoryConsole.h"
#include "models/economy/EconomyAccessoryEmoji.h"
#include "models/economy/EconomyAccessoryFan.h"
#include "models/economy/EconomyAccessoryLeftWindow.h"
#include "models/economy/EconomyAccessoryWindow.h"
#include "models/economy/EconomyAccessoryWindshield.h"
#include "models/economy/EconomyBarBull.h"
#include "models/economy/EconomyBodyKit.h"
#include "models/economy/EconomyBundle.h"
#include "models/economy/EconomyCash.h"
#include "models/economy/EconomyCharacter.h"
#include "models/economy/EconomyDiamond.h"
#include "models/economy/EconomyHorn.h"
#include "models/economy/EconomyInterior.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyLed.h"
#include "models/economy/EconomyLucky.h"
#include "models/economy/EconomyLuckySpin.h"
#include "models/economy/EconomyPaint.h"
#include "models/economy/EconomyRimFrontLine.h"
#include "models/economy/EconomyTruck.h"
#include "models/economy/EconomyVinyl.h"
#include "models/economy/EconomyWindowTint.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "platform/backend/sdk/ClientModels.h"

namespace MAVO3::Server::Domain::Models {
struct ProfileBundle;
}

namespace Jov {

// The catalogue "main" and its stores, turned into typed store entries with one list per kind of goods, and
// the purchases paid with the game's currencies. Screens read the lists directly; only the start-up, the
// special-offer refresh and the lucky-wheel prize answer change them.
class PF_Economy : public PF_Part {
public:
    template <class E>
    using List = std::vector<std::shared_ptr<E>>;
    using StoreItems = std::vector<platform::backend::StoreItem>;
    using StoreCallback = std::function<void(const StoreItems&)>;
    using GrantedItems = std::vector<platform::backend::ItemInstance>;
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

    // Stores the owner and starts the catalogue and store reads; does nothing once initialised or started.
    void Init(PlayFabManager* pm);
    engine::Routine InitAll();
    // For tests of the start-up's callers that run without a backend: the catalogue counts as loaded, with
    // what a real load announces (PlayFab.OnInitializedEconomy and the root game manager's flag).
    void TestMarkLoaded();

    // ---- catalogue and stores ----

    void GetCatalogItems();
    // Reads one store of catalogue "main"; the store's items go to `callback`. A failure is raised as
    // PlayFab.OnPlayFabError with the custom data "storeId <id>".
    void GetStoreItem(const std::string& storeId, StoreCallback callback);

    void MapEconomyTruck(const StoreItems& items);
    void MapEconomyPaint(const StoreItems& items);
    void MapEconomyRimFrontLine(const StoreItems& items);
    void MapEconomyAccessoryConsole(const StoreItems& items);
    void MapEconomyAccessoryWindow(const StoreItems& items);
    void MapEconomyAccessoryLeftWindow(const StoreItems& items);
    void MapEconomyAccessoryWindshield(const StoreItems& items);
    void MapEconomyAccessoryFan(const StoreItems& items);
    void MapEconomyAccessoryEmoji(const StoreItems& items);
    void MapEconomyWindowTint(const StoreItems& items);
    void MapEconomyVinyl(const StoreItems& items);
    void MapEconomyBarBull(const StoreItems& items);
    void MapEconomyBodyKit(const StoreItems& items);
    void MapEconomyHorn(const StoreItems& items);
    void MapEconomyLed(const StoreItems& items);
    void MapEconomyInterior(const StoreItems& items);
    void MapEconomyDiamond(const StoreItems& items);
    void MapEconomyCash(const StoreItems& items);
    void MapEconomyCharacter(const StoreItems& items);
    // Builds the offers from the store's answer, swaps them in whole and drops the expired ones.
    void MapEconomySpecialOffer(const StoreItems& items);
    void MapEconomyLucky(const StoreItems& items);
    void MapEconomyProPack(const StoreItems& items);
    void MapHouse(const StoreItems& items);
    void MapWeapon(const StoreItems& items);
    void MapEconomyLuckySpin(const StoreItems& items);

    // Adds the catalogue item to a bundle (or plain) entry by its item class: characters, trucks and the
    // no-ads boost; any other class adds nothing.
    void MapIEconomyItemHelper(MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::IEconomyItem>& entry,
                               const platform::backend::CatalogItem& item);
    void MapIEconomyItemHelper(MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::IEconomyItem>& entry,
                               const platform::backend::CatalogItem& item);
    // Adds one currency of a bundle's currency table ("CM", "DM", "TC"; other codes add nothing).
    void MapIEconomyCurrencyHelper(MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::IEconomyItem>& entry,
                                   const platform::backend::CatalogItem& item,
                                   const std::pair<std::string, std::uint32_t>& currency);
    // Adds the prize with catalogue id `itemId` to a lucky-wheel entry's prize list; an id that is not in the
    // catalogue, or a class that is no prize, adds nothing.
    void MapIEconomyItemHelper(MAVO3::Server::Domain::Models::EconomyLucky<MAVO3::Server::Domain::Models::IEconomyItem>& entry,
                               const std::string& itemId);
    void MapIEconomyItemHelper(const std::shared_ptr<MAVO3::Server::Domain::Models::EconomyLucky<MAVO3::Server::Domain::Models::IEconomyItem>>& entry,
                               const std::string& itemId);

    // The first catalogue item with exactly this id, or none.
    const platform::backend::CatalogItem* FindCatalogItem(const std::string& itemId) const;
    // The store that sells the item ("store_truck", "store_shop_diamond", ...), or "" when no searched list
    // holds it. Customisation parts are not searched: they are bought through their cloud function.
    std::string FindStoreId(const std::string& purchaseItemId) const;

    // Re-reads the special-offer store (every completed scene load). An answer of an earlier refresh that
    // arrives after a later one was started is dropped.
    void RefreshBundle();
    // Drops the special offers whose time is over, with the profile part's timed-offer records.
    void RefreshBundleTime();
    void RefreshBundleTime(const MAVO3::Server::Domain::Models::ProfileBundle& profileBundle);

    // ---- purchases with cash, diamonds or truck coins ----

    // `onBought` is the asking screen's own success step (the property screen's, the weapon shop's): it runs
    // once, after the grant steps and the menu's car panel, and never when the purchase fails.
    void PurchaseItem(const std::string& purchaseItemId, const MAVO3::Server::Domain::Models::JovCurrency& price,
                      std::function<void()> onBought = {});
    // Lowers the cached balance of the price's currency and raises PlayFab.OnVirtualCurrencyChanged.
    void VirtualCurrencyChanged(const MAVO3::Server::Domain::Models::JovCurrency& price);
    // Adds the amounts to the cached balances and raises PlayFab.OnVirtualCurrencyChanged.
    void VirtualCurrencyAdded(const MAVO3::Server::Domain::Models::InventoryVirtualCurrency& added);
    // The grant steps after a purchase or a validated store receipt, in this order.
    void InventoryChanged(const GrantedItems& items);
    void SetDefaultCustomData(const GrantedItems& items);
    void OnInventoryChanged(const GrantedItems& items);

    // ---- state ----

    std::vector<platform::backend::CatalogItem> currentCatalog;
    bool catalogReady = false;

    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyTruck>> truckList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyPaint>> paintList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyRimFrontLine>> rimFrontLineList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyAccessoryConsole>> accessoryConsoleList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyAccessoryWindow>> accessoryWindowList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyAccessoryLeftWindow>> accessoryLeftWindowList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyAccessoryWindshield>> accessoryWindshieldList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyAccessoryFan>> accessoryFanList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyAccessoryEmoji>> accessoryEmojiList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyWindowTint>> windowTintList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyVinyl>> vinylList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyBarBull>> barBullList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyHorn>> hornList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyLed>> ledList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyBodyKit>> bodyKitList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyInterior>> interiorList;
    List<MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::EconomyDiamond>> diamondList;
    List<MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::EconomyCash>> cashList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyCharacter>> characterList;
    List<MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::IEconomyItem>> specialOfferList;
    List<MAVO3::Server::Domain::Models::EconomyLucky<MAVO3::Server::Domain::Models::IEconomyItem>> luckyList;
    List<MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::IEconomyItem>> proPackList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::EconomyLuckySpin>> luckySpinList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::IEconomyItem>> houseList;
    List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::IEconomyItem>> weaponList;

    bool truckReady = false;
    bool rimFrontLineReady = false;
    bool paintReady = false;
    bool windowReady = false;
    bool vinylReady = false;
    bool hornReady = false;
    bool ledReady = false;
    bool interiorReady = false;
    bool accessoryConsoleReady = false;
    bool accessoryLeftWindowReady = false;
    bool accessoryWindshieldReady = false;
    bool accessoryWindowReady = false;
    bool accessoryFanReady = false;
    bool accessoryEmojiReady = false;
    bool rimBackLineReady = false;
    bool barBullReady = false;
    bool bodyKitReady = false;
    bool diamondReady = false;
    bool cashReady = false;
    bool boostReady = false;
    bool characterReady = false;
    bool specialOfferReady = false;
    bool luckyReady = false;
    bool luckySpinReady = false;
    bool proPackReady = false;

    // The current UTC time, for the offer expiry; tests set their own.
    std::function<DateTime()> utcNow;

private:
    PlayFabManager* Manager() const;
    void ReadSpecialOffers();
    // Whether a purchase granted currency besides the items: a currency pack, or a bundle with a currency table.
    bool GrantsCurrency(const std::string& purchaseItemId, const GrantedItems& items) const;

    template <class Kind, class Data>
    void MapSingleItems(List<MAVO3::Server::Domain::Models::EconomyItem<Kind>>& list, const StoreItems& items, bool& ready);
    template <class Kind, class Data>
    void MapCurrencyPacks(List<MAVO3::Server::Domain::Models::EconomyBundle<Kind>>& list, const StoreItems& items, bool& ready);
    List<MAVO3::Server::Domain::Models::EconomyBundle<MAVO3::Server::Domain::Models::IEconomyItem>> MapBundles(const StoreItems& items);
    template <class Kind>
    void MapOwnedPlaces(List<MAVO3::Server::Domain::Models::EconomyItem<MAVO3::Server::Domain::Models::IEconomyItem>>& list,
                        const StoreItems& items);

    bool _isStarted = false;
    // Counts special-offer reads, so that only the answer of the latest one is mapped.
    std::uint64_t _bundleReadCount = 0;
};

}  // namespace Jov
