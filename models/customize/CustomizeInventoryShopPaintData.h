#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

struct InventoryPaint;

// An owned paint in the equip cart, with the colour and finish chosen for it.
struct CustomizeInventoryShopPaintData {
    Shared<InventoryPaint> inventoryItem;
    Text ColorHexCode;
    bool IsMetallic = false;
};

}  // namespace MAVO3::Server::Domain::Models
