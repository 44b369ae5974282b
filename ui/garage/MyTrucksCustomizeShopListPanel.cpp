/*
 * Turns slot events into two carts of pending parts, and those carts into rows, totals and a
 * preview of the truck. The handlers hooked in OnEnabled change the carts and then run
 * UpdateCustomizeContent, which recomputes everything shown from the carts alone.
 * ConfirmButtonClick reads the totals left by that rebuild, so a new entry in a cart must be
 * followed by a rebuild before Confirm can judge it. Confirm raises the equip request itself and
 * leaves the purchase to a routine that waits on the store. The count of awaited answers then
 * decides which success event empties the carts.
 */
#include "ui/garage/MyTrucksCustomizeShopListPanel.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

#include "backend/PlayFabManager.h"
#include "backend/TruckCustomizeDataRequestHelper.h"
#include "core/events/groups/PlayFab.h"
#include "core/events/groups/UIMenu.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "liveops/IAPManager.h"
#include "models/customize/CustomizeInventoryShopBarData.h"
#include "models/economy/EconomyPaintData.h"
#include "models/economy/JovCurrency.h"
#include "models/inventory/InventoryPaintData.h"
#include "models/inventory/InventoryVirtualCurrency.h"
#include "models/profile/ProfileGeneral.h"
#include "ui/framework/ScreenParts.h"
#include "ui/framework/UIManager.h"
#include "ui/garage/CartSlotTable.h"
#include "ui/garage/MyTrucksCustomizeCartItem.h"
#include "ui/garage/PaintColor.h"
#include "ui/menu/ItemList.h"

namespace Jov {

namespace M = MAVO3::Server::Domain::Models;

namespace {

constexpr const char* kPoolObject = "pool_object";

// The sender's record as the cache holds it, so the cart refers to the cached object; a record the caches do
// not hold is copied, so the cart never refers to an object it cannot keep alive.
template <class Record>
M::Shared<Record> SharedOf(Record& record, const std::vector<M::Shared<Record>>* cache) {
    // Records are matched by address, not by id or content, so an equal record stored elsewhere is
    // still copied. A null cache goes straight to the copy.
    if (cache)
        for (const auto& held : *cache)
            if (held.get() == &record) return held;
    return std::make_shared<Record>(record);
}

// Slots name their cache through a member pointer, so one template serves every slot type. The
// result is null without a backend manager, which SharedOf accepts. StoreCache does the same for
// the catalogue.
template <class Slot>
const auto* OwnedCache(const Slot& slot) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    return backend ? &(backend->pfInventory.*slot.ownedCache) : nullptr;
}

template <class Slot>
const auto* StoreCache(const Slot& slot) {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    return backend ? &(backend->pfEconomy.*slot.storeCache) : nullptr;
}

// The colour text of a slot event's extra argument; the bar data of the bull bar and body kit carry none.
template <class... Extra>
M::Text ColourOf(const Extra&... extra) {
    M::Text colour;
    // Only an argument that is exactly a std::string is taken; other types are skipped at compile
    // time. With several strings the last would win, and with none the default Text is returned.
    [[maybe_unused]] const auto take = [&colour](const auto& argument) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(argument)>, std::string>) colour = argument;
    };
    (take(extra), ...);
    return colour;
}

// An owned bull bar or body kit whose id is "none" stands for taking the part off: it stays in the equip cart
// but shows no row.
template <class Owned>
constexpr bool kTakesOff = std::is_same_v<Owned, M::InventoryBarBull> || std::is_same_v<Owned, M::InventoryBodyKit>;

// Callers must widen to 64 bits before they add, or the sum would wrap before it gets here. For
// example 4,294,967,290 + 10 gives 4,294,967,300, which comes back as 4,294,967,295.
std::uint32_t Saturated(std::uint64_t sum) {
    return static_cast<std::uint32_t>(std::min<std::uint64_t>(sum, std::numeric_limits<std::uint32_t>::max()));
}

std::string SelectedTruck() {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    // The conditional yields a temporary, and binding it to a const reference keeps it alive to
    // the end of the function. A missing manager, profile or truck id all end as an empty string,
    // which callers read as no truck selected.
    const auto& general = backend ? backend->pfProfile.profileGeneral : nullptr;
    return general ? general->SelectedTruckInstanceId.value_or("") : "";
}

}  // namespace

