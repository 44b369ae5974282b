/*
 * Builds both garage requests by running one generic loop per slot. EquipListOf reads owned parts
 * and sends instance ids; BuyListOf reads store entries and sends catalogue ids with prices. Both
 * rest on MapEach, which makes a request entry, lets a slot's lambda fill it and drops it when the
 * lambda declines. The helpers find the part by which fields the entry type has, so plain and
 * wrapping entries share the same code. The carts are only read, and nothing is kept between
 * calls.
 */
#include "backend/CustomizeRequestMapping.h"

#include <memory>

#include "models/customize/CustomizeAccessoryData.h"
#include "models/customize/CustomizeBarData.h"
#include "models/customize/CustomizeBodyKitData.h"
#include "models/customize/CustomizeDataRequest.h"
#include "models/customize/CustomizeHornData.h"
#include "models/customize/CustomizeInteriorData.h"
#include "models/customize/CustomizeInventoryAccessoryData.h"
#include "models/customize/CustomizeInventoryBarData.h"
#include "models/customize/CustomizeInventoryBodyKitData.h"
#include "models/customize/CustomizeInventoryDataRequest.h"
#include "models/customize/CustomizeInventoryHornData.h"
#include "models/customize/CustomizeInventoryInteriorData.h"
#include "models/customize/CustomizeInventoryLedData.h"
#include "models/customize/CustomizeInventoryPaintData.h"
#include "models/customize/CustomizeInventoryRimData.h"
#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CustomizeInventoryShopInteriorData.h"
#include "models/customize/CustomizeInventoryShopLedData.h"
#include "models/customize/CustomizeInventoryShopPaintData.h"
#include "models/customize/CustomizeInventoryShopWindowTintData.h"
#include "models/customize/CustomizeInventoryVinylData.h"
#include "models/customize/CustomizeInventoryWindowTintData.h"
#include "models/customize/CustomizeLedData.h"
#include "models/customize/CustomizePaintData.h"
#include "models/customize/CustomizePurchaseShop.h"
#include "models/customize/CustomizePurchaseShopInteriorData.h"
#include "models/customize/CustomizePurchaseShopLedData.h"
#include "models/customize/CustomizePurchaseShopPaintData.h"
#include "models/customize/CustomizePurchaseShopVinylData.h"
#include "models/customize/CustomizePurchaseShopWindowTintData.h"
#include "models/customize/CustomizeRimData.h"
#include "models/customize/CustomizeVinylData.h"
#include "models/customize/CustomizeWindowTintData.h"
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
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyRimFrontLine.h"
#include "models/economy/EconomyVinyl.h"
#include "models/economy/EconomyWindowTint.h"
#include "models/economy/Item.h"
#include "models/inventory/InventoryAccessoryConsole.h"
#include "models/inventory/InventoryAccessoryEmoji.h"
#include "models/inventory/InventoryAccessoryFan.h"
#include "models/inventory/InventoryAccessoryLeftWindow.h"
#include "models/inventory/InventoryAccessoryWindow.h"
#include "models/inventory/InventoryAccessoryWindshield.h"
#include "models/inventory/InventoryBarBull.h"
#include "models/inventory/InventoryBodyKit.h"
#include "models/inventory/InventoryHorn.h"
#include "models/inventory/InventoryInterior.h"
#include "models/inventory/InventoryLed.h"
#include "models/inventory/InventoryPaint.h"
#include "models/inventory/InventoryRimFrontLine.h"
#include "models/inventory/InventoryVinyl.h"
#include "models/inventory/InventoryWindowTint.h"

