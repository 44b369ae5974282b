#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/PF_Part.h"
#include "models/Nullable.h"
#include "models/OrderedMap.h"
#include "models/functions/TruckDataResponse.h"
#include "models/inventory/InventoryAccessoryConsole.h"
#include "models/inventory/InventoryAccessoryEmoji.h"
#include "models/inventory/InventoryAccessoryFan.h"
#include "models/inventory/InventoryAccessoryLeftWindow.h"
#include "models/inventory/InventoryAccessoryWindow.h"
#include "models/inventory/InventoryAccessoryWindshield.h"
#include "models/inventory/InventoryBarBull.h"
#include "models/inventory/InventoryBodyKit.h"
#include "models/inventory/InventoryBoostNoAds.h"
#include "models/inventory/InventoryCharacter.h"
#include "models/inventory/InventoryHorn.h"
#include "models/inventory/InventoryHouse.h"
#include "models/inventory/InventoryInterior.h"
#include "models/inventory/InventoryLed.h"
#include "models/inventory/InventoryLuckySpin.h"
#include "models/inventory/InventoryPaint.h"
#include "models/inventory/InventoryProPack.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "models/inventory/InventorySpecialOffer.h"
#include "models/inventory/InventoryTruck.h"
#include "models/inventory/InventoryVinyl.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/inventory/InventoryWeapon.h"
#include "models/inventory/InventoryWindowTint.h"
#include "platform/backend/sdk/ClientModels.h"

namespace Jov {

// The game's copy of what the player owns: one list per item class and the three balances. It is read from
// the backend once at start-up; afterwards purchases, rewards and function answers patch it in place.
// Records are shared so that other parts can keep hold of the ones they work on.
class PF_Inventory : public PF_Part {
public:
    template <class R>
    using List = std::vector<std::shared_ptr<R>>;

    PF_Inventory();

    // Stores the owner and starts the inventory read.
    void Init(PlayFabManager* pm);
    // Reads items and balances; the part is ready once the answer is mapped. A failure raises
    // PlayFab.OnPlayFabError and leaves the part not ready.
    void GetInventory();
    // Reads the balances again and maps them alone, then raises PlayFab.OnVirtualCurrencyChanged; used after
    // a purchase that granted currency the answer does not state. A failure is logged and keeps the balances.
    void RefreshVirtualCurrency();

    // Replaces the balances with a new record built from a table of currency code ("CM", "DM", "TC") to
    // amount; a code missing from the table sets that balance to 0, other codes are ignored. Raises no event.
    void MapVirtualCurrency(const MAVO3::Server::Domain::Models::OrderedMap<int>& vc);
    // Adds a record for each backend item instance to the list of its item class; unknown classes are
    // skipped. An instance already held (same instance id) replaces the held record instead of adding a
    // second one, so a repeated answer never doubles an item.
    void MapInventory(const std::vector<platform::backend::ItemInstance>& items);
    // Adds a record for each item an ad reward granted, classified by its catalogue item (the answer names
    // no class); the records carry default data. Items missing from the catalogue, and classes an ad never
    // grants as records, are skipped. A held instance is replaced, as in MapInventory.
    void MapInventoryGranted(const std::vector<platform::backend::AdRewardItemGranted>& items);
    // Applies a truck-data answer: the named truck takes the new data and the parts it carries are added.
    // An answer for a truck that is not owned changes nothing.
    void InventoryTruckDataResponse(const MAVO3::Server::Domain::Models::TruckDataResponse& response);
    // Asks for the part data of the first truck that has none (PlayFab.TruckDataControl). The truck stays
    // in the list while the repair is on its way.
    void TruckControl();

    List<MAVO3::Server::Domain::Models::InventoryCharacter> characterList;
    List<MAVO3::Server::Domain::Models::InventoryTruck> truckList;
    List<MAVO3::Server::Domain::Models::InventoryPaint> paintList;
    List<MAVO3::Server::Domain::Models::InventoryRimFrontLine> rimFrontLineList;
    List<MAVO3::Server::Domain::Models::InventoryAccessoryConsole> accessoryConsoleList;
    List<MAVO3::Server::Domain::Models::InventoryAccessoryWindow> accessoryWindowList;
    List<MAVO3::Server::Domain::Models::InventoryAccessoryLeftWindow> accessoryLeftWindowList;
    List<MAVO3::Server::Domain::Models::InventoryAccessoryWindshield> accessoryWindshieldList;
    List<MAVO3::Server::Domain::Models::InventoryAccessoryFan> accessoryFanList;
    List<MAVO3::Server::Domain::Models::InventoryAccessoryEmoji> accessoryEmojiList;
    List<MAVO3::Server::Domain::Models::InventoryWindowTint> windowTintList;
    List<MAVO3::Server::Domain::Models::InventoryVinyl> vinylList;
    List<MAVO3::Server::Domain::Models::InventoryBarBull> barBullList;
    List<MAVO3::Server::Domain::Models::InventoryBodyKit> bodyKitList;
    List<MAVO3::Server::Domain::Models::InventoryInterior> interiorList;
    List<MAVO3::Server::Domain::Models::InventoryHorn> hornList;
    List<MAVO3::Server::Domain::Models::InventoryLed> ledList;
    List<MAVO3::Server::Domain::Models::InventoryBoostNoAds> inventoryBoostNoAdsList;
    List<MAVO3::Server::Domain::Models::InventoryLuckySpin> luckySpinList;
    // Zero balances until the read maps the real ones, so a reward or purchase that lands first adds to or
    // spends from zero instead of finding no record. Replaced whenever balances are mapped: fetch it from
    // the part each time.
    std::shared_ptr<MAVO3::Server::Domain::Models::InventoryVirtualCurrency> virtualCurrency;
    List<MAVO3::Server::Domain::Models::InventorySpecialOffer> inventorySpecialOfferList;
    List<MAVO3::Server::Domain::Models::InventoryProPack> inventoryProPackList;
    List<MAVO3::Server::Domain::Models::InventoryHouse> houseList;
    List<MAVO3::Server::Domain::Models::InventoryWeapon> weaponList;
};

}  // namespace Jov
