#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

// A store entry for a body kit in the buy cart; T is the store entry.
template <class T>
struct CustomizePurchaseShopEconomyBodyKitData {
    Shared<T> economyItem;
};

}  // namespace MAVO3::Server::Domain::Models
