#pragma once

#include <memory>

#include "models/Nullable.h"
#include "models/economy/IEconomyItem.h"
#include "models/economy/Item.h"

namespace MAVO3::Server::Domain::Models {
template <class T>
struct EconomyItem;
struct CustomizeDataRequest;
struct CustomizeInventoryDataRequest;
struct CustomizeInventoryShop;
struct CustomizePurchaseShop;
struct JovCurrency;
}  // namespace MAVO3::Server::Domain::Models

namespace Jov::PF {

// Turns the garage's two carts into the lists the customisation functions take, one request entry per cart
// entry, slot by slot.

// The equip list: every owned part of the cart by its instance id (the vinyl as its whole owned record), with
// the colour chosen for it where the slot keeps one.
MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::CustomizeInventoryDataRequest>
EquipListOf(const MAVO3::Server::Domain::Models::CustomizeInventoryShop& cart);

// The buy list: every store entry of the cart not priced in real money (the platform store sells those), by
// the catalogue id of its first item, with the entry's price as the store lists it.
MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::CustomizeDataRequest>
BuyListOf(const MAVO3::Server::Domain::Models::CustomizePurchaseShop& cart);

// The store entry a buy-cart entry names: the entry itself for accessories and horns, its `economyItem` else.
template <class T>
const MAVO3::Server::Domain::Models::EconomyItem<T>* StoreEntryOf(const MAVO3::Server::Domain::Models::EconomyItem<T>& entry) {
    return &entry;
}
template <class Entry>
    requires requires(const Entry& entry) { entry.economyItem; }
auto StoreEntryOf(const Entry& entry) -> decltype(entry.economyItem.get()) {
    return entry.economyItem.get();
}

// The catalogue id of a store entry's first item, which is the part the entry sells.
template <class Store>
MAVO3::Server::Domain::Models::Text FirstItemIdOf(const Store& store) {
    if (!store.EconomyItemList || store.EconomyItemList->empty()) return std::nullopt;
    const auto item = std::dynamic_pointer_cast<MAVO3::Server::Domain::Models::Item>(store.EconomyItemList->front());
    return item ? item->ItemId : std::nullopt;
}

// Whether a store entry's price is in real money; an entry without a price is not.
bool IsRealMoney(const MAVO3::Server::Domain::Models::Shared<MAVO3::Server::Domain::Models::JovCurrency>& price);

}  // namespace Jov::PF
