#include "models/inventory/InventoryVirtualCurrency.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "models/json/JsonCodec.h"

namespace MAVO3::Server::Domain::Models {

namespace {

int SaturatingAdd(int a, int b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

InventoryVirtualCurrency InventoryVirtualCurrency::operator+(const InventoryVirtualCurrency& other) const {
    return InventoryVirtualCurrency(SaturatingAdd(CashCount, other.CashCount),
                                    SaturatingAdd(DiamondCount, other.DiamondCount),
                                    SaturatingAdd(TruckCoinCount, other.TruckCoinCount));
}

MODELS_JSON_CODEC(InventoryVirtualCurrency);

}  // namespace MAVO3::Server::Domain::Models
