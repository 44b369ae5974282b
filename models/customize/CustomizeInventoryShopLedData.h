#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryLed;

// Owned LED lights in the equip cart, with the colour chosen for them.
struct CustomizeInventoryShopLedData {
    Shared<InventoryLed> inventoryItem;
    Text ColorHexCode;
};

}  // namespace MAVO3::Server::Domain::Models