void MyTrucksCustomizeShopListPanel::OnEnabled() {
    namespace Menu = Events::UIMenu;
    _hooks.Add(Menu::ShowMyTrucksPanel, {this, &MyTrucksCustomizeShopListPanel::ClearContent});
    _hooks.Add(Menu::ShowMyTrucksCustomizePanel, {this, &MyTrucksCustomizeShopListPanel::UpdateCustomizeContent});
    _hooks.Add(Events::PlayFab::OnCustomizeInventoryChanged,
               {this, &MyTrucksCustomizeShopListPanel::OnCustomizeInventoryChanged});
    // One handler serves all three error events, since a failure of either request has the same
    // effect on the count of answers.
    const auto failed = [this] { OnRequestFailed(); };
    _hooks.AddLinked(this, Events::PlayFab::OnPlayFabError, failed);
    _hooks.AddLinked(this, Events::PlayFab::OnPlayFabFunctionError, failed);
    _hooks.AddLinked(this, Events::PlayFab::OnPlayFabFunctionContextError, failed);
    // The inner lambdas copy the slot because they run long after this visit has ended, when the
    // reference passed in may no longer be valid.
    cart_slots::ForEachSlot([this](const auto& slot) {
        _hooks.AddLinked(this, slot.selected, [this, slot](auto& item, const auto&... extra) { OnSelected(slot, item, extra...); });
        _hooks.AddLinked(this, slot.removed, [this, slot](auto&) {
            EmptySlot(slot);
            UpdateCustomizeContent();
        });
        _hooks.AddLinked(this, slot.addCart, [this, slot](auto& entry, const auto&... extra) { OnAddCart(slot, entry, extra...); });
        // Only a pending purchase is taken back: a part the player owns stays picked.
        _hooks.AddLinked(this, slot.removeCart, [this, slot](auto&) {
            (customizePurchaseShop.*slot.buyList).emplace();
            UpdateCustomizeContent();
        });
    });
    // This paint carries separate colours and softness for body, hood and roof, taken from the
    // event's PaintColor. The general add-cart handler stores a single catalogue colour instead,
    // so this event needs its own handler.
    cart_slots::ForSlotOf<M::InventoryPaint>([this](const auto& slot) {
        _hooks.AddLinked(this, Menu::MyTrucksCustomizePaintNotMetallicAddCart,
                         [this, slot](M::EconomyItem<M::EconomyPaint>& entry, PaintColor& colour) {
                             EmptySlot(slot);
                             auto paint = M::detail::CartEntryOf<M::CustomizePurchaseShopPaintData>(
                                 SharedOf(entry, StoreCache(slot)), M::Text{});
                             paint->FullBodyColor = colour.FullBodyColor.ToHex();
                             paint->HoodColor = colour.HoodColor.ToHex();
                             paint->RoofColor = colour.RoofColor.ToHex();
                             paint->BodySoftness = colour.BodySoftness;
                             paint->HoodSoftness = colour.HoodSoftness;
                             paint->RoofSoftness = colour.RoofSoftness;
                             customizePurchaseShop.paintList->push_back(std::move(paint));
                             UpdateCustomizeContent();
                         });
    });
    _controls.Click(confirmButton, {this, &MyTrucksCustomizeShopListPanel::ConfirmButtonClick});
    _controls.Click(clearButton, {this, &MyTrucksCustomizeShopListPanel::ClearShopList});
}

// Blank texts stand until the first rebuild writes numbers into them.
void MyTrucksCustomizeShopListPanel::OnStarted() {
    screen_parts::SetText(totalPriceCashText, "");
    screen_parts::SetText(totalPriceDiamondText, "");
    if (UIManager* ui = UIManager::Instance.get()) {
        ui->SetCurrencySpriteAsync(M::CurrencyCode::CM, totalPriceCashImage.get());
        ui->SetCurrencySpriteAsync(M::CurrencyCode::DM, totalPriceDiamondImage.get());
    }
}

