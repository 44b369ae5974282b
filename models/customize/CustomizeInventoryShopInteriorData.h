#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryInterior;

// An owned interior in the equip cart, with the colour chosen for it.
struct CustomizeInventoryShopInteriorData {
    Shared<InventoryInterior> inventoryItem;
    Text ColorHexCode;
};

}  // namespace MAVO3::Server::Domain::Models
