/*
 * Fills one row of the cart, either from a part the player owns or from a store entry with its
 * price. The `Set` overloads find the cart row for the item's type and pass it to `SetOwned` or
 * `SetStoreEntry`; both go through `Show` for the name and icon, then add the colour and the
 * remove click. The remove button changes nothing in the row itself: it raises the slot's event
 * with the item.
 */
#include "ui/garage/MyTrucksCustomizeCartItem.h"

#include "backend/CustomizeRequestMapping.h"
#include "backend/PlayFabManager.h"
#include "core/localization/LocalizationManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/EconomyWindowTintData.h"
#include "models/economy/JovCurrency.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/garage/CartSlotTable.h"
#include "world/PaintFinish.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;
using screen_parts::SetActive;

namespace {

// The colour a catalogue item is sold in, for the slots whose icon shows it (paint and window tint); none for
// the others and for a colour text that does not read.
template <class Kind>
concept SoldInAColour = requires(const Kind& item) { item.economyPaintData; } ||
                        requires(const Kind& item) { item.economyWindowTintData; };

// The branch is chosen at compile time by the data member the kind has, so a kind with neither
// member still compiles and gives no colour. A missing data record gives none either.
template <class Kind>
std::optional<engine::Color> CatalogueColourOf(const Kind& item) {
    if constexpr (requires { item.economyPaintData; })
        return item.economyPaintData ? ParseColor(item.economyPaintData->ColorHexCode) : std::nullopt;
    else if constexpr (requires { item.economyWindowTintData; })
        return item.economyWindowTintData ? ParseColor(item.economyWindowTintData->ColorHexCode) : std::nullopt;
    else
        return std::nullopt;
}

// Only the first item of a store entry is looked at; a missing or empty list gives null, which
// callers must test.
template <class Kind, class Store>
M::Shared<Kind> CatalogueItemOf(const Store& entry) {
    if (!entry.EconomyItemList || entry.EconomyItemList->empty()) return nullptr;
    return M::AsEconomyKind<Kind>(entry.EconomyItemList->front());
}

}  // namespace

void MyTrucksCustomizeCartItem::Show(const std::string& itemId, const char* iconKey) {
    ItemId = itemId;
    gameObject().setName(ItemId);
    if (nameText && LocalizationManager::Instance) LocalizationManager::Instance->SetTextAsync(ItemId, nameText.get(), "");
    // The sprite request whitens the icon at once; a tint set after it survives the sprite's arrival.
    if (UIManager::Instance)
        UIManager::Instance->SetImageSpriteAsync(iconKey, itemImage.get());
    else
        screen_parts::Tint(itemImage, engine::Color::white());
}

template <class Slot, class Owned>
void MyTrucksCustomizeCartItem::SetOwned(const Slot& slot, const M::Shared<Owned>& item) {
    using Kind = typename Slot::CatalogueItem;
    // Must come before the search below, which compares with the `ItemId` set here, and before the
    // tint, which the icon request would whiten again.
    Show(item->ItemId.value_or(""), slot.iconKey);
    // An owned part shows the colour the catalogue sells it in, not one picked for the pending entry.
    if constexpr (SoldInAColour<Kind>) {
        // Without a backend there is no catalogue to search, and the icon keeps the white that
        // `Show` gave it.
        if (const PlayFabManager* backend = PlayFabManager::Instance.get())
            for (const auto& entry : backend->pfEconomy.*slot.storeCache) {
                if (!entry || PF::FirstItemIdOf(*entry) != ItemId) continue;
                if (const auto kind = CatalogueItemOf<Kind>(*entry))
                    if (const auto colour = CatalogueColourOf(*kind)) screen_parts::Tint(itemImage, *colour);
                // The first entry with the same item id ends the search, even when it yields no
                // readable colour.
                break;
            }
    }
    // An owned part has nothing left to pay, so a price shown by an earlier fill is hidden.
    SetActive(priceText, false);
    SetActive(priceImage, false);
    _remove.RemoveAll();
    // The listener shares ownership of the item, which therefore lives at least as long as the
    // button can send it.
    _remove.Click(removeButton, engine::Delegate<>::Linked(this, [&event = slot.removed, item] { event.Call(*item); }));
}

template <class Slot, class Entry>
void MyTrucksCustomizeCartItem::SetStoreEntry(const Slot& slot, const M::Shared<Entry>& entry) {
    using Kind = typename Slot::CatalogueItem;
    // May be null; the row then goes without a catalogue colour but still gets its name, price and
    // remove click.
    const auto kind = CatalogueItemOf<Kind>(*entry);
    // Every row keeps its own product, so a real-money price is always the price of the part shown.
    PurchaseItemId = entry->PurchaseItemId.value_or("");
    // Comes before the tint, since the icon request inside resets the colour to white.
    Show(PF::FirstItemIdOf(*entry).value_or(""), slot.iconKey);
    if (kind)
        if (const auto colour = CatalogueColourOf(*kind)) screen_parts::Tint(itemImage, *colour);
    if (entry->SalePrice) SetPrice(*entry->SalePrice);
    // Drops the listener of an earlier fill, so that one press removes one part, the one now
    // shown.
    _remove.RemoveAll();
    _remove.Click(removeButton,
                  engine::Delegate<>::Linked(this, [&event = slot.removeCart, entry] { event.Call(*entry); }));
}

// `PurchaseItemId` must already be set, as `SetStoreEntry` does, because the price text is made
// from it together with the price.
void MyTrucksCustomizeCartItem::SetPrice(const M::JovCurrency& price) {
    if (UIManager::Instance) UIManager::Instance->SetCurrencySpriteAsync(price.CurrencyCode, priceImage.get());
    UIManager::SetCurrencyText(PurchaseItemId, price, priceText.get());
    SetActive(priceText, true);
    // The currency picture is switched on for every currency code except RM.
    if (price.CurrencyCode != M::CurrencyCode::RM) SetActive(priceImage, true);
}

// Defines both overloads for one kind: AccessoryFan gives one for `InventoryAccessoryFan` and one
// for `EconomyItem<EconomyAccessoryFan>`. Only `kind` is used; the other parameters are there to
// match the list's four columns. A null item returns at once and leaves the row as it was.
#define JOV_CART_ITEM_SET(word, kind, list, icon)                                                          \
    void MyTrucksCustomizeCartItem::Set(const M::Shared<M::Inventory##kind>& item) {                      \
        if (!item) return;                                                                                 \
        cart_slots::ForSlotOf<M::Inventory##kind>([&](const auto& slot) { SetOwned(slot, item); });       \
    }                                                                                                      \
    void MyTrucksCustomizeCartItem::Set(const M::Shared<M::EconomyItem<M::Economy##kind>>& entry) {       \
        if (!entry) return;                                                                                \
        cart_slots::ForSlotOf<M::EconomyItem<M::Economy##kind>>([&](const auto& slot) { SetStoreEntry(slot, entry); }); \
    }
// Expanding the slot list here also instantiates `SetOwned` and `SetStoreEntry` for each slot, so
// those templates can stay in this source.
MODELS_CART_SLOTS(JOV_CART_ITEM_SET)
#undef JOV_CART_ITEM_SET

ENGINE_COPYABLE_DEFINE(MyTrucksCustomizeCartItem, engine::Component, ItemId, PurchaseItemId, itemImage, nameText,
                       priceText, priceImage, removeButton);

}  // namespace Jov
