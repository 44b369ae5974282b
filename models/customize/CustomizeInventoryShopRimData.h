#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

// An owned rim and front line in the equip cart; T is the owned record.
template <class T>
struct CustomizeInventoryShopRimData {
    Shared<T> inventoryItem;
    Text ColorHexCode;
};

}  // namespace MAVO3::Server::Domain::Models
