#pragma once

#include "models/Nullable.h"
#include "models/customize/CustomizeInventoryShopBarData.h"
#include "models/customize/CustomizeInventoryShopBodyKitData.h"
#include "models/customize/CustomizeInventoryShopRimData.h"

namespace MAVO3::Server::Domain::Models {

struct CustomizeInventoryShopInteriorData;
struct CustomizeInventoryShopLedData;
struct CustomizeInventoryShopPaintData;
struct CustomizeInventoryShopWindowTintData;
struct CustomizeInventoryVinylData;
struct InventoryAccessoryConsole;
struct InventoryAccessoryEmoji;
struct InventoryAccessoryFan;
struct InventoryAccessoryLeftWindow;
struct InventoryAccessoryWindow;
struct InventoryAccessoryWindshield;
struct InventoryBarBull;
struct InventoryBodyKit;
struct InventoryHorn;
struct InventoryRimFrontLine;

// The equip cart: owned parts chosen in the garage, one list per slot (body kit after LED). It refers to the
// owned records, it does not own them. Held in memory only; the backend client turns it into the equip list.
struct CustomizeInventoryShop {
    // Empties all fifteen lists; the cart itself is reused.
    void Clear();
    // True while no list holds an entry. No request is sent for an empty cart.
    bool IsEmpty() const;

    List<Shared<CustomizeInventoryShopPaintData>> paintList{Empty};
    List<Shared<CustomizeInventoryShopRimData<InventoryRimFrontLine>>> rimFrontLineList{Empty};
    List<Shared<InventoryAccessoryConsole>> accessoryConsoleList{Empty};
    List<Shared<InventoryAccessoryWindow>> accessoryWindowList{Empty};
    List<Shared<InventoryAccessoryLeftWindow>> accessoryLeftWindowList{Empty};
    List<Shared<InventoryAccessoryWindshield>> accessoryWindshieldList{Empty};
    List<Shared<InventoryAccessoryFan>> accessoryFanList{Empty};
    List<Shared<InventoryAccessoryEmoji>> accessoryEmojiList{Empty};
    List<Shared<CustomizeInventoryShopBarData<InventoryBarBull>>> barBullList{Empty};
    List<Shared<CustomizeInventoryShopWindowTintData>> windowTintList{Empty};
    List<Shared<CustomizeInventoryVinylData>> vinylList{Empty};
    List<Shared<InventoryHorn>> hornList{Empty};
    List<Shared<CustomizeInventoryShopLedData>> ledList{Empty};
    List<Shared<CustomizeInventoryShopBodyKitData<InventoryBodyKit>>> bodyKitList{Empty};
    List<Shared<CustomizeInventoryShopInteriorData>> interiorList{Empty};
};

}  // namespace MAVO3::Server::Domain::Models
