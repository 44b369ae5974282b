#pragma once

#include "models/Nullable.h"

namespace MAVO3::Server::Domain::Models {

// A store entry for rims and front line in the buy cart; T is the store entry.
template <class T>
struct CustomizePurchaseShopRimData {
    Shared<T> economyItem;
    Text ColorHexCode;
};

}  // namespace MAVO3::Server::Domain::Models