namespace Jov::PF {

namespace M = MAVO3::Server::Domain::Models;

namespace {

// The owned part a cart entry names: the entry itself for accessories and horns, its `inventoryItem` else.
template <class Owned>
    requires requires(const Owned& owned) { owned.ItemInstanceId; }
M::Text InstanceIdOf(const Owned& owned) {
    return owned.ItemInstanceId;
}
// The two constraints must stay exclusive: a cart type with both fields would match both overloads
// and the call would be ambiguous.
template <class Entry>
    requires requires(const Entry& entry) { entry.inventoryItem; }
M::Text InstanceIdOf(const Entry& entry) {
    // An entry that holds no owned part gives no id; MapEquip still sends it, with the id unset.
    return entry.inventoryItem ? entry.inventoryItem->ItemInstanceId : std::nullopt;
}

template <class Store>
M::Shared<M::IEconomyItem> FirstItemOf(const Store& store) {
    // The same first-item rule as FirstItemIdOf, but the item itself is handed out, shared with
    // the store entry; null when the list is missing or empty.
    if (!store.EconomyItemList || store.EconomyItemList->empty()) return nullptr;
    return store.EconomyItemList->front();
}

// The price as the store lists it, as the request's own copy.
template <class Store>
M::Shared<M::JovCurrency> PriceOf(const Store& store) {
    return store.SalePrice ? std::make_shared<M::JovCurrency>(*store.SalePrice) : nullptr;
}

// One request entry per cart entry that `fill` takes (it returns false for an entry the request leaves out).
template <class Entry, class Element, class Fill>
void MapEach(const M::List<M::Shared<Entry>>& from, M::List<M::Shared<Element>>& to, Fill fill) {
    // Created even when the cart's list is missing, so the request carries an empty list for that
    // slot rather than none.
    if (!to) to.emplace();
    if (!from) return;
    for (const auto& entry : *from) {
        auto element = std::make_shared<Element>();
        // A null cart entry never reaches `fill`, and an element is added only once `fill` accepts
        // it. Three entries, one null and one declined, give a single request entry; those that
        // remain keep the cart's order.
        if (entry && fill(*entry, *element)) to->push_back(std::move(element));
    }
}

// The owned part by its instance id; `make` adds what the slot sends besides.
template <class Entry, class Element, class Make>
void MapEquip(const M::List<M::Shared<Entry>>& from, M::List<M::Shared<Element>>& to, Make make) {
    MapEach(from, to, [&](const Entry& entry, Element& element) {
        element.ItemInstanceId = InstanceIdOf(entry);
        make(entry, element);
        return true;
    });
}

// The store entry's part and price, unless the price is in real money; `make` adds what the slot sends besides.
template <class Entry, class Element, class Make>
void MapBuy(const M::List<M::Shared<Entry>>& from, M::List<M::Shared<Element>>& to, Make make) {
    MapEach(from, to, [&](const Entry& entry, Element& element) {
        const auto* store = StoreEntryOf(entry);
        // StoreEntryOf gives null for a wrapping entry without an economyItem. Such an entry is
        // left out like a real-money one, and this has to be settled before the id and price are
        // read through the pointer.
        if (!store || IsRealMoney(store->SalePrice)) return false;
        // Stays unset when the entry lists no item or its first one is not an Item; the entry is
        // sent all the same.
        element.ItemId = FirstItemIdOf(*store);
        // An entry without a price passes the check above, so it is sent with a null currency.
        element.JovCurrency = PriceOf(*store);
        make(entry, element);
        return true;
    });
}

// For slots that send nothing beyond what MapEquip or MapBuy has already set.
const auto kNothingMore = [](const auto&, auto&) {};
// Generic on both sides, so one lambda serves the equip and the buy cart wherever entry and
// element both have a ColorHexCode.
const auto kColour = [](const auto& entry, auto& element) { element.ColorHexCode = entry.ColorHexCode; };

// An item for which AsEconomyKind gives no paint, or a paint without data, counts as not metallic.
bool IsMetallicPaint(const M::Shared<M::IEconomyItem>& item) {
    const auto paint = M::AsEconomyKind<M::EconomyPaint>(item);
    return paint && paint->economyPaintData && paint->economyPaintData->PaintType == M::PaintType::Metallic;
}

}  // namespace

// MapBuy asks this for each store entry, which makes RM the one currency code that keeps an entry
// out of the buy list.
bool IsRealMoney(const M::Shared<M::JovCurrency>& price) { return price && price->CurrencyCode == M::CurrencyCode::RM; }

// Fills a new request slot by slot. Since each slot goes through MapEach, all the mapped lists
// exist afterwards, even for an empty cart. A slot added to the cart has to be added here by hand,
// or its parts are silently not sent.
M::Shared<M::CustomizeInventoryDataRequest> EquipListOf(const M::CustomizeInventoryShop& cart) {
    auto list = std::make_shared<M::CustomizeInventoryDataRequest>();
    // The colour of the paint's cart entry is the garage's preview; the backend keeps the paint's own.
    MapEquip(cart.paintList, list->paintList, [](const auto& entry, auto& element) { element.IsMetallic = entry.IsMetallic; });
    // Slots mapped with kColour send the colour held on the cart entry; the vinyl below does the
    // same in its own lambda.
    MapEquip(cart.rimFrontLineList, list->rimFrontLineList, kColour);
    MapEquip(cart.accessoryConsoleList, list->accessoryConsoleList, kNothingMore);
    MapEquip(cart.accessoryWindowList, list->accessoryWindowList, kNothingMore);
    MapEquip(cart.accessoryLeftWindowList, list->accessoryLeftWindowList, kNothingMore);
    MapEquip(cart.accessoryWindshieldList, list->accessoryWindshieldList, kNothingMore);
    MapEquip(cart.accessoryFanList, list->accessoryFanList, kNothingMore);
    MapEquip(cart.accessoryEmojiList, list->accessoryEmojiList, kNothingMore);
    MapEquip(cart.barBullList, list->barBullList, kNothingMore);
    MapEquip(cart.bodyKitList, list->bodyKitList, kNothingMore);
    MapEquip(cart.windowTintList, list->windowTintList, kColour);
    // The vinyl goes as its whole owned record, from which the backend reads it.
    MapEach(cart.vinylList, list->vinylList, [](const M::CustomizeInventoryVinylData& entry, M::CustomizeInventoryVinylData& element) {
        // This slot uses MapEach directly, because MapEquip would write an ItemInstanceId, which
        // the vinyl does not send separately.
        element.InventoryVinyl = entry.InventoryVinyl;
        element.ColorHexCode = entry.ColorHexCode;
        return true;
    });
    MapEquip(cart.hornList, list->hornList, kNothingMore);
    MapEquip(cart.ledList, list->ledList, kColour);
    MapEquip(cart.interiorList, list->interiorList, kColour);
    return list;
}

// Covers the same slots as EquipListOf, but entries can drop out here, so a position in the
// request need not match the position in the cart. Two horns, the first priced in RM and the
// second in another currency, give a horn list with only the second.
M::Shared<M::CustomizeDataRequest> BuyListOf(const M::CustomizePurchaseShop& cart) {
    auto list = std::make_shared<M::CustomizeDataRequest>();
    MapBuy(cart.paintList, list->paintList, [](const M::CustomizePurchaseShopPaintData& entry, M::CustomizePaintData& element) {
        // The finish is the catalogue paint's; the entry's own colour is the garage's preview.
        element.IsMetallic = entry.economyItem && IsMetallicPaint(FirstItemOf(*entry.economyItem));
        // Unlike the finish, these colours and softness values are the ones held on the cart entry
        // and are copied as they stand.
        element.FullBodyColor = entry.FullBodyColor;
        element.CaliperColor = entry.CaliperColor;
        element.HoodColor = entry.HoodColor;
        element.RoofColor = entry.RoofColor;
        element.BodySoftness = entry.BodySoftness;
        element.HoodSoftness = entry.HoodSoftness;
        element.RoofSoftness = entry.RoofSoftness;
    });
    MapBuy(cart.rimFrontLineList, list->rimFrontLineList, kColour);
    MapBuy(cart.accessoryConsoleList, list->accessoryConsoleList, kNothingMore);
    MapBuy(cart.accessoryWindowList, list->accessoryWindowList, kNothingMore);
    // The request names this list and the next three without the cart's List ending, so source and
    // target differ on these lines.
    MapBuy(cart.accessoryLeftWindowList, list->accessoryLeftwindow, kNothingMore);
    MapBuy(cart.accessoryWindshieldList, list->accessoryWindshield, kNothingMore);
    MapBuy(cart.accessoryFanList, list->accessoryFan, kNothingMore);
    MapBuy(cart.accessoryEmojiList, list->accessoryEmoji, kNothingMore);
    MapBuy(cart.barBullList, list->barBullList, kNothingMore);
    MapBuy(cart.bodyKitList, list->bodyKitList, kNothingMore);
    MapBuy(cart.windowTintList, list->windowTintList, kColour);
    // A bought vinyl is an ordinary store entry with catalogue id, price and colour, whereas the
    // equip list sends a whole record.
    MapBuy(cart.vinylList, list->vinylList, kColour);
    MapBuy(cart.hornList, list->hornList, kNothingMore);
    MapBuy(cart.ledList, list->ledList, kColour);
    MapBuy(cart.interiorList, list->interiorList, kColour);
    return list;
}

}  // namespace Jov::PF
