#pragma once

#include <memory>

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

// Marker of every catalogue kind that can stand in a store entry or a prize list: the catalogue items and the
// three currency packs. Such lists hold items of several kinds and are inspected by kind:
//
//   if (Shared<EconomyTruck> truck = AsEconomyKind<EconomyTruck>(item)) ...
struct IEconomyItem {
    virtual ~IEconomyItem() = default;

protected:
    IEconomyItem() = default;
    IEconomyItem(const IEconomyItem&) = default;
    IEconomyItem(IEconomyItem&&) = default;
    IEconomyItem& operator=(const IEconomyItem&) = default;
    IEconomyItem& operator=(IEconomyItem&&) = default;
};

// The item as kind K, or none when it is absent or of another kind. The result shares the item.
template <class K>
Shared<K> AsEconomyKind(const Shared<IEconomyItem>& item) {
    return std::dynamic_pointer_cast<K>(item);
}

template <class K>
bool IsEconomyKind(const Shared<IEconomyItem>& item) {
    return dynamic_cast<const K*>(item.get()) != nullptr;
}

}  // namespace MAVO3::Server::Domain::Models
