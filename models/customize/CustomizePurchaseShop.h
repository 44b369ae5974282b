#pragma once

#include "models/Nullable.h"
#include "models/customize/CustomizePurchaseShopEconomyBarData.h"
#include "models/customize/CustomizePurchaseShopEconomyBodyKitData.h"
#include "models/customize/CustomizePurchaseShopRimData.h"

namespace MAVO3::Server::Domain::Models {

template <class T>
struct EconomyItem;
struct CustomizePurchaseShopInteriorData;
struct CustomizePurchaseShopLedData;
struct CustomizePurchaseShopPaintData;
struct CustomizePurchaseShopVinylData;
struct CustomizePurchaseShopWindowTintData;
struct EconomyAccessoryConsole;
struct EconomyAccessoryEmoji;
struct EconomyAccessoryFan;
struct EconomyAccessoryLeftWindow;
struct EconomyAccessoryWindow;
struct EconomyAccessoryWindshield;
struct EconomyBarBull;
struct EconomyBodyKit;
struct EconomyHorn;
struct EconomyRimFrontLine;

// The buy cart: store entries chosen in the garage, one list per slot (body kit after LED). It refers to the
// store entries, it does not own them. Held in memory only; the backend client turns it into the buy list.
struct CustomizePurchaseShop {
    // Empties all fifteen lists; the cart itself is reused.
    void Clear();
    // True while no list holds an entry. No request is sent for an empty cart.
    bool IsEmpty() const;

    List<Shared<CustomizePurchaseShopPaintData>> paintList{Empty};
    List<Shared<CustomizePurchaseShopRimData<EconomyItem<EconomyRimFrontLine>>>> rimFrontLineList{Empty};
    List<Shared<EconomyItem<EconomyAccessoryConsole>>> accessoryConsoleList{Empty};
    List<Shared<EconomyItem<EconomyAccessoryWindow>>> accessoryWindowList{Empty};
    List<Shared<EconomyItem<EconomyAccessoryLeftWindow>>> accessoryLeftWindowList{Empty};
    List<Shared<EconomyItem<EconomyAccessoryWindshield>>> accessoryWindshieldList{Empty};
    List<Shared<EconomyItem<EconomyAccessoryFan>>> accessoryFanList{Empty};
    List<Shared<EconomyItem<EconomyAccessoryEmoji>>> accessoryEmojiList{Empty};
    List<Shared<CustomizePurchaseShopEconomyBarData<EconomyItem<EconomyBarBull>>>> barBullList{Empty};
    List<Shared<CustomizePurchaseShopWindowTintData>> windowTintList{Empty};
    List<Shared<CustomizePurchaseShopVinylData>> vinylList{Empty};
    List<Shared<EconomyItem<EconomyHorn>>> hornList{Empty};
    List<Shared<CustomizePurchaseShopLedData>> ledList{Empty};
    List<Shared<CustomizePurchaseShopEconomyBodyKitData<EconomyItem<EconomyBodyKit>>>> bodyKitList{Empty};
    List<Shared<CustomizePurchaseShopInteriorData>> interiorList{Empty};
};

}  // namespace MAVO3::Server::Domain::Models
