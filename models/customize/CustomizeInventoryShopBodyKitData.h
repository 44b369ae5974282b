#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

// An owned body kit in the equip cart; T is the owned record.
template <class T>
struct CustomizeInventoryShopBodyKitData {
    Shared<T> inventoryItem;
};

}  // namespace MAVO3::Server::Domain::Models
