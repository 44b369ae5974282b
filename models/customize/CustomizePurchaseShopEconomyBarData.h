#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

// A store entry for a bull bar in the buy cart; T is the store entry.
template <class T>
struct CustomizePurchaseShopEconomyBarData {
    Shared<T> economyItem;
};

}  // namespace MAVO3::Server::Domain::Models
