#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

template <class T>
struct EconomyItem;
struct EconomyVinyl;

// A store entry for a vinyl in the buy cart, with the colour chosen for it.
struct CustomizePurchaseShopVinylData {
    Shared<EconomyItem<EconomyVinyl>> economyItem;
    Text ColorHexCode;
};

}  // namespace MAVO3::Server::Domain::Models