// Undoes what OnEnabled registered, so enabling the panel again does not make a handler run twice
// for one event.
void MyTrucksCustomizeShopListPanel::OnDisabled() {
    _hooks.RemoveAll();
    _controls.RemoveAll();
    // The wait ends with the panel's object; a later Confirm may start another.
    _waiting = false;
}

// Emptying both lists, whichever cart the new entry is meant for, is what keeps a slot to one
// pending entry. The emplace leaves each list present but empty, so the handlers can push into it
// without a check.
template <class Slot>
void MyTrucksCustomizeShopListPanel::EmptySlot(const Slot& slot) {
    (customizeInventoryShop.*slot.equipList).emplace();
    (customizePurchaseShop.*slot.buyList).emplace();
}

// Puts an owned part in the equip cart in place of whatever its slot held, including a pending
// purchase. The rebuild runs even when nothing is stored, because the slot has been emptied by
// then.
template <class Slot, class... Extra>
void MyTrucksCustomizeShopListPanel::OnSelected(const Slot& slot, typename Slot::OwnedRecord& item,
                                                const Extra&... extra) {
    using Owned = typename Slot::OwnedRecord;
    EmptySlot(slot);
    // A bull bar or body kit without an id takes nothing off and puts nothing on.
    const bool keep = !kTakesOff<Owned> || !item.ItemId.value_or("").empty();
    if (keep) {
        auto entry = M::detail::CartEntryOf<typename Slot::EquipEntry>(SharedOf(item, OwnedCache(slot)), ColourOf(extra...));
        // Paint takes its colour and metallic flag from the owned record's own data. Without that
        // data the entry stays as CartEntryOf made it.
        if constexpr (std::is_same_v<Owned, M::InventoryPaint>) {
            if (item.inventoryPaintData) {
                entry->ColorHexCode = item.inventoryPaintData->FullBodyColor;
                entry->IsMetallic = item.inventoryPaintData->IsMetallic;
            }
        }
        (customizeInventoryShop.*slot.equipList)->push_back(std::move(entry));
    }
    UpdateCustomizeContent();
}

// The buying counterpart of OnSelected: picking a catalogue part also drops an owned part waiting
// in the same slot.
template <class Slot, class... Extra>
void MyTrucksCustomizeShopListPanel::OnAddCart(const Slot& slot, typename Slot::StoreEntry& entry, const Extra&... extra) {
    using Kind = typename Slot::CatalogueItem;
    EmptySlot(slot);
    // A vinyl keeps the colour the event carries: the colour the player previewed, whatever the truck's
    // material shows at this moment.
    auto added = M::detail::CartEntryOf<typename Slot::BuyEntry>(SharedOf(entry, StoreCache(slot)), ColourOf(extra...));
    if constexpr (std::is_same_v<Kind, M::EconomyPaint>) {
        const auto& items = entry.EconomyItemList;
        // Only the first item of the entry is looked at. A missing or empty list, or an item that
        // is not paint, gives null and leaves the colour as CartEntryOf set it.
        const auto paint = items && !items->empty() ? M::AsEconomyKind<M::EconomyPaint>(items->front()) : nullptr;
        if (paint && paint->economyPaintData) added->ColorHexCode = paint->economyPaintData->ColorHexCode;
        added->BodySoftness = "0";
        added->HoodSoftness = "0";
        added->RoofSoftness = "0";
    }
    (customizePurchaseShop.*slot.buyList)->push_back(std::move(added));
    UpdateCustomizeContent();
}

void MyTrucksCustomizeShopListPanel::HideRows() {
    // Rows stay in the list while hidden, so the next rebuild can take them again by index. Null
    // references are skipped.
    for (const auto& row : myTrucksCustomizeCartItemList) {
        if (!row) continue;
        row->gameObject().setName(kPoolObject);
        row->gameObject().SetActive(false);
    }
}

