#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

// An owned bull bar in the equip cart; T is the owned record.
template <class T>
struct CustomizeInventoryShopBarData {
    Shared<T> inventoryItem;
};

}  // namespace MAVO3::Server::Domain::Models
