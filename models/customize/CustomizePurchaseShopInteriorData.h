#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

template <class T>
struct EconomyItem;
struct EconomyInterior;

// A store entry for an interior in the buy cart, with the colour chosen for it.
struct CustomizePurchaseShopInteriorData {
    Shared<EconomyItem<EconomyInterior>> economyItem;
    Text ColorHexCode;
};

}  // namespace MAVO3::Server::Domain::Models
