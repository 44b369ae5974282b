#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

template <class T>
struct EconomyItem;
struct EconomyLed;

// A store entry for LED lights in the buy cart, with the colour chosen for them.
struct CustomizePurchaseShopLedData {
    Shared<EconomyItem<EconomyLed>> economyItem;
    Text ColorHexCode;
};

}  // namespace MAVO3::Server::Domain::Models
