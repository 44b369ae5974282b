#pragma once

// The garage's slot table (models/customize/CartSlots.h) with what the screens add to each slot: its events,
// the carts' lists, and the backend client's caches of its owned parts and store entries.
// Heavy (every record of every slot): for the sources of the cart and its rows only.

#include "backend/PF_Economy.h"
#include "backend/PF_Inventory.h"
#include "core/events/groups/UIMenu.h"
#include "models/customize/CartSlots.h"
#include "models/customize/CustomizeBarData.h"
#include "models/customize/CustomizeBodyKitData.h"
#include "models/customize/CustomizeInventoryShop.h"
#include "models/customize/CustomizeInventoryShopInteriorData.h"
#include "models/customize/CustomizeInventoryShopLedData.h"
#include "models/customize/CustomizeInventoryShopPaintData.h"
#include "models/customize/CustomizeInventoryShopWindowTintData.h"
#include "models/customize/CustomizeInventoryVinylData.h"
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

namespace Jov::cart_slots {

namespace Models = MAVO3::Server::Domain::Models;

// One slot. `Selected` and `AddCart` are the slot's own event types, which carry an extra argument for some
// slots (a colour text, the bar data); `Removed` and `RemoveCart` carry the record alone everywhere.
template <class Owned, class Kind, class EquipList, class BuyList, class Selected, class AddCart>
struct Slot {
    using OwnedRecord = Owned;
    using CatalogueItem = Kind;
    using StoreEntry = Models::EconomyItem<Kind>;
    using EquipEntry = Models::detail::CartEntry<EquipList>;
    using BuyEntry = Models::detail::CartEntry<BuyList>;

    int index;  // 0 for the first slot in slot order
    const char* word;
    const char* iconKey;
    EquipList Models::CustomizeInventoryShop::*equipList;
    BuyList Models::CustomizePurchaseShop::*buyList;
    PF_Inventory::List<Owned> PF_Inventory::*ownedCache;
    PF_Economy::List<StoreEntry> PF_Economy::*storeCache;
    Selected& selected;
    Event<Owned&>& removed;
    AddCart& addCart;
    Event<StoreEntry&>& removeCart;
};

template <class Owned, class Kind, class EquipList, class BuyList, class Selected, class AddCart>
Slot<Owned, Kind, EquipList, BuyList, Selected, AddCart> MakeSlot(
    int index, const char* word, const char* iconKey, EquipList Models::CustomizeInventoryShop::*equipList,
    BuyList Models::CustomizePurchaseShop::*buyList, PF_Inventory::List<Owned> PF_Inventory::*ownedCache,
    PF_Economy::List<Models::EconomyItem<Kind>> PF_Economy::*storeCache, Selected& selected,
    Event<Owned&>& removed, AddCart& addCart, Event<Models::EconomyItem<Kind>&>& removeCart) {
    return {index, word, iconKey, equipList, buyList, ownedCache, storeCache, selected, removed, addCart, removeCart};
}

// Visits the fifteen slots in slot order.
template <class Visit>
void ForEachSlot(Visit&& visit) {
    int index = 0;
#define JOV_CART_SLOT(word, kind, list, icon)                                                                 \
    visit(MakeSlot(index++, #word, icon, &Models::CustomizeInventoryShop::list,                              \
                   &Models::CustomizePurchaseShop::list, &PF_Inventory::list, &PF_Economy::list,             \
                   Events::UIMenu::MyTrucksCustomize##word##Selected, Events::UIMenu::MyTrucksCustomize##word##Removed, \
                   Events::UIMenu::MyTrucksCustomize##word##AddCart,                                         \
                   Events::UIMenu::MyTrucksCustomize##word##RemoveCart));
    MODELS_CART_SLOTS(JOV_CART_SLOT)
#undef JOV_CART_SLOT
}

// The slot of an owned record or a store entry's kind, visited alone.
template <class Record, class Visit>
void ForSlotOf(Visit&& visit) {
    ForEachSlot([&](const auto& slot) {
        using S = std::remove_cvref_t<decltype(slot)>;
        if constexpr (std::is_same_v<Record, typename S::OwnedRecord> || std::is_same_v<Record, typename S::StoreEntry>)
            visit(slot);
    });
}

// Raises a slot event with its record and what else the slot's event carries, as a category's button does: the
// colour text, or empty bar or body-kit data.
template <class Event, class Record>
void Raise(Event& event, Record& record, const std::string& colour) {
    if constexpr (requires { event.Call(record); }) {
        event.Call(record);
    } else if constexpr (requires { event.Call(record, colour); }) {
        event.Call(record, colour);
    } else if constexpr (requires(Models::CustomizeBarData& bar) { event.Call(record, bar); }) {
        Models::CustomizeBarData bar;
        event.Call(record, bar);
    } else {
        Models::CustomizeBodyKitData kit;
        event.Call(record, kit);
    }
}

}  // namespace Jov::cart_slots
