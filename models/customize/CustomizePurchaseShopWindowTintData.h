#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

template <class T>
struct EconomyItem;
struct EconomyWindowTint;

// A store entry for a window tint in the buy cart, with the colour chosen for it.
struct CustomizePurchaseShopWindowTintData {
    Shared<EconomyItem<EconomyWindowTint>> economyItem;
    Text ColorHexCode;
};

}  // namespace MAVO3::Server::Domain::Models
