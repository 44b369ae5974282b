/*
 * Splits a purchase cart in place: real-money entries leave it and their purchase ids join the
 * store manager's basket. Each list of the cart is filtered by the same test, made on the store
 * entry behind the cart entry.
 */
#include "backend/TruckCustomizeDataRequestHelper.h"

#include <algorithm>

#include "backend/CustomizeRequestMapping.h"
#include "liveops/IAPManager.h"
#include "models/customize/CartSlots.h"
#include "models/customize/CustomizePurchaseShop.h"
#include "models/customize/CustomizePurchaseShopInteriorData.h"
#include "models/customize/CustomizePurchaseShopLedData.h"
#include "models/customize/CustomizePurchaseShopPaintData.h"
#include "models/customize/CustomizePurchaseShopVinylData.h"
#include "models/customize/CustomizePurchaseShopWindowTintData.h"
#include "models/economy/EconomyAccessoryConsole.h"
#include "models/economy/EconomyAccessoryEmoji.h"
#include "models/economy/EconomyAccessoryFan.h"
#include "models/economy/EconomyAccessoryLeftWindow.h"
#include "models/economy/EconomyAccessoryWindow.h"
#include "models/economy/EconomyAccessoryWindshield.h"
#include "models/economy/EconomyBarBull.h"
#include "models/economy/EconomyBodyKit.h"
#include "models/economy/EconomyHorn.h"
#include "models/economy/EconomyInterior.h"
#include "models/economy/EconomyItem.h"
#include "models/economy/EconomyLed.h"
#include "models/economy/EconomyPaint.h"
#include "models/economy/EconomyRimFrontLine.h"
#include "models/economy/EconomyVinyl.h"
#include "models/economy/EconomyWindowTint.h"

namespace M = MAVO3::Server::Domain::Models;

void TruckCustomizeDataRequestHelper::TruckCustomizeDataIAP(M::CustomizePurchaseShop& customizePurchaseShop) {
    Jov::IAPManager* store = Jov::IAPManager::Instance.get();
    // Checked before the cart is touched, since removed entries would have nowhere to go.
    if (!store) return;
    M::detail::InSlotOrder(customizePurchaseShop, [&](auto& list) {
        // A cart list may be absent.
        if (!list) return;
        std::erase_if(*list, [&](const auto& entry) {
            const auto* storeEntry = entry ? Jov::PF::StoreEntryOf(*entry) : nullptr;
            // Empty slots and entries without a store entry stay in the cart.
            if (!storeEntry || !Jov::PF::IsRealMoney(storeEntry->SalePrice)) return false;
            // The id is taken before the entry is erased. For a list priced game currency, real
            // money, real money, two ids are appended and one entry remains.
            store->customizeToBuyList.push_back(storeEntry->PurchaseItemId.value_or(""));
            return true;
        });
    });
}
