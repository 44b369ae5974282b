#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryWindowTint;

// An owned window tint in the equip cart, with the colour chosen for it.
struct CustomizeInventoryShopWindowTintData {
    Shared<InventoryWindowTint> inventoryItem;
    Text ColorHexCode;
};

}  // namespace MAVO3::Server::Domain::Models