void MyTrucksCustomizeShopListPanel::UpdateCustomizeContent() {
    HideRows();
    // UpdatePrice only adds, so without this reset each rebuild would count the same cart again on
    // top of the last.
    totalPriceCash = totalPriceDiamond = totalPriceOnline = 0;
    std::size_t n = 0;
    const auto show = [this](std::size_t index, const auto& part) {
        MyTrucksCustomizeCartItem* row =
            ItemList::At(myTrucksCustomizeCartItemList, index, myTrucksCustomizeCartItem, myTrucksCustomizeContentParent);
        if (!row) return;
        row->Set(part);
        row->gameObject().SetActive(true);
    };
    // The index n runs on across slots, with each slot's equip entries before its buy entries.
    // With one owned part in the first slot and one purchase in the second, the first takes row 0
    // and moves n to 1, and the second takes row 1 and moves n to 2.
    cart_slots::ForEachSlot([&](const auto& slot) {
        using Owned = typename std::remove_cvref_t<decltype(slot)>::OwnedRecord;
        if (const auto& equip = customizeInventoryShop.*slot.equipList) {
            for (std::size_t k = 0; k < equip->size(); ++k) {
                const auto part = M::detail::CartPartOf((*equip)[k]);
                if (!part) continue;
                // Counted all the same, so the row at this index stays hidden and later rows keep their places.
                if (kTakesOff<Owned> && part->ItemId == "none") continue;
                show(n + k, part);
            }
            n += equip->size();
        }
        if (const auto& buy = customizePurchaseShop.*slot.buyList) {
            for (std::size_t k = 0; k < buy->size(); ++k) {
                const auto part = M::detail::CartPartOf((*buy)[k]);
                if (!part) continue;
                // Only the buy cart adds to the totals; fitting an owned part costs nothing here.
                // A part without a sale price still gets its row.
                if (part->SalePrice) UpdatePrice(*part->SalePrice);
                show(n + k, part);
            }
            n += buy->size();
        }
    });
    screen_parts::SetText(totalPriceCashText, std::to_string(totalPriceCash));
    screen_parts::SetText(totalPriceDiamondText, std::to_string(totalPriceDiamond));
    const std::string truck = SelectedTruck();
    if (truck.empty()) return;
    Events::UIMenu::ShowMyTrucksCustomizeTruck.Call(truck, customizeInventoryShop, customizePurchaseShop);
}

void MyTrucksCustomizeShopListPanel::UpdatePrice(const M::JovCurrency& price) {
    switch (price.CurrencyCode) {
        case M::CurrencyCode::CM: totalPriceCash = Saturated(std::uint64_t{totalPriceCash} + price.Amount); break;
        case M::CurrencyCode::DM: totalPriceDiamond = Saturated(std::uint64_t{totalPriceDiamond} + price.Amount); break;
        // Truck coins gather in totalPriceOnline, the total that ShowShortBalance compares with
        // TruckCoinCount.
        case M::CurrencyCode::TC: totalPriceOnline = Saturated(std::uint64_t{totalPriceOnline} + price.Amount); break;
        default: break;
    }
}

// Stops at the first short currency, so one error shows at a time. With totals of 500 cash and 20
// diamonds against balances of 600 and 5, cash passes (600 is not below 500), diamonds fail (5 is
// below 20), and truck coins are not looked at.
bool MyTrucksCustomizeShopListPanel::ShowShortBalance() const {
    const PlayFabManager* backend = PlayFabManager::Instance.get();
    const auto& balances = backend ? backend->pfInventory.virtualCurrency : nullptr;
    const auto short_ = [&](std::uint32_t total, int M::InventoryVirtualCurrency::*balance) {
        // A currency the cart does not spend is never short, whatever its balance.
        if (total == 0) return false;
        // Both sides are compared as signed 64-bit values: in 32 bits a balance of -1 would turn
        // into 4,294,967,295 and cover any total. Missing balances count as 0, so any cost is then
        // short.
        const std::int64_t held = balances ? std::int64_t{(*balances).*balance} : 0;
        return held < std::int64_t{total};
    };
    namespace Menu = Events::UIMenu;
    if (short_(totalPriceCash, &M::InventoryVirtualCurrency::CashCount)) Menu::ShowErrorShopAllItemsCash.Call();
    else if (short_(totalPriceDiamond, &M::InventoryVirtualCurrency::DiamondCount)) Menu::ShowErrorShopAllItemsDiamond.Call();
    else if (short_(totalPriceOnline, &M::InventoryVirtualCurrency::TruckCoinCount)) Menu::ShowErrorShopAllItemsTruckCoin.Call();
    else return false;
    return true;
}

