#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/events/groups/UIMenu.h"
#include "engine/math/Vector2.h"
#include "liveops/ProductItem.h"
#include "models/economy/EconomyBundle.h"

namespace Jov {

// What a kind of currency pack differs in: its name and amount, the shop event its buy button raises, the
// tab's show event, the catalogue list, and where the tab's content stands. Each kind specialises it.
template <class Pack>
struct PackTraits;

// An item of a currency pack's tab: its buy button hands the entry to the shop's purchase handler.
template <class PackT>
class PackItem : public ProductItem {
public:
    using Pack = PackT;
    using Entry = MAVO3::Server::Domain::Models::EconomyBundle<Pack>;

    void Set(std::shared_ptr<Entry> entry) {
        if (!entry || !entry->SalePrice) return;
        _entry = std::move(entry);
        std::shared_ptr<Pack> pack;
        if (_entry->EconomyItemList && !_entry->EconomyItemList->empty())
            pack = std::dynamic_pointer_cast<Pack>(_entry->EconomyItemList->front());
        Bind(_entry->PurchaseItemId.value_or(""), pack ? PackTraits<Pack>::Name(*pack) : std::string(),
             pack ? PackTraits<Pack>::Amount(*pack) : 0, *_entry->SalePrice, {this, &PackItem::Buy});
    }

private:
    void Buy() {
        if (_entry) PackTraits<Pack>::PopUp().Call(*_entry);
    }

    // Held, so the entry a tap hands on is the one shown even after the catalogue is read again.
    std::shared_ptr<Entry> _entry;
};

}  // namespace Jov
