#pragma once

#include <memory>
#include <type_traits>

#include "models/Nullable.h"

// The garage's fifteen customisation slots, in slot order, as one table:
//
//   X(slot word, kind, list, row icon key)
//
// The slot word names the slot's events (MyTrucksCustomize + word + Selected ...). The kind names the owned
// record (Inventory + kind), the catalogue item a store entry sells (Economy + kind) and the name-key field both
// carry (kind + Name). The list is named alike in the equip cart, the buy cart and the backend client's owned
// and catalogue caches. The carts declare their lists in another order (body kit after LED), which is the order
// of their serialised form; whatever the garage shows or hands on in order walks this table instead.
#define MODELS_CART_SLOTS(X)                                                \
    X(Paint, Paint, paintList, "paint_icon")                                \
    X(FrontLine, RimFrontLine, rimFrontLineList, "rim_icon")                \
    X(AccessoryConsole, AccessoryConsole, accessoryConsoleList, "accessory_icon") \
    X(AccessoryWindow, AccessoryWindow, accessoryWindowList, "accessory_icon") \
    X(AccessoryLeftWindow, AccessoryLeftWindow, accessoryLeftWindowList, "accessory_icon") \
    X(AccessoryWindshield, AccessoryWindshield, accessoryWindshieldList, "accessory_icon") \
    X(AccessoryFan, AccessoryFan, accessoryFanList, "accessory_icon")       \
    X(AccessoryEmoji, AccessoryEmoji, accessoryEmojiList, "accessory_icon") \
    X(BarBull, BarBull, barBullList, "bar_icon")                            \
    X(BodyKit, BodyKit, bodyKitList, "bar_icon")                            \
    X(WindowTint, WindowTint, windowTintList, "window_tint_icon")           \
    X(Vinyl, Vinyl, vinylList, "vinyl_icon")                                \
    X(Horn, Horn, hornList, "horn_icon")                                    \
    X(Led, Led, ledList, "led_icon")                                        \
    X(Interior, Interior, interiorList, "interior_icon")

namespace MAVO3::Server::Domain::Models::detail {

// Visits the fifteen lists of a cart (or of a cache that names its lists alike) in slot order.
template <class Cart, class Visit>
void InSlotOrder(Cart& cart, Visit visit) {
#define MODELS_CART_SLOT_VISIT(word, kind, list, icon) visit(cart.list);
    MODELS_CART_SLOTS(MODELS_CART_SLOT_VISIT)
#undef MODELS_CART_SLOT_VISIT
}

// Visits the lists in slot order until `visit` returns false; Clear and IsEmpty share it so that neither can
// miss a list.
template <class Cart, class Visit>
bool EveryList(Cart& cart, Visit visit) {
#define MODELS_CART_SLOT_ALL(word, kind, list, icon) &&visit(cart.list)
    return true MODELS_CART_SLOTS(MODELS_CART_SLOT_ALL);
#undef MODELS_CART_SLOT_ALL
}

// The element type of a cart list: the entry a slot holds.
template <class CartList>
using CartEntry = typename std::remove_cvref_t<CartList>::value_type::value_type::element_type;

// A cart entry naming `part`: the part itself where the cart lists parts bare, else an entry holding it, with
// the colour where the slot keeps one.
template <class Entry, class Part>
Shared<Entry> CartEntryOf(const Shared<Part>& part, const Text& colour) {
    if constexpr (std::is_same_v<Entry, Part>) {
        return part;
    } else {
        auto entry = std::make_shared<Entry>();
        if constexpr (requires { entry->economyItem; })
            entry->economyItem = part;
        else if constexpr (requires { entry->InventoryVinyl; })
            entry->InventoryVinyl = part;
        else
            entry->inventoryItem = part;
        if constexpr (requires { entry->ColorHexCode; }) entry->ColorHexCode = colour;
        return entry;
    }
}

// The part a cart entry names: the owned record or the store entry it holds, or the entry itself.
template <class Entry>
auto CartPartOf(const Shared<Entry>& entry) {
    if constexpr (requires { entry->economyItem; })
        return entry ? entry->economyItem : nullptr;
    else if constexpr (requires { entry->InventoryVinyl; })
        return entry ? entry->InventoryVinyl : nullptr;
    else if constexpr (requires { entry->inventoryItem; })
        return entry ? entry->inventoryItem : nullptr;
    else
        return entry;
}

}  // namespace MAVO3::Server::Domain::Models::detail