void MyTrucksCustomizeShopListPanel::ConfirmButtonClick() {
    // Blocks a second press while the routine of the first still waits, which would otherwise send
    // the same carts again.
    if (_waiting) return;
    if (customizeInventoryShop.IsEmpty() && customizePurchaseShop.IsEmpty()) return;
    // The backend sends nothing for no truck: no request is raised, so no waiting overlay opens for nothing.
    if (SelectedTruck().empty()) return;
    if (ShowShortBalance()) return;
    _answersAwaited = 0;
    if (!customizeInventoryShop.IsEmpty()) {
        ++_answersAwaited;
        Events::UIMenu::UseCustomizeInventoryShop.Call(customizeInventoryShop);
    }
    TruckCustomizeDataRequestHelper::TruckCustomizeDataIAP(customizePurchaseShop);
    // Copied after the basket call, so it holds what that call left in the buy cart. With both
    // carts in use the count reaches 2; if nothing is left to buy, only the equip answer is
    // awaited.
    M::CustomizePurchaseShop toBuy = customizePurchaseShop;
    if (!toBuy.IsEmpty()) ++_answersAwaited;
    if (IAPManager::Instance) IAPManager::Instance->CustomizePurchaseIAP();
    // Set before the routine starts: if the routine ran to its end at once, setting the flag
    // afterwards would undo its reset and keep Confirm blocked.
    _waiting = true;
    StartRoutine(WaitIAPPurchase(std::move(toBuy)));
}

// The cart is taken by value, so the coroutine keeps its own copy across the wait, whatever
// happens to the panel's cart.
engine::Routine MyTrucksCustomizeShopListPanel::WaitIAPPurchase(M::CustomizePurchaseShop toBuy) {
    // The wait also ends when the store manager is gone or never existed, so the purchase does not
    // hang on it.
    co_await engine::Wait::Until([] { return !IAPManager::Instance || !IAPManager::Instance->isIAPPurchaseAvailable; });
    _waiting = false;
    if (!toBuy.IsEmpty()) Events::UIMenu::BuyAndUseCustomizePurchaseShop.Call(toBuy);
}

// With two answers awaited, the first success lowers the count to 1 and leaves the carts alone;
// the second finds 1 and empties them. A count of 0 empties them at once too.
void MyTrucksCustomizeShopListPanel::OnCustomizeInventoryChanged() {
    if (_answersAwaited > 1) {
        --_answersAwaited;
        return;
    }
    _answersAwaited = 0;
    ClearContent();
}

// A request of the Confirm failed: the cart keeps what it holds for the player to confirm again, and stops
// counting on answers, so the success of the other request empties it (what succeeded is not sent twice).
void MyTrucksCustomizeShopListPanel::OnRequestFailed() { _answersAwaited = 0; }

void MyTrucksCustomizeShopListPanel::ClearContent() {
    customizeInventoryShop.Clear();
    customizePurchaseShop.Clear();
    HideRows();
}

void MyTrucksCustomizeShopListPanel::ClearShopList() {
    customizeInventoryShop.Clear();
    customizePurchaseShop.Clear();
    // Runs on the emptied carts, so both price texts read 0 and the preview is drawn without
    // pending parts.
    UpdateCustomizeContent();
    // Dropped last, because the rebuild hides rows by walking this list; cleared earlier, the old
    // rows would stay on screen.
    myTrucksCustomizeCartItemList.clear();
}

void MyTrucksCustomizeShopListPanel::ClearShopListItems() {
    customizeInventoryShop.Clear();
    customizePurchaseShop.Clear();
    // The same order matters here: the rows must be hidden while the list still refers to them.
    HideRows();
    myTrucksCustomizeCartItemList.clear();
}

ENGINE_COPYABLE_DEFINE(MyTrucksCustomizeShopListPanel, JovPanel, myTrucksCustomizeCartItem,
                       myTrucksCustomizeContentParent, confirmButton, clearButton, totalPriceCashImage,
                       totalPriceDiamondImage, totalPriceTruckCoinImage, totalPriceCashText, totalPriceDiamondText);

}  // namespace Jov
